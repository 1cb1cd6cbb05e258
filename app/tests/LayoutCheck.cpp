// The layout check: every registered window opened on the shipped layouts with the client's own
// set-up (the way a player opens it, with that way's arguments), each page its tabs show, and every
// list of a page laid with the rows the world gives it at every count from one to two lines past
// its view, at rest and dragged to its end, each inactive part of its rows shown in turn; content a
// window lays out itself read from its start to its end, at each count its window's code lays
// (ListLays.cpp); a list no state of its window fills is a fault of the world; the rows windows place
// by code outside a list (LayoutCounts.cpp) laid at every count they allow. Each state is looked at
// through the rules of LayoutCheck.h. The windows met beyond the city (a scene's own, a fight's
// result, the battle screen of three against one, the role creation) are laid where the player's
// road to them shows them (SceneSteps.h), a presentation that closes itself where it rests, and the
// message layer's floating copies at each start and end of their tweens; the launcher's loading
// screen is laid on its own (LayoutCheckLoading.cpp). The check fails naming the window, the node,
// the states and what lies there, one line per fault, and when it read fewer windows, lists or
// states than its floors. Its shares run side by side: each boots the client once and checks the windows that fall
// to it, in the left-to-right layout on the 16:9 screen, in the right-to-left one of Arabic, and at
// rest on a 4:3 and a 21:9 screen.
#include "app/tests/LayoutCheck.h"
#include "app/tests/LayoutCounts.h"
#include "app/tests/ListLays.h"
#include "app/tests/LayoutLooks.h"
#include "app/tests/LongestTexts.h"
#include "app/tests/MessageLayerCheck.h"
#include "app/tests/SceneSteps.h"
#include "app/tests/UnlockedCity.h"
#include "app/tests/walk/WalkWays.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "core/config/AppConfig.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BroadCastDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/SourcePaths.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "features/activity/ActivityPanels.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/UICenterManager.h"
#include "launcher/GameLanguageInternal.h"
#include "protocol/broadcast.h"
#include "protocol/building.h"
#include "tables/item.h"
#include "tables/shared_constant.h"
#include "tools/peer/BattleAnswers.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/TabSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kt {
namespace {

using testing::eachActiveNode;
using testing::LaidList;
using testing::LayoutFault;
using testing::LayoutFaults;
using testing::LayoutLook;
using testing::LayoutState;
using testing::pathBelow;
using testing::ScreenRect;

// How the windows are split over the shares, and what a share looks at.
struct Share {
    const char* name;
    int width;
    int height;
    bool arabic;
    // Every count of every list, dragged and with its hidden parts; else the page at rest and
    // each list at its longest.
    bool everyCount;
    int index;
    int of;
};

// What the check reads at least, over every share of a kind: the windows it opened, the pages, the
// lists it laid and the states it looked at. A check that reads less lost windows, lists or rows.
struct Floors {
    size_t windows;
    size_t pages;
    size_t lists;
    size_t states;
};

// The build sets how many shares each kind has, as it registers one test entry per share.
constexpr int FULL_SHARES = KT_LAYOUT_FULL_SHARES;
constexpr int SCREEN_SHARES = KT_LAYOUT_SCREEN_SHARES;

// What each share reads at least (the same in both languages): the floors stand at what the check
// reads today (its states less a hundredth, for what a run meets differently), so that a share
// that quietly reads less fails.
constexpr Floors FULL_FLOORS[] = {{38, 56, 61, 2624}, {49, 64, 79, 2331}, {49, 81, 81, 2726}, {38, 54, 32, 975},
                                  {45, 57, 44, 1331}, {44, 47, 26, 741}, {54, 69, 41, 2042}, {40, 51, 39, 1200}};
constexpr Floors SCREEN_FLOORS[] = {{186, 263, 181, 855}, {171, 216, 159, 495}};
static_assert(std::size(FULL_FLOORS) == FULL_SHARES && std::size(SCREEN_FLOORS) == SCREEN_SHARES,
              "a floor for each share");

std::vector<Share> shares() {
    std::vector<Share> out;
    for (int i = 0; i < FULL_SHARES; ++i) {
        out.push_back({"Wide", 1136, 640, false, true, i, FULL_SHARES});
    }
    for (int i = 0; i < FULL_SHARES; ++i) {
        out.push_back({"Arabic", 1136, 640, true, true, i, FULL_SHARES});
    }
    for (int i = 0; i < SCREEN_SHARES; ++i) {
        out.push_back({"FourThree", 1024, 768, false, false, i, SCREEN_SHARES});
    }
    for (int i = 0; i < SCREEN_SHARES; ++i) {
        out.push_back({"TwentyOneNine", 2560, 1080, false, false, i, SCREEN_SHARES});
    }
    return out;
}

// A window's share: a hash of its name, so that a new window moves no other.
int shareOf(const std::string& name, int of) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    return static_cast<int>(h % static_cast<uint32_t>(of));
}

class LayoutCheckTest : public testing::SceneSteps, public ::testing::WithParamInterface<Share> {
protected:
    void SetUp() override {
        // What players write as long as the client's inputs take it, in the peer's world and in
        // the ways that open the windows.
        textLimits = testing::shippedTextLimits(&m_unlimitedInputs);
        testing::walkTexts() = textLimits;
        SceneSteps::SetUp();
        // A left-to-right interface lays every shipped text in the widest of the languages it
        // shows them in; the right-to-left shares lay the Arabic ones.
        if (!GetParam().arabic) {
            tables.feed(engine::toJsonText(testing::widestWords(testing::openLeftToRightLanguages())));
        }
        engine::ui::Screen::setSize(GetParam().width, GetParam().height);
        if (GetParam().arabic) {
            // The language a player chose before, as the device's settings keep it, read by the
            // launcher's own first step before the interface exists.
            engine::PlayerPrefs::SetInt(GameLanguageManager::LanguageSettingKey, static_cast<int32_t>(ELanguage::AR));
            GameLanguageInternal::Instance().init();
        }
    }
    void TearDown() override {
        SceneSteps::TearDown();
        testing::walkTexts() = {};
        GameLanguageInternal::Instance().resetForTests();
        engine::ui::Screen::setSize(1136, 640);
    }

    std::string screenName() const {
        const Share& s = GetParam();
        std::string out = s.arabic ? "right to left" : "";
        if (s.width != 1136 || s.height != 640) {
            out += (out.empty() ? "" : ", ") + std::to_string(s.width) + " x " + std::to_string(s.height);
        }
        return out;
    }
    LayoutState state(int count = -1, std::string variant = {}, std::string part = {}) const {
        if (!m_look.empty()) {
            variant = m_look + (variant.empty() ? "" : ", " + variant);
        }
        return {screenName(), m_tab, count, std::move(variant), part.empty() ? m_part : std::move(part)};
    }

    // ---- windows ----

    void hideAllButMainScreen() {
        // A window still on its way opens after the hide otherwise.
        runUntil([this] { return pw->queuedCount() == 0 && settled(); }, 3000);
        for (int round = 0; round < 3; ++round) {
            const std::vector<std::string> names = pw->showingNames();
            bool any = false;
            for (auto it = names.rbegin(); it != names.rend(); ++it) {
                if (*it != WndNameDefine::MAIN_UI) {
                    pw->hide(*it, {});
                    any = true;
                }
            }
            if (!any) {
                return;
            }
            runUntil([&] { return settled(); }, 2000);
        }
    }

