/*
 * Plays the server side of guild quests against an in-memory world guarded by `m_mu`. The
 * constructor binds a handler to each client message; a handler decodes the packet, takes the
 * lock, records the request, checks it, changes the lists and returns the replies in sending
 * order. A dispatched quest sits in `dispatched` and also in `canAccept` until it is withdrawn or
 * delivered, while an accepted one moves from `canAccept` to `accepted`. `progress` and
 * `deliverByTaker` change quests from outside a request and hand their push to the peer for its
 * next reply. Login must run `initMessages` first, since it sets the identity stamped on quests.
 */
#include "tools/peer/GuildQuestAnswers.h"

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

// States are compared for equality only, because the numbers do not follow a quest's life: it goes
// from 2 (unfinished) to 1 (finished), or to 4 once delivered by a taker.
constexpr uint8_t GUILD_QUEST_UNFINISHED = 2;
constexpr uint8_t GUILD_QUEST_FINISHED = 1;
constexpr uint8_t DELIVERED = 4;

// The id is captured by value, so the predicate does not depend on the caller's variable staying
// alive.
auto byId(int64_t id) {
    return [id](const qz_net::g_q& q) { return q.questid == id; };
}

} // namespace

// `constinit` makes the compiler prove that this is initialised at compile time, so code running
// during static initialisation can already read it. `ItemAnswers` is looked up once, at install,
// and the pointer is kept from then on.
constinit const PeerFamily GuildQuestAnswers::family{
    .name = "guild_quest",
    .install = [](PeerFamilies& f) { f.make<GuildQuestAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

// The handlers capture `this`, which is why the class can't be copied. Requests without fields,
// such as the list query, ignore the packet; the others pass it on to be decoded.
GuildQuestAnswers::GuildQuestAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peer(peer), m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::guild_q_can_accept_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onCanAcceptList(); });
    peer.onRequest(qz_net::guild_q_refresh_dispatch_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onRefresh(); });
    peer.onRequest(qz_net::guild_q_dispatch_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onDispatch(p); });
    peer.onRequest(qz_net::guild_q_accept_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onAccept(p); });
    peer.onRequest(qz_net::guild_q_abandon_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onAbandon(p); });
    peer.onRequest(qz_net::guild_q_delivery_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onDelivery(p); });
    peer.onRequest(qz_net::guild_q_recv_dispatched_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onClaim(p); });
    peer.onRequest(qz_net::guild_q_recv_all_dispatched_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onClaimAll(); });
    // Without a world there is no login part, and `initMessages` runs only if someone calls it
    // directly. The part's callback holds `this`, so the destructor has to replace it.
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Replaces the login part with an empty one, so that a later login can't call into a destroyed
// object. The world must still exist at this point.
GuildQuestAnswers::~GuildQuestAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs with `m_mu` held, and the mutex is not recursive: calling `progress`, `deliverByTaker`
// or `with` again from inside `fn` would lock it twice.
void GuildQuestAnswers::with(const std::function<void(PeerGuildQuestWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Besides building the login message, this stores who the player is. `onDispatch` writes that
// identity as the dispatcher, and `onAccept` uses it both to recognise the player's own copies and
// to name the owner.
std::vector<qz_net::MessagePtr> GuildQuestAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    m_self.roleid = role.roleid;
    m_self.rolename = role.name;
    m_self.rolelevel = role.level;
    auto init = std::make_shared<qz_net::guild_q_init_s2c>();
    init->acc_list = m_world.accepted;
    init->dis_list = m_world.dispatched;
    init->can_dis_list = m_world.entries;
    return {init};
}

// An unknown id gets the default prototype (goal 1, price 10, at most 3 copies, no rewards)
// instead of adding one to the map. The caller must hold `m_mu`, as the reference may point into
// `m_world.protos`.
const PeerQuestProto& GuildQuestAnswers::proto(int32_t protoid) const {
    static const PeerQuestProto none;
    auto it = m_world.protos.find(protoid);
    return it == m_world.protos.end() ? none : it->second;
}

// Callers return this in place of their `out` list, so a refused request is answered by the error
// alone.
GuildQuestAnswers::Replies GuildQuestAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_q_error_s2c>();
    e->err_no = code;
    return {e};
}

