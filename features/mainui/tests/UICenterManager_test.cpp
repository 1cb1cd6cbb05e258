// The coordinator swaps the main screen and the battle display by mode, and the main screen's
// mode parts come and go with their mode.
#include "defs/UIDefine.h"
#include "features/mainui/Feature.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUITouches.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/player/tests/GuideTargetCases.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::MainHudTest;

// A battle display that records what the coordinator hands it.
class RecordingBattleHud : public BattleHud {
public:
    // Counts living displays across the whole class, so a test can tell that a replaced display
    // was really destroyed and not just forgotten by the coordinator.
    static inline int alive = 0;
    RecordingBattleHud() { ++alive; }
    ~RecordingBattleHud() override { --alive; }
    // Keeps whether each helper was handed over, not the object, so nothing here outlives the
    // helpers.
    void setHelperWnd(engine::GameObject* item, engine::GameObject* panel, engine::GameObject* chat) override {
        hadItem = item != nullptr;
        hadPanel = panel != nullptr;
        hadChat = chat != nullptr;
    }
    void setBattleWave(int32_t wave) override { lastWave = wave; }
    // Two skill buttons.
    engine::GameObject* getSkillWidgetByIndex(int32_t index) override {
        return index == 1 || index == 2 ? childNamed("skill" + std::to_string(index)) : nullptr;
    }
    // Finds the child or creates it, so repeated calls with one name return the same object. The
    // tutorial test relies on this when it compares pointers.
    engine::GameObject* childNamed(const std::string& name) {
        engine::GameObject* go = gameObject()->findChildExact(name);
        return go ? go : engine::GameObject::Create(name, gameObject());
    }
    bool hadItem = false, hadPanel = false, hadChat = false;
    int32_t lastWave = 0;
};

// A field bar with the progress box 35.
class BoxFieldPanel : public FieldPanel {
public:
    // Box 35 is created on the first request and found afterwards; any other id has no widget.
    engine::GameObject* getGuideWidget(int32_t boxId) override {
        if (boxId != 35) {
            return nullptr;
        }
        engine::GameObject* go = gameObject()->findChildExact("box35");
        return go ? go : engine::GameObject::Create("box35", gameObject());
    }
};

// Puts recorders behind the main screen's hooks. Touch areas and chat resets are written to `seen`
// in the order they happen, and the battle display is one the test can inspect through battle().
class UICenterManagerTest : public MainHudTest {
protected:
    void SetUp() override {
        MainHudTest::SetUp();
        auto& h = MainUIHooks::get();
        // Reads the member at call time, so a test sets battleType before it asks for the battle
        // mode.
        h.battleType = [this] { return battleType; };
        h.attachBattleHud = [](engine::GameObject& go) -> BattleHud* { return go.AddComponent<RecordingBattleHud>(); };
        for (int32_t mode : MainUITouches::modes()) {
            // The mode is captured by value, as the loop variable is gone by the time a touch area
            // is attached.
            MainUITouches::add(mode, [this, mode](engine::GameObject& area) -> engine::Behaviour* {
                record("touch+" + std::to_string(mode));
                return area.AddComponent<engine::Behaviour>();
            });
        }
        h.attachMiniChat = [](engine::GameObject& node) -> engine::Behaviour* {
            return node.AddComponent<engine::Behaviour>();
        };
        h.miniChatClearChatInfo = [this](engine::Behaviour*, int32_t channel) {
            record("chat " + std::to_string(channel));
        };
    }
    size_t requestsOf(const std::string& path) {
        size_t n = 0;
        for (const auto& r : assets->requests) {
            n += !r.empty() && r.front() == path ? 1 : 0;
        }
        return n;
    }
    void TearDown() override {
        // The touch table is shared beyond this fixture, so the entries replaced in SetUp are put
        // back here.
        putBackTouches();
        MainHudTest::TearDown();
    }
    // Runs when the fixture is constructed, before SetUp adds its recorders, so what it saves are
    // the entries from before the test.
    const std::function<void()> putBackTouches = saveMainUITouches();
    RecordingBattleHud* battle() { return dynamic_cast<RecordingBattleHud*>(center().getBattleWnd()); }
    int32_t battleType = 0;
};

