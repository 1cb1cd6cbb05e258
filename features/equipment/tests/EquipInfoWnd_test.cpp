// The equipment detail window: tabs by item type and opener, panels loaded once and kept, results
// dropped before the panel is in, the stone window over the equipment window, and item updates.
#include "features/equipment/tests/EquipInfoTestSupport.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "protocol/item.h"
#include "ui/widgets/QVIconTab.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// A prototype of 0 stands for an empty hole, which the test on the emptied hole relies on.
qz_net::gem_stone stoneAt(uint8_t index, int32_t proto) {
    qz_net::gem_stone g;
    g.index = index;
    g.protoid = proto;
    return g;
}

class EquipInfoWndTest : public testing::EquipInfoTest {
protected:
    // The shown tab buttons top to bottom (by y), as their names.
    static std::vector<std::string> shownTabs(EquipInfoWnd& w) {
        // y grows upwards, so its negative is the sort key and an ascending sort lists the top
        // button first. The name would decide between two buttons at the same height.
        std::vector<std::pair<float, std::string>> shown;
        for (auto& b : w.m_tabBtns) {
            if (b && b->activeSelf()) {
                shown.emplace_back(-b->transform()->localPosition().y, b->name());
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> out;
        for (auto& [y, n] : shown) {
            out.push_back(n);
        }
        return out;
    }
    static std::vector<float> shownYs(EquipInfoWnd& w) {
        std::vector<float> ys;
        for (auto& b : w.m_tabBtns) {
            if (b && b->activeSelf()) {
                ys.push_back(b->transform()->localPosition().y);
            }
        }
        // Sorting through reverse iterators leaves the largest y first, the same top-to-bottom
        // order as shownTabs.
        std::sort(ys.rbegin(), ys.rend());
        return ys;
    }
    std::string text(engine::GameObject* root, const std::string& path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : "<none>";
    }
};

// Each case opens a window for one kind of item and checks the tabs, their spacing, the title and
// the caption. Button names count from 1 and tab indices from 0, so index 4 is btn5.
TEST_F(EquipInfoWndTest, TabsFollowTheItemTypeAndTheOpener) {
    struct Case {
        int32_t proto;
        int32_t formtype;
        bool inlaid;
        std::vector<std::string> tabs;
        const char* title;
        const char* enhanceCaption;
    };
    // The sword appears twice because form type 2 drops btn2 from its tabs. Among these cases btn7
    // belongs to the inlaid stone alone, and btn5 has one caption for gear and another for the
    // rest.
    const Case cases[] = {
        {1234, 1, false, {"btn1", "btn2", "btn6", "btn4", "btn5"}, "Gear", "Enhance"},
        {4001, 1, true, {"btn1", "btn7", "btn3", "btn5"}, "Gem", "Upgrade"},
        {8001, 1, false, {"btn1", "btn2", "btn3", "btn5"}, "Treasure", "Upgrade"},
        {12001, 1, false, {"btn1", "btn2", "btn3", "btn5"}, "Soul", "Upgrade"},
        {1234, 2, false, {"btn1", "btn6", "btn4", "btn5"}, "Gear", "Enhance"},
    };
    int64_t id = 10;
    for (const Case& c : cases) {
        // The trace joins both numbers, 12341 and 12342 for the sword, so its two cases can be
        // told apart in a failure.
        SCOPED_TRACE(c.proto * 10 + c.formtype);
        ItemVoPtr item;
        std::shared_ptr<GemStoneVo> hole;
        const char* name = "EquipInfoWnd";
        if (c.inlaid) {
            // The inlaid stone is not put in the bag: it is made from its prototype, and the hole
            // record names the sword carrying it in hole 1. It opens under its own window name and
            // goes through the same checks.
            item = std::make_shared<ItemVo>();
            ASSERT_TRUE(item->initDataByProtoId(c.proto, 0, 0));
            hole = std::make_shared<GemStoneVo>(GemStoneVo{1, bagItem(++id, 1234, 22)});
            name = "EquipGemStoneInfoWnd";
        } else {
            item = bagItem(++id, c.proto, 22);
        }
        EquipInfoWnd* w = openInfo(wndData(item, c.formtype, 4, hole), name);
        ASSERT_TRUE(w);
        EXPECT_EQ(shownTabs(*w), c.tabs);
        // Stacked from the INFO button's place, one CHANGE-button step apart, without gaps.
        const std::vector<float> ys = shownYs(*w);
        for (size_t k = 0; k < ys.size(); ++k) {
            // Five tabs stand at 180, 104, 28, -48 and -124. Since k counts shown buttons, a
            // hidden tab that kept its place would break the sequence.
            EXPECT_FLOAT_EQ(ys[k], 180.0f - 76.0f * static_cast<float>(k));
        }
        EXPECT_EQ(w->m_tabbar->Crtindex(), 4); // ENHANCE, as every opener asks
        EXPECT_EQ(text(w->m_root.get(), "toppanel/titleLb"), c.title);
        EXPECT_EQ(text(w->m_lefttag.get(), "btn5/btnLb"), c.enhanceCaption);
        // Closed and given two frames, so the next case does not start with this window still up.
        pw->hide(name, {});
        frames(2);
    }
}

// Opens the window directly, because openInfo would run frames until the panel had arrived, and
// this test is about the time before that.
TEST_F(EquipInfoWndTest, TheSharedPanelLoadsOnceAndShowsTheTabChosenWhileLoading) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    auto* w = dynamic_cast<EquipInfoWnd*>(openWnd("EquipInfoWnd", {wndData(sword)}));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_panels.empty()); // ENHANCE's panel is still on its way
    // A result before the panel is in is dropped.
    w->onEquipEnhanceSuccess(1);
    // The tab changes with the load still running: the panel has to come up in the state of tab 3,
    // and no second load may start.
    w->onSelectMainTab(3); // ENCHANT, sharing the loading panel
    for (int i = 0; i < 10 && w->m_panels.empty(); ++i) {
        frame();
    }
    ASSERT_TRUE(w->equipPanel());
    frames(3);
    int loads = 0;
    // Requests are kept as lists of names, so the count is summed over them; a second load for the
    // new tab would make it 2.
    for (const auto& r : assets->requests) {
        loads += std::count(r.begin(), r.end(), "Prefabs/UI/Equip/EquipInfoTip.prefab");
    }
    EXPECT_EQ(loads, 1);
    EquipInfoPanel* p = w->equipPanel();
    // Four tabs lead to one game object, so switching between them changes the panel's flags and
    // not the panel.
    for (int32_t tag : {0, 3, 4, 5}) {
        EXPECT_EQ(w->panelObject(tag), p->gameObject());
    }
    EXPECT_TRUE(p->m_isEnchant);
    EXPECT_FALSE(p->isshowinfo);
    EXPECT_EQ(p->m_from_type, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
    EXPECT_TRUE(callsLike("sound hammer").empty());

    w->onSelectMainTab(0);
    EXPECT_TRUE(p->isshowinfo);
    EXPECT_FALSE(p->m_isEnchant);
}

// Both windows use the same panel prefab, each booked under its own window name. Closing the upper
// one has to give back its single booking and leave the lower window's panel alive and usable.
TEST_F(EquipInfoWndTest, ClosingTheStoneWindowLeavesTheEquipmentWindowsPanelsAlone) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    EquipInfoWnd* lower = openInfo(wndData(sword));
    ASSERT_TRUE(lower && lower->equipPanel());
    auto stone = std::make_shared<ItemVo>();
    ASSERT_TRUE(stone->initDataByProtoId(4001, 0, 0));
    EquipInfoWnd* upper =
        openInfo(wndData(stone, 1, 4, std::make_shared<GemStoneVo>(GemStoneVo{1, sword})), "EquipGemStoneInfoWnd");
    ASSERT_TRUE(upper && upper->equipPanel());
    // Marks where the list of released names ends now, so anything let go earlier stays out of the
    // count.
    const size_t releasedBefore = assets->releasedNames.size();

