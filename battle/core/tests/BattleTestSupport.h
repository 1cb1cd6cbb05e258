#pragma once
// Shared set-up of the battle tests: the content's tables and layouts, builders of battle data,
// and a display that can hold models back and counts what it is asked.
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/HeadlessBattle.h"
#include "defs/AttrKeyDefine.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string fixtureText(const std::string& name) {
    return readText(std::string(KT_FIXTURES_DIR) + "/" + name);
}

inline std::shared_ptr<const BattleTables> contentTables() {
    static std::shared_ptr<const BattleTables> tables = [] {
        auto t = BattleTables::load(kt::testing::contentDir());
        EXPECT_TRUE(t) << t.error().message;
        return std::make_shared<const BattleTables>(std::move(*t));
    }();
    return tables;
}

// The content's tables with a few more active skills (ids given), for units with many skills.
inline std::shared_ptr<const BattleTables> tablesWithActiveSkills(const std::vector<int32_t>& ids) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : BattleTables::names()) {
        texts[name] = readText(kt::testing::contentDir() + "/GameData/" + name + ".bytes");
    }
    std::string rows;
    for (int32_t id : ids) {
        rows += fmt::format(R"(,"{}": {{"name": "s", "desc": "", "effect_desc": "", "type": 1, "icon": ""}})", id);
    }
    std::string& skills = texts["skill_proto"];
    skills.insert(skills.rfind('}'), rows);
    auto t = BattleTables::fromTexts(texts);
    EXPECT_TRUE(t) << t.error().message;
    return std::make_shared<const BattleTables>(std::move(*t));
}

// The content's tables with rows added to some tables (each a text of JSON members), and with
// texts replaced in others (pairs of old and new text, each replaced once).
inline std::shared_ptr<const BattleTables>
tablesWithRows(const std::map<std::string, std::string>& rows,
               const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& edits = {}) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : BattleTables::names()) {
        texts[name] = readText(kt::testing::contentDir() + "/GameData/" + name + ".bytes");
    }
    for (const auto& [name, add] : rows) {
        std::string& t = texts[name];
        t.insert(t.rfind('}'), "," + add);
    }
    for (const auto& [name, pairs] : edits) {
        std::string& t = texts[name];
        for (const auto& [from, to] : pairs) {
            const size_t at = t.find(from);
            EXPECT_NE(at, std::string::npos) << name << ": " << from;
            if (at != std::string::npos) {
                t.replace(at, from.size(), to);
            }
        }
    }
    auto t = BattleTables::fromTexts(texts);
    EXPECT_TRUE(t) << t.error().message;
    return std::make_shared<const BattleTables>(std::move(*t));
}

inline const BattleLayouts& contentLayouts() {
    static const BattleLayouts layouts = [] {
        auto l = BattleLayouts::load(kt::testing::contentDir() + "/" + std::string(BattleLayouts::CONTENT_PATH));
        EXPECT_TRUE(l) << l.error().message;
        return std::move(*l);
    }();
    return layouts;
}

// Content creatures: 1001 a monster, 1002 a final boss. Content skills: 1 and 2 active, 101 passive.
constexpr int32_t MONSTER = 1001;
constexpr int32_t FINAL_BOSS = 1002;

inline qz_net::hero_bdata hero(int64_t id, int32_t location, int64_t hpmax = 1000) {
    qz_net::hero_bdata h;
    h.location = static_cast<uint8_t>(location);
    h.main_skillid = 1;
    h.skillids = {2};
    h.hero_info.objectid = id;
    h.hero_info.attrs = {{AttrKeyDefine::ATTR_TYPE, uint8_t{11}},
                         {AttrKeyDefine::ATTR_CLASSTYPE, uint8_t{1}},
                         {AttrKeyDefine::ATTR_HPMAX, hpmax}};
    return h;
}

inline qz_net::hero_bdata monster(int64_t id, int32_t location, int32_t proto = MONSTER, int64_t hpmax = 100) {
    qz_net::hero_bdata h;
    h.location = static_cast<uint8_t>(location);
    h.main_skillid = 1;
    h.hero_info.objectid = id;
    h.hero_info.attrs = {{AttrKeyDefine::ATTR_TYPE, uint8_t{1}},
                         {AttrKeyDefine::ATTR_PROTOID, proto},
                         {AttrKeyDefine::ATTR_CLASSTYPE, uint8_t{1}},
                         {AttrKeyDefine::ATTR_HPMAX, hpmax}};
    return h;
}

