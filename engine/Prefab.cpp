#include "engine/Prefab.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Particles.h"
#include "engine/Scene.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <set>
#include <unordered_map>

namespace kt::engine {
namespace {

struct LinkContext {
    std::string path; // prefab path, for messages
    const GameObject* saveRoot = nullptr;
    GameObject* loadRoot = nullptr;
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> pending;
    std::vector<Ref<GameObject>> externals;
};

thread_local LinkContext* g_ctx = nullptr;

struct ContextScope {
    LinkContext* previous;
    explicit ContextScope(LinkContext* c) : previous(g_ctx) { g_ctx = c; }
    ~ContextScope() { g_ctx = previous; }
};

struct RecNode {
    std::string name;
    std::vector<std::string> components;
    std::vector<std::unique_ptr<RecNode>> children;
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
    bool blankMode = true;
    std::unordered_map<std::string, Ref<GameObject>> blanks;
    std::set<std::string> warned;
    std::vector<std::pair<std::string, std::unique_ptr<RecNode>>> recorded;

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
    static PrefabState* s = new PrefabState();
    return *s;
}

std::string demangled(const std::type_info& t) {
    int status = 0;
    char* out = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string r = (status == 0 && out) ? out : t.name();
    std::free(out);
    return r;
}

std::string componentKind(const Component& c) {
    std::string_view n = c.typeName();
    return n.empty() ? demangled(typeid(c)) : std::string(n);
}

// Names from the top of the object's prefab group (the nodes sharing its origin) down to it,
// without the top's own name.
std::vector<std::string> pathInGroup(const GameObject& go) {
    std::vector<std::string> names;
    const GameObject* cur = &go;
    while (cur->parent() && cur->parent()->prefabOriginPtr() == go.prefabOriginPtr()) {
        names.push_back(cur->name());
        cur = cur->parent();
    }
    return {names.rbegin(), names.rend()};
}

// Where the object stands inside its prefab: its origin's base, then its path in the group.
std::vector<std::string> pathInPrefab(const GameObject& go) {
    std::vector<std::string> names;
    if (const PrefabOrigin* o = go.prefabOrigin(); o && !o->base.empty()) {
        size_t pos = 0;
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

std::string nodePathText(const GameObject& go) {
    std::string out;
    for (auto& n : pathInPrefab(go)) {
        out += out.empty() ? n : "/" + n;
    }
    return out.empty() ? "<root>" : out;
}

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
    JsonValue a = JsonValue::array();
    a.push(static_cast<double>(v.x));
    a.push(static_cast<double>(v.y));
    a.push(static_cast<double>(v.z));
    return a;
}

GameObject* resolveLink(const LinkContext& ctx, const std::string& link) {
    if (link.empty() || !ctx.loadRoot) {
        return nullptr;
    }
    if (link == ".") {
        return ctx.loadRoot;
    }
    if (link[0] == '@') {
        size_t n = 0;
        for (size_t i = 1; i < link.size(); ++i) {
            if (link[i] < '0' || link[i] > '9' || n > 1000000) {
                return nullptr;
            }
            n = n * 10 + static_cast<size_t>(link[i] - '0');
        }
        return n < ctx.externals.size() ? ctx.externals[n].get() : nullptr;
    }
    if (link[0] == '#') {
        GameObject* cur = ctx.loadRoot;
        size_t pos = 1;
        while (cur && pos < link.size()) {
            size_t slash = link.find('/', pos);
            std::string part = link.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            size_t idx = 0;
            if (part.empty() || part.size() > 9) {
                return nullptr;
            }
            for (char c : part) {
                if (c < '0' || c > '9') {
                    return nullptr;
                }
                idx = idx * 10 + static_cast<size_t>(c - '0');
            }
            cur = cur->child(idx);
            if (slash == std::string::npos) {
                break;
            }
            pos = slash + 1;
        }
        return cur;
    }
    return ctx.loadRoot->findChildExact(link);
}

void runPending(LinkContext& ctx) {
    // Setters may ask for further links; take them in rounds.
    for (int round = 0; round < 8 && !ctx.pending.empty(); ++round) {
        auto pending = std::move(ctx.pending);
        ctx.pending.clear();
        for (auto& entry : pending) {
            const auto& link = entry.first;
            auto& set = entry.second;
            GameObject* target = resolveLink(ctx, link);
            if (!target && !link.empty()) {
                Console::error(fmt::format("prefab {}: link '{}' names no object", ctx.path, link));
            }
            Engine::instance().guarded("prefab link", [&] { set(target); });
        }
    }
}

// The engine's own components that prefabs may name.
void ensureBuiltInTypes() {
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
    Camera::registerType();
}

} // namespace

// Prefab asset

Prefab::Prefab(std::string path) : Asset(AssetKind::Prefab, std::move(path)) {
    m_scene = std::make_unique<Scene>("prefab:" + assetPath(), -1);
    m_scene->setOwnerAsset(this);
}

Prefab::~Prefab() = default;

GameObject* Prefab::root() const {
    return m_scene && m_scene->rootCount() > 0 ? m_scene->root(0) : nullptr;
}

// Parsing

namespace {
void prefabWarn(const std::string& path, const std::string& node, const std::string& what) {
    Console::error(fmt::format("prefab {}: {}: {}", path, node.empty() ? "<root>" : node, what));
}
} // namespace

Expected<AssetRef<GameObject>> PrefabIO::parse(std::string_view path, std::string_view jsonText) {
    ensureBuiltInTypes();
    std::string p(path);
    auto refuse = [](std::string msg) {
        Console::error(msg);
        return fail(ErrorKind::Format, std::move(msg));
    };
    auto doc = parseJson(jsonText);
    if (!doc) {
        return refuse(fmt::format("prefab {}: not a JSON document: {}", p, doc.error().message));
    }
    if (!doc->isObject()) {
        return refuse(fmt::format("prefab {}: the document is not an object", p));
    }
    Prefab* prefab = AssetStore::adopt(std::make_unique<Prefab>(p));
    const JsonValue& top = *doc;
    std::string rootName = std::string(fileStem(p));
    if (const JsonValue* n = top.get("name"); n && n->isString()) {
        rootName = n->asString();
    }
    GameObject* root = GameObject::createRoot(prefab->templateScene(), rootName);
    LinkContext ctx;
    ctx.path = p;
    ctx.loadRoot = root;
    {
        ContextScope scope(&ctx);
        buildNode(root, top, p, std::make_shared<const PrefabOrigin>(PrefabOrigin{p, false, {}}), "");
        runPending(ctx);
    }
    return AssetRef<GameObject>(root);
}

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
        if (v->isIntegral() && v->asInt() >= 0 && v->asInt() < 32) {
            go->m_layer = static_cast<int>(v->asInt());
        } else {
            warn(nodePath, "'layer' must be a number from 0 to 31");
        }
    }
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
                if (!ComponentRegistry::has(t)) {
                    warn(nodePath, "unknown component type '" + t + "' is left out");
                    continue;
                }
                Component* made = go->AddComponentByName(t);
                if (made) {
                    Engine::instance().guarded("loadProperties", [&] { made->loadProperties(c); });
                }
            }
        }
    }
    if (const JsonValue* kids = node.get("children")) {
        if (!kids->isArray()) {
            warn(nodePath, "'children' must be an array");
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
            buildNode(child, k, path, origin, nodePath.empty() ? name : nodePath + "/" + name);
        }
    }
}

