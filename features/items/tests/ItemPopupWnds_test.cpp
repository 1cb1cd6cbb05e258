// The item pop-up windows that show and choose: the box preview, the props tip, the item choose
// window, the soul cost chooser, the enchant stone chooser and the sources window, on their
// shipped layouts.
#include "features/items/BaseItem.h"
#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemBoxPreviewWnd.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemPopupSetup.h"
#include "features/items/PropoTipWnd.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/items/tests/ItemPopupTestSupport.h"

#include "engine/ui/PlayerTap.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Boxes name reward groups in use_param, matched to the type of the item_box_proto rows: 9001
// takes groups 7 and 9, 9005 takes group 7 three times, and group 99 has no rows. Bren, Cato and
// Dara each differ from Aria in a single value (special_weight, fromtype, star), so each shows the
// effect of one filter. Only the Ruby has an enchant_stone_proto row.
constexpr const char* ITEM_POPUP_WNDS_TABLES = R"({
  "res_type_proto": {"4": {"des": "Gold", "quality": 5}},
  "item_proto": {
    "701": {"name": "Axe", "type": 1, "quality": 3},
    "702": {"name": "Bow", "type": 1, "quality": 4},
    "703": {"name": "Cap", "type": 1, "quality": 4},
    "2210": {"name": "Boost", "type": 0, "detailtype": 221},
    "6001": {"name": "Ruby", "type": 13, "quality": 3},
    "6002": {"name": "Opal", "type": 13, "quality": 2},
    "8101": {"name": "Exp soul", "type": 12, "quality": 2, "level": 1, "equipslot": 0},
    "8102": {"name": "Ring soul", "type": 12, "quality": 1, "level": 2, "equipslot": 3},
    "8103": {"name": "Neck soul", "type": 12, "quality": 1, "level": 1, "equipslot": 3},
    "9001": {"name": "Box", "type": 0, "detailtype": 61, "use_param": [[7], [9]]},
    "9002": {"name": "All box", "type": 0, "detailtype": 282, "use_param": [[8]]},
    "9003": {"name": "Pick box", "type": 0, "detailtype": 281, "use_param": [[7], [8]]},
    "9004": {"name": "Empty box", "type": 0, "detailtype": 61, "use_param": [[99]]},
    "9005": {"name": "Big box", "type": 0, "detailtype": 61, "use_param": [[7], [7], [7]]},
    "9010": {"name": "Hero card", "type": 0, "detailtype": 10},
    "9011": {"name": "Mount card", "type": 0, "detailtype": 8},
    "9012": {"name": "Odd card", "type": 0, "detailtype": 5}
  },
  "item_box_proto": {
    "1": {"type": 7, "reward_id": 702, "count": 5},
    "2": {"type": 7, "reward_id": 702, "count": 10},
    "3": {"type": 7, "reward_id": 703, "count": 1},
    "4": {"type": 7, "reward_id": 701, "count": 1},
    "5": {"type": 9, "reward_id": 4, "count": 500},
    "6": {"type": 8, "reward_id": 703, "count": 2}
  },
  "servant_hero_proto": {
    "7001": {"name": "Aria", "herotype": 2, "star": 6, "fromtype": 0, "special_weight": 1},
    "7002": {"name": "Bren", "herotype": 2, "star": 6, "fromtype": 0, "special_weight": 0},
    "7003": {"name": "Cato", "herotype": 2, "star": 6, "fromtype": 1, "special_weight": 1},
    "7004": {"name": "Dara", "herotype": 2, "star": 5, "fromtype": 0, "special_weight": 1},
    "7005": {"name": "Pony", "herotype": 3, "star": 5, "special_weight": 1},
    "7006": {"name": "Drake", "herotype": 3, "star": 6, "special_weight": 1}
  },
  "enchant_stone_proto": {"6001": {"effectStr": "ENCHANT_STONE_EFFECT_700001"}},
  "funcopen_proto": {"32": {"id": "32", "open_type": 1, "level": 1}}
})";

