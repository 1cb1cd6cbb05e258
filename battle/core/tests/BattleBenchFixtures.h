#pragma once
// The benchmark battles F1 to F8, shared by the golden test and the benchmark so both check the
// same digests: each fixture is a battle file of the test data played on the content's tables
// with the effect zoo's rows, over one fixed set of 256 random keys. A key set's digest folds the
// digest, step count and outcome of each of its battles in key order. F7 plays F2 with leaders
// that cast, records the attacking lord's casts, and replays the battle from that record. F8 is
// F2 fought by heroes who bought skill additions: raised numbers, a longer buff, merged effect
// arguments, a replaced skill and additions of skills the unit lacks.
#include "battle/core/HeadlessBattle.h"
#include "engine/Json.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kt::benchdata {

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The content's folder: the one the test programs read (engine/testing/SourcePaths.h), else, for
// the benchmark and fuzz targets, which build without the test support, the source tree's.
inline std::string contentFolder() {
#ifdef KT_FIXTURES_DIR
    return ::kt::testing::contentDir();
#else
    return std::string(KT_SOURCE_DIR) + "/content";
#endif
}

inline std::string fixturePath(const std::string& name) {
    return std::string(KT_SOURCE_DIR) + "/battle/core/tests/fixtures/" + name;
}

// The content's tables with the rows of a fixture file (table name to rows by id) set over them.
inline Expected<BattleTables> contentWithRows(const std::string& rowsFixture) {
    auto extra = engine::parseJson(readText(fixturePath(rowsFixture)));
    if (!extra) {
        return fail(extra.error());
    }
    std::map<std::string, std::string> texts;
    for (const std::string& name : BattleTables::names()) {
        texts[name] = readText(contentFolder() + "/GameData/" + name + ".bytes");
    }
    for (const auto& [name, rows] : extra->members()) {
        auto table = engine::parseJson(texts[name].empty() ? std::string("{}") : texts[name]);
        if (!table) {
            return fail(ErrorKind::Format, name + ": " + table.error().message);
        }
        for (const auto& [id, row] : rows.members()) {
            table->set(id, row);
        }
        texts[name] = engine::toJsonText(*table);
    }
    return BattleTables::fromTexts(texts);
}

// The content's tables with the effect zoo's rows: buffs, effect records, passive and active
// skills, skill additions, and a creature.
inline std::shared_ptr<const BattleTables> zooTables() {
    static const std::shared_ptr<const BattleTables> tables = [] {
        auto t = contentWithRows("effect_zoo_tables.json");
        if (!t) {
            throw std::runtime_error("effect zoo tables: " + t.error().message);
        }
        return std::make_shared<const BattleTables>(std::move(*t));
    }();
    return tables;
}

inline const BattleLayouts& layouts() {
    static const BattleLayouts l = [] {
        auto r = BattleLayouts::load(contentFolder() + "/" + std::string(BattleLayouts::CONTENT_PATH));
        if (!r) {
            throw std::runtime_error("battle layouts: " + r.error().message);
        }
        return std::move(*r);
    }();
    return l;
}

struct Fixture {
    const char* id;
    const char* file;
    // Replayed from the record of its live run (F7).
    bool replay = false;
};

inline const std::array<Fixture, 8>& fixtures() {
    static const std::array<Fixture, 8> all = {{
        {"F1", "battle_normal5v5.json"},
        {"F2", "battle_skills5v5.json"},
        {"F3", "bench_waves.json"},
        {"F4", "bench_3v1.json"},
        {"F5", "effect_zoo.json"},
        {"F6", "battle_stall.json"},
        {"F7", "bench_replay.json", true},
        {"F8", "bench_upgraded.json"},
    }};
    return all;
}

constexpr int KEY_COUNT = 256;

// Key i of the set: three bytes that run through all values of each byte.
inline std::vector<uint8_t> keyOf(int i) {
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7 + 3), static_cast<uint8_t>(i * 13 + 1)};
}

