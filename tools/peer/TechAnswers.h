#pragma once
// The peer's technologies: the records sent with the world initialisation, and the research
// request. Finishing at once raises the level (the record's update before the success reply, so
// the client's tip prints the new level); a research in a queue marks the record as researching,
// answers the start and opens a research queue. A technology that cannot be researched (already
// researching) is refused with the technology family's error. State goes before the reply in one
// answer. The client's poll for news finishes every research whose time is out: the queue's
// deletion, the record at its new level, then the success.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/construct_queue.h"
#include "protocol/technology.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerResearch {
    qz_net::construct_q q;
    int64_t end = 0; // the peer's second at which the research is done
};

struct PeerTechWorld {
    std::vector<qz_net::tech> techs;
    std::vector<std::pair<int32_t, uint8_t>> requests; // id, at once
    std::vector<PeerResearch> researches;
    int32_t researchSeconds = 60;
    int32_t nextQueueId = 901;
    // The peer's clock in whole seconds; 0 reads the system clock.
    int64_t now = 0;
};

class TechAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_RESEARCHING = 33601;

    explicit TechAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~TechAnswers();
    TechAnswers(const TechAnswers&) = delete;
    TechAnswers& operator=(const TechAnswers&) = delete;

    void with(const std::function<void(PeerTechWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onUpgrade(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onPoll();
    int64_t now() const;

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerTechWorld m_world;
};

} // namespace kt::peer
