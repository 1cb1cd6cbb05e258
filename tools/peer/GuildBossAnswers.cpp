/*
 * Answers the guild boss requests from one in-memory world, which every handler reads or changes
 * under `m_mu`. The constructor registers the handlers with the peer and, when a world is given, a
 * login part that takes over the player's name and sends the bosses left. Enter and refresh both
 * build their reply through `map`. Challenges and sweeps check their conditions first, then let
 * `fight` change the world and collect the pushes, and append their own result messages after
 * those.
 */
#include "tools/peer/GuildBossAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

constinit const PeerFamily GuildBossAnswers::family{
    .name = "guild_boss",
    .install = [](PeerFamilies& f) { f.make<GuildBossAnswers>(f.peer(), &f.world()); },
};

// The handlers and the login part capture `this`, so the object has to outlive their use. Without
// a world only the request handlers are registered, and the name in the ranking stays the one the
// arranged world holds.
GuildBossAnswers::GuildBossAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::guild_boss_enter_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.enters;
        return Replies{map<qz_net::guild_boss_enter_map_s2c>()};
    });
    peer.onRequest(qz_net::guild_boss_refresh_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.refreshes;
        return Replies{map<qz_net::guild_boss_refresh_map_s2c>()};
    });
    peer.onRequest(qz_net::guild_boss_query_kill_rank_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.killRankQueries;
        auto m = std::make_shared<qz_net::guild_boss_kill_rank_list_s2c>();
        m->rank = m_world.killRank;
        m->self_guild_rank_info = m_world.selfGuildRank;
        return Replies{m};
    });
    peer.onRequest(qz_net::guild_boss_inspire_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        // Each request raises the count by one with no price or limit, and the new count is sent
        // ahead of the success.
        ++m_world.inspire;
        auto update = std::make_shared<qz_net::guild_boss_inspire_update_s2c>();
        update->inspire = m_world.inspire;
        return Replies{update, std::make_shared<qz_net::guild_boss_inspire_success_s2c>()};
    });
    peer.onRequest(qz_net::guild_boss_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onChallenge(packet); });
    peer.onRequest(qz_net::guild_boss_sweep_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onSweep(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) {
                                {
                                    // The inner block releases `m_mu` before `initMessages` locks
                                    // it again; the mutex is not recursive, so holding it across
                                    // the call would deadlock.
                                    std::lock_guard own(m_mu);
                                    m_world.selfName = role.name;
                                }
                                return initMessages();
                            }});
    }
}

// Replaces the login part with an empty one, since the registered one captures `this` and would
// dangle after destruction.
GuildBossAnswers::~GuildBossAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void GuildBossAnswers::with(const std::function<void(PeerGuildBossWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> GuildBossAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::guild_boss_init_s2c>();
    init->left_count = m_world.leftCount();
    return {init};
}

// Fills the fields that the enter and refresh replies share, so `M` can be either message. It
// takes no lock itself: the caller must hold `m_mu`.
template <class M> std::shared_ptr<M> GuildBossAnswers::map() const {
    const PeerGuildBossWorld& w = m_world;
    auto m = std::make_shared<M>();
    m->cur_protoid = w.currentBoss();
    m->inspire = w.inspire;
    m->boss_level = w.bossLevel;
    m->today_damage = w.todayDamage;
    // After the last boss falls `hpPercent` stands at 100 again, so without a current boss the
    // health is sent as 0 instead.
    m->left_hp_percent = w.currentBoss() ? w.hpPercent : 0;
    m->self_damage = w.selfDamage;
    m->left_sec = w.leftSec;
    // The ranking by damage, the player among the others once the player has done any.
    std::vector<qz_net::g_boss_d_rank> rank = w.others;
    if (w.selfDamage > 0) {
        qz_net::g_boss_d_rank self;
        self.role.rolename = w.selfName;
        self.damage = w.selfDamage;
        rank.push_back(self);
    }
    // The player was appended last and the sort is stable, so on equal damage the player ranks
    // behind the others: others with 3000 and 1000 and a player with 1000 give the player place 3.
    std::stable_sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.damage > b.damage; });
    m->index = 0;
    for (size_t i = 0; i < rank.size(); ++i) {
        // Places count from 1, and 0 means the player is not ranked yet. The loop runs on after a
        // match, so if another entry has the same name and damage, the later one, the player's,
        // decides.
        if (w.selfDamage > 0 && rank[i].damage == w.selfDamage && rank[i].role.rolename == w.selfName) {
            m->index = static_cast<int32_t>(i + 1);
        }
    }
    m->rank = std::move(rank);
    return m;
}

