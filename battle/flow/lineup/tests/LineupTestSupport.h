/*
 * Gives the line-up tests a complete small world and a fixture that builds it before each test and
 * takes it down afterwards. The world fills the line-up's hooks with lambdas that read its own
 * members or record calls in them, so a test sets up a case by changing those members and checks
 * it by reading the recordings. The fixture turns plain lists of ids into server messages, passes
 * them to the manager's receive methods, and reads the resulting state back through the manager's
 * data. The hooks point into the world, so they have to be installed first and removed before it
 * goes.
 */
#pragma once
// The line-up's tests: a fresh registry and log, the hero and skill tables of a small fixture, a
// hero store and a lord given through the line-up's hooks, the package's texts, the line-up manager,
// and makers of the server's line-up messages.
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "protocol/line_up.h"
#include "protocol/skill.h"
#include "tables/skill_college.h"
#include "tables/tests/FedTables.h"
#include "ui/grid/GridRegistration.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

// The lord, and heroes by the positions their prototypes allow: 11 and 12 front, 21 and 22 back,
// 31 and 32 anywhere, 41 only at position 1 (an unknown kind).
constexpr int64_t LORD = 9001;
// FRONT_A to ODD are keys of the hero store, and LineupWorld::install ties each one to a prototype
// row: 11 and 12 to 501, 21 and 22 to 502, 31 and 32 to 503, 41 to 504.
constexpr int64_t FRONT_A = 11, FRONT_B = 12, BACK_A = 21, BACK_B = 22, ALL_A = 31, ALL_B = 32, ODD = 41;
// No hero is stored under this id, so the heroData hook answers it with nullptr.
constexpr int64_t STRANGER = 777;

