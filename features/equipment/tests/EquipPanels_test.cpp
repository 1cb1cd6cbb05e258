// The enchant stone panel, the source panel, the soul panel and the treasure panel: what each
// shows for its item, what its button offers or sends, and the rules behind the previews.
#include "features/equipment/EnchantStonePanel.h"
#include "features/equipment/EquipInfoSourcePanel.h"
#include "features/equipment/NewItemTipsSoulPanel.h"
#include "features/equipment/NewItemTipsTreasurePanel.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/player/MessageBox.h"
#include "protocol/item_use_training.h"

#include "engine/Instantiate.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <cmath>

namespace kt {
namespace {

using K = ItemAttrKey;
using FromType = ItemDefine::ItemFromType;
using testing::itemRec;

// A wrong row or column shows in the results. Treasure costs for quality 4 are 40, 43, 44, 45 and
// 99, keyed by the level being reached. Soul needs are keyed by the current level and stop at 2,
// so level 3 is the top, and the Odd wisp's quality 7 has no need column at all.
constexpr const char* EQUIP_PANELS_TABLES = R"({
  "item_proto": {
    "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3, "otherfrom": [[1, 3], [5, 2]]},
    "2002": {"name": "Helm", "type": 1, "equipslot": 2, "herotype": 1, "quality": 3},
    "3001": {"name": "Idol", "type": 8, "quality": 4},
    "3002": {"name": "Charm", "type": 8, "quality": 2},
    "3003": {"name": "Totem", "type": 8, "quality": 5},
    "3101": {"name": "Idol shard", "type": 9, "quality": 4},
    "4001": {"name": "Wisp", "type": 12, "equipslot": 3, "quality": 4},
    "4002": {"name": "Shade", "type": 12, "equipslot": 3, "quality": 5},
    "4003": {"name": "Ghost", "type": 12, "equipslot": 4, "quality": 2},
    "4004": {"name": "Set wisp", "type": 12, "equipslot": 3, "quality": 3},
    "4005": {"name": "Odd wisp", "type": 12, "equipslot": 3, "quality": 7},
    "5001": {"name": "Ruby", "type": 4, "detailtype": 1, "otherfrom": [[1, 4]]},
    "6001": {"name": "Sun stone", "type": 13, "detailtype": 1, "starlevel": 2},
    "6002": {"name": "Moon stone", "type": 13, "detailtype": 2, "starlevel": 3},
    "6003": {"name": "Star stone", "type": 13, "detailtype": 1, "starlevel": 4},
    "7211": {"name": "Blue card", "type": 0, "detailtype": 211},
    "7212": {"name": "Purple card", "type": 0, "detailtype": 212},
    "7213": {"name": "Gold card", "type": 0, "detailtype": 213}
  },
  "enchant_stone_proto": {"6001": {"effectStr": "ENCHANT_STONE_EFFECT_700001"}},
  "soul_base_proto": {
    "4001": {"base_exp": 100, "base_attr": [[11, 50]], "group_attr": [[11, 5]], "suitid": 0},
    "4003": {"base_exp": 40, "base_attr": [[11, 10]], "group_attr": [[11, 1]], "suitid": 0},
    "4004": {"base_exp": 30, "base_attr": [[11, 10]], "group_attr": [[11, 2]], "suitid": 9},
    "4005": {"base_exp": 10, "base_attr": [[11, 10]], "group_attr": [[11, 2]], "suitid": 0}
  },
  "soul_enhance_level_proto": {
    "0": {"green_need": 20, "blue_need": 30, "purple_need": 100, "gold_need": 200, "red_need": 300},
    "1": {"green_need": 40, "blue_need": 60, "purple_need": 150, "gold_need": 300, "red_need": 400},
    "2": {"green_need": 60, "blue_need": 90, "purple_need": 200, "gold_need": 400, "red_need": 500}
  },
  "treasure_common_proto": {"4": {"value": 10}, "5": {"value": 2}, "6": {"value": 5}},
  "treasure_enhance_cost_proto": {
    "1": {"white": 1, "green": 2, "blue": 3, "purpuse": 40, "gold": 5},
    "3": {"white": 1, "green": 2, "blue": 3, "purpuse": 43, "gold": 5},
    "4": {"white": 1, "green": 2, "blue": 3, "purpuse": 44, "gold": 5},
    "5": {"white": 1, "green": 2, "blue": 3, "purpuse": 45, "gold": 5},
    "10": {"white": 1, "green": 2, "blue": 3, "purpuse": 99, "gold": 5}
  },
  "treasure_attr_proto": {"3001": {"growtype": 1, "baseattr": [[11, 100]]}},
  "treasure_grow_proto": {"1": {"addattrs": [[11, 10]]}}
})";

