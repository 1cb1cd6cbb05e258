#pragma once
// Weak handles. Anything that code keeps across frames or hands to a later callback (a scene
// object, a component, a manager, a window) is reached through a Ref: it turns false once its
// target's lifetime ends, as a destroyed engine object compares equal to none.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace kt::engine {

// Shared between an owner and every Ref to it; cleared when the owner's lifetime ends.
struct Anchor {
    bool alive = true;
};

// Gives an object a lifetime that weak handles can watch. Derive from it (engine objects do) and
// `Ref<T>(this)` is the object's weak self. A copy starts a lifetime of its own: handles to the
// original never see the copy.
class Anchored {
public:
    Anchored() : m_anchor(std::make_shared<Anchor>()) {}
    Anchored(const Anchored&) : Anchored() {}
    Anchored& operator=(const Anchored&) { return *this; }
    ~Anchored() { m_anchor->alive = false; }

    const std::shared_ptr<Anchor>& anchor() const { return m_anchor; }

protected:
    // Ends the lifetime early (before the destructor runs, for an owner that tears down in steps):
    // every handle turns false now, and handles taken afterwards are born dead.
    void endLifetime() { m_anchor->alive = false; }

private:
    std::shared_ptr<Anchor> m_anchor;
};

// An Anchored for objects made in numbers of which few are ever watched: the anchor is made by
// the first handle asked for, so the rest allocate nothing. Handles come from `Ref<T>(this)` as
// for Anchored; the object itself must not be const there.
class LazyAnchored {
public:
    LazyAnchored() = default;
    LazyAnchored(const LazyAnchored&) {}
    LazyAnchored& operator=(const LazyAnchored&) { return *this; }
    ~LazyAnchored() {
        if (m_anchor) {
            m_anchor->alive = false;
        }
    }

    const std::shared_ptr<Anchor>& anchor() {
        if (!m_anchor) {
            m_anchor = std::make_shared<Anchor>();
        }
        return m_anchor;
    }

private:
    std::shared_ptr<Anchor> m_anchor;
};

// Thrown when code acts through a handle whose object is gone; boundaries catch and log it.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_anchor(p ? p->anchor() : nullptr), m_ptr(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_anchor(other.anchorPtr()), m_ptr(other.get()) {}

    T* get() const { return (m_anchor && m_anchor->alive) ? m_ptr : nullptr; }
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
            throw MissingReferenceError("access to a destroyed or missing object");
        }
        return p;
    }
    std::shared_ptr<Anchor> m_anchor;
    T* m_ptr = nullptr;
};

// The weak self of an anchored object, typed as the object.
template <class T> Ref<T> weakSelf(T* self) {
    return Ref<T>(self);
}

// Wraps a callback so that it runs only while `owner` lives; afterwards it does nothing. For
// callbacks handed to services that cannot be cancelled (a load completion, a web answer).
template <class T, class F> auto whileAlive(T* owner, F&& f) {
    return [ref = Ref<T>(owner), f = std::forward<F>(f)](auto&&... args) mutable {
        if (ref) {
            f(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace kt::engine