class ItemPopupWndsTest : public testing::ItemPopupTest {
protected:
    void SetUp() override {
        ItemPopupTest::SetUp();
        tables.feed(ITEM_POPUP_WNDS_TABLES);
        setLordLevel(10);
    }
    // Keeps order and duplicates, so one comparison checks both the sorting and the contents.
    static std::vector<std::pair<int32_t, int32_t>> protoCounts(const ItemList& items) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& it : items) {
            out.emplace_back(it->int32Or(K::ITEM_ATTR_PROTO), it->int32Or(K::ITEM_ATTR_COUNT));
        }
        return out;
    }
    // Keeps repeated prototypes: a box may list the same reward in several rows.
    static std::vector<int32_t> protos(const std::vector<ItemChooseCellData>& entries) {
        std::vector<int32_t> out;
        for (const auto& e : entries) {
            out.push_back(e.p_protoid);
        }
        return out;
    }
    bool sounded(const std::string& file) {
        auto c = callsLike("sound " + file);
        return !c.empty();
    }
};

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Box 9001 joins the four rows of group 7 with the one of group 9. Reward 4 is a resource from
// res_type_proto, and its quality 5 puts it first. Bow and Cap share quality 4, so 702 comes
// before 703, and of the two Bow rows 10 comes before 5. The Axe has the lowest prototype of the
// items but quality 3, so it ends the list.
TEST_F(ItemPopupWndsTest, TheBoxPreviewListsTheContentsBestQualityFirstAndAReopeningReplacesThem) {
    auto* w = open<ItemBoxPreviewWnd>("BoxPreviewWnd", {int32_t{9001}});
    ASSERT_TRUE(w);
    // The resource (quality 5) first; equal quality by prototype; the same prototype by count.
    EXPECT_EQ(protoCounts(w->m_rewards), (Pairs{{4, 500}, {702, 10}, {702, 5}, {703, 1}, {701, 1}}));
    ASSERT_TRUE(w->m_grid);
    EXPECT_EQ(w->m_grid->getDatas()->size(), 5u);
    EXPECT_EQ(textAt(w, "titleLb"), "Box Contents");
    EXPECT_EQ(textAt(w, "tipLb"), "Open to receive one of these items at random:");

    // Opened again without hiding it first. The same window object has to take the new box, so the
    // list must hold only the two Caps, with nothing left from the five rewards before. Detail
    // type 282 also switches the hint from "one of" to "all of".
    pw->open("BoxPreviewWnd", {int32_t{9002}});
    frames(3);
    EXPECT_EQ(mgr().m_boxpreviewwnd.get(), w);
    EXPECT_EQ(protoCounts(w->m_rewards), (Pairs{{703, 2}}));
    EXPECT_EQ(textAt(w, "tipLb"), "Open to receive all of these items:");

    pw->open("BoxPreviewWnd", {int32_t{9004}}); // a group without rows
    frames(3);
    EXPECT_TRUE(w->m_rewards.empty());
    EXPECT_EQ(textAt(w, "tipLb"), "Open to receive one of these items at random:");

    // The sound and the closing are checked after 20 frames, as the window leaves with an effect.
    release(at(w, "closeBtn"));
    frames(20);
    EXPECT_TRUE(sounded("back.mp3"));
    EXPECT_FALSE(pw->isOpen("BoxPreviewWnd"));
}

// A box of more rewards than the view holds: every row's frame lies whole in the view at rest, and
// a player's drag from a reward brings the last one into the view whole.
TEST_F(ItemPopupWndsTest, TheBoxPreviewShowsItsFirstAndLastRowsWholeInItsView) {
    // The box names group 7 three times, and the four rows of that group give 3 x 4 = 12 rewards.
    auto* w = open<ItemBoxPreviewWnd>("BoxPreviewWnd", {int32_t{9005}});
    ASSERT_TRUE(w && w->m_grid);
    ASSERT_EQ(w->m_rewards.size(), 12u) << "three rows of five, four and three";
    const engine::GameObject* view = w->gameObject()->findChild("scroll");
    ASSERT_TRUE(view);
    // Finds the cell showing a given reward. Inactive cells are passed over, so null means that
    // the reward has no visible cell at the moment.
    const auto cellOf = [&](int index) -> BaseItem* {
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            if (c->gameObject()->activeSelf() && c->index == index) {
                return dynamic_cast<BaseItem*>(c);
            }
        }
        return nullptr;
    };
    // Indexes 0 to 4 are the first row of five. An empty list from partsOutsideView means that no
    // part of the cell sticks out of the view.
    for (int i = 0; i < 5; ++i) {
        const BaseItem* cell = cellOf(i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(testing::partsOutsideView(cell->gameObject(), *view), std::vector<std::string>{}) << i;
    }
    const int last = static_cast<int>(w->m_rewards.size()) - 1;
    // A finger goes down on a reward the hit test reaches, as a player's does.
    const auto shownIcon = [&]() -> engine::GameObject* {
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            auto* item = dynamic_cast<BaseItem*>(c);
            if (item && item->gameObject()->activeSelf() && item->m_iconGo &&
                engine::ui::PlayerTap::aim(item->m_iconGo.get()).lands) {
                return item->m_iconGo.get();
            }
        }
        return nullptr;
    };
    // Scrolls in three drags of 200. The starting icon is looked up again each time, because the
    // previous drag moved the cells and the old one may no longer be reachable. The 40 frames let
    // the list come to rest before the next drag or the final measurement.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* from = shownIcon();
        ASSERT_TRUE(from) << "no reward shows in the view";
        ASSERT_TRUE(drag(from, {0, 200}));
        frames(40, 10.0);
    }
    // The cell is looked up only now, since the last reward, index 11, may have had no visible
    // cell before the drags.
    const BaseItem* end = cellOf(last);
    ASSERT_TRUE(end) << "the drags reached the last row";
    EXPECT_EQ(testing::partsOutsideView(end->gameObject(), *view), std::vector<std::string>{});
}

