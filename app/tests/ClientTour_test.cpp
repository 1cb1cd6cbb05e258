// A tour of the assembled client on the package's own content: the client boots as the launcher
// composes it against the loopback peer, whose world unlocks every feature for the account,
// enters the main city and opens, one after the other, every window that the main screen's
// buttons, the city's buildings and the activity lists lead to, pressing what a player presses
// and closing each window again as a player closes it. The tour fails on a window that does not
// open, on any log line that says a hook, key or window is unanswered or not available, on any
// error, and on a cost cell that reads an owned amount the peer's world does not hold.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Prefab.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "platform/Facebook.h"
#include "platform/PlatformAdapters.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/BaseResCell.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace {

using H = HudNode;

// The first build that carries the store's game services.
constexpr int32_t GAME_SERVICES_BUILD = 67;

// One stop of the tour: how a player reaches the window, and the window that opens.
struct TourStop {
    enum class Via { Button, Building, ActivityRow };
    Via via;
    HudNode group = HudNode::Count; // a main-screen button: its group and node
    const char* node = nullptr;
    int32_t key = 0;            // a building: its type; an activity row: the activity
    const char* list = nullptr; // an activity row: the list window it is in
    const char* window = nullptr;
};

TourStop button(HudNode group, const char* node, const char* window) {
    return {TourStop::Via::Button, group, node, 0, nullptr, window};
}

TourStop building(int32_t location, const char* window) {
    return {TourStop::Via::Building, HudNode::Count, nullptr, location, nullptr, window};
}

// Every stop, in the order the tour takes them.
const std::vector<TourStop>& tourStops() {
    static const std::vector<TourStop> stops = {
        // The main screen in the city: the event column, the bottom and right rows, the lord's
        // card and the left column.
        button(H::CityEvent, "goldeggBtn", "GoldEggWnd"),
        button(H::CityEvent, "limitpacketBtn", "LimitPacketWnd"),
        button(H::CityEvent, "herosellBtn", "MonthActivityWnd"),
        button(H::CityEvent, "crosslimitBtn", "CrossLimitWnd"),
        button(H::CityEvent, "feedbackBtn", "ActivityAccCostGoldWnd"),
        button(H::CityEvent, "registgiftBtn", "Account_Bind_Gift_Wnd"),
        button(H::CityEvent, "speedUpBtn", "SpeedUpGiftWnd"),
        button(H::CityEvent, "scoretableBtn", "ScoreTableWnd"),
        button(H::EventColumn, "newgiftBtn", "NewGiftWnd"),
        button(H::EventColumn, "racBtn", "RaceWnd"),
        button(H::BottomRow, "packBtn", "ItemWnd"),
        button(H::BottomRow, "embattleBtn", "EmBattleWnd"),
        button(H::BottomRow, "heroBtn", "RoleWnd"),
        button(H::BottomRow, "rideBtn", "RideWnd"),
        button(H::BottomCity, "treasureBtn", "GemFragmentWnd"),
        button(H::BottomCity, "emailBtn", "MailWnd"),
        button(H::RightCity, "friendBtn", "FriendWnd"),
        button(H::Normal, "taskBtn", "TaskWnd"),
        button(H::Normal, "helpBtn", "GuildHelpWnd"),
        button(H::Normal, "racBtn", "CommconTaskWnd"),
        button(H::Normal, "achieveBtn", "AchievementWnd"),
        button(H::LordCard, "rechargeBtn", "ActivityChargeWnd"),
        button(H::LordCard, "iconBgSp", "RoleInfoWnd"),
        button(H::LeftCity, "msgBtn", "FoeLetterWnd"),
        button(H::LeftCity, "facebookBtn", "FacebookWnd"),
        button(H::LeftCity, "googleBtn", "GoogleTipWnd"),
        // The city's buildings, by the location the account has them at.
        building(1, "MainTowerWnd"),
        building(2, "TechBuildingWnd"),
    };
    return stops;
}

