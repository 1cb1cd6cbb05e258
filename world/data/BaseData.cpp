/*
 * Stores attribute values by integer key and tells a key's listeners when update stores one. The
 * constructors fill the bag through init, which calls nobody; update stores first and then walks
 * the key's listener list. Each list is shared by the map and by the walks running over it, and
 * its depth counts those walks. Removal only marks an entry, and compaction drops marked entries
 * once the depth is back at zero.
 */
#include "world/data/BaseData.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "protocol/kvobject.h"
#include "protocol/records.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"

#include <algorithm>

namespace kt::World {

using A = AttrKeyDefine;

BaseData::BaseData(const qz_net::display_role& role) {
    baseInit();
    init(A::ATTR_ID, AttrValue(role.roleid));
    init(A::ATTR_ICON, AttrValue(role.icon));
    init(A::ATTR_ICON_FRAME, AttrValue(role.frame));
    init(A::ATTR_NAME, AttrValue(role.rolename));
    init(A::ATTR_SELF_TITLE, AttrValue(role.role_title));
    init(A::ATTR_LEVEL, AttrValue(role.rolelevel));
}

BaseData::BaseData(int64_t roleid, const std::string& protoid, int32_t roleicon, int32_t roleframe, int32_t rolelevel,
                   int32_t roleupgrade, int32_t wake, int32_t superwake) {
    baseInit();
    init(A::ATTR_ID, AttrValue(roleid));
    init(A::ATTR_PROTOID, AttrValue(protoid));
    init(A::ATTR_ICON, AttrValue(roleicon));
    init(A::ATTR_ICON_FRAME, AttrValue(roleframe));
    init(A::ATTR_LEVEL, AttrValue(rolelevel));
    init(A::ATTR_UPGRADE_LEVEL, AttrValue(roleupgrade));
    // The bag is still made without its row; without its hero type the hero is not taken for the lord.
    if (const auto* row =
            Proto::findRowF<Proto::servant_hero_proto>(protoid, "the bag of role {} gets no hero type", roleid)) {
        init(A::ATTR_HERO_TYPE, AttrValue(row->herotype));
    }
    init(A::ATTR_WEAK, AttrValue(wake));
    init(A::ATTR_SUPER_WEAK, AttrValue(superwake));
}

BaseData::BaseData(const std::vector<qz_net::kvobject>& attrs, int64_t id,
                   const std::vector<qz_net::kvobject>& /*addattrs*/) {
    baseInit();
    init(A::ATTR_ID, AttrValue(id));
    for (const qz_net::kvobject& kv : attrs) {
        init(static_cast<int32_t>(kv.key), AttrValue::fromKv(kv.value));
    }
}

void BaseData::baseInit() {
    // Values and registrations go together, so this belongs at the start of a bag's life, before
    // find has given out places or a listener was added.
    m_dataDict.clear();
    m_listenerDict.clear();
}

void BaseData::init(int32_t key, AttrValue value) {
    m_dataDict[key] = std::move(value);
}

AttrValue BaseData::get(int32_t key) const {
    auto it = m_dataDict.find(key);
    return it == m_dataDict.end() ? AttrValue() : it->second;
}

int32_t BaseData::getValueInt32(int32_t key) const {
    auto it = m_dataDict.find(key);
    return it == m_dataDict.end() ? 0 : it->second.toInt32();
}

int64_t BaseData::getValueInt64(int32_t key) const {
    auto it = m_dataDict.find(key);
    return it == m_dataDict.end() ? 0 : it->second.toInt64();
}

std::optional<std::string> BaseData::getValueString(int32_t key) const {
    auto it = m_dataDict.find(key);
    // An empty text that was stored comes back as an empty string; only an absent key or a null
    // gives none.
    if (it == m_dataDict.end() || it->second.isNull()) {
        return std::nullopt;
    }
    return it->second.toString();
}

bool BaseData::IsHeroLord() const {
    return getValueInt32(A::ATTR_HERO_TYPE) == 1;
}

void BaseData::update(int32_t key, AttrValue value) {
    AttrValue oldValue;
    auto it = m_dataDict.find(key);
    if (it != m_dataDict.end()) {
        oldValue = std::move(it->second);
        // Copied, not moved: the listeners are given the local values, which stay valid and
        // unchanged if one of them updates the key again or drops the bag.
        it->second = value;
    } else {
        LoggerHelper::Error("BaseData call update but not init! key: " + std::to_string(key), true);
        m_dataDict.emplace(key, value);
    }
    callListeners(key, oldValue, value);
}

void BaseData::callListeners(int32_t key, const AttrValue& oldValue, const AttrValue& newValue) {
    auto it = m_listenerDict.find(key);
    if (it == m_listenerDict.end()) {
        return;
    }
    // Only the list is touched once the walk has begun: a listener may drop the key's last
    // registration, or the bag itself.
    std::shared_ptr<ListenerList> list = it->second;
    const size_t registered = list->items.size();
    ++list->depth;
    for (size_t i = 0; i < registered; ++i) {
        const std::shared_ptr<ListenerList::Entry> entry = list->items[i];
        if (!entry->live) {
            continue;
        }
        try {
            // A listener that updates the same key starts an inner walk. If 0 to 1 is being told
            // and it stores 2, later listeners hear 1 to 2 first and 0 to 1 afterwards, so the
            // arguments may lag behind the stored value.
            entry->listener(key, oldValue, newValue);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "BaseData listener of key " + std::to_string(key));
        } catch (...) {
            LoggerHelper::Error("BaseData listener of key " + std::to_string(key) + " failed");
        }
    }
    --list->depth;
    // Does nothing in an inner walk, whose depth is still above zero. A list emptied here stays in
    // the map, which may be gone with the bag; the next registration reuses it.
    list->compact();
}