TEST_F(ItemPopupWndsTest, ThePropsTipOffersUseOnlyForABoostItemTheBagHolds) {
    // One row of the table: the prototype shown, what is put into the bag beforehand, and the
    // button text expected.
    struct Case {
        int32_t proto;
        std::vector<qz_net::i> bag;
        const char* label;
    };
    // The order matters: the loop does not empty the bag between cases, so the boost that turns
    // the label into "Use" is added last. Put earlier, it would be there when the first case
    // expects "OK".
    const Case cases[] = {
        {2210, {}, "OK"},
        {6001, {testing::itemRec(1, 6001, 4, 0)}, "OK"}, // enchant stones never offer use
        {2210, {testing::itemRec(2, 2210, 3, 0)}, "Use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        addToBag(c.bag);
        auto* w = open<PropoTipWnd>("PropoTipsWnd", {c.proto});
        ASSERT_TRUE(w);
        EXPECT_EQ(textAt(w, "sureBtn/label"), c.label);
        EXPECT_EQ(textAt(w, "titleLb"), "Notice");
        // The embedded info panel has the item cell and shows the table data only, never a bag stack.
        auto* panel = w->m_basepanel ? w->m_basepanel->GetComponent<ItemBaseInfoPanel>() : nullptr;
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->m_itemcellGo);
        ASSERT_TRUE(panel->m_itemdata);
        EXPECT_EQ(panel->m_itemdata->int32Or(K::ITEM_ATTR_PROTO), c.proto);
        // The count is 0 even with 4 Rubies or 3 Boosts in the bag, which shows that the panel did
        // not pick up the bag's stack.
        EXPECT_EQ(panel->m_itemdata->int32Or(K::ITEM_ATTR_COUNT), 0);
        // Only the "OK" cases are clicked here, where the button just closes the tip. In the "Use"
        // case it would ask to use the item.
        if (!w->getIsCanUse()) {
            click(at(w, "sureBtn"));
            frames(20);
            EXPECT_FALSE(pw->isOpen("PropoTipsWnd"));
        }
        closeAll();
    }
}

// A box's tip shows the info panel's preview button beside the tip's own confirm button: each
// takes the player's finger wherever it meets it, and does its own thing.
TEST_F(ItemPopupWndsTest, TheBoxTipsPreviewAndConfirmTakeTheirOwnTaps) {
    auto* w = open<PropoTipWnd>("PropoTipsWnd", {int32_t{9001}});
    ASSERT_TRUE(w);
    auto* panel = w->m_basepanel ? w->m_basepanel->GetComponent<ItemBaseInfoPanel>() : nullptr;
    ASSERT_TRUE(panel && panel->m_previewBtn);
    ASSERT_TRUE(panel->m_previewBtn->activeInHierarchy());
    engine::GameObject* sure = at(w, "sureBtn");
    // The helper returns the places where a tap misses the button, so an empty list means that
    // every probed place reached it.
    EXPECT_EQ(testing::tapsMissingAcross(panel->m_previewBtn.get()), std::vector<std::string>{});
    EXPECT_EQ(testing::tapsMissingAcross(sure), std::vector<std::string>{});
    click(panel->m_previewBtn.get());
    frames(20);
    auto* preview = dynamic_cast<ItemBoxPreviewWnd*>(pw->getWndByname("BoxPreviewWnd"));
    ASSERT_TRUE(preview) << "the preview opens the box's contents";
    EXPECT_TRUE(pw->isOpen("PropoTipsWnd"));
    // With the preview hidden first, the last check can tell that the confirm tap did not open it
    // again.
    pw->hide("BoxPreviewWnd", {});
    frames(20);
    click(sure);
    frames(20);
    EXPECT_FALSE(pw->isOpen("PropoTipsWnd")) << "the confirm closes the tip";
    EXPECT_FALSE(pw->isOpen("BoxPreviewWnd"));
}