GuildBossAnswers::Replies GuildBossAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_boss_error_s2c>();
    e->err_no = code;
    return {e};
}

// Runs after the caller's checks and with `m_mu` held; it refuses nothing itself. The pushes come
// out as stamina, then money if any was won, then the count of bosses left if it changed.
GuildBossAnswers::Replies GuildBossAnswers::fight(int32_t times) {
    PeerGuildBossWorld& w = m_world;
    Replies out;
    const int32_t before = w.leftCount();
    // Stamina is taken for all the times at once, before the loop, which may end early when the
    // last boss falls.
    w.stamina -= w.staminaPerFight * times;
    for (int32_t i = 0; i < times && w.currentBoss() != 0; ++i) {
        w.selfDamage += w.damagePerFight;
        // Keeps the largest damage of a single fight, not a sum, while `selfDamage` adds up over
        // all fights.
        w.todayDamage = std::max(w.todayDamage, w.damagePerFight);
        w.hpPercent -= w.hpPerFight;
        // Damage beyond a boss's health is not carried over. At 40 per fight a boss goes 100, 60,
        // 20, then below zero on the third fight; the next one starts at 100, so a fourth sweep
        // leaves it at 60.
        if (w.hpPercent <= 0) {
            ++w.current;
            w.hpPercent = 100;
        }
    }
    auto stamina = std::make_shared<qz_net::object_update_s2c>();
    stamina->attrs = {{ATTR_SELF_PHYSICAL, qz_net::KvValue(w.stamina)}};
    out.push_back(stamina);
    int64_t money = 0;
    for (const auto& r : w.rewards) {
        if (r.protoid == MONEY) {
            // Widened to 64 bits before the multiplication, so a large count times many sweeps
            // does not overflow 32 bits.
            money += int64_t{r.count} * times;
        }
    }
    if (money > 0) {
        w.money += money;
        auto m = std::make_shared<qz_net::object_update_s2c>();
        m->attrs = {{ATTR_SELF_COPPER, qz_net::KvValue(w.money)}};
        out.push_back(m);
    }
    if (w.leftCount() != before) {
        auto count = std::make_shared<qz_net::guild_boss_count_update_s2c>();
        count->left_count = w.leftCount();
        out.push_back(count);
    }
    return out;
}

// An unreadable packet gets an empty reply and leaves no record; a readable one is recorded before
// the checks, so refused challenges are in the list too.
GuildBossAnswers::Replies GuildBossAnswers::onChallenge(const std::vector<uint8_t>& packet) {
    qz_net::guild_boss_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildBossWorld& w = m_world;
    w.challenges.push_back(m.id);
    if (w.currentBoss() == 0) {
        return error(NO_BOSS);
    }
    if (m.id != w.currentBoss()) {
        return error(NOT_CURRENT);
    }
    if (w.stamina < w.staminaPerFight) {
        return error(NO_STAMINA);
    }
    // All refusals have returned by now, so a refused challenge costs no stamina. The pushes from
    // `fight` go ahead of the battle and its rewards.
    Replies out = fight(1);
    auto data = std::make_shared<qz_net::guild_boss_battle_data_s2c>();
    data->data = w.battle;
    out.push_back(data);
    auto rewards = std::make_shared<qz_net::guild_boss_battle_rewards_s2c>();
    rewards->rewards = w.rewards;
    out.push_back(rewards);
    return out;
}

GuildBossAnswers::Replies GuildBossAnswers::onSweep(const std::vector<uint8_t>& packet) {
    qz_net::guild_boss_sweep_c2s m;
    // A count below 1 is dropped like an unreadable packet; a negative one would otherwise add
    // stamina in `fight`.
    if (!decodeInto(m, packet) || m.times < 1) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildBossWorld& w = m_world;
    w.sweeps.emplace_back(m.id, m.times);
    if (w.currentBoss() == 0) {
        return error(NO_BOSS);
    }
    // The stamina must cover the whole sweep, with no partial run: 60 stamina at 5 per fight
    // allows 12 times, while 13 would need 65 and is refused.
    if (w.stamina < w.staminaPerFight * m.times) {
        return error(NO_STAMINA);
    }
    Replies out = fight(m.times);
    auto done = std::make_shared<qz_net::guild_boss_sweep_success_s2c>();
    for (int32_t i = 0; i < m.times; ++i) {
        qz_net::g_b_sweep_result r;
        r.damage = w.damagePerFight;
        r.rewards = w.rewards;
        done->results.push_back(r);
    }
    out.push_back(done);
    return out;
}

} // namespace kt::peer
