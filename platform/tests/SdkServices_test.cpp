/*
 * Checks the services that sit beside the channel: sharing and invites, the customer service chat,
 * rewarded ads, local notices, the push token and the device report. The fixtures first put in
 * place the settings, hooks and fakes that a service reads; a test then calls the service, lets
 * time pass with steps() where needed, and compares what reached the fake activity, the fake SDK
 * or the web transport. Platform, version code and game state are process-wide, so the fixtures
 * whose tests change them restore them in TearDown.
 */
#include "core/Global.h"
#include "engine/Application.h"
#include "platform/ADManager.h"
#include "platform/tests/ChannelTestSupport.h"

namespace kt {
namespace {

using engine::Application;
using engine::RuntimePlatform;

class SocialTest : public testing::ChannelFixture {
protected:
    // Puts back the platform and the version code that the tests change; otherwise LinuxPlayer or
    // version 41 would still be set when a later test starts.
    void TearDown() override {
        Application::setPlatform(RuntimePlatform::Android);
        Application::setVersionCode(62);
        ChannelFixture::TearDown();
    }
};

TEST_F(SocialTest, AndroidCallsDependOnTheVersionCode) {
    struct Case {
        int32_t version;
        bool share, invite;
    };
    // The thresholds are 42 for sharing and 43 for invites and the page check. Below 43 invite and
    // checkPageLike still return true although no call reaches the activity, so their result does
    // not say that a request was sent.
    for (Case c : {Case{41, false, false}, Case{42, true, false}, Case{43, true, true}}) {
        activity().clearCalls();
        Application::setVersionCode(c.version);
        EXPECT_EQ(FaceBookUtil::share("img", "t", "x", nullptr), c.share) << c.version;
        EXPECT_TRUE(FaceBookUtil::invite("come", nullptr));
        EXPECT_TRUE(FaceBookUtil::checkPageLike(nullptr));
        EXPECT_EQ(activity().count("facebook_share"), c.share ? 1u : 0u) << c.version;
        EXPECT_EQ(activity().count("facebook_firends_invite"), c.invite ? 1u : 0u) << c.version;
        EXPECT_EQ(activity().count("facebook_check_pagelike"), c.invite ? 1u : 0u) << c.version;
    }
    // Only "1" is a share that happened.
    std::vector<bool> shares;
    // The version is still 43 from the last case, so the share is accepted. Its callback stays in
    // the slot and hears all three answers; "true" counts as false just like "0".
    FaceBookUtil::share("img", "t", "x", [&](bool ok) { shares.push_back(ok); });
    for (const char* answer : {"1", "0", "true"}) {
        native("fb_share_callback", answer);
    }
    EXPECT_EQ(shares, (std::vector<bool>{true, false, false}));
}

TEST_F(SocialTest, WithoutASocialNetworkNothingIsReportedAsDone) {
    Application::setPlatform(RuntimePlatform::LinuxPlayer);
    std::optional<bool> shared, liked;
    std::optional<std::string> invited;
    EXPECT_FALSE(FaceBookUtil::share("i", "t", "x", [&](bool ok) { shared = ok; }));
    EXPECT_FALSE(FaceBookUtil::invite("m", [&](const std::string& ids) { invited = ids; }));
    // checkPageLike returns true even here and reports the missing network through its callback
    // alone, unlike share and invite, which also return false.
    EXPECT_TRUE(FaceBookUtil::checkPageLike([&](bool ok) { liked = ok; }));
    EXPECT_EQ(shared, false);
    EXPECT_EQ(liked, false);
    EXPECT_EQ(invited, std::string());
}

TEST_F(SocialTest, TheSwitchIsReadOnceAndTheSdkPathsAnswerAsTheSdkDoes) {
    configure("SETTING", "CONFIG_OF_FACEBOOK_CLOSE", "1");
    EXPECT_FALSE(FaceBookUtil::isFacebookShow());
    configure("SETTING", "CONFIG_OF_FACEBOOK_CLOSE", "0");
    EXPECT_FALSE(FaceBookUtil::isFacebookShow());

    PlatformManager::Instance().install(PlatformManager::makeAdapter("iOS"));
    Application::setPlatform(RuntimePlatform::IPhonePlayer);
    auto* fb = PlatformSdks::fakeFacebook();
    std::string account;
    FacebookHelper::instance().login([&](const std::string& a) { account = a; });
    EXPECT_EQ(account, "100200300#unknown"); // the name could not be read
    // The ids are taken from the "to" array of the response and each is followed by a comma, which
    // gives "11,22," with one at the end.
    fb->requestResult = {false, false, "", R"({"request":"r","to":["11","22"]})"};
    std::string ids;
    FaceBookUtil::invite("m", [&](const std::string& s) { ids = s; });
    EXPECT_EQ(ids, "11,22,");
    fb->graph["me/likes/" + PlatformSettings::get().facebookPageId] = {"", R"({"data":[{"id":"1"}]})"};
    std::optional<bool> liked;
    FaceBookUtil::checkPageLike([&](bool ok) { liked = ok; });
    EXPECT_EQ(liked, true);
    fb->shareResult.cancelled = true;
    std::optional<bool> shared;
    FaceBookUtil::share("i", "t", "x", [&](bool ok) { shared = ok; });
    EXPECT_EQ(shared, false);

    // A channel without social support: empty login, no share, an immediate start.
    PlatformManager::Instance().install(PlatformManager::makeAdapter("Test"));
    FacebookHelper::instance().login([&](const std::string& a) { account = a; });
    EXPECT_EQ(account, "");
    FacebookHelper::instance().shareLink("u", "t", "c", "", [&](bool ok) { shared = ok; });
    bool started = false;
    FacebookHelper::instance().initFB([&] { started = true; });
    EXPECT_TRUE(started);
}

class CustomerServiceTest : public testing::ChannelFixture {
protected:
    // The settings must be in place before a test runs init, which hands key, domain and platform
    // value to the SDK in that order.
    void SetUp() override {
        ChannelFixture::SetUp();
        configure("SETTING", "CONFIG_OF_HS_DOMAIN", "cs.test");
        configure("SETTING", "CONFIG_OF_HS_KEY", "key");
        configure("SETTING", "CONFIG_OF_HS_PLATFROM", "app");
        cs = PlatformSdks::fakeCustomerService();
    }
    FakeCustomerService* cs = nullptr;
};

TEST_F(CustomerServiceTest, TheRoleIsToldToTheChatAndThePagesOpenBehindTheOverlay) {
    ElvaChatManager::init();
    EXPECT_EQ(cs->calls(), (std::vector<std::string>{"init(key,cs.test,app)", "setUserId(42)", "setUserName(Hero)",
                                                     "setServerId(s12S)"}));
    ElvaChatManager::showWnd();
    // Nothing opens at once: the overlay is shown first, and the page comes within the next 6
    // steps.
    EXPECT_EQ(cs->count("showElva"), 0u);
    steps(6);
    EXPECT_EQ(cs->last("showElva"), "showElva(Hero,42,s12S,,1)");
    EXPECT_EQ(cs->lastData.values.at("account"), "uid-1");
    EXPECT_EQ(cs->lastData.tags, (std::vector<std::string>{"vip3", "s12S"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"show 3", "hide 3"}));
}

TEST_F(CustomerServiceTest, AnEmptyPrivacySectionOpensTheFaqListAfterTwoWaits) {
    PlayerIds::forget(); // on the login window: no role yet
    ElvaChatManager::showPrivacy();
    // The first wait ends with the empty privacy section; the fallback to the question list then
    // waits behind the overlay once more. That is why 6 steps are not enough, 12 are, and the
    // overlay appears twice.
    steps(6);
    EXPECT_EQ(cs->count("showFAQList"), 0u);
    steps(6);
    EXPECT_EQ(cs->count("showFAQList"), 1u);
    EXPECT_EQ(cs->lastData.values.size(), 1u); // the device id alone
    EXPECT_EQ(shown, (std::vector<std::string>{"show 3", "hide 3", "show 3", "hide 3"}));
}

TEST_F(CustomerServiceTest, WithoutADomainTheSdkStaysUnstarted) {
    configure("SETTING", "CONFIG_OF_HS_DOMAIN", "");
    ElvaChatManager::init();
    EXPECT_FALSE(ElvaChatUtil::IsInit());
    EXPECT_FALSE(ElvaChatManager::loggedIn());
    EXPECT_TRUE(cs->calls().empty());
}

class AdTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        PlatformManager::Instance().install(PlatformManager::makeAdapter("googleplay"));
        PlatformSettings::get().defaultAdvertInfoUrl = "https://ads.test";
        // The arguments are row id, AdId, platform and play limit. Row 7 allows 3 plays, row 8 has
        // the limit 0, which means no limit, and row 9 differs in its platform and gets no
        // placement.
        rows = {row("7", 1, 3, 3), row("8", 2, 3, 0), row("9", 3, 1, 3)};
        PlatformHooks::get().adInfoRows = [this] { return rows; };
        ads = PlatformSdks::fakeAds();
        mgr = engine::GameObject::Create("ads")->AddComponent<ADManager>();
    }
    static AdInfoRow row(const char* id, int32_t adId, int32_t platform, int32_t maxTimes) {
        AdInfoRow r;
        r.id = id;
        r.AdId = adId;
        r.PlatformId = platform;
        r.ChannelId = 1;
        r.PlacementId = std::string("unit-") + id;
        r.MaxTimes = maxTimes;
        r.Available = 1;
        return r;
    }
    void initWith(const std::string& reply) {
        // Reply and role have to be set before init, which requests the play counts and posts the
        // role id with the request.
        web->respondText("https://ads.test/google/advert/info", reply);
        PlayerIds::joined(RoleId(42)); // the player's role, as the fixture's attributes hold it
        mgr->init();
        steps(3);
    }
    std::vector<AdInfoRow> rows;
    FakeMobileAds* ads = nullptr;
    ADManager* mgr = nullptr;
};

