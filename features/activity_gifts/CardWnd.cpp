/*
 * Builds one cell for each recharge row that is a card and redraws them from what ChargeManager
 * says is held and claimable. setData hands init to the ready mixin; init lists the card rows in
 * m_chargeIds and clones the template once per id. Both drawWhenReady and the outside card update
 * lead to onCardUpdate, which gives each cell its id; the cell then reads its table row and picks
 * one of three button states. m_chargeIds and m_cardcells share their indexes. A tap asks
 * ChargeManager again and does not redraw the cell, which waits for the next onCardUpdate.
 */
#include "features/activity_gifts/CardWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ChargeDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/charging/ChargeManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/shop_stamina.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>

namespace kt {

namespace {

// Kept as int32_t so that they compare directly with the type column of a recharge row; the same
// number is also the row id looked up in privilege_card_proto.
constexpr int32_t MONTH_CARD = static_cast<int32_t>(ChargeDefine::ChargeType::MONTH);
constexpr int32_t SUPER_CARD = static_cast<int32_t>(ChargeDefine::ChargeType::SURPER);
constexpr int32_t STAMINA_CARD = static_cast<int32_t>(ChargeDefine::ChargeType::PHY_CARD);
// Distance between the left-to-right positions of the cells: the first stands at x = 0, the second
// at 310, the third at 620.
constexpr float CELL_STEP = 310.f;

// The one slot of the window, made on the first call. registerWindow receives its address and
// openCardWnd reads it, so both have to come through here to mean the same window.
engine::Ref<ActivityCardWnd>& cardSlot() {
    static engine::Ref<ActivityCardWnd> wnd;
    return wnd;
}

// The window makes cells only for types that pass here. A cell given any other type would draw
// just its name and icon, as both initUI and initBuyTip stop at this test.
bool isCard(int32_t type) {
    return type == MONTH_CARD || type == SUPER_CARD || type == STAMINA_CARD;
}

// A meal whose row is not found gives "0", so the window's tip still gets its three values.
std::string staminaOf(const Proto::FixedRow<Proto::snack_physical_proto>& meal) {
    const auto* r = meal.find();
    if (!r) {
        return "0";
    }
    return std::to_string(r->physical);
}

} // namespace

// --- A card.

void ActivityCardCell::init() {
    // SetData calls init on every card update, and the cells live through many of them. Without
    // the flag each update would wire the button and the tips again.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    // The glow starts hidden and is lit later by setEffect. When the template has no such node,
    // m_glow stays unset.
    if (auto* glow = widget::childAt(go, "getBtn/glowSp")) {
        m_glow = glow->GetOrAddComponent<QVSpriteAnimation>();
        widget::show(glow, false);
    }
    widget::dragsList(go);
    if (auto* gold = widget::childAt(go, "cardNode/tipNode/goldSp")) {
        gold->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(widget::labelAt(go, "hadGet/hadGetLb"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    widget::onClick(widget::childAt(go, "getBtn"), this, [](auto& s) { s.onGetReward(); });
}

void ActivityCardCell::SetData(const GridData& data) {
    init();
    m_chargeId = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    initUI();
}

void ActivityCardCell::initUI() {
    engine::GameObject* go = gameObject();
    // With no row the cell stops here, before it touches any widget.
    const auto* row = Proto::findRow<Proto::recharge_proto>(int64_t{m_chargeId}, "the card shows empty");
    if (!row) {
        return;
    }
    widget::setText(widget::labelAt(go, "nameLb"), row->itemdes.str());
    auto* icon = widget::spriteAt(go, "iconSp");
    widget::setSprite(icon, row->icon.str());
    initBuyTip(row->type);
    if (!isCard(row->type)) {
        return;
    }
    widget::show(widget::childAt(go, "cardNode"), true);
    if (icon) {
        // Only y is changed, and to a fixed value rather than by an offset, so redrawing the card
        // again and again does not move the icon further.
        auto p = icon->transform()->localPosition();
        p.y = 50;
        icon->transform()->setLocalPosition(p);
    }
    const auto* card = Proto::findRow<Proto::privilege_card_proto>(row->type, Proto::mayLack);
    // The first reward is read as a pair, id and then amount. The tests must stand in this order:
    // the list is not empty, its first entry is not null, and that entry holds both numbers. An
    // entry {7, 50} gives p = 7 and n = 50, and the label then shows 50 as the daily amount.
    if (card && !card->rewards.empty() && card->rewards[0] && card->rewards[0]->size() >= 2) {
        const int32_t p = card->rewards[0]->list[0];
        const int32_t n = card->rewards[0]->list[1];
        auto* resSp = widget::spriteAt(go, "cardNode/resSp");
        auto* itemSp = widget::spriteAt(go, "cardNode/itemSp");
        // Resources and items have separate sprites. Each branch sets the visibility of both, so
        // exactly one of them shows whatever the template or an earlier draw left.
        if (ItemUtil::getIsResProto(p)) {
            widget::show(resSp, true);
            widget::show(itemSp, false);
            widget::setSprite(resSp, ResourceTypeDefine::getRespath(p));
            if (resSp) {
                resSp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(p, ITEM_TIP_OFFSET_Y, true);
            }
        } else {
            widget::show(resSp, false);
            widget::show(itemSp, true);
            widget::setSprite(itemSp, ItemUtil::getIconPath(p));
        }
        widget::setText(widget::labelAt(go, "cardNode/dayRewardLb"),
                        UIUtils::lanStr(row->type == STAMINA_CARD ? "NEW_CHARGE_LANGUAGE_PHY_DAYLYREWARD_STR"
                                                                  : "NEW_CHARGE_LANGUAGE_DAYLYREWARD_STR",
                                        {std::to_string(n)}));
    } else {
        LoggerHelper::ErrorF("ActivityCardWnd: privilege_card_proto has no daily reward for card type {}", row->type);
    }
    // Only the month card has its own text here; the super card and the stamina card share the
    // other one.
    widget::setText(widget::labelAt(go, "cardNode/effectLb"),
                    UIUtils::lanStr(row->type == MONTH_CARD ? "CHARGE_LANGUAGE_NEWCARD_MONTH_EFFECT_STR"
                                                            : "CHARGE_LANGUAGE_NEWCARD_SUPER_EFFECT_STR"));
    // The node is set either way, so a redraw after the double period hides it again. The manager
    // is tested first because use() follows in the same condition.
    widget::show(widget::childAt(go, "doubleNode"),
                 Global::get<ChargeManager>() && Global::use<ChargeManager>().getIsInDoubleCard());
}

// Picks one of three states: not held shows the buy button, held with state 1 shows the claim
// button with its glow, and held with any other state shows the claimed mark and no button.
// Holding is asked first, so the card state counts only for a card the player has. Each branch
// sets the mark, the button and the glow together, because the cell is redrawn in place and would
// otherwise keep parts of its former state.
void ActivityCardCell::initBuyTip(int32_t type) {
    if (!isCard(type) || !Global::get<ChargeManager>()) {
        return;
    }
    engine::GameObject* go = gameObject();
    auto& charge = Global::use<ChargeManager>();
    const auto* row = Proto::findRow<Proto::recharge_proto>(m_chargeId, Proto::mayLack);
    widget::show(widget::childAt(go, "cardNode/tipNode"), true);
    widget::setText(widget::labelAt(go, "cardNode/tipNode/goldLb"), std::to_string(row ? row->getgoldnum : 0));
    auto* tipLb = widget::labelAt(go, "tipLb");
    auto* had = widget::childAt(go, "hadGet");
    auto* btn = widget::childAt(go, "getBtn");
    if (!charge.getIshaveCard(type)) {
        widget::setText(tipLb, UIUtils::lanStr(type == MONTH_CARD ? "CARD_LANGUAGE_MONTH_UNBUY_TIP_STR"
                                                                  : "CARD_LANGUAGE_SPECIAL_UNBUY_TIP_STR"));
        widget::show(had, false);
        widget::show(btn, true);
        widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("CARD_LANGUAGE_BUY_BTN_STR"));
        setEffect(false);
    } else if (charge.getCardstate(type) == 1) {
        widget::setText(tipLb, UIUtils::lanStr("CARD_LANGUAGE_CANGET_TIP_STR"));
        widget::show(had, false);
        widget::show(btn, true);
        widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("CARD_LANGUAGE_GET_BTN_STR"));
        setEffect(true);
    } else {
        // Only the month card's text takes the days left; the other cards get a text without a
        // number.
        widget::setText(tipLb, type == MONTH_CARD ? UIUtils::lanStr("CARD_LANGUAGE_MONTH_BUY_TIP_STR",
                                                                    {std::to_string(charge.getMonthLeftDay())})
                                                  : UIUtils::lanStr("CARD_LANGUAGE_SPECIAL_BUY_TIP_STR"));
        setEffect(false);
        widget::show(had, true);
        widget::show(btn, false);
    }
}

// The glow and the small tip sprite go on and off together, so the button never shows one without
// the other being asked for too.
void ActivityCardCell::setEffect(bool on) {
    gifts::setButtonGlow(m_glow.get(), on);
    widget::show(widget::childAt(gameObject(), "getBtn/tipSp"), on);
}

void ActivityCardCell::onGetReward() {
    if (!Global::get<ChargeManager>()) {
        return;
    }
    auto& charge = Global::use<ChargeManager>();
    const auto* row = Proto::findRow<Proto::recharge_proto>(m_chargeId, Proto::mayLack);
    if (row && isCard(row->type)) {
        // A card that is not held counts as state 0 without asking for its state. So not held
        // gives 0 and opens the charge window, held with state 1 sends the claim request of that
        // card type, and held with state 2 matches neither branch and the tap does nothing.
        const int32_t state = charge.getIshaveCard(row->type) ? charge.getCardstate(row->type) : 0;
        if (state == 1) {
            if (row->type == MONTH_CARD) {
                charge.send_card_receive_mcard_c2s();
            } else if (row->type == SUPER_CARD) {
                charge.send_card_receive_gcard_c2s();
            } else {
                charge.send_card_pcard_rewards_c2s();
            }
        } else if (state == 0) {
            charge.onOpenChargeWnd(-1, -1, -1);
        }
    } else if (ChargeManager::getIsGrouppurchaseByChargeId(m_chargeId)) {
        // Reached when the row is not a card or was not found. Only an id the manager counts as a
        // group purchase goes on, and here the charge window is given that id.
        charge.onOpenChargeWnd(m_chargeId, -1, -1);
    }
}

// --- The window.

void ActivityCardWnd::setData() {
    dataCame([this] { init(); });
}

void ActivityCardWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    // Rows whose id does not parse as a number are left out. The order in which ListItem gives the
    // rows becomes the order of the cells from left to right.
    Proto::recharge_proto::Instance().ListItem([this](const Proto::recharge_protoItem& row) {
        if (isCard(row.type)) {
            if (auto id = Proto::decimalRowId<Proto::recharge_proto>(row.id)) {
                m_chargeIds.push_back(static_cast<int32_t>(*id));
            }
        }
    });
    engine::GameObject* tmpl = widget::childAt(go, "cardCell");
    engine::GameObject* pos = widget::childAt(go, "cardPos");
    widget::show(tmpl, false);
    // Without the template or its parent no cell is made, though the ids stay listed. m_cardcells
    // is therefore either as long as m_chargeIds or empty.
    for (size_t i = 0; i < m_chargeIds.size() && tmpl && pos; ++i) {
        engine::GameObject* cell = engine::Instantiate(tmpl, pos);
        cell->SetActive(true);
        cell->transform()->setLocalPosition({CELL_STEP * static_cast<float>(i), 0.f, 0.f});
        m_cardcells.emplace_back(cell->AddComponent<ActivityCardCell>());
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_CARD_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipLb"),
                    UIUtils::lanStr("CARD_LANGUAGE_TOP_TIP_STR", {staminaOf(Proto::fixed_rows::STAMINA_MEAL_1),
                                                                  staminaOf(Proto::fixed_rows::STAMINA_MEAL_2),
                                                                  staminaOf(Proto::fixed_rows::STAMINA_MEAL_3)}));
}

void ActivityCardWnd::onCardUpdate() {
    // The outside card update may come while the window's template is still loading, when there
    // are no cells or labels to fill. Nothing is lost by returning, as drawWhenReady calls this
    // method too.
    if (!templateHasCome()) {
        return;
    }
    // Runs over the cells and not the ids: there are never more cells than ids, so m_chargeIds[i]
    // is in range.
    for (size_t i = 0; i < m_cardcells.size(); ++i) {
        if (m_cardcells[i]) {
            m_cardcells[i]->SetData(GridData(m_chargeIds[i]));
        }
    }
    updateLeftTime();
}

// Works on the window's own doubleNode, apart from the node of that name in each cell. The days
// left are asked for and written only while the double period runs.
void ActivityCardWnd::updateLeftTime() {
    engine::GameObject* node = widget::childAt(gameObject(), "doubleNode");
    const bool on = Global::get<ChargeManager>() && Global::use<ChargeManager>().getIsInDoubleCard();
    widget::show(node, on);
    if (on) {
        widget::setText(widget::labelAt(node, "leftLb"),
                        UIUtils::lanStr("CARD_DOUBLE_LEFT_STR",
                                        {std::to_string(Global::use<ChargeManager>().getCardDoubleLeftday())}));
    }
}

void installCardWnd() {
    WindowCalls<ActivityCardWnd> calls;
    calls.opened = [](ActivityCardWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityCardWnd, ActivityCardWnd>(
        Global::use<PopWindowManager>(), ActivityCardWnd::NAME, WindowLayer::Wnd, [] { return &cardSlot(); },
        std::move(calls));
}

// Gives null when the slot holds no window, so callers must test the result before they use it.
ActivityCardWnd* openCardWnd() {
    return cardSlot().get();
}

} // namespace kt
