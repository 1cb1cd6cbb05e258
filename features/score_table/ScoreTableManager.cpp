/*
 * Connects the score-table event's server messages to its stored state, its windows and its red
 * dot. The packet's constructor subscribes the manager's recv_ methods; those that change the
 * state write to m_data first, and only then notify a window or refresh the dot, because both read
 * from m_data. Windows are reached through the manager's refs, which are tested before use, since
 * a push can arrive while no window is open. The table and sequence windows are opened by the
 * arrival of the message that carries their data, which is passed to them as an untyped argument.
 */
#include "features/score_table/ScoreTableManager.h"

#include "features/score_table/ScoreTableRuleWnd.h"
#include "features/score_table/ScoreTableSeqWnd.h"
#include "features/score_table/ScoreTableWnd.h"
#include "ui/windows/WindowRegistration.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/tavern/NewBarWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowLookup.h"
#include "tables/score_sign_in.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
using E = EventCenterDefine::EventCenterType;

// Sends an event that carries no arguments. With no event center registered the event is dropped.
void dispatch(E type) {
    if (Global::get<EventCenterManager>()) {
        Global::get<EventCenterManager>()->disPatch(type, Args{});
    }
}

// Without a window manager the call does nothing, so a reply handled at such a time opens no
// window and raises no error.
void openWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}

void hideWnd(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(name, Args{});
    }
}

// The tavern on its recruiting entry, without a tutorial resume.
constexpr int32_t BAR_RECRUIT_ENTRY = 1;

void openBarOnRecruit() {
    openWnd(W::NEWBAR_WND_NAME, Args{BAR_RECRUIT_ENTRY, false});
}

} // namespace

// The message type of each subscription is deduced from the parameter of the recv_ method, so a
// new message needs both a method and a line here; without the line it would never be delivered.
ScoreTablePacket::ScoreTablePacket(ScoreTableManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The error message has no recv_ method on the manager; this helper subscribes to it instead.
    onErrorTips<qz_net::score_table_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_score_table_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_pool_proto_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_times_box_proto_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_seq_proto_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_add_act_hero_horse_ids_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_bought_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_add_recved_times_box_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_recv_times_box_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_seq_number_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_refresh_seq_number_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_add_recved_seq_id_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_recv_seq_rewards_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_add_recved_seq_number_box_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_recv_seq_number_box_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_turn_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_seq_no_box_status_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_ten_recruit_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_score_table_add_bought_records_s2c);
}

void ScoreTablePacket::send_score_table_open_panel_c2s() {
    sendRequest(qz_net::score_table_open_panel_c2s{}, false);
}
void ScoreTablePacket::send_score_table_turn_c2s(int32_t times) {
    sendRequest(qz_net::score_table_turn_c2s(times), true);
}
void ScoreTablePacket::send_score_table_recv_times_box_c2s(int32_t box_id) {
    sendRequest(qz_net::score_table_recv_times_box_c2s(box_id), true);
}
void ScoreTablePacket::send_score_table_open_seq_panel_c2s() {
    sendRequest(qz_net::score_table_open_seq_panel_c2s{}, true);
}
void ScoreTablePacket::send_score_table_refresh_seq_panel_c2s() {
    sendRequest(qz_net::score_table_refresh_seq_panel_c2s{}, true);
}
void ScoreTablePacket::send_score_table_recv_seq_rewards_c2s(int32_t seq_id) {
    sendRequest(qz_net::score_table_recv_seq_rewards_c2s(seq_id), true);
}
void ScoreTablePacket::send_score_table_recv_seq_number_box_c2s(int32_t box_id) {
    sendRequest(qz_net::score_table_recv_seq_number_box_c2s(box_id), true);
}

