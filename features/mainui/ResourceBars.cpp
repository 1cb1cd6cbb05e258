/*
 * Binds resource counters to their layout nodes and keeps them in step with the player store. A
 * cell takes its type once, turns it into a player attribute, finds its widgets and starts a watch
 * whose callback redraws the count; _OnDestroy stops that watch. The resource bars create their
 * cells in _Awake on numbered nodes and later look them up by type, while the title bar replaces
 * the cell in a slot whenever it is set again. Taps and values that belong to other features go
 * through MainUIHooks, and reads carry a fallback value.
 */
#include "features/mainui/ResourceBars.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using R = ResourceTypeDefine;

// --- Resource bars ------------------------------------------------------------------------------

void ResBarCell::setData(int32_t type) {
    // The watch follows one attribute for the cell's whole life, so a second type is ignored
    // rather than leaving icon and listener on different resources.
    if (dataHasCome()) {
        return;
    }
    // Both fields must be set before dataCame, because drawWhenReady reads them to pick the icon
    // and the attribute to watch.
    m_restype = type;
    m_attr = R::getTabType(type);
    dataCame([this] { bind(); });
}

// Finds the shared widgets, then lets the subclass find its own through bindMore. The click goes
// to the virtual onTap, so one binding serves both kinds of cell.
void ResBarCell::bind() {
    GameObject* go = gameObject();
    m_resBtn = engine::Ref<GameObject>(hud::node(go, "resbgsp"));
    m_resSp = engine::Ref<UISprite>(hud::at<UISprite>(go, "ressp"));
    m_resLb = engine::Ref<UILabel>(hud::at<UILabel>(go, "resLb"));
    bindMore();
    widget::onClick(m_resBtn.get(), this, [](auto& s) { s.onTap(); });
}

// Starts listening and draws the first count; later counts arrive through onAttr.
void ResBarCell::drawWhenReady() {
    m_watch.start(hud::playerStore(), m_attr, World::AttrListener::of(this, &ResBarCell::onAttr));
    hud::setSprite(m_resSp.get(), R::getRespath(m_restype));
    refresh();
}

int64_t ResBarCell::amount() const {
    return hud::playerAmount(m_attr);
}

// Falls back to the cell's own node when no icon is bound, so a caller still has a place to aim
// at.
GameObject* ResBarCell::getResSpTransform() const {
    return m_resSp ? m_resSp->gameObject() : gameObject();
}

// The old and new values are ignored, because refresh reads the current amount from the store
// itself.
void ResBarCell::onAttr(int32_t, const World::AttrValue&, const World::AttrValue&) {
    refresh();
}

void ResBarCell::_OnDestroy() {
    m_watch.stop();
}

void MainUIResCell::bindMore() {
    m_resbar = engine::Ref<UISprite>(hud::at<UISprite>(gameObject(), "resbarsp"));
}

// Redraws count and gauge. The capacity handler in MainUIResUI can call this at any time, hence
// the check that the type has been set. The text shows the full count even when it is above the
// capacity; only the gauge is capped.
void MainUIResCell::refresh() {
    if (!dataHasCome()) {
        return;
    }
    const int64_t count = amount();
    // When nothing answers the hook the capacity is 0, and the gauge takes the branch for no
    // storage.
    const int64_t capacity =
        MainUIHooks::callOr("city effects", &MainUIServices::getEffectValue, 0,
                            static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::RES_AMOUNT_LIMIT), m_restype);
    hud::setText(m_resLb.get(), UIUtils::getBigNumFormat(count));
    // Without storage (capacity 0) anything stored fills the gauge rather than dividing by zero.
    if (capacity <= 0) {
        m_gauge = count > 0 ? 1.0f : 0.0f;
    } else {
        // A count of 250 against 1000 gives 0.25, and 1500 against 1000 is cut to 1. The division
        // is done in double because large 64-bit counts would lose digits as float.
        m_gauge = static_cast<float>(std::min<double>(1.0, static_cast<double>(count) / static_cast<double>(capacity)));
    }
    // The gauge value is stored before this test, so gaugeValue answers even for a layout without
    // the gauge sprite.
    if (m_resbar) {
        m_resbar->setFillAmount(m_gauge);
    }
}

void MainUIResCell::onTap() {
    hud::openWnd(WndNameDefine::RES_USEADD_WND_NAME, {m_restype});
}

void MainUICampResCell::refresh() {
    if (dataHasCome()) {
        hud::setText(m_resLb.get(), std::to_string(amount()));
    }
}

