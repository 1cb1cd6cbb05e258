// The keyed look-ups of the assembled client have owners: every tip key the main screen reads,
// every building type whose tap the city passes on, every tutorial area type whose target the
// guide window asks for, every mode whose touch handler the main screen adds, every defence skill
// set the line-up window tells of a changed slot, every reward source type whose reward window
// tells its source when it closes and every window name the code opens is answered once the client stands
// in the city as the launcher composes it, unless the composition's optional list names it with
// its reason. An unanswered one logs "unanswered: ..." in the running client and does nothing. Each
// key has one owner.
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "core/ServiceCatalog.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/RewardWndSources.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guide/GuideWnd.h"
#include "features/mainui/MainUITouches.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kt {
namespace {

bool optional(const std::string& name) {
    return ServiceCatalog::optionalReason(name).has_value();
}

std::string readSource(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window names' constants, read from their header.
std::map<std::string, std::string> windowNameConstants() {
    std::map<std::string, std::string> out;
    const std::string text = readSource(std::filesystem::path(KT_SOURCE_DIR) / "defs/WndNameDefine.h");
    static const std::regex constant(R"re(static constexpr std::string_view (\w+) = "([^"]*)";)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
        out[(*it)[1]] = (*it)[2];
    }
    return out;
}

// Every window name the product's code opens by name: the first argument of an open call, a
// literal or a window-name constant, in every source file outside the tests.
std::map<std::string, std::string> openedWindowNames() {
    const auto constants = windowNameConstants();
    std::map<std::string, std::string> out; // name -> the first file that opens it
    static const std::regex call(
        R"re(\b(?:open|openWnd|openNamed|openByName|openWindow|openOrDefer|openQuietly)\(\s*(?:std::string\()?(?:"(\w+)"|WndNameDefine::(\w+)))re");
    const std::filesystem::path root(KT_SOURCE_DIR);
    for (const char* dir : {"ui", "world", "battle", "platform", "launcher", "features"}) {
        for (const auto& f : std::filesystem::recursive_directory_iterator(root / dir)) {
            const std::string path = f.path().string();
            if (f.path().extension() != ".cpp" || path.find("/tests/") != std::string::npos ||
                path.find("/testing/") != std::string::npos) {
                continue;
            }
            const std::string text = readSource(f.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
                std::string name = (*it)[1].matched ? std::string((*it)[1]) : std::string();
                if ((*it)[2].matched) {
                    const auto c = constants.find((*it)[2]);
                    if (c == constants.end()) {
                        continue;
                    }
                    name = c->second;
                }
                if (!name.empty()) {
                    out.emplace(name, std::filesystem::relative(f.path(), root).string());
                }
            }
        }
    }
    return out;
}

// The values of the reward source types, the reward windows' first open argument, read from
// their header.
std::vector<std::pair<std::string, int32_t>> rewardSourceTypes() {
    std::vector<std::pair<std::string, int32_t>> out;
    const std::string text = readSource(std::filesystem::path(KT_SOURCE_DIR) / "defs/RewardGetDefine.h");
    static const std::regex block(R"re(enum class (RewardGetType|RewardWithTitleGetType) : int32_t \{([^}]*)\})re");
    static const std::regex value(R"re((\w+) = (\d+))re");
    for (auto b = std::sregex_iterator(text.begin(), text.end(), block); b != std::sregex_iterator(); ++b) {
        const std::string body = (*b)[2];
        for (auto v = std::sregex_iterator(body.begin(), body.end(), value); v != std::sregex_iterator(); ++v) {
            out.emplace_back((*v)[1], std::stoi((*v)[2]));
        }
    }
    return out;
}

class KeyedOwnersTest : public testing::ClientHarness {};

TEST_F(KeyedOwnersTest, EveryKeyTheClientLooksUpHasAnOwnerInTheCity) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    std::string missing;

    // Every tip key of the main screen's rows, dots and buttons alike.
    ASSERT_TRUE(runUntil([] { return Global::use<UICenterManager>().getMainWnd() != nullptr; })) << logText();
    MainUIWnd* main = Global::use<UICenterManager>().getMainWnd();
    ServiceCatalog::forgetReports();
    main->UpdataTips("", true);
    main->UpdateBtnVisible("");
    for (const std::string& what : ServiceCatalog::reportedUnanswered()) {
        if (what.rfind("tip key ", 0) == 0) {
            missing += "\n  " + what;
        }
    }

    for (int32_t type : BuildingEntries::passedOn()) {
        const std::string name = "city building type " + std::to_string(type);
        if (!BuildingEntries::has(type) && !optional(name)) {
            missing += "\n  " + name;
        }
    }

    for (auto type : GuideWnd::targetedAreaTypes()) {
        const std::string name = "guide area type " + std::to_string(static_cast<int32_t>(type));
        if (!GuideTargets::has(type) && !optional(name)) {
            missing += "\n  " + name;
        }
    }

    for (int32_t mode : MainUITouches::modes()) {
        const std::string name = "main screen touch mode " + std::to_string(mode);
        if (!MainUITouches::has(mode) && !optional(name)) {
            missing += "\n  " + name;
        }
    }

    for (auto mode : DefenceSkillSets::modes()) {
        const std::string name = "defence skill set " + std::to_string(static_cast<int32_t>(mode));
        if (!DefenceSkillSets::has(mode) && !optional(name)) {
            missing += "\n  " + name;
        }
    }

    const auto sources = rewardSourceTypes();
    ASSERT_GE(sources.size(), 14u) << "the reward source types were not read";
    for (const auto& [constant, type] : sources) {
        const std::string name = "reward source type " + std::to_string(type);
        if (!RewardWndSources::has(type) && !RewardWndSources::wantsNoAnswer(type) && !optional(name)) {
            missing += "\n  " + name + " (" + constant + ")";
        }
    }

    const auto registered = Global::use<PopWindowManager>().registeredNames();
    const std::set<std::string> known(registered.begin(), registered.end());
    for (const auto& [name, where] : openedWindowNames()) {
        if (!known.count(name) && !optional("window " + name)) {
            missing += "\n  window " + name + " (opened in " + where + ")";
        }
    }
    EXPECT_TRUE(missing.empty()) << "looked up with no owner and not declared optional:" << missing;

    // And each key has one owner: the registries note who registers every key as the client runs,
    // and a second owner would answer in place of the first, depending on which came last.
    std::string shared;
    for (const std::string& line : ServiceCatalog::sharedKeys()) {
        shared += "\n  " + line;
    }
    EXPECT_TRUE(shared.empty()) << "keys registered by two owners:" << shared;
}

} // namespace
} // namespace kt