// Calls the static entriesFor directly, so the choice rules are tested without a window. Detail
// type 8 gives herotype 3 with 5 stars, which is Pony and not the 6-star Drake. Detail type 10
// gives herotype 2 with 6 stars, fromtype 0 and a special_weight, which leaves only Aria. A box
// keeps its rows as they stand, repeated prototypes included, unlike the sorted preview.
TEST_F(ItemPopupWndsTest, TheChooseListFollowsTheCardOrTheBoxOrTheExchangeRequest) {
    struct Case {
        int32_t proto; // 0: the exchange request
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {9011, {7005}},                    // a 5-star mount card
        {9010, {7001}},                    // a 6-star hero card: special heroes of the ordinary source
        {9003, {702, 702, 703, 701, 703}}, // groups 7 then 8, in table order
        {9012, {}},                        // another detail type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        // Built from the table alone and never put into the bag, because entriesFor needs only the
        // item's data.
        auto item = std::make_shared<ItemVo>();
        ASSERT_TRUE(item->initDataByProtoId(c.proto, 1, 0));
        EXPECT_EQ(protos(ItemChooseWnd::entriesFor(item.get(), nullptr)), c.expected);
    }
    // The exchange leaves out the 6-star heroes already taken; ids the store does not know pass.
    ItemPopupHooks::get().getHeroProtoId = [](int64_t id) -> std::optional<int32_t> {
        return id == 500 ? std::optional<int32_t>(7001) : std::nullopt;
    };
    ItemChooseVo exchange;
    exchange.p_type = ItemChooseVo::HeroExchange;
    exchange.hadChooseIDs = {500, 501};
    // Id 500 removes Aria and the unknown 501 removes nobody. Cato falls out by his source and
    // Dara by her 5 stars. Bren stays although his special_weight is 0, so the exchange does not
    // ask for that value as the hero card does.
    EXPECT_EQ(protos(ItemChooseWnd::entriesFor(nullptr, &exchange)), std::vector<int32_t>{7002});
}

