// Interface particle effects: keys, duplicates, life times, nested hiding and grouping by window.
#include "ui/tests/FlyTestSupport.h"

#include "engine/Particles.h"

#include <gtest/gtest.h>

#include <functional>

namespace kt::testing {
namespace {

using engine::GameObject;

// Each test starts effects through `mgr` under `holder` and steps frames by hand, because a copy
// is not there until a later frame.
class UIParticleEffectManagerTest : public EffectTest {
protected:
    // Fixed defaults keep the tests on one subject: offsets 1, 2, 3, no callbacks, no widget and a
    // scale of 1. A `life` of 0 means endless, and `dup` set to false refuses a second effect that
    // matches an existing one.
    int32_t add(const std::string& wnd, const std::string& tag, const std::string& fx, int32_t life = 0,
                bool dup = true) {
        return mgr->addUIParticleFX(wnd, tag, fx, holder, life, 1, 2, 3, dup, nullptr, nullptr, 1, 1.0f, false, false);
    }
    // Null has two meanings here: no record under the key, or a record whose object has not
    // arrived. Tests that must tell them apart ask getFXByKey directly.
    GameObject* copyOf(int32_t key) {
        auto fx = mgr->getFXByKey(key);
        return fx ? fx->p_go.get() : nullptr;
    }
};

TEST_F(UIParticleEffectManagerTest, AnEffectArrivesOnALaterFrameUnderItsParentAtItsOffsets) {
    bool called = false;
    const int32_t key = mgr->addUIParticleFX(
        "BagWnd", "", "FxGlow", holder, 0, 1, 2, 3, true, [&] { called = true; }, nullptr, 1, 1.0f, false, false);
    EXPECT_EQ(key, 1);
    // The key is handed out at once, but the copy is still missing, so callers have to cope with a
    // record that has no object yet.
    EXPECT_FALSE(copyOf(key));
    frame();
    GameObject* go = copyOf(key);
    ASSERT_TRUE(go);
    EXPECT_TRUE(called);
    EXPECT_EQ(go->name(), "FxGlow");
    EXPECT_EQ(go->parent(), holder);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
    auto* sort = go->findComponent<UISortBehaviour>();
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->widgetBackOfMe.get(), widget) << "the parent's own widget when none is given";
    EXPECT_EQ(assets->requests.back(), std::vector<std::string>{"Prefabs/PublishEffects/UI/FxGlow.prefab"});
}

TEST_F(UIParticleEffectManagerTest, DuplicatesAreRefusedWhenAskedAndKeysWrapAfterAMillion) {
    // A duplicate is the same window, tag and effect together. The second call matches on all
    // three and gets 0, the key for a refusal; changing the tag alone is enough to be accepted.
    EXPECT_NE(add("BagWnd", "t", "FxGlow", 0, false), 0);
    EXPECT_EQ(add("BagWnd", "t", "FxGlow", 0, false), 0);
    EXPECT_NE(add("BagWnd", "other", "FxGlow", 0, false), 0);
    EXPECT_EQ(mgr->effectCount(), 2u);

    // From MAX - 1 the next key is the maximum, 1000000. The one after wraps to the start and
    // steps over the keys of live records, 1 and 2, to give 3.
    mgr->setHandlerIndexForTests(UIParticleEffectManager::MAX_HANDLER_INDEX - 1);
    EXPECT_EQ(add("BagWnd", "", "FxGlow"), 1000000);
    EXPECT_EQ(add("BagWnd", "", "FxGlow"), 3) << "1 and 2 are in use";
}

TEST_F(UIParticleEffectManagerTest, LifeTimesCountPausableFrameTimeAndEndlessEffectsStay) {
    const int32_t timed = add("BagWnd", "", "FxGlow", 3000);
    const int32_t endless = add("BagWnd", "", "FxGlow", 0);
    // A frame here counts 10 ms, so 1 + 298 frames make 2990 ms and the effect is still there. The
    // 300th frame reaches 3000 ms exactly, and reaching the limit is enough to end it.
    frame(); // arrives, and the first 10 ms are counted
    frames(298);
    EXPECT_TRUE(mgr->getFXByKey(timed));
    frame(); // 3000 ms counted
    EXPECT_FALSE(mgr->getFXByKey(timed));
    EXPECT_TRUE(mgr->getFXByKey(endless));

    const int32_t paused = add("BagWnd", "", "FxGlow", 100);
    scheduler->pauseGame();
    // These 30 frames would be 300 ms, three times the life, if pausing did not stop the count.
    // After resuming, 12 frames cover the 100 ms with a little to spare.
    frames(30);
    EXPECT_TRUE(mgr->getFXByKey(paused)) << "life stands still while paused";
    scheduler->resumeGame();
    frames(12);
    EXPECT_FALSE(mgr->getFXByKey(paused));
}

TEST_F(UIParticleEffectManagerTest, HidesAndShowsNestAndAShowRestartsTheParticles) {
    const int32_t key = add("BagWnd", "", "FxGlow");
    frame();
    GameObject* go = copyOf(key);
    auto* probe = go->findComponent<EnableProbe>();
    const int enables = probe->enables;
    // Hides and shows behave like one running count, with the effect hidden while it is above
    // zero. Two hides make 2, and the shows bring it to 1, 0 and then -1, so the last hide only
    // returns it to 0 and the effect stays visible.
    mgr->hideByKey(key);
    mgr->hideByKey(key);
    mgr->showByKey(key);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(mgr->isHide(key));
    mgr->showByKey(key);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(mgr->isHide(key));
    mgr->showByKey(key);
    // The first show does not add to this number, since the object stayed inactive under the
    // remaining hide.
    EXPECT_EQ(probe->enables, enables + 2) << "each show switches it off and on again";
    mgr->hideByKey(key);
    EXPECT_TRUE(go->activeSelf()) << "a show of a visible effect takes one more hide";
    // An unknown key counts as not hidden, so the call needs no check beforehand.
    EXPECT_FALSE(mgr->isHide(12345));
}

TEST_F(UIParticleEffectManagerTest, AnEffectHiddenOrRemovedBeforeItArrives) {
    const int32_t hidden = add("BagWnd", "", "FxGlow");
    const int32_t removed = add("BagWnd", "", "FxGlow");
    // Both calls come before the frame that delivers the copies. The hide has to be remembered by
    // the record and applied on arrival, while the removal must still give back an asset that
    // arrives with no record to take it.
    mgr->hideByKey(hidden);
    mgr->removeFXByKey(removed);
    frame();
    ASSERT_TRUE(copyOf(hidden));
    EXPECT_FALSE(copyOf(hidden)->activeSelf());
    EXPECT_EQ(assets->releasedObjects.size(), 1u) << "the asset of the removed record is let go";
    EXPECT_EQ(mgr->effectCount(), 1u);
}

// However a record ends (before or after its load arrives, with its parent gone, its load failed,
// removed twice or run out of life), its load is let go exactly once, and only a load that came.
TEST_F(UIParticleEffectManagerTest, EachLoadIsLetGoOnce) {
    const std::string path = "Prefabs/PublishEffects/UI/FxGlow.prefab";
    struct Case {
        const char* what;
        std::function<void(int32_t key)> end;
        bool fails;
        size_t released;
    };
    const Case cases[] = {
        {"removed before it arrives",
         [&](int32_t key) {
             mgr->removeFXByKey(key);
             frame();
         },
         false, 1},
        {"removed after it arrived",
         [&](int32_t key) {
             frame();
             mgr->removeFXByKey(key);
             // The repeated removal finds no record and must not release the asset a second time.
             mgr->removeFXByKey(key);
         },
         false, 1},
        {"its parent went while it loaded",
         [&](int32_t key) {
             // Destroyed at once rather than at the end of the frame, so the parent is already
             // gone when the load answers.
             engine::Object::DestroyImmediate(holder);
             frame();
             mgr->removeFXByKey(key);
         },
         false, 1},
        {"its load failed",
         [&](int32_t key) {
             // The failed load answers in this frame. Nothing was handed over, so the removal has
             // nothing to release and the expected count is 0.
             frame();
             mgr->removeFXByKey(key);
         },
         true, 0},
        {"its life ran out", [&](int32_t) { frames(20); }, false, 1},
    };
    for (const Case& c : cases) {
        // A new parent for each case, because one of them destroys it.
        holder = engine::GameObject::Create("icon", msgLayer());
        holder->AddComponent<engine::ui::UISprite>()->setSpriteName("icon_gold");
        assets->failing.clear();
        if (c.fails) {
            assets->failing.insert(path);
        }
        assets->releasedObjects.clear();
        assets->releasedNames.clear();
        const int32_t key = add("BagWnd", "", "FxGlow", 100);
        c.end(key);
        // Runs on past the 100 ms life, so that a late second release would also show up in the
        // counts.
        frames(20);
        EXPECT_FALSE(mgr->getFXByKey(key)) << c.what;
        // A release may go by object or by name, so the two lists are added together.
        EXPECT_EQ(assets->releasedObjects.size() + assets->releasedNames.size(), c.released) << c.what;
    }
}

TEST_F(UIParticleEffectManagerTest, WindowGroupsSelectEveryTagOrOneTag) {
    add("BagWnd", "a", "FxGlow");
    add("BagWnd", "b", "FxGlow");
    const int32_t other = add("ShopWnd", "a", "FxGlow");
    frame();
    mgr->hideAllByWndName("BagWnd", "a");
    // An empty tag selects the whole window. Both records are still listed, since hiding does not
    // remove them.
    EXPECT_EQ(mgr->getUIParticlesByWndName("BagWnd", "").size(), 2u);
    EXPECT_TRUE(mgr->getUIParticlesByWndName("BagWnd", "a").front()->isHide());
    EXPECT_FALSE(mgr->getUIParticlesByWndName("BagWnd", "b").front()->isHide());

    mgr->removeAllByWndName("BagWnd", "b");
    EXPECT_EQ(mgr->getUIParticlesByWndName("BagWnd", "").size(), 1u);
    mgr->removeAllByWndName("BagWnd", "");
    EXPECT_TRUE(mgr->getUIParticlesByWndName("BagWnd", "").empty());
    EXPECT_TRUE(mgr->getFXByKey(other));
    // Removed copies leave the parent by the end of this frame, after which the ShopWnd copy is
    // the one left.
    frame();
    EXPECT_EQ(childrenNamed(holder, "FxGlow").size(), 1u);
}

TEST_F(UIParticleEffectManagerTest, ScalesFollowTheScaleArgumentsAndWithoutAWidgetAnErrorIsLogged) {
    // This parent has no widget to sort against. That is logged as an error, yet the effect is
    // still created.
    GameObject* bare = GameObject::Create("bare", msgLayer());
    const int32_t normal =
        mgr->addUIParticleFX("W", "", "FxGlow", bare, 0, 0, 0, 0, true, nullptr, nullptr, 1, 1.0f, false, false);
    // The object's own scale comes to 2.0 * 0.5 = 1. The particle speed takes the 2.0 but not the
    // 0.5, giving 2.0 * 2.0 = 4, where the plain effect above uses the screen's change scale as
    // its factor.
    const int32_t scaled = mgr->addUIParticleFXWithChange("W", "", "FxGlow", holder, 0, 0, 0, 0, true, nullptr, nullptr,
                                                          1, 2.0f, true, false, true, 0.5f);
    frame();
    EXPECT_NE(logText().find("addUIParticleFX not uiWidget uiTopSet:bare fx:FxGlow"), std::string::npos);
    ASSERT_TRUE(copyOf(normal));
    EXPECT_EQ(copyOf(normal)->findComponent<engine::ParticleSystem>()->startSpeedMultiplier,
              2.0f * UIScreen::Instance().GetChangeScale());
    GameObject* big = copyOf(scaled);
    ASSERT_TRUE(big);
    // The model scale, then the particle scale applied to the object as well.
    EXPECT_EQ(big->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(big->findComponent<engine::ParticleSystem>()->startSpeedMultiplier, 4.0f);
    EXPECT_EQ(big->findChildExact("spark")->findComponent<engine::TrailRenderer>()->startWidth, 4.0f);
}

} // namespace
} // namespace kt::testing
