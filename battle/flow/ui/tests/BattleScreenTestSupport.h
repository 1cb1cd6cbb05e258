/*
 * Gives the battle screen tests a scene to run in and a log to check. A test sets the plain fields
 * of a fake battle view, builds a layout from a content or fixture file, and lets the screen read
 * that view through its overrides. Hooks set in SetUp answer the screen's questions from the
 * fixture's flags and write what it asks for into one shared list of strings, in the order it
 * happened. Since those hooks hold the fixture's address, TearDown resets them and takes the view
 * away before the fixture's members are destroyed.
 */
#pragma once
// Battle screen tests: the screen's own layouts from the content (and the side panels' fixtures),
// a battle view the test sets, the package's texts as a player reads them, and the
// tutorial, tips, unlocks and asset releases recorded.
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/SchedulerManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UISystem.h"
#include "tables/tests/FedTables.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/UIServices.h"
#include "world/camera/CameraManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

// The battle as the screen reads it, set by the test.
class FakeBattleScreen final : public BattleScreenView {
public:
    BattleType type = BattleType::FEILD_1V1;
    ReplayType replay = ReplayType::NULL_TYPE;
    bool lookOnly = false;
    bool canQuit = true;
    bool fighting = true;
    bool core = true;
    int32_t time = 0;
    BattleStatu statu = BattleStatu::BATTLE;
    bool boss = false;
    // Reaches the screen only while boss is true, so a test ends a boss wave by clearing the flag
    // and can keep the bag to inspect its listeners.
    World::BaseDataPtr bossBag;
    std::vector<int32_t> skills;
    std::map<int32_t, int32_t> uses;
    std::map<int32_t, bool> disabled;
    bool canSet = true;
    // Handed back by every castSkill call, whatever the skill.
    int32_t castAnswer = 0;
    int32_t lordTeam = 1;
    std::vector<BattleFlowData::LoaderInfo> leaders;
    std::vector<int32_t> attackIds;
    std::vector<int32_t> defenceIds;
    std::map<int32_t, std::vector<TeamUnit>> teams;
    // Every cast asked for: (skill id, pre-set), and every auto switch.
    std::vector<std::pair<int32_t, bool>> casts;
    std::vector<bool> autoSwitches;

    BattleType battleType() const override { return type; }
    ReplayType replayType() const override { return replay; }
    bool isLookOnly() const override { return lookOnly; }
    bool isCanQuit() const override { return canQuit; }
    bool isFighting() const override { return fighting; }
    std::vector<BattleFlowData::LoaderInfo> attackLeaders() const override { return leaders; }
    std::vector<int32_t> attackAddEffectIds() const override { return attackIds; }
    std::vector<int32_t> defenceAddEffectIds() const override { return defenceIds; }
    bool hasCore() const override { return core; }
    int32_t battleTime() const override { return time; }
    BattleStatu coreStatu() const override { return statu; }
    bool isBossBattle() const override { return boss; }
    // A bag set without the flag is reported as no boss at all, so the flag and the data cannot
    // disagree.
    World::BaseDataPtr bossData() const override { return boss ? bossBag : nullptr; }
    std::vector<int32_t> lordSkillIds() const override { return skills; }
    int32_t lordTeamIndex() const override { return lordTeam; }
    bool isCanSetSkill() const override { return canSet; }
    // Records the request before answering, so a cast that is answered with a refusal is in the
    // list as well.
    int32_t castSkill(int32_t skillId, bool isPre) override {
        casts.emplace_back(skillId, isPre);
        return castAnswer;
    }
    // A skill missing from the map is enabled. An entry of false means the same as no entry.
    bool isDisableSkill(int32_t skillId) const override {
        auto it = disabled.find(skillId);
        return it != disabled.end() && it->second;
    }
    // A skill missing from the map has one use left, so a used-up skill must be entered with an
    // explicit 0.
    int32_t skillUseTimes(int32_t skillId) const override {
        auto it = uses.find(skillId);
        return it == uses.end() ? 1 : it->second;
    }
    void setAIAutoSkill(bool isAuto) override { autoSwitches.push_back(isAuto); }
    // The list is a copy, but its units share the test's data bags: an update on a bag after the
    // panel is built still reaches the panel's listeners.
    std::vector<TeamUnit> teamUnits(int32_t teamIndex) const override {
        auto it = teams.find(teamIndex);
        return it == teams.end() ? std::vector<TeamUnit>{} : it->second;
    }
};

