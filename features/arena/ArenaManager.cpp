/*
 * Connects the arena's server messages, its data and its windows. A button or another feature
 * calls a send method, the packet sends the request, and the answer reaches a handler, which
 * writes to m_data first and then opens a window or redraws one that is up. Data that just one
 * window needs, such as the record lists, goes to it as an opening argument and is not stored
 * here. The window fields are filled through the registration at start, so handlers test them
 * before use. The red dots are worked out from two tags in m_data, so updateTipVisible has to
 * follow a change to either.
 */
#include "features/arena/ArenaManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/WndNameDefine.h"
#include "features/arena/ArenaInfoWnds.h"
#include "features/arena/ArenaRecordWnds.h"
#include "features/arena/ArenaShop.h"
#include "features/arena/ArenaSupport.h"
#include "features/arena/ArenaWnd.h"
#include "features/city/BuildingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <functional>

namespace kt {

namespace {

constexpr const char* BUY_SUCCESS_TIP = "FIELD_BUY_LEFT_COUNT_SUCCESS_TIPS";
constexpr const char* HONOUR_BUY_TIP = "ARENA_LANGUAGE_HONOUR_BUY_SUCCESS_STR";

// Logs and returns null when there is no battle manager. Both callers test the pointer, so in that
// case a replay or a battle result is dropped with a log line and the rest of the arena goes on
// working.
BattleManager* battle() {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("arena: no battle manager; the fight is not shown");
    }
    return Global::get<BattleManager>().get();
}

} // namespace

// Packet.

ArenaPacket::ArenaPacket(ArenaManager* mgr) : ManagerPacket(mgr) {
    // Each line below passes just the manager and a handler, so the handler's parameter type
    // decides which message it gets. A new message needs a line here as well as its handler, or it
    // goes unheard. The connections are collected in m_subs.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::arena_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_arena_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_cur_rank_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_break_best_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_rivals_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_rivals_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_records_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_battle_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_buy_times_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_video_check_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_update_have_won_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_mall_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_mall_refresh_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_mall_refresh_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_mall_add_bought_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_return_top_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_top_check_tag_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_king_name_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_king_name_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_arena_king_name_update_s2c);
}

void ArenaPacket::send_arena_request_rivals_c2s() {
    sendRequest(qz_net::arena_request_rivals_c2s());
}

void ArenaPacket::send_arena_refresh_rivals_c2s() {
    sendRequest(qz_net::arena_refresh_rivals_c2s());
}

// Sends without looking at the challenges left; onChallenge makes that check, so a rival's button
// should go through it.
void ArenaPacket::send_arena_challenge_c2s(int64_t rivalId) {
    sendRequest(qz_net::arena_challenge_c2s(rivalId));
}

// A count of 0 or -3 goes out as 1, while 5 stays 5. The request is therefore sent whatever the
// dialog returns.
void ArenaPacket::send_arena_buy_times_c2s(int32_t buytimes) {
    // The dialog offers at least one challenge; a count below that is no purchase.
    sendRequest(qz_net::arena_buy_times_c2s(std::max(buytimes, 1)));
}

void ArenaPacket::send_arena_records_list_c2s() {
    sendRequest(qz_net::arena_records_list_c2s());
}

// The recording comes back in recv_arena_record_s2c, which starts the replay; nothing here
// remembers which video was asked for.
void ArenaPacket::send_arena_record_c2s(int64_t videoid) {
    sendRequest(qz_net::arena_record_c2s(videoid));
}

void ArenaPacket::send_arena_mall_query_c2s() {
    sendRequest(qz_net::arena_mall_query_c2s());
}

void ArenaPacket::send_arena_mall_refresh_c2s() {
    sendRequest(qz_net::arena_mall_refresh_c2s());
}

void ArenaPacket::send_arena_mall_buy_c2s(int32_t goodId) {
    sendRequest(qz_net::arena_mall_buy_c2s(goodId));
}

void ArenaPacket::send_arena_query_top_records_c2s() {
    sendRequest(qz_net::arena_query_top_records_c2s());
}

// Manager.

ArenaManager::ArenaManager() : m_packet(this) {
    // The arena building's dot on the main screen: an unseen record of the player's own fights,
    // or a new fight at the top of the ladder.
    m_tips += TipSources::add(MainUIDefine::ARENATITLE, [] { return Global::use<ArenaManager>().getTipVisible(); });
}

