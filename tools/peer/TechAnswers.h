#pragma once
// The peer's technologies: the records sent with the world initialisation, and the research
// request. Finishing at once raises the level (the record's update before the success reply, so
// the client's tip prints the new level); a research in a queue marks the record as researching
// and answers the start. A technology that cannot be researched (already researching) is refused
// with the technology family's error. State goes before the reply in one answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/technology.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

class GameServerPeer;
struct PeerWorld;

struct PeerTechWorld {
    std::vector<qz_net::tech> techs;
    std::vector<std::pair<int32_t, uint8_t>> requests; // id, at once
};

class TechAnswers {
public:
    static constexpr int32_t ERR_RESEARCHING = 33601;

    explicit TechAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~TechAnswers();
    TechAnswers(const TechAnswers&) = delete;
    TechAnswers& operator=(const TechAnswers&) = delete;

    void with(const std::function<void(PeerTechWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onUpgrade(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerTechWorld m_world;
};

} // namespace kt::peer