TEST_F(ItemPopupWndsTest, OneChoiceAtATimeAndTheChooseButtonActsOnItByTheCard) {
    // The hooks write each request here in place of sending it, and the list is never cleared, so
    // its final size covers the whole test.
    std::vector<std::string> sent;
    ItemPopupHooks::get().send_recruit_get_hero_by_card_c2s = [&](int32_t id, int32_t slot) {
        sent.push_back("hero " + std::to_string(id) + " slot " + std::to_string(slot));
    };
    ItemPopupHooks::get().send_recruit_get_horse_by_card_c2s = [&](int32_t id, int32_t slot) {
        sent.push_back("horse " + std::to_string(id) + " slot " + std::to_string(slot));
    };
    auto* w = open<ItemChooseWnd>("ItemChooseWnd", {owned(1, 9011, 1, 31)});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "chooseBtn/label"), "Receive");
    // Pressed with nothing chosen: the window answers with a tip, and no request may go out.
    click(at(w, "chooseBtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"Choose a reward first."});
    EXPECT_TRUE(sent.empty());

    // Cells are found by the reward's prototype as a 64-bit grid id.
    auto* cell = dynamic_cast<ItemChooseCell*>(w->m_grid->GetCellById(GridDataId(int64_t{7005})));
    ASSERT_TRUE(cell && cell->m_toggle);
    // The same toggle is tapped three times: on sets 7005, off returns the choice to 0, and on
    // again makes it the choice that is sent.
    ASSERT_TRUE(tap(cell->m_toggle->gameObject()));
    EXPECT_EQ(w->m_selectprotoid, 7005);
    ASSERT_TRUE(tap(cell->m_toggle->gameObject())); // switching the chosen one off clears the choice
    EXPECT_EQ(w->m_selectprotoid, 0);
    ASSERT_TRUE(tap(cell->m_toggle->gameObject()));
    click(at(w, "chooseBtn"));
    // The request carries the chosen prototype and the card's bag slot, 31. The card's detail type
    // 8 is what selects the horse request over the hero one.
    EXPECT_EQ(sent, std::vector<std::string>{"horse 7005 slot 31"});
    EXPECT_TRUE(pw->isOpen("ItemChooseWnd")); // until a reply closes it
    closeAll();

    // A box of rewards: the second choice unticks the first.
    w = open<ItemChooseWnd>("ItemChooseWnd", {owned(2, 9003, 1, 32)});
    ASSERT_TRUE(w);
    auto* bow = dynamic_cast<ItemChooseCell*>(w->m_grid->GetCellById(GridDataId(int64_t{702})));
    auto* axe = dynamic_cast<ItemChooseCell*>(w->m_grid->GetCellById(GridDataId(int64_t{701})));
    ASSERT_TRUE(bow && axe);
    ASSERT_TRUE(tap(bow->m_toggle->gameObject()));
    ASSERT_TRUE(tap(axe->m_toggle->gameObject()));
    EXPECT_EQ(w->m_selectprotoid, 701);
    EXPECT_FALSE(bow->isChosen());
    EXPECT_TRUE(axe->isChosen());
    closeAll();

    // A preview shows the list without the button and sends nothing.
    w = open<ItemChooseWnd>("ItemChooseWnd", {owned(3, 9010, 1, 33), true});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w, "chooseBtn"));
    EXPECT_EQ(w->m_entries.size(), 1u);
    // Calls the handlers directly, as the button is hidden. Even with a valid choice the preview
    // must stay silent, with neither a tip nor a request.
    w->onChooseCell(7001, true);
    w->onClickChoose();
    EXPECT_TRUE(tips().empty());
    closeAll();

    // A choose request: the window goes, then the callback hears the choice.
    auto vo = std::make_shared<ItemChooseVo>();
    vo->p_type = ItemChooseVo::HeroExchange;
    int32_t chosen = 0;
    vo->p_chooseCallBack = [&](int32_t id) { chosen = id; };
    // The item is null and preview is off, so the list and the action both come from the request
    // object in the third argument.
    w = open<ItemChooseWnd>("ItemChooseWnd", {ItemVoPtr(), false, vo});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "chooseBtn/label"), "OK");
    w->onChooseCell(7002, true);
    click(at(w, "chooseBtn"));
    EXPECT_EQ(chosen, 7002);
    // Still only the horse request from the first part: the preview sent nothing, and the callback
    // took the place of a message.
    EXPECT_EQ(sent.size(), 1u);
}

