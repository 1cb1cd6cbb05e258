// Achievements: the display order and the feature pick of a group, what the server's list changes
// keep and replace, where a claimed reward shows, and the store's game service behind its gate
// (edition, store flows) with its sign-in, unlocks and leaderboard score.
#include "features/achievements/AchievementManager.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "features/achievements/tests/AchievementTestSupport.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "platform/AndroidBridge.h"
#include "platform/Facebook.h"
#include "platform/PlatformBase.h"
#include "platform/PlatformManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ac;

// Keeps the list order, so an order can be checked against one vector literal and a failure prints
// plain ids instead of pointers.
std::vector<int32_t> ids(const std::vector<AchievementVoPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& v : list) {
        out.push_back(v->p_protoId);
    }
    return out;
}

// Completes Google sign-in with the text the test sets, and lets the native side answer signed
// in from then on.
class SignInChannel : public PlatformBase {
public:
    // The native answer is set before loginComplete runs, so code inside the completion that asks
    // isLogin already sees the new state. With signsIn false the account text still arrives, but
    // the service goes on answering signed out.
    void google_login(TextCallback loginComplete) override {
        ++logins;
        if (signsIn) {
            AndroidBridge::fakeActivity()->respond("isLogin", NativeValue(int32_t{1}));
        }
        loginComplete(account);
    }
    // Neither empty nor "0", the two texts that the sign-in failure test expects to be refused.
    std::string account = "ann@mail#g-1";
    bool signsIn = true;
    // Lets a test show that a path started no sign-in at all, which the native call list alone
    // would not tell.
    int logins = 0;
};

// Runs the manager against fed tables, a fake native activity and a fake sign-in channel. Server
// messages go in through receive, and the results are read from the manager, from the recorded
// native calls or from the window open arguments.
class AchievementTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Group 1: 101-103; group 2: 201; group 3 (feature ranks in brackets): 301 [2], 302 [1],
        // 303 [1], 304 [0]. 501 and 502 carry store achievement ids.
        tables.feed(R"({"achieve_proto": {
          "101": {"show_type": 1, "show_index": 3, "show_feature": 0},
          "102": {"show_type": 1, "show_index": 1, "show_feature": 0},
          "103": {"show_type": 1, "show_index": 5, "show_feature": 0},
          "201": {"show_type": 2, "show_index": 1, "show_feature": 0},
          "301": {"show_type": 3, "show_index": 2, "show_feature": 2},
          "302": {"show_type": 3, "show_index": 1, "show_feature": 1},
          "303": {"show_type": 3, "show_index": 3, "show_feature": 1},
          "304": {"show_type": 3, "show_index": 4, "show_feature": 0},
          "501": {"show_type": 1, "show_index": 9, "google_achieve_id": "store-a"},
          "502": {"show_type": 1, "show_index": 9, "google_achieve_id": "store-b"},
          "503": {"show_type": 1, "show_index": 9, "google_achieve_id": ""}
        }})");
        // The platform fakes are reset before the channel and the manager are installed, so
        // neither starts with an answer or a call left by an earlier test.
        AndroidBridge::resetForTests();
        FaceBookUtil::resetForTests();
        channel = std::make_shared<SignInChannel>();
        PlatformManager::Instance().install(channel);
        Global::install<AchievementManager>();
        setLordLevel(1);
    }
    // Puts back the process-wide state that the tests change. Version 62 lies below the 67 that
    // opens the service gate, so a following test finds the gate closed unless it calls
    // supported(). The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        engine::Application::setVersionCode(62);
        ConfigFileParser::Instance().clear();
        FaceBookUtil::resetForTests();
        PlatformManager::Instance().resetForTests();
        AndroidBridge::resetForTests();
        PlayerTest::TearDown();
    }
    AchievementManager& mgr() { return *Global::get<AchievementManager>(); }
    // Goes through the init message instead of writing into the data, so the handler is exercised
    // too. Each call replaces the whole stored list.
    void init(std::vector<qz_net::ac> list) {
        qz_net::achieve_init_s2c m;
        m.achieves = std::move(list);
        receive(m);
    }
    FakeActivity& native() { return *AndroidBridge::fakeActivity(); }
    // 67 is the version at which the gate test finds the service open; at 66 it is still closed.
    void supported() { engine::Application::setVersionCode(67); }
    // Shared with PlatformManager: the test keeps its own pointer to change account and signsIn
    // between calls and to read logins.
    std::shared_ptr<SignInChannel> channel;
};

