#pragma once
// Links between objects of one tree while a prefab loads, a tree is saved or a copy is made. A
// component that keeps a link to another object of its tree writes PrefabLinks::pathOf(target)
// in saveProperties and, in loadProperties, asks PrefabLinks::resolve(text, setter); the setter
// runs once the whole tree exists. A link is a path of child names from the root ("top/btnClose"),
// "." for the root itself, "" for no object, "#" and child indices ("#0/2") as copies write them,
// or "@n" for an object outside the tree that a copy keeps pointing at.
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::engine {

class PrefabLinks {
public:
    // True while a prefab loads, a tree is saved or a copy is made (only then do links resolve).
    static bool active();
    // Calls `set` with the object named by `link` once the whole tree exists (none when it is missing).
    static void resolve(std::string_view link, std::function<void(GameObject*)> set);
    // The link that names `target` in the tree being saved: "" for none, "." for the root, "#..."
    // for a descendant, "@n" for an object outside the tree (a copy keeps pointing at it).
    static std::string pathOf(const GameObject* target);
};

// The links of one load, save or copy: while it lives, PrefabLinks names objects against
// `saveRoot` and resolves them in `loadRoot`. Scopes nest; the innermost one answers.
class PrefabLinkScope {
public:
    // `path` names the prefab (or the copied object) in messages.
    PrefabLinkScope(std::string path, const GameObject* saveRoot, GameObject* loadRoot);
    ~PrefabLinkScope();
    PrefabLinkScope(const PrefabLinkScope&) = delete;
    PrefabLinkScope& operator=(const PrefabLinkScope&) = delete;

    // Runs the setters that wait for links, now that the whole tree exists; a link that names no
    // object is logged and its setter gets none.
    void resolvePending();

private:
    friend class PrefabLinks;
    GameObject* find(const std::string& link) const;

    std::string m_path;
    const GameObject* m_saveRoot;
    GameObject* m_loadRoot;
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> m_pending;
    std::vector<Ref<GameObject>> m_externals;
    PrefabLinkScope* m_previous;
};

} // namespace kt::engine
