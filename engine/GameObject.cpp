/*
 * Builds, searches, rearranges, switches and destroys the objects of a scene tree, and works out
 * transforms along the parent chain. One unique_ptr owns each placed object, in its parent's
 * m_children or its scene's m_roots, and detach() takes it out for a move or a destroy.
 * m_activeInHierarchy caches the object's own flag combined with its parent's, and propagateActive
 * carries a change down. Component callbacks may rearrange or destroy objects, so the loops that
 * run them walk copied lists of Ref and test each entry before use.
 */
#include "engine/GameObject.h"

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Particles.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace kt::engine {

GameObject::GameObject(std::string name) {
    m_name = std::move(name);
    noteTreeChange();
}

GameObject::~GameObject() {
    noteTreeChange();
    // Children first, then components; callbacks already ran in destroyNow.
    m_children.clear();
    m_components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    // Runs before the parent and scene are set below, so nothing called from here can rely on
    // them.
    raw->m_transform = raw->AddComponent<Transform>();
    if (parent) {
        raw->m_parent = parent;
        raw->m_scene = parent->m_scene;
        raw->m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(go));
    } else {
        // With every scene unloaded (the engine taking itself down, whose last destructors may
        // still make a helper object), a root lands among the objects kept across loads, which the
        // engine destroys last, rather than in no scene at all.
        Scene* s = Engine::instance().activeScene();
        if (!s) {
            s = Engine::instance().dontDestroyScene();
        }
        raw->m_scene = s;
        s->m_roots.push_back(std::move(go));
    }
    return raw;
}

GameObject* GameObject::createRoot(Scene* scene, std::string name) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->m_transform = raw->AddComponent<Transform>();
    raw->m_scene = scene;
    // Roots of a template scene are inactive. parentActive() applies the same rule to later
    // changes, so the two must agree.
    raw->m_activeInHierarchy = !scene->isTemplate();
    scene->m_roots.push_back(std::move(go));
    return raw;
}

bool GameObject::parentActive() const {
    if (m_parent) {
        return m_parent->m_activeInHierarchy;
    }
    return !(m_scene && m_scene->isTemplate());
}

namespace {
std::unordered_map<std::type_index, GameObject::AutoAddFactory>& autoAddRegistry() {
    // Built on first use, so registrations made by static initialisers elsewhere work in whatever
    // order they run.
    static std::unordered_map<std::type_index, GameObject::AutoAddFactory> reg = [] {
        std::unordered_map<std::type_index, GameObject::AutoAddFactory> r;
        r.emplace(typeid(ParticleSystem), [](GameObject& g) -> Component* { return g.AddComponent<ParticleSystem>(); });
        r.emplace(typeid(TrailRenderer), [](GameObject& g) -> Component* { return g.AddComponent<TrailRenderer>(); });
        return r;
    }();
    return reg;
}
} // namespace

void GameObject::registerAutoAdd(std::type_index type, AutoAddFactory factory) {
    autoAddRegistry()[type] = std::move(factory);
}

bool GameObject::isAutoAddable(std::type_index type) {
    return autoAddRegistry().count(type) != 0;
}

Component* GameObject::blankAutoAdd(std::type_index type) {
    if (m_destroying) {
        return nullptr;
    }
    auto& reg = autoAddRegistry();
    auto it = reg.find(type);
    if (it == reg.end()) {
        return nullptr;
    }
    // The copy also keeps the running function alive if it registers its own type again, which
    // replaces the map entry.
    AutoAddFactory factory = it->second; // the factory may register more types
    // Set only when the factory returns, so an unfinished or null result is neither marked nor
    // recorded.
    Component* added = nullptr;
    Engine::instance().guarded("blank component", [&] { added = factory(*this); });
    if (added) {
        added->m_autoAdded = true;
        PrefabIO::recordBlankComponent(*this, *added);
    }
    return added;
}

GameObject* Scene::findRoot(std::string_view name, bool activeOnly) const {
    for (auto& r : m_roots) {
        if (r->name() == name && (!activeOnly || r->activeInHierarchy())) {
            return r.get();
        }
    }
    return nullptr;
}

// Searches the active scene, then the scenes in order, then the objects kept across loads, and the
// first active root of that name wins. For "A/B/C" the root is "A" and findChild gets "B/C".
// Objects below the root may be inactive, and if the rest of the path is missing no other root is
// tried.
GameObject* GameObject::Find(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    Engine& eng = Engine::instance();
    GameObject* root = nullptr;
    if (eng.activeScene()) {
        root = eng.activeScene()->findRoot(rootName, true);
    }
    for (size_t i = 0; !root && i < eng.scenes().size(); ++i) {
        root = eng.scenes()[i]->findRoot(rootName, true);
    }
    if (!root && eng.dontDestroyScene()) {
        root = eng.dontDestroyScene()->findRoot(rootName, true);
    }
    if (!root || slash == std::string_view::npos) {
        return root;
    }
    return root->findChild(path.substr(slash + 1));
}

