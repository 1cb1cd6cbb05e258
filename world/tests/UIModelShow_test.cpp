// Models shown in windows: the 100 model view slots and where their cameras stand, the render
// texture fitted to the widget, the distance fitted to the model's bounds or height and rate,
// taps and drags on the widget, and models and templates that arrive after their window went.
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "engine/Animator.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody.h"
#include "engine/VisualRecorder.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "world/model/UIModelShow.h"
#include "world/tests/World3DSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::HasSubstr;

constexpr const char* CAMERA_TEMPLATE = "Prefabs/UI/3DModelCamera.prefab";

// Feeds two models that share a prefab and a height. Row 1001 has rates, an angle and an initial
// action; row 1002 has none of them, so it exercises the fallbacks.
class UIModelShowTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        registerModelShowTypes();
        engine::Rigidbody::registerType();
        engine::Camera::registerTypes();
        // The slots live in a single instance, so it is dropped before and after each test;
        // otherwise slots taken by one test would shift the indexes and positions in the next.
        ModelViewManager::dropInstance();
        feedTables(R"({"model_config": {
            "1001": {"prefab": "hero01/hero01", "showskin": ["cape"], "height": 1800, "scale": 1.0,
                     "rate": 100, "rate2": 50, "angle": 180, "init_action": "skill_01"},
            "1002": {"prefab": "hero01/hero01", "showskin": ["cape"], "height": 1800, "scale": 1.0}}})");
    }
    void TearDown() override {
        ModelViewManager::dropInstance();
        World3DTest::TearDown();
    }
    std::map<std::string, std::string> sceneAssets() override {
        return {{CAMERA_TEMPLATE, shippedContent(CAMERA_TEMPLATE)}};
    }

    // A window's texture widget with a RotateModel on it.
    RotateModel* widget(int w, int h, const std::string& shader = "") {
        auto* go = GameObject::Create("roleTexture");
        auto* tex = go->AddComponent<engine::ui::UITexture>();
        tex->setWidth(w);
        tex->setHeight(h);
        tex->setShaderName(shader);
        return go->AddComponent<RotateModel>();
    }
    // Null as long as the widget has no camera, which is the case until the camera template has
    // arrived.
    static ModelViewCamera* view(RotateModel* r) {
        return r->modelCamera() ? r->modelCamera()->GetComponent<ModelViewCamera>() : nullptr;
    }
    // How far the model stands from the camera. It uses view() unchecked, so call it only after
    // the camera is there.
    static float distance(RotateModel* r) { return view(r)->ModelPoint->transform()->localPosition().z; }
    // Four frames of 16 ms, 64 ms in all: enough for the loads and for the 0.01 s that the render
    // texture waits.
    void settle() { frames(4, 16); }
    // Half of the 30 degree field of view. A height h fills the view at the distance 0.5 * h /
    // tan15(), so 1.8 gives about 3.36.
    static float tan15() { return std::tan(15.0f * engine::Mathf::Deg2Rad); }
};

TEST_F(UIModelShowTest, SlotsPlaceEachModelCameraApart) {
    ModelViewManager& mgr = *ModelViewManager::Instance();
    auto makeCamera = [] {
        auto* go = GameObject::Create("3DModelCamera");
        go->AddComponent<engine::Camera>();
        GameObject::Create("ModelPosition", go);
        return go->AddComponent<ModelViewCamera>();
    };
    ModelViewCamera* first = makeCamera();
    ModelViewCamera* second = makeCamera();
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(first->transform()->position(), Vector3(-1000, 0, 4));
    // Each slot stands 15 further along x: slot 0 at -1000, slot 1 at -985.
    EXPECT_EQ(second->transform()->position(), Vector3(-985, 0, 4));
    EXPECT_EQ(first->ModelPoint->name(), "ModelPosition");
    engine::Object::Destroy(first->gameObject());
    frame();
    EXPECT_TRUE(mgr.isFree(0));
    // The lowest free slot is handed out first, so the new camera gets 0 although slot 1 is still
    // in use. That leaves 2 as the first free one for the loop below.
    EXPECT_EQ(makeCamera()->index(), 0);

    // Every slot taken: a new camera keeps -1 and ignores what it is asked to show.
    for (int i = 2; i < ModelViewManager::MAX_VIEW_NUM; ++i) {
        EXPECT_EQ(mgr.requireViewIndex(), i);
    }
    EXPECT_EQ(mgr.requireViewIndex(), -1);
    ModelViewCamera* none = makeCamera();
    EXPECT_EQ(none->index(), -1);
    auto model = build(1001, World::BaseModel::ModelType::NORMAL);
    none->setModelDisplay(model, nullptr, true, 512, 512, 0, 0, 0, 0, 0, 0);
    settle();
    EXPECT_FALSE(none->renderTexture());
    EXPECT_FALSE(none->ModelPoint);
    // The refused model is not attached to anything, so it stays with the caller.
    EXPECT_EQ(model->p_ModelNode()->parent(), nullptr);
    // With all the others taken, the slot given back is the one the next request must return.
    mgr.turnbackViewIndex(50);
    EXPECT_EQ(mgr.requireViewIndex(), 50);
}

