#pragma once
// Flat ribbon lines through a list of points, drawn by a mesh on the line's own object. The one
// kind scene templates carry is FixedTrail: its points are set on the template, and it draws only
// those whose index lies below a shown index, so a map can reveal its path step by step.
//
// Template properties:
//   {"type": "FixedTrail", "tileLength": 0, "widthScale": 1, "maxIndex": 5,
//    "points": [{"index": 0, "pos": [0, 0, 0]}, ...]}
// The object also carries a "MeshFilter" that shows the ribbon.
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "world/effect/CircularBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt::BrenvoLine {

// Width and texture tiling of a ribbon.
struct PCTrailRendererData {
    // Length along the line of one texture repeat; 0 or less stretches the texture once over it.
    float MaterialTileLength = 0.0f;
    // Half the ribbon's width.
    float widthScale = 1.0f;
};

// One point of a line, in the mesh's local space.
class PCTrailPoint {
public:
    engine::Vector3 Position;
    int32_t PointNumber = 0;
    float GetDistanceFromStart() const { return m_distance; }
    void SetDistanceFromStart(float d) { m_distance = d; }
    friend bool operator==(const PCTrailPoint& a, const PCTrailPoint& b) {
        return a.Position == b.Position && a.PointNumber == b.PointNumber && a.m_distance == b.m_distance;
    }

private:
    float m_distance = 0.0f;
};

// One line: its points and the mesh buffers, allocated once for the capacity and rewritten in
// place by every rebuild.
class PCTrail {
public:
    // Fails (ArgumentError) for fewer than one point.
    explicit PCTrail(int32_t numPoints);
    ~PCTrail();
    PCTrail(const PCTrail&) = delete;
    PCTrail& operator=(const PCTrail&) = delete;

    // Gives the mesh up (at the end of the frame) and empties the points.
    void Dispose();
    // Rebuilds the mesh from the points.
    void GenerateMesh(const PCTrailRendererData& data);

    CircularBuffer<PCTrailPoint> Points;
    engine::AssetRef<engine::Mesh> Mesh;
    std::vector<engine::Vector3> verticies;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colors;
    std::vector<int32_t> indicies;
    int32_t activePointCount = 0;
    bool IsActiveTrail = true;

private:
    bool m_disposed = false;
};

// A behaviour that shows at most one line through the mesh holder on its object.
class BrenvoLine_Base : public engine::Behaviour {
public:
    PCTrailRendererData TrailData;

    void Awake() override;
    void OnDestroy() override;
    // Nothing moves a line by itself.
    void Update() override {}

    // Makes a new active line with room for `count` points, disposing of the one before.
    void reset(int32_t count);
    // Appends a point at `pos`, numbered and measured from the line's start; nothing without a line.
    void AddPoint(PCTrailPoint newPoint, engine::Vector3 pos);
    // Builds the active line's mesh and shows it.
    void refreshLine();
    // Moves every point of the active line; the mesh is not rebuilt.
    void Translate(engine::Vector3 t);
    // 1 while there is an active line with a point, else 0.
    int32_t NumSegments() const;

    const PCTrail* activeTrail() const { return _activeTrail.get(); }
    engine::MeshFilter* meshFilter() const { return _meshFilter.get(); }

protected:
    std::unique_ptr<PCTrail> _activeTrail;
    engine::Ref<engine::MeshFilter> _meshFilter;
};

// A line through points fixed on its template, drawn up to a shown index.
class FixedTrail final : public BrenvoLine_Base {
public:
    struct LinePoint {
        int32_t Index = 0;
        engine::Vector3 pos;
    };

    std::vector<LinePoint> Points;
    // Points whose index is below this are drawn.
    int32_t ShowIndex = 0;
    // The highest point index of the line.
    int32_t MaxIndex = 0;

    void Awake() override;
    // Redraws the line through the leading points whose index is below ShowIndex. Without points
    // or with ShowIndex 0 the line shown before stays; so does it (with an error logged) when even
    // the first point lies at or above ShowIndex.
    void refreshPoint();

    std::string_view typeName() const override { return "FixedTrail"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
};

// Scene templates may name FixedTrail, UVAnim and the mesh filter they draw with.
void registerTrailTypes();

} // namespace kt::BrenvoLine
