/*
 * Plays the server side of the gold egg event against one in-memory m_world. The constructor binds
 * request ids to handlers; a handler decodes the packet if it needs fields from it, takes m_mu,
 * checks the rules, changes m_world and returns its replies as a list. A refusal is a list holding
 * one error message, while a packet that does not decode gets an empty list. initMessages builds
 * the login snapshot and also seeds the player's gold, so it has to run before a paid smash unless
 * the gold was set through with().
 */
#include "tools/peer/GoldEggAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

// constinit makes this a compile-time constant, so it is ready before any dynamic initialiser
// runs. Its name is also the key under which the login part is registered and later cleared.
constinit const PeerFamily GoldEggAnswers::family{
    .name = "gold_egg",
    .install = [](PeerFamilies& f) { f.make<GoldEggAnswers>(f.peer(), &f.world()); },
};

// The handlers capture this, which is one reason the class cannot be copied. Without a world the
// requests are still answered, but nothing is contributed to the login.
GoldEggAnswers::GoldEggAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::egg_open_panel_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onOpen(); });
    peer.onRequest(qz_net::egg_smash_normal_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onSmash(p); });
    peer.onRequest(qz_net::egg_smash_super_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onSuper(); });
    peer.onRequest(qz_net::egg_query_rank_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onRank(); });
    peer.onRequest(qz_net::egg_recv_acc_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTarget(p); });
    peer.onRequest(qz_net::egg_recv_gift_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onGift(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

GoldEggAnswers::~GoldEggAnswers() {
    // The registered login part holds a lambda over this object, so it is replaced by an empty one
    // before the object goes away.
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs with m_mu held. The mutex is not recursive, so fn must not call initMessages or with()
// again, and it should not keep the reference after returning.
void GoldEggAnswers::with(const std::function<void(PeerGoldEggWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> GoldEggAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // Only a negative balance is seeded, so a second login keeps what was spent: a role with 500
    // gold that paid 90 still has 410 after logging in again.
    if (m_world.gold < 0) {
        m_world.gold = role.gold;
    }
    auto init = std::make_shared<qz_net::egg_init_s2c>();
    init->act_tag = m_world.running ? 1 : 0;
    init->left_sec = m_world.leftSec;
    init->free_more = m_world.freeMore;
    init->free_after_sec = m_world.freeAfterSec;
    init->acc_count = m_world.accCount;
    init->recved_list = m_world.recved;
    // Only the id and type are announced. The rewards and the giver are first sent when onGift
    // hands the gift over.
    for (const auto& g : m_world.gifts) {
        qz_net::server_gift s;
        s.gift_id = g.id;
        s.gift_type = g.type;
        init->gift_list.push_back(s);
    }
    return {init};
}

// Carries the same fields as the login message except the gift list. It reads m_world without
// locking, so the caller must already hold m_mu, and it must be called after the changes it is to
// report.
qz_net::MessagePtr GoldEggAnswers::state() const {
    auto m = std::make_shared<qz_net::egg_update_s2c>();
    m->act_tag = m_world.running ? 1 : 0;
    m->left_sec = m_world.leftSec;
    m->free_more = m_world.freeMore;
    m->free_after_sec = m_world.freeAfterSec;
    m->acc_count = m_world.accCount;
    m->recved_list = m_world.recved;
    return m;
}

// Needs m_mu held by the caller, like state().
qz_net::MessagePtr GoldEggAnswers::goldUpdate() const {
    auto m = std::make_shared<qz_net::object_update_s2c>();
    m->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
    return m;
}

GoldEggAnswers::Replies GoldEggAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::egg_error_s2c>();
    e->err_no = code;
    return {e};
}

GoldEggAnswers::Replies GoldEggAnswers::onOpen() {
    std::lock_guard lock(m_mu);
    ++m_world.opens;
    auto m = std::make_shared<qz_net::egg_self_rank_index_s2c>();
    m->self_index = m_world.selfIndex;
    return {m};
}

GoldEggAnswers::Replies GoldEggAnswers::onSmash(const std::vector<uint8_t>& packet) {
    qz_net::egg_smash_normal_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Logged before the checks, so refused smashes appear in the log too; only a packet that fails
    // to decode leaves no entry.
    m_world.smashes.push_back(m.grade);
    if (!m_world.running) {
        return error(NOT_RUNNING);
    }
    auto grade = m_world.grades.find(m.grade);
    if (grade == m_world.grades.end()) {
        return error(BAD_GRADE);
    }
    // At 0 the super egg is due, and normal smashes are refused until onSuper refills the counter.
    if (m_world.freeMore == 0) {
        return error(BAD_GRADE);
    }
    // Only grade 1 can be free. With the default values, the first grade-1 smash costs nothing and
    // sets freeAfterSec to 600; the next one costs 10 until freeAfterSec is 0 again.
    const bool free = m.grade == 1 && m_world.freeAfterSec == 0;
    if (!free) {
        if (grade->second.cost > m_world.gold) {
            return error(GOLD_NOT_ENOUGH);
        }
        m_world.gold -= grade->second.cost;
    } else {
        m_world.freeAfterSec = m_world.freeWait;
    }
    // A batch adds all its smashes to accCount but takes one step towards the super egg. Grade 2
    // by default costs 90, adds 10 to accCount and moves freeMore from 3 to 2.
    m_world.accCount += grade->second.smashes;
    m_world.freeMore -= 1;
    auto result = std::make_shared<qz_net::egg_smash_rewards_s2c>();
    result->grade = m.grade;
    // The whole reward list is appended once per smash, so a grade with 10 smashes and one normal
    // reward yields 10 entries.
    for (int32_t i = 0; i < grade->second.smashes; ++i) {
        result->normal_rewards.insert(result->normal_rewards.end(), m_world.normalRewards.begin(),
                                      m_world.normalRewards.end());
    }
    return {goldUpdate(), state(), result};
}

GoldEggAnswers::Replies GoldEggAnswers::onSuper() {
    std::lock_guard lock(m_mu);
    m_world.smashes.push_back(0);
    if (!m_world.running) {
        return error(NOT_RUNNING);
    }
    // The opposite condition to onSmash: at any value of freeMore exactly one of the two requests
    // can go through.
    if (m_world.freeMore != 0) {
        return error(NOT_SUPER);
    }
    m_world.freeMore = m_world.superEvery;
    m_world.accCount += 1;
    auto result = std::make_shared<qz_net::egg_smash_rewards_s2c>();
    result->super_rewards = m_world.superRewards;
    return {state(), result};
}

GoldEggAnswers::Replies GoldEggAnswers::onRank() {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::egg_return_rank_s2c>();
    m->self_index = m_world.selfIndex;
    m->rank = m_world.rank;
    return {m};
}

GoldEggAnswers::Replies GoldEggAnswers::onTarget(const std::vector<uint8_t>& packet) {
    qz_net::egg_recv_acc_rewards_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto it = m_world.targets.find(m.id);
    // The end check comes first because the later parts dereference it. A target of 20 is refused
    // at accCount 19 and granted at 20, and an id already in recved is refused, so each target
    // pays once.
    if (it == m_world.targets.end() || m_world.accCount < it->second.first ||
        std::find(m_world.recved.begin(), m_world.recved.end(), m.id) != m_world.recved.end()) {
        return error(NOT_REACHED);
    }
    m_world.recved.push_back(m.id);
    auto ok = std::make_shared<qz_net::egg_recv_acc_rewards_success_s2c>();
    ok->id = m.id;
    ok->rewards = it->second.second;
    return {ok};
}

GoldEggAnswers::Replies GoldEggAnswers::onGift(const std::vector<uint8_t>& packet) {
    qz_net::egg_recv_gift_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto it = std::find_if(m_world.gifts.begin(), m_world.gifts.end(),
                           [&](const PeerGoldEggGift& g) { return g.id == m.gift_id; });
    if (it == m_world.gifts.end()) {
        return error(GIFT_GONE);
    }
    // Copied before the erase, which invalidates the iterator; the replies below still need the
    // gift's rewards, giver and type.
    PeerGoldEggGift gift = *it;
    m_world.gifts.erase(it);
    m_world.taken.push_back(gift.id);
    auto gone = std::make_shared<qz_net::egg_delete_gift_s2c>();
    gone->gift_id = gift.id;
    auto ok = std::make_shared<qz_net::egg_recv_gift_success_s2c>();
    ok->rewards = gift.rewards;
    ok->role = gift.from;
    ok->gift_type = gift.type;
    return {gone, ok};
}

} // namespace kt::peer
