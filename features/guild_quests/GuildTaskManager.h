/*
 * Ties the network to the guild quest windows: the manager owns both the packet object, which
 * sends and subscribes, and the quest data, which its handlers change. Windows send through the
 * manager's forwarding methods and read the lists through a const reference. The window references
 * are empty while a window is not open, so handlers test them before use.
 */
#pragma once
// The guild quests' manager: the quest lists, the eight requests and every reply and push, and
// the two red dots the guild asks for (an accepted quest that may be delivered, a dispatched one
// whose reward waits). The quest window opens on the answer to the can-accept query.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_quests/GuildTaskData.h"
#include "net/ManagerPacket.h"

#include <cstdint>

namespace kt {

// Declared ahead because the packet's base class names the manager before it is defined.
class GuildTaskManager;
class GuildTaskWnd;
class GuildTaskDisWnd;

// The manager pointer and the subscription store used by the constructor come from the base class.
class GuildTaskPacket : public ManagerPacket<GuildTaskManager> {
public:
    explicit GuildTaskPacket(GuildTaskManager* mgr);
    void send_guild_q_can_accept_list_c2s();
    void send_guild_q_refresh_dispatch_c2s();
    void send_guild_q_dispatch_c2s(int32_t id, int32_t count);
    void send_guild_q_accept_c2s(int64_t questid);
    void send_guild_q_abandon_c2s(int64_t questid);
    void send_guild_q_delivery_c2s(int64_t questid);
    void send_guild_q_recv_dispatched_rewards_c2s(int64_t questid);
    void send_guild_q_recv_all_dispatched_rewards_c2s();
};

class GuildTaskManager : public BaseManager<GuildTaskManager> {
public:
    // The name under which the manager opens its quest window.
    static constexpr std::string_view TASK_WND = WndNameDefine::GUILD_TASK_WND_NAME;

    GuildTaskManager();

    bool getIshaveMyAcceptFin() const;
    bool getIshaveMyDisFin() const;
    // The guild's dot refreshes reach the open quest window.
    void updateTipVisible(int32_t type);
    // Also usable while the window is open: the answer then turns it to the can-accept tab.
    void openWnd() { send_guild_q_can_accept_list_c2s(); }

    // These forwards keep m_packet private while letting the windows send.
    void send_guild_q_can_accept_list_c2s() { m_packet.send_guild_q_can_accept_list_c2s(); }
    void send_guild_q_refresh_dispatch_c2s() { m_packet.send_guild_q_refresh_dispatch_c2s(); }
    void send_guild_q_dispatch_c2s(int32_t id, int32_t count) { m_packet.send_guild_q_dispatch_c2s(id, count); }
    void send_guild_q_accept_c2s(int64_t questid) { m_packet.send_guild_q_accept_c2s(questid); }
    void send_guild_q_abandon_c2s(int64_t questid) { m_packet.send_guild_q_abandon_c2s(questid); }
    void send_guild_q_delivery_c2s(int64_t questid) { m_packet.send_guild_q_delivery_c2s(questid); }
    void send_guild_q_recv_dispatched_rewards_c2s(int64_t questid) {
        m_packet.send_guild_q_recv_dispatched_rewards_c2s(questid);
    }
    void send_guild_q_recv_all_dispatched_rewards_c2s() { m_packet.send_guild_q_recv_all_dispatched_rewards_c2s(); }

    // Public because the packet, a separate class, takes the handlers' addresses to subscribe
    // them.
    void recv_guild_q_init_s2c(const qz_net::guild_q_init_s2c& msg);
    void recv_guild_q_update_s2c(const qz_net::guild_q_update_s2c& msg);
    void recv_guild_q_can_accept_list_s2c(const qz_net::guild_q_can_accept_list_s2c& msg);
    void recv_guild_q_refresh_dispatch_s2c(const qz_net::guild_q_refresh_dispatch_s2c& msg);
    void recv_guild_q_dispatch_success_s2c(const qz_net::guild_q_dispatch_success_s2c& msg);
    void recv_guild_q_can_dispatch_update_s2c(const qz_net::guild_q_can_dispatch_update_s2c& msg);
    void recv_guild_q_delete_add_can_dispatch_s2c(const qz_net::guild_q_delete_add_can_dispatch_s2c& msg);
    void recv_guild_q_accept_success_s2c(const qz_net::guild_q_accept_success_s2c& msg);
    void recv_guild_q_delete_can_accept_s2c(const qz_net::guild_q_delete_can_accept_s2c& msg);
    void recv_guild_q_add_dispatched_s2c(const qz_net::guild_q_add_dispatched_s2c& msg);
    void recv_guild_q_add_accepted_s2c(const qz_net::guild_q_add_accepted_s2c& msg);
    void recv_guild_q_update_status_s2c(const qz_net::guild_q_update_status_s2c& msg);
    void recv_guild_q_delete_dispatched_s2c(const qz_net::guild_q_delete_dispatched_s2c& msg);
    void recv_guild_q_delivery_success_s2c(const qz_net::guild_q_delivery_success_s2c& msg);
    void recv_guild_q_delete_accepted_s2c(const qz_net::guild_q_delete_accepted_s2c& msg);
    void recv_guild_q_dispatched_rewards_s2c(const qz_net::guild_q_dispatched_rewards_s2c& msg);
    void recv_guild_q_all_dispatched_rewards_s2c(const qz_net::guild_q_all_dispatched_rewards_s2c& msg);

    // The quest window keeps a pointer to this object, so the lists are to be changed in place,
    // and the manager has to outlive the window's use of them.
    const GuildTaskData& data() const { return m_data; }

    // Public because registerGuildTaskWindows passes the addresses of these members to the window
    // registration.
    engine::Ref<GuildTaskWnd> m_wnd;
    engine::Ref<GuildTaskDisWnd> m_diswnd;

private:
    // Built before m_data, as members follow their declared order. Its constructor may therefore
    // keep the manager pointer and subscribe, but must not handle a message yet.
    GuildTaskPacket m_packet;
    GuildTaskData m_data;
};

// The quest window and the dispatch window by name, opened and closed by the window manager.
void registerGuildTaskWindows();

} // namespace kt