// The four camp types share two windows in pairs; a tap on another type does nothing.
void MainUICampResCell::onTap() {
    if (m_restype == R::AURUM || m_restype == R::SILVER) {
        hud::openWnd(WndNameDefine::LEAGUEWARTASK_WND_NAME);
    } else if (m_restype == R::MEDAL || m_restype == R::FORCEMEDAL) {
        hud::openWnd(WndNameDefine::CAMP_DONATE_WND);
    }
}

// The index counts from 0 and the layout from 1, so index 0 looks for resnode_1. On null, addCells
// skips that type, and the types after it still go to their own numbered nodes.
GameObject* ResBar::slotAt(size_t i) const {
    GameObject* slot = hud::node(gameObject(), "resnode_" + std::to_string(i + 1));
    if (!slot) {
        LoggerHelper::ErrorF("resource bar {}: the layout has no resnode_{}", gameObject()->name(), i + 1);
    }
    return slot;
}

// Returns the first cell of the type, or null when the bar shows no such type.
ResBarCell* ResBar::cellOf(int32_t type) const {
    for (const auto& c : m_resCells) {
        if (c && c->resType() == type) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject* ResBar::getResTransform(int32_t type) const {
    const ResBarCell* cell = cellOf(type);
    return cell ? cell->getResSpTransform() : gameObject();
}

// Gives the node of the whole cell, where getResTransform gives its icon; both fall back to the
// bar's node.
GameObject* ResBar::getResCellGo(int32_t type) const {
    const ResBarCell* cell = cellOf(type);
    return cell ? cell->gameObject() : gameObject();
}

// The flag keeps a second wake from adding another set of cells and a second event handler.
void MainUIResUI::_Awake() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    // The order of this list decides which numbered node each resource gets.
    addCells<MainUIResCell>(UIUtils::getSlGRes());
    // A new capacity changes the gauge but not the stored amount, so the cells' attribute watches
    // do not cover it. The event's first argument is the resource type, and only that type's cell
    // is redrawn.
    m_rescapacityhandler =
        Global::use<EventCenterManager>().connect(EventCenterType::RES_TOTAL_CAPACITY_CHANGE, [this](const Args& args) {
            if (args.empty()) {
                return;
            }
            if (ResBarCell* cell = cellOf(argAt<int32_t>(args, 0, 0))) {
                cell->refresh();
            }
        });
}

// The handler captures this bar, so it has to be disconnected before the bar goes.
void MainUIResUI::_OnDestroy() {
    m_rescapacityhandler.disconnect();
}

void MainUICampResUI::_Awake() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    // MEDAL goes to resnode_1 and SILVER to resnode_4. These cells draw no gauge, so this bar
    // needs no capacity handler.
    addCells<MainUICampResCell>({R::MEDAL, R::FORCEMEDAL, R::AURUM, R::SILVER});
}

// --- One-key collect ---------------------------------------------------------------------------

void MainUIOneKeyCollectNode::InitUI() {
    // Binding and connecting happen on the first call only; a repeated call just refreshes the
    // button's visibility.
    if (!is_init) {
        is_init = true;
        GameObject* go = gameObject();
        m_collectBtn = engine::Ref<GameObject>(hud::node(go, "collectBtn"));
        m_collectBtnLb = engine::Ref<UILabel>(hud::at<UILabel>(go, "collectBtn/btnLb"));
        m_collectEffectGo = engine::Ref<GameObject>(hud::node(go, "collectBtn/effectGo"));
        widget::onClick(m_collectBtn.get(), this, [](auto&) {
            MainUIHooks::call("one-key collect", &MainUIServices::send_building_res_collect_one_key_c2s);
        });
        auto events = Global::hold<EventCenterManager>();
        // Either event can change whether the button should show. Both handlers capture this node
        // and are dropped in _OnDestroy.
        m_handlers += events->connect(EventCenterType::BUILDING_RES_OUTPOST_CHANGE, [this](const Args&) { refresh(); });
        m_handlers += events->connect(EventCenterType::RES_TOTAL_CAPACITY_CHANGE, [this](const Args&) { refresh(); });
        hud::setText(m_collectBtnLb.get(), hud::lan("BUILDING_RES_ONE_KEY_COLLECT_BTN_STR"));
    }
    refresh();
}

void MainUIOneKeyCollectNode::refresh() {
    if (!is_init) {
        return;
    }
    // With nobody answering for building output, the fallback false keeps the button hidden.
    widget::show(
        m_collectBtn.get(),
        MainUIHooks::callOr("building output", &MainUIServices::getIsHaveReachBuildingMaxLimitAndNotOver, false));
}

