/*
 * Plays the server's part in unlocking city areas and grids, two separate chains of outposts that
 * are beaten strictly in order. A challenge for the next outpost stores it as pending, hands the
 * client a prepared battle and registers `settle` with the battle answers. When the battle ends,
 * `settle` consumes the pending outpost, reports the result and on a win advances the chain. The
 * progress lives in `m_world` under `m_mu`, and the login's start-up messages read it from there.
 * Three locks meet here (the login world's, the battle answers' and `m_mu`), so the order in which
 * they are taken matters.
 */
#include "tools/peer/CityUnlockAnswers.h"

#include "protocol/battle_team_live.h"
#include "protocol/city_area.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/hero_roster.h"
#include "protocol/kvobject.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

namespace kt::peer {

namespace {

// The program's guard of every unlock outpost: two of the player's fighters against one weak
// creature, a fight the player wins. The player's side carries the role that challenges.
qz_net::battle_data_init_s2c guardBattle() {
    // The own team gets no `roleid` here; `onChallenge` fills it in for the role that challenges.
    qz_net::battle_data_init_s2c b;
    qz_net::team_bdata own;
    own.index = 1;
    own.sn = 1;
    own.members = {battleFighter(101, 1, 0, 9000, 210), battleFighter(102, 2, 0, 9000, 200)};
    qz_net::team_bdata guard;
    guard.index = 2;
    guard.sn = 1;
    guard.members = {battleFighter(201, 1, 1001, 600, 60)};
    b.attack = {own};
    b.defense = {guard};
    b.random_key = {1, 2, 3};
    // Only a fallback: `onChallenge` overwrites it when `instanceOf` has a row for the outpost.
    b.instance_protoid = 1;
    return b;
}

// Without this step `live` stays a default battle with no teams, and challenges would send that to
// the client.
void cityUnlockStartingWorld(PeerFamilies& f) {
    f.get<CityUnlockAnswers>().with([](PeerCityUnlockWorld& w) { w.live = guardBattle(); });
}

} // namespace

constinit const PeerFamily CityUnlockAnswers::family{
    .name = "cityUnlock",
    .install = [](PeerFamilies& f) { f.make<CityUnlockAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>()); },
    .startingWorld = &cityUnlockStartingWorld,
};

// Area and grid challenges share one handler; the flag selects the request type, the chain, the
// error message and the battle type. Without `battle`, nothing here calls `settle`, so the owner
// has to do it to end a challenge.
CityUnlockAnswers::CityUnlockAnswers(GameServerPeer& peer, PeerWorld* world, BattleAnswers* battle)
    : m_peerWorld(world), m_battle(battle) {
    peer.onRequest(qz_net::area_unlock_click_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onClick(p); });
    peer.onRequest(qz_net::area_unlock_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onChallenge(p, false); });
    peer.onRequest(qz_net::grid_unlock_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onChallenge(p, true); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Both callbacks left with other objects capture `this`, so both are cleared. The two locks are
// taken one after the other, never nested.
CityUnlockAnswers::~CityUnlockAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    if (m_battle) {
        m_battle->with([](PeerBattleWorld& w) { w.nextResult = nullptr; });
    }
}