    // Opens the window as a player's way opens it; false when it does not come.
    bool openWindow(const std::string& name) {
        testing::WalkContext context{*pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); },
                                     *families, false};
        if (const auto way = testing::WalkWays::all().find(name); way != testing::WalkWays::all().end()) {
            way->second.open(context);
        } else {
            pw->open(name, {});
        }
        // A window binds some of its controls when it starts, on its first frame: a player's tap
        // comes after that.
        return runUntil(
            [&] {
                const BaseWnd* w = pw->getWndByname(name);
                return pw->isOpen(name) && w && w->hasStarted() && settled();
            },
            5000);
    }

    void checkWindow(const std::string& name) {
        hideAllButMainScreen();
        if (!openWindow(name)) {
            m_notOpened.push_back(name);
            hideAllButMainScreen();
            return;
        }
        std::vector<engine::Ref<engine::ui::UITweener>> held;
        if (const BaseWnd* w = pw->getWndByname(name); !w || !atRest(w->gameObject())) {
            // A presentation that closes itself on its timer is gone before it rests: opened again,
            // it is held where it rests between its entrance and its exit.
            hideAllButMainScreen();
            if (!openWindow(name) || (held = holdPresentation(name)).empty()) {
                m_notOpened.push_back(name + " (it closed itself before it came to rest)");
                hideAllButMainScreen();
                return;
            }
        }
        checkShownWindow(name, "", true);
        for (const engine::Ref<engine::ui::UITweener>& t : held) {
            if (t) {
                t->setEnabled(true);
            }
        }
        hideAllButMainScreen();
    }

    // The window as it shows, at rest: its pages, its rows placed by code and, where `outside`
    // and it closes on a tap beside it, its outside. `tab` names the state it was reached in.
    void checkShownWindow(const std::string& name, const std::string& tab, bool outside) {
        const engine::Ref<BaseWnd> wnd(pw->getWndByname(name));
        const engine::Ref<engine::GameObject> root(wnd ? wnd->gameObject() : nullptr);
        if (!atRest(root.get()) || !wnd) {
            m_notOpened.push_back(name + " (it went before it came to rest)");
            return;
        }
        checkWholePage(name, tab, wnd, root);
        if (GetParam().everyCount) {
            checkPlacedRows(name);
        }
        if (outside && wnd && root && wnd->getIsNeedClickClose()) {
            checkOutside(name, wnd, root);
        }
        checkReopenedLists(name);
        checkLooks(name);
    }

    // A presentation that closes itself on its timer rests between its entrance and its exit,
    // while the tweens still to come wait out their delays (none has moved its object yet): the
    // window waited for there, with those tweens paused, which the caller lets go on after its
    // look. None when the window shows no such rest.
    std::vector<engine::Ref<engine::ui::UITweener>> holdPresentation(const std::string& name) {
        const engine::Ref<BaseWnd> wnd(pw->getWndByname(name));
        const engine::Ref<engine::GameObject> root(wnd ? wnd->gameObject() : nullptr);
        std::vector<engine::Ref<engine::ui::UITweener>> waiting;
        const auto resting = [&] {
            waiting.clear();
            if (!root) {
                return true;
            }
            std::vector<engine::ui::UITweener*> tweens;
            root->GetComponentsInChildren(tweens, false);
            for (engine::ui::UITweener* t : tweens) {
                if (!t->enabled() || t->style != engine::ui::UITweener::Style::Once) {
                    continue;
                }
                if (t->tweenFactor() > 0.0f) {
                    return false;
                }
                waiting.emplace_back(t);
            }
            return !waiting.empty();
        };
        if (!runUntil(resting, 3000) || !root) {
            return {};
        }
        for (const engine::Ref<engine::ui::UITweener>& t : waiting) {
            t->setEnabled(false);
        }
        return waiting;
    }

    void checkMainScreen() {
        hideAllButMainScreen();
        // No window: nothing of it closes on a tap beside it.
        const engine::Ref<BaseWnd> wnd;
        const engine::Ref<engine::GameObject> root(mainScreen() ? mainScreen()->gameObject() : nullptr);
        if (!root || !atRest(root.get())) {
            m_notOpened.push_back(std::string(WndNameDefine::MAIN_UI));
            return;
        }
        checkWholePage(std::string(WndNameDefine::MAIN_UI), "", wnd, root);
        checkPlacedRows(std::string(WndNameDefine::MAIN_UI));
        checkLooks(std::string(WndNameDefine::MAIN_UI));
        hideAllButMainScreen();
    }

    // A window, or a page of its own as the main screen is, with every page its tabs show.
    void checkWholePage(const std::string& name, const std::string& tab, const engine::Ref<BaseWnd>& wnd,
                        const engine::Ref<engine::GameObject>& root) {
        ++m_windows;
        std::set<std::string> tabsTaken;
        std::set<std::string> tabsSeen;
        m_tab.clear();
        checkPages(name, tab, wnd, root, tabsTaken, tabsSeen);
        m_tab.clear();
        takeUnfilledLists();
    }

    // The lists the window showed only empty, in every state the check met it in: a list a
    // player meets with rows that the world does not fill is a list the check does not lay.
    void takeUnfilledLists() {
        for (const auto& [path, named] : m_listsEmpty) {
            if (!m_listsLaid.contains(path)) {
                m_unfilled.push_back(named);
            }
        }
        m_listsEmpty.clear();
        m_listsLaid.clear();
    }

    // The page as it shows, then each page a tab of it switches to, once.
    void checkPages(const std::string& window, const std::string& tab, const engine::Ref<BaseWnd>& wnd,
                    const engine::Ref<engine::GameObject>& root, std::set<std::string>& tabsTaken,
                    std::set<std::string>& tabsSeen) {
        m_tab = tab;
        checkPage(window, wnd, root);
        if (!root) {
            return;
        }
        std::vector<engine::Ref<engine::GameObject>> tabs;
        eachActiveNode(root.get(), [&](engine::GameObject& go) {
            if (go.findComponent<TabButton>() && !tabsSeen.contains(pathBelow(&go, root.get()))) {
                tabs.emplace_back(&go);
            }
        });
        for (const engine::Ref<engine::GameObject>& tab : tabs) {
            tabsSeen.insert(pathBelow(tab.get(), root.get()));
        }
        for (const engine::Ref<engine::GameObject>& tab : tabs) {
            if (!root || !tab || !tab->activeInHierarchy() || testing::switchedOff(*tab)) {
                continue;
            }
            const std::string path = pathBelow(tab.get(), root.get());
            if (!tabsTaken.insert(path).second || !engine::ui::PlayerTap::aim(tab.get()).lands) {
                continue;
            }
            const std::vector<std::string> before = pw->showingNames();
            if (!press(tab.get())) {
                continue;
            }
            // A tab that opens a window of its own leads to that window's check.
            for (const std::string& name : pw->showingNames()) {
                if (std::find(before.begin(), before.end(), name) == before.end()) {
                    pw->hide(name, {});
                }
            }
            runUntil([&] { return settled(); }, 3000);
            if (root && atRest(root.get())) {
                checkPages(window, "tab " + path, wnd, root, tabsTaken, tabsSeen);
            }
        }
    }

    void look(const std::string& window, const engine::Ref<BaseWnd>& wnd, engine::GameObject* root,
              const LayoutState& st, const std::vector<LaidList>& laid = {},
              const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& shownParts = {},
              const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& rowSwitchedOn = {}) {
        std::vector<std::pair<engine::GameObject*, engine::GameObject*>> parts = shownParts;
        if (m_partShown.first && m_partShown.second) {
            parts.emplace_back(m_partShown.first.get(), m_partShown.second.get());
        }
        std::vector<std::pair<engine::GameObject*, engine::GameObject*>> swaps;
        std::vector<std::pair<engine::GameObject*, engine::GameObject*>> switchedOn = rowSwitchedOn;
        if (m_partOwn.first && m_partOwn.second) {
            swaps.emplace_back(m_partOwn.first.get(), m_partOwn.second.get());
            if (m_partShown.first) {
                switchedOn.emplace_back(m_partShown.first.get(), m_partOwn.first.get());
            }
        }
        LayoutLook(m_faults, window, root, wnd.get(), st)
            .pagePart(m_partOwn.first.get(), m_partShown.first.get())
            .run(laid, parts, swaps, switchedOn);
        testing::lookAtPanelsUnderTheirHolders(m_faults, window, root, st);
        ++m_states;
    }

    void checkPage(const std::string& page, const engine::Ref<BaseWnd>& wnd,
                   const engine::Ref<engine::GameObject>& root) {
        ++m_pages;
        look(page, wnd, root.get(), state());
        std::vector<QVGridList*> found;
        root->GetComponentsInChildren(found, true);
        // Every list of the page, also one its page shows only in some state, has its view where
        // it shows its rows.
        for (const QVGridList* grid : found) {
            if (const std::string fault = grid->layoutViewFault(); !fault.empty()) {
                m_faults.add(LayoutFault::ListView, page, pathBelow(grid->gameObject(), root.get()), "its view",
                             state(), fault);
            }
            // The sizes are the fault's account: one size a state gives on purpose is not another.
            if (const std::string fault = testing::viewSizeFault(*grid); !fault.empty()) {
                m_faults.add(LayoutFault::ViewSize, page, pathBelow(grid->gameObject(), root.get()),
                             "its view is sized apart from its layout; " + fault, state());
            }
        }
        // A look is judged as its page shows it: its lists are laid at their counts where the
        // window shows as it opens.
        if (!m_look.empty()) {
            return;
        }
        std::vector<engine::Ref<QVGridList>> grids(found.begin(), found.end());
        for (const engine::Ref<QVGridList>& grid : grids) {
            if (!grid || !grid->isInit() || grid->onlyGrid) {
                continue;
            }
            // A panel the window shows only for what a player chooses (the hero to advance, the
            // quest to read) is laid through its owner's code where the window opens without it.
            if (!grid->gameObject()->activeInHierarchy() &&
                (!testing::listLaysOf(page, pathBelow(grid->gameObject(), root.get())) ||
                 m_listsLaid.contains(pathBelow(grid->gameObject(), root.get())))) {
                continue;
            }
            layGrid(page, wnd, root, grid);
            if (!root) {
                return;
            }
        }
        if (GetParam().everyCount) {
            lookAtPageParts(page, wnd, root.get());
        }
    }

    // A list the shown part holds (a drop-down, a form's list) is laid as the page's lists are,
    // while the part shows.
    void lookAtPageParts(const std::string& window, const engine::Ref<BaseWnd>& wnd, engine::GameObject* root) {
        const engine::Ref<engine::GameObject> page(root);
        // Each list once, whichever of the parts that hold it shows it first.
        std::set<const QVGridList*> laidOnPage;
        testing::eachPagePart(root, [&](engine::GameObject* part, engine::GameObject* top) {
            if (!page) {
                return;
            }
            m_part = pathBelow(part, root);
            m_partShown = {engine::Ref<engine::GameObject>(top), engine::Ref<engine::GameObject>(top->parent())};
            m_partOwn = {engine::Ref<engine::GameObject>(part), engine::Ref<engine::GameObject>(part->parent())};
            look(window, wnd, root, state());
            ++m_hiddenShown;
            std::vector<QVGridList*> inner;
            part->GetComponentsInChildren(inner);
            std::vector<engine::Ref<QVGridList>> grids(inner.begin(), inner.end());
            for (const engine::Ref<QVGridList>& grid : grids) {
                if (grid && page && grid->isInit() && !grid->onlyGrid && grid->gameObject()->activeInHierarchy() &&
                    laidOnPage.insert(grid.get()).second) {
                    layGrid(window, wnd, page, grid);
                }
            }
            m_part.clear();
            m_partShown = {};
            m_partOwn = {};
        }, [&](const engine::GameObject* part) {
            const std::string path = pathBelow(part, root);
            return testing::lifted({.what = testing::LayoutStep::ShowPart, .window = window, .node = path});
        });
    }

    // ---- lists ----

    static float viewLengthOf(const QVGridList& grid) {
        return grid.direction == QVGridList::ScrollDirection::VERTICAL ? grid.m_height : grid.m_width;
    }

    // The list laid with its own rows at every count from one to two lines past its view: the
    // rows its owner gave it, cycled, each bound by its own cell as a player's are. Each count at
    // rest and dragged to its end, and at the first and the last count each inactive part of the
    // rows shown in turn; the owner's rows are given back at the end. Content its owner lays out
    // itself is laid through the owner's code. A list the world leaves empty here is laid where
    // another state of its window gives it rows; one that none does is a fault of the world,
    // unless no state a player meets fills it.
    void layGrid(const std::string& window, const engine::Ref<BaseWnd>& wnd,
                 const engine::Ref<engine::GameObject>& root, const engine::Ref<QVGridList>& grid) {
        const std::string path = pathBelow(grid->gameObject(), root.get());
        const std::string named = window + (m_tab.empty() ? "" : " [" + m_tab + "]") + " " + path;
        const std::optional<GridDataList> original =
            grid->getDatas() ? std::optional<GridDataList>(*grid->getDatas()) : std::nullopt;
        const bool ownerRows = original && !original->empty();
        const bool sizedByData = grid->irregularity || grid->istitlecell;
        if (!ownerRows && grid->gameObject()->childCount() == 0 && wnd && !wnd->canClose) {
            // A presentation lays its entries one after another, and lets the player close it once
            // all have come: the player looks at them then.
            runUntil([&] { return !wnd || !grid || wnd->canClose; }, 5000);
            if (!grid || !root) {
                return;
            }
        }
        if (!ownerRows) {
            // A list of a part the check shows where its page put it away is laid through its
            // owner where the page shows the part, whose controls the player then reaches.
            if (const testing::ListLays* lays = testing::listLaysOf(window, path); lays && lays->reopens) {
                // Laid as the window opens afresh at each count, once its pages have been looked at.
                m_listsLaid.insert(path);
            } else if (lays && !m_partOwn.first) {
                m_listsLaid.insert(path);
                layThroughOwner(window, named, wnd, root, grid, *lays);
            } else if (lays) {
                // Its own page lays it at every count its entry names.
            } else if (grid->gameObject()->childCount() > 0 &&
                       (sizedByData || (!grid->cellPrefabObj && grid->cellPrefab.empty()))) {
                m_listsLaid.insert(path);
                ++m_ownerLaid;
                m_apart.insert(named + " (laid by its owner, as it stands)");
                layOwnerContent(window, wnd, root, grid, -1);
            } else if (const testing::Exemption* why = testing::exemptionFor(
                           {.what = testing::LayoutStep::FillList, .window = window, .node = path, .account = m_tab})) {
                m_apart.insert(named + " (" + why->reason + ")");
            } else if (!m_partOwn.first) {
                // A list of a part the check shows where its page put it away is laid where the
                // page shows the part.
                m_listsEmpty.emplace(path, named);
            }
            return;
        }
        m_listsLaid.insert(path);
        ++m_ownerRowsLists;
        const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
        const int perLine = std::max(1, vertical ? grid->colNum : grid->rowNum);
        const float pitch = static_cast<float>(std::max(1, vertical ? grid->cellH : grid->cellW));
        const float viewLength = viewLengthOf(*grid);
        int last = 0;
        if (sizedByData) {
            // Rows of their own sizes: the owner's and two more.
            last = std::min<int>(40, static_cast<int>(original->size()) + 2);
        } else {
            const int lines = std::max(1, static_cast<int>(std::ceil(viewLength / pitch - 0.01f)));
            last = std::min(60, (lines + 2) * perLine);
        }
        if (const std::optional<int> most = testing::listBound(window, path)) {
            last = std::min(last, *most);
        }
        const GridDataList items = *original;
        const std::vector<int> counts = GetParam().everyCount ? testing::countsUpTo(1, last) : std::vector<int>{last};
        for (int count : counts) {
            if (!grid || !root) {
                return;
            }
            GridDataList rows;
            for (int i = 0; i < count; ++i) {
                rows.push_back(items[static_cast<size_t>(i) % items.size()]);
            }
            grid->SetData(rows);
            if (!atRest(root.get()) || !grid) {
                return;
            }
            ++m_lays;
            const auto laid = [&] {
                LaidList l{grid.get(), {}, std::nullopt};
                for (QVBaseCell* cell : grid->GetAllCells()) {
                    l.rows.push_back(cell->gameObject());
                }
                return l;
            };
            look(window, wnd, root.get(), state(count), {laid()});
            // Rows of their own sizes are sized by the parts they show: a part shown in a row not
            // sized for it is no state of the row.
            const bool hiddenToo = GetParam().everyCount && (count == 1 || count == last) && !sizedByData;
            if (hiddenToo) {
                lookAtHiddenParts(window, wnd, root.get(), laid(), count, "");
            }
            if (testing::listEnd(*grid, std::nullopt) > 1.0f &&
                dragToEnd(window, wnd, root, grid, state(count, "dragged to its end")) && hiddenToo &&
                grid) {
                lookAtHiddenParts(window, wnd, root.get(), laid(), count, "dragged to its end");
            }
        }
        if (grid) {
            grid->SetData(original);
            atRest(root.get());
        }
    }

    // Content its owner lays out itself, laid by the owner's own code at each count its entry
    // names, then given back as it was.
    void layThroughOwner(const std::string& window, const std::string& named, const engine::Ref<BaseWnd>& wnd,
                         const engine::Ref<engine::GameObject>& root, const engine::Ref<QVGridList>& grid,
                         const testing::ListLays& lays) {
        ++m_ownerLaid;
        testing::WalkContext walk{*pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); },
                                  *families, false};
        testing::LaysContext context{walk, root.get(), [this](engine::GameObject* go) { return press(go); }};
        const std::optional<int> opened = lays.shown ? lays.shown(context) : std::nullopt;
        std::vector<int> counts = lays.counts();
        // A screen looked at only at rest sees each list at its longest.
        if (!GetParam().everyCount && counts.size() > 1) {
            counts.erase(counts.begin(), counts.end() - 1);
        }
        for (int count : counts) {
            if (!root || !grid) {
                return;
            }
            std::string why;
            if (!lays.lay(context, count, why)) {
                if (!why.empty()) {
                    m_notLaid.push_back(named + " " + lays.what + " at " + std::to_string(count) + ": " + why);
                }
                continue;
            }
            if (!atRest(root.get()) || !grid) {
                return;
            }
            if (!grid->gameObject()->activeInHierarchy()) {
                continue;
            }
            ++m_lays;
            layOwnerContent(window, wnd, root, grid, count);
        }
        if (lays.after && root) {
            lays.after(context);
            atRest(root.get());
        }
        if (std::string why; opened && root && lays.lay(context, *opened, why)) {
            atRest(root.get());
        }
    }

    // Content its owner lays out once, as the window opens: the window opened afresh by the list's
    // entry for each count, and the content looked at as layOwnerContent looks at it.
    void checkReopenedLists(const std::string& window) {
        for (const testing::ListLays& lays : testing::listLays()) {
            if (lays.window != window || !lays.reopens) {
                continue;
            }
            ++m_ownerLaid;
            testing::WalkContext walk{*pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); },
                                      *families, false};
            const auto context = [&] {
                const BaseWnd* open = pw->getWndByname(window);
                return testing::LaysContext{walk, open ? open->gameObject() : nullptr,
                                            [this](engine::GameObject* go) { return press(go); }};
            };
            std::vector<int> counts = lays.counts();
            if (!GetParam().everyCount && counts.size() > 1) {
                counts.erase(counts.begin(), counts.end() - 1);
            }
            const std::string named = window + " " + lays.list;
            for (int count : counts) {
                testing::LaysContext c = context();
                std::string why;
                if (!lays.lay(c, count, why)) {
                    if (!why.empty()) {
                        m_notLaid.push_back(named + " " + lays.what + " at " + std::to_string(count) + ": " + why);
                    }
                    continue;
                }
                const auto [shown, root] = laidWindow(window);
                engine::GameObject* content = root ? root->findChildExact(lays.list) : nullptr;
                const engine::Ref<QVGridList> grid(content ? content->findComponent<QVGridList>() : nullptr);
                if (!grid) {
                    m_notLaid.push_back(named + " " + lays.what + " at " + std::to_string(count) +
                                        ": the window went or shows no such list");
                    continue;
                }
                if (!content->activeInHierarchy()) {
                    continue;
                }
                ++m_lays;
                layOwnerContent(window, shown, root, grid, count);
            }
            if (lays.after) {
                testing::LaysContext c = context();
                lays.after(c);
            }
        }
    }

    // Content its owner lays out itself (an information panel, a hero's blocks), as it lays it:
    // its entries (what the owner puts in the content) each clear of the others, and the content
    // read from its start to its end as a player reads it, each place it rests at looked at. The
    // content is left where it stood.
    void layOwnerContent(const std::string& window, const engine::Ref<BaseWnd>& wnd,
                         const engine::Ref<engine::GameObject>& root, const engine::Ref<QVGridList>& grid, int count) {
        lookAtEntries(window, root.get(), *grid, state(count));
        const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
        const engine::Vector3 at = grid->getContainerPos();
        if (testing::listMoved(*grid) > 1.0f) {
            grid->MoveRelative(0.0f);
            if (!atRest(root.get()) || !grid) {
                return;
            }
        }
        if (count >= 0) {
            look(window, wnd, root.get(), state(count));
        }
        dragToEnd(window, wnd, root, grid, state(count, "dragged to its end"), viewLengthOf(*grid) / 2);
        if (grid && root) {
            grid->MoveRelative(vertical ? at.y : at.x);
            atRest(root.get());
        }
    }

    // What each entry of owner-laid content draws lies clear of what every other entry draws: the
    // owner stacks its blocks, and a block laid over another hides that one's end.
    void lookAtEntries(const std::string& window, engine::GameObject* root, QVGridList& grid, const LayoutState& st) {
        engine::GameObject* content = grid.gameObject();
        std::vector<std::pair<engine::GameObject*, testing::ScreenRect>> entries;
        for (size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* entry = content->child(i);
            if (!entry->activeSelf() || entry->findComponent<QVBaseCell>()) {
                continue;
            }
            std::optional<testing::ScreenRect> drawn;
            eachActiveNode(entry, [&](engine::GameObject& g) {
                if (const std::optional<testing::layout::Drawn> d = testing::layout::drawnBy(g)) {
                    drawn = testing::layout::unite(drawn, d->rect);
                }
            });
            if (drawn) {
                entries.emplace_back(entry, *drawn);
            }
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const auto& [a, ra] = entries[i];
                const auto& [b, rb] = entries[j];
                if (!testing::layout::overlapping(ra, rb)) {
                    continue;
                }
                const testing::ScreenRect both = ra.cut(rb);
                const float px = testing::layout::unitPixels();
                m_faults.add(LayoutFault::RowOverRow, window, pathBelow(b, root), "lies over " + pathBelow(a, root), st,
                             testing::layout::px((both.x1 - both.x0) / px) + " x " +
                                 testing::layout::px((both.y1 - both.y0) / px) + " units",
                             testing::layout::area(both));
            }
        }
    }

    // Each inactive part of the rows shown in turn, in every row at once, and looked at.
    void lookAtHiddenParts(const std::string& window, const engine::Ref<BaseWnd>& wnd, engine::GameObject* root,
                           const LaidList& laid, int count, const std::string& variant) {
        std::map<std::string, std::vector<std::pair<engine::GameObject*, engine::GameObject*>>> byPath;
        for (engine::GameObject* row : laid.rows) {
            for (engine::GameObject* part : testing::hiddenPartsOf(row)) {
                const std::string path = pathBelow(part, row);
                if (const std::string at = row->name() + "/" + path;
                    testing::lifted({.what = testing::LayoutStep::ShowPart, .window = window, .node = at})) {
                    continue;
                }
                byPath[path].emplace_back(part, row);
            }
        }
        for (const auto& [path, parts] : byPath) {
            std::vector<std::unique_ptr<testing::ShownPart>> shown;
            std::vector<std::pair<engine::GameObject*, engine::GameObject*>> tops;
            std::vector<std::pair<engine::GameObject*, engine::GameObject*>> switchedOn;
            for (const auto& [part, row] : parts) {
                shown.push_back(std::make_unique<testing::ShownPart>(part, row));
                tops.emplace_back(shown.back()->top() ? shown.back()->top() : part, row);
                switchedOn.emplace_back(tops.back().first, part);
            }
            look(window, wnd, root, state(count, variant, path), {laid}, tops, switchedOn);
            ++m_hiddenShown;
        }
    }

    // Drags the list as a player does until its end shows, then looks at it; false when its end
    // does not come. A list that takes no drag is moved to its last row by its own move. Given a
    // `step`, the player reads the list on the way: each drag moves it by at most that much, and
    // each place it rests at before its end is looked at too.
    bool dragToEnd(const std::string& window, const engine::Ref<BaseWnd>& wnd,
                   const engine::Ref<engine::GameObject>& root, const engine::Ref<QVGridList>& grid,
                   const LayoutState& st, std::optional<float> step = std::nullopt) {
        const std::string path = pathBelow(grid->gameObject(), root.get());
        // A list no finger moves shows what its view holds (its owner's buttons may page it).
        if (testing::listEnd(*grid, std::nullopt) <= 1.0f || !grid->canDrag) {
            return false;
        }
        bool fingerless = false;
        const int attempts = 6 + (step ? static_cast<int>(testing::listEnd(*grid, std::nullopt) / std::max(1.0f, *step)) : 0);
        for (int attempt = 0; attempt < attempts && grid && root; ++attempt) {
            const float end = testing::listEnd(*grid, std::nullopt);
            if (testing::listMoved(*grid) >= end - 1.0f) {
                break;
            }
            if (step && attempt > 0) {
                LayoutState on = st;
                on.variant = "read to " + testing::layout::px(testing::listMoved(*grid)) + " units";
                look(window, wnd, root.get(), on);
            }
            const std::optional<engine::Vector2> from = dragStart(*grid);
            if (!from) {
                fingerless = true;
                const GridDataList* rows = grid->getDatas();
                grid->DirectToIndex(rows && !rows->empty() ? static_cast<int>(rows->size()) - 1 : 0);
                atRest(root.get());
                break;
            }
            const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
            const float left = end - testing::listMoved(*grid);
            const float by = (step && left > *step ? *step : left + 40.0f) * testing::layout::unitPixels();
            const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
            const bool mirrored = camera && camera->mirrored();
            const float before = testing::listMoved(*grid);
            dragFrom(*from, vertical ? engine::Vector2{0, by} : engine::Vector2{mirrored ? by : -by, 0}, 8, 6);
            runUntil([&] { return !grid || (!grid->isTweening() && !grid->isCoasting()); }, 3000);
            if (!root || !grid || !atRest(root.get())) {
                return false;
            }
            if (testing::listMoved(*grid) <= before + 0.5f) {
                break;
            }
        }
        if (!grid || !root) {
            return false;
        }
        const float short_ = testing::listEnd(*grid, std::nullopt) - testing::listMoved(*grid);
        const bool reached = short_ <= 1.5f;
        // A list that takes drags and that no finger can start a drag in is stuck for a player,
        // wherever its own move takes it.
        // A list of a part the check shows where its page had put it away may lie under what the
        // page shows in the part's stead: the state where the page shows the part judges its drag.
        const bool underAnotherForm = fingerless && m_partOwn.first &&
                                      testing::holds(m_partOwn.first.get(), grid->gameObject()) &&
                                      landsOutside(*grid, m_partOwn.first.get());
        // A list of a row that lies out of its own list's view is dragged once that row is in view.
        const std::optional<ScreenRect> seen = visibleView(*grid);
        const bool outOfSight = fingerless && seen && seen->empty();
        if ((!reached || fingerless) && !underAnotherForm && !outOfSight) {
            m_faults.add(LayoutFault::ListEnd, window, path,
                         fingerless ? std::string("no finger starts a drag in its view")
                                    : std::string("a player's drag stops before its end"),
                         st,
                         reached ? std::string("only the list's own move reaches its end")
                                 : testing::layout::px(short_) + " units before it",
                         short_);
        }
        ++m_drags;
        look(window, wnd, root.get(), st);
        return reached;
    }

    // Whether a row part's drag forwarder hands its drags to the list: the list it was given, or,
    // given none, the list it finds above itself at the first touch.
    static bool passesTo(const QVDragScrollView& forwarder, const QVGridList& grid) {
        if (forwarder.scrollView) {
            return forwarder.scrollView.get() == &grid;
        }
        for (const engine::GameObject* g = forwarder.gameObject(); g; g = g->parent()) {
            if (const auto* list = g->findComponent<QVGridList>()) {
                return list == &grid;
            }
        }
        return false;
    }

    // Where a finger starts a drag of the list: a point of its view where the hit test answers the
    // list's touch area, or a row's part that passes a drag on to the list.
    // Whether a finger in the list's view lands somewhere outside `part`.
    static bool landsOutside(const QVGridList& grid, const engine::GameObject* part) {
        const engine::GameObject* holder = grid.gameObject()->parent();
        const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
        if (!panel) {
            return false;
        }
        const ScreenRect view = ScreenRect::ofWorld(panel->worldCorners()).cut(ScreenRect::screen());
        constexpr int STEPS = 6;
        for (int i = 1; i < STEPS && !view.empty(); ++i) {
            for (int j = 1; j < STEPS; ++j) {
                const engine::GameObject* hit = engine::ui::UICamera::raycast(
                    {view.x0 + (view.x1 - view.x0) * static_cast<float>(i) / STEPS,
                     view.y0 + (view.y1 - view.y0) * static_cast<float>(j) / STEPS});
                if (hit && !testing::holds(part, hit)) {
                    return true;
                }
            }
        }
        return false;
    }

    // What shows of the list's view on the screen, as the clips above it leave it; none where its
    // holder clips nothing.
    static std::optional<ScreenRect> visibleView(const QVGridList& grid) {
        const engine::GameObject* holder = grid.gameObject()->parent();
        const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
        if (!panel) {
            return std::nullopt;
        }
        const std::optional<ScreenRect> outer = testing::clipOf(*holder);
        ScreenRect view = ScreenRect::ofWorld(panel->worldCorners());
        if (outer) {
            view = view.cut(*outer);
        }
        return view.cut(ScreenRect::screen());
    }

    static std::optional<engine::Vector2> dragStart(const QVGridList& grid) {
        const engine::GameObject* holder = grid.gameObject()->parent();
        const std::optional<ScreenRect> shown = visibleView(grid);
        if (!shown || shown->empty()) {
            return std::nullopt;
        }
        const ScreenRect view = *shown;
        constexpr int STEPS = 6;
        for (int i = 1; i < STEPS; ++i) {
            for (int j = 1; j < STEPS; ++j) {
                const engine::Vector2 at{view.x0 + (view.x1 - view.x0) * static_cast<float>(i) / STEPS,
                                         view.y0 + (view.y1 - view.y0) * static_cast<float>(j) / STEPS};
                const engine::GameObject* hit = engine::ui::UICamera::raycast(at);
                for (const engine::GameObject* g = hit; g && g != holder; g = g->parent()) {
                    if (const auto* d = g->findComponent<QVDragScrollView>(); d && d->enabled() && passesTo(*d, grid)) {
                        return at;
                    }
                    if (g->findComponent<engine::ui::UIDragScrollView>()) {
                        return at;
                    }
                    if (g->findComponent<QVGridList>() && g != grid.gameObject()) {
                        break;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // ---- rows placed by code ----

    void checkPlacedRows(const std::string& window) {
        for (const testing::PlacedRows& place : testing::placedRows()) {
            if (place.window != window) {
                continue;
            }
            ++m_placedPlaces;
            for (int count : place.counts) {
                testing::WalkContext context{
                    *pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); }, *families, false};
                BaseWnd* wnd = pw->getWndByname(window);
                testing::PlacedContext placed{context, wnd ? wnd->gameObject() : nullptr};
                std::string why;
                if (!place.lay(placed, count, why)) {
                    m_notLaid.push_back(window + " " + place.what + " at " + std::to_string(count) + ": " + why);
                    continue;
                }
                const auto [shown, root] = laidWindow(window);
                if (!root) {
                    m_notLaid.push_back(window + " " + place.what + " at " + std::to_string(count) +
                                        ": the window went");
                    continue;
                }
                ++m_lays;
                look(window, shown, root.get(), state(count, place.what));
            }
            if (place.after) {
                testing::WalkContext context{
                    *pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); }, *families, false};
                testing::PlacedContext placed{context, nullptr};
                place.after(placed);
            }
        }
    }

    // The window as it shows once what was laid in it has come, at rest; no root when it went.
    // The main screen is no window of the window manager: what is laid on it is looked at on it.
    std::pair<engine::Ref<BaseWnd>, engine::Ref<engine::GameObject>> laidWindow(const std::string& window) {
        const bool onMainScreen = window == WndNameDefine::MAIN_UI;
        runUntil([&] { return pw->queuedCount() == 0 && (onMainScreen || pw->getWndByname(window)) && settled(); },
                 5000);
        const engine::Ref<BaseWnd> shown(pw->getWndByname(window));
        const engine::Ref<engine::GameObject> root(onMainScreen ? (mainScreen() ? mainScreen()->gameObject() : nullptr)
                                                                : (shown ? shown->gameObject() : nullptr));
        if (!root || !atRest(root.get()) || (!shown && !onMainScreen)) {
            return {};
        }
        return {shown, root};
    }

    // ---- looks a state gives a row or a form ----

    // Each look of the window (LayoutLooks.cpp), laid through the window's own code and looked at
    // as it shows then: the page it shows, or each page its tabs show where the look changes them.
    void checkLooks(const std::string& window) {
        for (const testing::WindowLook& look : testing::windowLooks()) {
            if (look.window != window) {
                continue;
            }
            testing::WalkContext context{
                *pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); }, *families, false};
            const BaseWnd* open = pw->getWndByname(window);
            testing::PlacedContext placed{context, open ? open->gameObject() : nullptr};
            std::string why;
            if (std::getenv("KT_LAYOUT_DEBUG")) {
                std::cout << "laying " << window << ": " << look.what << "\n" << std::flush;
            }
            if (!look.lay(placed, why)) {
                m_notLaid.push_back(window + " " + look.what + ": " + why);
            } else if (const auto [shown, root] = laidWindow(window); !root) {
                m_notLaid.push_back(window + " " + look.what + ": the window went");
            } else {
                ++m_looks;
                m_look = look.what;
                std::set<std::string> tabsTaken;
                std::set<std::string> tabsSeen;
                if (look.everyPage) {
                    checkPages(window, "", shown, root, tabsTaken, tabsSeen);
                } else {
                    checkPage(window, shown, root);
                }
                m_tab.clear();
                m_look.clear();
            }
            if (look.after) {
                look.after(placed);
            }
        }
    }

    // ---- the outside of a window that closes on a tap outside ----

    void checkOutside(const std::string& name, const engine::Ref<BaseWnd>& wnd,
                      const engine::Ref<engine::GameObject>& root) {
        if (!runUntil([&] { return !wnd || wnd->canClose; }, 2000) || !wnd) {
            return;
        }
        engine::GameObject* box = wnd->bgCollider.get();
        const std::optional<ScreenRect> own = LayoutLook::windowBox(root.get(), wnd.get());
        if (!box || !box->activeInHierarchy() || !own) {
            return;
        }
        const float w = static_cast<float>(engine::ui::Screen::width());
        const float h = static_cast<float>(engine::ui::Screen::height());
        std::vector<engine::Vector2> points;
        constexpr int STEPS = 16;
        for (int i = 0; i <= STEPS; ++i) {
            for (int j = 0; j <= STEPS; ++j) {
                points.push_back({2.0f + (w - 4.0f) * static_cast<float>(i) / STEPS,
                                  2.0f + (h - 4.0f) * static_cast<float>(j) / STEPS});
            }
        }
        // Just outside each side of the box, where a finger beside the window lands first.
        for (float k : {0.1f, 0.5f, 0.9f}) {
            const float x = own->x0 + (own->x1 - own->x0) * k;
            const float y = own->y0 + (own->y1 - own->y0) * k;
            points.push_back({x, own->y1 + 6});
            points.push_back({x, own->y0 - 6});
            points.push_back({own->x0 - 6, y});
            points.push_back({own->x1 + 6, y});
        }
        // What the taps outside the box landed on instead: how many, the first point, and the node
        // itself where it is the window's own.
        struct Miss {
            int count = 0;
            engine::Vector2 first;
            engine::GameObject* own = nullptr;
        };
        std::map<std::string, Miss> missed;
        std::optional<engine::Vector2> closing;
        int outside = 0;
        for (const engine::Vector2& at : points) {
            const bool inBox = at.x >= own->x0 - 1 && at.x <= own->x1 + 1 && at.y >= own->y0 - 1 && at.y <= own->y1 + 1;
            if (inBox || !testing::onScreen(at)) {
                continue;
            }
            ++outside;
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(box, at);
            if (aim.lands) {
                closing = closing ? closing : at;
                continue;
            }
            Miss& m = missed[aim.hit ? pathBelow(aim.hit, root.get()) : std::string("nothing")];
            if (m.count++ == 0) {
                m.first = at;
                m.own = aim.hit && testing::holds(root.get(), aim.hit) ? aim.hit : nullptr;
            }
        }
        // A ground of the window's own that takes the taps outside (its backdrop) closes the window
        // as its box would, where a tap there closes it.
        if (!closing) {
            const auto ground = std::find_if(missed.begin(), missed.end(), [](const auto& m) { return m.second.own; });
            const engine::Ref<engine::GameObject> shown(root.get());
            if (ground != missed.end() && tapThrough(ground->second.own, ground->second.first) &&
                runUntil([&] { return !pw->isOpen(name) && !shown; }, 5000)) {
                missed.erase(ground);
                for (const auto& [hit, seen] : missed) {
                    m_faults.add(LayoutFault::OutsideClose, name, ".", "a tap outside its box lands on " + hit, state(),
                                 std::to_string(seen.count) + " of " + std::to_string(outside) + " points outside " +
                                     own->text());
                }
                return;
            }
        }
        for (const auto& [hit, seen] : missed) {
            m_faults.add(LayoutFault::OutsideClose, name, ".", "a tap outside its box lands on " + hit, state(),
                         std::to_string(seen.count) + " of " + std::to_string(outside) + " points outside " +
                             own->text() + ", first at (" + testing::layout::px(seen.first.x) + ", " +
                             testing::layout::px(seen.first.y) + ")");
        }
        if (!closing) {
            return;
        }
        const engine::Ref<engine::GameObject> shown(root.get());
        std::string why;
        if (!tapThrough(box, *closing, &why) || !runUntil([&] { return !pw->isOpen(name) && !shown; }, 5000)) {
            m_faults.add(LayoutFault::OutsideClose, name, ".", "a tap outside its box leaves it open", state(),
                         "at (" + testing::layout::px(closing->x) + ", " + testing::layout::px(closing->y) + ")" +
                             (why.empty() ? "" : ", " + why));
        }
    }

    // ---- the run ----

    void checkEveryWindow() {
        const char* only = std::getenv("KT_LAYOUT_ONLY");
        const auto chosen = [&](const std::string& name) {
            if (testing::lifted({.what = testing::LayoutStep::LookAt, .window = name})) {
                return false;
            }
            if (!only) {
                return shareOf(name, GetParam().of) == GetParam().index;
            }
            std::stringstream parts(only);
            for (std::string part; std::getline(parts, part, ',');) {
                if (part == name) {
                    return true;
                }
            }
            return false;
        };
        // The role creation comes before the city, to an account without a role: the share it
        // falls to boots such an account, whose create leads on into the city with its role.
        if (const std::string creation(WndNameDefine::CREATE_ROLE); chosen(creation)) {
            std::string report;
            bool met = false;
            const bool inCity = bootThroughRoleCreation(
                [&](const std::string& window) {
                    met = true;
                    checkShownWindow(window, "", false);
                },
                report);
            if (!met) {
                m_notOpened.push_back(creation + report);
            }
            ASSERT_TRUE(inCity) << "the role creation did not lead into the city:" << report << trace();
            closeAllButMainScreen();
        } else {
            ASSERT_TRUE(bootIntoCity()) << trace();
        }
        rememberCityMode();
        if (GetParam().arabic) {
            const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
            ASSERT_EQ(AppConfig::Language, ELanguage::AR) << "the client did not start in the language chosen";
            ASSERT_TRUE(camera && camera->mirrored()) << "the interface is not laid right to left";
        }
        const auto awaited = awaitedActivityPanels();
        // The main screen stands under every window; it is looked at as a page of its own.
        if (chosen(std::string(WndNameDefine::MAIN_UI))) {
            checkMainScreen();
        }
        for (const std::string& name : pw->registeredNames()) {
            const auto way = testing::WalkWays::all().find(name);
            if (way != testing::WalkWays::all().end() && !way->second.open && chosen(name) && GetParam().everyCount) {
                // A window shown only over its own scene still lays the rows its code places, each
                // count opening it with what its scene hands it.
                hideAllButMainScreen();
                checkPlacedRows(name);
                hideAllButMainScreen();
            }
            if ((way != testing::WalkWays::all().end() && !way->second.open) ||
                std::find(awaited.begin(), awaited.end(), name) != awaited.end() || !chosen(name)) {
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            checkWindow(name);
            if (std::getenv("KT_LAYOUT_DEBUG")) {
                std::cout << "checked " << name << " in "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                   start)
                                 .count()
                          << " ms\n"
                          << std::flush;
            }
        }
        checkMessageLayer(chosen);
        // The windows met beyond the city, along the roads a player takes to them, after every
        // window of the city (a road changes the world it walks through).
        for (const SceneRoad& road : sceneRoads()) {
            if (std::any_of(road.windows.begin(), road.windows.end(), chosen)) {
                const auto start = std::chrono::steady_clock::now();
                checkRoad(road, chosen);
                if (std::getenv("KT_LAYOUT_DEBUG")) {
                    std::cout << "checked the road of " << road.name << " in "
                              << std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count()
                              << " ms\n"
                              << std::flush;
                }
            }
        }
        report(only != nullptr);
    }

    // ---- the message layer ----

    // The floating copies of the message layer's templates, each brought on as the client brings
    // it on over the city and looked at at each start and end of its tweens: the broadcast line
    // with a shipped broadcast of the banner, the note and the flying icons of a building's harvest,
    // and the texts of a fighting force's and an attribute's change where the hero window flies
    // them.
    void checkMessageLayer(const std::function<bool(const std::string&)>& chosen) {
        FlyWordManager& fly = Global::use<FlyWordManager>();
        const auto harvest = [] {
            qz_net::building_res_collect_success_s2c done;
            qz_net::rw money;
            money.protoid = ResourceTypeDefine::MONEY;
            money.count = 98765;
            done.items = {money};
            testing::arrives(done);
        };
        const std::vector<std::pair<std::string, std::function<void()>>> templates = {
            {"BroadCastTips",
             [] {
                 // The longest of the broadcasts the banner shows.
                 std::optional<int32_t> id;
                 size_t longest = 0;
                 Proto::broadcast_proto::Instance().ListItem([&](const Proto::broadcast_protoItem& row) {
                     const std::string text = row.message.str();
                     if (row.position == static_cast<int32_t>(BroadCastDefine::BroadCastPosType::TOPFLY) &&
                         text.size() > longest) {
                         longest = text.size();
                         id = Proto::decimalRowId<Proto::broadcast_proto>(row.id);
                     }
                 });
                 qz_net::system_broadcast_s2c cast;
                 cast.id = id.value_or(0);
                 testing::arrives(cast);
             }},
            {"SysgoTips", harvest},
            {"FlyResTips", harvest},
            {"FlyAttrsTips",
             [&] {
                 fly.showAttrTips(AttrKeyDefine::ATTR_FIGHTFORCE, 1234567, -162, 0, true);
                 fly.showAttrTips(AttrKeyDefine::ATTR_HP, 4500, -162, 0, true);
             }},
        };
        for (const auto& [name, bringOn] : templates) {
            if (!chosen(name)) {
                continue;
            }
            hideAllButMainScreen();
            engine::GameObject* layer = Global::use<UIManager>().msgLayer.get();
            if (!layer) {
                m_notOpened.push_back(name + " (there is no message layer)");
                continue;
            }
            std::set<const engine::GameObject*> before;
            for (size_t i = 0; i < layer->childCount(); ++i) {
                before.insert(layer->child(i));
            }
            bringOn();
            size_t looked = 0;
            std::set<const engine::GameObject*> seen;
            // Each copy as it comes: those that come one after another come within a few seconds.
            runUntil(
                [&] {
                    for (size_t i = 0; i < layer->childCount(); ++i) {
                        engine::GameObject* copy = layer->child(i);
                        if (!before.contains(copy) && copy->name().starts_with(name) && seen.insert(copy).second) {
                            lookAlongItsTweens(name, copy);
                            ++looked;
                        }
                    }
                    return false;
                },
                3000);
            if (looked == 0) {
                m_notOpened.push_back(name + " (the message layer showed no copy of it)");
                continue;
            }
            ++m_windows;
            fly.p_broadcastword->destoryAll();
            for (size_t i = layer->childCount(); i-- > 0;) {
                if (!before.contains(layer->child(i))) {
                    engine::Object::Destroy(layer->child(i));
                }
            }
            runUntil([&] { return settled(); }, 1000);
        }
    }

    // The copy at each start and end of its own tweens, posed as they have it then (its tweens
    // held meanwhile); a copy no tween of its own moves (an icon the screen's flight carries) at
    // each frame of its flight until it arrives. A ticker's text is judged by where its tween takes
    // it.
    void lookAlongItsTweens(const std::string& name, engine::GameObject* copy) {
        const engine::Ref<engine::GameObject> shown(copy);
        const std::vector<engine::ui::UITweener*> tweens = testing::onceTweensOf(copy);
        const auto lookAt = [&](const std::string& moment) {
            testing::LayoutLook look(m_faults, name, copy, nullptr, state(-1, moment));
            engine::ui::TweenPosition* carrier = nullptr;
            engine::ui::UILabel* ticker = tickerTextOf(copy, carrier);
            if (ticker) {
                look.carried(ticker->gameObject());
            }
            look.run();
            ++m_states;
            if (ticker && moment == "at 0.00 s") {
                testing::lookAtCarriedText(m_faults, name, copy, *ticker, *carrier, state());
            }
        };
        const auto secondsText = [](float s) {
            const int hundredths = static_cast<int>(std::lround(s * 100));
            return "at " + std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
                   std::to_string(hundredths % 100) + " s";
        };
        if (tweens.empty()) {
            float at = 0;
            for (int frames = 0; shown && frames < 80; ++frames) {
                lookAt(secondsText(at));
                frame();
                at += 0.05f;
            }
            return;
        }
        std::vector<bool> enabled;
        for (engine::ui::UITweener* t : tweens) {
            enabled.push_back(t->enabled());
            t->setEnabled(false);
        }
        for (const float at : testing::tweenMoments(tweens)) {
            testing::poseAt(tweens, at);
            lookAt(secondsText(at));
        }
        for (size_t i = 0; i < tweens.size(); ++i) {
            tweens[i]->setEnabled(enabled[i]);
        }
    }

    // The text a position tween of the copy carries through a clip (the broadcast line's), with
    // the tween; none when the copy has no such text.
    static engine::ui::UILabel* tickerTextOf(engine::GameObject* copy, engine::ui::TweenPosition*& carrier) {
        engine::ui::UILabel* found = nullptr;
        testing::eachActiveNode(copy, [&](engine::GameObject& g) {
            auto* label = g.findComponent<engine::ui::UILabel>();
            auto* tween = g.findComponent<engine::ui::TweenPosition>();
            if (found || !label || !tween) {
                return;
            }
            for (const engine::GameObject* up = g.parent(); up && up != copy->parent(); up = up->parent()) {
                if (const auto* panel = up->findComponent<engine::ui::UIPanel>(); panel && panel->hasClipping()) {
                    found = label;
                    carrier = tween;
                    return;
                }
            }
        });
        return found;
    }

    // ---- the windows met beyond the city ----

    // The road walked from the city and home again, each window it meets that falls to this share
    // looked at where the player meets it, as a window of the city is; a window it should meet and
    // did not, and a step that went wrong, fail the check.
    void checkRoad(const SceneRoad& road, const std::function<bool(const std::string&)>& chosen) {
        hideAllButMainScreen();
        if (road.arrange) {
            road.arrange(*this);
        }
        std::set<std::string> met;
        std::string report;
        followRoad(
            road,
            [&](const std::string& window) {
                if (chosen(window) && met.insert(window).second) {
                    checkMetWindow(window, road);
                }
            },
            report);
        for (const std::string& window : road.windows) {
            if (chosen(window) && !met.contains(window)) {
                m_notOpened.push_back(window + " (along " + road.name + ")" + report);
                report.clear();
            }
        }
        if (!report.empty()) {
            m_notOpened.push_back(std::string(road.name) + ":" + report);
        }
        hideAllButMainScreen();
    }

    // A window of a road, as the road shows it. A window met along more than one road names the
    // road in its states. Its outside is not tapped: the road leaves it as the player does.
    void checkMetWindow(const std::string& window, const SceneRoad& road) {
        if (window == TEAM_BATTLE_SCREEN) {
            checkBattleScreen(window);
            return;
        }
        const auto& roads = sceneRoads();
        const bool onOthers = std::any_of(roads.begin(), roads.end(), [&](const SceneRoad& other) {
            return &other != &road &&
                   std::find(other.windows.begin(), other.windows.end(), window) != other.windows.end();
        });
        checkShownWindow(window, onOthers ? std::string("along ") + road.name : std::string(), false);
    }

    // The battle screen as the road's fight shows it, a page of its own as the main screen is.
    void checkBattleScreen(const std::string& name) {
        BattleHud* hud = Global::use<UICenterManager>().getBattleWnd();
        const engine::Ref<BaseWnd> wnd;
        const engine::Ref<engine::GameObject> root(hud ? hud->gameObject() : nullptr);
        if (!root || !battleScreenAtWork()) {
            m_notOpened.push_back(name + " (the fight was not under way)");
            return;
        }
        checkWholePage(name, "", wnd, root);
    }

    void report(bool narrowed) {
        std::string notOpened;
        for (const std::string& n : m_notOpened) {
            notOpened += "\n  " + n;
        }
        std::string notLaid;
        for (const std::string& n : m_notLaid) {
            notLaid += "\n  " + n;
        }
        std::string unfilled;
        for (const std::string& n : m_unfilled) {
            unfilled += "\n  " + n;
        }
        std::string apart;
        for (const std::string& n : m_apart) {
            apart += "\n  " + n;
        }
        std::string leftOut;
        for (const auto& [window, why] : testing::windowsLeftOut()) {
            leftOut += "\n  " + window + " (" + why + ")";
        }
        std::cout << "layout check " << GetParam().name << " " << GetParam().index << " of " << GetParam().of << ": "
                  << m_windows << " windows, " << m_pages << " pages, " << m_ownerRowsLists
                  << " lists laid with their owners' rows, "
                  << m_ownerLaid << " laid by their owners, " << m_placedPlaces << " places of rows laid by code, "
                  << m_lays << " counts laid, " << m_looks << " looks laid, " << m_drags << " drags to an end, "
                  << m_hiddenShown << " hidden parts shown, " << m_states << " states looked at\n"
                  << "lists counted apart:" << apart << "\n"
                  << "windows left out:" << leftOut << "\n"
                  << "faults: " << m_faults.tally() << "\n"
                  << std::flush;
        if (const char* file = std::getenv("KT_LAYOUT_REPORT")) {
            std::ofstream out(file, std::ios::app);
            out << "# " << GetParam().name << " " << GetParam().index << " of " << GetParam().of << ": "
                << m_faults.tally() << m_faults.report() << "\n";
        }
        std::string unlimited;
        for (const std::string& n : m_unlimitedInputs) {
            unlimited += "\n  " + n;
        }
        EXPECT_TRUE(m_unlimitedInputs.empty())
            << "inputs of players' texts that no window can show at their longest:" << unlimited;
        EXPECT_TRUE(m_notOpened.empty()) << "windows that did not open:" << notOpened;
        EXPECT_TRUE(m_notLaid.empty()) << "rows placed by code that could not be laid:" << notLaid;
        EXPECT_TRUE(m_unfilled.empty()) << "lists the world leaves empty in every state of their window:" << unfilled;
        EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " layout faults (" << m_faults.tally()
                                      << "):" << m_faults.report();
        if (!narrowed) {
            const Floors& floor =
                GetParam().everyCount ? FULL_FLOORS[GetParam().index] : SCREEN_FLOORS[GetParam().index];
            const size_t lists = m_ownerRowsLists + m_ownerLaid;
            EXPECT_GE(m_windows, floor.windows) << "the check opened fewer windows than it did";
            EXPECT_GE(m_pages, floor.pages) << "the check looked at fewer pages than it did";
            EXPECT_GE(lists, floor.lists) << "the check laid fewer lists than it did";
            EXPECT_GE(m_states, floor.states) << "the check looked at fewer states than it did";
        }
    }

    LayoutFaults m_faults;
    // The tab whose page is being looked at; empty for the page the window opens on.
    std::string m_tab;
    // The look being looked at (LayoutLooks.cpp); empty for the window as the world opens it.
    std::string m_look;
    // The part of the page shown for the look, if any, and its highest node switched on with what
    // holds it.
    std::string m_part;
    std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> m_partShown;
    // The part itself and the node it stands in.
    std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> m_partOwn;
    std::vector<std::string> m_notOpened;
    std::vector<std::string> m_notLaid;
    std::vector<std::string> m_unlimitedInputs;
    std::set<std::string> m_apart;
    // Of the window being checked, by path: the lists laid with rows in some state of it, and
    // those met empty, with their names.
    std::set<std::string> m_listsLaid;
    std::map<std::string, std::string> m_listsEmpty;
    std::vector<std::string> m_unfilled;
    size_t m_windows = 0;
    size_t m_pages = 0;
    size_t m_ownerRowsLists = 0;
    size_t m_ownerLaid = 0;
    size_t m_placedPlaces = 0;
    size_t m_lays = 0;
    size_t m_looks = 0;
    size_t m_drags = 0;
    size_t m_hiddenShown = 0;
    size_t m_states = 0;
};

