/*
 * Builds a flat ribbon mesh from a list of points and keeps it on the object's mesh filter.
 * Drawing goes in a fixed order: reset makes an empty trail of the wanted capacity, AddPoint fills
 * it, and refreshLine generates the mesh and hands it to the filter. FixedTrail runs that sequence
 * from refreshPoint, taking its points from the template and stopping at ShowIndex. Moving points
 * with Translate shows only after another refreshLine.
 */
#include "world/effect/TrailLine.h"

#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "world/effect/UVAnim.h"

#include <algorithm>

namespace kt::BrenvoLine {

using engine::Vector2;
using engine::Vector3;

// PCTrail

PCTrail::PCTrail(int32_t numPoints) : Points(numPoints) {
    Mesh = engine::AssetRef<engine::Mesh>(engine::Mesh::Create("PCTrail"));
    Mesh->MarkDynamic();
    const auto n = static_cast<size_t>(numPoints);
    verticies.resize(2 * n);
    normals.resize(2 * n);
    uvs.resize(2 * n);
    colors.resize(2 * n);
    // A ribbon of n points has 2n - 2 triangles, so 6n - 6 indices at most; 6n always holds them,
    // also for a single point.
    indicies.resize(6 * n);
}

PCTrail::~PCTrail() {
    Dispose();
}

// Runs at most once: the owner may call it before the destructor does, and the flag keeps the mesh
// from being destroyed a second time.
void PCTrail::Dispose() {
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (engine::Mesh* m = Mesh.get()) {
        if (engine::Application::isEditor()) {
            engine::Object::DestroyImmediate(m);
        } else {
            engine::Object::Destroy(m);
        }
    }
    Mesh.reset();
    Points.Clear();
}

void PCTrail::GenerateMesh(const PCTrailRendererData& data) {
    engine::Mesh* mesh = Mesh.get();
    if (!mesh) {
        return;
    }
    // Cleared before the point count is looked at, so a line with no point or one point ends up as
    // an empty mesh and not as the ribbon of the build before.
    mesh->Clear();
    activePointCount = Points.Count();
    if (activePointCount < 2) {
        return;
    }
    const Vector3 down{0.0f, -1.0f, 0.0f};
    const auto count = static_cast<float>(activePointCount);
    int32_t vertex = 0;
    for (int32_t i = 0; i < activePointCount; ++i) {
        const PCTrailPoint& p = Points[i];
        // Each point looks towards the next one; the last has no next and takes the direction of
        // the segment that leads to it. That is why two points are needed.
        const Vector3 dir = i + 1 < activePointCount ? (Points[i + 1].Position - p.Position).normalized()
                                                     : (p.Position - Points[i - 1].Position).normalized();
        // The cross product with straight down is horizontal, so the ribbon lies flat. A line
        // running along +z with widthScale 0.5 gets its two vertices at x +0.5 and x -0.5 of the
        // point, a ribbon 1 wide.
        const Vector3 side = Vector3::Cross(dir, down).normalized() * data.widthScale;
        for (int32_t s = 0; s < 2; ++s, ++vertex) {
            const auto k = static_cast<size_t>(vertex);
            verticies[k] = s == 0 ? p.Position + side : p.Position - side;
            // Without a tile length u grows by vertex, not by distance: with 4 points the 8
            // vertices get 0, 0.125 and so on up to 0.875. With a tile length of 2, a point 5 from
            // the start gets u 2.5 on both sides.
            const float u = data.MaterialTileLength <= 0.0f ? static_cast<float>(vertex) / count * 0.5f
                                                            : p.GetDistanceFromStart() / data.MaterialTileLength;
            uvs[k] = Vector2(u, s == 0 ? 0.0f : 1.0f);
            normals[k] = down;
            colors[k] = engine::Color::white();
        }
    }
    // Unused slots become degenerate: the last vertex flattened onto z 0, the last index repeated.
    const Vector3 last = verticies[static_cast<size_t>(vertex - 1)];
    for (size_t k = static_cast<size_t>(vertex); k < verticies.size(); ++k) {
        verticies[k] = Vector3(last.x, last.y, 0.0f);
    }
    size_t index = 0;
    // Neighbouring triangles share an edge, and odd ones list their corners backwards so that all
    // face the same way. Three points give (0,1,2), (3,2,1), (2,3,4), (5,4,3); the 6 slots left of
    // 18 are then filled with index 3.
    for (int32_t m = 0; m <= 2 * activePointCount - 3; ++m) {
        const bool even = m % 2 == 0;
        indicies[index++] = even ? m : m + 2;
        indicies[index++] = m + 1;
        indicies[index++] = even ? m + 2 : m;
    }
    const int32_t lastIndex = indicies[index - 1];
    std::fill(indicies.begin() + static_cast<std::ptrdiff_t>(index), indicies.end(), lastIndex);

    mesh->setVertices(verticies);
    mesh->SetIndices(indicies, engine::MeshTopology::Triangles, 0);
    mesh->setUV(uvs);
    mesh->setNormals(normals);
    mesh->setColors(colors);
}

// BrenvoLine_Base

void BrenvoLine_Base::Awake() {
    _meshFilter = GetComponent<engine::MeshFilter>();
}

void BrenvoLine_Base::OnDestroy() {
    if (_activeTrail) {
        _activeTrail->Dispose();
        _activeTrail.reset();
    }
}

// The filter still refers to the former mesh after this, so a refreshLine has to follow once the
// points are added.
void BrenvoLine_Base::reset(int32_t count) {
    if (_activeTrail) {
        _activeTrail->Dispose();
        _activeTrail.reset();
    }
    _activeTrail = std::make_unique<PCTrail>(count);
}

// Position, number and distance of the passed point are overwritten. Points at z 0, 3 and 5 get
// the numbers 0, 1, 2 and the distances 0, 3, 5; the distance is what tiles the texture in
// GenerateMesh.
void BrenvoLine_Base::AddPoint(PCTrailPoint newPoint, Vector3 pos) {
    if (!_activeTrail) {
        return;
    }
    auto& points = _activeTrail->Points;
    newPoint.Position = pos;
    if (points.Count() == 0) {
        newPoint.PointNumber = 0;
        newPoint.SetDistanceFromStart(0.0f);
    } else {
        const PCTrailPoint& last = points[points.Count() - 1];
        newPoint.PointNumber = last.PointNumber + 1;
        newPoint.SetDistanceFromStart(last.GetDistanceFromStart() + Vector3::Distance(last.Position, pos));
    }
    points.Add(newPoint);
}

void BrenvoLine_Base::refreshLine() {
    if (!_activeTrail) {
        return;
    }
    _activeTrail->GenerateMesh(TrailData);
    if (engine::MeshFilter* filter = _meshFilter.get()) {
        filter->setSharedMesh(_activeTrail->Mesh.get());
    } else {
        LoggerHelper::ErrorF("line {} has no mesh filter; its ribbon is not shown", gameObject()->name());
    }
}

void BrenvoLine_Base::Translate(Vector3 t) {
    if (!_activeTrail) {
        return;
    }
    auto& points = _activeTrail->Points;
    for (int32_t i = 0; i < points.Count(); ++i) {
        PCTrailPoint& p = points.at(i);
        p.Position = p.Position + t;
    }
}

int32_t BrenvoLine_Base::NumSegments() const {
    return _activeTrail && _activeTrail->Points.Count() > 0 ? 1 : 0;
}

// FixedTrail

void FixedTrail::Awake() {
    BrenvoLine_Base::Awake();
    // Nothing is revealed at the start: a ShowIndex set before Awake is lost, and refreshPoint
    // draws nothing until a new one is set.
    ShowIndex = 0;
}

void FixedTrail::refreshPoint() {
    if (Points.empty() || ShowIndex == 0) {
        return;
    }
    int32_t count = 0;
    // Counting stops at the first point that is not below ShowIndex, so the points must be listed
    // by rising index. Indices 0, 1, 2, 5 with ShowIndex 3 draw three points; 0, 4, 1 with
    // ShowIndex 2 draw just the first.
    for (const LinePoint& p : Points) {
        if (p.Index >= ShowIndex) {
            break;
        }
        ++count;
    }
    if (count == 0) {
        // A line with room for no points cannot be made; the line drawn before stays.
        LoggerHelper::ErrorF("line {}: its first point's index {} is not below the shown index {}; nothing is drawn",
                             gameObject()->name(), Points.front().Index, ShowIndex);
        return;
    }
    reset(count);
    for (int32_t i = 0; i < count; ++i) {
        AddPoint(PCTrailPoint(), Points[static_cast<size_t>(i)].pos);
    }
    refreshLine();
}

void FixedTrail::loadProperties(const engine::JsonValue& props) {
    // A missing number reads as 0, and one outside the 32-bit range is held at the nearest limit
    // instead of wrapping.
    auto int32 = [](const engine::JsonValue* v) {
        return v ? static_cast<int32_t>(std::clamp<int64_t>(v->asInt(), INT32_MIN, INT32_MAX)) : 0;
    };
    if (const engine::JsonValue* v = props.get("tileLength")) {
        TrailData.MaterialTileLength = static_cast<float>(v->asDouble());
    }
    if (const engine::JsonValue* v = props.get("widthScale")) {
        TrailData.widthScale = static_cast<float>(v->asDouble(1.0));
    }
    MaxIndex = int32(props.get("maxIndex"));
    // The old points go even when the template has no list, while tileLength and widthScale keep
    // their values when their keys are missing.
    Points.clear();
    if (const engine::JsonValue* list = props.get("points")) {
        for (const engine::JsonValue& p : list->items()) {
            const engine::JsonValue* pos = p.get("pos");
            Vector3 at;
            // A position with fewer than three numbers is not read in part; the point stays in the
            // list with the default vector.
            if (pos && pos->size() >= 3) {
                at = {static_cast<float>(pos->at(0)->asDouble()), static_cast<float>(pos->at(1)->asDouble()),
                      static_cast<float>(pos->at(2)->asDouble())};
            }
            Points.push_back({int32(p.get("index")), at});
        }
    }
}

void FixedTrail::saveProperties(engine::JsonValue& props) const {
    props.set("tileLength", static_cast<double>(TrailData.MaterialTileLength));
    props.set("widthScale", static_cast<double>(TrailData.widthScale));
    props.set("maxIndex", static_cast<int64_t>(MaxIndex));
    engine::JsonValue list = engine::JsonValue::array();
    for (const LinePoint& p : Points) {
        engine::JsonValue point = engine::JsonValue::object();
        point.set("index", static_cast<int64_t>(p.Index));
        point.set("pos", engine::JsonValue::numbers({p.pos.x, p.pos.y, p.pos.z}));
        list.push(std::move(point));
    }
    props.set("points", std::move(list));
}

// The checks let this be called again without registering FixedTrail or UVAnim twice.
void registerTrailTypes() {
    engine::MeshFilter::registerType();
    if (!engine::ComponentRegistry::has("FixedTrail")) {
        engine::ComponentRegistry::registerType<FixedTrail>("FixedTrail");
    }
    if (!engine::ComponentRegistry::has("UVAnim")) {
        engine::ComponentRegistry::registerType<UVAnim>("UVAnim");
    }
}

} // namespace kt::BrenvoLine
