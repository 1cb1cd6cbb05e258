/*
 * Holds the geometry of meshes built in code and the component that points at one. Create hands a
 * new mesh to AssetStore and returns a plain pointer; a MeshFilter then keeps it through an
 * AssetRef. Index lists are stored per sub-mesh, and reading a sub-mesh that does not exist gives
 * a default instead of failing.
 */
#include "engine/Mesh.h"

#include "engine/NamedComponent.h"
#include "engine/VisualRecorder.h"

#include <fmt/format.h>
#include <memory>

namespace kt::engine {

Mesh::Mesh(std::string name) : Asset(AssetKind::Mesh, std::move(name)) {}

Mesh* Mesh::Create(std::string name) {
    return AssetStore::adopt(std::make_unique<Mesh>(std::move(name)));
}

// The name and the dynamic mark stay as they were.
void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_subMeshes.clear();
}

void Mesh::SetIndices(std::vector<int32_t> indices, MeshTopology topology, int32_t submesh) {
    if (submesh < 0) {
        return;
    }
    // Setting sub-mesh 2 of an empty mesh makes three; 0 and 1 are left as empty triangle lists.
    if (static_cast<size_t>(submesh) >= m_subMeshes.size()) {
        m_subMeshes.resize(static_cast<size_t>(submesh) + 1);
    }
    m_subMeshes[static_cast<size_t>(submesh)] = {std::move(indices), topology};
}

const std::vector<int32_t>& Mesh::GetIndices(int32_t submesh) const {
    // The result is a reference, so the out-of-range case needs an empty list that outlives the
    // call.
    static const std::vector<int32_t> none;
    if (submesh < 0 || static_cast<size_t>(submesh) >= m_subMeshes.size()) {
        return none;
    }
    return m_subMeshes[static_cast<size_t>(submesh)].indices;
}

MeshTopology Mesh::GetTopology(int32_t submesh) const {
    if (submesh < 0 || static_cast<size_t>(submesh) >= m_subMeshes.size()) {
        return MeshTopology::Triangles;
    }
    return m_subMeshes[static_cast<size_t>(submesh)].topology;
}

void MeshFilter::setSharedMesh(Mesh* mesh) {
    m_mesh = AssetRef<Mesh>(mesh);
    // Notes the vertex count at this moment; filling the mesh afterwards records nothing here.
    VisualRecorder::record("meshfilter.mesh", this,
                           mesh ? fmt::format("{} vertices {}", mesh->name(), mesh->vertices().size())
                                : std::string("none"));
}

// May be called again: registerNamedComponent skips what is already registered.
void MeshFilter::registerType() {
    registerNamedComponent<MeshFilter>("MeshFilter");
}

} // namespace kt::engine
