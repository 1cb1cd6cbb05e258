#pragma once
// The guild on the player state's test set-up: the guild tables written in one place, the guild
// manager in the registry, and members and guild records written in one line.
#include "engine/Time.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "features/items/ItemServices.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <cstddef>
#include <string>

namespace kt::testing {

// Positions by their order: 1 leader (1), 2 (2), 4 (3, may kick), 5 (3), 3 (4), 6 a member (5).
// Badges 1 and 2 are free, 3 costs 50 of item 4; badge 2 has an effect.
inline constexpr const char* GUILD_TABLES = R"({
  "guild_pos_proto": {
    "1": {"name": "Leader", "competence": [1, 2, 3, 6, 10, 11], "order": 1},
    "2": {"name": "Second", "competence": [1, 3, 6], "order": 2},
    "3": {"name": "Third", "competence": [], "order": 4},
    "4": {"name": "Fourth", "competence": [2], "order": 3},
    "5": {"name": "Fifth", "competence": [], "order": 3},
    "6": {"name": "Member", "competence": [], "order": 5}
  },
  "guild_level_proto": {"1": {"maxnum": 20}, "2": {"maxnum": 25}, "3": {"maxnum": 30}},
  "guild_common_proto": {"1": {"create_cost_type": 4, "create_cost": 200, "autodis_time": 200000,
                               "autodis_level": 2}},
  "guild_func_proto": {"1": {"openlevel": 3, "unopen_des": "WAR_LOCKED"}, "2": {"openlevel": 5}},
  "guild_badge_proto": {
    "1": {"icon": "badge_a", "cost_type": 0},
    "2": {"icon": "badge_b", "effect": "glow", "cost_type": 0},
    "3": {"icon": "badge_c", "cost_type": 4, "cost_count": 50}
  },
  "guild_donate_proto": {"2": {"contribution": 30, "addexp": 40}},
  "res_type_proto": {"3": {"des": "Money"}, "4": {"des": "Gold"}},
  "funcopen_proto": {"21": {"level": 0}}
})";

inline qz_net::guild_member_info guildMember(int64_t roleId, int32_t position) {
    qz_net::guild_member_info m;
    m.roleid = roleId;
    m.role.roleid = roleId;
    m.position = position;
    return m;
}

inline qz_net::gbase_info guildRec(int64_t id, std::string name, int32_t badge = 1) {
    qz_net::gbase_info g;
    g.guildid = id;
    g.guildname = std::move(name);
    g.badge = badge;
    g.guild_level = 1;
    g.leaderid = 900 + id;
    g.leadername = "Leader" + std::to_string(id);
    g.member_count = 4;
    g.total_fightforce = 5000;
    return g;
}

class GuildTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(GUILD_TABLES);
        GuildHooks::reset();
        // The item tips of the price sprites: the client's own wiring, left by an end-to-end test
        // of the same program, is not this set-up's.
        ItemHooks::reset();
        Global::install<GuildManager>();
    }
    void TearDown() override {
        GuildHooks::reset();
        PlayerTest::TearDown();
    }
    GuildManager& guild() { return *Global::get<GuildManager>(); }
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    // How often a request of that name went out (logged as not sent, with no server).
    static size_t sendsOf(const std::string& name) { return static_cast<size_t>(sends(name)); }
    void joinGuild(int64_t id, int32_t position, int32_t level = 1) {
        qz_net::guild_init_s2c init;
        init.guildid = id;
        init.guildname = "Guild" + std::to_string(id);
        init.position = position;
        init.guild_level = level;
        init.welfare_stat = 1;
        receive(init);
    }
};

} // namespace kt::testing