inline qz_net::team_bdata team(int32_t index, int32_t sn, std::vector<qz_net::hero_bdata> members) {
    qz_net::team_bdata t;
    t.index = index;
    t.sn = static_cast<uint8_t>(sn);
    t.members = std::move(members);
    return t;
}

// Five heroes (ids base+1 .. base+5 at positions 1 to 5).
inline qz_net::team_bdata heroes(int32_t index, int64_t base, int32_t sn = 1) {
    std::vector<qz_net::hero_bdata> m;
    for (int32_t p = 1; p <= 5; ++p) {
        m.push_back(hero(base + p, p));
    }
    return team(index, sn, std::move(m));
}

// Four monsters and a final boss as leader.
inline qz_net::team_bdata monsters(int32_t index, int64_t base, int32_t sn = 1) {
    std::vector<qz_net::hero_bdata> m;
    for (int32_t p = 1; p <= 4; ++p) {
        m.push_back(monster(base + p, p));
    }
    m.push_back(monster(base + 5, 5, FINAL_BOSS, 900));
    return team(index, sn, std::move(m));
}

inline BattleInput input(std::vector<qz_net::team_bdata> attack, std::vector<qz_net::team_bdata> defense,
                         int32_t mapId = 13001, BattleType type = BattleType::FEILD_1V1,
                         std::vector<uint8_t> key = {0, 0, 0}) {
    BattleInput in;
    in.data.initBattle(1, std::move(attack), std::move(defense), std::move(key), 0);
    in.type = type;
    in.mapId = mapId;
    return in;
}

using EffectSet = std::vector<std::pair<int32_t, std::vector<int32_t>>>;

// A buff record of the given effects (type 1 a boon, 2 a harm) that lasts `durationMs`, ticks once
// in that time and combines with itself by level.
inline SkillBuffData buffRecord(int32_t id, const EffectSet& effects, int32_t type = 1, int32_t forceclear = 1,
                                int32_t durationMs = 100000) {
    SkillBuffData d;
    d.m_buffId = id;
    d.m_type = type;
    d.m_forceclear = forceclear;
    d.m_combintype = 5;
    d.m_duration_type = 1;
    d.m_duration_time = durationMs;
    d.m_interval = durationMs;
    for (size_t i = 0; i < effects.size() && i < d.m_skilleffectData.m_types.size(); ++i) {
        d.m_skilleffectData.m_types[i] = effects[i].first;
        d.m_skilleffectData.m_argsList[i] = effects[i].second;
    }
    return d;
}

// A battle's golden file: its step count, outcome, battle time and digest.
struct Golden {
    uint64_t steps = 0;
    int32_t outcome = -1;
    int32_t battleTime = -1;
    std::string digest;
};

inline Golden readGolden(const std::string& name) {
    Golden g;
    std::istringstream in(fixtureText(name));
    std::string key;
    while (in >> key) {
        if (key == "steps") {
            in >> g.steps;
        } else if (key == "outcome") {
            in >> g.outcome;
        } else if (key == "battle-time") {
            in >> g.battleTime;
        } else if (key == "digest") {
            in >> g.digest;
        }
    }
    return g;
}

inline void expectGolden(const HeadlessResult& r, const std::string& name) {
    const Golden g = readGolden(name);
    EXPECT_EQ(r.steps, g.steps) << name;
    EXPECT_EQ(static_cast<int32_t>(r.winFaction), g.outcome) << name;
    EXPECT_EQ(r.battleTime, g.battleTime) << name;
    EXPECT_EQ(r.digest, g.digest) << name << " now reads:\nsteps " << r.steps << "\noutcome "
                                  << static_cast<int32_t>(r.winFaction) << "\nbattle-time " << r.battleTime
                                  << "\ndigest " << r.digest;
}

