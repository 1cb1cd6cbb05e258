// The city camera's flights and the city touch area's pinch, on the main-city camera settings.
#include "features/city/map/tests/CityMapTestSupport.h"

#include <cmath>

namespace kt::testing {
namespace {

using CS = BuildingDefine::BuildingCameraState;
using MS = BuildingDefine::BuildingMapState;
using engine::Vector3;

// Stands in for the map: it answers from the anchors and locations a test sets and records the
// view changes and cloud openings the camera asks for. An unknown area gives a null anchor and an
// unknown location the zero vector.
class FakeHost : public ICityCameraHost {
public:
    engine::Transform* getOutpostCameraTranform(int32_t area) override {
        auto it = anchors.find(area);
        return it == anchors.end() ? nullptr : it->second->transform();
    }
    Vector3 getMapLocationPos(int32_t location) override {
        auto it = locations.find(location);
        return it == locations.end() ? Vector3::zero() : it->second;
    }
    void ChangeMapShowModel(MS state, int32_t area) override { shown.push_back({state, area}); }
    void onClickCanOpenCloud(int32_t area) override { clouds.push_back(area); }

    std::map<int32_t, engine::GameObject*> anchors;
    std::map<int32_t, Vector3> locations;
    std::vector<std::pair<MS, int32_t>> shown;
    std::vector<int32_t> clouds;
};

// Drives the camera control by hand against a fake host, so a flight advances only when a test
// calls step.
class CityCameraTest : public CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        engine::GameObject* camGo = engine::GameObject::Create("BuildCamera");
        camera = engine::Ref<engine::Camera>(camGo->AddComponent<engine::Camera>());
        Global::install<CameraManager>();
        Global::get<CameraManager>()->setWorldCamera(camera.get());
        touch = engine::Ref<BuildingUITouch>(engine::GameObject::Create("TouchArea")->AddComponent<BuildingUITouch>());
        touch->initDrag();
        anchor = engine::GameObject::Create("AreaCameraPos_2");
        anchor->transform()->setPosition({-6, 0, 13});
        anchor->transform()->setLocalEulerAngles({35, 10, 0});
        host.anchors[2] = anchor;
        host.locations[4] = {-8, 0.1f, 12};
        cam = std::make_unique<BuildingMapCameraControl>(host);
        cam->CameraInit(camera.get());
        cam->setCameraPos(CS::WORLD, 0);
        // Drops whatever the first placement reported, so the tests see only the view changes that
        // come later.
        host.shown.clear();
        // Steady 100 ms frames, so the smoothed frame time is a tenth of a second.
        frames(80, 100.0);
    }
    // The camera control is released before the base tear-down takes apart the set-up it was
    // working with.
    void TearDown() override {
        cam.reset();
        CityMapFixture::TearDown();
    }
    // Each step is one 100 ms frame followed by one camera update, so ten steps make up a
    // one-second flight leg.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            frame(100.0);
            cam->updataCamera();
        }
    }
    Vector3 pos() const { return camera->transform()->position(); }
    Vector3 angles() const { return camera->transform()->localEulerAngles(); }
    static void near(Vector3 a, Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3) << what;
        EXPECT_NEAR(a.z, b.z, 1e-3) << what;
    }

    FakeHost host;
    engine::GameObject* anchor = nullptr;
    std::unique_ptr<BuildingMapCameraControl> cam;
    std::vector<int> ends;
    // Records 1 for a completed request and 0 for a refused one, in the order the calls arrive.
    // The size of the list also shows whether a callback ran twice.
    BuildingMapCameraControl::EndCall endcall() {
        return [this](bool ok) { ends.push_back(ok ? 1 : 0); };
    }
};

// From (0, 20, -20) at a 45 degree pitch the view meets the ground at the origin, which gives the
// line (0, -20, 20). Taking that line from the focus (5, 0, 5) gives the camera position (5, 20,
// -15).
TEST_F(CityCameraTest, SetupTakesTheMainCityRowAndLooksAtTheGroundAlongAFixedLine) {
    near(pos(), {0, 20, -20}, "origin");
    near(angles(), {45, 0, 0}, "origin angles");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    near(cam->lineOfSight(), {0, -20, 20}, "line of sight");
    ASSERT_TRUE(camera->gameObject()->findChild("BUILDCAMERATAG"));
    // A focus on the ground slides the camera at its height until the focus is on the line.
    near(cam->getCameraPosByFocusPos({5, 0, 5}), {5, 20, -15}, "focus");
}

TEST_F(CityCameraTest, AFlightTakesOneSecondAndSnapsToItsTargetOncePast99Percent) {
    cam->changeCameraState(CS::BUILDING, 4, false, endcall());
    EXPECT_TRUE(cam->isFlying());
    EXPECT_TRUE(touch->isTouchLocked());
    // Nine steps cover nine tenths of the way, so x is near -7.2 and the callback must not have
    // run yet.
    step(9);
    EXPECT_TRUE(ends.empty());
    EXPECT_NEAR(pos().x, -8.0f * 0.9f, 1e-2);
    step(1);
    // Location 4 lies at height 0.1, so the camera is 19.9 above it. Along the 45 degree line it
    // stands the same distance back: 12 - 19.9 = -7.9.
    near(pos(), {-8, 20, -7.9f}, "building target");
    EXPECT_EQ(ends, std::vector<int>{1});
    // BUILDING is only a destination: on arrival the state is WORLD again and touch is released.
    EXPECT_EQ(cam->cameraState(), CS::WORLD);
    EXPECT_FALSE(cam->isFlying());
    EXPECT_FALSE(touch->isTouchLocked());
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back(), (std::pair<MS, int32_t>{MS::WORLD, 0}));
    // Further updates after the landing must not report the end a second time.
    step(3);
    EXPECT_EQ(ends.size(), 1u);
}

