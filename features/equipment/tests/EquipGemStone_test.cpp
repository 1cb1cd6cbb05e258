// The gem-stone holes of an equipment item, the stone-change window and the gem-stone page: the
// four hole states and their presses, which stones fit a hole and in what order, the inlay
// request, the refresh after a mall purchase, the punch section and the attribute totals.
#include "features/equipment/EquipGemStoneCell.h"
#include "features/equipment/EquipGemStoneChangeWnd.h"
#include "features/equipment/NewItemTipsGemStonePanel.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "features/items/BaseItem.h"

#include "core/EventCenterManager.h"
#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "ui/grid/QVGridList.h"

namespace kt {
namespace {

using K = ItemAttrKey;
using testing::itemRec;

// Gem stones of kind 1 (5001 level 1, 5002 level 2) and kind 2 (5011, 5012); drills 9001.
constexpr const char* EQUIP_GEM_STONE_TABLES = R"({
  "item_proto": {
    "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3},
    "5001": {"name": "Ruby I", "type": 4, "detailtype": 1, "quality": 2},
    "5002": {"name": "Ruby II", "type": 4, "detailtype": 1, "quality": 3},
    "5011": {"name": "Opal I", "type": 4, "detailtype": 2, "quality": 2},
    "5012": {"name": "Opal II", "type": 4, "detailtype": 2, "quality": 3},
    "9001": {"name": "Drill", "type": 0, "detailtype": 251}
  },
  "gem_stone_compose_proto": {
    "5001": {"preid": 0, "nextid": 5002}, "5002": {"preid": 5001, "nextid": 0},
    "5011": {"preid": 0, "nextid": 5012}, "5012": {"preid": 5011, "nextid": 0}
  },
  "gem_stone_attr_proto": {
    "5001": {"attrs": [[11, 10]]}, "5002": {"attrs": [[11, 25]]},
    "5011": {"attrs": [[11, 5], [12, 7]]}, "5012": {"attrs": [[12, 20]]}
  },
  "gem_stone_common_proto": {"1": {"value": 4}, "3": {"value": 2}, "5": {"value": 9001}},
  "gem_stone_punch_proto": {"1": {"rate": 1000}, "2": {"rate": 500}, "3": {"rate": 155}, "4": {"rate": 80}},
  "gem_stone_add_proto": {"0": {"addpercent": 0}, "1": {"addpercent": 0}, "2": {"addpercent": 100},
                          "3": {"addpercent": 250}, "4": {"addpercent": 400}}
})";

// Builds a blade whose hole list encodes the state: an index with a prototype holds that stone, an
// index with 0 is open but empty, and an index left out has not been opened.
qz_net::i equipment(int64_t id, int32_t slot, std::vector<std::pair<uint8_t, int32_t>> holes) {
    qz_net::i r = itemRec(id, 2001, 1, slot);
    for (const auto& [index, proto] : holes) {
        qz_net::gem_stone g;
        g.index = index;
        g.protoid = proto;
        r.stones.push_back(g);
    }
    return r;
}

class EquipGemStoneTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(EQUIP_GEM_STONE_TABLES);
    }
    // The cell template and the tip setting go in before SetData, which draws the hole. Passing
    // false for tips gives the display-only form used by one of the tests below.
    EquipGemStoneCell* holeCell(int32_t index, const ItemVoPtr& owner, bool tips = true, bool self = true) {
        auto* cell = layout("Equip/GemStonecell")->AddComponent<EquipGemStoneCell>();
        cell->SetItemcellGo(itemCellTemplate(), tips, self);
        cell->SetData(GemStoneVo{index, owner});
        return cell;
    }
};

