/*
 * Keeps the addresses of hooks already reported, so each is reported once until
 * forgetMissingReports empties the set for all structs.
 */
#include "core/Services.h"

#include <set>

namespace kt::detail {

namespace {
std::set<const void*>& reported() {
    static std::set<const void*> s;
    return s;
}
} // namespace

bool firstMissingReport(const void* hook) {
    return reported().insert(hook).second;
}

void forgetMissingReports() {
    reported().clear();
    ServiceCatalog::forgetReports();
}

} // namespace kt::detail
