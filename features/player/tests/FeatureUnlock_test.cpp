// The feature gate: the open rule, the server's closed list, the window gate, the new-function
// check and its window.
#include "features/player/tests/PlayerTestSupport.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"
#include "features/player/NewFuncWnd.h"
#include "net/HostUtil.h"
#include "protocol/frame_function_ctrl.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives the feature gate through the inputs the game gives it: a small feature table, a lord or
// main building level, the server's closed-list messages and the level range passed to
// CheckNewfunc. What comes out is read from the windows that opened, the floating tips, the log,
// and the hooks and triggers the base fixture records. Opening and closing a window takes frames,
// so the tests run some before they look at one. Config values, the last market request and the
// application state are static, and TearDown puts them back after each test.
class FeatureUnlockTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // 10-13: lord levels 10-13 (13 not announced, 11 needs the city); 20: main building level 5.
        tables.feed(R"({"funcopen_proto": {
            "10": {"id": "10", "funcname": "Ten", "open_type": 1, "level": 10, "isneedwnd": 1, "resname": "sp10",
                   "tips": "Reach level 10", "buildingtype": 7},
            "11": {"id": "11", "funcname": "Eleven", "open_type": 1, "level": 11, "isneedwnd": 1, "isneedmaincity": 1},
            "12": {"id": "12", "funcname": "Twelve", "open_type": 1, "level": 12, "isneedwnd": 1, "tips": "Task"},
            "13": {"id": "13", "funcname": "Team", "open_type": 1, "level": 12, "isneedwnd": 0},
            "20": {"id": "20", "open_type": 2, "level": 5, "tips": "Main building 5"},
            "28": {"id": "28", "open_type": 1, "level": 30, "isneedwnd": 1}
        }})");
    }
    void TearDown() override {
        // These statics outlive the fixture: a market address or an opened page left here would be
        // seen by the next test. The base is torn down last, in the reverse of the order in SetUp.
        ConfigFileParser::Instance().clear();
        UtilsGame::lastMarketReqUrl.clear();
        engine::Application::reset();
        PlayerTest::TearDown();
    }
    FunctionOpenManager& gate() { return Global::use<FunctionOpenManager>(); }
    // The store-page invitation, shown by its feature's announcement once the store service is
    // offered. The level's new-feature window opens over it; the player closes that one first.
    BaseWnd* openStoreInvitation() {
        // The hook has to answer true before the check runs, since CheckNewfunc is what brings the
        // invitation up. The result is null when no invitation opened, so callers assert it before
        // they use it.
        PlayerHooks::get().getGoogleActivityIsOpen = [] { return true; };
        gate().CheckNewfunc(29, 30);
        frames(3);
        closeNewFeatures();
        return pw->getWndByname(WndNameDefine::NEW_GOOGLE_OPEN_NAME);
    }
    // The player closes the level's new-feature window, when it shows, with its close button.
    void closeNewFeatures() {
        // No window is a normal case and passes quietly. When there is one, three frames let the
        // close finish before the expectation looks.
        if (BaseWnd* news = pw->getWndByname(WndNameDefine::NEW_FUNC_OPEN_NAME)) {
            release(news->gameObject()->findChild("btnClose"));
            frames(3);
            EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_FUNC_OPEN_NAME));
        }
    }
    std::vector<std::string> tips() {
        // Reading empties the queue, so a second call returns only tips queued since the first.
        // The table-driven cases depend on this: a tip left by one case would otherwise fail the
        // next.
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    void closeList(std::vector<int32_t> ids) {
        // Goes in as a server message and not as a direct write to the gate, so the message
        // handler is tested too. An empty list is sent as well, which lets each case state its own
        // closed features.
        qz_net::function_ctrl_init_s2c m;
        m.close_keys = std::move(ids);
        receive(m);
    }
};

