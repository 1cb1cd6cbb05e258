#include "core/ServiceCatalog.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <source_location>

namespace kt {

namespace {

// One owner of a hook or key: the install (its file and line) and the named owner that ran it.
struct Owner {
    std::string label; // the named owner, else the file
    std::string file;  // from the source's root
    unsigned line = 0;
    bool named = false;

    // One install is one owner however often it runs (a set-up made again, a saved answer put back),
    // unless two named owners ran it (a helper two features call). Two installs are two owners,
    // even from one file.
    bool sameAs(const Owner& other) const {
        return file == other.file && line == other.line && (!named || !other.named || label == other.label);
    }
};

struct Placed {
    const char* begin;
    const char* end;
    std::string type;
    std::string_view (*memberAt)(const void*);
    std::string_view member; // a single member: its name
};

struct Catalog {
    std::mutex lock;
    std::vector<ServiceCatalog::Entry> entries;
    std::map<std::string, std::string, std::less<>> optionals;
    std::set<std::string, std::less<>> reported;
    // Where the listed structs and single members live, by address.
    std::map<const char*, Placed> placed;
    // Every owner that installed, replaced or emptied a hook or a key, in the order they did.
    std::map<std::string, std::vector<Owner>, std::less<>> owners;
};

// Built on first use: structs register during static initialisation, in any order.
Catalog& catalog() {
    static Catalog c;
    return c;
}

thread_local const char* t_owner = nullptr;

// The source's root as the compiler spells this file, so that owners read "features/x/Feature.cpp".
std::string_view sourceRoot() {
    static const std::string_view root = [] {
        std::string_view self = std::source_location::current().file_name();
        constexpr std::string_view tail = "core/ServiceCatalog.cpp";
        return self.size() >= tail.size() && self.substr(self.size() - tail.size()) == tail
                   ? self.substr(0, self.size() - tail.size())
                   : std::string_view();
    }();
    return root;
}

// The compiler spells a file from the root or from the build folder ("../../core/..."), as it was
// named to it; both read the same here. Objects taken from the compiler cache keep the spelling of
// the checkout that compiled them, which may be another folder than this file's: an absolute path
// under another root reads from its first folder that is one of the tree's own.
std::string fromRoot(std::string_view file) {
    const std::string_view root = sourceRoot();
    if (!root.empty() && file.substr(0, root.size()) == root) {
        file.remove_prefix(root.size());
    } else if (file.substr(0, 1) == "/") {
        static constexpr std::string_view TOP_FOLDERS[] = {
            "app/",      "battle/", "bench/",    "core/",     "defs/",   "engine/", "features/", "fuzz/",
            "launcher/", "net/",    "platform/", "protocol/", "tables/", "tools/",  "ui/",       "world/"};
        for (size_t slash = file.find('/'); slash != std::string_view::npos; slash = file.find('/', slash + 1)) {
            const std::string_view rest = file.substr(slash + 1);
            if (std::any_of(std::begin(TOP_FOLDERS), std::end(TOP_FOLDERS),
                            [&](std::string_view top) { return rest.substr(0, top.size()) == top; })) {
                file = rest;
                break;
            }
        }
    }
    while (file.substr(0, 2) == "./" || file.substr(0, 3) == "../") {
        file.remove_prefix(file[1] == '/' ? 2 : 3);
    }
    return std::string(file);
}

// Test code stands in for owners: it installs what a test needs over what the client wired.
bool isTestCode(std::string_view file) {
    for (std::string_view dir : {"tests/", "testing/"}) {
        if (file.substr(0, dir.size()) == dir || file.find(std::string("/").append(dir)) != std::string_view::npos) {
            return true;
        }
    }
    return file.substr(0, 5) == "fuzz/" || file.substr(0, 6) == "bench/";
}

std::string describe(const Owner& o, bool withPlace) {
    if (!withPlace) {
        return o.label;
    }
    return o.named ? fmt::format("{} ({}:{})", o.label, o.file, o.line) : fmt::format("{}:{}", o.file, o.line);
}

// "<first>, then <second>..."; owners that read alike are told apart by their place.
std::string describeAll(const std::vector<Owner>& owners) {
    std::set<std::string> labels;
    bool alike = false;
    for (const Owner& o : owners) {
        alike = !labels.insert(o.label).second || alike;
    }
    std::string line;
    for (const Owner& o : owners) {
        line += (line.empty() ? "" : ", then ") + describe(o, alike);
    }
    return line;
}

// Notes `owner` for `name`; answers the warning line when it is a second owner.
std::optional<std::string> noteOwner(Catalog& c, const std::string& name, Owner owner) {
    auto& owners = c.owners[name];
    for (Owner& known : owners) {
        if (known.sameAs(owner)) {
            if (!known.named && owner.named) {
                known = std::move(owner); // the same install, now seen under its owner's name
            }
            return std::nullopt;
        }
    }
    owners.push_back(std::move(owner));
    if (owners.size() < 2) {
        return std::nullopt;
    }
    const std::vector<Owner> pair = {owners.front(), owners.back()};
    const bool alike = pair[0].label == pair[1].label;
    return fmt::format("{}: answered by {}, then changed by {}", name, describe(pair[0], alike),
                       describe(pair[1], alike));
}

std::optional<Owner> ownerAt(const ServiceCatalog::Site& site) {
    if (!site.file) {
        return std::nullopt;
    }
    std::string file = fromRoot(site.file);
    if (!site.owner && isTestCode(file)) {
        return std::nullopt;
    }
    Owner o;
    o.named = site.owner != nullptr;
    o.label = o.named ? std::string(site.owner) : file;
    o.file = std::move(file);
    o.line = site.line;
    return o;
}

std::vector<std::string> shared(bool hooks) {
    std::vector<std::string> out;
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    for (const auto& [name, owners] : c.owners) {
        const bool isHook = name.find("::") != std::string::npos;
        if (owners.size() >= 2 && isHook == hooks) {
            out.push_back(name + ": " + describeAll(owners));
        }
    }
    return out; // the map keeps them sorted
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

namespace ServiceCatalog {

bool add(const std::type_info& type, HookLister hooks, Saver save, Placement placement) {
    std::string name = demangled(type);
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    if (placement.at && placement.memberAt) {
        const char* begin = static_cast<const char*>(placement.at);
        c.placed.emplace(begin, Placed{begin, begin + placement.size, name, placement.memberAt, {}});
    }
    const bool known = std::any_of(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.type == name; });
    if (!known) {
        c.entries.push_back({std::move(name), hooks, save});
    }
    return !known;
}

bool addMember(std::string type, std::string_view member, bool (*installed)(), const void* hook) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    if (hook) {
        const char* at = static_cast<const char*>(hook);
        c.placed.emplace(at, Placed{at, at + 1, type, nullptr, member});
    }
    const bool known = std::any_of(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.type == type; });
    if (!known) {
        c.entries.push_back({std::move(type),
                             [member, installed] {
                                 return std::vector<Hook>{{member, installed()}};
                             },
                             nullptr});
    }
    return !known;
}

std::vector<Entry> entries() {
    std::vector<Entry> out;
    {
        Catalog& c = catalog();
        std::lock_guard guard(c.lock);
        out = c.entries;
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.type < b.type; });
    return out;
}