// The battle screen of each kind of battle that shows it differently (a clock where the battle
// cannot be quit, the side panels of a duel and of the guild boss), reached as a player reaches a
// fight: the field's outpost challenged, the server starting the fight as that kind, the screen
// looked at once the first wave's banner has crossed it, then each of its hidden parts shown in
// turn. (The team instance's fight of three against one, with its team panel and chat, is laid in
// the shares, along the road the team takes to it.)
struct BattleKind {
    const char* name;
    BattleType type;
    // The attribute boosts the attacking side brings, each shown in its side's boost panel.
    int boosts = 0;
};

// The boost panel shows its boosts seven to a line: the outpost's battle with every count of boosts
// up to a line past the two its panel holds.
std::vector<BattleKind> battleKinds() {
    std::vector<BattleKind> out = {
        {"Outpost", BattleType::REAL_OUTPOST},         {"Arena", BattleType::ARENA},
        {"Escort", BattleType::GUILD_SCROT},           {"Mine", BattleType::ROBMINE},
        {"GuildBoss", BattleType::GUILDBOSS},          {"TreasureRob", BattleType::TREASURE_ROB},
        {"GuildDuel", BattleType::GUILDBATTLE_SINGLE}, {"LeagueDuel", BattleType::LEAGUE_WAR}};
    static std::vector<std::string> names;
    constexpr int MOST_BOOSTS = 3 * BattleAttrAddTip::ROW_CELLS;
    names.reserve(MOST_BOOSTS);
    for (int n = 1; n <= MOST_BOOSTS; ++n) {
        names.push_back("OutpostWith" + std::to_string(n) + "Boosts");
        out.push_back({names.back().c_str(), BattleType::REAL_OUTPOST, n});
    }
    return out;
}

