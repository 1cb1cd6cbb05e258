/*
 * Turns server messages into changes of m_data and then into windows, tips and signals, and sends
 * the player's campaign actions the other way as requests. Two ids in m_data link calls that are
 * far apart: m_chooseOutPostId, set by a challenge, is the level that sweeps and purchases act on,
 * and p_lookOutPostId remembers a replayed level until onJoinField uses it up. Handlers change the
 * data before they notify anyone, so listeners read the new state. Managers fetched with
 * Global::get may be absent and are tested first.
 */
#include "features/campaign/OutPostManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GuideDefine.h"
#include "features/campaign/CampaignServices.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/FiledManager.h"
#include "features/guide/GuideManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainLordManager.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {

using PlayerType = OutPostDefine::OutPostLevelPlayerType;

constexpr int32_t ONLINE3V1 = static_cast<int32_t>(BattleType::ONLINE3V1);

const char* trueFalse(bool b) {
    return b ? "True" : "False";
}

// Does nothing without a window manager, since there is then no window to hide; openWnd logs an
// error in the same case because something the player should see is lost.
void hideWnd(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(name, {});
    }
}

void openWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(name, args);
    } else {
        LoggerHelper::ErrorF("campaign: no window manager; {} does not open", name);
    }
}

// Picks the battle kind for a replay from the level's player_type: 9 gives FEILD_3WAVE, while 1
// and 5 have no case and fall to FEILD_1V1. A new player type with its own battle kind needs a
// case here, or its replays run as 1V1.
BattleType replayBattleType(int32_t playerType) {
    switch (static_cast<PlayerType>(playerType)) {
    case PlayerType::PATA:
        return BattleType::PATA;
    case PlayerType::TREASURE:
        return BattleType::TREASURE_OUTPOST;
    case PlayerType::FIELD_NIGHTMARE_SINGLE:
        return BattleType::FEILD_3WAVE;
    case PlayerType::WILD_OUTPOST_KIND_REAL:
        return BattleType::REAL_OUTPOST;
    default:
        return BattleType::FEILD_1V1;
    }
}

LordExpInfo expInfo(int64_t id, int32_t level, int64_t exp, int64_t expMax) {
    return LordExpInfo{id, level, exp, expMax};
}

} // namespace

// Packet.

OutPostPacket::OutPostPacket(OutPostManager* mgr) : ManagerPacket(mgr) {
    // A message reaches the manager only through a line here, so a new handler needs one too.
    // m_packet is declared before m_data, which means m_data does not exist yet while this body
    // runs: it may register handlers but must not call them.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_outpost_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_update_scene_process_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_beat_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_box_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_hint_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_hint_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_sweep_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_open_box_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_today_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_update_record_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_today_nightmare_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_battle_data_init_s2c);
}

void OutPostPacket::send_outpost_request_beat_info_c2s(int32_t scene_id) {
    sendRequest(qz_net::outpost_request_beat_info_c2s(scene_id), false);
}

void OutPostPacket::send_outpost_request_box_info_c2s(int32_t scene_id) {
    sendRequest(qz_net::outpost_request_box_info_c2s(scene_id), false);
}

// Manager.

OutPostManager::OutPostManager() : m_packet(this) {
    // Done in the body, when all members are already built, so the registration receives a manager
    // with its data and signals in place.
    registerCampaignWindows(*this);
}

void OutPostManager::send_outpost_challenge_c2s(int32_t levelId) {
    // Kept for the sweep, the purchase and openBuyChallengeWnd, which take no level of their own.
    // It is set whether or not the server accepts the challenge.
    m_data.m_chooseOutPostId = levelId;
    sendRequest(qz_net::outpost_challenge_c2s(levelId), true);
}

// Sweeps the level in m_chooseOutPostId. A count of 0 goes out as 1 and a count of 200 as 100.
void OutPostManager::send_outpost_sweep_c2s(uint8_t times) {
    // The server sweeps 1 to 100 times in one request.
    const auto count = static_cast<uint8_t>(std::clamp<int32_t>(times, 1, OutPostDefine::MAX_SWAP_TIMES));
    sendRequest(qz_net::outpost_sweep_c2s(m_data.m_chooseOutPostId, count), true);
}

