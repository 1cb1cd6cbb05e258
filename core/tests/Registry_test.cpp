#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/KetravoBehaviour.h"
#include "core/SchedulerManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class AlphaManager : public BaseManager<AlphaManager> {};
class BetaManager : public BaseManager<BetaManager> {};

class Host : public KetravoBehaviour {};

// Asks for Alpha as it ends, as a manager that reaches another from its destructor does.
class AsksAsItEnds : public BaseManager<AsksAsItEnds> {
public:
    ~AsksAsItEnds() override { AlphaManager::Instance(); }
};

class OnlyDestroy : public KetravoBehaviour {
public:
    int* destroyed = nullptr;
    void _OnDestroy() override { ++*destroyed; }
};

struct CountingTween : BaseTween {
    int updates = 0, finishes = 0, endAfter = 1;
    bool isEnd() override { return updates >= endAfter; }
    void onUpdate() override { ++updates; }
    void onFininsh() override { ++finishes; }
};

class RegistryTest : public kt::testing::CoreTest {
protected:
    Host* host() { return engine::GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RegistryTest, InstanceIsSingleAndRecordedOnceWhileTheListExists) {
    Global::m_managerList.emplace();
    auto a = AlphaManager::Instance();
    EXPECT_EQ(AlphaManager::Instance(), a);
    ASSERT_EQ(Global::m_managerList->size(), 1u);
    auto b = BetaManager::Instance();
    a->doClean();
    EXPECT_NE(AlphaManager::Instance(), a);
    EXPECT_EQ(BetaManager::Instance(), b);
    EXPECT_EQ(Global::m_managerList->size(), 3u); // the dropped one stays listed
    Global::m_managerList.reset();
    b->doClean();
    EXPECT_NE(BetaManager::Instance(), b); // made outside a set-up: works, not recorded
    AlphaManager::Instance()->doClean();
    BetaManager::Instance()->doClean();
}

// A test's tear-down leaves no manager for the next test to take up with this one's state, not
// even one that a manager asks for as it ends.
TEST_F(RegistryTest, TheTearDownDropsTooWhatTheEndingManagersAskFor) {
    Global::m_managerList.emplace();
    AsksAsItEnds::Instance();
    AlphaManager::Instance();
    CoreTest::TearDown();
    EXPECT_FALSE(AsksAsItEnds::hasInstance());
    EXPECT_FALSE(AlphaManager::hasInstance());
    CoreTest::SetUp();
}

TEST_F(RegistryTest, EachFieldIsReachedThroughItsTypeAndTheClearAllEmptiesThem) {
    Global::m_managerList.emplace();
    // A manager's field takes the single instance, which joins the list as any use would make it.
    const auto bus = Global::install<EventCenterManager>();
    EXPECT_EQ(bus, EventCenterManager::Instance());
    EXPECT_EQ(Global::get<EventCenterManager>(), bus);
    EXPECT_EQ(Global::get<EventCenterManager>(), bus);
    EXPECT_EQ(&Global::slot<EventCenterManager>(), &Global::slot<EventCenterManager>());
    EXPECT_EQ(Global::m_managerList->size(), 1u);
    // A behaviour's field holds a weak handle: it turns empty once the behaviour is gone.
    auto* scheduler = engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>();
    EXPECT_EQ(Global::install(scheduler), scheduler);
    EXPECT_EQ(Global::get<SchedulerManager>(), scheduler);
    engine::Object::DestroyImmediate(scheduler->gameObject());
    EXPECT_EQ(Global::get<SchedulerManager>(), nullptr);
    // Field ids name the fields as the list spells them.
    EXPECT_EQ(Global::fieldName(Global::fieldOf<SchedulerManager>()), "schedulerMgr");
    EXPECT_EQ(Global::fieldName(Global::fieldOf<EventCenterManager>()), "eventcenterMgr");
    EXPECT_EQ(Global::fieldName(GlobalField::heroexchagneMgr), "heroexchagneMgr");
    EXPECT_EQ(Global::fieldName(GlobalField::mainlandMgr), "mainlandMgr");

    Global::install(engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>());
    Global::gameState = GameState::GAMING;
    Global::clearAll();
    EXPECT_FALSE(Global::get<EventCenterManager>());
    EXPECT_FALSE(Global::get<SchedulerManager>());
    EXPECT_FALSE(Global::m_managerList);
    EXPECT_EQ(Global::gameState, GameState::LOADING);
    bus->doClean();
}

TEST_F(RegistryTest, DelayCallRunsOnALaterFrameOnScaledTimeAndDiesWithItsObject) {
    Host* h = host();
    int fired = 0;
    h->DelayCall(0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    frame();
    EXPECT_EQ(fired, 1);

    h->DelayCall(0.05f, [&] { ++fired; });
    engine::Time::setTimeScale(0);
    frames(20);
    EXPECT_EQ(fired, 1);
    engine::Time::setTimeScale(1);
    frames(5);
    EXPECT_EQ(fired, 2);

    Host* doomed = host();
    doomed->DelayCall(0.05f, [&] { ++fired; });
    engine::Object::Destroy(doomed->gameObject());
    frames(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(RegistryTest, StartTweenStepsOncePerFrameAndFinishesOnce) {
    Host* h = host();
    auto quick = std::make_shared<CountingTween>();
    h->StartTween(quick);
    EXPECT_EQ(quick->updates, 1);
    EXPECT_EQ(quick->finishes, 1);

    auto slow = std::make_shared<CountingTween>();
    slow->endAfter = 3;
    engine::Time::setTimeScale(0); // tweens step whatever the scale
    h->StartTween(slow);
    frames(5);
    EXPECT_EQ(slow->updates, 3);
    EXPECT_EQ(slow->finishes, 1);
}

TEST_F(RegistryTest, OnlyTheOverriddenHookActs) {
    int destroyed = 0;
    auto* b = engine::GameObject::Create("x")->AddComponent<OnlyDestroy>();
    b->destroyed = &destroyed;
    frames(2);
    engine::Object::Destroy(b->gameObject());
    frame();
    EXPECT_EQ(destroyed, 1);
}

} // namespace
