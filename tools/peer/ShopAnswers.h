#pragma once
// The peer's market and charging: the sundry shop's set answered to its query, a purchase paid
// from the role's gold (refused with the market's error when short), its goods put into the bag,
// the entry marked bought and the gold pushed before the success; the charge window's ids; and a
// store order granted by the order server credited as the game server would: the pack's gold to
// the role, the first charge marked, then the charge success pushed. The world initialisation
// carries the first-charge state, the cards, the double VIP experience and charge bonus
// activities, the college discount, and the counts of the stamina purchases and gold-to-money
// exchanges with their activities. A stamina purchase is paid from the role's gold at its count's
// price and adds its stamina; an exchange is paid in gold row by row (the last row repeating) and
// adds money; each pushes the new attributes, then its count, then (for an exchange) the success
// with its critical multiples.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
class ChannelServices;
struct PeerWorld;

struct PeerSundryGoods {
    int32_t protoId = 0;
    int32_t count = 1;
    int32_t price = 0; // in gold
};

struct PeerChargePack {
    std::string sku; // the store's product id
    int32_t gold = 0;
    int32_t vipAfter = 0;
};

// One row of the exchange table: the gold an exchange costs and the money it gives.
struct PeerMoneyRow {
    int32_t gold = 0;
    int64_t money = 0;
};

struct PeerShopWorld {
    std::map<int32_t, PeerSundryGoods> sundry;
    std::vector<int32_t> sundryBought;
    int32_t sundryLeftSec = 3600;
    std::vector<int32_t> chargeIds;
    std::map<int32_t, PeerChargePack> packs; // by charge id
    uint8_t firstCharge = 0;
    // The charge activities: double VIP experience and the charge bonus, each running and its
    // seconds left.
    uint8_t doubleVipExpTag = 0;
    int32_t doubleVipExpLeftSec = 0;
    uint8_t chargeGiftTag = 0;
    int32_t chargeGiftLeftSec = 0;
    uint8_t collegeDiscountTag = 0;
    int32_t collegeDiscountLeftSec = 0;
    // Stamina: the gold of the n-th purchase (the last price repeating), the stamina a purchase
    // adds, the purchases made today, the discount activity.
    std::vector<int32_t> staminaPrices{10};
    int32_t staminaPerBuy = 120;
    int32_t staminaBought = 0;
    uint8_t staminaActTag = 0;
    // Gold to money: the rows by exchange number, the exchanges made, the critical multiples each
    // purchase answers with, the critical activity.
    std::vector<PeerMoneyRow> moneyRows{{10, 1000}};
    int32_t moneyBought = 0;
    std::vector<uint8_t> crits;
    uint8_t moneyActTag = 0;
    // What the peer saw and did, in order.
    std::vector<uint32_t> answered;
    std::vector<int32_t> credited;
};

class ShopAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;
    static constexpr int32_t NOT_ENOUGH_GOLD = 10035;
    static constexpr int32_t NO_SUCH_GOODS = 10401;

    ShopAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items, ChannelServices* channels);
    ~ShopAnswers();
    ShopAnswers(const ShopAnswers&) = delete;
    ShopAnswers& operator=(const ShopAnswers&) = delete;

    void with(const std::function<void(PeerShopWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();
    // Credits the store order of a purchase record (the order server's grant).
    void credit(const std::string& record);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onSundryQuery();
    Replies onSundryBuy(const std::vector<uint8_t>& packet);
    Replies onChargeWnd();
    Replies onStaminaBuy();
    Replies onMoneyBuy(const std::vector<uint8_t>& packet);
    // The role that joined last, under the world's lock; none before a join.
    struct Gold {
        bool found = false;
        int32_t value = 0;
    };
    Gold changeGold(int32_t delta, bool onlyIfEnough);
    // Adds to the joined role's stamina or money; their new values.
    int32_t addStamina(int32_t delta);
    int64_t addMoney(int64_t delta);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    ChannelServices* m_channels;
    std::mutex m_mu;
    PeerShopWorld m_world;
};

} // namespace kt::peer