void OutPostManager::send_outpost_buy_times_c2s(int32_t times) {
    // The clamp comes before the narrowing cast: 70000 is sent as 65535, where the cast alone
    // would wrap it to 4464, and zero or a negative count is sent as 1.
    sendRequest(qz_net::outpost_buy_times_c2s(m_data.m_chooseOutPostId,
                                              static_cast<uint16_t>(std::clamp<int32_t>(times, 1, UINT16_MAX))),
                true);
}

void OutPostManager::send_outpost_open_box_c2s(int32_t boxId) {
    sendRequest(qz_net::outpost_open_box_c2s(boxId), true);
}

void OutPostManager::send_outpost_hint_list_c2s(int32_t outpostid) {
    LoggerHelper::DebugF("send_outpost_hint_list_c2s:{}", outpostid);
    sendRequest(qz_net::outpost_hint_list_c2s(outpostid), true);
}

void OutPostManager::send_outpost_hint_c2s(int32_t outpostid, int64_t videoId) {
    sendRequest(qz_net::outpost_hint_c2s(outpostid, videoId), true);
}

// Handlers.

void OutPostManager::recv_outpost_error_s2c(const qz_net::outpost_error_s2c& msg) {
    // An err_no of 0 is no error and shows nothing.
    if (msg.err_no != 0) {
        Global::use<FlyWordManager>().showSystemError(msg.err_no);
    }
}

void OutPostManager::recv_outpost_init_s2c(const qz_net::outpost_init_s2c& msg) {
    m_data.initOutPostData(msg);
}

void OutPostManager::recv_outpost_update_scene_process_s2c(const qz_net::outpost_update_scene_process_s2c& msg) {
    Global::use<FiledManager>().setFieldFlyOutPostId(msg.last_beaten_outpostid);
    // Has to come before the UI call below, so that whatever the main UI reads about the scene's
    // progress already includes this win.
    m_data.addNewBeatInfo(msg);
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->onSceneProgressChange(msg.sceneid);
    }
}

void OutPostManager::recv_outpost_beat_info_s2c(const qz_net::outpost_beat_info_s2c& msg) {
    // The ids are added to what is already held; nothing is cleared first. The result of
    // addBeatInfo is ignored here, so loading old wins does not announce scenes as
    // recv_outpost_result_s2c does.
    for (int32_t id : msg.outpost_ids) {
        m_data.addBeatInfo(id);
    }
}

void OutPostManager::recv_outpost_box_info_s2c(const qz_net::outpost_box_info_s2c& msg) {
    for (int32_t id : msg.box_ids) {
        m_data.addBoxInfo(id);
    }
}

void OutPostManager::recv_outpost_hint_list_s2c(const qz_net::outpost_hint_list_s2c& msg) {
    // An empty list gives a tip instead of a strategy window with nothing in it.
    if (msg.rep_list.empty()) {
        systemTip("FIELD_LANGUAGE_STRATEGY_NO");
        return;
    }
    openWnd(
        WndNameDefine::FIELD_STRATEGY_WND,
        Args{static_cast<int32_t>(OutPostDefine::OutPostVideoType::FIELD_SINGLE_VIDEO), msg.outpostid, msg.rep_list});
}

void OutPostManager::recv_outpost_hint_s2c(const qz_net::outpost_hint_s2c& msg) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(msg.outpost_id, "the recorded battle is not shown");
    if (!row) {
        // The replay's level decides its instance and battle kind; without it nothing can be shown.
        return;
    }
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("campaign: no battle manager; the recorded battle is not shown");
        return;
    }
    // Set after both checks, so a replay that cannot start leaves no id behind for onJoinField,
    // and before the replay is created, so the id is in place for anything that asks
    // getCurReplayOutPostId from then on.
    m_data.p_lookOutPostId = msg.outpost_id;
    Global::get<BattleManager>()->createReplyFromServer(
        row->instanceId, msg.replay_data, replayBattleType(row->player_type), 1, ReplayType::SERVER_REPLAY);
}