// The tests work on the panels themselves and not on the windows that hold them: a panel is made
// bare, given an item, and read back through its nodes and fields.
class EquipPanelsTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(EQUIP_PANELS_TABLES);
    }
    // No prefab is involved: the object is marked blank before the component is added, and the
    // tests then read the panel's nodes from it by path.
    template <class P> P* blankPanel(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, wndLayer());
        go->setBlank(true);
        return go->AddComponent<P>();
    }
    ItemVoPtr item(int64_t id) { return mgr().getItemData(id); }
};

// ---------------------------------------------------------------- enchant stone

TEST_F(EquipPanelsTest, TheEnchantButtonTakesOffOrOffersOnlyStonesOfTheSlotsDetailType) {
    recordItemWindows();
    std::vector<Args> chooserArgs;
    // Gives a chooser three frames to open, keeps its arguments, then closes everything and waits
    // out the closing, so the next call does not meet an old window. When none opened, the list
    // stays as it was, which is how the last case shows that nothing was offered.
    auto opened = [&] {
        frames(3);
        if (ItemWindow* w = mgr().m_chooseItemWnd.get()) {
            chooserArgs.push_back(w->m_open.args);
        }
        pw->hideAll();
        frames(20);
    };
    // The blade carries stone 6001 from the start, so its button offers removal, while the helms
    // carry none and theirs offers enchanting.
    qz_net::i worn = itemRec(1, 2001, 1, 11);
    worn.enchant_stone = 6001;
    addToBag({worn, itemRec(2, 2002, 1, 12), itemRec(3, 2002, 1, 13), itemRec(10, 6001, 1, 200),
              itemRec(11, 6002, 1, 201), itemRec(12, 6003, 1, 202)});
    auto* p = blankPanel<EnchantStonePanel>("enchatStone");
    p->setItemCellGo(itemCellTemplate());
    p->setData(item(1));
    engine::GameObject* root = p->gameObject();
    EXPECT_EQ(textAt(root, "removeBtn/removebtnLb"), "Remove");
    EXPECT_EQ(textAt(root, "attrLb"), "Attack +20");
    EXPECT_FALSE(shown(root, "emptyLb"));

    // Helm (equipslot 2): only the detail-type-2 stone is offered.
    p->setData(item(2));
    EXPECT_EQ(textAt(root, "removeBtn/removebtnLb"), "Enchant");
    EXPECT_FALSE(shown(root, "attrLb"));
    EXPECT_TRUE(shown(root, "emptyLb"));
    p->enchantOrRemove();
    opened();
    ASSERT_EQ(chooserArgs.size(), 1u);
    ASSERT_EQ(chooserArgs[0].size(), 3u);
    // The chooser gets three arguments: 13, the type of the stones in the table; the fitting
    // stones, here item 11 alone; and slot 12, where the helm sits.
    EXPECT_EQ(argAt<int32_t>(chooserArgs[0], 0, 0), 13);
    EXPECT_EQ(ids(argAt<ItemList>(chooserArgs[0], 1, {})), std::vector<int64_t>{11});
    EXPECT_EQ(argAt<int32_t>(chooserArgs[0], 2, 0), 12);
    // Ordered by star level high to low: 6003 before 6001.
    EXPECT_EQ(ids(ItemUtil::getOrderedEnchantStoneItem(1)), (std::vector<int64_t>{12, 10}));

    // Nothing fits equipslot 3 among the stones: a tip and no window.
    qz_net::i odd = itemRec(4, 4001, 1, 14);
    // A soul serves as the item here for its equip slot 3; the stones in the bag have detail types
    // 1 and 2, so the list of candidates is empty.
    addToBag({odd});
    p->setData(item(4));
    p->enchantOrRemove();
    opened();
    EXPECT_EQ(chooserArgs.size(), 1u);
    EXPECT_EQ(tips(), std::vector<std::string>{"You have no enchant stones."});
}

