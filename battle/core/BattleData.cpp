/*
 * Turns battle JSON into a BattleInput and checks battle data against the tables and the map's
 * layout. readBattleInput first checks the shape of the whole document, then reads sides, teams
 * and members into qz_net structures, and last settles the map id. validateBattleData is a
 * separate call, since it also needs a map layout; it looks for table rows, formation points and
 * clashing ids. Both stop at a failure with an error that names the place, and neither repairs
 * what it is given. Attributes are kept in the exact type their key calls for, which the checks
 * rely on.
 */
#include "battle/core/BattleData.h"

#include "battle/core/BattleLayout.h"
#include "battle/core/BattleTables.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <set>

namespace kt {

using engine::JsonValue;
using Faction = BattleCoreEnums::Faction;
using A = AttrKeyDefine;

namespace {

// Waves count from 1, so an empty list gives 1, and teams with sn 1, 3 and 2 give 3.
int32_t maxWave(const std::vector<qz_net::team_bdata>& teams) {
    int32_t m = 1;
    for (const auto& t : teams) {
        m = std::max<int32_t>(m, t.sn);
    }
    return m;
}

// The value a bag built from these attributes holds for a key: the last entry with it.
const qz_net::KvValue* lastAttr(const std::vector<qz_net::kvobject>& attrs, uint32_t key) {
    const qz_net::KvValue* found = nullptr;
    // The scan does not stop at the first match: with 10 and then 20 under one key it returns 20.
    // The pointer leads into attrs and holds while that vector is unchanged; null means the key is
    // absent.
    for (const auto& kv : attrs) {
        if (kv.key == key) {
            found = &kv.value;
        }
    }
    return found;
}

std::string memberName(int32_t teamIndex, int32_t wave, const qz_net::hero_bdata& m) {
    return fmt::format("unit {} (team {}, wave {}, position {})", m.hero_info.objectid, teamIndex, wave,
                       static_cast<int32_t>(m.location));
}

std::string memberName(const qz_net::team_bdata& team, const qz_net::hero_bdata& m) {
    return memberName(team.index, team.sn, m);
}

} // namespace

Status validateBattleMember(const qz_net::hero_bdata& m, int32_t teamIndex, int32_t wave, const BattleTables& tables) {
    const std::string name = memberName(teamIndex, wave, m);
    // These are the seven positions checkTeamPlace looks for in the layout, so a member that
    // passes both has a point to stand on.
    if (m.location < 1 || m.location > 7) {
        return fail(ErrorKind::Refused,
                    fmt::format("{}: position {} is not one of 1 to 7", name, static_cast<int32_t>(m.location)));
    }
    for (int32_t id : m.skillids) {
        if (!tables.skills().Find(static_cast<int64_t>(id))) {
            return fail(ErrorKind::Refused, fmt::format("{}: skill_proto has no row {}", name, id));
        }
    }
    // A skill built with an unknown addition would fight half upgraded.
    for (int32_t id : m.skill_adds) {
        if (!tables.skillAdditions().Find(static_cast<int64_t>(id))) {
            return fail(ErrorKind::Refused, fmt::format("{}: skilladd_proto has no row {}", name, id));
        }
    }
    const auto& attrs = m.hero_info.attrs;
    const qz_net::KvValue* type = lastAttr(attrs, A::ATTR_TYPE);
    const uint8_t* type8 = type ? type->get_if<uint8_t>() : nullptr;
    // A unit not marked as a player counts as a monster, also when its type is missing or stored
    // in another width. It must then name a creature_proto row, which a player need not do.
    if (!type8 || *type8 != CreatureDefine::TYPE_PLAYER) {
        const qz_net::KvValue* proto = lastAttr(attrs, A::ATTR_PROTOID);
        const int32_t* proto32 = proto ? proto->get_if<int32_t>() : nullptr;
        if (!proto32) {
            return fail(ErrorKind::Refused,
                        fmt::format("{}: a monster needs its creature id ({})", name, A::ATTR_PROTOID));
        }
        if (!tables.creatures().Find(static_cast<int64_t>(*proto32))) {
            return fail(ErrorKind::Refused, fmt::format("{}: creature_proto has no row {}", name, *proto32));
        }
    }
    const qz_net::KvValue* cls = lastAttr(attrs, A::ATTR_CLASSTYPE);
    // A class held in a type other than uint8_t counts as missing too; attrsOf produces that type
    // for keys of kind KV_INT8.
    if (!cls || !cls->get_if<uint8_t>()) {
        return fail(ErrorKind::Refused, fmt::format("{}: its class ({}) is missing", name, A::ATTR_CLASSTYPE));
    }
    // A summoned creature carries its maximum HP only among its effect attributes (4005).
    const qz_net::KvValue* hpmax = lastAttr(attrs, A::ATTR_HPMAX);
    if (!hpmax || !hpmax->get_if<int64_t>()) {
        hpmax = lastAttr(m.hero_info.effect_attrs, 4005);
    }
    if (!hpmax || !hpmax->get_if<int64_t>()) {
        return fail(ErrorKind::Refused, fmt::format("{}: its maximum HP ({}) is missing", name, A::ATTR_HPMAX));
    }
    return {};
}

namespace {

Status checkTeamPlace(const qz_net::team_bdata& team, const MapLayout& layout) {
    if (team.sn < 1) {
        return fail(ErrorKind::Refused, fmt::format("team {}: wave number 0", team.index));
    }
    auto f = layout.teams.find(team.index);
    if (f == layout.teams.end()) {
        return fail(ErrorKind::Refused,
                    fmt::format("team {}: the layout of map {} has no formation for it", team.index, layout.mapId));
    }
    // The seven points are required even when the team fills fewer of them, so the layout is
    // judged on its own and not by who stands where.
    for (int32_t p = 1; p <= 7; ++p) {
        if (!f->second.points.count(p)) {
            return fail(ErrorKind::Refused,
                        fmt::format("team {}: the layout of map {} has no point {}", team.index, layout.mapId, p));
        }
    }
    return {};
}

// A team's formation holds one unit per position; a second unit given the same one would fight
// outside its team.
Status checkPositions(const qz_net::team_bdata& team) {
    std::map<int32_t, int64_t> taken;
    for (const auto& m : team.members) {
        // emplace leaves an existing entry alone, so on a clash the map still holds the first unit
        // and the message can name both. With units 11 and 12 at position 3, it->second is 11 and
        // the member at hand is 12.
        auto [it, fresh] = taken.emplace(static_cast<int32_t>(m.location), m.hero_info.objectid);
        if (!fresh) {
            return fail(ErrorKind::Refused,
                        fmt::format("team {}, wave {}: position {} is given to unit {} and to unit {}", team.index,
                                    team.sn, it->first, it->second, m.hero_info.objectid));
        }
    }
    return {};
}

// The units of one wave exist together: their object ids and team indices must differ.
Status checkWave(const std::vector<const qz_net::team_bdata*>& teams, int32_t wave) {
    std::set<int32_t> indices;
    // Ids are gathered across the teams passed in, so two units on opposite sides with the same id
    // clash just as two in one team do.
    std::map<int64_t, std::string> ids;
    for (const qz_net::team_bdata* t : teams) {
        if (!indices.insert(t->index).second) {
            return fail(ErrorKind::Refused, fmt::format("wave {}: two teams have the index {}", wave, t->index));
        }
        for (const auto& m : t->members) {
            auto [it, fresh] = ids.emplace(m.hero_info.objectid, memberName(*t, m));
            if (!fresh) {
                return fail(ErrorKind::Refused, fmt::format("wave {}: the object id {} is used by {} and by {}", wave,
                                                            m.hero_info.objectid, it->second, memberName(*t, m)));
            }
        }
    }
    return {};
}

} // namespace

void BattleData::initBattle(int32_t instanceProtoId, std::vector<qz_net::team_bdata> attack,
                            std::vector<qz_net::team_bdata> defense, std::vector<uint8_t> randomKey,
                            uint8_t winfaction) {
    p_protoId = instanceProtoId;
    p_attack = std::move(attack);
    p_defense = std::move(defense);
    p_random_key = std::move(randomKey);
    p_winfaction = winfaction;
    // The highest waves are taken from the members, because the parameters have been moved from by
    // now and can no longer be relied on to hold the teams.
    p_attackmaxwave = maxWave(p_attack);
    p_defensemaxwave = maxWave(p_defense);
}

std::vector<const qz_net::team_bdata*> BattleData::getTeamBattleDataByFactionAndWaveIndex(Faction faction,
                                                                                          int32_t waveindex) const {
    std::vector<const qz_net::team_bdata*> out;
    // The pointers lead into p_attack or p_defense and hold only while those lists are unchanged.
    // Teams keep the order they were given in, and a wave without teams gives an empty list.
    for (const auto& t : faction == Faction::ATTACK ? p_attack : p_defense) {
        if (t.sn == waveindex) {
            out.push_back(&t);
        }
    }
    return out;
}

Status validateBattleData(const BattleData& data, const BattleTables& tables, const MapLayout& layout,
                          BattleCoreEnums::CombatType type) {
    if (data.p_random_key.size() < 3) {
        return fail(ErrorKind::Refused,
                    fmt::format("the random key has {} byte(s); at least 3 are needed", data.p_random_key.size()));
    }
    if (type == BattleCoreEnums::CombatType::TYPE_1v1 && !layout.bornPoints.count(1)) {
        return fail(ErrorKind::Refused, fmt::format("the layout of map {} has no born point 1", layout.mapId));
    }
    const auto attack = data.getTeamBattleDataByFactionAndWaveIndex(Faction::ATTACK, 1);
    if (attack.empty()) {
        return fail(ErrorKind::Refused, "the attack has no team of wave 1");
    }
    if (data.getTeamBattleDataByFactionAndWaveIndex(Faction::DEFENCE, 1).empty()) {
        return fail(ErrorKind::Refused, "the defence has no team of wave 1");
    }
    // Both sides are checked in full, later waves included, so a bad unit in wave 3 is reported
    // now and not when its wave comes.
    for (const auto* side : {&data.p_attack, &data.p_defense}) {
        for (const auto& team : *side) {
            if (auto s = checkTeamPlace(team, layout); !s) {
                return s;
            }
            if (auto s = checkPositions(team); !s) {
                return s;
            }
            for (const auto& m : team.members) {
                if (auto s = validateBattleMember(m, team.index, team.sn, tables); !s) {
                    return s;
                }
            }
        }
    }
    // The attack's teams of wave 1 are set against each defence wave in turn. Defence waves may
    // therefore share ids with one another: id 7 in waves 1 and 2 passes, while id 7 twice in wave
    // 2 is refused.
    for (int32_t wave = 1; wave <= data.p_defensemaxwave; ++wave) {
        std::vector<const qz_net::team_bdata*> together = attack;
        for (const auto* t : data.getTeamBattleDataByFactionAndWaveIndex(Faction::DEFENCE, wave)) {
            together.push_back(t);
        }
        if (auto s = checkWave(together, wave); !s) {
            return s;
        }
    }
    return {};
}

// Reading a battle from JSON.

namespace {

Expected<int64_t> integer(const JsonValue* v, const std::string& where, int64_t lo, int64_t hi) {
    if (!v || !v->isIntegral()) {
        return fail(ErrorKind::Format, where + ": a whole number is needed");
    }
    // An unsigned value is compared before the conversion, because one above the int64_t maximum
    // does not fit a signed result. With hi at 255, an unsigned 300 stops here and a signed -1 at
    // the check below. The cast needs hi to be non-negative, which holds for the limits integerOf
    // passes.
    if (v->type() == JsonValue::Type::UInt && v->asUInt() > static_cast<uint64_t>(hi)) {
        return fail(ErrorKind::Range, where + ": the number is too large");
    }
    const int64_t n = v->asInt();
    if (n < lo || n > hi) {
        return fail(ErrorKind::Range, fmt::format("{}: {} is not within {} to {}", where, n, lo, hi));
    }
    return n;
}

template <class T> Expected<T> integerOf(const JsonValue* v, const std::string& where) {
    // The limits of T are the allowed range, which keeps the narrowing cast below exact: uint8_t
    // takes 0 to 255 and int16_t takes -32768 to 32767.
    KT_TRY_ASSIGN(auto n, integer(v, where, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    return static_cast<T>(n);
}

// A member that may be left out.
template <class T>
Expected<T> optionalOf(const JsonValue& o, std::string_view key, T fallback, const std::string& where) {
    // The fallback stands in for an absent member, not for a bad one: a value that is there but
    // does not fit T is still an error.
    const JsonValue* v = o.get(key);
    if (!v) {
        return fallback;
    }
    return integerOf<T>(v, where + " " + std::string(key));
}

template <class T> Expected<std::vector<T>> listOf(const JsonValue* v, const std::string& where) {
    std::vector<T> out;
    // An absent list reads as empty without an error. For the random key this comes out later,
    // when validateBattleData finds 0 bytes.
    if (!v) {
        return out;
    }
    if (!v->isArray()) {
        return fail(ErrorKind::Format, where + ": a list is needed");
    }
    for (size_t i = 0; i < v->size(); ++i) {
        KT_TRY_ASSIGN(auto n, integerOf<T>(v->at(i), fmt::format("{}[{}]", where, i)));
        out.push_back(n);
    }
    return out;
}

Expected<std::vector<qz_net::kvobject>> attrsOf(const JsonValue* v, const std::string& where) {
    using qz_net::KvConst;
    std::vector<qz_net::kvobject> out;
    if (!v) {
        return out;
    }
    if (!v->isObject()) {
        return fail(ErrorKind::Format, where + ": an object of attributes is needed");
    }
    for (const auto& [k, value] : v->members()) {
        uint32_t key = 0;
        // from_chars stops at the first character that is not a digit, so the end has to be
        // checked too: "12a" yields 12 with a rest and is refused. An unsigned target takes no
        // minus sign, so "-1" fails, as do an empty key and one too large for 32 bits.
        auto r = std::from_chars(k.data(), k.data() + k.size(), key);
        if (r.ec != std::errc() || r.ptr != k.data() + k.size()) {
            return fail(ErrorKind::Format, fmt::format("{}: \"{}\" is not an attribute key", where, k));
        }
        const std::string w = fmt::format("{} {}", where, key);
        qz_net::KvValue kv;
        // The key decides the stored type, not the JSON value: the number 5 becomes a uint8_t
        // under one key and an int64_t under another. Code that asks for an exact type, such as
        // validateBattleMember, depends on this.
        switch (KvConst::kindOf(key)) {
        case KvConst::KV_BOOL:
            if (!value.isBool()) {
                return fail(ErrorKind::Format, w + ": true or false is needed");
            }
            kv = value.asBool();
            break;
        // This kind is held unsigned, so 200 fits and -1 is a range error, whereas KV_INT16 below
        // is signed.
        case KvConst::KV_INT8: {
            KT_TRY_ASSIGN(auto n, integerOf<uint8_t>(&value, w));
            kv = n;
            break;
        }
        case KvConst::KV_INT16: {
            KT_TRY_ASSIGN(auto n, integerOf<int16_t>(&value, w));
            kv = n;
            break;
        }
        case KvConst::KV_INT32: {
            KT_TRY_ASSIGN(auto n, integerOf<int32_t>(&value, w));
            kv = n;
            break;
        }
        case KvConst::KV_INT64: {
            KT_TRY_ASSIGN(auto n, integerOf<int64_t>(&value, w));
            kv = n;
            break;
        }
        case KvConst::KV_STRING:
            if (!value.isString()) {
                return fail(ErrorKind::Format, w + ": a text is needed");
            }
            kv = value.asString();
            break;
        case KvConst::KV_INT32LIST: {
            KT_TRY_ASSIGN(auto l, listOf<int32_t>(&value, w));
            kv = std::move(l);
            break;
        }
        default:
            return fail(ErrorKind::Refused, w + ": attributes of this key's type are not read here");
        }
        // Entries are appended without a search for duplicates. "7" and "07" both parse to key 7,
        // and lastAttr then goes by the later entry.
        out.emplace_back(key, std::move(kv));
    }
    return out;
}

Expected<qz_net::hero_bdata> memberOf(const JsonValue& m, const std::string& where) {
    if (!m.isObject()) {
        return fail(ErrorKind::Format, where + ": an object is needed");
    }
    qz_net::hero_bdata h;
    // The parts are all read before an error is looked at, and the order of the list below decides
    // which one is reported: with both location and objectid bad, the message is about location.
    auto location = integerOf<uint8_t>(m.get("location"), where + " location");
    auto main = optionalOf<int32_t>(m, "main_skillid", 0, where);
    auto skills = listOf<int32_t>(m.get("skillids"), where + " skillids");
    auto adds = listOf<int32_t>(m.get("skill_adds"), where + " skill_adds");
    auto id = integerOf<int64_t>(m.get("objectid"), where + " objectid");
    auto attrs = attrsOf(m.get("attrs"), where + " attrs");
    auto effects = attrsOf(m.get("effect_attrs"), where + " effect_attrs");
    for (const Error* e : {&location.error(), &main.error(), &skills.error(), &adds.error(), &id.error(),
                           &attrs.error(), &effects.error()}) {
        // An empty message stands for success here, so the readers must put text into their
        // errors. The results may be dereferenced only after this loop.
        if (!e->message.empty()) {
            return fail(*e);
        }
    }
    h.location = *location;
    h.main_skillid = *main;
    h.skillids = std::move(*skills);
    h.skill_adds = std::move(*adds);
    h.hero_info.objectid = *id;
    h.hero_info.attrs = std::move(*attrs);
    h.hero_info.effect_attrs = std::move(*effects);
    return h;
}

Expected<std::vector<qz_net::team_bdata>> teamsOf(const JsonValue* v, const std::string& side) {
    std::vector<qz_net::team_bdata> out;
    // A side may not be left out, unlike the lists inside a team: battleShape lets an absent one
    // pass, and this test refuses it.
    if (!v || !v->isArray()) {
        return fail(ErrorKind::Format, "\"" + side + "\": a list of teams is needed");
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const JsonValue& t = *v->at(i);
        const std::string where = fmt::format("{} team {}", side, i);
        if (!t.isObject()) {
            return fail(ErrorKind::Format, where + ": an object is needed");
        }
        qz_net::team_bdata team;
        KT_TRY_ASSIGN(auto index, integerOf<int32_t>(t.get("index"), where + " index"));
        team.index = index;
        // The wave falls to 1 when left out, so a battle of one wave need not number its teams. A
        // given 0 is read as it stands and is refused later by checkTeamPlace.
        KT_TRY_ASSIGN(team.sn, optionalOf<uint8_t>(t, "sn", 1, where));
        KT_TRY_ASSIGN(team.roleid, optionalOf<int64_t>(t, "roleid", 0, where));
        KT_TRY_ASSIGN(team.add_effect_ids, listOf<int32_t>(t.get("add_effect_ids"), where + " add_effect_ids"));
        if (const JsonValue* dis = t.get("dis_skills")) {
            if (!dis->isArray()) {
                return fail(ErrorKind::Format, where + " dis_skills: a list is needed");
            }
            for (size_t d = 0; d < dis->size(); ++d) {
                const std::string dw = fmt::format("{} dis_skills[{}]", where, d);
                // The element is read as an object without a test of its own. teamShape has
                // already checked that, so battleShape has to run before teamsOf.
                KT_TRY_ASSIGN(const int32_t skill, integerOf<int32_t>(dis->at(d)->get("skillid"), dw + " skillid"));
                KT_TRY_ASSIGN(const uint8_t times,
                              integerOf<uint8_t>(dis->at(d)->get("spells_times"), dw + " spells_times"));
                team.dis_skills.emplace_back(skill, times);
            }
        }
        const JsonValue* members = t.get("members");
        if (!members || !members->isArray()) {
            return fail(ErrorKind::Format, where + ": \"members\" is missing");
        }
        for (size_t k = 0; k < members->size(); ++k) {
            KT_TRY_ASSIGN(auto m, memberOf(*members->at(k), fmt::format("{} member {}", where, k)));
            team.members.push_back(std::move(m));
        }
        out.push_back(std::move(team));
    }
    return out;
}

// The shape of battle data, checked whole before any of it is read: each list or object member
// must be what it is named for, so the readers below never walk a value as what it is not.
enum class Shape { List, Object, Flag };

const char* shapeName(Shape s) {
    switch (s) {
    case Shape::List:
        return "a list";
    case Shape::Object:
        return "an object";
    // The default stands for Flag, here and in hasShape, so a new Shape needs a case in both or it
    // is treated as true or false.
    default:
        return "true or false";
    }
}

const char* jsonTypeName(const JsonValue& v) {
    switch (v.type()) {
    case JsonValue::Type::Null:
        return "null";
    case JsonValue::Type::Bool:
        return "true or false";
    case JsonValue::Type::String:
        return "a text";
    case JsonValue::Type::Array:
        return "a list";
    case JsonValue::Type::Object:
        return "an object";
    default:
        return "a number";
    }
}

bool hasShape(const JsonValue& v, Shape s) {
    switch (s) {
    case Shape::List:
        return v.isArray();
    case Shape::Object:
        return v.isObject();
    default:
        return v.isBool();
    }
}

Status shapeOf(const JsonValue& v, Shape s, const std::string& path) {
    if (hasShape(v, s)) {
        return {};
    }
    return fail(ErrorKind::Format,
                fmt::format("battle data: \"{}\" must be {}, not {}", path, shapeName(s), jsonTypeName(v)));
}

// A member that may be left out; when present it must have its shape.
Status memberShape(const JsonValue& o, std::string_view key, Shape s, const std::string& path) {
    // Absence counts as success; whether a member is required is left to the readers. The path
    // grows on the way down, as in attack[0].members[2].attrs, and at the top level it is empty,
    // so the key stands alone.
    const JsonValue* v = o.get(key);
    return v ? shapeOf(*v, s, path.empty() ? std::string(key) : path + "." + std::string(key)) : Status{};
}

// Every element of a list member must be an object; each is then checked by `inner`.
template <class Inner>
Status objectsIn(const JsonValue& o, std::string_view key, const std::string& path, Inner&& inner) {
    const std::string where = path.empty() ? std::string(key) : path + "." + std::string(key);
    // Past this check the member is either a list or absent. The loop below tests the pointer for
    // the second case and then runs no turn.
    if (auto s = memberShape(o, key, Shape::List, path); !s) {
        return s;
    }
    const JsonValue* list = o.get(key);
    for (size_t i = 0; list && i < list->size(); ++i) {
        const std::string at = fmt::format("{}[{}]", where, i);
        if (auto s = shapeOf(*list->at(i), Shape::Object, at); !s) {
            return s;
        }
        if (auto s = inner(*list->at(i), at); !s) {
            return s;
        }
    }
    return {};
}

Status memberBattleShape(const JsonValue& m, const std::string& path) {
    for (const char* key : {"skillids", "skill_adds"}) {
        if (auto s = memberShape(m, key, Shape::List, path); !s) {
            return s;
        }
    }
    for (const char* key : {"attrs", "effect_attrs"}) {
        if (auto s = memberShape(m, key, Shape::Object, path); !s) {
            return s;
        }
    }
    return {};
}

Status teamShape(const JsonValue& t, const std::string& path) {
    if (auto s = memberShape(t, "add_effect_ids", Shape::List, path); !s) {
        return s;
    }
    // The inner check accepts any object: the two numbers of an entry are examined when teamsOf
    // reads them.
    if (auto s = objectsIn(t, "dis_skills", path, [](const JsonValue&, const std::string&) { return Status{}; }); !s) {
        return s;
    }
    return objectsIn(t, "members", path, memberBattleShape);
}

Status battleShape(const JsonValue& d) {
    if (!d.isObject()) {
        return fail(ErrorKind::Format,
                    fmt::format("battle data: the document must be an object, not {}", jsonTypeName(d)));
    }
    if (auto s = memberShape(d, "key", Shape::List, ""); !s) {
        return s;
    }
    if (auto s = memberShape(d, "lookOnly", Shape::Flag, ""); !s) {
        return s;
    }
    for (const char* side : {"attack", "defense"}) {
        if (auto s = objectsIn(d, side, "", teamShape); !s) {
            return s;
        }
    }
    return objectsIn(d, "actions", "", [](const JsonValue&, const std::string&) { return Status{}; });
}

} // namespace

Expected<BattleInput> readBattleInput(std::string_view json, const BattleTables& tables) {
    auto doc = engine::parseJson(json);
    if (!doc) {
        return fail(ErrorKind::Format, "battle data: " + doc.error().message);
    }
    const JsonValue& d = *doc;
    // This has to come before the readers: the loops over dis_skills and actions take their
    // elements as objects, and lookOnly is taken as a flag, without another test.
    KT_TRY(battleShape(d));
    BattleInput in;
    auto type = optionalOf<int32_t>(d, "type", 0, "battle data");
    auto replay = optionalOf<int32_t>(d, "replay", 0, "battle data");
    auto instance = optionalOf<int32_t>(d, "instance", 0, "battle data");
    auto winfaction = optionalOf<uint8_t>(d, "winfaction", 0, "battle data");
    auto key = listOf<uint8_t>(d.get("key"), "battle data key");
    auto attack = teamsOf(d.get("attack"), "attack");
    auto defense = teamsOf(d.get("defense"), "defense");
    // The first failure in this order is reported and keeps its kind, so a range error stays a
    // range error. The values are dereferenced only past this loop.
    for (const Error* e : {&type.error(), &replay.error(), &instance.error(), &winfaction.error(), &key.error(),
                           &attack.error(), &defense.error()}) {
        if (!e->message.empty()) {
            return fail(e->kind, "battle data: " + e->message);
        }
    }
    if (!isBattleType(*type) || *type == static_cast<int32_t>(BattleType::NULL_TYPE)) {
        return fail(ErrorKind::Refused, fmt::format("battle data: {} is not a battle type", *type));
    }
    // Checked before the cast below, which would turn a 7 into a ReplayType without complaint.
    if (*replay < 0 || *replay > 3) {
        return fail(ErrorKind::Refused, fmt::format("battle data: {} is not a replay type", *replay));
    }
    in.type = static_cast<BattleType>(*type);
    in.replay = static_cast<ReplayType>(*replay);
    if (const JsonValue* look = d.get("lookOnly")) {
        in.lookOnly = look->asBool();
    }
    KT_TRY_ASSIGN(auto lord, optionalOf<int64_t>(d, "lord", 0, "battle data"));
    in.lordId = lord;
    // The value is unsigned, so an upper bound is enough: 0, 1 and 2 pass, and 0 is also what an
    // absent member gives.
    if (*winfaction > 2) {
        return fail(ErrorKind::Refused, fmt::format("battle data: {} is not a faction", *winfaction));
    }
    // The teams and the key are moved out here, so the local results must not be read after this.
    // The checks above need to come first, as they can still refuse the battle.
    in.data.initBattle(*instance, std::move(*attack), std::move(*defense), std::move(*key), *winfaction);
    if (const JsonValue* actions = d.get("actions")) {
        for (size_t i = 0; i < actions->size(); ++i) {
            const JsonValue& a = *actions->at(i);
            const std::string where = fmt::format("battle data actions[{}]", i);
            auto time = integerOf<int32_t>(a.get("time"), where + " time");
            auto team = integerOf<int32_t>(a.get("teamIndex"), where + " teamIndex");
            auto skill = integerOf<int32_t>(a.get("skillid"), where + " skillid");
            // The three numbers are required, with no fallback. A failure of one gives this same
            // Format error, also when the number is whole but does not fit int32_t.
            if (!time || !team || !skill) {
                return fail(ErrorKind::Format, where + ": time, teamIndex and skillid are whole numbers");
            }
            in.data.p_actions.emplace_back(*time, *team, *skill);
        }
    }
    // A map given in the document wins over the table, so a battle can be read even when its
    // instance id has no row in instance_proto. With neither, reading fails, so a returned
    // BattleInput has its mapId set from one of the two.
    if (const JsonValue* map = d.get("map")) {
        KT_TRY_ASSIGN(auto m, integerOf<int32_t>(map, "battle data map"));
        in.mapId = m;
    } else if (const auto* row = tables.instances().Find(static_cast<int64_t>(in.data.p_protoId))) {
        in.mapId = row->map_id;
    } else {
        return fail(ErrorKind::Refused,
                    fmt::format("battle data: no map is given and instance_proto has no row {}", in.data.p_protoId));
    }
    return in;
}

} // namespace kt
