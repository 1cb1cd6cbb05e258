#pragma once
// The registry of world objects by id: those in the world, and those whose model is still being
// created. An id is in at most one of the two at a time.
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "world/objects/GOBase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kt {

class WorldObjectsManager : public BaseManager<WorldObjectsManager> {
public:
    using ObjectPtr = std::shared_ptr<World::GOBase>;

    // Puts the object among those being created and starts creating its model; none (logged)
    // when its id is registered already.
    ObjectPtr addObjectToCreating(ObjectPtr object, bool isMain);
    void onCreateFinish(World::GOBase& object);
    // Stores the object and lets it join the world; a duplicate is logged and destroyed.
    void addObjectToWorld(ObjectPtr object);
    void destroyObject(int64_t id);
    bool removeObjectFromWorld(int64_t id, bool isRemoveDict);
    bool removeObjectFromCreating(int64_t id, bool isRemoveDict);
    ObjectPtr getObjectInWorld(int64_t id) const;
    ObjectPtr getObjectInWorldOrCreating(int64_t id) const;
    void foreachObjectsInWorld(const std::function<void(World::GOBase&)>& action);
    void onUpdate(int32_t duration);
    void clear();

    size_t worldCount() const { return m_objectsDict.size(); }
    size_t creatingCount() const { return m_objectsCreatingDict.size(); }

private:
    OrderedMap<int64_t, ObjectPtr> m_objectsDict;
    OrderedMap<int64_t, ObjectPtr> m_objectsCreatingDict;
};

} // namespace kt