// Although const, a lookup that misses on a blank object creates the path and returns the new
// object. On an object whose origin is not blank, a miss is reported and gives null.
GameObject* GameObject::findChild(std::string_view path) const {
    GameObject* found = findChildExact(path);
    if (found || path.empty()) {
        return found;
    }
    if (m_blank && !m_destroying) {
        return const_cast<GameObject*>(this)->blankCreatePath(path);
    }
    if (m_origin && !m_origin->blank) {
        PrefabIO::reportMissingChild(*this, path);
    }
    return nullptr;
}

GameObject* GameObject::blankCreatePath(std::string_view path) {
    GameObject* cur = this;
    size_t pos = 0;
    while (cur) {
        size_t slash = path.find('/', pos);
        std::string_view part =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        // An empty part, as in "A//B", gives null, but an "A" created on the way stays.
        if (part.empty()) {
            return nullptr;
        }
        GameObject* next = cur->findChildExact(part);
        if (!next) {
            // cur is not blank, so this findChild cannot lead back here; it reports or returns
            // null for the remaining path.
            if (!cur->m_blank) {
                // A real node below a blank one keeps the strict rule.
                return cur->findChild(path.substr(pos));
            }
            next = Create(std::string(part), cur);
            // Marking the child blank makes later lookups below it create what they miss as well.
            next->m_blank = true;
            next->m_origin = cur->m_origin;
            next->m_layer = cur->m_layer;
            PrefabIO::recordBlankChild(*next);
        }
        if (slash == std::string_view::npos) {
            return next;
        }
        cur = next;
        pos = slash + 1;
    }
    return nullptr;
}

GameObject* GameObject::findChildExact(std::string_view path) const {
    const GameObject* cur = this;
    size_t pos = 0;
    while (cur) {
        size_t slash = path.find('/', pos);
        std::string_view part =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        GameObject* next = nullptr;
        // Among children of the same name, the first in sibling order wins.
        for (auto& ch : cur->m_children) {
            if (ch->name() == part) {
                next = ch.get();
                break;
            }
        }
        if (!next || slash == std::string_view::npos) {
            return next;
        }
        cur = next;
        pos = slash + 1;
    }
    return nullptr;
}

// An object without a parent must have a scene here, since m_scene is used unchecked.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

size_t GameObject::siblingCount() const {
    return const_cast<GameObject*>(this)->siblings().size();
}

int GameObject::siblingIndex() const {
    auto& sib = const_cast<GameObject*>(this)->siblings();
    for (size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& sib = siblings();
    int cur = siblingIndex();
    if (cur < 0) {
        return;
    }
    int last = static_cast<int>(sib.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == cur) {
        return;
    }
    auto self = std::move(sib[cur]);
    // The index means the place after removal. Moving A from 0 to 2 in A B C D leaves B C D, and
    // inserting at 2 gives B C A D.
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
    noteTreeChange();
}

// Hands the caller ownership and leaves m_parent and m_scene as they were. Dropping the result
// destroys the object.
std::unique_ptr<GameObject> GameObject::detach() {
    auto& sib = siblings();
    for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            sib.erase(it);
            return self;
        }
    }
    return nullptr;
}

void GameObject::setSceneTree(Scene* s) {
    m_scene = s;
    for (auto& ch : m_children) {
        ch->setSceneTree(s);
    }
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == m_parent || m_destroying) {
        return;
    }
    // Meeting this object on the way up means the new parent lies in its own subtree; linking them
    // would form a ring that owns itself and hangs from no scene.
    for (GameObject* p = newParent; p; p = p->m_parent) {
        if (p == this) {
            Console::error("setParent: an object cannot become a child of itself or of its descendants");
            return;
        }
    }
    auto self = detach();
    if (!self) {
        return;
    }
    noteTreeChange();
    m_parent = newParent;
    // Becoming a root keeps the current scene. The Transform's local values are not recomputed
    // here, so the world position follows the new parent.
    Scene* target = newParent ? newParent->m_scene : m_scene;
    setSceneTree(target);
    if (newParent) {
        newParent->m_children.push_back(std::move(self));
    } else {
        target->m_roots.push_back(std::move(self));
    }
    // Comes after the object is in its new place, because the callbacks this may start can look at
    // the tree.
    bool now = m_activeSelf && parentActive();
    if (now != m_activeInHierarchy) {
        propagateActive(now);
    }
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || m_destroying) {
        return;
    }
    // Under an inactive parent only the flag changes and no callback runs. The flag takes effect
    // when propagateActive later reaches this object from above.
    m_activeSelf = active;
    bool now = active && parentActive();
    if (now != m_activeInHierarchy) {
        propagateActive(now);
    }
}

