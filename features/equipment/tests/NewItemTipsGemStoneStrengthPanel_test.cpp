// The gem-stone level-up panel: cost places from the stones held, the count and its colour, the
// missing-stone window, the request by where the stone lies, the top level, and the flight of the
// cost stones on a reported compose.
#include "features/equipment/NewItemTipsGemStoneStrengthPanel.h"
#include "features/equipment/tests/EquipInfoTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/EquipDefine.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Opens the tip window for a gem stone and reads the level-up panel inside it: openTip feeds
// levelUp, whose panel is then read through places and its labels or driven by calling its press
// handlers. The tests fill the bag before opening, and what the panel asks for is compared as
// lines in seen. The base SetUp has to run first, since the stub window is registered on the pw it
// leaves ready.
class GemStoneStrengthTest : public testing::EquipInfoTest {
protected:
    void SetUp() override {
        EquipInfoTest::SetUp();
        pw->registFunc(
            "GemStoneUnEnougthWnd",
            [this](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                // Both arguments go into one line, so a single comparison checks the prototype and
                // the number still lacking: 4001 and 1 give "missing 4001 x1".
                record("missing " + std::to_string(argAt<int32_t>(a, 0, -1)) + " x" +
                       std::to_string(argAt<int32_t>(a, 1, -1)));
                return nullptr;
            },
            [](const Args&) {});
    }
    NewItemTipsWnd* openTip(const Args& args) { return dynamic_cast<NewItemTipsWnd*>(openWnd("EquipTipsWnd", args)); }
    // Gives null when the window, its information panel or the level-up panel is absent, so one
    // ASSERT_TRUE on the result covers the whole chain.
    static NewItemTipsGemStoneStrengthPanel* levelUp(NewItemTipsWnd* w) {
        return w && w->m_infopanel ? w->m_infopanel->m_gemstonelevelupPanel.get() : nullptr;
    }
    // Turns each cost cell into one mark, in cell order: "-" for a hidden cell, the item's id for
    // a filled one, "+" for an empty one offering the add sign. "?" means neither picture shows;
    // no test expects it, so such a cell fails the comparison visibly.
    static std::vector<std::string> places(NewItemTipsGemStoneStrengthPanel& p) {
        std::vector<std::string> out;
        for (auto& c : p.m_itemcostcells) {
            if (!c->gameObject()->activeSelf()) {
                out.push_back("-");
            } else if (c->m_itempos->activeSelf()) {
                out.push_back(std::to_string(c->m_data->p_itemdata->int64Or(K::ITEM_ATTR_ID)));
            } else {
                out.push_back(c->m_addSp->activeSelf() ? "+" : "?");
            }
        }
        return out;
    }
};

TEST_F(GemStoneStrengthTest, ABagStoneCountsTheOthersOfItsPrototypeAndAsksForTheMissingOnes) {
    ItemVoPtr stone = bagItem(1, 4001, 201);
    bagItem(2, 4001, 202);
    bagItem(3, 4001, 203);
    bagItem(4, 4002, 204); // another prototype does not count
    auto* p = levelUp(openTip({int32_t{4001}, stone, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG}));
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->gameObject()->activeSelf());
    // Three stones of prototype 4001 are held, but the shown one (id 1) is not part of its own
    // cost, which leaves ids 2 and 3 for three places.
    EXPECT_EQ(places(*p), (std::vector<std::string>{"2", "3", "+"}));
    EXPECT_EQ(p->m_costLb->text(), "(2/3)");
    EXPECT_EQ(p->m_costLb->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_EQ(p->m_levelLb->text(), "1");
    EXPECT_EQ(p->m_levelnextLb->text(), "2");
    EXPECT_EQ(p->m_one_attrNowLb->text(), "10");
    EXPECT_EQ(p->m_one_attrnextLb->text(), "25");

    // Both presses come before any frame runs. The expected list names the shown stone's slot,
    // 201, and asks for 3 - 2 = 1 stone of 4001.
    p->m_itemcostcells[2]->onClickBg();
    p->onClickLevelUp();
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"compose in bag 201", "missing 4001 x1"}));
}

