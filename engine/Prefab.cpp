/*
 * Turns prefab JSON into a template object tree kept in the prefab's own scene, and writes a live
 * tree back out with the same keys. Loading goes from parse through the recursive buildNode,
 * saving from save through saveNode. For a path with nothing to load, blank hands out an empty
 * root, and the record calls gather the child names and component kinds reported to them in one
 * name tree per path. Those trees come out again as prefab-shaped JSON. One process-wide state
 * holds the blanks, the records and the paths already reported, and its mutex covers only told and
 * unreadable.
 */
#include "engine/Prefab.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Particles.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cxxabi.h>
#include <fmt/format.h>
#include <mutex>
#include <set>
#include <unordered_map>

namespace kt::engine {
namespace {

// One object in a record: its name, the component kinds noted on it, and its children. Children
// are held by pointer, so a RecNode* stays good while the vector around it grows.
struct RecNode {
    std::string name;
    std::vector<std::string> components;
    std::vector<std::unique_ptr<RecNode>> children;
    // Finds the child or adds it, so walking the same path twice adds nothing. Siblings with equal
    // names share one node.
    RecNode* child(const std::string& n) {
        for (auto& c : children) {
            if (c->name == n) {
                return c.get();
            }
        }
        children.push_back(std::make_unique<RecNode>());
        children.back()->name = n;
        return children.back().get();
    }
};

struct PrefabState {
    // In this file it only picks the level of reportMissing's line: info when on, warning when
    // off.
    bool blankMode = true;
    // An entry whose Ref tests false counts as absent, and blank puts a new object in its place.
    std::unordered_map<std::string, Ref<GameObject>> blanks;
    // Paths told missing; loads finish on worker threads too.
    std::mutex toldMu;
    std::set<std::string> told;
    // A vector rather than a map, so paths are listed and dumped in the order they were first
    // recorded.
    std::vector<std::pair<std::string, std::unique_ptr<RecNode>>> recorded;
    // Prefab files that did not load for what they hold (under toldMu), kept across engine resets.
    std::vector<std::string> unreadable;

    // Find-or-add by path. The returned node is owned by the state and is gone after resetState
    // clears the records.
    RecNode* record(const std::string& path) {
        for (auto& [p, n] : recorded) {
            if (p == path) {
                return n.get();
            }
        }
        recorded.emplace_back(path, std::make_unique<RecNode>());
        recorded.back().second->name = std::string(fileStem(path));
        return recorded.back().second.get();
    }
};

PrefabState& state() {
    // Allocated once and never deleted, so code that still runs during static destruction at exit
    // finds it intact.
    static PrefabState* s = new PrefabState();
    return *s;
}

std::string demangled(const std::type_info& t) {
    int status = 0;
    // The buffer comes from malloc, so it is copied into r and then released with free. On failure
    // out is null, which free accepts, and the raw type name is answered.
    char* out = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string r = (status == 0 && out) ? out : t.name();
    std::free(out);
    return r;
}

// Prefers the component's own type name and falls back to the C++ class name, so a component with
// an empty typeName still shows up in a record.
std::string componentKind(const Component& c) {
    std::string_view n = c.typeName();
    return n.empty() ? demangled(typeid(c)) : std::string(n);
}

// Names from the top of the object's prefab group (the nodes sharing its origin) down to it,
// without the top's own name.
std::vector<std::string> pathInGroup(const GameObject& go) {
    std::vector<std::string> names;
    const GameObject* cur = &go;
    // Origins are compared by pointer, not by path. All nodes of one parse share a single origin
    // object, so another instance of the same prefab nested above has a different pointer and ends
    // the climb. The name is taken before stepping up, which is why the top's own name is left
    // out.
    while (cur->parent() && cur->parent()->prefabOriginPtr() == go.prefabOriginPtr()) {
        names.push_back(cur->name());
        cur = cur->parent();
    }
    // The names were gathered from the object upwards, so they are reversed to read from the top
    // down.
    return {names.rbegin(), names.rend()};
}

// Where the object stands inside its prefab: its origin's base, then its path in the group.
std::vector<std::string> pathInPrefab(const GameObject& go) {
    std::vector<std::string> names;
    // With base "Body/Arm" and group path {"Hand"} the result is {"Body", "Arm", "Hand"}. An
    // object without an origin gets its group path alone.
    if (const PrefabOrigin* o = go.prefabOrigin(); o && !o->base.empty()) {
        size_t pos = 0;
        // For "Body/Arm" the first pass finds the slash at 4, pushes "Body" and moves pos to 5.
        // The second finds no slash, pushes "Arm" and stops.
        while (pos <= o->base.size()) {
            size_t slash = o->base.find('/', pos);
            names.push_back(o->base.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos));
            if (slash == std::string::npos) {
                break;
            }
            pos = slash + 1;
        }
    }
    for (auto& n : pathInGroup(go)) {
        names.push_back(n);
    }
    return names;
}

// Writes out only when the value is an array of exactly three numbers, so on false the caller's
// vector is unchanged.
bool readVec3(const JsonValue& v, Vector3& out) {
    if (!v.isArray() || v.size() != 3) {
        return false;
    }
    for (size_t i = 0; i < 3; ++i) {
        if (!v.at(i)->isNumber()) {
            return false;
        }
    }
    out = {static_cast<float>(v.at(0)->asDouble()), static_cast<float>(v.at(1)->asDouble()),
           static_cast<float>(v.at(2)->asDouble())};
    return true;
}

JsonValue vec3Json(Vector3 v) {
    return JsonValue::numbers({v.x, v.y, v.z});
}

} // namespace

