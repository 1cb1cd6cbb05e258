// The model cache: matching by id, type and mount, the limit of entries that a release may make,
// preloads that start one model per frame and report their progress, scene models, and what a
// scene change, a quit and an application pause take away.
#include "world/effect/BaseEffect.h"
#include "world/model/ModelCacheManager.h"
#include "world/tests/WorldTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace kt::testing {
namespace {

using World::BaseModel;
using World::BaseModelPtr;
using Type = BaseModel::ModelType;
using ::testing::ElementsAre;

class ModelCacheTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ModelCacheManager::resetInstance();
        cache = &Global::use<ModelCacheManager>();
        cache->start();
    }
    void TearDown() override {
        ModelCacheManager::resetInstance();
        WorldTest::TearDown();
    }
    // Taken from the cache (or new) and built.
    BaseModelPtr take(int32_t id, Type type = Type::BATTLE, int32_t ride = 0) {
        BaseModelPtr m = cache->loadFromCacheOrCreate(id, BaseModel::NO_SCALE, type, ride, 0);
        m->asyncCreateModel([](bool) {});
        runUntil([&] { return !m->IsLoadingModel; }, 20);
        return m;
    }
    ModelCacheManager* cache = nullptr;
};

TEST_F(ModelCacheTest, AReleasedModelIsParkedAndMatchedByIdTypeAndMount) {
    ASSERT_TRUE(cache->modelBox());
    EXPECT_EQ(cache->modelBox()->transform()->position(), engine::Vector3(50000, 50000, 50000));
    BaseModelPtr m = take(1001, Type::BATTLE, 3001);
    cache->release(m);
    EXPECT_EQ(m->p_ModelNode()->parent(), cache->modelBox());
    EXPECT_FALSE(m->p_ModelNode()->activeSelf());

    EXPECT_NE(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 3002, 0), m); // other mount
    EXPECT_NE(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::NORMAL, 3001, 0), m); // other type
    EXPECT_NE(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0), m);    // no mount
    BaseModelPtr again = cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 3001, 0);
    EXPECT_EQ(again, m);
    EXPECT_FLOAT_EQ(again->getScale(), 1.5f); // a NaN scale keeps the table's
    EXPECT_NE(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 3001, 0), m); // in use
    cache->release(m);
    EXPECT_FLOAT_EQ(cache->loadFromCacheOrCreate(1001, 2.0f, Type::BATTLE, 3001, 0)->getScale(), 2.0f);
}

TEST_F(ModelCacheTest, TheLimitCountsEveryEntryButNeverDropsAModelThatCameFromTheCache) {
    std::vector<BaseModelPtr> users;
    for (int i = 0; i < 5; ++i) {
        users.push_back(take(1001));
    }
    for (auto& u : users) {
        cache->release(u);
    }
    ASSERT_EQ(cache->entries()->size(), 5u);
    for (auto& u : users) {
        EXPECT_EQ(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0), u);
    }
    BaseModelPtr extra = take(1001);
    EXPECT_EQ(std::find(users.begin(), users.end(), extra), users.end());
    cache->release(extra);
    EXPECT_TRUE(extra->IsDestroyed); // five entries, all in use: no room
    cache->release(users[0]);
    EXPECT_FALSE(users[0]->IsDestroyed);

    cache->setCachedNum(20);
    BaseModelPtr more = take(1001, Type::NORMAL);
    cache->release(more);
    EXPECT_FALSE(more->IsDestroyed);
    EXPECT_EQ(cache->entries()->size(), 6u);
    cache->setCachedNum(0);
    EXPECT_EQ(cache->cachedLimit(), 5);
    EXPECT_EQ(cache->entries()->size(), 6u);
    cache->release(more); // from the cache: kept over the limit
    EXPECT_FALSE(more->IsDestroyed);
}