// Each row sets all three inputs, and the one that should not matter gets a misleading value:
// feature 10 stays locked at lord 9 although the building is 99, and feature 20 at building 4
// although the lord is 99. The level bound is inclusive, so 10 at lord 10 is open. A closed id
// wins over a level that is reached, and then flies the general tip instead of the row's own.
TEST_F(FeatureUnlockTest, TheOpenRuleFollowsItsLevelAndTheServersClosedList) {
    struct Case {
        int32_t id;
        int16_t lord;
        int32_t building;
        std::vector<int32_t> closed;
        bool open;
        const char* tip; // flown by checkandFlyTip when locked
    };
    const Case cases[] = {
        {10, 9, 99, {}, false, "Reach level 10"},
        {10, 10, 0, {}, true, ""},
        {10, 10, 0, {10}, false, "This feature is not available yet."},
        {20, 99, 4, {}, false, "Main building 5"},
        {20, 1, 5, {}, true, ""},
        {20, 1, 5, {20}, false, "This feature is not available yet."},
        // No row: open (a content gap must not lock a window for good), logged.
        {77, 1, 0, {}, true, ""},
    };
    for (const Case& c : cases) {
        setLordLevel(c.lord);
        mainBuildingLevel = c.building;
        closeList(c.closed);
        // The call both answers and queues the tip, so the tips must be read after it and only one
        // call is made for each case.
        EXPECT_EQ(gate().checkandFlyTip(c.id), c.open) << c.id << " at lord " << c.lord;
        const std::vector<std::string> flown = tips();
        if (c.open) {
            EXPECT_TRUE(flown.empty()) << c.id;
        } else {
            EXPECT_EQ(flown, std::vector<std::string>{c.tip}) << c.id;
        }
    }
    EXPECT_NE(logText().find("funcopen_proto has no row 77; the feature is taken as open"), std::string::npos);
}

// Adding 4, which is already closed, changes nothing, while 5 is appended: {3, 4} becomes {3, 4,
// 5}. Deleting 4 keeps the order of the rest, and the reinit drops what was there, leaving {9}
// alone.
TEST_F(FeatureUnlockTest, ControlMessagesKeepOneEntryPerClosedFeature) {
    closeList({3, 4});
    qz_net::function_ctrl_add_close_s2c add;
    add.close_key = 4;
    receive(add);
    add.close_key = 5;
    receive(add);
    EXPECT_EQ(gate().serverCloseFuncs(), (std::vector<int32_t>{3, 4, 5}));
    qz_net::function_ctrl_delete_close_s2c del;
    del.close_key = 4;
    receive(del);
    EXPECT_EQ(gate().serverCloseFuncs(), (std::vector<int32_t>{3, 5}));
    qz_net::function_ctrl_reinit_s2c re;
    re.close_keys = {9};
    receive(re);
    EXPECT_EQ(gate().serverCloseFuncs(), std::vector<int32_t>{9});
}

TEST_F(FeatureUnlockTest, EveryWindowOpeningPassesTheGateOfItsFeature) {
    const std::string task(WndNameDefine::TASK_WND_NAME); // feature 12
    registerWnd(task);
    registerWnd(std::string(WndNameDefine::CHAT_WND));
    // Level 11 is one short of feature 12, so the task window is refused with its row's tip while
    // the chat window, tried at the same level, opens.
    setLordLevel(11);
    EXPECT_EQ(openWnd(task), nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{"Task"});
    EXPECT_NE(openWnd(WndNameDefine::CHAT_WND), nullptr);
    setLordLevel(12);
    EXPECT_NE(openWnd(task), nullptr);
    // A building name the gate does not know counts as open, in line with the rule for a feature
    // without a row.
    EXPECT_TRUE(gate().checkBuildCanopenandFly("NoSuchBuilding"));
}

