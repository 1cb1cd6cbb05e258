#pragma once
// The peer's internal quests: the offered list sent with the world initialisation, accepting a
// quest (its start, a quest queue carrying the slot, then the list with the quest running),
// finishing it when its queue's time is out on the client's poll (the queue's deletion, then the
// list with the quest finished), collecting it (the list without it and its rewards), and
// refreshing the list. A quest that is not in the state the request needs is refused with the
// family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/construct_queue.h"
#include "protocol/internal_quest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerQuestRun {
    qz_net::construct_q q;
    uint16_t index = 0;
    int64_t end = 0; // the peer's second at which the quest is done
};

struct PeerInternalQuestWorld {
    std::vector<qz_net::internal_quest> quests;
    int32_t refreshLeft = 3600;
    int32_t questSeconds = 600;
    // The rewards of a quest row, as item id and count.
    std::map<int32_t, std::vector<qz_net::rw>> rewards;
    std::optional<PeerQuestRun> running;
    int32_t nextQueueId = 951;
    // What the peer saw: (message id, slot index) of every request.
    std::vector<std::pair<uint32_t, uint16_t>> requests;
    // The peer's clock in whole seconds; 0 reads the system clock.
    int64_t now = 0;
};

class InternalQuestAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_QUEST_STATE = 33501;

    explicit InternalQuestAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~InternalQuestAnswers();
    InternalQuestAnswers(const InternalQuestAnswers&) = delete;
    InternalQuestAnswers& operator=(const InternalQuestAnswers&) = delete;

    void with(const std::function<void(PeerInternalQuestWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onAccept(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onReward(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onRefresh();
    std::vector<qz_net::MessagePtr> onPoll();
    qz_net::MessagePtr listUpdate(std::vector<qz_net::rw> items = {}) const;
    qz_net::internal_quest* find(uint16_t index);
    int64_t now() const;

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerInternalQuestWorld m_world;
};

} // namespace kt::peer
