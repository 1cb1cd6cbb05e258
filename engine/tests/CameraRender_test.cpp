// The 3D layer's cameras, render settings, particles, display random source and scene documents:
// the state each keeps, what prefabs and copies carry, and the blank scene of a missing document.
#include "engine/Camera.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Particles.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "engine/SceneLoader.h"
#include "engine/VisualRecorder.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kt::engine;
using ::testing::ElementsAre;

namespace {

class CameraRenderTest : public kt::testing::EngineTest {};

TEST_F(CameraRenderTest, TheMainCameraIsTheFirstActiveEnabledOneMarkedMainAndCopiesCarryItsSettings) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("a");
    Camera* plain = a->AddComponent<Camera>();
    // Being active and enabled is not enough: without the main mark a camera is not chosen.
    EXPECT_EQ(Camera::main(), nullptr);
    // Each setting is given an unusual value, so that a field lost in parsing or copying shows up
    // below.
    AssetRef<GameObject> tpl = PrefabIO::parse("cam.prefab", R"({"name": "cam", "position": [0, 5, -5],
        "components": [{"type": "Camera", "main": true, "fieldOfView": 35, "rect": [0.1, 0, 0.8, 1],
                        "cullingMask": 256, "clearFlags": 3, "background": [1, 0, 0, 1], "depth": 4},
                       {"type": "RadialBlurEffect", "enabled": false, "strength": 2}]})")
                                   .value();
    ASSERT_TRUE(tpl);
    EXPECT_EQ(Camera::main(), nullptr); // a template's camera never counts
    // Everything checked from here on is read from the copy, so it has passed through both the
    // parser and Instantiate.
    GameObject* copy = Instantiate(tpl.get());
    Camera* main = copy->findComponent<Camera>();
    ASSERT_TRUE(main);
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(main->fieldOfView, 35.0f);
    EXPECT_EQ(main->rect.x, 0.1f);
    EXPECT_EQ(main->rect.width, 0.8f);
    EXPECT_EQ(main->cullingMask, 256);
    EXPECT_EQ(main->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(main->backgroundColor, Color(1, 0, 0, 1));
    EXPECT_EQ(main->depth, 4.0f);
    auto* blur = copy->findComponent<RadialBlurEffect>();
    ASSERT_TRUE(blur);
    // A component's disabled state is carried over too, not only its settings.
    EXPECT_FALSE(blur->enabled());
    EXPECT_EQ(blur->strength, 2.0f);

    // Copies the settings and the position, but not the main mark; otherwise two cameras would
    // claim to be the main one.
    plain->CopyFrom(*main);
    EXPECT_EQ(plain->fieldOfView, 35.0f);
    EXPECT_EQ(plain->depth, 4.0f);
    EXPECT_FALSE(plain->isMain());
    EXPECT_EQ(plain->transform()->position(), Vector3(0, 5, -5));
    // A quarter turn about the y axis points the camera along x. The check allows a small error
    // for the rounding of the rotation.
    copy->transform()->setLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(main->forward().x, 1.0f, 1e-5f);

    main->setEnabled(false);
    // `plain` is still active and enabled, but has no main mark and so does not take over.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraRenderTest, RenderSettingsAndLightMapsAreStateThatResetsWithTheEngine) {
    RenderSettings::setFog(true);
    RenderSettings::setFogMode(FogMode::Linear);
    RenderSettings::setFogStartDistance(3.0f);
    RenderSettings::setAmbientIntensity(0.5f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::fogStartDistance(), 3.0f);
    // One record each for the switch, the mode and the start distance; the ambient intensity is
    // not counted among the fog calls.
    EXPECT_EQ(VisualRecorder::callsOf("render.fog").size(), 3u);
    AssetRef<Object> tex = AssetStore::fromBytes("Prefabs/Scenes/a/l0.exr", {1, 2, 3}).value();
    LightmapSettings::setLightmaps({{tex.as<Texture2D>()}, {}});
    LightmapSettings::setLightmapsMode(LightmapsMode::CombinedDirectional);
    // The texture is shown by its path and the empty slot as "-".
    EXPECT_THAT(VisualRecorder::detailsOf("render.lightmaps"), ElementsAre("Prefabs/Scenes/a/l0.exr -"));
    // Drops the test's own reference, so that the settings alone hold the texture during the
    // unload.
    tex.reset();
    EXPECT_EQ(AssetStore::UnloadUnusedAssets(), 0u); // the installed light map keeps its texture

    // These settings are shared by the whole program, so the reset between tests has to clear
    // them. The values below are the defaults a new test can count on.
    Engine::instance().reset();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientIntensity(), 1.0f);
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    EXPECT_EQ(LightmapSettings::lightmapsMode(), LightmapsMode::NonDirectional);
}

