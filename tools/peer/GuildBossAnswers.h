#pragma once
// The peer's guild boss: the bosses left sent with the world initialisation; the map (the current
// boss, its health, the walk's seconds left and the damage ranking) answered for an enter and a
// refresh alike; a challenge fought here: the recorded battle played back, its damage taken off the
// boss and added to the player's place in the ranking, a kill moving on to the next boss (pushed
// as the count of bosses left), the stamina used pushed, and the rewards given to the player's
// stock and sent during the battle; sweeps answered with one result per time, the same damage and
// rewards each; inspires counted; the guilds' kill ranking as arranged. Refusals (no current boss,
// not the current boss, too little stamina) answer the family's error. What the client sent is
// kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_boss.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerGuildBossWorld {
    // The bosses in their order; the current one is `bosses[current]`, none past the end.
    std::vector<int32_t> bosses;
    size_t current = 0;
    int32_t hpPercent = 100;
    int32_t bossLevel = 1;
    int32_t leftSec = 86400;
    int32_t inspire = 0;
    // The ranking without the player, and the player as ranked in it.
    std::vector<qz_net::g_boss_d_rank> others;
    int64_t selfDamage = 0;
    int64_t todayDamage = 0;
    std::string selfName = "Self";
    // What one fight (or one sweep) does: the share of the boss's health it takes and its damage.
    int32_t hpPerFight = 40;
    int64_t damagePerFight = 1000;
    std::vector<qz_net::rw> rewards;
    qz_net::battle_data battle;
    int32_t stamina = 60;
    int32_t staminaPerFight = 5;
    int64_t money = 5000;
    std::vector<qz_net::g_boss_k_rank> killRank;
    qz_net::g_boss_k_rank selfGuildRank;
    // What the client sent, in order.
    int32_t enters = 0;
    int32_t refreshes = 0;
    std::vector<int32_t> challenges;
    std::vector<std::pair<int32_t, int32_t>> sweeps;
    int32_t killRankQueries = 0;

    int32_t currentBoss() const { return current < bosses.size() ? bosses[current] : 0; }
    int32_t leftCount() const { return current < bosses.size() ? static_cast<int32_t>(bosses.size() - current) : 0; }
};

class GuildBossAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_BOSS = 22501;
    static constexpr int32_t NOT_CURRENT = 22502;
    static constexpr int32_t NO_STAMINA = 22503;

    explicit GuildBossAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GuildBossAnswers();
    GuildBossAnswers(const GuildBossAnswers&) = delete;
    GuildBossAnswers& operator=(const GuildBossAnswers&) = delete;

    void with(const std::function<void(PeerGuildBossWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    template <class M> std::shared_ptr<M> map() const;
    Replies onChallenge(const std::vector<uint8_t>& packet);
    Replies onSweep(const std::vector<uint8_t>& packet);
    // One fight's effect on the world, and the pushes it makes (under the lock).
    Replies fight(int32_t times);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGuildBossWorld m_world;
};

} // namespace kt::peer