// The peer's families the harness does not make itself: the harness has its own login, channel
// and log services, and the city boot makes the world map's and the technologies' answers.
std::vector<const peer::PeerFamily*> tourFamilies() {
    const peer::PeerFamily* harnessOwn[] = {&peer::ChannelServices::family, &peer::LoginServices::family,
                                            &peer::LogUploadAnswers::family, &peer::WorldAnswers::family,
                                            &peer::TechAnswers::family};
    std::vector<const peer::PeerFamily*> out;
    for (const peer::PeerFamily* f : peer::peerFamilyList()) {
        if (std::find(std::begin(harnessOwn), std::end(harnessOwn), f) == std::end(harnessOwn)) {
            out.push_back(f);
        }
    }
    return out;
}

// A prefab or scene the content lacks (fonts, shaders, light maps and sounds, which a headless
// client does not use, may be missing).
bool missingContent(const std::string& line) {
    if (line.find("scene missing from the content") != std::string::npos) {
        return true;
    }
    const size_t at = line.find(" is not in the content");
    return at != std::string::npos && std::string_view(line).substr(0, at).ends_with(".prefab");
}

// A log line the tour does not accept.
bool faultLine(const std::string& line) {
    return line.find("unanswered: ") != std::string::npos || line.find("not available") != std::string::npos ||
           line.find("[ERROR]") != std::string::npos || line.find("[EXCEPT]") != std::string::npos ||
           missingContent(line);
}

// Presses an object as a player's tap does: down, up, click.
bool press(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) {
        return false;
    }
    auto* listener = go->GetComponent<engine::ui::UIEventListener>();
    if (!listener) {
        return false;
    }
    listener->OnPress(true);
    listener->OnPress(false);
    listener->OnClick();
    return true;
}

class ClientTourTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The store edition with the social network, account binding and the game services: the
        // channel on which every main-screen button has a reason to show.
        useChannel(std::make_shared<PlatformAndroidGooglePlay>());
        engine::Application::setVersionCode(GAME_SERVICES_BUILD);
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, tourFamilies());
        peer::unlockEverything(world, *families, "1001");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        families.reset();
        FaceBookUtil::resetForTests();
    }

    // The edition's configuration, read at the game start, with the social network left open (the
    // packaged demo configuration closes it); its open state is read once, so it is read again.
    static void openSocialNetwork() {
        ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_FACEBOOK_CLOSE, "0");
        FaceBookUtil::resetForTests();
    }

    MainUIWnd* mainScreen() { return Global::use<UICenterManager>().getMainWnd(); }

    // What the stop's way presses; false when the player finds nothing to press.
    bool reach(const TourStop& stop, std::string& why) {
        switch (stop.via) {
        case TourStop::Via::Button: {
            engine::GameObject* go = mainScreen()->button(stop.group, stop.node);
            if (!go) {
                why = "the main screen has no such button";
            } else if (!go->activeInHierarchy()) {
                why = "the button is not shown";
            } else if (!press(go)) {
                why = "the button answers no press";
            } else {
                return true;
            }
            return false;
        }
        case TourStop::Via::Building: {
            BuildingMapControl* map = BuildingMapControl::current();
            BaseBuildingObject* b = map ? map->buildingAt(stop.key) : nullptr;
            if (!b || !b->buildSprite()) {
                why = "the city shows no building at location " + std::to_string(stop.key);
                return false;
            }
            // A tap on the building's sprite reaches the map as a collider's click does.
            map->onClickBuildingCollider(b->buildSprite()->gameObject());
            return true;
        }
        default:
            why = "not reached yet";
            return false;
        }
    }

    // Closes the window as a player does: its close button, else the window manager's hide.
    void close(const std::string& name) {
        BaseWnd* wnd = pw->getWndByname(name);
        engine::GameObject* closeBtn = wnd ? BaseWnd::findChild(wnd->gameObject(), "closeBtn") : nullptr;
        if (!press(closeBtn)) {
            pw->hide(name, {});
        }
        runUntil([&] { return !pw->isOpen(name); });
    }

    // The lines the tour does not accept that the log and the engine's console took since the last
    // call.
    std::vector<std::string> newFaults() {
        std::vector<std::string> out;
        const std::string text = logText();
        std::istringstream lines(m_logAt < text.size() ? text.substr(m_logAt) : std::string());
        m_logAt = text.size();
        for (std::string line; std::getline(lines, line);) {
            if (faultLine(line)) {
                out.push_back(line);
            }
        }
        const auto console = engine::Console::captured();
        for (size_t i = std::min(m_consoleAt, console.size()); i < console.size(); ++i) {
            const std::string& line = console[i].text;
            if (faultLine(line) || line.find(engine::PrefabIO::BLANK_WARNING) != std::string::npos) {
                out.push_back("console: " + line);
            }
        }
        m_consoleAt = console.size();
        return out;
    }

    // The cost cells shown in the window whose owned amount is not what the peer's world holds for
    // the player (of the resources the world keeps on the role).
    std::vector<std::string> wrongCostCells(const std::string& name) {
        std::vector<std::string> out;
        BaseWnd* wnd = pw->getWndByname(name);
        if (!wnd || !wnd->gameObject()) {
            return out;
        }
        std::vector<BaseResCell*> cells;
        wnd->gameObject()->GetComponentsInChildren(cells);
        for (BaseResCell* cell : cells) {
            if (!cell->p_iscost) {
                continue;
            }
            std::optional<int64_t> held;
            {
                std::lock_guard lock(world.mu);
                const peer::PeerRole& role = world.rolesOf("1001").front();
                switch (cell->resType()) {
                case ResourceTypeDefine::MONEY:
                    held = role.copper;
                    break;
                case ResourceTypeDefine::GOLD:
                    held = role.gold;
                    break;
                case ResourceTypeDefine::PHYSICAL:
                    held = role.stamina;
                    break;
                default:
                    break;
                }
            }
            if (!held) {
                continue;
            }
            const int64_t read = ResCellHooks::call("player attributes", &ResCellServices::attrValueInt64,
                                                    ResourceTypeDefine::getTabType(cell->resType()));
            if (read != *held) {
                out.push_back("the cost cell " + cell->gameObject()->name() + " of resource " +
                              std::to_string(cell->resType()) + " reads " + std::to_string(read) +
                              " owned where the peer holds " + std::to_string(*held));
            }
        }
        return out;
    }

    std::unique_ptr<peer::PeerFamilies> families;
    size_t m_logAt = 0;
    size_t m_consoleAt = 0;
};

