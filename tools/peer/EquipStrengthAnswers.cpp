/*
 * Strengthening touches two worlds in one step: the copper and hero attributes held here, and the
 * pieces held by the item answers. The constructor routes the request to `enhance`, which locks
 * this class's mutex and then works inside `ItemAnswers::with`, so bag and purse change together.
 * World values are changed before the messages that report them are built, so the updates carry
 * new totals while the success carries the levels added. A callback passed to `with` runs under
 * the same mutex and must not call back into this object.
 */
#include "tools/peer/EquipStrengthAnswers.h"

#include "protocol/PacketStream.h"
#include "protocol/bag_equipment.h"
#include "protocol/hero_roster.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr uint32_t ENHANCE = 932;
constexpr int32_t COPPER_KEY = 4005;

// The hero who wears a slot: the lord for 1..6, the hero at the slot's line-up position for
// 11..100 (as the item world's line-up says), none otherwise.
int64_t wearerOf(int32_t slot, const PeerItemWorld& items, int64_t lordId) {
    // A `lordId` left at 0 gives 0 here, which the caller reads as no wearer.
    if (slot >= 1 && slot <= 6) {
        return lordId;
    }
    if (slot < 11 || slot > 100) {
        return 0;
    }
    // Ten slots belong to each line-up position: slots 11 to 20 give 1, slot 21 gives 2, and slot
    // 100 gives 89 / 10 + 1 = 9.
    const int32_t field = (slot - 11) / 10 + 1;
    for (const auto& [hero, at] : items.heroField) {
        if (at == field) {
            return hero;
        }
    }
    return 0;
}

} // namespace

constinit const PeerFamily EquipStrengthAnswers::family{
    .name = "equipStrength",
    .install = [](PeerFamilies& f) { f.make<EquipStrengthAnswers>(f.peer(), f.get<ItemAnswers>()); },
    .inProgram = false,
};

EquipStrengthAnswers::EquipStrengthAnswers(GameServerPeer& peer, ItemAnswers& items) : m_items(items) {
    peer.onRequest(ENHANCE, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return enhance(packet); });
}

void EquipStrengthAnswers::with(const std::function<void(PeerEquipStrengthWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

EquipStrengthAnswers::Replies EquipStrengthAnswers::enhance(const std::vector<uint8_t>& packet) {
    qz_net::equip_enhance_c2s m;
    // The result is checked further down, inside the item world, so that a packet that does not
    // decode still has its id recorded as answered.
    const bool decoded = decodeInto(m, packet);
    std::lock_guard lock(m_mu);
    Replies out;
    m_items.with([&](PeerItemWorld& items) {
        items.answered.push_back(ENHANCE);
        if (!decoded) {
            out = {errorOf<qz_net::equip_enhance_error_s2c>(ERR_NO_PIECE)};
            return;
        }
        PeerEquipStrengthWorld& w = m_world;
        w.requests.push_back({m.slot, m.use_gold, m.times});
        // The piece is found by slot, not by item id. The iterator stays valid below because
        // nothing in this callback adds or removes items.
        auto piece = std::find_if(items.items.begin(), items.items.end(),
                                  [&](const PeerItem& p) { return p.rec.slot == m.slot; });
        if (piece == items.items.end()) {
            out = {errorOf<qz_net::equip_enhance_error_s2c>(ERR_NO_PIECE)};
            return;
        }
        // Zero or negative counts are raised to one level; `requests` above keeps the number as it
        // was sent.
        const int32_t times = std::max<int32_t>(m.times, 1);
        const int64_t price = w.pricePerLevel * times;
        // Refused before anything is changed. At 50 copper a level, 3 levels cost 150: a purse of
        // 150 passes and ends at 0, one of 149 is refused.
        if (w.copper < price) {
            out = {errorOf<qz_net::equip_enhance_error_s2c>(ERR_NO_MONEY)};
            return;
        }
        // Taken before the failure check, so a failed attempt costs the full price and its reply
        // still reports the new copper.
        w.copper -= price;
        Replies state;
        auto money = std::make_shared<qz_net::object_update_s2c>();
        money->attrs.emplace_back(static_cast<uint32_t>(COPPER_KEY), qz_net::KvValue(w.copper));
        state.push_back(money);
        if (items.enhanceFails) {
            // The flag serves one attempt; the next request succeeds unless it is arranged again.
            items.enhanceFails = false;
            state.push_back(std::make_shared<qz_net::equip_enhance_fail_s2c>());
            out = std::move(state);
            return;
        }
        piece->rec.enhance += times;
        auto update = std::make_shared<qz_net::update_item_s2c>();
        update->itemid = piece->rec.itemid;
        update->attrs.emplace_back(static_cast<uint32_t>(ENHANCE_KEY), qz_net::KvValue(piece->rec.enhance));
        state.push_back(update);
        const int64_t wearer = wearerOf(m.slot, items, w.lordId);
        // A pair missing from `heroAttrs` is skipped without a message, and the strengthening
        // still succeeds.
        if (auto attr = w.heroAttrs.find({wearer, w.gainKey}); wearer != 0 && attr != w.heroAttrs.end()) {
            attr->second += w.gainPerLevel * times;
            auto hero = std::make_shared<qz_net::hero_update_statu_s2c>();
            hero->heroid = wearer;
            hero->kvs.emplace_back(static_cast<uint32_t>(w.gainKey), qz_net::KvValue(attr->second));
            state.push_back(hero);
        }
        auto r = std::make_shared<qz_net::equip_enhance_success_s2c>();
        r->add_enhance = times;
        // The failure reply above has its state first in every case; here the order also depends
        // on `bagFirst` of the item world.
        out = ItemAnswers::inOrder(items.bagFirst, std::move(state), {r});
    });
    return out;
}

} // namespace kt::peer
