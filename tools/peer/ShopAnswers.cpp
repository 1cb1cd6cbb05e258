/*
 * Runs the peer's shops: stamina and money bought with gold, one-time sundry goods, and charge
 * packs credited when an order is granted. Shop state lives here under m_mu, while gold, stamina
 * and money belong to the role in the shared world under that world's own lock. A purchase
 * therefore goes in steps: check and price under m_mu, release it, take the gold through
 * changeGold, then lock m_mu again to record the sale. The two locks are not held together in
 * these steps. Login messages report the same counters that the purchases advance.
 */
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/PeerShared.h"

#include "engine/Json.h"
#include "protocol/black_market.h"
#include "protocol/charge_card.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/player_state.h"
#include "protocol/role_stamina.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <limits>

namespace kt::peer {

namespace {
constexpr uint32_t ATTR_STAMINA = 3009;
constexpr uint32_t ATTR_MONEY = 4005;
constexpr uint8_t MALL_SHOP = 3;

// The role that joined last; none before a join. Under the world's lock.
qz_net::MessagePtr goldUpdate(int32_t gold) {
    auto up = make<qz_net::object_update_s2c>();
    up->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(gold))};
    return up;
}
} // namespace

constinit const PeerFamily ShopAnswers::family{
    .name = "shops",
    .install =
        [](PeerFamilies& f) {
            f.make<ShopAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>(), f.find<ChannelServices>());
        },
};

ShopAnswers::ShopAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items, ChannelServices* channels)
    : m_peer(peer), m_peerWorld(world), m_items(items), m_channels(channels) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::bm_sundry_query_item_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onSundryQuery(); });
    peer.onRequest(qz_net::bm_sundry_buy_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onSundryBuy(packet); });
    peer.onRequest(qz_net::charge_recharge_wnd_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onChargeWnd(); });
    peer.onRequest(qz_net::physical_buy_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onStaminaBuy(); });
    peer.onRequest(qz_net::gold_to_money_buy_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onMoneyBuy(packet); });
    // Granted orders arrive through this callback rather than as a client request; credit does the
    // rest.
    if (channels) {
        channels->onOrderGranted([this](const std::string& record) { credit(record); });
    }
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

