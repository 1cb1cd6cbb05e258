/*
 * Answers the client's level gift claims and adds the gift list to the login's messages. A claim
 * runs through onClaim: decode, read the role's level, check and mark the gift, credit the rewards
 * through give, then assemble the replies. Two mutexes are involved: the login world's guards the
 * role, and m_mu guards the gifts and the claim log. No method here takes both at once, and code
 * that needs both must take the login world's first.
 */
#include "tools/peer/LevelGiftAnswers.h"

#include "protocol/activity_gift.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace kt::peer {

namespace {

constexpr int32_t LEVEL_GIFT_STAMINA = 6;
// The error codes the peer answers a refused claim with.
constexpr int32_t LEVEL_GIFT_ERR_NOT_REACHED = 1;
constexpr int32_t LEVEL_GIFT_ERR_CLAIMED = 2;
constexpr int32_t LEVEL_GIFT_ERR_NONE = 4;
// The states of a level gift.
constexpr uint8_t LEVEL_GIFT_CLAIMED = 1;
constexpr uint8_t LEVEL_GIFT_CLAIMABLE = 2;
constexpr uint8_t LEVEL_GIFT_LOCKED = 3;

qz_net::MessagePtr levelGiftAttr(uint32_t key, int64_t value) {
    auto up = std::make_shared<qz_net::object_update_s2c>();
    up->attrs = {qz_net::kvobject(key, amountOf(key, value))};
    return up;
}

// Replaces the gift list wholesale, so earlier claimed flags are dropped; the claim log stays as
// it was.
void levelGiftStartingWorld(PeerFamilies& f) {
    f.get<LevelGiftAnswers>().with([](PeerLevelGiftWorld& w) { w.gifts = LevelGiftAnswers::packagedGifts(); });
}

} // namespace