// In both directions the bag is updated first and the panel told second, because the call makes
// the panel fetch the item again from slot 11.
TEST_F(EquipPanelsTest, OnlyAnAttachShowsTheSuccessTipAndBothRereadTheItemBySlot) {
    addToBag({itemRec(1, 2001, 1, 11)});
    auto* p = blankPanel<EnchantStonePanel>("enchatStone");
    p->setItemCellGo(itemCellTemplate());
    p->setData(item(1));
    qz_net::update_item_s2c up;
    up.itemid = 1;
    up.attrs = {testing::kv(K::ITEM_ATTR_ENCHANT_STONE, 6001)};
    receive(up);
    p->onUpdateEnchantInfo(6001, 11, true);
    EXPECT_EQ(tips(), std::vector<std::string>{"Enchanted."});
    EXPECT_EQ(p->m_enchantstoneid, 6001);
    up.attrs = {testing::kv(K::ITEM_ATTR_ENCHANT_STONE, 0)};
    receive(up);
    // The call still names stone 6001, yet the panel ends with 0: the id it keeps comes from the
    // bag's item and not from the argument.
    p->onUpdateEnchantInfo(6001, 11, false);
    // The check after the attach has already taken its tip, so an empty list means that the
    // removal added none.
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(p->m_enchantstoneid, 0);
    // A slot the bag no longer holds keeps the view.
    p->onUpdateEnchantInfo(6001, 99, false);
    EXPECT_EQ(p->m_itemdata, item(1));
}

// ---------------------------------------------------------------- sources

TEST_F(EquipPanelsTest, SourceRowsByItemKind) {
    auto& e = EquipHooks::get();
    // Each lookup answers with ids of its own, 101 and 102 for levels, 301 for treasure fragments
    // and 201 for quests, so a row tells which lookup produced it.
    e.getAllLevelIdscanGetProtoId = [](int32_t) { return std::vector<int32_t>{101, 102}; };
    e.getAllLevelIdscanGetTreasureClip = [](int32_t) { return std::vector<int32_t>{301}; };
    e.getAllLevelIdscanGetTaskId = [](int32_t) { return std::vector<int32_t>{201}; };
    using Row = std::pair<int32_t, int32_t>;
    // Reduces each row to its source type and level id and keeps the order, so a case fails on a
    // misplaced row as well as on a wrong one.
    auto rows = [](int32_t goal, bool task) {
        std::vector<Row> out;
        for (const auto& r : EquipInfoSourcePanel::sourceRows(goal, true, task)) {
            out.emplace_back(r->p_fromtype, r->p_levelId);
        }
        return out;
    };
    struct Case {
        int32_t goal;
        bool task;
        std::vector<Row> rows;
    };
    for (const Case& c : {
             Case{2001, false, {{1, 3}, {5, 2}, {0, 101}, {0, 102}}},     // otherfrom, then levels
             Case{2001, true, {{0, 201}}},                                // quest goal: otherfrom ignored
             Case{3101, false, {{4, 301}}},                               // treasure fragment: type 4
             Case{5001, false, {{10, 5001}, {1, 4}, {0, 101}, {0, 102}}}, // gem-stone shop first
             Case{4001, false, {{9, 0}, {0, 101}, {0, 102}}},             // a soul: dungeon first
             Case{4004, false, {{0, 101}, {0, 102}}},                     // a suit soul: no dungeon
         }) {
        EXPECT_EQ(rows(c.goal, c.task), c.rows) << c.goal << " " << c.task;
    }
}

TEST_F(EquipPanelsTest, ASourcePanelWithoutRowsShowsOnlyTheTip) {
    // Shown through the source hook and not by making the panel directly. Helm 2002 has no
    // otherfrom and this test sets no level lookup, so there are no rows.
    engine::GameObject* parent = engine::GameObject::Create("infoform", wndLayer());
    ItemSourceHooks::call("source panel", &ItemSourceServices::showSourcePanel, parent,
                          assets->templates["Prefabs/UI/Equip/EquipSource.prefab"].get(), 2002, true, false);
    ASSERT_EQ(parent->childCount(), 1u);
    auto* p = parent->child(0)->GetComponent<EquipInfoSourcePanel>();
    ASSERT_TRUE(p && p->m_grid);
    EXPECT_TRUE(shown(p->gameObject(), "tipLb"));
    EXPECT_EQ(textAt(p->gameObject(), "tipLb"), "No known source.");
    EXPECT_EQ(p->m_grid->getCellsNum(), 0);
    // Shown again for another goal: the same panel, rebuilt.
    ItemSourceHooks::call("source panel", &ItemSourceServices::showSourcePanel, parent,
                          assets->templates["Prefabs/UI/Equip/EquipSource.prefab"].get(), 2001, true, false);
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_FALSE(shown(p->gameObject(), "tipLb"));
    // The two cells are the blade's two otherfrom pairs. The panel is reused under the same
    // parent, so p from the first call still points at it.
    EXPECT_EQ(p->m_grid->getCellsNum(), 2);
}

