/*
 * Reads battle layouts from JSON and answers where teams, formation points and born points stand.
 * load() feeds parse(), which builds each map through parseMap() and stops at the first bad entry,
 * so a caller gets either every map or an error that names the place. A BattleScene then takes one
 * layout and keeps its own team positions beside it: moving a team moves its points, while the
 * layout stays as read.
 */
#include "battle/core/BattleLayout.h"

#include "core/log/LoggerHelper.h"
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <vector>

namespace kt {

using engine::JsonValue;
using engine::Vector3;

namespace {

// Beyond this many metres apart two points give wrong distances: squared millimetre sums wrap in
// 32 bits.
constexpr double WRAP_DISTANCE_M = 46.34;
// Coordinates beyond this cannot become millimetres without saturating.
constexpr double MAX_COORD_M = 2.0e6;

// The number must fill the whole key: "12a" stops before the end, an empty key holds no digits and
// "99999999999" overflows, so all three are refused. "1" and "01" both give 1.
Expected<int32_t> intKey(const std::string& key, const std::string& where) {
    int32_t v = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), v);
    if (r.ec != std::errc() || r.ptr != key.data() + key.size()) {
        return fail(ErrorKind::Format, fmt::format("{}: \"{}\" is not a whole number", where, key));
    }
    return v;
}

// Takes a null value so that a lookup can be passed straight in; a missing key then fails with the
// same message as a malformed one.
Expected<Vector3> vec3(const JsonValue* v, const std::string& where) {
    if (!v || !v->isArray() || v->size() != 3) {
        return fail(ErrorKind::Format, fmt::format("{}: three numbers are needed", where));
    }
    double c[3];
    for (size_t i = 0; i < 3; ++i) {
        const JsonValue* e = v->at(i);
        // The limit of 2000000 m is 2000000000 mm, which still fits a signed 32-bit number.
        if (!e->isNumber() || !std::isfinite(e->asDouble()) || std::fabs(e->asDouble()) > MAX_COORD_M) {
            return fail(ErrorKind::Format, fmt::format("{}: element {} is not a usable coordinate", where, i));
        }
        c[i] = e->asDouble();
    }
    return Vector3{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
}

Expected<MapLayout> parseMap(int32_t mapId, const JsonValue& m) {
    const std::string where = fmt::format("map {}", mapId);
    if (!m.isObject()) {
        return fail(ErrorKind::Format, where + ": an object is needed");
    }
    MapLayout out;
    out.mapId = mapId;
    const JsonValue* teams = m.get("teams");
    if (!teams || !teams->isObject()) {
        return fail(ErrorKind::Format, where + ": \"teams\" is missing");
    }
    for (const auto& [tk, tv] : teams->members()) {
        KT_TRY_ASSIGN(const int32_t index, intKey(tk, where + " teams"));
        const std::string tw = fmt::format("{} team {}", where, index);
        FormationLayout f;
        KT_TRY_ASSIGN(f.position, vec3(tv.get("position"), tw + " position"));
        const JsonValue* points = tv.get("points");
        if (!points || !points->isObject()) {
            return fail(ErrorKind::Format, tw + ": \"points\" is missing");
        }
        for (const auto& [pk, pv] : points->members()) {
            KT_TRY_ASSIGN(const int32_t p, intKey(pk, tw + " points"));
            if (p < 0 || p > 7) {
                return fail(ErrorKind::Range, fmt::format("{}: point {} is not one of 0 to 7", tw, p));
            }
            const std::string pw = fmt::format("{} point {}", tw, p);
            FormationPoint fp{};
            KT_TRY_ASSIGN(fp.local, vec3(pv.get("position"), pw + " position"));
            // Rotation is optional and keeps its default when absent, but one that is present must
            // be well formed or the whole map fails.
            if (pv.get("euler")) {
                KT_TRY_ASSIGN(fp.euler, vec3(pv.get("euler"), pw + " euler"));
            }
            f.points[p] = fp;
        }
        // Keys that give the same number replace each other here, so the later team wins.
        out.teams[index] = std::move(f);
    }
    if (const JsonValue* born = m.get("born")) {
        // Born points are optional, and their numbers have no range check, unlike the formation
        // points. They are stored as read, without a team offset.
        for (const auto& [bk, bv] : born->members()) {
            KT_TRY_ASSIGN(const int32_t n, intKey(bk, where + " born"));
            KT_TRY_ASSIGN(out.bornPoints[n], vec3(&bv, fmt::format("{} born point {}", where, n)));
        }
    }
    // A map may leave the camera out, but one that is given needs both position and rotation.
    if (const JsonValue* cam = m.get("camera")) {
        KT_TRY_ASSIGN(const Vector3 p, vec3(cam->get("position"), where + " camera position"));
        KT_TRY_ASSIGN(const Vector3 e, vec3(cam->get("euler"), where + " camera euler"));
        out.camera = CameraPoint{p, e};
    }
    return out;
}

// Distances between points further apart than the 32-bit squared sums allow come out wrong.
void warnWideMap(const MapLayout& m) {
    // Collects the points in scene coordinates, since points of different teams can only be
    // compared after their team positions are added. Teams moved later in a BattleScene are not
    // measured again.
    std::vector<Vector3> all;
    for (const auto& [t, f] : m.teams) {
        for (const auto& [k, p] : f.points) {
            all.push_back(f.position + p.local);
        }
    }
    for (const auto& [n, p] : m.bornPoints) {
        all.push_back(p);
    }
    double widest = 0.0;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Worked out in double, so the check itself does not wrap at the distances it looks
            // for.
            const double dx = all[i].x - all[j].x, dy = all[i].y - all[j].y, dz = all[i].z - all[j].z;
            widest = std::max(widest, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    }
    // The limit follows from squaring millimetres: 46340 squared is 2147395600 and fits a signed
    // 32-bit number, 46341 squared is 2147488281 and does not. This is a warning only; the map
    // stays usable.
    if (widest > WRAP_DISTANCE_M) {
        LoggerHelper::WarningF("battle layout of map {}: points lie {:.1f} m apart; distances beyond {} m wrap",
                               m.mapId, widest, WRAP_DISTANCE_M);
    }
}

// A team's formation point, null where the layout has no such team or point.
const FormationPoint* pointOf(const MapLayout& layout, int32_t teamIndex, int32_t position) {
    // The answer points into the layout, so it holds only as long as that layout is neither
    // changed nor destroyed.
    auto t = layout.teams.find(teamIndex);
    if (t == layout.teams.end()) {
        return nullptr;
    }
    auto p = t->second.points.find(position);
    return p == t->second.points.end() ? nullptr : &p->second;
}

} // namespace

