// Pooled effects through the effect manager on the real asset pipeline: the life states driven by
// the frame, the "end" part's two seconds, parking and reuse with the applied scale, placement on
// bones and in the world, failed loads that dispose, model effects and clearing.
#include "core/assets/AssetManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/LoadCompletion.h"
#include "world/WorldWiring.h"
#include "world/tests/World3DSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Type = World::BaseModel::ModelType;
using engine::Vector3;

// Drives real effects through loading, playing and ending by running frames. Several tests hold an
// effect after the manager has let go of it, which is how its final state can still be read.
class EffectManagerTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        // Read through the fixture on each call, so a test can switch effect sounds on or off
        // midway.
        Services<SoundServices>::get().effectSoundOpen = [this] { return soundOn; };
        World::installWorldWiring();
    }
    void TearDown() override {
        // The service holds a function that captures the fixture, so it is reset before the
        // fixture goes away.
        Services<SoundServices>::reset();
        SoundManager::dropInstance();
        World3DTest::TearDown();
    }
    EffectManager& mgr() { return Global::use<EffectManager>(); }
    // Runs frames until the effect leaves the loading states.
    void loaded(const BaseEffectPtr& e) {
        runUntil(
            [&] { return e->state() != BaseEffect::STATE_LOADING && e->state() != BaseEffect::STATE_PLAY_ON_LOAD; },
            20);
    }
    static float startSize(engine::GameObject* go) {
        return go->findComponent<engine::ParticleSystem>()->startSizeMultiplier;
    }
    bool soundOn = true;
};

// A play asked for during the load is only remembered, and a newer one replaces it together with
// its callback and scale. So the first callback never runs, and the effect arrives at scale 2.
TEST_F(EffectManagerTest, APlayAskedDuringTheLoadPlaysOnArrivalWithTheLastPlayAndEndsByTime) {
    int first = 0;
    int last = 0;
    auto e = mgr().createWorldEffect(9001, {1, 2, 3}, Vector3::zero(), false, nullptr);
    EXPECT_EQ(e->state(), BaseEffect::STATE_LOADING);
    EXPECT_EQ(mgr().effects().size(), 1u);
    e->play([&first] { ++first; }, 1.0f, 1.0f);
    EXPECT_EQ(e->state(), BaseEffect::STATE_PLAY_ON_LOAD);
    e->play([&last] { ++last; }, 2.0f, 1.0f);
    loaded(e);
    ASSERT_EQ(e->state(), BaseEffect::STATE_PLAYING);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(e->p_loadPercent, 100);
    ASSERT_TRUE(e->p_effect);
    EXPECT_EQ(e->p_effect->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(e->p_effect->transform()->localScale(), Vector3(2, 2, 2));
    // The particles' start size is scaled along with the transform, so both show the factor 2.
    EXPECT_FLOAT_EQ(startSize(e->p_effect.get()), 2.0f);
    EXPECT_EQ(e->p_effect->layer(), engine::LayerMask::NameToLayer("Character"));
    EXPECT_TRUE(e->p_play->activeSelf());
    EXPECT_FALSE(e->p_end->activeSelf());
    EXPECT_TRUE(e->getIsRunning());

    // 1500 ms: disposed in the first frame in which more than that has passed since it started.
    const engine::Object* tpl = e->templateAsset().get();
    ASSERT_TRUE(tpl);
    ASSERT_TRUE(AssetManager::findObjInfo(tpl));
    // Exactly 1500 ms, which is not yet more than the duration; the sixteenth frame ends it.
    frames(15, 100);
    EXPECT_EQ(e->state(), BaseEffect::STATE_PLAYING);
    frame(100);
    EXPECT_EQ(e->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_TRUE(mgr().effects().empty());
    // Not cacheable: its instance is destroyed and its template given back.
    frame();
    EXPECT_FALSE(e->p_effect);
    EXPECT_FALSE(AssetManager::findObjInfo(tpl));
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9001), 0);
}