// Follows the limit of 2 step by step: b is chosen from before, a fills the limit, d is refused.
// Taking b out frees a place, d is accepted, and the result is a and d.
TEST_F(ItemPopupWndsTest, TheSoulChooserKeepsToItsLimitAndHandsOverTheChoice) {
    auto data = std::make_shared<ItemCostChooseWndData>();
    auto a = owned(11, 8103), b = owned(12, 8102), c = owned(13, 8101), d = owned(14, 8103);
    data->p_alldatas = {a, b, c, d};
    data->p_hadchooseitems = {b};
    // The earlier choice b already uses one of these two places.
    data->p_maxChooseNum = 2;
    ItemList handed;
    bool called = false;
    data->p_chooseCall = [&](const ItemList& l) {
        handed = l;
        called = true;
    };
    auto* w = open<ItemCostChooseWnd>("ItemCostChooseWnd", {data});
    ASSERT_TRUE(w);
    // Experience souls first, then quality, then table level, then prototype.
    ASSERT_EQ(data->p_alldatas.size(), 4u);
    // The window sorts the caller's own list, which is why the order is read from data. Only the
    // two ends are checked by pointer, because a and d share prototype 8103 and tie in the middle.
    // The Ring soul b comes last, as its table level is 2 against 1.
    EXPECT_EQ(data->p_alldatas[0], c);
    EXPECT_EQ(data->p_alldatas[3], b);
    EXPECT_FALSE(shown(w, "emptyform"));
    EXPECT_EQ(textAt(w, "titleLb"), "Choose Souls");
    // The earlier choice counts against the limit and shows its mark.
    auto* cellB = dynamic_cast<ItemCostChooseCell*>(w->m_grid->GetCellById(GridDataId(int64_t{12})));
    ASSERT_TRUE(cellB);
    EXPECT_TRUE(cellB->m_checksp->activeSelf());
    w->onClickItemCell(a);
    w->onClickItemCell(d);
    // The tips hold exactly one line: choosing a was accepted silently, and only d met the limit.
    EXPECT_EQ(tips(), std::vector<std::string>{"You cannot choose more."});
    EXPECT_FALSE(w->getIsSelectItem(d));
    click(cellB->gameObject()->findChild("bgsp")); // a tap on the background takes a chosen soul out
    EXPECT_FALSE(cellB->m_checksp->activeSelf());
    w->onClickItemCell(d);
    click(at(w, "sureBtn"));
    EXPECT_TRUE(called);
    // Compared by pointer, so the callback has to receive the same item objects the caller listed,
    // now without b.
    EXPECT_EQ(handed, (ItemList{a, d}));
    frames(20);
    EXPECT_FALSE(pw->isOpen("ItemCostChooseWnd"));

    // No candidates: the way to the dungeon, from the main city at once.
    std::vector<std::string> went;
    // Records the request the go button makes, so that the test can see it without a dungeon.
    ItemPopupHooks::get().send_dungeon_check_status_c2s = [&] { went.push_back("dungeon check"); };
    ItemSourceHooks::get().currentSceneId = [] { return 10002; };
    // Default data with no candidates, which is what brings up the empty form.
    auto empty = std::make_shared<ItemCostChooseWndData>();
    w = open<ItemCostChooseWnd>("ItemCostChooseWnd", {empty});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w, "emptyform"));
    click(at(w, "emptyform/goBtn"));
    EXPECT_EQ(went, std::vector<std::string>{"dungeon check"});
    // The scene hook is global and the pop-up fixture's own TearDown does not reset it, so the
    // test does it here.
    ItemSourceHooks::reset();
}

// More souls than the chooser's view holds: a finger on a soul's background drags the list as a
// finger between the rows does, and a tap there still chooses.
TEST_F(ItemPopupWndsTest, ADragFromASoulsBackgroundScrollsTheChooserAndATapStillChooses) {
    auto data = std::make_shared<ItemCostChooseWndData>();
    // Ten souls of one prototype, with ids 31 to 40, are more than the view shows at once.
    for (int64_t id = 31; id <= 40; ++id) {
        data->p_alldatas.push_back(owned(id, 8101));
    }
    // As high as the number of souls, so the limit cannot be the reason why a tap fails to choose.
    data->p_maxChooseNum = 10;
    auto* w = open<ItemCostChooseWnd>("ItemCostChooseWnd", {data});
    ASSERT_TRUE(w);
    frames(5);
    // Looks the cell up by item id at every call, as scrolling can change which cells exist. Null
    // when the grid has no cell for the item.
    auto bgOf = [&](const ItemVoPtr& item) -> engine::GameObject* {
        QVBaseCell* cell = w->m_grid->GetCellById(GridDataId(item->int64Or(K::ITEM_ATTR_ID)));
        return cell ? cell->gameObject()->findChild("bgsp") : nullptr;
    };
    // Taken after the window has opened, because the chooser sorts this list in place; its front
    // and back now match the top and bottom of what is shown.
    const ItemVoPtr first = data->p_alldatas.front();
    const ItemVoPtr last = data->p_alldatas.back();
    ASSERT_TRUE(engine::ui::PlayerTap::aim(bgOf(first)).lands);
    EXPECT_FALSE(engine::ui::PlayerTap::aim(bgOf(last)).lands) << "the last soul lies below the view";

    // Starts on the same background that a tap would choose, so the window has to tell the two
    // gestures apart.
    ASSERT_TRUE(drag(bgOf(first), {0, 400}));
    frames(30);
    EXPECT_FALSE(w->getIsSelectItem(first)) << "a drag is no tap";
    ASSERT_TRUE(engine::ui::PlayerTap::aim(bgOf(last)).lands) << "the drag scrolled the last soul into view";
    click(bgOf(last));
    // The tap after scrolling must choose the soul now under the finger, which shows that dragging
    // did not cost the background its taps.
    EXPECT_TRUE(w->getIsSelectItem(last));
}

