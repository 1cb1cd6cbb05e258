#pragma once
// Scene objects, their components and transforms.
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace kt::engine {

class Component;
class Transform;
class Scene;

// Where an object came from: the prefab path it was loaded or copied from, and whether that prefab
// was missing from the content (a blank). Objects made in code have none.
struct PrefabOrigin {
    std::string path;
    bool blank = false;
    // For a copy of a node below a prefab's root: that node's path inside the prefab.
    std::string base;
};

class GameObject final : public Object {
public:
    // A new active object: a root of the active scene, or the last child of `parent`.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first active root of a loaded scene with that name, then a child path below it ("UIRoot/Audio").
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    Transform* transform() const { return m_transform; }
    GameObject* parent() const { return m_parent; }
    Scene* scene() const { return m_scene; }
    size_t childCount() const { return m_children.size(); }
    GameObject* child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    // A direct child by name, or a path of names separated by "/" walked through direct children.
    // Under a blank node the missing children are created (blank too); under a node of a real
    // prefab a miss logs an error naming the prefab and the path. Objects made in code just miss.
    GameObject* findChild(std::string_view path) const;
    // The same walk, never creating and never logging.
    GameObject* findChildExact(std::string_view path) const;
    // Moves this object under `newParent` (nullptr: a root of its scene) as its last child.
    void setParent(GameObject* newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    void setAsFirstSibling() { setSiblingIndex(0); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // A number that changes whenever an object is made or destroyed, moves in the tree, changes
    // its activity, or gains, loses, enables or disables a component; caches of the tree's shape
    // compare it.
    static uint64_t treeVersion() { return s_treeVersion; }
    static void noteTreeChange() { ++s_treeVersion; }

    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    // A label layouts give an object so that code can recognise it; empty for none.
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    // Marks objects that a prefab's blank mode made, so look-ups under them may create children.
    bool isBlank() const { return m_blank; }
    void setBlank(bool blank) { m_blank = blank; }
    // The prefab this object was loaded or copied from; none for objects made in code.
    const PrefabOrigin* prefabOrigin() const { return m_origin.get(); }
    const std::shared_ptr<const PrefabOrigin>& prefabOriginPtr() const { return m_origin; }

    // Component types that a blank node adds when it is asked for one it lacks: the toolkit's
    // widgets and the engine's own components. Windows, cells and other system behaviours are
    // never registered here. The factory adds the component to the object and returns it.
    using AutoAddFactory = std::function<Component*(GameObject&)>;
    static void registerAutoAdd(std::type_index type, AutoAddFactory factory);
    template <class T> static void registerAutoAdd() {
        registerAutoAdd(typeid(T), [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
    }
    static bool isAutoAddable(std::type_index type);

    template <class T, class... A>

    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // On a blank node a missing component of an auto-addable type is added.
    template <class T> T* GetComponent() const {
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        if (m_blank) {
            return dynamic_cast<T*>(const_cast<GameObject*>(this)->blankAutoAdd(typeid(T)));
        }
        return nullptr;
    }
    // Never adds anything, also on a blank node.
    template <class T> T* findComponent() const {
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        return AddComponent<T>();
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    // This object and every descendant, parents before children.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        GetComponents(out);
        for (auto& ch : m_children) {
            ch->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        GetComponentsInChildren(all, includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Adds a component whose type was registered under `typeName`; none for an unknown name.
    Component* AddComponentByName(std::string_view typeName);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class PrefabIO;
    friend class ObjectTreeCopy;
    explicit GameObject(std::string name);
    // A root of `scene` (a template scene keeps its roots inactive in the hierarchy).
    static GameObject* createRoot(Scene* scene, std::string name);
    bool parentActive() const;
    Component* blankAutoAdd(std::type_index type);
    GameObject* blankCreatePath(std::string_view path);
    void attach(std::unique_ptr<Component> c);
    void destroyNow() override;
    void removeComponent(Component* c);
    size_t siblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& siblings();
    std::unique_ptr<GameObject> detach();
    void propagateActive(bool nowActive);
    void setSceneTree(Scene* s);
    void collectDestroyOrder(std::vector<Ref<GameObject>>& out);

    static inline uint64_t s_treeVersion = 1;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_blank = false;
    int m_layer = 0;
    std::string m_tag;
    std::shared_ptr<const PrefabOrigin> m_origin;
};

class JsonValue;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }

    // Prefabs and copies: the name the type is registered under (empty: a copy leaves the
    // component out), and the properties a prefab or a copy carries.
    virtual std::string_view typeName() const { return {}; }
    virtual void loadProperties(const JsonValue& /*props*/) {}
    virtual void saveProperties(JsonValue& /*props*/) const {}
    Transform* transform() const;
    template <class T> T* GetComponent() const { return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr; }
    // Added by a blank node on demand rather than by a prefab or by code.
    bool autoAdded() const { return m_autoAdded; }

protected:
    friend class GameObject;
    friend class Engine;
    // Called once the component belongs to its object, before any lifecycle event.
    virtual void onAttached() {}
    // Lifecycle plumbing, overridden by Behaviour.
    virtual void engineActivate() {}
    virtual void engineDeactivate() {}
    virtual void engineDestroy() {}
    void destroyNow() override;

private:
    friend class ObjectTreeCopy;
    GameObject* m_gameObject = nullptr;
    bool m_autoAdded = false;
};

class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 p) { m_localPosition = p; }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void setLocalEulerAngles(Vector3 e) { m_localEuler = e; }
    Quaternion localRotation() const { return Quaternion::Euler(m_localEuler); }
    // Kept as Euler angles: a rotation set here reads back through its angles in [0, 360).
    void setLocalRotation(Quaternion q) { m_localEuler = q.eulerAngles(); }
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 s) { m_localScale = s; }

    // World values, composed through the parents (scale, then rotation, then position).
    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 lossyScale() const;
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 world) { setRotation(Quaternion::Euler(world)); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    size_t childCount() const { return gameObject()->childCount(); }
    Transform* GetChild(size_t i) const;
    // A direct child by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;

private:
    Vector3 m_localPosition;
    Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::one();
};

} // namespace kt::engine
