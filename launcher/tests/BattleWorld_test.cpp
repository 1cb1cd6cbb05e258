// A live battle of the client in the world: the battle wiring's hooks over the real asset pipeline,
// the model cache and the world-object registry. The units are world creatures whose models load
// before the fight, with name plates; the camera follows the entrance's leader, who walks with his
// loop sound; the battle takes the course of the same battle without a screen, and leaving takes
// every world object and plate away.
#include "battle/core/HeadlessBattle.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/SchedulerManager.h"
#include "core/testing/AssetsFixture.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "launcher/BattleWiring.h"
#include "tables/tests/FedTables.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/objects/GOBase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace kt::testing {
namespace {

using Statu = BattleMgrStatu;
using CoreStatu = BattleCoreEnums::BattleStatu;

std::string worldFixtureText(const std::string& name) {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/world/tests/fixtures/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A name plate that only says it exists.
struct Plate final : World::BaseCreatureHead {
    void updatePos() override {}
};

class BattleWorldTest : public AssetsTest, public FlowRecorder {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // Sounds have no content here: they load silent.
        engine::PrefabIO::setBlankMode(true);
        ActionActor::registerType();
        World::WorldHooks::reset();
        tables.feed(R"({"model_config": {"1": {"prefab": "hero01/hero01", "scale": 1.0, "height": 1800}}})");
        const std::map<std::string, std::string> assets = {
            {"Prefabs/Creature/hero01/hero01.prefab", worldFixtureText("hero01.prefab")},
            {"Prefabs/Creature/hero01/battle.controller", worldFixtureText("hero01.controller")},
            {"Prefabs/Creature/hero01/normal.controller", worldFixtureText("hero01.controller")},
        };
        writeSaved("battle.bundle", bundleBytes(assets));
        std::string xml = "<root><resource>";
        for (const auto& entry : assets) {
            xml += "<r p=\"" + entry.first + "\" b=\"battle.bundle\"/>";
        }
        xml += "</resource><bundle><b f=\"battle.bundle\"/></bundle></root>";
        index(xml);

        engine::Object::DontDestroyOnLoad(host);
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        scheduler->register_([](int32_t, int32_t) {}, 0, true);
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        Global::install<WorldObjectsManager>();
        cameraObject = engine::GameObject::Create("WorldCamera");
        engine::Object::DontDestroyOnLoad(cameraObject);
        Global::use<CameraManager>().setWorldCamera(cameraObject->AddComponent<engine::Camera>());

        auto& world = World::WorldHooks::get();
        world.createCreatureHead = [this](World::GOBaseCreature* c) -> std::shared_ptr<World::BaseCreatureHead> {
            plated.insert(c->Id);
            return std::make_shared<Plate>();
        };
        world.disposeHead = [this](const std::shared_ptr<World::BaseCreatureHead>&) { ++platesDisposed; };
        world.updateHeads = [this] { ++headUpdates; };

        installFlowHooks();
        wireBattleFlow();
        // The scene and the tables are the test's: what is under test is what the wiring does with
        // the units.
        auto& fs = Services<BattleFlowServices>::get();
        fs.battleTables = [] { return contentTables(); };
        fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
            const MapLayout* l = contentLayouts().find(mapId);
            return l ? std::optional<MapLayout>(*l) : std::nullopt;
        };
        loadAtOnce(fs);
        mgr = BattleManager::Instance();
    }
    void TearDown() override {
        if (mgr) {
            mgr->cleanBattle();
            mgr->doClean();
            mgr.reset();
        }
        Global::use<CameraManager>().stopFollow();
        Global::get<WorldObjectsManager>()->clear();
        Global::slot<WorldObjectsManager>().reset();
        WorldObjectsManager::Instance()->doClean();
        ModelCacheManager::resetInstance();
        resetFlowHooks();
        World::WorldHooks::reset();
        tables.clear();
        AssetsTest::TearDown();
        // The resets above emptied what the launcher's wiring had installed for the later tests.
        wiredServices.restore();
    }
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) {
                return true;
            }
            frame(30.0);
        }
        return pred();
    }
    std::shared_ptr<World::GOBaseCreature> shown(const BattleBaseController& u) {
        return std::dynamic_pointer_cast<World::GOBaseCreature>(
            Global::get<WorldObjectsManager>()->getObjectInWorld(u.id()));
    }

    SavedServices wiredServices; // before the set-up's resets
    Proto::testing::FedTables tables;
    SchedulerManager* scheduler = nullptr;
    engine::GameObject* cameraObject = nullptr;
    std::shared_ptr<BattleManager> mgr;
    std::set<int64_t> plated;
    int platesDisposed = 0;
    int headUpdates = 0;
};

