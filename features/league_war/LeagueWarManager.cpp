/*
 * Connects the league war's server messages with the cached war data, the windows and the war map
 * scene. LeagueWarPacket subscribes the manager's handlers and builds the requests; the handlers
 * update m_data, refresh city heads and tips, or open and close windows. Entering the map goes
 * through joinCamp, which needs the player's camp and the city list first: a join lacking one is
 * parked in m_endcallfunc, m_isneedopencity and m_lastcityId and resumed later. Once the scene is
 * loaded, the heads are created, the city is focused, and the main screen is switched with the
 * completion passed along.
 */
#include "features/league_war/LeagueWarManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/camp/CampManager.h"
#include "features/league/LeagueWndSupport.h"
#include "features/league_war/CampTouch.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/league.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <utility>

namespace kt {

namespace {

using D = LeagueDefine;
using LoadType = Module::LoadingDefine::LoadingType;

using leaguewnd::translatedTip;

using leaguewnd::hideWindow;

using leaguewnd::openWindow;

// Request fields that travel narrower than the caller's integers: a value that does not fit is
// refused before sending rather than wrapped into another slot or call.
template <class T> bool fits(int64_t v, std::string_view what) {
    // The limits themselves pass. For uint16_t the range is 0 to 65535, so slot 65536, which a
    // cast would turn into 0, and slot -1, which would become 65535, are both refused. T has to be
    // narrower than int64_t for the comparison to mean this.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
        LoggerHelper::ErrorF("league war: {} {} does not fit its field; the request is not sent", what, v);
        // Callers return nothing to their own caller, so this log line is the only trace of a
        // refused request.
        return false;
    }
    return true;
}

} // namespace

// Packet.

LeagueWarPacket::LeagueWarPacket(LeagueWarManager* mgr) : ManagerPacket(mgr) {
    // The handlers are bound to the manager, not to this packet object, and the connections are
    // gathered in m_subs. A new server message needs a line here as well as its handler, otherwise
    // the handler is not reached through this dispatch.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_league_war_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_gathercity_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_add_applied_city_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_delete_applied_city_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_refresh_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_city_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_city_details_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_gather_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_self_gather_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_self_gather_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_join_gather_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_kick_gather_member_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_gather_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_gather_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_quit_gather_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_update_gatherid_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_report_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_hint_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_battle_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_battle_start_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_return_self_report_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_self_gather_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_gather_attack_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_season_end_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_season_day_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_season_is_be_going_to_end_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_update_straight_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_buy_straight_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_update_skill_recover_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_buy_skill_recover_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_king_invited_leagues_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_can_invite_leagues_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_add_invited_league_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_delete_invited_league_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_invite_league_to_help_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_delete_invited_league_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_call_league_success_s2c);
    // The odd spelling is that of the message type itself, so the handler's name has to keep it
    // too.
    m_subs += d->on(m_mgr, &M::recv_leaguw_war_self_report_tag_update_s2c);
}