// Registered with each start's window manager, as every feature's windows are.
void registerScoreTableWindows() {
    using Layouts = std::vector<engine::GameObject*>;
    LayoutWindowCalls<ScoreTableWnd> main;
    // Arguments arrive untyped, so argIs tests the first one before any_cast, which would throw on
    // another type. P must match exactly what onOpenScoreTableWnd puts in, const included, as
    // any_cast does not convert between pointer types. A missing or different argument gives the
    // window a null record list.
    main.opened = [](ScoreTableWnd& w, const Layouts& objs, const Args& list) {
        using P = std::shared_ptr<const qz_net::score_table_bought_records_s2c>;
        w.setMyWndname(std::string(W::SCORETABLEWND_WND_NAME));
        // The window gets the address of the manager's live data, not a snapshot, so after a push
        // it only needs to be told to redraw. The second layout is passed as null when fewer than
        // two came.
        w.setData(objs.size() > 1 ? objs[1] : nullptr, &Global::use<ScoreTableManager>().data(),
                  argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    // The member pointer names the ref through which the recv_ methods later find this window.
    registerWindow<ScoreTableWnd>(W::SCORETABLEWND_WND_NAME, WindowLayer::Wnd, &ScoreTableManager::m_scoretablewnd,
                                  std::move(main));
    registerWindow<ScoreTableRuleWnd>(W::SCORETABLE_RULE_WND_NAME, WindowLayer::Wnd, &ScoreTableManager::m_rulewnd);
    LayoutWindowCalls<ScoreTableSeqWnd> seq;
    seq.opened = [](ScoreTableSeqWnd& w, const Layouts& objs, const Args& list) {
        using P = std::shared_ptr<const qz_net::score_table_seq_number_s2c>;
        w.setMyWndname(std::string(W::SCORETABLESEQ_WND_NAME));
        // Where the window was opened from is not taken from the message: it is read from the
        // manager, where onOpenScoreTableSeqWnd left it before sending the request.
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr,
                  Global::use<ScoreTableManager>().openFromType(), objs.size() > 1 ? objs[1] : nullptr,
                  objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<ScoreTableSeqWnd>(W::SCORETABLESEQ_WND_NAME, WindowLayer::Wnd,
                                     &ScoreTableManager::m_scoretableseqwnd, std::move(seq));
}

ScoreTableManager::ScoreTableManager() : m_packet(this) {
    // The callbacks look the manager up each time they are asked and capture nothing. The first
    // key answers whether there is something to receive, the button key below whether the event is
    // running.
    m_tips += TipSources::add(MainUIDefine::SCORE_TABLE_TIP,
                              [] { return Global::use<ScoreTableManager>().getTipsVisiable(); });
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::SCORE_TABLE_TIP),
                              [] { return Global::use<ScoreTableManager>().getIsInActivity(); });
}

// Defined here, where the window headers are included; the header that declares the refs has only
// forward declarations of the window types.
ScoreTableManager::~ScoreTableManager() = default;

// --- queries ---

int32_t ScoreTableManager::getLastTurnTimes(int32_t thistimes) const {
    // Finds the largest threshold strictly below thistimes in one pass, so the boxes need no
    // particular order. With boxes at 10, 30 and 50, asking for 30 gives 10, and asking for 10
    // gives 0, the start of the bar.
    int32_t best = 0;
    for (const auto& b : m_data.p_boxes) {
        if (b.p_turn_times < thistimes) {
            best = std::max(best, b.p_turn_times);
        }
    }
    return best;
}

// A sequence is active when every one of its ids is active. std::all_of is true for an empty
// range, so a sequence without ids counts as active.
bool ScoreTableManager::getScoreTableSeqIsActive(const scoretable::ScoreTableSeqprotoVo& seqproto) const {
    return std::all_of(seqproto.p_hero_horse_ids.begin(), seqproto.p_hero_horse_ids.end(),
                       [this](int32_t id) { return m_data.getScoreTableSeqProtoIdIsActive(id); });
}

// Gives the next lower box number within one sequence, as getLastTurnTimes does for turns. With
// numbers 3, 6 and 9, the box at 9 gives 6 and the box at 3 gives 0. An unknown sequence gives 0.
int32_t ScoreTableManager::getLastSeqBoxNums(int32_t seqid, int32_t boxid) const {
    const auto* seq = m_data.getScoreTableSeqData(seqid);
    if (!seq) {
        return 0;
    }
    // Stays 0 if the sequence has no box with this id; the second loop then cannot raise best, and
    // the result is 0 as well.
    int32_t m = 0;
    for (const auto& b : seq->p_boxes) {
        if (b.p_id == boxid) {
            m = b.p_number;
        }
    }
    int32_t best = 0;
    for (const auto& b : seq->p_boxes) {
        if (b.p_id != boxid && b.p_number < m) {
            best = std::max(best, b.p_number);
        }
    }
    return best;
}

// The discount depends on how many ten-draws of this type were already made. The rows are shared
// by all types; only the count differs between them.
int32_t ScoreTableManager::getTenRecruitDisCount(int32_t recruittype) const {
    if (!m_data.getIsInActivity()) {
        return FULL_PRICE;
    }
    const int32_t made = m_data.getActTenRecruitTimes(recruittype);
    // Rows are keyed by the draw about to be made, hence the + 1: after 2 draws the row "3" is
    // looked up. A count without a row is a normal case and means the full price.
    const auto* row =
        Proto::findRow<Proto::score_act_ten_recruit_discount_proto>(std::to_string(made + 1), Proto::mayLack);
    return row ? row->discount : FULL_PRICE;
}

// A box counts when its turns are reached and its reward has not been taken yet; one such box is
// enough, and with no boxes the answer is false.
bool ScoreTableManager::getIsHaveCanGetTimesBoxReward() const {
    for (const auto& b : m_data.getOrderTurnTimesBoxData()) {
        if (m_data.getBoxTurnTimesRewardIsCanRecved(b) && !m_data.getBoxTurnTimesRewardIsGet(b.p_id)) {
            return true;
        }
    }
    return false;
}

bool ScoreTableManager::getIsHaveCanGetSeqReward() const {
    for (const auto& s : m_data.getAllScoreTableSeqOrderData()) {
        if (getScoreTableSeqIsActive(s) && !m_data.getScoreTableSeqRewardIsGot(s.p_seq_id)) {
            return true;
        }
    }
    return false;
}

// Any one of three sources lights the red dot. The status counts only when it is exactly 1.
bool ScoreTableManager::getTipsVisiable() const {
    return getIsHaveCanGetTimesBoxReward() || getIsHaveCanGetSeqReward() || m_data.p_seq_no_box_status == 1;
}

// With this box at 30 and the next lower at 10, 15 turns give (15 - 10) / (30 - 10) = 0.25, 10
// turns or fewer give 0, and 30 turns give 1 and finished.
ScoreTableManager::BoxProgress ScoreTableManager::getBoxProgress(const scoretable::ScoreTableTimesBoxVo& box) const {
    const int32_t s = m_data.getSelfTurnTimes();
    const int32_t t = box.p_turn_times;
    if (s >= t) {
        return {1.0F, true};
    }
    const int32_t p = getLastTurnTimes(t);
    // The divisor cannot be zero: the division runs only for s > p, and s < t already holds here,
    // so t - p is positive.
    const float value = s > p ? static_cast<float>(s - p) / static_cast<float>(t - p) : 0.0F;
    return {value, false};
}

int32_t ScoreTableManager::getFirstShowBoxRow() const {
    const auto boxes = m_data.getOrderTurnTimesBoxData();
    const auto n = static_cast<int32_t>(boxes.size());
    // n doubles as the mark for "nothing found yet", which the second loop tests.
    int32_t r = n;
    // The rows run from most turns to fewest, and each match overwrites the one before, so the
    // loop must run to its end to leave the lowest waiting box in r.
    for (int32_t i = 0; i < n; ++i) {
        if (m_data.getBoxTurnTimesRewardIsCanRecved(boxes[i]) && !m_data.getBoxTurnTimesRewardIsGet(boxes[i].p_id)) {
            r = i;
        }
    }
    // Runs only if no box is waiting, and stops at the first received box from the top. With rows
    // 50, 30 and 10, where 30 and 10 are received and 50 is not reached, it stops at row 1 and
    // gives 2. If only the last row is received, i + 1 equals n, the same result as with none
    // received.
    for (int32_t i = 0; i < n && r == n; ++i) {
        if (m_data.getBoxTurnTimesRewardIsGet(boxes[i].p_id)) {
            r = i + 1;
        }
    }
    return r;
}

// --- navigation ---

void ScoreTableManager::onOpenScoreTableWnd(std::shared_ptr<const qz_net::score_table_bought_records_s2c> data) {
    openWnd(W::SCORETABLEWND_WND_NAME, Args{std::move(data)});
}

void ScoreTableManager::onOpenScoreTableSeqWnd(int32_t openformtype) {
    // Stored before the request goes out, because the callback that opens the window on the reply
    // reads it.
    m_scoreseqopen_fromtype = openformtype;
    m_packet.send_score_table_open_seq_panel_c2s();
}

void ScoreTableManager::onGoToBarToDraw() {
    const bool inCity =
        Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == SceneDefine::SCENE_ID_MAINCITY;
    if (!inCity) {
        // Outside the main city the tavern's opening is left to the scene change. It has to be
        // registered before the return is started, or the change could pass without it.
        PlayerHooks::call(
            "scene change", &PlayerServices::addSceneChangedFunc, [] { openBarOnRecruit(); },
            SceneCallPriority::BACK_WND);
        PlayerHooks::call("main city", &PlayerServices::backToMainCity, true);
        return;
    }
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    // The other windows are hidden first. A tavern window that still exists is then switched to
    // its recruiting entry instead of being opened again; the cast gives null when there is none,
    // and a new one is opened.
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    if (auto* bar = dynamic_cast<NewBarWnd*>(Global::use<PopWindowManager>().getWndByname(W::NEWBAR_WND_NAME))) {
        bar->onChooseIndex(BAR_RECRUIT_ENTRY);
        return;
    }
    openBarOnRecruit();
}

// No new dot state is passed along: the main screen is told to ask again under the event's single
// key, and the window learns which kind changed. Call it after m_data is written, or the old
// answer is shown again.
void ScoreTableManager::updateTipsVisible(TipType tiptype) {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::SCORE_TABLE_TIP), false);
    }
    if (m_scoretablewnd) {
        m_scoretablewnd->UpdateTipVisible(tiptype);
    }
}