ShopAnswers::~ShopAnswers() {
    // Both registrations capture this, so each is withdrawn before the members go. The login part
    // is swapped under the world's lock, as it was when set.
    if (m_channels) {
        m_channels->onOrderGranted(nullptr);
    }
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void ShopAnswers::with(const std::function<void(PeerShopWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> ShopAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto first = make<qz_net::charge_first_state_s2c>();
    first->state = m_world.firstCharge;
    auto cards = make<qz_net::card_init_s2c>();
    cards->card_double_left_day = -1;
    auto doubleExp = make<qz_net::charge_double_vip_exp_act_init_s2c>();
    doubleExp->act_tag = m_world.doubleVipExpTag;
    doubleExp->left_sec = m_world.doubleVipExpLeftSec;
    auto bonus = make<qz_net::charge_gift_init_s2c>();
    bonus->act_tag = m_world.chargeGiftTag;
    bonus->left_sec = m_world.chargeGiftLeftSec;
    auto discount = make<qz_net::bm_discount_init_s2c>();
    discount->college_discount_act_tag = m_world.collegeDiscountTag;
    discount->college_discount_left_sec = m_world.collegeDiscountLeftSec;
    auto stamina = make<qz_net::physical_buy_times_s2c>();
    stamina->buy_times = static_cast<uint16_t>(m_world.staminaBought);
    auto staminaAct = make<qz_net::physical_act_init_s2c>();
    staminaAct->act_tag = m_world.staminaActTag;
    staminaAct->left_sec = 3600;
    auto money = make<qz_net::gold_to_money_init_s2c>();
    money->buy_times = static_cast<uint16_t>(m_world.moneyBought);
    auto moneyAct = make<qz_net::gold_to_money_activity_init_s2c>();
    moneyAct->act_tag = m_world.moneyActTag;
    moneyAct->left_sec = 3600;
    return {first, cards, doubleExp, bonus, discount, stamina, staminaAct, money, moneyAct};
}

// Adds delta to the gold of the role that joined last and reports the new balance. Without a
// world, a joined role or a matching record nothing changes and found is not set, just as when
// onlyIfEnough stops a purchase. Callers therefore test found alone before they hand anything
// over.
ShopAnswers::Gold ShopAnswers::changeGold(int32_t delta, bool onlyIfEnough) {
    Gold g;
    if (!m_peerWorld) {
        return g;
    }
    std::lock_guard lock(m_peerWorld->mu);
    if (m_peerWorld->joinedRoles.empty()) {
        return g;
    }
    const int64_t id = m_peerWorld->joinedRoles.back();
    // joinedRoles holds only ids, so the record itself is searched for in every user's list.
    for (auto& [uid, roles] : m_peerWorld->roles) {
        for (PeerRole& r : roles) {
            if (r.roleid != id) {
                continue;
            }
            // Guards purchases: with 50 gold a delta of -60 leaves 50 and does not set found,
            // while -50 passes and leaves 0.
            if (onlyIfEnough && r.gold + delta < 0) {
                g.value = r.gold;
                return g;
            }
            r.gold += delta;
            g.found = true;
            g.value = r.gold;
            return g;
        }
    }
    return g;
}

// Returns the new total, not the gain, because the attribute update carries the total. It takes
// the world's lock itself, so a caller must not already hold it. Without a joined role the result
// is 0.
int32_t ShopAnswers::addStamina(int32_t delta) {
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    if (PeerRole* r = joinedRole(*m_peerWorld)) {
        r->stamina += delta;
        return r->stamina;
    }
    return 0;
}

// Works like addStamina, but on the role's copper and in 64 bits.
int64_t ShopAnswers::addMoney(int64_t delta) {
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    if (PeerRole* r = joinedRole(*m_peerWorld)) {
        r->copper += delta;
        return r->copper;
    }
    return 0;
}

ShopAnswers::Replies ShopAnswers::onStaminaBuy() {
    int32_t price = 0;
    int32_t amount = 0;
    {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::physical_buy_c2s::MSG_ID);
        const auto& prices = m_world.staminaPrices;
        if (!prices.empty()) {
            // The price follows the number of buys so far and stays at the last entry: with prices
            // {20, 40, 80} the first buy costs 20, the third 80 and the tenth 80. An empty list
            // leaves the price at 0.
            price = prices[std::min(static_cast<size_t>(m_world.staminaBought), prices.size() - 1)];
        }
        amount = m_world.staminaPerBuy;
    }
    const Gold gold = changeGold(-price, true);
    // A short balance and a missing role end in the same refusal, before any stamina is added.
    if (!gold.found) {
        auto e = make<qz_net::physical_error_s2c>();
        e->err_no = NOT_ENOUGH_GOLD;
        return {e};
    }
    auto up = make<qz_net::object_update_s2c>();
    // The gold is already paid here, and addStamina runs while this list is built, so both values
    // are the balances after the purchase.
    up->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(gold.value)),
                 qz_net::kvobject(ATTR_STAMINA, qz_net::KvValue(addStamina(amount)))};
    auto times = make<qz_net::physical_buy_times_s2c>();
    std::lock_guard lock(m_mu);
    // Counted only once paid, so a refused buy does not raise the next price.
    times->buy_times = static_cast<uint16_t>(++m_world.staminaBought);
    return {up, times};
}