// The old level is excluded and the new one included: from 9 to 12 the rows at levels 10, 11, 12
// and 12 match. The city hook gets all four ids, but the window gets only those whose isneedwnd is
// 1, so 13 is missing from it.
TEST_F(FeatureUnlockTest, ALevelUpAnnouncesTheNewLordLevelFeaturesInTableOrder) {
    std::vector<int32_t> toCity;
    PlayerHooks::get().OnNewFuncOpenIds = [&](const std::vector<int32_t>& ids) { toCity = ids; };
    gate().CheckNewfunc(9, 12);
    EXPECT_EQ(toCity, (std::vector<int32_t>{10, 11, 12, 13}));
    frames(3);
    auto* wnd = dynamic_cast<NewFuncWnd*>(pw->getWndByname(WndNameDefine::NEW_FUNC_OPEN_NAME));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->funcIds(), (std::vector<int32_t>{10, 11, 12}));
    ASSERT_EQ(wnd->cells().size(), 3u);
    std::vector<float> xs;
    for (auto& c : wnd->cells()) {
        xs.push_back(c->transform()->localPosition().x);
    }
    // The cells stand 300 apart and centred on zero, so three of them lie at -300, 0 and 300. A
    // single cell lies at 0, as the last window test checks.
    EXPECT_EQ(xs, (std::vector<float>{-300.0f, 0.0f, 300.0f}));
    EXPECT_EQ(wnd->cells()[0]->findChild("namenode/Label")->GetComponent<engine::ui::UILabel>()->text(), "Ten");
    EXPECT_TRUE(wnd->m_closeBtn->activeSelf());
    EXPECT_EQ(seen, std::vector<std::string>{"trigger 2 NewFunctionWnd_10"});

    // Go: the first feature needs no city, so the camera moves and the trigger fires at once.
    seen.clear();
    int moved = 0;
    PlayerHooks::get().MoveToMaxLevelBuild = [&](int32_t type) { moved = type; };
    // Counted before the click, because opening the window may already have stopped the guide.
    // Only the difference of one belongs to the button.
    const size_t stops = callsLike("guide.stop").size();
    click(wnd->m_goBtn.get());
    EXPECT_EQ(moved, 7);
    EXPECT_EQ(seen, std::vector<std::string>{"trigger 4 10"});
    EXPECT_EQ(callsLike("guide.stop").size(), stops + 1);
    frames(20);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_FUNC_OPEN_NAME));
}

TEST_F(FeatureUnlockTest, InBattleTheAnnouncementWaitsForTheSceneChangeAndGoReturnsToTheCityFirst) {
    inBattle = true;
    PlayerHooks::get().getGoogleActivityIsOpen = [] { return true; };
    // Starting from 10 leaves feature 10 out, since the old level is excluded. Up to 30 the
    // window's ids are 11, 12 and 28, which makes 11 the first one, and the Go button acts on the
    // first.
    gate().CheckNewfunc(10, 30);
    frames(3);
    // One scene-change callback waits at a time: the announcement, registered last, replaced the
    // store-page window.
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_FUNC_OPEN_NAME));
    ASSERT_TRUE(sceneChange);
    inBattle = false;
    // Moved out before it runs, so that the callback does not sit in the slot while it is being
    // called and may fill that slot again without destroying itself.
    auto pending = std::move(sceneChange);
    pending();
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_GOOGLE_OPEN_NAME));
    auto* wnd = dynamic_cast<NewFuncWnd*>(pw->getWndByname(WndNameDefine::NEW_FUNC_OPEN_NAME));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->funcIds(), (std::vector<int32_t>{11, 12, 28}));

    // Feature 11 needs the city and the scene is not the city: back first, the trigger after.
    seen.clear();
    bool back = false;
    PlayerHooks::get().backToMainCity = [&](bool) { back = true; };
    click(wnd->m_goBtn.get());
    EXPECT_TRUE(back);
    // Nothing may fire yet: the hook only asked for the city, and the trigger waits in the
    // scene-change callback that is run by hand below.
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(sceneChange);
    sceneChange();
    EXPECT_EQ(seen, std::vector<std::string>{"trigger 4 11"});
}