// Prefab asset

Prefab::Prefab(std::string path) : Asset(AssetKind::Prefab, std::move(path)) {
    // Reads assetPath() because the path parameter has already been moved into the base.
    m_scene = std::make_unique<Scene>("prefab:" + assetPath(), -1);
    m_scene->setOwnerAsset(this);
}

// Defined here, where Scene.h is included, because destroying the unique_ptr needs the complete
// Scene type.
Prefab::~Prefab() = default;

// Null while the template scene has no root, as between constructing the Prefab and createRoot in
// parse or blank.
GameObject* Prefab::root() const {
    return m_scene && m_scene->rootCount() > 0 ? m_scene->root(0) : nullptr;
}

// Shared with copies

void PrefabIO::registerBuiltInTypes() {
    // Runs its body once per process. The has checks leave a type alone when something is already
    // registered under that name.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    if (!ComponentRegistry::has("ParticleSystem")) {
        ComponentRegistry::registerType<ParticleSystem>("ParticleSystem");
    }
    if (!ComponentRegistry::has("TrailRenderer")) {
        ComponentRegistry::registerType<TrailRenderer>("TrailRenderer");
    }
    Camera::registerTypes();
}

// Joins the names with slashes, as in "Body/Arm/Hand". The prefab's top object gives an empty
// text, which the messages show as <root>.
std::string PrefabIO::placeInPrefab(const GameObject& go) {
    std::string out;
    for (auto& n : pathInPrefab(go)) {
        out += out.empty() ? n : "/" + n;
    }
    return out;
}

// Parsing

namespace {
void prefabWarn(const std::string& path, const std::string& node, const std::string& what) {
    // Logged at error level, yet the load goes on: only the named field, component or child is
    // left out.
    Console::error(fmt::format("prefab {}: {}: {}", path, node.empty() ? "<root>" : node, what));
}
} // namespace

