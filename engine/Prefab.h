#pragma once
// Prefabs: JSON documents describing a tree of named objects with their components, read into
// templates that are copied (instantiated) into the scenes, and written from live trees.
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
// References between objects of one prefab go through PrefabLinks (PrefabLinks.h). Copies of
// object trees (Instantiate.h) go through the same save/load path as the documents.
//
// Blank mode: a prefab that the content lacks, or that does not parse, loads as a blank root
// named after the file (said once per path, as every missing resource is:
// PrefabIO::reportMissing). Under a blank node findChild creates missing children, and
// GetComponent adds a missing component of an auto-addable type (GameObject::registerAutoAdd).
// Copies of blank nodes stay blank. The recorder keeps, per prefab path, the tree and components
// blank mode created.
#include "engine/Asset.h"
#include "engine/Expected.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PrefabLinks.h"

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

class PrefabIO {
public:
    // Parses a prefab document into a new template and gives its root. A document that is not
    // JSON, or whose top is not an object, fails with "prefab <path>: does not parse: <where>"
    // (where: "line 4, column 1: <what>", or "the document is not an object"), said on the
    // console too; a ".prefab" path that fails so is kept among the unreadable prefabs.
    static Expected<AssetRef<GameObject>> parse(std::string_view path, std::string_view jsonText);
    static constexpr std::string_view PARSE_FAILURE = "does not parse: ";
    // The blank template for a prefab the content lacks (or that does not parse): the same one
    // while it stays loaded.
    static AssetRef<GameObject> blank(std::string_view path);
    // What the console says, before the path, the first time a prefab loads as a blank (the
    // prefab form of reportMissing's line).
    static constexpr std::string_view BLANK_WARNING = "prefab missing from the content, loading a blank: ";

    // A resource the content lacks, of any kind, said once per path (until the engine resets) in
    // one line: "<kind> missing from the content, loading a blank: <path>" when a blank stands in
    // for it, "<kind> missing from the content, nothing loaded: <path>" when none does, the kind
    // named from the path's extension ("prefab", "sound", "animation", "scene", "font", ...). In
    // blank mode that is what blank mode is for, an info line; with blank mode off the caller
    // relied on content that must be there, a warning.
    // A path kept among the unreadable prefabs is no missing file: its line then says only that
    // it "did not load" and what stands in.
    static void reportMissing(std::string_view path, bool blankStandsIn);

    // The prefab files that were there but did not parse, in the order they failed, each once.
    // The list outlives engine resets (a restart of the game in one run keeps it) until forgotten.
    static std::vector<std::string> unreadablePrefabs();
    static void forgetUnreadablePrefabs();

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

    // What copies share with documents: the engine's own components that both may name
    // (registered once), and where an object stands in its prefab ("top/btnClose"; "" for the
    // root and for objects made in code).
    static void registerBuiltInTypes();
    static std::string placeInPrefab(const GameObject& go);

private:
    friend class GameObject;
    static void recordBlankChild(const GameObject& child);
    static void recordBlankComponent(const GameObject& go, const Component& c);
    static void reportMissingChild(const GameObject& from, std::string_view path);
    static void buildNode(GameObject* go, const JsonValue& node, const std::string& path,
                          const std::shared_ptr<const PrefabOrigin>& origin, const std::string& nodePath);
};

} // namespace kt::engine
