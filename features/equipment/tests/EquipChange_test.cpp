// The change panel and the selection window: which items a slot offers and in what order, what
// the preview strip lists, which request a wear sends, the question before taking an item off
// another hero, the preview press, the choose blink and the window's title and tutorial hook.
#include "features/equipment/EquipInfoChangePanel.h"
#include "features/equipment/EquipSelectWnd.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "features/items/BaseItem.h"
#include "features/player/MessageBox.h"
#include "features/player/TipSources.h"

#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

namespace kt {
namespace {

using E = RoleDefine::RoleEquipType;
using K = ItemAttrKey;
using testing::itemRec;

// Heroes: 9 (prototype 101, attack type 1) on position 1, 8 (prototype 102, attack type 2) on
// position 2, 7 (prototype 103, attack type 1) on position 3.
constexpr const char* EQUIP_CHANGE_TABLES = R"({"item_proto": {
  "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3, "baseattrtype_1": 11,
           "baseattrvalue_1": 40},
  "2002": {"name": "Sabre", "type": 1, "equipslot": 1, "herotype": 1, "quality": 4},
  "2003": {"name": "Staff", "type": 1, "equipslot": 1, "herotype": 2, "quality": 4},
  "2004": {"name": "Relic blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 7},
  "2005": {"name": "Old blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 2},
  "2006": {"name": "Helm", "type": 1, "equipslot": 2, "herotype": 1, "quality": 5},
  "2007": {"name": "Lord blade", "type": 1, "equipslot": 1, "herotype": 2, "quality": 1},
  "3001": {"name": "Idol", "type": 8, "quality": 7, "starlevel": 2},
  "3002": {"name": "Charm", "type": 8, "quality": 3, "starlevel": 1},
  "3003": {"name": "Totem", "type": 8, "quality": 2, "starlevel": 2},
  "4001": {"name": "Wisp", "type": 12, "equipslot": 3, "quality": 4},
  "4002": {"name": "Shade", "type": 12, "equipslot": 3, "quality": 7},
  "4003": {"name": "Ghost", "type": 12, "equipslot": 4, "quality": 2}
}})";

// Slot numbers in these tests follow fixed patterns. Gear on a hero sits at position * 10 + place,
// so 31 is place 1 of position 3. A worn treasure sits at 10000 + (position - 1) * 10 + place, so
// 10013 is place 3 of position 2. Loose bag items use 200 and up. The expected lists and request
// strings depend on these numbers.
class EquipChangeTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(EQUIP_CHANGE_TABLES);
        placeHeroes({{{9, 2, 101}, 1}, {{8, 2, 102}, 2}, {{7, 2, 103}, 3}});
        // Keyed by hero id, not by position, and matched against "herotype" in the tables: heroes
        // 9 and 7 take herotype 1, hero 8 and the lord herotype 2. The lord needs an entry
        // although he is not placed above, because positions 4 and 5 resolve to him.
        attackTypes = {{9, 1}, {8, 2}, {7, 1}, {LORD, 2}};
    }
    // The panel on its shipped layout, given the item cell and a slot.
    // A player's tap on the preview strip's entry of `proto`; false when the strip shows none.
    bool tapPreview(EquipInfoChangePanel* p, int32_t proto) {
        // Entries are compared by prototype, since the strip lists prototypes rather than owned
        // items. ADD_FAILURE does not stop the test by itself, so callers wrap the result in
        // ASSERT_TRUE.
        for (QVBaseCell* c : p->m_pregrid->GetAllCells()) {
            auto* cell = dynamic_cast<BaseItem*>(c);
            if (cell && cell->item() && cell->item()->int32Or(K::ITEM_ATTR_PROTO) == proto) {
                return tap(cell->m_iconGo.get());
            }
        }
        ADD_FAILURE() << "the preview shows no " << proto;
        return false;
    }
    // The cell template is handed over before setData fills the panel, and two frames run before
    // returning because the tests read grid cells straight away. The order here is place, then
    // position; candidates() takes position first.
    EquipInfoChangePanel* panel(int32_t place, int32_t position, E kind) {
        auto* p = layout("Equip/EquipChange")->AddComponent<EquipInfoChangePanel>();
        p->initCellGo(itemCellTemplate());
        p->setData(place, position, kind);
        frames(2);
        return p;
    }
};

