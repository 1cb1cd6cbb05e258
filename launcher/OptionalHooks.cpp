#include "launcher/OptionalHooks.h"

#include "core/ServiceCatalog.h"

namespace kt {

namespace {

struct Optional {
    const char* name; // "Type::member" with the type's namespaces, or "<registry> <key>"
    const char* reason;
};

// Keep it short: a member that has an owner is installed by it, not listed here.
constexpr Optional OPTIONAL_HOOKS[] = {
    {"", ""},
};

} // namespace

void declareOptionalHooks() {
    static bool declared = false;
    if (declared) {
        return;
    }
    declared = true;
    for (const Optional& o : OPTIONAL_HOOKS) {
        if (*o.name) {
            ServiceCatalog::declareOptional(o.name, o.reason);
        }
    }
}

} // namespace kt
