/*
 * Runs the growth fund window: a list with one cell per fund level, and a button that buys the
 * fund. Opening stores the item template, init() builds the widgets, and drawWhenReady() fills the
 * totals, the buy state and the list. A cell needs two inputs, its level and the item template,
 * which may come in either order. Pressing a button only starts a request; whether the fund is
 * bought and a level is taken is read from ActivityManager, and the two state change methods
 * redraw from there without refilling the list.
 */
#include "features/activity_gifts/GrowthFundWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftRules.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainLordManager.h"
#include "platform/PlatformManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/growth_misc.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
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
#include <vector>

namespace kt {

namespace {

constexpr int32_t GROWTH_FUND_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::GROWTHUP);
using LT = Module::LoadingDefine::LoadingType;

// The one slot for the live window: registration is handed its address and openGrowthFundWnd()
// reads it, so both must go through this function.
engine::Ref<ActivityGropUpWnd>& growthFundSlot() {
    static engine::Ref<ActivityGropUpWnd> wnd;
    return wnd;
}

void hideOverlay() {
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    }
}

// Two lookups: the fixed growth row names the charge id, and that id finds the recharge row. Null
// when either is missing; the callers then show 0 VIP experience or leave the price label as it
// is.
const Proto::recharge_protoItem* fundCharge() {
    const auto* common = Proto::fixed_rows::ACTIVITYGROWTHPROTO.find("the fund cannot be bought");
    if (!common) {
        return nullptr;
    }
    const auto* row = Proto::findRow<Proto::recharge_proto>(int64_t{common->chargeId}, "the fund cannot be bought");
    return row;
}

// Without the lord's manager the level is 0, so every level above 0 counts as not reached.
int32_t lordLevel() {
    return Global::get<MainLordManager>() ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
}

// The caption, then the icon and the count right after its text.
void layOutCaption(engine::GameObject* root, std::string_view caption, std::string_view icon, std::string_view count) {
    auto* cap = widget::labelAt(root, caption);
    auto* sp = widget::spriteAt(root, icon);
    auto* num = widget::labelAt(root, count);
    if (!cap || !sp || !num) {
        return;
    }
    // The icon must be placed first, since the count is placed from the icon's new position.
    UIUtils::placeAfter(cap, sp, 2.0f);
    UIUtils::placeAfter(sp, num, 0.0f);
}

std::vector<int32_t> fundLevels() {
    std::vector<int32_t> levels;
    Proto::growth_fund_proto::Instance().ListItem([&](const Proto::growth_fund_protoItem& row) {
        // The row id is itself the lord level the reward asks for. Rows whose id is not a decimal
        // number are left out of the list.
        if (auto id = Proto::decimalRowId<Proto::growth_fund_proto>(row.id)) {
            levels.push_back(static_cast<int32_t>(*id));
        }
    });
    return levels;
}

} // namespace

void activityPurchase(int32_t chargeId) {
    // Unlike a charge, an activity without its row tells the player nothing.
    if (!Proto::findRow<Proto::recharge_proto>(int64_t{chargeId}, "nothing is bought")) {
        return;
    }
    ChargeStore::dispatch(chargeId, {},
                          {"ACTIVITY_LANGUAGE_RESTRICT_SUCCESS_STR", "ACTIVITY_LANGUAGE_RESTRICT_FAILD_STR"});
}

// --- The level cell.

