/*
 * Plays internal quests through their states: an offered quest is accepted, runs on a timed queue,
 * is marked finished by a client poll and leaves the list when its reward is collected. The quest
 * list, the single running quest and the clock live in `m_world` under `m_mu`, which the request,
 * poll and login entry points each take themselves. The private helpers `find`, `listUpdate` and
 * `now` expect it to be held already.
 */
#include "tools/peer/InternalQuestAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <chrono>

namespace kt::peer {

namespace {

// A quest's status goes from `CAN_ACCEPT` (3) to `HAS_ACCEPT` (1) to `HAS_FINISHED` (2), so the
// numbers do not follow the order of the steps.
constexpr uint8_t HAS_ACCEPT = 1;
constexpr uint8_t HAS_FINISHED = 2;
constexpr uint8_t CAN_ACCEPT = 3;
constexpr int32_t TASK_QUEUE = 2;

} // namespace

constinit const PeerFamily InternalQuestAnswers::family{
    .name = "internalQuest",
    .install = [](PeerFamilies& f) { f.make<InternalQuestAnswers>(f.peer(), &f.world()); },
};

InternalQuestAnswers::InternalQuestAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
    peer.onRequest(qz_net::internal_quest_accept_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onAccept(p); });
    peer.onRequest(qz_net::internal_quest_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onReward(p); });
    peer.onRequest(qz_net::internal_quest_refresh_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onRefresh(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
    // `this` is the key of the poll handler; the destructor passes the same key with null to take
    // it out again.
    peer.onPoll(this, [this](const PeerRequest&) { return onPoll(); });
}

// Both callbacks capture `this`, so they are withdrawn before the members go.
InternalQuestAnswers::~InternalQuestAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// A clock set by a test wins over the system clock, which lets it end a quest without waiting.
int64_t InternalQuestAnswers::now() const {
    if (m_world.now != 0) {
        return m_world.now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void InternalQuestAnswers::with(const std::function<void(PeerInternalQuestWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> InternalQuestAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::internal_quest_init_s2c>();
    init->quest_list = m_world.quests;
    init->refresh_left = m_world.refreshLeft;
    return {init};
}

qz_net::internal_quest* InternalQuestAnswers::find(uint16_t index) {
    for (auto& q : m_world.quests) {
        if (q.index == index) {
            return &q;
        }
    }
    return nullptr;
}

// Copies the whole list, not just the changed quest, so call it after the status change or removal
// it should show.
qz_net::MessagePtr InternalQuestAnswers::listUpdate(std::vector<qz_net::rw> items) const {
    auto up = std::make_shared<qz_net::internal_quest_update_s2c>();
    up->quest_list = m_world.quests;
    up->refresh_left = m_world.refreshLeft;
    up->items = std::move(items);
    return up;
}

std::vector<qz_net::MessagePtr> InternalQuestAnswers::onAccept(const std::vector<uint8_t>& packet) {
    qz_net::internal_quest_accept_c2s rq;
    // An undecodable packet gets no reply and is not entered in `requests`, whereas a refused one
    // is entered.
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.requests.emplace_back(rq.MSG_ID, rq.index);
    qz_net::internal_quest* quest = find(rq.index);
    // One quest runs at a time: while `running` is set, a second accept is refused even if its own
    // quest is still on offer.
    if (!quest || quest->status != CAN_ACCEPT || m_world.running) {
        return {std::make_shared<qz_net::internal_quest_error_s2c>(ERR_QUEST_STATE)};
    }
    quest->status = HAS_ACCEPT;
    PeerQuestRun run;
    run.index = rq.index;
    run.q.id = m_world.nextQueueId++;
    run.q.type = TASK_QUEUE;
    run.q.duration = m_world.questSeconds;
    run.q.target_left_sec = m_world.questSeconds;
    run.q.exist_left_sec = m_world.questSeconds;
    // The queue carries the quest's slot index, which links it to its entry in the list.
    run.q.extra_data = {rq.index};
    // The end is fixed as a point in time: accepted at second 1000 with 600 seconds to run, the
    // quest is done at 1600.
    run.end = now() + m_world.questSeconds;
    m_world.running = run;
    std::vector<qz_net::MessagePtr> out;
    out.push_back(std::make_shared<qz_net::internal_quest_start_s2c>(rq.index));
    auto add = std::make_shared<qz_net::construct_queue_add_data_s2c>();
    add->data = run.q;
    out.push_back(add);
    out.push_back(listUpdate());
    return out;
}

std::vector<qz_net::MessagePtr> InternalQuestAnswers::onPoll() {
    std::lock_guard lock(m_mu);
    // A quest whose end equals the current second counts as done: with an end of 1600, a poll at
    // 1599 returns nothing and one at 1600 finishes it.
    if (!m_world.running || m_world.running->end > now()) {
        return {};
    }
    // Copied first, because the reset destroys the stored run while its queue id and slot index
    // are still needed.
    const PeerQuestRun run = *m_world.running;
    m_world.running.reset();
    std::vector<qz_net::MessagePtr> out;
    auto del = std::make_shared<qz_net::construct_queue_delete_data_s2c>();
    del->id = run.q.id;
    out.push_back(del);
    // The quest may have left the list in the meantime, for instance through `with`; the queue is
    // deleted all the same.
    if (qz_net::internal_quest* quest = find(run.index)) {
        quest->status = HAS_FINISHED;
    }
    out.push_back(listUpdate());
    return out;
}

std::vector<qz_net::MessagePtr> InternalQuestAnswers::onReward(const std::vector<uint8_t>& packet) {
    qz_net::internal_quest_reward_c2s rq;
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.requests.emplace_back(rq.MSG_ID, rq.index);
    qz_net::internal_quest* quest = find(rq.index);
    if (!quest || quest->status != HAS_FINISHED) {
        return {std::make_shared<qz_net::internal_quest_error_s2c>(ERR_QUEST_STATE)};
    }
    std::vector<qz_net::rw> items;
    // Rewards are looked up by the quest's `protoid`, not its slot, and a quest without an entry
    // yields none. This must come before the erase, which leaves `quest` dangling.
    if (auto it = m_world.rewards.find(quest->protoid); it != m_world.rewards.end()) {
        items = it->second;
    }
    std::erase_if(m_world.quests, [index = rq.index](const qz_net::internal_quest& q) { return q.index == index; });
    return {listUpdate(std::move(items))};
}

std::vector<qz_net::MessagePtr> InternalQuestAnswers::onRefresh() {
    std::lock_guard lock(m_mu);
    // The request names no slot, so 0 stands in its place. The list is sent back as it is, and
    // `refreshLeft` does not change.
    m_world.requests.emplace_back(qz_net::internal_quest_refresh_c2s::MSG_ID, uint16_t(0));
    auto re = std::make_shared<qz_net::internal_quest_reinit_s2c>();
    re->quest_list = m_world.quests;
    re->refresh_left = m_world.refreshLeft;
    return {re};
}

} // namespace kt::peer