// For messages that can start or end the event. The button's visibility depends on that, and so
// does the ten-draw discount, which is why the draw-times event goes out although no draw was
// made.
void ScoreTableManager::fullStateChanged() {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdateBtnVisible(std::string(MainUIDefine::SCORE_TABLE_TIP));
    }
    dispatch(E::SCORE_TABLE_INACTIVITY_CHANGE);
    dispatch(E::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE);
}

void ScoreTableManager::showRewards(const std::vector<qz_net::rw>& rewards) {
    if (Global::get<PopWindowManager>()) {
        openRewardWnd(rewards);
    }
}

// --- replies ---

void ScoreTableManager::recv_score_table_init_s2c(const qz_net::score_table_init_s2c& msg) {
    // Only fills the state; unlike reinit and update, it announces nothing.
    m_data.initData(msg);
}

void ScoreTableManager::recv_score_table_reinit_s2c(const qz_net::score_table_reinit_s2c& msg) {
    m_data.reinitData(msg);
    fullStateChanged();
}

void ScoreTableManager::recv_score_table_update_s2c(const qz_net::score_table_update_s2c& msg) {
    m_data.updateData(msg);
    fullStateChanged();
}

void ScoreTableManager::recv_score_table_pool_proto_update_s2c(const qz_net::score_table_pool_proto_update_s2c& msg) {
    // Written before the window is told, because the window reads the same data through its
    // pointer.
    m_data.updatePoolProto(msg.pool);
    if (m_scoretablewnd) {
        m_scoretablewnd->onUpdatePoolProto();
    }
}

