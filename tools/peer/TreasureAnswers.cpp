/*
 * Request handlers decode a packet, log what was asked, check it against the treasure world and
 * return the replies in sending order; a packet that does not decode gets an empty answer and
 * changes nothing. One mutex guards the world. An outpost challenge spans two calls: the first
 * hands out the battle and leaves a callback with the battle answers, the second counts the try
 * and advances the chain. Composed treasures and removed gem stones pass to the item answers,
 * which keep their own world and lock, so the order in which the two locks are taken matters.
 */
#include "tools/peer/TreasureAnswers.h"

#include "protocol/gem_stone.h"
#include "protocol/item.h"
#include "protocol/treasure_outpost_tower.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint8_t TREASURE_WON = 1;
constexpr uint8_t TREASURE_LOST = 2;
constexpr uint8_t TREASURE_SERVER_CHALLENGE = 1;

// Shared by robs and composes; the outpost and gem stone refusals use message types of their own.
std::shared_ptr<qz_net::treasure_chip_error_s2c> chipError(int32_t code) {
    auto e = std::make_shared<qz_net::treasure_chip_error_s2c>();
    e->err_no = code;
    return e;
}
} // namespace

constinit const PeerFamily TreasureAnswers::family{
    .name = "treasures",
    .install =
        [](PeerFamilies& f) {
            f.make<TreasureAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>(), f.find<ItemAnswers>());
        },
};

