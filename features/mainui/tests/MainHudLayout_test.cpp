// The main screen on its own layout: node groups per mode and when collapsed, the three button
// layouts, red dots and buttons by tip key, the handlers a layout may bind, the lord card, the
// clock and the flying icons.
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/QuestTipServices.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/player/MessageBox.h"
#include "platform/PlatformManager.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using H = HudNode;

class MainHudLayoutTest : public testing::MainHudTest {
protected:
    void SetUp() override {
        MainHudTest::SetUp();
        MainUIHooks::get().attachMiniChat = [](GameObject& n) -> engine::Behaviour* {
            return n.AddComponent<engine::Behaviour>();
        };
    }
    void TearDown() override {
        QuestTipHooks::reset();
        m_answers.clear();
        PlatformManager::Instance().resetForTests();
        MainHudTest::TearDown();
    }
    void answer(std::string key, bool value) {
        m_answers += TipSources::add(key, [value] { return value; });
    }
    engine::Vector3 pos(GameObject* go) { return go->transform()->localPosition(); }
    GameObject* btn(H g, const char* name) { return screen()->button(g, name); }
    engine::Connections m_answers;
};

TEST_F(MainHudLayoutTest, EachModeSwitchesItsGroups) {
    struct Case {
        int32_t mode;
        H node;
        const char* child;
        bool shown;
    } cases[] = {
        {1, H::ResBar, nullptr, true},        {1, H::CampResBar, nullptr, false},  {1, H::BottomStrip, nullptr, true},
        {1, H::Construct, nullptr, true},     {1, H::Left, "worldMapBtn", true},   {1, H::Left, "backBtn", false},
        {6, H::CampResBar, nullptr, true},    {6, H::ResBar, nullptr, false},      {6, H::Purchase, "actionnode", true},
        {6, H::Purchase, "energynode", true}, {6, H::Purchase, "phynode", false},  {6, H::Camp, nullptr, true},
        {6, H::LeftCamp, nullptr, true},      {6, H::BottomStrip, nullptr, false}, {6, H::Construct, nullptr, false},
        {6, H::EventColumn, nullptr, false},  {3, H::FieldEvent, nullptr, true},   {3, H::CityEvent, nullptr, false},
        {3, H::LordCard, nullptr, false},     {3, H::Left, "backBtn", true},       {3, H::Construct, nullptr, true},
        {2, H::TopRight, nullptr, false},     {2, H::TopLeft, nullptr, false},     {2, H::BottomLeft, nullptr, false},
        {2, H::BottomRight, nullptr, false},  {2, H::BottomStrip, nullptr, false}, {1, H::TopRight, nullptr, true},
        {1, H::BottomRight, nullptr, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(showMode(c.mode));
        GameObject* go = c.child ? hud::node(node(c.node), c.child) : node(c.node);
        ASSERT_TRUE(go) << MainUIWnd::pathOf(c.node);
        EXPECT_EQ(go->activeSelf(), c.shown)
            << "mode " << c.mode << " " << MainUIWnd::pathOf(c.node) << " " << (c.child ? c.child : "");
    }
    // The gold cell is never switched by the modes.
    EXPECT_TRUE(on(hud::node(node(H::Purchase), "glodnode")));
}

TEST_F(MainHudLayoutTest, CollapsingHidesTheCornersAndExpandingShowsThemAfterTheSlide) {
    ASSERT_TRUE(showMode(1));
    screen()->onClickDisPlay(nullptr);
    EXPECT_FALSE(screen()->p_isDisplay);
    for (H n : {H::TopRight, H::TopLeft, H::BottomLeft, H::EventColumn, H::BottomStrip}) {
        EXPECT_FALSE(on(node(n))) << MainUIWnd::pathOf(n);
    }
    EXPECT_TRUE(on(node(H::BottomRight)));
    EXPECT_TRUE(center().isMainUICollapsed());
    EXPECT_EQ(hud::node(node(H::Toggle), "displayBtn/iconsp")->transform()->localEulerAngles().z, 135.0f);

    screen()->onClickDisPlay(nullptr);
    EXPECT_TRUE(screen()->p_isDisplay);
    EXPECT_FALSE(on(node(H::TopLeft))); // still sliding in
    frames(60, 20.0);
    for (H n : {H::TopRight, H::TopLeft, H::BottomLeft, H::EventColumn, H::BottomStrip}) {
        EXPECT_TRUE(on(node(n))) << MainUIWnd::pathOf(n);
    }
    // Collapsing again plays the same slide forward; its end must not expand the screen.
    screen()->onClickDisPlay(nullptr);
    frames(60, 20.0);
    EXPECT_FALSE(on(node(H::TopLeft)));

    // The collapsed state survives a mode change; in the camp the camp group shows, the normal one not.
    ASSERT_TRUE(showMode(6));
    EXPECT_TRUE(on(node(H::Camp)));
    EXPECT_FALSE(on(node(H::Normal)));
}

TEST_F(MainHudLayoutTest, ButtonsCloseTheGapsOfHiddenOnes) {
    // A channel with accounts of its own, whose binding gift is not on offer: no gift button.
    PlatformManager::Instance().curPlatform().NeedAccountSystem = false;
    for (const char* key : {"CrossLimitTip", "FeedBackTip", "GoldEggTip", "LimitPacketTip", "HeroSellBtnTip",
                            "NewGameBtnTip", "SpeedUpGiftTip"}) {
        answer(MainUITipKeys::button(key), true);
    }
    ASSERT_TRUE(showMode(1));
    // Seven event buttons on: rows of six from x = 24 leftwards, the seventh a row lower.
    const struct {
        H group;
        const char* name;
        float x, y;
    } placed[] = {
        {H::CityEvent, "crosslimitBtn", 24, 0}, {H::CityEvent, "feedbackBtn", -62, 0},
        {H::CityEvent, "goldeggBtn", -148, 0},  {H::CityEvent, "limitpacketBtn", -234, 0},
        {H::CityEvent, "herosellBtn", -320, 0}, {H::EventColumn, "newgiftBtn", -406, 0},
        {H::CityEvent, "speedUpBtn", 24, -86},
    };
    for (const auto& p : placed) {
        GameObject* b = btn(p.group, p.name);
        ASSERT_TRUE(on(b)) << p.name;
        EXPECT_EQ(pos(b).x, p.x) << p.name;
        EXPECT_EQ(pos(b).y, p.y) << p.name;
    }
    // Bottom row: every button on in the city (six); the camp hides none of the four fixed ones.
    auto* rowBg = hud::at<engine::ui::UIWidget>(node(H::BottomRow), "bgsp");
    EXPECT_EQ(rowBg->width(), 770);
    widget::show(btn(H::BottomRow, "rideBtn"), false);
    widget::show(node(H::BottomCity), false);
    screen()->reorderRightBottomBottomBtn();
    EXPECT_EQ(rowBg->width(), 770 - 3 * 98);
    EXPECT_EQ(pos(btn(H::BottomRow, "heroBtn")).x, -120.0f - 2 * 104);

    // Right column: task, help, common task, friend; achievements hidden until answered.
    auto* colBg = hud::at<engine::ui::UIWidget>(node(H::RightColumn), "bgsp");
    EXPECT_FALSE(on(btn(H::Normal, "achieveBtn")));
    EXPECT_EQ(colBg->height(), 4 * 70 + 60);
    EXPECT_EQ(pos(btn(H::Normal, "racBtn")).y, 100.0f + 3 * 70);
    widget::show(btn(H::Normal, "helpBtn"), false);
    screen()->reorderRightBottomRightBtn();
    EXPECT_EQ(colBg->height(), 3 * 70 + 60);
    answer(MainUITipKeys::button("AchieveBtnTip"), true);
    widget::show(btn(H::Normal, "helpBtn"), true);
    screen()->UpdateBtnVisible("AchieveBtnTip"); // re-lays the right column
    EXPECT_EQ(colBg->height(), 380);
}

// No part of the screen lies over another's button: the quest tip beside the left column, the
// one-key collect button beside the achievement strip's. Each button takes a tap anywhere on its
// face and does its own thing there.
TEST_F(MainHudLayoutTest, TheLeftColumnAndTheBottomStripTakeTheirTapsAcrossTheirFaces) {
    registerWnd(std::string(WndNameDefine::FOELETTER_WND_NAME));
    answer(MainUITipKeys::button(MainUIDefine::MSGBTN), true);
    int collects = 0;
    int gatherLists = 0;
    auto& h = MainUIHooks::get();
    h.getIsHaveReachBuildingMaxLimitAndNotOver = [] { return true; };
    h.send_building_res_collect_one_key_c2s = [&collects] { ++collects; };
    h.send_league_war_query_self_gather_list_c2s = [&gatherLists] { ++gatherLists; };
    h.showFeatureAchieveTask = [](GameObject&) { return true; };
    // The quest board's tip, with its two tap areas, stands on its node.
    QuestTipHooks::get().attachQuestTip = [](GameObject& n) -> engine::Behaviour* {
        return n.AddComponent<engine::Behaviour>();
    };
    ASSERT_TRUE(showMode(1));
    screen()->UpdateAchieveFeatureTask();
    GameObject* quest = hud::node(node(H::TopLeft), "TaskMainUITip");
    ASSERT_TRUE(on(quest)) << "the quest tip shows beside the column";
    for (const char* area : {"tasksp", "taskbgsp"}) {
        GameObject* a = hud::node(quest, area);
        for (engine::Vector2 at : testing::facePoints(a)) {
            EXPECT_EQ(engine::ui::PlayerTap::aim(a, at).hit, a) << area << " " << at.x << ", " << at.y;
        }
    }
    auto each = [&](GameObject* b, auto acted) {
        ASSERT_TRUE(on(b)) << engine::ui::PlayerTap::pathOf(b);
        ASSERT_EQ(testing::facePoints(b).size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            // Taken afresh for each tap: the letter button bobs.
            ASSERT_TRUE(testing::tapAt(b, testing::facePoints(b)[i], [this] { frame(); }));
            EXPECT_TRUE(acted(i + 1)) << engine::ui::PlayerTap::pathOf(b) << " point " << i;
        }
    };
    const std::string letters(WndNameDefine::FOELETTER_WND_NAME);
    each(btn(H::LeftCity, "msgBtn"), [&](size_t n) {
        frames(3);
        const bool opened = openArgs[letters].size() == n;
        pw->hide(letters, {}); // its own background would take the next tap
        frames(3);
        return opened;
    });
    each(hud::node(node(H::BottomStrip), "OneKeyClooect/collectBtn"),
         [&](size_t n) { return collects == static_cast<int>(n); });
    // The strip's button is the achievement feature's; here only the hit test is seen to reach it.
    GameObject* handle = hud::node(node(H::BottomStrip), "BuildingTaskNodeGo/handleBtn");
    ASSERT_TRUE(handle && handle->activeInHierarchy());
    for (engine::Vector2 at : testing::facePoints(handle)) {
        EXPECT_EQ(engine::ui::PlayerTap::aim(handle, at).hit, handle) << at.x << ", " << at.y;
    }

    ASSERT_TRUE(showMode(6));
    ASSERT_TRUE(on(quest) && quest->activeInHierarchy());
    each(btn(H::LeftCamp, "campbattleBtn"), [&](size_t n) { return gatherLists == static_cast<int>(n); });
}

// The bottom row's background lies under its buttons however many of them show, and ends at the
// screen's right edge.
TEST_F(MainHudLayoutTest, TheBottomRowsBackgroundLiesUnderItsShownButtons) {
    ASSERT_TRUE(showMode(1));
    auto* bg = hud::at<engine::ui::UIWidget>(node(H::BottomRow), "bgsp");
    ASSERT_TRUE(bg);
    GameObject* root = screen()->gameObject();
    auto inRoot = [root](const engine::Vector3& world) { return root->transform()->InverseTransformPoint(world); };
    auto covered = [&](const char* what) {
        const auto b = bg->worldCorners();
        const float left = inRoot(b[0]).x;
        const float right = inRoot(b[2]).x;
        EXPECT_LE(right, 568.5f) << what;
        for (const char* name : {"packBtn", "embattleBtn", "heroBtn", "rideBtn", "treasureBtn", "emailBtn"}) {
            GameObject* b2 = btn(H::BottomRow, name);
            if (!b2 || !b2->activeInHierarchy()) {
                continue;
            }
            const auto c = b2->findComponent<engine::ui::UIWidget>()->worldCorners();
            EXPECT_GE(inRoot(c[0]).x, left) << what << " " << name;
            EXPECT_LE(inRoot(c[2]).x, right) << what << " " << name;
        }
    };
    covered("six buttons");
    widget::show(btn(H::BottomRow, "rideBtn"), false);
    widget::show(node(H::BottomCity), false);
    screen()->reorderRightBottomBottomBtn();
    covered("three buttons");
}

TEST_F(MainHudLayoutTest, RedDotsFollowTheirKeysAndOnlyTheirKeys) {
    ASSERT_TRUE(showMode(2)); // outside the city
    answer("PacketBtnTip", true);
    answer("NewBarTitleTip", true);
    answer("ActivityBtnTip", true);
    answer(std::string(MainUITipKeys::ROLE_EQUIP), true);
    answer("RoleBtnTip", true);

    screen()->UpdataTips("FieldProgressTip", false);
    screen()->UpdataTips("AchieveBtnTip", false);
    EXPECT_FALSE(on(screen()->tipOf(H::BottomRow, "packBtn")));
    screen()->UpdataTips("PacketBtnTip", false);
    EXPECT_TRUE(on(screen()->tipOf(H::BottomRow, "packBtn")));
    screen()->UpdataTips("ActivityBtnTip", false); // the recharge dot also outside the city
    EXPECT_TRUE(on(screen()->tipOf(H::LordCard, "rechargeBtn")));
    screen()->UpdataTips("RoleBtnTip", false);
    EXPECT_TRUE(on(screen()->tipOf(H::BottomRow, "heroBtn", "specialtipsp")));
    EXPECT_FALSE(on(screen()->tipOf(H::BottomRow, "heroBtn"))); // only one of the two hero dots

    ASSERT_TRUE(showMode(1)); // the city plates refresh their dots when built
    GameObject* bar = screen()->getCityUI()->plateOf("jiuguan");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(on(hud::node(bar, "tipsp")));
    EXPECT_FALSE(on(hud::node(screen()->getCityUI()->plateOf("dilao"), "tipsp")));
    screen()->getCityUI()->setTipsVisible("nosuchbuilding", true); // no plate: nothing happens
}

TEST_F(MainHudLayoutTest, ADiscountMarkBobsTenUpFromItsPlaceHoweverOftenItIsRefreshed) {
    answer(std::string(MainUIDefine::GOLDTIP), true);
    ASSERT_TRUE(showMode(1));
    GameObject* mark = hud::node(node(H::Purchase), "glodnode/sale");
    ASSERT_TRUE(on(mark));
    const float rest = 4.0f; // the layout's place of the mark over its cell
    float highest = -1e9f;
    float lowest = 1e9f;
    // Refreshes that come while the mark is up mid-bob, then two whole bobs.
    for (int i = 0; i < 6; ++i) {
        frames(35, 10.0);
        center().UpdataTips(std::string(MainUIDefine::GOLDTIP), false);
    }
    for (int i = 0; i < 200; ++i) {
        frames(1, 10.0);
        highest = std::max(highest, pos(mark).y);
        lowest = std::min(lowest, pos(mark).y);
    }
    EXPECT_NEAR(lowest, rest, 0.5f);
    EXPECT_NEAR(highest, rest + 10.0f, 0.5f);
}

TEST_F(MainHudLayoutTest, TheLuckyWheelReadsLevelsOrPlays) {
    int32_t left = 0;
    auto& h = MainUIHooks::get();
    h.turnTableIsAllFinish = [] { return false; };
    h.turnTableLeftTimes = [&] { return left; };
    h.turnTableNextOpenLevel = [] { return 15; };
    setLordLevel(12);
    ASSERT_TRUE(showMode(3));
    auto* label = hud::at<engine::ui::UILabel>(btn(H::FieldEvent, "zhuanpanBtn"), "btnLb");
    screen()->UpdateBtnVisible("ZhuanPanBtnTip");
    EXPECT_EQ(label->text(), "12/15");
    EXPECT_EQ(label->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_FALSE(on(screen()->tipOf(H::FieldEvent, "zhuanpanBtn")));
    left = 2;
    screen()->UpdateBtnVisible("ZhuanPanBtnTip");
    EXPECT_EQ(label->text(), "Spin!");
    EXPECT_EQ(label->color(), ColorDefine::GREEN);
    EXPECT_TRUE(on(screen()->tipOf(H::FieldEvent, "zhuanpanBtn")));
    // A lord level change rewrites the level label and refreshes the wheel.
    left = 0;
    Global::use<MainLordManager>().getMainLordData()->update(AttrKeyDefine::ATTR_LEVEL, int16_t(13));
    EXPECT_EQ(label->text(), "13/15");
    EXPECT_EQ(hud::at<engine::ui::UILabel>(node(H::LordCard), "levelBgSp/levelLb")->text(), "Lv.13");
}

TEST_F(MainHudLayoutTest, EndedActivitiesHideTheirButtonOnTapAndTheRaceTellsItIsOver) {
    registerWnd("ActivityAccCostGoldWnd");
    registerWnd("RaceWnd");
    // Both activities run when the screen shows; each ends before the player's tap.
    bool feedbackRuns = true;
    m_answers +=
        TipSources::add(MainUITipKeys::button(MainUIDefine::FEEDBACKTIP), [&feedbackRuns] { return feedbackRuns; });
    answer(MainUITipKeys::button(MainUIDefine::RACINGBTN), true);
    ASSERT_TRUE(showMode(1));
    ASSERT_TRUE(on(btn(H::CityEvent, "feedbackBtn")));
    ASSERT_TRUE(on(btn(H::EventColumn, "racBtn")));
    feedbackRuns = false;
    click(btn(H::CityEvent, "feedbackBtn"));
    EXPECT_FALSE(on(btn(H::CityEvent, "feedbackBtn")));
    MainUIHooks::get().racingIsOver = [] { return true; };
    click(btn(H::EventColumn, "racBtn"));
    frames(3);
    EXPECT_TRUE(openArgs["RaceWnd"].empty());
    EXPECT_TRUE(openArgs["ActivityAccCostGoldWnd"].empty());
}

TEST_F(MainHudLayoutTest, TheHandlersALayoutMayBindOpenTheirPlacesAndTheExitAsksFirst) {
    using Handler = void (MainUIWnd::*)(GameObject*);
    const std::pair<Handler, const char*> opens[] = {
        {&MainUIWnd::onClickChat, "ChatWnd"},
        {&MainUIWnd::onPromote, "PromoteWnd"},
        {&MainUIWnd::onExChange, "ExchangeWnd"},
        {&MainUIWnd::onClickActivity, "ActivityWanderFulWnd"},
        {&MainUIWnd::onClickFirstCharge, "NewLimitChargeWnd"},
    };
    for (const auto& [handler, name] : opens) {
        registerWnd(name);
    }
    int worldMaps = 0;
    MainUIHooks::get().openWorldscene = [&worldMaps] { ++worldMaps; };
    std::vector<bool> exits;
    MainUIHooks::get().exitGame = [&exits](bool proactive) { exits.push_back(proactive); };
    ASSERT_TRUE(showMode(1));
    for (const auto& [handler, name] : opens) {
        (screen()->*handler)(nullptr);
        frames(3);
        EXPECT_EQ(openArgs[name].size(), 1u) << name;
    }
    screen()->onGoField(nullptr);
    EXPECT_EQ(worldMaps, 1);

    screen()->onExitGame(nullptr);
    MessageBox* box = nullptr;
    for (int i = 0; i < 10 && !box; ++i) {
        frame();
        box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Quit the game?");
    EXPECT_TRUE(exits.empty()) << "nothing quits before the answer";
    click(box->gameObject()->findChild("bgsp/Bottom/BtnOk"));
    EXPECT_EQ(exits, std::vector<bool>{true});
}

TEST_F(MainHudLayoutTest, TheClockBlinksItsColonEveryHalfSecond) {
    auto time = Global::install<ServerDataTimeManager>();
    time->m_timestamp = static_cast<int32_t>(DateTime{2026, 3, 1, 9, 5, 0}.toEpochSeconds());
    time->m_receivetime = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(showMode(1));
    // The texts it shows over two seconds, each change once: the colon and the blank take turns.
    std::vector<std::string> shown;
    for (int i = 0; i < 100; ++i) {
        frame(20.0);
        if (shown.empty() || shown.back() != screen()->clockText()) {
            shown.push_back(screen()->clockText());
        }
    }
    ASSERT_GE(shown.size(), 4u);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i] == "09:05" || shown[i] == "09 05") << shown[i];
        EXPECT_NE(shown[i], shown[i - 1]);
    }
}

TEST_F(MainHudLayoutTest, FlyingIconsLandOnTheirCounters) {
    // The item feature, built after the main screen, tells resources (ids up to 30) from items.
    MainUIItemHooks::get().isResProto = [](int32_t id) { return id <= 30; };
    ASSERT_TRUE(showMode(1));
    GameObject* head = hud::node(node(H::LordCard), "iconBgSp/icondisp/iconSp");
    const struct {
        int32_t id;
        GameObject* target;
    } cases[] = {
        {101, btn(H::BottomRow, "packBtn")},                         // an item
        {17, screen()->resBar()->getResTransform(17)},               // grain
        {4, screen()->purchaseCell("glodnode")->getResTransform()},  // gold
        {6, screen()->purchaseCell("phynode")->getResTransform()},   // stamina
        {3, screen()->purchaseCell("moneynode")->getResTransform()}, // money
        {5, head},                                                   // credit
        {25, head},                                                  // aurum
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.target) << c.id;
        EXPECT_EQ(center().getTargetTransformByItemid(c.id), c.target) << c.id;
    }
    EXPECT_EQ(screen()->resBar()->getResTransform(17)->name(), "ressp");
}

} // namespace
} // namespace kt