TEST_F(FeatureUnlockTest, TheStorePageFeatureInvitesThePlayerWhenTheStoreServiceIsOffered) {
    int favours = 0;
    std::vector<int32_t> tipTypes;
    PlayerHooks::get().send_socially_google_favor_c2s = [&] { ++favours; };
    PlayerHooks::get().updateTipVisible = [&](int32_t t) { tipTypes.push_back(t); };
    // The level is the same as in the later, successful call, so the missing store service is the
    // only difference. The level's own new-feature window still opens and has to be closed before
    // the next check.
    gate().CheckNewfunc(29, 30); // no store service: no invitation
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_GOOGLE_OPEN_NAME));
    closeNewFeatures();

    // No market-link service answers here: the configured page opens directly.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL",
                                          "https://store.ketravo.example/market");
    BaseWnd* invite = openStoreInvitation();
    ASSERT_TRUE(invite);
    EXPECT_EQ(tipTypes, std::vector<int32_t>{8});
    click(invite->gameObject()->findChild("gobtn"));
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://store.ketravo.example/market");
    EXPECT_EQ(favours, 1);
    frames(20);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_GOOGLE_OPEN_NAME));
}

TEST_F(FeatureUnlockTest, AStorePageThatDidNotOpenIsNotReportedAndTheInvitationStillCloses) {
    int favours = 0;
    PlayerHooks::get().send_socially_google_favor_c2s = [&] { ++favours; };
    struct Case {
        const char* market; // CONFIG_OF_MARKET_URL
        const char* why;
    };
    const Case cases[] = {
        {"", "no store address and no store app"},
        {"http://store.ketravo.example/market", "a plain-http page"},
    };
    for (const Case& c : cases) {
        ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL", c.market);
        // The last request address is static and would carry over from the first case to the
        // second.
        UtilsGame::lastMarketReqUrl.clear();
        BaseWnd* invite = openStoreInvitation();
        ASSERT_TRUE(invite) << c.why;
        click(invite->gameObject()->findChild("gobtn"));
        // Neither case may open a page, so the last opened address stays empty through both, and
        // the favour count stays at zero.
        EXPECT_EQ(engine::Application::lastOpenedUrl(), "") << c.why;
        EXPECT_EQ(favours, 0) << c.why;
        frames(20);
        EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_GOOGLE_OPEN_NAME)) << c.why;
    }
}

TEST_F(FeatureUnlockTest, AStoreServiceThatNeverAnswersEndsInOneAnswerAndNoFavour) {
    int favours = 0;
    PlayerHooks::get().send_socially_google_favor_c2s = [&] { ++favours; };
    // The market-link service through the web loader, its host moving on as the launcher wires it.
    auto web = std::make_shared<engine::FakeWebTransport>();
    engine::WebRequests::setTransport(web);
    engine::GameObject::Create("Loader")->AddComponent<WWWLoader>();
    Services<UtilsGame::StoreLinkServices>::get().fetchUrl = [](const std::string& service, const std::string& last) {
        return HostUtilInternal::fetchUrl(service, last);
    };
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL",
                                          "https://store.ketravo.example/market?g=1");
    web->fail("https://store.ketravo.example/market*", "connection refused");
    BaseWnd* invite = openStoreInvitation();
    ASSERT_TRUE(invite);
    click(invite->gameObject()->findChild("gobtn"));
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::NEW_GOOGLE_OPEN_NAME)) << "the invitation goes at once";
    // 600 frames of 100 ms give a minute of virtual time, enough for every retry to run out. The
    // request count must then equal the configured number of attempts, no more and no fewer.
    frames(600, 100);
    EXPECT_EQ(web->requests().size(), static_cast<size_t>(UtilsGame::marketRetry.attempts));
    EXPECT_EQ(favours, 0);
    const std::string log = logText();
    const std::string told = "GoogleOpenWnd: no store page opened; the favour is not reported";
    ASSERT_NE(log.find(told), std::string::npos) << log;
    // The second search starts one character after the first match, so it finds only a repeated
    // message. That is how the test proves that several failed attempts end in a single answer.
    EXPECT_EQ(log.find(told, log.find(told) + 1), std::string::npos) << "answered more than once";

    // A service that answers: the favour is reported once the page it names opened.
    web->respondText("https://store.ketravo.example/market*",
                     R"j({"type":2,"url":"https://store.ketravo.example/page"})j");
    invite = openStoreInvitation();
    ASSERT_TRUE(invite);
    click(invite->gameObject()->findChild("gobtn"));
    frames(10, 100);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://store.ketravo.example/page");
    EXPECT_EQ(favours, 1);
}