void LeagueWarPacket::send_league_war_query_map_c2s() {
    // The second argument decides about the lock overlay: the requests of this class pass true,
    // except for the map refresh.
    sendRequest(qz_net::league_war_query_map_c2s{}, true);
}
// The map refresh runs every minute behind the map; it never puts up the lock overlay.
void LeagueWarPacket::send_league_war_refresh_map_c2s() {
    sendRequest(qz_net::league_war_refresh_map_c2s{}, false);
}
void LeagueWarPacket::send_league_war_city_details_c2s(int32_t city) {
    sendRequest(qz_net::league_war_city_details_c2s(city), true);
}
void LeagueWarPacket::send_league_war_gather_c2s(int32_t city) {
    sendRequest(qz_net::league_war_gather_c2s(city), true);
}
void LeagueWarPacket::send_league_war_join_gather_c2s(int32_t gatherid, int32_t index) {
    // The check comes before the cast, while the value is still the caller's full integer; after
    // the cast an overflow could no longer be seen.
    if (fits<uint16_t>(index, "slot")) {
        sendRequest(qz_net::league_war_join_gather_c2s(gatherid, static_cast<uint16_t>(index)), true);
    }
}
void LeagueWarPacket::send_league_war_query_gather_list_c2s(int32_t city) {
    sendRequest(qz_net::league_war_query_gather_list_c2s(city), true);
}
void LeagueWarPacket::send_league_war_query_gather_c2s(int32_t gatherid, int32_t city) {
    sendRequest(qz_net::league_war_query_gather_c2s(gatherid, city), true);
}
void LeagueWarPacket::send_league_war_quit_and_join_gather_c2s(int32_t gatherid, int32_t index) {
    // Quitting and joining travel in one request, so a slot that does not fit stops both and the
    // player is not taken out of the present gathering for nothing.
    if (fits<uint16_t>(index, "slot")) {
        sendRequest(qz_net::league_war_quit_and_join_gather_c2s(gatherid, static_cast<uint16_t>(index)), true);
    }
}
void LeagueWarPacket::send_league_war_quit_gather_c2s() {
    sendRequest(qz_net::league_war_quit_gather_c2s{}, true);
}
void LeagueWarPacket::send_league_war_query_report_c2s(int32_t city) {
    sendRequest(qz_net::league_war_query_report_c2s(city), true);
}
void LeagueWarPacket::send_league_war_battle_overview_c2s(int32_t city, int32_t timestamp, int32_t index) {
    sendRequest(qz_net::league_war_battle_overview_c2s(city, timestamp, index), true);
}
void LeagueWarPacket::send_league_war_battle_details_c2s(int32_t city, int32_t timestamp, int32_t index) {
    // This field is a single byte: index 255 is still sent, while 256 is refused instead of asking
    // for battle 0.
    if (fits<uint8_t>(index, "battle index")) {
        sendRequest(qz_net::league_war_battle_details_c2s(city, timestamp, static_cast<uint8_t>(index)), true);
    }
}
void LeagueWarPacket::send_league_war_hint_c2s(int64_t videoid) {
    sendRequest(qz_net::league_war_hint_c2s(videoid), true);
}
void LeagueWarPacket::send_league_war_start_battle_c2s(int32_t gatherid) {
    sendRequest(qz_net::league_war_start_battle_c2s(gatherid), true);
}
void LeagueWarPacket::send_league_war_buy_straight_c2s(int32_t gatherid, int32_t straights, int32_t straight_times) {
    sendRequest(qz_net::league_war_buy_straight_c2s(gatherid, straights, straight_times), true);
}
void LeagueWarPacket::send_league_war_buy_skill_recover_c2s(int32_t gatherid, int32_t skill_recovers,
                                                            int32_t skill_recover_times) {
    sendRequest(qz_net::league_war_buy_skill_recover_c2s(gatherid, skill_recovers, skill_recover_times), true);
}
void LeagueWarPacket::send_league_war_query_self_report_c2s() {
    sendRequest(qz_net::league_war_query_self_report_c2s{}, true);
}
void LeagueWarPacket::send_league_war_query_self_gather_list_c2s() {
    sendRequest(qz_net::league_war_query_self_gather_list_c2s{}, true);
}
void LeagueWarPacket::send_league_war_query_king_invited_leagues_c2s() {
    sendRequest(qz_net::league_war_query_king_invited_leagues_c2s{}, true);
}
void LeagueWarPacket::send_league_war_query_can_invite_leagues_c2s() {
    sendRequest(qz_net::league_war_query_can_invite_leagues_c2s{}, true);
}
void LeagueWarPacket::send_league_war_invite_league_to_help_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_war_invite_league_to_help_c2s(leagueid), true);
}
void LeagueWarPacket::send_league_war_delete_invited_league_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_war_delete_invited_league_c2s(leagueid), true);
}
void LeagueWarPacket::send_league_war_kick_gather_member_c2s(int32_t gatherid, int64_t roleid) {
    sendRequest(qz_net::league_war_kick_gather_member_c2s(gatherid, roleid), true);
}
void LeagueWarPacket::send_league_war_query_gather_attack_list_c2s(int32_t gatherid) {
    sendRequest(qz_net::league_war_query_gather_attack_list_c2s(gatherid), true);
}
void LeagueWarPacket::send_league_war_call_league_c2s(int32_t gatherid, int32_t city, int32_t call_type) {
    // The kind shares the one-byte limit of the battle index; gatherid and city are passed on
    // unchecked.
    if (fits<uint8_t>(call_type, "call kind")) {
        sendRequest(qz_net::league_war_call_league_c2s(gatherid, city, static_cast<uint8_t>(call_type)), true);
    }
}

// Manager.

