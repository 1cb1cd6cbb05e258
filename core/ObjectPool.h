#pragma once
// Idle world objects kept for reuse, one first-in-first-out list per integer key, so an object
// that finished its work is parked and handed out again instead of being made anew.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kt {

// An object a pool can keep: it knows how to park itself and how to end for good.
class BaseObjectNeedPool {
public:
    virtual ~BaseObjectNeedPool() = default;
    // Ends the object for good (its scene object destroyed, its loaded asset released).
    virtual void Remove() = 0;
    // false: hide and detach into the parked state; true: show again for reuse.
    virtual void setCachedOrReuse(bool isReuse) = 0;
};

class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    // The object parked longest under `key`, taken out of the pool and still parked; none when empty.
    std::shared_ptr<BaseObjectNeedPool> obtain(int32_t key);
    // Parks the object under `key`; a missing object is ignored.
    void cache(int32_t key, std::shared_ptr<BaseObjectNeedPool> temobject);
    int32_t getCacheObjectNum(int32_t key) const;
    // Ends every parked object and empties the pool.
    void purgeCached();

protected:
    ObjectPool() = default;

private:
    struct Parked {
        std::vector<std::shared_ptr<BaseObjectNeedPool>> items;
        size_t head = 0; // items before head were handed out
    };
    std::unordered_map<int32_t, Parked> m_availableItems;
    // Keys in the order their lists were made, so purging visits them in a fixed order.
    std::vector<int32_t> m_keyOrder;
};

} // namespace kt