TEST_F(UIModelShowTest, TextureSizeFollowsTheWidgetsShape) {
    struct Case {
        int w, h, tw, th;
    };
    // The shorter side becomes 512 and the longer one keeps the widget's proportion, rounded: 301
    // / 200 * 512 = 770.56 gives 771. The longer side has no upper limit, as 100 x 3 shows with
    // 17067.
    for (const Case& c : {Case{300, 200, 768, 512}, Case{200, 300, 512, 768}, Case{256, 256, 512, 512},
                          Case{301, 200, 771, 512}, Case{100, 3, 17067, 512}}) {
        EXPECT_EQ(RotateModel::textureSize(c.w, c.h), std::make_pair(c.tw, c.th)) << c.w << " x " << c.h;
    }
}

TEST_F(UIModelShowTest, AModelIsShownOnceTheCameraAndTheDataAreBothThere) {
    RotateModel* r = widget(300, 200);
    int ended = 0;
    // The data comes before the camera template.
    r->setData(
        1001, [&](bool shown) { ended += shown ? 1 : 0; }, 0, nullptr, 1);
    EXPECT_FALSE(r->getIsReady());
    EXPECT_EQ(r->getResId(), 1001);
    // The id is remembered at once, but no model is built while the camera is missing.
    EXPECT_FALSE(r->model());
    settle();
    ASSERT_TRUE(r->getIsReady());
    ASSERT_TRUE(r->model());
    EXPECT_EQ(ended, 1);

    ModelViewCamera* v = view(r);
    engine::Camera* cam = v->camera();
    EXPECT_EQ(cam->fieldOfView, 30.0f);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FALSE(cam->backgroundColor == engine::Color(0, 0, 0, 0)); // kept without a "ModelUI" shader
    GameObject* holder = r->model()->p_ModelNode();
    EXPECT_EQ(holder->parent(), v->ModelPoint.get());
    // Comes from the angle in row 1001.
    EXPECT_FLOAT_EQ(holder->transform()->localEulerAngles().y, 180.0f);
    EXPECT_EQ(holder->layer(), engine::LayerMask::NameToLayer("UIModel"));
    EXPECT_EQ(r->model()->p_Node()->layer(), engine::LayerMask::NameToLayer("UIModel"));
    EXPECT_TRUE(r->model()->isAction("skill_01")); // the initial action

    // Rate 100: the view spans the model's height (1.8) at the model point.
    EXPECT_FLOAT_EQ(distance(r), 0.5f * 1.8f / tan15());
    // The model point is lowered by 3/7 of the height, about 0.77, since the model's origin is at
    // its feet.
    EXPECT_FLOAT_EQ(v->ModelPoint->transform()->localPosition().y, -3.0f * 1.8f / 7.0f);
    // The far plane moves with the fitted distance and leaves 10 units behind the model point.
    EXPECT_FLOAT_EQ(cam->farClipPlane, 0.5f * 1.8f / tan15() + 10.0f);

    auto texture = std::dynamic_pointer_cast<engine::ui::RenderTexture>(r->widget()->mainTexture());
    ASSERT_TRUE(texture);
    // A 300 x 200 widget: 300 / 200 * 512 = 768. The widget itself keeps its size, as checked
    // below.
    EXPECT_EQ(texture->width(), 768);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_TRUE(texture->isCreated());
    EXPECT_EQ(engine::ui::CameraTarget::targetTexture(*cam), texture);
    EXPECT_EQ(engine::ui::CameraTarget::renderingPath(*cam), engine::ui::RenderingPath::Forward);
    EXPECT_EQ(r->widget()->width(), 300);

    // New data builds at once; the same model comes straight back from the cache.
    World::BaseModelPtr before = r->model();
    // Rate type 2 selects rate2, which is 50 in this row. The distance is scaled by 100 / rate,
    // hence the factor of 2 below.
    r->setDataWithRateType(1001, 2, nullptr, 0, nullptr);
    EXPECT_EQ(r->model(), before);
    settle();
    // Rate 50 stands twice as far.
    EXPECT_FLOAT_EQ(distance(r), 2.0f * 0.5f * 1.8f / tan15());
    // This show was given no callback, and the one from the first setData must not be called
    // again.
    EXPECT_EQ(ended, 1);
    // Another model: the one before is parked in the cache.
    r->setData(1002, nullptr, 0, nullptr, 1);
    EXPECT_NE(r->model(), before);
    bool parked = false;
    // A parked model is still an entry of the cache, with isUse off, so that it can be handed out
    // again.
    for (const auto& e : *Global::use<ModelCacheManager>().entries()) {
        parked = parked || (e.model == before && !e.isUse);
    }
    EXPECT_TRUE(parked);
    settle();
    // The test's own shared pointer keeps the object around, so it can still be asked after its
    // release.
    EXPECT_FALSE(texture->isCreated()); // the first texture was released
}