// ---------------------------------------------------------------- souls

TEST_F(EquipPanelsTest, SoulCandidatesLeaveOutItselfWornHigherQualityAndSuitSouls) {
    // Seen from item 1, quality 4 in slot 200: item 2 is worn in 11001, item 3 has quality 5 and
    // item 5 belongs to a suit. Item 4 with quality 2 and item 6 with the same quality stay, so
    // equal quality is allowed.
    addToBag({itemRec(1, 4001, 1, 200), itemRec(2, 4001, 1, 11001), itemRec(3, 4002, 1, 201), itemRec(4, 4003, 1, 202),
              itemRec(5, 4004, 1, 203), itemRec(6, 4001, 1, 204)});
    EXPECT_EQ(ids(NewItemTipsSoulPanel::costCandidates(*item(1))), (std::vector<int64_t>{4, 6}));
}

// The soul stands at 50 of 150, so 100 are still needed. A chosen soul gives its base experience
// plus what its own levels had cost, and the preview's level gain is counted from the sum.
TEST_F(EquipPanelsTest, TheSoulPreviewCountsLevelsAndNeverDividesByZero) {
    qz_net::i soul = itemRec(1, 4001, 1, 200, 1);
    soul.enhance_proc = 50; // level 1, purple: needs 150
    addToBag({soul, itemRec(2, 4003, 1, 201), itemRec(3, 4003, 1, 202, 2), itemRec(4, 4005, 1, 203)});
    auto* p = blankPanel<NewItemTipsSoulPanel>("soulstrength");
    p->setData(item(1));
    engine::GameObject* root = p->gameObject();
    EXPECT_EQ(textAt(root, "Top/barnode/expLb"), "(50/150)");
    EXPECT_FLOAT_EQ(p->m_expBar->fillAmount(), 50.0f / 150.0f);
    EXPECT_FALSE(shown(root, "Top/barnode/expParForeadd"));

    // 40 experience (a level-0 green soul): short of the 100 still needed.
    p->onChoose({item(2)});
    // 50 + 40 = 90 of 150 moves the second bar but reaches no level, so the label for gained
    // levels stays hidden.
    EXPECT_TRUE(shown(root, "Top/barnode/expParForeadd"));
    EXPECT_EQ(textAt(root, "Top/barnode/expLb"), "(90/150)");
    EXPECT_EQ(p->m_addlevel, 0);
    EXPECT_FALSE(shown(root, "Top/levelnode/leveladdLb"));
    // 40 + need(0) + need(1) of green = 100: exactly the level; the gain shows once per level.
    p->onChoose({item(3)});
    EXPECT_EQ(p->m_addlevel, 1);
    EXPECT_EQ(textAt(root, "Top/levelnode/leveladdLb"), "+1");
    // One gained level adds the group attribute of 5 once. The number goes through the shared
    // formatter, so the test does not depend on how it is spelled.
    EXPECT_EQ(textAt(root, "Top/attronenode/attraddafterLb"), "+" + ItemUtil::getAttrEffectShowNumStr(11, 5));
    EXPECT_FLOAT_EQ(p->m_expBaradd->fillAmount(), 1.0f);
    // Six souls from a chooser: only five places.
    p->onChoose({item(2), item(3), item(2), item(3), item(2), item(3)});
    // The choice is cut to five entries, and the same item given twice counts as two.
    EXPECT_EQ(p->m_selectcostitemdatas.size(), 5u);

    // A quality without a need column: nothing is needed, the bars stay finite and full.
    p->setData(item(4));
    // A need of 0 would put a zero under the fraction. barFraction answers 1 for that and raises a
    // negative share to 0, as the two direct calls below show.
    EXPECT_TRUE(std::isfinite(p->m_expBar->fillAmount()));
    EXPECT_FLOAT_EQ(p->m_expBar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(p->m_expBaradd->fillAmount(), 1.0f);
    EXPECT_EQ(equip::barFraction(5, 0), 1.0f);
    EXPECT_EQ(equip::barFraction(-5, 10), 0.0f);
}

TEST_F(EquipPanelsTest, ASoulLevelUpNeedsAChoiceAndSendsTheChosenSlotsInOrder) {
    recordItemWindows();
    addToBag({itemRec(1, 4001, 1, 11001), itemRec(2, 4003, 1, 201), itemRec(3, 4003, 1, 202)});
    auto* p = blankPanel<NewItemTipsSoulPanel>("soulstrength");
    p->setData(item(1));
    // A cost place opens the chooser with the candidates, at most five, and its answer is the choice.
    p->onChooseCost();
    frames(3);
    ItemWindow* chooser = mgr().m_itemcostchoosewnd.get();
    ASSERT_TRUE(chooser);
    // any_cast throws when the stored type is not exactly this shared pointer, so the panel and
    // the chooser have to agree on it.
    auto data = std::any_cast<std::shared_ptr<ItemCostChooseWndData>>(chooser->m_open.choose);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->p_maxChooseNum, 5);
    EXPECT_EQ(ids(data->p_alldatas), (std::vector<int64_t>{2, 3}));
    // Calls the answer callback by hand, as a confirmed choice would. The empty choice that
    // follows puts the panel back to having nothing chosen.
    data->p_chooseCall({item(3)});
    EXPECT_EQ(p->m_selectcostitemdatas.size(), 1u);
    p->onChoose({});
    seen.clear();
    // With nothing chosen the press ends in a tip, and the record cleared just before shows that
    // no request went out.
    p->onLevelUp();
    EXPECT_EQ(tips(), std::vector<std::string>{"Choose souls to feed it first."});
    EXPECT_TRUE(seen.empty());
    p->onChoose({item(3), item(2)});
    p->onLevelUp();
    // After the leading number comes the slot of the soul being raised, then the cost slots in
    // choosing order: item 3 in 202 ahead of item 2 in 201.
    EXPECT_EQ(seen, std::vector<std::string>{"3136 11001 [202,201]"});
    // Success empties the choice, so souls already fed are not left selected for the next press.
    p->onSoulEnhanceSuccess();
    EXPECT_TRUE(p->m_selectcostitemdatas.empty());
    EXPECT_FALSE(shown(p->gameObject(), "Top/barnode/expParForeadd"));
}

