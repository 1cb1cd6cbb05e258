/*
 * Carries rush-buy goods from the server's messages to rows on screen. CrossLimitPacket routes the
 * messages to CrossLimitManager, which keeps the tag, the countdowns and the bought ids in
 * CrossLimitData and hands goods on to CrossLimitWnd while m_wnd is set. The window sorts its pool
 * into the grid, and a row joins a good's id and count with its cross_limit_proto row and the
 * manager's bought list. A click only sends a request; the row changes when the server's messages
 * come back. Window and rows draw once both their layout and their data have come.
 */
#include "features/shops/CrossLimit.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowLookup.h"
#include "tables/cross_limit.h"
#include "ui/fly/ErrorTips.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {
using engine::GameObject;
// Distance between neighbouring reward items in a row: the five slots sit at x = 0, 130, 260, 390
// and 520.
constexpr float REWARD_STEP = 130.0f;

std::string dayTime(int64_t seconds) {
    return ServerDataTimeManager::getHaveDayInfoTime(seconds);
}

// The button's visibility depends on the activity tag, so this has to run after the tag is stored.
// Without a UICenterManager there is nothing to redraw and the call does nothing.
void redrawButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::CROSSLIMITTIP));
    }
}
} // namespace

// Data.

void CrossLimitData::initData(uint8_t actTag, int32_t leftSec, const std::vector<int32_t>& bought,
                              int32_t refreshLeftSec) {
    // Replaces the state as a whole, bought ids included. The update message, by contrast, writes
    // only the tag and the two countdowns and leaves the bought list alone.
    m_act_tag = actTag;
    m_left.set(leftSec);
    p_bought_list = bought;
    m_refresh.set(refreshLeftSec);
}

// Only presence counts, so an id that was appended twice does no harm.
bool CrossLimitData::getIsBought(int32_t id) const {
    return std::find(p_bought_list.begin(), p_bought_list.end(), id) != p_bought_list.end();
}

// Packet and manager.

CrossLimitPacket::CrossLimitPacket(CrossLimitManager* mgr) : ManagerPacket(mgr) {
    // The handlers are bound to the manager, and their connections are collected in m_subs
    // together with the error tip's.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::x_svr_rush_buy_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_bought_list_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_do_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_add_bought_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_return_pool_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_update_one_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_x_svr_rush_buy_refresh_pool_s2c);
}

// m_packet is declared before m_data, so it is built while m_data does not exist yet. Its
// constructor may register handlers but must not touch the manager's state.
CrossLimitManager::CrossLimitManager() : m_packet(this) {
    m_tips +=
        TipSources::add(MainUIDefine::CROSSLIMITTIP, [] { return Global::use<CrossLimitManager>().getTipsVisible(); });
    // The button follows the activity alone, while the tip above also needs m_ischeck to be false.
    // With tag 1 and the pool already looked at, the button stays and the tip goes.
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::CROSSLIMITTIP),
                              [] { return Global::use<CrossLimitManager>().getIsInActivity(); });
}