Expected<BattleLayouts> BattleLayouts::parse(std::string_view text) {
    auto doc = engine::parseJson(text);
    if (!doc) {
        return fail(ErrorKind::Format, "battle layouts: " + doc.error().message);
    }
    const JsonValue* maps = doc->get("maps");
    if (!maps || !maps->isObject()) {
        return fail(ErrorKind::Format, "battle layouts: \"maps\" is missing");
    }
    BattleLayouts out;
    for (const auto& [k, v] : maps->members()) {
        KT_TRY_ASSIGN(const int32_t id, intKey(k, "battle layouts"));
        auto m = parseMap(id, v);
        if (!m) {
            // The error keeps its kind, so a point out of range stays distinguishable from
            // malformed text.
            return fail(m.error().kind, "battle layouts: " + m.error().message);
        }
        // Has to run before the next line moves the map away.
        warnWideMap(*m);
        out.m_maps[id] = std::move(*m);
    }
    return out;
}

Expected<BattleLayouts> BattleLayouts::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail(ErrorKind::Io, "battle layouts: cannot read " + path);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str());
}

const MapLayout* BattleLayouts::find(int32_t mapId) const {
    auto it = m_maps.find(mapId);
    return it == m_maps.end() ? nullptr : &it->second;
}

BattleScene::BattleScene(MapLayout layout) : m_layout(std::move(layout)) {
    // Reads the member, because the parameter has been moved from. Every layout team gets an entry
    // here, which pointPosition() relies on.
    for (const auto& [index, f] : m_layout.teams) {
        m_teams[index] = f.position;
    }
}

std::optional<Vector3> BattleScene::teamPosition(int32_t teamIndex) const {
    auto it = m_teams.find(teamIndex);
    if (it == m_teams.end()) {
        return std::nullopt;
    }
    return it->second;
}

void BattleScene::setTeamPosition(int32_t teamIndex, Vector3 position) {
    auto it = m_teams.find(teamIndex);
    // An unknown team is ignored rather than added, as it would have a position but no formation
    // points.
    if (it != m_teams.end()) {
        it->second = position;
    }
}

std::optional<Vector3> BattleScene::pointPosition(int32_t teamIndex, int32_t position) const {
    const FormationPoint* p = pointOf(m_layout, teamIndex, position);
    if (!p) {
        return std::nullopt;
    }
    // Uses the team's current position: a local point (1, 0, 2) of a team at (10, 0, 5) is at (11,
    // 0, 7), and at (21, 0, 7) once the team moves to (20, 0, 5). at() finds the team because
    // pointOf() has just found it in the layout.
    return m_teams.at(teamIndex) + p->local;
}

std::optional<Vector3> BattleScene::pointEuler(int32_t teamIndex, int32_t position) const {
    const FormationPoint* p = pointOf(m_layout, teamIndex, position);
    if (!p) {
        return std::nullopt;
    }
    // The rotation as read from the layout; moving the team does not change it.
    return p->euler;
}

std::optional<Vector3> BattleScene::bornPoint(int32_t number) const {
    auto it = m_layout.bornPoints.find(number);
    if (it == m_layout.bornPoints.end()) {
        return std::nullopt;
    }
    // Independent of any team, so setTeamPosition() does not shift it.
    return it->second;
}

} // namespace kt