// An unchecked area takes two legs of ten steps each. The host is told to open the cloud between
// them, and the end callback waits for the second leg.
TEST_F(CityCameraTest, IntoAnUncheckedAreaItSlidesThenOpensTheCloudThenTurnsAndZoomsInPlace) {
    areaProgress(0, 0, 7001); // area 2 may be fought, its cloud not clicked
    cam->changeCameraState(CS::OUTPOST, 2, false, endcall());
    step(10);
    EXPECT_EQ(host.clouds, std::vector<int32_t>{2});
    near(angles(), {45, 0, 0}, "first leg keeps the angles");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    // The position after the first leg is kept to prove that the second changes only angles and
    // lens.
    const Vector3 slid = pos();
    EXPECT_TRUE(ends.empty());
    step(10);
    near(pos(), slid, "second leg stays in place");
    near(angles(), {35, 10, 0}, "outpost angles");
    EXPECT_NEAR(camera->fieldOfView, 28.0f, 1e-3);
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(cam->cameraState(), CS::OUTPOST);
    // Unlike a flight to a building, arriving at an outpost leaves the city touch locked.
    EXPECT_TRUE(touch->isTouchLocked());
    EXPECT_EQ(host.shown.back(), (std::pair<MS, int32_t>{MS::OUTPOST, 2}));
}

// The return does not go to the origin position. It keeps the area in focus: the anchor (-6, 0,
// 13) puts the camera at (-6, 20, -7).
TEST_F(CityCameraTest, BackFromAnOutpostItStaysAboveTheAreaWithTheOriginAnglesAndTheEarlierLens) {
    receive(qz_net::area_unlock_update_last_click_s2c(7001)); // nothing unchecked: one leg
    // Differs from the set-up's 40, so the last lens check can tell the restored value from the
    // default.
    camera->fieldOfView = 35.0f;                              // a pinch before the flight
    cam->changeCameraState(CS::OUTPOST, 2, false, nullptr);
    step(10);
    ASSERT_EQ(cam->cameraState(), CS::OUTPOST);
    const Vector3 above = cam->getCameraPosByFocusPos(anchor->transform()->position());
    cam->changeCameraState(CS::WORLD, 0, false, endcall());
    step(10);
    near(pos(), above, "above the area");
    near(angles(), {45, 0, 0}, "origin angles");
    EXPECT_NEAR(camera->fieldOfView, 35.0f, 1e-3);
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_FALSE(touch->isTouchLocked());
}

// The flight to the building is still running when the outpost is requested, so that request is
// answered with false at once and is not queued.
TEST_F(CityCameraTest, RequestsDuringAFlightAreRefusedAndTheShownViewCompletesAtOnce) {
    cam->changeCameraState(CS::WORLD, 0, false, endcall()); // already there
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_FALSE(cam->isFlying());
    cam->changeCameraState(CS::BUILDING, 4, false, nullptr);
    cam->changeCameraState(CS::OUTPOST, 2, false, endcall());
    EXPECT_EQ(ends, (std::vector<int>{1, 0}));
    // A placement ends the running flight and is the state at once; BUILDING places as WORLD.
    cam->setCameraPos(CS::BUILDING, 4);
    EXPECT_FALSE(cam->isFlying());
    EXPECT_EQ(cam->cameraState(), CS::WORLD);
    near(pos(), {-8, 20, -7.9f}, "placed at the building");
}

// The state is already WORLD, but the camera is 3 units off the origin. The request must therefore
// fly instead of completing at once as it does when the camera is in place.
TEST_F(CityCameraTest, AFlightBackToTheCityFromADraggedCameraStillRunsAndReports) {
    camera->transform()->setPosition({3, 20, -20});
    cam->changeCameraState(CS::WORLD, 0, false, endcall());
    EXPECT_TRUE(cam->isFlying());
    step(10);
    near(pos(), {0, 20, -20}, "origin");
    EXPECT_EQ(ends, std::vector<int>{1});
}

// A zoom of 100 narrows the lens from 40 to 35. The two large values would overshoot and stop at
// the limits of 30 and 60.
TEST_F(CityCameraTest, PinchChangesTheLensWithinTheCityLimitsAndNotWhileLocked) {
    EXPECT_FLOAT_EQ(touch->fieldOfViewMin(), 30.0f);
    EXPECT_FLOAT_EQ(touch->fieldOfViewMax(), 60.0f);
    touch->onMultiZoom(100.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    touch->onMultiZoom(1000.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    touch->onMultiZoom(-10000.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    // At 60 the same zoom of 100 would have room to narrow the lens, so an unchanged value shows
    // that the lock holds.
    touch->setTouchIsLocked(true);
    touch->onMultiZoom(100.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

} // namespace
} // namespace kt::testing
