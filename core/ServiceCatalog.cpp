#include "core/ServiceCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>

namespace kt {

namespace {

struct Catalog {
    std::mutex lock;
    std::vector<ServiceCatalog::Entry> entries;
};

// Built on first use: structs register during static initialisation, in any order.
Catalog& catalog() {
    static Catalog c;
    return c;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

namespace ServiceCatalog {

bool add(const std::type_info& type, HookLister hooks, Saver save) {
    std::string name = demangled(type);
    Catalog& c = catalog();
    std::lock_guard guard(c.lock);
    const bool known =
        std::any_of(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.type == name; });
    if (!known) {
        c.entries.push_back({std::move(name), hooks, save});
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

std::vector<std::string> emptyHooks() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) {
        for (const Hook& h : e.hooks()) {
            if (h.empty()) {
                out.push_back(e.type + "::" + std::string(h.name));
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace ServiceCatalog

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
