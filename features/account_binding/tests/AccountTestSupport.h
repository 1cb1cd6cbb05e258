#pragma once
// The account windows on the VIP test set-up: a Google Play channel without an account system
// whose Facebook and Google sign-ins answer when the test says, the account server and the
// switch-check service on a scripted web transport, the game start's restart and exit counted,
// and the account binding manager made by its own set-up entry.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "engine/WebRequest.h"
#include "engine/ui/UILabel.h"
#include "features/account_binding/AccountBindManager.h"
#include "features/account_binding/AccountWindows.h"
#include "features/account_binding/Feature.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/vip/tests/VipTestSupport.h"
#include "net/GameStartServices.h"
#include "net/HostUtil.h"
#include "platform/BindAccountInfo.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/Sdks.h"
#include "ui/utils/WidgetAccess.h"

#include <functional>
#include <memory>
#include <string>

namespace kt::testing {

class SocialChannel : public PlatformBase {
public:
    explicit SocialChannel(PlatformChannelType type) {
        channelType = type;
        NeedAccountSystem = false;
        NeedBindAccount = true;
    }
    void fb_login(TextCallback done) override { fbPending = std::move(done); }
    void google_login(TextCallback done) override { googlePending = std::move(done); }
    static void answer(TextCallback& pending, const std::string& account) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) {
            cb(account);
        }
    }
    TextCallback fbPending, googlePending;
};

class AccountTest : public VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
        if (!WWWLoader::Instance()) {
            engine::GameObject::Create("loader")->AddComponent<WWWLoader>();
        }
        auto& cfg = ConfigFileParser::Instance();
        cfg.addValue("SETTING", "CONFIG_OF_ACCOUNT_SERVER", "https://acc.test");
        cfg.addValue("HOST", "acc.test", "acc.test");
        cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHECK_ACCOUNT_SWITCH, "https://check.test/do");
        HostUtil::parserHost();
        useSocialChannel(PlatformChannelType::Android_GooglePlay, channelHasAccountSystem());
        auto& h = PlatformHooks::get();
        h.restartGame = [this](bool kicked) { record(kicked ? "restart kicked" : "restart"); };
        h.exitGame = [this](bool proactive) { record(proactive ? "exit proactive" : "exit"); };
        h.showRestartGameTips = [this] { record("restart tips"); };
        for (const char* name : {"BoxSuccessWnd"}) {
            registerWnd(name);
        }
    }
    void TearDown() override {
        PlatformSdks::resetForTests();
        Services<GameStartServices>::reset();
        engine::WebRequests::setTransport(nullptr);
        VipTest::TearDown();
    }
    // The channel, then the manager made as the set-up entry makes it at a start.
    SocialChannel& useSocialChannel(PlatformChannelType type, bool accountSystem = false) {
        auto c = std::make_shared<SocialChannel>(type);
        c->NeedAccountSystem = accountSystem;
        PlatformManager::Instance().install(c);
        channel = c.get();
        if (Global::get<AccountBindManager>()) {
            Global::get<AccountBindManager>()->doClean();
            Global::slot<AccountBindManager>().reset();
        }
        registerAtOnce(features::account_binding::registerFeature);
        return *c;
    }
    // The first channel's kind; the window manager keeps the first registrations of a start.
    virtual bool channelHasAccountSystem() const { return false; }
    AccountBindManager& binding() { return Global::use<AccountBindManager>(); }
    BindAccountInfo& rec() { return *PlatformManager::Instance().curPlatform().bindAccountInfo; }
    // Frames until `done` (or a limit): web answers and layouts arrive on frames.
    template <class F> void until(F done, int max = 200) {
        for (int i = 0; i < max && !done(); ++i) {
            frame(100);
        }
    }
    void settle() {
        until([] { return false; }, 5);
    }
    // The notice dialog's texts as shown, or "" when none shows.
    std::string noticeText() {
        auto* w = binding().m_TipsWnd.get();
        if (!w) {
            return "";
        }
        auto* l = widget::labelAt(w->gameObject(), "bodyLb");
        return l ? l->text() : "";
    }
    size_t requestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : web->requests()) {
            n += r.url.find(path) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    static std::string loginRecord(const std::string& fbid) {
        return "{\"result\":\"ok\",\"info\":\"{\\\"uid\\\":\\\"u9\\\",\\\"gmail\\\":\\\"\\\",\\\"gid\\\":\\\"\\\","
               "\\\"fbid\\\":\\\"" +
               fbid + "\\\",\\\"fbname\\\":\\\"B\\\",\\\"gamecenterid\\\":\\\"\\\",\\\"gamecentername\\\":\\\"\\\"}\"}";
    }

    std::shared_ptr<engine::FakeWebTransport> web;
    SocialChannel* channel = nullptr;
};

} // namespace kt::testing
