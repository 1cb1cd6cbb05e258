#pragma once
// A hash map that enumerates in insertion order, where an entry put in after removals takes
// the place of the most recently removed entry first. The scheduler's and the event bus's
// visiting order is defined by exactly this rule, so neither std::map nor std::unordered_map
// may decide it.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kt {

template <class K, class V, class Hash = std::hash<K>> class OrderedMap {
public:
    size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    bool contains(const K& k) const { return m_index.count(k) != 0; }

    V* find(const K& k) {
        auto it = m_index.find(k);
        return it == m_index.end() ? nullptr : &m_slots[it->second].value->second;
    }
    const V* find(const K& k) const { return const_cast<OrderedMap*>(this)->find(k); }

    // Inserts or replaces; a replaced entry keeps its place.
    V& put(const K& k, V v) {
        auto it = m_index.find(k);
        if (it != m_index.end()) {
            m_slots[it->second].value->second = std::move(v);
            return m_slots[it->second].value->second;
        }
        size_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
        } else {
            slot = m_slots.size();
            m_slots.emplace_back();
        }
        m_slots[slot].value.emplace(k, std::move(v));
        m_index.emplace(k, slot);
        return m_slots[slot].value->second;
    }

    bool erase(const K& k) {
        auto it = m_index.find(k);
        if (it == m_index.end()) {
            return false;
        }
        size_t slot = it->second;
        m_index.erase(it);
        m_slots[slot].value.reset();
        m_free.push_back(slot);
        return true;
    }

    void clear() {
        m_slots.clear();
        m_free.clear();
        m_index.clear();
    }

    // Visits live entries in enumeration order. The map must not change during the visit.
    template <class F> void forEach(F&& f) {
        for (auto& s : m_slots) {
            if (s.value) {
                f(s.value->first, s.value->second);
            }
        }
    }
    template <class F> void forEach(F&& f) const {
        for (auto& s : m_slots) {
            if (s.value) {
                f(s.value->first, s.value->second);
            }
        }
    }
    // Keys in enumeration order (for callers that need to change the map while walking).
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(size());
        forEach([&](const K& k, const V&) { out.push_back(k); });
        return out;
    }

private:
    struct Slot {
        std::optional<std::pair<K, V>> value;
    };
    std::vector<Slot> m_slots;
    std::vector<size_t> m_free;
    std::unordered_map<K, size_t, Hash> m_index;
};

} // namespace kt
