/*
 * Copies an object tree breadth first through a growing work list of source and copy pairs. A
 * pair's turn copies the plain fields, passes each named component's properties through a JSON
 * object into a new component, then creates the children and queues them. Links are resolved once
 * the list is done, and the root is switched on last. The public functions reduce their argument
 * to a game object and refuse bad input before the copying starts.
 */
#include "engine/Instantiate.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/PrefabLinks.h"
#include "engine/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace kt::engine {

// Builds a copy of an object tree; a friend of the objects and components it fills in.
class ObjectTreeCopy {
public:
    static GameObject* copy(const GameObject& original, GameObject* parent);
};

GameObject* ObjectTreeCopy::copy(const GameObject& original, GameObject* parent) {
    PrefabIO::registerBuiltInTypes();
    GameObject* root = GameObject::Create(original.name() + "(Clone)", parent);
    // Built inactive, so nothing wakes before the whole copy exists.
    root->m_activeSelf = false;
    root->m_activeInHierarchy = false;
    // Opened before the first component loads and kept to the end, since the properties loaded in
    // between may refer to objects of the original tree.
    PrefabLinkScope links(original.prefabOrigin() ? original.prefabOrigin()->path : original.name(), &original, root);
    // A copy of a node below its prefab's root remembers where that node stands, so look-up
    // errors and blank records name the right place.
    std::shared_ptr<const PrefabOrigin> fromOrigin = original.m_origin;
    std::shared_ptr<const PrefabOrigin> toOrigin = fromOrigin;
    if (fromOrigin) {
        std::string base = PrefabIO::placeInPrefab(original);
        // An unchanged place keeps sharing the original's record; a new one is allocated just for
        // a node whose place differs from the recorded base.
        if (base != fromOrigin->base) {
            toOrigin = std::make_shared<const PrefabOrigin>(PrefabOrigin{fromOrigin->path, fromOrigin->blank, base});
        }
    }

    // Held as Refs and tested again at each turn, because component code runs during the walk and
    // an object may be gone when its pair comes up.
    struct Step {
        Ref<GameObject> src;
        Ref<GameObject> dst;
    };
    std::vector<Step> work{{Ref<GameObject>(const_cast<GameObject*>(&original)), Ref<GameObject>(root)}};
    // Children are listed before anything is added, so a copy made under its own original ends.
    for (size_t w = 0; w < work.size(); ++w) {
        GameObject* src = work[w].src.get();
        GameObject* dst = work[w].dst.get();
        if (!src || !dst) {
            continue;
        }
        // The root stays off until the end. Descendants can take their own flag at once, as the
        // inactive root above holds them inactive in the hierarchy.
        if (dst != root) {
            dst->m_activeSelf = src->m_activeSelf;
        }
        dst->m_layer = src->m_layer;
        dst->m_tag = src->m_tag;
        dst->m_blank = src->m_blank;
        // Compared by pointer: nodes sharing the root's record move to the adjusted one, while
        // nodes with another record, such as a nested prefab's, keep theirs.
        dst->m_origin = (src->m_origin == fromOrigin) ? toOrigin : src->m_origin;
        // Transform has no type name, so the component loop below skips it and its values are
        // carried over by hand.
        dst->transform()->setLocalPosition(src->transform()->localPosition());
        dst->transform()->setLocalEulerAngles(src->transform()->localEulerAngles());
        dst->transform()->setLocalScale(src->transform()->localScale());
        std::vector<Ref<Component>> comps;
        for (auto& c : src->m_components) {
            comps.emplace_back(c.get());
        }
        std::vector<Ref<GameObject>> kids;
        for (auto& k : src->m_children) {
            if (k.get() != root) { // a copy placed under its own original is not part of what it copies
                kids.emplace_back(k.get());
            }
        }
        for (auto& cref : comps) {
            Component* c = cref.get();
            if (!c || c->typeName().empty()) {
                continue;
            }
            std::string type(c->typeName());
            JsonValue props = JsonValue::object();
            props.set("type", type);
            Engine::instance().guarded("saveProperties", [&] { c->saveProperties(props); });
            Component* made = dst->AddComponentByName(type);
            if (!made) {
                continue;
            }
            made->m_autoAdded = c->m_autoAdded;
            Engine::instance().guarded("loadProperties", [&] { made->loadProperties(props); });
        }
        // Runs in source order and Create appends, so the siblings keep their order.
        for (auto& k : kids) {
            if (GameObject* kid = k.get()) {
                GameObject* copy = GameObject::Create(kid->name(), dst);
                work.push_back({k, Ref<GameObject>(copy)});
            }
        }
    }
    // A component may link to an object that is made later in the walk, so open links wait until
    // the last one exists, and are settled before activation wakes anything.
    links.resolvePending();
    if (original.activeSelf() && root) {
        root->SetActive(true);
    }
    return root;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) {
        Console::error("Instantiate: the original is missing");
        return nullptr;
    }
    if (parent && parent->scene() && parent->scene()->isTemplate()) {
        Console::error("Instantiate: a copy cannot be placed inside a prefab asset");
        return nullptr;
    }
    return ObjectTreeCopy::copy(*original, parent);
}

// A null pointer fails all three casts and ends in the last error. A component without an object
// passes null on and gets the missing-original error instead.
GameObject* Instantiate(const Object* original, GameObject* parent) {
    if (auto* go = dynamic_cast<const GameObject*>(original)) {
        return Instantiate(go, parent);
    }
    if (auto* c = dynamic_cast<const Component*>(original)) {
        return Instantiate(c->gameObject(), parent);
    }
    if (auto* p = dynamic_cast<const Prefab*>(original)) {
        return Instantiate(p->root(), parent);
    }
    Console::error("Instantiate: the original is not a scene object or a prefab");
    return nullptr;
}

} // namespace kt::engine
