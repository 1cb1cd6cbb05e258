/*
 * Expands the registry's field list into a table of names and into a run of resets, so a field
 * added to the list is covered by both.
 */
#include "core/Global.h"

#include "core/BaseManager.h"
#include "core/PlayerIds.h"

#include <array>

namespace kt {

std::string_view Global::fieldName(GlobalField field) {
    static constexpr std::array<std::string_view, fieldCount()> names = {
#define KT_GLOBAL_MANAGER(Type, field) #field,
#define KT_GLOBAL_BEHAVIOUR(Type, field) #field,
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
    };
    const auto i = static_cast<size_t>(field);
    return i < names.size() ? names[i] : std::string_view();
}

void Global::clearAll() {
    gameState = GameState::LOADING;
#define KT_GLOBAL_MANAGER(Type, field) field.reset();
#define KT_GLOBAL_BEHAVIOUR(Type, field) field.reset();
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
    // The list still holds its managers while the fields above are emptied; this drops the
    // registry's remaining references to them.
    m_managerList.reset();
    m_madeOutsideSetUp.clear();
    PlayerIds::forget();
}

} // namespace kt
