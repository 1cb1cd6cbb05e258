/*
 * Stores the bag's items in an ordered map and answers queries about them. The map holds shared
 * pointers: an update changes the object that earlier callers may still hold, and a delete drops
 * the map's pointer and returns the object. Only the id is a key; a query by prototype, slot or
 * condition walks the whole bag, and because forEach cannot be stopped, those queries use a flag
 * or the result itself to skip the rest.
 */
#include "features/items/ItemData.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "features/items/ItemUtil.h"

namespace kt {

using K = ItemAttrKey;

// The item is filled before it is stored, so a half-filled one does not enter the map. An id
// already held keeps its old item unchanged.
ItemVoPtr ItemData::addItemData(const qz_net::i& item, bool newadd) {
    if (m_data.contains(item.itemid)) {
        LoggerHelper::WarningF("Have had this item Id:{}", item.itemid);
        return nullptr;
    }
    auto vo = std::make_shared<ItemVo>();
    if (Status filled = vo->initDataByServer(item, newadd); !filled) {
        LoggerHelper::ErrorF("bag: item {} not stored: {}", item.itemid, filled.error().message);
        return nullptr;
    }
    m_data.put(item.itemid, vo);
    return vo;
}

ItemVoPtr ItemData::updateItemData(int64_t itemid, const std::vector<qz_net::kvobject>& attrs) {
    ItemVoPtr* held = m_data.find(itemid);
    if (!held) {
        LoggerHelper::ErrorF(" Don not have this Item {}", itemid);
        return nullptr;
    }
    for (const qz_net::kvobject& kv : attrs) {
        // A key the item does not hold only logs; the rest of the updates still apply.
        (void)(*held)->update(static_cast<int32_t>(kv.key), ItemValue::fromKv(kv.value));
    }
    return *held;
}

ItemVoPtr ItemData::deleteItemData(int64_t itemid) {
    ItemVoPtr* held = m_data.find(itemid);
    if (!held) {
        LoggerHelper::ErrorF(" Don not have this Item {}", itemid);
        return nullptr;
    }
    // Copied before the erase, because held points into the map entry that the erase ends.
    ItemVoPtr removed = *held;
    m_data.erase(itemid);
    return removed;
}

// Replaces the whole list with a fresh constant copy, so a reader that still holds the earlier
// list keeps seeing the old stones.
ItemVoPtr ItemData::updateItemGemStoneData(int64_t itemid, const GemStoneList& stones) {
    ItemVoPtr* held = m_data.find(itemid);
    if (!held) {
        LoggerHelper::ErrorF(" Don not have this Item {}", itemid);
        return nullptr;
    }
    (void)(*held)->update(K::ITEM_ATTR_STONE, ItemValue(std::make_shared<const GemStoneList>(stones)));
    return *held;
}

int32_t ItemData::getItemNumByProto(int32_t protoid) const {
    // 32-bit wrap of the summed counts, explicitly.
    uint32_t sum = 0;
    // Stacks of 30 and 12 give 42, and an item without a count adds 0. The sum is unsigned because
    // signed overflow is undefined in C++.
    forEach([&](const ItemVoPtr& it) {
        if (it->int32Or(K::ITEM_ATTR_PROTO, 0) == protoid) {
            sum += static_cast<uint32_t>(it->int32Or(K::ITEM_ATTR_COUNT, 0));
        }
    });
    return static_cast<int32_t>(sum);
}

ItemVoPtr ItemData::getItemDataByProto(int32_t protoid) const {
    ItemVoPtr found;
    forEach([&](const ItemVoPtr& it) {
        // The test of found keeps the first match from being replaced by later ones.
        if (!found && it->int32Or(K::ITEM_ATTR_PROTO, 0) == protoid) {
            found = it;
        }
    });
    return found;
}

ItemVoPtr ItemData::getItemData(int64_t itemid) const {
    const ItemVoPtr* held = m_data.find(itemid);
    return held ? *held : nullptr;
}

ItemVoPtr ItemData::getItemDataBySlot(int32_t slot) const {
    ItemVoPtr found;
    forEach([&](const ItemVoPtr& it) {
        // An item without a slot reads as -1, so a search for slot 0 does not return it.
        if (!found && it->int32Or(K::ITEM_ATTR_SLOT, -1) == slot) {
            found = it;
        }
    });
    return found;
}

// Conditions are tested in the given order and the first false one ends the item, so a missing key
// is an error only if the conditions before it held. Put a condition on the type ahead of one on a
// key that only this type has. With no conditions every item is returned.
Expected<std::vector<ItemVoPtr>> ItemData::getItemByKeys(const std::vector<ItemFindCondition>& conditions) const {
    std::vector<ItemVoPtr> out;
    std::optional<Error> error;
    forEach([&](const ItemVoPtr& it) {
        if (error) {
            return;
        }
        for (const ItemFindCondition& c : conditions) {
            auto m = c.matches(*it);
            if (!m) {
                error = m.error();
                return;
            }
            if (!*m) {
                return;
            }
        }
        out.push_back(it);
    });
    if (error) {
        return fail(*error);
    }
    return out;
}

bool ItemData::getIsHaveCanComposeFragment() const {
    bool found = false;
    forEach([&](const ItemVoPtr& it) {
        if (found) {
            return;
        }
        const int32_t type = it->int32Or(K::ITEM_ATTR_TYPE, -1);
        if ((type == static_cast<int32_t>(ItemType::EQUIPFRAGMENT) ||
             type == static_cast<int32_t>(ItemType::ENCHANT_STONE_FRAGMENT)) &&
            ItemUtil::getIsCanCompose(*it)) {
            found = true;
        }
    });
    return found;
}

} // namespace kt
