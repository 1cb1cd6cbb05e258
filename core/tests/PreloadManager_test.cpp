/*
 * Drives PreloadManager through its queues, its combined percent and its clearing, with effects
 * and model loading replaced by hooks. The fixture keeps the effects it makes and the model
 * callbacks it receives, so a test decides when progress or a finish arrives. Templates instead go
 * through the asset code, from a bundle the test writes.
 */
#include "core/preload/PreloadManager.h"
#include "core/testing/AssetsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace kt {
namespace {

using testing::AssetsTest;
using testing::bundleBytes;

// Stands in for an effect; percent can be changed after queuing, and collected counts how often
// its template was let go.
class FakeEffect final : public IPreloadEffect {
public:
    FakeEffect(int32_t id, int32_t p) : id(id), percent(p) {}
    int32_t effectId() const override { return id; }
    int32_t loadPercent() const override { return percent; }
    void setEffectBaseResourceGC() override { ++collected; }
    int32_t id;
    int32_t percent;
    int collected = 0;
};

class PreloadTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        PreloadHooks::reset();
        PreloadServices& h = PreloadHooks::get();
        h.preCacheEffect = [this](int32_t id) {
            auto e = std::make_shared<FakeEffect>(id, 0);
            made.push_back(e);
            return e;
        };
        // Only stores the callbacks and calls none, so a model load stays open until the test ends
        // it.
        h.preLoadModelsWithRide = [this](const std::vector<ModelPreLoadWithRide>& list, PreloadServices::FinCall fin,
                                         PreloadServices::ProcessCall progress) {
            modelRequests.push_back(list.size());
            modelFinish = std::move(fin);
            modelProgress = std::move(progress);
        };
        h.vitroEffectId = [](int32_t vitro) { return vitro == 7 ? 700 : 0; };
        // With type 26 the model id is ten times the first argument, so 88 gives 880; other types
        // and empty arguments give 0, meaning no model.
        h.skillEffectModelId = [](int32_t type, const std::vector<int32_t>& args) {
            return type == 26 && !args.empty() ? args[0] * 10 : 0;
        };
        h.routineHost = [this]() -> engine::Behaviour* { return mgr; };
    }
    void TearDown() override {
        pm.reset();
        // The hooks capture this fixture, so they must be dropped before it is destroyed.
        PreloadHooks::reset();
        AssetsTest::TearDown();
    }
    std::vector<int32_t> queuedEffects() const {
        std::vector<int32_t> ids;
        for (const auto& e : pm->effectLoadList()) {
            ids.push_back(e->effectId());
        }
        return ids;
    }

    std::shared_ptr<PreloadManager> pm = std::make_shared<PreloadManager>();
    std::vector<std::shared_ptr<FakeEffect>> made;
    std::vector<size_t> modelRequests;
    PreloadServices::FinCall modelFinish;
    PreloadServices::ProcessCall modelProgress;
};

TEST_F(PreloadTest, CombinedPercentByWhatIsQueued) {
    EXPECT_EQ(pm->getPercent(), 100);
    pm->startLoad();
    EXPECT_EQ(pm->getPercent(), 100);

    struct Case {
        std::vector<int32_t> effectPercents;
        int32_t models; // -1 none queued, else the model progress reported
        int32_t expected;
    };
    // Effects are averaged among themselves first, then with the models as one equal share: two
    // effects at 0 and models at 100 give 50, not 33. Fractions are cut off, so 299 / 3 gives 99
    // and unfinished work doesn't show as 100. A kind that isn't queued doesn't count, so models
    // alone at 40 give 40.
    for (const Case& c : {Case{{50, 100}, -1, 75}, Case{{100, 100, 99}, -1, 99}, Case{{100, 100}, 100, 100},
                          Case{{}, 40, 40}, Case{{0, 0}, 100, 50}, Case{{30}, 0, 15}}) {
        pm->clear();
        int32_t id = 1;
        for (int32_t p : c.effectPercents) {
            pm->addPreLoadEffect(std::make_shared<FakeEffect>(id++, p));
        }
        if (c.models >= 0) {
            pm->preloadModel(9, 0, 0);
        }
        pm->startLoad();
        if (c.models >= 0) {
            modelProgress(c.models);
        }
        EXPECT_EQ(pm->getPercent(), c.expected) << c.effectPercents.size() << " effects, models " << c.models;
    }
    pm->clear();
    EXPECT_EQ(pm->getPercent(), 100);
}

TEST_F(PreloadTest, QueuesOnceByEffectIdButEveryModelEntry) {
    pm->preloadEffectFx(5);
    pm->preloadEffectFx(5);
    EXPECT_EQ(queuedEffects(), std::vector<int32_t>{5});
    pm->preloadModel(3, 0, 0);
    pm->preloadModel(3, 0, 0);
    EXPECT_EQ(pm->loadModelList().size(), 2u);
    pm->addPreLoadPrefab("Prefabs/UI/A.prefab", true);
    // The path alone decides what is a duplicate; a different flag does not queue the template
    // again.
    pm->addPreLoadPrefab("Prefabs/UI/A.prefab", false);
    EXPECT_EQ(pm->loadList().size(), 1u);
}

