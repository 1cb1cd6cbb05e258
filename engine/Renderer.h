#pragma once
// Renderers headless: their materials, enabled flag and bounds are real state, and every change
// that would show is recorded. Skinned renderers carry the bounds of their mesh in their own
// space; the world bounds follow the object's transform.
//
// Prefab properties:
//   {"type": "SkinnedMeshRenderer", "enabled": true, "mesh": "body",
//    "bounds": {"center": [0, 1, 0], "size": [1, 2, 1]},
//    "materials": [ {"shader": "character/base", "mainTexture": "hero_d",
//                    "ints": {...}, "floats": {"_Light": 1}, "colors": {"_Color": [1, 1, 1, 1]}} ]}
// "MeshRenderer" takes the same keys but "mesh" and "bounds".
#include "engine/Asset.h"
#include "engine/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Grows to take in `other`.
    void Encapsulate(const Bounds& other);
};

class Renderer : public Component {
public:
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The first material slot; none for a renderer without materials.
    Material* sharedMaterial() const;
    void setSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;

    // Lighting switches: whether the renderer casts and receives shadows and is lit by light probes.
    bool castShadows = true;
    bool receiveShadows = true;
    bool useLightProbes = false;
    // The renderer's own copy of its first material, made (from the shared one) on first use and
    // put in its place, as code that changes one model's look without touching the others asks.
    Material* material();

    std::string_view typeName() const override { return "MeshRenderer"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    std::vector<AssetRef<Material>> m_materials;
    Ref<Material> m_instance;
    bool m_enabled = true;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::string& mesh() const { return m_mesh; }
    void setMesh(std::string mesh) { m_mesh = std::move(mesh); }
    // The bones the mesh is skinned to. A template names them ("bones": ["Bip001", ...]); those
    // names stand until code binds transforms.
    const std::vector<Ref<Transform>>& bones() const { return m_bones; }
    void setBones(const std::vector<Transform*>& bones);
    // The names of the bound bones, or the names the template gave.
    std::vector<std::string> boneNames() const;
    const Bounds& localBounds() const { return m_localBounds; }
    void setLocalBounds(Bounds b) { m_localBounds = b; }
    // The local bounds carried through the object's transform, as an axis-aligned box in the world.
    Bounds bounds() const;

    std::string_view typeName() const override { return "SkinnedMeshRenderer"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

private:
    std::string m_mesh;
    Bounds m_localBounds;
    std::vector<Ref<Transform>> m_bones;
    std::vector<std::string> m_boneNames;
};

// A new material of `shader` (none: the built-in unlit one) given the main texture of `base`;
// with `copyProperties` every property of `base` too. The asset store owns it; whoever keeps it
// holds an AssetRef and destroys it when done.
Material* CreateMaterial(const Shader* shader, const Material* base, bool copyProperties);

// Registers the renderer types for prefabs and blank nodes (done on first use of the code).
void registerRendererTypes();

} // namespace kt::engine
