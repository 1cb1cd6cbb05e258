#pragma once
// The peer's offers: the new player's login days with the days whose gift was taken, the
// time-limited packs on offer and the monthly hero offer, all sent with the world initialisation.
// A gift claimed on a day reached and not yet taken is marked taken and its rewards reach the
// player (gold to the role, items to the bag) before the answer. A store order granted for a pack
// or the monthly offer is credited after the charge itself: the pack or the offer is marked bought,
// its rewards reach the player, and the notice, the rewards and the new state are pushed.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class ChannelServices;
class GameServerPeer;
class ItemAnswers;
class ShopAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerOfferPack {
    int32_t chargeId = 0;
    std::string sku; // the store's product id
    uint8_t tag = 0; // 1 bought
    int32_t leftSec = 0;
    std::vector<qz_net::rw> rewards;
};

struct PeerOfferWorld {
    // The login gift.
    int32_t loginDays = 1;
    std::vector<int32_t> received;
    std::map<int32_t, std::vector<qz_net::rw>> giftRewards; // by day
    // The time-limited packs.
    uint8_t packActive = 0;
    uint8_t packBuyTag = 1;
    std::vector<PeerOfferPack> packs;
    // The monthly hero offer.
    uint8_t monthStatus = 0;
    int32_t monthLeftSec = 0;
    int32_t monthHero = 0;
    std::vector<qz_net::rw> monthRewards;
    uint8_t monthBought = 0;
    int32_t monthChargeId = 0;
    std::string monthSku;
    uint8_t monthIsNew = 0;
    // What the peer did, in order: the charge ids of the offers it credited.
    std::vector<int32_t> credited;
};

class OfferAnswers {
public:
    static const PeerFamily family;
    static constexpr int32_t ERR_NOT_RECEIVABLE = 20751;
    static constexpr int32_t GOLD = 4;

    OfferAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items, ChannelServices* channels,
                 ShopAnswers* shops);
    ~OfferAnswers();
    OfferAnswers(const OfferAnswers&) = delete;
    OfferAnswers& operator=(const OfferAnswers&) = delete;

    void with(const std::function<void(PeerOfferWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);
    // Credits a granted store order that buys a pack or the monthly offer; others are left alone.
    void credit(const std::string& record);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onGiftReward(const std::vector<uint8_t>& packet);
    // The rewards reaching the player, and the pushes that tell the client.
    Replies give(const std::vector<qz_net::rw>& rewards);
    qz_net::MessagePtr packList(bool reinit);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    ChannelServices* m_channels;
    ShopAnswers* m_shops;
    std::mutex m_mu;
    PeerOfferWorld m_world;
};

} // namespace kt::peer
