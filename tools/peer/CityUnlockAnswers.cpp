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

// An attribute with the value type its key's kind names, as the server encodes it.
qz_net::kvobject attr(uint32_t key, int64_t v) {
    using K = qz_net::KvConst;
    switch (K::kindOf(key)) {
    case K::KV_INT8:
        return {key, qz_net::KvValue(static_cast<uint8_t>(v))};
    case K::KV_INT16:
        return {key, qz_net::KvValue(static_cast<int16_t>(v))};
    case K::KV_INT32:
        return {key, qz_net::KvValue(static_cast<int32_t>(v))};
    default:
        return {key, qz_net::KvValue(v)};
    }
}

// One fighter: a player's (type 11) or a creature of the content's creature table (type 1).
qz_net::hero_bdata fighter(int64_t id, uint8_t location, bool player, int64_t hp, int64_t attack, int32_t creature) {
    qz_net::hero_bdata m;
    m.location = location;
    m.main_skillid = 1;
    m.hero_info.objectid = id;
    m.hero_info.attrs = {attr(1010, player ? 11 : 1), attr(1006, 1), attr(4004, hp), attr(3006, 1)};
    if (!player) {
        m.hero_info.attrs.push_back(attr(3014, creature));
    }
    m.hero_info.effect_attrs = {attr(3001, attack), attr(3003, 50),   attr(3006, 10),  attr(3011, 1600),
                                attr(3012, 150),    attr(3013, 950),  attr(3014, 80),  attr(3017, 1500),
                                attr(3018, 3000),   attr(3010, 6000), attr(3024, 0),   attr(3028, 5),
                                attr(3029, 3),      attr(4005, hp)};
    return m;
}

// The program's guard of every unlock outpost: two of the player's fighters against one weak
// creature, a fight the player wins. The player's side carries the role that challenges.
qz_net::battle_data_init_s2c guardBattle() {
    qz_net::battle_data_init_s2c b;
    qz_net::team_bdata own;
    own.index = 1;
    own.sn = 1;
    own.members = {fighter(101, 1, true, 9000, 210, 0), fighter(102, 2, true, 9000, 200, 0)};
    qz_net::team_bdata guard;
    guard.index = 2;
    guard.sn = 1;
    guard.members = {fighter(201, 1, false, 600, 60, 1001)};
    b.attack = {own};
    b.defense = {guard};
    b.random_key = {1, 2, 3};
    b.instance_protoid = 1;
    return b;
}

void cityUnlockStartingWorld(PeerFamilies& f) {
    f.get<CityUnlockAnswers>().with([](PeerCityUnlockWorld& w) { w.live = guardBattle(); });
}

} // namespace

constinit const PeerFamily CityUnlockAnswers::family{
    .name = "cityUnlock",
    .install = [](PeerFamilies& f) { f.make<CityUnlockAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>()); },
    .startingWorld = &cityUnlockStartingWorld,
};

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

CityUnlockAnswers::~CityUnlockAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    if (m_battle) {
        m_battle->with([](PeerBattleWorld& w) { w.nextResult = nullptr; });
    }
}

void CityUnlockAnswers::with(const std::function<void(PeerCityUnlockWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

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
    std::shared_ptr<qz_net::battle_data_init_s2c> battle;
    {
        std::lock_guard lock(m_mu);
        m_world.challenges.push_back(outpost);
        const PeerUnlockChain& chain = grid ? m_world.grids : m_world.areas;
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
        m_world.pendingOutpost = outpost;
        m_world.pendingGrid = grid;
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
    m_world.pendingOutpost = 0;
    const uint8_t result = win ? 1 : 2;
    Replies out;
    if (m_world.pendingGrid) {
        auto r = std::make_shared<qz_net::grid_unlock_result_s2c>();
        r->outpostid = outpost;
        r->result = result;
        out.push_back(r);
        if (win) {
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
