#pragma once
// Base of every engine object: a name, an instance id and a lifetime that Refs watch.
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace kt::engine {

class Object : public Anchored {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return m_instanceId; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // True once Destroy was asked for; the object stays usable until the end of the frame.
    bool isDestroyPending() const { return m_destroyPending; }

    // Deferred to the end of the frame (or after `delaySeconds` of scaled time).
    static void Destroy(Object* obj, double delaySeconds = 0.0);
    static void DestroyImmediate(Object* obj);
    // Moves a root object (or the root of a component's object) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    std::string m_name;
    // Called by Destroy paths; each subclass knows how it leaves the world.
    virtual void destroyNow() = 0;

private:
    friend class Engine;
    int32_t m_instanceId;
    bool m_destroyPending = false;
};

} // namespace kt::engine
