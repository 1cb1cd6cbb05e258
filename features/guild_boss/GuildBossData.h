#pragma once
// What the server reports of the guild boss: the bosses left, the current boss and its health, the
// inspires bought, the damage ranking and the seconds left of the bosses' walk; and the place of a
// boss along that walk.
#include "engine/Math.h"
#include "protocol/guild_boss.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kt {

struct GuildBossDamageVo {
    int32_t p_index = 0;
    qz_net::g_boss_d_rank p_damagerank;
};

class GuildBossData {
public:
    // The period over which the bosses walk across the scene, in seconds.
    static constexpr int32_t WALK_SECONDS = 86400;
    // Entries of the damage ranking the main window shows.
    static constexpr size_t UIONLYSHOWROLENUM = 3;

    // Both map messages carry the same fields; `now` is the device's clock in seconds.
    template <class Msg> void takeMapData(const Msg& msg, int32_t now) {
        p_cur_protoid = msg.cur_protoid;
        p_inspire = msg.inspire;
        p_left_hp_percent = msg.left_hp_percent;
        p_boss_level = msg.boss_level;
        p_today_damage = msg.today_damage;
        p_g_boss_d_rank.clear();
        p_g_boss_d_rank.reserve(msg.rank.size());
        for (size_t i = 0; i < msg.rank.size(); ++i) {
            p_g_boss_d_rank.push_back({static_cast<int32_t>(i + 1), msg.rank[i]});
        }
        p_self_damage = msg.self_damage;
        p_index = msg.index;
        m_lefttime = msg.left_sec;
        m_curenttime = now;
    }

    // A boss before the current one, or any boss once all are beaten (current id 0). A boss
    // without a table row is never beaten (and never unlocked): it is not shown.
    bool getBossIsBeated(int32_t bossId) const;
    std::vector<GuildBossDamageVo> getUIShowRankData() const;
    // Seconds left of the walk at `now` (device seconds), never below 0.
    int32_t getBossLeftTime(int32_t now) const;
    // The price of the next inspire, (resource type, amount): the row of the next count, else
    // the row "0"; none (logged) when neither row has both values.
    std::optional<std::pair<int32_t, int32_t>> nextInspirePrice() const;

    int32_t p_leftcount = 0;
    int32_t p_cur_protoid = 0;
    int32_t p_inspire = 0;
    int32_t p_left_hp_percent = 0;
    int32_t p_boss_level = 0;
    int64_t p_today_damage = 0;
    std::vector<GuildBossDamageVo> p_g_boss_d_rank;
    int64_t p_self_damage = 0;
    int32_t p_index = 0;
    int32_t m_lefttime = 0;
    int32_t m_curenttime = 0;
};

// The `order` column of a boss's row; 0 (logged) when the row is missing.
int32_t guildBossOrder(int32_t bossId);

// Where the boss of slot `order` (from 1) stands after `leftSec` seconds left of the walk: from its
// own start marker along x by the first start marker's distance to the end marker, in proportion to
// the time gone. A slot without a start marker stands at the origin.
engine::Vector3 guildBossPlace(int32_t order, const std::vector<engine::Vector3>& starts, engine::Vector3 end,
                               int32_t leftSec);

} // namespace kt
