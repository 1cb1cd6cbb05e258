#pragma once
// The peer's line-up: the hero positions 1 to 4, the lord's open battle skill slots and the
// defence skill sets, the answers to the line-up's seven requests, and its start-up messages.
// A hero goes on only at an empty position and comes off only from where it stands; a slot takes
// a skill only while it is open; a drag sets the target position and moves whoever stood there to
// the dragged hero's old position. `refuseNext` makes the next change request fail with that code.
// State changes before the reply, and nothing changes for a refused request.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/line_up.h"
#include "protocol/skill.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerLineupWorld {
    // Hero id by position 1..4 (0: empty).
    std::map<int32_t, int64_t> fields{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // Skill id by open slot of the lord's battle skills (0: empty).
    std::map<int32_t, int32_t> lordSlots{{1, 0}};
    // Skill id by slot, per defence mode.
    std::map<int32_t, std::map<int32_t, int32_t>> defence;
    // The slots a slot expansion may open: at most this many.
    int32_t maxSlots = 6;
    // Non-zero: the next change request is refused with this code (then it is cleared).
    int32_t refuseNext = 0;
    // Ids of the requests the peer answered, in order.
    std::vector<uint32_t> answered;
};

class LineupAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_BAD_FIELD = 7401;
    static constexpr int32_t ERR_BAD_SLOT = 7601;

    // With the login's world, its start-up messages join the world initialisation while it lives.
    explicit LineupAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~LineupAnswers();
    LineupAnswers(const LineupAnswers&) = delete;
    LineupAnswers& operator=(const LineupAnswers&) = delete;

    void with(const std::function<void(PeerLineupWorld&)>& fn);
    // The positions, the lord's slots and the defence sets, as the server sends them at start-up.
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onFieldUpdate(const std::vector<uint8_t>& packet);
    Replies onFieldOn(const std::vector<uint8_t>& packet);
    Replies onFieldOff(const std::vector<uint8_t>& packet);
    Replies onBattleSkill(const std::vector<uint8_t>& packet);
    Replies onSlotExpand(const std::vector<uint8_t>& packet);
    Replies onArenaSkill(const std::vector<uint8_t>& packet);
    Replies onDefenceSkill(const std::vector<uint8_t>& packet);
    // The refusal code to answer with now (0: none), cleared once used.
    int32_t takeRefusal();

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerLineupWorld m_world;
};

} // namespace kt::peer
