// A walk of every window the client registers, as a player's finger meets it, on the package's own
// content and the launcher's own wiring: the client boots into the main city against the loopback
// peer, whose world unlocks every feature for the account and fills its lists past their views as
// the server would, and opens each registered window with the arguments a player's way to it
// gives, one after the other. In each it looks at every page its own tab buttons switch to, and at
// each page at rest it runs the screen check (ScreenCheck.h) and drags every list whose rows pass
// its view, a player's finger starting on a row's picture or button, until the list's last row
// shows; what the drags bring into view is looked at too. It closes each window with the control a
// player closes it with, which must close it. It fails naming the window, the object and what lies
// there instead, and it fails when it reached fewer windows, bound objects or dragged lists than
// it keeps as its floor, so that a walk that quietly reaches less cannot pass. A window that
// cannot be opened alone is in one list, with the reason, and so is one no control opens. Each
// window's walk starts from the main screen alone and waits for what a player waits for, so that
// a walk narrowed to some windows, or run on a busy machine, gives the same verdicts. A second walk
// goes through the same windows in Arabic, on the mirrored interface; a third in a fresh
// account's world, whose lists are empty, and looks at each empty form a player meets there.
#include "app/tests/UnlockedCity.h"
#include "app/tests/walk/WalkWays.h"
#include "core/Args.h"
#include "core/config/AppConfig.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "features/activity/ActivityPanels.h"
#include "launcher/GameLanguageInternal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/TabSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace {

using testing::boundToTouch;
using testing::eachActiveNode;
using testing::pathBelow;
using testing::ScreenRect;
using testing::switchedOff;

// What the walk must reach at least: the windows it opened, the bound objects it looked at and the
// lists it dragged. A walk that reaches less has lost windows, controls or rows on its way.
constexpr size_t WINDOWS_FLOOR = 323;
constexpr size_t BOUND_FLOOR = 2342;
constexpr size_t LISTS_FLOOR = 126;
// What the walk of a fresh account's world must see at least: the pages that show a list of none.
constexpr size_t EMPTY_FLOOR = 124;

// The windows no control of the client opens, with why: the client opens them by name only, and
// a player never meets them.
const std::map<std::string, std::string_view, std::less<>> NO_PLAYERS_WAY = {
    {"WorldWNd", "the field world's scene chooser: no control opens it, and its open gives world 1"},
    {"ItemShowTip", "the item tip by name: the icons a player presses open their tips directly"},
    {"SchoolSkillTip", "the skill tip by name: the icons a player presses open their tips directly"},
    {"ExplainTip", "the explanation tip by name: the icons a player presses open their tips directly"},
    {"LoginVisitBox", "the visitor's question of the login: no step of the login asks it"},
};

class WindowWalkTest : public testing::UnlockedCity {
protected:
    // How long a way's steps wait, in the game's time, for what they asked for.
    static constexpr int WAY_PATIENCE_MS = 10000;

    std::string_view closerOf(const std::string& window) const override {
        const auto way = testing::WalkWays::all().find(window);
        return way != testing::WalkWays::all().end() && !way->second.closeWith.empty() ? way->second.closeWith
                                                                                       : "closeBtn";
    }

    // Every window over the main screen closed as the player closes it, once what brought them
    // (the last window's close bringing on the next offer of a queue, say) has come.
    void closeOthers() {
        waitUntil([this] { return pw->queuedCount() == 0 && settled(); }, 3000);
        closeAllButMainScreen({}, true);
    }

