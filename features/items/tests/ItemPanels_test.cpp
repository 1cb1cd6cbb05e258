// The bag window and its detail panels on the shipped layouts: which list each tab shows, which
// panel an item opens, which notices refresh the visible panel, the fade when the selection goes,
// and what the panels show and send.
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemPanelSetup.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/bag/ItemBagWnd.h"
#include "features/items/bag/ItemCell.h"
#include "features/items/suits/ItemSuitWnd.h"
#include "features/items/tests/ItemTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "defs/ColorDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/player/MessageBox.h"
#include "protocol/bag_equipment.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVIconTab.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using testing::readContent;

using K = ItemAttrKey;
using P = ItemPanelIndex;
using testing::itemRec;

// The rows differ in the fields the panels decide on. Items 31 and 33 have a price and 32 has
// none, 3001 composes into sword 201 while 3002 has target 0, and 201 to 204 all belong to suit 7.
// Changing a price, star level or description here changes positions, texts and heights expected
// further down.
constexpr const char* ITEM_PANELS_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1, "iscanuse": 1, "price": 50, "price_type": 3,
           "simple_des": "Heals", "des": "A potion"},
    "32": {"name": "Chest", "type": 0, "detailtype": 61, "iscanuse": 1},
    "33": {"name": "Coffer", "type": 0, "detailtype": 61, "iscanuse": 1, "price": 20, "price_type": 3},
    "40": {"name": "Letter", "type": 5},
    "201": {"name": "Sword", "type": 1, "quality": 4, "equipslot": 2, "herotype": 1, "price": 100, "price_type": 3,
            "baseattrtype_1": 1, "baseattrvalue_1": 10},
    "202": {"name": "Helm", "type": 1, "equipslot": 3}, "203": {"name": "Mail", "type": 1, "equipslot": 4},
    "204": {"name": "Boots", "type": 1, "equipslot": 5},
    "3001": {"name": "Shard", "type": 3, "quality": 2},
    "3002": {"name": "Gold shard", "type": 3, "starlevel": 3, "des": "Gold"},
    "5001": {"name": "Gem", "type": 4, "price": 200, "price_type": 3, "starlevel": 2},
    "5002": {"name": "Plain gem", "type": 4},
    "8001": {"name": "Wisp", "type": 12, "equipslot": 1, "price": 30, "price_type": 3, "starlevel": 3,
             "baseattrtype_1": 1, "baseattrvalue_1": 5},
    "8002": {"name": "Ember", "type": 12, "simple_des": "Feeds souls", "des": "Experience"},
    "9001": {"name": "Relic", "type": 8, "price_type": 3, "starlevel": 4},
    "6001": {"name": "Hero card", "type": 6, "simple_des": "A hero"},
    "7001": {"name": "Cloak", "type": 11, "equipslot": 7, "simple_des": "Warm", "des": "A cloak"}
  },
  "equip_compose_proto": {"3001": {"targetId": 201, "needcount": 10}, "3002": {"targetId": 0, "needcount": 5}},
  "equip_suit_proto": {"203": {"suitId": 7}, "201": {"suitId": 7}, "202": {"suitId": 7}, "204": {"suitId": 7}}
})";

class ItemPanelsTest : public testing::ItemTest {
protected:
    // Tables and layouts are in place before the windows are installed and opened. The recorded
    // windows write lines such as "open TaskObtainWnd 2" into the log, where the number is how
    // many arguments the opening passed.
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_PANELS_TABLES);
        for (const char* path : {"Prefabs/UI/Item/NewItemWnd.prefab", "Prefabs/UI/Base/BaseWndTitleNode.prefab",
                                 "Prefabs/UI/Item/itemCell.prefab", "Prefabs/UI/Item/SuitWnd.prefab"}) {
            auto parsed = engine::PrefabIO::parse(path, readContent(path));
            ASSERT_TRUE(parsed) << path;
            assets->templates[path] = *parsed;
        }
        installItemPanelWindows();
        recordItemWindows();
        recordOtherWindows({"RoleWnd", "TaskObtainWnd"});
    }
    ItemWnd* openBag() { return dynamic_cast<ItemWnd*>(openWnd("ItemWnd")); }
    // The player's pick of an item in the bag: the tab that lists it, then a tap on its cell; its
    // panel shows on the right, slid in.
    void pick(ItemWnd* w, int64_t id) {
        // The tab on show first: the player stays on it when it lists the item.
        for (int32_t tab = -1; tab < ItemWnd::TAB_BTN_NUM; ++tab) {
            // The value -1 means no switch, so the list on show is searched first. After that the
            // tabs are tried from 0 upward, and the two frames let the new list fill its cells.
            if (tab >= 0) {
                w->m_tabbar->SetCrtTabIndex(tab);
                frames(2);
            }
            for (QVBaseCell* c : w->m_grild->GetAllCells()) {
                auto* cell = dynamic_cast<ItemCell*>(c);
                // The grid can hold cells that are inactive or carry no item, so both are ruled
                // out before the id is compared.
                if (cell && cell->gameObject()->activeSelf() && cell->item() &&
                    cell->item()->int64Or(K::ITEM_ATTR_ID) == id) {
                    click(cell->m_btn.get());
                    frames(40, 10.0);
                    return;
                }
            }
        }
        // This records a failure without ending the test, so the checks after the pick still run,
        // against whatever was selected before.
        ADD_FAILURE() << "no tab of the bag lists item " << id;
    }
    // Reading also empties the list. Tests call this once and drop the result to discard earlier
    // tips, so that the next call returns just what the following taps produced.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    // The text of the dialog that shows, which is then closed.
    std::string dialogText() {
        // The dialog may take a few frames to show, so up to ten are run. If none comes, or it is
        // not a message box, the text is empty and the caller's comparison fails.
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
        const std::string text = box && box->data() ? box->data()->info : std::string();
        // Closed again, so that the next dialog can show.
        pw->hide("common_dialog", {});
        frames(20);
        return text;
    }
    static std::vector<int64_t> gridIds(ItemWnd* w) {
        std::vector<int64_t> ids;
        // The ids come from the grid's data and not from its cells, so items scrolled out of view
        // are included, in list order. A grid without data gives an empty vector.
        if (const GridDataList* d = w->m_grild->getDatas()) {
            for (const GridData& g : *d) {
                ids.push_back(g.as<ItemVo>()->int64Or(K::ITEM_ATTR_ID));
            }
        }
        return ids;
    }
    static std::vector<int64_t> idsOf(const ItemList& list) {
        std::vector<int64_t> ids;
        for (const auto& it : list) {
            ids.push_back(it->int64Or(K::ITEM_ATTR_ID));
        }
        return ids;
    }
    static engine::GameObject* panelGo(ItemWnd* w, int32_t index) { return w->panel(index)->gameObject(); }
    static engine::ui::UILabel* labelAt(engine::GameObject* root, std::string_view path) {
        return itempanel::label(root, path);
    }
    // The object must carry a UIWidget of its own, since the component is used without a check.
    static float alphaOf(engine::GameObject* go) { return go->GetComponent<engine::ui::UIWidget>()->alpha(); }
};

