// A battle loads what it will show before its fight starts: the battle wiring over the real asset
// pipeline (the shipped content's effects, models and sounds, loaded loose, blank where the
// content has none), the pooled effects, the model cache and the sound cache. The battle is the
// shipped tables' with a summoning and a transforming skill added (the content has neither); its
// units carry the content's flying, burning and sheep-curse skills, and its defence has a second
// wave with a model and a skill of its own. The summoned wolf joins in the middle of the fight
// with a howl of its own, which no unit of the battle's teams has.
#include "battle/core/BattleTables.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/assets/PathManager.h"
#include "core/preload/PreloadManager.h"
#include "core/sound/SoundManager.h"
#include "core/testing/AssetsFixture.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/testing/SourcePaths.h"
#include "launcher/BattleWiring.h"
#include "tables/tests/FedTables.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/objects/GOBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kt::testing {
namespace {

using Statu = BattleMgrStatu;

// The effects the battle's skills show: 1 the hits, the arrows' flight and the stun's display;
// 2001 to 2003 the fire bolt's flight, chant and burn, which only the second wave's leader casts;
// 100006 and 100007 the birth and the end of a summon, and 100010 the summoned wolf's howl.
const std::vector<int32_t> PRELOADED_EFFECTS = {1, 2001, 2002, 2003, 100006, 100007, 100010};
// The sheep of the curse, the summoned wolf, the shape a unit is turned into, the second wave's
// leader; none of them is a model of the first wave.
const std::multiset<int32_t> PRELOADED_MODELS = {301, 3, 4, 2};
// The stunning volley's cast and the wolf's howl (not in the content: they load silent), the fire
// bolt's hit and chant.
const std::vector<std::string> PRELOADED_SOUNDS = {"skill_volley", "wolf_howl", "fire_hit", "fire_sing"};

struct SilentPlate final : World::BaseCreatureHead {
    void updatePos() override {}
};

class BattlePreloadTest : public AssetsTest, public FlowRecorder {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::Application::setResourcesPath(contentDir());
        engine::PrefabIO::setBlankMode(true);
        ActionActor::registerType();
        World::WorldHooks::reset();
        feedTables();

        engine::Object::DontDestroyOnLoad(host);
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        scheduler->register_([](int32_t, int32_t) {}, 0, true);
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        Global::install<WorldObjectsManager>();
        Global::install<PreloadManager>();
        cameraObject = engine::GameObject::Create("WorldCamera");
        engine::Object::DontDestroyOnLoad(cameraObject);
        Global::use<CameraManager>().setWorldCamera(cameraObject->AddComponent<engine::Camera>());
        World::WorldHooks::get().createCreatureHead =
            [](World::GOBaseCreature*) -> std::shared_ptr<World::BaseCreatureHead> {
            return std::make_shared<SilentPlate>();
        };
        World::WorldHooks::get().disposeHead = [](const std::shared_ptr<World::BaseCreatureHead>&) {};
        World::WorldHooks::get().updateHeads = [] {};

        installFlowHooks();
        wireBattleFlow();
        // The battle reads the loaded tables, as the client's battles do; the map is the test's.
        auto& fs = BattleFlowHooks::get();
        fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
            const MapLayout* l = contentLayouts().find(mapId);
            return l ? std::optional<MapLayout>(*l) : std::nullopt;
        };
        loadAtOnce(fs);
        // What the loading bar reads of the preload, read by read.
        fs.preloadPercent = [this, real = fs.preloadPercent] {
            const int32_t p = real();
            preloadReads.push_back(p);
            loadedAtRead.push_back(everythingLoaded());
            return p;
        };
        fs.setLoadingPercent = [this](int32_t p) { shown.push_back(p); };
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
        Global::slot<PreloadManager>().reset();
        PreloadManager::Instance()->doClean();
        ModelCacheManager::resetInstance();
        resetFlowHooks();
        World::WorldHooks::reset();
        tables.clear();
        AssetsTest::TearDown();
        wiredServices.restore();
    }
    // The shipped tables the battle and the world read, with the fixture's rows added.
    void feedTables() {
        auto rows = engine::parseJson(readText(fixturesDir() + "/battle_preload_tables.json"));
        ASSERT_TRUE(rows) << rows.error().message;
        std::vector<std::string> names = BattleTables::names();
        names.insert(names.end(), {"effect_display_proto", "model_config"});
        engine::JsonValue doc = engine::JsonValue::object();
        for (const std::string& name : names) {
            auto table = engine::parseJson(readText(contentDir() + "/GameData/" + name + ".bytes"));
            ASSERT_TRUE(table) << name << ": " << table.error().message;
            if (const engine::JsonValue* extra = rows->get(name)) {
                for (const auto& [id, row] : extra->members()) {
                    table->set(id, row);
                }
            }
            doc.set(name, std::move(*table));
        }
        tables.feed(engine::toJsonText(doc));
    }
    void startLive() {
        auto in = readBattleInput(readText(fixturesDir() + "/battle_preload.json"), BattleTables::fromLoaded());
        ASSERT_TRUE(in) << in.error().describe();
        in->type = BattleType::FEILD_1V1;
        mgr->createBattle(initMessage(*in));
        ASSERT_EQ(mgr->m_statu, Statu::CREATING);
    }
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) {
                return true;
            }
            frame(30.0);
        }
        return pred();
    }
    PreloadManager& preload() { return *Global::get<PreloadManager>(); }
    // The models the cache built and keeps for a later user, by model id.
    static std::multiset<int32_t> builtForLater() {
        std::multiset<int32_t> ids;
        for (const auto& e : *Global::use<ModelCacheManager>().entries()) {
            if (!e.isUse && e.model && e.model->p_ModelNode()) {
                ids.insert(e.model->p_modelId);
            }
        }
        return ids;
    }
    static bool everythingLoaded() {
        const std::multiset<int32_t> built = builtForLater();
        return std::includes(built.begin(), built.end(), PRELOADED_MODELS.begin(), PRELOADED_MODELS.end()) &&
               std::all_of(PRELOADED_EFFECTS.begin(), PRELOADED_EFFECTS.end(),
                           [](int32_t id) { return pooled(id) > 0; });
    }
    static int32_t pooled(int32_t effectId) { return Global::use<EffectManager>().getEffectCachedFinishNum(effectId); }

    SavedServices wiredServices; // before the set-up's resets
    Proto::testing::FedTables tables;
    SchedulerManager* scheduler = nullptr;
    engine::GameObject* cameraObject = nullptr;
    std::shared_ptr<BattleManager> mgr;
    std::vector<int32_t> preloadReads;
    // Whether the asset layer held all of the battle's effects and later models at each read.
    std::vector<bool> loadedAtRead;
    std::vector<int32_t> shown;
};

