#pragma once
// The assembled client on the package's own content, booted into the main city against the
// loopback peer, whose world unlocks every feature for the account; the fixture the tour and the
// walk of every window share. It runs on the launcher's own services and texts (no double of the
// test's answers for it) and gives them one way to wait for a window at rest, to look at it (the
// screen check), to drag as a player drags, to close windows as a player closes them, and to read
// the log lines a normal run does not write.
#include "app/tests/ScreenCheck.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/AssetManager.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/Prefab.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "features/campaign/FiledManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "platform/Facebook.h"
#include "platform/PlatformAdapters.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// The peer's families the harness does not make itself: the harness has its own login, channel
// and log services, and the city boot makes the world map's and the technologies' answers.
inline std::vector<const peer::PeerFamily*> unlockedCityFamilies() {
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
inline bool missingContent(const std::string& line) {
    if (line.find("scene missing from the content") != std::string::npos) {
        return true;
    }
    const size_t at = line.find(" is not in the content");
    return at != std::string::npos && std::string_view(line).substr(0, at).ends_with(".prefab");
}

// A log line a normal run does not write.
inline bool faultLine(const std::string& line) {
    const bool warning = line.find("[WARNING]") != std::string::npos;
    return warning || line.find("unanswered: ") != std::string::npos ||
           line.find("not available") != std::string::npos || line.find("[ERROR]") != std::string::npos ||
           line.find("[EXCEPT]") != std::string::npos || missingContent(line);
}

// A button of a window or panel: a path from the root, or a name anywhere below it.
inline engine::GameObject* buttonAt(engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    return path.find('/') != std::string_view::npos ? root->findChildExact(path) : BaseWnd::findChild(root, path);
}

class UnlockedCity : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The store edition with the social network, account binding and the game services (the
        // packaged build carries them): the channel on which every main-screen button has a reason
        // to show.
        useChannel(std::make_shared<PlatformAndroidGooglePlay>());
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, unlockedCityFamilies());
        // The mounts, which the program does not serve yet, answer from a family of their own.
        const peer::PeerFamily* unserved[] = {&peer::MountAnswers::family};
        unservedFamilies = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                                peer::PeerFamilies::Scope::Every, unserved);
        peer::unlockEverything(world, *families, "1001", accountRows, unservedFamilies.get(), textLimits);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        unservedFamilies.reset();
        families.reset();
        FaceBookUtil::resetForTests();
    }

    // The edition's configuration, read at the game start, with the social network left open (the
    // packaged demo configuration closes it); its open state is read once, so it is read again.
    static void openSocialNetwork() {
        ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_FACEBOOK_CLOSE, "0");
        FaceBookUtil::resetForTests();
    }

    // Boots on the shipped content and the launcher's texts into the city, where what the entry
    // shows first (the announcements) closes as a player closes it; `onTheWay` is what the player
    // does on the road there (ClientHarness::bootToCity).
    bool bootIntoCity(const std::function<bool()>& onTheWay = {}) {
        useShippedContent();
        if (!bootToCity(&openSocialNetwork, cityShown, 30000, onTheWay) ||
            !runUntil([this] { return mainScreen() != nullptr; })) {
            return false;
        }
        closeAllButMainScreen();
        return true;
    }

    // From the city into the campaign field `field`, as its entry shows it: loaded, at rest, and
    // with nothing over the main screen.
    bool intoField(int32_t field, int realMs = 30000) {
        FiledManager& fields = Global::use<FiledManager>();
        fields.showField(field, 0);
        if (!runUntil([&] { return fields.IsInField() && !fields.isLoading() && settled(); }, realMs)) {
            return false;
        }
        closeAllButMainScreen();
        return true;
    }

    // Frames until `pred` holds or the player's patience runs out: `gameMs` of the game's time in
    // which nothing the client asked for is on its way. What a request or a load takes does not
    // count, so that a busy machine answers later rather than never; a limit of real time far past
    // any answer stops a client that hangs.
    bool waitUntil(const std::function<bool()>& pred, int gameMs) {
        constexpr int HANG_MS = 120000;
        constexpr double STEP_MS = 50.0;
        double patience = gameMs;
        runUntil(
            [&] {
                if (pred()) {
                    return true;
                }
                if (!requestOut() && !assetsLoading()) {
                    patience -= STEP_MS;
                }
                return patience < 0;
            },
            HANG_MS, STEP_MS);
        return pred();
    }

    // Whether an asset a window asked for is still on its way (a row's template, a cell's picture):
    // until it comes, the window does not show what the player will see.
    static bool assetsLoading() { return AssetManager::Loader() && AssetManager::Loader()->pendingCount() > 0; }

    MainUIWnd* mainScreen() { return Global::use<UICenterManager>().getMainWnd(); }

    // Presses an object as a player does: a tap at its screen point through the interface camera,
    // which fails the test when the hit test answers something else there. False when the player
    // finds nothing shown to press.
    bool press(engine::GameObject* go) {
        if (!go || !go->activeInHierarchy()) {
            return false;
        }
        return tap(go);
    }

    // Waits until the window or panel is at rest: the requests of its opening answered and its
    // opening moves (a window sliding in, a list settling on its first row) ended. False when it
    // went meanwhile.
    bool atRest(engine::GameObject* root, int gameMs = 3000) {
        const engine::Ref<engine::GameObject> shown(root);
        waitUntil(
            [&] {
                // A request is answered once its reply has been handled, not when its bytes came:
                // until then the page has not shown what the reply brings.
                if (!settled() || !Global::get<HttpClientManager>()->queue().empty() || assetsLoading() || !shown) {
                    return !shown;
                }
                std::vector<engine::ui::UITweener*> tweens;
                shown->GetComponentsInChildren(tweens, false);
                return std::none_of(tweens.begin(), tweens.end(), [](const engine::ui::UITweener* t) {
                    return t->enabled() && t->style == engine::ui::UITweener::Style::Once;
                });
            },
            gameMs);
        if (std::getenv("KT_WALK_DEBUG") && shown) {
            std::vector<engine::ui::UITweener*> tweens;
            shown->GetComponentsInChildren(tweens, false);
            std::cout << "atRest " << shown->name() << " settled=" << settled()
                      << " scene=" << (!Global::get<SceneManager>() || !Global::use<SceneManager>().isLoading())
                      << " http=" << Global::get<HttpClientManager>()->inFlight() << " loader=" << loader->inFlight();
            for (auto* t : tweens)
                if (t->enabled() && t->style == engine::ui::UITweener::Style::Once)
                    std::cout << " tween:" << engine::ui::PlayerTap::pathOf(t->gameObject());
            std::cout << "\n";
        }
        return bool(shown);
    }

    // The window or panel as it shows at rest, through the screen check.
    void look(const std::string& what, engine::GameObject* root) {
        if (atRest(root)) {
            screen.look(what, root);
        }
    }
    // A window at rest through the screen check, its lists dragged to their last rows.
    void lookAtWindow(const std::string& name) {
        if (BaseWnd* wnd = pw->getWndByname(name)) {
            const engine::Ref<engine::GameObject> root(wnd->gameObject());
            look(name, root.get());
            if (root) {
                dragLists(name, root.get());
            }
        }
    }
    void lookAtMainScreen(const std::string& mode) {
        if (mainScreen()) {
            look("the main screen " + mode, mainScreen()->gameObject());
        }
    }

    // Drags every list of the page whose rows pass its view, as a player drags it, until its last
    // row shows, looking at what each drag brings into view; what does not scroll goes into
    // `listFaults`. `what` names the page: its window, and the tab it shows in brackets.
    void dragLists(const std::string& what, engine::GameObject* root) {
        std::vector<QVGridList*> found;
        root->GetComponentsInChildren(found);
        // A list in a row of another list first, while its row shows where the page puts it.
        std::stable_sort(found.begin(), found.end(), [](const QVGridList* a, const QVGridList* b) {
            return depthOf(a->gameObject()) > depthOf(b->gameObject());
        });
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
    // The lists that did not scroll, one line each.
    std::string listReport() const {
        std::string out;
        for (const auto& [list, why] : listFaults) {
            out += "\n  " + list + ": " + why;
        }
        return out;
    }
    // The window of a page's name ("GuildWnd [top/btn2]").
    static std::string windowOf(const std::string& page) { return page.substr(0, page.find(" [")); }

    // Closes the window as a player does: its close button (or the control `closeBtn` names: its
    // confirmation, its cancel), waited for while the window brings it in (a show's button that
    // appears once the show has played), else a tap beside a window that closes on one, else the
    // window manager's hide, which `hidden` records: no control of the window closed it. A close
    // button that a tap does not reach fails the test, unless `tapOrHide` says the window goes
    // either way (the screen check reports such a button).
    void close(const std::string& name, std::string_view closeBtn = "closeBtn", bool tapOrHide = false) {
        BaseWnd* wnd = pw->getWndByname(name);
        // Gone from the screen, not only from the window manager's list: its objects go at the end
        // of a frame, and until then they still take the taps.
        const engine::Ref<engine::GameObject> shown(wnd ? wnd->gameObject() : nullptr);
        const auto named = [&] { return shown ? buttonAt(shown.get(), closeBtn) : nullptr; };
        if (closeBtn != "closeBtn") {
            waitUntil(
                [&] {
                    engine::GameObject* btn = named();
                    return !shown || (btn && btn->activeInHierarchy() && engine::ui::PlayerTap::aim(btn).lands);
                },
                CONTROL_PATIENCE_MS);
        }
        engine::GameObject* btn = named();
        if (shown && (!btn || !btn->activeInHierarchy())) {
            btn = closingControl(shown.get());
        }
        std::string missed;
        const engine::Ref<engine::GameObject> tappedOn(btn);
        const auto tapIt = [&] {
            return tapOrHide ? btn && btn->activeInHierarchy() && tap(btn, &missed) : press(btn);
        };
        bool tapped = tapIt();
        // A window that takes its closing tap only once its show has played stays at an early
        // tap; the player taps again, unless what the tap brought on (a question) lies over it.
        for (int again = 0; tapped && again < 2; ++again) {
            if (waitUntil([&] { return !pw->isOpen(name) && !shown; }, 1000) || !tappedOn ||
                !tappedOn->activeInHierarchy() || !engine::ui::PlayerTap::aim(tappedOn.get()).lands) {
                break;
            }
            tapped = tapIt();
        }
        // A window without a close control that closes on a tap beside it is left that way.
        const bool besideTapped = !tapped && !btn && wnd && wnd->getIsNeedClickClose() && tapBeside(*wnd);
        if (!tapped && !besideTapped) {
            if (pw->isOpen(name) || shown) {
                hidden.insert(name);
            }
            pw->hide(name, {});
        }
        waitUntil([&] { return !pw->isOpen(name) && !shown; }, 5000);
        if (besideTapped && (pw->isOpen(name) || shown)) {
            closeFaults.try_emplace(name, "the screen beside it");
            pw->hide(name, {});
            waitUntil([&] { return !pw->isOpen(name) && !shown; }, 5000);
        }
        if (tapped && (pw->isOpen(name) || shown)) {
            // A player's tap on the window's close control leaves the window.
            closeFaults.try_emplace(name, tappedOn ? pathBelow(tappedOn.get(), shown.get()) : std::string("its close"));
            pw->hide(name, {});
            waitUntil([&] { return !pw->isOpen(name) && !shown; }, 5000);
        }
        if (std::getenv("KT_WALK_DEBUG") && (pw->isOpen(name) || shown)) {
            std::cout << "close " << name << " tapped=" << tapped << " missed=" << missed
                      << " open=" << pw->isOpen(name) << " shown=" << bool(shown)
                      << " active=" << (shown ? shown->activeSelf() : false) << "\n";
        }
    }

    // A player's tap on the window's background box where the hit test reaches it, beside what
    // the window shows; false when it shows nowhere.
    bool tapBeside(BaseWnd& wnd) {
        // A presentation takes the tap beside it once it has played; one that its own button
        // alone closes never does.
        const engine::Ref<engine::GameObject> shown(wnd.gameObject());
        if (!waitUntil([&] { return !shown || wnd.canClose; }, 8000)) {
            return false;
        }
        engine::GameObject* box = shown ? wnd.bgCollider.get() : nullptr;
        if (!box || !box->activeInHierarchy()) {
            return false;
        }
        const float w = static_cast<float>(engine::ui::Screen::width());
        const float h = static_cast<float>(engine::ui::Screen::height());
        for (int i = 0; i <= 8; ++i) {
            for (int j = 0; j <= 8; ++j) {
                const engine::Vector2 at{2.0f + (w - 4.0f) * static_cast<float>(i) / 8.0f,
                                         2.0f + (h - 4.0f) * static_cast<float>(j) / 8.0f};
                if (!engine::ui::PlayerTap::aim(box, at).lands) {
                    continue;
                }
                std::string missed;
                return tapThrough(box, at, &missed);
            }
        }
        return false;
    }

    // A window's shown control whose name says it closes the window (its "closebtn", "CloseBtn",
    // "closeBg"), the first in the window's order; none when the window has none.
    static engine::GameObject* closingControl(engine::GameObject* root) {
        engine::GameObject* found = nullptr;
        eachActiveNode(root, [&](engine::GameObject& g) {
            std::string name = g.name();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!found && name.find("close") != std::string::npos && boundToTouch(g) && !switchedOff(g)) {
                found = &g;
            }
        });
        return found;
    }

    // The control a player closes the window with.
    virtual std::string_view closerOf(const std::string& /*window*/) const { return "closeBtn"; }

    // Every window but the main screen's and `keep`'s, the last opened first, since it lies over
    // the others, each with its own control.
    void closeAllButMainScreen(std::string_view keep = {}, bool tapOrHide = false) {
        const std::vector<std::string> names = pw->showingNames();
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (*it != WndNameDefine::MAIN_UI && *it != keep) {
                close(*it, closerOf(*it), tapOrHide);
            }
        }
    }

    static std::string showing(PopWindowManager& windows) {
        std::string out;
        for (const std::string& name : windows.showingNames()) {
            out += " " + name;
        }
        return out;
    }

    // The lines a normal run does not write that the log and the engine's console took since the
    // last call.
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
            const bool warning = console[i].type == engine::LogType::Warning;
            if (warning || console[i].type == engine::LogType::Error || console[i].type == engine::LogType::Exception ||
                faultLine(line) || line.find(engine::PrefabIO::BLANK_WARNING) != std::string::npos) {
                out.push_back("console: " + line);
            }
        }
        m_consoleAt = console.size();
        return out;
    }

    std::unique_ptr<peer::PeerFamilies> families;
    std::unique_ptr<peer::PeerFamilies> unservedFamilies;
    // Whether the account's lists hold rows (a fixture of a fresh account's lists sets None before
    // the set-up).
    peer::AccountRows accountRows = peer::AccountRows::Filled;
    // How long the players' names and notices of the world are (a fixture that lays its windows
    // with the longest sets them before the set-up); the world's own short ones by default.
    peer::TextLimits textLimits;
    ScreenCheck screen;
    // The lists that do not scroll under a player's drag, with why; and how many were dragged.
    std::map<std::string, std::string> listFaults;
    // The windows a tap on their close control left open, with the control; and those no control
    // of theirs closed, which the window manager's hide took away.
    std::map<std::string, std::string> closeFaults;
    std::set<std::string> hidden;
    // How long a player waits, in the game's time, for a window's control to show.
    static constexpr int CONTROL_PATIENCE_MS = 10000;
    size_t listsDragged = 0;