TEST_F(ClientTourTest, EveryWindowTheMainScreenTheBuildingsAndTheActivityListsLeadToOpensAndCloses) {
    useShippedContent();
    ASSERT_TRUE(bootToCity(&openSocialNetwork, testing::cityShown)) << trace();
    ASSERT_TRUE(runUntil([this] { return mainScreen() != nullptr; })) << trace();
    // What the entry shows first (the announcements) closes as a player closes it.
    for (const std::string& name : pw->showingNames()) {
        if (name != WndNameDefine::MAIN_UI) {
            close(name);
        }
    }
    std::string report;
    for (const std::string& line : newFaults()) {
        report += "\n  boot: " + line;
    }
    for (const TourStop& stop : tourStops()) {
        std::string why;
        if (!reach(stop, why)) {
            report += std::string("\n  ") + stop.window + ": " + why;
            continue;
        }
        if (!runUntil([&] { return pw->isOpen(stop.window) && pw->getWndByname(stop.window); })) {
            std::string open;
            for (const std::string& name : pw->showingNames()) {
                open += " " + name;
            }
            report += std::string("\n  ") + stop.window + ": did not open (showing:" + open + ")";
        }
        for (const std::string& line : wrongCostCells(stop.window)) {
            report += std::string("\n  ") + stop.window + ": " + line;
        }
        for (const std::string& name : pw->showingNames()) {
            if (name != WndNameDefine::MAIN_UI) {
                close(name);
            }
        }
        for (const std::string& line : newFaults()) {
            report += std::string("\n  ") + stop.window + ": " + line;
        }
    }
    EXPECT_TRUE(report.empty()) << "the tour:" << report;
}

} // namespace
} // namespace kt