TEST_F(ItemPanelsTest, EachTabListsItsOrderedItemsAndSelectsTheFirstOnItsPanel) {
    addToBag({itemRec(1, 31, 3, 200), itemRec(2, 40, 1, 201), itemRec(3, 201, 1, 202), itemRec(4, 3001, 7, 203),
              itemRec(5, 5001, 1, 204)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_currentTab, 0);
    // The right side slid in on the first selection.
    EXPECT_TRUE(w->m_right->activeSelf());
    EXPECT_TRUE(w->m_right->GetComponent<engine::ui::TweenPosition>());

    struct Case {
        int32_t tab;
        int32_t panel; // of the first item; -1 when the tab is empty
    };
    // The window opens on tab 0, and choosing the current tab does not rebuild it. Tab 0 is
    // therefore visited after the others, where the switch really builds its list again. Tabs 4
    // and 5 have no items in this bag and must end without a selection.
    const Case cases[] = {
        {1, P::EQUIP_PANEL}, {2, P::FRAGMENT_PANEL}, {3, P::GEMSTONE_PANEL}, {0, P::PROP_PANEL}, {4, -1}, {5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        w->m_tabbar->SetCrtTabIndex(c.tab);
        // The expected list comes from the same utility that orders the bag, so this checks that
        // the grid keeps that order, not what the order is.
        const ItemList expected = ItemUtil::getOrderedItemsByTab(c.tab);
        EXPECT_EQ(gridIds(w), idsOf(expected));
        if (c.panel < 0) {
            EXPECT_FALSE(w->p_selectData);
            continue;
        }
        ASSERT_TRUE(w->p_selectData);
        EXPECT_EQ(w->p_selectData, expected.front());
        EXPECT_EQ(w->m_currentpanel, c.panel);
        // All panels are looked at, not just the expected one, so a panel left on from the
        // previous tab fails here.
        for (int32_t p = 0; p < P::COUNT; ++p) {
            EXPECT_EQ(panelGo(w, p)->activeSelf(), p == c.panel) << p;
        }
        ASSERT_TRUE(w->p_selectCell);
        EXPECT_TRUE(w->p_selectCell->m_selectSp->gameObject()->activeSelf());
    }
    // The fragment tab's red dot follows the bag's composable fragments (none has enough).
    EXPECT_FALSE(w->m_tabTip->activeSelf());
}

// The bag's columns fill its view: on every tab, left to right and mirrored, a finger that starts on
// an item drags the list to its last row, and the drag picks no item.
TEST_F(ItemPanelsTest, ADragStartedOnAnItemScrollsTheBagToItsLastRow) {
    struct Case {
        int32_t tab;
        int32_t proto;
    };
    // One table row for each of three tabs, repeated thirty times, makes every one of these lists
    // longer than the view.
    const Case cases[] = {{0, 31}, {4, 9001}, {5, 8002}};
    int64_t nextId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        std::vector<qz_net::i> many;
        for (int i = 0; i < 30; ++i, ++nextId) {
            // Ids run on across the tabs, from 1 to 90, and the slot is 199 plus the id, so slots
            // run from 200 to 289 and no two items share one.
            many.push_back(itemRec(nextId, c.proto, 1, static_cast<int32_t>(199 + nextId)));
        }
        addToBag(many);
    }
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    frames(40, 10.0);
    engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(camera);
    for (const bool mirrored : {false, true}) {
        camera->setMirrored(mirrored);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "tab " << c.tab << (mirrored ? ", mirrored" : ""));
            // The tab is changed by a tap on its button, as a player would do it, which also tests
            // the button in the mirrored layout. The first pass starts on tab 0 and needs no tap
            // there. The mirrored pass starts on tab 5, where the first pass ended.
            if (c.tab != w->m_currentTab) {
                ASSERT_TRUE(tap(w->gameObject()->findChild("left/tagscroll/tagcontent/tab" + std::to_string(c.tab))));
                frames(40, 10.0);
            }
            const std::vector<int64_t> ids = gridIds(w);
            ASSERT_EQ(ids.size(), 30u);
            // A cell counts as shown when it is active, holds the item and a tap aimed at its
            // button would land on it. The last condition rules out cells that exist but lie
            // outside the view.
            auto shownCell = [&](int64_t id) -> engine::GameObject* {
                for (QVBaseCell* cell : w->m_grild->GetAllCells()) {
                    auto* item = dynamic_cast<ItemCell*>(cell);
                    if (item && item->gameObject()->activeSelf() && item->item() &&
                        item->item()->int64Or(K::ITEM_ATTR_ID) == id &&
                        engine::ui::PlayerTap::aim(item->m_btn.get()).lands) {
                        return item->m_btn.get();
                    }
                }
                return nullptr;
            };
            const ItemVoPtr picked = w->p_selectData;
            ASSERT_TRUE(picked);
            EXPECT_FALSE(shownCell(ids.back())) << "the last item lies below the view";

            // One drag may not reach the end, so up to four are made, and the loop stops as soon
            // as the last item can be tapped.
            for (int i = 0; i < 4 && !shownCell(ids.back()); ++i) {
                engine::GameObject* from = nullptr;
                // Walking the ids from the back finds the shown item nearest the end of the list,
                // which gives the drag a start on an item and not on empty space.
                for (auto it = ids.rbegin(); it != ids.rend() && !from; ++it) {
                    from = shownCell(*it);
                }
                ASSERT_TRUE(from) << "no item shows in the bag's view";
                ASSERT_TRUE(drag(from, {0, 300}));
                frames(30);
            }
            EXPECT_TRUE(shownCell(ids.back())) << "the drags scrolled the last item into view";
            // The selection is compared with the one taken before the drags. If the release at the
            // end of a drag counted as a tap, it would have moved to the item under the finger.
            EXPECT_EQ(w->p_selectData, picked) << "a drag is no tap";
        }
    }
    // The main camera is reached through a static accessor, so the mirroring is switched back for
    // whatever uses it next.
    camera->setMirrored(false);
}