TEST_F(PreloadTest, SkillQueuesItsEffectsModelsAndNotItsCastEffect) {
    PreloadSkill s;
    s.m_sing_fx = "0";
    s.m_hit_fx = "12";
    s.m_buffid = 40;
    s.m_buffDisplayId = 13;
    s.m_buffEffectId = 41;
    s.m_buffHasEffectData = true;
    s.m_firstEffectType = 26;
    s.m_firstEffectArgs = {88, 5};
    s.m_vitro_id = 7;
    pm->preLoadSkill(s);
    // In order: the hit effect 12, the buff's display effect 13, and 700 for projectile 7.
    EXPECT_EQ(queuedEffects(), (std::vector<int32_t>{12, 13, 700}));
    ASSERT_EQ(pm->loadModelList().size(), 1u);
    EXPECT_EQ(pm->loadModelList()[0].p_modeId, 880);
    EXPECT_EQ(pm->loadModelList()[0].p_rideprotoId, 0);
    EXPECT_EQ(pm->loadModelList()[0].p_ridelevel, 0);

    // No buff: neither its display effect nor its model; a projectile without a row adds nothing;
    // an effect id that is not a number is skipped.
    pm->clear();
    PreloadSkill bare;
    bare.m_sing_fx = "x1";
    bare.m_buffDisplayId = 13;
    bare.m_buffEffectId = 41;
    bare.m_buffHasEffectData = true;
    bare.m_firstEffectType = 26;
    bare.m_firstEffectArgs = {88};
    bare.m_vitro_id = 8;
    pm->preLoadSkill(bare);
    EXPECT_TRUE(pm->effectLoadList().empty());
    EXPECT_TRUE(pm->loadModelList().empty());
}

TEST_F(PreloadTest, StartWithOnlyEffectsStartsNothing) {
    pm->preloadEffectFx(5);
    pm->startLoad();
    EXPECT_TRUE(modelRequests.empty());
    EXPECT_EQ(pm->prefabPercent(), 0);
    EXPECT_EQ(pm->modelPercent(), 0);
    // The template and model percents stay at 0, yet the total reaches 100, because only queued
    // kinds are averaged.
    made[0]->percent = 100;
    EXPECT_EQ(pm->getPercent(), 100);
}

TEST_F(PreloadTest, ModelsFinishAndALateFinishAfterClearChangesNothing) {
    pm->preloadModel(3, 1, 2);
    pm->startLoad();
    ASSERT_EQ(modelRequests, std::vector<size_t>{1});
    modelProgress(50);
    EXPECT_EQ(pm->getPercent(), 50);
    // The finish alone brings the load to 100, although the last reported progress was 50.
    modelFinish();
    EXPECT_EQ(pm->getPercent(), 100);

    // The next battle's load does not hear the earlier one.
    auto staleFinish = modelFinish;
    pm->clear();
    pm->preloadModel(4, 0, 0);
    // This start overwrites modelFinish with the new callback, which is why the old one was copied
    // first.
    pm->startLoad();
    staleFinish();
    EXPECT_EQ(pm->modelPercent(), 0);
}

TEST_F(PreloadTest, TemplatesReachHundredOnceEveryOneHasCome) {
    writeSaved("ui.bundle", bundleBytes({{"Prefabs/UI/A.prefab", "{}"}, {"Prefabs/UI/B.prefab", "{}"}}));
    index(R"(<root><resource>
        <r p="Prefabs/UI/A.prefab" b="ui.bundle"/>
        <r p="Prefabs/UI/B.prefab" b="ui.bundle"/>
      </resource><bundle><b f="ui.bundle"/></bundle></root>)");
    // The third name is in neither the index nor the bundle. A template that can't be loaded must
    // still count as done, or the percent would never reach 100.
    for (const char* name : {"Prefabs/UI/A.prefab", "Prefabs/UI/B.prefab", "Prefabs/UI/Missing.prefab"}) {
        pm->addPreLoadPrefab(name);
    }
    pm->startLoad();
    EXPECT_TRUE(runUntil([&] { return pm->getPercent() == 100; }));
    EXPECT_EQ(pm->prefabPercent(), 100);
    // Clearing gives the templates back and lets the effects' templates go.
    pm->preloadEffectFx(5);
    pm->clear();
    EXPECT_EQ(made[0]->collected, 1);
    // After the clear, the template can no longer be found by name.
    EXPECT_EQ(AssetManager::Instance()->getObjectByName("Prefabs/UI/A.prefab"), nullptr);
    EXPECT_EQ(pm->getPercent(), 100);
}

} // namespace
} // namespace kt