TEST_F(EquipPanelsTest, ASoulAtItsTopLevelShowsOnlyTheNote) {
    // Need rows exist for levels 0 to 2, so a soul at level 3 has nothing to grow into, and the
    // note takes the place of both the preview and the cost part.
    addToBag({itemRec(1, 4001, 1, 200, 3)});
    auto* p = blankPanel<NewItemTipsSoulPanel>("soulstrength");
    p->setData(item(1));
    EXPECT_TRUE(shown(p->gameObject(), "maxform"));
    EXPECT_FALSE(shown(p->gameObject(), "Top"));
    EXPECT_FALSE(shown(p->gameObject(), "cosform"));
}

// ---------------------------------------------------------------- treasures

TEST_F(EquipPanelsTest, TheUnlockMarkShowsBeforeEachMultipleOfTheStep) {
    // unlocksAt takes the level about to be reached, so with a step of 5 it holds for current
    // levels 4, 9 and 14. A step of 0 gives false and not a remainder by zero.
    for (int32_t level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14}) {
        EXPECT_EQ(NewItemTipsTreasurePanel::unlocksAt(level + 1, 5), level == 4 || level == 9 || level == 14) << level;
    }
    EXPECT_FALSE(NewItemTipsTreasurePanel::unlocksAt(5, 0));

    // At level 4 the next level is 5, where an unlock is due, so the mark shows together with the
    // 5 in the level preview.
    addToBag({itemRec(1, 3001, 1, 200, 4)});
    auto* p = blankPanel<NewItemTipsTreasurePanel>("gemstrength");
    p->setData(item(1));
    // Here the cell template arrives after the item, the reverse of the treasure tests below, so
    // the panel has to cope with both orders.
    p->setItemCellGo(itemCellTemplate());
    EXPECT_TRUE(shown(p->gameObject(), "Top/unlocksp"));
    EXPECT_EQ(textAt(p->gameObject(), "Top/strengthnode/levelafterLb"), "5");
}