Snapshot snapshot() {
    Snapshot out;
    for (const Entry& e : entries()) {
        if (e.save) {
            out.push_back({e.hooks, e.save()});
        }
    }
    return out;
}

void restoreEmptied(const Snapshot& saved) {
    for (const Saved& s : saved) {
        const auto hooks = s.hooks();
        if (std::none_of(hooks.begin(), hooks.end(), [](const Hook& h) { return h.installed; })) {
            s.put();
        }
    }
}

const char* currentOwner() {
    return t_owner;
}

OwnerScope::OwnerScope(const char* owner) : m_outer(t_owner) {
    t_owner = owner;
}

OwnerScope::~OwnerScope() {
    t_owner = m_outer;
}

void noteWrite(const void* hook, const Site& site) {
    if (!site.file) {
        return; // nobody's answer: a reset, an empty copy
    }
    const char* at = static_cast<const char*>(hook);
    std::optional<std::string> warning;
    {
        Catalog& c = catalog();
        std::lock_guard guard(c.lock);
        auto it = c.placed.upper_bound(at);
        if (it == c.placed.begin() || !std::less<const char*>()(at, std::prev(it)->second.end)) {
            return; // a hook of no listed struct: a copy held elsewhere
        }
        const Placed& p = std::prev(it)->second;
        std::optional<Owner> owner = ownerAt(site);
        if (!owner) {
            return; // a test's stand-in
        }
        const std::string_view member = p.memberAt ? p.memberAt(hook) : p.member;
        warning = noteOwner(c, p.type + "::" + std::string(member.empty() ? "?" : member), std::move(*owner));
    }
    if (warning) {
        LoggerHelper::Warning("hook with two owners: " + *warning, false);
    }
}

