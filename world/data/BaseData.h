#pragma once
// The attribute bag of everything that has attributes: world objects and battle units, heroes,
// the lord and the player, mounts, and other players' display roles. Values sit under integer
// attribute keys; any number of listeners watch one key. `init` stores quietly (bags are filled
// before anyone watches them); `update` stores and then calls the key's listeners at once, in
// registration order, with the key, the old and the new value, even when nothing changed.
//
// A bag is shared, never copied: a world object, its model, its head display and every window
// that shows the same hero hold the same one (std::shared_ptr).
//
// Listeners run inside `update`, and a failing one must not stop what called it (a display
// listener may sit on a battle unit's bag), so the bag is their boundary: a listener that throws
// is logged and the next one still runs; the value stays stored. Listeners may add and remove
// listeners while they run, of any key: every listener registered when the change began and still
// registered when its turn comes is told; one added during the change first hears the next one.
#include "world/data/AttrValue.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace qz_net {
struct display_role;
class kvobject;
} // namespace qz_net

namespace kt::World {

// A listener of one key, comparable so that it can be removed again: made from a target and its
// member function (two made from the same pair are equal), or from any callable and an identity
// token that the caller keeps.
class AttrListener {
public:
    using Fn = std::function<void(int32_t key, const AttrValue& oldValue, const AttrValue& newValue)>;

    AttrListener(const void* identity, Fn fn) : m_target(identity), m_fn(std::move(fn)) {}
    template <class T> using Method = void (T::*)(int32_t, const AttrValue&, const AttrValue&);

    template <class T> static AttrListener of(T* target, Method<T> method) {
        AttrListener l(target, [target, method](int32_t k, const AttrValue& o, const AttrValue& n) {
            (target->*method)(k, o, n);
        });
        l.m_type = std::type_index(typeid(T));
        l.m_method = method;
        l.m_sameMethod = &sameMethod<T>;
        return l;
    }

    void operator()(int32_t key, const AttrValue& o, const AttrValue& n) const {
        if (m_fn) {
            m_fn(key, o, n);
        }
    }
    friend bool operator==(const AttrListener& a, const AttrListener& b) {
        if (a.m_target != b.m_target || a.m_type != b.m_type) {
            return false;
        }
        // The same target type on both sides, so both hold a member pointer of that type or none.
        return !a.m_sameMethod || a.m_sameMethod(a.m_method, b.m_method);
    }

private:
    struct NoType {};
    template <class T> static bool sameMethod(const std::any& a, const std::any& b) {
        const auto* x = std::any_cast<Method<T>>(&a);
        const auto* y = std::any_cast<Method<T>>(&b);
        return x && y && *x == *y;
    }

    const void* m_target;
    std::type_index m_type = std::type_index(typeid(NoType));
    std::any m_method;
    bool (*m_sameMethod)(const std::any&, const std::any&) = nullptr;
    Fn m_fn;
};

class BaseData {
public:
    // An empty bag.
    BaseData() = default;
    // Another player's public profile: id, icon, frame, name, title and level.
    explicit BaseData(const qz_net::display_role& role);
    // A hero or the lord from its role fields; the hero type comes from the hero table.
    BaseData(int64_t roleid, const std::string& protoid, int32_t roleicon, int32_t roleframe, int32_t rolelevel,
             int32_t roleupgrade, int32_t wake, int32_t superwake);
    // A world object from the server's attributes, in array order after the id (a later key
    // overwrites an earlier one, the id included); `addattrs` is not read.
    BaseData(const std::vector<qz_net::kvobject>& attrs, int64_t id, const std::vector<qz_net::kvobject>& addattrs);

    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;

    void baseInit();
    void init(int32_t key, AttrValue value);
    // The stored value; null when absent.
    AttrValue get(int32_t key) const;
    // The stored value in place, without a copy; null when the key is absent. A bag never drops a
    // stored key, so the place stays valid for the bag's life (later stores change what it holds).
    const AttrValue* find(int32_t key) const {
        auto it = m_dataDict.find(key);
        return it == m_dataDict.end() ? nullptr : &it->second;
    }
    bool has(int32_t key) const { return m_dataDict.count(key) != 0; }
    // 0 for null; otherwise the value converted (ConvertError when it cannot be).
    int32_t getValueInt32(int32_t key) const;
    int64_t getValueInt64(int32_t key) const;
    // None for null; otherwise the value's text.
    std::optional<std::string> getValueString(int32_t key) const;
    bool IsHeroLord() const;

    void update(int32_t key, AttrValue value);
    void addUpdateListener(int32_t key, AttrListener listener);
    void removeUpdateListener(int32_t key, const AttrListener& listener);
    // How many registrations the key has (tests and tools).
    size_t listenerCount(int32_t key) const;

    // The value of the first element whose key equals `key`; null when none does or key < 0.
    static AttrValue getValueByKeyFromKVObject(int32_t key, const std::vector<qz_net::kvobject>& kvs);

private:
    struct ListenerList {
        struct Entry {
            AttrListener listener;
            bool live = true;
        };
        // Each listener is held apart so that a walk keeps the one it calls alive, while that
        // listener adds or removes others. A removal during a walk only marks its entry; the
        // marked ones go once no walk of the key is running, so the walks' places stay put.
        std::vector<std::shared_ptr<Entry>> items;
        int depth = 0;
        bool dirty = false;
        void compact();
    };
    void callListeners(int32_t key, const AttrValue& oldValue, const AttrValue& newValue);

    std::map<int32_t, AttrValue> m_dataDict;
    std::map<int32_t, std::shared_ptr<ListenerList>> m_listenerDict;
};

using BaseDataPtr = std::shared_ptr<BaseData>;

} // namespace kt::World
