/*
 * Keeps the login gifts, the timed packs and the monthly offer in one world and pays out what is
 * claimed or bought. There are two ways in: a claim request, whose messages go back as its answer,
 * and a granted store order, whose messages are pushed to the connected client. Both mark the gift
 * or offer as taken under `m_mu`, copy its rewards, let the lock go and only then call `give`.
 * That sends items through `ItemAnswers` and books gold on the role that joined last, under the
 * peer world's own lock. Marking first means that a repeat is not paid again.
 */
#include "tools/peer/OfferAnswers.h"

#include "engine/Json.h"
#include "protocol/activity.h"
#include "protocol/activity_gift.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/player_state.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/ShopAnswers.h"

#include <algorithm>

namespace kt::peer {

namespace {

// The program's offers: the seven gift days of the packaged table, the first one reached, and the
// packaged timed pack on sale for a week.
void offerStartingWorld(PeerFamilies& f) {
    // `get` needs the answers to exist, which holds because starting worlds run after the families
    // are installed.
    f.get<OfferAnswers>().with([](PeerOfferWorld& w) {
        for (int32_t day = 1; day <= 7; ++day) {
            // Day 3 gives 30 gold and one 300100; day 7 gives 70 gold and one 300044.
            w.giftRewards[day] = {qz_net::rw(OfferAnswers::GOLD, 10 * day), qz_net::rw(day == 7 ? 300044 : 300100, 1)};
        }
        w.loginDays = 1;
        w.packActive = 1;
        // The values follow the field order of `PeerOfferPack`: charge id, product id, tag 0 for
        // not bought, 604800 seconds left, rewards.
        w.packs = {{8, "sample.gold.8", 0, 7 * 86400, {qz_net::rw(300044, 3), qz_net::rw(OfferAnswers::GOLD, 100)}}};
    });
}
} // namespace

constinit const PeerFamily OfferAnswers::family{
    .name = "offers",
    .install =
        [](PeerFamilies& f) {
            f.make<OfferAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>(), f.find<ChannelServices>(),
                                 f.find<ShopAnswers>());
        },
    .startingWorld = &offerStartingWorld,
};

