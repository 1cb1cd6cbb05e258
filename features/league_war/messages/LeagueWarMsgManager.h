/*
 * Declares the manager, the packet object that speaks to the network for it, and the records they
 * fill. Calls on the manager pass through the packet to the server, and replies come back into its
 * recv_ methods. The tags live in LeagueWarMsgData, and the tip queries are answered from there.
 */
#pragma once
// The camp's letter box: the two "something new" flags the server keeps (board and war events),
// the letter box and board requests, posting on the board, and the pushed board messages handed
// to the windows that show the board.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/LeagueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/settings/BaseTranslatVo.h"
#include "net/ManagerPacket.h"
#include "protocol/camp.h"
#include "protocol/league_war_report.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

class LeagueWarMsgManager;
class LeagueWarMsgWnd;

class LeagueWarMsgData {
public:
    void initData(const qz_net::force_letter_init_s2c& msg) { _initData(msg.board_tag, msg.event_tag); }
    void reinitData(const qz_net::force_letter_reinit_s2c& msg) { _initData(msg.board_tag, msg.event_tag); }
    // Replaces both tags together, so no older value survives a repeated start.
    void _initData(int32_t board_tag, int32_t event_tag) {
        m_board_tag = board_tag;
        m_event_tag = event_tag;
    }
    void updateBoardTag(int32_t v) { m_board_tag = v; }
    void updateEventTag(int32_t v) { m_event_tag = v; }
    // Only the value 1 means something new; 0 or 2 both read as nothing new.
    bool getIsHaveNewMessage() const { return m_board_tag == 1; }
    bool getIsHaveNewEvent() const { return m_event_tag == 1; }

    int32_t m_board_tag = 0;
    int32_t m_event_tag = 0;
};

// One board message, translatable.
class LeagueWarMsgBoardVo : public BaseTranslatVo {
public:
    // The members are filled before the constructor's body runs, which the key needs, as it is
    // hashed from them.
    explicit LeagueWarMsgBoardVo(const qz_net::force_board& b);
    int32_t p_id = 0;
    qz_net::display_role p_role;
    // The text as received, which goes into the key. The board cell draws the base record's
    // content instead.
    std::string p_content;
    int32_t p_mainland_position = 0;
    int32_t p_force_position = 0;
    int32_t p_timestamp = 0;
};

struct LeagueWarMsgWarEventVo {
    explicit LeagueWarMsgWarEventVo(const qz_net::l_war_event& e)
        : p_id(e.id), p_city(e.city), p_faction(e.faction), p_cur_member_count(e.cur_member_count),
          p_timestamp(e.timestamp) {}
    // Faction 1 is the attacking side; any other value is not an attack.
    bool getIsAttack() const { return p_faction == 1; }
    int32_t p_id = 0;
    int32_t p_city = 0;
    int32_t p_faction = 0;
    int32_t p_cur_member_count = 0;
    int32_t p_timestamp = 0;
};

class LeagueWarMsgPacket : public ManagerPacket<LeagueWarMsgManager> {
public:
    // Registers handlers that point at the manager, so the manager must outlive the packet; being
    // its member ensures that.
    explicit LeagueWarMsgPacket(LeagueWarMsgManager* mgr);
    void send_force_letter_check_c2s();
    void send_force_letter_check_board_c2s();
    void send_force_letter_add_board_message_c2s(const std::string& content);
};

class LeagueWarMsgManager : public BaseManager<LeagueWarMsgManager> {
public:
    using TipType = LeagueDefine::LeagueWarLetterTipType;
    static constexpr std::string_view MSG_WND = WndNameDefine::LEAGUEWARMSG_WND_NAME;

    LeagueWarMsgManager();

    void recv_force_letter_init_s2c(const qz_net::force_letter_init_s2c& msg);
    void recv_force_letter_reinit_s2c(const qz_net::force_letter_reinit_s2c& msg);
    void recv_force_letter_board_tag_update_s2c(const qz_net::force_letter_board_tag_update_s2c& msg);
    void recv_force_letter_event_tag_update_s2c(const qz_net::force_letter_event_tag_update_s2c& msg);
    void recv_force_letter_content_s2c(const qz_net::force_letter_content_s2c& msg);
    void recv_force_letter_board_message_s2c(const qz_net::force_letter_board_message_s2c& msg);
    void recv_force_letter_add_board_message_s2c(const qz_net::force_letter_add_board_message_s2c& msg);
    // Nothing is left to do on success: the panel empties its box on sending, and rows come with
    // the add message.
    void recv_force_letter_add_board_message_success_s2c(const qz_net::force_letter_add_board_message_success_s2c&) {}

    void send_force_letter_check_c2s() { m_packet.send_force_letter_check_c2s(); }
    void send_force_letter_check_board_c2s() { m_packet.send_force_letter_check_board_c2s(); }
    void send_force_letter_add_board_message_c2s(const std::string& content) {
        m_packet.send_force_letter_add_board_message_c2s(content);
    }

    // One tip stands for both tags, so either being 1 is enough: 0 and 1 give true, 0 and 0 false.
    bool getTipVisible() const { return m_data.m_board_tag == 1 || m_data.m_event_tag == 1; }
    bool getIsHaveNewMessage() const { return m_data.getIsHaveNewMessage(); }
    bool getIsHaveNewEvent() const { return m_data.getIsHaveNewEvent(); }
    void updateTipVisible(TipType type);

    LeagueWarMsgData& data() { return m_data; }
    // Null while no letter window exists, so test it before use.
    engine::Ref<LeagueWarMsgWnd> m_msgwnd;

private:
    // Declared before m_data and therefore built first; its constructor may keep the manager's
    // pointer but must not read the tags.
    LeagueWarMsgPacket m_packet;
    LeagueWarMsgData m_data;
    // Holds the tip source's registration. That source finds the manager through Global instead of
    // capturing this.
    engine::Connections m_tips;
};

} // namespace kt