TEST_F(ModelCacheTest, AModelReleasedWhileLoadingIsParkedWhenItArrivesAndHandedToNobodyBefore) {
    // The assets come after the user has heard.
    engine::LoadCompletion::set(engine::LoadCompletion::Kind::AfterFrames, 3);
    std::vector<bool> user;
    BaseModelPtr m = cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0);
    // The user lets go once more when it hears, as a user whose model is no longer its own does.
    m->asyncCreateModel([&](bool built) {
        user.push_back(built);
        cache->release(m);
    });
    cache->release(m);
    EXPECT_TRUE(user.empty()); // never inside the release
    // Nobody takes it before it is parked: a late answer to its old user could reach them.
    BaseModelPtr other = cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0);
    EXPECT_NE(other.get(), m.get());
    frame();
    // The user gave it up: this load built nothing for it.
    EXPECT_EQ(user, std::vector<bool>{false});
    EXPECT_TRUE(m->IsLoadingModel);
    frames(4);
    EXPECT_EQ(user.size(), 1u);
    ASSERT_TRUE(m->p_ModelNode());
    EXPECT_EQ(m->p_ModelNode()->parent(), cache->modelBox());
    EXPECT_FALSE(m->p_ModelNode()->activeSelf());
    EXPECT_EQ(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0).get(), m.get());
    engine::LoadCompletion::reset();
}

