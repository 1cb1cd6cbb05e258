// The hero window's tab frame: which tab a new record opens on, panels loaded once and shared by
// the lord and the heroes, loads that finish after their tab was left, and results passed only to
// the panel they are for.
#include "features/hero_window/tests/RoleWndTestSupport.h"

#include "defs/PanelNameDefine.h"
#include "ui/windows/AsynPanelManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::LogPanel;
using Bar = RoleRight::Bar;

class RoleTabFrameTest : public testing::RoleWndTest {
protected:
    World::BaseDataPtr record(int64_t id, int32_t kind) {
        return std::make_shared<World::BaseData>(std::vector<qz_net::kvobject>{qz_net::kvobject(
                                                     AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(uint8_t(kind)))},
                                                 id, std::vector<qz_net::kvobject>{});
    }
    // Runs frames until the panel loader is idle.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            frame();
        }
    }
};

TEST_F(RoleTabFrameTest, ANewRecordKeepsTheTabOnlyWhereItsBarHasIt) {
    // Each step gives a record of a kind (1 lord, 2 hero, 3 mount) with the wished tab, then the
    // player picks a tab (-1: none); `opens` is the tab the record opened on.
    struct Step {
        int32_t kind;
        int32_t wished;
        int32_t opens;
        int32_t pick;
    };
    struct Case {
        const char* what;
        bool self;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the first record opens on the wished tab", true, {{2, 3, 3, -1}}},
        {"a first mount opens on tab 0", false, {{3, 2, 0, -1}}},
        {"lord on treasures, then a hero: treasures", true, {{1, 0, 0, 2}, {2, -1, 2, -1}}},
        {"lord on points, then a hero: points", true, {{1, 0, 0, 1}, {2, -1, 1, -1}}},
        {"hero on advance, then the lord: the default", true, {{2, 0, 0, 3}, {1, -1, 0, -1}}},
        {"hero on advance, then another hero: advance", true, {{2, 0, 0, 3}, {2, -1, 3, -1}}},
        {"lord on magic, then the lord again: magic", true, {{1, 0, 0, 3}, {1, -1, 3, -1}}},
        {"an inspected mount, then a hero: the default", false, {{3, 0, 0, 2}, {2, -1, 0, -1}}},
        {"an inspected hero on souls, then another: souls", false, {{2, 0, 0, 4}, {2, -1, 4, -1}}},
    };
    for (const Case& c : cases) {
        engine::GameObject* host = contentLayout("Prefabs/UI/Role/RoleWnd.prefab");
        ASSERT_TRUE(host);
        auto* wnd = host->AddComponent<RoleWnd>();
        wnd->is_self = c.self;
        engine::GameObject* right = host->findChild("Right");
        ASSERT_TRUE(right);
        auto* frameUnderTest = right->AddComponent<RoleRight>();
        int64_t id = 100;
        for (const Step& s : c.steps) {
            frameUnderTest->setData(record(++id, s.kind), wnd, s.wished);
            EXPECT_EQ(frameUnderTest->currentTab(), s.opens) << c.what << ", record " << id;
            if (s.pick >= 0) {
                frameUnderTest->tabBar(frameUnderTest->shownBar())->SetCrtTabIndex(s.pick);
                EXPECT_EQ(frameUnderTest->currentTab(), s.pick) << c.what;
            }
        }
        engine::GameObject::DestroyImmediate(host);
    }
}