// Ending is a state of its own when the template has an "end" part: "play" is hidden, "end" is
// shown for 2000 ms, and only then is the effect disposed. Row 9002 has no such part, so the same
// call disposes it immediately.
TEST_F(EffectManagerTest, AnEndPartShowsForTwoSecondsAndWithoutOneTheEffectEndsAtOnce) {
    auto looped = mgr().createWorldEffect(9003, {0, 0, 0}, Vector3::zero(), false, nullptr);
    looped->play(nullptr, 1.0f, 1.0f);
    loaded(looped);
    frames(50, 100); // duration 0: it loops
    ASSERT_EQ(looped->state(), BaseEffect::STATE_PLAYING);
    looped->endAndDispose();
    EXPECT_EQ(looped->state(), BaseEffect::STATE_ENDING);
    EXPECT_FALSE(looped->p_play->activeSelf());
    EXPECT_TRUE(looped->p_end->activeSelf());
    // A repeated call must neither cut the two seconds short nor start them again.
    looped->endAndDispose(); // already ending: nothing
    // Exactly 2000 ms, still ending; the time has to be exceeded, which the next frame does.
    frames(20, 100);
    EXPECT_EQ(looped->state(), BaseEffect::STATE_ENDING);
    frame(100);
    EXPECT_EQ(looped->state(), BaseEffect::STATE_DISPOSED);

    auto plain = mgr().createWorldEffect(9002, {0, 0, 0}, Vector3::zero(), false, nullptr);
    plain->play(nullptr, 1.0f, 1.0f);
    loaded(plain);
    plain->endAndDispose();
    EXPECT_EQ(plain->state(), BaseEffect::STATE_DISPOSED);
}

// Parking takes the instance out of its parent and hides it, so it does not depend on the life of
// the object it was attached to. The next request for the same id gets the very same effect
// object, and the pool count falls back to 0.
TEST_F(EffectManagerTest, AFinishedCacheableEffectIsParkedAndTheNextOfItsIdReusesItRescaledOnce) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto e = mgr().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), true, parent);
    e->play(nullptr, 1.0f, 1.0f);
    loaded(e);
    engine::GameObject* instance = e->p_effect.get();
    e->directDispose();
    // directDispose marks the effect; the move into the pool is checked after the next frame.
    frame();
    EXPECT_EQ(e->state(), BaseEffect::STATE_CACHED);
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9003), 1);
    EXPECT_TRUE(mgr().effects().empty());
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(instance->parent(), nullptr);

    int shown = 0;
    auto again = mgr().createWorldEffect(9003, {4, 0, 0}, Vector3::zero(), true, nullptr);
    EXPECT_EQ(again.get(), e.get());
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9003), 0);
    EXPECT_EQ(again->state(), BaseEffect::STATE_REUSED);
    // The instance is already there, so play works at once and calls back before it returns.
    again->play([&shown] { ++shown; }, 2.0f, 1.0f);
    EXPECT_EQ(again->state(), BaseEffect::STATE_PLAYING);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(again->p_effect.get(), instance); // no new load, no new instance
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(instance->transform()->position(), Vector3(4, 0.5f, 0)); // the row's offset on top
    EXPECT_EQ(instance->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(startSize(instance), 2.0f);
    // Values below the root are scaled too: going from scale 1 to 2, this part's particle size
    // becomes 4 and its trail width 1.
    EXPECT_FLOAT_EQ(startSize(instance->findChildExact("play")), 4.0f);
    EXPECT_FLOAT_EQ(instance->findChildExact("play")->findComponent<engine::TrailRenderer>()->startWidth, 1.0f);

    // Parked and reused at the same scale: nothing is scaled again.
    again->directDispose();
    frame();
    auto third = mgr().createWorldEffect(9003, {4, 0, 0}, Vector3::zero(), true, nullptr);
    third->play(nullptr, 2.0f, 1.0f);
    EXPECT_EQ(instance->transform()->localScale(), Vector3(2, 2, 2));
    // Scaling the current values by 2 once more would give 8 here; the scale already applied is
    // remembered while the effect is parked.
    EXPECT_FLOAT_EQ(startSize(instance->findChildExact("play")), 4.0f);
}

// The effect leaves the manager's list in the next frame, but its load cannot be called back. When
// the template arrives it has to be released, or it would stay loaded with no owner. Although the
// effect is cacheable it is not parked, as it has no instance.
TEST_F(EffectManagerTest, AnEffectDisposedWhileLoadingLeavesAtOnceAndGivesItsTemplateBackOnArrival) {
    // Holds the load back for four frames, so that the disposal surely falls within it.
    engine::LoadCompletion::set(engine::LoadCompletion::Kind::AfterFrames, 4);
    auto e = mgr().createWorldEffect(9001, Vector3::zero(), Vector3::zero(), true, nullptr);
    e->play(nullptr, 1.0f, 1.0f);
    e->directDispose();
    frame();
    EXPECT_TRUE(mgr().effects().empty());
    // Two frames more than the load needs.
    frames(6);
    EXPECT_EQ(e->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_FALSE(e->p_effect);
    EXPECT_FALSE(e->templateAsset());
    EXPECT_EQ(AssetManager::Instance()->getObjectByName(e->path()), nullptr);
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9001), 0);
}

