/*
 * Answers the requests to wear and enhance treasures and souls, to punch holes and to inlay gems,
 * all on the item list that ItemAnswers owns. Each registered id goes through answer, which runs
 * one case inside ItemAnswers::with. A case finds its items by slot, refuses with its family's
 * error before changing anything, and otherwise changes the items and queues their updates ahead
 * of the success message. This class's own state holds only the log of ids and the switch that
 * makes a punch fail.
 */
#include "tools/peer/EquipAnswers.h"

#include "protocol/bag_equipment.h"
#include "protocol/gem_stone.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>

namespace kt::peer {

namespace {

// A hole's index is stored in a uint8_t and starts at 1, so 255 is the last that fits; a 256th
// would wrap to 0.
constexpr int32_t MAX_HOLES = 255;

// Returns null when no item sits in the slot. The pointer leads into w.items, so do not rely on it
// after consume, which may erase an entry.
PeerItem* bySlot(PeerItemWorld& w, int32_t slot) {
    for (auto& it : w.items) {
        if (it.rec.slot == slot) {
            return &it;
        }
    }
    return nullptr;
}

// Searches the hero-to-field map backwards; 0 means that no hero stands on the field.
int64_t heroAt(const PeerItemWorld& w, int32_t field) {
    for (const auto& [hero, f] : w.heroField) {
        if (f == field) {
            return hero;
        }
    }
    return 0;
}

// Puts `it` into `target`; whatever sat there takes `it`'s old slot.
std::shared_ptr<qz_net::update_item_list_s2c> wear(PeerItemWorld& w, PeerItem& it, int32_t target) {
    auto list = make<qz_net::update_item_list_s2c>();
    // Changes the slot and adds the matching entry to the update, so the client hears of every
    // item that moved.
    auto move = [&list](PeerItem& p, int32_t slot) {
        p.rec.slot = slot;
        qz_net::item_attr a;
        a.itemid = p.rec.itemid;
        a.attrs.emplace_back(static_cast<uint32_t>(SLOT_KEY), qz_net::KvValue(slot));
        list->item_attrs.push_back(std::move(a));
    };
    // The old item moves first, while `it` still holds its own slot: with `it` in 7 and the target
    // 10001, the old item goes to 7 and then `it` to 10001. An item already in its target is not
    // swapped with itself.
    if (PeerItem* old = bySlot(w, target); old && old != &it) {
        move(*old, it.rec.slot);
    }
    move(it, target);
    return list;
}

std::shared_ptr<qz_net::update_item_s2c> levelUp(PeerItem& it) {
    it.rec.enhance += 1;
    auto m = make<qz_net::update_item_s2c>();
    m->itemid = it.rec.itemid;
    m->attrs.emplace_back(static_cast<uint32_t>(ENHANCE_KEY), qz_net::KvValue(it.rec.enhance));
    return m;
}

// One of the item used up: its count falls, or it leaves the bag.
qz_net::MessagePtr consume(PeerItemWorld& w, int64_t id) {
    auto it = std::find_if(w.items.begin(), w.items.end(), [id](const PeerItem& p) { return p.rec.itemid == id; });
    // Null means that no such item was found and nothing was changed.
    if (it == w.items.end()) {
        return nullptr;
    }
    // A stack of 3 becomes 2 and sends an update; a single item is erased and sends a delete.
    if (it->rec.count > 1) {
        it->rec.count -= 1;
        auto m = make<qz_net::update_item_s2c>();
        m->itemid = id;
        m->attrs.emplace_back(3001u, qz_net::KvValue(it->rec.count));
        return m;
    }
    w.items.erase(it);
    auto m = make<qz_net::delete_item_s2c>();
    m->itemid = id;
    return m;
}

// Sends the whole list of holes, not only the changed one, as a copy that stays valid if the item
// later moves in memory.
std::shared_ptr<qz_net::item_update_gem_stone_info_s2c> stonesOf(const PeerItem& it) {
    auto m = make<qz_net::item_update_gem_stone_info_s2c>();
    m->itemid = it.rec.itemid;
    m->stones = it.rec.stones;
    return m;
}

} // namespace

constinit const PeerFamily EquipAnswers::family{
    .name = "equip",
    .install = [](PeerFamilies& f) { f.make<EquipAnswers>(f.peer(), f.get<ItemAnswers>()); },
    .inProgram = false,
};

EquipAnswers::EquipAnswers(GameServerPeer& peer, ItemAnswers& items) : m_items(items) {
    // One handler body serves all the ids, each lambda keeping its own copy of id. A new id here
    // also needs a case in answer, or the request gets an empty reply list.
    for (uint32_t id : {2802u, 2806u, 3132u, 3136u, 3472u, 3475u}) {
        peer.onRequest(id, [this, id](const PeerRequest&, const std::vector<uint8_t>& packet) {
            {
                // The inner block releases m_mu before answer, which locks it again. The id is
                // logged before the packet is decoded.
                std::lock_guard lock(m_mu);
                m_world.answered.push_back(id);
            }
            return answer(id, packet);
        });
    }
}

void EquipAnswers::with(const std::function<void(PeerEquipWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

EquipAnswers::Replies EquipAnswers::answer(uint32_t id, const std::vector<uint8_t>& packet) {
    bool punchFails = false;
    {
        std::lock_guard lock(m_mu);
        // Reads and clears the switch in one step, so it lasts for a single request. The value is
        // copied out so that m_mu is not held while the items are being worked on.
        punchFails = std::exchange(m_world.punchFails, false);
    }
    Replies out;
    m_items.with([&](PeerItemWorld& w) {
        switch (id) {
        case 2802: {
            qz_net::treasure_equip_c2s m;
            // A packet that fails to decode leaves a null item and so gets the same error as an
            // empty slot.
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.src_slot) : nullptr;
            if (!it || m.des_slot < 10001 || m.des_slot > 10100) {
                out = {errorOf<qz_net::treasure_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            out.push_back(wear(w, *it, m.des_slot));
            auto r = make<qz_net::treasure_equip_success_s2c>();
            r->wear_slot = m.des_slot;
            // Ten slots belong to each field: 10001 to 10010 give field 1, 10011 gives field 2 and
            // 10100 gives field 10.
            r->heroid = heroAt(w, (m.des_slot - 10001) / 10 + 1);
            out.push_back(r);
            return;
        }
        case 3132: {
            qz_net::soul_wear_c2s m;
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.src_slot) : nullptr;
            if (!it || it->equipslot < 1 || m.field < 1 || m.field > 5) {
                out = {errorOf<qz_net::soul_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            // Soul slots also run in tens by field, with equipslot choosing the place: field 1 and
            // equipslot 1 give 11001, field 2 and equipslot 3 give 11013.
            const int32_t target = m.field * 10 + 10991 + it->equipslot - 1;
            out.push_back(wear(w, *it, target));
            auto r = make<qz_net::soul_wear_success_s2c>();
            r->wear_slot = target;
            r->heroid = heroAt(w, m.field);
            out.push_back(r);
            return;
        }
        case 2806: {
            qz_net::treasure_enhance_c2s m;
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.slot) : nullptr;
            // Slot 0 means that no card is used. Any other slot must hold an item, or the request
            // is refused before the level rises.
            PeerItem* card = it && m.card_slot != 0 ? bySlot(w, m.card_slot) : nullptr;
            if (!it || (m.card_slot != 0 && !card)) {
                out = {errorOf<qz_net::treasure_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            out.push_back(levelUp(*it));
            if (card) {
                out.push_back(consume(w, card->rec.itemid));
            }
            auto r = make<qz_net::treasure_enhance_success_s2c>();
            r->add_enhance = 1;
            out.push_back(r);
            return;
        }
        case 3136: {
            qz_net::soul_enhance_c2s m;
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.slot) : nullptr;
            // Holds ids and not pointers, because each consume below may erase an entry and shift
            // the others.
            std::vector<int64_t> eaten;
            for (int32_t s : m.consume_slots) {
                PeerItem* c = bySlot(w, s);
                if (!c || c == it) {
                    // One bad slot, or the soul being asked to consume itself, voids the whole
                    // request: the null makes the check after the loop refuse it with nothing used
                    // up.
                    it = nullptr;
                    break;
                }
                eaten.push_back(c->rec.itemid);
            }
            if (!it || eaten.empty()) {
                out = {errorOf<qz_net::soul_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            // The level rises by one however many souls are consumed.
            out.push_back(levelUp(*it));
            for (int64_t e : eaten) {
                out.push_back(consume(w, e));
            }
            auto r = make<qz_net::soul_enhance_success_s2c>();
            r->add_enhance = 1;
            out.push_back(r);
            return;
        }
        case 3472: {
            qz_net::gem_stone_punch_c2s m;
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.equip_slot) : nullptr;
            if (!it || it->rec.stones.size() >= static_cast<size_t>(MAX_HOLES)) {
                out = {errorOf<qz_net::gem_stone_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            // Comes after the checks, so a missing item still gets the error and not the failed
            // punch. The item keeps its holes as they were.
            if (punchFails) {
                out = {make<qz_net::gem_stone_punch_fail_s2c>()};
                return;
            }
            qz_net::gem_stone hole;
            // Holes are numbered from 1 in the order punched, so an item with two gets index 3. A
            // protoid of 0 marks the hole as empty, which the inlay below requires.
            hole.index = static_cast<uint8_t>(it->rec.stones.size() + 1);
            hole.protoid = 0;
            it->rec.stones.push_back(hole);
            out.push_back(stonesOf(*it));
            auto r = make<qz_net::gem_stone_punch_success_s2c>();
            r->equip_slot = m.equip_slot;
            r->hole_index = hole.index;
            out.push_back(r);
            return;
        }
        case 3475: {
            qz_net::gem_stone_inlay_c2s m;
            PeerItem* it = decodeInto(m, packet) ? bySlot(w, m.equip_slot) : nullptr;
            PeerItem* gem = it ? bySlot(w, m.gem_slot) : nullptr;
            // The default iterator only gives the expression a value when there is no item; the
            // test below stops at !it before comparing it.
            auto hole = it ? std::find_if(it->rec.stones.begin(), it->rec.stones.end(),
                                          [&](const qz_net::gem_stone& g) { return g.index == m.hole_index; })
                           : std::vector<qz_net::gem_stone>::iterator{};
            if (!it || !gem || gem == it || hole == it->rec.stones.end() || hole->protoid != 0) {
                out = {errorOf<qz_net::gem_stone_error_s2c>(ERR_NO_ITEM)};
                return;
            }
            hole->protoid = gem->rec.protoid;
            // Built before the gem is consumed, since erasing the gem may leave `it` and `hole`
            // pointing at the wrong place. The gem's protoid is copied into the hole earlier for
            // the same reason.
            auto stones = stonesOf(*it);
            out.push_back(consume(w, gem->rec.itemid));
            out.push_back(stones);
            auto r = make<qz_net::gem_stone_inlay_success_s2c>();
            r->equip_slot = m.equip_slot;
            r->hole_index = m.hole_index;
            out.push_back(r);
            return;
        }
        default:
            return;
        }
    });
    return out;
}

} // namespace kt::peer
