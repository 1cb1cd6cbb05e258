#pragma once
// The peer's mounts: its answers to riding (the old mount's ridden flag off and the new one's on,
// then the ride reply), dismounting, selling, the collection check, a skill level-up and a level-up
// that eats heroes (the eaten heroes gone, then the level and experience, then the reply), each
// refused with the mount family's error for a mount the player does not own; awakening and
// super-awakening (the sacrificed mounts gone, then the flag, then the reply) and an advance (the
// copy eaten, then the step, then the reply), refused for an unknown or repeated mount or a wrong
// count; and the mounts' start-up messages. State goes before the success reply in one answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/mount.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerMountWorld {
    std::vector<qz_net::horse> horses;
    std::vector<int32_t> collected;
    std::vector<int32_t> prompted;
    // Stones per mount sold.
    int32_t sellIncome = 8;
    std::vector<uint32_t> answered;
};

class MountAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_HORSE = 24001;

    // With the login's world, its start-up messages join the world initialisation while it lives.
    explicit MountAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~MountAnswers();
    MountAnswers(const MountAnswers&) = delete;
    MountAnswers& operator=(const MountAnswers&) = delete;

    void with(const std::function<void(PeerMountWorld&)>& fn);
    // A mount of the player, as the server sends it (ridden flag 0).
    static qz_net::horse horse(int64_t id, int32_t proto, int32_t level);
    // The same with its experience and the experience one level needs.
    static qz_net::horse horse(int64_t id, int32_t proto, int32_t level, int32_t exp, int32_t upexp);
    std::vector<qz_net::MessagePtr> initMessages();
    // Another family's change of a mount into another mount of the table (a transfer card): the
    // mount's push, or nothing for a mount the player does not own or one that is that mount
    // already.
    std::vector<qz_net::MessagePtr> changeProto(int64_t horseid, int32_t proto);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onRide(const std::vector<uint8_t>& packet, bool ride);
    Replies onSell(const std::vector<uint8_t>& packet);
    Replies onCheckCollect();
    Replies onSkillUp(const std::vector<uint8_t>& packet);
    Replies onLevelUp(const std::vector<uint8_t>& packet);
    Replies onAwaken(const std::vector<uint8_t>& packet, bool super);
    Replies onAdvance(const std::vector<uint8_t>& packet);
    qz_net::horse* find(int64_t id);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerMountWorld m_world;
};

} // namespace kt::peer