void registerCrossLimitWindows() {
    LayoutWindowCalls<CrossLimitWnd> calls;
    calls.opened = [](CrossLimitWnd& wnd, const std::vector<GameObject*>& objs, const Args& list) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // first argument must therefore hold exactly this vector type, as
        // recv_x_svr_rush_buy_return_pool_s2c passes it.
        const auto* pool =
            list.empty() ? nullptr : std::any_cast<std::vector<qz_net::x_svr_rush_buy_pool_data>>(&list[0]);
        if (!pool) {
            LoggerHelper::Error("rush buy: the window was opened without its pool; it shows none");
        }
        // The second loaded object is the item cell that rows clone for their rewards. If it is
        // absent, rows are still listed but get no reward items.
        wnd.setData(pool ? *pool : std::vector<qz_net::x_svr_rush_buy_pool_data>{},
                    objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CrossLimitWnd>(CrossLimitWnd::NAME, WindowLayer::Wnd, &CrossLimitManager::m_wnd, std::move(calls));
}

// openWnd() does no more than send this; the window opens when the pool arrives in
// recv_x_svr_rush_buy_return_pool_s2c.
void CrossLimitManager::send_x_svr_rush_buy_query_pool_c2s() {
    sendRequest(qz_net::x_svr_rush_buy_query_pool_c2s());
}
void CrossLimitManager::send_x_svr_rush_buy_refresh_pool_c2s() {
    sendRequest(qz_net::x_svr_rush_buy_refresh_pool_c2s());
}
// The id is the good's p_id, which is also its key in cross_limit_proto.
void CrossLimitManager::send_x_svr_rush_buy_do_c2s(int32_t id) {
    sendRequest(qz_net::x_svr_rush_buy_do_c2s(id));
}

void CrossLimitManager::setIsChecked(bool checked) {
    // The flag has to be stored before UpdataTips, because the tip source registered in the
    // constructor reads it through getTipsVisible().
    m_ischeck = checked;
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::CROSSLIMITTIP), false);
    }
}

void CrossLimitManager::recv_x_svr_rush_buy_init_s2c(const qz_net::x_svr_rush_buy_init_s2c& msg) {
    m_data.initData(msg.act_tag, msg.left_sec, msg.bought_list, msg.refresh_left_sec);
}

void CrossLimitManager::recv_x_svr_rush_buy_reinit_s2c(const qz_net::x_svr_rush_buy_reinit_s2c& msg) {
    // Same state as the init message, but the button is redrawn too, since the new tag may turn it
    // on or off.
    m_data.initData(msg.act_tag, msg.left_sec, msg.bought_list, msg.refresh_left_sec);
    redrawButton();
}

void CrossLimitManager::recv_x_svr_rush_buy_update_s2c(const qz_net::x_svr_rush_buy_update_s2c& msg) {
    m_data.m_act_tag = msg.act_tag;
    m_data.m_left.set(msg.left_sec);
    m_data.m_refresh.set(msg.refresh_left_sec);
    // With the window closed, the tip is armed again for the new state. With it open the player is
    // already looking at the goods, so the flag stays. The tag is stored first because
    // getTipsVisible() reads both.
    if (!m_wnd) {
        setIsChecked(false);
    }
    redrawButton();
}

void CrossLimitManager::recv_x_svr_rush_buy_bought_list_update_s2c(
    const qz_net::x_svr_rush_buy_bought_list_update_s2c& msg) {
    // The list is replaced, not merged. An open window then refills its rows, because bought goods
    // show a label in place of the button.
    m_data.p_bought_list = msg.bought_list;
    if (m_wnd) {
        m_wnd->onRefreshBought();
    }
}

void CrossLimitManager::recv_x_svr_rush_buy_do_success_s2c(const qz_net::x_svr_rush_buy_do_success_s2c& msg) {
    // The id is not added to the bought list here; recv_x_svr_rush_buy_add_bought_s2c does that.
    // The row redraws from the list as it stands at this moment.
    if (m_wnd) {
        m_wnd->onBuySuccess(msg.id);
    }
    // The rewards are shown even if the rush-buy window has been closed in the meantime.
    openRewardWnd(msg.rewards);
}

void CrossLimitManager::recv_x_svr_rush_buy_add_bought_s2c(const qz_net::x_svr_rush_buy_add_bought_s2c& msg) {
    m_data.p_bought_list.push_back(msg.id);
}

void CrossLimitManager::recv_x_svr_rush_buy_return_pool_s2c(const qz_net::x_svr_rush_buy_return_pool_s2c& msg) {
    // The pool travels as the first window argument, where the opened callback looks for it.
    // Opening counts as having looked, so the tip is put out right after.
    Global::use<PopWindowManager>().open(CrossLimitWnd::NAME, Args{msg.pool});
    setIsChecked(true);
}

