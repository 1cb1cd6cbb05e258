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
    // Login: the registration gift.
    {"window LoginRegistGift",
     "registered by the registration gift only on channels whose accounts live at the account centre; only there "
     "do the main screen's gift button and the role information's account button open it, and on the other "
     "channels the account binding's own gift window takes its place"},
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