// A failed load still answers the waiting play and reports 100 percent, so callers that wait for
// either are not stuck. The effect itself is disposed and, though cacheable, never enters the
// pool.
TEST_F(EffectManagerTest, AnEffectWhoseTemplateOrRowIsMissingIsDisposedAndNeverPlays) {
    int shown = 0;
    auto missing = mgr().createWorldEffect(9006, Vector3::zero(), Vector3::zero(), true, nullptr);
    missing->play([&shown] { ++shown; }, 1.0f, 1.0f);
    runUntil([&] { return missing->state() == BaseEffect::STATE_DISPOSED; }, 20);
    EXPECT_EQ(missing->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_FALSE(missing->p_effect);
    EXPECT_EQ(shown, 1);                    // the waiting play is told once, and goes on without it
    EXPECT_EQ(missing->p_loadPercent, 100); // as does a loading screen
    // Three more seconds show that the callback is not repeated later.
    frames(30, 100);
    EXPECT_EQ(shown, 1);
    frame();
    EXPECT_TRUE(mgr().effects().empty());
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9006), 0);

    // With no row the result is still an object, already disposed, not null; callers can use it
    // without a check, and the cause is in the log.
    auto unknown = mgr().createWorldEffect(123456, Vector3::zero(), Vector3::zero(), false, nullptr);
    EXPECT_EQ(unknown->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_THAT(logText(), HasSubstr("effect_display_proto has no row 123456; the effect is not made"));
}

// Pre-caching leaves the effect out of the list of driven effects, and it goes straight from
// loading to parked without playing. The next request for that id takes it from the pool.
TEST_F(EffectManagerTest, APreCachedEffectGoesIntoThePoolOnArrivalWithoutBeingDriven) {
    auto e = mgr().PreCacheEffect(9003);
    EXPECT_TRUE(mgr().effects().empty());
    EXPECT_EQ(e->state(), BaseEffect::STATE_CACHE_ON_LOAD);
    runUntil([&] { return e->state() == BaseEffect::STATE_CACHED; }, 20);
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9003), 1);
    EXPECT_EQ(e->p_loadPercent, 100);
    EXPECT_EQ(mgr().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), true, nullptr).get(), e.get());
}

// One effect is playing and one is parked, so clear has to empty both the list and the pool.
TEST_F(EffectManagerTest, ClearDisposesEverythingAndAHeldEffectStaysDisposed) {
    auto playing = mgr().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), true, nullptr);
    playing->play(nullptr, 1.0f, 1.0f);
    auto parked = mgr().createWorldEffect(9002, Vector3::zero(), Vector3::zero(), true, nullptr);
    parked->play(nullptr, 1.0f, 1.0f);
    loaded(playing);
    loaded(parked);
    parked->directDispose();
    frame();
    ASSERT_EQ(mgr().getEffectCachedFinishNum(9002), 1);
    mgr().clear();
    EXPECT_TRUE(mgr().effects().empty());
    EXPECT_EQ(mgr().getEffectCachedFinishNum(9002), 0);
    EXPECT_EQ(playing->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_FALSE(playing->p_effect);
    // Disposed is final: a late play from someone still holding the effect must not bring it back,
    // as its instance is gone.
    playing->play(nullptr, 1.0f, 1.0f);
    EXPECT_EQ(playing->state(), BaseEffect::STATE_DISPOSED);
}

