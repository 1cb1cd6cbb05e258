#pragma once
// The battle manager's message endpoint: the handlers of the battle messages the server pushes,
// and the battle requests.
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/base_message.h"
#include "protocol/battle_team_live.h"

#include <cstdint>
#include <vector>

namespace kt {

class BattleManager;

class BattlePacket : public ManagerPacket<BattleManager> {
public:
    explicit BattlePacket(BattleManager* mgr);

    void send_battle_result_c2s(uint8_t result, const std::vector<qz_net::skill_seq>& skills,
                                const std::vector<int32_t>& battle_starttime_list);
    void send_group_outpost_result_c2s();
    void send_battle_quit_c2s();
    void send_instance_leave_c2s(int32_t iffinish);
    void send_set_auto_battle_c2s(bool isAuto);
    void send_start_attack_c2s(int32_t skillid);
    void send_update_loading_c2s(uint8_t percent);
    void send_outpost_hint_list_test_c2s();
    void send_outpost_hint_test_c2s(int64_t id);
};

} // namespace kt