// Fails only for a document that does not parse or is not an object, and does so before a Prefab
// is adopted, so a refused file leaves no asset behind. Faults inside nodes are reported and the
// parse still succeeds.
Expected<AssetRef<GameObject>> PrefabIO::parse(std::string_view path, std::string_view jsonText) {
    registerBuiltInTypes();
    std::string p(path);
    // The error names the file and where in it the document went wrong.
    auto refuseFile = [&p](std::string_view where) {
        // Only files with the prefab extension, in any letter case, are remembered, each path
        // once. reportMissing later uses the list to tell "did not load" from "missing". The lock
        // ends with this block, before the console is called.
        if (toLowerAscii(fileExtension(p)) == "prefab") {
            PrefabState& s = state();
            std::lock_guard lock(s.toldMu);
            if (std::find(s.unreadable.begin(), s.unreadable.end(), p) == s.unreadable.end()) {
                s.unreadable.push_back(p);
            }
        }
        std::string msg = fmt::format("prefab {}: {}{}", p, PARSE_FAILURE, where);
        Console::error(msg);
        return fail(ErrorKind::Format, std::move(msg));
    };
    auto doc = parseJson(jsonText);
    if (!doc) {
        // A second pass over the text, made only after a failure, to find line and column. When it
        // finds nothing, the parser's own message is used.
        if (auto at = locateJsonSyntaxError(jsonText)) {
            return refuseFile(fmt::format("line {}, column {}: {}", at->line, at->column, at->message));
        }
        return refuseFile(doc.error().message);
    }
    if (!doc->isObject()) {
        return refuseFile("the document is not an object");
    }
    // The store takes over ownership, so only a plain pointer is kept from here on.
    Prefab* prefab = AssetStore::adopt(std::make_unique<Prefab>(p));
    const JsonValue& top = *doc;
    std::string rootName = std::string(fileStem(p));
    if (const JsonValue* n = top.get("name"); n && n->isString()) {
        rootName = n->asString();
    }
    GameObject* root = GameObject::createRoot(prefab->templateScene(), rootName);
    {
        // The scope must be open while the nodes are built, and resolvePending must come after
        // buildNode: only then does every object of the tree exist, including those built after
        // the component that refers to them.
        PrefabLinkScope links(p, nullptr, root);
        // One origin object is made here and passed to every node. pathInGroup relies on that
        // sharing, so making one per node would cut each path short.
        buildNode(root, top, p, std::make_shared<const PrefabOrigin>(PrefabOrigin{p, false, {}}), "");
        links.resolvePending();
    }
    return AssetRef<GameObject>(root);
}

