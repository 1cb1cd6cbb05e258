// The map drag: the camera following a finger over the ground, clamped to the map's rectangle,
// the glide after a flick, taps and drags that end on a scene object, the pull, and the map's
// corners read from the loaded scene.
#include "engine/SceneLoader.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "world/WorldWiring.h"
#include "world/camera/BaseMapDrag.h"
#include "world/tests/World3DSupport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// The finger is driven by the test, not by the input devices.
class DragArea : public Module::BaseMapDrag {
public:
    // The hooks append here in call order, so a test can tell the first event of a touch from the
    // last.
    std::vector<std::string> events;

    using BaseMapDrag::pinchZoom;
    using BaseMapDrag::UnmanagedZoom;
    // Left empty so that no device input overwrites the touch fields set by `press`, `moveTo` and
    // `release`.
    void Update() override {}
    // `at` is the finger in the units the drag distance is measured in, `screenPixels` the point
    // that decides which object lies under it. Start and current position are set equal so the
    // touch begins with no travel, and `m_isMulti` is cleared because an earlier `release(true)`
    // leaves it set. All of this has to be in place before onTouchBegin reads it.
    void press(Vector2 at, Vector2 screenPixels) {
        m_isFire = true;
        m_isMulti = false;
        m_startPos = at;
        m_callPos = at;
        m_touchScreenPos = screenPixels;
        onTouchBegin();
    }
    // Only records the position; the camera follows when the next frame runs, so a test has to
    // step a frame before it looks.
    void moveTo(Vector2 at) { m_callPos = at; }
    // `m_isMulti` is set before onTouchEnd, which needs it to tell a tap from the end of a gesture
    // with several fingers.
    void release(bool multi = false) {
        m_isMulti = multi;
        m_isFire = false;
        onTouchEnd();
    }
    void setRect(Rect r) { m_restrictRect = r; }
    bool touchIgnored() const { return m_touchIgnor; }

    void onClickCollider(engine::GameObject* go) override { events.push_back("click " + go->name()); }
    void onMoveUpCollider(engine::GameObject* go) override { events.push_back("move up " + go->name()); }
    void onTouchCollider(engine::ui::BoxCollider* co) override {
        events.push_back("touch " + co->gameObject()->name());
    }
    void onCameraStopMove() override { events.push_back("stop"); }
};

class BaseMapDragTest : public World3DTest {
protected:
    // The camera is handed to the manager before the area is created, so the area finds a world
    // camera from the start. The widget depth of 3 is an arbitrary mark that the pull test expects
    // to see restored.
    void SetUp() override {
        World3DTest::SetUp();
        cam = makeCamera("World Camera", true);
        cam->transform()->setPosition({0, 10, 0});
        Global::use<CameraManager>().setWorldCamera(cam);
        auto* go = engine::GameObject::Create("drag area");
        widget = go->AddComponent<engine::ui::UIWidget>();
        widget->setDepth(3);
        area = go->AddComponent<DragArea>();
    }
    Vector3 camPos() const { return cam->transform()->position(); }
    // A drag from the origin of the area to `to`, one frame per step, the finger then lifted.
    void drag(Vector2 to) {
        area->press({0, 0}, centre());
        area->moveTo(to);
        frames(1, 30);
        area->release();
    }
    // The middle of the screen in pixels, the point whose ray runs straight along the camera's
    // view.
    static Vector2 centre() {
        return {static_cast<float>(engine::ui::Screen::width()) / 2,
                static_cast<float>(engine::ui::Screen::height()) / 2};
    }
    engine::Camera* cam = nullptr;
    engine::ui::UIWidget* widget = nullptr;
    DragArea* area = nullptr;
};