TEST_F(UIModelShowTest, AModelThatCannotBeBuiltLeavesTheWidgetEmptyAndEndsTheShow) {
    RotateModel* r = widget(300, 200);
    std::vector<bool> ended;
    r->setData(
        4242, [&](bool shown) { ended.push_back(shown); }, 0, nullptr, 1); // no model_config row
    settle();
    // Exactly one call, with false: a failed build must still tell the caller that the show is
    // over.
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_FALSE(r->model());
    EXPECT_THAT(logText(), HasSubstr("shows no model: model 4242 could not be built"));
    EXPECT_TRUE(Global::use<ModelCacheManager>().entries()->empty()); // not parked
    // The next data shows as usual.
    r->setData(
        1001, [&](bool shown) { ended.push_back(shown); }, 0, nullptr, 1);
    settle();
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
    EXPECT_TRUE(r->model());
}

TEST_F(UIModelShowTest, SquareWidgetsAndFixedPositionsAndMissingRates) {
    // A shader name with "ModelUI" in it asks for a transparent background, so the camera clears
    // to zero colour and alpha.
    RotateModel* r = widget(200, 150, "Unlit/ModelUI");
    r->setModelPosition({0, -1, 6});
    r->setData(1002, nullptr, 0, nullptr, 1);
    settle();
    ASSERT_TRUE(r->model());
    EXPECT_TRUE(r->p_needclearbackgroundcolor);
    EXPECT_EQ(view(r)->camera()->backgroundColor, engine::Color(0, 0, 0, 0));
    // A position set by hand is used as it is, and neither height nor rate changes it.
    EXPECT_EQ(view(r)->ModelPoint->transform()->localPosition(), Vector3(0, -1, 6));
    EXPECT_FALSE(r->model()->isAction("skill_01")); // no initial action in its row

    // Without a fixed position, a row without a rate is fitted to the model's height.
    RotateModel* square = widget(200, 150);
    square->setData(1002, nullptr, 0, nullptr, 1);
    settle();
    ASSERT_TRUE(square->model());
    // The fallback gives the same distance as rate 100 would, and logs that the row has no usable
    // rate.
    EXPECT_FLOAT_EQ(distance(square), 0.5f * 1.8f / tan15());
    EXPECT_THAT(logText(), HasSubstr("no usable rate"));
    auto* tex = square->widget();
    tex->setWidth(256);
    tex->setHeight(256);
    // The new widget size is picked up when data is set again, so the next texture is 512 x 512 in
    // place of the earlier wide one.
    square->setData(1002, nullptr, 0, nullptr, 1);
    settle();
    EXPECT_EQ(tex->mainTexture()->width(), 512);
    EXPECT_EQ(tex->width(), tex->height());
}