void CrossLimitManager::recv_x_svr_rush_buy_update_one_data_s2c(const qz_net::x_svr_rush_buy_update_one_data_s2c& msg) {
    if (m_wnd) {
        m_wnd->onBuyUpdate(msg.data);
    }
}

void CrossLimitManager::recv_x_svr_rush_buy_refresh_pool_s2c(const qz_net::x_svr_rush_buy_refresh_pool_s2c& msg) {
    if (m_wnd) {
        m_wnd->onRefreshPool(msg.pool);
    }
}

// Row.

void CrossLimitRewardCell::init() {
    // Both setCellsObject() and SetData() call this, in either order. The guard keeps the click
    // handler from being attached more than once to the same cell.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* root = gameObject();
    m_leftcountLb = widget::labelAt(root, "leftcountLb");
    m_costLb = widget::labelAt(root, "costLb");
    if (GameObject* gold = widget::childAt(root, "costSp")) {
        gold->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    m_getBtn = widget::childAt(root, "getBtn");
    m_getBtnLb = widget::labelAt(root, "getBtn/btnLb");
    m_hadgetform = widget::childAt(root, "hadgetform");
    m_hadgetLb = widget::labelAt(root, "hadgetform/Label");
    widget::setText(m_getBtnLb, UIUtils::lanStr("CROSS_LANGUAGE_ROB_BTN_STR"));
    // The id is read at the moment of the click, so a cell that was given another good since then
    // buys the one it shows now. A cell without data sends nothing.
    widget::onRowClick(m_getBtn.get(), this, [](CrossLimitRewardCell& c) {
        if (c.m_data) {
            Global::use<CrossLimitManager>().send_x_svr_rush_buy_do_c2s(c.m_data->p_id);
        }
    });
}

void CrossLimitRewardCell::setCellsObject(GameObject* cellgo) {
    init();
    GameObject* pos = widget::childAt(gameObject(), "itemPos");
    // Items are built once and reused for later goods; without the emptiness check a second call
    // would stack another five on top of the first.
    if (m_itemcells.empty() && pos && cellgo) {
        for (int32_t i = 0; i < MAX_REWARDS; ++i) {
            GameObject* go = engine::Instantiate(cellgo, pos);
            go->SetActive(true);
            go->transform()->setLocalPosition(engine::Vector3(REWARD_STEP * static_cast<float>(i), 0, 0));
            auto* item = go->GetOrAddComponent<BaseItem>();
            item->is_needShowName = false;
            m_itemcells.emplace_back(item);
        }
    }
    templateCame();
}

void CrossLimitRewardCell::SetData(const GridData& data) {
    // Data of another type leaves the earlier good in place, and the early return also skips
    // dataCame(), so nothing is redrawn.
    auto vo = data.as<CrossLimitPoolVo>();
    if (!vo) {
        LoggerHelper::Error("rush buy: a row was given something other than a good; it is left as it was");
        return;
    }
    init();
    m_grid = data;
    m_data = *vo;
    dataCame();
}

// A cell that has not been given a good yet answers with an empty id, so it cannot be taken for
// good 0.
GridDataId CrossLimitRewardCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_id}) : GridDataId();
}