TEST_F(BaseMapDragTest, TheCameraFollowsTheFingerOnTheGroundAndStaysInTheRectangle) {
    struct Case {
        const char* name;
        Vector2 finger;
        std::optional<Rect> rect;
        Vector3 expected;
    };
    // With the camera at height 10, a finger unit moves it 0.069 on the ground: 100 gives 6.9 and
    // -100000 gives -6900. The finger's y drives the world's z, and so do the rectangle's y and
    // height: Rect{-5, -2, 10, 6} allows x from -5 to 5 and z from -2 to 4, so the last case ends
    // at -5 and 4.
    const Case cases[] = {
        {"right", {100, 0}, std::nullopt, {6.9f, 10, 0}},
        {"up", {0, 100}, std::nullopt, {0, 10, 6.9f}},
        {"far with no rectangle", {-100000, 50000}, std::nullopt, {-6900, 10, 3450}},
        {"clamped on x", {100, 0}, Rect{-5, -5, 10, 10}, {5, 10, 0}},
        {"clamped on both", {-1000, 1000}, Rect{-5, -2, 10, 6}, {-5, 10, 4}},
    };
    for (const Case& c : cases) {
        cam->transform()->setPosition({0, 10, 0});
        if (c.rect) {
            area->setRect(*c.rect);
        } else {
            // Leaves the area without a limit, which the -6900 of the third case depends on.
            area->initDrag();
        }
        area->press({0, 0}, {0, 0});
        area->moveTo(c.finger);
        frames(1, 30);
        EXPECT_NEAR(camPos().x, c.expected.x, 1e-3f) << c.name;
        // Compared exactly, unlike x and z: a drag must not touch the camera's height at all.
        EXPECT_EQ(camPos().y, 10.0f) << c.name;
        EXPECT_NEAR(camPos().z, c.expected.z, 1e-3f) << c.name;
        area->release();
        // Ends any glide left from lifting the finger, which would otherwise shift the camera
        // during the next case.
        area->stopMove();
    }
}

TEST_F(BaseMapDragTest, APinchStaysWithinTheSetUpViewAndWithoutACameraManagerZoomsOnlyWhenTold) {
    const float ori = Global::install<CameraManager>()->getOriFOV();
    struct Case {
        float from;
        float dis;
        float expected;
    };
    // A distance of 100 narrows the view by 5 degrees. The limits are 0.7 of the set-up view and
    // the set-up view itself, so the two huge distances stop exactly there.
    const Case cases[] = {
        {ori, 100, ori - 5},
        {ori, 100000, 0.7f * ori},
        {0.8f * ori, -100000, ori},
    };
    for (const Case& c : cases) {
        cam->fieldOfView = c.from;
        EXPECT_TRUE(area->pinchZoom(c.dis));
        EXPECT_FLOAT_EQ(cam->fieldOfView, c.expected) << c.from << " " << c.dis;
    }

    // With the manager gone there is no set-up view to measure the limits against, so a plain
    // pinch returns false and leaves the view as it is.
    Global::slot<CameraManager>().reset();
    cam->fieldOfView = 50;
    EXPECT_FALSE(area->pinchZoom(100));
    EXPECT_EQ(cam->fieldOfView, 50.0f);
    // The current view stands in for the set-up one: narrower, and never wider again.
    EXPECT_TRUE(area->pinchZoom(100000, DragArea::UnmanagedZoom::FromCurrentView));
    // 0.7 of the current 50. The widening pinch that follows takes 35 as its upper limit, so it
    // changes nothing.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35.0f);
    EXPECT_TRUE(area->pinchZoom(-100000, DragArea::UnmanagedZoom::FromCurrentView));
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35.0f);
}

TEST_F(BaseMapDragTest, OnlyWhereTheFingerEndsDecidesBetweenATapAndADragOnTheObject) {
    // A box straight ahead of the camera, under the middle of the screen.
    auto* tower = engine::GameObject::Create("tower");
    tower->transform()->setPosition({0, 10, 20});
    tower->AddComponent<engine::ui::BoxCollider>()->setSize({2, 2, 2});
    struct Case {
        std::vector<Vector2> path;
        bool multi;
        const char* expected;
    };
    // The limit is 40 units between the start and the last position: 39 is a tap, 40 a drag. The
    // third path wanders 300 away but ends 39 from the start and still counts as a tap. With
    // several fingers even 5 units end as a drag.
    const Case cases[] = {
        {{{39, 0}}, false, "click tower"},
        {{{40, 0}}, false, "move up tower"},
        {{{300, 0}, {0, 39}}, false, "click tower"},
        {{{5, 0}}, true, "move up tower"},
    };
    for (const Case& c : cases) {
        area->events.clear();
        // The drag of the previous case has moved the camera, and from there the middle of the
        // screen might no longer point at the tower.
        cam->transform()->setPosition({0, 10, 0});
        area->press({0, 0}, centre());
        for (Vector2 p : c.path) {
            area->moveTo(p);
            frames(1, 30);
        }
        area->release(c.multi);
        area->stopMove();
        // Guards front() and back() against an empty list, and makes sure the touch and its ending
        // are two separate events.
        ASSERT_GE(area->events.size(), 2u);
        EXPECT_EQ(area->events.front(), "touch tower");
        EXPECT_EQ(area->events.back(), c.expected);
    }
    // Nothing under the finger: no collider hooks.
    area->events.clear();
    area->press({0, 0}, {0, 0});
    area->release();
    EXPECT_TRUE(area->events.empty());
}