// In the first case the show indexes are 3, 1 and 5 for 101, 102 and 103. By index alone 103 would
// be last, but its state 1 makes it claimable and puts it first, giving 103, 102, 101. In the
// second case 302 and 303 share rank 1 and 302 is stored earlier, so it leads; claimable 304
// follows, then 301 and 303 by index. Rank 0 means the row is no candidate for the feature.
TEST_F(AchievementTest, DisplayOrderPutsTheFeatureFirstThenTheClaimableThenByShowIndex) {
    struct Case {
        const char* what;
        std::vector<qz_net::ac> stored;
        int32_t group;
        std::vector<int32_t> display;
        int32_t feature; // 0: none
    };
    const Case cases[] = {
        {"a claimable achievement with a large show index sorts above the running ones",
         {ac(101), ac(102), ac(103, 1)},
         1,
         {103, 102, 101},
         0},
        {"the smallest feature rank leads; of two equal ranks the earlier stored one",
         {ac(301), ac(302), ac(303), ac(304, 1)},
         3,
         {302, 304, 301, 303},
         302},
        {"stored the other way round, the other of the equal ranks is the feature",
         {ac(303), ac(302)},
         3,
         {303, 302},
         303},
        {"a later entry with a larger rank does not replace the choice", {ac(302), ac(301, 1)}, 3, {302, 301}, 302},
        {"no row: in no group", {ac(999, 1), ac(102)}, 1, {102}, 0},
        {"another group's entries are left out", {ac(201, 1), ac(102)}, 1, {102}, 0},
    };
    for (const Case& c : cases) {
        // Replaces the list of the previous case, so the cases do not add up and their order does
        // not matter.
        init(c.stored);
        EXPECT_EQ(ids(mgr().getDisplayAchieveTaskData(c.group)), c.display) << c.what;
        const AchievementVoPtr feature = mgr().getFeatureAchieveTask(c.group);
        // A null pick is mapped to 0 to match the table's mark for no feature.
        EXPECT_EQ(feature ? feature->p_protoId : 0, c.feature) << c.what;
        if (feature) {
            EXPECT_TRUE(feature->p_isFeature) << c.what << ": the pick is flagged";
        }
        // The ordered list is the same order without the feature step.
        std::vector<int32_t> ordered = ids(mgr().getOrderedAchieveTaskData(c.group));
        // Compared only where no feature is expected, since a feature can move an entry. In the
        // second case claimable 304 would lead without the feature step, while the display starts
        // with 302.
        if (c.feature == 0) {
            EXPECT_EQ(ordered, c.display) << c.what;
        }
    }
}

// A group counts as finished when no stored entry with a table row belongs to it. Group 3 is
// therefore finished from the start, although 999 is stored and claimable.
TEST_F(AchievementTest, GroupAnswersForButtonsAndRedDots) {
    init({ac(101), ac(201, 1), ac(999, 1)});
    EXPECT_FALSE(mgr().getIsFinishAchieve(1));
    EXPECT_FALSE(mgr().getTipVisible(1)) << "a running achievement lights nothing";
    EXPECT_TRUE(mgr().getIsHavecangetReward(2));
    EXPECT_TRUE(mgr().getIsFinishAchieve(3)) << "an entry without a row counts for no group";
    EXPECT_FALSE(mgr().getIsHavecangetReward(3));
    const std::string key(MainUIDefine::ACHIEVEBTN);
    // The button key answers whether the main screen shows the button, the plain key whether its
    // red dot is lit. Running 101 keeps the button up without a dot, and claimable 201 of group 2
    // does not light it.
    EXPECT_TRUE(TipSources::getTipVisible(MainUITipKeys::button(key)));
    EXPECT_FALSE(TipSources::getTipVisible(key));

    // The last group-1 achievement goes: the main screen's button hides.
    qz_net::achieve_delete_s2c del;
    del.protoid = 101;
    receive(del);
    EXPECT_TRUE(mgr().getIsFinishAchieve(1));
    EXPECT_FALSE(TipSources::getTipVisible(MainUITipKeys::button(key)));
    del.protoid = 777;
    receive(del); // not stored: nothing changes
    // 201 and 999 remain: an entry without a row is still stored, it is only left out of the group
    // answers.
    EXPECT_EQ(mgr().GetAchieveData().entries().size(), 2u);
}