// A path that cannot be opened gives an empty string and no error here.
inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class BattleScreenTest : public CoreTest {
protected:
    // The resets come before the hooks are filled in; run later, they would wipe the recorders
    // this method installs.
    void SetUp() override {
        CoreTest::SetUp();
        engine::ui::registerComponents();
        engine::ui::Screen::setSize(1136, 640);
        engine::PrefabIO::setBlankMode(false);
        resetUIServices();
        BattleScreenHooks::reset();
        BattleFlowHooks::reset();
        auto& ui = Services<UIServices>::get();
        shippedTexts.emplace();
        // Reads the flag at the time of the call, so a test may change guiding after SetUp. The
        // hooks for autoOpen and autoRemembered work the same way.
        ui.getIsGuiding = [this] { return guiding; };
        ui.execuitNextGuide = [this] { calls.push_back("guide.next"); };
        ui.HideCurGuideShow = [this] { calls.push_back("guide.hide"); };
        ui.ShowCurGuideShow = [this] { calls.push_back("guide.show"); };
        auto& assets = Services<UIAssets>::get();
        assets.release = [this](const std::string& name) { calls.push_back("release " + name); };
        // Drops the callback, so a resource asked for here never arrives. Tests hand the templates
        // over themselves.
        assets.getResource = [](const std::string&, AssetLoaded) {};
        auto& sh = BattleScreenHooks::get();
        sh.flyTip = [this](const std::string& key) { calls.push_back("tip " + key); };
        // Feature 11 alone follows autoOpen; every other id is reported as closed.
        sh.getFuncIsopen = [this](int32_t id) { return id == 11 && autoOpen; };
        // Gives the same answer as getFuncIsopen but leaves a "check" entry, which lets a test
        // tell a click's check from a silent query.
        sh.checkandFlyTip = [this](int32_t id) {
            calls.push_back("check " + std::to_string(id));
            return id == 11 && autoOpen;
        };
        sh.setAutoBattleTag = [this](int32_t tag) { calls.push_back("autoTag " + std::to_string(tag)); };
        BattleFlowHooks::get().getAutoBattleOpen = [this] { return autoRemembered; };
        BattleFlowHooks::get().openWindow = [this](const std::string& name, const Args&) {
            calls.push_back("open " + name);
        };
        setBattleScreen(&view);
        tables.feed(R"({"skill_proto": {"101": {"icon": "skill_fire"}, "102": {"icon": "skill_ice"},
                                        "103": {"icon": "skill_wind"}}})");
        engine::GameObject* host = engine::GameObject::Create("GameStart");
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
    }

    // The screen pointer goes first because it points at a member of this fixture. The base class
    // is torn down last, after everything built on top of it.
    void TearDown() override {
        setBattleScreen(nullptr);
        UIParticleEffectManager::dropInstance();
        templates.clear();
        BattleScreenHooks::reset();
        BattleFlowHooks::reset();
        ScenarioHooks::reset();
        shippedTexts.reset();
        resetUIServices();
        CoreTest::TearDown();
    }

    // A copy of the content's layout (or a fixture of this folder) under a fresh root.
    engine::GameObject* instantiate(const std::string& path, const std::string& text) {
        auto t = engine::PrefabIO::parse(path, text);
        EXPECT_TRUE(t) << path << ": " << (t ? "" : t.error().message);
        if (!t) {
            return nullptr;
        }
        // Holds a reference to the parsed template until TearDown, beyond the moment its copy is
        // made.
        templates.push_back(*t);
        return engine::Instantiate(t->get());
    }
    // Reads the shipped layout, so positions and sizes checked on it are those of the content
    // itself.
    engine::GameObject* contentLayout(const std::string& name) {
        return instantiate("Prefabs/UI/" + name + ".prefab",
                           readWholeFile(kt::testing::contentPath("Prefabs/UI/" + name + ".prefab")));
    }
    engine::GameObject* fixtureLayout(const std::string& name) {
        return instantiate(name + ".prefab",
                           readWholeFile(std::string(KT_SOURCE_DIR) + "/battle/tests/fixtures/" + name + ".prefab"));
    }

    // A battle map with the three camera points as the battle root, and a world camera.
    static constexpr engine::Vector3 CAMERA_POINTS[3] = {
        {0.0f, 10.0f, 0.0f}, {30.0f, 10.0f, 40.0f}, {80.0f, 10.0f, 40.0f}};
    // The points are chosen for round numbers: from the first to the second is 30 across and 40
    // deep, a distance of 50, and from the second to the third is 50 along x. The whole path is
    // therefore 100 long.
    engine::Camera* battleMapWithCameraPoints() {
        engine::GameObject* root = engine::GameObject::Create("map");
        engine::GameObject* points = engine::GameObject::Create("MapPoints", root);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* c = engine::GameObject::Create("CameraP" + std::to_string(i + 1), points);
            c->transform()->setPosition(CAMERA_POINTS[i]);
            // The yaw grows by 10 degrees a point (0, 10, 20), so an angle between two points
            // shows how far along the camera is.
            c->transform()->setLocalEulerAngles({30.0f, 10.0f * static_cast<float>(i), 0.0f});
        }
        ScenarioHooks::get().battleRoot = [root] { return root; };
        engine::Camera* cam = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
        Global::use<CameraManager>().setWorldCamera(cam);
        return cam;
    }

    // Matches at the start of an entry only and keeps the order, so back() is the latest call of
    // that kind.
    std::vector<std::string> callsLike(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.rfind(prefix, 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }
    size_t effectsTagged(const std::string& tag) const {
        return Global::use<UIParticleEffectManager>().getUIParticlesByWndName("BattleUI", tag).size();
    }

    FakeBattleScreen view;
    Proto::testing::FedTables tables;
    // One log for all the hooks. Tests that build several screens clear it between cases, or
    // entries of an earlier case would be counted again.
    std::vector<std::string> calls;
    std::vector<engine::AssetRef<engine::GameObject>> templates;
    // The package's texts, as a player reads them.
    std::optional<kt::testing::ShippedTexts> shippedTexts;
    SchedulerManager* scheduler = nullptr;
    bool guiding = false;
    bool autoOpen = true;
    bool autoRemembered = false;
};

} // namespace kt::testing
