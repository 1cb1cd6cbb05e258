/*
 * Control runs in two steps. A challenge copies the held battle into its reply and leaves a
 * callback with the battle answers; that callback, given the battle's outcome, builds the result
 * and moves the tower on. One mutex guards the tower world for both steps and for the login
 * messages, and it is released between them. Without battle answers a challenge is still answered,
 * but no result is produced here.
 */
#include "tools/peer/TowerAnswers.h"

#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint8_t TOWER_WON = 1;
constexpr uint8_t TOWER_LOST = 2;
} // namespace

constinit const PeerFamily TowerAnswers::family{
    .name = "tower",
    .install = [](PeerFamilies& f) { f.make<TowerAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>()); },
};

// The registered lambdas hold `this`, so the object has to stay at one address and outlive the
// requests. A null world only leaves out the login part.
TowerAnswers::TowerAnswers(GameServerPeer& peer, PeerWorld* world, BattleAnswers* battle)
    : m_peerWorld(world), m_battle(battle) {
    peer.onRequest(qz_net::tower_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onChallenge(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The login part and the pending result callback both capture `this`; left in place they would
// call into a destroyed object.
TowerAnswers::~TowerAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    if (m_battle) {
        m_battle->with([](PeerBattleWorld& w) { w.nextResult = nullptr; });
    }
}

void TowerAnswers::with(const std::function<void(PeerTowerWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> TowerAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::tower_init_s2c>();
    init->towers = m_world.towers;
    return {init};
}

std::vector<qz_net::MessagePtr> TowerAnswers::onChallenge(const std::vector<uint8_t>& packet) {
    qz_net::tower_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::shared_ptr<qz_net::battle_data_init_s2c> battle;
    {
        std::lock_guard lock(m_mu);
        // Logged before the check, so refused challenges are kept too.
        m_world.challenges.push_back(m.outpostid);
        // A current floor of 0 means the tower has no floor left, so a challenge of floor 0
        // matches no tower.
        const bool next = std::any_of(m_world.towers.begin(), m_world.towers.end(), [&](const qz_net::tower_data& t) {
            return t.cur_outpostid != 0 && t.cur_outpostid == m.outpostid;
        });
        if (!next) {
            auto err = std::make_shared<qz_net::tower_error_s2c>();
            err->err_no = NOT_THE_NEXT_FLOOR;
            return {err};
        }
        battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
        battle->battle_type = PATA_BATTLE;
    }
    if (m_battle) {
        // Taken outside this world's lock: the battle answers call back into it unlocked.
        m_battle->with([this, outpost = m.outpostid](PeerBattleWorld& w) {
            w.nextResult = [this, outpost](bool won) { return onResult(outpost, won); };
        });
    }
    return {battle};
}

std::vector<qz_net::MessagePtr> TowerAnswers::onResult(int32_t outpostId, bool won) {
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::tower_result_s2c>();
    r->outpostid = outpostId;
    r->result = won ? TOWER_WON : TOWER_LOST;
    m_world.results.push_back(r->result);
    // The list shares `r`, so the rewards set further down still reach the reply.
    std::vector<qz_net::MessagePtr> out{r};
    if (!won) {
        return out;
    }
    r->rewards = m_world.rewards;
    const auto next = m_world.nextOf.find(outpostId);
    // With nextOf holding 5 -> 6, winning floor 5 puts the tower at 6; winning 6, which has no
    // entry, puts it at 0.
    const int32_t after = next != m_world.nextOf.end() ? next->second : 0;
    for (auto& t : m_world.towers) {
        if (t.cur_outpostid == outpostId) {
            t.cur_outpostid = after;
            auto up = std::make_shared<qz_net::tower_cur_id_update_s2c>();
            up->tower = t;
            out.push_back(up);
        }
    }
    return out;
}

} // namespace kt::peer