// Fills one object from its JSON and recurses into the children. A missing or wrong field leaves
// the object's present value, and the remaining fields are still read. nodePath serves only the
// messages.
void PrefabIO::buildNode(GameObject* go, const JsonValue& node, const std::string& path,
                         const std::shared_ptr<const PrefabOrigin>& origin, const std::string& nodePath) {
    auto warn = [&](const std::string& where, const std::string& what) { prefabWarn(path, where, what); };
    go->m_origin = origin;
    if (const JsonValue* v = node.get("active")) {
        if (v->isBool()) {
            go->m_activeSelf = v->asBool();
        } else {
            warn(nodePath, "'active' must be true or false");
        }
    }
    if (const JsonValue* v = node.get("layer")) {
        // 0 and 31 are accepted; -1 and 32 are reported and the layer stays as it was.
        if (v->isIntegral() && v->asInt() >= 0 && v->asInt() < 32) {
            go->m_layer = static_cast<int>(v->asInt());
        } else {
            warn(nodePath, "'layer' must be a number from 0 to 31");
        }
    }
    if (const JsonValue* v = node.get("tag")) {
        if (v->isString()) {
            go->m_tag = v->asString();
        } else {
            warn(nodePath, "'tag' must be a text");
        }
    }
    // Reused for all three reads. A setter runs only after a successful read, so a bad rotation
    // cannot pick up the position's numbers.
    Vector3 v3;
    if (const JsonValue* v = node.get("position")) {
        readVec3(*v, v3) ? go->transform()->setLocalPosition(v3) : warn(nodePath, "'position' must be three numbers");
    }
    if (const JsonValue* v = node.get("rotation")) {
        readVec3(*v, v3) ? go->transform()->setLocalEulerAngles(v3)
                         : warn(nodePath, "'rotation' must be three numbers");
    }
    if (const JsonValue* v = node.get("scale")) {
        readVec3(*v, v3) ? go->transform()->setLocalScale(v3) : warn(nodePath, "'scale' must be three numbers");
    }
    if (const JsonValue* comps = node.get("components")) {
        if (!comps->isArray()) {
            warn(nodePath, "'components' must be an array");
        } else {
            for (const JsonValue& c : comps->items()) {
                const JsonValue* type = c.get("type");
                if (!c.isObject() || !type || !type->isString() || type->asString().empty()) {
                    warn(nodePath, "a component without a \"type\" is left out");
                    continue;
                }
                const std::string& t = type->asString();
                // Asked before adding, so an unknown type is reported with its place in the tree
                // and the components after it still load.
                if (!ComponentRegistry::has(t)) {
                    warn(nodePath, "unknown component type '" + t + "' is left out");
                    continue;
                }
                Component* made = go->AddComponentByName(t);
                if (made) {
                    // The component gets its whole JSON object, "type" included, and reads its own
                    // keys from it.
                    Engine::instance().guarded("loadProperties", [&] { made->loadProperties(c); });
                }
            }
        }
    }
    if (const JsonValue* kids = node.get("children")) {
        if (!kids->isArray()) {
            warn(nodePath, "'children' must be an array");
            // Leaving early loses nothing, as children are the last thing read from a node.
            return;
        }
        for (const JsonValue& k : kids->items()) {
            if (!k.isObject()) {
                warn(nodePath, "a child that is not an object is left out");
                continue;
            }
            std::string name = "GameObject";
            if (const JsonValue* n = k.get("name"); n && n->isString()) {
                name = n->asString();
            }
            GameObject* child = GameObject::Create(name, go);
            // The path grows by one name per level: "Body" under the root, then "Body/Arm" for its
            // child.
            buildNode(child, k, path, origin, nodePath.empty() ? name : nodePath + "/" + name);
        }
    }
}

// Repeated calls for one path answer the same object for as long as its Ref holds; after that a
// new blank is built.
AssetRef<GameObject> PrefabIO::blank(std::string_view path) {
    PrefabState& s = state();
    std::string p(path);
    auto it = s.blanks.find(p);
    if (it != s.blanks.end() && it->second) {
        return AssetRef<GameObject>(it->second.get());
    }
    reportMissing(p, true);
    Prefab* prefab = AssetStore::adopt(std::make_unique<Prefab>(p));
    GameObject* root = GameObject::createRoot(prefab->templateScene(), std::string(fileStem(p)));
    root->m_blank = true;
    root->m_origin = std::make_shared<const PrefabOrigin>(PrefabOrigin{p, true, {}});
    // Recorded at once, so the path is listed even if no child or component is ever noted. A
    // record that already exists is kept with all it has gathered.
    s.record(p);
    s.blanks[p] = Ref<GameObject>(root);
    return AssetRef<GameObject>(root);
}

namespace {

// Picks the word for the log line from the extension, ignoring letter case: "Hit.WAV" gives
// "sound", an extension outside the table gives "resource".
std::string_view missingKind(std::string_view path) {
    static const std::pair<std::string_view, std::string_view> kinds[] = {
        {"prefab", "prefab"}, {"scene", "scene"},          {"mp3", "sound"},      {"wav", "sound"},
        {"ogg", "sound"},     {"controller", "animation"}, {"anim", "animation"}, {"ttf", "font"},
        {"otf", "font"},      {"fontsettings", "font"},    {"shader", "shader"},  {"mat", "material"},
        {"png", "texture"},   {"tga", "texture"},          {"psd", "texture"},    {"exr", "texture"},
        {"jpg", "texture"},   {"jpeg", "texture"}};
    const std::string ext = toLowerAscii(fileExtension(path));
    for (const auto& [e, kind] : kinds) {
        if (ext == e) {
            return kind;
        }
    }
    return "resource";
}

} // namespace