AssetRef<GameObject> PrefabIO::blank(std::string_view path) {
    PrefabState& s = state();
    std::string p(path);
    auto it = s.blanks.find(p);
    if (it != s.blanks.end() && it->second) {
        return AssetRef<GameObject>(it->second.get());
    }
    if (s.warned.insert(p).second) {
        Console::warning("prefab missing from the content, loading a blank: " + p);
    }
    Prefab* prefab = AssetStore::adopt(std::make_unique<Prefab>(p));
    GameObject* root = GameObject::createRoot(prefab->templateScene(), std::string(fileStem(p)));
    root->m_blank = true;
    root->m_origin = std::make_shared<const PrefabOrigin>(PrefabOrigin{p, true, {}});
    s.record(p);
    s.blanks[p] = Ref<GameObject>(root);
    return AssetRef<GameObject>(root);
}

bool PrefabIO::blankMode() {
    return state().blankMode;
}

void PrefabIO::setBlankMode(bool on) {
    state().blankMode = on;
}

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
    if (std::find(n->components.begin(), n->components.end(), kind) == n->components.end()) {
        n->components.push_back(kind);
    }
}

void PrefabIO::reportMissingChild(const GameObject& from, std::string_view path) {
    const PrefabOrigin* o = from.prefabOrigin();
    Console::error(
        fmt::format("prefab {}: no child '{}' under '{}'", o ? o->path : std::string("?"), path, nodePathText(from)));
}