    pw->hide("EquipGemStoneInfoWnd", {});
    frames(3);
    const auto* booked = Global::use<AsynPanelManager>().bookedPanels("EquipInfoWnd");
    ASSERT_TRUE(booked);
    EXPECT_EQ(*booked, std::vector<std::string>{"EquipInfoTip"});
    EXPECT_FALSE(Global::use<AsynPanelManager>().bookedPanels("EquipGemStoneInfoWnd"));
    // Only the stone window's own booking of the panel was let go.
    EXPECT_EQ(std::count(assets->releasedNames.begin() + static_cast<std::ptrdiff_t>(releasedBefore),
                         assets->releasedNames.end(), "Prefabs/UI/Equip/EquipInfoTip.prefab"),
              1);
    ASSERT_TRUE(pw->isOpen("EquipInfoWnd"));
    lower->onSelectMainTab(0);
    EXPECT_TRUE(lower->equipPanel()->gameObject()->activeSelf());
}

TEST_F(EquipInfoWndTest, TheStoneWindowsChangeTabWithNoStoneToOfferTakesTapsOnItsWaysToMoreStones) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    auto stone = std::make_shared<ItemVo>();
    ASSERT_TRUE(stone->initDataByProtoId(4001, 0, 0));
    EquipInfoWnd* w =
        openInfo(wndData(stone, 1, 4, std::make_shared<GemStoneVo>(GemStoneVo{1, sword})), "EquipGemStoneInfoWnd");
    ASSERT_TRUE(w);
    auto& hooks = EquipHooks::get();
    // Set here because the fixture's SetUp does not record these two; its TearDown resets them
    // with the others.
    hooks.onGoFiledGetGemStone = [this] { record("gems field"); };
    hooks.onGoBuyGemStone = [this](int32_t c) { record("buy gems " + std::to_string(c)); };

    // The change tab is the stone's second, under the information tab; a finger picks it.
    engine::GameObject* changeTab = w->m_tabBtns[6].get();
    ASSERT_TRUE(changeTab && changeTab->activeInHierarchy());
    ASSERT_TRUE(tap(changeTab));
    // The form is not there right after the tap, so up to ten frames pass while it loads.
    for (int i = 0; i < 10 && !w->panelObject(6); ++i) {
        frame();
    }
    engine::GameObject* form = w->panelObject(6);
    ASSERT_TRUE(form);
    frames(2);
    // The bag holds no other stone: the form shows its note and the two ways to more stones, over
    // the window's background, which would otherwise take their taps.
    engine::GameObject* empty = form->findChild("empty");
    ASSERT_TRUE(empty && empty->activeInHierarchy());
    // Drops what the opening and the tab change recorded, leaving the lines of the two taps alone.
    seen.clear();
    ASSERT_TRUE(tap(empty->findChild("gofieldBtn")));
    ASSERT_TRUE(tap(empty->findChild("gobuyBtn")));
    EXPECT_EQ(seen, (std::vector<std::string>{"gems field", "buy gems 0"}));
}