TEST_F(FeatureUnlockTest, FeaturesThatMustBeTakenHideTheCloseButton) {
    // The id is handed straight to the window, without CheckNewfunc, so the table's announcement
    // flag plays no part here.
    pw->open(WndNameDefine::NEW_FUNC_OPEN_NAME, {std::vector<int32_t>{FunctionOpenDefine::FUNCTION_OPEN_ID_TEAM}});
    frames(3);
    auto* wnd = dynamic_cast<NewFuncWnd*>(pw->getWndByname(WndNameDefine::NEW_FUNC_OPEN_NAME));
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->m_closeBtn->activeSelf());
    ASSERT_EQ(wnd->cells().size(), 1u);
    EXPECT_EQ(wnd->cells()[0]->transform()->localPosition().x, 0.0f);
}

TEST_F(FeatureUnlockTest, TipSourcesAndGuideTargetsAnswerNoneUntilAFeatureRegisters) {
    EXPECT_FALSE(TipSources::getTipVisible("TaskTip"));
    // Declared outside the block because the source captures it by reference and must not outlive
    // it.
    bool on = true;
    {
        engine::Connection c = TipSources::add("TaskTip", [&] { return on; });
        EXPECT_TRUE(TipSources::getTipVisible("TaskTip"));
        // A later registration replaces the first; cutting the first leaves it.
        engine::Connection c2 = TipSources::add("TaskTip", [] { return false; });
        // The connection of a replaced source must not remove its successor. Leaving the block
        // then cuts the second one too, after which the name has no source at all.
        c.disconnect();
        EXPECT_TRUE(TipSources::has("TaskTip"));
        EXPECT_FALSE(TipSources::getTipVisible("TaskTip"));
    }
    EXPECT_FALSE(TipSources::has("TaskTip"));
    // A source that throws reads as not visible and its message goes to the log, so one broken
    // feature cannot stop whoever asks for the tip.
    engine::Connection bad = TipSources::add("MailTip", []() -> bool { throw std::runtime_error("no mail box"); });
    EXPECT_FALSE(TipSources::getTipVisible("MailTip"));
    EXPECT_NE(logText().find("no mail box"), std::string::npos);

    using T = GuideTargets::AreaType;
    EXPECT_EQ(GuideTargets::find(T::FROMWIGIT, "bgsp/btn"), nullptr);
    engine::GameObject* target = engine::GameObject::Create("target");
    engine::Connection g =
        GuideTargets::add(T::FROMWIGIT, [&](const std::string& p) { return p == "bgsp/btn" ? target : nullptr; });
    // Finders are kept by area type: the same path finds the target under the type it was added
    // for and null under another. A path the finder does not know gives null as well.
    EXPECT_EQ(GuideTargets::find(T::FROMWIGIT, "bgsp/btn"), target);
    EXPECT_EQ(GuideTargets::find(T::FROMWIGIT, "other"), nullptr);
    EXPECT_EQ(GuideTargets::find(T::BATTLE_UI, "bgsp/btn"), nullptr);
}

} // namespace
} // namespace kt