void noteKey(std::string name, const std::source_location& where) {
    std::optional<Owner> owner = ownerAt(Site{where.file_name(), where.line(), currentOwner()});
    if (!owner) {
        return;
    }
    std::optional<std::string> warning;
    {
        Catalog& c = catalog();
        std::lock_guard guard(c.lock);
        warning = noteOwner(c, name, std::move(*owner));
    }
    if (warning) {
        LoggerHelper::Warning("key with two owners: " + *warning, false);
    }
}

std::optional<std::string> ownerOf(std::string_view name) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    if (auto it = c.owners.find(name); it != c.owners.end() && !it->second.empty()) {
        return it->second.front().label;
    }
    return std::nullopt;
}

std::vector<std::string> sharedHooks() {
    return shared(true);
}

std::vector<std::string> sharedKeys() {
    return shared(false);
}

void forgetOwners() {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    c.owners.clear();
}

void declareOptional(std::string name, std::string reason) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    c.optionals[std::move(name)] = std::move(reason);
}

std::optional<std::string> optionalReason(std::string_view name) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    if (auto it = c.optionals.find(name); it != c.optionals.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> optionals() {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    return {c.optionals.begin(), c.optionals.end()};
}

void clearOptionals() {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    c.optionals.clear();
}

std::vector<std::string> unansweredHooks() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) {
        for (const Hook& h : e.hooks()) {
            std::string name = e.type + "::" + std::string(h.name);
            if (h.empty() && !optionalReason(name)) {
                out.push_back(std::move(name));
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void reportUnanswered(std::string_view what, std::string_view context) {
    if (optionalReason(what)) {
        return;
    }
    {
        Catalog& c = catalog();
        std::lock_guard guard(c.lock);
        if (!c.reported.emplace(what).second) {
            return;
        }
    }
    // Without the caller's name: the line starts with what went unanswered, whoever asked.
    LoggerHelper::Warning(context.empty() ? fmt::format("unanswered: {}", what)
                                          : fmt::format("unanswered: {} ({})", what, context),
                          false);
}

std::vector<std::string> reportedUnanswered() {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    return {c.reported.begin(), c.reported.end()};
}

void forgetReports() {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    c.reported.clear();
}

} // namespace ServiceCatalog

namespace detail {

void reportUnansweredHook(const std::type_info& type, std::string_view member, const char* what) {
    const std::string name = demangled(type) + "::" + std::string(member.empty() ? "?" : member);
    ServiceCatalog::reportUnanswered(name, what ? what : "");
}

} // namespace detail

namespace detail::fields {

std::string_view fieldNameIn(std::string_view spelled) {
    // The argument's value runs from "A = " to the end of the bracket: GCC adds "; ..." for the
    // aliases it used, clang closes with "]".
    const std::size_t at = spelled.find("A = ");
    if (at == std::string_view::npos) {
        return {};
    }
    std::string_view value = spelled.substr(at + 4);
    value = value.substr(0, value.find_first_of(";]"));
    while (!value.empty() && (value.back() == ')' || value.back() == '}' || value.back() == ' ')) {
        value.remove_suffix(1);
    }
    const std::size_t sep = value.find_last_of(".:>");
    return sep == std::string_view::npos ? value : value.substr(sep + 1);
}

} // namespace detail::fields

} // namespace kt
