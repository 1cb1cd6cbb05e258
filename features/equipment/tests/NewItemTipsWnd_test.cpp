// The item tip window: what a prototype alone shows, the strengthen/enchant tab bar by opener and
// item, reopening with new arguments, the shown stone's hole emptied, and the close button.
#include "features/equipment/tests/EquipInfoTestSupport.h"

#include "defs/EquipDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "protocol/item.h"
#include "ui/widgets/QVIconTab.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;
using Equip = EquipDefine;

// Runs the tip window on the shipped layouts, switched on after the base SetUp. Each test opens
// "EquipTipsWnd" with a prototype, then optionally an item record, a flag, the opener's type and a
// gem hole, and reads the window's fields afterwards.
class NewItemTipsWndTest : public testing::EquipInfoTest {
protected:
    void SetUp() override {
        EquipInfoTest::SetUp();
        useShippedLayouts();
    }
    NewItemTipsWnd* openTip(const Args& args) { return dynamic_cast<NewItemTipsWnd*>(openWnd("EquipTipsWnd", args)); }
};

TEST_F(NewItemTipsWndTest, APrototypeAloneShowsTheInformationSideUnderTheTitleOfItsType) {
    // The prototype goes in as int64_t here and as int32_t in the other tests, so the window has
    // to read both widths.
    for (const auto& [proto, title] : {std::pair{1234, "Gear"}, std::pair{8001, "Treasure"}, std::pair{12001, "Soul"},
                                       std::pair{4001, "Gem"}, std::pair{777, "Gear"}}) {
        SCOPED_TRACE(proto);
        NewItemTipsWnd* w = openTip({int64_t{proto}});
        ASSERT_TRUE(w && w->m_infopanel);
        EXPECT_EQ(w->m_titlestrLb->text(), title);
        // With no opener given, the window settles on 5 and goes into preview.
        EXPECT_EQ(w->m_onlyshow, 5);
        EXPECT_FALSE(w->m_leftform->activeSelf());
        EXPECT_TRUE(w->m_infopanel->ispreview);
        EXPECT_TRUE(w->m_infopanel->isshowinfo);
        pw->hide("EquipTipsWnd", {});
        frames(2);
    }
}

TEST_F(NewItemTipsWndTest, TheTabBarComesForEquipmentFromTheBagHeroOrSelectionAndSurvivesReopening) {
    ItemVoPtr sword = bagItem(1, 1234, 201);
    ItemVoPtr mail = bagItem(2, 1235, 202);
    ItemVoPtr seal = bagItem(3, 8001, 203);
    struct Case {
        Args args;
        bool tabs;
    };
    // The bar needs three things together: an item record, a piece of equipment, and the bag or
    // the own hero as opener. The false rows each break one of them: the opener twice, then the
    // record, then the kind of item.
    const Case cases[] = {
        {{int32_t{1234}, sword, false, Equip::MYEQUIP_TIPS_TYPE_FROMBAG}, true},
        {{int32_t{1234}, sword, true, Equip::MYEQUIP_TIPS_TYPE_FROM_ROLE}, true},
        {{int32_t{1234}, sword, true, Equip::MYEQUIP_TIPS_TYPE_FROM_OTHERROLE}, false},
        {{int32_t{1234}, sword, true, Equip::MYEQUIP_TIPS_TYPE_FROM_OTHER}, false},
        {{int32_t{1234}, ItemVoPtr(), false, Equip::MYEQUIP_TIPS_TYPE_FROMBAG}, false},
        {{int32_t{8001}, seal, false, Equip::MYEQUIP_TIPS_TYPE_FROMBAG}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        NewItemTipsWnd* w = openTip(cases[i].args);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_leftform->activeSelf(), cases[i].tabs);
        // Each case must start from a closed window. Reopening an open one keeps its bar, as the
        // end of this test shows, so the third case would otherwise still show the bar of the
        // second.
        pw->hide("EquipTipsWnd", {});
        frames(2);
    }

    NewItemTipsWnd* w = openTip({int32_t{1234}, sword, false, Equip::MYEQUIP_TIPS_TYPE_FROMBAG});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_tabbar->Crtindex(), 0);
    EXPECT_FALSE(w->m_infopanel->m_isEnchant);
    // Tab 0 is strengthening and tab 1 enchanting; the switch takes effect within the call, with
    // no frame between.
    w->m_tabbar->SetCrtTabIndex(1);
    EXPECT_TRUE(w->m_infopanel->m_isEnchant);
    EXPECT_FALSE(w->m_infopanel->m_strengthnode->activeSelf());

    // Reopening with another item keeps the bar and the enchant tab.
    pw->open("EquipTipsWnd", {int32_t{1235}, mail, false, Equip::MYEQUIP_TIPS_TYPE_FROM_OTHER});
    EXPECT_EQ(w->m_itemshowdata, mail);
    EXPECT_EQ(w->m_onlyshow, Equip::MYEQUIP_TIPS_TYPE_FROM_OTHER);
    // The same opener type gave no bar on a fresh opening in the cases above, so this shows that
    // the bar is kept and not worked out again.
    EXPECT_TRUE(w->m_leftform->activeSelf());
    EXPECT_EQ(w->m_currentTab, 1);
    EXPECT_TRUE(w->m_infopanel->m_isEnchant);
    EXPECT_EQ(w->m_infopanel->p_selectData, mail);
}

