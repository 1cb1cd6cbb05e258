#include "features/camp/CampManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/login/ServerDataTimeManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

CampManager& campManager() {
    if (Global::campMgr) {
        return *Global::campMgr;
    }
    return *CampManager::Instance();
}

namespace {

using N = CampWndNames;

// The camp windows come with the camp's window feature; until then a reply that would open one
// says so and changes nothing else.
void openCampWindow(std::string_view name, const Args&) {
    LoggerHelper::WarningF("camp: the window {} is not available; the reply only changes the camp's data", name);
}

void hide(std::string_view name) {
    if (Global::popWndMgr) {
        popWindowManager().hide(name, {});
    }
}

} // namespace

CampPacket::CampPacket(CampManager* mgr) : m_mgr(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = CampManager;
    m_subs += d->on(m_mgr, &M::recv_force_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_join_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_appoint_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_left_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_one_key_add_action_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_one_key_add_energy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_donate_success_s2c);
}

namespace {
// Camp ids and positions travel as single bytes; a value outside one is refused before sending.
bool fitsByte(int32_t v, std::string_view what) {
    if (v < 0 || v > 255) {
        LoggerHelper::ErrorF("camp: {} {} does not fit the request; it is not sent", what, v);
        return false;
    }
    return true;
}
} // namespace

void CampPacket::send_force_query_info_c2s(int32_t force) {
    if (fitsByte(force, "camp")) {
        sendRequest(qz_net::force_query_info_c2s(static_cast<uint8_t>(force)), true);
    }
}

void CampPacket::send_force_join_c2s(int32_t force) {
    if (fitsByte(force, "camp")) {
        sendRequest(qz_net::force_join_c2s(static_cast<uint8_t>(force)), true);
    }
}

void CampPacket::send_force_query_rank_c2s() {
    sendRequest(qz_net::force_query_rank_c2s{}, true);
}

void CampPacket::send_force_query_position_list_c2s() {
    sendRequest(qz_net::force_query_position_list_c2s{}, true);
}

void CampPacket::send_force_position_appoint_c2s(int64_t roleid, int32_t target_position) {
    if (fitsByte(target_position, "position")) {
        sendRequest(qz_net::force_position_appoint_c2s(roleid, static_cast<uint8_t>(target_position)), true);
    }
}

void CampPacket::send_force_query_position_left_c2s(int64_t roleid) {
    sendRequest(qz_net::force_query_position_left_c2s(roleid), true);
}

void CampPacket::send_force_donate_c2s(int32_t id) {
    sendRequest(qz_net::force_donate_c2s(id), true);
}

void CampPacket::send_league_war_one_key_add_action_c2s() {
    sendRequest(qz_net::league_war_one_key_add_action_c2s{}, true);
}

void CampPacket::send_league_war_one_key_add_energy_c2s() {
    sendRequest(qz_net::league_war_one_key_add_energy_c2s{}, true);
}

CampManager::CampManager() : m_packet(this) {}

void CampManager::recv_force_error_s2c(const qz_net::force_error_s2c& msg) {
    flyWordManager().showSystemError(msg.err_no);
}

void CampManager::recv_force_init_s2c(const qz_net::force_init_s2c& msg) {
    m_data.initForceData(msg);
}

void CampManager::recv_force_reinit_s2c(const qz_net::force_reinit_s2c& msg) {
    m_data.reinitForceData(msg);
}

void CampManager::recv_force_update_s2c(const qz_net::force_update_s2c& msg) {
    m_data.updateForceData(msg);
}

void CampManager::recv_force_position_update_s2c(const qz_net::force_position_update_s2c& msg) {
    m_data.updatePosition(msg.position);
}

void CampManager::recv_force_position_list_s2c(const qz_net::force_position_list_s2c& msg) {
    openCampWindow(N::POSITION_LIST, Args{0, msg});
}

void CampManager::onReceMainlandPositionList(const qz_net::mainland_position_list_s2c& msg) {
    openCampWindow(N::POSITION_LIST, Args{1, msg});
}

void CampManager::recv_force_info_s2c(const qz_net::force_info_s2c& msg) {
    openCampWindow(N::INFO, Args{msg});
}

void CampManager::recv_force_join_success_s2c(const qz_net::force_join_success_s2c&) {
    flyWordManager().showSystemTipsWithLanguageKey("FORCE_JOIN_SUCCESS_TIP_STR");
    hide(N::INFO);
    hide(N::JOIN);
    LoggerHelper::Warning("camp: the camp map is not available; the joined camp is not shown on it");
}

void CampManager::recv_force_rank_s2c(const qz_net::force_rank_s2c& msg) {
    openCampWindow(N::JOIN, Args{1, msg});
}

void CampManager::recv_force_position_appoint_success_s2c(const qz_net::force_position_appoint_success_s2c&) {
    flyWordManager().showSystemTipsWithLanguageKey("FORCE_APPOINT_SUCCESS_TIP_STR");
    hide(N::APPOINT);
    hide(N::POSITION_LIST);
    hide("CheckRoleWnd");
    hide("LeaguePositionActionWnd");
}

void CampManager::recv_force_position_left_s2c(const qz_net::force_position_left_s2c& msg) {
    openCampWindow(N::APPOINT, Args{msg});
}

void CampManager::recv_league_war_one_key_add_action_success_s2c(
    const qz_net::league_war_one_key_add_action_success_s2c&) {
    flyWordManager().showSystemTipsWithLanguageKey("LEAGUEWAR_ONEKEY_ADDACTION_SUCCESS_STR");
    hide(N::SUPPLE_UNENOUGH);
}

void CampManager::recv_league_war_one_key_add_energy_success_s2c(
    const qz_net::league_war_one_key_add_energy_success_s2c&) {
    flyWordManager().showSystemTipsWithLanguageKey("LEAGUEWAR_ONEKEY_ADDENERGY_SUCCESS_STR");
    hide(N::SUPPLE_UNENOUGH);
}

void CampManager::recv_force_donate_success_s2c(const qz_net::force_donate_success_s2c&) {
    flyWordManager().showSystemTipsWithLanguageKey("FORCE_DONATE_SUCCESS_STR");
}

int32_t CampManager::getLeftCdJoinTime() const {
    const int32_t now = Global::servertimeMgr ? Global::servertimeMgr->getCurrentTimeStamp() : 0;
    return m_data.getLeftCdJoinTime(now);
}

bool CampManager::getIshaveCompetence(OptType type) const {
    return m_data.getIsHaveForce() && CampRights::positionHas(m_data.getMySelfPosition(), type);
}

bool CampManager::getIshaveCompetenceToPosition(OptType type, int32_t position) const {
    return m_data.getIsHaveForce() && CampRights::positionOver(m_data.getMySelfPosition(), position, type);
}

} // namespace kt
