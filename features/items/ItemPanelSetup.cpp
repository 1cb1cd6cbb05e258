#include "features/items/ItemPanelSetup.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemServices.h"
#include "features/items/bag/ItemBagWnd.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/items/suits/ItemSuitWnd.h"
#include "world/scene/SceneManager.h"

namespace kt {

void installItemPanelWindows() {
    auto& byName = Services<ItemWindowFactories>::get().byName;
    byName[std::string(WndNameDefine::ITEM_WND_NAME)] = [](engine::GameObject& go) -> ItemWindow* {
        return go.AddComponent<ItemWnd>();
    };
    byName[std::string(WndNameDefine::ITEM_SUIT_WND)] = [](engine::GameObject& go) -> ItemWindow* {
        return go.AddComponent<ItemSuitWnd>();
    };
}

void installItemLayerServices() {
    // The line-up of the battle flow: who stands where. The equipment change panel of a position
    // edits the kit of the hero placed there.
    auto& items = ItemHooks::get();
    items.isInBattleRole = [](int64_t id) {
        return Global::get<EmBattleManager>() && Global::get<EmBattleManager>()->isInBattleRole(id);
    };
    items.getHeroIndex = [](int64_t id) {
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getHeroIndex(id) : 0;
    };
    items.getFieldHeroIdByIndex = [](int32_t index) {
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getHeroIdByfieldId(index) : int64_t{0};
    };
    // The scene the player is in: in-city items and sources act only in the main city.
    const auto sceneId = [] { return Global::get<SceneManager>() ? Global::get<SceneManager>()->SceneId() : 0; };
    ItemPanelHooks::get().currentSceneId = sceneId;
    ItemSourceHooks::get().currentSceneId = sceneId;
}

} // namespace kt