// Skills 101 and 102 share level 1, 103 has level 2 and 104 has level 7, so a lookup by level can
// find two skills, one or none. There are six skill slots.
inline const char* LINEUP_TABLES = R"({
  "servant_hero_proto": {
    "501": {"name": "Front", "pos": 1, "headicon": "head_front"},
    "502": {"name": "Back", "pos": 2, "headicon": "head_back"},
    "503": {"name": "Any", "pos": 3, "headicon": "head_any"},
    "504": {"name": "Odd", "pos": 7, "headicon": "head_odd"}
  },
  "lord_hero_proto": {"10001": {"res_id": 3001, "iconId": 5}},
  "skill_slot_proto": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}, "6": {}},
  "skill_proto": {"101": {"icon": "sk101"}, "102": {"icon": "sk102"}, "103": {"icon": "sk103"},
                  "104": {"icon": "sk104"}},
  "skill_school_proto": {"101": {"level": 1}, "102": {"level": 1}, "103": {"level": 2}, "104": {"level": 7}}
})";

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// only in what the caller makes of the text.
inline std::string contentText(const std::string& relative) {
    std::ifstream in(kt::testing::contentDir() + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The tables, the hero store, the lord and the recorders of the line-up's hooks, installed and
// cleared by the fixture that holds it.
struct LineupWorld {
    // The resets come first, because a reset after the lambdas are set would drop them again. The
    // lambdas capture this, so the world must stay at the same address until clear() has run.
    void install() {
        engine::Camera::registerTypes();
        registerGridComponents();
        LineupHooks::reset();
        resetUIServices();
        shippedTexts.emplace();
        tables.feed(LINEUP_TABLES);
        addHero(FRONT_A, "501");
        addHero(FRONT_B, "501");
        addHero(BACK_A, "502");
        addHero(BACK_B, "502");
        addHero(ALL_A, "503");
        addHero(ALL_B, "503");
        addHero(ODD, "504");
        lord = std::make_shared<World::BaseData>();
        lord->init(AttrKeyDefine::ATTR_ID, World::AttrValue(LORD));
        lord->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(std::string("10001")));
        auto& h = LineupHooks::get();
        h.lordId = [] { return LORD; };
        // The store is searched at the time of the call, so heroes a test adds or erases after
        // set-up are seen. An unknown id gives nullptr and leaves the map unchanged, which
        // operator[] would not.
        h.heroData = [this](int64_t id) -> World::BaseDataPtr {
            auto it = heroes.find(id);
            return it == heroes.end() ? nullptr : it->second;
        };
        h.lordData = [this] { return lord; };
        h.lordActiveSkills = [this] { return lordSkills; };
        // Keeps the order of lordSkills and drops ids without a school row. With lordSkills {103,
        // 101, 102}, level 1 gives {101, 102} and level 3 gives an empty list.
        h.lordActiveSkillsByLevel = [this](int32_t level) {
            std::vector<int32_t> out;
            for (int32_t id : lordSkills) {
                const auto* row = Proto::skill_school_proto::Instance().Find(static_cast<int64_t>(id));
                if (row && row->level == level) {
                    out.push_back(id);
                }
            }
            return out;
        };
        // Asks through the installed hook and not through this world, so a test that replaces
        // lordActiveSkillsByLevel changes this answer as well.
        h.hasLordActiveSkill = [](int32_t level) { return !LineupHooks::get().lordActiveSkillsByLevel(level).empty(); };
        h.refreshMainTip = [this](const std::string& key) { mainTips.push_back(key); };
        h.nextGuide = [this] { ++guideSteps; };
        // Recorded as one line of text, for example "updateFieldInfo 2 11 attrs" for hero 11 at
        // index 2. The suffix tells only that a list was passed, not what it held, and an empty
        // list counts too.
        h.updateFieldInfo = [this](const qz_net::field& f, const std::vector<qz_net::kvobject>* attrs) {
            calls.push_back("updateFieldInfo " + std::to_string(f.index) + " " + std::to_string(f.heroid) +
                            (attrs ? " attrs" : ""));
        };
        h.updateRoleTip = [this](int32_t type) { calls.push_back("updateRoleTip " + std::to_string(type)); };
        // Saved before the recorders are added, so that clear() puts back the sets as they were
        // without them.
        putBackSkillSets = saveDefenceSkillSets();
        for (auto mode : DefenceSkillSets::modes()) {
            // The recorder is the same for each mode and notes only the slot, so a test cannot
            // tell from calls which mode the change belonged to.
            DefenceSkillSets::add(mode, [this](const qz_net::slot_skill& s) {
                calls.push_back("changeEquipSkill " + std::to_string(s.slot));
            });
        }
    }
    // The check and the nullptr make the restore happen once per install, and let clear() run on a
    // world that was never installed.
    void clear() {
        if (putBackSkillSets) {
            putBackSkillSets();
            putBackSkillSets = nullptr;
        }
        // The hooks hold a pointer to this world, so they must be gone before it is destroyed.
        LineupHooks::reset();
        shippedTexts.reset();
        resetUIServices();
        tables.clear();
    }
    // The attributes are the id, the prototype id as text and a name made from the id, such as
    // "hero11". Adding an id that is already stored replaces its entry.
    void addHero(int64_t id, const std::string& proto) {
        auto b = std::make_shared<World::BaseData>();
        b->init(AttrKeyDefine::ATTR_ID, World::AttrValue(id));
        b->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(proto));
        b->init(AttrKeyDefine::ATTR_NAME, World::AttrValue(std::string("hero") + std::to_string(id)));
        heroes[id] = std::move(b);
    }

    Proto::testing::FedTables tables;
    // The package's texts, as a player reads them.
    std::optional<ShippedTexts> shippedTexts;
    std::map<int64_t, World::BaseDataPtr> heroes;
    World::BaseDataPtr lord;
    // Empty after install: a test that needs lord skills fills it, and the hooks see the change at
    // their next call.
    std::vector<int32_t> lordSkills;
    std::vector<std::string> mainTips;
    std::vector<std::string> calls;
    int guideSteps = 0;
    std::function<void()> putBackSkillSets;
};

// The line-up window's layout and the common title bar, read from the content.
struct LineupLayouts {
    // A failed ASSERT_TRUE leaves only this method, and the calling test goes on unless it checks
    // for the failure. The members are set after both files have parsed, so a failure never leaves
    // just one of them changed.
    void load() {
        auto wnd = engine::PrefabIO::parse("Prefabs/UI/EmBattle/EmBattleWnd.prefab",
                                           contentText("Prefabs/UI/EmBattle/EmBattleWnd.prefab"));
        ASSERT_TRUE(wnd) << wnd.error().message;
        auto title = engine::PrefabIO::parse("Prefabs/UI/Base/BaseWndTitleNode.prefab",
                                             contentText("Prefabs/UI/Base/BaseWndTitleNode.prefab"));
        ASSERT_TRUE(title) << title.error().message;
        layout = *wnd;
        titleBar = *title;
    }
    // The pointers do not own the objects: they are good for as long as this struct keeps its two
    // references.
    std::vector<engine::GameObject*> objects() const { return {layout.get(), titleBar.get()}; }
    engine::AssetRef<engine::GameObject> layout;
    engine::AssetRef<engine::GameObject> titleBar;
};