void ActivityGropUpCell::init() {
    // Both setCellsObject() and SetData() call this, whichever comes first does the work. The flag
    // keeps the later calls from adding a second click handler to the button.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (auto* sp = widget::childAt(go, "rewardSp")) {
        m_rewardTip = sp->GetOrAddComponent<BaseResTips>();
        // The icon shows its tip while held; a drag that starts on it still scrolls the levels.
        widget::dragsList(sp);
    }
    if (auto* glow = widget::childAt(go, "getBtn/glowSp")) {
        m_glow = glow->GetOrAddComponent<QVSpriteAnimation>();
        widget::show(glow, false);
    }
    widget::setText(widget::labelAt(go, "hadGet/hadGetLb"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    widget::setText(widget::labelAt(go, "rewardTitleLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_CAN_GET_STR"));
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    // Has to follow the title text set above, because the icon is placed from the end of that
    // text.
    layOutCaption(go, "rewardTitleLb", "rewardSp", "rewardNumLb");
    // The level is read at the press, not stored in the handler, so a cell that has since been
    // given another level claims the one it now shows.
    widget::onRowClick(widget::childAt(go, "getBtn"), this,
                       [this](auto&) { Global::use<ActivityManager>().send_growth_fund_reward_c2s(m_levelpackId); });
}

void ActivityGropUpCell::setCellsObject(engine::GameObject* itemTemplate) {
    init();
    // The item cell is added on the first call only; a further one would put a second item under
    // the same holder.
    if (!templateHasCome()) {
        m_itemcell = activity_widgets::addItemCell(itemTemplate, widget::childAt(gameObject(), "itemPos"), 0.f);
    }
    templateCame();
}

void ActivityGropUpCell::SetData(const GridData& data) {
    init();
    // Data that is not a number gives level 0.
    m_levelpackId = static_cast<int32_t>(data.asNumber().value_or(0));
    dataCame();
}

void ActivityGropUpCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    const auto* row = Proto::findRow<Proto::growth_fund_proto>(int64_t{m_levelpackId}, "the level shows empty");
    if (!row) {
        return;
    }
    widget::setText(widget::labelAt(go, "levelLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_ARRIVE_LEVEL_STR", {std::to_string(m_levelpackId)}));
    widget::setSprite(widget::spriteAt(go, "rewardSp"), ResourceTypeDefine::getRespath(row->reward_type));
    if (m_rewardTip) {
        m_rewardTip->setProtoId(row->reward_type, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(widget::labelAt(go, "rewardNumLb"), std::to_string(row->reward_count));
    activity_widgets::showItem(m_itemcell.get(), row->reward_type, row->reward_count, ActivityGropUpWnd::NAME);
    // The state is drawn with the data too, because a cell given a new level still has the buttons
    // of its former one.
    onStateChange();
}

// Shows exactly one of the taken mark, the take button and the condition text. For level 20 in a
// bought fund: taken shows the mark; not taken with a lord of level 25 shows the glowing button;
// not taken at level 15 shows the text naming level 20. While the fund is not bought, the text
// says so whatever the level.
void ActivityGropUpCell::onStateChange() {
    engine::GameObject* go = gameObject();
    auto& mgr = Global::use<ActivityManager>();
    auto* had = widget::childAt(go, "hadGet");
    auto* get = widget::childAt(go, "getBtn");
    auto* cond = widget::labelAt(go, "conditionLb");
    const bool bought = mgr.getIsChargeGrowth();
    const bool taken = mgr.getIsGetGrowthReward(m_levelpackId);
    const bool reached = lordLevel() >= m_levelpackId;
    widget::show(had, bought && taken);
    const bool claimable = bought && !taken && reached;
    widget::show(get, claimable);
    gifts::setButtonGlow(m_glow.get(), claimable);
    if (!bought) {
        widget::show(cond, true);
        if (cond) {
            // Each text sets its own font size, since the same label may have shown the other one
            // before.
            cond->setFontSize(20);
        }
        widget::setText(cond, UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_UN_CHARGE_STR"));
    } else if (!taken && !reached) {
        widget::show(cond, true);
        if (cond) {
            cond->setFontSize(24);
        }
        widget::setText(
            cond, UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_CAN_GET_AT_LEVEL_STR", {std::to_string(m_levelpackId)}));
    } else {
        widget::show(cond, false);
    }
}

// --- The window.

void ActivityGropUpWnd::setData(engine::GameObject* itemcellgo) {
    // The template is stored before dataCame() because init() passes m_itemGo on to the list.
    m_itemGo = itemcellgo;
    dataCame([this] { init(); });
}

void ActivityGropUpWnd::drawWhenReady() {
    engine::GameObject* go = gameObject();
    const auto* charge = fundCharge();
    widget::setText(widget::labelAt(go, "vipTipLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_REWARD_VIP_EXP_STR",
                                                                     {std::to_string(charge ? charge->vipexp : 0)}));
    // The sum runs over all rows, taken levels included, so the figure is the whole yield of the
    // fund and does not shrink as rewards are claimed.
    int64_t total = 0;
    Proto::growth_fund_proto::Instance().ListItem(
        [&](const Proto::growth_fund_protoItem& row) { total += row.reward_count; });
    widget::setText(widget::labelAt(go, "rewardNumLb"), std::to_string(total));
    drawBuyState();
    if (m_grid) {
        const auto levels = fundLevels();
        std::vector<int32_t> taken;
        for (int32_t l : levels) {
            if (Global::use<ActivityManager>().getIsGetGrowthReward(l)) {
                taken.push_back(l);
            }
        }
        // The list opens at the first level not yet taken, so levels already claimed at the front
        // are scrolled past.
        m_startPos = gifts::growthStartPos(levels, taken);
        m_grid->SetData(toGridData(levels), m_startPos, true, true);
    }
}

void ActivityGropUpWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    if (auto* sp = widget::childAt(go, "rewardSp")) {
        sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    m_growthGo = widget::childAt(go, "growthCell");
    // The list keeps the address of m_itemGo and reads it whenever a cell is made. It must
    // therefore be given the member itself; a local copy would be gone by then.
    if (auto* grid = gifts::addGiftList<ActivityGropUpCell>(go, m_growthGo.get(), 110, m_itemGo)) {
        m_grid = grid;
    }
    widget::setText(widget::labelAt(go, "fundTitleLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "rewardTitleLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_REWARD_TITLE_STR"));
    widget::setText(widget::labelAt(go, "hadBuy/hadBuyLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR"));
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(GROWTH_FUND_TYPE));
    layOutCaption(go, "rewardTitleLb", "rewardSp", "rewardNumLb");
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "buyBtn"), this, [](auto& s) { s.buy(); });
}

void ActivityGropUpWnd::buy() {
    const auto* common = Proto::fixed_rows::ACTIVITYGROWTHPROTO.find("the fund cannot be bought");
    if (!common) {
        return;
    }
    // Only the id is passed on; activityPurchase() checks for the recharge row itself.
    activityPurchase(common->chargeId);
}

void ActivityGropUpWnd::drawBuyState() {
    engine::GameObject* go = gameObject();
    if (Global::get<ChargeManager>()) {
        // Comes before the store's local prices are asked for further down.
        Global::use<ChargeManager>().initLocalItemPrice();
    }
    const bool bought = Global::use<ActivityManager>().getIsChargeGrowth();
    widget::show(widget::childAt(go, "buyBtn"), !bought);
    widget::show(widget::childAt(go, "hadBuy"), bought);
    // The price label sits on the buy button, which is now hidden, so no price is worked out.
    if (bought) {
        return;
    }
    const auto* row = fundCharge();
    if (!row || !Global::get<ChargeManager>()) {
        return;
    }
    auto& charge = Global::use<ChargeManager>();
    // The default price stands unless the channel has a store lookup below and that lookup gives a
    // text. An empty answer thus leaves the default on the button instead of a blank.
    std::string price = charge.getDefaultPrice(*row);
    std::string local;
    switch (PlatformManager::Instance().curPlatform().channelType) {
    case PlatformChannelType::IOS:
    case PlatformChannelType::IOS_Dastor:
        local = charge.getAppleStoreLocalPrice(std::string(row->applestore_id));
        break;
    case PlatformChannelType::Android_GooglePlay:
    case PlatformChannelType::Android_Oblin:
        local = charge.getGooglePlayItemLocalPrice(std::string(row->goolgleplay_id), row->id.str());
        break;
    default:
        break;
    }
    if (!local.empty()) {
        price = local;
    }
    widget::setText(widget::labelAt(go, "buyBtn/priceLb"), price);
}

void ActivityGropUpWnd::onStateBuyChange() {
    // Before the template has come there is nothing to redraw; the first draw reads the current
    // state by itself.
    if (!templateHasCome()) {
        return;
    }
    drawBuyState();
    // Buying changes what every level shows, so all cells are redrawn, not just one.
    eachCell<ActivityGropUpCell>(m_grid.get(), [](ActivityGropUpCell& c) { c.onStateChange(); });
    hideOverlay();
}

void ActivityGropUpWnd::onGrowthUpStateChange(int32_t level) {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    // There may be no cell for the level. Nothing is lost then: a cell reads the state from
    // ActivityManager when it is given its data.
    if (auto* c = cellOf<ActivityGropUpCell>(m_grid.get(), level)) {
        c->onStateChange();
    }
}

void installGrowthFundWnd() {
    LayoutWindowCalls<ActivityGropUpWnd> calls;
    calls.opened = [](ActivityGropUpWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The item template is the second loaded object. When it is absent setData() still runs,
        // with null, so the window gets its texts and buttons all the same.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ActivityGropUpWnd, ActivityGropUpWnd>(
        Global::use<PopWindowManager>(), ActivityGropUpWnd::NAME, WindowLayer::Wnd, [] { return &growthFundSlot(); },
        std::move(calls));
}

// Null while the slot is empty, so callers must test the result.
ActivityGropUpWnd* openGrowthFundWnd() {
    return growthFundSlot().get();
}

} // namespace kt
