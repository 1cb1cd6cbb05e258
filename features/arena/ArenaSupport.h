#pragma once
// What the arena's windows and cells share: the resource tip on an icon and the texts and window
// names more than one of them uses.
#include "engine/GameObject.h"
#include "features/items/ItemTipWidgets.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"

#include <cstdint>
#include <string_view>

namespace kt {

// The rank text of a player off the ladder.
inline constexpr const char* ARENA_OFF_LADDER = "ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR";

// The tip of resource `resType` on the icon at `path` below `root`; nothing when the icon is missing.
inline void arenaTipIcon(engine::GameObject* root, std::string_view path, int32_t resType) {
    if (engine::GameObject* icon = widget::childAt(root, path)) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(resType, ITEM_TIP_OFFSET_Y, true);
    }
}

// The same on an icon inside a scrolling list, which also hands a drag that starts on it to the list.
inline void arenaScrollingTipIcon(engine::GameObject* root, std::string_view path, int32_t resType) {
    if (engine::GameObject* icon = widget::childAt(root, path)) {
        widget::dragsList(icon);
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(resType, ITEM_TIP_OFFSET_Y, true);
    }
}

} // namespace kt