// Three rows give three placements: 9002 is put in the world at a bone's position, 9001 hangs on
// the head point, 9007 hangs on a bone looked up below a path. Id 0 means no effect and gives
// null.
TEST_F(EffectManagerTest, OnAModelTheRowPicksTheNodeAndWhetherTheEffectFollowsIt) {
    auto model = build(1001, Type::BATTLE);
    ASSERT_TRUE(model->p_ModelNode());
    EXPECT_EQ(mgr().createEffectByModel(0, model.get(), false), nullptr);

    // At the bone's place, in the world: it stays when the model moves on.
    auto placed = mgr().createEffectByModel(9002, model.get(), false);
    ASSERT_TRUE(placed);
    placed->play(nullptr, 1.0f, 1.0f);
    // On the head point: it follows.
    auto attached = mgr().createEffectByModel(9001, model.get(), false);
    ASSERT_TRUE(attached);
    attached->play(nullptr, 1.0f, 1.0f);
    // Below a path of the body: the bone found under it.
    auto under = mgr().createEffectByModel(9007, model.get(), false);
    ASSERT_TRUE(under);
    under->play(nullptr, 1.0f, 1.0f);
    loaded(placed);
    loaded(attached);
    loaded(under);
    engine::GameObject* spine = model->p_BoneRoot->findChildExact("Bip001 Spine1");
    // Remembered before the model moves, because the bone moves with it.
    const Vector3 boneAt = spine->transform()->position();
    EXPECT_EQ(placed->p_effect->transform()->position(), boneAt);
    EXPECT_EQ(attached->p_effect->parent(), model->p_HeadTop.get());
    EXPECT_EQ(under->p_effect->parent(), spine);

    model->p_ModelNode()->transform()->setPosition({5, 0, 5});
    EXPECT_EQ(placed->p_effect->transform()->position(), boneAt);
    EXPECT_EQ(attached->p_effect->transform()->position(), model->p_HeadTop->transform()->position());

    // Checked before the failing requests, so the messages found below come from those and not
    // from the successful ones above.
    EXPECT_THAT(logText(), Not(HasSubstr("createEffectByCreature")));
    EXPECT_EQ(mgr().createEffectByModel(9004, model.get(), false), nullptr);
    EXPECT_THAT(logText(),
                HasSubstr("createEffectByCreature Error BoneName:#nosuch#in ModelName:Prefabs/Creature/hero01"));
    // Null as well, but for another reason: this row is an interface effect and is refused on a
    // model.
    EXPECT_EQ(mgr().createEffectByModel(9005, model.get(), false), nullptr);
    EXPECT_THAT(logText(), HasSubstr("createEffectByCreature Error UIEffect:9005"));
}

// The model reports itself built once its effects have arrived or failed. The first effect is
// therefore already playing at that point, and a missing template delays the second model without
// blocking it.
TEST_F(EffectManagerTest, TheEffectsOfAModelComeFromTheManagerAndDecideWhenItIsBuilt) {
    int done = 0;
    auto model = World::BaseModel::create(1008, 0, Type::BATTLE, World::BaseModel::NO_SCALE, 0, 0);
    // Adds 1 for a successful build and 0 for a failed one, so done == 1 means built exactly once.
    model->asyncCreateModel([&done](bool built) { done += built; });
    runUntil([&] { return done > 0; }, 20);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(model->m_modelEfects.size(), 1u);
    auto e = std::dynamic_pointer_cast<BaseEffect>(model->m_modelEfects[0]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->state(), BaseEffect::STATE_PLAYING);
    EXPECT_EQ(e->p_effect->parent(), model->p_Node());
    model->onDestroy();
    // Destroying the model asks its effects to end rather than cutting them off, so this one still
    // shows its end part.
    EXPECT_EQ(e->state(), BaseEffect::STATE_ENDING);

    // An effect whose template never loads does not hold its model back.
    done = 0;
    auto broken = World::BaseModel::create(1009, 0, Type::BATTLE, World::BaseModel::NO_SCALE, 0, 0);
    broken->asyncCreateModel([&done](bool built) { done += built; });
    runUntil([&] { return done > 0; }, 20);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(broken->m_modelEfects.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<BaseEffect>(broken->m_modelEfects[0])->state(), BaseEffect::STATE_DISPOSED);
}

// A zero position means the parent's own place: (10, 0, 0) plus the row's offset of 0.5 in y. Any
// other position is taken as a world place even with a parent, so (5, 0, 0) gives x = 5 and not 10
// + 5 = 15.
TEST_F(EffectManagerTest, PlacementZeroSitsAtTheParentAndAnotherPlaceIsAWorldPlace) {
    engine::GameObject* parent = engine::GameObject::Create("bone");
    parent->transform()->setPosition({10, 0, 0});
    auto atBone = mgr().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), false, parent);
    atBone->play(nullptr, 1.0f, 1.0f);
    auto elsewhere = mgr().createWorldEffect(9003, {5, 0, 0}, Vector3::zero(), false, parent);
    elsewhere->play(nullptr, 1.0f, 1.0f);
    auto atStart = mgr().createWorldEffect(9020, {1, 1, 1}, Vector3::zero(), false, parent);
    atStart->play(nullptr, 1.0f, 1.0f);
    loaded(atBone);
    loaded(elsewhere);
    loaded(atStart);
    EXPECT_EQ(atBone->p_effect->parent(), parent);
    EXPECT_EQ(atBone->p_effect->transform()->position(), Vector3(10, 0.5f, 0));
    EXPECT_EQ(elsewhere->p_effect->parent(), parent);
    EXPECT_EQ(elsewhere->p_effect->transform()->position(), Vector3(5, 0.5f, 0));
    // For this row the parent passed in is ignored.
    EXPECT_EQ(atStart->p_effect->parent(), host); // always under the game-start node
}