TEST_F(CameraRenderTest, ParticleSystemsKeepTheirPlayStateSpeedAndCapThroughCopies) {
    AssetRef<GameObject> tpl = PrefabIO::parse("fx.prefab", R"({"name": "fx", "components": [
        {"type": "ParticleSystem", "simulationSpeed": 2, "maxParticles": 50, "playing": false}],
        "children": [{"name": "t", "components": [{"type": "TrailRenderer", "startWidth": 0.5}]}]})")
                                   .value();
    GameObject* copy = Instantiate(tpl.get());
    auto* ps = copy->findComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    // "playing": false in the document survives the copy, so the system waits for Play.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->simulationSpeed, 2.0f);
    EXPECT_EQ(ps->maxParticles, 50);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    copy->findChildExact("t")->findComponent<TrailRenderer>()->Clear();
    // Exactly one record of each kind: parsing and instantiating the effect record none of these
    // calls themselves.
    EXPECT_EQ(VisualRecorder::callsOf("particles.play").size(), 1u);
    EXPECT_EQ(VisualRecorder::callsOf("particles.stop").size(), 1u);
    EXPECT_EQ(VisualRecorder::callsOf("trail.clear").size(), 1u);
}

TEST_F(CameraRenderTest, TheDisplayRandomSourceRepeatsItsSequenceFromASeedAndStaysInRange) {
    // The source is shared state, so it is seeded here and seeded again before the replay; a draw
    // in between would otherwise shift the sequence.
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(Random::Range(0.0f, 2.0f));
    }
    Random::InitState(42);
    for (float f : first) {
        // Compared exactly, without a tolerance: the same seed must give the very same floats.
        EXPECT_EQ(Random::Range(0.0f, 2.0f), f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 2.0f);
    }
    // A reversed range gives its first bound instead of failing.
    EXPECT_EQ(Random::Range(3.0f, 1.0f), 3.0f);
    // Whole arguments choose the integer form. Its upper bound is excluded, so 5 to 5 holds no
    // number, and the bound itself comes back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 50; ++i) {
        // Can give -3 to 2, never 3, so a list's size can serve as the upper bound for an index.
        const int32_t n = Random::Range(-3, 3);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 3);
    }
}

TEST_F(CameraRenderTest, AScenesDocumentIsStrictAndANameWithoutOneLoadsBlankWithAMainCamera) {
    SceneLoader::registerScene("Arena", R"({"roots": [{"name": "Cam", "components": [{"type": "Camera", "main": true}]},
        {"name": "Ground", "children": [{"name": "Spawn"}]}]})");
    auto op = SceneLoader::LoadSceneAsync("Arena", LoadSceneMode::Single);
    // The load advances only as frames run, so neither the camera nor the ground can be looked up
    // before this.
    frames(4);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    ASSERT_TRUE(Camera::main());
    EXPECT_EQ(Camera::main()->gameObject()->name(), "Cam");
    GameObject* ground = GameObject::Find("Ground");
    ASSERT_TRUE(ground);
    // Has to come before the lookup, as this fixture does not switch capture on; it stays on for
    // the blank scene's message below.
    Console::setCapture(true);
    EXPECT_EQ(ground->findChild("Missing"), nullptr); // strict: a miss is logged, nothing is made
    EXPECT_TRUE(Console::contains("Missing"));

    // Blank mode (the default): a missing document loads a blank scene, said once per name.
    Console::clearCaptured();
    // A Single load, so Arena's objects go when it finishes. `ground` must not be used after that,
    // which is why the check below looks the object up by name.
    auto blank = SceneLoader::LoadSceneAsync("NoSuchScene", LoadSceneMode::Single);
    frames(4);
    ASSERT_TRUE(blank->isDone());
    EXPECT_TRUE(blank->succeeded());
    EXPECT_TRUE(Console::contains("scene missing from the content, loading a blank: Scenes/NoSuchScene.scene"));
    ASSERT_TRUE(Camera::main());
    // The blank scene brings a camera marked as main, so code that asks for Camera::main() still
    // gets one.
    EXPECT_EQ(Camera::main()->gameObject()->name(), SceneLoader::BLANK_CAMERA_NAME);
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);

    // Without blank mode it does not load, and the open scenes stay.
    PrefabIO::setBlankMode(false);
    auto refused = SceneLoader::LoadSceneAsync("AlsoMissing", LoadSceneMode::Single);
    frames(4);
    EXPECT_TRUE(refused->isDone());
    EXPECT_FALSE(refused->succeeded());
    // The camera is the blank scene's, still open because the refused load replaced nothing.
    EXPECT_TRUE(Camera::main());
}

} // namespace
