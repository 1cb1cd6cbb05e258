/*
 * Gives channel tests a clean, fully scripted surrounding. Set-up clears the shared managers, puts
 * a fake transport under the web requests, writes the server settings, parses the host lists from
 * them and installs hooks that read the `player` member. A test then changes `player` or scripts
 * `web`, runs frames and inspects the recorded addresses, dialogs and activity calls. The hooks
 * point into the fixture, so tear-down must remove them before it is destroyed.
 */
#pragma once
// Channel tests: the platform fixture with a scripted web transport, a web loader, the account
// and charge servers configured with alternative hosts, and the player's values installed as the
// layers above would install them.
#include "core/PlayerIds.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"
#include "net/HostUtil.h"
#include "net/NetSettings.h"
#include "platform/BindAccountInfo.h"
#include "platform/ElvaChat.h"
#include "platform/Facebook.h"
#include "platform/Notifications.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformServices.h"
#include "platform/Sdks.h"
#include "platform/tests/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kt::testing {

class ChannelFixture : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Done here as well as in `TearDown`, so state left behind by a test outside this fixture
        // does no harm.
        resetChannels();
        web = std::make_shared<engine::FakeWebTransport>();
        // The transport is shared with the request system, so the test can go on scripting it and
        // reading its requests.
        engine::WebRequests::setTransport(web);
        loader = engine::GameObject::Create("loader")->AddComponent<WWWLoader>();
        configure("SETTING", "CONFIG_OF_ACCOUNT_SERVER", "https://acc.test");
        configure("SETTING", "CONFIG_OF_CHARGE_SERVER", "https://pay.test");
        configure("SETTING", "CONFIG_OF_CHARGE_SUFFIX", "1.2");
        // Lists the hosts to try in turn: after a failure at acc.test the next account request
        // goes to acc2.test, then to acc3.test.
        configure("HOST", "acc.test", "acc.test,acc2.test,acc3.test");
        configure("HOST", "pay.test", "pay.test,pay2.test");
        // Must follow the HOST rows above, as the lists are built from the settings present at
        // this moment.
        HostUtil::parserHost();
        HostUtilInternal::parserHost();
        installPlayer();
    }
    void TearDown() override {
        // Clears the channel state first, while the base fixture is still set up.
        resetChannels();
        PlatformTest::TearDown();
    }
    static void resetChannels() {
        // A host remembered from an earlier test would make the first account request start
        // somewhere else than at acc.test.
        BindAccountInfo::mLastHost.clear();
        PlatformBaseManager::Instance().resetForTests();
        PlatformSdks::resetForTests();
        FaceBookUtil::resetForTests();
        ElvaChatUtil::resetForTests();
        ElvaChatManager::resetForTests();
        DeviceUtils::resetForTests();
        NotificationManager::Instance().isSendToken = false;
        PlatformSettings::reset();
        PlatformHooks::reset();
    }

    // The player's values; a test changes a member and they are read at the next request.
    struct Player {
        // Keys are attribute numbers; one that is not listed is answered with no value, which lets
        // a test erase an entry to play a missing attribute.
        std::map<int32_t, int64_t> ints{{2002, 7}, {3005, 100}, {3009, 20}};
        RoleId role{42};
        std::map<int32_t, std::string> texts{{5002, "Hero"}};
        int32_t vip = 3;
        // No guild by default; a test that needs one sets it.
        std::optional<std::string> guild;
        std::optional<std::string> server = std::string("s12S");
        std::string serverName = "Twelve";
        std::string account = "acc-1";
        std::string uid = "uid-1";
        bool review = false;
    } player;
    std::vector<std::string> shown; // overlays, tips and dialogs, in order
    std::vector<DialogArgs> dialogs;
    // The answer given by the top dialog hook. The dialog is recorded in `dialogs` either way, so
    // a test can see the attempt even when this is false.
    bool topDialogFree = true;
    int restarts = 0;
    int exits = 0;

    void installPlayer() {
        // The role is handed over once, here. Changing `player.role` later has no effect on it,
        // unlike the values below, which are read at each call.
        PlayerIds::joined(player.role);
        // The hooks capture the fixture and not copies of the values, which is what makes later
        // changes visible.
        auto& s = PlatformHooks::get();
        s.playerAttrInt = [this](int32_t k) -> std::optional<int64_t> {
            auto it = player.ints.find(k);
            return it == player.ints.end() ? std::nullopt : std::optional<int64_t>(it->second);
        };
        s.playerAttrText = [this](int32_t k) -> std::optional<std::string> {
            auto it = player.texts.find(k);
            return it == player.texts.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        s.vipLevel = [this] { return player.vip; };
        s.guildName = [this] { return player.guild; };
        s.serverId = [this] { return player.server; };
        s.serverName = [this]() -> std::optional<std::string> { return player.serverName; };
        s.currentAccount = [this] { return player.account; };
        s.currentAccountRecord = [this]() -> std::optional<std::string> { return player.account; };
        s.loginUid = [this] { return player.uid; };
        s.isIOSReview = [this] { return player.review; };
        // The loading type is recorded as its number, so a line reads like "show 0".
        s.showLoading = [this](ChannelLoadingType t) { shown.push_back("show " + std::to_string(int(t))); };
        s.hideLoading = [this](ChannelLoadingType t) { shown.push_back("hide " + std::to_string(int(t))); };
        s.showSystemTips = [this](const std::string& t) { shown.push_back("tip " + t); };
        s.showTipsOfKey = [this](const std::string& k) { shown.push_back("tip " + k); };
        s.showTopDialog = [this](const DialogArgs& a) {
            dialogs.push_back(a);
            return topDialogFree;
        };
        s.showCommonDialog = [this](const DialogArgs& a) { dialogs.push_back(a); };
        // The prefix shows in a test's result that a text was looked up by its key and not passed
        // through raw.
        s.languageText = [](const std::string& k) { return "text:" + k; };
        s.restartGame = [this](bool) { ++restarts; };
        s.exitGame = [this](bool) { ++exits; };
    }

    // Frames of 0.1 s until `done` or `max` frames.
    template <class F> void stepUntil(F done, int max = 600) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit is 600 frames of 0.1 s, a minute of game time. Reaching it is no failure
        // by itself, so the caller has to check the outcome.
        for (int i = 0; i < max && !done(); ++i) {
            frame(100);
        }
    }
    void steps(int n) {
        // For waits without a signal, such as showing that nothing more is sent.
        for (int i = 0; i < n; ++i) {
            frame(100);
        }
    }
    // The URLs the transport saw, in order.
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& r : web->requests()) {
            out.push_back(r.url);
        }
        return out;
    }
    std::vector<std::string> urlsStarting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& u : urls()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (u.rfind(prefix, 0) == 0) {
                out.push_back(u);
            }
        }
        return out;
    }
    // The string arguments of the latest call of an activity method.
    std::vector<std::string> argsOf(const std::string& method) {
        std::vector<std::string> out;
        // A method that was never called gives an empty list, the same as a call without
        // arguments.
        if (const auto* c = activity().last(method)) {
            for (const auto& a : c->args) {
                if (const auto* s = std::get_if<std::string>(&a)) {
                    out.push_back(*s);
                } else if (const auto* i = std::get_if<int32_t>(&a)) {
                    // The "i" keeps an integer apart from a text: 7 becomes "i7", while the text
                    // "7" stays "7". Booleans become plain words, and other kinds of argument are
                    // left out.
                    out.push_back("i" + std::to_string(*i));
                } else if (const auto* b = std::get_if<bool>(&a)) {
                    out.push_back(*b ? "true" : "false");
                }
            }
        }
        return out;
    }
    // A native message to the bridge object, delivered now.
    void native(const std::string& method, const std::string& payload) {
        // The message is addressed by object name, so the bridge object has to exist before it is
        // delivered.
        bridgeObject();
        NativeMessages::deliver(AndroidBridge::str_ObjName, method, payload);
    }
    engine::GameObject* bridgeObject() {
        // Created at first use and then kept, so repeated messages do not add a second object with
        // the same name.
        if (!m_bridge) {
            m_bridge = engine::GameObject::Create(AndroidBridge::str_ObjName);
            m_bridge->AddComponent<AndroidBridge>();
        }
        return m_bridge;
    }

    std::shared_ptr<engine::FakeWebTransport> web;
    WWWLoader* loader = nullptr;

private:
    engine::GameObject* m_bridge = nullptr;
};

} // namespace kt::testing