// Each handler captures `this`, so the object must outlive the peer's use of them. All three
// pointers may be null: without a world there is no login part, without battle answers no outpost
// result, and without item answers a compose gives nothing to the bag and a gem removal is
// refused.
TreasureAnswers::TreasureAnswers(GameServerPeer& peer, PeerWorld* world, BattleAnswers* battle, ItemAnswers* items)
    : m_peerWorld(world), m_battle(battle), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::treasure_chip_query_owner_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onOwners(packet); });
    peer.onRequest(qz_net::treasure_chip_refresh_owners_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onRefreshOwners(packet); });
    peer.onRequest(qz_net::treasure_chip_rob_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onRob(packet); });
    peer.onRequest(qz_net::treasure_chip_buy_rob_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onBuyRobs(packet); });
    peer.onRequest(qz_net::treasure_chip_compose_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onCompose(packet); });
    peer.onRequest(qz_net::treasure_outpost_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onOutpostChallenge(packet); });
    peer.onRequest(qz_net::treasure_outpost_buy_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onOutpostBuy(packet); });
    peer.onRequest(qz_net::gem_stone_remove_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onGemRemove(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The login part and the pending battle callback hold `this`, so both are cleared before the
// members go away.
TreasureAnswers::~TreasureAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    if (m_battle) {
        m_battle->with([](PeerBattleWorld& w) { w.nextResult = nullptr; });
    }
}

void TreasureAnswers::with(const std::function<void(PeerTreasureWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Both messages are filled under one lock, so they show the same moment of the world.
std::vector<qz_net::MessagePtr> TreasureAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto outposts = std::make_shared<qz_net::treasure_outpost_init_s2c>();
    outposts->next_outpostid = m_world.nextOutpostId;
    outposts->records = m_world.records;
    auto chips = std::make_shared<qz_net::treasure_chip_init_s2c>();
    chips->chip_list = m_world.chips;
    chips->rob_times = m_world.robTimes;
    chips->bought_times = m_world.boughtTimes;
    return {outposts, chips};
}

TreasureAnswers::Replies TreasureAnswers::onOwners(const std::vector<uint8_t>& packet) {
    qz_net::treasure_chip_query_owner_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.ownerQueries.push_back(m.chip_protoid);
    auto r = std::make_shared<qz_net::treasure_chip_owner_list_s2c>();
    r->chip_protoid = m.chip_protoid;
    // A fragment without an entry is answered with an empty owner list, not with an error.
    if (auto it = m_world.owners.find(m.chip_protoid); it != m_world.owners.end()) {
        r->owner_list = it->second;
    }
    return {r};
}

TreasureAnswers::Replies TreasureAnswers::onRefreshOwners(const std::vector<uint8_t>& packet) {
    qz_net::treasure_chip_refresh_owners_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Refreshes go into the same log as plain queries, so the log alone does not tell them apart.
    // The owners come back in their stored order.
    m_world.ownerQueries.push_back(m.chip_protoid);
    auto r = std::make_shared<qz_net::treasure_chip_refresh_owners_s2c>();
    r->chip_protoid = m.chip_protoid;
    if (auto it = m_world.owners.find(m.chip_protoid); it != m_world.owners.end()) {
        r->owner_list = it->second;
    }
    return {r};
}

// The checks run before any counter or fragment changes, so a refused rob costs nothing, though it
// is still logged. The outcome comes from `robWins`, not from the fight that is sent for replay.
TreasureAnswers::Replies TreasureAnswers::onRob(const std::vector<uint8_t>& packet) {
    qz_net::treasure_chip_rob_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.robs.emplace_back(m.roleid, m.chip_protoid);
    // With 3 free robs, 2 bought and 5 used, 3 + 2 - 5 = 0 and the rob is refused; with 4 used,
    // one is left.
    if (m_world.freeRobs + m_world.boughtTimes - m_world.robTimes < 1) {
        return {chipError(NO_ROB_LEFT)};
    }
    const auto owners = m_world.owners.find(m.chip_protoid);
    // The target must be listed as an owner of this very fragment; owning another one does not
    // count.
    const bool owner = owners != m_world.owners.end() &&
                       std::any_of(owners->second.begin(), owners->second.end(),
                                   [&](const qz_net::t_chip_owner& o) { return o.role.roleid == m.roleid; });
    if (!owner) {
        return {chipError(NOT_AN_OWNER)};
    }
    // Counted before the outcome is looked at, so a lost rob uses up a try as well.
    ++m_world.robTimes;
    auto times = std::make_shared<qz_net::treasure_chip_rob_times_update_s2c>();
    times->rob_times = m_world.robTimes;
    Replies out{times};
    if (m_world.robWins) {
        // The search ignores the count, so an entry already in the list is raised rather than
        // added a second time; the client gets an update for it and an add only for a new entry.
        auto held = std::find_if(m_world.chips.begin(), m_world.chips.end(),
                                 [&](const qz_net::treasure_chip& c) { return c.protoid == m.chip_protoid; });
        if (held != m_world.chips.end()) {
            ++held->count;
            auto up = std::make_shared<qz_net::treasure_chip_update_s2c>();
            up->update_list = {*held};
            out.push_back(up);
        } else {
            qz_net::treasure_chip won;
            won.protoid = m.chip_protoid;
            won.count = 1;
            m_world.chips.push_back(won);
            auto add = std::make_shared<qz_net::treasure_chip_add_s2c>();
            add->add_list = {won};
            out.push_back(add);
        }
    }
    auto result = std::make_shared<qz_net::treasure_chip_rob_result_s2c>();
    result->roleid = m.roleid;
    result->chip_protoid = m.chip_protoid;
    result->result = m_world.robWins ? TREASURE_WON : TREASURE_LOST;
    out.push_back(result);
    auto fight = std::make_shared<qz_net::treasure_chip_hint_s2c>();
    fight->battle_data = m_world.robBattle;
    fight->replay_type = TREASURE_SERVER_CHALLENGE;
    out.push_back(fight);
    return out;
}

TreasureAnswers::Replies TreasureAnswers::onBuyRobs(const std::vector<uint8_t>& packet) {
    qz_net::treasure_chip_buy_rob_times_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.robPurchases.push_back(m.add_times);
    // A negative amount is treated as 0, so the bought total never drops here. The log and the
    // success reply still carry the number as it was sent: -2 adds nothing and is echoed as -2.
    m_world.boughtTimes += std::max(m.add_times, 0);
    auto bought = std::make_shared<qz_net::treasure_chip_bought_times_update_s2c>();
    bought->bought_times = m_world.boughtTimes;
    auto ok = std::make_shared<qz_net::treasure_chip_buy_rob_times_success_s2c>();
    ok->add_times = m.add_times;
    return {bought, ok};
}

// Works in two passes: all the recipe's fragments are checked first, and only then are they taken,
// so a compose refused for a missing one leaves the chips as they were.
TreasureAnswers::Replies TreasureAnswers::onCompose(const std::vector<uint8_t>& packet) {
    qz_net::treasure_chip_compose_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.composes.push_back(m.treasure_protoid);
    const auto recipe = m_world.composeOf.find(m.treasure_protoid);
    // Looks the fragment up afresh on each call, which the loop below needs because erasing an
    // entry invalidates iterators into the vector. An entry with a count of 0 is not held.
    auto heldOf = [&](int32_t fragment) {
        return std::find_if(m_world.chips.begin(), m_world.chips.end(),
                            [&](const qz_net::treasure_chip& c) { return c.protoid == fragment && c.count >= 1; });
    };
    // A treasure with no recipe, or with an empty one, is refused like one with a missing
    // fragment; otherwise an empty recipe would give the treasure for nothing.
    if (recipe == m_world.composeOf.end() || recipe->second.empty() ||
        std::any_of(recipe->second.begin(), recipe->second.end(),
                    [&](int32_t f) { return heldOf(f) == m_world.chips.end(); })) {
        return {chipError(FRAGMENTS_MISSING)};
    }
    auto gone = std::make_shared<qz_net::treasure_chip_delete_s2c>();
    auto left = std::make_shared<qz_net::treasure_chip_update_s2c>();
    for (int32_t f : recipe->second) {
        auto held = heldOf(f);
        // A fragment held twice drops to 1 and goes into the update; one held once drops to 0, so
        // its id goes into the deletion and its entry leaves the list.
        if (--held->count > 0) {
            left->update_list.push_back(*held);
        } else {
            gone->chip_protoids.push_back(f);
            m_world.chips.erase(held);
        }
    }
    Replies out;
    // Deletion and update are each sent only when they have something to say.
    if (!gone->chip_protoids.empty()) {
        out.push_back(gone);
    }
    if (!left->update_list.empty()) {
        out.push_back(left);
    }
    // This world's mutex is still held during the gift, and it is not recursive, so nothing
    // reached from `give` may come back into this object.
    if (m_items) {
        for (auto& push : m_items->give(m.treasure_protoid, 1)) {
            out.push_back(std::move(push));
        }
    }
    auto ok = std::make_shared<qz_net::treasure_chip_compose_success_s2c>();
    ok->treasure_protoid = m.treasure_protoid;
    out.push_back(ok);
    return out;
}

// The reference points into the `records` vector and is good only until that vector grows, so use
// it before another call that may add a record. A new record has just its outpost id set here.
qz_net::orecord& TreasureAnswers::recordOf(int32_t outpost) {
    auto it = std::find_if(m_world.records.begin(), m_world.records.end(),
                           [&](const qz_net::orecord& r) { return r.outpost_id == outpost; });
    if (it != m_world.records.end()) {
        return *it;
    }
    qz_net::orecord r;
    r.outpost_id = outpost;
    return m_world.records.emplace_back(r);
}

// A try is checked here but not used up; the count rises only when the battle's result arrives.
TreasureAnswers::Replies TreasureAnswers::onOutpostChallenge(const std::vector<uint8_t>& packet) {
    qz_net::treasure_outpost_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::shared_ptr<qz_net::battle_data_init_s2c> battle;
    {
        std::lock_guard lock(m_mu);
        m_world.outpostChallenges.push_back(m.outpostid);
        // Makes the record when the outpost has none, even if the challenge is then refused, so
        // the login messages will list it from now on.
        const qz_net::orecord& r = recordOf(m.outpostid);
        const auto total = m_world.totalOf.find(m.outpostid);
        // An outpost without a configured total has 0 tries of its own and can be challenged only
        // with bought ones. With a total of 2, 1 bought and 3 used, 2 + 1 - 3 = 0 and the
        // challenge is refused.
        const int32_t allowed = total != m_world.totalOf.end() ? total->second : 0;
        if (allowed + r.buy_times - r.challenge_times < 1) {
            auto e = std::make_shared<qz_net::treasure_outpost_error_s2c>();
            e->err_no = NO_TRY_LEFT;
            return {e};
        }
        // Works on a copy, so setting the battle type leaves the world's own battle untouched.
        battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
        battle->battle_type = TREASURE_OUTPOST_BATTLE;
    }
    if (m_battle) {
        // Taken outside this world's lock: the battle answers call back into it unlocked.
        m_battle->with([this, outpost = m.outpostid](PeerBattleWorld& w) {
            // The outpost id is captured by value, because the packet's message is gone by the
            // time the result comes. The slot holds one callback, so a later challenge replaces
            // one still waiting.
            w.nextResult = [this, outpost](bool won) { return onOutpostResult(outpost, won); };
        });
    }
    return {battle};
}

TreasureAnswers::Replies TreasureAnswers::onOutpostResult(int32_t outpost, bool won) {
    std::lock_guard lock(m_mu);
    auto result = std::make_shared<qz_net::treasure_outpost_challenge_result_s2c>();
    result->outpostid = outpost;
    result->result = won ? TREASURE_WON : TREASURE_LOST;
    Replies out{result};
    if (won) {
        // `out` already shares this message, so rewards set now are still sent; a loss leaves them
        // unset.
        result->rewards = m_world.outpostRewards;
        // Only a win at the chain's current outpost moves it on. With the next outpost at 7,
        // winning 5 again brings rewards but no step; winning 7 moves to its entry in `nextOf`, or
        // to 0 when it has none.
        if (outpost == m_world.nextOutpostId) {
            const auto next = m_world.nextOf.find(outpost);
            m_world.nextOutpostId = next != m_world.nextOf.end() ? next->second : 0;
            auto up = std::make_shared<qz_net::treasure_outpost_update_next_s2c>();
            up->next_outpostid = m_world.nextOutpostId;
            out.push_back(up);
        }
    }
    qz_net::orecord& r = recordOf(outpost);
    // Wins and losses both use up a try. The count is raised before the record is copied into the
    // reply, so the client sees the new number.
    ++r.challenge_times;
    auto record = std::make_shared<qz_net::treasure_outpost_challenge_buy_record_update_s2c>();
    record->record = r;
    out.push_back(record);
    return out;
}

TreasureAnswers::Replies TreasureAnswers::onOutpostBuy(const std::vector<uint8_t>& packet) {
    qz_net::treasure_outpost_buy_times_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.outpostPurchases.emplace_back(m.outpostid, m.times);
    qz_net::orecord& r = recordOf(m.outpostid);
    // As with bought robs, a negative number adds nothing but is logged and echoed unchanged.
    r.buy_times += std::max(m.times, 0);
    auto record = std::make_shared<qz_net::treasure_outpost_challenge_buy_record_update_s2c>();
    record->record = r;
    auto ok = std::make_shared<qz_net::treasure_outpost_buy_times_success_s2c>();
    ok->times = m.times;
    return {record, ok};
}

// Runs in three steps, each with its own locking: log the request, empty the socket in the item
// world, then give the stone back. The request is logged even when it is refused.
TreasureAnswers::Replies TreasureAnswers::onGemRemove(const std::vector<uint8_t>& packet) {
    qz_net::gem_stone_remove_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    {
        // The block ends the lock here, so this world's mutex is not held while the item world is
        // locked.
        std::lock_guard lock(m_mu);
        m_world.gemRemovals.emplace_back(m.equip_slot, m.hole_index);
    }
    auto refused = [] {
        auto e = std::make_shared<qz_net::gem_stone_error_s2c>();
        e->err_no = NO_GEM_IN_SOCKET;
        return Replies{e};
    };
    if (!m_items) {
        return refused();
    }
    // Doubles as the outcome: it stays 0 when no item sits in the slot, the socket number is
    // unknown or the socket is empty, and all three lead to the same refusal.
    int32_t stone = 0;
    auto sockets = std::make_shared<qz_net::item_update_gem_stone_info_s2c>();
    m_items->with([&](PeerItemWorld& w) {
        for (auto& it : w.items) {
            if (it.rec.slot != m.equip_slot) {
                continue;
            }
            for (auto& g : it.rec.stones) {
                if (g.index == m.hole_index && g.protoid != 0) {
                    stone = g.protoid;
                    // Cleared before the list is copied, so the sockets sent to the client already
                    // show this one as empty; the entry itself stays, with its index.
                    g.protoid = 0;
                    sockets->itemid = it.rec.itemid;
                    sockets->stones = it.rec.stones;
                }
            }
            // Stops at the first item in the slot, whether or not it had the stone; later items
            // with the same slot are not searched.
            return;
        }
    });
    if (stone == 0) {
        return refused();
    }
    // The bag's own lock is taken again by the gift, so the stone is given once the sockets are done.
    Replies out{sockets};
    for (auto& push : m_items->give(stone, 1)) {
        out.push_back(std::move(push));
    }
    auto ok = std::make_shared<qz_net::gem_stone_remove_success_s2c>();
    ok->equip_slot = m.equip_slot;
    ok->hole_index = m.hole_index;
    out.push_back(ok);
    return out;
}

} // namespace kt::peer