void ScoreTableManager::recv_score_table_times_box_proto_update_s2c(
    const qz_net::score_table_times_box_proto_update_s2c& msg) {
    m_data.updateTimesBoxProto(msg.boxes);
    if (m_scoretablewnd) {
        m_scoretablewnd->onUpdateTimesBoxProto();
    }
    // Changed boxes can alter what is waiting to be received without a new turn, so the dot is
    // asked again.
    updateTipsVisible(TipType::TIMESBOXREWARD);
}

void ScoreTableManager::recv_score_table_seq_proto_update_s2c(const qz_net::score_table_seq_proto_update_s2c& msg) {
    m_data.updateSeqproto(msg.seq_proto);
    if (m_scoretableseqwnd) {
        m_scoretableseqwnd->onUpdateSeqProto();
    }
}

void ScoreTableManager::recv_score_table_bought_records_s2c(const qz_net::score_table_bought_records_s2c& msg) {
    // The message is borrowed for the length of this call, so it is copied into a shared object
    // that a window can keep. An open window takes the records in place; otherwise this message is
    // what opens it.
    auto records = std::make_shared<const qz_net::score_table_bought_records_s2c>(msg);
    if (m_scoretablewnd) {
        m_scoretablewnd->onRecvScoreTableBoughtRecords(std::move(records));
    } else {
        onOpenScoreTableWnd(std::move(records));
    }
}

void ScoreTableManager::recv_score_table_result_s2c(const qz_net::score_table_result_s2c& msg) {
    // The result is not stored, so without an open window it has no effect here.
    if (m_scoretablewnd) {
        m_scoretablewnd->onScoreTableTurnBack(msg);
    }
}

void ScoreTableManager::recv_score_table_add_recved_times_box_s2c(
    const qz_net::score_table_add_recved_times_box_s2c& msg) {
    // The box must be marked first; otherwise getIsHaveCanGetTimesBoxReward would still count it
    // when the dot is refreshed.
    m_data.addRecvedTimesBox(msg.box_id);
    if (m_scoretablewnd) {
        m_scoretablewnd->onAddRecvedTimesBox(msg.box_id);
    }
    updateTipsVisible(TipType::TIMESBOXREWARD);
}

void ScoreTableManager::recv_score_table_recv_times_box_success_s2c(
    const qz_net::score_table_recv_times_box_success_s2c& msg) {
    // The box's own window goes before the rewards appear, so that it does not stay open along
    // with them.
    hideWnd(W::COMMON_REWARD_WITH_GIFT_WND_NAME);
    showRewards(msg.rewards);
}

