#include "features/items/Feature.h"

#include "battle/core/BattleTipHooks.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemHooksSetup.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelSetup.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/ItemWindow.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TipsServices.h"
#include "protocol/battle_duel.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/text/ResourceTip.h"

#include <memory>

namespace kt::features::items {
namespace {

// The settings' tips show items, and item windows open the settings' tips.
void installTipHooks() {
    auto& items = ItemHooks::get();
    items.openItemTip = [](int32_t protoId, engine::GameObject* anchor, int32_t offset) {
        Global::use<TipsManager>().DirectOpenItemTip(protoId, anchor, offset);
    };
    items.openSkillTip = [](int32_t skillId, engine::GameObject* anchor, int32_t offset, bool self) {
        Global::use<TipsManager>().DirectOpenSkillTip(skillId, anchor, offset, self);
    };
    items.closeItemTip = [] { closeTip(&TipsManager::DirectCloseItemTip); };
    items.closeSkillTip = [] { closeTip(&TipsManager::DirectCloseSkillTip); };

    auto& tips = TipsHooks::get();
    tips.setEquipQualityCorol = [](engine::ui::UILabel* label, int32_t quality) {
        ItemUtil::setEquipQualityCorol(label, quality);
    };
    tips.getIsAttrAddItem = [](int32_t protoId) { return ItemUtil::getIsAttrAddItem(protoId); };
    SimpleWndHooks::get().getIconPath = [](int32_t resType) { return ItemUtil::getIconPath(resType); };

    // The rename window counts the player's rename cards.
    SettingHooks::get().changeNameCardNum = []() -> int32_t {
        using Detail = ItemDefine::Item_Cost_DetailType;
        const int32_t cost = static_cast<int32_t>(ItemDefine::ItemType::COST);
        const int32_t card = static_cast<int32_t>(Detail::CHANGE_NAME_CARD);
        auto cards = Global::use<ItemManager>().getItemByKeys(
            {{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(cost)}, {ItemAttrKey::ITEM_ATTR_DETAILTYPE, ItemValue(card)}});
        return cards ? static_cast<int32_t>(cards->size()) : 0;
    };
}

void installBattleHooks() {
    // Skill tips name attributes and write their changes as the item texts do.
    auto& t = Services<BattleTipHooks>::get();
    t.getAttrOnlyStr = [](int32_t key) { return ItemUtil::getAttrOnlyStr(key); };
    t.isPercentEffectKey = [](int32_t key) { return ItemUtil::isPercentEffectKey(key); };
    t.getAttrEffectStr = [](int32_t key, int64_t value) { return ItemUtil::getAttrEffectStr(key, value); };

    // The inspection service remembers the field a fight against another player started from.
    auto& ls = BattleLeaveHooks::get();
    ls.checkOtherFieldId = [] {
        return Global::get<CheckOtherManager>() ? Global::get<CheckOtherManager>()->getFiledId() : 0;
    };
    ls.onPKBack = [] {
        if (Global::get<CheckOtherManager>()) {
            Global::get<CheckOtherManager>()->onPKBack();
        }
    };

    BattleScreenHooks::get().makeItemCell = [](engine::GameObject& cell, int32_t protoId) {
        auto* item = cell.GetOrAddComponent<BaseItem>();
        item->is_needShowCount = false;
        item->is_needShowName = false;
        item->is_needAction = false;
        auto vo = std::make_shared<ItemVo>();
        if (auto st = vo->initDataByProtoId(protoId, 0, 0); !st) {
            LoggerHelper::ErrorF("battle boost: item {} cannot be shown: {}", protoId, st.error().message);
        }
        item->SetData(vo);
    };
}

// The bag's red dot on the main screen, an inspected player's fight result in the battle flow and
// the refusal of an item window name without a window class of its own.
void installItemHooks() {
    auto& items = ItemHooks::get();
    items.updataTips = [](const std::string& name, bool isall) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->UpdataTips(name, isall);
        }
    };
    items.onBattleResultRecv = [](const qz_net::duel_battle_result_s2c& msg, bool showNow) {
        if (Global::get<BattleManager>()) {
            Global::get<BattleManager>()->onBattleResultRecv(std::make_shared<qz_net::duel_battle_result_s2c>(msg),
                                                             showNow);
        }
    };
    Services<ItemWindowFactories>::get().make = &refuseItemWindow;
}

// The floating texts name attribute changes, draw item icons and tell resources from items by the
// item rules.
void installFloatingTextRules() {
    auto& fly = Services<FlyWordHooks>::get();
    fly.getAttrChangeStr = [](int32_t key, int64_t change) { return ItemUtil::getAttrChangeStr(key, change); };
    fly.getAttrEffectStr = [](int32_t type, int64_t value) { return ItemUtil::getAttrEffectStr(type, value); };
    fly.getIconPath = [](int32_t id) { return ItemUtil::getIconPath(id); };
    fly.getIsResProto = [](int32_t id) { return ItemUtil::getIsResProto(id); };
    fly.isTimeAttrKey = [](int32_t key) { return ItemUtil::isTimeAttrKey(key); };
}

} // namespace

// Every resource icon of the lower layers (cost cells, the icons of resource markers in texts)
// carries the items' resource tip; an icon keeps the one it has.
void installResourceTips() {
    ResCellHooks::get().addResTips = [](engine::GameObject& icon) -> BaseResTipsBase* {
        return icon.GetOrAddComponent<BaseResTips>();
    };
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<ItemManager>();
    setup.manager<CheckOtherManager>();
    setup.provides([] {
        installItemPopupWindows();
        installItemPanelWindows();
        installItemLayerServices();
        installTipHooks();
        installBattleHooks();
        installItemHooksForEarlierFeatures();
        installItemHooks();
        installResourceTips();
        installFloatingTextRules();
    });
    setup.windows([] { registerTaskObtainWnd(); });
}

} // namespace kt::features::items
