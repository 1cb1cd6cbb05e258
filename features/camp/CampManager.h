/*
 * Splits the camp's network work in two: a packet object sends the requests, and a manager
 * receives the replies and holds the camp state. Callers use the manager alone, whose send
 * functions pass their arguments unchanged to the packet member. Replies come in through the recv
 * functions, and the simple getters read the one CampData the manager owns. The open windows are
 * kept as public Refs, so code that includes a window's own header can reach that window through
 * the manager.
 */
#pragma once
// The camps of the war map: the player's camp, position and last join kept from the server, the
// camp requests, the replies that open the camp windows, and the camp rights that the league, the
// league war and the letter board ask.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/CampDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/camp/CampData.h"
#include "net/ManagerPacket.h"
#include "protocol/camp.h"
#include "protocol/league_war_gathering.h"
#include "protocol/mainland.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

// Declarations are enough for the packet's base class and the Ref members; code that calls into a
// window must include that window's header.
class CampManager;
class CampJoinWnd;
class CampInfoWnd;
class CampDonateWnd;
class CampPositionListWnd;
class CampAppointWnd;
class CampSupplementWnd;
class CampSuppleunEnougthWnd;

// Defined ahead of the manager because the manager holds it by value, which needs the complete
// type.
class CampPacket : public ManagerPacket<CampManager> {
public:
    explicit CampPacket(CampManager* mgr);
    void send_force_query_info_c2s(int32_t force);
    void send_force_join_c2s(int32_t force);
    void send_force_query_rank_c2s();
    void send_force_query_position_list_c2s();
    // The role id is 64-bit and comes first, the position is 32-bit and comes second. Swapped
    // arguments would still convert implicitly, so the compiler may not report them.
    void send_force_position_appoint_c2s(int64_t roleid, int32_t target_position);
    void send_force_query_position_left_c2s(int64_t roleid);
    void send_force_donate_c2s(int32_t id);
    void send_league_war_one_key_add_action_c2s();
    void send_league_war_one_key_add_energy_c2s();
};

class CampManager : public BaseManager<CampManager> {
public:
    using OptType = CampDefine::CampOptType;

    CampManager();
    ~CampManager() override;

    void recv_force_init_s2c(const qz_net::force_init_s2c& msg);
    void recv_force_reinit_s2c(const qz_net::force_reinit_s2c& msg);
    void recv_force_update_s2c(const qz_net::force_update_s2c& msg);
    void recv_force_position_list_s2c(const qz_net::force_position_list_s2c& msg);
    void recv_force_position_update_s2c(const qz_net::force_position_update_s2c& msg);
    void recv_force_info_s2c(const qz_net::force_info_s2c& msg);
    void recv_force_join_success_s2c(const qz_net::force_join_success_s2c& msg);
    void recv_force_rank_s2c(const qz_net::force_rank_s2c& msg);
    void recv_force_position_appoint_success_s2c(const qz_net::force_position_appoint_success_s2c& msg);
    void recv_force_position_left_s2c(const qz_net::force_position_left_s2c& msg);
    void recv_league_war_one_key_add_action_success_s2c(const qz_net::league_war_one_key_add_action_success_s2c&);
    void recv_league_war_one_key_add_energy_success_s2c(const qz_net::league_war_one_key_add_energy_success_s2c&);
    void recv_force_donate_success_s2c(const qz_net::force_donate_success_s2c& msg);
    // The mainland throne's position list for the second tab of the position window; the player's
    // mainland position is the mainland's own (the league war's).
    void recv_mainland_position_list_s2c(const qz_net::mainland_position_list_s2c& msg) {
        // Passes straight on, so a direct call to onReceMainlandPositionList does the same work as
        // the reply.
        onReceMainlandPositionList(msg);
    }

    void send_force_query_info_c2s(int32_t force) { m_packet.send_force_query_info_c2s(force); }
    void send_force_join_c2s(int32_t force) { m_packet.send_force_join_c2s(force); }
    void send_force_query_rank_c2s() { m_packet.send_force_query_rank_c2s(); }
    void send_force_query_position_list_c2s() { m_packet.send_force_query_position_list_c2s(); }
    void send_force_position_appoint_c2s(int64_t roleid, int32_t target_position) {
        m_packet.send_force_position_appoint_c2s(roleid, target_position);
    }
    void send_force_query_position_left_c2s(int64_t roleid) { m_packet.send_force_query_position_left_c2s(roleid); }
    void send_force_donate_c2s(int32_t id) { m_packet.send_force_donate_c2s(id); }
    void send_league_war_one_key_add_action_c2s() { m_packet.send_league_war_one_key_add_action_c2s(); }
    void send_league_war_one_key_add_energy_c2s() { m_packet.send_league_war_one_key_add_energy_c2s(); }
    int32_t getMainlandPosition() const;
    // The mainland's king holds its position 1.
    bool getIsMainlandKing() const { return getMainlandPosition() == 1; }

    bool getIsHaveForce() const { return m_data.getIsHaveForce(); }
    int32_t getMySelfForce() const { return m_data.getMySelfForce(); }
    int32_t getMySelfPosition() const { return m_data.getMySelfPosition(); }
    // Against the server clock (0 while it is unknown).
    int32_t getLeftCdJoinTime() const;
    // An unknown server clock makes the time left 0, so the answer is then false: not in cooldown.
    // With 30 left it is true.
    bool getIsInJoinCd() const { return getLeftCdJoinTime() > 0; }
    bool getIshaveCompetence(OptType type) const;
    bool getIshaveCompetenceToPosition(OptType type, int32_t position) const;
    // Depends on the asked right alone, not on the player's camp or position.
    std::vector<int32_t> getOptList(OptType type) const { return CampRights::positionsWith(type); }
    // The mainland manager's position list, for the position list window's second tab.
    void onReceMainlandPositionList(const qz_net::mainland_position_list_s2c& msg);

    // Gives the live state by reference: a change made through it shows at once in getIsHaveForce,
    // getMySelfForce and getMySelfPosition.
    CampData& data() { return m_data; }
    const CampData& data() const { return m_data; }

    // Test a Ref before using it, as the appointment window's cell callback does with the Ref it
    // holds to that window.
    engine::Ref<CampJoinWnd> m_joinwnd;
    engine::Ref<CampInfoWnd> m_campinfownd;
    engine::Ref<CampDonateWnd> m_donatewnd;
    engine::Ref<CampPositionListWnd> m_camplistwnd;
    engine::Ref<CampAppointWnd> m_campappointwnd;
    engine::Ref<CampSupplementWnd> m_campsupplementwnd;
    engine::Ref<CampSuppleunEnougthWnd> m_campsuppleenougthwnd;

private:
    void registerWindows();

    // Declared before m_data, so it is constructed first and destroyed last. The packet's
    // constructor takes the manager pointer but must not read the camp data through it, which does
    // not exist yet at that moment.
    CampPacket m_packet;
    CampData m_data;
};

} // namespace kt
