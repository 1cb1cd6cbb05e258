#pragma once
// The peer's tavern: its answers to draws (the drawn prototypes from the draw type's pool, the new
// ones into the collection, the free draw's countdown restarted, the first paid draw marked, the
// free ten-draw count stepped, then the success last), to the collection check, card exchanges and
// discount purchases; and the tavern's start-up messages, its limited-time recruit, free ten-draw
// and discount activities among them (hero sales are the hero collection answers'). State goes
// before the success reply in one answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerTavernWorld {
    // What a draw of each type yields, in turn (a ten-draw takes ten, wrapping round).
    std::map<int32_t, std::vector<int32_t>> pools = {{1, {1101, 1102}}, {2, {1201, 1202, 1203}}};
    std::map<int32_t, size_t> nextInPool;
    std::vector<int32_t> collected;
    std::vector<int32_t> prompted;
    // Seconds until each type's next free one-draw (0: free now) and its cooling after one.
    std::map<int32_t, int32_t> freeLeft = {{1, 0}, {2, 3600}};
    int32_t freeCooling = 600;
    // First paid draw made, per type.
    std::map<int32_t, bool> paidOnce;
    // The limited-time recruit activity: its status and seconds left (none left: not running).
    uint8_t limitStatus = 0;
    int32_t limitLeftSec = 0;
    // Free ten-draw activity: running, seconds left, and paid ten-draws left per type before a free
    // one.
    bool freeTenRunning = false;
    int32_t freeTenLeftSec = 0;
    std::map<int32_t, int32_t> freeTenLeft = {{1, 3}, {2, 3}};
    // The tavern discount activity: running and seconds left.
    uint8_t discountActTag = 0;
    int32_t discountActLeftSec = 0;
    std::vector<qz_net::h_discount> offers;
    // Every request received, in order.
    std::vector<qz_net::recruit_draw_c2s> draws;
    std::vector<uint32_t> answered;
};

class TavernAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // With the login's world, its start-up messages join the world initialisation while it lives.
    explicit TavernAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~TavernAnswers();
    TavernAnswers(const TavernAnswers&) = delete;
    TavernAnswers& operator=(const TavernAnswers&) = delete;

    void with(const std::function<void(PeerTavernWorld&)>& fn);
    // The start-up messages of the tavern, in order.
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onDraw(const std::vector<uint8_t>& packet);
    Replies onCheckCollect();
    Replies onCard(uint32_t id, const std::vector<uint8_t>& packet);
    Replies onDiscountBuy(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerTavernWorld m_world;
};

} // namespace kt::peer