void OutPostManager::recv_outpost_sweep_success_s2c(const qz_net::outpost_sweep_success_s2c& msg) {
    // Each reward becomes one argument of its own, so the window receives as many arguments as
    // there are rewards, in the server's order.
    Args rewards;
    rewards.reserve(msg.rewards.size());
    for (const auto& r : msg.rewards) {
        rewards.emplace_back(r);
    }
    openWnd(WndNameDefine::FIELD_SWAP_WND, rewards);
    Global::use<FiledManager>().clearTargetLevelId();
    // Tells the record's listeners to refresh after the sweep. The record itself is not changed
    // here; that happens in recv_outpost_update_record_s2c, which signals again.
    updateWndRecord();
}

void OutPostManager::recv_outpost_result_s2c(const qz_net::outpost_result_s2c& msg) {
    if (msg.result == static_cast<uint8_t>(OutPostDefine::OutPostResultType::SUCCESS)) {
        // The returned flag decides whether opened scenes are looked for; a win for which it is
        // false is not announced.
        if (m_data.addBeatInfo(msg.outpost_id)) {
            announceOpenedScenes(msg.outpost_id);
        }
        // Fires on each success, not just when addBeatInfo returned true. It comes after
        // addBeatInfo so that the pass count is read once the win has been handed to the data.
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->TriggerEvent(Module::GuideDefine::GuideTriggerType::FirstKill,
                                                      Args{m_data.getPassLevelNum()});
        }
    }
    if (Global::get<BattleManager>()) {
        // The message is copied into a shared pointer because the reference need not outlive this
        // handler, while the battle flow may hold on to the result. Failures and ties are passed
        // on as well.
        Global::get<BattleManager>()->onBattleResultRecv(std::make_shared<qz_net::outpost_result_s2c>(msg), true);
    } else {
        LoggerHelper::Error("campaign: no battle manager; the outpost result is not shown");
    }
}

// Shows a tip for each scene that this level unlocks. A level with no row, or of a type other than
// SUPERBOSS, ends the search before the scene table is scanned.
void OutPostManager::announceOpenedScenes(int32_t levelId) {
    const auto* level = Proto::findRow<Proto::wild_outpost_proto>(levelId, Proto::mayLack);
    if (!level || level->type != static_cast<int32_t>(OutPostDefine::OutPostType::SUPERBOSS)) {
        return;
    }
    const int32_t lordLevel = campaignLordLevel();
    Proto::out_scene_proto::Instance().ListItem([&](const Proto::out_scene_protoItem& scene) {
        // A scene is announced if this level is its prelevelid, its fieldid is 0 and the lord's
        // level reaches the restriction. With a restriction of 30, level 30 gets the tip and level
        // 29 does not; -1 marks a scene that is never announced.
        if (scene.prelevelid != levelId || scene.fieldid != 0 || scene.rolelevel_restrict == -1 ||
            scene.rolelevel_restrict > lordLevel) {
            return;
        }
        // The tip may run long after this scan, so the lambda carries its own copy of the name
        // instead of referring to the row.
        std::string name(scene.name);
        auto show = [name] { systemTip("FIELD_LANGUAGE_NEW_MAP_OPEN_STR", {name}); };
        // The tip is put off only if a battle scene is running and there is a world manager to
        // hold it; otherwise it shows at once.
        if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene() &&
            Global::get<WorldManager>()) {
            // The tip waits for the scene after the battle; a later announcement replaces it.
            Global::get<WorldManager>()->addSceneChangedFunc([show](const Args&) { show(); }, {},
                                                             SceneCallPriority::BACK_WND);
        } else {
            show();
        }
    });
}