// A display that counts what it is asked and, when told to, holds models back until released.
class TestDisplay final : public NullBattleDisplay {
public:
    explicit TestDisplay(BattleDeferred& deferred) : NullBattleDisplay(deferred) {}
    void createModel(BattleCreature& creature, float, std::function<void()> done) override {
        if (holdModels) {
            held[creature.Id] = std::move(done);
        } else {
            deferred().post(std::move(done));
        }
    }
    void release(int64_t id) {
        auto it = held.find(id);
        if (it != held.end()) {
            auto done = std::move(it->second);
            held.erase(it);
            deferred().post(std::move(done));
        }
    }
    void createEffect(BattleCreature& c, int32_t effectId, float, bool) override {
        effects.emplace_back(c.Id, effectId);
    }
    int64_t createCastEffect(BattleCreature& c, int32_t effectId, float, bool) override {
        effects.emplace_back(c.Id, effectId);
        return ++lastHandle;
    }
    void endCastEffect(int64_t handle, bool interrupted) override { castEnded[handle] = interrupted; }
    void playSpecialAction(BattleCreature& c, int32_t id, engine::Vector3 at, float) override {
        specials.push_back({c.Id, id, at});
    }
    void playActionSpeed(BattleCreature& c, const std::string& action, float speed, BattleShowStart start) override {
        shows.push_back({c.Id, action, speed, start});
    }
    void deathFade(BattleCreature& c, float seconds, BattleShowStart start) override {
        shows.push_back({c.Id, FADE, seconds, start});
    }
    bool hasAction(const BattleCreature&, const std::string& action) const override {
        return modelActions.count(action) != 0;
    }
    void playSkillSound(BattleCreature& c, const std::string& sound) override { sounds.emplace_back(c.Id, sound); }
    void stopSkillSound(BattleCreature& c) override { soundsStopped.push_back(c.Id); }
    int64_t showEffectFeedback(BattleCreature& c, int32_t effectId) override {
        feedback[++lastHandle] = {c.Id, effectId};
        return lastHandle;
    }
    void disposeEffectFeedback(int64_t handle) override { ended[handle] = true; }
    void destroyModel(BattleCreature& c) override { destroyed.push_back(c.Id); }
    void disposeHead(BattleCreature& c) override { headsDisposed.push_back(c.Id); }
    void createHead(BattleCreature& c) override { headsCreated.push_back(c.Id); }
    void setModelActive(BattleCreature& c, bool active) override { modelActive[c.Id] = active; }
    void disableSkill(bool isForever) override { disabled += isForever ? 1 : 0; }
    void placeWorldCamera(engine::Vector3 p, engine::Vector3) override { camera = p; }
    void cameraFollow(BattleCreature& c) override { follows.push_back(c.Id); }
    void cameraStopFollow() override { follows.push_back(0); }
    int64_t showVitro(const BattleVitroLook& look) override {
        vitroLooks.push_back(look);
        return ++lastHandle;
    }
    std::optional<engine::Vector3> vitroPosition(int64_t handle) const override {
        if (handle == 0 || ended.count(handle)) {
            return std::nullopt;
        }
        return vitroAt.count(handle) ? vitroAt.at(handle) : engine::Vector3{};
    }
    void turnVitro(int64_t handle, engine::Vector3 lookAt) override { aims.emplace_back(handle, lookAt); }
    void moveVitro(int64_t handle, engine::Vector3 p) override { vitroAt[handle] = p; }
    void endVitro(int64_t handle, bool immediately) override { ended[handle] = immediately; }
    int64_t createDisplayEffect(BattleCreature&, const BattleDisplayLook& look) override {
        displayLooks[++lastHandle] = look;
        return lastHandle;
    }
    void setDisplayEffectShown(int64_t handle, bool shown) override { displayShown[handle] = shown; }
    bool displayEffectLoops(int64_t) const override { return displayLoops; }
    void endDisplayEffect(int64_t handle) override { ended[handle] = true; }

