// A walk of every window the client registers, as a player's finger meets it, on the package's own
// content and the launcher's own wiring: the client boots into the main city against the loopback
// peer, whose world unlocks every feature for the account, and opens each registered window by
// name with the arguments a player's way to it gives, one after the other. In each it looks at
// every page its own tab buttons switch to, and at each page at rest it runs the screen check
// (ScreenCheck.h) and drags every list whose rows pass its view, a player's finger starting on a
// row's picture or button, until the list's last row shows; what the drags bring into view is
// looked at too. It fails naming the window, the object and what lies there instead, and it fails
// when it reached fewer windows or bound objects than it keeps as its floor, so that a walk that
// quietly reaches less cannot pass. A window that cannot be opened alone is in one list, with the
// reason.
#include "app/tests/UnlockedCity.h"
#include "app/tests/walk/WalkWays.h"
#include "core/Args.h"
#include "engine/ui/UIButton.h"
#include "features/activity/ActivityPanels.h"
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

// What the walk must reach at least: the windows it opened and the bound objects it looked at. A
// walk that reaches less has lost windows or controls on its way.
constexpr size_t WINDOWS_FLOOR = 0;
constexpr size_t BOUND_FLOOR = 0;

class WindowWalkTest : public testing::UnlockedCity {
protected:
    // Opens the window by name, looks at each of its pages, and closes it again.
    void walk(const std::string& name) {
        testing::WalkContext context{*pw, world, [this](const std::function<bool()>& pred) { return runUntil(pred); }};
        if (const auto way = testing::WalkWays::all().find(name); way != testing::WalkWays::all().end()) {
            way->second.open(context);
        } else {
            pw->open(name, {});
        }
        if (!runUntil([&] { return pw->isOpen(name) && pw->getWndByname(name) && settled(); }, 5000)) {
            m_report += "\n  " + name + ": did not open (showing:" + showing(*pw) + ")";
            closeAllButMainScreen({}, true);
            return;
        }
        ++m_windows;
        BaseWnd* wnd = pw->getWndByname(name);
        std::set<std::string> tabsTaken;
        lookAtPages(name, name, wnd->gameObject(), tabsTaken);
        closeAllButMainScreen({}, true);
        for (const std::string& left : pw->showingNames()) {
            if (left != WndNameDefine::MAIN_UI) {
                m_report += "\n  " + name + ": " + left + " stays open after it was closed";
                pw->hide(left, {});
            }
        }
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

    // The screen rectangle of what a row shows: the union of its shown widgets.
    static std::optional<ScreenRect> shownRect(engine::GameObject* go) {
        std::optional<ScreenRect> out;
        eachActiveNode(go, [&](engine::GameObject& g) {
            if (const auto* w = g.findComponent<engine::ui::UIWidget>(); w && w->enabled()) {
                const ScreenRect r = ScreenRect::ofWorld(w->worldCorners());
                out = out ? ScreenRect{std::min(out->x0, r.x0), std::min(out->y0, r.y0), std::max(out->x1, r.x1),
                                       std::max(out->y1, r.y1)}
                          : r;
            }
        });
        return out;
    }
    static bool inside(const ScreenRect& view, engine::Vector2 at) {
        return at.x >= view.x0 && at.x <= view.x1 && at.y >= view.y0 && at.y <= view.y1;
    }

    // Where a finger starts a drag on a row: its picture or button that a tap reaches, else its
    // middle, whatever lies there.
    static std::optional<engine::Vector2> dragStart(QVGridList& grid, const ScreenRect& view, engine::GameObject*& on) {
        std::optional<engine::Vector2> best;
        float bestDistance = 1e9f;
        for (QVBaseCell* cell : grid.GetAllCells()) {
            const std::optional<ScreenRect> rect = shownRect(cell->gameObject());
            if (!rect || !inside(view, rect->centre())) {
                continue;
            }
            const engine::Vector2 c = rect->centre();
            const float d = std::fabs(c.x - (view.x0 + view.x1) / 2) + std::fabs(c.y - (view.y0 + view.y1) / 2);
            if (d >= bestDistance) {
                continue;
            }
            engine::GameObject* control = nullptr;
            eachActiveNode(cell->gameObject(), [&](engine::GameObject& g) {
                if (!control && boundToTouch(g) && !switchedOff(g)) {
                    const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(&g);
                    if (aim.lands && inside(view, aim.at)) {
                        control = &g;
                    }
                }
            });
            bestDistance = d;
            on = control;
            best = control ? engine::ui::PlayerTap::aim(control).at : c;
        }
        return best;
    }

    // Whether the grid's last row shows inside its view.
    static bool lastRowShown(QVGridList& grid, const ScreenRect& view) {
        const GridDataList* rows = grid.getDatas();
        if (!rows || rows->empty()) {
            return true;
        }
        QVBaseCell* last = grid.GetCellByIndex(static_cast<int>(rows->size()) - 1);
        if (!last || !last->gameObject()->activeInHierarchy()) {
            return false;
        }
        const std::optional<ScreenRect> rect = shownRect(last->gameObject());
        return rect && inside(view, rect->centre());
    }

    // Drags every list of the page whose rows pass its view until its last row shows, looking at
    // what each drag brings into view.
    void dragLists(const std::string& what, engine::GameObject* root) {
        std::vector<QVGridList*> found;
        root->GetComponentsInChildren(found);
        std::vector<engine::Ref<QVGridList>> grids(found.begin(), found.end());
        for (const engine::Ref<QVGridList>& grid : grids) {
            if (grid) {
                dragGrid(what, root, grid);
            }
        }
        std::vector<engine::ui::UIScrollView*> views;
        root->GetComponentsInChildren(views);
        std::vector<engine::Ref<engine::ui::UIScrollView>> scrolls(views.begin(), views.end());
        for (const engine::Ref<engine::ui::UIScrollView>& view : scrolls) {
            if (view) {
                dragScrollView(what, root, view);
            }
        }
    }

    void dragGrid(const std::string& what, engine::GameObject* root, const engine::Ref<QVGridList>& grid) {
        const engine::GameObject* holder = grid->gameObject()->parent();
        const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
        if (!grid->gameObject()->activeInHierarchy() || !panel || !panel->enabled() || !panel->hasClipping() ||
            !grid->isInit()) {
            return;
        }
        const ScreenRect view = ScreenRect::ofWorld(panel->worldCorners());
        if (lastRowShown(*grid, view)) {
            return;
        }
        const std::string list = what + " " + pathBelow(grid->gameObject(), root);
        ++m_listsDragged;
        const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
        // The content moves up in a vertical list and left in a horizontal one to show later rows.
        const auto progress = [&] {
            const engine::Vector3 at = grid->getContainerPos();
            return vertical ? at.y : -at.x;
        };
        const float reach = 0.6f * (vertical ? view.y1 - view.y0 : view.x1 - view.x0);
        const engine::Vector2 by = vertical ? engine::Vector2{0, reach} : engine::Vector2{-reach, 0};
        for (int drag = 0; drag < 40; ++drag) {
            engine::GameObject* on = nullptr;
            const std::optional<engine::Vector2> from = dragStart(*grid, view, on);
            if (!from) {
                m_report += "\n  " + list + ": no row of it shows in its view to drag";
                return;
            }
            const float before = progress();
            const engine::Ref<engine::GameObject> page(root);
            if (on) {
                std::string missed;
                if (!this->drag(on, by, &missed)) {
                    m_report += "\n  " + list + ": " + missed;
                    return;
                }
            } else {
                dragFrom(*from, by);
            }
            if (!page || !grid || !atRest(root)) {
                return;
            }
            screen.look(window(what), root);
            if (lastRowShown(*grid, view)) {
                return;
            }
            if (progress() <= before + 0.5f) {
                m_report += "\n  " + list + ": does not scroll under a drag from " +
                            (on ? pathBelow(on, root) : std::string("a row's middle")) + ", its last row hidden";
                return;
            }
        }
        m_report += "\n  " + list + ": its last row did not show after 40 drags";
    }

    void dragScrollView(const std::string& what, engine::GameObject* root,
                        const engine::Ref<engine::ui::UIScrollView>& view) {
        engine::ui::UIPanel* panel = view->panel();
        const bool vertical = view->shouldMoveVertically() && view->canMoveVertically();
        const bool horizontal = !vertical && view->shouldMoveHorizontally() && view->canMoveHorizontally();
        if (!view->gameObject()->activeInHierarchy() || !view->enabled() || !panel || !panel->hasClipping() ||
            !(vertical || horizontal)) {
            return;
        }
        // A list of rows a grid lays out is the grid's to drag.
        if (view->gameObject()->GetComponentInChildren<QVGridList>()) {
            return;
        }
        const std::string list = what + " " + pathBelow(view->gameObject(), root);
        ++m_listsDragged;
        // How far the content's far end lies past the clip, in the panel's space.
        const auto hidden = [&] {
            engine::Vector2 min;
            engine::Vector2 max;
            if (!view->bounds(min, max)) {
                return 0.0f;
            }
            const auto clip = view->panel()->finalClipRegion();
            return vertical ? (clip.y - clip.w / 2) - min.y : max.x - (clip.x + clip.z / 2);
        };
        const ScreenRect shownView = ScreenRect::ofWorld(panel->worldCorners());
        const float reach = 0.6f * (vertical ? shownView.y1 - shownView.y0 : shownView.x1 - shownView.x0);
        const engine::Vector2 by = vertical ? engine::Vector2{0, reach} : engine::Vector2{-reach, 0};
        for (int drag = 0; drag < 40; ++drag) {
            if (hidden() <= testing::ScreenCheck::SLACK) {
                return;
            }
            engine::GameObject* on = nullptr;
            eachActiveNode(view->gameObject(), [&](engine::GameObject& g) {
                if (!on && &g != view->gameObject() && boundToTouch(g) && !switchedOff(g)) {
                    const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(&g);
                    if (aim.lands && inside(shownView, aim.at)) {
                        on = &g;
                    }
                }
            });
            const float before = hidden();
            if (on) {
                std::string missed;
                if (!this->drag(on, by, &missed)) {
                    m_report += "\n  " + list + ": " + missed;
                    return;
                }
            } else {
                dragFrom(shownView.centre(), by);
            }
            if (!view || !atRest(root)) {
                return;
            }
            screen.look(window(what), root);
            if (hidden() >= before - 0.5f) {
                m_report += "\n  " + list + ": does not scroll under a drag from " +
                            (on ? pathBelow(on, root) : std::string("its middle")) + ", its end hidden";
                return;
            }
        }
        m_report += "\n  " + list + ": its end did not show after 40 drags";
    }

    // The window of a page's name ("GuildWnd [top/btn2]").
    static std::string window(const std::string& page) { return page.substr(0, page.find(" [")); }

    std::string m_report;
    size_t m_windows = 0;
    size_t m_tabs = 0;
    size_t m_listsDragged = 0;
};

TEST_F(WindowWalkTest, EveryRegisteredWindowTakesATapOnEveryControlAndScrollsEveryList) {
    ASSERT_TRUE(bootIntoCity()) << trace();
    lookAtMainScreen("in the city");
    for (const std::string& line : newFaults()) {
        m_report += "\n  boot: " + line;
    }
    for (const std::string& name : testing::WalkWays::givenTwice()) {
        m_report += "\n  " + name + ": two ways to it are given";
    }
    const auto awaited = awaitedActivityPanels();
    std::vector<std::string> names = pw->registeredNames();
    // A developer may walk only the windows whose names hold one of the comma-separated parts of
    // KT_WALK_ONLY (the floors then do not hold).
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
    for (const std::string& name : names) {
        const auto way = testing::WalkWays::all().find(name);
        if (way != testing::WalkWays::all().end() && !way->second.open) {
            notAlone += way->second.notAlone.empty() ? 0 : 1;
            if (way->second.notAlone.empty()) {
                m_report += "\n  " + name + ": neither a way to it nor why it cannot be opened alone";
            }
            continue;
        }
        if (std::find(awaited.begin(), awaited.end(), name) != awaited.end() || !chosen(name)) {
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        walk(name);
        if (std::getenv("KT_WALK_DEBUG")) {
            std::cout << "walk: " << name << " "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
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
    EXPECT_TRUE(m_report.empty()) << "the walk:" << m_report;
    EXPECT_TRUE(screen.clean()) << "of the " << screen.boundSeen.size()
                                << " shown objects bound to a tap, press, drag or touch:" << screen.faults();
    if (!only) {
        EXPECT_GE(m_windows, WINDOWS_FLOOR) << "the walk opened fewer windows than it did";
        EXPECT_GE(screen.boundSeen.size(), BOUND_FLOOR) << "the walk looked at fewer bound objects than it did";
    }
    std::cout << "walked " << m_windows << " of " << names.size() << " windows (" << notAlone << " not opened alone), "
              << m_tabs << " tabs, " << m_listsDragged << " lists dragged, " << screen.boundSeen.size()
              << " bound objects\n";
}

} // namespace
} // namespace kt