TEST_F(AdTest, PlayCountsDecideAvailability) {
    // The counts are keyed by row id and not by AdId: 7:3 belongs to AdId 1 and reaches its limit
    // of 3, while 8:9 belongs to AdId 2, whose limit of 0 leaves it available after 9 plays.
    initWith("{7:3,8:9,1:0,2:0,3:0,4:0,5:0}");
    IAdplacement* limited = mgr->GetAdPlacement(1);
    IAdplacement* unlimited = mgr->GetAdPlacement(2);
    ASSERT_TRUE(limited && unlimited);
    EXPECT_FALSE(limited->Avaliable()); // 3 of 3 played
    EXPECT_TRUE(unlimited->Avaliable());
    // The row of another channel has no placement and never answers.
    EXPECT_EQ(mgr->GetAdPlacement(3), nullptr);
    bool called = false;
    // The callback stays silent when there is no placement, so a caller cannot count on it to end
    // a wait; a log line is the only trace.
    mgr->playAd(3, [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_NE(logText().find("playAd 3 No Service showed"), std::string::npos);
    // During store review nothing is available.
    player.review = true;
    EXPECT_FALSE(unlimited->Avaliable());
    // The form posted the role id.
    EXPECT_EQ(web->requests().at(0).method, engine::WebJob::Method::Post);
    const auto& body = web->requests().at(0).body;
    EXPECT_EQ(std::string(body.begin(), body.end()), "uid=42");
}

TEST_F(AdTest, AShortReplyIsAFailureRetriedLater) {
    mgr->initRetry = RetryPolicy{2, 10.0f, 10.0f};
    // This reply has four pairs where five are required, so init counts as failed. The 3 steps
    // inside initWith are too short for the 10 second wait; the 101 steps below go past it and
    // bring the second request.
    initWith("{7:1,8:2,1:0,2:0}");
    EXPECT_FALSE(mgr->GetAdPlacement(2)->Inited());
    EXPECT_EQ(web->requests().size(), 1u);
    web->respondText("https://ads.test/google/advert/info", "{8:2,7:1,1:0,2:0,3:0}");
    steps(101);
    EXPECT_EQ(web->requests().size(), 2u);
    EXPECT_EQ(mgr->GetAdPlacement(2)->PlayedTimes(), 2);
    // The first five pairs are read and the rest ignored. One value that is not a number, such as
    // 2:x, rejects the whole reply.
    EXPECT_EQ(*ADManager::parseAdvertInfo("{1:1,2:2,3:3,4:4,5:5,6:6,7:7}"),
              (std::map<int32_t, int32_t>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_FALSE(ADManager::parseAdvertInfo("{1:1,2:x,3:3,4:4,5:5}"));
}

TEST_F(AdTest, ARewardedViewWaitsForTheNewCount) {
    initWith("{7:0,8:0,1:0,2:0,3:0}");
    std::vector<bool> plays;
    int updates = 0;
    auto conn = mgr->GetAdPlacement(2)->OnTimeUpdate.connect([&] { ++updates; });
    // With the count request hanging, the new play count cannot arrive, which holds the placement
    // in WAITING_AWARD long enough to look at it.
    web->hang("https://ads.test/google/advert/info");
    mgr->playAd(
        2, [&](bool ok) { plays.push_back(ok); }, "abc");
    steps(3);
    EXPECT_EQ(plays, std::vector<bool>{true});
    ASSERT_EQ(ads->ads().size(), 1u);
    // The row id 8, a bar, then the extra text given to playAd.
    EXPECT_EQ(ads->ads()[0]->customData, "8|abc");
    EXPECT_EQ(ads->ads()[0]->userId, "42");
    auto* p = mgr->GetAdPlacement(2);
    EXPECT_EQ(p->state(), EAdPlacementState::WAITING_AWARD);
    web->respondText("https://ads.test/google/advert/info", "{8:1,7:0,1:0,2:0,3:0}");
    // The count rises from 0 to 1, and with that the view is settled: the state returns to IDLE,
    // OnTimeUpdate fires once and the tip is shown.
    mgr->PullReward(0);
    steps(3);
    EXPECT_EQ(p->state(), EAdPlacementState::IDLE);
    EXPECT_EQ(p->PlayedTimes(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(shown.back(), "tip WATCH_AD_TIP");
    // No video within the load wait: false, and the overlay goes in every case.
    ads->loadsAtOnce = false;
    shown.clear();
    mgr->playAd(2, [&](bool ok) { plays.push_back(ok); });
    steps(110);
    EXPECT_EQ(plays, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown, (std::vector<std::string>{"show 12", "hide 12"}));
}

class NotificationTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        auto& s = PlatformHooks::get();
        s.phyFullNoticeOpen = []() -> std::optional<bool> { return true; };
        s.phyGetNoticeOpen = []() -> std::optional<bool> { return true; };
        s.maxPhysical = [this]() -> std::optional<int32_t> { return maxPhy; };
        s.mealTimes = [] { return std::vector<std::vector<int32_t>>{{12, 0, 0}, {18, 30, 0}}; };
        Global::gameState = GameState::GAMING;
    }
    void TearDown() override {
        Global::gameState = GameState::LOADING;
        Application::setPlatform(RuntimePlatform::Android);
        Application::setVersionCode(62);
        ChannelFixture::TearDown();
    }
    // Writes an add_notify call as id@seconds/repeat, so "2@43200/1" is notice 2 at 43200 seconds
    // with repeat value 1. The argument at index 1 is left out.
    std::vector<std::string> scheduled() {
        std::vector<std::string> out;
        for (const auto& c : activity().calls()) {
            if (c.method == "add_notify") {
                out.push_back(std::to_string(std::get<int32_t>(c.args[0])) + "@" +
                              std::to_string(std::get<int32_t>(c.args[2])) + "/" +
                              std::to_string(std::get<int32_t>(c.args[3])));
            }
        }
        return out;
    }
    int32_t maxPhy = 30;
};

TEST_F(NotificationTest, LeavingARunningGameSchedulesTheNotices) {
    // Ten missing points take 3600 seconds, so one point takes 360. The meals at 12:00 and 18:30
    // give 12 * 3600 = 43200 and 18 * 3600 + 30 * 60 = 66600.
    NotificationManager::Instance().ApplicationPauseHook(true);
    // 10 below the maximum: full in 3600 s; meals at 43200 and 66600 daily; the weekly guild war.
    EXPECT_EQ(scheduled(), (std::vector<std::string>{"1@3600/0", "2@43200/1", "3@66600/1", "6@6064800/2"}));
    activity().clearCalls();
    maxPhy = 20; // already full
    NotificationManager::Instance().ApplicationExitHook();
    // With nothing left to refill, notice 1 is left out and the first meal moves to the front.
    // Leaving by exit schedules notices as a pause does.
    EXPECT_EQ(scheduled().front(), "2@43200/1");
    NotificationManager::Instance().ApplicationPauseHook(false);
    EXPECT_EQ(activity().calls().back().method, "reset_notify");
    // On the login screen nothing is scheduled or cleared.
    activity().clearCalls();
    Global::gameState = GameState::LOGIN;
    NotificationManager::Instance().ApplicationPauseHook(true);
    NotificationManager::Instance().ApplicationPauseHook(false);
    EXPECT_TRUE(activity().calls().empty());
}

TEST_F(NotificationTest, ThePushTokenIsRegisteredOnceOnTheStoreEditionOnly) {
    configure("SETTING", "CONFIG_OF_PUSH_SERVER_URL", "https://push.test");
    configure("SETTING", "CONFIG_OF_CHANNEL_NAME", "demo");
    activity().respond("checkPlayServices", NativeValue(true));
    activity().respond("get_gcm_token", NativeValue(std::string("tok")));
    web->respondText("https://push.test/*", "ok");
    auto& n = NotificationManager::Instance();
    // The conditions are tried one after another: the default channel and then version 61 on the
    // store edition send nothing, version 62 sends, and the repeated call adds no second request.
    n.trySendToken(); // the default channel
    PlatformManager::Instance().install(PlatformManager::makeAdapter("googleplay"));
    Application::setVersionCode(61);
    n.trySendToken();
    EXPECT_TRUE(web->requests().empty());
    Application::setVersionCode(62);
    n.trySendToken();
    n.trySendToken();
    steps(3);
    ASSERT_EQ(web->requests().size(), 1u);
    // The expected address is built by the same signing code, so the test pins the operation and
    // its parameters and not the signature itself. The clock must read the same here as when the
    // token was sent.
    const std::string time = std::to_string(TimeUtils::GetTime());
    EXPECT_EQ(urls()[0],
              SignedRequests::url(
                  SignedOp::PushRegister, "https://push.test",
                  {{"account", "acc-1"}, {"token", "tok"}, {"type", "1"}, {"time", time}, {"channel", "demo"}}));
}

TEST_F(NotificationTest, TheDeviceReportCarriesNoIdentifiersAndGoesOutOncePerRun) {
    configure("SETTING", "CONFIG_OF_UPLOAD_DEVICE_URL", "https://acc.test/device/report");
    activity().respond("get_imei", NativeValue(std::string("356938035643809")));
    // A failed try moves on to the next host, from acc to acc2 to acc3. The waits are cut to 0.1
    // seconds so that 10 steps cover all three tries.
    DeviceUtils::retry = RetryPolicy{3, 0.1f, 0.1f};
    web->fail("https://acc.test/*", "refused");
    web->fail("https://acc2.test/*", "refused");
    web->respondText("https://acc3.test/*", "ok");
    DeviceUtils::uploadDeviceInfo("u1");
    steps(10);
    auto all = urls();
    ASSERT_EQ(all.size(), 3u);
    // imei stays empty although the activity is scripted to answer get_imei; the account is the
    // only field with a value.
    EXPECT_EQ(all[0], "https://acc.test/device/report?idfa=&imei=&adid=&androidid=&serial=&account=u1");
    EXPECT_EQ(all[2].rfind("https://acc3.test/", 0), 0u);
    EXPECT_TRUE(DeviceUtils::isUpload);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("update_device_info_keyu1"));
    DeviceUtils::uploadDeviceInfo("u1");
    // isUpload blocks further reports in the same run, even for another account such as u2.
    DeviceUtils::uploadDeviceInfo("u2");
    steps(3);
    EXPECT_EQ(urls().size(), 3u);
    // A later run finds the mark and reports nothing.
    DeviceUtils::isUpload = false;
    // The stored key ends in the account name, here u1. Finding it sets isUpload again without a
    // request.
    DeviceUtils::uploadDeviceInfo("u1");
    EXPECT_TRUE(DeviceUtils::isUpload);
    EXPECT_EQ(urls().size(), 3u);
}

} // namespace
} // namespace kt