ShopAnswers::Replies ShopAnswers::onMoneyBuy(const std::vector<uint8_t>& packet) {
    qz_net::gold_to_money_buy_c2s m;
    auto refuse = [](int32_t code) {
        auto e = make<qz_net::gold_to_money_error_s2c>();
        e->err_no = code;
        return Replies{e};
    };
    int64_t cost = 0;
    int64_t money = 0;
    std::vector<uint8_t> crits;
    {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::gold_to_money_buy_c2s::MSG_ID);
        const auto& rows = m_world.moneyRows;
        // Decoding has to come first, since the later tests read m. The upper bound of 1000 also
        // limits the loop below, and an empty table is refused because rows.size() - 1 would wrap.
        if (!decodeInto(m, packet) || m.add_times < 1 || m.add_times > 1000 || rows.empty()) {
            return refuse(NO_SUCH_GOODS);
        }
        // Each buy in the batch has its own row, and the last row repeats. With one buy made,
        // add_times 3 and gold costs {10, 20, 30}, k runs over 1, 2 and 3 and the batch costs 20 +
        // 30 + 30 = 80.
        for (int32_t k = m_world.moneyBought; k < m_world.moneyBought + m.add_times; ++k) {
            const PeerMoneyRow& row = rows[std::min(static_cast<size_t>(k), rows.size() - 1)];
            cost += row.gold;
            money += row.money;
        }
        crits = m_world.crits;
    }
    // changeGold takes a 32-bit delta, so a larger sum is refused before the cast could change its
    // value.
    if (cost > std::numeric_limits<int32_t>::max()) {
        return refuse(NOT_ENOUGH_GOLD);
    }
    // The whole batch is charged in one step: either all its buys go through or none does.
    const Gold gold = changeGold(-static_cast<int32_t>(cost), true);
    if (!gold.found) {
        return refuse(NOT_ENOUGH_GOLD);
    }
    auto up = make<qz_net::object_update_s2c>();
    up->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(gold.value)),
                 qz_net::kvobject(ATTR_MONEY, qz_net::KvValue(addMoney(money)))};
    auto times = make<qz_net::gold_to_money_update_s2c>();
    auto done = make<qz_net::gold_to_money_buy_success_s2c>();
    std::lock_guard lock(m_mu);
    // The counter moves by the full batch, so the next request starts at the row after it.
    m_world.moneyBought += m.add_times;
    times->buy_times = static_cast<uint16_t>(m_world.moneyBought);
    done->add_times = m.add_times;
    done->crit_multiple_list = std::move(crits);
    return {up, times, done};
}

ShopAnswers::Replies ShopAnswers::onSundryQuery() {
    std::lock_guard lock(m_mu);
    m_world.answered.push_back(qz_net::bm_sundry_query_item_c2s::MSG_ID);
    auto details = make<qz_net::bm_sundry_item_details_s2c>();
    details->left_sec = m_world.sundryLeftSec;
    for (const auto& [id, goods] : m_world.sundry) {
        qz_net::sundry_i i;
        i.id = id;
        // Goods already bought stay in the list, marked 0, rather than disappearing from it.
        i.can_buy =
            std::find(m_world.sundryBought.begin(), m_world.sundryBought.end(), id) == m_world.sundryBought.end() ? 1
                                                                                                                  : 0;
        details->items.push_back(i);
    }
    return {details};
}

