#pragma once
// The assembled client on the package's own content, booted into the main city against the
// loopback peer, whose world unlocks every feature for the account; the fixture the tour and the
// walk of every window share. It runs on the launcher's own services and texts (no double of the
// test's answers for it) and gives them one way to wait for a window at rest, to look at it (the
// screen check), to drag as a player drags, to close windows as a player closes them, and to read
// the log lines a normal run does not write.
#include "app/tests/ScreenCheck.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/Prefab.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UITweener.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "platform/Facebook.h"
#include "platform/PlatformAdapters.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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

    // Boots on the shipped content and the launcher's texts into the city, where what the entry
    // shows first (the announcements) closes as a player closes it.
    bool bootIntoCity() {
        useShippedContent();
        useLauncherTexts();
        if (!bootToCity(&openSocialNetwork, cityShown) || !runUntil([this] { return mainScreen() != nullptr; })) {
            return false;
        }
        runUntil([this] { return settled() && pw->getWndByname(WndNameDefine::NOTICE); });
        closeAllButMainScreen();
        return true;
    }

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
    bool atRest(engine::GameObject* root, int realMs = 3000) {
        const engine::Ref<engine::GameObject> shown(root);
        runUntil(
            [&] {
                if (!settled() || !shown) {
                    return !shown;
                }
                std::vector<engine::ui::UITweener*> tweens;
                shown->GetComponentsInChildren(tweens, false);
                return std::none_of(tweens.begin(), tweens.end(), [](const engine::ui::UITweener* t) {
                    return t->enabled() && t->style == engine::ui::UITweener::Style::Once;
                });
            },
            realMs);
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
    void lookAtWindow(const std::string& name) {
        if (BaseWnd* wnd = pw->getWndByname(name)) {
            look(name, wnd->gameObject());
        }
    }
    void lookAtMainScreen(const std::string& mode) {
        if (mainScreen()) {
            look("the main screen " + mode, mainScreen()->gameObject());
        }
    }

    // Closes the window as a player does: its close button, else the window manager's hide. A
    // close button that a tap does not reach fails the test, unless `tapOrHide` says the window
    // goes either way (the screen check reports such a button).
    void close(const std::string& name, const char* closeBtn = "closeBtn", bool tapOrHide = false) {
        BaseWnd* wnd = pw->getWndByname(name);
        // Gone from the screen, not only from the window manager's list: its objects go at the end
        // of a frame, and until then they still take the taps.
        const engine::Ref<engine::GameObject> shown(wnd ? wnd->gameObject() : nullptr);
        engine::GameObject* btn = wnd ? buttonAt(wnd->gameObject(), closeBtn) : nullptr;
        std::string missed;
        const bool tapped = tapOrHide ? btn && btn->activeInHierarchy() && tap(btn, &missed) : press(btn);
        if (!tapped) {
            pw->hide(name, {});
        }
        runUntil([&] { return !pw->isOpen(name) && !shown; }, 5000);
        if (std::getenv("KT_WALK_DEBUG") && (pw->isOpen(name) || shown)) {
            std::cout << "close " << name << " tapped=" << tapped << " missed=" << missed
                      << " open=" << pw->isOpen(name) << " shown=" << bool(shown)
                      << " active=" << (shown ? shown->activeSelf() : false) << "\n";
        }
    }

    // Every window but the main screen's and `keep`'s, the last opened first, since it lies over
    // the others.
    void closeAllButMainScreen(std::string_view keep = {}, bool tapOrHide = false) {
        const std::vector<std::string> names = pw->showingNames();
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (*it != WndNameDefine::MAIN_UI && *it != keep) {
                close(*it, "closeBtn", tapOrHide);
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
    ScreenCheck screen;

private:
    size_t m_logAt = 0;
    size_t m_consoleAt = 0;
};

} // namespace kt::testing
