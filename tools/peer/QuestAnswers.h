#pragma once
// The peer's quest board: the player's own quests sent with the world initialisation, the board
// list, and the accept, deliver and remove requests. Accepting takes a free board quest off the
// board (its deletion) and hands it to the player (the add, then the result); delivering needs
// the quest finished and answers its removal, then the success; removing answers the removal,
// then its success. A request for a quest the peer does not hold, or one it cannot grant, is
// refused with the quest family's error. Tests finish a quest with `finish`, which the client's
// next poll for news brings as the quest's state update.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/quest.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerQuestWorld {
    std::vector<qz_net::q> board;
    std::vector<qz_net::q> own;
    int32_t nextSec = 3600;
    uint8_t idle = 2;
    uint8_t submitted = 0;
    // The owner id given to accepted quests, and the seconds they may run.
    int64_t roleId = 1;
    int32_t questSeconds = 7200;
    // State updates waiting for the client's next poll.
    std::vector<qz_net::q> pending;
    // What the peer saw: accepted, delivered and removed ids, and the board window's closings.
    std::vector<int64_t> accepted, delivered, removed;
    int32_t closes = 0;

    // Marks an own quest finished with the given progress; false when the peer does not hold it.
    bool finish(int64_t questId, std::vector<int32_t> values);
};

class QuestAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_QUEST = 10321;
    static constexpr int32_t ERR_ALREADY_HELD = 10323;
    static constexpr int32_t ERR_NOT_FINISHED = 10325;

    explicit QuestAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~QuestAnswers();
    QuestAnswers(const QuestAnswers&) = delete;
    QuestAnswers& operator=(const QuestAnswers&) = delete;

    void with(const std::function<void(PeerQuestWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onQuery();
    std::vector<qz_net::MessagePtr> onAccept(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onDeliver(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onRemove(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onPoll();
    // Decodes a request that names an own quest and answers `act` with it, under the lock; a quest
    // the peer does not hold is refused.
    using OwnQuestAction = std::function<std::vector<qz_net::MessagePtr>(std::vector<qz_net::q>::iterator)>;
    template <class Rq>
    std::vector<qz_net::MessagePtr> onOwnQuest(const std::vector<uint8_t>& packet, const OwnQuestAction& act);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerQuestWorld m_world;
};

} // namespace kt::peer