TEST_F(EquipGemStoneTest, HolesShowTheirStateAndPressesTipOrOpenByState) {
    recordItemWindows();
    addToBag({equipment(1, 11, {{1, 5001}, {2, 0}})});
    const ItemVoPtr sword = mgr().getItemData(1);
    struct Case {
        int32_t index;
        bool iconShown;
        bool bgShown;
        std::string bg;
        bool indexShown;
        bool addShown;
    };
    // The sword has a stone in hole 1 and an empty hole 2. Hole 3 is therefore the next one to
    // open and hole 4 waits for it, which is why those two show different backgrounds and both
    // show their index.
    for (const Case& c :
         {Case{1, true, false, "", false, false}, Case{2, false, true, "dakongsuokaiqiding", false, true},
          Case{3, false, true, "jijiangdakong", true, false}, Case{4, false, true, "dakongsuoding", true, false}}) {
        EquipGemStoneCell* cell = holeCell(c.index, sword);
        engine::GameObject* root = cell->gameObject();
        EXPECT_EQ(shown(root, "itempos"), true);
        // An empty hole may have no icon object at all, so a missing icon counts as hidden.
        EXPECT_EQ(cell->m_icon && cell->m_icon->gameObject()->activeSelf(), c.iconShown) << c.index;
        EXPECT_EQ(shown(root, "inlaybgsp"), c.bgShown) << c.index;
        if (c.bgShown) {
            EXPECT_EQ(spriteAt(root, "inlaybgsp"), c.bg) << c.index;
        }
        EXPECT_EQ(shown(root, "indexLb"), c.indexShown) << c.index;
        EXPECT_EQ(shown(root, "addsp"), c.addShown) << c.index;
        // Both presses are made on every cell whatever its state, so the totals below also prove
        // that the press which does not belong to a state does nothing.
        cell->onClickInlay();
        cell->onClickItem();
    }
    frames(5);
    // Hole 1 opens its stone's detail window, hole 2 the stone chooser; 3 and 4 tip differently.
    EXPECT_EQ(seen, std::vector<std::string>{"open EquipGemStoneInfoWnd 1"});
    ItemWindow* info = mgr().m_gemstoneinfownd.get();
    ASSERT_TRUE(info);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a changed
    // payload shows up as a failed assertion.
    const auto* data = std::any_cast<EquipInfoWndDataPtr>(&info->m_open.choose);
    ASSERT_TRUE(data && *data);
    EXPECT_TRUE((*data)->p_isinlayed);
    EXPECT_EQ((*data)->p_firstchoose, 4);
    // The window receives the stone as its item, prototype 5001, not the sword that carries it;
    // the hole travels separately in p_gemstonedata.
    EXPECT_EQ((*data)->p_itemdata->int32Or(K::ITEM_ATTR_PROTO), 5001);
    EXPECT_EQ((*data)->p_gemstonedata->p_index, 1);
    ASSERT_TRUE(openGemStoneChangeWnd());
    EXPECT_EQ(openGemStoneChangeWnd()->m_hole_index, 2);
    // Exactly two tips from eight presses: first hole 3, which may be opened now, then hole 4,
    // which has to wait for hole 3.
    EXPECT_EQ(tips(),
              (std::vector<std::string>{"Open this socket to set a gem.", "Open the sockets before it first."}));
}

TEST_F(EquipGemStoneTest, ADisplayOnlyHoleShowsNoTipsAndIgnoresPressesAndAFadeIsNeverDoubled) {
    addToBag({equipment(1, 11, {{1, 0}}), itemRec(2, 5001, 1, 200)});
    const ItemVoPtr sword = mgr().getItemData(1);
    // A fitting stone is in the bag and the hole is empty, so the missing add sign and tip mark
    // come from the tips setting alone. The second cell below has the same data with tips on and
    // does show the mark.
    EquipGemStoneCell* quiet = holeCell(1, sword, false, true);
    EXPECT_FALSE(shown(quiet->gameObject(), "addsp"));
    EXPECT_FALSE(shown(quiet->gameObject(), "tipsp"));
    quiet->onClickInlay();
    frames(5);
    EXPECT_FALSE(openGemStoneChangeWnd());

    EquipGemStoneCell* cell = holeCell(1, sword);
    EXPECT_TRUE(shown(cell->gameObject(), "tipsp")); // a held stone fits the empty hole
    // Repeated updates must reuse the fade on the add sign. Otherwise each refresh would add
    // another TweenAlpha to the same object, and they would all drive its alpha at once.
    for (int i = 0; i < 5; ++i) {
        cell->SetData(GemStoneVo{1, sword});
    }
    std::vector<engine::ui::TweenAlpha*> fades;
    cell->m_addsp->GetComponents(fades);
    EXPECT_EQ(fades.size(), 1u);
}