    // Opens the window by name, looks at each of its pages, and closes it again.
    void walk(const std::string& name) {
        // What the last window's close brought on (the next offer of a queue) is the player's to
        // close before the next window: it opens, and goes as a player closes it.
        closeOthers();
        hidden.clear();
        testing::WalkContext context{
            *pw,
            world,
            [this](const std::function<bool()>& pred) { return waitUntil(pred, WAY_PATIENCE_MS); },
            *families,
            accountRows == peer::AccountRows::None,
            [this] { closeOthers(); }};
        const auto way = testing::WalkWays::all().find(name);
        if (way != testing::WalkWays::all().end()) {
            way->second.open(context);
        } else {
            // A window whose player's way hands it nothing: its name alone opens it.
            ++m_byName;
            if (std::getenv("KT_WALK_DEBUG")) {
                std::cout << "by name: " << name << "\n";
            }
            pw->open(name, {});
        }
        if (!waitUntil([&] { return pw->isOpen(name) && pw->getWndByname(name) && settled(); }, 5000)) {
            m_report += "\n  " + name + ": did not open (showing:" + showing(*pw) + ")";
            closeAllButMainScreen({}, true);
            hidden.clear();
            return;
        }
        ++m_windows;
        BaseWnd* wnd = pw->getWndByname(name);
        std::set<std::string> tabsTaken;
        m_tabsSeen.clear();
        lookAtPages(name, name, wnd->gameObject(), tabsTaken);
        // The player closes the window with its own control; its close may bring back the window
        // it was opened from, which the player closes in turn.
        close(name, closerOf(name), true);
        closeAllButMainScreen({}, true);
        const auto othersShow = [this] {
            const std::vector<std::string> names = pw->showingNames();
            return std::any_of(names.begin(), names.end(),
                               [](const std::string& n) { return n != WndNameDefine::MAIN_UI; });
        };
        for (int round = 0; round < 2 && othersShow(); ++round) {
            closeAllButMainScreen({}, true);
        }
        for (const std::string& left : pw->showingNames()) {
            if (left != WndNameDefine::MAIN_UI) {
                m_report += "\n  " + name + ": " + left + " stays open after it was closed";
                pw->hide(left, {});
            }
        }
        for (const std::string& window : hidden) {
            m_report += "\n  " + name + ": no control of " + window + " closed it (the walk hid it)";
        }
        hidden.clear();
        for (const std::string& line : newFaults()) {
            m_report += "\n  " + name + ": " + line;
        }
        if (!inMainCity()) {
            m_report += "\n  " + name + ": the city did not stay (scene " +
                        std::to_string(Global::use<SceneManager>().SceneId()) + ")";
        }
    }

    // The page as it shows, and each page a tab of it switches to, once.
    void lookAtPages(const std::string& window, const std::string& what, engine::GameObject* root,
                     std::set<std::string>& tabsTaken) {
        const engine::Ref<engine::GameObject> shown(root);
        look(window, root);
        // A window that closes itself while it comes to rest (a popup on its timer) is gone.
        if (!shown) {
            return;
        }
        noteEmptyLists(what, root);
        dragLists(what, root);
        if (!shown) {
            return;
        }
        std::vector<engine::Ref<engine::GameObject>> tabs;
        eachActiveNode(root, [&](engine::GameObject& go) {
            if (go.findComponent<TabButton>()) {
                tabs.emplace_back(&go);
            }
        });
        // The tabs this page brings (a panel's own sub-tabs) first: a tab of the pages before it
        // would hide them before they were taken.
        std::stable_partition(tabs.begin(), tabs.end(), [&](const engine::Ref<engine::GameObject>& tab) {
            return !m_tabsSeen.contains(pathBelow(tab.get(), root));
        });
        for (const engine::Ref<engine::GameObject>& tab : tabs) {
            m_tabsSeen.insert(pathBelow(tab.get(), root));
        }
        for (const engine::Ref<engine::GameObject>& tab : tabs) {
            if (!shown || !tab || !tab->activeInHierarchy() || switchedOff(*tab)) {
                continue;
            }
            const std::string path = pathBelow(tab.get(), root);
            if (!tabsTaken.insert(path).second) {
                continue;
            }
            // A tab the hit test does not reach is the screen check's to report.
            if (!engine::ui::PlayerTap::aim(tab.get()).lands) {
                continue;
            }
            const std::vector<std::string> before = pw->showingNames();
            if (!press(tab.get())) {
                continue;
            }
            ++m_tabs;
            // A tab that opens a window of its own leads elsewhere: that window has its own walk.
            for (const std::string& name : pw->showingNames()) {
                if (std::find(before.begin(), before.end(), name) == before.end()) {
                    close(name, "closeBtn", true);
                }
            }
            if (shown) {
                lookAtPages(window, window + " [" + path + "]", root, tabsTaken);
            }
        }
    }