TEST_F(UICenterManagerTest, ModesOutsideTheRangeAreIgnoredAndTheCityLoadsTheScreenOnce) {
    // 0 and 8 lie just outside the modes, which run from 1 to 7. The frames that follow give a
    // wrongly started load time to show up.
    center().changeMainUI(0);
    center().changeMainUI(8);
    frames(3);
    EXPECT_TRUE(assets->requests.empty());
    EXPECT_FALSE(screen());
    center().UpdataTips("TaskTip", true); // nothing to refresh, nothing breaks
    EXPECT_FALSE(center().isChatPanelActive());

    ASSERT_TRUE(showMode(1));
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->m_type, 1);
    ASSERT_TRUE(screen()->getCityUI());
    EXPECT_EQ(screen()->getCityUI()->plateCount(), 19u);
    EXPECT_FALSE(screen()->getCityUI()->plateOf("lianjinshi"));
    EXPECT_TRUE(center().isChatPanelActive());
    EXPECT_EQ(seen, (std::vector<std::string>{"touch+1"}));

    // Between main-screen modes only the look changes: the callback runs at once, nothing loads.
    const size_t before = assets->requests.size();
    bool called = false;
    // No frame runs between this call and the checks, so the callback must come from inside
    // changeMainUI. The city panel and main touch give way to the build touch in the same call.
    center().changeMainUI(5, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(assets->requests.size(), before);
    EXPECT_EQ(screen()->m_type, 5);
    EXPECT_FALSE(screen()->getCityUI());
    EXPECT_TRUE(screen()->getBuildTouch());
    EXPECT_FALSE(screen()->getMainTouch());
}

TEST_F(UICenterManagerTest, ABattleReplacesTheMainScreenAndAnotherBattleReplacesTheFirst) {
    ASSERT_TRUE(showMode(1));
    // The Ref turns false once the screen is destroyed, which a plain pointer could not tell.
    engine::Ref<MainUIWnd> city(screen());
    const engine::Object* mainTemplate = assets->templates["Prefabs/UI/MainUI/MainUI.prefab"].get();

    struct Case {
        int32_t type;
        size_t templates;
        // Each battle asks for two templates plus one for the panel and one for the chat when its
        // type has them: type 2 makes 4, types 12 and 19 make 3, and type 7 makes 2.
        bool panel, chat;
    } cases[] = {{2, 4, true, true}, {12, 3, true, false}, {19, 3, true, false}, {7, 2, false, false}};
    for (const auto& c : cases) {
        battleType = c.type;
        const size_t before = assets->requests.size();
        // From the second case on the mode is already 4. Asking for it again must still load a new
        // display, unlike a change between main-screen modes.
        ASSERT_TRUE(showMode(4)) << c.type;
        // All templates of a battle travel in one request, so the list grows by one entry whatever
        // the type.
        ASSERT_EQ(assets->requests.size(), before + 1);
        EXPECT_EQ(assets->requests.back().size(), c.templates) << c.type;
        ASSERT_TRUE(battle());
        EXPECT_TRUE(battle()->hadItem);
        EXPECT_EQ(battle()->hadPanel, c.panel) << c.type;
        EXPECT_EQ(battle()->hadChat, c.chat) << c.type;
        // Gives the replaced display a frame to be destroyed before the living ones are counted.
        frame();
        // Two battle displays never stand side by side.
        EXPECT_EQ(RecordingBattleHud::alive, 1) << c.type;
    }
    EXPECT_FALSE(screen());
    EXPECT_FALSE(city);
    // Leaving the main screen must also give its template back to the assets, not just destroy the
    // instance made from it.
    EXPECT_NE(std::find(assets->releasedObjects.begin(), assets->releasedObjects.end(), mainTemplate),
              assets->releasedObjects.end());
    // Main-screen calls are dropped during a battle; battle calls reach the display.
    center().UpdataTips("PacketBtnTip", false);
    EXPECT_FALSE(center().isChatPanelActive());
    EXPECT_FALSE(center().getTargetTransformByItemid(4));
    center().setBattleWave(3);
    EXPECT_EQ(battle()->lastWave, 3);

    ASSERT_TRUE(showMode(1));
    frame();
    EXPECT_EQ(RecordingBattleHud::alive, 0);
    EXPECT_TRUE(screen());
}