void GameObject::propagateActive(bool nowActive) {
    noteTreeChange();
    Ref<GameObject> self(this);
    m_activeInHierarchy = nowActive;
    std::vector<Ref<Component>> comps;
    comps.reserve(m_components.size());
    for (auto& c : m_components) {
        comps.emplace_back(c.get());
    }
    for (auto& c : comps) {
        // A callback may have destroyed this object or switched it back. In the second case a
        // nested call has already told the components, so this outdated pass stops. self is tested
        // first because reading the member needs a live object.
        if (!self || m_activeInHierarchy != nowActive) {
            return;
        }
        if (Component* comp = c.get()) {
            if (nowActive) {
                comp->engineActivate();
            } else {
                comp->engineDeactivate();
            }
        }
    }
    // Listed after the component callbacks, so children they added are included.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(m_children.size());
    for (auto& ch : m_children) {
        kids.emplace_back(ch.get());
    }
    for (auto& k : kids) {
        if (!self || m_activeInHierarchy != nowActive) {
            return;
        }
        GameObject* kid = k.get();
        // Skips a child that a callback moved elsewhere, one switched off by its own flag, and one
        // already in the wanted state.
        if (kid && kid->m_parent == this && kid->m_activeSelf && kid->m_activeInHierarchy != nowActive) {
            kid->propagateActive(nowActive);
        }
    }
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component stored before onAttached, so the callback can reach its
    // object. Activation follows; on an inactive object it waits for propagateActive.
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    noteTreeChange();
    raw->onAttached();
    if (m_activeInHierarchy && !m_destroying) {
        raw->engineActivate();
    }
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    auto c = ComponentRegistry::create(typeName);
    if (!c) {
        return nullptr;
    }
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

void GameObject::removeComponent(Component* c) {
    for (auto it = m_components.begin(); it != m_components.end(); ++it) {
        if (it->get() == c) {
            // Held in a local so that the component's destructor runs on return, when the vector
            // no longer lists it.
            auto owned = std::move(*it);
            m_components.erase(it);
            noteTreeChange();
            return;
        }
    }
}

void GameObject::collectDestroyOrder(std::vector<Ref<GameObject>>& out) {
    // The whole subtree is marked before any callback runs, which makes destroyNow, setParent and
    // SetActive on its objects return at once. Parents come before their children in the list.
    m_destroying = true;
    out.emplace_back(this);
    for (auto& ch : m_children) {
        ch->collectDestroyOrder(out);
    }
}

void GameObject::destroyNow() {
    if (m_destroying) {
        return;
    }
    Ref<GameObject> self(this);
    std::vector<Ref<GameObject>> order;
    collectDestroyOrder(order);
    // Every listed object still alive gets its callbacks before the subtree is freed, so a
    // component being destroyed can still reach its relatives.
    for (auto& g : order) {
        GameObject* go = g.get();
        if (!go) {
            continue;
        }
        std::vector<Ref<Component>> comps;
        for (auto& c : go->m_components) {
            comps.emplace_back(c.get());
        }
        for (auto& c : comps) {
            if (Component* comp = c.get()) {
                comp->engineDestroy();
            }
        }
    }
    if (self) {
        auto owned = detach();
        // Frees this object together with its remaining children, so no member may be touched
        // afterwards.
        owned.reset();
    }
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

void Component::destroyNow() {
    if (!m_gameObject) {
        return;
    }
    // The object keeps a plain pointer to its Transform, which would dangle if the component went
    // alone.
    if (this == m_gameObject->transform()) {
        Console::error("a Transform cannot be destroyed apart from its object");
        return;
    }
    engineDestroy();
    // Deletes this component, so it has to be the last step.
    m_gameObject->removeComponent(this);
}

// Transform

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::GetChild(size_t i) const {
    GameObject* c = gameObject()->child(i);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->findChild(path);
    return c ? c->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, and then the parent's turn. With scale 2, no rotation and
    // position (5,0,0), local (1,0,0) becomes (7,0,0); an unscaled, unrotated parent at (10,0,0)
    // makes it (17,0,0).
    Vector3 p = m_localPosition + localRotation() * Vector3::Scale(m_localScale, local);
    Transform* par = parent();
    return par ? par->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* par = parent();
    // Undoes TransformPoint in reverse, outermost parent first: (17,0,0) becomes (7,0,0) in the
    // parent's space, then (2,0,0) without the offset, then (1,0,0) after dividing by the scale.
    Vector3 p = par ? par->InverseTransformPoint(world) : world;
    Vector3 r = localRotation().inverse() * (p - m_localPosition);
    // An axis scaled to zero has lost its coordinate, so it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(r.x, m_localScale.x), safeDiv(r.y, m_localScale.y), safeDiv(r.z, m_localScale.z)};
}

Vector3 Transform::position() const {
    Transform* par = parent();
    // The object's own scale and rotation do not move its origin, so only the parents' are
    // applied.
    return par ? par->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::setPosition(Vector3 world) {
    Transform* par = parent();
    m_localPosition = par ? par->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    Transform* par = parent();
    // Multiplies axis by axis without regard to rotation, so it is only approximate under a
    // rotated object with an unevenly scaled ancestor.
    return par ? Vector3::Scale(par->lossyScale(), m_localScale) : m_localScale;
}

Quaternion Transform::rotation() const {
    Transform* par = parent();
    return par ? par->rotation() * localRotation() : localRotation();
}

void Transform::setRotation(Quaternion world) {
    Transform* par = parent();
    // Solves world = parent * local for local. The inverse must stand on the left, as quaternion
    // products depend on order.
    setLocalRotation(par ? par->rotation().inverse() * world : world);
}

} // namespace kt::engine
