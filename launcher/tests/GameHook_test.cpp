#include "core/BaseManager.h"
#include "core/PlayerIds.h"
#include "core/sound/SoundManager.h"
#include "core/testing/CoreFixture.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/LauncherSetup.h"
#include "world/model/ModelCacheManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace {

// Managers whose destructors ask for the next of a chain, as a manager's clean-up that reaches
// another manager does: each is made outside the list, after the clean-up that dropped the one
// before.
std::vector<std::string>* g_ended = nullptr;

class ChainEnd : public BaseManager<ChainEnd> {
public:
    ~ChainEnd() override { g_ended->push_back("end"); }
};
class ChainMiddle : public BaseManager<ChainMiddle> {
public:
    ~ChainMiddle() override {
        g_ended->push_back("middle");
        ChainEnd::Instance();
    }
};
class ChainStart : public BaseManager<ChainStart> {
public:
    ~ChainStart() override {
        g_ended->push_back("start");
        ChainMiddle::Instance();
    }
};
// Makes a fresh one of itself each time it ends, until told to stop.
bool g_endless = true;
class Endless : public BaseManager<Endless> {
public:
    ~Endless() override {
        if (g_endless) {
            Endless::Instance();
        }
    }
};

class GameHookTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_ended = &m_ended;
    }
    void TearDown() override {
        g_endless = false;
        GameHook::dropEveryManager();
        g_endless = true;
        g_ended = nullptr;
        CoreTest::TearDown();
    }
    std::vector<std::string> m_ended;
};

TEST_F(GameHookTest, TheEndOfARunDropsEveryManagerOfTheSetUp) {
    // The client's own set-up: every manager the registry makes, with the launcher's wiring.
    wirePlatformServices();
    wireClient();
    GameHook::initMgr();
    ASSERT_TRUE(Global::m_managerList);
    std::vector<std::weak_ptr<IBaseManager>> made(Global::m_managerList->begin(), Global::m_managerList->end());
    ASSERT_FALSE(made.empty());
    const size_t before = IBaseManager::alive();

    EXPECT_TRUE(GameHook::dropEveryManager());
    EXPECT_FALSE(Global::m_managerList);
    EXPECT_TRUE(Global::m_madeOutsideSetUp.empty());
    // Nothing but the registry held them: they are gone now, not at the process's exit.
    size_t alive = 0;
    for (const auto& m : made) {
        alive += !m.expired();
    }
    EXPECT_EQ(alive, 0u) << "of " << made.size() << " managers";
    EXPECT_EQ(before - IBaseManager::alive(), made.size());
}

TEST_F(GameHookTest, AManagerMadeOutsideAnySetUpGoes) {
    ASSERT_FALSE(Global::m_managerList);
    std::weak_ptr<ChainEnd> made = ChainEnd::Instance();
    EXPECT_TRUE(GameHook::dropEveryManager());
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(ChainEnd::hasInstance());
}

TEST_F(GameHookTest, ManagersMadeWhileTheCleanUpRunsGoToo) {
    // Made before the set-up, so listed first.
    std::weak_ptr<ChainEnd> early = ChainEnd::Instance();
    GameHook::initMgr();
    std::weak_ptr<ChainStart> start = ChainStart::Instance();

    EXPECT_TRUE(GameHook::dropEveryManager());
    EXPECT_TRUE(early.expired());
    EXPECT_TRUE(start.expired());
    EXPECT_FALSE(ChainStart::hasInstance());
    EXPECT_FALSE(ChainMiddle::hasInstance());
    EXPECT_FALSE(ChainEnd::hasInstance());
    EXPECT_EQ(m_ended, (std::vector<std::string>{"end", "start", "middle", "end"}));
}

TEST_F(GameHookTest, ARestartCleanUpLeavesWhatItsDestructorsMake) {
    // What the end of a run adds: the clean-up alone leaves the chain's later links alive.
    GameHook::initMgr();
    ChainStart::Instance();
    GameHook::doClean();
    EXPECT_FALSE(ChainStart::hasInstance());
    EXPECT_TRUE(ChainMiddle::hasInstance());
    EXPECT_TRUE(GameHook::dropEveryManager());
    EXPECT_FALSE(ChainMiddle::hasInstance());
    EXPECT_FALSE(ChainEnd::hasInstance());
}

TEST_F(GameHookTest, AChainWithoutEndIsGivenUpOn) {
    GameHook::initMgr();
    Endless::Instance();
    EXPECT_FALSE(GameHook::dropEveryManager());
    EXPECT_TRUE(Endless::hasInstance());
}

// The launcher's wiring fills every field of the set-up order; a field nothing fills is an error
// naming it, since the manager it lacks would never subscribe its handlers.
TEST_F(GameHookTest, AFieldNothingFillsIsAnErrorNamingIt) {
    wirePlatformServices();
    wireClient();
    GameHook::initMgr();
    EXPECT_EQ(logText().find("nothing fills"), std::string::npos) << logText();
    GameHook::doClean();

    GameHook::setFiller(GlobalField::soundMgr, nullptr);
    GameHook::initMgr();
    GameHook::setFiller<SoundManager>(); // the wired filler back
    const std::string line =
        fmt::format("registry: nothing fills {}; its manager is not made", Global::fieldName(GlobalField::soundMgr));
    EXPECT_NE(logText().find(line), std::string::npos) << logText();
}

// A restart starts over with the managers and the player's ids, but keeps the model cache the
// first start set up: its parked models live under the game-start node, which stays.
TEST_F(GameHookTest, ARestartForgetsThePlayersIdsAndKeepsTheModelCache) {
    wirePlatformServices();
    wireClient();
    GameHook::initMgr();
    const std::shared_ptr<ModelCacheManager> cache = Global::get<ModelCacheManager>();
    ASSERT_TRUE(cache);
    PlayerIds::joined(RoleId(700001));
    PlayerIds::lordIs(HeroId(7000011));

    GameHook::doClean();
    EXPECT_FALSE(PlayerIds::role().known());
    EXPECT_FALSE(PlayerIds::lord().known());
    GameHook::initMgr();
    EXPECT_EQ(Global::get<ModelCacheManager>(), cache);
    EXPECT_EQ(ModelCacheManager::sceneModelMgr(), cache.get()) << "scene models reach the registry's cache";
}

} // namespace
} // namespace kt