// Follows one record through update, replacement and reinitialisation. The held pointer is what a
// list item on screen would keep, so the checks tell which messages write into a record and which
// swap it for another.
TEST_F(AchievementTest, ListChangesKeepTheRecordsTheyDoNotReplace) {
    init({ac(101, 0, 1), ac(102, 0, 2)});
    const AchievementVoPtr held = mgr().GetAchieveData().entries()[0];

    // Progress is written into the record itself; unknown ids are ignored.
    qz_net::achieve_update_s2c up;
    up.achieves = {ac(101, 0, 4), ac(888, 1, 9)};
    receive(up);
    // Read through the held pointer and not fetched again, which shows that the update changed the
    // existing record in place.
    EXPECT_EQ(held->p_value, 4);
    EXPECT_EQ(held->p_state, 0);
    EXPECT_EQ(mgr().GetAchieveData().entries().size(), 2u);
    // updateData is called directly because its result, whether some state changed, cannot be seen
    // through the message. Going from value 4 to 5 with state 0 gives false.
    EXPECT_FALSE(mgr().GetAchieveData().updateData({ac(101, 0, 5)})) << "a value alone changes no state";
    // Also sets up the end of the test: the held record now has state 1 and value 5, which it must
    // keep after the reinitialisation.
    EXPECT_TRUE(mgr().GetAchieveData().updateData({ac(101, 1, 5)}));
    EXPECT_TRUE(mgr().getTipVisible(1));

    // A replacement of an achievement that is not stored still appends the new one.
    qz_net::achieve_add_s2c add;
    add.achieves = {ac(103)};
    add.ori_protoid = 555;
    receive(add);
    EXPECT_EQ(ids(mgr().GetAchieveData().entries()), (std::vector<int32_t>{101, 102, 103}));
    // The new entry goes to the end and does not take the place of the one it replaces: 101, 102,
    // 103 without 102 and with 501 appended gives 101, 103, 501.
    add.achieves = {ac(501)};
    add.ori_protoid = 102;
    receive(add);
    EXPECT_EQ(ids(mgr().GetAchieveData().entries()), (std::vector<int32_t>{101, 103, 501}));

    // A reinitialisation makes new records: the one held keeps what it had.
    qz_net::achieve_reinit_s2c re;
    re.achieves = {ac(101, 0, 0)};
    receive(re);
    // Compares pointers, not contents. Both records are for 101, but the new one starts from the
    // message's state 0 and value 0, so a holder of the old one has to fetch the list again to see
    // changes.
    EXPECT_NE(mgr().GetAchieveData().entries()[0], held);
    EXPECT_EQ(held->p_state, 1);
    EXPECT_EQ(held->p_value, 5);
}