void ScoreTableManager::recv_score_table_seq_number_s2c(const qz_net::score_table_seq_number_s2c& msg) {
    openWnd(W::SCORETABLESEQ_WND_NAME, Args{std::make_shared<const qz_net::score_table_seq_number_s2c>(msg)});
}

// Serves purely as a signal: nothing in the message is read, and a closed window needs no refresh.
void ScoreTableManager::recv_score_table_refresh_seq_number_s2c(const qz_net::score_table_refresh_seq_number_s2c&) {
    if (m_scoretableseqwnd) {
        m_scoretableseqwnd->onRefreshWnd();
    }
}

void ScoreTableManager::recv_score_table_add_recved_seq_id_s2c(const qz_net::score_table_add_recved_seq_id_s2c& msg) {
    m_data.addRecvedSeqId(msg.seq_id);
    updateTipsVisible(TipType::SEQREWARD);
}

void ScoreTableManager::recv_score_table_recv_seq_rewards_success_s2c(
    const qz_net::score_table_recv_seq_rewards_success_s2c& msg) {
    // Nothing is marked in m_data here; the received id is stored by
    // recv_score_table_add_recved_seq_id_s2c.
    if (m_scoretableseqwnd) {
        m_scoretableseqwnd->onRecvSeqRewardsSuccess(msg.seq_id);
    }
    showRewards(msg.rewards);
}

void ScoreTableManager::recv_score_table_add_recved_seq_number_box_s2c(
    const qz_net::score_table_add_recved_seq_number_box_s2c& msg) {
    m_data.addRecvedSeqNumberBox(msg.box_id);
    updateTipsVisible(TipType::TIMESBOXREWARD);
}

void ScoreTableManager::recv_score_table_recv_seq_number_box_success_s2c(
    const qz_net::score_table_recv_seq_number_box_success_s2c& msg) {
    hideWnd(W::COMMON_BOX_REWARD_WND_NAME);
    if (m_scoretableseqwnd) {
        m_scoretableseqwnd->onRecvSeqBoxRewardSuccess(msg.box_id);
    }
    showRewards(msg.rewards);
}

void ScoreTableManager::recv_score_table_turn_times_update_s2c(const qz_net::score_table_turn_times_update_s2c& msg) {
    m_data.updateTurnTimes(msg.turn_times);
    updateTipsVisible(TipType::TIMESBOXREWARD);
    if (m_scoretablewnd) {
        m_scoretablewnd->onUpdateTurnTimes();
    }
}

void ScoreTableManager::recv_score_table_add_act_hero_horse_ids_s2c(
    const qz_net::score_table_add_act_hero_horse_ids_s2c& msg) {
    // A new id can complete a sequence, which turns its reward from locked to waiting, so the dot
    // is asked again.
    m_data.addActHeroHorseIds(msg.add_protoids);
    updateTipsVisible(TipType::SEQREWARD);
}

void ScoreTableManager::recv_score_table_seq_no_box_status_update_s2c(
    const qz_net::score_table_seq_no_box_status_update_s2c& msg) {
    // This value is the third source of getTipsVisiable.
    m_data.updateSeqNoBoxStatus(msg.seq_no_box_status);
    updateTipsVisible(TipType::SEQBOXREWARD);
}

void ScoreTableManager::recv_score_table_ten_recruit_times_update_s2c(
    const qz_net::score_table_ten_recruit_times_update_s2c& msg) {
    // Stored before anyone is told, because getTenRecruitDisCount picks its row by this count. The
    // change reaches event listeners, the activity hub's dot and the tavern, each through its own
    // call.
    m_data.updateActTenRecruitTimes(msg.recruit_type, msg.act_ten_recruit_times);
    dispatch(E::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE);
    if (Global::get<ActivityManager>()) {
        Global::get<ActivityManager>()->updateTipVisible(ActivityDefine::ActivityTipUpdateType::SCORE_TABLE);
    }
    if (Global::get<NewBarManager>()) {
        Global::get<NewBarManager>()->onScoreTableDrawStateChange();
    }
}

void ScoreTableManager::recv_score_table_add_bought_records_s2c(const qz_net::score_table_add_bought_records_s2c& msg) {
    // The manager keeps no record list of its own, so additions matter only to an open window; a
    // newly opened one gets its list from the bought-records message.
    if (m_scoretablewnd) {
        m_scoretablewnd->onAddBoughtRecords(msg.add_records);
    }
}

} // namespace kt