class LineupTest : public CoreTest {
protected:
    // The world is installed before the manager is fetched, so the hooks and tables are in place
    // by the time the manager is first used here.
    void SetUp() override {
        CoreTest::SetUp();
        world.install();
        mgr = EmBattleManager::Instance();
        // Code that looks the manager up through Global then reaches the same object the tests
        // drive through mgr.
        Global::install<EmBattleManager>(mgr);
    }
    // Undoes SetUp in reverse. The manager is cleaned while the world's hooks are still installed,
    // so a hook called during doClean still finds its data. The check on mgr covers a SetUp that
    // stopped before the manager was fetched.
    void TearDown() override {
        Global::slot<EmBattleManager>().reset();
        if (mgr) {
            mgr->doClean();
            mgr.reset();
        }
        world.clear();
        CoreTest::TearDown();
    }

    EmBattleData& data() { return mgr->data(); }
    // The positions 1..4 as the server sends them at start-up.
    void initFields(std::vector<int64_t> heroesByPos) {
        qz_net::field_init_s2c m;
        // The list index counts from 0 and the positions from 1: {11, 0, 21} sends 11 for position
        // 1, 0 for position 2 and 21 for position 3. Position 4 is then not in the message at all.
        for (size_t i = 0; i < heroesByPos.size(); ++i) {
            m.fields.push_back(lineupField(static_cast<int32_t>(i + 1), heroesByPos[i]));
        }
        mgr->recv_field_init_s2c(m);
    }
    // The lord's open slots with their skills (0: empty).
    void initSlots(std::vector<int32_t> skillsBySlot) {
        qz_net::skill_battle_init_s2c m;
        for (size_t i = 0; i < skillsBySlot.size(); ++i) {
            m.lord_battle_skills.push_back(lineupSlot(static_cast<int32_t>(i + 1), skillsBySlot[i]));
        }
        mgr->recv_skill_battle_init_s2c(m);
    }
    // Sends one defence set only. The type is narrowed to uint8_t for the message, so values above
    // 255 would wrap.
    void initDefence(int32_t type, std::vector<int32_t> skillsBySlot) {
        qz_net::defense_skill_init_s2c m;
        qz_net::defense_skill d;
        d.type = static_cast<uint8_t>(type);
        for (size_t i = 0; i < skillsBySlot.size(); ++i) {
            d.skills.push_back(lineupSlot(static_cast<int32_t>(i + 1), skillsBySlot[i]));
        }
        m.skillslist.push_back(d);
        mgr->recv_defense_skill_init_s2c(m);
    }
    std::vector<int64_t> positions() {
        std::vector<int64_t> out;
        for (int32_t p = 1; p <= 4; ++p) {
            out.push_back(data().getHeroIdByfieldId(p));
        }
        return out;
    }
    // Entry 0 of the result is slot 1. The length is the manager's total slot count, so an
    // expected list has to name the empty slots too.
    std::vector<int32_t> slots(int32_t type) {
        std::vector<int32_t> out;
        for (int32_t s = 1; s <= EmBattleData::getTotalSkillSlotNum(); ++s) {
            out.push_back(data().getSkillIdBySlot(s, type));
        }
        return out;
    }

    LineupWorld world;
    // These references let tests write calls or heroes without going through world. They must stay
    // declared after it, because members are initialised in the order of declaration.
    Proto::testing::FedTables& tables = world.tables;
    std::map<int64_t, World::BaseDataPtr>& heroes = world.heroes;
    std::vector<int32_t>& lordSkills = world.lordSkills;
    std::vector<std::string>& mainTips = world.mainTips;
    std::vector<std::string>& calls = world.calls;
    int& guideSteps = world.guideSteps;
    std::shared_ptr<EmBattleManager> mgr;
};

} // namespace kt::testing
