/*
 * Registers one spin handler with the peer and, when a login world is given, a login part that
 * sends the spun levels. The handler works out the next due wheel from the spun list, pays the
 * slot named by a rotating counter, and records the level, so each granted spin moves the player
 * on to the next wheel. Handler, login part and tests share one world under m_mu. Gold is kept
 * here, while items are passed to ItemAnswers if there is one.
 */
#include "tools/peer/LuckyWheelAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {


// The program's wheels, as the packaged wheel table gives them.
void luckyWheelStartingWorld(PeerFamilies& f) {
    // Rewards of gold and resource 3 grow with the level: level 10 gives k = 2, so slot 1 pays 100
    // gold and slot 2 pays 10000.
    f.get<LuckyWheelAnswers>().with([](PeerLuckyWheelWorld& w) {
        for (int32_t level : {5, 10, 15}) {
            const int32_t k = level / 5;
            w.wheels[level] = {qz_net::rw(RES_GOLD, 50 * k), qz_net::rw(3, 5000 * k), qz_net::rw(300100, 1),
                               qz_net::rw(300044, 1),        qz_net::rw(31, 1),       qz_net::rw(6, 20)};
        }
    });
}

} // namespace

constinit const PeerFamily LuckyWheelAnswers::family{
    .name = "lucky_wheel",
    .install = [](PeerFamilies& f) { f.make<LuckyWheelAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
    .startingWorld = &luckyWheelStartingWorld,
};

LuckyWheelAnswers::LuckyWheelAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::turntable_turn_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onTurn(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// The login part holds a lambda that captures this, so it is replaced with an empty one before the
// object goes.
LuckyWheelAnswers::~LuckyWheelAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void LuckyWheelAnswers::with(const std::function<void(PeerLuckyWheelWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> LuckyWheelAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // Only a negative value is filled in, so a level or gold set by a test beforehand stays, and a
    // later login does not reset gold won since.
    if (m_world.lordLevel < 0) {
        m_world.lordLevel = role.level;
    }
    if (m_world.gold < 0) {
        m_world.gold = role.gold;
    }
    return {std::make_shared<qz_net::turntable_init_s2c>(m_world.spun)};
}

LuckyWheelAnswers::Replies LuckyWheelAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::turntable_error_s2c>();
    e->err_no = code;
    return {e};
}

LuckyWheelAnswers::Replies LuckyWheelAnswers::onTurn(const std::vector<uint8_t>& packet) {
    qz_net::turntable_turn_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Recorded ahead of the checks, so refused spins show up too.
    m_world.requests.push_back(m.level);
    const int32_t highest = m_world.spun.empty() ? 0 : *std::max_element(m_world.spun.begin(), m_world.spun.end());
    // With levels 5, 10 and 15 and only 5 spun, highest is 5 and upper_bound finds 10; asking for
    // 5 or 15 is refused. Once 15 is spun there is no entry left and any level is refused.
    auto due = m_world.wheels.upper_bound(highest);
    if (due == m_world.wheels.end() || due->first != m.level || m.level > m_world.lordLevel) {
        return error(NOT_DUE);
    }
    // A slot outside 1 to 6 counts as 1. The next slot then follows in turn, with 6 going back to
    // 1 (6 % 6 + 1).
    const uint8_t num = m_world.nextSlot >= 1 && m_world.nextSlot <= 6 ? m_world.nextSlot : 1;
    m_world.nextSlot = static_cast<uint8_t>(num % 6 + 1);
    Replies out;
    auto spin = std::make_shared<qz_net::turntable_turn_s2c>();
    spin->level = m.level;
    spin->num = num;
    // A wheel with fewer rewards than the slot number still answers and counts as spun, but
    // without a reward.
    if (num <= due->second.size()) {
        const qz_net::rw& r = due->second[num - 1];
        spin->rewards = {r};
        if (r.protoid == RES_GOLD) {
            m_world.gold += r.count;
            auto gold = std::make_shared<qz_net::object_update_s2c>();
            gold->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
            out.push_back(gold);
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    m_world.spun.push_back(m.level);
    out.push_back(spin);
    return out;
}

} // namespace kt::peer
