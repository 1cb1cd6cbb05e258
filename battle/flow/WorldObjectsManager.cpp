/*
 * Tracks world objects by id through two stages: a creating dictionary while the model is being
 * made, then a world dictionary. addObjectToCreating registers an object and starts its creation;
 * the callback leads to onCreateFinish, which takes it out of the first dictionary and hands it to
 * addObjectToWorld. Destruction looks in the world first, then among those being created. The
 * dictionaries hold shared pointers, so methods copy the pointer before they call hooks or erase
 * entries.
 */
#include "battle/flow/WorldObjectsManager.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

#include <vector>

namespace kt {

WorldObjectsManager::ObjectPtr WorldObjectsManager::addObjectToCreating(ObjectPtr object, bool /*isMain*/) {
    if (!object) {
        return nullptr;
    }
    const int64_t id = object->Id;
    if (m_objectsDict.contains(id) || m_objectsCreatingDict.contains(id)) {
        LoggerHelper::ErrorF("addObjectToCreating duplicate:{}", id);
        return nullptr;
    }
    // Registered before create is called, because onCreateFinish ignores an object it cannot find
    // here; a callback that ran at once would otherwise be lost.
    m_objectsCreatingDict.put(id, object);
    // The callback holds a weak pointer, so a pending creation does not by itself keep a destroyed
    // object alive.
    std::weak_ptr<World::GOBase> weak = object;
    object->create([this, weak](World::GOBase*) {
        if (auto o = weak.lock()) {
            onCreateFinish(*o);
        }
    });
    return object;
}

void WorldObjectsManager::onCreateFinish(World::GOBase& object) {
    const int64_t id = object.p_Data ? object.p_Data->getValueInt64(AttrKeyDefine::ATTR_ID) : object.Id;
    ObjectPtr* held = m_objectsCreatingDict.find(id);
    if (!held) {
        // Destroyed (or cleared) while its model was on the way.
        return;
    }
    // held points into the dictionary, so the pointer is copied out before the erase makes it
    // stale.
    ObjectPtr keep = *held;
    m_objectsCreatingDict.erase(id);
    addObjectToWorld(std::move(keep));
}

void WorldObjectsManager::addObjectToWorld(ObjectPtr object) {
    if (!object) {
        return;
    }
    const int64_t id = object->Id;
    if (m_objectsDict.contains(id)) {
        LoggerHelper::ErrorF("addObjectToWorld duplicate:{}", id);
        object->onDestroy();
        return;
    }
    m_objectsDict.put(id, object);
    object->onJoinWorld();
}

void WorldObjectsManager::destroyObject(int64_t id) {
    if (removeObjectFromWorld(id, true)) {
        return;
    }
    if (removeObjectFromCreating(id, true)) {
        return;
    }
    LoggerHelper::ErrorF("destroyObject but not exist! {}", id);
}

bool WorldObjectsManager::removeObjectFromWorld(int64_t id, bool isRemoveDict) {
    ObjectPtr* held = m_objectsDict.find(id);
    if (!held) {
        return false;
    }
    // This extra reference keeps the object alive through both hooks, even if one of them drops
    // the dictionary's entry.
    ObjectPtr keep = *held;
    keep->onLeaveWorld();
    keep->onDestroy();
    // With false the hooks have run but the entry stays, and lookups by id still return the
    // object.
    if (isRemoveDict) {
        m_objectsDict.erase(id);
    }
    return true;
}

bool WorldObjectsManager::removeObjectFromCreating(int64_t id, bool isRemoveDict) {
    ObjectPtr* held = m_objectsCreatingDict.find(id);
    if (!held) {
        return false;
    }
    ObjectPtr keep = *held;
    // The object has not joined the world yet, so there is no onLeaveWorld here.
    keep->onDestroy();
    if (isRemoveDict) {
        m_objectsCreatingDict.erase(id);
    }
    return true;
}

WorldObjectsManager::ObjectPtr WorldObjectsManager::getObjectInWorld(int64_t id) const {
    const ObjectPtr* held = m_objectsDict.find(id);
    return held ? *held : nullptr;
}

WorldObjectsManager::ObjectPtr WorldObjectsManager::getObjectInWorldOrCreating(int64_t id) const {
    if (ObjectPtr o = getObjectInWorld(id)) {
        return o;
    }
    const ObjectPtr* held = m_objectsCreatingDict.find(id);
    return held ? *held : nullptr;
}

void WorldObjectsManager::foreachObjectsInWorld(const std::function<void(World::GOBase&)>& action) {
    // A snapshot: the action may add or remove objects.
    std::vector<ObjectPtr> objects;
    m_objectsDict.forEach([&](const int64_t&, ObjectPtr& o) { objects.push_back(o); });
    for (const ObjectPtr& o : objects) {
        action(*o);
    }
}

void WorldObjectsManager::onUpdate(int32_t /*duration*/) {}

void WorldObjectsManager::clear() {
    std::vector<ObjectPtr> world;
    std::vector<ObjectPtr> creating;
    m_objectsDict.forEach([&](const int64_t&, ObjectPtr& o) { world.push_back(o); });
    m_objectsCreatingDict.forEach([&](const int64_t&, ObjectPtr& o) { creating.push_back(o); });
    // Both dictionaries are emptied before the hooks run, so lookups made from a hook no longer
    // find the old objects, and a creation that finishes later is ignored by onCreateFinish.
    m_objectsDict.clear();
    m_objectsCreatingDict.clear();
    for (const ObjectPtr& o : world) {
        o->onLeaveWorld();
        o->onDestroy();
    }
    for (const ObjectPtr& o : creating) {
        o->onDestroy();
    }
}

} // namespace kt
