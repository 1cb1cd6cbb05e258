/*
 * Declares the manager of the guild's queue help, the packet that speaks to the server for it, and
 * the state they leave for others to read. Callers use the manager's thin send methods; answers
 * come back through the recv handlers, which change the data or the open window. Opening goes by
 * way of the server: the request is sent first, and the window appears with the panel that answers
 * it.
 */
#pragma once
// The guild's help with running queues: the player's queues for which the server confirmed a
// request for help (in the order confirmed, a repeat kept), the help pool behind the main
// screen's red dot, the requests, and the help window kept current while it is open.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/guild_help.h"

#include <cstdint>
#include <vector>

namespace kt {

class GuildHelpManager;
class GuildHelpWnd;

// Holds the subscriptions and the outgoing requests. It keeps a pointer to its manager, so it must
// not outlive it.
class GuildHelpPacket : public ManagerPacket<GuildHelpManager> {
public:
    explicit GuildHelpPacket(GuildHelpManager* mgr);
    void send_guild_queue_help_query_c2s();
    void send_guild_queue_help_close_panel_c2s();
    void send_guild_queue_help_do_c2s(int32_t id);
    void send_guild_queue_help_do_all_c2s();
    void send_guild_queue_help_apply_c2s(int32_t queueId);
};

struct GuildHelpData {
    // Repeats are possible: a confirmation is appended without a search, and a deletion takes out
    // one entry.
    std::vector<int32_t> m_applied_queue_ids;
    // Just compared with zero in this class, to decide on the red dot.
    int32_t m_pool_size = 0;
};

// The guild help window, registered at set-up.
void registerGuildHelpWindows();

class GuildHelpManager : public BaseManager<GuildHelpManager> {
public:
    GuildHelpManager();
    ~GuildHelpManager() override;

    // Handlers for the server's messages, subscribed by GuildHelpPacket. Those that concern the
    // lists or the day's contribution do nothing unless the window is open.
    void recv_guild_queue_help_panel_s2c(const qz_net::guild_queue_help_panel_s2c& msg);
    void recv_guild_queue_help_add_s2c(const qz_net::guild_queue_help_add_s2c& msg);
    void recv_guild_queue_help_delete_s2c(const qz_net::guild_queue_help_delete_s2c& msg);
    void recv_guild_queue_help_update_s2c(const qz_net::guild_queue_help_update_s2c& msg);
    void recv_guild_queue_help_be_s2c(const qz_net::guild_queue_help_be_s2c& msg);
    void recv_guild_queue_help_clear_other_s2c(const qz_net::guild_queue_help_clear_other_s2c& msg);
    void recv_guild_queue_help_update_self_s2c(const qz_net::guild_queue_help_update_self_s2c& msg);
    void recv_guild_queue_help_init_s2c(const qz_net::guild_queue_help_init_s2c& msg);
    void recv_guild_queue_help_reinit_s2c(const qz_net::guild_queue_help_reinit_s2c& msg);
    void recv_guild_queue_help_add_applied_s2c(const qz_net::guild_queue_help_add_applied_s2c& msg);
    void recv_guild_queue_help_delete_applied_s2c(const qz_net::guild_queue_help_delete_applied_s2c& msg);
    void recv_guild_queue_help_obt_contribute_update_s2c(const qz_net::guild_queue_help_obt_contribute_update_s2c& msg);
    void recv_guild_queue_help_pool_size_s2c(const qz_net::guild_queue_help_pool_size_s2c& msg);
    void recv_guild_queue_help_do_success_s2c(const qz_net::guild_queue_help_do_success_s2c& msg);
    void recv_guild_queue_help_do_all_success_s2c(const qz_net::guild_queue_help_do_all_success_s2c& msg);

    // Tells whether the server confirmed a request for this queue; a request just sent does not
    // count until then.
    bool getQueueIsHadApplyHelp(int32_t queueId) const;
    // The red dot's answer: a pool of 3 shows it, a pool of 0 hides it.
    bool getTipsVisiable() const { return m_data.m_pool_size != 0; }
    // The daily limit from the tables, or 0 when the row is missing or empty. Callers that divide
    // by it must handle 0.
    static int32_t getHelpMaxNums();
    // Sends a query and returns at once; no window exists yet when the call is over.
    void DoOpenGuildHelpWnd() { m_packet.send_guild_queue_help_query_c2s(); }

    void send_guild_queue_help_apply_c2s(int32_t queueId) { m_packet.send_guild_queue_help_apply_c2s(queueId); }
    void send_guild_queue_help_do_c2s(int32_t id) { m_packet.send_guild_queue_help_do_c2s(id); }
    void send_guild_queue_help_do_all_c2s() { m_packet.send_guild_queue_help_do_all_c2s(); }
    void send_guild_queue_help_close_panel_c2s() { m_packet.send_guild_queue_help_close_panel_c2s(); }

    const GuildHelpData& data() const { return m_data; }
    // Set through the window registration, which is given this member's address. Empty while no
    // window is open, so test it before use.
    engine::Ref<GuildHelpWnd> m_guildhelpwnd;

private:
    void initApplied(const std::vector<int32_t>& ids, int32_t pool);
    // Built first and given this while m_data and m_tips are not yet constructed, so the packet's
    // constructor must not read the manager's state.
    GuildHelpPacket m_packet;
    GuildHelpData m_data;
    // Keeps the red dot's tip source registered.
    engine::Connections m_tips;
};

} // namespace kt