// The item family is optional: give skips item rewards when the pointer is null.
constinit const PeerFamily LevelGiftAnswers::family{
    .name = "level_gifts",
    .install = [](PeerFamilies& f) { f.make<LevelGiftAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
    .startingWorld = &levelGiftStartingWorld,
};

LevelGiftAnswers::LevelGiftAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    peer.onRequest(qz_net::level_pack_receive_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onClaim(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Puts an empty login part over the one the constructor registered, since that one's callback
// captures this and must not be called after destruction.
LevelGiftAnswers::~LevelGiftAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs under m_mu, which is not recursive, so it must not call with or initMessages on the same
// object.
void LevelGiftAnswers::with(const std::function<void(PeerLevelGiftWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<PeerLevelGiftWorld::Gift> LevelGiftAnswers::packagedGifts() {
    using G = PeerLevelGiftWorld::Gift;
    return {G{5, false, {qz_net::rw(RES_GOLD, 50), qz_net::rw(31, 1)}},
            G{10, false, {qz_net::rw(RES_GOLD, 100), qz_net::rw(300044, 1)}},
            G{20, false, {qz_net::rw(RES_GOLD, 200), qz_net::rw(300100, 2), qz_net::rw(MONEY, 5000)}},
            G{30, false, {qz_net::rw(31, 2), qz_net::rw(RES_GOLD, 300)}}};
}

// A claimed gift stays claimed whatever the level. Otherwise the level is inclusive: the level 10
// gift is locked (3) at role level 9 and claimable (2) at 10.
uint8_t LevelGiftAnswers::stateOf(const PeerLevelGiftWorld::Gift& gift, int32_t roleLevel) {
    if (gift.claimed) {
        return LEVEL_GIFT_CLAIMED;
    }
    return roleLevel >= gift.level ? LEVEL_GIFT_CLAIMABLE : LEVEL_GIFT_LOCKED;
}

std::vector<qz_net::MessagePtr> LevelGiftAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::level_pack_init_s2c>();
    for (const auto& g : m_world.gifts) {
        qz_net::level_pack p;
        p.level = g.level;
        p.tag = stateOf(g, role.level);
        init->list.push_back(p);
    }
    return {init};
}

LevelGiftAnswers::Replies LevelGiftAnswers::onClaim(const std::vector<uint8_t>& packet) {
    qz_net::level_pack_receive_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Read before m_mu is taken, because lordLevel locks the login's world. Without a joined role
    // it is 0, which is below every packaged gift's level.
    const int32_t level = lordLevel();
    std::vector<qz_net::rw> rewards;
    {
        std::lock_guard lock(m_mu);
        // Logged before the checks, so refused claims count as well; a packet that does not decode
        // never gets here.
        m_world.claims.push_back(m.level);
        auto gift = findIn(m_world.gifts, [&](const PeerLevelGiftWorld::Gift& g) { return g.level == m.level; });
        if (gift == m_world.gifts.end()) {
            return {errorOf<qz_net::level_pack_error_s2c>(LEVEL_GIFT_ERR_NONE)};
        }
        if (gift->claimed) {
            return {errorOf<qz_net::level_pack_error_s2c>(LEVEL_GIFT_ERR_CLAIMED)};
        }
        if (level < gift->level) {
            return {errorOf<qz_net::level_pack_error_s2c>(LEVEL_GIFT_ERR_NOT_REACHED)};
        }
        // Set under the same lock as the check, so a second claim for this level is refused even
        // while the first is still being paid out.
        gift->claimed = true;
        // Copied, since the gift may change through with once the lock is released.
        rewards = gift->rewards;
    }
    // The login's world is locked before this family's, so the rewards are given outside its lock.
    Replies out = give(rewards);
    auto state = std::make_shared<qz_net::level_pack_update_s2c>();
    state->data.level = m.level;
    state->data.tag = LEVEL_GIFT_CLAIMED;
    out.push_back(state);
    auto r = std::make_shared<qz_net::level_pack_rewards_s2c>();
    r->level = m.level;
    r->rewards = std::move(rewards);
    out.push_back(r);
    return out;
}

// Sums the resources per kind first, so each changed resource gives one attribute message carrying
// its new total. Item pushes go out ahead of those messages, and neither mutex is held while
// m_items->give runs.
LevelGiftAnswers::Replies LevelGiftAnswers::give(const std::vector<qz_net::rw>& rewards) {
    Replies out;
    int64_t gold = 0;
    int64_t money = 0;
    int64_t stamina = 0;
    for (const auto& r : rewards) {
        if (r.protoid == RES_GOLD) {
            gold += r.count;
        } else if (r.protoid == MONEY) {
            money += r.count;
        } else if (r.protoid == LEVEL_GIFT_STAMINA) {
            stamina += r.count;
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    if (!m_peerWorld) {
        return out;
    }
    std::lock_guard lock(m_peerWorld->mu);
    PeerRole* role = joinedRole(*m_peerWorld);
    if (!role) {
        return out;
    }
    if (gold != 0) {
        // The sum is made in 64 bits, so it cannot wrap before the clamp: 2147483600 gold plus 50
        // ends at 2147483647.
        role->gold = static_cast<int32_t>(std::clamp<int64_t>(role->gold + gold, 0, INT32_MAX));
        out.push_back(levelGiftAttr(ATTR_GOLD, role->gold));
    }
    if (money != 0) {
        role->copper += money;
        out.push_back(levelGiftAttr(ATTR_SELF_COPPER, role->copper));
    }
    if (stamina != 0) {
        role->stamina = static_cast<int32_t>(std::clamp<int64_t>(role->stamina + stamina, 0, INT32_MAX));
        out.push_back(levelGiftAttr(ATTR_SELF_PHYSICAL, role->stamina));
    }
    return out;
}

int32_t LevelGiftAnswers::lordLevel() {
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    const PeerRole* r = joinedRole(*m_peerWorld);
    return r ? r->level : 0;
}

} // namespace kt::peer
