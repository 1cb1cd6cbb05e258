#include "core/ServiceCatalog.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace kt {

namespace {

struct Catalog {
    std::mutex lock;
    std::vector<ServiceCatalog::Entry> entries;
    std::map<std::string, std::string, std::less<>> optionals;
    std::set<std::string, std::less<>> reported;
    // Every owner that changed a hook, in the order they did.
    std::map<std::string, std::vector<std::string>, std::less<>> owners;
};

// Built on first use: structs register during static initialisation, in any order.
Catalog& catalog() {
    static Catalog c;
    return c;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

namespace ServiceCatalog {

bool add(const std::type_info& type, HookLister hooks, Saver save) {
    std::string name = demangled(type);
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    const bool known = std::any_of(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.type == name; });
    if (!known) {
        c.entries.push_back({std::move(name), hooks, save});
    }
    return !known;
}

bool addMember(std::string type, std::string_view member, bool (*installed)()) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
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

bool Answer::operator==(const Answer& other) const {
    if (installed != other.installed) {
        return false;
    }
    if (!callable || !other.callable) {
        return callable == other.callable;
    }
    return *callable == *other.callable;
}

Answers answers() {
    Answers out;
    for (const Entry& e : entries()) {
        for (const Hook& h : e.hooks()) {
            out[e.type + "::" + std::string(h.name)] = Answer{h.installed, h.callable};
        }
    }
    return out;
}

void noteOwner(std::string_view owner, const Answers& before) {
    std::vector<std::string> shared;
    {
        const Answers now = answers();
        Catalog& c = catalog();
        std::lock_guard guard(c.lock);
        for (const auto& [hook, answer] : now) {
            const auto was = before.find(hook);
            // A struct first used during this set-up was empty before it.
            if (answer == (was == before.end() ? Answer{} : was->second)) {
                continue;
            }
            auto& owners = c.owners[hook];
            if (std::find(owners.begin(), owners.end(), owner) != owners.end()) {
                continue;
            }
            owners.emplace_back(owner);
            if (owners.size() > 1) {
                shared.push_back(fmt::format("{}: answered by {}, then changed by {}", hook, owners.front(), owner));
            }
        }
    }
    for (const std::string& line : shared) {
        LoggerHelper::Warning("hook with two owners: " + line, false);
    }
}

std::optional<std::string> ownerOf(std::string_view hook) {
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    if (auto it = c.owners.find(hook); it != c.owners.end() && !it->second.empty()) {
        return it->second.front();
    }
    return std::nullopt;
}

std::vector<std::string> sharedHooks() {
    std::vector<std::string> out;
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    for (const auto& [hook, owners] : c.owners) {
        if (owners.size() < 2) {
            continue;
        }
        std::string line = hook + ": " + owners.front();
        for (size_t i = 1; i < owners.size(); ++i) {
            line += ", then " + owners[i];
        }
        out.push_back(std::move(line));
    }
    return out; // the map keeps them sorted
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