// The row's group decides the path: 301 is in group 3 and flies, 101 is in group 1 and opens the
// window. An id without a row, 999, takes the window path as well.
TEST_F(AchievementTest, AQuestBoardRewardFliesAndAnyOtherOpensTheRewardWindow) {
    registerWnd(std::string(WndNameDefine::BOX_REWARD_SUCCESS_WND));
    init({ac(101, 1), ac(301, 1)});
    // The start position is remembered at the request, because the reply carries only the id and
    // the rewards.
    mgr().send_achieve_rewards_c2s(301, engine::Vector3{1.0f, 2.0f, 0.0f});
    EXPECT_EQ(mgr().flyEffectStartPos().x, 1.0f);

    qz_net::achieve_rewards_s2c quest;
    quest.protoid = 301;
    qz_net::rw r;
    r.protoid = 300044;
    r.count = 2;
    quest.rewards = {r, r, r};
    receive(quest);
    // A window may need some frames to open, so an immediate check would pass even if one was on
    // its way. Five frames give a wrong open time to show up.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(openArgs[std::string(WndNameDefine::BOX_REWARD_SUCCESS_WND)].empty());

    for (int32_t id : {101, 999}) {
        qz_net::achieve_rewards_s2c other;
        other.protoid = id;
        other.rewards = {r};
        receive(other);
        // Stops at the first frame in which the window has opened, with five frames as the limit,
        // so a window that never opens fails the assertion below instead of hanging the test.
        for (int i = 0; i < 5 && openArgs[std::string(WndNameDefine::BOX_REWARD_SUCCESS_WND)].empty(); ++i) {
            frame();
        }
        auto& opens = openArgs[std::string(WndNameDefine::BOX_REWARD_SUCCESS_WND)];
        ASSERT_EQ(opens.size(), 1u) << id;
        EXPECT_EQ(argAt<int32_t>(opens[0], 0), 8) << id;
        EXPECT_EQ(argAt<std::vector<qz_net::rw>>(opens[0], 1).size(), 1u) << id;
        // The window is hidden and the record emptied before the next id; otherwise the second
        // pass would see the first opening and could not prove its own.
        pw->hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {});
        frame();
        opens.clear();
    }
}

// The native side answers signed in on purpose, so only the version can be what holds the calls
// back. Ids from the server are stored all the same, and the sign-in question itself is not gated.
TEST_F(AchievementTest, BelowTheServiceVersionOnlyTheSignInStateIsEverAsked) {
    engine::Application::setVersionCode(66);
    native().respond("isLogin", NativeValue(int32_t{1}));
    bool ran = false;
    qz_net::achieve_google_init_s2c g;
    g.google_protoids = {501, 502};
    receive(g);
    qz_net::achieve_google_add_s2c a;
    a.google_protoid = 503;
    receive(a);
    mgr().autoLoginGoogle(true, [&] { ran = true; });
    mgr().achievementShow();
    mgr().leaderboardsShow();
    mgr().updateLeaderboards(9);
    mgr().showVideoOverlay();
    mgr().achievementUploadAll();
    EXPECT_TRUE(mgr().isGoogleLogin());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(mgr().googleAchievementSupport());
    EXPECT_EQ(channel->logins, 0);
    EXPECT_EQ(mgr().googleAchievements(), (std::vector<int32_t>{501, 502, 503}));
    // Goes over each recorded native call instead of counting known names, so a new call that
    // slips past the gate fails here too.
    for (const auto& m : native().methods()) {
        EXPECT_EQ(m, "isLogin");
    }
}

// Every switch is tried at version 67, where the gate would otherwise be open, so a refusal comes
// from that switch and not from the version.
TEST_F(AchievementTest, TheServiceGateFollowsTheEditionAndTheStoreFlows) {
    struct Case {
        const char* what;
        int32_t version;
        const char* switchOn; // a setting of section SETTING set to "1", or none
        bool supported;
    };
    const Case cases[] = {
        {"version 67", 67, nullptr, true},
        {"version 66", 66, nullptr, false},
        {"Facebook switched off", 67, AppConfig::CONFIG_OF_FACEBOOK_CLOSE, false},
        {"MyCard payments", 67, AppConfig::CONFIG_OF_SUPPORT_MYCARD, false},
        {"BluePay payments", 67, AppConfig::CONFIG_OF_SUPPORT_BLUEPAY, false},
        {"ONE store payments", 67, AppConfig::CONFIG_OF_SUPPORT_ONESTORE, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case: a switch left from an earlier row would keep the gate closed and
        // let a later row pass for the wrong reason.
        ConfigFileParser::Instance().clear();
        FaceBookUtil::resetForTests();
        if (c.switchOn) {
            ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, c.switchOn, "1");
        }
        engine::Application::setVersionCode(c.version);
        EXPECT_EQ(mgr().googleAchievementSupport(), c.supported) << c.what;
    }
}