void BaseData::ListenerList::compact() {
    if (depth > 0 || !dirty) {
        return;
    }
    // The removed ones are destroyed after the list is whole again: their captures may reach it.
    std::vector<std::shared_ptr<Entry>> gone;
    std::vector<std::shared_ptr<Entry>> kept;
    for (auto& e : items) {
        (e->live ? kept : gone).push_back(std::move(e));
    }
    items.swap(kept);
    dirty = false;
}

void BaseData::addUpdateListener(int32_t key, AttrListener listener) {
    auto& list = m_listenerDict[key];
    if (!list) {
        list = std::make_shared<ListenerList>();
    }
    // Nothing checks for duplicates: a listener added twice is called twice and has to be removed
    // twice.
    list->items.push_back(std::make_shared<ListenerList::Entry>(ListenerList::Entry{std::move(listener)}));
}

void BaseData::removeUpdateListener(int32_t key, const AttrListener& listener) {
    auto it = m_listenerDict.find(key);
    if (it == m_listenerDict.end()) {
        return;
    }
    std::shared_ptr<ListenerList> list = it->second;
    for (const auto& e : list->items) {
        // Marked entries are skipped so that a second removal during a walk takes the next equal
        // registration, not the same one again.
        if (e->live && e->listener == listener) {
            e->live = false;
            list->dirty = true;
            break;
        }
    }
    list->compact();
    if (list->depth == 0 && list->items.empty()) {
        // Found again: what the compaction destroyed may have changed the bag's lists.
        if (auto again = m_listenerDict.find(key); again != m_listenerDict.end() && again->second == list) {
            m_listenerDict.erase(again);
        }
    }
}

size_t BaseData::listenerCount(int32_t key) const {
    auto it = m_listenerDict.find(key);
    if (it == m_listenerDict.end()) {
        return 0;
    }
    const auto& items = it->second->items;
    // Entries marked during a running walk are still in the list but no longer count.
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](const auto& e) { return e->live; }));
}

AttrValue BaseData::getValueByKeyFromKVObject(int32_t key, const std::vector<qz_net::kvobject>& kvs) {
    // Without this, -1 would be cast to 4294967295 and could match an element.
    if (key < 0) {
        return {};
    }
    for (const qz_net::kvobject& kv : kvs) {
        if (kv.key == static_cast<uint32_t>(key)) {
            return AttrValue::fromKv(kv.value);
        }
    }
    return {};
}

} // namespace kt::World