    // The lists the page shows with no row, by page and list: what the player meets there is the
    // list's empty form.
    void noteEmptyLists(const std::string& what, engine::GameObject* root) {
        std::vector<QVGridList*> grids;
        root->GetComponentsInChildren(grids);
        for (QVGridList* grid : grids) {
            const engine::GameObject* holder = grid->gameObject()->parent();
            const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
            const GridDataList* rows = grid->getDatas();
            if (std::getenv("KT_WALK_DEBUG") && grid->gameObject()->activeInHierarchy() && panel && panel->enabled() &&
                grid->isInit()) {
                // A list whose owner never gave it rows lays its content by hand.
                std::cout << "rows: " << what << " " << pathBelow(grid->gameObject(), root) << " "
                          << (rows ? std::to_string(rows->size()) : std::string("by-hand")) << "\n";
            }
            if (grid->gameObject()->activeInHierarchy() && panel && panel->enabled() && grid->isInit() &&
                (!rows || rows->empty())) {
                m_emptySeen.insert(what + " " + pathBelow(grid->gameObject(), root));
            }
        }
    }

    // Walks every registered window but those the activity hub awaits, and reports what it saw;
    // `floors` holds the walk to what it reaches in the unlocked account's world.
    // `beyondReach` names the windows the account's world gives a player no way to, with why.
    void walkEveryWindow(bool floors, const std::map<std::string, std::string_view, std::less<>>& beyondReach = {}) {
        ASSERT_TRUE(bootIntoCity()) << trace() << (std::getenv("KT_WALK_DEBUG") ? logText() : std::string());
        lookAtMainScreen("in the city");
        for (const std::string& line : newFaults()) {
            m_report += "\n  boot: " + line;
        }
        for (const std::string& name : testing::WalkWays::givenTwice()) {
            m_report += "\n  " + name + ": two ways to it are given";
        }
        const auto awaited = awaitedActivityPanels();
        std::vector<std::string> names = pw->registeredNames();
        // A developer may walk only the windows whose names hold one of the comma-separated parts
        // of KT_WALK_ONLY (the floors then do not hold).
        const char* only = std::getenv("KT_WALK_ONLY");
        const auto chosen = [&](const std::string& name) {
            if (!only) {
                return true;
            }
            std::stringstream parts(only);
            for (std::string part; std::getline(parts, part, ',');) {
                if (!part.empty() && name.find(part) != std::string::npos) {
                    return true;
                }
            }
            return false;
        };
        size_t notAlone = 0;
        size_t notWalked = 0;
        for (const std::string& name : names) {
            const auto way = testing::WalkWays::all().find(name);
            if (way != testing::WalkWays::all().end() && !way->second.open) {
                notAlone += way->second.notAlone.empty() ? 0 : 1;
                if (way->second.notAlone.empty()) {
                    m_report += "\n  " + name + ": neither a way to it nor why it cannot be opened alone";
                }
                continue;
            }
            // A window of another scene's steps opens alone, but only those steps close it.
            if (way != testing::WalkWays::all().end() && !way->second.notWalked.empty()) {
                ++notWalked;
                continue;
            }
            if (std::find(awaited.begin(), awaited.end(), name) != awaited.end() || !chosen(name) ||
                beyondReach.contains(name) || NO_PLAYERS_WAY.contains(name)) {
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            walk(name);
            if (std::getenv("KT_WALK_DEBUG")) {
                std::cout << "walk: " << name << " "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                   start)
                                 .count()
                          << " ms\n"
                          << std::flush;
            }
        }
        for (const auto& [name, way] : testing::WalkWays::all()) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                m_report += "\n  " + name + ": a way to a window the client does not register";
            }
        }
        for (const auto& [window, control] : closeFaults) {
            m_report += "\n  " + window + ": a tap on " + control + " left it open";
        }
        EXPECT_TRUE(m_report.empty()) << "the walk:" << m_report;
        EXPECT_TRUE(listFaults.empty()) << "lists that a player's drag does not scroll to their last rows:"
                                        << listReport();
        EXPECT_TRUE(screen.clean()) << "of the " << screen.boundSeen.size()
                                    << " shown objects bound to a tap, press, drag or touch:" << screen.faults();
        if (!only && floors) {
            EXPECT_GE(m_windows, WINDOWS_FLOOR) << "the walk opened fewer windows than it did";
            EXPECT_GE(screen.boundSeen.size(), BOUND_FLOOR) << "the walk looked at fewer bound objects than it did";
            EXPECT_GE(listsDragged, LISTS_FLOOR) << "the walk dragged fewer lists than it did";
        }
        if (std::getenv("KT_WALK_DEBUG")) {
            for (const std::string& list : m_emptySeen) {
                std::cout << "seen empty: " << list << "\n";
            }
        }
        std::cout << "walked " << m_windows << " of " << names.size() << " windows (" << m_byName
                  << " by name alone, " << notAlone
                  << " not opened alone, " << notWalked << " of other scenes' steps), " << m_tabs << " tabs, "
                  << listsDragged << " lists dragged, " << m_emptySeen.size() << " lists seen empty, "
                  << screen.boundSeen.size() << " bound objects\n";
    }

    std::string m_report;
    // The pages' lists seen with no row.
    std::set<std::string> m_emptySeen;
    // The tab buttons the pages of the window being walked showed so far.
    std::set<std::string> m_tabsSeen;
    size_t m_windows = 0;
    // The windows opened by name alone, with no way of their own.
    size_t m_byName = 0;
    size_t m_tabs = 0;
};