// `fn` runs under the non-recursive `m_mu`, so it must not call `initMessages`, `settle` or `with`
// again.
void CityUnlockAnswers::with(const std::function<void(PeerCityUnlockWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Called by the login with the world's lock already held, which fixes the order as world lock
// first, then `m_mu`.
std::vector<qz_net::MessagePtr> CityUnlockAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto area = std::make_shared<qz_net::area_unlock_init_s2c>();
    area->last_click_outpostid = m_world.lastClick;
    area->last_beaten_outpostid = m_world.areas.lastBeaten();
    area->next_outpostid = m_world.areas.next();
    auto grid = std::make_shared<qz_net::grid_unlock_init_s2c>();
    grid->last_beanten_outpostid = m_world.grids.lastBeaten();
    grid->next_outpostid = m_world.grids.next();
    return {area, grid};
}

CityUnlockAnswers::Replies CityUnlockAnswers::onClick(const std::vector<uint8_t>& packet) {
    qz_net::area_unlock_click_c2s req;
    if (!decodeInto(req, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // The id is not compared with the chains: a click moves the marker only and touches neither
    // progress nor the pending challenge.
    m_world.clicks.push_back(req.outpostid);
    m_world.lastClick = req.outpostid;
    auto m = std::make_shared<qz_net::area_unlock_update_last_click_s2c>();
    m->last_click_outpostid = req.outpostid;
    return {m};
}

CityUnlockAnswers::Replies CityUnlockAnswers::onChallenge(const std::vector<uint8_t>& packet, bool grid) {
    int32_t outpost = 0;
    if (grid) {
        qz_net::grid_unlock_challenge_c2s req;
        if (!decodeInto(req, packet)) {
            return {};
        }
        outpost = req.outpostid;
    } else {
        qz_net::area_unlock_challenge_c2s req;
        if (!decodeInto(req, packet)) {
            return {};
        }
        outpost = req.outpostid;
    }
    // Taken before this world's lock: the login holds the world's lock while it asks for the
    // world initialisation's part.
    const int64_t role = challengerRole();
    // Declared outside the locked block so that the battle outlives it and `m_mu` is free before
    // the battle answers are called.
    std::shared_ptr<qz_net::battle_data_init_s2c> battle;
    {
        std::lock_guard lock(m_mu);
        // Recorded before the check, so refused challenges appear in the list too.
        m_world.challenges.push_back(outpost);
        const PeerUnlockChain& chain = grid ? m_world.grids : m_world.areas;
        // `next()` returns 0 once a chain is finished, so without the explicit zero test a request
        // for outpost 0 would match and start a battle. With areas 7001 and 7002 and none beaten,
        // 7001 is accepted and 7002 refused.
        if (outpost == 0 || outpost != chain.next()) {
            if (grid) {
                auto e = std::make_shared<qz_net::grid_unlock_error_s2c>();
                e->err_no = ERR_NOT_NEXT;
                return {e};
            }
            auto e = std::make_shared<qz_net::area_unlock_error_s2c>();
            e->err_no = ERR_NOT_NEXT;
            return {e};
        }
        // There is one pending slot for both chains: a later accepted challenge replaces an
        // unfinished one, which then never gets a result. The chain itself moves only in `settle`.
        m_world.pendingOutpost = outpost;
        m_world.pendingGrid = grid;
        // A copy, so the role, type and instance set below do not leak into `live` and the next
        // challenge starts from the same template.
        battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
        battle->battle_type = grid ? BATTLE_GRID : BATTLE_AREA;
        // The challenger's own side is the first attacking team.
        if (!battle->attack.empty() && battle->attack.front().roleid == 0) {
            battle->attack.front().roleid = role;
        }
        // The battle's map is the outpost's instance row, never the outpost id itself.
        if (auto it = m_world.instanceOf.find(outpost); it != m_world.instanceOf.end()) {
            battle->instance_protoid = it->second;
        }
    }
    if (m_battle) {
        // Taken outside this world's lock: the battle answers call `settle` unlocked.
        m_battle->with([this](PeerBattleWorld& w) { w.nextResult = [this](bool won) { return settle(won); }; });
    }
    return {battle};
}

// Picks the most recently joined role. It locks the world, so it must be called without `m_mu`. A
// result of 0 leaves the attacking team without a role.
int64_t CityUnlockAnswers::challengerRole() {
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    return m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back();
}

std::vector<qz_net::MessagePtr> CityUnlockAnswers::settle(bool win) {
    std::lock_guard lock(m_mu);
    const int32_t outpost = m_world.pendingOutpost;
    if (outpost == 0) {
        return {};
    }
    // Cleared on a loss as well as a win, so a second call returns nothing and cannot advance the
    // chain twice. After a loss the outpost must be challenged again.
    m_world.pendingOutpost = 0;
    const uint8_t result = win ? 1 : 2;
    Replies out;
    if (m_world.pendingGrid) {
        auto r = std::make_shared<qz_net::grid_unlock_result_s2c>();
        r->outpostid = outpost;
        r->result = result;
        out.push_back(r);
        // A loss sends the result alone, because the progress is unchanged.
        if (win) {
            // Incremented before the getters are read, so the update shows the new state. With the
            // single grid 8001, a win reports 8001 as last beaten and 0 as next.
            ++m_world.grids.beaten;
            auto u = std::make_shared<qz_net::grid_unlock_update_s2c>();
            u->last_beanten_outpostid = m_world.grids.lastBeaten();
            u->next_outpostid = m_world.grids.next();
            out.push_back(u);
        }
    } else {
        auto r = std::make_shared<qz_net::area_unlock_result_s2c>();
        r->outpostid = outpost;
        r->result = result;
        out.push_back(r);
        if (win) {
            // For areas 7001 and 7002, the first win reports 7001 and 7002 as last beaten and
            // next; the second reports 7002 and 0.
            ++m_world.areas.beaten;
            auto u = std::make_shared<qz_net::area_unlock_update_s2c>();
            u->last_beaten_outpostid = m_world.areas.lastBeaten();
            u->next_outpostid = m_world.areas.next();
            out.push_back(u);
        }
    }
    return out;
}

} // namespace kt::peer