// Item 4 has the highest enhance level on offer, 9, and still comes last because being worn
// outweighs both sort keys. Items 3 and 2 share quality 4, so enhance 3 goes before 1, and item 1
// follows with quality 3.
TEST_F(EquipChangeTest, CandidatesAreBagItemsFirstThenOtherHeroesItemsAndNothingTheRoleWears) {
    addToBag({itemRec(1, 2001, 1, 200), itemRec(2, 2002, 1, 201, 1), itemRec(3, 2002, 1, 202, 3),
              itemRec(4, 2001, 1, 31, 9), // worn by hero 7 (position 3): listed last
              itemRec(5, 2002, 1, 11, 9), // worn by hero 9 itself in this slot: not offered
              itemRec(6, 2003, 1, 203),   // another attack type
              itemRec(7, 2006, 1, 204)}); // another place
    // Quality high to low, then enhance level high to low; worn items after every bag item.
    EXPECT_EQ(ids(EquipInfoChangePanel::candidates(1, 1, E::EQUIP)), (std::vector<int64_t>{3, 2, 1, 4}));
    // The lord on position 5: role type 2, kit from slot 1.
    const EquipKitRole lord = EquipInfoChangePanel::kitRole(5);
    EXPECT_EQ(lord.roleId, LORD);
    EXPECT_EQ(lord.roleType, 2);
    // Only item 6 is of herotype 2 and fits place 1, so neither the free blades nor the worn ones
    // reach the lord's list.
    EXPECT_EQ(ids(EquipInfoChangePanel::candidates(5, 1, E::EQUIP)), (std::vector<int64_t>{6}));
    // A position whose hero the roster does not know edits the lord's kit.
    EXPECT_EQ(EquipInfoChangePanel::kitRole(4).roleId, LORD);
}

TEST_F(EquipChangeTest, ThePreviewListsEveryFittingPrototypeAscendingAndHidesQualitySeven) {
    struct Case {
        int32_t place;
        E kind;
        int32_t roleType;
        std::vector<int32_t> protos;
    };
    // Gear and souls go by rising quality: 2005 (2), 2001 (3), 2002 (4), with 2004 dropped for
    // quality 7. Treasures differ: 3001 stays despite quality 7, and star level leads, so 3002
    // with one star comes first. The tie at two stars is not settled by rising quality, as 3001
    // (7) precedes 3003 (2). Place 0 serves for treasures, whose records carry no equipslot.
    for (const Case& c : {Case{1, E::EQUIP, 1, {2005, 2001, 2002}}, Case{1, E::EQUIP, 2, {2007, 2003}},
                          Case{3, E::SOUL, 1, {4001}}, Case{0, E::TREASURE, 1, {3002, 3001, 3003}}}) {
        EXPECT_EQ(protos(EquipInfoChangePanel::preview(c.place, c.kind, c.roleType)), c.protos)
            << static_cast<int32_t>(c.kind) << " " << c.roleType;
    }
}

