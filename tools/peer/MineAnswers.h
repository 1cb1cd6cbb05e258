#pragma once
// The peer's mine seizing: the rob times and reminders sent with the world initialisation; the
// mine list on entry and on refresh; a capture of an empty mine (the success, the new owned mine,
// the times used), a rob of another player's mine (the replay of its battle, the rewards, the
// times used), a harvest of the player's own mine whose time ran out (the rewards, the mine
// freed), a purchase of rob times, the fight records and a record's replay. A request that breaks
// the rules (no times left, a held mine captured, a mine robbed from someone who does not hold it,
// a mine harvested that is not the player's or not ready) is refused with the family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/mine_seizing.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerMineWorld {
    qz_net::seize_init_s2c counters;
    // The rob times a day (the common table's times the client holds).
    int32_t timesPerDay = 5;
    std::vector<qz_net::s_mine> mines;
    std::vector<qz_net::s_m_record> records;
    // The player as a mine owner; its role id is the joined role's when left 0.
    qz_net::display_role self;
    // The production time of a captured mine, the battle of a rob and of every replay, and the
    // rewards of a rob and of a harvest.
    int32_t productionSeconds = 3600;
    qz_net::battle_data replay;
    std::vector<qz_net::rw> robRewards;
    std::vector<qz_net::rw> harvestRewards;
    // What the client sent, in order.
    std::vector<int32_t> captures;
    std::vector<int32_t> robs;
    std::vector<int32_t> harvests;
    std::vector<int32_t> purchases;
    int refreshes = 0;
};

class MineAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_TIMES_LEFT = 17501;
    static constexpr int32_t MINE_HELD = 17502;
    static constexpr int32_t NOT_THE_OWNER = 17503;
    static constexpr int32_t NOT_READY = 17504;

    explicit MineAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~MineAnswers();
    MineAnswers(const MineAnswers&) = delete;
    MineAnswers& operator=(const MineAnswers&) = delete;

    void with(const std::function<void(PeerMineWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onJoin();
    Replies onRefresh();
    Replies onCapture(const std::vector<uint8_t>& packet);
    Replies onRob(const std::vector<uint8_t>& packet);
    Replies onHarvest(const std::vector<uint8_t>& packet);
    Replies onBuyTimes(const std::vector<uint8_t>& packet);
    Replies onRecords();
    Replies onHint(const std::vector<uint8_t>& packet);
    int64_t joinedRole();
    qz_net::display_role selfRole(int64_t joined) const;
    int32_t timesLeft() const;
    Replies usedOne();
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerMineWorld m_world;
};

} // namespace kt::peer
