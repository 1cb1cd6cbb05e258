// After the launcher's set-up (its wiring and the registry's managers) every hook is answered by the
// layer or feature that owns it. A hook
// that nothing installs logs "unanswered: ..." and takes its fallback in the running client while
// the feature's own tests, which stand in for it, still pass. Only the hooks of the composition's
// optional list may stay unset, each with its reason.
#include "core/ServiceCatalog.h"
#include "core/testing/CoreFixture.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/LauncherSetup.h"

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

} // namespace
} // namespace kt
