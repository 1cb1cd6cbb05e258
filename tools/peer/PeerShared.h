#pragma once
// The attribute keys, resource ids and small answer helpers that several families of the peer
// use alike, so they speak the same numbers the client reads.
#include "protocol/kvobject.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kt::peer {

// Player attributes.
inline constexpr uint32_t ATTR_GOLD = 3005;
inline constexpr uint32_t ATTR_SELF_PHYSICAL = 3009;
inline constexpr uint32_t ATTR_SELF_COPPER = 4005;
inline constexpr uint32_t ATTR_NAME = 5002;

// Item attributes.
inline constexpr int32_t COUNT_KEY = 3001;
inline constexpr int32_t SLOT_KEY = 3002;
inline constexpr int32_t ENHANCE_KEY = 3007;

// Hero attributes.
inline constexpr uint32_t KEY_LEVEL = 2002;
inline constexpr uint32_t KEY_PROTO = 3014;
inline constexpr uint32_t KEY_ADVANCE = 3022;

// Resource ids.
inline constexpr int32_t MONEY = 3;
inline constexpr int32_t RES_GOLD = 4;
inline constexpr int32_t STONE_RES = 7;
// Resource types run up to 30; a larger id is an item's.
inline constexpr int32_t LAST_RESOURCE = 30;

// An amount as the attribute's key wants it: keys of the 64-bit range carry it whole, the others
// clamped to 32 bits.
inline qz_net::KvValue amountOf(uint32_t key, int64_t amount) {
    if (key >= qz_net::KvConst::INT64_KEY_BEGIN && key <= qz_net::KvConst::INT64_KEY_END) {
        return qz_net::KvValue(amount);
    }
    return qz_net::KvValue(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
}

// The role the player joined last, or null before any join.
inline PeerRole* joinedRole(PeerWorld& world) {
    if (world.joinedRoles.empty()) {
        return nullptr;
    }
    const int64_t id = world.joinedRoles.back();
    for (auto& [uid, roles] : world.roles) {
        for (PeerRole& r : roles) {
            if (r.roleid == id) {
                return &r;
            }
        }
    }
    return nullptr;
}

// A key-value attribute as the answers carry it.
template <class T> qz_net::kvobject kv(uint32_t key, T v) {
    return qz_net::kvobject(key, qz_net::KvValue(std::move(v)));
}

inline bool has(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

template <class List, class Pred> auto findIn(List& list, Pred pred) {
    return std::find_if(list.begin(), list.end(), pred);
}

// An error answer of type E carrying `code`.
template <class E> std::shared_ptr<E> errorOf(int32_t code) {
    auto m = std::make_shared<E>();
    m->err_no = code;
    return m;
}

} // namespace kt::peer
