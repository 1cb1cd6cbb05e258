// The camera manager and its two effects: viewports and fields of view over screen sizes, the
// follow job, the smooth move and what it refuses, recorded defaults, model cameras, the shake's
// offsets over time and the black screens with their character camera.
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "world/tests/World3DSupport.h"

#include <cmath>
#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::Vector3;
using engine::ui::Screen;

// Shared by the camera tests: a registered world camera and a counter on the head-update hook, so
// a test can tell that a camera movement also asked for the heads to be updated.
class CameraManagerTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        // The hook counts calls instead of moving heads. It captures the fixture, so it may not be
        // called once the fixture is gone.
        World::WorldHooks::get().updateHeads = [this] { ++headMoves; };
        cam = makeCamera("Main Camera", true);
        // Registering the camera already applies the viewport and the layer mask, so every test
        // starts from an adjusted camera.
        cams().setWorldCamera(cam);
    }
    void TearDown() override {
        // The screen size is static state and several tests change it; without the reset a later
        // test would start on a 2000x1000 or 1024x768 screen.
        Screen::reset();
        World3DTest::TearDown();
    }
    static CameraManager& cams() { return Global::use<CameraManager>(); }
    static void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
    engine::Camera* cam = nullptr;
    int headMoves = 0;
};

// At 2000x1000 the width falls to 0.889 and the rest is split evenly, (1 - 0.889) / 2 = 0.0555 on
// the left, which keeps the picture centred. The other two sizes are not wider than the ratio and
// keep the full width.
TEST_F(CameraManagerTest, ViewportsNarrowOnScreensWiderThanTheClipRatio) {
    struct Case {
        int w, h;
        float x, width;
    };
    for (const Case& c :
         {Case{2000, 1000, 0.0555f, 0.889f}, Case{1920, 1080, 0.0f, 1.0f}, Case{1024, 768, 0.0f, 1.0f}}) {
        Screen::setSize(c.w, c.h);
        // A new camera per case, so the viewport left by the previous case cannot pass for the
        // result of this one.
        engine::Camera* fresh = makeCamera("c");
        cams().setWorldCamera(fresh);
        EXPECT_NEAR(fresh->rect.x, c.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(fresh->rect.width, c.width, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(fresh->rect.y, 0.0f);
        EXPECT_EQ(fresh->rect.height, 1.0f);
    }
    // A clip ratio of 0 switches the narrowing off.
    Screen::setSize(2000, 1000);
    // The ratio is static, so it is saved here and put back at the end. The check in between is an
    // EXPECT, which carries on after a failure, so the restore still runs.
    const float ratio = engine::ui::UIRoot::clipRatio();
    engine::ui::UIRoot::setClipRatio(0.0f);
    engine::Camera* whole = makeCamera("whole");
    cams().setTmpCamera(whole);
    // The same screen gave 0.889 above, so a full width here can come only from the ratio of 0.
    EXPECT_EQ(whole->rect.width, 1.0f);
    engine::ui::UIRoot::setClipRatio(ratio);
}

// The factor 1.33125 is 1136/640 divided by the screen's 1024/768, that is 1.775 / 1.3333. A field
// of view of 30 becomes 30 * 1.33125 = 39.94, and that widened value is the one recorded.
TEST_F(CameraManagerTest, NarrowScreensWidenTheFieldOfViewAndTheDefaultsAreRecorded) {
    Screen::setSize(1024, 768);
    // Lens, position and angles are set before InitCamera because that call records them as the
    // defaults Reset returns to.
    cam->fieldOfView = 30.0f;
    cam->transform()->setPosition({1, 2, 3});
    cam->transform()->setLocalEulerAngles({10, 20, 0});
    cams().InitCamera(false);
    EXPECT_NEAR(cams().GetAdjustHFovRate(), 1.33125f, 1e-4f);
    EXPECT_NEAR(cam->fieldOfView, 39.94f, 0.01f);
    EXPECT_NEAR(cams().getOriFOV(), 39.94f, 0.01f);
    // For these arguments the result is the third one widened by the factor: 40 * 1.33125 = 53.25.
    EXPECT_NEAR(cams().CacleScaleFov(2.0f, 10.0f, 40.0f), 40.0f * 1.33125f, 0.01f);

    cam->fieldOfView = 90.0f;
    cams().SetPos({7, 7, 7}, false);
    // With true GetPos answers the recorded default, with false the current position; moving the
    // camera leaves the record alone.
    EXPECT_EQ(cams().GetPos(true), Vector3(1, 2, 3));
    EXPECT_EQ(cams().GetPos(false), Vector3(7, 7, 7));
    cams().Reset();
    // Reset goes back to the widened 39.94, not to the 30 set before InitCamera, so the factor is
    // neither lost nor applied twice.
    EXPECT_NEAR(cam->fieldOfView, 39.94f, 0.01f);
    EXPECT_EQ(cam->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(cams().GetRot(false), Vector3(10, 20, 0));

    // A wide screen never lowers the factor again.
    Screen::setSize(2000, 1000);
    EXPECT_NEAR(cams().GetAdjustHFovRate(), 1.33125f, 1e-4f);
    // A null camera is reported in the log and must not be dereferenced.
    cams().AdjustHorzontalFov(nullptr);
    EXPECT_THAT(logText(), ::testing::HasSubstr("_kCamera == null"));
}

// The offset is camera minus target at the moment of setFollow, here (0, 10, -10). With the target
// at (5, 0, 5) the next frame puts the camera at (5, 10, -5).
TEST_F(CameraManagerTest, TheFollowKeepsTheOffsetEveryFrameAndPausesWhileAnotherDrives) {
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->setPosition({0, 0, 0});
    cam->transform()->setPosition({0, 10, -10});
    cams().setFollow(target);
    EXPECT_TRUE(cams().isFollowing());
    // Kept to show further down that a second setFollow does not register another job beside the
    // first.
    const int32_t job = cams().followHandler();
    target->transform()->setPosition({5, 0, 5});
    frame();
    EXPECT_EQ(cam->transform()->position(), Vector3(5, 10, -5));
    EXPECT_GT(headMoves, 0);

    // While the flag is set the job stays registered but leaves the camera alone; following the
    // target to (9, 0, 9) would have given (9, 10, -1).
    cams().ContralByOther = true;
    target->transform()->setPosition({9, 0, 9});
    frame();
    EXPECT_EQ(cam->transform()->position(), Vector3(5, 10, -5));
    cams().ContralByOther = false;

    // A second follow keeps the job and takes the new offset.
    cams().setFollow(target);
    EXPECT_EQ(cams().followHandler(), job);
    // Destroyed at once rather than at the end of the frame, so the job's next run already meets a
    // dead target.
    engine::Object::DestroyImmediate(target);
    frame(); // a destroyed target: the job does nothing
    cams().stopFollow();
    EXPECT_FALSE(cams().isFollowing());
}

// A move takes the camera over: it ends the follow, and while it runs shakes and black screens are
// dropped, not queued. A null callback is accepted by BlackScreen.
TEST_F(CameraManagerTest, AMoveStopsTheFollowRunsItsCourseAndRefusesShakesAndBlackScreens) {
    engine::GameObject* target = engine::GameObject::Create("target");
    cams().setFollow(target);
    cam->transform()->setPosition({0, 0, 0});
    cams().setCameraMove({10, 0, 0}, {0, 90, 0}, 1.0f);
    EXPECT_FALSE(cams().isFollowing());
    EXPECT_TRUE(cams().isMoving());
    cams().ShakeScreen(1, 500, 1.0f, 100, false, false);
    EXPECT_FALSE(cams().shakeEffect().isShaking());
    cams().BlackScreen(500, nullptr);
    EXPECT_FALSE(cams().blackEffect().isBlacking());
    frames(5, 100);
    // Half of the one second has passed, so x is near 5. The tolerance leaves room for the easing
    // and for how the first frame is counted.
    EXPECT_NEAR(cam->transform()->position().x, 5.0f, 0.6f);
    // Brings the total to 1200 ms, past the end of the move, which must stop exactly on its goal
    // and not overshoot.
    frames(7, 100);
    EXPECT_FALSE(cams().isMoving());
    expectNear(cam->transform()->position(), {10, 0, 0});
    EXPECT_GT(headMoves, 0);

    // With the flag set the move is refused outright rather than started and paused, so isMoving
    // stays false.
    cams().ContralByOther = true;
    cams().setCameraMove({0, 0, 0}, {0, 0, 0}, 1.0f);
    EXPECT_FALSE(cams().isMoving());
}

// Both model cameras go to the interface camera's depth minus one, 10 - 1 = 9, whether they were
// below it (3) or above it (20). Each needs its own saved depth, or the way back could not tell
// them apart.
TEST_F(CameraManagerTest, ModelCamerasGoBelowTheInterfaceAndComeBackToTheirOwnOrder) {
    auto* uiRoot = engine::GameObject::Create("UIRoot");
    auto* uiGo = engine::GameObject::Create("Camera", uiRoot);
    auto* ui = uiGo->AddComponent<engine::Camera>();
    ui->depth = 10.0f;
    // The UIRoot and its Camera child must exist before start(), after which the manager knows the
    // interface camera.
    cams().start();
    EXPECT_EQ(cams().GetUIRootCamera(), ui);
    engine::Camera* a = makeCamera("a");
    a->depth = 3.0f;
    engine::Camera* b = makeCamera("b");
    b->depth = 20.0f;
    cams().setTmpCamera(a);
    cams().setTmpCamera(b);
    cams().setTmpCameraBelowUI();
    EXPECT_EQ(a->depth, 9.0f);
    EXPECT_EQ(b->depth, 9.0f);
    cams().resumeCameraBelowUI();
    EXPECT_EQ(a->depth, 3.0f);
    EXPECT_EQ(b->depth, 20.0f);
}

// GetWorldCamera answers whichever camera currently shows the world: the 3D interface camera while
// that is switched in, otherwise the registered one. The switch must not turn the world camera off
// when there is nothing to show instead.
TEST_F(CameraManagerTest, TheWorldCameraDropsTheInterfaceLayerAndTheShowSwitchesLeaveMissingCamerasAlone) {
    EXPECT_EQ(cam->cullingMask & engine::LayerMask::GetMask({"UI"}), 0);
    EXPECT_EQ(cams().GetWorldCamera(), cam);
    cams().setWorldCameraShow(false);
    EXPECT_FALSE(cam->enabled());
    cams().setWorldCameraShow(true);
    EXPECT_TRUE(cam->enabled());
    cams().set3DUICameraShow(true); // none registered
    cams().setCameraShowType(true); // no 3D interface camera: the world camera stays
    EXPECT_EQ(cams().GetWorldCamera(), cam);

    engine::Camera* ui3d = makeCamera("ui3d");
    cams().set3DUICamera(ui3d);
    cams().setCameraShowType(true);
    EXPECT_EQ(cams().GetWorldCamera(), ui3d);
    // The two cameras trade places: one is disabled as the other is enabled, in both directions.
    EXPECT_FALSE(cam->enabled());
    cams().setCameraShowType(false);
    EXPECT_EQ(cams().GetWorldCamera(), cam);
    EXPECT_TRUE(cam->enabled());
    EXPECT_FALSE(ui3d->enabled());
}

// Type 1 shakes along y with amplitude 0.5 and a period of 100 ms. After 25 ms the offset is 0.5 *
// sin(90°) = 0.5, after 50 ms 0, after 75 ms -0.5.
TEST_F(CameraManagerTest, AShakeSwingsSinePeriodsPerAxisAndEndsAtRest) {
    // A place away from the origin shows that the shake is added to the camera's position and does
    // not replace it.
    cam->transform()->setLocalPosition({1, 2, 3});
    cams().ShakeScreen(1, 300, 0.5f, 100, false, false);
    ASSERT_TRUE(cams().shakeEffect().isShaking());
    // 25 ms frames: a quarter period each, so the camera swings up, through rest, down and back.
    const float expected[] = {0.5f, 0.0f, -0.5f, 0.0f};
    // Eleven frames make 275 ms, the last sample before the 300 ms are over.
    for (int i = 0; i < 11; ++i) {
        frame(25);
        EXPECT_NEAR(cam->transform()->localPosition().y - 2.0f, expected[i % 4], 1e-5f) << i;
        EXPECT_NEAR(cam->transform()->localPosition().x, 1.0f, 1e-6f);
        EXPECT_NEAR(cam->transform()->localPosition().z, 3.0f, 1e-6f);
    }
    EXPECT_GT(headMoves, 0);
    frame(25); // 300 ms: over
    EXPECT_FALSE(cams().shakeEffect().isShaking());
    expectNear(cam->transform()->localPosition(), {1, 2, 3}, 1e-5f);
    // A handler of 0 means that no frame job is registered any more.
    EXPECT_EQ(cams().shakeEffect().handler(), 0);

    // The camera's own movement during a shake survives it.
    cams().ShakeScreen(1, 100, 0.5f, 100, false, false);
    frame(25);
    // The position read here still contains the shake's offset of 0.5 in y. The shake takes back
    // just its own offset, so z keeps the 4 added; writing back a remembered start position would
    // lose it.
    cam->transform()->setLocalPosition(cam->transform()->localPosition() + Vector3(0, 0, 4));
    frames(4, 25);
    expectNear(cam->transform()->localPosition(), {1, 2, 7}, 1e-5f);
}

// Types 0 and 5 start nothing. Type 4 moves x and y together, type 2 leaves y alone.
TEST_F(CameraManagerTest, ShakeTypesChooseTheAxesAndOddCasesChangeNothing) {
    cams().ShakeScreen(0, 300, 1.0f, 100, false, false);
    cams().ShakeScreen(5, 300, 1.0f, 100, false, false);
    EXPECT_FALSE(cams().shakeEffect().isShaking());

    cams().ShakeScreen(4, 1000, 1.0f, 100, false, false);
    // 30 ms into a period of 100 ms the sine is sin(108°), about 0.95, so the offset is clearly
    // positive.
    frames(3, 10);
    Vector3 d = cams().shakeEffect().delta();
    EXPECT_GT(d.x, 0.0f);
    EXPECT_FLOAT_EQ(d.x, d.y);
    EXPECT_EQ(d.z, 0.0f);

    // A new shake first takes the old offset back.
    cams().ShakeScreen(3, 1000, 2.0f, 0, false, false);
    expectNear(cam->transform()->localPosition(), Vector3::zero());
    // A period of 0 never offsets the camera.
    frames(5, 10);
    expectNear(cam->transform()->localPosition(), Vector3::zero());

    // Random amplitudes stay within the amounts, drawn anew each period.
    cams().ShakeScreen(2, 1000, 1.0f, 20, true, false);
    for (int i = 0; i < 20; ++i) {
        frame(10);
        EXPECT_LE(std::fabs(cams().shakeEffect().delta().x), 1.0f);
        EXPECT_EQ(cams().shakeEffect().delta().y, 0.0f);
    }
    // Stopped after 200 of its 1000 ms, so the rest position comes from the stop and not from the
    // shake running out.
    cams().StopShakeScreen();
    expectNear(cam->transform()->localPosition(), Vector3::zero());
}

TEST_F(CameraManagerTest, AShakeWithBlurSwitchesTheCamerasRadialBlurForItsTime) {
    auto* blur = cam->gameObject()->AddComponent<engine::RadialBlurEffect>();
    // Switched off first, so that the enabled state below can come only from the shake.
    blur->setEnabled(false);
    cams().ShakeScreen(1, 50, 0.2f, 10, false, true);
    EXPECT_TRUE(blur->enabled());
    // 80 ms in all, past the shake's 50.
    frames(8, 10);
    EXPECT_FALSE(blur->enabled());
}

// Characters stay visible in the dark because a second camera draws only their layer, above the
// world camera and clearing depth alone, while the world camera stops drawing them. Each black
// screen keeps its own time and callback; the darkness is shared.
TEST_F(CameraManagerTest, OverlappingBlackScreensKeepTheDarknessUntilTheLastOneEnds) {
    // Depth and lens get unusual values so that copying can be seen: the black camera has the same
    // field of view, 33, and a depth one higher, 2 + 1 = 3.
    cam->depth = 2.0f;
    cam->fieldOfView = 33.0f;
    const int32_t character = engine::LayerMask::GetMask({"Character"});
    std::vector<std::string> ended;
    cams().BlackScreen(500, [&ended] { ended.push_back("short"); });
    cams().BlackScreen(1000, [&ended] { ended.push_back("long"); });
    CameraBlackEffect& black = cams().blackEffect();
    ASSERT_TRUE(black.isBlacking());
    // ASSERT, because the lines below dereference the camera.
    ASSERT_TRUE(black.blackCamera());
    EXPECT_EQ(black.blackCamera()->gameObject()->parent(), cam->gameObject());
    EXPECT_EQ(black.blackCamera()->cullingMask, character);
    EXPECT_EQ(black.blackCamera()->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(black.blackCamera()->depth, 3.0f);
    EXPECT_EQ(black.blackCamera()->fieldOfView, 33.0f);
    EXPECT_EQ(cam->cullingMask & character, 0);

    frame(100); // the board arrives
    ASSERT_TRUE(black.blackBoard());
    EXPECT_TRUE(black.blackBoard()->activeSelf());
    EXPECT_EQ(black.blackBoard()->parent(), cam->gameObject());
    expectNear(black.blackBoard()->transform()->position(), cam->transform()->position() + cam->forward() * 5.0f);

    frames(4, 100); // 500 ms: not yet over (strictly greater)
    EXPECT_TRUE(ended.empty());
    frame(100);
    EXPECT_EQ(ended, std::vector<std::string>{"short"});
    EXPECT_TRUE(black.isBlacking());
    // 1000 ms in total, the exact length of the long one. As it must be exceeded, that one ends
    // with the next frame, at 1100 ms.
    frames(4, 100);
    EXPECT_TRUE(black.isBlacking());
    frame(100);
    EXPECT_EQ(ended, (std::vector<std::string>{"short", "long"}));
    EXPECT_FALSE(black.isBlacking());
    EXPECT_EQ(cam->cullingMask, -1); // every layer, "Character" included
    EXPECT_EQ(black.blackCamera()->cullingMask, 0);
    EXPECT_FALSE(black.blackBoard()->activeSelf());
    EXPECT_EQ(black.handler(), 0);

    // Stopping them all calls no callbacks; the board and camera are reused next time.
    engine::Camera* reused = black.blackCamera();
    cams().BlackScreen(1000, [&ended] { ended.push_back("never"); });
    EXPECT_EQ(black.blackCamera(), reused);
    cams().StopAllBlackScreen();
    // 2000 ms, twice the stopped screen's length, so a callback still waiting would have shown up
    // by now.
    frames(20, 100);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(black.isBlacking());
}

// Follow, shake and black screen run at once, and one call has to end all three. The black
// screen's callback is dropped, so nothing belonging to the old scene is called later.
TEST_F(CameraManagerTest, LeavingTheSceneStopsEveryCameraAction) {
    engine::GameObject* target = engine::GameObject::Create("target");
    cams().setFollow(target);
    cams().ShakeScreen(1, 1000, 1.0f, 100, false, false);
    bool called = false;
    cams().BlackScreen(1000, [&called] { called = true; });
    frames(2, 10);
    cams().onSceneLeave();
    EXPECT_FALSE(cams().isFollowing());
    EXPECT_FALSE(cams().shakeEffect().isShaking());
    EXPECT_FALSE(cams().blackEffect().isBlacking());
    frames(20, 100);
    EXPECT_FALSE(called);
}

// An orthographic size of 1 makes the screen 2 units high, so a point at the top edge of the lens
// lands at y = 1. Points behind the camera or at its own depth have no place on the interface.
TEST_F(CameraManagerTest, WorldPointsLandOnTheInterfaceThroughTheCamerasLensAndViewport) {
    auto* uiRoot = engine::GameObject::Create("UIRoot");
    auto* uiGo = engine::GameObject::Create("Camera", uiRoot);
    uiGo->AddComponent<engine::Camera>();
    uiGo->AddComponent<engine::ui::UICamera>()->setOrthographicSize(1.0f);
    EXPECT_EQ(cams().worldToUI({0, 0, 10}), std::nullopt) << "no interface camera yet";
    cams().start();
    cam->transform()->setPosition({0, 0, 0});
    cam->fieldOfView = 60.0f;
    // Half the height the lens sees at distance 10: 10 * tan(60° / 2), about 5.77.
    const float edge = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    struct Case {
        int w, h;
        Vector3 world;
        float lowered;
        std::optional<Vector3> ui; // in interface units: the screen's height is 2
    };
    // On a wide screen the world camera's viewport is narrowed, and the edge of its lens with it.
    const float narrowed = 0.889f * 2000.0f / 1000.0f;
    for (const Case& c : {
             Case{1136, 640, {0, 0, 10}, 0, Vector3{0, 0, 0}},
             Case{1136, 640, {0, edge, 10}, 0, Vector3{0, 1, 0}},
             Case{1136, 640, {0, 0, 10}, 320, Vector3{0, -1, 0}},
             Case{1136, 640, {0, 0, -10}, 0, std::nullopt},
             Case{1136, 640, {0, 0, 0}, 0, std::nullopt},
             Case{2000, 1000, {edge * cam->aspect, 0, 10}, 0, Vector3{narrowed, 0, 0}},
         }) {
        Screen::setSize(c.w, c.h);
        // Registering the camera again applies the viewport for the new size; the aspect is then
        // set by hand so that the lens is the same in every case.
        cams().setWorldCamera(cam);
        cam->aspect = 1136.0f / 640.0f;
        // The last argument lowers the point in pixels: 320 of 640 is half the screen, 1 unit
        // down.
        const auto got = cams().worldToUI(c.world, nullptr, c.lowered);
        // Stops the test on a mismatch, since the comparison below would otherwise read an empty
        // optional.
        ASSERT_EQ(got.has_value(), c.ui.has_value()) << c.world.x << "," << c.world.y << "," << c.world.z;
        if (got) {
            expectNear(*got, *c.ui, 2e-3f);
        }
    }
    // Another camera can be named: one turned away sees nothing of what is ahead of the world camera.
    engine::Camera* back = makeCamera("back");
    back->transform()->setRotation(engine::Quaternion::Euler({0, 180, 0}));
    EXPECT_EQ(cams().worldToUI({0, 0, 10}, back), std::nullopt);
    EXPECT_TRUE(cams().worldToUI({0, 0, -10}, back).has_value());
}

} // namespace
} // namespace kt::testing
