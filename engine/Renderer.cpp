/*
 * Implements the renderer components as plain state: materials, flags, bounds and bone names that
 * are set, read back, and saved to or loaded from JSON. Materials made here are handed to
 * AssetStore, and a renderer keeps them in slots, the first of which is the one sharedMaterial and
 * material work on. Loading builds new Material objects from the JSON, so a renderer loaded from
 * another's saved properties does not share its materials. SkinnedMeshRenderer calls the Renderer
 * load and save first and then handles its own keys.
 */
#include "engine/Renderer.h"

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/VisualRecorder.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace kt::engine {
namespace {

// Registers the component types during static initialisation, so that documents can name them
// without an explicit call.
const bool kRendererRegistered = [] {
    registerRendererTypes();
    return true;
}();

// Leaves out untouched unless the value is an array of exactly three entries, so a caller keeps
// its earlier value when the key is missing or malformed.
bool readVec(const JsonValue* v, Vector3& out) {
    if (!v || !v->isArray() || v->size() != 3) {
        return false;
    }
    out = {static_cast<float>(v->at(0)->asDouble()), static_cast<float>(v->at(1)->asDouble()),
           static_cast<float>(v->at(2)->asDouble())};
    return true;
}

JsonValue vecJson(Vector3 v) {
    return JsonValue::numbers({v.x, v.y, v.z});
}

// Builds a material from the keys that materialJson writes; a missing key leaves the new
// material's own default. AssetStore takes ownership, so the returned pointer must not be deleted
// by the caller.
Material* materialFromJson(const JsonValue& m) {
    auto mat = std::make_unique<Material>("(Material)", m.get("shader") ? m.get("shader")->asString() : std::string());
    MaterialProperties& p = mat->properties();
    if (const JsonValue* t = m.get("mainTexture")) {
        p.setMainTexture(t->asString());
    }
    if (const JsonValue* ints = m.get("ints")) {
        for (const auto& [k, v] : ints->members()) {
            // The JSON integer has 64 bits, so it is clamped before the cast: 3000000000 becomes
            // 2147483647 instead of wrapping to a negative number.
            p.setInt(k, static_cast<int32_t>(std::clamp<int64_t>(v.asInt(), INT32_MIN, INT32_MAX)));
        }
    }
    if (const JsonValue* floats = m.get("floats")) {
        for (const auto& [k, v] : floats->members()) {
            p.setFloat(k, static_cast<float>(v.asDouble()));
        }
    }
    if (const JsonValue* colors = m.get("colors")) {
        for (const auto& [k, v] : colors->members()) {
            // A colour needs exactly four entries, in the order r, g, b, a; one of another length
            // is skipped and the remaining ones still load.
            if (v.isArray() && v.size() == 4) {
                p.setColor(k, Color(static_cast<float>(v.at(0)->asDouble()), static_cast<float>(v.at(1)->asDouble()),
                                    static_cast<float>(v.at(2)->asDouble()), static_cast<float>(v.at(3)->asDouble())));
            }
        }
    }
    return AssetStore::adopt(std::move(mat));
}

// The material's name is not written, so one loaded back is called "(Material)" whatever it was
// before.
JsonValue materialJson(const Material& mat) {
    JsonValue m = JsonValue::object();
    m.set("shader", mat.shaderName());
    const MaterialProperties& p = mat.properties();
    if (!p.mainTexture().empty()) {
        m.set("mainTexture", p.mainTexture());
    }
    JsonValue ints = JsonValue::object();
    for (const auto& [k, v] : p.ints()) {
        ints.set(k, static_cast<int64_t>(v));
    }
    JsonValue floats = JsonValue::object();
    for (const auto& [k, v] : p.floats()) {
        floats.set(k, static_cast<double>(v));
    }
    JsonValue colors = JsonValue::object();
    for (const auto& [k, v] : p.colors()) {
        JsonValue c = JsonValue::array();
        c.push(static_cast<double>(v.r));
        c.push(static_cast<double>(v.g));
        c.push(static_cast<double>(v.b));
        c.push(static_cast<double>(v.a));
        colors.set(k, std::move(c));
    }
    m.set("ints", std::move(ints));
    m.set("floats", std::move(floats));
    m.set("colors", std::move(colors));
    return m;
}

} // namespace

// Each registration is guarded by its own check, so calling this again, after the static
// initialiser has run, adds nothing twice.
void registerRendererTypes() {
    if (!ComponentRegistry::has("MeshRenderer")) {
        ComponentRegistry::registerType<MeshRenderer>("MeshRenderer");
    }
    if (!ComponentRegistry::has("SkinnedMeshRenderer")) {
        ComponentRegistry::registerType<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    }
    if (!GameObject::isAutoAddable(typeid(MeshRenderer))) {
        GameObject::registerAutoAdd<MeshRenderer>();
    }
    if (!GameObject::isAutoAddable(typeid(SkinnedMeshRenderer))) {
        GameObject::registerAutoAdd<SkinnedMeshRenderer>();
    }
}

void Bounds::Encapsulate(const Bounds& other) {
    // The corners are read before center and extents are overwritten. On one axis, center 0 with
    // extent 1 joined to center 3 with extent 1 spans -1 to 4, giving center 1.5 and extent 2.5.
    Vector3 lo = min();
    Vector3 hi = max();
    Vector3 olo = other.min();
    Vector3 ohi = other.max();
    lo = {std::min(lo.x, olo.x), std::min(lo.y, olo.y), std::min(lo.z, olo.z)};
    hi = {std::max(hi.x, ohi.x), std::max(hi.y, ohi.y), std::max(hi.z, ohi.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// The shader comes from the first argument alone: without one it is "Unlit/Texture", even when
// base has another. From base come either all properties or just the main texture.
Material* CreateMaterial(const Shader* shader, const Material* base, bool copyProperties) {
    (void)kRendererRegistered;
    std::string shaderName = shader ? shader->shaderName() : std::string("Unlit/Texture");
    auto mat = std::make_unique<Material>("(Material)", shaderName);
    if (base) {
        if (copyProperties) {
            mat->properties().copyFrom(base->properties());
        } else {
            mat->properties().setMainTexture(base->properties().mainTexture());
        }
    }
    return AssetStore::adopt(std::move(mat));
}

void Renderer::setEnabled(bool enabled) {
    // Only a real change is recorded. Loading sets m_enabled directly and so leaves no record.
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    VisualRecorder::record("renderer.enabled", this, enabled ? "true" : "false");
}

Material* Renderer::sharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front().get();
}

// Replaces the first slot and leaves the others alone. Passing null empties that slot but does not
// remove it.
void Renderer::setSharedMaterial(Material* material) {
    if (m_materials.empty()) {
        m_materials.emplace_back();
    }
    m_materials.front() = AssetRef<Material>(material);
    VisualRecorder::record("renderer.material", this, material ? material->shaderName() : std::string("none"));
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (const auto& m : m_materials) {
        out.push_back(m.get());
    }
    return out;
}

// Gives this renderer a material of its own, made on the first call and returned again while it
// stays in the first slot. After setSharedMaterial puts another material there, the next call
// copies that one.
Material* Renderer::material() {
    Material* shared = sharedMaterial();
    // The test for shared matters: with an empty slot and no instance both pointers are null and
    // would compare equal, and the caller would get null instead of a new material.
    if (shared && m_instance.get() == shared) {
        return shared;
    }
    // The copy keeps the shared material's shader, texture and properties.
    auto own = std::make_unique<Material>("(Instance)", shared ? shared->shaderName() : std::string("Unlit/Texture"));
    if (shared) {
        own->properties().copyFrom(shared->properties());
    }
    Material* made = AssetStore::adopt(std::move(own));
    if (m_materials.empty()) {
        m_materials.emplace_back();
    }
    // The properties must be copied before this, as the slot gives up its hold on the shared
    // material here. The slot is what holds the new one; m_instance is a weak handle that only
    // remembers which material was made here.
    m_materials.front() = AssetRef<Material>(made);
    m_instance = Ref<Material>(made);
    return made;
}

void Renderer::loadProperties(const JsonValue& props) {
    if (const JsonValue* e = props.get("enabled")) {
        m_enabled = e->asBool(true);
    }
    if (const JsonValue* v = props.get("castShadows")) {
        castShadows = v->asBool(true);
    }
    if (const JsonValue* v = props.get("receiveShadows")) {
        receiveShadows = v->asBool(true);
    }
    if (const JsonValue* v = props.get("lightProbes")) {
        useLightProbes = v->asBool(false);
    }
    // Unlike the flags above, which keep their value when their key is absent, the materials are
    // always replaced: properties without "materials" leave the renderer with none.
    m_materials.clear();
    if (const JsonValue* mats = props.get("materials")) {
        for (const JsonValue& m : mats->items()) {
            if (m.isObject()) {
                m_materials.emplace_back(materialFromJson(m));
            }
        }
    }
}

void Renderer::saveProperties(JsonValue& props) const {
    props.set("enabled", m_enabled);
    props.set("castShadows", castShadows);
    props.set("receiveShadows", receiveShadows);
    props.set("lightProbes", useLightProbes);
    JsonValue mats = JsonValue::array();
    for (const auto& m : m_materials) {
        if (const Material* mat = m.get()) {
            mats.push(materialJson(*mat));
        }
    }
    props.set("materials", std::move(mats));
}

Bounds SkinnedMeshRenderer::bounds() const {
    Transform* t = transform();
    if (!t) {
        return m_localBounds;
    }
    Vector3 lo = m_localBounds.min();
    Vector3 hi = m_localBounds.max();
    Bounds out;
    bool first = true;
    // All eight corners are transformed because a rotation can make any of them the outermost. The
    // bits of i choose the side per axis: 5 takes hi.x, lo.y and hi.z.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vector3 w = t->TransformPoint(corner);
        Bounds point{w, Vector3::zero()};
        // The first point replaces out instead of extending it, otherwise the box out started with
        // would be counted in the result.
        if (first) {
            out = point;
            first = false;
        } else {
            out.Encapsulate(point);
        }
    }
    return out;
}

// Names are stored beside the handles, and a null bone gets an empty name, so both lists keep the
// index of each bone.
void SkinnedMeshRenderer::setBones(const std::vector<Transform*>& bones) {
    m_bones.clear();
    m_boneNames.clear();
    for (Transform* t : bones) {
        m_bones.emplace_back(t);
        m_boneNames.push_back(t ? t->gameObject()->name() : std::string());
    }
}

std::vector<std::string> SkinnedMeshRenderer::boneNames() const {
    // Handles win over stored names, so a bone renamed after setBones shows its present name and
    // an empty handle gives "". Without handles, the names read from JSON are returned.
    if (m_bones.empty()) {
        return m_boneNames;
    }
    std::vector<std::string> names;
    names.reserve(m_bones.size());
    for (const auto& b : m_bones) {
        names.push_back(b ? b->gameObject()->name() : std::string());
    }
    return names;
}

void SkinnedMeshRenderer::loadProperties(const JsonValue& props) {
    Renderer::loadProperties(props);
    if (const JsonValue* m = props.get("mesh")) {
        m_mesh = m->asString();
    }
    if (const JsonValue* b = props.get("bounds")) {
        Vector3 c;
        Vector3 size;
        if (readVec(b->get("center"), c)) {
            m_localBounds.center = c;
        }
        if (readVec(b->get("size"), size)) {
            // The JSON holds the full size while the field holds half of it: a size of [2, 4, 6]
            // gives extents (1, 2, 3).
            m_localBounds.extents = size * 0.5f;
        }
    }
    if (const JsonValue* names = props.get("bones")) {
        // The handles are dropped as well, since boneNames would otherwise go on answering from
        // them. Only names are loaded; handles come back with the next setBones.
        m_bones.clear();
        m_boneNames.clear();
        for (const JsonValue& n : names->items()) {
            m_boneNames.push_back(n.asString());
        }
    }
}

void SkinnedMeshRenderer::saveProperties(JsonValue& props) const {
    Renderer::saveProperties(props);
    props.set("mesh", m_mesh);
    JsonValue b = JsonValue::object();
    b.set("center", vecJson(m_localBounds.center));
    b.set("size", vecJson(m_localBounds.size()));
    props.set("bounds", std::move(b));
    // The key is left out when there are no bones, and loading then leaves the bones of the
    // receiving component as they are.
    if (!m_boneNames.empty() || !m_bones.empty()) {
        JsonValue names = JsonValue::array();
        for (const std::string& n : boneNames()) {
            names.push(n);
        }
        props.set("bones", std::move(names));
    }
}

} // namespace kt::engine