// Registered with each start's window manager: a manager made before that manager (a second
// start in one process) would otherwise leave the new one without the arena's windows.
void registerArenaWindows() {
    LayoutWindowCalls<ArenaWnd> main;
    main.opened = [](ArenaWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The window takes the second and third loaded objects by position. The size checks turn
        // an absent one into null: with two objects loaded, objs[1] is passed and the last
        // argument is null.
        wnd.setData(Global::use<ArenaManager>().data(), objs.size() > 1 ? objs[1] : nullptr,
                    objs.size() > 2 ? objs[2] : nullptr);
    };
    // Passing the address of the manager's field ties the window to m_wnd, the field the handlers
    // test before they redraw. The other registrations do the same with their own fields.
    registerWindow<ArenaWnd>(ArenaManager::WND, WindowLayer::Wnd, &ArenaManager::m_wnd, std::move(main));
    // The windows opened from the main window's buttons, each by the server's answer it shows.
    LayoutWindowCalls<ArenaRecordWnd> record;
    // The records travel as opening argument 0. If the window is opened without them, the fallback
    // is an empty list and the window shows its "no record" text.
    record.opened = [](ArenaRecordWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, argAt<std::vector<ArenaRecordVo>>(list, 0, {}));
    };
    registerWindow<ArenaRecordWnd>(WndNameDefine::ARENA_RECORD_WND_NAME, WindowLayer::Wnd, &ArenaManager::m_recordWnd,
                                   std::move(record));
    LayoutWindowCalls<ArenaTopRecordWnd> top;
    top.opened = [](ArenaTopRecordWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        wnd.setData(argAt<qz_net::arena_return_top_records_s2c>(list, 0, {}));
    };
    registerWindow<ArenaTopRecordWnd>(WndNameDefine::ARENA_TOP_RECORD_WND_NAME, WindowLayer::Wnd,
                                      &ArenaManager::m_topRecordWnd, std::move(top));
    LayoutWindowCalls<ArenaExplainWnd> rules;
    // Takes no opening argument: the rules are filled from the manager's own data, so they show
    // the rank held at the moment of opening.
    rules.opened = [](ArenaExplainWnd& wnd, const std::vector<engine::GameObject*>&, const Args&) {
        wnd.setData(Global::use<ArenaManager>().data());
    };
    registerWindow<ArenaExplainWnd>(ArenaExplainWnd::NAME, WindowLayer::Wnd, &ArenaManager::m_explainWnd,
                                    std::move(rules));
    // Nothing here opens the best-rank notice; opened by name with the best-rank message it shows it.
    LayoutWindowCalls<ArenaBreakWnd> best;
    best.opened = [](ArenaBreakWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        wnd.setData(argAt<qz_net::arena_break_best_rank_s2c>(list, 0, {}));
    };
    registerWindow<ArenaBreakWnd>(ArenaBreakWnd::NAME, WindowLayer::Wnd, &ArenaManager::m_breakWnd, std::move(best));
    LayoutWindowCalls<ArenaShopWnd> shop;
    shop.opened = [](ArenaShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, Global::use<ArenaManager>().data());
    };
    registerWindow<ArenaShopWnd>(WndNameDefine::ARENA_SHOP_WND_NAME, WindowLayer::Wnd, &ArenaManager::m_shopWnd,
                                 std::move(shop));
}

// The direct way depends on rivals stored by an earlier answer, so it saves a round trip but shows
// that stored group. The other way returns at once, and the window opens later from
// recv_arena_rivals_s2c.
void ArenaManager::openWnd(bool direct) {
    if (!direct) {
        send_arena_request_rivals_c2s();
        return;
    }
    if (m_data.getShowChallengeInfo()) {
        Global::use<PopWindowManager>().open(WND, {});
    }
}

void ArenaManager::buyChallengeTimes(int32_t type) {
    // The dialog may call back long after this method has returned, so the callback holds a weak
    // reference and does nothing once the manager is gone. A live manager sends the chosen count
    // through callbackBuyTimes.
    std::function<void(int32_t)> buy = [self = weakSelf(this)](int32_t count) {
        if (self) {
            self->callbackBuyTimes(count);
        }
    };
    // The arguments are read by position: challenges bought so far, the caller's type, the kind of
    // purchase, then the callback. Their order and integer types must stay in step with the
    // dialog.
    Global::use<PopWindowManager>().open(
        WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
        Args{m_data.p_buy_times, type, static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::ARENE), buy});
}