void PrefabIO::reportMissing(std::string_view path, bool blankStandsIn) {
    PrefabState& s = state();
    bool unreadable = false;
    {
        std::lock_guard lock(s.toldMu);
        // The insert fails for a path already told, so each path is reported once until
        // resetState. The unreadable list is checked under the same lock, and logging waits until
        // it is released.
        if (!s.told.insert(std::string(path)).second) {
            return;
        }
        unreadable = std::find(s.unreadable.begin(), s.unreadable.end(), path) != s.unreadable.end();
    }
    if (unreadable) {
        // The file is there: what it holds was reported as it failed to parse.
        Console::info(fmt::format("{} {} did not load, {}", missingKind(path), path,
                                  blankStandsIn ? "loading a blank" : "nothing loaded"));
        return;
    }
    const std::string line = fmt::format("{} missing from the content, {}: {}", missingKind(path),
                                         blankStandsIn ? "loading a blank" : "nothing loaded", path);
    if (s.blankMode) {
        Console::info(line);
    } else {
        Console::warning(line);
    }
}

// Answers a copy made under the lock, so the caller can walk it while loads on other threads add
// paths.
std::vector<std::string> PrefabIO::unreadablePrefabs() {
    PrefabState& s = state();
    std::lock_guard lock(s.toldMu);
    return s.unreadable;
}

// The only place that empties this list, since resetState leaves it alone. Paths already told stay
// told, so they are not reported again because of this call.
void PrefabIO::forgetUnreadablePrefabs() {
    PrefabState& s = state();
    std::lock_guard lock(s.toldMu);
    s.unreadable.clear();
}

bool PrefabIO::blankMode() {
    return state().blankMode;
}

void PrefabIO::setBlankMode(bool on) {
    state().blankMode = on;
}

// Walks from the record's root down the object's path, adding the nodes that are not there yet.
// The object's own name is the last step. Any origin is accepted, blank or not, so that choice is
// the caller's.
void PrefabIO::recordBlankChild(const GameObject& child) {
    const PrefabOrigin* o = child.prefabOrigin();
    if (!o) {
        return;
    }
    RecNode* n = state().record(o->path);
    for (auto& name : pathInPrefab(child)) {
        n = n->child(name);
    }
}

void PrefabIO::recordBlankComponent(const GameObject& go, const Component& c) {
    const PrefabOrigin* o = go.prefabOrigin();
    if (!o) {
        return;
    }
    RecNode* n = state().record(o->path);
    for (auto& name : pathInPrefab(go)) {
        n = n->child(name);
    }
    std::string kind = componentKind(c);
    // Each kind is kept once per node, so a second component of the same kind leaves no trace in
    // the record.
    if (std::find(n->components.begin(), n->components.end(), kind) == n->components.end()) {
        n->components.push_back(kind);
    }
}

// An object without an origin is still reported, with "?" for the prefab path.
void PrefabIO::reportMissingChild(const GameObject& from, std::string_view path) {
    const PrefabOrigin* o = from.prefabOrigin();
    const std::string place = placeInPrefab(from);
    Console::error(fmt::format("prefab {}: no child '{}' under '{}'", o ? o->path : std::string("?"), path,
                               place.empty() ? "<root>" : place));
}

std::vector<std::string> PrefabIO::blankPrefabPaths() {
    std::vector<std::string> out;
    for (auto& [p, n] : state().recorded) {
        out.push_back(p);
    }
    return out;
}

