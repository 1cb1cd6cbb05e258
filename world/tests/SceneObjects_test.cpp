// Scene decorations whose scene object goes before they arrive, and the lists that never wait.
#include "core/assets/AssetManager.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "world/WorldWiring.h"
#include "world/scene/SceneModel.h"
#include "world/tests/World3DSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

// Decorations are written as JSON templates. The wiring is installed in SetUp, ahead of the first
// template, and sceneAssets() lists tree.prefab alone, so a test can name one path that exists and
// one that does not.
class SceneObjectsTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        World::installWorldWiring();
    }
    std::map<std::string, std::string> sceneAssets() override {
        return {{"Prefabs/Scenes/Field01/tree.prefab", R"({"name": "tree"})"}};
    }
    // Wraps a comma-separated run of component objects into a template with one object and
    // instantiates it. No frame runs in here, so callers see the state right after creation.
    static engine::GameObject* decorated(const std::string& components) {
        auto tpl = engine::PrefabIO::parse("deco.prefab", R"({"name": "deco", "components": [)" + components + "]}");
        EXPECT_TRUE(tpl);
        return engine::Instantiate(tpl->get());
    }
};

TEST_F(SceneObjectsTest, ASceneObjectGoneBeforeItsItemsArriveLeavesNothingAndHoldsNothing) {
    engine::GameObject* deco =
        decorated(R"({"type": "SceneEffects", "effects": [{"name": "fire", "prefab": "fx_loop"}]},
        {"type": "SceneModel", "models": [{"path": "Prefabs/Scenes/Field01/tree.prefab"},
                                          {"path": "1005", "useModelProto": true}]})");
    ASSERT_TRUE(deco->findComponent<SceneEffects>());
    // Destroyed before a single frame has run, while its items are still on their way; the ten
    // frames below give them time to come in.
    engine::Object::DestroyImmediate(deco);
    frames(10);
    EXPECT_EQ(engine::GameObject::Find("fire"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("tree"), nullptr);
    AssetManager* mgr = AssetManager::Instance();
    // Looks past the scene objects: a null result means the asset itself is not held either.
    EXPECT_EQ(mgr->getObjectByName("Prefabs/PublishEffects/fx_loop.prefab"), nullptr);
    EXPECT_EQ(mgr->getObjectByName("Prefabs/Scenes/Field01/tree.prefab"), nullptr);
    EXPECT_TRUE(Global::use<ModelCacheManager>().sceneModels().empty());
}

TEST_F(SceneObjectsTest, ListsWithoutModelsOrWithBrokenEntriesStillFinish) {
    engine::GameObject* empty = decorated(R"({"type": "SceneModel", "models": []})");
    // With nothing to wait for, the list is finished right after instantiation, without a frame.
    EXPECT_TRUE(empty->findComponent<SceneModel>()->isLoadFin);

    // Three different failures in one list: an id that is not a number, a path with no asset, and
    // a number with no table row. Each must still count as done, or isLoadFin would stay false.
    engine::GameObject* broken = decorated(R"({"type": "SceneModel", "models": [{"path": "tree", "useModelProto": true},
        {"path": "Prefabs/Scenes/Field01/nosuch.prefab"}, {"path": "4242", "useModelProto": true}]})");
    auto* models = broken->findComponent<SceneModel>();
    EXPECT_FALSE(models->isLoadFin);
    runUntil([&] { return models->isLoadFin; }, 20);
    EXPECT_TRUE(models->isLoadFin);
    EXPECT_THAT(logText(), ::testing::HasSubstr("\"tree\" is not a model id"));
    // A table model that cannot be built (4242 has no row) is left out and not kept.
    EXPECT_THAT(logText(), ::testing::HasSubstr("scene model 4242 could not be built"));
    EXPECT_TRUE(Global::use<ModelCacheManager>().sceneModels().empty());

    // An inactive scene object hides what arrives under it.
    engine::GameObject* hidden =
        decorated(R"({"type": "SceneModel", "models": [{"path": "Prefabs/Scenes/Field01/tree.prefab"}]})");
    // Hidden after creation but before the tree arrives. The check below reads the tree's own
    // flag, so being under an inactive parent would not be enough.
    hidden->SetActive(false);
    frames(5);
    engine::GameObject* tree = hidden->findChildExact("tree");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->activeSelf());
}

} // namespace
} // namespace kt::testing
