#pragma once
// Prefabs: JSON documents describing a tree of named objects with their components, loaded into
// templates that are copied (instantiated) into the scenes.
//
// Document format (one node at the top; every key optional):
//   {
//     "name": "itemCell",               // the root defaults to the file's stem, children to "GameObject"
//     "active": true,                   // the object's own active flag
//     "layer": 5,                       // render layer number
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],   // local transform (Euler degrees)
//     "components": [ {"type": "<registered name>", ...properties...} ],
//     "children": [ <node>, ... ]
//   }
// A component's whole object (with its "type") goes to Component::loadProperties of a component
// made through ComponentRegistry by that type name. Unknown types and malformed nodes are logged
// with the file and the node path, and left out; the rest of the prefab still loads. A document
// that is not JSON, or whose top is not an object, does not load.
//
// References between objects of one prefab: a component that keeps a link to another object of
// its tree writes PrefabLinks::pathOf(target) in saveProperties and, in loadProperties, asks
// PrefabLinks::resolve(text, setter); the setter runs once the whole tree exists. A link is a path
// of child names from the root ("top/btnClose"), "." for the root itself, "" for no object, or "#"
// and child indices ("#0/2") as copies write them.
//
// Copies (Instantiate) go through the same save/load path: every component with a non-empty
// typeName is made anew through the registry and given what the original's saveProperties wrote;
// components with an empty typeName are not copied. The copy's root gets "(Clone)" after its name.
// The tree is built inactive and then switched to the original's active flag, so Awake and
// OnEnable run once the whole copy exists.
//
// Blank mode: a prefab that the content lacks loads as a blank root named after the file (logged
// once per path). Under a blank node findChild creates missing children, and GetComponent adds a
// missing component of an auto-addable type (GameObject::registerAutoAdd). Copies of blank nodes
// stay blank. The recorder keeps, per prefab path, the tree and components blank mode created.
#include "engine/Asset.h"
#include "engine/Expected.h"
#include "engine/GameObject.h"
#include "engine/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

class Scene;

// The asset behind a prefab: it owns the template objects.
class Prefab final : public Asset {
public:
    explicit Prefab(std::string path);
    ~Prefab() override;
    GameObject* root() const;
    Scene* templateScene() const { return m_scene.get(); }

private:
    std::unique_ptr<Scene> m_scene;
};

// A copy of `original` and its subtree: under `parent`, or a root of the active scene.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// The copy of a component's object, or of a prefab asset's template root; none for other objects.
GameObject* Instantiate(const Object* original, GameObject* parent = nullptr);

class PrefabIO {
public:
    // Parses a prefab document into a new template and gives its root; a document that does not
    // load fails (logged).
    static Expected<AssetRef<GameObject>> parse(std::string_view path, std::string_view jsonText);
    // The blank template for a prefab the content lacks: the same one while it stays loaded.
    static AssetRef<GameObject> blank(std::string_view path);

    // Blank mode is on unless switched off (tests that claim to use fixtures only switch it off).
    static bool blankMode();
    static void setBlankMode(bool on);

    // What blank mode created, per prefab path, as prefab documents (a skeleton to fill in).
    static std::vector<std::string> blankPrefabPaths();
    static JsonValue blankSkeleton(std::string_view path);
    // Writes one skeleton file per blank prefab under `folder` (the prefab path as the file path);
    // returns how many were written.
    static size_t dumpBlankSkeletons(const std::string& folder);

    // The document of a live tree (what a copy reads), with its components' saved properties.
    static JsonValue save(const GameObject& root);

    // Engine reset: blank mode back on, caches and the recorder emptied.
    static void resetState();

private:
    friend class GameObject;
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    static void recordBlankChild(const GameObject& child);
    static void recordBlankComponent(const GameObject& go, const Component& c);
    static void reportMissingChild(const GameObject& from, std::string_view path);
    static GameObject* copyTree(const GameObject& original, GameObject* parent);
    static void buildNode(GameObject* go, const JsonValue& node, const std::string& path,
                          const std::shared_ptr<const PrefabOrigin>& origin, const std::string& nodePath);
};

// Links between objects of one tree while a prefab loads or a copy is made (see above).
class PrefabLinks {
public:
    // True while a prefab loads or a copy is made (only then do links resolve).
    static bool active();
    // Calls `set` with the object named by `link` once the whole tree exists (none when it is missing).
    static void resolve(std::string_view link, std::function<void(GameObject*)> set);
    // The link that names `target` in the tree being saved: "" for none, "." for the root, "#..."
    // for a descendant, "@n" for an object outside the tree (a copy keeps pointing at it).
    static std::string pathOf(const GameObject* target);
};

} // namespace kt::engine