namespace {

// Describes the war map to the shared WarMap helper: the words for its messages, the tag of the
// city points, and where to find the points and the ground.
WarMap::Setup warMapSetup() {
    WarMap::Setup s;
    s.what = "league war";
    s.points = "cities";
    s.tag = LeagueDefine::LEAGUEWAR_CITY_TAG_STR;
    // The scene manager is looked up at each call instead of being captured, because this setup is
    // built in the manager's constructor and the scene may come or change later. Without a scene
    // manager the root is null.
    s.pointsRoot = [] { return Global::get<SceneManager>() ? Global::use<SceneManager>().prefabRoot() : nullptr; };
    s.groundRoot = [] { return Global::get<SceneManager>() ? Global::use<SceneManager>().root() : nullptr; };
    // The manager starts focused on city 0, which is no city either.
    s.noFocus = 0;
    return s;
}

} // namespace

// The packet subscribes its handlers while the members are being initialized, before the body
// below registers the windows and the tip sources.
LeagueWarManager::LeagueWarManager() : m_packet(this), m_map(warMapSetup()) {
    registerWindows();
    // Both tip sources look the manager up when they are asked, so they hold no pointer to it;
    // Global::use is called without a check and relies on the manager being registered by then.
    m_tips +=
        TipSources::add(MainUIDefine::LEAGUE_GATHER_TIP, [] { return Global::use<LeagueWarManager>().getGatherTip(); });
    m_tips += TipSources::add(MainUIDefine::CAMP_REPORT,
                              [] { return Global::use<LeagueWarManager>().data().getIsHaveNewSelfReport(); });
}

LeagueWarManager::~LeagueWarManager() = default;

