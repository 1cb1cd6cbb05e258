#pragma once
// What an item's sources ask of the features that hold them, for the sources window and the cost
// choice alike.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class GameObject;
}

// What the sources ask of the campaign field, the outposts, the treasure outposts, the charge
// windows, the dungeon and the gem-stone shop, all built later. Until installed a question
// answers no and a jump does nothing, logged once.
struct ItemSourceServices {
    // Filled by campaign.
    Hook<bool(int32_t levelId)> getLevelIsUnlock;
    Hook<bool(int32_t playerType)> getIsSingleFieldType;
    // Filled by treasures.
    Hook<bool(int32_t levelId)> getOutPostIsOpen;
    // Filled by campaign.
    Hook<bool(int32_t sceneId)> getWorldMapIsOpen;
    // Filled by items.
    Hook<int32_t()> currentSceneId;
    // Filled by campaign.
    Hook<void(int32_t sceneId, int32_t levelId)> showField;
    Hook<void(int32_t levelId, std::function<void()> done)> setViewPortTo;
    Hook<void(int32_t sceneId)> setViewPoartToShop;
    Hook<void()> onChooseLimitShop;
    // Filled by treasures.
    Hook<void(int32_t levelId)> onGoToOutpost;
    // Filled by charging.
    Hook<void(int32_t chargeId, int32_t tab, int32_t extra)> onOpenChargeWnd;
    // Filled by dungeon.
    Hook<void()> onGoToDunGeon;
    // Filled by treasures.
    Hook<void(int32_t protoId)> onGoBuyGemStone;
    // Filled by equipment.
    // The equipment window's source panel: builds the source list of a goal under the node.
    Hook<void(engine::GameObject* parent, engine::GameObject* tmpl, int32_t goalId, bool canshowgo, bool istask)>
        showSourcePanel;
};
using ItemSourceHooks = Services<ItemSourceServices>;

} // namespace kt