namespace {
// Uses the keys buildNode reads, so a skeleton can be parsed as a prefab. A kind that is only a
// C++ class name and is not registered would be reported and left out there. Empty lists are not
// written.
JsonValue recJson(const RecNode& n) {
    JsonValue o = JsonValue::object();
    o.set("name", n.name);
    if (!n.components.empty()) {
        JsonValue comps = JsonValue::array();
        for (auto& c : n.components) {
            JsonValue e = JsonValue::object();
            e.set("type", c);
            comps.push(std::move(e));
        }
        o.set("components", std::move(comps));
    }
    if (!n.children.empty()) {
        JsonValue kids = JsonValue::array();
        for (auto& c : n.children) {
            kids.push(recJson(*c));
        }
        o.set("children", std::move(kids));
    }
    return o;
}
} // namespace

// A path that was never recorded gives a default JsonValue, not an object with a name.
JsonValue PrefabIO::blankSkeleton(std::string_view path) {
    for (auto& [p, n] : state().recorded) {
        if (p == path) {
            return recJson(*n);
        }
    }
    return {};
}

// Writes one file per recorded path and answers how many succeeded. A refused path or a failed
// write is reported and the rest go on, so compare the count with blankPrefabPaths to notice gaps.
size_t PrefabIO::dumpBlankSkeletons(const std::string& folder) {
    size_t written = 0;
    for (auto& [p, n] : state().recorded) {
        auto target = resolveUnder(folder, p);
        if (!target) {
            Console::error("blank skeleton not written, unsafe prefab path: " + p);
            continue;
        }
        if (auto w = writeFileAtomic(*target, toJsonText(recJson(*n)))) {
            ++written;
        } else {
            Console::error("blank skeleton not written: " + w.error().message);
        }
    }
    return written;
}

// Clearing told lets missing paths be reported again. The unreadable list stays, so those paths
// keep their "did not load" wording after a reset.
void PrefabIO::resetState() {
    PrefabState& s = state();
    s.blankMode = true;
    s.blanks.clear();
    {
        std::lock_guard lock(s.toldMu);
        s.told.clear();
    }
    s.recorded.clear();
}

// Saving

namespace {

void saveNode(const GameObject& go, JsonValue& out) {
    out.set("name", go.name());
    out.set("active", go.activeSelf());
    out.set("layer", go.layer());
    if (!go.tag().empty()) {
        out.set("tag", go.tag());
    }
    out.set("position", vec3Json(go.transform()->localPosition()));
    out.set("rotation", vec3Json(go.transform()->localEulerAngles()));
    out.set("scale", vec3Json(go.transform()->localScale()));
    JsonValue comps = JsonValue::array();
    for (auto& c : go.components()) {
        std::string_view t = c->typeName();
        // Loading finds components by type name, so one without a name could not be made again and
        // is skipped.
        if (t.empty()) {
            continue;
        }
        JsonValue props = JsonValue::object();
        props.set("type", std::string(t));
        Engine::instance().guarded("saveProperties", [&] { c->saveProperties(props); });
        // Set again after saveProperties, so a "type" key written by the component does not
        // replace the name that loading looks up.
        props.set("type", std::string(t));
        comps.push(std::move(props));
    }
    if (comps.size() > 0) {
        out.set("components", std::move(comps));
    }
    if (go.childCount() > 0) {
        JsonValue kids = JsonValue::array();
        for (size_t i = 0; i < go.childCount(); ++i) {
            JsonValue k = JsonValue::object();
            saveNode(*go.child(i), k);
            kids.push(std::move(k));
        }
        out.set("children", std::move(kids));
    }
}

} // namespace

JsonValue PrefabIO::save(const GameObject& root) {
    // Stays open while saveNode runs, so that components writing their properties do so inside it.
    // The saved root goes in the second place; parse passes the root it builds in the third.
    PrefabLinkScope links({}, &root, nullptr);
    JsonValue doc = JsonValue::object();
    saveNode(root, doc);
    return doc;
}

} // namespace kt::engine