TEST_F(WindowWalkTest, EveryRegisteredWindowTakesATapOnEveryControlAndScrollsEveryList) {
    walkEveryWindow(true);
}

// The same walk in Arabic, the language a player chose earlier: the client reads the choice at
// its start, shows the tables' and the interface's Arabic texts and mirrors the interface, as it
// does for a language written from right to left; every window, tab and list is met mirrored.
class ArabicWindowWalkTest : public WindowWalkTest {
protected:
    void SetUp() override {
        WindowWalkTest::SetUp();
        engine::PlayerPrefs::SetInt(GameLanguageManager::LanguageSettingKey, static_cast<int32_t>(ELanguage::AR));
        // The launcher reads the choice at its start, before the game start sets the interface up.
        GameLanguageInternal::Instance().init();
    }
};

TEST_F(ArabicWindowWalkTest, EveryRegisteredWindowTakesATapOnEveryControlAndScrollsEveryListMirrored) {
    walkEveryWindow(true);
    EXPECT_EQ(AppConfig::Language, ELanguage::AR) << "the walk was not in Arabic";
}

// The same walk in a fresh account's world: the account keeps what opens every window (its level,
// buildings and running activities), but its bag, relations, mails, letters, achievements, the
// rush buy's pool and the racing's outposts are empty, and so are the lists of the families whose
// world nothing arranges. Each window and page shows its lists' empty forms, which the screen
// check looks at as it looks at full ones.
class FreshAccountWindowWalkTest : public WindowWalkTest {
protected:
    FreshAccountWindowWalkTest() { accountRows = peer::AccountRows::None; }
};

TEST_F(FreshAccountWindowWalkTest, EveryRegisteredWindowShowsItsEmptyListsAsAPlayerMeetsThem) {
    walkEveryWindow(false, {{"ItemSellWnd", "the sale is of an item of the bag, which is empty"},
                            {"CarduseWnd", "the card it offers to use is of the bag, which is empty"}});
    if (!std::getenv("KT_WALK_ONLY")) {
        EXPECT_GE(m_emptySeen.size(), EMPTY_FLOOR) << "the walk saw fewer empty lists than it did";
    }
}

} // namespace
} // namespace kt