// Only `peer` is required. The pointers may be null, and each use tests for that: without
// `channels` no order is credited from here, without `items` item rewards are passed over, without
// `world` gold is.
OfferAnswers::OfferAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items, ChannelServices* channels,
                           ShopAnswers* shops)
    : m_peer(peer), m_peerWorld(world), m_items(items), m_channels(channels), m_shops(shops) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::fresh_gift_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onGiftReward(p); });
    if (channels) {
        // The charge itself is credited first, then what it bought here.
        channels->onOrderGranted([this](const std::string& record) {
            if (m_shops) {
                m_shops->credit(record);
            }
            credit(record);
        });
    }
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Leaves the channel a callback that credits the shop alone, so that plain charges still work once
// the offers are gone. It captures a copy of the shop's pointer instead of `this`, so the shop has
// to outlive its use.
OfferAnswers::~OfferAnswers() {
    if (m_channels) {
        ShopAnswers* shops = m_shops;
        m_channels->onOrderGranted([shops](const std::string& record) {
            if (shops) {
                shops->credit(record);
            }
        });
    }
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void OfferAnswers::with(const std::function<void(PeerOfferWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// The caller holds `m_mu`. Both messages carry the same fields: the plain one goes out at login,
// the `reinit` one after a purchase, to replace the list the client has.
qz_net::MessagePtr OfferAnswers::packList(bool reinit) {
    std::vector<qz_net::tl_pack_info> list;
    for (const auto& p : m_world.packs) {
        qz_net::tl_pack_info i;
        i.chargeid = p.chargeId;
        i.tag = p.tag;
        i.left_sec = p.leftSec;
        list.push_back(i);
    }
    if (reinit) {
        auto m = make<qz_net::time_limit_pack_reinit_s2c>();
        m->act_tag = m_world.packActive;
        m->charge_list = std::move(list);
        m->buy_tag = m_world.packBuyTag;
        return m;
    }
    auto m = make<qz_net::time_limit_pack_init_s2c>();
    m->act_tag = m_world.packActive;
    m->charge_list = std::move(list);
    m->buy_tag = m_world.packBuyTag;
    return m;
}

// The role is ignored: there is one offer world, whichever role logs in.
std::vector<qz_net::MessagePtr> OfferAnswers::initMessages(const PeerRole&) {
    std::lock_guard lock(m_mu);
    auto gift = make<qz_net::fresh_gift_init_s2c>();
    gift->login_days = m_world.loginDays;
    gift->recved_list = m_world.received;
    auto month = make<qz_net::month_act_init_s2c>();
    month->status = m_world.monthStatus;
    month->left_sec = m_world.monthLeftSec;
    month->hero_item_protoid = m_world.monthHero;
    month->rewards = m_world.monthRewards;
    month->buy_tag = m_world.monthBought;
    month->chargeid = m_world.monthChargeId;
    month->is_new_hero = m_world.monthIsNew;
    return {gift, packList(false), month};
}

// Takes the world's lock, so both callers release `m_mu` first. Gold is summed over the list and
// so leads to one update instead of one per entry.
OfferAnswers::Replies OfferAnswers::give(const std::vector<qz_net::rw>& rewards) {
    Replies out;
    int32_t gold = 0;
    for (const auto& r : rewards) {
        if (r.protoid == GOLD) {
            gold += r.count;
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            auto bag = m_items->give(r.protoid, r.count);
            out.insert(out.end(), bag.begin(), bag.end());
        }
    }
    if (gold != 0 && m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        // Without a joined role the gold goes nowhere and no update is made.
        if (!m_peerWorld->joinedRoles.empty()) {
            const int64_t id = m_peerWorld->joinedRoles.back();
            for (auto& [uid, roles] : m_peerWorld->roles) {
                for (PeerRole& role : roles) {
                    if (role.roleid == id) {
                        role.gold += gold;
                        auto up = make<qz_net::object_update_s2c>();
                        // The update carries the new total, not the gain: a role with 50 gold
                        // given 100 is sent 150.
                        up->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(role.gold))};
                        out.push_back(up);
                    }
                }
            }
        }
    }
    return out;
}

OfferAnswers::Replies OfferAnswers::onGiftReward(const std::vector<uint8_t>& packet) {
    qz_net::fresh_gift_reward_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::vector<qz_net::rw> rewards;
    {
        // Check and mark share one lock, so two claims of the same day cannot both pass.
        std::lock_guard lock(m_mu);
        const bool taken = std::find(m_world.received.begin(), m_world.received.end(), m.day) != m_world.received.end();
        auto it = m_world.giftRewards.find(m.day);
        // With `loginDays` at 1, day 1 can be claimed once and day 2 is refused; a day with no
        // rewards listed, such as 0, is refused too.
        if (taken || m.day > m_world.loginDays || it == m_world.giftRewards.end()) {
            auto err = make<qz_net::fresh_gift_error_s2c>();
            err->err_no = ERR_NOT_RECEIVABLE;
            return {err};
        }
        m_world.received.push_back(m.day);
        rewards = it->second;
    }
    Replies out = give(rewards);
    auto added = make<qz_net::fresh_gift_add_recved_s2c>();
    added->day = m.day;
    auto shown = make<qz_net::fresh_gift_rewards_s2c>();
    shown->day = m.day;
    shown->rewards = rewards;
    out.push_back(added);
    out.push_back(shown);
    return out;
}

void OfferAnswers::credit(const std::string& record) {
    // `sku` points into the parsed value, so `rec` has to stay alive as long as it is used. A
    // record that does not parse, or has no product id as a non-empty string, is ignored.
    auto rec = engine::parseJson(record);
    const engine::JsonValue* sku = rec && rec->isObject() ? rec->get("productId") : nullptr;
    if (!sku || !sku->isString() || sku->asString().empty()) {
        return;
    }
    Replies pushes;
    std::vector<qz_net::rw> rewards;
    {
        std::lock_guard lock(m_mu);
        auto pack = std::find_if(m_world.packs.begin(), m_world.packs.end(),
                                 [&](const PeerOfferPack& p) { return p.sku == sku->asString(); });
        if (pack != m_world.packs.end() && pack->tag != 1) {
            // Set before the search below and before `packList(true)`, as both read the tag. With
            // packs 8 and 9 unsold, buying 8 names 9 as the next; with 8 alone, it names 8 again.
            pack->tag = 1;
            m_world.credited.push_back(pack->chargeId);
            rewards = pack->rewards;
            // The page to animate: the next pack not bought, else the bought one itself.
            auto next = std::find_if(m_world.packs.begin(), m_world.packs.end(),
                                     [](const PeerOfferPack& p) { return p.tag != 1; });
            auto notice = make<qz_net::time_limit_pack_buy_s2c>();
            notice->buy_id = pack->chargeId;
            notice->new_id = next != m_world.packs.end() ? next->chargeId : pack->chargeId;
            auto shown = make<qz_net::time_limit_pack_rewards_s2c>();
            shown->rewards = rewards;
            pushes = {notice, shown, packList(true)};
        } else if (!m_world.monthSku.empty() && m_world.monthSku == sku->asString() && m_world.monthBought != 1) {
            // Reached when no unsold pack matched. An empty `monthSku` turns this branch off, and
            // the tag lets the offer be credited once.
            m_world.monthBought = 1;
            m_world.credited.push_back(m_world.monthChargeId);
            rewards = m_world.monthRewards;
            auto tag = make<qz_net::month_act_buy_tag_update_s2c>();
            tag->buy_tag = 1;
            auto shown = make<qz_net::month_act_buy_success_s2c>();
            shown->rewards = rewards;
            pushes = {tag, shown};
        } else {
            return;
        }
    }
    Replies given = give(rewards);
    // The purchase is already booked here; without a client only the pushes are dropped, and the
    // next start-up messages show the new state.
    if (!m_peer.hasTcpClient()) {
        return;
    }
    // The bag and gold updates go first, so the client already holds the rewards when the purchase
    // notice arrives.
    for (const auto& m : given) {
        m_peer.push(*m);
    }
    for (const auto& m : pushes) {
        m_peer.push(*m);
    }
}

} // namespace kt::peer
