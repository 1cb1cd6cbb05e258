/*
 * Generates the relay's members from the shared result list, each forwarding its arguments to the
 * windows its entry names.
 */
#include "features/items/EquipResults.h"

#include <utility>

namespace kt {

EquipResultRelay::EquipResultRelay(WindowOf windowOf) : m_windowOf(std::move(windowOf)) {}

// For onEnchantSuccess the loop visits INFO, then TIP. `using enum` lets the entries' bare names
// resolve, and the unwrap macro turns their parentheses into a brace list. A window that is not
// open, or an empty m_windowOf, is skipped.
#define KT_EQUIP_RESULT_RELAY(member, params, args, windows, tab)                                                      \
    void EquipResultRelay::member params const {                                                                       \
        using enum EquipResultWnd;                                                                                     \
        for (EquipResultWnd which : {KT_EQUIP_RESULT_UNWRAP windows}) {                                                \
            if (EquipResultWindow* w = m_windowOf ? m_windowOf(which) : nullptr) {                                     \
                w->member args;                                                                                        \
            }                                                                                                          \
        }                                                                                                              \
    }
KT_EQUIP_RESULTS(KT_EQUIP_RESULT_RELAY)
#undef KT_EQUIP_RESULT_RELAY

} // namespace kt
