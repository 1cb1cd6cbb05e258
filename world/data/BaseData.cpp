#include "world/data/BaseData.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "protocol/kvobject.h"
#include "protocol/records.h"
#include "tables/servant_hero.h"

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
    if (const auto* row = Proto::servant_hero_proto::Instance().Find(std::string_view(protoid))) {
        init(A::ATTR_HERO_TYPE, AttrValue(row->herotype));
    } else {
        // The bag is still made; without its hero type the hero is not taken for the lord.
        LoggerHelper::ErrorF("servant_hero_proto has no row {}: the bag of role {} gets no hero type", protoid, roleid);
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
    // Held for the walk: a listener may drop the key's last registration.
    std::shared_ptr<ListenerList> list = it->second;
    const uint64_t version = list->version;
    for (size_t i = 0; i < list->items.size(); ++i) {
        const std::shared_ptr<const AttrListener> listener = list->items[i];
        try {
            (*listener)(key, oldValue, newValue);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "BaseData listener of key " + std::to_string(key));
        } catch (...) {
            LoggerHelper::Error("BaseData listener of key " + std::to_string(key) + " failed");
        }
        if (list->version != version) {
            LoggerHelper::Error("BaseData: the listeners of key " + std::to_string(key) +
                                    " changed during their notification; the later ones are not called",
                                true);
            return;
        }
    }
}

void BaseData::addUpdateListener(int32_t key, AttrListener listener) {
    auto& list = m_listenerDict[key];
    if (!list) {
        list = std::make_shared<ListenerList>();
    }
    list->items.push_back(std::make_shared<const AttrListener>(std::move(listener)));
    ++list->version;
}

void BaseData::removeUpdateListener(int32_t key, const AttrListener& listener) {
    auto it = m_listenerDict.find(key);
    if (it == m_listenerDict.end()) {
        return;
    }
    ListenerList& list = *it->second;
    for (auto li = list.items.begin(); li != list.items.end(); ++li) {
        if (**li == listener) {
            list.items.erase(li);
            ++list.version;
            break;
        }
    }
    if (list.items.empty()) {
        m_listenerDict.erase(it);
    }
}

size_t BaseData::listenerCount(int32_t key) const {
    auto it = m_listenerDict.find(key);
    return it == m_listenerDict.end() ? 0 : it->second->items.size();
}

AttrValue BaseData::getValueByKeyFromKVObject(int32_t key, const std::vector<qz_net::kvobject>& kvs) {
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