// A preload's models reach holders while they load. Whatever a holder does with one meanwhile,
// every request it makes is answered once, built or not, and the preload finishes once.
TEST_F(ModelCacheTest, APreloadFinishesOnceAndEveryHolderIsAnsweredOnceWhateverItDoesMidLoad) {
    struct Case {
        const char* what;
        std::vector<int32_t> preload;
        // Once the preload has begun, the holder takes the model of this id and acts; after the
        // preload has finished when `built`.
        int32_t taken;
        bool built;
        std::function<void(const BaseModelPtr&, const std::function<void()>& ask, std::shared_ptr<ModelEffect>&)> act;
        std::vector<bool> heard;
    };
    using Ask = std::function<void()>;
    using Effect = std::shared_ptr<ModelEffect>;
    const Case cases[] = {
        {"destroyed before its assets arrive",
         {1001},
         1001,
         false,
         [](const BaseModelPtr& m, const Ask& ask, Effect&) {
             ask();
             m->onDestroy();
         },
         {false}},
        {"its model effect dropped before the assets arrive",
         {1001},
         0,
         false,
         [](const BaseModelPtr&, const Ask&, Effect& effect) {
             effect = ModelEffect::create(1001, 1, {}, {}, 1.5f, 1.0f);
             ASSERT_TRUE(effect->model() && effect->model()->IsLoadingModel);
             effect.reset(); // its manager went: the model goes with it
         },
         {}},
        {"given back before its assets arrive",
         {1001},
         1001,
         false,
         [this](const BaseModelPtr& m, const Ask& ask, Effect&) {
             ask();
             cache->release(m);
         },
         {false}},
        {"asked twice before its assets arrive",
         {1001},
         1001,
         false,
         [](const BaseModelPtr&, const Ask& ask, Effect&) {
             ask();
             ask();
         },
         {true, true}},
        {"failing inside its request and destroyed before the answer",
         {1001, 4242},
         4242,
         false,
         [](const BaseModelPtr& m, const Ask& ask, Effect&) {
             ask();
             m->onDestroy();
         },
         {false}},
        {"built, asked again and destroyed before the answer",
         {1001},
         1001,
         true,
         [](const BaseModelPtr& m, const Ask& ask, Effect&) {
             ask();
             m->onDestroy();
         },
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache->clearAll();
        int fin = 0;
        std::vector<bool> heard;
        Effect effect;
        cache->preLoadModels(
            c.preload, [&] { ++fin; }, nullptr, Type::BATTLE);
        if (c.built) {
            ASSERT_TRUE(runUntil([&] { return fin == 1; }, 20));
        }
        BaseModelPtr m;
        if (c.taken != 0) {
            m = cache->loadFromCacheOrCreate(c.taken, BaseModel::NO_SCALE, Type::BATTLE, 0, 0);
            const auto& listed = *cache->entries();
            ASSERT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& e) { return e.model == m; }))
                << "the preload's own model";
        }
        c.act(
            m, [&] { m->asyncCreateModel([&](bool b) { heard.push_back(b); }); }, effect);
        EXPECT_TRUE(heard.empty()) << "never inside the request";
        frames(10);
        EXPECT_EQ(fin, 1);
        EXPECT_FALSE(cache->isLoading());
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(ModelCacheTest, APreloadStartsOneModelPerFrameAndReportsItsProgress) {
    std::vector<int32_t> percents;
    int fin = 0;
    cache->preLoadModelsWithRide(
        {{1001, 0, 0}, {1001, 3001, 0}, {150000, 0, 0}}, [&] { ++fin; }, [&](int32_t p) { percents.push_back(p); },
        Type::BATTLE);
    EXPECT_TRUE(cache->isLoading());
    auto loading = [&] {
        int n = 0;
        for (auto& e : *cache->entries()) {
            n += e.model->IsLoadingModel || e.model->p_ModelNode() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(loading(), 1);
    frame();
    EXPECT_EQ(loading(), 2);
    frames(4);
    EXPECT_THAT(percents, ElementsAre(33, 66, 100));
    EXPECT_EQ(fin, 1);
    EXPECT_FALSE(cache->isLoading());
    EXPECT_EQ(cache->getLoadedNum(), 3);
    for (auto& e : *cache->entries()) {
        EXPECT_EQ(e.model->p_ModelNode()->parent(), cache->modelBox());
    }
    EXPECT_EQ(cache->entries()->at(1).model->p_ridemodelId, 200001);
    frames(3);
    EXPECT_EQ(fin, 1);

    // An empty list with a finish answers at once and starts nothing.
    int empty = 0;
    cache->preLoadModels(
        {}, [&] { ++empty; }, nullptr, Type::BATTLE);
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(cache->isLoading());
}

TEST_F(ModelCacheTest, APreloadStillFinishesWhenAModelCannotBeBuiltOrIsAlreadyThere) {
    BaseModelPtr parked = take(1001);
    cache->release(parked);
    std::vector<int32_t> percents;
    int fin = 0;
    cache->preLoadModels(
        {4242, 1001}, [&] { ++fin; }, [&](int32_t p) { percents.push_back(p); }, Type::BATTLE);
    frames(5);
    EXPECT_THAT(percents, ElementsAre(33, 66, 100));
    EXPECT_EQ(fin, 1);
    EXPECT_NE(logText().find("model_config has no row 4242"), std::string::npos);
}

// 4242 has no model_config row (it fails inside the request), 1003's template is not in the
// content (it fails when the load comes back).
TEST_F(ModelCacheTest, AModelThatCannotBeBuiltIsNeverKept) {
    auto ids = [&] {
        std::vector<int32_t> out;
        for (const auto& e : *cache->entries()) {
            out.push_back(e.model->p_modelId);
        }
        return out;
    };
    int fin = 0;
    cache->preLoadModels(
        {4242, 1003, 1001}, [&] { ++fin; }, nullptr, Type::BATTLE);
    frames(6);
    EXPECT_EQ(fin, 1);
    EXPECT_THAT(ids(), ElementsAre(1001));

    for (int32_t id : {4242, 1003}) {
        SCOPED_TRACE(id);
        // Given back after its failure: let go, and the next request gets a fresh model.
        BaseModelPtr failed = take(id);
        ASSERT_FALSE(failed->p_ModelNode());
        cache->release(failed);
        EXPECT_THAT(ids(), ElementsAre(1001));
        EXPECT_NE(cache->loadFromCacheOrCreate(id, BaseModel::NO_SCALE, Type::BATTLE, 0, 0), failed);
    }
    // Given back while it loads, then failing: dropped when its load ends.
    BaseModelPtr loading = cache->loadFromCacheOrCreate(1003, BaseModel::NO_SCALE, Type::BATTLE, 0, 0);
    loading->asyncCreateModel([](bool) {});
    cache->release(loading);
    EXPECT_EQ(ids().size(), 2u);
    frames(3);
    EXPECT_THAT(ids(), ElementsAre(1001));

    // A scene model that cannot be built: its user hears that nothing came, and it is not kept.
    std::vector<engine::GameObject*> shown;
    cache->createForSceneModel(
        4242, [&](engine::GameObject* node) { shown.push_back(node); }, 1.0f, true);
    frames(3);
    EXPECT_THAT(shown, ElementsAre(nullptr));
    EXPECT_TRUE(cache->sceneModels().empty());
    EXPECT_NE(logText().find("scene model 4242 could not be built"), std::string::npos);
    cache->releaseForSceneModel(nullptr); // nothing to let go
}

TEST_F(ModelCacheTest, SceneChangesQuitsAndPausesTakeWhatTheyMay) {
    BaseModelPtr used = take(1001);
    BaseModelPtr fromCache = take(1001);
    cache->release(fromCache);
    BaseModelPtr inUse = cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0);
    ASSERT_EQ(inUse, fromCache);
    cache->release(used);

    // A pause lets the parked model go and leaves the one a user holds.
    cache->ApplicationPauseHook(true);
    EXPECT_TRUE(used->IsDestroyed);
    EXPECT_FALSE(inUse->IsDestroyed);
    ASSERT_EQ(cache->entries()->size(), 1u);
    EXPECT_TRUE(cache->entries()->front().isUse);

    // A scene change takes everything, in use or not.
    cache->clearAll();
    EXPECT_TRUE(inUse->IsDestroyed);
    EXPECT_TRUE(cache->entries()->empty());

    // After the quit every release destroys.
    cache->onQuit();
    BaseModelPtr late = take(1001);
    cache->release(late);
    EXPECT_TRUE(late->IsDestroyed);
}

TEST_F(ModelCacheTest, AModelTheSceneChangeTookFromItsUserIsDroppedWhenGivenBack) {
    BaseModelPtr held = take(1001);
    cache->release(held);
    ASSERT_EQ(cache->loadFromCacheOrCreate(1001, BaseModel::NO_SCALE, Type::BATTLE, 0, 0), held);
    cache->clearAll();
    ASSERT_TRUE(held->IsDestroyed);

    cache->release(held); // the user lets go only after the scene change
    EXPECT_TRUE(cache->entries()->empty());
    BaseModelPtr next = take(1001);
    EXPECT_NE(next, held);
    EXPECT_FALSE(next->IsLoadingModel);
    ASSERT_TRUE(next->p_ModelNode());
}

TEST_F(ModelCacheTest, SceneModelsNeverEnterTheCache) {
    engine::GameObject* shown = nullptr;
    cache->createForSceneModel(
        1001, [&](engine::GameObject* node) { shown = node; }, 1.0f, true);
    frame();
    ASSERT_TRUE(shown);
    ASSERT_EQ(cache->sceneModels().size(), 1u);
    EXPECT_EQ(cache->sceneModels()[0]->getModelType(), Type::NORMAL);
    EXPECT_TRUE(cache->entries()->empty());
    BaseModelPtr m = cache->sceneModels()[0];
    cache->releaseForSceneModel(engine::GameObject::Create("stranger"));
    EXPECT_EQ(cache->sceneModels().size(), 1u);
    cache->releaseForSceneModel(shown);
    EXPECT_TRUE(cache->sceneModels().empty());
    EXPECT_TRUE(m->IsDestroyed);
}

} // namespace
} // namespace kt::testing
