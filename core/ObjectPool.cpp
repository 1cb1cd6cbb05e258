/*
 * Keeps each key's objects in a vector with a moving head: parking appends, and handing out
 * advances the head instead of shifting the rest.
 */
#include "core/ObjectPool.h"

namespace kt {

std::shared_ptr<BaseObjectNeedPool> ObjectPool::obtain(int32_t key) {
    auto it = m_availableItems.find(key);
    if (it == m_availableItems.end() || it->second.head >= it->second.items.size()) {
        return nullptr;
    }
    Parked& p = it->second;
    auto obj = std::move(p.items[p.head++]);
    if (p.head == p.items.size()) {
        p.items.clear();
        // Handed-out places are reclaimed when the list runs empty, or once they number over 32
        // and exceed half of it: with 70 items, the 36th obtain erases 36 and leaves 34.
        p.head = 0;
    } else if (p.head > 32 && p.head * 2 > p.items.size()) {
        p.items.erase(p.items.begin(), p.items.begin() + static_cast<std::ptrdiff_t>(p.head));
        p.head = 0;
    }
    return obj;
}

void ObjectPool::cache(int32_t key, std::shared_ptr<BaseObjectNeedPool> temobject) {
    if (!temobject) {
        return;
    }
    auto [it, fresh] = m_availableItems.try_emplace(key);
    if (fresh) {
        // An emptied list stays in the map, so a key is noted here once until the next purge.
        m_keyOrder.push_back(key);
    }
    BaseObjectNeedPool* raw = temobject.get();
    it->second.items.push_back(std::move(temobject));
    raw->setCachedOrReuse(false);
}

int32_t ObjectPool::getCacheObjectNum(int32_t key) const {
    auto it = m_availableItems.find(key);
    return it == m_availableItems.end() ? 0 : static_cast<int32_t>(it->second.items.size() - it->second.head);
}

void ObjectPool::purgeCached() {
    // Both containers are moved out first, so a Remove() that parks or obtains objects does not
    // disturb this walk.
    auto items = std::move(m_availableItems);
    auto order = std::move(m_keyOrder);
    m_availableItems.clear();
    m_keyOrder.clear();
    for (int32_t key : order) {
        auto& p = items[key];
        for (size_t i = p.head; i < p.items.size(); ++i) {
            p.items[i]->Remove();
        }
    }
}

} // namespace kt
