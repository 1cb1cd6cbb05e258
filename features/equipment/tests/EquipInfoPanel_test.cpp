// The equipment panel's strengthening side (prices, colours, chance, gold bonus, level and
// attribute rows, the result tip) and its information side (buttons by source, take-off by kind),
// shown through the item tip window as the bag opens it.
#include "features/equipment/tests/EquipInfoTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "defs/ColorDefine.h"
#include "defs/EquipDefine.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/equipment/NewItemTipsGemStonePanel.h"
#include "features/player/MainCharManager.h"
#include "ui/widgets/QVIconTab.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Tests reach the panel through the tip window. Opening it again for another item hands back the
// same window and panel, so a node pointer taken earlier goes on showing the new item. The lookup
// helpers accept a null root, so a failed lookup ends in a failed expectation and not in a crash.
class EquipInfoPanelTest : public testing::EquipInfoTest {
protected:
    // Level and purse are set after the base has its tables and windows in place and before a test
    // opens anything, so the panel's first fill already compares prices with 100 copper and 50
    // gold.
    void SetUp() override {
        EquipInfoTest::SetUp();
        setLordLevel(5);
        setPurse(100, 50);
    }
    // Goes through the manager's base-data update and not through the panel, so a call with a
    // window open also tests that the panel follows the purse. Copper is wrapped as a 64-bit value
    // while gold is cast to 32 bits, so a gold amount has to fit an int32_t.
    void setPurse(int64_t copper, int64_t gold) {
        Global::use<MainCharManager>().UpdateBaseData(
            {qz_net::kvobject(4005, qz_net::KvValue(copper)),
             qz_net::kvobject(3005, qz_net::KvValue(static_cast<int32_t>(gold)))});
    }
    // The panel of the tip window opened from the bag for an item.
    EquipInfoPanel* tipPanel(const ItemVoPtr& item, bool showinfo = false, int32_t mode = 1) {
        // The arguments are positional: prototype id, item, whether the information side is
        // wanted, then the opener's source type. A window of another type, or none, gives null, so
        // callers assert before using the result.
        auto* w = dynamic_cast<NewItemTipsWnd*>(
            openWnd("EquipTipsWnd", {item->int32Or(K::ITEM_ATTR_PROTO), item, showinfo, mode}));
        return w ? w->m_infopanel.get() : nullptr;
    }
    static engine::ui::UILabel* lb(engine::GameObject* root, const std::string& path) {
        return root ? UIUtils::componentAt<engine::ui::UILabel>(root, path) : nullptr;
    }
    static std::string text(engine::GameObject* root, const std::string& path) {
        auto* l = lb(root, path);
        return l ? l->text() : "<none>";
    }
    // Reads the node's own flag and not its ancestors'; a path that finds nothing counts as not
    // shown.
    static bool shown(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // Result tip copies on screen (the template stays hidden).
    static int tipsOnScreen(EquipInfoPanel& p) {
        int n = 0;
        engine::GameObject* parent = p.strength().m_tipsnode->parent();
        for (size_t i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* c = parent->child(i);
            // Tip copies are siblings of their template, so the template is left out by identity,
            // and inactive siblings do not count either.
            n += (c != p.strength().m_tipsnode.get() && c->activeSelf()) ? 1 : 0;
        }
        return n;
    }
    // Walks the siblings in child order and keeps the latest active one, so with several tips up
    // it returns the last in the tree, and null when there are none.
    static engine::GameObject* lastTip(EquipInfoPanel& p) {
        engine::GameObject* parent = p.strength().m_tipsnode->parent();
        engine::GameObject* last = nullptr;
        for (size_t i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i) != p.strength().m_tipsnode.get() && parent->child(i)->activeSelf()) {
                last = parent->child(i);
            }
        }
        return last;
    }
};

