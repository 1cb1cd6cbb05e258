// The supplement and supply windows on their shipped layouts: the bars against their caps (a
// missing cap leaves the bar empty), the supply items of one kind fewest points first under the
// one-key row, the list following the bag, and how many of an item fit under the cap.
#include "features/camp/CampManager.h"
#include "features/camp/CampSupplyWnds.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemVo.h"
#include "features/items/tests/ItemTestSupport.h"
#include "protocol/bag_equipment.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/player_state.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Action items 101 (50 each) and 102 (10 each); 103 gives energy; 104 is no cost item; 105 names
// no amount. The action cap is 100; the energy cap row is 0.
constexpr const char* SUPPLY_TABLES = R"({
  "force_common_proto": {"6": {"values": [100]}, "7": {"values": [0]}},
  "item_proto": {
    "101": {"type": 0, "detailtype": 271, "use_param": [[23, 50]], "name": "A50"},
    "102": {"type": 0, "detailtype": 271, "use_param": [[23, 10]], "name": "A10"},
    "103": {"type": 0, "detailtype": 272, "use_param": [[24, 10]], "name": "E10"},
    "104": {"type": 1, "detailtype": 271, "use_param": [[23, 5]], "name": "notcost"},
    "105": {"type": 0, "detailtype": 271, "use_param": [[23]], "name": "broken"}
  }
})";

using testing::itemRec;