void CrossLimitRewardCell::drawWhenReady() {
    // m_data is dereferenced without a check, so this must not run before SetData() has filled it.
    // If the table row is absent, the items are hidden and the texts are still drawn.
    const auto* row = Proto::findRow<Proto::cross_limit_proto>(int64_t{m_data->p_id}, "its row shows no rewards");
    // Counts filled slots, not table entries, so a malformed reward leaves no gap: valid,
    // malformed, valid fills slots 0 and 1.
    size_t shown = 0;
    if (row) {
        for (const auto& reward : row->rewards) {
            // Rewards beyond the number of built items are dropped; with MAX_REWARDS built, a
            // sixth one is not shown.
            if (shown >= m_itemcells.size()) {
                break;
            }
            if (!reward || reward->size() < 2 || !m_itemcells[shown]) {
                LoggerHelper::ErrorF("rush buy: cross_limit_proto row {} has a reward without id and count",
                                     m_data->p_id);
                continue;
            }
            const int32_t id = reward->list[0];
            auto item = std::make_shared<ItemVo>();
            // An unknown item is logged but still takes its slot, unlike a reward without id and
            // count, which is skipped.
            if (!item->initDataByProtoId(id, reward->list[1], 0)) {
                LoggerHelper::ErrorF("rush buy: item {} is unknown; an empty item is shown", id);
            }
            m_itemcells[shown]->gameObject()->SetActive(true);
            m_itemcells[shown]->SetData(item);
            m_itemcells[shown]->setCountFontSize(22);
            ++shown;
        }
    }
    // Cells are reused, so slots left over from an earlier good must be hidden. With two rewards
    // shown, slots 2 to 4 go dark.
    for (size_t i = shown; i < m_itemcells.size(); ++i) {
        if (m_itemcells[i]) {
            m_itemcells[i]->gameObject()->SetActive(false);
        }
    }
    updateLeftCount();
    updateRight();
}

void CrossLimitRewardCell::updateLeftCount() {
    if (!m_data) {
        return;
    }
    const auto* row = Proto::findRow<Proto::cross_limit_proto>(m_data->p_id, Proto::mayLack);
    // A limit of 0 means unlimited, and a missing table row is treated the same way.
    const int32_t limit = row ? row->limit : 0;
    if (limit == 0) {
        widget::setText(m_leftcountLb,
                        HtmlUtils::getWidgetColorText(UIUtils::lanStr("CROSS_LANGUAGE_UNLIMIT_TITLE_STR"), "78AACA"));
        return;
    }
    // The count is coloured first and then placed inside the caption, which has its own colour.
    // With 3 left of 10, the inner text is built from "3" and "10".
    const std::string c = HtmlUtils::getWidgetColorText(
        UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(m_data->p_count), std::to_string(limit)}),
        "FF1B1B");
    widget::setText(m_leftcountLb,
                    HtmlUtils::getWidgetColorText(UIUtils::lanStr("COMMON_LEFT_COUNT_STR", {c}), "78AACA"));
}

void CrossLimitRewardCell::updateRight() {
    if (!m_data) {
        return;
    }
    const auto* row = Proto::findRow<Proto::cross_limit_proto>(m_data->p_id, Proto::mayLack);
    widget::setText(m_costLb, std::to_string(row ? row->cost : 0));
    const int32_t limit = row ? row->limit : 0;
    // Stays null while the good can be bought; otherwise it names the text shown in the button's
    // place. Bought is tested first, so a good that is both bought and sold out reads as bought.
    const char* other = nullptr;
    if (Global::use<CrossLimitManager>().getIsBought(m_data->p_id)) {
        other = "ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR";
    } else if (!(m_data->p_count != 0 || limit == 0)) {
        // A count of 0 means sold out only where a limit exists: count 0 with limit 5 is sold out,
        // count 0 with limit 0 keeps the button.
        other = "ARENA_LANGUAGE_HONOUR_SELLOUT_STR";
    }
    widget::show(m_getBtn.get(), other == nullptr);
    widget::show(m_hadgetform.get(), other != nullptr);
    if (other) {
        widget::setText(m_hadgetLb, UIUtils::lanStr(other));
    }
}

void CrossLimitRewardCell::onBuyUpdate(const qz_net::x_svr_rush_buy_pool_data& data) {
    // Before the cell is ready its labels may be unbound and m_data empty, and the next step
    // dereferences m_data.
    if (!ready()) {
        return;
    }
    m_data->p_count = data.count;
    updateLeftCount();
    updateRight();
}

void CrossLimitRewardCell::onBuySuccess() {
    // Only the button side can change here; the count left arrives separately through
    // onBuyUpdate().
    if (ready()) {
        updateRight();
    }
}