TEST_F(EquipChangeTest, TheDrawnPanelShowsTheListTheEmptyTipAndTheTitlesByKind) {
    addToBag({itemRec(1, 2001, 1, 200, 2)});
    EquipInfoChangePanel* p = panel(1, 1, E::EQUIP);
    ASSERT_TRUE(p->getIsReady());
    engine::GameObject* root = p->gameObject();
    ASSERT_TRUE(p->m_equipgrid);
    ASSERT_EQ(p->m_equipgrid->getCellsNum(), 1);
    auto* cell = dynamic_cast<EquipSelectCell*>(p->m_equipgrid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(textAt(cell->gameObject(), "nameLb"), "Blade");
    EXPECT_EQ(textAt(cell->gameObject(), "iconform/levelLb"), "Level 2");
    EXPECT_FALSE(shown(cell->gameObject(), "ownerLb"));
    // Prototype 2001 has a single base attribute, type 11 with value 40, hence exactly one line
    // under the node.
    EXPECT_EQ(cell->gameObject()->findChild("attrpos")->childCount(), 1u);
    EXPECT_FALSE(shown(root, "tipLb"));
    EXPECT_FALSE(shown(root, "tiptipLb"));
    EXPECT_EQ(textAt(root, "toppanel/bottom/bottomtitle/previewLb"), "Gear");
    // The index counts from 1, so 1 gives the button of grid cell 0, and an index past the last
    // cell gives null instead of failing.
    EXPECT_EQ(p->getHeroWidgetByIndex(1), cell->m_equipBtn.get());
    EXPECT_EQ(p->getHeroWidgetByIndex(2), nullptr);

    // Hero 8 (attack type 2) holds nothing for place 1: the tip names the attack type.
    p->setData(1, 2, E::EQUIP);
    // The same panel is pointed at another hero without being rebuilt, and no frame runs in
    // between: setData must update the tip and titles before it returns.
    EXPECT_TRUE(shown(root, "tipLb"));
    EXPECT_EQ(textAt(root, "tipLb"), "You have no gear for Mage heroes.");
    p->setData(1, 1, E::TREASURE);
    EXPECT_EQ(textAt(root, "tipLb"), "You have no treasures to equip.");
    EXPECT_TRUE(shown(root, "tiptipLb"));
    EXPECT_EQ(textAt(root, "toppanel/bottom/bottomtitle/previewLb"), "Treasure");
    // The kind also moves the list: for treasures the content view has to stand at y 200, where
    // the extra tip line is shown too.
    EXPECT_EQ(root->findChild("contentview")->transform()->localPosition().y, 200.0f);
    p->setData(3, 1, E::SOUL);
    EXPECT_EQ(textAt(root, "tipLb"), "You have no souls to equip.");
    EXPECT_EQ(textAt(root, "toppanel/bottom/bottomtitle/previewLb"), "Soul");
}

TEST_F(EquipChangeTest, ATreasureNamesItsDestinationSlotASoulOnlyThePosition) {
    addToBag({itemRec(1, 3002, 1, 200), itemRec(2, 4001, 1, 201)});
    EquipInfoChangePanel* p = panel(3, 2, E::TREASURE);
    p->onWearEquip(Global::use<ItemManager>().getItemData(1));
    p->setData(3, 2, E::SOUL);
    p->onWearEquip(Global::use<ItemManager>().getItemData(2));
    // Both requests name the item by its bag slot, 200 and 201, not by its ids 1 and 2. The
    // treasure adds the full destination slot, 10000 + (2 - 1) * 10 + 3 = 10013; the soul adds
    // just position 2, although the panel was opened for place 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"2802 200 10013", "3132 201 2"}));
}

TEST_F(EquipChangeTest, AnItemOnAnotherHeroAsksFirstAndOnlyTheLeftButtonWears) {
    addToBag({itemRec(4, 3002, 1, 10021)}); // a treasure on hero 7 (position 3)
    EquipInfoChangePanel* p = panel(1, 1, E::TREASURE);
    auto* cell = dynamic_cast<EquipSelectCell*>(p->m_equipgrid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(shown(cell->gameObject(), "ownerLb"));
    EXPECT_EQ(cell->gameObject()->findChild("attrpos")->childCount(), 0u); // treasures show no lines
    // The box may appear some frames after the press, so the loop gives it up to ten. It stops at
    // whatever dialog is on top, which means an earlier box must be gone before asking again. If
    // nothing opens, the cast yields null and the caller's assertion fails.
    auto ask = [&]() -> MessageBox* {
        cell->onEquip();
        for (int i = 0; i < 10 && !Global::use<DialogManager>().topDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().topDialog());
    };
    MessageBox* box = ask();
    ASSERT_TRUE(box && box->data());
    EXPECT_TRUE(box->data()->IsBanding);
    const std::string& info = box->data()->info;
    EXPECT_NE(info.find(" is wearing "), std::string::npos) << info;
    // The item name is wrapped in the colour of its quality, 3 for Charm, and closed with [-] so
    // the rest of the sentence keeps its own colour.
    EXPECT_NE(info.find("[" + std::string(ColorDefine::getQualityColor(3)) + "]Charm[-]"), std::string::npos) << info;
    // Refusing must send nothing. The twenty frames also let this box go away before ask() looks
    // for the next one.
    box->onRight();
    frames(20);
    EXPECT_TRUE(seen.empty());
    box = ask();
    ASSERT_TRUE(box);
    box->onLeft();
    frames(20);
    // The source is the slot on the other hero, 10021, and the target is place 1 of position 1,
    // 10001, so a single request moves the treasure across.
    EXPECT_EQ(seen, std::vector<std::string>{"2802 10021 10001"});
}

TEST_F(EquipChangeTest, APreviewPressFindsTheFirstCandidateOrOpensTheTip) {
    recordItemWindows();
    addToBag({itemRec(1, 2001, 1, 200), itemRec(2, 2002, 1, 201), itemRec(3, 2002, 1, 202)});
    EquipInfoChangePanel* p = panel(1, 1, E::EQUIP);
    // Drops whatever was recorded while the panel was built, so the final comparison covers the
    // presses alone.
    seen.clear();
    ASSERT_TRUE(tapPreview(p, 2002));
    auto* first = dynamic_cast<EquipSelectCell*>(p->m_equipgrid->GetCellByIndex(0));
    auto* second = dynamic_cast<EquipSelectCell*>(p->m_equipgrid->GetCellByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->is_playaction); // both 2002s; the first in list order blinks
    EXPECT_FALSE(second->is_playaction);
    // The bag holds no 2005, so there is no cell to blink and the press falls back to the tip
    // window, which is given three frames to open.
    ASSERT_TRUE(tapPreview(p, 2005));
    frames(3);
    EXPECT_EQ(seen, std::vector<std::string>{"open EquipTipsWnd 1"});
}

TEST_F(EquipChangeTest, TheChooseBlinkHighlightsThreeTimesAndEndsPlain) {
    addToBag({itemRec(1, 2001, 1, 200)});
    EquipInfoChangePanel* p = panel(1, 1, E::EQUIP);
    auto* cell = dynamic_cast<EquipSelectCell*>(p->m_equipgrid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    cell->PlayChooseAction();
    std::vector<std::string> sprites;
    // Steps of 10 ms, at most 200 of them, bound the wait, so a blink that never ends fails on the
    // flag below instead of hanging the test.
    for (int i = 0; i < 200 && cell->is_playaction; ++i) {
        frame(10);
        const std::string s = spriteAt(cell->gameObject(), "cellBg");
        // Only changes are stored, so a highlight that lasts many frames counts once and the count
        // of three below means three separate flashes.
        if (sprites.empty() || sprites.back() != s) {
            sprites.push_back(s);
        }
    }
    EXPECT_FALSE(cell->is_playaction);
    EXPECT_EQ(std::count(sprites.begin(), sprites.end(), "jiugongge_chuchu1"), 3);
    EXPECT_EQ(sprites.back(), "jiugongge_chuchu");
    EXPECT_EQ(cell->m_duration, 100);
}

TEST_F(EquipChangeTest, TheSelectionWindowTitlesTreasuresOnlyAndHandsOutTheTutorialWidget) {
    addToBag({itemRec(1, 4001, 1, 200)});
    for (const auto& [kind, title] :
         std::vector<std::pair<E, std::string>>{{E::SOUL, "Choose Gear"}, {E::TREASURE, "Treasures"}}) {
        // The arguments are place, position and kind, in the order the panel's setData takes them.
        // The kind has to be passed as the enum itself, not as an integer, like the other callers
        // do.
        auto* w = dynamic_cast<EquipSelectWnd*>(openWnd("SelectEquipWnd", {int32_t(3), int32_t(1), kind}));
        ASSERT_TRUE(w);
        EXPECT_EQ(textAt(w->gameObject(), "titleLb"), title);
        ASSERT_TRUE(w->m_panel);
        EXPECT_EQ(w->m_panel->p_equiptype, kind);
        // The window is closed and given time to go before the next kind opens, so the second
        // round does not read the first round's window.
        pw->hideAll();
        frames(20);
    }
    auto* w = dynamic_cast<EquipSelectWnd*>(openWnd("SelectEquipWnd", {int32_t(3), int32_t(1), E::SOUL}));
    ASSERT_TRUE(w);
    frames(2);
    EXPECT_NE(w->getHeroWidgetByIndex(1), nullptr);
    // The tutorial finds the same widget through its area type.
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::ROLE_SELECT_EQUIP, "1"), w->getHeroWidgetByIndex(1));
    // The key arrives as text; one that is not a number finds no widget rather than falling back
    // to the first.
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::ROLE_SELECT_EQUIP, "x"), nullptr);
    EXPECT_EQ(w->getHeroWidgetByIndex(2), nullptr);
    // A window that was never opened has no panel yet, and a tutorial lookup on it must give null
    // instead of reaching through the empty pointer.
    auto* bare = engine::GameObject::Create("bare", wndLayer())->AddComponent<EquipSelectWnd>();
    EXPECT_EQ(bare->getHeroWidgetByIndex(1), nullptr);
}

} // namespace
} // namespace kt
