// The layout components that show an effect or a model on their object.
#include "ui/tests/FlyTestSupport.h"

#include "ui/effects/UISortBehaviour.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class UIEffectTest : public EffectTest {
protected:
    // The fields are filled in after AddComponent because the effect is not added until the next
    // frame, when the component starts. That is why the tests run a frame before they read
    // effectKey.
    UIEffect* effectOn(GameObject* go, bool awakePlay) {
        auto* e = go->AddComponent<UIEffect>();
        e->WndName = "BagWnd";
        e->FxName = "FxGlow";
        e->AwakePlay = awakePlay;
        return e;
    }
};

TEST_F(UIEffectTest, AnEffectIsAddedAtStartAndFollowsItsComponent) {
    UIEffect* e = effectOn(holder, true);
    frame(); // start: added
    ASSERT_NE(e->effectKey, 0);
    const int32_t key = e->effectKey;
    frame(); // arrives
    ASSERT_TRUE(mgr->getFXByKey(key)->p_go);

    e->setEnabled(false);
    EXPECT_TRUE(mgr->isHide(key));
    // With AwakePlay set, disabling only hides the effect: the same key is still valid and
    // enabling shows it again without a new load.
    e->setEnabled(true);
    EXPECT_FALSE(mgr->isHide(key));

    // Destroy takes effect at the end of the frame, so the lookup by key can only come back empty
    // after another frame.
    engine::Object::Destroy(e);
    frame();
    EXPECT_FALSE(mgr->getFXByKey(key));
}

TEST_F(UIEffectTest, AnEffectThatWaitsForPlayStartsHiddenAndIsRemovedWhenDisabled) {
    UIEffect* e = effectOn(holder, false);
    // One frame adds the effect and the next lets its object arrive; with fewer, p_go below could
    // still be empty.
    frames(2);
    const int32_t key = e->effectKey;
    ASSERT_NE(key, 0);
    EXPECT_TRUE(mgr->isHide(key));
    EXPECT_FALSE(mgr->getFXByKey(key)->p_go->activeSelf());
    e->play();
    EXPECT_FALSE(mgr->isHide(key));
    e->playEnd();
    EXPECT_TRUE(mgr->isHide(key));
    // Unlike an effect with AwakePlay, this one is removed at once when disabled and effectKey
    // falls back to 0, so the lookup below needs the copy taken earlier.
    e->setEnabled(false);
    EXPECT_EQ(e->effectKey, 0);
    EXPECT_FALSE(mgr->getFXByKey(key));
}

TEST_F(UIEffectTest, AModelIsLoadedPlacedAndSortedOrReleasedWhenItsComponentWent) {
    useFixture("Prefabs/Model/Horse.prefab", "FxGlow.prefab");
    GameObject* host = GameObject::Create("modelHost", holder);
    // The model is created as soon as the component becomes active, so the host stays inactive
    // until its path, rotation, scale and widget are set.
    host->SetActive(false);
    auto* m = host->AddComponent<UIModel>();
    m->PrefabPath = "Prefabs/Model/Horse.prefab";
    m->Euler = {0, 180, 0};
    m->Scale = 2.0f;
    m->topWidget = widget;
    m->AwakePlay = false;
    host->SetActive(true); // created now
    EXPECT_EQ(host->transform()->localPosition().z, 200.0f);
    frame();
    ASSERT_TRUE(m->model());
    GameObject* model = m->model();
    EXPECT_EQ(model->parent(), host);
    EXPECT_EQ(model->transform()->localEulerAngles(), engine::Vector3(0, 180, 0));
    EXPECT_EQ(model->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(model->findComponent<UISortBehaviour>()->widgetBackOfMe.get(), widget);
    EXPECT_FALSE(model->activeSelf()) << "waits for play";
    m->play();
    EXPECT_TRUE(model->activeSelf());

    GameObject* host2 = GameObject::Create("modelHost2", holder);
    host2->SetActive(false);
    auto* gone = host2->AddComponent<UIModel>();
    gone->PrefabPath = "Prefabs/Model/Horse.prefab";
    host2->SetActive(true);
    // The load has been requested but has not arrived when the host is destroyed. Nobody is left
    // to own the prefab, so its arrival must lead to exactly one release; the count is taken
    // before the frames run to isolate it.
    engine::Object::Destroy(host2);
    const size_t released = assets->releasedNames.size();
    frames(2);
    EXPECT_EQ(assets->releasedNames.size(), released + 1);
    EXPECT_EQ(assets->releasedNames.back(), "Prefabs/Model/Horse.prefab");
}

} // namespace
} // namespace kt::testing
