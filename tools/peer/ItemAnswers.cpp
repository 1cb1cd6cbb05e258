/*
 * Keeps a bag of items and answers the requests that use, sell, wear, enhance, compose, enchant
 * and unbox them, plus two inspection requests. One handler serves all ids: it locks `m_mu`,
 * records the id and calls `answer`, which changes `m_world` and gathers item pushes in `bag` and
 * the result in `reply`. `inOrder` then joins the two as `bagFirst` says, while refusals return at
 * once and skip that step. The public methods lock for themselves, so nothing inside `answer` may
 * call them.
 */
#include "tools/peer/ItemAnswers.h"

#include "protocol/PacketStream.h"
#include "protocol/bag_equipment.h"
#include "protocol/college_item_sale.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/inspection.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/league_shop.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>

namespace kt::peer {

namespace {

// Stands for every refusal here, including a packet that cannot be decoded.
constexpr int32_t ERR_NO_ITEM = 1;
constexpr int32_t ENCHANT_KEY = 3009;

std::shared_ptr<qz_net::update_item_s2c> itemUpdate(int64_t id, int32_t key, int32_t value) {
    auto m = make<qz_net::update_item_s2c>();
    m->itemid = id;
    m->attrs.emplace_back(static_cast<uint32_t>(key), qz_net::KvValue(value));
    return m;
}

qz_net::item_attr slotChange(int64_t id, int32_t slot) {
    qz_net::item_attr a;
    a.itemid = id;
    a.attrs.emplace_back(static_cast<uint32_t>(SLOT_KEY), qz_net::KvValue(slot));
    return a;
}

bool isWorn(int32_t slot) {
    return ItemAnswers::isWorn(slot);
}

// The next bag slot above every slot in use (bag slots start above the wearing slots).
int32_t freeBagSlot(const PeerItemWorld& w) {
    // Gaps are not reused: bag items in slots 200 and 205 give 206, and a bag without items gives
    // 200.
    int32_t slot = 200;
    for (const auto& it : w.items) {
        if (!isWorn(it.rec.slot)) {
            slot = std::max(slot, it.rec.slot + 1);
        }
    }
    return slot;
}

// First wearing slot of a field. Field 5 starts at 1, the others at ten times the field plus one,
// so field 3 starts at 31. A piece with `equipslot` 4 then sits at 31 + 4 - 1 = 34, or at 4 in
// field 5.
int32_t startSlot(int32_t field) {
    return field == 5 ? 1 : field * 10 + 1;
}

} // namespace

constinit const PeerFamily ItemAnswers::family{
    .name = "item",
    // The program serves the bag so that the rewards other families give reach it; the bag starts
    // empty, as the world initialisation has it.
    .install = [](PeerFamilies& f) { f.make<ItemAnswers>(f.peer()); },
};

ItemAnswers::ItemAnswers(GameServerPeer& peer) {
    // An id reaches `answer` only if it is listed here, so a new case in the switch needs its
    // number in this list too.
    for (uint32_t id : {162u, 163u, 165u, 175u, 158u, 169u, 932u, 171u, 3422u, 3424u, 3842u, 401u, 409u}) {
        peer.onRequest(id, [this, id](const PeerRequest&, const std::vector<uint8_t>& packet) {
            std::lock_guard lock(m_mu);
            m_world.answered.push_back(id);
            return answer(id, packet);
        });
    }
}

void ItemAnswers::with(const std::function<void(PeerItemWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Puts an item in place without producing a message. The slot is stored as given, and since
// lookups by slot return the first match, two items in one slot would hide the later one.
int64_t ItemAnswers::addItem(int32_t protoid, int32_t count, int32_t slot, int32_t quality, int32_t equipslot) {
    std::lock_guard lock(m_mu);
    PeerItem it;
    it.rec.itemid = m_world.nextItemId++;
    it.rec.protoid = protoid;
    it.rec.count = count;
    it.rec.slot = slot;
    it.quality = quality;
    it.equipslot = equipslot;
    m_world.items.push_back(it);
    return it.rec.itemid;
}

std::vector<qz_net::MessagePtr> ItemAnswers::give(int32_t protoid, int32_t count) {
    // Refused before an id is taken from `nextItemId`, so an empty gift leaves no trace.
    if (count < 1) {
        return {};
    }
    std::lock_guard lock(m_mu);
    int32_t slot = 0;
    for (const auto& it : m_world.items) {
        if (!isWorn(it.rec.slot)) {
            slot = std::max(slot, it.rec.slot + 1);
        }
    }
    PeerItem it;
    it.rec.itemid = m_world.nextItemId++;
    it.rec.protoid = protoid;
    it.rec.count = count;
    it.rec.slot = slot;
    // The gift becomes an entry with its own id, even if the bag already holds the same `protoid`;
    // stacks are not merged.
    m_world.items.push_back(it);
    auto a = make<qz_net::add_item_s2c>();
    a->item_attr = it.rec;
    return {a};
}

std::shared_ptr<qz_net::base_message> ItemAnswers::initMessage() {
    std::lock_guard lock(m_mu);
    auto m = make<qz_net::init_onhands_item_s2c>();
    for (const auto& it : m_world.items) {
        // Only the record is sent; `quality` and `equipslot` are the peer's own notes beside it.
        m->items.push_back(it.rec);
    }
    return m;
}

// Returns a copy, which stays valid after the lock is released but does not follow later changes.
std::optional<PeerItem> ItemAnswers::item(int64_t id) {
    std::lock_guard lock(m_mu);
    for (const auto& it : m_world.items) {
        if (it.rec.itemid == id) {
            return it;
        }
    }
    return std::nullopt;
}

ItemAnswers::Replies ItemAnswers::answer(uint32_t id, const std::vector<uint8_t>& packet) {
    PeerItemWorld& w = m_world;
    Replies bag;
    Replies reply;
    // Points into `w.items`. An erase or an insertion can invalidate the pointer, so the cases
    // below copy what they still need before calling `take` or `addNew`.
    auto bySlot = [&](int32_t slot) -> PeerItem* {
        for (auto& it : w.items) {
            if (it.rec.slot == slot) {
                return &it;
            }
        }
        return nullptr;
    };
    // Takes `n` pieces of an item: a count update, or the deletion of the last ones.
    auto take = [&](PeerItem* it, int32_t n, bool batchDelete, std::vector<int64_t>* deleted) {
        // With 5 pieces, taking 2 leaves 3 and sends a count update; taking 5 or more deletes the
        // item.
        if (it->rec.count > n) {
            it->rec.count -= n;
            bag.push_back(itemUpdate(it->rec.itemid, COUNT_KEY, it->rec.count));
            return;
        }
        // The id is copied because `it` points at the element about to be erased.
        const int64_t gone = it->rec.itemid;
        w.items.erase(
            std::remove_if(w.items.begin(), w.items.end(), [&](const PeerItem& p) { return p.rec.itemid == gone; }),
            w.items.end());
        // In a batch the id is only collected, and the caller sends one deletion for all of them.
        if (batchDelete && deleted) {
            deleted->push_back(gone);
        } else {
            auto d = make<qz_net::delete_item_s2c>();
            d->itemid = gone;
            bag.push_back(d);
        }
    };
    auto addNew = [&](int32_t protoid, int32_t count) {
        PeerItem it;
        it.rec.itemid = w.nextItemId++;
        it.rec.protoid = protoid;
        it.rec.count = count;
        // May move the whole array, so no item pointer taken earlier may be used after this call.
        w.items.push_back(it);
        auto a = make<qz_net::add_item_s2c>();
        a->item_attr = it.rec;
        bag.push_back(a);
    };

    switch (id) {
    case 162: {
        qz_net::use_item_c2s m;
        PeerItem* it = decodeInto(m, packet) ? bySlot(m.slot) : nullptr;
        if (!it) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        auto r = make<qz_net::use_item_result_s2c>();
        // The result is filled before `take`, which erases the item if this was its last piece.
        r->itemid = it->rec.itemid;
        r->protoid = it->rec.protoid;
        take(it, 1, false, nullptr);
        reply.push_back(r);
        break;
    }
    case 163: {
        qz_net::batch_item_c2s m;
        if (!decodeInto(m, packet)) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        std::vector<int64_t> deleted;
        for (const auto& s : m.itmes) {
            // Looked up anew for each entry, as the previous `take` may have shifted the items.
            // Slots that hold nothing are skipped and the batch still succeeds.
            if (PeerItem* it = bySlot(s.slot)) {
                // A count below 1 is taken as one piece.
                take(it, std::max<int32_t>(s.count, 1), true, &deleted);
            }
        }
        if (!deleted.empty()) {
            auto d = make<qz_net::batch_delete_item_s2c>();
            d->itemids = deleted;
            bag.push_back(d);
        }
        reply.push_back(make<qz_net::batch_item_success_s2c>());
        break;
    }
    case 165: {
        qz_net::sell_item_c2s m;
        PeerItem* it = decodeInto(m, packet) ? bySlot(m.slot) : nullptr;
        if (!it || m.count < 1) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        // A request for more than the stack holds sells the whole stack: 10 asked of 4 sells 4 and
        // deletes the item.
        take(it, std::min(m.count, it->rec.count), false, nullptr);
        auto r = make<qz_net::sell_success_s2c>();
        r->slot = m.slot;
        reply.push_back(r);
        break;
    }
    case 175: {
        qz_net::batch_sell_item_c2s m;
        if (!decodeInto(m, packet)) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        auto d = make<qz_net::batch_delete_item_s2c>();
        auto r = make<qz_net::batch_sell_item_success_s2c>();
        for (auto it = w.items.begin(); it != w.items.end();) {
            // Worn pieces are kept even if their quality was chosen for sale.
            const bool inBag = !isWorn(it->rec.slot);
            if (inBag && std::find(m.quality.begin(), m.quality.end(), it->quality) != m.quality.end()) {
                d->itemids.push_back(it->rec.itemid);
                r->slots.push_back(it->rec.slot);
                // `erase` returns the next element, so the iterator moves on only in the other
                // branch.
                it = w.items.erase(it);
            } else {
                ++it;
            }
        }
        bag.push_back(d);
        reply.push_back(r);
        break;
    }
    case 158: {
        qz_net::item_equip_c2s m;
        PeerItem* it = decodeInto(m, packet) ? bySlot(m.slot) : nullptr;
        // An `equipslot` below 1 marks an item that cannot be worn.
        if (!it || it->equipslot < 1) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        // A piece with `equipslot` 3 going to field 1 gets slot 11 + 3 - 1 = 13.
        const int32_t target = startSlot(m.field) + it->equipslot - 1;
        auto list = make<qz_net::update_item_list_s2c>();
        auto move = [&list](PeerItem& p, int32_t slot) {
            p.rec.slot = slot;
            list->item_attrs.push_back(slotChange(p.rec.itemid, slot));
        };
        if (it->rec.slot == target) {
            // Asked for the slot it is in: it comes off, back into the bag.
            move(*it, freeBagSlot(w));
        } else {
            if (PeerItem* old = bySlot(target)) {
                // The old piece takes the slot the new one is leaving. It has to move first: once
                // the new piece has its target slot, its former one is no longer known.
                move(*old, it->rec.slot);
            }
            move(*it, target);
        }
        bag.push_back(list);
        auto r = make<qz_net::item_equip_success_s2c>();
        // Names the wearing slot concerned, also when the piece was taken off.
        r->equipslot = target;
        reply.push_back(r);
        break;
    }
    case 169: {
        qz_net::one_key_wear_c2s m;
        if (!decodeInto(m, packet)) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        auto f = w.heroField.find(m.heroid);
        // A hero without an entry in `heroField` is dressed in field 5, whose slots begin at 1.
        const int32_t first = startSlot(f == w.heroField.end() ? 5 : f->second);
        auto list = make<qz_net::update_item_list_s2c>();
        auto r = make<qz_net::one_key_wear_success_s2c>();
        r->heroid = m.heroid;
        for (auto& it : w.items) {
            if (it.equipslot < 1 || isWorn(it.rec.slot)) {
                continue;
            }
            const int32_t target = first + it.equipslot - 1;
            PeerItem* best = &it;
            for (auto& other : w.items) {
                // The comparison is strict, so among pieces of equal quality none beats another
                // and the first in the list is worn.
                if (other.equipslot == it.equipslot && !isWorn(other.rec.slot) && other.quality > best->quality) {
                    best = &other;
                }
            }
            // Passes over a piece if the bag has a better one for the same place or the place is
            // taken. The second test also stops lesser pieces once the best one is on, and it
            // means that worn equipment is not replaced, even by something better.
            if (best != &it || bySlot(target)) {
                continue;
            }
            it.rec.slot = target;
            list->item_attrs.push_back(slotChange(it.rec.itemid, target));
            r->equipslots.push_back(target);
        }
        bag.push_back(list);
        reply.push_back(r);
        break;
    }
    case 932: {
        qz_net::equip_enhance_c2s m;
        PeerItem* it = decodeInto(m, packet) ? bySlot(m.slot) : nullptr;
        if (!it) {
            auto e = make<qz_net::equip_enhance_error_s2c>();
            e->err_no = ERR_NO_ITEM;
            return {e};
        }
        if (w.enhanceFails) {
            // The failure is used up by one request, so the next one succeeds. A request for an
            // empty slot is refused earlier and leaves it armed.
            w.enhanceFails = false;
            return {make<qz_net::equip_enhance_fail_s2c>()};
        }
        const int32_t times = std::max<int32_t>(m.times, 1);
        it->rec.enhance += times;
        // The push carries the new total and the reply only the gain: from 4 with 3 times, they
        // say 7 and 3.
        bag.push_back(itemUpdate(it->rec.itemid, ENHANCE_KEY, it->rec.enhance));
        auto r = make<qz_net::equip_enhance_success_s2c>();
        r->add_enhance = times;
        reply.push_back(r);
        break;
    }
    case 171: {
        qz_net::equip_compose_c2s m;
        if (!decodeInto(m, packet)) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        auto rule = w.compose.find(m.protoid);
        auto it =
            std::find_if(w.items.begin(), w.items.end(), [&](const PeerItem& p) { return p.rec.protoid == m.protoid; });
        // A rule holds the number of pieces needed and then the product. Only the first stack of
        // the material counts: with a need of 3, a stack of 5 leaves 2, while stacks of 2 and 2
        // are refused.
        if (rule == w.compose.end() || it == w.items.end() || it->rec.count < rule->second.first) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        take(&*it, rule->second.first, false, nullptr);
        addNew(rule->second.second, 1);
        auto r = make<qz_net::equip_compose_success_s2c>();
        r->target_protoid = rule->second.second;
        reply.push_back(r);
        break;
    }
    case 3422: {
        qz_net::enchant_attach_c2s m;
        PeerItem* target = decodeInto(m, packet) ? bySlot(m.des_slot) : nullptr;
        PeerItem* stone = target ? bySlot(m.stone_slot) : nullptr;
        if (!target || !stone) {
            auto e = make<qz_net::enchant_error_s2c>();
            e->err_no = ERR_NO_ITEM;
            return {e};
        }
        const int32_t stoneProto = stone->rec.protoid;
        target->rec.enchant_stone = stoneProto;
        // Kept because `take` may erase the stone and shift the items, after which `target` could
        // point at another one.
        const int64_t targetId = target->rec.itemid;
        bag.push_back(itemUpdate(targetId, ENCHANT_KEY, stoneProto));
        take(stone, 1, false, nullptr);
        auto r = make<qz_net::enchant_attach_success_s2c>();
        r->des_slot = m.des_slot;
        r->stone_protoid = stoneProto;
        reply.push_back(r);
        break;
    }
    case 3424: {
        qz_net::enchant_detach_c2s m;
        PeerItem* target = decodeInto(m, packet) ? bySlot(m.des_slot) : nullptr;
        // An `enchant_stone` of 0 means that no stone is set, so there is nothing to detach.
        if (!target || target->rec.enchant_stone == 0) {
            auto e = make<qz_net::enchant_error_s2c>();
            e->err_no = ERR_NO_ITEM;
            return {e};
        }
        // Saved before the field is cleared, since the stone goes back into the bag as a new item
        // and is named in the reply.
        const int32_t stoneProto = target->rec.enchant_stone;
        target->rec.enchant_stone = 0;
        bag.push_back(itemUpdate(target->rec.itemid, ENCHANT_KEY, 0));
        addNew(stoneProto, 1);
        auto r = make<qz_net::enchant_detach_success_s2c>();
        r->des_slot = m.des_slot;
        r->stone_protoid = stoneProto;
        reply.push_back(r);
        break;
    }
    case 3842: {
        qz_net::league_mall_box_to_specify_c2s m;
        PeerItem* box = decodeInto(m, packet) ? bySlot(m.slot) : nullptr;
        if (!box) {
            return {ItemAnswers::refusal(ERR_NO_ITEM)};
        }
        take(box, 1, false, nullptr);
        // What comes out is the item named in the request, always a single piece.
        addNew(m.item_protoid, 1);
        auto r = make<qz_net::league_mall_box_to_specify_success_s2c>();
        r->item_protoid = m.item_protoid;
        reply.push_back(r);
        break;
    }
    case 401:
    case 409: {
        // Without an arranged reply both inspection requests fail. With one, each request gets its
        // own copy, so the arranged message can serve again.
        if (!w.inspectReply) {
            auto e = make<qz_net::inspect_error_s2c>();
            e->err_no = ERR_NO_ITEM;
            return {e};
        }
        return {std::make_shared<qz_net::inspect_role_base_s2c>(*w.inspectReply)};
    }
    default:
        return {};
    }
    return inOrder(w.bagFirst, std::move(bag), std::move(reply));
}

qz_net::MessagePtr ItemAnswers::refusal(int32_t errNo) {
    auto m = std::make_shared<qz_net::item_error_s2c>();
    m->err_no = errNo;
    return m;
}

// There are three wearing ranges of 100 slots each, bounds included: 100 is worn, 101 and 200 are
// not. All other numbers count as bag slots, 0 among them.
bool ItemAnswers::isWorn(int32_t slot) {
    return (slot >= 1 && slot <= 100) || (slot >= 10001 && slot <= 10100) || (slot >= 11001 && slot <= 11100);
}

ItemAnswers::Replies ItemAnswers::inOrder(bool bagFirst, Replies bag, Replies reply) {
    // Only the chosen list is moved from; `rest` refers to the other one, which is still whole.
    // Each list keeps its own order.
    Replies out = bagFirst ? std::move(bag) : std::move(reply);
    const Replies& rest = bagFirst ? reply : bag;
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

} // namespace kt::peer
