// The bag window's pieces: the choice of detail panel by item type, the panel base's contract and
// what a grid cell shows of an item.
#include "features/items/ItemBasePanel.h"
#include "features/items/bag/ItemCell.h"
#include "features/items/tests/ItemTestSupport.h"

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Prototypes 103, 104 and 112 share type 3 and differ only in their compose row: one with a
// target, one with target 0 and one with no row at all. 120 has three base attributes and 121
// none, for the suit cell test.
constexpr const char* ITEM_BAG_WND_TABLES = R"({
  "item_proto": {
    "100": {"type": 0}, "101": {"type": 13}, "102": {"type": 1}, "103": {"type": 3}, "104": {"type": 3},
    "105": {"type": 14}, "106": {"type": 5}, "107": {"type": 8}, "108": {"type": 11}, "109": {"type": 12},
    "110": {"type": 4}, "111": {"type": 2}, "112": {"type": 3}, "113": {"type": 10}, "114": {"type": 9},
    "120": {"type": 1, "name": "Helm", "quality": 3, "equipslot": 3, "baseattrtype_1": 1, "baseattrvalue_1": 10, "baseattrtype_2": 2, "baseattrvalue_2": 20, "baseattrtype_3": 3, "baseattrvalue_3": 30},
    "121": {"type": 12, "name": "Wisp", "quality": 2}
  },
  "equip_compose_proto": {"103": {"targetId": 102}, "104": {"targetId": 0}, "105": {"targetId": 101, "needcount": 5}, "114": {"targetId": 107, "needcount": 1}}
})";

class ItemBagPanelTest : public testing::ItemTest {
protected:
    void SetUp() override {
        // The base sets up the tables object, so it runs before the feed.
        ItemTest::SetUp();
        tables.feed(ITEM_BAG_WND_TABLES);
    }
    ItemVo item(int32_t proto) {
        ItemVo v;
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(v.initDataByProtoId(proto, 1, 0));
        return v;
    }
};

TEST_F(ItemBagPanelTest, ThePanelFollowsTheItemType) {
    using P = ItemPanelIndex;
    // Type alone does not settle the panel. The three type 3 items land on three panels: the
    // fragment panel with a compose target, the gold fragment panel with target 0, and the prop
    // panel without a row.
    const std::pair<int32_t, int32_t> cases[] = {
        {100, P::PROP_PANEL},          {101, P::PROP_PANEL},     {102, P::EQUIP_PANEL},    {103, P::FRAGMENT_PANEL},
        {104, P::GOLD_FRAGMENT_PANEL}, {105, P::FRAGMENT_PANEL}, {106, P::TASK_PANEL},     {107, P::TREASURE_PANEL},
        {108, P::FASHION_PANEL},       {109, P::SOUL_PANEL},     {110, P::GEMSTONE_PANEL}, {111, P::PROP_PANEL},
        {112, P::PROP_PANEL}, // a fragment without its compose row
        {113, P::PROP_PANEL},
    };
    for (const auto& [proto, panel] : cases) {
        // The prototype id is streamed so that a failure names its case.
        EXPECT_EQ(itemPanelFor(item(proto)), panel) << proto;
    }
}

TEST_F(ItemBagPanelTest, ThePanelBaseKeepsTemplatesAndTheItemKeys) {
    // The smallest panel that can be created; its empty updatePanel() lets setData() run without
    // any widgets.
    struct PlainPanel : ItemBasePanel {
        void updatePanel() override {}
    };
    auto* go = engine::GameObject::Create("panel");
    auto* panel = go->AddComponent<PlainPanel>();
    EXPECT_FALSE(panel->p_iscellready);
    // The item cell template is enough to make the panel ready, even with null for the gem stone
    // cell.
    panel->setItemCellGo(go, nullptr);
    EXPECT_TRUE(panel->p_iscellready);
    // Item 9 of prototype 102 in slot 14; setData() has to copy both the slot and the prototype
    // id.
    addToBag({testing::itemRec(9, 102, 1, 14)});
    panel->setData(mgr().getItemData(9));
    EXPECT_EQ(panel->p_slot, 14);
    EXPECT_EQ(panel->p_protoId, 102);
    engine::Object::DestroyImmediate(go);
}

