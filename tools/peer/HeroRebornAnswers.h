#pragma once
// The peer's answers to the reborn requests: unpacking a hero (the hero leaves the roster, the
// items of `unpackItems` come back and the unpack cooldown starts) and clearing a cooldown (granted
// while `clearAllowed`, else refused with `clearErrno`). The world start tells both cooldowns.
// Unpacking a hero the peer does not know is refused with `unpackErrno`. A transfer between two
// heroes swaps their level and advance level, pushes both heroes' new values and starts the
// transfer cooldown; a transfer card turns one hero into another prototype, pushed before the
// success reply; a mount's transfer card turns one of the mount answers' mounts into another mount
// of the table the same way. Heroes or mounts the peer does not know, or a transfer of one onto
// itself, are refused with `transferErrno`.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class HeroAnswers;
class MountAnswers;
struct PeerWorld;

struct PeerHeroRebornWorld {
    int32_t unpackCD = 0;
    int32_t transferCD = 0;
    // The cooldown an unpack starts.
    int32_t unpackCooldown = 3600;
    int32_t heroCount = 1;
    std::vector<qz_net::rw> unpackItems;
    bool clearAllowed = true;
    int32_t clearErrno = 31901;
    int32_t unpackErrno = 31801;
    // The cooldown a transfer starts.
    int32_t transferCooldown = 3600;
    int32_t transferErrno = 10501;
    std::vector<int64_t> unpacked;
    std::vector<uint32_t> answered;
};

class HeroRebornAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Mount transfer cards are refused without `mounts`.
    HeroRebornAnswers(GameServerPeer& peer, PeerWorld* world, HeroAnswers& heroes, MountAnswers* mounts = nullptr);
    ~HeroRebornAnswers();
    HeroRebornAnswers(const HeroRebornAnswers&) = delete;
    HeroRebornAnswers& operator=(const HeroRebornAnswers&) = delete;

    void with(const std::function<void(PeerHeroRebornWorld&)>& fn);

private:
    std::vector<qz_net::MessagePtr> initMessages();
    std::vector<qz_net::MessagePtr> unpack(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> clear(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> transfer(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> transferByCard(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> transferMountByCard(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> refuseTransfer() const;

    PeerWorld* m_peerWorld;
    HeroAnswers& m_heroes;
    MountAnswers* m_mounts;
    std::mutex m_mu;
    PeerHeroRebornWorld m_world;
};

} // namespace kt::peer
