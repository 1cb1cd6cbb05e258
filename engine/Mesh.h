#pragma once
// Meshes made in code (ribbons, lines) and the component that shows one. Nothing is drawn
// headless: the vertex, normal, texture-coordinate, colour and index arrays are kept as real
// state for code and tests to read back. A mesh is an asset: whoever keeps it holds an AssetRef,
// and it goes with Destroy (at the end of the frame) or with the next unload of unused assets.
//
// Prefab properties: {"type": "MeshFilter"} (a mesh filter of a template starts without a mesh).
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

enum class MeshTopology : int32_t { Triangles = 0, Lines = 3, Points = 5 };

class Mesh final : public Asset {
public:
    explicit Mesh(std::string name);
    // A new empty mesh owned by the asset store.
    static Mesh* Create(std::string name = "Mesh");

    // Drops every array and the sub-meshes.
    void Clear();
    // Marks the mesh as rewritten often (a hint the device uses; kept for tests).
    void MarkDynamic() { m_dynamic = true; }
    bool isDynamic() const { return m_dynamic; }

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void setVertices(std::vector<Vector3> v) { m_vertices = std::move(v); }
    const std::vector<Vector3>& normals() const { return m_normals; }
    void setNormals(std::vector<Vector3> v) { m_normals = std::move(v); }
    const std::vector<Vector2>& uv() const { return m_uv; }
    void setUV(std::vector<Vector2> v) { m_uv = std::move(v); }
    const std::vector<Color>& colors() const { return m_colors; }
    void setColors(std::vector<Color> v) { m_colors = std::move(v); }

    // The indices of one sub-mesh; the mesh grows to hold `submesh`.
    void SetIndices(std::vector<int32_t> indices, MeshTopology topology, int32_t submesh);
    const std::vector<int32_t>& GetIndices(int32_t submesh) const;
    MeshTopology GetTopology(int32_t submesh) const;
    int32_t subMeshCount() const { return static_cast<int32_t>(m_subMeshes.size()); }

private:
    struct SubMesh {
        std::vector<int32_t> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<SubMesh> m_subMeshes;
    bool m_dynamic = false;
};

// Shows a mesh on its object. Setting the mesh is recorded ("meshfilter.mesh").
class MeshFilter final : public Component {
public:
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void setSharedMesh(Mesh* mesh);

    std::string_view typeName() const override { return "MeshFilter"; }
    // Prefabs may name it, and blank nodes add it on demand.
    static void registerType();

private:
    AssetRef<Mesh> m_mesh;
};

} // namespace kt::engine