std::vector<std::string> PrefabIO::blankPrefabPaths() {
    std::vector<std::string> out;
    for (auto& [p, n] : state().recorded) {
        out.push_back(p);
    }
    return out;
}

namespace {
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

JsonValue PrefabIO::blankSkeleton(std::string_view path) {
    for (auto& [p, n] : state().recorded) {
        if (p == path) {
            return recJson(*n);
        }
    }
    return {};
}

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

void PrefabIO::resetState() {
    PrefabState& s = state();
    s.blankMode = true;
    s.blanks.clear();
    s.warned.clear();
    s.recorded.clear();
}

// Saving and copying

namespace {

void saveNode(const GameObject& go, JsonValue& out) {
    out.set("name", go.name());
    out.set("active", go.activeSelf());
    out.set("layer", go.layer());
    out.set("position", vec3Json(go.transform()->localPosition()));
    out.set("rotation", vec3Json(go.transform()->localEulerAngles()));
    out.set("scale", vec3Json(go.transform()->localScale()));
    JsonValue comps = JsonValue::array();
    for (auto& c : go.components()) {
        std::string_view t = c->typeName();
        if (t.empty()) {
            continue;
        }
        JsonValue props = JsonValue::object();
        props.set("type", std::string(t));
        Engine::instance().guarded("saveProperties", [&] { c->saveProperties(props); });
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
    LinkContext ctx;
    ctx.saveRoot = &root;
    ContextScope scope(&ctx);
    JsonValue doc = JsonValue::object();
    saveNode(root, doc);
    return doc;
}

GameObject* PrefabIO::copyTree(const GameObject& original, GameObject* parent) {
    ensureBuiltInTypes();
    LinkContext ctx;
    ctx.path = original.prefabOrigin() ? original.prefabOrigin()->path : original.name();
    ctx.saveRoot = &original;
    GameObject* root = GameObject::Create(original.name() + "(Clone)", parent);
    // Built inactive, so nothing wakes before the whole copy exists.
    root->m_activeSelf = false;
    root->m_activeInHierarchy = false;
    ctx.loadRoot = root;
    ContextScope scope(&ctx);
    // A copy of a node below its prefab's root remembers where that node stands, so look-up
    // errors and blank records name the right place.
    std::shared_ptr<const PrefabOrigin> fromOrigin = original.m_origin;
    std::shared_ptr<const PrefabOrigin> toOrigin = fromOrigin;
    if (fromOrigin) {
        std::string base;
        for (auto& n : pathInPrefab(original)) {
            base += base.empty() ? n : "/" + n;
        }
        if (base != fromOrigin->base) {
            toOrigin = std::make_shared<const PrefabOrigin>(PrefabOrigin{fromOrigin->path, fromOrigin->blank, base});
        }
    }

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
        if (dst != root) {
            dst->m_activeSelf = src->m_activeSelf;
        }
        dst->m_layer = src->m_layer;
        dst->m_blank = src->m_blank;
        dst->m_origin = (src->m_origin == fromOrigin) ? toOrigin : src->m_origin;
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
        for (auto& k : kids) {
            if (GameObject* kid = k.get()) {
                GameObject* copy = GameObject::Create(kid->name(), dst);
                work.push_back({k, Ref<GameObject>(copy)});
            }
        }
    }
    runPending(ctx);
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
    return PrefabIO::copyTree(*original, parent);
}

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

// Links

bool PrefabLinks::active() {
    return g_ctx != nullptr;
}

void PrefabLinks::resolve(std::string_view link, std::function<void(GameObject*)> set) {
    if (!g_ctx) {
        Console::error("PrefabLinks::resolve called outside a prefab load or copy");
        return;
    }
    g_ctx->pending.emplace_back(std::string(link), std::move(set));
}

std::string PrefabLinks::pathOf(const GameObject* target) {
    if (!g_ctx || !target || !g_ctx->saveRoot) {
        return {};
    }
    if (target == g_ctx->saveRoot) {
        return ".";
    }
    std::vector<int> idx;
    const GameObject* cur = target;
    while (cur && cur != g_ctx->saveRoot) {
        idx.push_back(cur->siblingIndex());
        cur = cur->parent();
    }
    if (cur == g_ctx->saveRoot) {
        std::string out = "#";
        for (size_t i = idx.size(); i-- > 0;) {
            out += std::to_string(idx[i]);
            if (i > 0) {
                out += "/";
            }
        }
        return out;
    }
    g_ctx->externals.emplace_back(const_cast<GameObject*>(target));
    return "@" + std::to_string(g_ctx->externals.size() - 1);
}

} // namespace kt::engine
