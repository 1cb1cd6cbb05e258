/*
 * Binds the battle messages the server pushes to the manager's handlers and turns the manager's
 * calls into outgoing messages. The constructor does all the subscribing. Outgoing traffic takes
 * two paths: auto battle, attack and loading progress go straight to the network manager through
 * sendTcp, the others through sendRequest. No battle state is kept here, so the caller decides
 * when a message makes sense.
 */
#include "battle/flow/BattlePacket.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "protocol/instance_map_join.h"
#include "protocol/item_use_training.h"
#include "protocol/team_instance.h"

namespace kt {

namespace {

void sendTcp(const qz_net::base_message& msg) {
    // Without a network manager the message is logged by name and dropped; nothing queues it for
    // later.
    if (!Global::get<NetWorkManager>()) {
        LoggerHelper::ErrorF("battle: no network manager; {} not sent", msg.messageName());
        return;
    }
    Global::get<NetWorkManager>()->SendNorTcpMsg(msg);
}

} // namespace

// The handlers are bound to the raw manager pointer. The manager owns this packet, and the
// subscriptions are collected in m_subs.
BattlePacket::BattlePacket(BattleManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_instance_leave_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_outpost_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_battle_set_offline_s2c);
    m_subs += d->on(m_mgr, &M::recv_update_loading_s2c);
    // From here to recv_be_battle_end_s2c the handlers all forward to procBattleMsg.
    m_subs += d->on(m_mgr, &M::recv_start_sing_s2c);
    m_subs += d->on(m_mgr, &M::recv_skill_fly_s2c);
    m_subs += d->on(m_mgr, &M::recv_skill_add_buff_s2c);
    m_subs += d->on(m_mgr, &M::recv_skill_remove_buff_s2c);
    m_subs += d->on(m_mgr, &M::recv_skill_interrupt_s2c);
    m_subs += d->on(m_mgr, &M::recv_skill_proc_buffeffect_s2c);
    m_subs += d->on(m_mgr, &M::recv_create_dynamic_monster_s2c);
    m_subs += d->on(m_mgr, &M::recv_battle_object_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_be_killed_s2c);
    m_subs += d->on(m_mgr, &M::recv_be_battle_end_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_hint_list_test_s2c);
    m_subs += d->on(m_mgr, &M::recv_outpost_hint_test_s2c);
}

void BattlePacket::send_battle_result_c2s(uint8_t result, const std::vector<qz_net::skill_seq>& skills,
                                          const std::vector<int32_t>& battle_starttime_list) {
    // The message takes the skills before the result, the reverse of this method's parameters.
    sendRequest(qz_net::battle_result_c2s(skills, result, battle_starttime_list), true);
}

void BattlePacket::send_group_outpost_result_c2s() {
    sendRequest(qz_net::group_outpost_result_c2s(), true);
}

void BattlePacket::send_battle_quit_c2s() {
    sendRequest(qz_net::battle_quit_c2s(), false);
}

void BattlePacket::send_instance_leave_c2s(int32_t iffinish) {
    sendRequest(qz_net::instance_leave_c2s(iffinish), true);
}

void BattlePacket::send_set_auto_battle_c2s(bool isAuto) {
    // On is sent as 2 and off as 1, so 0 is never sent.
    sendTcp(qz_net::set_auto_battle_c2s(isAuto ? 2 : 1));
}

void BattlePacket::send_start_attack_c2s(int32_t skillid) {
    sendTcp(qz_net::start_attack_c2s(skillid));
}

void BattlePacket::send_update_loading_c2s(uint8_t percent) {
    sendTcp(qz_net::update_loading_c2s(percent));
}

void BattlePacket::send_outpost_hint_list_test_c2s() {
    sendRequest(qz_net::outpost_hint_list_test_c2s(), false);
}

void BattlePacket::send_outpost_hint_test_c2s(int64_t id) {
    sendRequest(qz_net::outpost_hint_test_c2s(id), false);
}

} // namespace kt