TEST_F(EquipInfoWndTest, AnEmptiedHoleClosesTheStoneWindowAndOtherUpdatesOnlyRefreshTheDots) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    ItemVoPtr other = bagItem(2, 1235, 23);
    // Hole 1 is filled by a message before the window opens, so the later message is a real change
    // from 4001 to 0.
    qz_net::item_update_gem_stone_info_s2c set;
    set.itemid = 1;
    set.stones = {stoneAt(1, 4001)};
    receive(set);
    auto stone = std::make_shared<ItemVo>();
    ASSERT_TRUE(stone->initDataByProtoId(4001, 0, 0));
    EquipInfoWnd* w =
        openInfo(wndData(stone, 1, 4, std::make_shared<GemStoneVo>(GemStoneVo{1, sword})), "EquipGemStoneInfoWnd");
    ASSERT_TRUE(w);

    // This update concerns the mail and not the sword that carries the stone: the window has to
    // stay open and keep the very same item object.
    qz_net::update_item_s2c touch;
    touch.itemid = 2;
    touch.attrs = {testing::kv(K::ITEM_ATTR_ENHANCE, 1)};
    receive(touch);
    frames(2);
    EXPECT_TRUE(pw->isOpen("EquipGemStoneInfoWnd"));
    EXPECT_EQ(w->m_data->p_itemdata.get(), stone.get());

    qz_net::item_update_gem_stone_info_s2c emptied;
    emptied.itemid = 1;
    emptied.stones = {stoneAt(1, 0)};
    receive(emptied);
    frames(20, 50.0); // past the closing effect
    EXPECT_FALSE(pw->isOpen("EquipGemStoneInfoWnd"));
    (void)other;
}

TEST_F(EquipInfoWndTest, TheCloseButtonActsOnReleaseAndWithoutDataNothingIsBuilt) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    EquipInfoWnd* w = openInfo(wndData(sword));
    ASSERT_TRUE(w);
    // Pressing alone must not close it: the window is still open two frames later and goes after
    // the finger lifts.
    ASSERT_TRUE(fingerDown(w->m_closeBtn.get()));
    frames(2);
    EXPECT_TRUE(pw->isOpen("EquipInfoWnd"));
    fingerUp();
    frames(3);
    EXPECT_FALSE(pw->isOpen("EquipInfoWnd"));
    EXPECT_FALSE(callsLike("sound back.mp3").empty());

    // The argument is a number and not window data, so the window itself opens but its setup does
    // not run and is_init stays false.
    auto* bare = dynamic_cast<EquipInfoWnd*>(openWnd("EquipInfoWnd", {int32_t{5}}));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->is_init);
}

} // namespace
} // namespace kt