TEST_F(NewItemTipsWndTest, TheShownStonesHoleEmptiedClosesTheWindowAndOtherUpdatesChangeNothing) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    bagItem(2, 1235, 23);
    // The hole is filled before the window opens, so that the window starts from a stone that is
    // really there.
    qz_net::item_update_gem_stone_info_s2c set;
    set.itemid = 1;
    qz_net::gem_stone g;
    g.index = 1;
    g.protoid = 4001;
    set.stones = {g};
    receive(set);
    auto hole = std::make_shared<GemStoneVo>(GemStoneVo{1, sword});
    NewItemTipsWnd* w = openTip({int32_t{4001}, ItemVoPtr(), true, Equip::MYEQUIP_TIPS_TYPE_FROM_OTHER, hole});
    ASSERT_TRUE(w);

    // This update names item 2, while the shown hole belongs to item 1. The record stays null, as
    // the window was opened without one.
    qz_net::update_item_s2c other;
    other.itemid = 2;
    other.attrs = {testing::kv(K::ITEM_ATTR_ENHANCE, 3)};
    receive(other);
    frames(2);
    EXPECT_TRUE(pw->isOpen("EquipTipsWnd"));
    EXPECT_FALSE(w->m_itemshowdata);

    // A stone of the next level now in the hole replaces the shown record, without a redraw.
    g.protoid = 4002;
    // The list holds a copy of g, so it has to be assigned again after each change of protoid.
    set.stones = {g};
    receive(set);
    ASSERT_TRUE(w->m_itemshowdata);
    EXPECT_EQ(w->m_itemshowdata->int32Or(K::ITEM_ATTR_PROTO), 4002);

    // Prototype 0 stands for an empty hole; the window then has no stone to show and closes within
    // the next frames.
    g.protoid = 0;
    set.stones = {g};
    receive(set);
    frames(3);
    EXPECT_FALSE(pw->isOpen("EquipTipsWnd"));
}

TEST_F(NewItemTipsWndTest, ThePressedCloseButtonWaitsForItsRelease) {
    NewItemTipsWnd* w = openTip({int32_t{1234}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(fingerDown(w->m_closeBtnGo.get()));
    frames(2);
    EXPECT_TRUE(pw->isOpen("EquipTipsWnd"));
    fingerUp();
    frames(3);
    EXPECT_FALSE(pw->isOpen("EquipTipsWnd"));
    // The exact list means that press and release together play the back sound once, not once
    // each.
    EXPECT_EQ(callsLike("sound back"), std::vector<std::string>{"sound back.mp3"});
    EXPECT_FALSE(callsLike("guide.next").empty());
}

} // namespace
} // namespace kt