void OutPostManager::recv_outpost_open_box_success_s2c(const qz_net::outpost_open_box_success_s2c& msg) {
    // Comes first: the reward window, the field, the signal's listeners and the main UI are all
    // updated below, and each must find the box already recorded as claimed.
    m_data.addBoxInfo(msg.box_id);
    // The reference is empty when the box window is not open, and then there is nothing to close
    // before the reward window appears.
    if (m_boxrewardWnd) {
        hideWnd(WndNameDefine::BOX_REWARD_WND);
    }
    openRewardWnd(RewardKind::FROME_BOX, msg.rewards, {.typeparams = Args{msg.box_id}});
    Global::use<FiledManager>().setBoxGotAward(msg.box_id);
    OnBoxClaimed.emit(msg.box_id);
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->onUpdateFieldBoxState(msg.box_id);
        Global::get<UICenterManager>()->UpdataTips("FieldProgressTip", false);
    }
}

void OutPostManager::recv_outpost_today_record_s2c(const qz_net::outpost_today_record_s2c& msg) {
    m_data.updateAllRecordInfo(msg.records);
}

void OutPostManager::recv_outpost_update_record_s2c(const qz_net::outpost_update_record_s2c& msg) {
    // The flag is kept until the listeners have refreshed, so the new record is on display before
    // the buy dialog closes and the success tip appears.
    const bool bought = m_data.updateRecordInfo(msg.record);
    updateWndRecord();
    if (bought) {
        showBuySuccess();
    }
}

void OutPostManager::recv_outpost_today_nightmare_times_update_s2c(
    const qz_net::outpost_today_nightmare_times_update_s2c& msg) {
    m_data.updateNightmareTimes(msg.today_nightmare_times);
}

void OutPostManager::recv_battle_data_init_s2c(const qz_net::battle_data_init_s2c& msg) {
    // A 3v1 battle starts only while the team is still waiting for it and no scene is loading;
    // otherwise the message is logged and dropped. Other battle types skip this check. A missing
    // loading manager counts as not loading.
    if (msg.battle_type == ONLINE3V1) {
        const bool waiting = CampaignHooks::callOr("team battle wait", &CampaignServices::IsMultiWatting, false);
        const bool loading = Global::get<LoadingManager>() && Global::get<LoadingManager>()->isInSceneLoading();
        if (!waiting || loading) {
            LoggerHelper::ErrorF("recv_battle_data_init_s2c 3v1 but IsMultiWatting:{}isInSceneLoading:{}",
                                 trueFalse(waiting), trueFalse(loading));
            return;
        }
    }
    // Must run before createBattle: it stores levels and experience as they stand before the
    // fight, which getBeforeExpData and getAllFollowerBeforeExpData later hand out.
    recordBeforeInfo();
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("campaign: no battle manager; the battle does not start");
        return;
    }
    Global::get<BattleManager>()->createBattle(msg);
}

// Questions.

int32_t OutPostManager::getNextOutpostIdByDifficultyModel(int32_t playertype) const {
    switch (static_cast<PlayerType>(playertype)) {
    case PlayerType::FIELD_NIGHTMARE_SINGLE:
        return m_data.p_next_nightmare_outpostid;
    case PlayerType::FIELD_DIFFICULTY_SINGLE:
        return m_data.p_next_difficult_outpostid;
    case PlayerType::WILD_OUTPOST_KIND_REAL:
        return m_data.p_next_real_outpostid;
    default:
        return m_data.p_next_outpostid;
    }
}

// A scene is open when its row exists, it is not barred by -1, its mode is available and its
// preceding level is open. The lord's level is not compared here, unlike in announceOpenedScenes,
// so a restriction of 30 does not close the map by itself.
bool OutPostManager::getWorldMapIsOpen(int32_t sceneId) const {
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(sceneId, "its world map counts as closed");
    if (!scene) {
        return false;
    }
    if (scene->rolelevel_restrict == -1) {
        return false;
    }
    // Real-mode scenes also need their function to be open; without a function manager they count
    // as closed.
    if (scene->difficulty == static_cast<int32_t>(OutPostDefine::OutPostDifficultyType::REAL) &&
        !(Global::get<FunctionOpenManager>() &&
          Global::get<FunctionOpenManager>()->getFuncIsopen(FunctionOpenDefine::FUNCTION_OPEN_ID_REAL_OUTPOST))) {
        return false;
    }
    // A prelevelid of 0 means that no level comes before the scene, so it is open from the start.
    return scene->prelevelid == 0 || m_data.getLevelIsOpen(scene->prelevelid);
}