// A fixture's battle with key i of the set, read once per fixture.
inline BattleInput inputOf(const Fixture& f, int key) {
    static std::map<std::string, std::string> texts;
    static std::mutex lock;
    std::string json;
    {
        std::lock_guard<std::mutex> g(lock);
        auto [it, fresh] = texts.try_emplace(f.file);
        if (fresh) {
            it->second = readText(fixturePath(f.file));
        }
        json = it->second;
    }
    auto in = readBattleInput(json, *zooTables());
    if (!in) {
        throw std::runtime_error(fmt::format("{}: {}", f.file, in.error().message));
    }
    in->data.p_random_key = keyOf(key);
    return std::move(*in);
}

inline const MapLayout& layoutOf(const BattleInput& in) {
    const MapLayout* l = layouts().find(in.mapId);
    if (!l) {
        throw std::runtime_error(fmt::format("no layout for map {}", in.mapId));
    }
    return *l;
}

// The replay of a live battle: the same battle with the live run's record of casts, which alone
// makes the lord cast (its automatic casting of the live run is off).
inline BattleInput replayOf(BattleInput in, const HeadlessResult& live) {
    in.replay = ReplayType::SINGLE_REPLAY;
    in.lookOnly = false;
    in.data.p_actions = live.actions;
    return in;
}

inline HeadlessResult play(BattleInput in) {
    const MapLayout& layout = layoutOf(in);
    HeadlessBattle battle(zooTables(), layout, std::move(in));
    auto r = battle.run();
    if (!r) {
        throw std::runtime_error(r.error().message);
    }
    return std::move(*r);
}

// One battle of a fixture; for a replayed fixture, the replay (and the live run in `live`).
inline HeadlessResult playKey(const Fixture& f, int key, HeadlessResult* live = nullptr) {
    HeadlessResult first = play(inputOf(f, key));
    if (!f.replay) {
        return first;
    }
    HeadlessResult again = play(replayOf(inputOf(f, key), first));
    if (live) {
        *live = std::move(first);
    }
    return again;
}

// The fold of a key set's battles, in key order.
class KeySetDigest {
public:
    void add(const HeadlessResult& r) {
        for (char c : fmt::format("{} {} {}\n", r.digest, r.steps, static_cast<int32_t>(r.winFaction))) {
            m_value = (m_value ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
        }
        m_steps += r.steps;
        ++m_battles;
    }
    std::string hex() const { return fmt::format("{:016x}", m_value); }
    uint64_t steps() const { return m_steps; }
    int battles() const { return m_battles; }
    // The golden file's text.
    std::string text() const { return fmt::format("battles {}\nsteps {}\ndigest {}\n", m_battles, m_steps, hex()); }

private:
    uint64_t m_value = 14695981039346656037ULL;
    uint64_t m_steps = 0;
    int m_battles = 0;
};

inline std::string goldenName(const Fixture& f) {
    return fmt::format("bench_{}.golden", f.id);
}

// What a step may change that makes it more than the fight going on: the battle's state, the
// units in their slots, the living ones among them, those transformed into another creature and
// the units about to join. A step that changes none of them, fighting all along, is a steady-state
// step: casts, hits, buffs, effects, flying objects and movement only, and it should not touch the
// heap.
struct StepShape {
    BattleCoreEnums::BattleStatu statu;
    int32_t units = 0;
    int32_t living = 0;
    // Units transformed into another creature, with its model and attack.
    int32_t transformed = 0;
    size_t joining = 0;

    static StepShape of(const BattleCore& core) {
        StepShape s{core.Statu()};
        core.unitsInStepOrder([&s](const BattleBaseController& u) {
            ++s.units;
            s.living += u.isDead() ? 0 : 1;
            s.transformed += u.effectList().hasEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_AVATAR) ? 1 : 0;
        });
        s.joining = core.dynamicCreating().size();
        return s;
    }
    bool steadyTo(const StepShape& after) const {
        return statu == BattleCoreEnums::BattleStatu::BATTLE && after.statu == statu && after.units == units &&
               after.living == living && after.transformed == transformed && joining == 0 && after.joining == 0;
    }
};

} // namespace kt::benchdata