TEST_F(RoleTabFrameTest, PanelsLoadOnceAreSharedAndShowOnlyOnTheirTab) {
    addRoleTabPanel<LogPanel>(PanelNameDefine::ROLE_ATTR_PANEL);
    addRoleTabPanel<LogPanel>(PanelNameDefine::ROLE_TREASURE_PANEL);
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    RoleRight* right = w->tabFrame();
    settle();
    RoleBasePanel* attr = right->panelOf(Bar::LORD, 0);
    ASSERT_TRUE(attr);
    EXPECT_TRUE(attr->gameObject()->activeSelf());
    // The attributes panel the lord's bar loaded is the heroes' too: no second load.
    EXPECT_EQ(right->panelOf(Bar::HEROES, 0), attr);
    w->onCellClick(w->cellOf(11), true);
    settle();
    EXPECT_EQ(right->panelOf(Bar::HEROES, 0), attr);
    EXPECT_EQ(selectedId(*w), 11);
    EXPECT_EQ(attr->p_heroData, hero(11));
    const auto* booked = Global::use<AsynPanelManager>().bookedPanels("RoleWnd");
    ASSERT_TRUE(booked);
    EXPECT_EQ(std::count(booked->begin(), booked->end(), std::string(PanelNameDefine::ROLE_ATTR_PANEL)), 1);

    // Treasures chosen, then the attributes again before the treasure panel has loaded: the
    // treasure panel comes in hidden and stays so.
    right->tabBar(Bar::HEROES)->SetCrtTabIndex(2);
    right->tabBar(Bar::HEROES)->SetCrtTabIndex(0);
    settle();
    RoleBasePanel* treasure = right->panelOf(Bar::HEROES, 2);
    ASSERT_TRUE(treasure);
    EXPECT_FALSE(treasure->gameObject()->activeSelf());
    EXPECT_TRUE(attr->gameObject()->activeSelf());
    EXPECT_EQ(treasure->p_isselffromparent, true);
}

TEST_F(RoleTabFrameTest, ATabWithoutItsPanelClassShowsNothingAndSaysSoOnce) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    Services<RoleTabPanels>::get().byLayout.erase(std::string(PanelNameDefine::ROLE_SOUL_PANEL));
    const size_t before = logText().size();
    RoleRight* right = w->tabFrame();
    right->tabBar(Bar::LORD)->SetCrtTabIndex(4);
    right->tabBar(Bar::LORD)->SetCrtTabIndex(0);
    right->tabBar(Bar::LORD)->SetCrtTabIndex(4);
    settle();
    EXPECT_FALSE(right->panelOf(Bar::LORD, 4));
    const std::string log = logText().substr(before);
    const std::string line = "no panel for the layout \"SoulPanel\"";
    ASSERT_NE(log.find(line), std::string::npos);
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << log;
}

TEST_F(RoleTabFrameTest, ResultsReachOnlyThePanelOfTheTabShowing) {
    addRoleTabPanel<LogPanel>(PanelNameDefine::ROLE_TREASURE_PANEL);
    addRoleTabPanel<LogPanel>(PanelNameDefine::ROLE_SOUL_PANEL);
    addRoleTabPanel<LogPanel>(PanelNameDefine::ROLE_ATTR_PANEL);
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    RoleRight* right = w->tabFrame();
    right->tabBar(Bar::LORD)->SetCrtTabIndex(2);
    settle();
    right->tabBar(Bar::LORD)->SetCrtTabIndex(4);
    settle();
    ASSERT_TRUE(right->panelOf(Bar::LORD, 2));
    ASSERT_TRUE(right->panelOf(Bar::LORD, 4));
    panelCalls.clear();
    const std::string treasure = right->panelOf(Bar::LORD, 2)->gameObject()->name();
    const std::string soul = right->panelOf(Bar::LORD, 4)->gameObject()->name();

    right->updateTreasureEnhance(); // tab 2's: nothing while souls show
    right->updateEquipWnd({10041});
    right->updateFieldInfo();
    right->updateAttr(AttrKeyDefine::ATTR_LEVEL, int32_t(2), int32_t(1));          // tabs 0 and 1 only
    right->updateSoulORTreasure(RoleDefine::RoleTipUpdateType::HADBATTERTREASURE); // hidden but loaded
    EXPECT_EQ(panelCalls,
              (std::vector<std::string>{soul + " updateEquipWnd 1", soul + " initWnd", treasure + " updateCellTips"}));
}

} // namespace
} // namespace kt