// Picks the Ruby twice and then the Opal, so it covers adding the effect line, not repeating it,
// and removing it. Only the Ruby has an effect row; the Opal shows its name alone.
TEST_F(ItemPopupWndsTest, TheEnchantChooserShowsOneEffectLineForThePickedStone) {
    auto ruby = owned(21, 6001, 1, 41), opal = owned(22, 6002, 1, 42);
    auto* w = open<ChooseItemWnd>("ChooseItemWnd", {int32_t{13}, ItemList{ruby, opal}, int32_t{22}});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "titleLb"), "Choose an Enchant Stone");
    EXPECT_EQ(textAt(w, "chooseBtn/label"), "Enchant");
    EXPECT_FALSE(shown(w, "leftEmptyLb"));
    engine::GameObject* attrs = at(w, "attrform");
    ASSERT_TRUE(attrs);
    w->onItemSelected(ruby);
    w->onItemSelected(ruby); // picking again never adds a second line
    ASSERT_EQ(attrs->childCount(), 1u);
    EXPECT_EQ(attrs->child(0)->GetComponent<engine::ui::UILabel>()->text(), "Attack +20");
    EXPECT_EQ(textAt(w, "nameLb"), "Ruby");
    // The window remembers the bag slot of the picked stone, 41 for the Ruby, and not its id, 21.
    EXPECT_EQ(w->m_useItemSlot, 41);
    w->onItemSelected(opal); // no effect row: the name, no line
    // Checked without running a frame: the old line must be gone from the form at once, not at
    // some later clean-up.
    EXPECT_EQ(attrs->childCount(), 0u);
    EXPECT_EQ(textAt(w, "nameLb"), "Opal");
    // Cells are keyed by the item's id, 21 and 22, not by the prototype, so two stones of one kind
    // would still have cells of their own.
    auto* rubyCell = dynamic_cast<BaseItem*>(w->m_grid->GetCellById(GridDataId(int64_t{21})));
    auto* opalCell = dynamic_cast<BaseItem*>(w->m_grid->GetCellById(GridDataId(int64_t{22})));
    ASSERT_TRUE(rubyCell && opalCell);
    // The mark has to move with the choice: picking the Opal also clears it from the Ruby.
    EXPECT_FALSE(rubyCell->m_selectSp->gameObject()->activeSelf());
    EXPECT_TRUE(opalCell->m_selectSp->gameObject()->activeSelf());
    release(at(w, "closeBtn"));
    frames(20);
    EXPECT_TRUE(sounded("back.mp3"));
    EXPECT_FALSE(pw->isOpen("ChooseItemWnd"));

    // With no stones to offer, the window shows its empty text and hides the button, so there is
    // nothing to confirm.
    w = open<ChooseItemWnd>("ChooseItemWnd", {int32_t{13}, ItemList{}, int32_t{22}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w, "leftEmptyLb"));
    EXPECT_FALSE(shown(w, "chooseBtn"));
}

TEST_F(ItemPopupWndsTest, TheSourcesWindowOpensOnItsLayoutAndHandsTheGoalToTheSourcePanel) {
    std::vector<std::string> panels;
    // Records the arguments as one line of text in place of building the panel, with "none" for a
    // missing parent.
    ItemSourceHooks::get().showSourcePanel = [&](engine::GameObject* parent, engine::GameObject*, int32_t goal, bool go,
                                                 bool task) {
        panels.push_back(fmt::format("{} {} {} {}", parent ? parent->name() : "none", goal, go, task));
    };
    // Passes only the goal and the go flag. The third value in the recorded line, true, is
    // therefore the window's own default for a quest goal.
    auto* w = open<TaskObtainWnd>("TaskObtainWnd", {int32_t{3001}, true});
    ASSERT_TRUE(w);
    // The free function returns the window while it is open; after the closing below it returns
    // null.
    EXPECT_EQ(openTaskObtainWnd(), w);
    EXPECT_EQ(textAt(w, "titleLb"), "Sources");
    release(at(w, "closeBtn"));
    frames(20);
    EXPECT_FALSE(pw->isOpen("TaskObtainWnd"));
    EXPECT_FALSE(openTaskObtainWnd());
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.front(), "infoform 3001 true true"); // a quest goal unless told otherwise
    // The hook captures the local list by reference, so it is removed before that list goes out of
    // scope.
    ItemSourceHooks::reset();
}

} // namespace
} // namespace kt