    bool holdModels = false;
    // The actions the units' models have (none unless a test says so).
    std::set<std::string> modelActions;
    // Camera follows in order: the followed creature's id, 0 for a stop.
    std::vector<int64_t> follows;
    int64_t lastHandle = 0;
    std::vector<BattleVitroLook> vitroLooks;
    std::map<int64_t, engine::Vector3> vitroAt;
    std::vector<std::pair<int64_t, engine::Vector3>> aims;
    // Ended flying objects and display effects, by handle: whether at once.
    std::map<int64_t, bool> ended;
    std::map<int64_t, BattleDisplayLook> displayLooks;
    // Effects hidden or shown again, by handle (never set: shown since created).
    std::map<int64_t, bool> displayShown;
    bool displayLoops = false;
    std::map<int64_t, std::function<void()>> held;
    std::vector<std::pair<int64_t, int32_t>> effects;
    std::vector<int64_t> destroyed;
    std::vector<int64_t> headsDisposed;
    std::vector<int64_t> headsCreated;
    // Models hidden or shown again, by unit id.
    std::map<int64_t, bool> modelActive;
    int disabled = 0;
    engine::Vector3 camera;
    // Cast effects ended, by handle: whether the cast was interrupted.
    std::map<int64_t, bool> castEnded;
    struct Special {
        int64_t unit;
        int32_t id;
        engine::Vector3 at;
    };
    std::vector<Special> specials;
    // Actions and death fades as asked, in order: for a fade the action is FADE and the speed its
    // length in seconds.
    static constexpr const char* FADE = "(fade)";
    struct Show {
        int64_t unit;
        std::string action;
        float speed;
        BattleShowStart start;
        bool operator==(const Show&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Show& s) {
            return o << s.unit << " " << s.action << " at " << s.speed
                     << (s.start == BattleShowStart::AFTER_SHOWN ? " after the shown one" : " at once");
        }
    };
    std::vector<Show> shows;
    std::vector<Show> showsOf(int64_t unit) const {
        std::vector<Show> out;
        for (const Show& s : shows) {
            if (s.unit == unit) {
                out.push_back(s);
            }
        }
        return out;
    }
    std::vector<std::pair<int64_t, std::string>> sounds;
    std::vector<int64_t> soundsStopped;
    // Feedback visuals by handle: the unit and the effect id.
    std::map<int64_t, std::pair<int64_t, int32_t>> feedback;
};

// A battle on the content's map, started, with the test display.
struct TestBattle {
    explicit TestBattle(BattleInput in, std::shared_ptr<const BattleTables> tables = contentTables()) {
        const MapLayout* layout = contentLayouts().find(in.mapId);
        EXPECT_TRUE(layout);
        battle = std::make_unique<HeadlessBattle>(std::move(tables), *layout, std::move(in));
        display = std::make_unique<TestDisplay>(battle->context().deferred());
        battle->context().setDisplay(display.get());
    }
    ~TestBattle() { battle->context().setDisplay(nullptr); }
    BattleCore& core() { return battle->core(); }
    // Steps until the fight is on (the entrance show played).
    void startFight() {
        ASSERT_TRUE(battle->start());
        for (int i = 0; i < 200 && core().Statu() != BattleCoreEnums::BattleStatu::BATTLE; ++i) {
            battle->step();
        }
        ASSERT_EQ(core().Statu(), BattleCoreEnums::BattleStatu::BATTLE);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            battle->step();
        }
    }
    BattleBaseController& unit(int64_t id) {
        BattleUnitPtr u = core().getCreatureById(id);
        EXPECT_TRUE(u) << id;
        return *u;
    }
    // Kills a unit as a hit would: reported to the core.
    void kill(int64_t id) { unit(id).procDead(true, false); }
    void killTeam(int32_t teamIndex) {
        for (int32_t p = 1; p <= 7; ++p) {
            if (BattleUnitPtr u = core().getCreatureInPos(teamIndex, p); u && !u->isDead()) {
                u->procDead(true, false);
            }
        }
    }

    std::unique_ptr<HeadlessBattle> battle;
    std::unique_ptr<TestDisplay> display;
};

// The 5-against-5 battle of heroes 101-105 and monsters 201-205, started, before its first
// fighting step.
struct StartedFight : TestBattle {
    StartedFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) { startFight(); }
};

// A buff of one effect on a unit, from `caster`, lasting far longer than any test.
inline BattleBuffPtr giveBuff(TestBattle& b, int64_t holder, int64_t caster, int32_t buffId, int32_t effectType,
                              std::vector<int32_t> args, int32_t combine = 5, int32_t maxLevel = 0) {
    SkillBuffData d;
    d.m_buffId = buffId;
    d.m_type = 1;
    d.m_combintype = combine;
    d.m_maxLevel = maxLevel;
    d.m_duration_type = 1;
    d.m_duration_time = 1000000;
    d.m_interval = 1000000;
    d.m_skilleffectData.m_types[0] = effectType;
    d.m_skilleffectData.m_argsList[0] = std::move(args);
    auto buff = std::make_shared<BattleBuff>(b.unit(holder), &b.unit(caster), d, true);
    b.unit(holder).buffMgr().addBuff(buff, &b.unit(caster));
    return buff;
}

// Stuns every unit of the 5-against-5 battle, so steps change nothing but what a test starts.
inline void stunAll(TestBattle& b) {
    for (int64_t id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) {
        giveBuff(b, id, id, 990, 11, {});
    }
}

} // namespace kt::testing
