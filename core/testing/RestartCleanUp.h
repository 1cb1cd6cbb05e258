#pragma once
// What a restart does to the registry before the old scene goes: every manager of the list is
// dropped, the registry is emptied, and a new list starts, so a manager made from here on (by a
// window torn down late) joins the next session's list.
#include "core/BaseManager.h"
#include "core/Global.h"

namespace kt::testing {

inline void restartCleanUp() {
    if (Global::m_managerList) {
        const auto managers = *Global::m_managerList;
        for (const auto& m : managers) {
            m->doClean();
        }
    }
    Global::clearAll();
    Global::m_managerList.emplace();
}

} // namespace kt::testing