void ArenaManager::onChallenge(int64_t rivalId) {
    // With 0 left the purchase dialog opens and the player has to press the challenge button again
    // after buying; with 1 left the request goes out. Nothing is deducted here, as the counts
    // change when recv_arena_times_update_s2c arrives.
    if (getLeftCount() < 1) {
        buyChallengeTimes(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO));
        return;
    }
    send_arena_challenge_c2s(rivalId);
}

// The current time is passed in on each call, so the result belongs to that moment and should be
// asked for again rather than kept.
int32_t ArenaManager::getWeekRefreshTime() const {
    return m_data.getWeekRefreshTime(TimeUtils::GetTime());
}

int32_t ArenaManager::getMonthRefreshTime() const {
    return m_data.getMonthRefreshTime(TimeUtils::GetTime());
}

// The first test guards the use of the function manager, so the order matters. A tag of 1 gives no
// dot while the arena function is still closed to the player.
bool ArenaManager::getIsHaveNewTopcheck() const {
    return Global::get<FunctionOpenManager>() &&
           Global::use<FunctionOpenManager>().getFuncIsopen(FunctionOpenDefine::FUNCTION_OPEN_ID_ARENA) &&
           m_data.p_top_check_tag == 1;
}

// Call this after the tags have changed, because the dot's source reads getTipVisible. The three
// receivers are tested separately, so the main screen's dot is still updated when the arena window
// is closed.
void ArenaManager::updateTipVisible() {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::ARENATITLE), false);
    }
    if (Global::get<BuildingManager>()) {
        Global::get<BuildingManager>()->updateBuildingTipVisibleByBuildingType(BUILDING_TYPE, 0);
    }
    if (m_wnd) {
        m_wnd->updateTipVisible();
    }
}

void ArenaManager::onChangeEquipSkill(const qz_net::slot_skill& slotskill) {
    if (m_wnd) {
        m_wnd->onChangeEquipSkill(slotskill);
    }
}

// Handlers.

void ArenaManager::recv_arena_init_s2c(const qz_net::arena_init_s2c& msg) {
    m_data.initSelfrankData(msg);
}

void ArenaManager::recv_arena_cur_rank_update_s2c(const qz_net::arena_cur_rank_update_s2c& msg) {
    m_data.updateCurRank(msg.cur_rank);
    if (m_wnd) {
        m_wnd->initRankValue();
    }
}

// Keeps the new best rank and redraws nothing; the other contents of the message are not stored.
void ArenaManager::recv_arena_break_best_rank_s2c(const qz_net::arena_break_best_rank_s2c& msg) {
    m_data.p_best_rank = msg.best_rank;
}

// This is where a purchase changes the counts; the success message further down carries the tip
// and closes the dialog.
void ArenaManager::recv_arena_times_update_s2c(const qz_net::arena_times_update_s2c& msg) {
    m_data.updatetimes(msg.buy_times, msg.challenge_times);
    if (m_wnd) {
        m_wnd->initBottomLeft();
    }
}

// The list must be stored before the window opens, since the opening hands the window m_data to
// fill itself from.
void ArenaManager::recv_arena_rivals_s2c(const qz_net::arena_rivals_s2c& msg) {
    m_data.initChallengeList(msg);
    Global::use<PopWindowManager>().open(WND, {});
}

// Unlike the full list, an update does not open the window. If it arrives after the player has
// closed it, the stored rivals change and nothing appears.
void ArenaManager::recv_arena_rivals_update_s2c(const qz_net::arena_rivals_update_s2c& msg) {
    m_data.updateChallengeList(msg);
    if (m_wnd) {
        m_wnd->initChallengeRole();
    }
}

void ArenaManager::recv_arena_records_list_s2c(const qz_net::arena_records_list_s2c& msg) {
    std::vector<ArenaRecordVo> records;
    records.reserve(msg.records.size());
    for (const auto& r : msg.records) {
        records.emplace_back(r);
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ARENA_RECORD_WND_NAME, Args{std::move(records)});
    // Opening the list counts as having seen the records, so the tag is cleared, and this has to
    // come before updateTipVisible or the dot would stay lit. The dot can still remain for the
    // other reason: with p_top_check_tag at 1 and the arena open, getTipVisible is still true.
    m_data.p_video_check_tag = 0;
    updateTipVisible();
}

