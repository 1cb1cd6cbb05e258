#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/tests/CoreFixture.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

std::vector<std::string> g_cleaned;

class SoundStub : public BaseManager<SoundStub> {
public:
    ~SoundStub() override { g_cleaned.push_back("sound gone"); }
};

class GameStartTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_cleaned.clear();
        GameHook::setFiller("soundMgr", [] { m_sound = SoundStub::Instance(); });
    }
    void TearDown() override {
        GameHook::setFiller("soundMgr", nullptr);
        m_sound.reset();
        if (SoundStub::hasInstance()) {
            SoundStub::Instance()->doClean();
        }
        if (EventCenterManager::hasInstance()) {
            EventCenterManager::Instance()->doClean();
        }
        CoreTest::TearDown();
    }
    GameStart* makeGameStart() { return engine::GameObject::Create("GameStart")->AddComponent<GameStart>(); }
    static inline std::shared_ptr<SoundStub> m_sound;
};

TEST_F(GameStartTest, StartSetsUpTheSchedulerAndTheManagersInOrder) {
    GameStart* gs = makeGameStart();
    EXPECT_EQ(GameStart::Instance(), gs);
    gs->StartGame(false);
    ASSERT_TRUE(Global::schedulerMgr);
    EXPECT_FALSE(Global::schedulerMgr->isStopped());
    EXPECT_EQ(Global::gameState, GameState::LOADING);
    ASSERT_TRUE(Global::m_managerList);
    // soundMgr comes before eventcenterMgr in the set-up order
    ASSERT_EQ(Global::m_managerList->size(), 2u);
    EXPECT_EQ((*Global::m_managerList)[0], m_sound);
    EXPECT_EQ((*Global::m_managerList)[1], Global::eventcenterMgr);
    // a second start reuses the scheduler
    auto* before = Global::schedulerMgr.get();
    gs->StartGame(true);
    EXPECT_EQ(Global::schedulerMgr.get(), before);
}

TEST_F(GameStartTest, RestartDropsEveryManagerAndStartsAFreshSet) {
    GameStart* gs = makeGameStart();
    gs->StartGame(false);
    auto oldBus = Global::eventcenterMgr;
    auto oldSound = m_sound;
    engine::Ref<SchedulerManager> oldScheduler = Global::schedulerMgr;
    int jobRuns = 0;
    Global::schedulerMgr->register_([&](int32_t, int32_t) { ++jobRuns; }, 0, false);
    frame();
    EXPECT_EQ(jobRuns, 1);

    gs->restartGame(false);
    EXPECT_EQ(Global::gameState, GameState::STOP);
    frame(); // the login scene loads; the old scheduler is stopped
    EXPECT_EQ(jobRuns, 1);
    frame();
    EXPECT_FALSE(oldScheduler);
    ASSERT_TRUE(Global::schedulerMgr);
    EXPECT_EQ(Global::gameState, GameState::LOADING);
    EXPECT_NE(Global::eventcenterMgr, oldBus);
    EXPECT_NE(m_sound, oldSound);
    EXPECT_EQ(gs->startCount(), 2);
    EXPECT_EQ(Global::m_managerList->size(), 2u);
    EXPECT_EQ(engine::Engine::instance().activeScene()->name(), "Login");
    EXPECT_TRUE(GameStart::Instance()); // survives the scene change
    frame();
    EXPECT_EQ(jobRuns, 1); // the old job went with the old scheduler
}

TEST_F(GameStartTest, CleanUpResetsTablesOnlyWhenTheTableManagerIsSet) {
    int resets = 0;
    GameHook::setTableReset([&] { ++resets; });
    GameHook::initMgr();
    GameHook::doClean();
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(Global::m_managerList);
    // Any non-empty handle marks the table manager as set; it is never dereferenced here.
    auto owner = std::make_shared<int>(0);
    Global::gameProtoMgr = std::shared_ptr<GameProtoManager>(owner, reinterpret_cast<GameProtoManager*>(owner.get()));
    GameHook::initMgr();
    GameHook::doClean();
    EXPECT_EQ(resets, 1);
    GameHook::setTableReset(nullptr);
}

} // namespace