// Checks how the supply windows turn table rows, bag contents and player attributes into bars,
// rows and usable counts. The tests put state in through server messages alone: addToBag() for the
// items and setAttr() for the action and energy values. An open window has to follow later
// messages without being opened again, so several checks read the same widgets before and after a
// message. The caps come from the fed table, 100 for action and 0 for energy, and the second one
// stands for a missing cap. ItemManager and CampManager are both installed before the first
// message is received.
class CampSupplyWndsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        tables.feed(SUPPLY_TABLES);
        Global::install<ItemManager>();
        Global::install<CampManager>();
    }
    CampManager& camp() { return *Global::get<CampManager>(); }
    void addToBag(std::vector<qz_net::i> recs) {
        qz_net::init_onhands_item_s2c m;
        m.items = std::move(recs);
        receive(m);
    }
    void setAttr(int32_t key, int32_t value) {
        // An attribute update with a single key, so the other attributes keep the values they were
        // given earlier.
        qz_net::object_update_s2c m;
        m.attrs = {qz_net::kvobject(key, qz_net::KvValue(int32_t{value}))};
        receive(m);
    }
    // The rows of the list: "all" for the one-key row, else the item's proto id.
    static std::vector<std::string> rows(QVGridList* grid) {
        std::vector<std::string> out;
        if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
            for (const auto& d : *data) {
                auto r = d.as<CampSuppleunEnougthCellData>();
                out.push_back(!r              ? "?"
                              : r->p_firstall ? "all"
                                              : std::to_string(r->p_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_PROTO)));
            }
        }
        return out;
    }
    // -1 means that the sprite was not found, which keeps a wrong path apart from an empty bar at
    // 0.
    static float bar(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* sp = go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->fillAmount() : -1.0f;
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(CampSupplyWndsTest, SupplyItemsAreTheCostItemsOfTheKindFewestPointsFirst) {
    // 102 gives 10 and 101 gives 50, so 102 comes first although its id is higher. 104 is left out
    // for its type and 105 because its use_param has no amount.
    EXPECT_EQ(campSupplyItemIds(23), (std::vector<int32_t>{102, 101}));
    EXPECT_EQ(campSupplyItemIds(24), (std::vector<int32_t>{103}));
    EXPECT_TRUE(campSupplyItemIds(17).empty());
}

TEST_F(CampSupplyWndsTest, AnItemIsUsableOnlyAsFarAsTheCapLeavesRoom) {
    // The second number is the item's proto id and the third its count: five of 101, nine of 102
    // and four of 103.
    addToBag({itemRec(1, 101, 5, 1), itemRec(2, 102, 9, 2), itemRec(3, 103, 4, 3)});
    auto count = [](int32_t proto) {
        ItemVoPtr item = Global::use<ItemManager>().getItemDataByProto(proto);
        return item ? CampUtil::getMaxActionOrEnergyCanUsedNums(*item) : -1;
    };
    // The cap of 100 less 35 leaves 65. Whole items are counted, rounding down: 65 / 50 gives 1
    // and 65 / 10 gives 6.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 35);
    EXPECT_EQ(count(101), 1) << "65 left: one of 50";
    EXPECT_EQ(count(102), 6) << "65 left: six of 10";
    // The full 100 would take ten items of 10, but the bag has nine, so the smaller number is the
    // answer.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 0);
    EXPECT_EQ(count(102), 9) << "no more than the bag holds";
    // The room would be 100 - 120 = -20, and a negative room counts as none.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 120);
    EXPECT_EQ(count(101), 0) << "over the cap";
    EXPECT_EQ(count(103), 0) << "the energy cap row is 0";
    // 120 / 100 is held at 1. A cap of 0 gives an empty bar instead of a division by zero.
    EXPECT_EQ(CampUtil::fill(120, 100), 1.0f);
    EXPECT_EQ(CampUtil::fill(5, 0), 0.0f);
}

TEST_F(CampSupplyWndsTest, TheSupplementWindowShowsBothPartsAgainstTheirCapsAndFollowsThem) {
    // The action is put over its cap on purpose: the bar stops at full while the label still shows
    // the real value, 150.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 150);
    setAttr(AttrKeyDefine::ATTR_SELF_ENERGY, 7);
    auto* w = dynamic_cast<CampSupplementWnd*>(openWnd(WndNameDefine::CAMP_SUPPLEMENT_WND));
    ASSERT_TRUE(w);
    engine::GameObject* node = w->gameObject()->findChild("node");
    EXPECT_EQ(bar(node, "actionnode/actionParBg/actionParFore"), 1.0f) << "over the cap: a full bar";
    EXPECT_EQ(text(node, "actionnode/actionParBg/actionLb"), "(150/100)");
    EXPECT_EQ(bar(node, "reservenode/reserveParBg/reserveParFore"), 0.0f) << "no cap: an empty bar";
    // The window is already open, so this message alone has to move the bar: 25 / 100 = 0.25.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 25);
    EXPECT_EQ(bar(node, "actionnode/actionParBg/actionParFore"), 0.25f);

    // The button hands the kind to the supply list. The openWnd() call after it passes no kind of
    // its own, so the title shows which kind the list was opened with.
    click(node->findChild("actionnode/actionBtn"));
    auto* list = dynamic_cast<CampSuppleunEnougthWnd*>(openWnd(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND));
    ASSERT_TRUE(list);
    EXPECT_EQ(camp().m_campsuppleenougthwnd.get(), list);
    EXPECT_EQ(text(list->gameObject(), "Node/titleLb"), "Refill Action") << "the action button's kind";
}

TEST_F(CampSupplyWndsTest, TheSupplyListFollowsTheBagAndLosesItsOneKeyRowWithItsLastItem) {
    // One bag holds the cases the list has to tell apart: two action items, an energy item (103)
    // and an item that is not a cost item (104). The last two must not appear.
    addToBag({itemRec(1, 101, 1, 1), itemRec(2, 102, 3, 2), itemRec(3, 103, 4, 3), itemRec(4, 104, 1, 4)});
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 40);
    // 23 is the first number in the use_param of the action items, and the list is opened for that
    // kind.
    auto* w = dynamic_cast<CampSuppleunEnougthWnd*>(openWnd(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND, {int32_t{23}}));
    ASSERT_TRUE(w);
    EXPECT_EQ(rows(w->grid()), (std::vector<std::string>{"all", "102", "101"}));
    EXPECT_FALSE(w->emptyNode()->activeSelf());
    EXPECT_EQ(text(w->gameObject(), "Node/top/SuppleParBg/SuppleLb"), "40");

    // A use of one: that row's count refreshes in place.
    qz_net::update_item_s2c upd;
    // Item id 2 is the record of proto 102, whose count goes from 3 to 2. The same message object
    // is used again below with other counts.
    upd.itemid = 2;
    upd.attrs = {qz_net::kvobject(ItemAttrKey::ITEM_ATTR_COUNT, qz_net::KvValue(int32_t{2}))};
    receive(upd);
    CampSuppleunEnougthCell* row102 = nullptr;
    CampSuppleunEnougthCell* onekey = nullptr;
    // The cells are looked up once and kept, so the checks after the later messages show that
    // these same rows were refreshed. A cell without data is passed over.
    for (QVBaseCell* c : w->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<CampSuppleunEnougthCell*>(c);
        if (cell && cell->data() && cell->data()->p_firstall) {
            onekey = cell;
        } else if (cell && cell->data() && cell->data()->p_itemdata &&
                   cell->data()->p_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) == 102) {
            row102 = cell;
        }
    }
    ASSERT_TRUE(row102 && onekey);
    EXPECT_EQ(text(onekey->gameObject(), "onekeynode/onekeyLb"), "Refill everything at once");
    EXPECT_EQ(text(onekey->gameObject(), "onekeynode/onekeyBtn/btnLb"), "Refill all");
    EXPECT_EQ(text(row102->gameObject(), "itemnode/useBtn/btnLb"), "Use");
    EXPECT_EQ(text(row102->gameObject(), "itemnode/batchBtn/btnLb"), "Use Many");
    EXPECT_EQ(text(row102->gameObject(), "itemnode/countLb"), "Owned: 2");
    auto* icon = row102->gameObject()->GetComponentInChildren<BaseItem>();
    ASSERT_TRUE(icon && icon->m_countLb);
    EXPECT_FALSE(icon->m_countLb->gameObject()->activeSelf()); // the row says the count, not its icon
    EXPECT_TRUE(row102->gameObject()->findChild("itemnode/batchBtn")->activeSelf());
    // None left of it: nothing to use in a batch.
    upd.attrs = {qz_net::kvobject(ItemAttrKey::ITEM_ATTR_COUNT, qz_net::KvValue(int32_t{0}))};
    receive(upd);
    EXPECT_EQ(text(row102->gameObject(), "itemnode/countLb"), "Owned: 0");
    EXPECT_FALSE(row102->gameObject()->findChild("itemnode/batchBtn")->activeSelf());
    upd.attrs = {qz_net::kvobject(ItemAttrKey::ITEM_ATTR_COUNT, qz_net::KvValue(int32_t{2}))};
    receive(upd);
    EXPECT_TRUE(row102->gameObject()->findChild("itemnode/batchBtn")->activeSelf());
    // The action stands at 40 of 100 here, so there is room and the request is sent.
    click(onekey->gameObject()->findChild("onekeynode/onekeyBtn"));
    EXPECT_EQ(sends("league_war_one_key_add_action_c2s"), 1);

    // A full bar: the item is refused with the tip, and nothing is sent.
    setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 100);
    click(row102->gameObject()->findChild("itemnode/useBtn"));
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Action is already full."), tips.end());
    EXPECT_EQ(sends("use_item_c2s"), 0);

    // Item id 1 is proto 101. Its row goes and the one-key row stays, because 102 can still be
    // used.
    receive(qz_net::delete_item_s2c(1, 0));
    EXPECT_EQ(rows(w->grid()), (std::vector<std::string>{"all", "102"}));
    // The energy item and the item that is not a cost item are still in the bag. They do not count
    // for this kind, so the list is empty and the empty node appears.
    receive(qz_net::delete_item_s2c(2, 0));
    EXPECT_TRUE(rows(w->grid()).empty()) << "no item left: no one-key row either";
    EXPECT_TRUE(w->emptyNode()->activeSelf());
}

} // namespace
} // namespace kt