class LayoutCheckBattleTest : public testing::UnlockedCity, public ::testing::WithParamInterface<BattleKind> {
protected:
    void SetUp() override {
        textLimits = testing::textLimits();
        testing::walkTexts() = textLimits;
        UnlockedCity::SetUp();
    }
    void TearDown() override {
        UnlockedCity::TearDown();
        testing::walkTexts() = {};
    }
    static constexpr int SCENE_MS = 30000;
    // The shipped main field and its first outpost.
    static constexpr int32_t FIELD = 2;
    static constexpr int32_t OUTPOST = 101;
};

TEST_P(LayoutCheckBattleTest, TheBattleScreenOfEachKindOfBattleStandsWhereAPlayerMeetsIt) {
    const BattleKind kind = GetParam();
    peer::BattleAnswers* battles = families->find<peer::BattleAnswers>();
    ASSERT_TRUE(battles);
    battles->with([&](peer::PeerBattleWorld& w) {
        w.live = peer::BattleAnswers::outpostBattle();
        w.live.battle_type = static_cast<uint8_t>(kind.type);
        w.attackersAreTheRole = true;
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    // The boosts of the shipped boost table, cycled.
    std::vector<int32_t> boosts;
    Proto::item_attradd_proto::Instance().ListItem([&](const Proto::item_attradd_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_attradd_proto>(row.id)) {
            boosts.push_back(*id);
        }
    });
    battles->with([&](peer::PeerBattleWorld& w) {
        for (int i = 0; i < kind.boosts && !boosts.empty() && !w.live.attack.empty(); ++i) {
            w.live.attack.front().add_effect_ids.push_back(boosts[static_cast<size_t>(i) % boosts.size()]);
        }
    });
    ASSERT_TRUE(intoField(FIELD, SCENE_MS)) << trace();
    Global::use<OutPostManager>().send_outpost_challenge_c2s(OUTPOST);
    BattleUIWnd* screenWnd = nullptr;
    const auto ready = [&] {
        BattleHud* hud = Global::use<UICenterManager>().getBattleWnd();
        screenWnd = hud ? hud->gameObject()->GetComponent<BattleUIWnd>() : nullptr;
        if (!screenWnd || !screenWnd->getIsReady() || !hud->gameObject()->activeInHierarchy() || !settled()) {
            return false;
        }
        engine::GameObject* banner = screenWnd->gameObject()->findChild("toppanel/wavenode");
        return Global::use<BattleManager>().m_statu == BattleMgrStatu::FIGHTING && banner &&
               !banner->activeInHierarchy();
    };
    ASSERT_TRUE(runUntil(ready, SCENE_MS)) << "the " << kind.name << " battle's screen did not come";
    ASSERT_EQ(Global::use<BattleManager>().p_battleType, kind.type);
    LayoutFaults faults;
    const std::string window = std::string("the battle screen (") + kind.name + ")";
    engine::GameObject* root = screenWnd->gameObject();
    LayoutLook(faults, window, root, nullptr, {}).run();
    size_t shown = 0;
    // Each hidden part is looked at as a window's are: a part standing on its sibling's place is
    // that sibling's other state, and what else the node switched on with it holds shows as the
    // screen left it (a boost cell's hero portrait is shown for a hero card in its icon's stead).
    testing::eachPagePart(root, [&](engine::GameObject* part, engine::GameObject* top) {
        LayoutLook(faults, window, root, nullptr, {{}, {}, -1, {}, pathBelow(part, root)})
            .pagePart(part, top)
            .run({}, {{top, top->parent()}}, {{part, part->parent()}}, {{top, part}});
        ++shown;
    });
    std::cout << "looked at " << window << " and " << shown << " of its hidden parts\n";
    if (const char* file = std::getenv("KT_LAYOUT_REPORT")) {
        std::ofstream out(file, std::ios::app);
        out << "# " << window << ": " << faults.tally() << faults.report() << "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults (" << faults.tally() << "):" << faults.report();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutCheckBattleTest, ::testing::ValuesIn(battleKinds()),
                         [](const ::testing::TestParamInfo<BattleKind>& info) { return std::string(info.param.name); });

TEST_P(LayoutCheckTest, EveryWindowsListsAndControlsStandWhereAPlayerMeetsThem) {
    checkEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(Shares, LayoutCheckTest, ::testing::ValuesIn(shares()),
                         [](const ::testing::TestParamInfo<Share>& info) {
                             return std::string(info.param.name) + std::to_string(info.param.index);
                         });

} // namespace
} // namespace kt