ShopAnswers::Replies ShopAnswers::onSundryBuy(const std::vector<uint8_t>& packet) {
    qz_net::bm_sundry_buy_c2s m;
    auto refuse = [](int32_t code) {
        auto e = make<qz_net::bm_error_s2c>();
        e->err_no = code;
        return Replies{e};
    };
    PeerSundryGoods goods;
    {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::bm_sundry_buy_c2s::MSG_ID);
        if (!decodeInto(m, packet)) {
            return refuse(NO_SUCH_GOODS);
        }
        auto it = m_world.sundry.find(m.id);
        const bool bought =
            std::find(m_world.sundryBought.begin(), m_world.sundryBought.end(), m.id) != m_world.sundryBought.end();
        // Each id sells once; a second request for it gets the same error as an unknown id.
        if (it == m_world.sundry.end() || bought) {
            return refuse(NO_SUCH_GOODS);
        }
        // Copied out because the price, item and count are needed after m_mu is released.
        goods = it->second;
    }
    const Gold gold = changeGold(-goods.price, true);
    if (!gold.found) {
        return refuse(NOT_ENOUGH_GOLD);
    }
    Replies out;
    // Without an item family the sale still completes, only with no messages about the item. When
    // there is one, its messages come ahead of the gold update.
    if (m_items) {
        out = m_items->give(goods.protoId, goods.count);
    }
    out.push_back(goldUpdate(gold.value));
    std::lock_guard lock(m_mu);
    // Recorded after payment, so goods refused for lack of gold can still be bought later.
    m_world.sundryBought.push_back(m.id);
    auto update = make<qz_net::bm_sundry_item_update_s2c>();
    update->left_sec = m_world.sundryLeftSec;
    update->item.id = m.id;
    update->item.can_buy = 0;
    auto done = make<qz_net::bm_buy_success_s2c>();
    done->bm_type = MALL_SHOP;
    done->goods.protoid = goods.protoId;
    done->goods.count = goods.count;
    out.push_back(update);
    out.push_back(done);
    return out;
}

ShopAnswers::Replies ShopAnswers::onChargeWnd() {
    std::lock_guard lock(m_mu);
    m_world.answered.push_back(qz_net::charge_recharge_wnd_c2s::MSG_ID);
    auto wnd = make<qz_net::charge_recharge_wnd_s2c>();
    wnd->chargeids = m_world.chargeIds;
    return {wnd};
}

// Turns a granted order's record into gold: finds the pack it names, logs the credit, raises the
// balance and tells the client. There is no request to answer, so the messages are pushed.
void ShopAnswers::credit(const std::string& record) {
    // A store's purchase record names its product; the other order services name the charge.
    auto rec = engine::parseJson(record);
    const engine::JsonValue* sku = rec && rec->isObject() ? rec->get("productId") : nullptr;
    const engine::JsonValue* byId = rec && rec->isObject() ? rec->get("chargeid") : nullptr;
    // One usable name is enough, a string productId or a numeric chargeid. A record with neither,
    // or one that does not parse, is dropped without a trace.
    if ((!sku || !sku->isString()) && (!byId || !byId->isNumber())) {
        return;
    }
    int32_t chargeId = 0;
    PeerChargePack pack;
    bool first = false;
    {
        std::lock_guard lock(m_mu);
        // productId wins when it is a string: the pack is then matched by sku alone, even if the
        // record also has a chargeid. Otherwise the charge id is compared with the pack's key.
        auto it = std::find_if(m_world.packs.begin(), m_world.packs.end(), [&](const auto& p) {
            return sku && sku->isString() ? p.second.sku == sku->asString()
                                          : p.first == static_cast<int32_t>(byId->asInt());
        });
        if (it == m_world.packs.end()) {
            return;
        }
        chargeId = it->first;
        pack = it->second;
        // Only the step from 0 to 1 counts as the first charge. The flag is kept in a local so
        // that the push can wait until the lock is released.
        first = m_world.firstCharge == 0;
        if (first) {
            m_world.firstCharge = 1;
        }
        m_world.credited.push_back(chargeId);
    }
    // A credit has no balance to check, hence false. It comes before the client test, so an order
    // granted with nobody connected still raises the gold, and only the pushes are skipped.
    const Gold gold = changeGold(pack.gold, false);
    if (!m_peer.hasTcpClient()) {
        return;
    }
    if (first) {
        auto state = make<qz_net::charge_first_state_update_s2c>();
        state->state = 1;
        m_peer.push(*state);
    }
    // This carries the new balance, while change_gold in the success message below carries the
    // pack's amount: a pack of 60 on a balance of 100 sends 160 here and 60 there.
    m_peer.push(*goldUpdate(gold.value));
    auto success = make<qz_net::charge_success_s2c>();
    success->chargeid = chargeId;
    success->new_vip_level = pack.vipAfter;
    success->change_gold = pack.gold;
    m_peer.push(*success);
}

} // namespace kt::peer