// The setting decides whether the source is played, not whether it exists or is enabled, so the
// play count is what tells the two runs apart.
TEST_F(EffectManagerTest, WithEffectSoundsOffNothingSoundsButTheSourceIsStillEnabled) {
    auto quiet = [&](bool on) {
        soundOn = on;
        auto e = mgr().createWorldEffect(9008, Vector3::zero(), Vector3::zero(), false, nullptr);
        e->play(nullptr, 1.0f, 1.0f);
        loaded(e);
        // Three more frames, so that a sound due to start has started before the count is read.
        frames(3);
        return e;
    };
    auto off = quiet(false);
    ASSERT_TRUE(off->audioSource());
    EXPECT_TRUE(off->audioSource()->enabled());
    EXPECT_EQ(off->audioSource()->playCount(), 0);
    auto on = quiet(true);
    EXPECT_EQ(on->audioSource()->playCount(), 1);
    EXPECT_TRUE(on->audioSource()->loop() == false); // 800 ms: not a looping effect
    on->directDispose();
    // Disposal also stops a sound that is still running.
    EXPECT_FALSE(on->audioSource()->isPlaying());
}

TEST_F(EffectManagerTest, PauseStopsParticlesAndResumePlaysThemAgain) {
    auto e = mgr().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), false, nullptr);
    // The effect is in the list but still loading, so pause meets one with no instance and has to
    // pass over it.
    mgr().pause(); // nothing to pause before the instance
    e->play(nullptr, 1.0f, 1.0f);
    loaded(e);
    auto* ps = e->p_effect->findComponent<engine::ParticleSystem>();
    mgr().pause();
    EXPECT_FALSE(ps->isPlaying());
    mgr().resume();
    EXPECT_TRUE(ps->isPlaying());
    e->setColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ps->startColor, engine::Color(1, 0, 0, 1));
}

// The number 4 selects the action "skill_04", and the action's length alone decides when the
// effect ends: endAndDispose during it changes nothing. Afterwards the model is handed to the
// model cache and the effect lets go of it.
TEST_F(EffectManagerTest, AModelEffectEndsWhenItsActionEndsNotWhenAskedEarlier) {
    auto e = mgr().createModelEffect(1005, 4, {3, 0, 3}, {0, 90, 0}, 1.0f, 1.0f);
    EXPECT_EQ(e->state(), ModelEffect::STATE_LOADING);
    runUntil([&] { return e->state() != ModelEffect::STATE_LOADING; }, 20);
    ASSERT_EQ(e->state(), ModelEffect::STATE_PLAYING);
    // Held here because the effect drops its own reference at the end, and the cache entry is
    // compared with it below.
    auto model = e->model();
    EXPECT_EQ(model->p_ModelNode()->transform()->position(), Vector3(3, 0, 3));
    EXPECT_TRUE(model->isAction("skill_04"));
    EXPECT_TRUE(e->getIsRunning());
    e->endAndDispose(); // the action runs on
    EXPECT_EQ(e->state(), ModelEffect::STATE_PLAYING);
    // 1200 ms, past the action's one second.
    frames(12, 100); // skill_04 lasts one second
    EXPECT_TRUE(e->isActionEnd());
    EXPECT_TRUE(mgr().modelEffects().empty());
    EXPECT_FALSE(e->model());
    const auto& parked = Global::use<ModelCacheManager>().entries();
    ASSERT_TRUE(parked && parked->size() == 1u);
    EXPECT_EQ((*parked)[0].model, model);

    // A model without the action ends at once.
    auto missing = mgr().createModelEffect(1005, 2, Vector3::zero(), Vector3::zero(), 1.0f, 1.0f);
    runUntil([&] { return missing->state() == ModelEffect::STATE_DISPOSED; }, 20);
    EXPECT_EQ(missing->state(), ModelEffect::STATE_DISPOSED);
}

// Numbers start at 1, and a known name keeps its number, so asking again does not use up a new
// one.
TEST_F(EffectManagerTest, MaterialNamesAreNumberedInTheOrderFirstAskedFor) {
    EXPECT_EQ(mgr().getOrderInLayer("fire"), 1);
    EXPECT_EQ(mgr().getOrderInLayer("ice"), 2);
    EXPECT_EQ(mgr().getOrderInLayer("fire"), 1);
}

} // namespace
} // namespace kt::testing