// Cost rows are keyed by the level being reached: the level-0 sword uses row 1 with rate 60, and
// at level 1 it uses row 2 with rate 100. The gold bonus is what is left to certainty, 100 - 60 =
// 40 at first and 100 - 100 = 0 later.
TEST_F(EquipInfoPanelTest, PricesChanceAndGoldBonusFollowTheCostRowAndThePurse) {
    EquipInfoPanel* p = tipPanel(bagItem(1, 1234, 22));
    ASSERT_TRUE(p);
    engine::GameObject* s = p->m_strengthnode.get();
    ASSERT_TRUE(s && s->activeSelf());
    EXPECT_EQ(text(s, "strengthbgsp/currentsuccessLb"), "60%");
    EXPECT_FALSE(shown(s, "strengthbgsp/currentsuccessaddLb"));
    EXPECT_EQ(text(s, "strengthbgsp/costLb"), "150"); // 100 x 1500/1000 x 1000/1000
    EXPECT_EQ(text(s, "currentsp/currentmoneyLb"), "100");
    // 150 copper against 100 held falls short while 20 gold against 50 is covered, so the two
    // prices start in opposite colours.
    EXPECT_EQ(lb(s, "strengthbgsp/costLb")->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_EQ(text(s, "strengthbgsp/costgoldLb"), "20");
    EXPECT_EQ(lb(s, "strengthbgsp/costgoldLb")->color(), ColorDefine::FinishConditionColor);

    // A copper change recolours the price at once.
    setPurse(200, 10);
    // With 200 copper and 10 gold both comparisons turn over: 200 covers 150, and 10 falls short
    // of 20. Nothing is redrawn by hand here, so the panel has to react to the purse update
    // itself.
    EXPECT_EQ(lb(s, "strengthbgsp/costLb")->color(), ColorDefine::FinishConditionColor);
    EXPECT_EQ(lb(s, "strengthbgsp/costgoldLb")->color(), ColorDefine::UnFinishConditionColor);

    // Set through the toggle, so the panel's own handler has to raise m_goldchoose and reveal the
    // bonus. The choice holds although the purse has 10 gold for a price of 20.
    p->strength().m_goldToggle->set(true);
    EXPECT_TRUE(p->strength().m_goldchoose);
    EXPECT_TRUE(shown(s, "strengthbgsp/currentsuccessaddLb"));
    EXPECT_EQ(text(s, "strengthbgsp/currentsuccessaddLb"), "+40%");

    // At level 1 the next row's chance is 100: the gold price is 0.
    qz_net::update_item_s2c up;
    up.itemid = 1;
    up.attrs = {testing::kv(K::ITEM_ATTR_ENHANCE, 1)};
    receive(up);
    // The redraw is called explicitly, so the test pins what the panel computes for level 1, not
    // when it refreshes after an item update.
    p->strength().initStrengthUI();
    EXPECT_EQ(text(s, "strengthbgsp/costgoldLb"), "0");
    EXPECT_EQ(text(s, "strengthbgsp/currentsuccessaddLb"), "+0%");
}

// The values come from the tables: the sword's base 50 grows by 7 a level for equip slot 2, so
// level 1 shows 57, and the mail grows by 5. The next column needs a cost row for the following
// level, and that table ends at row 2.
TEST_F(EquipInfoPanelTest, LevelAndAttributeRowsShowNowAndNextUntilTheTop) {
    EquipInfoPanel* p = tipPanel(bagItem(1, 1234, 22));
    ASSERT_TRUE(p);
    engine::GameObject* s = p->m_strengthnode.get();
    EXPECT_EQ(text(s, "strengthnode/attrnowLb"), "(0/15)");
    EXPECT_EQ(text(s, "strengthnode/attrafterLb"), "(1/15)");
    EXPECT_EQ(text(s, "attronenode/attrstrLb"), "Current Physical Attack:");
    EXPECT_EQ(text(s, "attronenode/attrnowLb"), "50");
    EXPECT_EQ(text(s, "attronenode/attrafterLb"), "57");
    // The sword has a single base attribute, so there is nothing for a second row.
    EXPECT_FALSE(shown(s, "attrtwonode"));

    // Two raised attributes fill both rows; at the top (no row for level 3) the next values go.
    EquipInfoPanel* mail = tipPanel(bagItem(2, 1235, 23, 2));
    // Pointer s was taken at the first opening; this check is what allows the lines below to go on
    // reading through it.
    ASSERT_EQ(mail, p); // the same window, reopened
    EXPECT_TRUE(shown(s, "attrtwonode"));
    EXPECT_EQ(text(s, "attrtwonode/attrnowLb"), "310"); // 300 + 2 x 5
    EXPECT_FALSE(shown(s, "strengthnode/attrafterLb"));
    EXPECT_FALSE(shown(s, "attronenode/attrafterLb"));
    EXPECT_FALSE(shown(s, "attrtwonode/attrafterLb"));
}

// Time runs in steps of 100: the failure is armed at 0, the success replaces it at 200 with
// nothing visible yet, and 600 later exactly one tip is up. The replaced result leaves no tip of
// its own, but two sounds stay in the record.
TEST_F(EquipInfoPanelTest, ResultsArmOneTipThatShowsAfterTheDelayWithTheGainedAttributes) {
    EquipInfoPanel* p = tipPanel(bagItem(1, 1234, 22));
    ASSERT_TRUE(p);
    p->onEquipEnhanceFailed();
    frames(2, 100.0);
    p->onEquipEnhanceSuccess(7); // replaces the armed failure
    EXPECT_EQ(tipsOnScreen(*p), 0);
    frames(6, 100.0);
    ASSERT_EQ(tipsOnScreen(*p), 1);
    engine::GameObject* tip = lastTip(*p);
    engine::GameObject* lines = tip->findChild("attrposnode");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->childCount(), 1u);
    EXPECT_EQ(text(lines->child(0), "FlyAttrsTips"), "Physical Attack +49"); // 7 levels x 7
    EXPECT_EQ(callsLike("sound hammer"), (std::vector<std::string>{"sound hammer.mp3", "sound hammerSuccess.mp3"}));

    // With a tip on screen the next result shows on the next frame; the fade removes both.
    p->onEquipEnhanceFailed();
    // One step of 10 is far shorter than the wait above, so the second tip appears this early
    // because another is already up.
    frame(10.0);
    EXPECT_EQ(tipsOnScreen(*p), 2);
    frames(30, 100.0);
    EXPECT_EQ(tipsOnScreen(*p), 0);
    // The panel's count has to drop along with the nodes; it is not enough that the tips vanish
    // from the screen.
    EXPECT_EQ(p->strength().m_playnum, 0);
}