private:
    // The screen rectangle of what a row shows: the union of its shown pictures and texts. A bare
    // widget draws nothing: it sizes a collider or holds children, and can reach past the row.
    static bool draws(const engine::GameObject& g) {
        for (const auto* w : {static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UILabel>()),
                              static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UISprite>()),
                              static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UITexture>())}) {
            if (w && w->enabled()) {
                return true;
            }
        }
        return false;
    }
    static std::optional<ScreenRect> shownRect(engine::GameObject* go) {
        std::optional<ScreenRect> out;
        eachActiveNode(go, [&](engine::GameObject& g) {
            if (const auto* w = g.findComponent<engine::ui::UIWidget>(); w && draws(g)) {
                const ScreenRect r = ScreenRect::ofWorld(w->worldCorners());
                out = out ? ScreenRect{std::min(out->x0, r.x0), std::min(out->y0, r.y0), std::max(out->x1, r.x1),
                                       std::max(out->y1, r.y1)}
                          : r;
            }
        });
        return out;
    }
    static int depthOf(const engine::GameObject* go) {
        int depth = 0;
        for (; go; go = go->parent()) {
            ++depth;
        }
        return depth;
    }
    // Whether the interface shows mirrored, as for a language written from right to left: a
    // horizontal list's later rows then lie to the left on the screen, and a player drags it right.
    static bool mirrored() {
        const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
        return cam && cam->mirrored();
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

    // Whether the far end of what the list's content draws (its rows, and what its owner lays in
    // it beside them) lies inside its view: a last row taller than the view, or sections the owner
    // places past the rows, show only once dragged to that end. What a list inside a row hides is
    // that list's to show.
    static float endPast(QVGridList& grid, const ScreenRect& view, std::string* part = nullptr) {
        const bool vertical = grid.direction == QVGridList::ScrollDirection::VERTICAL;
        engine::GameObject* content = grid.gameObject();
        std::optional<float> far;
        eachActiveNode(content, [&](engine::GameObject& g) {
            const auto* w = g.findComponent<engine::ui::UIWidget>();
            const auto* label = g.findComponent<engine::ui::UILabel>();
            if (!w || !draws(g) || (label && label->text().empty())) {
                return;
            }
            ScreenRect r = ScreenRect::ofWorld(w->worldCorners());
            for (const engine::GameObject* up = g.parent(); up && up != content; up = up->parent()) {
                if (const auto* p = up->findComponent<engine::ui::UIPanel>(); p && p->enabled() && p->hasClipping()) {
                    r = r.cut(ScreenRect::ofWorld(p->worldCorners()));
                }
            }
            if (r.empty()) {
                return;
            }
            // Later content lies lower in a vertical list, further right in a horizontal one (left,
            // mirrored).
            const float at = vertical ? -r.y0 : mirrored() ? -r.x0 : r.x1;
            if (!far || at > *far) {
                far = at;
                if (part) {
                    *part = pathBelow(&g, content);
                }
            }
        });
        return far ? std::max(0.0f, *far - (vertical ? -view.y0 : mirrored() ? -view.x0 : view.x1)) : 0.0f;
    }
    static bool endShown(QVGridList& grid, const ScreenRect& view) { return endPast(grid, view) <= ScreenCheck::SLACK; }
    static std::string endHidden(QVGridList& grid, const ScreenRect& view) {
        std::string part;
        const float past = endPast(grid, view, &part);
        return ", its content's end hidden (" + part + " " + std::to_string(static_cast<int>(std::lround(past))) +
               " px past the view)";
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

    void dragGrid(const std::string& what, engine::GameObject* root, const engine::Ref<QVGridList>& grid) {
        const engine::GameObject* holder = grid->gameObject()->parent();
        const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
        if (!grid->gameObject()->activeInHierarchy() || !panel || !panel->enabled() || !panel->hasClipping() ||
            !grid->isInit()) {
            return;
        }
        // A list in a row of another list shows only within that list's view; a row scrolled out of
        // it is reached by scrolling that list.
        const std::optional<ScreenRect> outer = clipOf(*holder);
        const ScreenRect view =
            outer ? ScreenRect::ofWorld(panel->worldCorners()).cut(*outer) : ScreenRect::ofWorld(panel->worldCorners());
        const auto allShown = [&] { return lastRowShown(*grid, view) && endShown(*grid, view); };
        if (view.empty() || allShown()) {
            return;
        }
        const std::string list = what + " " + pathBelow(grid->gameObject(), root);
        ++listsDragged;
        const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
        // The content moves up in a vertical list and left in a horizontal one to show later rows
        // (in the interface's own space, whether or not the screen shows it mirrored).
        const auto progress = [&] {
            const engine::Vector3 at = grid->getContainerPos();
            return vertical ? at.y : -at.x;
        };
        // A third of the view at a time, so that what lies at one rest's edge lies inside the next.
        const float reach = 0.35f * (vertical ? view.y1 - view.y0 : view.x1 - view.x0);
        const engine::Vector2 by =
            vertical ? engine::Vector2{0, reach} : engine::Vector2{mirrored() ? reach : -reach, 0};
        // A player reading a list moves it and holds it before lifting the finger, so that it does
        // not coast past what lies between.
        constexpr int STEPS = 8;
        constexpr int HOLD_FRAMES = 6;
        for (int drag = 0; drag < 40; ++drag) {
            engine::GameObject* on = nullptr;
            const std::optional<engine::Vector2> from = dragStart(*grid, view, on);
            if (!from && grid->getDatas() && !grid->getDatas()->empty()) {
                listFaults.emplace(list, "no row of it shows in its view to drag");
                return;
            }
            const float before = progress();
            const engine::Ref<engine::GameObject> page(root);
            if (on) {
                std::string missed;
                if (!this->drag(on, by, &missed, STEPS, HOLD_FRAMES)) {
                    listFaults.emplace(list, missed);
                    return;
                }
            } else {
                // A list whose content its owner lays out itself, rows of none: a finger on its
                // middle.
                dragFrom(from ? *from : view.centre(), by, STEPS, HOLD_FRAMES);
            }
            if (!page || !grid || !atRest(root)) {
                return;
            }
            // A list read while it still coasts or springs back shows rows it will not keep.
            waitUntil([&] { return !grid || (!grid->isTweening() && !grid->isCoasting()); }, 3000);
            if (!grid) {
                return;
            }
            screen.look(windowOf(what), root);
            if (allShown()) {
                return;
            }
            if (progress() <= before + 0.5f) {
                listFaults.emplace(list,
                                   "does not scroll under a drag from " +
                                       (on ? pathBelow(on, root) : std::string("a row's middle")) +
                                       (lastRowShown(*grid, view) ? endHidden(*grid, view) : ", its last row hidden"));
                return;
            }
        }
        listFaults.emplace(list, "its last row did not show after 40 drags");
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
        ++listsDragged;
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
        const engine::Vector2 by =
            vertical ? engine::Vector2{0, reach} : engine::Vector2{mirrored() ? reach : -reach, 0};
        for (int drag = 0; drag < 40; ++drag) {
            if (hidden() <= ScreenCheck::SLACK) {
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
                    listFaults.emplace(list, missed);
                    return;
                }
            } else {
                dragFrom(shownView.centre(), by);
            }
            if (!view || !atRest(root)) {
                return;
            }
            screen.look(windowOf(what), root);
            if (hidden() >= before - 0.5f) {
                listFaults.emplace(list, "does not scroll under a drag from " +
                                             (on ? pathBelow(on, root) : std::string("its middle")) +
                                             ", its end hidden");
                return;
            }
        }
        listFaults.emplace(list, "its end did not show after 40 drags");
    }

    size_t m_logAt = 0;
    size_t m_consoleAt = 0;
};

} // namespace kt::testing