TEST_F(BaseMapDragTest, AFlickGlidesForAtMostTwoSecondsAndAHeldFingerDoesNot) {
    area->press({0, 0}, {0, 0});
    // Three steps of 50 in successive frames keep the finger moving up to the lift, so there is
    // speed left to glide with. The camera has then gone 150 * 0.069 = 10.35.
    for (int i = 1; i <= 3; ++i) {
        area->moveTo({50.0f * i, 0});
        frames(1, 30);
    }
    area->release();
    const float lifted = camPos().x;
    EXPECT_NEAR(lifted, 150 * 0.069f, 1e-3f);
    frames(1, 100);
    EXPECT_TRUE(area->isMoving());
    EXPECT_GT(camPos().x, lifted);
    // Together with the frame above this makes 2.6 s since the lift, past the two-second limit, so
    // the glide must be over and the stop hook called.
    frames(25, 100);
    EXPECT_FALSE(area->isMoving());
    EXPECT_EQ(area->events.back(), "stop");
    const float stopped = camPos().x;
    frames(5, 100);
    EXPECT_EQ(camPos().x, stopped);

    // The finger held still before it is lifted: the smoothed speed has died down, no glide.
    area->events.clear();
    area->press({0, 0}, {0, 0});
    area->moveTo({100, 0});
    // The finger jumps once and then rests for the remaining frames, 0.3 s in all.
    frames(10, 30);
    area->release();
    const float held = camPos().x;
    frames(1, 30);
    EXPECT_FALSE(area->isMoving());
    EXPECT_EQ(camPos().x, held);
}

TEST_F(BaseMapDragTest, APullFliesTheCameraInOneSecondAndTouchesWaitForItsReturn) {
    std::vector<std::string> told;
    World::WorldHooks::get().onCameraPull = [&told](bool pulled) { told.push_back(fmt::format("pull {}", pulled)); };
    World::WorldHooks::get().isInField = [] { return false; };
    cam->transform()->setLocalEulerAngles({30, 0, 0});

    // Refused while a finger is down.
    area->press({0, 0}, {0, 0});
    // Passed over without being queued: after the finger is lifted no pull starts by itself, and
    // `told` at the end shows no trace of this one.
    area->setPull({10, 20, 30}, {45, 90, 0}, nullptr);
    EXPECT_FALSE(area->isPulling());
    area->release();
    area->stopMove();

    int arrived = 0;
    area->setPull({10, 20, 30}, {45, 90, 0}, [&arrived] { ++arrived; });
    EXPECT_TRUE(area->isPulling());
    EXPECT_TRUE(area->touchIgnored());
    // While the camera flies, the widget is moved to a depth of its own; the old depth has to be
    // remembered for the arrival.
    EXPECT_EQ(widget->depth(), Module::BaseMapDrag::COLLIDER_IGNOR_DEPTH);
    frames(5, 100);
    EXPECT_NEAR(camPos().x, 5.0f, 0.2f); // half way, give or take the frame that started it
    EXPECT_EQ(arrived, 0);
    // That makes 1.1 s in all, one frame more than the flight needs. The arrival callback must
    // have run once, and the camera stands exactly on the target with no rounding left over.
    frames(6, 100);
    EXPECT_FALSE(area->isPulling());
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(camPos(), (Vector3{10, 20, 30}));
    EXPECT_EQ(widget->depth(), 3);
    // Arrival gives back the widget's depth but not the touches: those stay ignored until
    // returnPull, as the camera is still away from its place.
    EXPECT_TRUE(area->touchIgnored());
    EXPECT_TRUE(area->hasPull());

    area->returnPull();
    // No frame runs between returnPull and this check, so the way back is a jump to the saved
    // position and angles, not a second flight.
    EXPECT_EQ(camPos(), (Vector3{0, 10, 0}));
    EXPECT_NEAR(cam->transform()->localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_FALSE(area->touchIgnored());
    EXPECT_FALSE(area->hasPull());
    EXPECT_THAT(told, ElementsAre("pull true", "pull false"));
}

// A map's touch area that bounds its pan by the corners named after the map's layout.
class LayoutCornerArea : public Module::BaseMapDrag {
public:
    void Update() override {}
    void initDrag() override {
        // The base set-up goes first so that the corners have the last word on the rectangle.
        BaseMapDrag::initDrag();
        restrictToMapCorners(CornerNames::AfterLayoutName);
    }
};

// A touch area over the map loaded last, whose corners go by their bare names.
class PlainCornerArea : public Module::BaseMapDrag {
public:
    void Update() override {}
    void initDrag() override {
        BaseMapDrag::initDrag();
        restrictToMapCorners(CornerNames::Plain);
    }
};

TEST_F(BaseMapDragTest, TheCornersOfAHiddenMapArePassedOverForThoseOfTheShownOne) {
    // Lays out a square around the origin, so a size of 20 must read back as the rectangle -20,
    // -20, 40, 40. Different sizes show which map's corners were taken.
    auto corners = [](engine::GameObject* parent, float size) {
        engine::GameObject::Create("colliderLeftBottom", parent)->transform()->setPosition({-size, 0, -size});
        engine::GameObject::Create("colliderRightUp", parent)->transform()->setPosition({size, 0, size});
    };
    engine::GameObject* hidden = engine::GameObject::Create("left map");
    corners(hidden, 50);
    // Hiding the parent is enough: its corners are still switched on themselves, so the search has
    // to look at whether they are active in the hierarchy.
    hidden->SetActive(false);
    // A shown map whose corners sit a level deeper, below a hidden namesake of its own.
    engine::GameObject* shown = engine::GameObject::Create("map");
    // Created before the "Ground" child and nearer to the root, so a search that takes the first
    // name it meets would stop at this hidden object.
    engine::GameObject* stale = engine::GameObject::Create("colliderLeftBottom", shown);
    stale->SetActive(false);
    corners(engine::GameObject::Create("Ground", shown), 20);

    auto* area = engine::GameObject::Create("touch area")->AddComponent<PlainCornerArea>();
    // The area set itself up while it was being added; no frame or further call is needed when the
    // map is already there.
    const Rect r = area->restrictRect();
    EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), std::vector<float>({-20, -20, 40, 40}));
    EXPECT_EQ(logText().find("pans without bounds"), std::string::npos) << logText();
}

class MapCornersTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        World::installWorldWiring();
        engine::SceneLoader::registerScene(
            "NormalScene", R"({"roots": [{"name": "Main Camera", "components": [{"type": "Camera", "main": true}]}]})");
    }
    // Map 20001: its layout "FieldContent" holds the corners below its ground.
    std::map<std::string, std::string> sceneAssets() override {
        // The corners are deliberately not where their names say: the left one has x 6 and the
        // right one -4. The rectangle must come from the smaller and larger value on each axis, x
        // from -4 to 6 and z from -8 to 2, which gives -4, -8, 10, 10 and no negative width.
        return {{"Prefabs/Scenes/Field01/Field01.prefab", R"({"name": "Field01"})"},
                {"Prefabs/Scenes/Field01/FieldContent.prefab", R"({"name": "FieldContent", "children": [
                   {"name": "Ground", "children": [
                     {"name": "FieldContentcolliderLeftBottom", "position": [6, 0, -8]},
                     {"name": "FieldContentcolliderRightUp", "position": [-4, 0, 2]}]}]})"}};
    }
};

TEST_F(MapCornersTest, AnAreaSetUpWhileItsMapLoadsTakesTheMapsCornersAndCameraOnceTheMapIsThere) {
    bool loaded = false;
    Global::use<SceneManager>().showScene(
        20001, [&](bool) { loaded = true; }, nullptr);
    // The test means something only if the area is created during loading; a scene that was there
    // at once would hide a failure to look again.
    ASSERT_TRUE(Global::use<SceneManager>().isLoading());
    // The touch area lives on the interface, which outlasts the scene change.
    auto* go = engine::GameObject::Create("touch area");
    engine::Object::DontDestroyOnLoad(go);
    auto* area = go->AddComponent<LayoutCornerArea>();
    EXPECT_GT(area->restrictRect().width, 1e9f) << "no bounds before the map is there";

    ASSERT_TRUE(runUntil([&] { return loaded; }));
    // One frame after the load reports its end, in which the area can pick up the corners and the
    // camera.
    frames(1, 30);
    const Rect r = area->restrictRect();
    EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), std::vector<float>({-4, -8, 10, 10}));
    // Checked first because two null cameras would also compare equal in the next line.
    ASSERT_NE(Global::use<CameraManager>().GetWorldCamera(), nullptr);
    EXPECT_EQ(area->worldCamera(), Global::use<CameraManager>().GetWorldCamera()) << "the map's own camera";
    EXPECT_EQ(logText().find("pans without bounds"), std::string::npos) << logText();
    // The object was kept out of scene changes, so the test removes it itself.
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace kt::testing