TEST_F(BattleWorldTest, ALiveBattleIsShownByWorldCreaturesAndTakesTheCourseOfOneNobodyWatches) {
    BattleInput in = battleInput("battle_plain.json");
    in.type = BattleType::FEILD_1V1;
    mgr->createBattle(initMessage(in));
    ASSERT_EQ(mgr->m_statu, Statu::CREATING);
    WorldObjectsManager& objects = *Global::get<WorldObjectsManager>();
    // The models load over frames, and the battle waits for them.
    frame(30.0);
    EXPECT_EQ(mgr->m_statu, Statu::CREATING);
    EXPECT_LT(objects.worldCount(), 10u);
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::FIGHTING; }, 200));
    EXPECT_EQ(objects.creatingCount(), 0u);
    ASSERT_EQ(objects.worldCount(), 10u);

    // Each unit is a world creature over the unit's own bag, its model built, standing where the
    // unit stands, with its plate.
    BattleCore& core = *mgr->p_BattleCore;
    core.unitsInStepOrder([&](const BattleBaseController& u) {
        auto o = shown(u);
        ASSERT_TRUE(o) << u.id();
        EXPECT_EQ(o->p_Data, u.p_creature->p_Data);
        ASSERT_TRUE(o->p_Model && o->p_Model->p_ModelNode()) << u.id();
        EXPECT_EQ(o->getLocation(), u.p_creature->getLocation()) << u.id();
        EXPECT_TRUE(plated.count(u.id())) << u.id();
    });

    // The entrance: the camera follows the attacking leader, who walks with the loop sound.
    ASSERT_EQ(core.Statu(), CoreStatu::PLAYSHOW);
    const BattleBaseController& leader = *core.getTeamInfo(1)->getMember(5);
    EXPECT_TRUE(Global::use<CameraManager>().isFollowing());
    frame(30.0);
    ASSERT_EQ(core.Statu(), CoreStatu::PLAYSHOW);
    EXPECT_EQ(shown(leader)->m_LastSoundFile, std::optional<std::string>("walk"));
    ASSERT_TRUE(runUntil([&] { return core.Statu() == CoreStatu::BATTLE; }, 200));
    EXPECT_FALSE(Global::use<CameraManager>().isFollowing());
    EXPECT_EQ(shown(leader)->m_LastSoundFile, std::nullopt);
    EXPECT_GT(headUpdates, 0);

    // The fight moves the world creatures with the units.
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::ENDSHOW; }, 20000));
    core.unitsInStepOrder([&](const BattleBaseController& u) {
        if (auto o = shown(u)) {
            EXPECT_EQ(o->getLocation(), u.p_creature->getLocation()) << u.id();
        }
    });
    auto headless = runHeadlessBattle(contentTables(), contentLayouts(), coreFixture("battle_plain.json"), true);
    ASSERT_TRUE(headless) << headless.error().describe();
    EXPECT_EQ(mgr->digest().hex(), headless->digest);
    EXPECT_EQ(mgr->digest().steps(), headless->steps);

    // Leaving takes every world object and plate away.
    mgr->cleanBattle();
    EXPECT_EQ(objects.worldCount(), 0u);
    EXPECT_EQ(objects.creatingCount(), 0u);
    EXPECT_EQ(platesDisposed, static_cast<int>(plated.size()));
}

} // namespace
} // namespace kt::testing
