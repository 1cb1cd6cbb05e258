#pragma once
// Base of every engine object, and the weak handle that code keeps across frames.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kt::engine {

class Object;

// Shared between an object and every Ref to it; emptied when the object is destroyed, so a
// destroyed object compares equal to none, as the engine's objects do.
struct Anchor {
    Object* obj = nullptr;
};

class Object {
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
    const std::shared_ptr<Anchor>& anchor() const { return m_anchor; }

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
    std::shared_ptr<Anchor> m_anchor;
    int32_t m_instanceId;
    bool m_destroyPending = false;
};

// Thrown when code acts through a handle whose object is gone; boundaries catch and log it.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Weak handle to an engine object. It turns false once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_anchor(p ? p->anchor() : nullptr), m_ptr(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_anchor(other.anchorPtr()), m_ptr(other.get()) {}

    T* get() const { return (m_anchor && m_anchor->obj) ? m_ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    void reset() {
        m_anchor.reset();
        m_ptr = nullptr;
    }
    // Two handles are equal when they name the same live object; every dead handle equals none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    const std::shared_ptr<Anchor>& anchorPtr() const { return m_anchor; }

private:
    T* checked() const {
        T* p = get();
        if (!p) {
            throw MissingReferenceError("access to a destroyed or missing engine object");
        }
        return p;
    }
    std::shared_ptr<Anchor> m_anchor;
    T* m_ptr = nullptr;
};

template <class T, class U> Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

} // namespace kt::engine