void LeagueWarManager::recv_league_war_error_s2c(const qz_net::league_war_error_s2c& msg) {
    // There is no return in this branch: the windows of the disbanded gathering are closed and the
    // error text at the end is shown as well.
    if (msg.err_no == D::LEAGUEWAR_ERROR_GATHER_DISBAND) {
        onGatherDisBand();
    }
    // This error returns early, so the dialog with its way to the camp window takes the place of
    // the flying error text.
    if (msg.err_no == D::LEAGUEWAR_ERROR_NO_GATHERITEM) {
        DialogArgs args;
        args.info = UIUtils::lanStr("LEAGUEWAR_NOGATHER_GOBUY_TIP_STR");
        args.btnLeftFunc = [](MessageResult) { openWindow(WndNameDefine::CAMP_JOIN_WND, Args{0, 4}); };
        Global::use<DialogManager>().ShowCommonDialog(args);
        return;
    }
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void LeagueWarManager::recv_league_war_init_s2c(const qz_net::league_war_init_s2c& msg) {
    m_data.initWarData(msg);
}

void LeagueWarManager::recv_league_war_reinit_s2c(const qz_net::league_war_reinit_s2c& msg) {
    m_data.reinitWarData(msg);
}

void LeagueWarManager::recv_league_war_gathercity_update_s2c(const qz_net::league_war_gathercity_update_s2c& msg) {
    m_data.p_gathercity = msg.gathercity;
}

void LeagueWarManager::recv_league_war_add_applied_city_s2c(const qz_net::league_war_add_applied_city_s2c& msg) {
    // The data changes before the head, because updateLeagueWarCityHead fills the head from
    // m_data. A city without a head on the map is passed over there.
    m_data.addGatherCity(msg.city);
    updateLeagueWarCityHead(msg.city);
}

void LeagueWarManager::recv_league_war_delete_applied_city_s2c(const qz_net::league_war_delete_applied_city_s2c& msg) {
    m_data.deleteGatherCity(msg.city);
    updateLeagueWarCityHead(msg.city);
}

void LeagueWarManager::recv_league_war_map_s2c(const qz_net::league_war_map_s2c& msg) {
    m_data._initWarCitys(msg.citys);
    // An empty list has to be remembered as an answer. joinCamp otherwise sees no cities, asks for
    // the map again, gets another empty list here, and the two would go round without end.
    m_map.onMapAnswer(msg.citys.empty());
    // The join that waited for the list goes on, by the way back to a watched duel when there is
    // one (whose own city it takes, so a wish to open another city's details goes).
    std::function<void()> endcall = std::exchange(m_endcallfunc, nullptr);
    // The completion and the wish are moved out of the members before joining, because the join
    // may have to wait again and would then store new values in the same places.
    const bool needopenwnd = std::exchange(m_isneedopencity, false);
    if (m_lastcheckData) {
        joinLastCity(std::move(endcall));
    } else {
        // m_lastcityId holds the city that deferJoin stored for the waiting join; if it is -1, the
        // join ends at the big city of the player's camp.
        joinCamp(m_lastcityId, std::move(endcall), needopenwnd, false);
    }
}

void LeagueWarManager::recv_league_war_refresh_map_s2c(const qz_net::league_war_refresh_map_s2c& msg) {
    m_data.refreshWarCitys(msg);
    // The heads are refreshed for the whole stored list rather than for what the message names, so
    // they agree with m_data after the merge.
    for (const auto& city : m_data.p_warcityDatas) {
        updateLeagueWarCityHead(city.p_city);
    }
}

void LeagueWarManager::recv_league_war_gather_success_s2c(const qz_net::league_war_gather_success_s2c&) {
    translatedTip("LEAGUE_WAR_GATHER_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_self_gather_s2c(const qz_net::league_war_self_gather_s2c& msg) {
    // The player's own gathering and one that was asked for by id arrive as different messages.
    // LeagueWarGatherData is built from either, so the same window can show both.
    openWindow(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, Args{std::make_shared<LeagueWarGatherData>(msg)});
}

void LeagueWarManager::recv_league_war_join_gather_success_s2c(const qz_net::league_war_join_gather_success_s2c&) {
    translatedTip("LEAGUEWAR_JOINGATHER_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_kick_gather_member_success_s2c(
    const qz_net::league_war_kick_gather_member_success_s2c&) {
    translatedTip("LEAGUEWAR_KICKOUT_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_gather_s2c(const qz_net::league_war_gather_s2c& msg) {
    openWindow(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, Args{std::make_shared<LeagueWarGatherData>(msg)});
}

void LeagueWarManager::recv_league_war_quit_gather_success_s2c(const qz_net::league_war_quit_gather_success_s2c&) {
    translatedTip("LEAGUEWAR_QUITGATHER_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_update_gatherid_s2c(const qz_net::league_war_update_gatherid_s2c& msg) {
    // The id is stored before the tip is updated, so that the tip is judged by the new gathering
    // and not by the old one.
    m_data.p_gatherid = msg.gatherid;
    updateTipVisible(TipType::HadGather);
    // Only the id is taken from this message. If the gather window is there, its rows would go
    // stale, so the full list is asked for again.
    if (m_gatherwnd) {
        send_league_war_query_self_gather_list_c2s();
    }
}

void LeagueWarManager::recv_league_war_hint_s2c(const qz_net::league_war_hint_s2c& msg) {
    // A replay can't be shown without a battle manager, so the answer is dropped with a log line
    // and nothing is kept for later.
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("league war: no battle manager; the replay is not shown");
        return;
    }
    Global::get<BattleManager>()->createReplyFromServer(msg.replay_data.instance_protoid, msg.replay_data,
                                                        BattleType::LEAGUE_WAR, 1, ReplayType::SERVER_REPLAY);
}

void LeagueWarManager::recv_league_war_battle_start_s2c(const qz_net::league_war_battle_start_s2c& msg) {
    hideWindow(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND);
    DialogArgs args;
    args.info = UIUtils::lanStr("LEAGUEWAR_BATTLE_STATT_TIP_STR");
    args.btnMidstr = UIUtils::lanStr("LEAGUEWAR_BATTLE_STATT_CHECK_LOG_STR");
    args.showBtnType = DialogShowBtnType::ONE;
    args.isAutoClose = false;
    // The city is copied out because msg is only a reference for the length of this handler, while
    // the button is pressed some time later.
    const int32_t city = msg.city;
    args.btnMidFunc = [city](MessageResult) {
        // The dialog may outlive the manager, so it is looked up again on the press instead of
        // being captured.
        if (Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().onBattleStartDialog(city);
        }
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
    // A started battle changes the map, so the refresh is asked for at once and does not wait for
    // the next minute's turn.
    send_league_war_refresh_map_c2s();
}

void LeagueWarManager::recv_league_war_gather_attack_list_s2c(const qz_net::league_war_gather_attack_list_s2c& msg) {
    // The window gets its own shared copy of the message, since the reference is not to be held
    // after the handler returns.
    openWindow(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND,
               Args{std::make_shared<const qz_net::league_war_gather_attack_list_s2c>(msg)});
}

void LeagueWarManager::recv_league_war_season_end_s2c(const qz_net::league_war_season_end_s2c&) {
    openWindow(WndNameDefine::LEAGUEWAR_SEASONEND_WND, {});
}

void LeagueWarManager::recv_league_war_season_day_update_s2c(const qz_net::league_war_season_day_update_s2c& msg) {
    // getKingCityGatherNeedForceMedal picks its row by this day, so the medals needed can change
    // with this message.
    m_data.p_season_day = msg.season_day;
}

void LeagueWarManager::recv_league_war_season_is_be_going_to_end_update_s2c(
    const qz_net::league_war_season_is_be_going_to_end_update_s2c& msg) {
    m_data.p_is_season_be_going_to_end = msg.is_going_to_end;
}

void LeagueWarManager::recv_league_war_buy_straight_success_s2c(const qz_net::league_war_buy_straight_success_s2c&) {
    translatedTip("LEAGUEWAR_BUYSTRAIGHT_SUCCESS_STR");
    // Straights and skill recoveries are bought in the same window, so either success message
    // closes it.
    hideWindow(WndNameDefine::LEAGUEWAR_BUYTIMES_WND);
}

void LeagueWarManager::recv_league_war_buy_skill_recover_success_s2c(
    const qz_net::league_war_buy_skill_recover_success_s2c&) {
    translatedTip("LEAGUEWAR_BUYSKILLRECOVER_SUCCESS_STR");
    hideWindow(WndNameDefine::LEAGUEWAR_BUYTIMES_WND);
}

void LeagueWarManager::recv_league_war_king_invited_leagues_s2c(
    const qz_net::league_war_king_invited_leagues_s2c& msg) {
    // The message is turned into LeagueWarInvitedData before the window opens, so the window
    // receives filled data and not the raw message.
    auto data = std::make_shared<LeagueWarInvitedData>();
    data->initData(msg);
    openWindow(WndNameDefine::LEAGUEWAR_INVITE_WND, Args{data});
}

void LeagueWarManager::recv_league_war_can_invite_leagues_s2c(const qz_net::league_war_can_invite_leagues_s2c& msg) {
    openWindow(WndNameDefine::LEAGUEWAR_INVITELIST_WND,
               Args{std::make_shared<const qz_net::league_war_can_invite_leagues_s2c>(msg)});
}

void LeagueWarManager::recv_league_war_invite_league_to_help_success_s2c(
    const qz_net::league_war_invite_league_to_help_success_s2c&) {
    translatedTip("LEAGUEWAR_INIVTELEAGUE_TOHELP_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_delete_invited_league_success_s2c(
    const qz_net::league_war_delete_invited_league_success_s2c&) {
    translatedTip("LEAGUEWAR_DELETE_INVITED_SUCCESS_STR");
}

void LeagueWarManager::recv_league_war_call_league_success_s2c(const qz_net::league_war_call_league_success_s2c&) {
    translatedTip("LEAGUEWAR_CALL_LEAGUE_SUCCESS_STR");
}

void LeagueWarManager::recv_leaguw_war_self_report_tag_update_s2c(
    const qz_net::leaguw_war_self_report_tag_update_s2c& msg) {
    m_data.p_self_report_tag = msg.self_report_tag;
    updateTipVisible(TipType::NewReport);
}

void LeagueWarManager::send_league_war_hint_c2s(int64_t videoid, const std::string& hintAttacker,
                                                const std::string& hintDefencer) {
    // The request carries only the video id, so the two names are kept here until the replay
    // arrives. They are set before sending, and a second request replaces them.
    m_hintAttacker = hintAttacker;
    m_hintDefencer = hintDefencer;
    m_packet.send_league_war_hint_c2s(videoid);
}

void LeagueWarManager::recordWatchData(int32_t cityId, int32_t timestamp, int32_t index, int32_t round) {
    // Remembers the watched duel for the way back: joinLastCity goes to its city, and the join
    // then asks for the report and the battle by city, timestamp and index. A later duel
    // overwrites the record.
    m_lastcheckData = LeagueWarLastCheckData{cityId, timestamp, index, round};
}

// Gives the medals needed for a gathering on the king's city, by season day but not earlier than
// the first gathering day of the table.
int32_t LeagueWarManager::getKingCityGatherNeedForceMedal() const {
    int32_t day = m_data.p_season_day;
    const auto* gather = Proto::fixed_rows::LEAGUE_GATHER_SEASON.find("the season day is used as it is");
    if (gather && gather->gatherday.empty()) {
        LoggerHelper::Error("league_gather_proto has no gathering days in row 3; the season day is used as it is");
    } else if (gather) {
        // Days before the first gathering day use that day's row. With a first day of 3, season
        // day 1 looks up row 3 and season day 5 looks up row 5.
        day = std::max(day, gather->gatherday[0]);
    }
    const auto* row = Proto::findRow<Proto::league_king_gather_medal_proto>(day, Proto::mayLack);
    // A day without a row is allowed and gives INT32_MAX, a need that no int32_t medal count can
    // exceed. Returning 0 would make the gathering look free.
    return row ? row->need_medal : INT32_MAX;
}

// Finds the big city of the player's camp by walking the city table; the first matching row with a
// usable id wins.
int32_t LeagueWarManager::getSelfForceBigCity() const {
    const int32_t force = Global::use<CampManager>().getMySelfForce();
    for (const auto& row : Proto::league_city_proto::Instance().table()) {
        if (row.own_force != force || row.type != static_cast<int32_t>(D::LeagueWarCityType::BIG)) {
            continue;
        }
        // Row ids are text in the table. One that does not read as a decimal id is passed over and
        // the search goes on with the next row.
        if (const auto id = Proto::decimalRowId<Proto::league_city_proto>(row.id)) {
            return *id;
        }
    }
    // 0 stands for no city, and setFocusToPointId ignores it, so a join without a big city leaves
    // the camera where it is.
    return 0;
}

// Without a scene manager the answer is false, which sends joinCamp down the path that loads the
// scene.
bool LeagueWarManager::getIsInLeagueWarScene() {
    return Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == LEAGUE_WAR_SCENE_ID;
}

bool LeagueWarManager::getIsInKingScene() {
    return Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == KING_SCENE_ID;
}

void LeagueWarManager::onGatherDisBand() {
    hideWindow(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND);
    hideWindow(WndNameDefine::LEAGUEWAR_BUYTIMES_WND);
    hideWindow(WndNameDefine::LEAGUEWAR_INVITE_WND);
    hideWindow(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND);
}

// The war map.

void LeagueWarManager::JoinCampScene(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd) {
    // A new call replaces a join that still waits for the camp or the city list. Otherwise the
    // earlier caller's completion would stay stored and run when that answer arrives.
    abandonWaitingJoin();
    joinCamp(focuscityId, std::move(endcall), needopenwnd, false);
}

void LeagueWarManager::continueJoinAfterCamp(int32_t focuscityId) {
    // The city comes from the caller, while the completion and the wish to open the details come
    // from the parked join. They are taken out first, because joinCamp may park them again if the
    // city list is still lacking.
    std::function<void()> endcall = std::exchange(m_endcallfunc, nullptr);
    const bool needopenwnd = std::exchange(m_isneedopencity, false);
    joinCamp(focuscityId, std::move(endcall), needopenwnd, false);
}

void LeagueWarManager::abandonWaitingJoin() {
    m_endcallfunc = nullptr;
    m_isneedopencity = false;
}

// One way in for all joins to the war map. It goes on at once if the map is shown, parks the join
// if the camp or the city list is lacking, and loads the scene otherwise. toLastDuel adds the
// requests that reopen the watched duel.
void LeagueWarManager::joinCamp(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd, bool toLastDuel) {
    // The mark of an empty answer is taken before any branch, so it serves this one join only. A
    // later join with an empty list asks the server again.
    const bool emptyMapAnswered = m_map.takeEmptyAnswer();
    // Only once the player is on the map (or on the way): a join that waits keeps its own
    // completion, and the duel is asked for by whichever join takes the player there.
    auto withLastDuel = [this, toLastDuel](std::function<void()> call) -> std::function<void()> {
        if (!toLastDuel || !m_lastcheckData) {
            return call;
        }
        // The duel is copied into the function, because the scene load can take a while and
        // m_lastcheckData may be replaced meanwhile. The report is asked for before the battle,
        // and the caller's completion comes last.
        return [last = *m_lastcheckData, call = std::move(call)] {
            LeagueWarManager& mgr = Global::use<LeagueWarManager>();
            mgr.send_league_war_query_report_c2s(last.p_cityId);
            mgr.send_league_war_battle_details_c2s(last.p_cityId, last.p_timestamp, last.p_index);
            if (call) {
                call();
            }
        };
    };
    // On the map already there is nothing to load: the city is focused and the completion runs
    // before this call returns.
    if (getIsInLeagueWarScene()) {
        arriveAtCity(focuscityId, needopenwnd);
        endcall = withLastDuel(std::move(endcall));
        if (endcall) {
            endcall();
        }
        return;
    }
    if (!Global::use<CampManager>().getIsHaveForce()) {
        // The join is parked before the request goes out, so its state is in place when the answer
        // is handled. The plain completion is stored; wrapped here and again on resuming, it would
        // ask for the duel twice.
        deferJoin(focuscityId, std::move(endcall), needopenwnd);
        Global::use<CampManager>().send_force_query_rank_c2s();
        return;
    }
    // An empty list alone does not mean that the map was never asked for. If the server has just
    // answered with no cities, the join goes on and shows a map without heads.
    if (m_data.p_warcityDatas.empty() && !emptyMapAnswered) {
        deferJoin(focuscityId, std::move(endcall), needopenwnd);
        m_packet.send_league_war_query_map_c2s();
        return;
    }
    endcall = withLastDuel(std::move(endcall));
    // The scene finishes loading later, so the callback holds a weak reference and does nothing if
    // the manager has gone by then.
    auto self = engine::weakSelf(this);
    SceneEntry entry;
    entry.what = "league war";
    entry.sceneId = LEAGUE_WAR_SCENE_ID;
    // The war map's display is a mode of the main screen, switched once the map is shown.
    entry.closeMainScreen = false;
    entry.loaded = [self, focuscityId, endcall = std::move(endcall), needopenwnd] {
        if (self && Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().onCampSceneLoaded(focuscityId, endcall, needopenwnd);
        }
    };
    enterScene(std::move(entry));
}

// Points the camera at the wanted city and, if asked, requests its details. City 12 with
// needopenwnd set is focused and its details are requested; -1 means no particular city and goes
// to the big city of the player's camp, without details.
void LeagueWarManager::arriveAtCity(int32_t focuscityId, bool needopenwnd) {
    if (focuscityId == -1) {
        setFocusToPointId(getSelfForceBigCity(), false);
    } else {
        setFocusToPointId(focuscityId, false);
        // Details are requested only for a city in the stored list, so an unknown id moves no
        // further than the focus call.
        if (needopenwnd && m_data.getLeagueWarCityVoByCityId(focuscityId)) {
            send_league_war_city_details_c2s(focuscityId);
        }
    }
    // The remembered city is used up by the arrival. A later joinLastCity without a watched duel
    // then goes to the big city and not back here.
    m_lastcityId = -1;
}

void LeagueWarManager::onCampSceneLoaded(int32_t focuscityId, const std::function<void()>& endcall, bool needopenwnd) {
    // The heads come first, since the focus works through a callback that looks up a city's head.
    cerateAllHead();
    arriveAtCity(focuscityId, needopenwnd);
    // The completion is captured by value, because the main screen may call this after the
    // function has returned and its reference parameter is gone. The loading overlay is hidden
    // only after the completion has run.
    auto finish = [endcall] {
        if (endcall) {
            endcall();
        }
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
        }
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->callSceneChangedFunc();
        }
    };
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->changeMainUI(6, finish);
    } else {
        // Without the main screen there is no mode to switch, but the steps still have to run, or
        // the loading overlay would stay up.
        finish();
    }
}

// Parks a join until the missing answer arrives. There is room for one, so a second call replaces
// the completion, the wish and the city together.
void LeagueWarManager::deferJoin(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd) {
    m_endcallfunc = std::move(endcall);
    m_isneedopencity = needopenwnd;
    m_lastcityId = focuscityId;
}

void LeagueWarManager::JoinLastCityCampScene(std::function<void()> endcall) {
    abandonWaitingJoin();
    joinLastCity(std::move(endcall));
}

void LeagueWarManager::joinLastCity(std::function<void()> endcall) {
    // Back from a watched replay: its report and round open again on its city.
    if (m_lastcheckData) {
        // The details window is not wished for here, because the duel's own report and battle are
        // requested on arrival instead.
        joinCamp(m_lastcheckData->p_cityId, std::move(endcall), false, true);
        return;
    }
    joinCamp(m_lastcityId, std::move(endcall), false, false);
}

void LeagueWarManager::JoinKingScene(const qz_net::mainland_god_s2c& gg, std::function<void()> endcall) {
    if (getIsInKingScene()) {
        return;
    }
    // The message is copied to shared storage, because the window is opened long after gg has gone
    // out of scope. The nested callbacks then pass on only the pointer.
    auto god = std::make_shared<const qz_net::mainland_god_s2c>(gg);
    SceneEntry entry;
    entry.what = "league war king";
    entry.sceneId = KING_SCENE_ID;
    // The king scene's display is a mode of the main screen, switched once the scene is shown.
    entry.closeMainScreen = false;
    // The scene manager's own overlay shows the progress.
    entry.progressScale.reset();
    entry.loaded = [god, endcall = std::move(endcall)] {
        if (!Global::get<LeagueWarManager>()) {
            return;
        }
        // The order matters to the player: the completion runs and the loading overlay goes before
        // the king window is opened with the copied message.
        auto done = [god, endcall] {
            if (endcall) {
                endcall();
            }
            if (Global::get<LoadingManager>()) {
                Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
            }
            if (Global::get<WorldManager>()) {
                Global::get<WorldManager>()->callSceneChangedFunc();
            }
            openWindow(WndNameDefine::LEAGUEWAR_KINGUI_WND, Args{god});
        };
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->changeMainUI(7, done);
        } else {
            // The same steps run directly if there is no main screen, so the king window opens in
            // either case.
            done();
        }
    };
    enterScene(std::move(entry));
}

void LeagueWarManager::leaveCampScene(bool backToCity) {
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().disposeAll();
    }
    m_map.forgetFocus();
    m_data.onLeaveCampScene();
    // Only the way back to the main city forgets the remembered city. With false the caller
    // changes the scene itself, and m_lastcityId is kept for a later joinLastCity.
    if (backToCity) {
        m_lastcityId = -1;
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->backToMainCity(true);
        }
    }
}

