/*
 * Gives the lord, college and library windows short forms of common calls: setting translated
 * text, moving the tutorial on, showing tips, reading player data and placing nodes. The readers
 * turn a failed look-up or an unreadable value into an empty or zero result with a log line, so
 * windows can draw without handling exceptions. The node helpers accept a null node and then do
 * nothing or answer none.
 */
#include "features/lord/LordUtil.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "net/NetWorkManager.h"
#include "protocol/base_message.h"
#include "protocol/kvobject.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/UIServices.h"
#include "world/data/AttrValue.h"

#include <charconv>

namespace kt::lord {

// `key` is a language key, not the finished text; a text that is already translated goes through
// widget::setText directly.
void setLan(engine::ui::UILabel* label, const std::string& key) {
    widget::setText(label, lan(key));
}

void guideNext() {
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

void guideStop() {
    Services<UIServices>::call("tutorial", &UIServices::stopGuide);
}

void guideShowCurrent() {
    Services<UIServices>::call("tutorial", &UIServices::ShowCurGuideShow);
}

void guideHideCurrent() {
    Services<UIServices>::call("tutorial", &UIServices::HideCurGuideShow);
}

void flyTip(const std::string& text) {
    Global::use<FlyWordManager>().showSystemTips(text);
}

// Translates the key first and hands the result to flyTip, which shows its argument as it stands.
void flyTipKey(const std::string& key) {
    flyTip(lan(key));
}

// A bad value gives nullopt and not 0, so a caller can tell it from a real zero and skip the
// entry, as PromoteWnd::updateWnd does.
std::optional<int64_t> kvNumber(const qz_net::kvobject& kv) {
    try {
        return World::AttrValue::fromKv(kv.value).toInt64();
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("attribute {}: not a number ({})", kv.key, e.what());
        return std::nullopt;
    }
}

// Maps the resource type to the player attribute that stores it, where 0 means the type has none.
// An unreadable amount is logged and also counts as 0, so a price check then sees the player as
// unable to pay.
int64_t playerResource(int32_t resType) {
    const int32_t key = ResourceTypeDefine::getTabType(resType);
    if (key == 0) {
        return 0;
    }
    try {
        return Global::use<MainCharManager>().getAttrValueInt64(key);
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("resource {}: unreadable amount ({})", resType, e.what());
        return 0;
    }
}

int64_t lordHeroId() {
    auto lord = Global::use<HeroInfoManager>().getLordData();
    if (!lord) {
        LoggerHelper::Warning("lord profile: no lord record");
        return 0;
    }
    return lord->getValueInt64(AttrKeyDefine::ATTR_ID);
}

// Both keys go into one look-up, the fixed item type and the wanted detail type. A failed look-up
// is logged and gives an empty list, so callers can loop over the result without a test.
std::vector<std::shared_ptr<ItemVo>> costItems(int32_t detailType) {
    const int32_t cost = static_cast<int32_t>(ItemDefine::ItemType::COST);
    auto found = Global::use<ItemManager>().getItemByKeys(
        {{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(cost)}, {ItemAttrKey::ITEM_ATTR_DETAILTYPE, ItemValue(detailType)}});
    if (!found) {
        LoggerHelper::WarningF("bag: cost items of detail type {}: {}", detailType, found.error().message);
        return {};
    }
    return *found;
}

// `get` only tests for the store, while `use` would make one, so the test has to come first.
void unregisterPlayerAttr(int32_t key, const World::AttrListener& listener) {
    if (Global::get<MainCharManager>()) {
        Global::use<MainCharManager>().unregisterPropertyFunc(key, listener);
    }
}

// Reads the whole position and writes it back with y changed, so x and z survive.
void setLocalY(engine::GameObject* go, float y) {
    if (go) {
        auto p = go->transform()->localPosition();
        p.y = y;
        go->transform()->setLocalPosition(p);
    }
}

// The title component is added on the first call and reused on later ones, so calling this again
// just changes the resource types. The result may be null, both without the bar and when the bar
// has no close button.
engine::GameObject* showResources(engine::GameObject* wndRoot, int32_t one, int32_t two, int32_t three) {
    engine::GameObject* bar = wndRoot ? wndRoot->findChild("toptitle") : nullptr;
    if (!bar) {
        return nullptr;
    }
    auto* title = bar->GetOrAddComponent<BaseWndTitle>();
    title->setResType(one, two, three);
    return title->p_closeBtn ? title->p_closeBtn->gameObject() : nullptr;
}

} // namespace kt::lord