// Both ends of a scene's range count: with minlevel 10 and maxlevel 19, level 19 matches and level
// 20 does not. The scan does not stop at a match, so where ranges overlap the last row listed
// wins. The result is 0 if nothing matches, and rows whose id yields no number are passed over.
int32_t OutPostManager::getSceneIdByLevel(int32_t level) {
    int32_t found = 0;
    Proto::out_scene_proto::Instance().ListItem([&](const Proto::out_scene_protoItem& row) {
        if (row.minlevel <= level && level <= row.maxlevel) {
            if (const auto id = Proto::decimalRowId<Proto::out_scene_proto>(row.id)) {
                found = *id;
            }
        }
    });
    return found;
}

// Counts the stars a scene has to offer, not those the player has earned; no player data is read.
int32_t OutPostManager::getFieldTotalStar(int32_t sceneId) {
    int32_t total = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        if (row.sceneId != sceneId) {
            return;
        }
        // Stars are looked up by the level's type, not by its id. If type 1 carries 1 star and
        // type 4 carries 3, a scene with three levels of type 1 and one of type 4 totals 6.
        if (const auto* p = Proto::findRow<Proto::outpost_process_proto>(
                row.type, "the level adds no stars to its scene's total")) {
            total += p->star;
        }
    });
    return total;
}

bool OutPostManager::getIsHaveCanGetBoxInField(int32_t fieldId) const {
    // Stops at the first box that can be claimed but has not been. A scene without boxes gives
    // false.
    for (int32_t box : m_data.getAllBoxIdInScene(fieldId)) {
        if (!m_data.getBoxIsHadGet(box) && m_data.getBoxIsCanGet(box)) {
            return true;
        }
    }
    return false;
}

// Commands.

void OutPostManager::openWorldscene() {
    // Windows are hidden before the main UI switches, and the guide moves on last, once the switch
    // has been requested. Each step is skipped by itself if its manager is absent.
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hideAll();
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->changeMainUI(2);
    }
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

// Brings the player back to the level whose replay was watched by opening its reward window. -1
// means that no replay is pending.
void OutPostManager::onJoinField() {
    if (m_data.p_lookOutPostId == -1) {
        return;
    }
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_data.p_lookOutPostId, Proto::mayLack);
    if (row && isSingleChain(row->player_type)) {
        openWnd(WndNameDefine::FIELD_REWARD, Args{m_data.p_lookOutPostId});
    }
    // Cleared for every replayed level, including those outside the single-player chains that open
    // no window, so the next call does not act on the same replay again.
    m_data.p_lookOutPostId = -1;
}

void OutPostManager::onGotoRealLevel() {
    const int32_t sceneId = m_data.getCurrentRealSceneId();
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(sceneId, Proto::mayLack);
    if (!scene) {
        return;
    }
    // Aims at the scene's boss level once that is open, and until then at the level that precedes
    // the scene. In a first scene with no predecessor this can be 0.
    const int32_t target = m_data.getLevelIsOpen(scene->bosslevelid) ? scene->bosslevelid : scene->prelevelid;
    FiledManager& field = Global::use<FiledManager>();
    // If another scene is on display, showField receives both the scene and the target. The rest
    // of the method handles the case where the right scene is already shown and only the view has
    // to move.
    if (field.FieldId() != sceneId) {
        field.showField(sceneId, target);
        return;
    }
    // No level to move to, so return before the loading overlay goes up.
    if (target == 0) {
        return;
    }
    Global::use<LoadingManager>().ShowLoading(LoadingType::LOAD_FIELD);
    // Takes the overlay down once the view is in place. It captures nothing and fetches the
    // managers again when it runs, so it stays valid however late it is called.
    auto done = [] {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hideAll();
        }
        Global::use<LoadingManager>().HideLoading(LoadingType::LOAD_FIELD);
    };
    // A level whose model is still building cannot be framed now; the overlay must not stay.
    if (!field.setViewPortTo(target, done)) {
        Global::use<LoadingManager>().HideLoading(LoadingType::LOAD_FIELD);
    }
}

