#pragma once
// Shared set-up of the tests of effects, world objects, cameras and scenes: the world fixtures
// plus effect templates and a shape model, a scheduler and a game-start behaviour that live
// across scene loads, a started model cache, fresh managers and a seeded display random source.
#include "core/KetravoBehaviour.h"
#include "core/SchedulerManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/objects/GOBase.h"
#include "world/scene/SceneEffects.h"
#include "world/scene/SceneManager.h"
#include "world/tests/WorldTestSupport.h"

#include <map>
#include <memory>
#include <string>

namespace kt::testing {

class World3DTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Object::DontDestroyOnLoad(host);
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        // Keeps the scheduler's pass running every frame, so each job sees one frame's time.
        scheduler->register_([](int32_t, int32_t) {}, 0, true);
        gameStart = host->AddComponent<KetravoBehaviour>();
        Services<UIFactories>::get().gameStart = [this]() -> KetravoBehaviour* { return gameStart.get(); };
        cleanManagers();
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        engine::Random::InitState(7);
    }
    void TearDown() override {
        cleanManagers();
        ModelCacheManager::resetInstance();
        WorldTest::TearDown();
    }
    static void cleanManagers() {
        EffectManager::dropInstance();
        CameraManager::dropInstance();
        SceneManager::dropInstance();
        SceneEffectManager::dropInstance();
    }

    std::map<std::string, std::string> extraAssets() override {
        std::map<std::string, std::string> a = {
            {"Prefabs/PublishEffects/fx_hit.prefab", worldFixture("fx_hit.prefab")},
            {"Prefabs/PublishEffects/fx_loop.prefab", worldFixture("fx_loop.prefab")},
            {"Prefabs/Creature/sheep01/sheep01.prefab", worldFixture("sheep01.prefab")},
            {"Prefabs/Creature/sheep01/battle.controller", worldFixture("sheep01.controller")},
            {"Prefabs/Creature/sheep01/normal.controller", worldFixture("sheep01.controller")},
            {"Prefabs/UI/BlackEffect.prefab", shippedContent("Prefabs/UI/BlackEffect.prefab")},
            {"Sound/Skill/hit01.mp3", "ID3-hit"},
            {"Sound/Skill/loop01.mp3", "ID3-loop"},
        };
        for (auto& [path, data] : sceneAssets()) {
            a[path] = data;
        }
        return a;
    }
    virtual std::map<std::string, std::string> sceneAssets() { return {}; }

    // A world object's bag: its id, model and kind.
    static World::BaseDataPtr bag(int64_t id, int32_t model, int32_t type = 1) {
        auto b = std::make_shared<World::BaseData>();
        b->init(AttrKeyDefine::ATTR_ID, World::AttrValue(id));
        b->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(model));
        b->init(AttrKeyDefine::ATTR_TYPE, World::AttrValue(type));
        b->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(uint8_t{2}));
        return b;
    }

    static engine::Camera* makeCamera(const std::string& name, bool main = false) {
        auto* go = engine::GameObject::Create(name);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->setMain(main);
        return cam;
    }

    SchedulerManager* scheduler = nullptr;
    engine::Ref<KetravoBehaviour> gameStart;
};

} // namespace kt::testing