TEST_F(EquipGemStoneTest, AKindSitsInOneHoleAndStonesGoByLevelThenKindThenId) {
    addToBag({equipment(1, 11, {{1, 5001}, {2, 0}}), itemRec(13, 5011, 1, 200), itemRec(12, 5002, 1, 201),
              itemRec(10, 5012, 1, 202), itemRec(11, 5001, 1, 203), itemRec(14, 5012, 1, 204)});
    const ItemVo& sword = *mgr().getItemData(1);
    // Hole 1 holds kind 1 itself, so that kind stays on offer as a replacement. Level 2 leads with
    // 12 (kind 1), then 10 and 14 (kind 2, by id); level 1 follows with 11 and 13.
    EXPECT_EQ(ids(EquipGemStoneChangePanel::candidates(sword, 1)), (std::vector<int64_t>{12, 10, 14, 11, 13}));
    // For hole 2, kind 1 is already taken by the stone in hole 1, so 12 and 11 drop out and the
    // kind 2 stones keep their order.
    EXPECT_EQ(ids(EquipGemStoneChangePanel::candidates(sword, 2)), (std::vector<int64_t>{10, 14, 13}));
}

TEST_F(EquipGemStoneTest, TheChangeWindowInlaysAndAPurchaseRefreshesItsList) {
    addToBag({equipment(1, 11, {{1, 0}})});
    ASSERT_TRUE(openWnd("EquipGemStoneSelectWnd", {mgr().getItemData(1), int32_t(1)}));
    EquipGemStoneChangeWnd* w = openGemStoneChangeWnd();
    ASSERT_TRUE(w && w->m_panel);
    EquipGemStoneChangePanel* p = w->m_panel.get();
    EXPECT_EQ(textAt(w->gameObject(), "titleLb"), "Gems");
    EXPECT_TRUE(p->m_emptyNode && p->m_emptyNode->activeSelf());
    // With nothing to offer the grid still gets a list, an empty one, so the code that reads it
    // needs no separate case for null.
    ASSERT_TRUE(p->m_grid->getDatas());
    EXPECT_TRUE(p->m_grid->getDatas()->empty());

    addToBag({itemRec(2, 5011, 1, 200)});
    // The window stays open during the purchase; this event is what the test relies on to have the
    // list read again, turning the empty note off and showing the new stone.
    EventCenterManager::Instance()->disPatch(EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS);
    frames(2);
    EXPECT_FALSE(p->m_emptyNode->activeSelf());
    ASSERT_EQ(p->m_grid->getDatas()->size(), 1u);
    auto* cell = dynamic_cast<EquipGemStoneChangeCell*>(p->m_grid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(textAt(cell->gameObject(), "iconform/levelLb"), "Level 1");
    // The stone's two attributes: one column, lines 22 apart.
    engine::GameObject* attrpos = cell->gameObject()->findChild("attrpos");
    ASSERT_EQ(attrpos->childCount(), 2u);
    EXPECT_EQ(attrpos->child(1)->transform()->localPosition().x, -5.0f);
    // At 22 per line, a second line at -32 puts the first at -10. The unchanged x of -5 shows that
    // the lines run downwards and not into a second column.
    EXPECT_EQ(attrpos->child(1)->transform()->localPosition().y, -32.0f);
    p->onWearEquip(cell->m_data);
    // The request carries the equipment's slot 11, the stone's bag slot 200 and hole 1, again
    // slots rather than item ids.
    EXPECT_EQ(seen, std::vector<std::string>{"3475 11 200 1"});
}

class GemStonePageTest : public EquipGemStoneTest {
protected:
    // The page is placed on a blank object, so widget paths need no layout loaded beforehand. Both
    // cell templates are set before setData, which creates the hole cells from them.
    NewItemTipsGemStonePanel* page(const ItemVoPtr& item) {
        engine::GameObject* go = engine::GameObject::Create("gemstone", wndLayer());
        go->setBlank(true);
        auto* p = go->AddComponent<NewItemTipsGemStonePanel>();
        p->setCellGo(assets->templates["Prefabs/UI/Equip/GemStonecell.prefab"].get(), itemCellTemplate());
        p->setData(item);
        return p;
    }
    static constexpr const char* N = "contentview/content/node/";
    std::string at(const char* path) { return std::string(N) + path; }
};

TEST_F(GemStonePageTest, ThePunchSectionShowsRateAndCostAndBuysDrillsWhenShort) {
    recordItemWindows();
    addToBag({equipment(1, 11, {{1, 0}, {2, 0}}), itemRec(2, 9001, 1, 200)});
    NewItemTipsGemStonePanel* p = page(mgr().getItemData(1));
    engine::GameObject* root = p->gameObject();
    ASSERT_TRUE(p->getIsReady());
    EXPECT_EQ(p->m_gemstonecells.size(), 4u);
    EXPECT_TRUE(shown(root, at("punchinfo/punchnode")));
    // The rate is cut to whole percent, not rounded: 155 gives 15 and not 16. Holes 1 and 2 are
    // open, so the entry for hole 3 applies.
    EXPECT_EQ(textAt(root, at("punchinfo/punchnode/desLb")), "Success rate 15%. Next socket: 3"); // 155 tenths
    EXPECT_EQ(p->m_punchcostLb->color(), ColorDefine::UnFinishConditionColor);                    // one drill of two
    // With one drill where two are needed, the press must open the purchase window and send no
    // punch request, which the exact comparison of the record confirms.
    p->onPunch();
    frames(3);
    EXPECT_EQ(seen, std::vector<std::string>{"open ItemBatchBuyWnd 1"});
    addToBag({itemRec(3, 9001, 1, 201)});
    // The second drill adds to the first, making two. The page is told of the purchase by this
    // call, and the cost changes colour without another setData.
    p->onItemBuySuccess(1);
    EXPECT_EQ(p->m_punchcostLb->color(), ColorDefine::FinishConditionColor);
    seen.clear();
    p->onPunch();
    // Now the press sends the request, which names only the equipment's slot; the hole to open is
    // not part of it.
    EXPECT_EQ(seen, std::vector<std::string>{"3472 11"});
}

TEST_F(GemStonePageTest, EffectLinesSumByTypeWithTheBonusOfTheInlaidCount) {
    addToBag({equipment(1, 11, {{1, 5001}, {2, 5011}, {3, 5002}, {4, 0}})});
    NewItemTipsGemStonePanel* p = page(mgr().getItemData(1));
    engine::GameObject* root = p->gameObject();
    // The full state depends on how many holes are open, not on how many are filled: hole 4 is
    // open and empty here, yet the punch section has already given way.
    EXPECT_TRUE(shown(root, at("punchinfo/fullnode")));
    EXPECT_FALSE(shown(root, at("punchinfo/punchnode")));
    // This line tells the bonus for all four holes, 400 tenths or 40 %, whereas the lines below
    // use the 250 tenths for the three stones actually set.
    EXPECT_EQ(textAt(root, at("inlayinfo/fulleffecttipLb")), "With 4 sockets filled, gem effects rise by 40%.");
    ASSERT_EQ(p->m_effectcells.size(), 2u); // type 11: 10 + 5 + 25, type 12: 7; three stones: 25 %
    EXPECT_EQ(p->m_effectcells[0]->m_attrvalue, 40);
    EXPECT_EQ(p->m_effectcells[0]->m_attraddvalue, 10);
    EXPECT_EQ(p->m_effectcells[1]->m_attrkey, 12);
    // The bonus is cut to a whole number: 25 % of 40 is 10, but 25 % of 7 is 1.75 and becomes 1.
    EXPECT_EQ(p->m_effectcells[1]->m_attraddvalue, 1);
    EXPECT_TRUE(shown(root, at("inlayinfo/effectnode")));

    // No stone inlaid: no lines and the node hidden.
    addToBag({equipment(2, 12, {{1, 0}})});
    // The same page is reused for another item, so lines left from the previous one have to be
    // removed and not just hidden.
    p->setData(mgr().getItemData(2));
    EXPECT_TRUE(p->m_effectcells.empty());
    EXPECT_FALSE(shown(root, at("inlayinfo/effectnode")));
}

// Neither templates nor an item have been given to this page. Replies from the server can come at
// such a moment, so each handler has to return without building cells or touching widgets.
TEST_F(GemStonePageTest, ResultsBeforeThePageIsReadyDoNothing) {
    engine::GameObject* go = engine::GameObject::Create("gemstone", wndLayer());
    go->setBlank(true);
    auto* p = go->AddComponent<NewItemTipsGemStonePanel>();
    p->onPunchSuccess(11, 1);
    p->onItemUpdate();
    p->onPunchFail();
    EXPECT_FALSE(p->getIsReady());
    EXPECT_TRUE(p->m_gemstonecells.empty());
}

} // namespace
} // namespace kt