void OutPostManager::openBuyChallengeWnd(OutPostDefine::OutPostBuyLeftType type) {
    const int32_t level = m_data.m_chooseOutPostId;
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(level, Proto::mayLack);
    // Covers both an unknown level and one whose row allows no purchases; the player gets the same
    // tip for either.
    if (!row || row->can_buy_times == 0) {
        systemTip("FIELD_LANGUAGE_LEFT_COUNT_TIPS_STR");
        return;
    }
    // The manager passes itself as owner and its own request as the answer, so the count picked in
    // the dialog goes straight to send_outpost_buy_times_c2s. The price kind is FIELD_SINGLE
    // whatever the level's player_type.
    openBuyTimesWnd(*this, m_data.getBuyTimesByLevelId(level), type, OutPostDefine::BUY_TIMES_TYPE::FIELD_SINGLE,
                    &OutPostManager::send_outpost_buy_times_c2s);
}

// Receives an answer that openBuyTimesWnd has already tied to its owner's lifetime, so new callers
// should go through that template. The order of the arguments and the enums' int32_t form are what
// the dialog is opened with; change them together with the window.
void OutPostManager::openGuardedBuyTimesWnd(int32_t bought, OutPostDefine::OutPostBuyLeftType mode,
                                            OutPostDefine::BUY_TIMES_TYPE kind, std::function<void(int32_t)> answer) {
    openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
            Args{bought, static_cast<int32_t>(mode), static_cast<int32_t>(kind), std::move(answer)});
}

void OutPostManager::updateWndRecord() {
    OnRecordChanged.emit();
}

void OutPostManager::showBuySuccess() {
    // Record updates also arrive when the buy dialog is closed; the success tip belongs to an open
    // dialog, so nothing is shown without one.
    if (!m_buyWnd) {
        return;
    }
    hideWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND);
    systemTip("FIELD_BUY_LEFT_COUNT_SUCCESS_TIPS");
}

void OutPostManager::recordBeforeInfo() {
    using K = AttrKeyDefine;
    // Entries of the previous battle go first, so heroes who have since left the line-up do not
    // linger in the map.
    m_data.p_allbeforeInfo.clear();
    if (Global::get<MainLordManager>()) {
        const MainLordManager& lord = *Global::get<MainLordManager>();
        m_data.p_beforeInfo =
            expInfo(lord.getAttrValueInt64(K::ATTR_ID), lord.getAttrValueInt32(K::ATTR_LEVEL),
                    lord.getAttrValueInt64(K::ATTR_SELF_EXP), lord.getAttrValueInt64(K::ATTR_SELF_UPEXP));
        // The lord is stored twice: alone in p_beforeInfo, and in the map under his id beside the
        // line-up heroes.
        m_data.p_allbeforeInfo[m_data.p_beforeInfo.p_heroId] = m_data.p_beforeInfo;
    }
    // Without the line-up or the hero records, the map keeps just the lord's entry, if there is
    // one.
    if (!Global::get<EmBattleManager>() || !Global::get<HeroInfoManager>()) {
        return;
    }
    for (const auto& pos : Global::get<EmBattleManager>()->getAllEmRoleData()) {
        auto hero = Global::get<HeroInfoManager>()->getHeroDataById(pos.heroid);
        // One hero without a record is logged and skipped; the rest of the line-up is still
        // stored.
        if (!hero) {
            LoggerHelper::WarningF("campaign: line-up hero {} has no record", pos.heroid);
            continue;
        }
        // The key is the ATTR_ID from the hero's own record, while the id inside the entry is the
        // line-up's heroid; look entries up by the former.
        m_data.p_allbeforeInfo[hero->getValueInt64(K::ATTR_ID)] =
            expInfo(pos.heroid, hero->getValueInt32(K::ATTR_LEVEL), hero->getValueInt64(K::ATTR_SELF_EXP),
                    hero->getValueInt64(K::ATTR_SELF_UPEXP));
    }
}

} // namespace kt