namespace {

// Creating a head and updating one both go through this function, so a new field shown on the head
// has to be added only here.
LeagueWarCityHeadData headData(const LeagueWarCityVo& city) {
    return LeagueWarCityHeadData{city.p_city, city.getIsSelfForce(), city.p_own_league_flag, city.p_force};
}

// Gives null if the city has no head, for example when the map is not shown; the callers below
// test for that and do nothing.
LeagueWarCityHead* cityHead(int32_t cityId) {
    return WarMap::findHead(cityId, &LeagueWarCityHead::getCityId);
}

} // namespace

// Creates a head for the cities of the stored list, matching them to the map's points by city id.
// The list has to be filled before this, which joinCamp sees to.
void LeagueWarManager::cerateAllHead() {
    m_map.createHeads(
        m_data.p_warcityDatas, [](const LeagueWarCityVo& city) { return city.p_city; },
        [](HeadManager& heads, engine::GameObject* go, const LeagueWarCityVo& city) {
            heads.createLeagueWarCityHeader(go, headData(city));
        });
}

void LeagueWarManager::updateLeagueWarCityHead(int32_t cityId) {
    if (LeagueWarCityHead* head = cityHead(cityId)) {
        // A city no longer in the list keeps the information its head already has, but the head is
        // still redrawn below.
        if (const LeagueWarCityVo* vo = m_data.getLeagueWarCityVoByCityId(cityId)) {
            head->setInfo(headData(*vo));
        }
        head->updateInfo();
    }
}