TEST_F(UIModelShowTest, TheDistanceFitsTheSkinnedBounds) {
    auto* camGo = GameObject::Create("3DModelCamera");
    camGo->AddComponent<engine::Camera>();
    GameObject::Create("ModelPosition", camGo);
    auto* v = camGo->AddComponent<ModelViewCamera>();
    auto model = build(1001, World::BaseModel::ModelType::NORMAL);
    // A physics body under the holder, to see that showing the model switches its gravity off;
    // with gravity on it could fall out of view.
    auto* body = GameObject::Create("ball", model->p_ModelNode());
    body->AddComponent<engine::Rigidbody>();
    auto* tex = GameObject::Create("tex");
    tex->AddComponent<engine::ui::UITexture>();
    v->setModelDisplay(model, tex, true, 512, 512, 0, 0, 0, 0, 0, 0);
    // The hero's body reaches 1.8 up from its feet at the holder: H = 1.8, fitted as H + 2H/9.
    EXPECT_NEAR(v->ModelPoint->transform()->localPosition().z, 0.5f * 2.2f / tan15(), 1e-4f);
    EXPECT_FALSE(body->GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_FALSE(v->renderTexture()); // made after 0.01 s
    settle();
    ASSERT_TRUE(v->renderTexture());
    EXPECT_TRUE(v->renderTexture()->isCreated());

    // The argument is the active state: false hides the model point and true shows it.
    v->SetDisable(false);
    EXPECT_FALSE(v->ModelPoint->activeSelf());
    v->SetDisable(true);
    EXPECT_TRUE(v->ModelPoint->activeSelf());
    ModelViewCamera::PlayAnimator(model->p_Node(), engine::Animator::StringToHash("attack"));
    EXPECT_TRUE(model->isAction("attack"));
}

TEST_F(UIModelShowTest, TapsPlayAttackAndDragsTurnTheModel) {
    RotateModel* r = widget(300, 300);
    r->setData(1001, nullptr, 0, nullptr, 1);
    settle();
    ASSERT_TRUE(r->model());
    auto* listener = engine::ui::UIEventListener::get(r->gameObject());
    // Press, one frame of the given length, release: the frame time is how long the press lasts.
    auto tap = [&](double ms) {
        listener->OnPress(true);
        frame(ms);
        listener->OnPress(false);
    };
    struct Case {
        double ms;
        bool plays;
    };
    // The limit is exclusive: 499 ms still counts as a tap, 500 ms does not.
    for (const Case& c : {Case{499, true}, Case{500, false}}) {
        // Back to idle before each case, or the "attack" left by the first would make the second
        // look like a tap.
        r->model()->simplePlayAction("idle_01", false, 1.0f);
        tap(c.ms);
        EXPECT_EQ(r->model()->isAction("attack"), c.plays) << c.ms << " ms";
    }
    // A tap while "attack" plays starts nothing new.
    r->model()->simplePlayAction("attack", false, 1.0f);
    // Cleared after the test's own play call, so whatever is recorded from here on comes from the
    // tap.
    engine::VisualRecorder::clear();
    tap(100);
    EXPECT_TRUE(engine::VisualRecorder::detailsOf("animator.play").empty());

    GameObject* holder = r->model()->p_ModelNode();
    const float yaw = holder->transform()->localEulerAngles().y;
    // Only the horizontal part turns the model: 30 to the right lowers the yaw by 30 degrees, and
    // the 12 is ignored, so the pitch stays 0.
    listener->OnDrag({30, 12});
    EXPECT_FLOAT_EQ(holder->transform()->localEulerAngles().y, yaw - 30.0f);
    EXPECT_FLOAT_EQ(holder->transform()->localEulerAngles().x, 0.0f);

    // A still model: no turns, no actions.
    r->p_drag = false;
    r->p_needaction = false;
    listener->OnDrag({30, 0});
    r->model()->simplePlayAction("idle_01", false, 1.0f);
    tap(100);
    EXPECT_FLOAT_EQ(holder->transform()->localEulerAngles().y, yaw - 30.0f);
    EXPECT_FALSE(r->model()->isAction("attack"));
}

TEST_F(UIModelShowTest, ArrivalsAfterTheWindowWentAreGivenBack) {
    // The template arrives after the widget went.
    RotateModel* early = widget(300, 200);
    // Destroyed before any frame, while the template is still loading; the asset must not stay
    // held on behalf of a widget that is gone.
    engine::Object::Destroy(early->gameObject());
    settle();
    EXPECT_FALSE(AssetManager::Instance()->getObjectByName(CAMERA_TEMPLATE));

    // The model arrives after the widget went: it goes back to the cache.
    RotateModel* r = widget(300, 200);
    // Lets the camera arrive first, so that setData() below builds at once and the test can catch
    // the model while it is still loading.
    settle();
    ASSERT_TRUE(r->getIsReady() || r->modelCamera());
    r->setData(1001, nullptr, 0, nullptr, 1);
    World::BaseModelPtr model = r->model();
    ASSERT_TRUE(model && model->IsLoadingModel);
    // A tap while the model loads does nothing.
    r->doAction();
    engine::ui::UIEventListener::get(r->gameObject())->OnDrag({10, 0});
    // Destroyed in the middle of the load. The model must end up in the cache as not in use, and
    // the camera's template and slot 0 must be free again.
    engine::Object::Destroy(r->gameObject());
    settle();
    bool parked = false;
    for (const auto& e : *Global::use<ModelCacheManager>().entries()) {
        parked = parked || (e.model == model && !e.isUse);
    }
    EXPECT_TRUE(parked);
    EXPECT_FALSE(AssetManager::Instance()->getObjectByName(CAMERA_TEMPLATE));
    EXPECT_TRUE(ModelViewManager::Instance()->isFree(0));
}

} // namespace
} // namespace kt::testing