TEST_F(ItemBagPanelTest, TheCellShowsLevelOrCountAndTheMarks) {
    struct Case {
        int32_t proto, count, slot, enhance;
        std::string text;
        bool equipped, fragment, compose;
    };
    // The slots probe the edges of the worn ranges: 10001 is the first treasure slot, 11100 the
    // last soul slot and 101 the first past the hero slots. The two 105 rows differ by one piece
    // around the five needed.
    const Case cases[] = {
        {102, 1, 3, 7, "+7", true, false, false},     // worn equipment
        {102, 1, 0, 7, "+7", false, false, false},    // the same in the bag
        {107, 1, 10001, 2, "+2", true, false, false}, // treasure slot
        {109, 1, 11100, 0, "+0", true, false, false}, // soul slot
        {102, 1, 101, 0, "+0", false, false, false},  // just past the hero slots
        {108, 2, 5, 0, "2", true, false, false},      // worn fashion shows its count
        {110, 1, 3, 0, "", false, false, false},      // a gem stone never worn-marked
        {105, 5, 0, 0, "5", false, true, true},       // enough pieces to compose
        {105, 4, 0, 0, "4", false, true, false},
        {114, 9, 0, 0, "9", false, true, false}, // a treasure fragment never hints
        {100, 3, 2, 0, "3", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        ItemVo v;
        // ASSERT, since the checks below would mean nothing for an item that failed to load.
        ASSERT_TRUE(v.initDataByServer(testing::itemRec(1, c.proto, c.count, c.slot, c.enhance)));
        const ItemCellLook look = itemCellLook(v);
        // The text is compared only where the case gives one; the marks are checked for each case.
        if (!c.text.empty()) {
            EXPECT_EQ(look.countText, c.text);
        }
        EXPECT_EQ(look.equipped, c.equipped);
        EXPECT_EQ(look.fragment, c.fragment);
        EXPECT_EQ(look.composeHint, c.compose);
    }
}

// Feeds the cell in the awkward order, data before item layout, and then gives it a second piece
// as a grid does when it reuses a cell.
TEST_F(ItemBagPanelTest, ASuitPieceShowsItsSlotAndOneRowPerBaseAttribute) {
    auto* root = engine::GameObject::Create("suitcell");
    auto child = [](engine::GameObject* parent, const char* name, bool label) {
        auto* go = engine::GameObject::Create(name, parent);
        if (label) {
            go->AddComponent<engine::ui::UILabel>();
        }
        return go;
    };
    // The child names match the ones ItemSuitCell::init() looks up. They are created before the
    // component is added, because init() searches only once.
    child(root, "iconform", false);
    auto* attrs = child(root, "attrform", false);
    child(child(root, "sourceBtn", false), "label", true);
    child(root, "nameLb", true);
    child(root, "slotLb", true);
    auto* row = child(root, "attrItem", false);
    child(row, "keyLb", true);
    child(row, "valueLb", true);
    auto* layout = engine::GameObject::Create("itemLayout");
    auto* cell = root->AddComponent<ItemSuitCell>();
    cell->SetData(GridData(int64_t{120}));
    EXPECT_EQ(attrs->childCount(), 0u); // no item layout yet: nothing drawn
    // The layout is the last part the cell was waiting for, so this call draws it.
    cell->setItemGo(layout);
    auto* slot = root->findChild("slotLb");
    EXPECT_EQ(slot->GetComponent<engine::ui::UILabel>()->text(), "(Armor)");
    ASSERT_EQ(attrs->childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Rows at 0, -22 and -44, which is INTERVAL times the index.
        EXPECT_FLOAT_EQ(attrs->child(i)->transform()->localPosition().y, -22.0f * static_cast<float>(i));
        // The template row was switched off by init(), so this checks that the copies are switched
        // on again.
        EXPECT_TRUE(attrs->child(i)->activeSelf());
    }
    // A soul piece without attributes: the slot label must go, and the three rows of the piece
    // before must not stay behind.
    cell->SetData(GridData(int64_t{121}));
    EXPECT_FALSE(slot->activeSelf());
    EXPECT_EQ(attrs->childCount(), 0u);
    EXPECT_EQ(std::get<int64_t>(cell->GetDataId()), 121);
    engine::Object::DestroyImmediate(root);
    // The cell worked on a copy of the layout, so the original is still there and is destroyed
    // separately.
    engine::Object::DestroyImmediate(layout);
}

} // namespace
} // namespace kt
