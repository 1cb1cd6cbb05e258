// After the launcher's set-up every hook of a built feature is answered. A hook that stays empty
// logs "not available" and takes its fallback in the running client while the feature's own tests,
// which install stand-ins, still pass; only the features not built yet may leave hooks empty, and
// each such hook is named below with the feature that will answer it.
#include "core/ServiceCatalog.h"
#include "core/testing/CoreFixture.h"
#include "launcher/ClientWiring.h"
#include "launcher/LauncherSetup.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace kt {
namespace {

// Hook ("Struct::member", namespaces left out) -> the feature not built yet that answers it.
// Shrinks as features come: a feature's set-up installs its hooks, and its lines go.
const std::map<std::string, std::string, std::less<>>& awaitedHooks() {
    static const std::map<std::string, std::string, std::less<>> hooks = {
    };
    return hooks;
}

std::string shortName(std::string_view hook) {
    // The catalogue keeps the namespaces of the struct; the list names it as the code does.
    for (std::string_view ns : {"kt::Proto::", "kt::World::", "kt::Module::", "kt::"}) {
        if (hook.substr(0, ns.size()) == ns) {
            return std::string(hook.substr(ns.size()));
        }
    }
    return std::string(hook);
}

// The features built, as the one list of features/CMakeLists.txt names them.
std::set<std::string> builtFeatures() {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/features/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string src = text.str();
    std::set<std::string> out;
    const size_t from = src.find("set(KT_FEATURES");
    const size_t to = from == std::string::npos ? from : src.find(')', from);
    if (to == std::string::npos) {
        return out;
    }
    std::istringstream words(src.substr(from + 15, to - from - 15));
    for (std::string w; words >> w;) {
        out.insert(w);
    }
    return out;
}

class EmptyHooksTest : public testing::CoreTest {};

// A feature that comes takes its hooks off the list: its set-up installs them.
TEST_F(EmptyHooksTest, TheAwaitedHooksBelongToFeaturesNotBuiltYet) {
    const auto built = builtFeatures();
    ASSERT_TRUE(built.count("items")) << "the feature list was not read";
    for (const auto& [hook, feature] : awaitedHooks()) {
        EXPECT_FALSE(built.count(feature)) << hook << " is awaited from " << feature << ", which is built";
    }
}

TEST_F(EmptyHooksTest, OnlyFeaturesNotBuiltYetLeaveHooksEmpty) {
    // The client's own start: the launcher wires the platform, then the game start the rest.
    wirePlatformServices();
    wireClient();
    std::string unexpected;
    std::map<std::string, bool, std::less<>> stillAwaited;
    for (const auto& [hook, feature] : awaitedHooks()) {
        stillAwaited[hook] = false;
    }
    for (const std::string& full : ServiceCatalog::emptyHooks()) {
        const std::string hook = shortName(full);
        if (auto it = stillAwaited.find(hook); it != stillAwaited.end()) {
            it->second = true;
        } else {
            unexpected += "\n  " + hook;
        }
    }
    EXPECT_TRUE(unexpected.empty()) << "hooks nothing answers after the set-up, though no feature to come is named "
                                       "for them:"
                                    << unexpected;
    // A hook of the list that something now answers: its line goes.
    std::string answered;
    for (const auto& [hook, empty] : stillAwaited) {
        if (!empty) {
            const auto awaited = awaitedHooks().find(hook);
            answered += "\n  " + hook + (awaited != awaitedHooks().end() ? " (" + awaited->second + ")" : "");
        }
    }
    EXPECT_TRUE(answered.empty()) << "hooks listed as awaited that are answered now (or no longer exist):" << answered;
}

} // namespace
} // namespace kt