void MainUIOneKeyCollectNode::_OnDestroy() {
    m_handlers.clear();
}

// --- Title bar and its counters ----------------------------------------------------------------

void TopTitleCell::_Awake() {
    templateCame();
}

// A cell never changes its type; TopTitle::giveSlot shows another resource by replacing the whole
// cell.
void TopTitleCell::setResType(int32_t type) {
    if (dataHasCome()) {
        return;
    }
    m_restype = type;
    m_attr = R::getTabType(type);
    dataCame();
}

// The whole node takes the tap, not just the add icon. The attribute is already known here, since
// this runs only after setResType.
void TopTitleCell::build() {
    GameObject* go = gameObject();
    m_resLb = engine::Ref<UILabel>(hud::at<UILabel>(go, "numLb"));
    m_resSp = engine::Ref<UISprite>(hud::at<UISprite>(go, "iconSp"));
    m_addSp = engine::Ref<GameObject>(hud::node(go, "addBtn"));
    m_addBtn = engine::Ref<GameObject>(go);
    widget::onClick(go, this, [](auto& s) { s.onTap(); });
    m_watch.start(hud::playerStore(), m_attr, World::AttrListener::of(this, &TopTitleCell::onAttr));
    fill();
}

// Stamina reads as current over maximum, such as 80/120, money uses the short form, and the rest
// are plain decimals.
std::string TopTitleCell::countText() const {
    if (m_restype == R::PHYSICAL) {
        return std::to_string(hud::playerAmount(AttrKeyDefine::ATTR_SELF_PHYSICAL)) + "/" +
               std::to_string(Global::use<MainCharManager>().getMaxPhyValue());
    }
    if (m_restype == R::MONEY) {
        return UIUtils::getBigNumFormat(hud::playerAmount(m_attr));
    }
    return std::to_string(hud::playerAmount(m_attr));
}

void TopTitleCell::fill() {
    hud::setSprite(m_resSp.get(), R::getRespath(m_restype));
    hud::setText(m_resLb.get(), countText());
    // The shift is relative to the icon's current place, so x 10 becomes 6 and a second run would
    // make it 2. That is why fill runs only once, from build, and onAttr touches the text alone.
    if (m_restype == R::CREDIT && m_resSp) {
        GameObject* icon = m_resSp->gameObject();
        engine::Vector3 p = icon->transform()->localPosition();
        p.x -= 4;
        icon->transform()->setLocalPosition(p);
    }
    // Key 0 means no effect yet, which keeps a counter to a single decoration.
    if (m_resSp && m_decorationFx == 0) {
        GameObject* icon = m_resSp->gameObject();
        if (m_restype == R::MONEY) {
            m_decorationFx = Global::use<UIParticleEffectManager>().addUIParticleFX(
                DECORATION_OWNER, "", MONEY_FX, icon, 0, -4.0f, 2.0f, 0.0f, true, nullptr, nullptr, 1, 1.0f, false,
                false);
        } else if (m_restype == R::GOLD || m_restype == R::FUSHI) {
            m_decorationFx = Global::use<UIParticleEffectManager>().addUIParticleFX(
                DECORATION_OWNER, "", m_restype == R::GOLD ? GOLD_FX : FUSHI_FX, icon, 0, 0.0f, 0.0f, 0.0f, true,
                nullptr, m_resSp.get(), 1, 1.0f, false, false);
        }
    }
    // These are the types onTap handles; change both lists together, or the plus will promise a
    // tap that does nothing.
    const bool plus = m_restype == R::MONEY || m_restype == R::GOLD || m_restype == R::PHYSICAL ||
                      m_restype == R::FUSHI || m_restype == R::ACTION || m_restype == R::ENERGY;
    widget::show(m_addSp.get(), plus);
}

void TopTitleCell::onAttr(int32_t, const World::AttrValue&, const World::AttrValue&) {
    if (m_resLb) {
        m_resLb->setText(countText());
        UIUtils::setUILableFlashGreen(m_resLb.get(), engine::Color(0, 1, 0, 1), 0.2f, 0.6f);
    }
}

