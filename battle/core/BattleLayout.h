#pragma once
// The battle maps' geometry, in a format of our own: per map id, the formation of each team (a
// node with up to eight points, 0 to 7, given relative to the node, each with the facing its unit
// takes), the map's born points and the map's camera. A map's layout is all the battle reads of
// its scene, so a headless battle needs no scene at all.
//
//     {"maps": {"13001": {
//         "teams": {"1": {"position": [0, 0, -6], "points": {"1": {"position": [-1, 0, 1], "euler": [0, 0, 0]}}}},
//         "born": {"1": [0, 0, -14]},
//         "camera": {"position": [0, 10, -10], "euler": [30, 0, 0]}}}}
//
// Formation nodes are neither turned nor scaled: a point stands at the node's position plus its
// own. Positions are in world units (metres) as 32-bit floats.
#include "engine/Expected.h"
#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

struct FormationPoint {
    engine::Vector3 local;
    engine::Vector3 euler;
};

struct FormationLayout {
    engine::Vector3 position;
    std::map<int32_t, FormationPoint> points; // by position 0 to 7
};

struct CameraPoint {
    engine::Vector3 position;
    engine::Vector3 euler;
};

struct MapLayout {
    int32_t mapId = 0;
    std::map<int32_t, FormationLayout> teams; // by team index
    std::map<int32_t, engine::Vector3> bornPoints;
    std::optional<CameraPoint> camera;
};

class BattleLayouts {
public:
    // Where the client's content keeps the layouts.
    static constexpr std::string_view CONTENT_PATH = "Battle/layouts.json";

    // A document that does not parse, or a value of the wrong shape, fails with its place named.
    static Expected<BattleLayouts> parse(std::string_view text);
    static Expected<BattleLayouts> load(const std::string& path);

    const MapLayout* find(int32_t mapId) const;
    const std::map<int32_t, MapLayout>& maps() const { return m_maps; }

private:
    std::map<int32_t, MapLayout> m_maps;
};

// One battle's own copy of its map's formations: the battle moves formation nodes (a team walks
// with its leader, and returns at a wave change) without touching the layout it came from.
class BattleScene {
public:
    BattleScene() = default;
    explicit BattleScene(MapLayout layout);

    bool hasTeam(int32_t teamIndex) const { return m_teams.count(teamIndex) != 0; }
    // The formation node's position; none for a team the map lacks.
    std::optional<engine::Vector3> teamPosition(int32_t teamIndex) const;
    void setTeamPosition(int32_t teamIndex, engine::Vector3 position);
    // A point's world position (node + point) and facing; none when the team or point is missing.
    std::optional<engine::Vector3> pointPosition(int32_t teamIndex, int32_t position) const;
    std::optional<engine::Vector3> pointEuler(int32_t teamIndex, int32_t position) const;
    std::optional<engine::Vector3> bornPoint(int32_t number) const;
    const MapLayout& layout() const { return m_layout; }

private:
    MapLayout m_layout;
    std::map<int32_t, engine::Vector3> m_teams;
};

} // namespace kt