// Window.

std::vector<CrossLimitPoolVo> CrossLimitWnd::sortedPool(const std::vector<qz_net::x_svr_rush_buy_pool_data>& pool) {
    std::vector<CrossLimitPoolVo> out;
    out.reserve(pool.size());
    for (const auto& p : pool) {
        out.push_back({p.id, p.count});
    }
    // A good without a table row sorts as order 0, ahead of positive orders. Ids 7, 8, 9 with
    // orders 2, none, 1 come out as 8, 9, 7.
    auto order = [](const CrossLimitPoolVo& v) {
        const auto* row = Proto::findRow<Proto::cross_limit_proto>(v.p_id, Proto::mayLack);
        return row ? row->order : 0;
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const CrossLimitPoolVo& a, const CrossLimitPoolVo& b) { return order(a) < order(b); });
    return out;
}

void CrossLimitWnd::bind() {
    GameObject* root = gameObject();
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_titleLb = widget::labelAt(root, "titleLb");
    m_tipsLb = widget::labelAt(root, "tipsLb");
    m_leftCaptionLb = widget::labelAt(root, "lefttime/captionLb");
    m_leftTimeLb = widget::labelAt(root, "lefttime/timeLb");
    m_normalform = widget::childAt(root, "refresh/normal");
    m_refreshCaptionLb = widget::labelAt(root, "refresh/normal/captionLb");
    m_refreshTimeLb = widget::labelAt(root, "refresh/normal/timeLb");
    m_specialform = widget::childAt(root, "refresh/special");
    m_specialLb = widget::labelAt(root, "refresh/special/numLb");
    QVGridList* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "RewardCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 560,
                                .cellH = 153,
                                .colNum = 1,
                                .rowNum = 1,
                                .totaladd = false,
                                .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    if (grid) {
        // The item cell is read from the window when a row is set up, which works because
        // setData() stores it before bind() can run.
        addCellsOf<CrossLimitRewardCell>(*grid, this, m_subs, [](CrossLimitRewardCell& cell, CrossLimitWnd& w) {
            cell.setCellsObject(w.m_itemcellGo.get());
        });
        m_grid = grid;
    }
    closeOnRelease(m_closeBtn.get(), NAME, CloseSound::Back);
    widget::setText(m_titleLb, UIUtils::lanStr("CROSS_LANGUAGE_WND_TITLE_STR"));
    widget::setText(m_tipsLb, UIUtils::lanStr("CROSS_LANGUAGE_TIPS_STR"));
    widget::setText(m_refreshCaptionLb, UIUtils::lanStr("CROSS_LANGUAGE_NEXT_ROB_TIEM_STR"));
    widget::setText(m_leftCaptionLb, UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_TIME_STR"));
}

void CrossLimitWnd::setData(std::vector<qz_net::x_svr_rush_buy_pool_data> pool, GameObject* itemcellgo) {
    // Pool and item cell must be stored before dataCame(), since binding and the first fill read
    // both.
    m_pool = std::move(pool);
    m_itemcellGo = itemcellgo;
    dataCame([this] { bind(); });
}

void CrossLimitWnd::initWnd(bool isfirst) {
    if (m_grid) {
        GridDataList rows;
        for (const CrossLimitPoolVo& v : sortedPool(m_pool)) {
            rows.emplace_back(std::make_shared<CrossLimitPoolVo>(v));
        }
        // A later fill keeps the list where the player scrolled it.
        m_grid->SetData(rows, 0, isfirst, isfirst);
    }
    // Drawn at once instead of on the next tick. This call is also what starts the ticking, by
    // setting m_timecount.
    updateLeftTime();
    updateRefreshTime();
}

void CrossLimitWnd::updateLeftTime() {
    const CrossLimitManager& mgr = Global::use<CrossLimitManager>();
    const int32_t left = mgr.getIsInActivity() ? mgr.getActivityLeftTime() : 0;
    widget::setText(m_leftTimeLb, dayTime(left));
    // The flag is only switched on here, not off at 0, so Update() goes on and still draws the end
    // of the activity.
    if (left != 0) {
        m_timecount = true;
    }
}

void CrossLimitWnd::updateRefreshTime() {
    const CrossLimitManager& mgr = Global::use<CrossLimitManager>();
    if (!mgr.getIsInActivity()) {
        onRefreshCountDown();
        return;
    }
    const int32_t t = mgr.getActivityRefreshLeftTime();
    // The two forms exclude each other: at 11 seconds the captioned time is shown, at 10 the bare
    // number takes over.
    if (t <= SPECIAL_FROM) {
        widget::show(m_normalform.get(), false);
        widget::show(m_specialform.get(), true);
        widget::setText(m_specialLb, std::to_string(t));
    } else {
        widget::show(m_specialform.get(), false);
        widget::show(m_normalform.get(), true);
        widget::setText(m_refreshCaptionLb, UIUtils::lanStr("CROSS_LANGUAGE_NEXT_ROB_TIEM_STR"));
        widget::setText(m_refreshTimeLb, dayTime(t));
    }
    // Any time left arms the request again, so the next countdown that runs out can ask for its
    // own pool.
    if (t != 0) {
        m_ishadsend = false;
        return;
    }
    onRefreshCountDown();
    // The countdown can stay at 0 for several ticks until the server answers. Going 2, 1, 0, 0,
    // only the first 0 sends a request.
    if (!m_ishadsend) {
        m_ishadsend = true;
        Global::use<CrossLimitManager>().send_x_svr_rush_buy_refresh_pool_c2s();
    }
}

void CrossLimitWnd::onRefreshCountDown() {
    // During the activity a finished countdown shows "0" while the new pool is awaited. After it,
    // the caption carries the end text and the time is left blank.
    if (Global::use<CrossLimitManager>().getIsInActivity()) {
        widget::show(m_normalform.get(), false);
        widget::show(m_specialform.get(), true);
        widget::setText(m_specialLb, "0");
        return;
    }
    widget::show(m_specialform.get(), false);
    widget::show(m_normalform.get(), true);
    widget::setText(m_refreshCaptionLb, UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_END_TIME_STR"));
    widget::setText(m_refreshTimeLb, "");
}

void RushBuyPoolWnd::Update() {
    if (!m_timecount) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Tested for a difference rather than an increase, so a clock set back also redraws. Frames
    // within the same time value do nothing.
    if (now != m_lastTime) {
        m_lastTime = now;
        updateLeftTime();
        updateRefreshTime();
    }
}

CrossLimitRewardCell* RushBuyPoolWnd::rowOf(int32_t id) const {
    return cellOf<CrossLimitRewardCell>(m_grid.get(), id);
}

void RushBuyPoolWnd::onBuySuccess(int32_t rewardid) {
    // Before the layout has come there are no rows to look up, and a good without a row now gives
    // null; in both cases the message is passed over.
    if (auto* row = templateHasCome() ? rowOf(rewardid) : nullptr) {
        row->onBuySuccess();
    }
}

void RushBuyPoolWnd::onBuyUpdate(const qz_net::x_svr_rush_buy_pool_data& data) {
    if (auto* row = templateHasCome() ? rowOf(data.id) : nullptr) {
        row->onBuyUpdate(data);
    }
}

void CrossLimitWnd::onRefreshPool(std::vector<qz_net::x_svr_rush_buy_pool_data> pool) {
    // Nothing is drawn before the layout has come; the first fill takes the pool that setData()
    // stored.
    if (!templateHasCome()) {
        return;
    }
    m_pool = std::move(pool);
    initWnd(false);
}

void CrossLimitWnd::onRefreshBought() {
    // The goods stay the same; refilling the rows makes them ask the manager again which ones are
    // bought.
    if (templateHasCome()) {
        initWnd(false);
    }
}

} // namespace kt