// Takes gold and queues the new balance, or returns false with both gold and `out` untouched. With
// 100 gold, a price of 30 leaves 70, and a price equal to the balance is accepted and leaves 0.
bool GuildQuestAnswers::charge(int64_t price, Replies& out) {
    if (price > m_world.gold) {
        return false;
    }
    // The price is at most `gold` here, so a price that isn't negative fits in 32 bits.
    m_world.gold -= static_cast<int32_t>(price);
    auto gold = std::make_shared<qz_net::object_update_s2c>();
    gold->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
    out.push_back(gold);
    return true;
}

void GuildQuestAnswers::give(const std::vector<qz_net::rw>& rewards, std::vector<qz_net::rw>& given, Replies& out) {
    for (const auto& r : rewards) {
        given.push_back(r);
        // Prototypes up to `LAST_RESOURCE` are listed in the reward message but not put in the
        // bag, and without item answers the same holds for every reward. The item pushes go into
        // `out` ahead of whatever the caller adds later.
        if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
}

// Returns false, and pushes nothing, when the quest isn't accepted or is no longer unfinished, so
// a finished quest can't gain more.
bool GuildQuestAnswers::progress(int64_t questid, int32_t amount) {
    std::lock_guard lock(m_mu);
    auto it = findIn(m_world.accepted, byId(questid));
    if (it == m_world.accepted.end() || it->state != GUILD_QUEST_UNFINISHED) {
        return false;
    }
    const int32_t goal = proto(it->protoid).goal;
    // The value is capped at the goal: with goal 5 and value 3, an amount of 4 gives 5, not 7, and
    // the quest becomes finished.
    it->value = std::min(goal, it->value + amount);
    if (it->value >= goal) {
        it->state = GUILD_QUEST_FINISHED;
    }
    m_peer.addToNextReply(std::make_shared<qz_net::guild_q_update_status_s2c>(*it));
    return true;
}

// Acts on the player's own dispatched quest and needs no earlier acceptance. A second call for the
// same quest returns false, so its state is pushed once.
bool GuildQuestAnswers::deliverByTaker(int64_t questid, const qz_net::display_role& taker) {
    std::lock_guard lock(m_mu);
    auto it = findIn(m_world.dispatched, byId(questid));
    if (it == m_world.dispatched.end() || it->state == DELIVERED) {
        return false;
    }
    // The copy also leaves the open list, otherwise it could still be accepted after being
    // delivered.
    m_world.canAccept.erase(std::remove_if(m_world.canAccept.begin(), m_world.canAccept.end(), byId(questid)),
                            m_world.canAccept.end());
    // A set owner makes `onAbandon` refuse the quest, and the delivered state is what `onClaim`
    // and `onClaimAll` look for before paying.
    it->owner = taker;
    it->value = proto(it->protoid).goal;
    it->state = DELIVERED;
    m_peer.addToNextReply(std::make_shared<qz_net::guild_q_update_status_s2c>(*it));
    return true;
}

// The list goes out unfiltered, so it includes copies the player dispatched, which `onAccept` then
// refuses.
GuildQuestAnswers::Replies GuildQuestAnswers::onCanAcceptList() {
    std::lock_guard lock(m_mu);
    ++m_world.listQueries;
    auto reply = std::make_shared<qz_net::guild_q_can_accept_list_s2c>();
    reply->list = m_world.canAccept;
    return {reply};
}

// The attempt is counted before the charge, so a refresh refused for lack of gold still shows in
// `refreshes` but leaves the entries as they were.
GuildQuestAnswers::Replies GuildQuestAnswers::onRefresh() {
    std::lock_guard lock(m_mu);
    ++m_world.refreshes;
    Replies out;
    if (!charge(m_world.refreshCost, out)) {
        return error(NO_GOLD);
    }
    // `nextEntries` is copied and not used up: a second refresh deals the same entries, with their
    // original counts, unless a test sets others.
    m_world.entries = m_world.nextEntries;
    auto reply = std::make_shared<qz_net::guild_q_refresh_dispatch_s2c>();
    reply->list = m_world.entries;
    out.push_back(reply);
    return out;
}

// Every check comes before the first change to the entry or the lists, so a refused dispatch costs
// nothing and publishes nothing. A packet that doesn't decode gets no reply and isn't recorded.
GuildQuestAnswers::Replies GuildQuestAnswers::onDispatch(const std::vector<uint8_t>& packet) {
    qz_net::guild_q_dispatch_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.dispatches.emplace_back(m.id, m.count);
    auto entry = findIn(m_world.entries, [&](const qz_net::g_dis_q& e) { return e.id == m.id; });
    if (entry == m_world.entries.end()) {
        return error(NO_SUCH_QUEST);
    }
    const PeerQuestProto& p = proto(entry->protoid);
    // The sum is made in 64 bits so that a huge count from the client can't overflow. With a
    // maximum of 3 and 2 already dispatched, a count of 1 passes and a count of 2 (total 4) is
    // refused.
    if (m.count < 1 || int64_t{entry->dispatched_count} + m.count > p.maxCopies) {
        return error(TOO_MANY_COPIES);
    }
    Replies out;
    // Widening before the multiplication keeps the total exact; 3 copies at 10 gold cost 30. The
    // gold push is first in `out`, ahead of the quest messages.
    if (!charge(int64_t{p.price} * m.count, out)) {
        return error(NO_GOLD);
    }
    entry->dispatched_count += m.count;
    auto added = std::make_shared<qz_net::guild_q_add_dispatched_s2c>();
    for (int32_t i = 0; i < m.count; ++i) {
        qz_net::g_q q;
        // Each copy gets an id of its own, because accepting, withdrawing and claiming all find a
        // quest by id. Three copies starting from 90001 take 90001 to 90003.
        q.questid = m_world.nextQuestId++;
        q.protoid = entry->protoid;
        q.dispatcher = m_self;
        q.leftsec = m_world.acceptSeconds;
        q.state = GUILD_QUEST_UNFINISHED;
        m_world.dispatched.push_back(q);
        // The other members see the copies open to accept.
        m_world.canAccept.push_back(q);
        added->list.push_back(q);
    }
    out.push_back(added);
    out.push_back(std::make_shared<qz_net::guild_q_can_dispatch_update_s2c>(*entry));
    auto done = std::make_shared<qz_net::guild_q_dispatch_success_s2c>();
    done->id = m.id;
    done->protoid = entry->protoid;
    done->count = m.count;
    out.push_back(done);
    return out;
}

GuildQuestAnswers::Replies GuildQuestAnswers::onAccept(const std::vector<uint8_t>& packet) {
    qz_net::guild_q_accept_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.accepts.push_back(m.questid);
    auto it = findIn(m_world.canAccept, byId(m.questid));
    if (it == m_world.canAccept.end()) {
        return error(NO_SUCH_QUEST);
    }
    // A copy that has an owner and a copy the player dispatched are refused with the same code.
    if (it->owner.roleid != 0 || it->dispatcher.roleid == m_self.roleid) {
        return error(TAKEN);
    }
    // The limit counts finished quests too until they are delivered: with a limit of 3 and 3 in
    // the list, the next accept is refused.
    if (static_cast<int32_t>(m_world.accepted.size()) >= m_world.maxAccepted) {
        return error(TOO_MANY_ACCEPTED);
    }
    // The quest is copied out first, since erasing it invalidates `it`; the copy is then reset as
    // a fresh quest owned by the player.
    qz_net::g_q q = *it;
    m_world.canAccept.erase(it);
    q.owner = m_self;
    q.state = GUILD_QUEST_UNFINISHED;
    q.value = 0;
    q.leftsec = m_world.acceptSeconds;
    m_world.accepted.push_back(q);
    auto done = std::make_shared<qz_net::guild_q_accept_success_s2c>();
    done->questid = q.questid;
    done->protoid = q.protoid;
    return {std::make_shared<qz_net::guild_q_delete_can_accept_s2c>(q.questid),
            std::make_shared<qz_net::guild_q_add_accepted_s2c>(q), done};
}

GuildQuestAnswers::Replies GuildQuestAnswers::onAbandon(const std::vector<uint8_t>& packet) {
    qz_net::guild_q_abandon_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.abandons.push_back(m.questid);
    auto it = findIn(m_world.dispatched, byId(m.questid));
    if (it == m_world.dispatched.end()) {
        return error(NO_SUCH_QUEST);
    }
    // Only a copy without an owner can be withdrawn, so a quest that `deliverByTaker` marked stays
    // until its rewards are claimed.
    if (it->owner.roleid != 0) {
        return error(TAKEN);
    }
    // Both lists drop the quest, or a withdrawn copy would remain open to accept.
    m_world.dispatched.erase(it);
    m_world.canAccept.erase(std::remove_if(m_world.canAccept.begin(), m_world.canAccept.end(), byId(m.questid)),
                            m_world.canAccept.end());
    return {std::make_shared<qz_net::guild_q_delete_dispatched_s2c>(std::vector<int64_t>{m.questid})};
}

GuildQuestAnswers::Replies GuildQuestAnswers::onDelivery(const std::vector<uint8_t>& packet) {
    qz_net::guild_q_delivery_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.deliveries.push_back(m.questid);
    auto it = findIn(m_world.accepted, byId(m.questid));
    if (it == m_world.accepted.end()) {
        return error(NO_SUCH_QUEST);
    }
    if (it->state != GUILD_QUEST_FINISHED) {
        return error(NOT_FINISHED);
    }
    Replies out;
    auto done = std::make_shared<qz_net::guild_q_delivery_success_s2c>();
    // The ids and rewards are read before the erase below, which invalidates `it`. The client gets
    // the item pushes first, then the removal, then the success message.
    done->questid = it->questid;
    done->protoid = it->protoid;
    give(proto(it->protoid).acceptRewards, done->rewards, out);
    m_world.accepted.erase(it);
    out.push_back(std::make_shared<qz_net::guild_q_delete_accepted_s2c>(m.questid));
    out.push_back(done);
    return out;
}

GuildQuestAnswers::Replies GuildQuestAnswers::onClaim(const std::vector<uint8_t>& packet) {
    qz_net::guild_q_recv_dispatched_rewards_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.claims.push_back(m.questid);
    auto it = findIn(m_world.dispatched, byId(m.questid));
    if (it == m_world.dispatched.end()) {
        return error(NO_SUCH_QUEST);
    }
    // The test is on the delivered state (4), not the finished state (1) that `onDelivery` wants
    // from the player's accepted quests.
    if (it->state != DELIVERED) {
        return error(NOT_FINISHED);
    }
    Replies out;
    auto done = std::make_shared<qz_net::guild_q_dispatched_rewards_s2c>();
    give(proto(it->protoid).disRewards, done->rewards, out);
    // Erasing the quest is what stops a second claim: a repeated request no longer finds it and
    // gets `NO_SUCH_QUEST`.
    m_world.dispatched.erase(it);
    out.push_back(std::make_shared<qz_net::guild_q_delete_dispatched_s2c>(std::vector<int64_t>{m.questid}));
    out.push_back(done);
    return out;
}

// Always answers with the rewards message. When nothing was delivered it carries a count of 0 and
// no removal is sent, and that is not an error.
GuildQuestAnswers::Replies GuildQuestAnswers::onClaimAll() {
    std::lock_guard lock(m_mu);
    ++m_world.claimAlls;
    Replies out;
    auto done = std::make_shared<qz_net::guild_q_all_dispatched_rewards_s2c>();
    std::vector<int64_t> gone;
    for (auto it = m_world.dispatched.begin(); it != m_world.dispatched.end();) {
        if (it->state != DELIVERED) {
            ++it;
            continue;
        }
        // Rewards of all the quests are appended to one list without merging equal items, while
        // `reward_count` counts quests. Two quests with three rewards each give a count of 2 and
        // six rewards.
        give(proto(it->protoid).disRewards, done->rewards, out);
        gone.push_back(it->questid);
        ++done->reward_count;
        // `erase` returns the next element, so the loop advances here or in the skip branch above,
        // never both.
        it = m_world.dispatched.erase(it);
    }
    if (!gone.empty()) {
        out.push_back(std::make_shared<qz_net::guild_q_delete_dispatched_s2c>(gone));
    }
    out.push_back(done);
    return out;
}

} // namespace kt::peer