TEST_F(GemStoneStrengthTest, AStoneInAHoleCountsEveryHeldStoneAndComposesInTheEquipment) {
    ItemVoPtr sword = bagItem(9, 1234, 22);
    for (int64_t id : {1, 2, 3}) {
        bagItem(id, 4001, static_cast<int32_t>(200 + id));
    }
    // The stone is named by its hole, number 2 of the sword, and the item argument stays empty, so
    // the panel has to work from a record made of the prototype alone.
    auto hole = std::make_shared<GemStoneVo>(GemStoneVo{2, sword});
    auto* p = levelUp(
        openTip({int32_t{4001}, ItemVoPtr(), false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP, hole}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->m_itemdata->getIsProtoData());
    // No bag stone is the shown one here, so none is left out and ids 1 to 3 fill the cost.
    EXPECT_EQ(places(*p), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(p->m_costLb->text(), "(3/3)");
    EXPECT_EQ(p->m_costLb->color(), ColorDefine::FinishConditionColor);
    p->onClickLevelUp();
    // The request carries the sword's slot, 22, and the hole, 2, not the sword's item id, 9.
    EXPECT_EQ(seen, std::vector<std::string>{"compose in equip 22 2"});
}

TEST_F(GemStoneStrengthTest, TheTopLevelShowsOnlyItsNoteUntilALowerStoneIsShown) {
    ItemVoPtr top = bagItem(1, 4002, 201);
    ItemVoPtr low = bagItem(2, 4001, 202);
    auto* p = levelUp(openTip({int32_t{4002}, top, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->m_maxform->activeSelf());
    EXPECT_EQ(p->m_maxLb->text(), "Max level reached");
    EXPECT_FALSE(p->m_topform->activeSelf());
    EXPECT_FALSE(p->m_cosform->activeSelf());
    EXPECT_FALSE(p->m_levelupBtn->activeSelf());

    // The window is already open, so p still points at the same panel, which must bring back the
    // parts it hid for the top level.
    pw->open("EquipTipsWnd", {int32_t{4001}, low, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG});
    EXPECT_FALSE(p->m_maxform->activeSelf());
    EXPECT_TRUE(p->m_topform->activeSelf());
    EXPECT_TRUE(p->m_cosform->activeSelf());
    EXPECT_TRUE(p->m_levelupBtn->activeSelf());
}

TEST_F(GemStoneStrengthTest, AComposedStoneFliesTheCostCellsInTurnThenRedrawsBothSides) {
    ItemVoPtr stone = bagItem(1, 4001, 201);
    bagItem(2, 4001, 202);
    auto* w = openTip({int32_t{4001}, stone, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG});
    auto* p = levelUp(w);
    ASSERT_TRUE(p);
    w->onGemStoneComposeInBagSuccess(99); // another stone: nothing flies
    frames(10, 100.0);
    EXPECT_EQ(p->m_flyfinisnnum, 0);

    w->onGemStoneComposeInBagSuccess(1);
    // The bounds are loose on purpose: they pin the staggered start without fixing the frame of
    // each landing.
    frames(6, 100.0); // 0.6 s: the first has landed, the third (0.2 s later) not yet
    EXPECT_GE(p->m_flyfinisnnum, 1);
    EXPECT_LT(p->m_flyfinisnnum, 3);
    frames(4, 100.0);
    // Only one other stone is held, yet the count reaches 3 after 1.0 s in all: the flight goes by
    // cost cells, not by stones held.
    EXPECT_EQ(p->m_flyfinisnnum, 3);
    for (auto& c : p->m_itemcostcells) {
        EXPECT_EQ(c->gameObject()->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    }
}

} // namespace
} // namespace kt
