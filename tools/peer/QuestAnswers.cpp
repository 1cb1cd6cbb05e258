/*
 * Serves the quest requests from one quest world guarded by `m_mu`. A quest starts on the board,
 * moves to the player's own list when accepted, and leaves that list when delivered or removed.
 * Delivery needs the finished state, which PeerQuestWorld::finish sets; finish also queues an
 * update that the next poll sends. The own list goes out with the world initialisation through a
 * login part, set in the constructor and taken away in the destructor.
 */
#include "tools/peer/QuestAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr int32_t FINISHED = 1;
constexpr int32_t UNFINISHED = 2;

std::vector<qz_net::q>::iterator findQuest(std::vector<qz_net::q>& list, int64_t id) {
    return std::find_if(list.begin(), list.end(), [id](const qz_net::q& rec) { return rec.questid == id; });
}

qz_net::MessagePtr refuse(int32_t code) {
    auto err = std::make_shared<qz_net::quest_error_s2c>();
    err->err_no = code;
    return err;
}

} // namespace

// Reached through `with`, so that the change and its queued update happen under one lock. An
// unknown id changes nothing and returns false.
bool PeerQuestWorld::finish(int64_t questId, std::vector<int32_t> values) {
    auto it = findQuest(own, questId);
    if (it == own.end()) {
        return false;
    }
    it->state = FINISHED;
    it->values = std::move(values);
    // Queues a copy with the new state and values, so the assignments above must come first.
    pending.push_back(*it);
    return true;
}

// Constant initialisation makes the name and functions ready before any dynamic initialiser runs,
// so the family list can be read at any time. With no `absent`, the family adds nothing to the
// world initialisation while its answers are not there.
constinit const PeerFamily QuestAnswers::family{
    .name = "quest",
    .install = [](PeerFamilies& f) { f.make<QuestAnswers>(f.peer(), &f.world()); },
};

QuestAnswers::QuestAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
    peer.onRequest(qz_net::quest_query_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onQuery(); });
    peer.onRequest(qz_net::quest_accept_quest_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onAccept(p); });
    peer.onRequest(qz_net::quest_deliver_quest_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onDeliver(p); });
    peer.onRequest(qz_net::quest_list_remove_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onRemove(p); });
    peer.onRequest(qz_net::quest_close_wnd_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
        std::lock_guard lock(m_mu);
        ++m_world.closes;
        return std::vector<qz_net::MessagePtr>{};
    });
    // Without a world the answers still serve requests and polls, but take no part in the world
    // initialisation.
    if (world) {
        std::lock_guard lock(world->mu);
        // The callback runs while the world's `mu` is held and then takes `m_mu`. Code holding
        // `m_mu`, including a function given to `with`, must therefore not lock the world's `mu`,
        // or the two could deadlock.
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
    peer.onPoll(this, [this](const PeerRequest&) { return onPoll(); });
}

QuestAnswers::~QuestAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        // Taking the part away under the world's lock keeps an initialisation built under that
        // lock from calling into an object already gone.
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void QuestAnswers::with(const std::function<void(PeerQuestWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> QuestAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    return {std::make_shared<qz_net::quest_list_init_s2c>(m_world.own, m_world.submitted)};
}

std::vector<qz_net::MessagePtr> QuestAnswers::onQuery() {
    std::lock_guard lock(m_mu);
    return {std::make_shared<qz_net::quest_return_list_s2c>(m_world.board, m_world.nextSec, m_world.idle)};
}

std::vector<qz_net::MessagePtr> QuestAnswers::onAccept(const std::vector<uint8_t>& packet) {
    qz_net::quest_accept_quest_c2s rq;
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto it = findQuest(m_world.board, rq.questid);
    // Both ids must match the board's entry: a known questid with another protoid is refused like
    // an unknown quest.
    if (it == m_world.board.end() || it->protoid != rq.protoid) {
        return {refuse(ERR_NO_QUEST)};
    }
    if (it->ownerid != 0) {
        return {refuse(ERR_ALREADY_HELD)};
    }
    // Copied before the erase, which invalidates the iterator. The copy then gets its owner, state
    // and time left, so the messages below carry the accepted quest and not the board's version.
    qz_net::q quest = *it;
    m_world.board.erase(it);
    quest.ownerid = m_world.roleId;
    quest.state = UNFINISHED;
    quest.leftsec = m_world.questSeconds;
    m_world.own.push_back(quest);
    m_world.accepted.push_back(quest.questid);
    return {std::make_shared<qz_net::quest_delete_q_s2c>(quest.questid),
            std::make_shared<qz_net::quest_list_add_s2c>(quest),
            std::make_shared<qz_net::quest_accept_result_s2c>(uint8_t(1), quest.questid)};
}

// Shared by delivery and removal: decodes the request, finds the quest in the own list and hands
// `act` its iterator. `act` runs with `m_mu` already held, so it must not lock it again. A packet
// that does not decode goes unanswered, while an unknown quest gets an error.
template <class Rq>
std::vector<qz_net::MessagePtr> QuestAnswers::onOwnQuest(const std::vector<uint8_t>& packet,
                                                         const OwnQuestAction& act) {
    Rq rq;
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto it = findQuest(m_world.own, rq.questid);
    if (it == m_world.own.end()) {
        return {refuse(ERR_NO_QUEST)};
    }
    return act(it);
}

std::vector<qz_net::MessagePtr> QuestAnswers::onDeliver(const std::vector<uint8_t>& packet) {
    return onOwnQuest<qz_net::quest_deliver_quest_c2s>(packet, [this](std::vector<qz_net::q>::iterator it) {
        if (it->state != FINISHED) {
            return std::vector<qz_net::MessagePtr>{refuse(ERR_NOT_FINISHED)};
        }
        // Both values are read before the erase, since the replies need them afterwards.
        const int64_t id = it->questid;
        const int32_t proto = it->protoid;
        m_world.own.erase(it);
        m_world.delivered.push_back(id);
        // Stays set from the first delivery on and goes out with the next initial quest list.
        m_world.submitted = 1;
        return std::vector<qz_net::MessagePtr>{std::make_shared<qz_net::quest_list_remove_s2c>(id),
                                               std::make_shared<qz_net::quest_deliver_success_s2c>(id, proto)};
    });
}

std::vector<qz_net::MessagePtr> QuestAnswers::onRemove(const std::vector<uint8_t>& packet) {
    return onOwnQuest<qz_net::quest_list_remove_c2s>(packet, [this](std::vector<qz_net::q>::iterator it) {
        // The state is not checked here, so an unfinished quest can be removed as well;
        // `submitted` stays as it was.
        const int64_t id = it->questid;
        m_world.own.erase(it);
        m_world.removed.push_back(id);
        return std::vector<qz_net::MessagePtr>{std::make_shared<qz_net::quest_list_remove_s2c>(id),
                                               std::make_shared<qz_net::quest_remove_success_s2c>(id)};
    });
}

std::vector<qz_net::MessagePtr> QuestAnswers::onPoll() {
    std::lock_guard lock(m_mu);
    std::vector<qz_net::MessagePtr> out;
    for (const auto& rec : m_world.pending) {
        out.push_back(std::make_shared<qz_net::quest_statu_update_s2c>(rec));
    }
    // Cleared under the same lock that read it, so each queued update is sent by one poll only and
    // a finish arriving meanwhile waits for the next.
    m_world.pending.clear();
    return out;
}

} // namespace kt::peer