TEST_F(EquipPanelsTest, AHalfPriceCardIsOfferedOnlyWhenItFitsTheQuality) {
    recordItemWindows();
    // The one card held at first, 7213, fits neither treasure: the idol has quality 4 and the
    // charm quality 2.
    addToBag({itemRec(1, 3001, 1, 200), itemRec(2, 3002, 1, 201), itemRec(9, 7213, 1, 300)});
    auto* p = blankPanel<NewItemTipsTreasurePanel>("gemstrength");
    p->setItemCellGo(itemCellTemplate());
    p->setData(item(1)); // purple; only a gold card held
    p->onLevelUp();
    p->setData(item(2)); // green: never a card
    p->onLevelUp();
    // Without a fitting card each press sends its request straight away, carrying the treasure's
    // slot and a 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"2806 200 0", "2806 201 0"}));
    addToBag({itemRec(8, 7212, 1, 301)});
    p->setData(item(1));
    p->onLevelUp();
    frames(3);
    ItemWindow* card = mgr().m_cardusewnd.get();
    ASSERT_TRUE(card);
    // The card window is given 9, the card item itself and slot 200, so it knows which treasure
    // the card is meant for.
    const Args& a = card->m_open.args;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(argAt<int32_t>(a, 0, 0), 9);
    EXPECT_EQ(argAt<ItemVoPtr>(a, 1, nullptr), item(8));
    EXPECT_EQ(argAt<int32_t>(a, 2, 0), 200);
    // Two earlier requests and one window opening make three lines: with a fitting card in the bag
    // the press opens the offer and sends no request yet.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "open CarduseWnd 3");
}

TEST_F(EquipPanelsTest, TreasureCostAndSpareCountColoursAndTheTopLevel) {
    const engine::Color red{246 / 255.0f, 28 / 255.0f, 28 / 255.0f, 1.0f};
    const engine::Color green{77 / 255.0f, 213 / 255.0f, 23 / 255.0f, 1.0f};
    // Five idols: items 1, 2 and 5 are plain, item 3 is worn in 10001 and item 4 has level 2. The
    // worn and the levelled one do not count as spares for another.
    addToBag({itemRec(1, 3001, 1, 200), itemRec(2, 3001, 1, 201), itemRec(3, 3001, 1, 10001),
              itemRec(4, 3001, 1, 202, 2), itemRec(5, 3001, 1, 203)});
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_FUSHI, int64_t{40});
    auto* p = blankPanel<NewItemTipsTreasurePanel>("gemstrength");
    p->setItemCellGo(itemCellTemplate());
    p->setData(item(1));
    // Going from level 0 to 1 uses cost row 1, whose column for quality 4 holds 40. Holding
    // exactly that much is enough, so the comparison includes equality.
    EXPECT_EQ(p->m_costLb->text(), "40");
    EXPECT_EQ(p->m_costLb->color(), green);    // holds exactly the cost
    EXPECT_EQ(p->m_costitemLb->text(), "2/2"); // 2 and 5: not worn, not levelled, not itself
    EXPECT_EQ(p->m_costitemLb->color(), green);
    // One less than before, while item 4 at level 2 uses row 3 and needs 43, so the cost turns
    // red.
    Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_SELF_FUSHI, int64_t{39});
    p->setData(item(4));
    EXPECT_EQ(p->m_costLb->color(), red);
    // Items 1, 2 and 5 are spare from item 4's side. The first number is the count held and may
    // exceed the 2 needed.
    EXPECT_EQ(p->m_costitemLb->text(), "3/2");

    qz_net::update_item_s2c up;
    up.itemid = 1;
    // Level 10 is the last cost row, so there is no row for a next level; the panel has to use row
    // 10 and switch to the note.
    up.attrs = {testing::kv(K::ITEM_ATTR_ENHANCE, 10)};
    receive(up);
    p->setData(item(1));
    EXPECT_TRUE(shown(p->gameObject(), "maxform"));
    EXPECT_FALSE(shown(p->gameObject(), "cosform"));
    EXPECT_EQ(p->m_costLb->text(), "99"); // still filled, with the top level's cost
}

} // namespace
} // namespace kt
