// After the launcher's set-up (its wiring and the registry's managers) every hook is answered by the
// layer or feature that owns it. A hook
// that nothing installs logs "unanswered: ..." and takes its fallback in the running client while
// the feature's own tests, which stand in for it, still pass. Only the hooks of the composition's
// optional list may stay unset, each with its reason.
//
// And each hook has one owner. Every assignment of a hook is noted where it happens (the platform
// wiring, the core wiring, a feature's entry, a manager the registry makes, a start step, a
// behaviour as it wakes, a restart), so the check holds for the client as it runs, not only for its
// set-up calls.
#include "core/ServiceCatalog.h"
#include "core/tables/GameProtoManager.h"
#include "core/testing/CoreFixture.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetup.h"
#include "launcher/tests/LauncherTestSupport.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kt {
namespace {

class EmptyHooksTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The client's own start: the launcher wires the platform, then the game start the rest
        // and makes the registry's managers, some of which answer hooks of their own.
        wirePlatformServices();
        wireClient();
        GameHook::initMgr();
    }
    void TearDown() override {
        GameHook::doClean();
        CoreTest::TearDown();
    }
};

TEST_F(EmptyHooksTest, EveryHookIsInstalledByItsOwnerOrDeclaredOptional) {
    std::string unanswered;
    for (const std::string& hook : ServiceCatalog::unansweredHooks()) {
        unanswered += "\n  " + hook;
    }
    EXPECT_TRUE(unanswered.empty()) << "hooks nothing installs after the set-up and the optional list does not name:"
                                    << unanswered;
}

// Each hook has one owner: no feature's entry installs or replaces a hook that the core wiring or an
// earlier entry answered, so what answers never depends on the order of the feature list.
TEST_F(EmptyHooksTest, EveryHookIsInstalledByOneOwner) {
    std::string shared;
    for (const std::string& line : ServiceCatalog::sharedHooks()) {
        shared += "\n  " + line;
    }
    EXPECT_TRUE(shared.empty()) << "hooks installed or replaced by two owners:" << shared;
    // The owners are noted as the launcher runs the entries: the city is entered by the world map.
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LoginHooks::showMainCity"), "world_map");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LoginHooks::sendInitModule"), "world_map");
}

// A line of the optional list names a hook that exists and is still left unset, and says why.
TEST_F(EmptyHooksTest, TheOptionalListNamesOnlyUnsetHooksAndKeysWithTheirReasons) {
    std::set<std::string> hooks;
    std::set<std::string> installed;
    for (const auto& e : ServiceCatalog::entries()) {
        for (const auto& h : e.hooks()) {
            hooks.insert(e.type + "::" + std::string(h.name));
            if (h.installed) {
                installed.insert(e.type + "::" + std::string(h.name));
            }
        }
    }
    std::string stale;
    for (const auto& [name, reason] : ServiceCatalog::optionals()) {
        if (reason.size() < 20) {
            stale += "\n  " + name + ": the reason is missing or too short";
        }
        if (name.find("::") == std::string::npos) {
            continue; // a keyed look-up: the keyed check reads it
        }
        if (!hooks.count(name)) {
            stale += "\n  " + name + ": no such hook";
        } else if (installed.count(name)) {
            stale += "\n  " + name + ": installed now; its line goes";
        }
    }
    EXPECT_TRUE(stale.empty()) << stale;
}

// The launcher on the shipped content, through a start and a restart: the hooks installed at run
// time (the web loader as it wakes, the floating texts' start, the managers the registry makes
// again) are owned by one owner each, as those of the set-up are, and so is every registry key.
class OwnersAsTheClientRunsTest : public testing::LauncherTest {
protected:
    static bool startedAndLoaded(int starts) {
        return GameStart::Instance() && GameStart::Instance()->startCount() == starts &&
               Global::get<GameProtoManager>() && Global::get<GameProtoManager>()->isInitComplete();
    }
};

TEST_F(OwnersAsTheClientRunsTest, EveryHookAndKeyHasOneOwnerThroughAStartAndARestart) {
    configure("CONFIG_OF_DEFAULT_CDN_URL = https://cdn.test/res;\n");
    boot();
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(1); }));
    GameStart::Instance()->restartGame(false);
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(2); }));

    std::string shared;
    for (const std::string& line : ServiceCatalog::sharedHooks()) {
        shared += "\n  " + line;
    }
    for (const std::string& line : ServiceCatalog::sharedKeys()) {
        shared += "\n  " + line;
    }
    EXPECT_TRUE(shared.empty()) << "hooks and keys installed or replaced by two owners:" << shared;
    // Owners beyond the feature entries: the platform wiring; and the web loader as it wakes and the
    // floating texts' start, which install again what the core wiring installed from their files,
    // and so are one owner with it.
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LauncherServices::checkVersion"), "the platform wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LinkWebServices::load"), "the core wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::UIServices::StopFlyObjectEffect"), "the core wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::BattleFlowServices::getAutoBattleOpen"), "settings");
}

} // namespace
} // namespace kt