void LeagueWarManager::updateCampHeadFocus(int32_t cityId, bool visible) {
    if (LeagueWarCityHead* head = cityHead(cityId)) {
        head->setTargetSp(visible);
    }
}

void LeagueWarManager::clearTargetLevelId() {
    // WarMap knows which city is focused but not how a head shows it, so it calls back with the
    // city and the state to show.
    m_map.clearFocus([this](int32_t city, bool shown) { updateCampHeadFocus(city, shown); });
}

void LeagueWarManager::setFocusToPointId(int32_t cityId, bool mark) {
    // 0 is the value for no city, the same as noFocus in the map's setup, and getSelfForceBigCity
    // returns it when it finds none.
    if (cityId == 0) {
        return;
    }
    // WarMap keeps track of the focused city and calls back for the two things it leaves to this
    // class: switching the mark on a head and placing the camera. The joins pass mark as false, so
    // arriving somewhere does not ask for a mark.
    m_map.focus(
        cityId, mark, [this](int32_t city, bool shown) { updateCampHeadFocus(city, shown); },
        [this](engine::Transform* cameraT, engine::Vector3 pos) { initCameraPosSafely(cameraT, pos); });
}

void LeagueWarManager::initCameraPosSafely(engine::Transform* cameraT, engine::Vector3 pos) {
    // The camp touch can be lacking, or be of another type, in which case the cast gives null.
    // placeCamera is called all the same, with a null touch.
    auto* touch = Global::get<UICenterManager>()
                      ? dynamic_cast<CampTouch*>(Global::get<UICenterManager>()->getCampTouch())
                      : nullptr;
    WarMap::placeCamera(touch, cameraT, pos);
}

} // namespace kt