TEST_F(ItemPanelsTest, AnEmptyFirstTabLeavesTheRightHiddenAndTheCurrentTabIsNotRebuilt) {
    // Both items are equipment, which leaves tab 0, where the window opens, with nothing to list
    // or select.
    addToBag({itemRec(3, 201, 1, 202), itemRec(7, 202, 1, 206)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    EXPECT_TRUE(gridIds(w).empty());
    EXPECT_FALSE(w->m_right->activeSelf());
    EXPECT_FALSE(w->p_selectData);

    w->m_tabbar->SetCrtTabIndex(1);
    auto* second = dynamic_cast<ItemCell*>(w->m_grild->GetCellByIndex(1));
    ASSERT_TRUE(second);
    // The second cell is chosen on purpose. A rebuild selects the first item, so a needless
    // rebuild in the next step would show as a changed selection.
    second->OnCellClick();
    const ItemVoPtr chosen = w->p_selectData;
    w->m_tabbar->SetCrtTabIndex(1); // the same tab again: no rebuild, the selection stays
    EXPECT_EQ(w->p_selectData, chosen);
    EXPECT_EQ(w->p_selectCell.get(), second);
}

// Counts the refreshes the window asks of it.
class CountingPanel : public ItemBasePanel {
public:
    // The count goes up by one for each call, so a notice that refreshes twice is caught as well
    // as one that does not refresh.
    void updatePanel() override { ++updates; }
    int updates = 0;
};

TEST_F(ItemPanelsTest, OnlyTheVisiblePanelIsRefreshedAndOnlyByItsNotices) {
    addToBag({itemRec(1, 31, 3, 200), itemRec(8, 7001, 1, 7)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    std::vector<CountingPanel*> counters;
    // The loop variable is a reference, so the window's own panel entries are replaced by
    // counters. From here on the window's refreshes reach the counters instead of the real panels.
    for (auto& p : w->m_panels) {
        auto* c = engine::GameObject::Create("counter", w->gameObject())->AddComponent<CountingPanel>();
        p = c;
        counters.push_back(c);
    }
    const ItemVoPtr selected = mgr().getItemData(1);
    struct Case {
        const char* notice;
        int32_t panel;
        bool selected;
        bool refreshed;
        std::function<void(ItemWnd*)> send;
    };
    // The handlers are called directly, with no message sent, so the outcome depends just on the
    // notice, the current panel and the selection.
    auto use = [](ItemWnd* w) { w->onItemUseSuccess(1); };
    auto sell = [](ItemWnd* w) { w->onEquipSellSuccess(); };
    auto enhance = [](ItemWnd* w) { w->onBagEquipEnhanceSuccess(); };
    auto compose = [](ItemWnd* w) { w->onEquipcomposeSuccess(); };
    // Slot 7 is where the cloak goes, so it stands for a fashion change, while slot 2 is an
    // ordinary equipment slot that must leave the fashion panel alone.
    auto fashion = [](ItemWnd* w) { w->onEquipSuccess(7); };
    auto equip = [](ItemWnd* w) { w->onEquipSuccess(2); };
    auto updSelected = [](ItemWnd* w) { w->onItemUpdate(1); };
    // No item in this bag has id 99, so the update can't concern the selection.
    auto updOther = [](ItemWnd* w) { w->onItemUpdate(99); };
    // The notices are paired with panels that must follow them and with panels that must not. Use
    // and sell are also sent without a selection, and then nothing may be refreshed even though
    // the right panel is current.
    const Case cases[] = {
        {"use", P::PROP_PANEL, true, true, use},
        {"use", P::EQUIP_PANEL, true, false, use},
        {"use", P::PROP_PANEL, false, false, use},
        {"sell", P::TASK_PANEL, true, true, sell},
        {"sell", P::TASK_PANEL, false, false, sell},
        {"enhance", P::SOUL_PANEL, true, true, enhance},
        {"enhance", P::TREASURE_PANEL, true, true, enhance},
        {"enhance", P::EQUIP_PANEL, true, true, enhance},
        {"enhance", P::PROP_PANEL, true, false, enhance},
        {"compose", P::FRAGMENT_PANEL, true, true, compose},
        {"compose", P::GOLD_FRAGMENT_PANEL, true, true, compose},
        {"compose", P::EQUIP_PANEL, true, false, compose},
        {"fashion slot", P::FASHION_PANEL, true, true, fashion},
        {"fashion slot", P::PROP_PANEL, true, false, fashion},
        {"other slot", P::FASHION_PANEL, true, false, equip},
        {"update of the selection", P::PROP_PANEL, true, true, updSelected},
        {"update of another", P::PROP_PANEL, true, false, updOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notice) + " on " + std::to_string(c.panel));
        for (auto* k : counters) {
            k->updates = 0;
        }
        // Current panel and selection are set by hand, which allows pairs a real pick would not
        // give, such as the potion selected while the soul panel is current.
        w->m_currentpanel = c.panel;
        w->p_selectData = c.selected ? selected : nullptr;
        c.send(w);
        for (int32_t p = 0; p < P::COUNT; ++p) {
            // The condition groups as (p == c.panel && c.refreshed) ? 1 : 0. The panel in question
            // must count exactly one refresh, or none, and all others must stay at zero.
            EXPECT_EQ(counters[static_cast<size_t>(p)]->updates, p == c.panel && c.refreshed ? 1 : 0) << p;
        }
    }
    // The fashion tips follow what the bag holds in the slot.
    tips();
    w->m_currentpanel = P::FASHION_PANEL;
    // Item 8 sits in slot 7, so that notice reads as putting on. Nothing sits in slot 17, so the
    // second one reads as taking off.
    w->onEquipSuccess(7);
    w->onEquipSuccess(17);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Outfit equipped", "Outfit removed"}));
}

// A tab with nothing in it fades the picked item's panel out; faded, its buttons take no tap,
// and the first pick in a tab with items brings them back.
TEST_F(ItemPanelsTest, AnEmptyTabLeavesNoTapOnTheFadedPanel) {
    addToBag({itemRec(1, 31, 3, 200)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    frames(40, 10.0);
    engine::GameObject* use = panelGo(w, P::PROP_PANEL)->findChild("useBtn");
    ASSERT_TRUE(use);
    // The button must take a tap before the fade. Without this check the later one could pass for
    // a button that was never reachable.
    ASSERT_TRUE(engine::ui::PlayerTap::aim(use).lands);

    // The bag's one item is a potion, so tab 4 is empty and the switch drops the selection.
    w->m_tabbar->SetCrtTabIndex(4);
    frames(60); // past the half second of the fade
    EXPECT_FALSE(w->p_selectData);
    EXPECT_FALSE(engine::ui::PlayerTap::aim(use).lands) << "the faded panel's button still takes a tap";

    w->m_tabbar->SetCrtTabIndex(0);
    frames(40, 10.0);
    ASSERT_TRUE(w->p_selectData);
    // The fade went to zero, so coming back needs the alpha restored as well as the selection. A
    // panel with the right data and alpha 0 would still be unusable.
    EXPECT_FLOAT_EQ(alphaOf(w->m_right.get()), 1.0f);
    EXPECT_TRUE(engine::ui::PlayerTap::aim(use).lands);
}

TEST_F(ItemPanelsTest, ASelectionDeletedFadesTheRightOutAndANewTapRestoresItAtOnce) {
    addToBag({itemRec(1, 31, 3, 200), itemRec(2, 32, 1, 201)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    const int64_t shown = w->p_selectData->int64Or(K::ITEM_ATTR_ID);
    // The deletion comes in as a server message and not as a call on the window, so the path from
    // message to bag to window is covered too.
    qz_net::delete_item_s2c del;
    del.itemid = shown;
    receive(del);
    EXPECT_FALSE(w->p_selectData);
    EXPECT_EQ(gridIds(w).size(), 1u);
    frames(60); // past the half second of the fade
    EXPECT_FLOAT_EQ(alphaOf(w->m_right.get()), 0.0f);
    // No frame runs between this tap and the alpha check, so the panel has to be opaque at once
    // and can't fade in over time.
    dynamic_cast<ItemCell*>(w->m_grild->GetCellByIndex(0))->OnCellClick();
    EXPECT_FLOAT_EQ(alphaOf(w->m_right.get()), 1.0f);
    // A fade that was still attached could pull the alpha down again on a later frame, so its
    // component must be gone.
    EXPECT_FALSE(w->m_right->GetComponent<engine::ui::TweenAlpha>());

    // A new item rebuilds the list without selecting anew; the right keeps its item and the
    // selection frame stays with it.
    const ItemVoPtr before = w->p_selectData;
    qz_net::add_item_s2c add;
    add.item_attr = itemRec(9, 31, 1, 209);
    receive(add);
    EXPECT_EQ(w->p_selectData, before);
    EXPECT_EQ(gridIds(w).size(), 2u);
    EXPECT_TRUE(w->m_right->activeSelf());
    ASSERT_TRUE(w->p_selectCell);
    // The rebuilt list may put the item in another cell, so the selected cell is judged by the
    // item it holds and not by its pointer.
    EXPECT_EQ(w->p_selectCell->item(), before);
    for (QVBaseCell* c : w->m_grild->GetAllCells()) {
        auto* cell = dynamic_cast<ItemCell*>(c);
        if (cell && cell->item()) {
            EXPECT_EQ(cell->m_selectSp->gameObject()->activeSelf(), cell->item() == before);
        }
    }
}

TEST_F(ItemPanelsTest, PropsPanelPlacesItsBlocksAndButtonsByPriceAndText) {
    addToBag({itemRec(1, 31, 3, 200), itemRec(2, 32, 1, 201), itemRec(3, 33, 1, 202)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    auto* panel = dynamic_cast<ItemPropoPanel*>(w->panel(P::PROP_PANEL));
    ASSERT_TRUE(panel);
    struct Case {
        int64_t id;
        bool sale;
        float useX;
        bool preview;
    };
    // Item 1 has a price and no preview, item 2 a preview and no price, and item 3 has both. The
    // use button sits at -118 when the sell button is there and at -247 when it isn't. The preview
    // button does not move it.
    for (const Case& c : {Case{1, true, -118.0f, false}, Case{2, false, -247.0f, true}, Case{3, true, -118.0f, true}}) {
        SCOPED_TRACE(c.id);
        // The panel is filled directly here, without a selection in the window, because just its
        // own layout is under test.
        panel->setData(mgr().getItemData(c.id));
        EXPECT_EQ(panel->m_sale->activeSelf(), c.sale);
        EXPECT_EQ(panel->m_sellBtn->activeSelf(), c.sale);
        EXPECT_FLOAT_EQ(panel->m_useBtn->transform()->localPosition().x, c.useX);
        EXPECT_EQ(panel->m_previewBtn->activeSelf(), c.preview);
        // A one-line effect text still keeps 140 above the description.
        EXPECT_FLOAT_EQ(panel->m_desform->transform()->localPosition().y, -140.0f);
        // The scrolled height is the 140 kept above the description, the description's own height
        // and 60 more. If one part changes without the others, the end of the text may not be
        // reachable by scrolling.
        EXPECT_EQ(panel->m_infogrid->container()->height(), 140 + panel->m_desLb->height() + 60);
    }
    // From here the item is picked through the bag, because the update below refreshes a panel
    // only for the window's current selection.
    pick(w, 1);
    EXPECT_EQ(panel->p_data, mgr().getItemData(1));
    EXPECT_EQ(panel->m_countLb->text(), "Owned: 3");
    EXPECT_EQ(panel->m_price1Lb->text(), "50");
    // The message carries just the changed attribute. The count goes from 3 to 2, and the label
    // must follow without another pick.
    qz_net::update_item_s2c upd;
    upd.itemid = 1;
    upd.attrs.push_back(testing::kv(K::ITEM_ATTR_COUNT, 2));
    receive(upd);
    EXPECT_EQ(panel->m_countLb->text(), "Owned: 2");

    // A priced box shows the three buttons side by side, an unpriced one the use button moved
    // out to the left: wherever the player's finger meets a button, it is that button's own, and
    // each opens its own window.
    struct Tap {
        int64_t id;
        engine::GameObject* btn;
        const char* wnd;
    };
    // The three buttons of the priced box come first, then the two of the unpriced one, where the
    // use button has moved. The pointers stay valid because one panel serves both items.
    const Tap taps[] = {{3, panel->m_sellBtn.get(), "ItemSellWnd"},
                        {3, panel->m_previewBtn.get(), "BoxPreviewWnd"},
                        {3, panel->m_useBtn.get(), "BatchuseWnd"},
                        {2, panel->m_previewBtn.get(), "BoxPreviewWnd"},
                        {2, panel->m_useBtn.get(), "BatchuseWnd"}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(::testing::Message() << t.id << " " << engine::ui::PlayerTap::pathOf(t.btn));
        pick(w, t.id);
        // The helper lists the places on the button where a tap would miss it. An empty list means
        // that no neighbour covers any part it tried.
        EXPECT_EQ(testing::tapsMissingAcross(t.btn), std::vector<std::string>{});
        // The log is cleared after the pick, so it must hold exactly one line, from this tap. The
        // 1 at its end is the number of arguments.
        seen.clear();
        click(t.btn);
        frames(10);
        EXPECT_EQ(seen, std::vector<std::string>{"open " + std::string(t.wnd) + " 1"});
        // The window goes before the player reaches the bag's buttons again.
        pw->hide(t.wnd, {});
        frames(10);
    }
}

TEST_F(ItemPanelsTest, TheUseButtonTakesTheFirstRuleThatMatches) {
    using F = FunctionOpenDefine;
    struct Case {
        int32_t type, detail, batch;
        int32_t followers;
        int32_t rule;
        std::string wnd;
        bool use;
        int32_t needFunction, openFunction;
        bool closeAll, inCity;
    };
    // A row gives type, detailtype, batch flag and follower count, then the step expected for
    // them. Order matters where several rules fit: detailtype 6 with the batch flag stops at rule
    // 3, and without it goes on to rule 7. Followers change the result for detailtype 2, which
    // gives a tip with none and RoleWnd with 3.
    const Case cases[] = {
        {13, 0, 0, 0, 1, "RoleWnd", false, 0, 0, false, false},
        {0, 2, 0, 0, 2, "", false, 0, 0, false, false}, // no hero besides the lord: a tip
        {0, 2, 0, 3, 2, "RoleWnd", false, 0, 0, false, false},
        {0, 61, 0, 0, 3, "BatchuseWnd", false, 0, 0, false, false},
        {0, 6, 1, 0, 3, "BatchuseWnd", false, 0, 0, false, false}, // batch use wins over the recruit card
        {0, 13, 0, 0, 4, "CollegeWnd", false, F::FUNCTION_OPEN_ID_COLLEGE, 0, false, true},
        {0, 27, 0, 0, 4, "CollegeWnd", false, F::FUNCTION_OPEN_ID_COLLEGE, 0, false, true},
        {0, 45, 0, 0, 5, "LibraryWnd", false, F::FUNCTION_OPEN_ID_LIBRARY, 0, false, true},
        {0, 71, 0, 0, 6, "BlackMarketWnd", false, F::FUNCTION_OPEN_ID_BLACKMARKET, 0, true, true},
        {0, 6, 0, 0, 7, "", true, F::FUNCTION_OPEN_ID_BAR, 0, true, false},
        {0, 53, 0, 0, 7, "BarWnd", false, F::FUNCTION_OPEN_ID_BAR, 0, true, true},
        {0, 82, 0, 0, 8, "RoleWnd", false, 0, F::FUNCTION_OPEN_ID_ADDATTR, false, false},
        {0, 91, 0, 0, 9, "HeroAdvanceWnd", false, 0, F::FUNCTION_OPEN_ID_TRANSFER, true, false},
        {0, 7, 0, 0, 10, "", true, 0, 0, true, false},
        {0, 201, 0, 0, 11, "ItemChooseWnd", false, 0, 0, false, false},
        {0, 262, 0, 0, 12, "ItemTransferCardWnd", false, 0, 0, false, false},
        {0, 0, 0, 0, 13, "", true, 0, 0, false, false},
        {2, 61, 0, 0, 13, "", true, 0, 0, false, false}, // a box detail on a material is no box
    };
    std::string rows;
    // The table rows are generated from the same array as the expectations, with ids from 900 up.
    // The second case, for example, becomes row 901 with type 0 and detailtype 2.
    for (size_t i = 0; i < std::size(cases); ++i) {
        rows += fmt::format("{}\"{}\": {{\"type\": {}, \"detailtype\": {}, \"iscanbatchuse\": {}}}", i == 0 ? "" : ",",
                            900 + i, cases[i].type, cases[i].detail, cases[i].batch);
    }
    tables.feed("{\"item_proto\": {" + rows + "}}");
    int32_t proto = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.detail));
        auto item = std::make_shared<ItemVo>();
        // The id counts up in step with the loop, so the cases must be visited in the order the
        // rows were written. The assertion stops the test if a row is missing.
        ASSERT_TRUE(item->initDataByProtoId(proto++, 1, 0));
        // The step comes back as plain data, so the choice of rule can be checked without opening
        // a window or sending a request.
        const ItemUseStep s = itemUseStep(item, c.followers);
        EXPECT_EQ(s.rule, c.rule);
        EXPECT_EQ(s.wnd, c.wnd);
        EXPECT_EQ(s.use, c.use);
        EXPECT_EQ(s.needFunction, c.needFunction);
        EXPECT_EQ(s.openFunction, c.openFunction);
        EXPECT_EQ(s.closeAll, c.closeAll);
        EXPECT_EQ(s.inCity, c.inCity);
        if (c.rule == 2 && c.followers == 0) {
            EXPECT_EQ(s.tip, "HERO_LANGUAGE_CANNOT_USE_ITEM_STR");
        }
        if (c.rule == 6) {
            // The size is asserted before the first argument is read. The cast also checks the
            // stored type, since any_cast throws if it isn't int32_t.
            ASSERT_EQ(s.args.size(), 1u);
            EXPECT_EQ(std::any_cast<int32_t>(s.args[0]), 0);
        }
    }
}

TEST_F(ItemPanelsTest, TheAttributeAreasReserveTheirHeights) {
    using namespace itempanel;
    struct Case {
        const char* area;
        AttrArea a;
        int32_t lines, height;
    };
    // Beyond the minimum an area grows by 30 per line. Equipment has 116 for one line and 206 for
    // four, which is three lines more. With no lines it keeps 116 and does not shrink to 86.
    const Case cases[] = {
        {"equipment", EQUIP_ATTR_AREA, 0, 116},   {"equipment", EQUIP_ATTR_AREA, 1, 116},
        {"equipment", EQUIP_ATTR_AREA, 4, 206},   {"soul", SOUL_ATTR_AREA, 5, 236},
        {"treasure", TREASURE_ATTR_AREA, 1, 108}, {"treasure", TREASURE_ATTR_AREA, 5, 228},
        {"fragment", FRAGMENT_ATTR_AREA, 2, 140}, {"fragment", FRAGMENT_ATTR_AREA, 3, 170},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.height(c.lines), c.height) << c.area << " " << c.lines;
    }
    // The info panel has its own minimum of 108, which covers none or one line. The second line
    // already needs 122.
    EXPECT_EQ(infoAttrAreaHeight(0), 108);
    EXPECT_EQ(infoAttrAreaHeight(1), 108);
    EXPECT_EQ(infoAttrAreaHeight(2), 122);
    // The text height plus the margin counts, unless the minimum is larger: 20 + 60 is 80, so 140
    // holds, while 100 + 60 gives 160.
    EXPECT_EQ(textAreaHeight(20, 60, 140), 140);
    EXPECT_EQ(textAreaHeight(100, 60, 140), 160);
}

TEST_F(ItemPanelsTest, EquipmentPanelSellsOnlyWhatIsNotWornAndPlacesItsStarsUnderTheName) {
    // Item 3 lies in bag slot 202 and has level 5. Item 4 is the same sword in slot 2, which
    // counts as worn, so the two differ in whether they may be sold.
    addToBag({itemRec(3, 201, 1, 202, 5), itemRec(4, 201, 1, 2, 1)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    w->m_tabbar->SetCrtTabIndex(1);
    auto* panel = dynamic_cast<ItemEquipPanel*>(w->panel(P::EQUIP_PANEL));
    ASSERT_TRUE(panel);
    pick(w, 3);
    EXPECT_EQ(panel->m_levelLb->text(), "Lv.5");
    // The sword's row has one base attribute, hence one line.
    EXPECT_EQ(panel->m_attrform->childCount(), 1u);
    EXPECT_TRUE(panel->m_sale->activeSelf());
    EXPECT_FALSE(panel->m_price2->activeSelf()); // one sale resource
    EXPECT_FLOAT_EQ(panel->m_strengthBtn->transform()->localPosition().x, -118.0f);
    EXPECT_TRUE(panel->m_suitBtn->activeSelf());
    const float nameY = panel->m_nameLb->gameObject()->transform()->localPosition().y;
    // The offset uses the label's real height, so a name that wraps to more lines pushes the stars
    // down and is not covered by them.
    EXPECT_FLOAT_EQ(panel->m_stars->gameObject()->transform()->localPosition().y,
                    nameY - static_cast<float>(panel->m_nameLb->height()) - 19.0f);

    click(panel->m_sellBtn.get());
    EXPECT_EQ(dialogText(), "Sell 1 x Purple for <3>100?");
    pick(w, 4);
    // Tips left from earlier steps are dropped, because the next check compares the whole list.
    tips();
    click(panel->m_sellBtn.get());
    EXPECT_EQ(tips(), std::vector<std::string>{"Equipped items cannot be sold. Take it off first."});
    seen.clear();
    click(panel->m_strengthBtn.get());
    frames(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"open EquipTipsWnd 4"}));
    pw->hide("EquipTipsWnd", {});
    frames(10);
    click(panel->m_suitBtn.get());
    frames(10);
    // The suit window is a real one here and not a recorded one, so it is looked up by name and
    // not in the log.
    EXPECT_TRUE(pw->getWndByname("SuitWnd"));
}

TEST_F(ItemPanelsTest, FragmentPanelsShowTheComposeProgressAndComposeOnlyWithEnough) {
    addToBag({itemRec(4, 3001, 7, 203), itemRec(6, 3002, 5, 205)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    w->m_tabbar->SetCrtTabIndex(2);
    auto* frag = dynamic_cast<ItemFragmentPanel*>(w->panel(P::FRAGMENT_PANEL));
    pick(w, 4);
    EXPECT_EQ(frag->m_progressLb->text(), "7/10");
    EXPECT_EQ(frag->m_progressLb->color(), ColorDefine::UnFinishConditionColor);
    // A shard has no hero type in its own row. The name comes from its compose target, sword 201
    // with herotype 1, and the single attribute line below comes from there as well.
    EXPECT_EQ(frag->m_attackLb->text(), "Warrior");
    EXPECT_EQ(frag->m_attrform->childCount(), 1u);
    tips();
    click(frag->m_composeBtn.get());
    // With 7 of 10 the button stays tappable and answers with a tip.
    EXPECT_EQ(tips(), std::vector<std::string>{"Not enough items"});

    qz_net::update_item_s2c upd;
    upd.itemid = 4;
    upd.attrs.push_back(testing::kv(K::ITEM_ATTR_COUNT, 10));
    // The refresh depends on these two fields, so they are set outright before the message
    // arrives.
    w->p_selectData = mgr().getItemData(4);
    w->m_currentpanel = P::FRAGMENT_PANEL;
    receive(upd);
    EXPECT_EQ(frag->m_progressLb->text(), "10/10");
    // Exactly the needed number counts as enough, so the colour changes at 10/10 and not at 11.
    EXPECT_EQ(frag->m_progressLb->color(), ColorDefine::FinishConditionColor);

    auto* gold = dynamic_cast<ItemGoldFragmentPanel*>(w->panel(P::GOLD_FRAGMENT_PANEL));
    pick(w, 6);
    EXPECT_EQ(gold->m_progressLb->text(), "5/5");
    EXPECT_EQ(gold->m_desLb->text(), "Gold");
    seen.clear();
    click(gold->m_sourceBtn.get());
    frames(10);
    // Three arguments go with the opening here, while the task panel further down passes two to
    // the same window.
    EXPECT_EQ(seen, std::vector<std::string>{"open TaskObtainWnd 3"});

    // A fragment whose target the tables lack names no attack type.
    tables.feed(R"({"equip_compose_proto": {"3001": {"targetId": 999}}})");
    // The gold fragment was selected in between, so this pick fills the fragment panel afresh and
    // makes it read the changed table.
    pick(w, 4);
    EXPECT_FALSE(frag->m_attackLb->gameObject()->activeInHierarchy());
    EXPECT_FALSE(frag->m_attackSp->gameObject()->activeInHierarchy());
}

TEST_F(ItemPanelsTest, GearPanelsPlaceTheirStarsUnderTheNameLeftAligned) {
    addToBag({itemRec(3, 201, 1, 202), itemRec(5, 5001, 1, 204), itemRec(10, 8001, 1, 210), itemRec(11, 9001, 1, 211),
              itemRec(8, 7001, 1, 208)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    // The first number is the item's id in the bag, not its table row. The list covers the five
    // panels whose stars hang under the name.
    const std::pair<int64_t, int32_t> cases[] = {{3, P::EQUIP_PANEL},
                                                 {5, P::GEMSTONE_PANEL},
                                                 {10, P::SOUL_PANEL},
                                                 {11, P::TREASURE_PANEL},
                                                 {8, P::FASHION_PANEL}};
    for (const auto& [id, index] : cases) {
        SCOPED_TRACE(id);
        // The panels are handled through their common base, which holds the name label and the
        // stars, so one check serves all five.
        auto* panel = dynamic_cast<ItemDetailPanel*>(w->panel(index));
        const ItemVoPtr item = mgr().getItemData(id);
        panel->setData(item);
        const float nameY = panel->m_nameLb->gameObject()->transform()->localPosition().y;
        EXPECT_FLOAT_EQ(panel->m_stars->gameObject()->transform()->localPosition().y,
                        nameY - static_cast<float>(panel->m_nameLb->height()) - 19.0f);
        const int32_t n = item->int32Or(K::ITEM_ATTR_STARLEVEL);
        EXPECT_EQ(panel->m_stars->m_showNum, n);
        // The sword and the cloak have no star level in their rows, so there may be no first star
        // to look at. For the others, x = 0 means the row starts at the left edge and is not
        // centred.
        if (n > 0) {
            EXPECT_FLOAT_EQ(panel->m_stars->m_starsps[0]->gameObject()->transform()->localPosition().x, 0.0f);
        }
    }
}

TEST_F(ItemPanelsTest, SoulTreasureGemAndTaskPanelsFillAndGuardTheirButtons) {
    // Items 12 and 14 are in slots 11001 and 10001, which count as worn for a soul and a treasure.
    // Their twins 10 and 11 lie in the bag and can be sold.
    addToBag({itemRec(10, 8001, 1, 210), itemRec(12, 8001, 1, 11001), itemRec(13, 8002, 4, 213),
              itemRec(11, 9001, 1, 211, 3), itemRec(14, 9001, 1, 10001), itemRec(5, 5001, 5, 204),
              itemRec(15, 5002, 1, 215), itemRec(2, 40, 2, 201)});
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    auto* soul = dynamic_cast<ItemSoulPanel*>(w->panel(P::SOUL_PANEL));
    pick(w, 10);
    // The height is compared with the formula for the lines actually built, so this holds for any
    // number of attributes.
    EXPECT_EQ(soul->m_height, itempanel::SOUL_ATTR_AREA.height(static_cast<int32_t>(soul->m_attrform->childCount())));
    EXPECT_TRUE(soul->m_sale->activeSelf());
    EXPECT_FLOAT_EQ(soul->m_strengthBtn->transform()->localPosition().x, -118.0f);
    click(soul->m_sellBtn.get());
    EXPECT_EQ(dialogText(), "Sell 1 x for 30?");
    // An experience soul: its short text and description instead of attributes; its icon tips.
    pick(w, 13);
    EXPECT_FALSE(soul->m_strengthform->activeSelf());
    EXPECT_TRUE(soul->m_simpleDesLb->gameObject()->activeSelf());
    EXPECT_TRUE(soul->m_desform->activeSelf());
    // With no attribute lines, the height follows the short text plus 116, so a longer text pushes
    // the description down.
    EXPECT_EQ(soul->m_height, soul->m_simpleDesLb->height() + 116);
    EXPECT_FALSE(soul->m_sale->activeSelf());
    EXPECT_FLOAT_EQ(soul->m_strengthBtn->transform()->localPosition().x, -247.0f);
    tips();
    click(soul->m_frameSp->gameObject());
    pick(w, 12); // worn
    click(soul->m_sellBtn.get());
    // The tips are not read between the two taps, so both arrive together and in the order of the
    // taps: first the icon of the experience soul, then the sell button of the worn one.
    EXPECT_EQ(tips(), (std::vector<std::string>{"EXP souls cannot be enhanced. Feed them to other souls.",
                                                "Equipped items cannot be sold. Take it off first."}));

    auto* treasure = dynamic_cast<ItemTreasurePanel*>(w->panel(P::TREASURE_PANEL));
    pick(w, 11);
    EXPECT_EQ(treasure->m_strengthLb->text(), "3"); // the bare level
    EXPECT_EQ(treasure->m_height,
              itempanel::TREASURE_ATTR_AREA.height(static_cast<int32_t>(treasure->m_attrform->childCount())));
    EXPECT_TRUE(treasure->m_sale->activeSelf()); // both numbers, even 0
    EXPECT_TRUE(treasure->m_price2->activeSelf());
    // The amount is computed by the utility and not written out, as the row gives this treasure no
    // price of its own.
    EXPECT_EQ(treasure->m_price1Lb->text(), std::to_string(ItemUtil::getTreasureSellMoneyNum(*mgr().getItemData(11))));
    pick(w, 14);
    click(treasure->m_sellBtn.get());
    EXPECT_EQ(tips(), std::vector<std::string>{"Equipped treasures cannot be sold. Take it off first."});

    auto* gem = dynamic_cast<ItemGemStonePanel*>(w->panel(P::GEMSTONE_PANEL));
    pick(w, 5);
    EXPECT_EQ(gem->m_price1Lb->text(), "200");
    EXPECT_FLOAT_EQ(gem->m_levelUpBtn->transform()->localPosition().x, -118.0f);
    click(gem->m_sellBtn.get());
    EXPECT_EQ(dialogText(), "Sell 5 x for 200?");
    pick(w, 15);
    // The plain gem has no price, so the sale block goes and the level-up button moves out to
    // -247, as on the other panels.
    EXPECT_FALSE(gem->m_sale->activeSelf());
    EXPECT_FLOAT_EQ(gem->m_levelUpBtn->transform()->localPosition().x, -247.0f);

    // A task item's count changes only with a new selection; its source opens with two arguments.
    auto* task = dynamic_cast<ItemTaskPanel*>(w->panel(P::TASK_PANEL));
    pick(w, 2);
    EXPECT_EQ(task->m_countLb->text(), "Owned: 2");
    w->p_selectData = mgr().getItemData(2);
    w->m_currentpanel = P::TASK_PANEL;
    qz_net::update_item_s2c upd;
    upd.itemid = 2;
    upd.attrs.push_back(testing::kv(K::ITEM_ATTR_COUNT, 1));
    receive(upd);
    EXPECT_EQ(task->m_countLb->text(), "Owned: 2");
    seen.clear();
    click(task->m_sourceBtn.get());
    frames(10);
    EXPECT_EQ(seen, std::vector<std::string>{"open TaskObtainWnd 2"});
}

TEST_F(ItemPanelsTest, TheInfoPanelShowsEachKindOfItemItsOwnWay) {
    const std::string path = "Prefabs/UI/Item/BaseItemInfo.prefab";
    // The fixture does not load this layout, so it is parsed here and the panel is built directly
    // under the window layer, with no bag window around it.
    auto tmpl = engine::PrefabIO::parse(path, readContent(path));
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(tmpl->get(), wndLayer());
    auto* panel = go->AddComponent<ItemBaseInfoPanel>();
    // The panel is handed its cell layout by the caller. The assertion below makes sure that a
    // cell was really made from it.
    panel->setItemCellGo(assets->templates["Prefabs/UI/Item/itemCell.prefab"].get());
    ASSERT_TRUE(panel->m_itemcell);
    struct Case {
        int32_t proto;
        bool count, attack, stars, attrs, simpleDes, des;
    };
    // The flags say which parts must be on for each item. One panel takes all five in turn, so a
    // part has to be switched off as well as on: the hero card comes after the gold fragment and
    // must hide the count and stars that one showed.
    const Case cases[] = {
        {201, true, true, true, true, false, false},     // equipment
        {3001, true, true, true, true, false, true},     // a fragment shows its target's attributes
        {3002, true, false, true, false, true, true},    // a gold fragment
        {6001, false, false, false, false, true, false}, // a hero card
        {31, true, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        auto item = std::make_shared<ItemVo>();
        // These items are built from their table row alone and are not in the bag.
        ASSERT_TRUE(item->initDataByProtoId(c.proto, 1, 0));
        panel->setData(item);
        EXPECT_EQ(panel->m_countLb->gameObject()->activeSelf(), c.count);
        EXPECT_EQ(panel->m_attack->activeSelf(), c.attack);
        EXPECT_EQ(panel->m_stars->gameObject()->activeSelf(), c.stars);
        EXPECT_EQ(panel->m_attrform->activeSelf(), c.attrs);
        EXPECT_EQ(panel->m_simpleDesLb->gameObject()->activeSelf(), c.simpleDes);
        EXPECT_EQ(panel->m_desform->activeSelf(), c.des);
        if (c.attrs) {
            EXPECT_EQ(panel->m_attrform->childCount(), 1u);
        }
    }
    // A piece names its slot and its wearers' attack type; a fragment whose target the tables lack
    // names neither, rather than a slot or an attack type no piece has.
    auto attackShown = [&] { return panel->m_attackLb->gameObject()->activeInHierarchy(); };
    // Slot and attack type are those of the compose target: sword 201 has equipslot 2 and herotype
    // 1, which read as "(Off Hand)" and "Warrior".
    auto fragment = std::make_shared<ItemVo>();
    ASSERT_TRUE(fragment->initDataByProtoId(3001, 1, 0));
    panel->setData(fragment);
    EXPECT_EQ(panel->m_slotLb->text(), "(Off Hand)");
    EXPECT_TRUE(attackShown());
    EXPECT_EQ(panel->m_attackLb->text(), "Warrior");
    EXPECT_EQ(panel->m_attackSp->spriteName(), "wuli");
    tables.feed(R"({"equip_compose_proto": {"3001": {"targetId": 999}}})");
    // The same item is set again, so the panel has to look the target up anew and clear the texts
    // it showed before.
    panel->setData(fragment);
    EXPECT_EQ(panel->m_slotLb->text(), "");
    EXPECT_FALSE(attackShown());
    EXPECT_FALSE(panel->m_attackSp->gameObject()->activeInHierarchy());
    // The sword's suit: four pieces, none worn (a table-only item), the suit button shown.
    auto sword = std::make_shared<ItemVo>();
    ASSERT_TRUE(sword->initDataByProtoId(201, 1, 0));
    panel->setData(sword);
    EXPECT_TRUE(attackShown()) << "a piece with its row names its attack type again";
    EXPECT_TRUE(panel->m_suitBtn->activeSelf());
    // The suit button is used before the potion is set, so the checks below cover a panel whose
    // suit part has just been in use.
    click(panel->m_suitBtn.get());
    // A potion: the short text area keeps at least 108, the description follows it.
    auto potion = std::make_shared<ItemVo>();
    ASSERT_TRUE(potion->initDataByProtoId(31, 1, 0));
    panel->setData(potion);
    EXPECT_FALSE(panel->m_suitBtn->activeSelf()); // the sword's suit does not stay
    EXPECT_FALSE(panel->m_suitform->activeSelf());
    // The potion exists just as a table row, so the bag owns none of it.
    EXPECT_EQ(panel->m_countLb->text(), "Owned: 0");
    EXPECT_FLOAT_EQ(panel->m_desform->transform()->localPosition().y, -108.0f);
    // The whole height is made of the 108 kept for the short text, the description's own height
    // and 86 below it.
    EXPECT_EQ(panel->m_infogrid->container()->height(), 108 + panel->m_desLb->height() + 86);
}

TEST_F(ItemPanelsTest, TheSuitWindowListsThePiecesAndAReopenReplacesThem) {
    // The arguments are written as int32_t on purpose, since they travel untyped and the receiver
    // has to ask for the type that was put in.
    openWnd("SuitWnd", {int32_t{202}, int32_t{0}});
    auto* w = dynamic_cast<ItemSuitWnd*>(pw->getWndByname("SuitWnd"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_grid);
    ASSERT_TRUE(w->m_grid->getDatas());
    // One piece is passed, and the list must grow to all four rows that share its suit 7.
    EXPECT_EQ(w->m_grid->getDatas()->size(), 4u);
    EXPECT_EQ(labelAt(w->gameObject(), "titleLb")->text(), "Gear Set");
    auto* cell = dynamic_cast<ItemSuitCell*>(w->m_grid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->m_itemcell);                  // the item-cell layout reached the cell
    // The window is already open, so this must refill the same object. An item without a suit has
    // to leave an empty list and not the four pieces from before.
    pw->open("SuitWnd", {int32_t{31}, int32_t{0}}); // an item in no suit
    frames(3);
    EXPECT_EQ(pw->getWndByname("SuitWnd"), w);
    EXPECT_TRUE(w->m_grid->getDatas()->empty());
}

} // namespace
} // namespace kt