// The score is sent first, while the native side has not yet been told to answer signed in. The
// pages are then opened with the answer 1, and the untouched login counter proves that neither
// part went through the sign-in channel.
TEST_F(AchievementTest, SignedInThePagesOpenAtOnceAndTheScoreGoesEvenSignedOut) {
    supported();
    mgr().updateLeaderboards(12);
    const auto* score = native().last("submitScore");
    ASSERT_TRUE(score) << "the score is submitted without a sign-in";
    EXPECT_EQ(nativeString(score->args.at(0)), AchievementManager::GoogleLeaderBoardId());
    EXPECT_EQ(nativeInt(score->args.at(1)), 12);
    EXPECT_EQ(channel->logins, 0);

    native().respond("isLogin", NativeValue(int32_t{1}));
    mgr().achievementShow();
    mgr().leaderboardsShow();
    EXPECT_EQ(native().count("achievementsShow"), 1u);
    ASSERT_TRUE(native().last("leaderboardsShow"));
    EXPECT_EQ(nativeString(native().last("leaderboardsShow")->args.at(0)), AchievementManager::GoogleLeaderBoardId());
    EXPECT_EQ(channel->logins, 0) << "signed in: no sign-in and no wait";
}

// Covers both moments at which an id can arrive. Heard while signed out it waits in the stored
// list and goes out with the next sign-in; heard while signed in it goes out at once.
TEST_F(AchievementTest, IdsHeardSignedOutAreUnlockedAtTheNextSignIn) {
    supported();
    setLordLevel(7);
    // The level is set in the character data as well as on the lord, so both agree on 7, the score
    // expected after the sign-in.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_LEVEL, int16_t{7});
    qz_net::achieve_google_init_s2c g;
    g.google_protoids = {501, 999};
    receive(g);
    qz_net::achieve_google_add_s2c a;
    a.google_protoid = 502;
    receive(a);
    EXPECT_EQ(native().count("achievementsUnlock"), 0u) << "signed out: only stored";

    bool ran = false;
    mgr().autoLoginGoogle(false, [&] { ran = true; });
    // The fake channel completes inside the call, so the callback has already run and no frame is
    // needed.
    EXPECT_TRUE(ran);
    std::vector<std::string> unlocked;
    // Collects the unlocks in call order, which must follow the stored ids: 501 and then 502, with
    // 999 leaving no gap.
    for (const auto& c : native().calls()) {
        if (c.method == "achievementsUnlock") {
            unlocked.push_back(nativeString(c.args.at(0)));
        }
    }
    EXPECT_EQ(unlocked, (std::vector<std::string>{"store-a", "store-b"})) << "an id without a row is skipped";
    ASSERT_TRUE(native().last("submitScore"));
    EXPECT_EQ(nativeInt(native().last("submitScore")->args.at(1)), 7);

    // Signed in now: an id heard later is unlocked at once.
    native().clearCalls();
    // 501 was already unlocked at the sign-in above and is still sent again; hearing an id is
    // enough to submit it.
    a.google_protoid = 501;
    receive(a);
    EXPECT_EQ(native().count("achievementsUnlock"), 1u);
}

// Both conditions are tested apart: the first two cases have a signed-in service with an unusable
// account text, the third a usable text with a service that stays signed out. Any of them must
// suppress the callback and the score.
TEST_F(AchievementTest, ASignInThatDoesNotGiveAnAccountFails) {
    supported();
    struct Case {
        const char* what;
        std::string account;
        bool signsIn;
    };
    const Case cases[] = {
        {"the account text 0, though the service says signed in", "0", true},
        {"an empty account text", "", true},
        {"signed out after the completion", "ann@mail#g-1", false},
    };
    for (const Case& c : cases) {
        // The channel leaves the answer at 1 after a case with signsIn true, so it goes back to 0
        // here. Without that the next case would start signed in and never reach the sign-in.
        native().respond("isLogin", NativeValue(int32_t{0}));
        native().clearCalls();
        channel->account = c.account;
        channel->signsIn = c.signsIn;
        bool ran = false;
        mgr().autoLoginGoogle(true, [&] { ran = true; });
        EXPECT_FALSE(ran) << c.what;
        EXPECT_EQ(native().count("submitScore"), 0u) << c.what;
    }
}

} // namespace
} // namespace kt