// Opens the panel for a sword, a treasure and a soul from the role, then for the sword from
// another source. Source and kind together decide which buttons are up, and kind alone decides
// which take-off request goes out.
TEST_F(EquipInfoPanelTest, TheInformationSideButtonsAndTakeOffFollowTheSourceAndKind) {
    ItemVoPtr sword = bagItem(1, 1234, 22);
    EquipInfoPanel* p = tipPanel(sword, true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->m_infonode->activeSelf());
    EXPECT_FALSE(p->m_strengthnode->activeSelf());
    ASSERT_TRUE(p->m_removeBtn->activeSelf());
    ASSERT_TRUE(p->m_fromBtn->activeSelf());
    EXPECT_FLOAT_EQ(p->m_removeBtn->transform()->localPosition().x, 370.0f);
    EXPECT_FLOAT_EQ(p->m_fromBtn->transform()->localPosition().x, 140.0f);
    // No stones, no enchant stone, no suit: the attributes are followed by the runes.
    EXPECT_FALSE(p->m_gemstonebg->activeSelf());
    EXPECT_FALSE(p->m_enchantbg->activeSelf());
    EXPECT_FALSE(p->m_suitbg->activeSelf());
    EXPECT_TRUE(p->m_fuwenbg->activeSelf());
    engine::GameObject* attrs = p->m_attrbg->findChild("attrnode");
    ASSERT_EQ(attrs->childCount(), 1u);
    auto* line = attrs->child(0)->GetComponent<engine::ui::UILabel>();
    ASSERT_TRUE(line);
    // The expected text keeps its colour tags because the label returns the raw markup; 50 is the
    // sword's base attack at level 0.
    EXPECT_EQ(line->text(), "[78AACA]Physical Attack +50[-]");

    ItemVoPtr seal = bagItem(2, 8001, 10012);
    ItemVoPtr soul = bagItem(3, 12001, 11012);
    // Each pair is an item and the one request its take-off must send, as the fixture's hooks
    // record it: the treasure line carries slot 10012 twice, the soul line slot 11012 and a 2.
    for (const auto& [item, expect] :
         {std::pair{seal, "treasure equip 10012 10012"}, std::pair{soul, "soul wear 11012 2"}}) {
        p = tipPanel(item, true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->m_removeBtn->activeSelf());
        EXPECT_FALSE(p->m_fromBtn->activeSelf());
        // Cleared after the opening, so the whole list can be compared with the single request.
        seen.clear();
        p->onClickRemove();
        EXPECT_EQ(seen, std::vector<std::string>{expect});
    }

    // Another source: only the source button.
    p = tipPanel(sword, true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_OTHER);
    EXPECT_FALSE(p->m_removeBtn->activeSelf());
    EXPECT_TRUE(p->m_fromBtn->activeSelf());
}