void TopTitleCell::onTap() {
    switch (m_restype) {
    case R::MONEY:
        MainUIHooks::call("money purchase", &MainUIServices::openBuyMoneyWnd, false);
        break;
    case R::GOLD:
        MainUIHooks::call("charging", &MainUIServices::onOpenChargeWnd, -1, -1, -1);
        break;
    case R::PHYSICAL:
        MainUIHooks::call("stamina purchase", &MainUIServices::openBuyPhysicalWnd, true);
        break;
    case R::FUSHI:
        MainUIHooks::call("rune-stone purchase", &MainUIServices::openBuyStoneWnd, true);
        break;
    case R::ACTION:
    case R::ENERGY:
        hud::openWnd(WndNameDefine::CAMP_SUPPLEMENT_WND);
        break;
    default:
        break;
    }
}

GameObject* TopTitleCell::getResTransform() const {
    return m_resSp ? m_resSp->gameObject() : gameObject();
}

void TopTitleCell::_OnDestroy() {
    m_watch.stop();
    // The effect manager may already be gone when the counter is destroyed, so it is looked up
    // before it is used.
    if (m_decorationFx != 0 && Global::get<UIParticleEffectManager>()) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_decorationFx);
    }
    m_decorationFx = 0;
}

// Zeros are dropped and the remaining types move up: 0, 5, 7 puts 5 in creditnode and 7 in
// glodnode, and phynode is hidden. A single type goes to glodnode instead, or to creditnode when
// the layout has no glodnode.
void TopTitle::setResType(int32_t onetype, int32_t twotype, int32_t threetype, bool isneedchangescale,
                          int32_t edgeAdd) {
    if (!m_isinit) {
        m_isinit = true;
        GameObject* holder = hud::node(gameObject(), "BuyTitle");
        m_transform = engine::Ref<GameObject>(holder ? holder : gameObject());
    }
    if (isneedchangescale) {
        UIScreen::Instance().keepDesignedSize(gameObject());
    }
    m_showresIds.clear();
    for (int32_t t : {onetype, twotype, threetype}) {
        if (t != 0) {
            m_showresIds.push_back(t);
        }
    }
    GameObject* credit = hud::node(m_transform.get(), "creditnode");
    GameObject* gold = hud::node(m_transform.get(), "glodnode");
    GameObject* phy = hud::node(m_transform.get(), "phynode");
    if (m_showresIds.size() == 1 && gold) {
        widget::show(credit, false);
        widget::show(phy, false);
        giveSlot(gold, m_showresIds[0], edgeAdd);
        return;
    }
    auto typeAt = [this](size_t i) { return i < m_showresIds.size() ? m_showresIds[i] : 0; };
    const std::pair<GameObject*, const char*> slots[] = {{credit, "creditnode"}, {gold, "glodnode"}, {phy, "phynode"}};
    for (size_t i = 0; i < std::size(slots); ++i) {
        // A bar with fewer slots than the balances it is asked for hides one from the player: the
        // window took the wrong bar.
        if (!slots[i].first && typeAt(i) != 0) {
            LoggerHelper::ErrorF("title bar {}: no slot {} for resource type {}; the balance is not shown",
                                 engine::ui::PlayerTap::pathOf(m_transform.get()), slots[i].second, typeAt(i));
        }
    }
    // The edge offset applies to the second and third slots; the first stays at its layout place.
    giveSlot(credit, typeAt(0), 0);
    giveSlot(gold, typeAt(1), edgeAdd);
    giveSlot(phy, typeAt(2), edgeAdd);
}

void TopTitle::giveSlot(GameObject* slot, int32_t type, int32_t moveX) {
    if (!slot) {
        return;
    }
    // A repeated call replaces the slot's counter, so counters and listeners never pile up.
    if (auto* old = slot->findComponent<TopTitleCell>()) {
        // The old counter must be gone at once, since the new one is added to the same node below
        // and cellIn looks up the counter by component.
        engine::Object::DestroyImmediate(old);
    }
    if (type == 0) {
        widget::show(slot, false);
        return;
    }
    widget::show(slot, true);
    // The offset is taken from the slot's layout place, so repeating it does not move it further.
    auto origin = m_slotX.try_emplace(slot, slot->transform()->localPosition().x).first;
    engine::Vector3 p = slot->transform()->localPosition();
    p.x = origin->second + static_cast<float>(moveX);
    slot->transform()->setLocalPosition(p);
    slot->AddComponent<TopTitleCell>()->setResType(type);
}

// Gives null for a missing slot and for one that giveSlot last emptied with type 0.
TopTitleCell* TopTitle::cellIn(std::string_view slot) const {
    GameObject* go = hud::node(m_transform.get(), slot);
    return go ? go->findComponent<TopTitleCell>() : nullptr;
}

} // namespace kt
