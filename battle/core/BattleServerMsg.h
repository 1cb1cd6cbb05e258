#pragma once
// The game server's battle messages that the flow forwards to the core during the fight. They are
// applied on top of the local simulation, between steps, and are never recorded: a battle that
// took one cannot be replayed to the same end.
#include "protocol/battle_duel.h"
#include "protocol/battle_team_live.h"

#include <variant>

namespace kt {

using BattleServerMsg =
    std::variant<qz_net::start_sing_s2c, qz_net::skill_fly_s2c, qz_net::skill_add_buff_s2c,
                 qz_net::skill_remove_buff_s2c, qz_net::skill_interrupt_s2c, qz_net::skill_proc_buffeffect_s2c,
                 qz_net::create_dynamic_monster_s2c, qz_net::battle_object_update_s2c, qz_net::be_killed_s2c,
                 qz_net::be_battle_end_s2c>;

} // namespace kt