// Level 12 passes the thresholds 5 and 10, so the first two of the ten rows get the finished
// colour and the rows from Lv.15 on the normal one.
TEST_F(EquipInfoPanelTest, TreasureUnlocksColourByLevelAndAFragmentPreviewShowsItsTarget) {
    EquipInfoPanel* p = tipPanel(bagItem(1, 8001, 10012, 12), true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
    ASSERT_TRUE(p && p->m_levelbg->activeSelf());
    engine::GameObject* rows = p->m_levelbg->findChild("levelnode");
    ASSERT_EQ(rows->childCount(), 10u);
    float y = 0.0f;
    for (size_t i = 0; i < rows->childCount(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* row = rows->child(i);
        EXPECT_FLOAT_EQ(row->transform()->localPosition().y, y);
        // The rows start at 0, -30, -90, -120 and so on: a row takes 30 for each attribute it
        // unlocks, and lock_10 in the table holds two.
        y -= i == 1 ? 60.0f : 30.0f; // the level-10 row unlocks two attributes
        EXPECT_EQ(text(row, "levelLb"), "Lv." + std::to_string(5 * (i + 1)));
        EXPECT_EQ(lb(row, "levelLb")->color(),
                  i < 2 ? ColorDefine::FinishConditionColor : ColorDefine::NORMALDESCOLORVEC);
    }
    EXPECT_FALSE(p->m_fuwenbg->activeSelf());

    // A bare prototype id is passed and no item. The compose table leads from 3001 to 1234, so the
    // attribute shown is the sword's 50, and the source button is up without the take-off button.
    auto* w = dynamic_cast<NewItemTipsWnd*>(openWnd("EquipTipsWnd", {int32_t{3001}}));
    ASSERT_TRUE(w);
    p = w->m_infopanel.get();
    EXPECT_TRUE(p->getIsFragment());
    EXPECT_TRUE(p->isshowinfo);
    engine::GameObject* attrs = p->m_attrbg->findChild("attrnode");
    ASSERT_EQ(attrs->childCount(), 1u);
    EXPECT_EQ(attrs->child(0)->GetComponent<engine::ui::UILabel>()->text(), "[78AACA]Physical Attack +50[-]");
    EXPECT_FALSE(p->m_gemstonebg->activeSelf());
    EXPECT_FALSE(p->m_enchantbg->activeSelf());
    EXPECT_FALSE(p->m_levelbg->activeSelf());
    EXPECT_FALSE(p->m_removeBtn->activeSelf());
    EXPECT_TRUE(p->m_fromBtn->activeSelf());
}

// Puts the shipped prefab in as the tip's template, drives the panel through its sides and item
// kinds, then gathers the console messages that name the prefab. It covers the nodes read by the
// forms opened here, so a new form needs an opening of its own in this test.
TEST_F(EquipInfoPanelTest, TheShippedLayoutHoldsEveryNodeThePanelReads) {
    const std::string path = "Prefabs/UI/Equip/EquipInfoTip.prefab";
    auto layout = testing::equipContentPrefab(path);
    ASSERT_TRUE(layout);
    // Stored before the first window opens, so that the panel is built from this layout.
    assets->templates[path] = layout;
    engine::Console::setCapture(true);
    engine::Console::clearCaptured();
    ItemVoPtr sword = bagItem(1, 1234, 22);
    ItemVoPtr stone = bagItem(2, 4001, 201);
    ItemVoPtr seal = bagItem(3, 8001, 202);
    ItemVoPtr soul = bagItem(4, 12001, 203);
    EquipInfoPanel* p = tipPanel(sword);
    ASSERT_TRUE(p && p->m_strengthnode && p->m_strengthnode->activeSelf());
    EXPECT_EQ(text(p->m_strengthnode.get(), "strengthbgsp/costLb"), "150");
    tipPanel(sword, true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
    tipPanel(stone, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG);
    tipPanel(seal, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROMBAG);
    tipPanel(soul, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROMBAG);
    auto* w = dynamic_cast<NewItemTipsWnd*>(pw->getWndByname("EquipTipsWnd"));
    ASSERT_TRUE(w);
    // The soul was shown last, so the sword is put back before the tab changes and a result is fed
    // in; p still points at the shared panel.
    pw->open("EquipTipsWnd", {int32_t{1234}, sword, false, EquipDefine::MYEQUIP_TIPS_TYPE_FROMBAG});
    w->m_tabbar->SetCrtTabIndex(1);
    p->onEquipEnhanceSuccess(1);
    // 800 in all, longer than a result tip's delay, so the tip is shown and its nodes are read
    // too.
    frames(8, 100.0);
    ASSERT_TRUE(openInfo(wndData(sword, 1, 5))); // the gem-stone hole side
    std::string missing;
    for (const auto& e : engine::Console::captured()) {
        // Messages about other assets are passed over; the rest are joined, so a failure prints
        // them in full.
        if (e.text.find(path) != std::string::npos) {
            missing += e.text + "\n";
        }
    }
    engine::Console::setCapture(false);
    EXPECT_EQ(missing, "");
}

// Both pages are measured with content in them, since an empty list has no rows that could reach
// past a side. The hole cell gets its shipped prefab as well, so its real size counts.
TEST_F(EquipInfoPanelTest, TheInformationAndGemStonePagesLieInsideTheirViewsOnTheShippedLayout) {
    const std::string path = "Prefabs/UI/Equip/EquipInfoTip.prefab";
    auto layout = testing::equipContentPrefab(path);
    ASSERT_TRUE(layout);
    assets->templates[path] = layout;
    const std::string holeCell = "Prefabs/UI/Equip/GemStonecell.prefab";
    assets->templates[holeCell] = testing::equipContentPrefab(holeCell);
    // A sword with a stone in its first hole: the information lists its attributes, the stone's
    // effect and the runes.
    qz_net::i rec = itemRec(1, 1234, 1, 22);
    qz_net::gem_stone hole;
    hole.index = 1;
    hole.protoid = 4001;
    rec.stones = {hole};
    addToBag({rec});
    ItemVoPtr sword = mgr().getItemData(1);
    EquipInfoPanel* p = tipPanel(sword, true, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE);
    ASSERT_TRUE(p && p->m_infonode && p->m_infonode->activeInHierarchy());
    ASSERT_TRUE(p->m_gemstonebg->activeSelf());
    ASSERT_EQ(p->m_attrbg->findChild("attrnode")->childCount(), 1u);
    // The helper returns the parts that reach too far, so comparing with an empty list names them
    // when it fails.
    EXPECT_EQ(testing::partsPastTheViewsSides(p->m_infonode->findChild("contentview/content")),
              std::vector<std::string>{});

    // The gem-stone page of the detail window: the punch and inlay sections, the holes and the
    // effect lines.
    EquipInfoWnd* w = openInfo(wndData(sword, 1, 5));
    ASSERT_TRUE(w && w->equipPanel());
    frames(2);
    NewItemTipsGemStonePanel* page = w->equipPanel()->m_gemstonePanel.get();
    ASSERT_TRUE(page && page->gameObject()->activeInHierarchy());
    EXPECT_EQ(testing::partsPastTheViewsSides(page->gameObject()->findChild("contentview/content")),
              std::vector<std::string>{});
}

} // namespace
} // namespace kt
