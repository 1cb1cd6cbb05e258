#pragma once
// The player's bag: every item the server told the client about, by 64-bit id, walked in the
// order the items were added (the first match decides where a query returns one item). The item
// manager is its only writer.
#include "features/items/ItemVo.h"

#include "core/OrderedMap.h"

#include <cstdint>
#include <vector>

namespace kt {

class ItemData {
public:
    // The new item, or null for an id already held (warned) or a record that does not fill (its
    // prototype has no row: logged, nothing stored).
    ItemVoPtr addItemData(const qz_net::i& item, bool newadd);
    // Attribute updates in order; null for an id not held (logged).
    ItemVoPtr updateItemData(int64_t itemid, const std::vector<qz_net::kvobject>& attrs);
    ItemVoPtr deleteItemData(int64_t itemid);
    ItemVoPtr updateItemGemStoneData(int64_t itemid, const GemStoneList& stones);

    int32_t getItemNumByProto(int32_t protoid) const;
    ItemVoPtr getItemDataByProto(int32_t protoid) const;
    ItemVoPtr getItemData(int64_t itemid) const;
    ItemVoPtr getItemDataBySlot(int32_t slot) const;
    // Every item that satisfies all conditions, in bag order; an error (no partial list) when a
    // condition names a key an item does not hold.
    Expected<std::vector<ItemVoPtr>> getItemByKeys(const std::vector<ItemFindCondition>& conditions) const;
    bool getIsHaveCanComposeFragment() const;

    // Bag order, for the rules that walk the whole bag.
    template <class F> void forEach(F&& f) const {
        m_data.forEach([&](const int64_t&, const ItemVoPtr& item) { f(item); });
    }
    size_t size() const { return m_data.size(); }

private:
    OrderedMap<int64_t, ItemVoPtr> m_data;
};

} // namespace kt