TEST_F(BattlePreloadTest, TheFightStartsOnceEverythingItWillShowHasLoaded) {
    startLive();
    // Queued while the battle was prepared, loading from the next frames.
    EXPECT_EQ(preload().loadModelList().size(), PRELOADED_MODELS.size());
    for (int32_t id : PRELOADED_EFFECTS) {
        EXPECT_EQ(pooled(id), 0) << id;
    }

    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::FIGHTING; }));
    // What the asset layer holds now: every effect parked in the pool, every model built in the
    // cache for the unit that will take it, every sound in the sound cache.
    for (int32_t id : PRELOADED_EFFECTS) {
        EXPECT_GE(pooled(id), 1) << "effect " << id;
    }
    EXPECT_EQ(builtForLater(), PRELOADED_MODELS);
    for (const std::string& sound : PRELOADED_SOUNDS) {
        EXPECT_TRUE(Global::use<SoundManager>().isCached(sound)) << sound;
    }

    // The bar's preload share grew with the loads and was full exactly when all had loaded.
    ASSERT_GE(preloadReads.size(), 2u);
    EXPECT_LT(preloadReads.front(), 100);
    EXPECT_EQ(preloadReads.back(), 100);
    EXPECT_TRUE(std::is_sorted(preloadReads.begin(), preloadReads.end()));
    for (size_t i = 0; i < preloadReads.size(); ++i) {
        EXPECT_EQ(preloadReads[i] == 100, loadedAtRead[i]) << "read " << i << ": " << preloadReads[i];
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](int32_t p) { return p > 50 && p < 100; }));

    // The start let the preload go: its lists are empty, and the effects' templates no longer
    // hold their base resources.
    EXPECT_TRUE(preload().effectLoadList().empty());
    EXPECT_TRUE(preload().loadModelList().empty());
    EXPECT_EQ(preload().getPercent(), 100);
    for (const char* fx : {"fx_hit_01", "fx_fire_bolt", "fx_fire_sing", "fx_burn"}) {
        const engine::Object* t = AssetManager::Instance()->getObjectByName(PathManager::getEffectPath(fx));
        ASSERT_TRUE(t) << fx;
        ASSERT_TRUE(AssetManager::findObjInfo(t)) << fx;
        EXPECT_FALSE(AssetManager::findObjInfo(t)->BaseResourceHold) << fx;
    }
}

TEST_F(BattlePreloadTest, AReplayPreloadsAgainAndLeavingWhileLoadingLetsEverythingGo) {
    startLive();
    ASSERT_TRUE(runUntil([&] { return mgr->m_statu == Statu::FIGHTING; }));

    // The re-run of the battle just fought loads its later models anew.
    preloadReads.clear();
    mgr->createBattleReply();
    ASSERT_EQ(mgr->m_statu, Statu::CREATING);
    EXPECT_EQ(preload().loadModelList().size(), PRELOADED_MODELS.size());
    EXPECT_FALSE(preload().effectLoadList().empty());
    frame(30.0);
    ASSERT_EQ(mgr->m_statu, Statu::CREATING);
    ASSERT_FALSE(preloadReads.empty());
    EXPECT_LT(preloadReads.back(), 100);

    // Left half loaded: nothing stays queued, and the loads that come late change nothing.
    mgr->leaveBattle();
    EXPECT_TRUE(preload().effectLoadList().empty());
    EXPECT_TRUE(preload().loadModelList().empty());
    frames(60, 30.0);
    EXPECT_EQ(preload().modelPercent(), 0);
    EXPECT_EQ(preload().getPercent(), 100);
}

} // namespace
} // namespace kt::testing