void ArenaManager::recv_arena_record_s2c(const qz_net::arena_record_s2c& msg) {
    if (auto* b = battle()) {
        b->createReplyFromServer(msg.data.instance_protoid, msg.data, BattleType::ARENA, msg.winfaction,
                                 ReplayType::SERVER_REPLAY);
    }
}

void ArenaManager::recv_arena_battle_result_s2c(const qz_net::arena_battle_result_s2c& msg) {
    if (auto* b = battle()) {
        // The message is held here by reference, so the battle flow gets a shared copy that can
        // outlive this call.
        b->onBattleResultRecv(std::make_shared<qz_net::arena_battle_result_s2c>(msg), true);
    }
}

void ArenaManager::recv_arena_buy_times_success_s2c(const qz_net::arena_buy_times_success_s2c&) {
    systemTip(BUY_SUCCESS_TIP);
    Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
}

void ArenaManager::recv_arena_video_check_tag_update_s2c(const qz_net::arena_video_check_tag_update_s2c& msg) {
    m_data.p_video_check_tag = msg.video_check_tag;
    updateTipVisible();
}

void ArenaManager::recv_arena_update_have_won_s2c(const qz_net::arena_update_have_won_s2c& msg) {
    m_data.p_have_won_arena = msg.have_won_arena;
}

// The goods are stored first, then the field decides: an open shop is refreshed in place, a closed
// one is opened by this arrival.
void ArenaManager::recv_arena_mall_info_s2c(const qz_net::arena_mall_info_s2c& msg) {
    m_data.initHonourShop(msg, TimeUtils::GetTime());
    // While the shop shows, only its normal goods change; the other sections keep what they showed.
    if (m_shopWnd) {
        m_shopWnd->RefreshGoods();
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ARENA_SHOP_WND_NAME, {});
}

void ArenaManager::recv_arena_mall_refresh_times_update_s2c(const qz_net::arena_mall_refresh_times_update_s2c& msg) {
    m_data.p_refreshtimes = msg.refresh_times;
    if (m_shopWnd) {
        m_shopWnd->RefreshTimes();
    }
}

void ArenaManager::recv_arena_mall_refresh_s2c(const qz_net::arena_mall_refresh_s2c& msg) {
    m_data.updateGoods(msg, TimeUtils::GetTime());
    if (m_shopWnd) {
        m_shopWnd->RefreshGoods();
    }
}

// The purchase is recorded before the shop is told, so getIsBought already answers for the new
// item while the shop redraws. The dialog closes and the tip shows even if the shop has been
// closed meanwhile.
void ArenaManager::recv_arena_mall_add_bought_s2c(const qz_net::arena_mall_add_bought_s2c& msg) {
    m_data.addNewBoughtGood(msg.bought_goodsid);
    if (m_shopWnd) {
        m_shopWnd->onBoughtGoods(msg.bought_goodsid);
    }
    Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    systemTip(HONOUR_BUY_TIP);
}

// The whole message becomes the window's argument. p_top_check_tag is left as it is here;
// recv_arena_top_check_tag_s2c sets it and refreshes the dots.
void ArenaManager::recv_arena_return_top_records_s2c(const qz_net::arena_return_top_records_s2c& msg) {
    Global::use<PopWindowManager>().open(WndNameDefine::ARENA_TOP_RECORD_WND_NAME, Args{msg});
}

void ArenaManager::recv_arena_top_check_tag_s2c(const qz_net::arena_top_check_tag_s2c& msg) {
    m_data.p_top_check_tag = msg.top_check_tag;
    updateTipVisible();
}

void ArenaManager::recv_arena_king_name_init_s2c(const qz_net::arena_king_name_init_s2c& msg) {
    m_data.p_toprankname = msg.name;
}

void ArenaManager::recv_arena_king_name_reinit_s2c(const qz_net::arena_king_name_reinit_s2c& msg) {
    m_data.p_toprankname = msg.name;
}

// Besides storing the name, as the two handlers above do, this one has the main screen redraw it.
// The name is set first so that the redraw can read it.
void ArenaManager::recv_arena_king_name_update_s2c(const qz_net::arena_king_name_update_s2c& msg) {
    m_data.p_toprankname = msg.name;
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdateRankName();
    }
}

} // namespace kt