TEST_F(UICenterManagerTest, APanelArrivingAfterTheModeChangedIsReleasedAndTheNewPanelBuilt) {
    // Holds every load until completeAll, so the test decides when each one arrives.
    assets->hold = true;
    int firstDone = 0;
    center().changeMainUI(1, [&] { ++firstDone; });
    assets->completeAll(); // the main screen; it now asks for the city panel
    ASSERT_TRUE(screen());
    // One panel asked for (the counters' decoration effects load beside it).
    ASSERT_EQ(std::count_if(assets->pending.begin(), assets->pending.end(),
                            [](const auto& p) { return !p.names.empty() && p.names[0].rfind("Prefabs/UI/", 0) == 0; }),
              1);
    int secondDone = 0;
    // The mode changes while the city panel is still on its way, so that panel arrives for a mode
    // no longer shown.
    center().changeMainUI(2, [&] { ++secondDone; });
    assets->completeAll();
    // The overtaken request still gets its callback, exactly once, so a caller waiting on it is
    // not left hanging. Its panel is not built, though, and its template is released below.
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(screen()->getCityUI());
    EXPECT_TRUE(screen()->getWorldMapUI());
    EXPECT_NE(logText().find("loadWndPrefabCompleted but UIType Changed!!!"), std::string::npos);
    EXPECT_NE(std::find(assets->releasedObjects.begin(), assets->releasedObjects.end(),
                        assets->templates["Prefabs/UI/MainUI/MainPanel.prefab"].get()),
              assets->releasedObjects.end());
}

TEST_F(UICenterManagerTest, TwoRequestsForTheMainScreenBeforeItLoadsMakeOneScreen) {
    assets->hold = true;
    center().changeMainUI(1);
    center().changeMainUI(3);
    // The first round delivers the main screen, which asks for its panel only then; the second
    // delivers what it asked for.
    assets->completeAll();
    assets->completeAll();
    std::vector<MainUIWnd*> screens;
    // Passing true includes inactive objects, so a second screen that was merely hidden would be
    // found too.
    Global::use<UIManager>().mainUILayer->GetComponentsInChildren(screens, true);
    EXPECT_EQ(screens.size(), 1u);
    ASSERT_TRUE(screen());
    // The later of the two requests decides the mode.
    EXPECT_EQ(screen()->m_type, 3);
}

TEST_F(UICenterManagerTest, TheTutorialFindsTheFieldBarsBoxesAndTheBattleScreensSkillButtonsOfTheShownMode) {
    features::mainui::installGuideTargets();
    using Area = GuideTargets::AreaType;
    // Set before the mode is shown, because the field bar is attached while the screen builds its
    // parts.
    MainUIHooks::get().attachFieldUI = [](engine::GameObject& go) -> FieldPanel* {
        return go.AddComponent<BoxFieldPanel>();
    };
    ASSERT_TRUE(showMode(UIDefine::UITYPE_WNDUI_FILED));
    auto* bar = dynamic_cast<BoxFieldPanel*>(screen()->getFiledUI());
    ASSERT_TRUE(bar);
    // The target's parameter is text: "35" finds the box, "36" is a number without a box, and
    // "box" is no number at all. Both of the latter must give null.
    testing::expectGuideTargets(Area::SCENE_PROGRESS_BOX,
                                {{"35", bar->getGuideWidget(35)}, {"36", nullptr}, {"box", nullptr}});
    // No battle display stands in the field mode, so even a valid button index finds nothing.
    testing::expectGuideTargets(Area::BATTLE_UI, {{"1", nullptr}});

    battleType = 2;
    ASSERT_TRUE(showMode(UIDefine::UITYPE_WNDUI_BATTLE));
    ASSERT_TRUE(battle());
    testing::expectGuideTargets(Area::BATTLE_UI, {{"1", battle()->childNamed("skill1")},
                                                  {"2", battle()->childNamed("skill2")},
                                                  {"3", nullptr},
                                                  {"first", nullptr}});
    // The battle replaced the main screen and the field bar with it, so the box that was found
    // before is gone. `bar` must not be used from here on.
    testing::expectGuideTargets(Area::SCENE_PROGRESS_BOX, {{"35", nullptr}});
}

TEST_F(UICenterManagerTest, LeavingTheCampRemovesItsTouchAndReturnsTheChatToTheWorldChannel) {
    ASSERT_TRUE(showMode(6));
    EXPECT_TRUE(screen()->getCampTouch());
    // Drops the entry for the camp's own touch, leaving only what the change of mode records.
    seen.clear();
    bool called = false;
    center().changeMainUI(7, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(screen()->getCampTouch());
    // The exact list also shows that the change attached no new touch area through the recorders.
    EXPECT_EQ(seen, (std::vector<std::string>{"chat 2"}));
    // The throne shows the city look: resource bar, lord card, city buttons.
    EXPECT_TRUE(on(node(HudNode::ResBar)));
    EXPECT_TRUE(on(node(HudNode::LordCard)));
    EXPECT_TRUE(on(node(HudNode::CityEvent)));
    EXPECT_FALSE(on(node(HudNode::CampResBar)));
}

} // namespace
} // namespace kt
