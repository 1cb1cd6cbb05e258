// The hero's kit slot cells: the state of an empty slot by what the bag holds and who looks, the
// default pictures, a filled slot's icon, level and tips, the change notice and wearing sound,
// and which window each press opens with what.
#include "features/equipment/RoleEquipCell.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "features/hero_window/testing/HeroWindowStandIn.h"

#include "defs/EquipDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "ui/effects/UIEffect.h"

namespace kt {
namespace {

using E = RoleDefine::RoleEquipType;
using K = ItemAttrKey;
using testing::itemRec;
using testing::readContent;

// Hero 9 (prototype 101, attack type 1) stands on position 1 (slots 11..16), hero 7 on position 3.
constexpr const char* ROLE_EQUIP_CELL_TABLES = R"({"item_proto": {
  "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3, "icon": "blade"},
  "2002": {"name": "Sabre", "type": 1, "equipslot": 1, "herotype": 1, "quality": 4, "icon": "sabre"},
  "2006": {"name": "Helm", "type": 1, "equipslot": 2, "herotype": 1, "quality": 5},
  "2007": {"name": "Lord blade", "type": 1, "equipslot": 1, "herotype": 2, "quality": 1},
  "3001": {"name": "Idol", "type": 8, "quality": 7, "starlevel": 2},
  "4001": {"name": "Wisp", "type": 12, "equipslot": 3, "quality": 4},
  "4002": {"name": "Shade", "type": 12, "equipslot": 3, "quality": 7}},
  "common_data_proto": {"5": {"value": 30}}})";

// The hero window as the cells see it: the selected hero, whose heroes, whether only to look, and
// how often it was told the kit changed.
using KitWnd = testing::HeroWindowStandIn;

// Windows of the equipment feature that keep what they were opened with.
class ArgsRecorder : public ItemWindow {
public:
    // The factories create the windows with AddComponent and pass no arguments, so the log is
    // reached through a static pointer. onOpened writes through it without a check, so it must be
    // set before any window opens.
    static inline std::vector<std::pair<std::string, Args>>* log = nullptr;
    void onOpened() override { log->emplace_back(m_wndName, m_open.args); }
};
// Logs the data handed over through setEquipSelectData and not the opening itself, so an entry
// proves that the selection window was both made and given its slot, position and kind.
class SelectRecorder : public RoleWindow, public EquipSelectCalls {
public:
    static inline std::vector<EquipSelectOpenData>* log = nullptr;
    void setEquipSelectData(const EquipSelectOpenData& data) override { log->push_back(data); }
};

class RoleEquipCellTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(ROLE_EQUIP_CELL_TABLES);
        // Each entry is a hero and its position. A worn item's slot is position times ten plus
        // place, so hero 7 on position 3 wears its first item in slot 31.
        placeHeroes({{{9, 2, 101}, 1}, {{7, 2, 101}, 3}});
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_LEVEL, 10);
        wnd = engine::GameObject::Create("RoleWnd")->AddComponent<KitWnd>();
        wnd->hero = Global::use<HeroInfoManager>().getHeroDataById(9);
        Global::get<RoleManager>()->m_wnd = wnd;
        ArgsRecorder::log = &opened;
        // The factory ignores the name it is asked for, so every item window becomes a recorder;
        // the logged window name tells which one a press wanted.
        Services<ItemWindowFactories>::get().make = [](std::string_view, engine::GameObject& go) -> ItemWindow* {
            return go.AddComponent<ArgsRecorder>();
        };
        SelectRecorder::log = &selects;
        Services<RoleWindowFactories>::get().byName[std::string(WndNameDefine::SELECT_EQUIP_WND_NAME)] =
            [](engine::GameObject& go) -> RoleWindow* { return go.AddComponent<SelectRecorder>(); };
        // The app registers the effect components at start; the cell layouts carry one.
        registerUIEffectComponents();
        // Both layouts are parsed after the effect components are registered. A failed ASSERT in
        // SetUp keeps the test body from running, so no test works on a missing template.
        const std::string name = "Prefabs/UI/Role/RoleEquipCell.prefab";
        auto parsed = engine::PrefabIO::parse(name, readContent(name));
        ASSERT_TRUE(parsed) << parsed.error().message;
        assets->templates[name] = *parsed;
        const std::string soul = "Prefabs/UI/Role/RoleSoulEquipCell.prefab";
        auto parsedSoul = engine::PrefabIO::parse(soul, readContent(soul));
        ASSERT_TRUE(parsedSoul) << parsedSoul.error().message;
        assets->templates[soul] = *parsedSoul;
    }
    void TearDown() override {
        // The logs point at members of this fixture, so the pointers are cleared before those
        // members go away.
        ArgsRecorder::log = nullptr;
        SelectRecorder::log = nullptr;
        EquipTest::TearDown();
    }
    // The parent comes before the slot: setSoltId draws the cell at once and needs the window's
    // hero and flags by then. The last argument, true, marks a plain first drawing, which stays
    // silent.
    RoleEquipCell* cell(int32_t slot, int32_t place) {
        auto* c = layout("Role/RoleEquipCell")->AddComponent<RoleEquipCell>();
        c->setParent(wnd);
        c->setSoltId(slot, place, E::EQUIP, true);
        return c;
    }
    // A null reference, a missing button and a disabled one all read as false.
    static bool buttonEnabled(const engine::Ref<engine::GameObject>& go) {
        auto* b = go ? go->GetComponent<engine::ui::UIButton>() : nullptr;
        return b && b->isEnabled();
    }
    // The "<no button>" text makes a failed comparison say that the component is absent and not
    // merely that the sprite differs.
    static std::string normalSprite(const engine::Ref<engine::GameObject>& go) {
        auto* b = go ? go->GetComponent<engine::ui::UIButton>() : nullptr;
        return b ? b->normalSprite() : "<no button>";
    }
    static bool on(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    std::vector<std::string> sounds() { return callsLike("sound "); }

    KitWnd* wnd = nullptr;
    std::vector<std::pair<std::string, Args>> opened;
    std::vector<EquipSelectOpenData> selects;
};

TEST_F(RoleEquipCellTest, AnEmptySlotOffersWhatTheBagHoldsOnlyToItsOwnerOutsideShowOnlyMode) {
    struct Case {
        const char* name;
        std::vector<qz_net::i> bag;
        bool self;
        bool onlyShow;
        bool add;
        bool tip;
    };
    // The first row holds a helm for place 2 and a blade for hero type 2, neither of which suits
    // place 1 of a type 1 hero. A fit worn in slot 31 brings only the add sign; one lying in slot
    // 200 brings the tip as well. The last two rows keep that same fit and switch off one
    // condition each.
    const Case cases[] = {
        {"nothing fits", {itemRec(1, 2006, 1, 200), itemRec(2, 2007, 1, 201)}, true, false, false, false},
        {"the only fit is worn by another hero", {itemRec(3, 2001, 1, 31)}, true, false, true, false},
        {"a fit lies in the bag", {itemRec(3, 2001, 1, 31), itemRec(4, 2002, 1, 200)}, true, false, true, true},
        {"show-only mode", {itemRec(4, 2002, 1, 200)}, true, true, false, false},
        {"another player's hero", {itemRec(4, 2002, 1, 200)}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addToBag(c.bag);
        // The flags must be set before cell() is called, since the states read below come from the
        // drawing done inside it.
        wnd->self = c.self;
        wnd->onlyShow = c.onlyShow;
        RoleEquipCell* cl = cell(11, 1);
        EXPECT_EQ(on(cl->m_addSp), c.add);
        EXPECT_EQ(on(cl->m_tipsp), c.tip);
        EXPECT_EQ(cl->getTipVisible(), c.tip);
        EXPECT_FALSE(on(cl->m_specialtipsp));
        EXPECT_FALSE(on(cl->m_iconGo));
        EXPECT_TRUE(on(cl->m_upequipsp));
        EXPECT_EQ(cl->m_bgSp->spriteName(), RoleEquipSlotCell::NORMALPATH);
        // Only the plain empty state takes presses on its background.
        EXPECT_EQ(buttonEnabled(cl->m_bgGo), !c.add);
    }
}

TEST_F(RoleEquipCellTest, AnEmptySlotWithNothingToOfferShowsItsPlacesDefaultPicture) {
    const std::pair<int32_t, const char*> cases[] = {{1, "zb_moren_zhuwuqi"}, {2, "zb_moren_fuwuqi"},
                                                     {3, "zb_moren_yifu"},    {4, "zb_moren_maozi"},
                                                     {5, "zb_moren_jiezhi"},  {6, "zb_moren_xianglian"}};
    for (const auto& [place, picture] : cases) {
        SCOPED_TRACE(place);
        // Hero 9 stands on position 1, so place 3, for example, is slot 13. The bag is empty,
        // which leaves the default picture as the only thing to show.
        RoleEquipCell* cl = cell(10 + place, place);
        EXPECT_EQ(spriteAt(cl->gameObject(), "iconBgSp/upequipsp"), picture);
    }
    // A hero outside the line-up: slot 0, the empty state, and nothing a press can do but tell.
    RoleEquipCell* cl = cell(0, 1);
    // The slot is 0 here, so the picture can only come from the place, 1.
    EXPECT_EQ(spriteAt(cl->gameObject(), "iconBgSp/upequipsp"), "zb_moren_zhuwuqi");
    // The hero leaves the line-up after the cell was drawn, so the press has to look the position
    // up again.
    positions.erase(9);
    cl->onEquip();
    cl->onShowInfo();
    cl->onClickBg();
    frames(2);
    EXPECT_TRUE(selects.empty());
    EXPECT_TRUE(opened.empty());
    // Three presses give exactly one message, so the other two must do nothing at all.
    EXPECT_EQ(tips(), (std::vector<std::string>{"Put this hero in the formation first."}));
}

TEST_F(RoleEquipCellTest, TheLordsEmptySlotLooksForItemsOfHeroTypeTwo) {
    addToBag({itemRec(1, 2001, 1, 200), itemRec(2, 2007, 1, 201)});
    // The lord gets position 5, which must come back as fieldId when the selection opens. Unlike
    // the heroes' slots, the lord's do not include the position: place 1 is slot 1.
    positions[LORD] = 5;
    wnd->hero = Global::use<MainLordManager>().getMainLordData();
    Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_HERO_TYPE, static_cast<uint8_t>(1));
    RoleEquipCell* cl = cell(1, 1);
    EXPECT_TRUE(on(cl->m_addSp));
    EXPECT_TRUE(on(cl->m_tipsp));
    // The add button opens the selection on the lord's position with the cell's kind.
    cl->onEquip();
    frames(2);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].slot, 1);
    EXPECT_EQ(selects[0].fieldId, 5);
    EXPECT_EQ(selects[0].euqiptype, E::EQUIP);
}

TEST_F(RoleEquipCellTest, AFilledSlotDrawsItsItemOnceAndTipsABetterItemAndADueStrengthening) {
    // The worn Blade has quality 3 and level 2; the Sabre lying in slot 200 fits the same place
    // with quality 4, which makes it the better item.
    addToBag({itemRec(1, 2001, 1, 11, 2), itemRec(2, 2002, 1, 200)});
    RoleEquipCell* cl = cell(11, 1);
    EXPECT_TRUE(on(cl->m_iconGo));
    EXPECT_FALSE(on(cl->m_upequipsp));
    EXPECT_FALSE(on(cl->m_addSp));
    EXPECT_EQ(cl->m_iconSp->spriteName(), ItemUtil::getIconPath(2001));
    // The button keeps a normal sprite name of its own, so the picture has to be set on the sprite
    // and on the button alike; the background below is checked the same way.
    EXPECT_EQ(normalSprite(cl->m_iconGo), ItemUtil::getIconPath(2001));
    EXPECT_EQ(cl->m_bgSp->spriteName(), ItemUtil::getItemBgSpName(2001));
    EXPECT_EQ(normalSprite(cl->m_bgGo), ItemUtil::getItemBgSpName(2001));
    EXPECT_FALSE(buttonEnabled(cl->m_bgGo));
    EXPECT_EQ(textAt(cl->gameObject(), "iconBgSp/levelLb"), "Lv.2");
    // The remembered value is the record's id, 1, not its prototype, 2001.
    EXPECT_EQ(cl->m_lastEquipId, 1);
    // A better blade in the bag and a level below the strengthening mark: both tips at once.
    EXPECT_TRUE(on(cl->m_tipsp));
    EXPECT_TRUE(cl->getTipVisible());
    ASSERT_TRUE(on(cl->m_specialtipsp));
    EXPECT_EQ(spriteAt(cl->gameObject(), "specialtipsp"), "zc_qianghua");
    // Going from no item to item 1 counts as one change of the kit.
    EXPECT_EQ(wnd->changes, 1);
    EXPECT_TRUE(sounds().empty()) << "a plain redraw plays no sound";

    // The same item again: no change notice; a wear (isInit false) sounds.
    cl->setSoltId(11, 1, E::EQUIP, true);
    EXPECT_EQ(wnd->changes, 1);
    // The item is still the same, so the sound hangs on the isInit flag alone and the change
    // notice on the item alone.
    cl->setSoltId(11, 1, E::EQUIP, false);
    EXPECT_EQ(wnd->changes, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound equip_on.mp3"}));

    // Show-only: no tips at all.
    wnd->onlyShow = true;
    // The window's flag is read anew on this call, so the tips go without setting the slot again.
    cl->updateCellTips();
    EXPECT_FALSE(on(cl->m_tipsp));
    EXPECT_FALSE(on(cl->m_specialtipsp));
}

TEST_F(RoleEquipCellTest, TheIconOpensTheDetailWindowForTheOwnerAndTheTipOtherwise) {
    addToBag({itemRec(1, 2001, 1, 11, 2)});
    RoleEquipCell* cl = cell(11, 1);
    cl->onShowInfo();
    frames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "EquipInfoWnd");
    auto data = argAt<EquipInfoWndDataPtr>(opened[0].second, 0, nullptr);
    // argAt falls back to null when the argument is not of this type, so this also checks what
    // kind of data the window was given.
    ASSERT_TRUE(data);
    // The detail window gets the very record the cell draws, compared by pointer.
    EXPECT_EQ(data->p_itemdata, cl->m_data);
    EXPECT_EQ(data->p_formtype, 1);
    EXPECT_EQ(data->p_firstchoose, 4);
    EXPECT_FALSE(data->p_isinlayed);

    // Show-only: the item tip, in the own-hero mode; another player's hero in the other mode.
    for (bool self : {true, false}) {
        SCOPED_TRACE(self ? "own" : "other");
        // The window of the round before has to be closed and its entry cleared, or the count of
        // one below would include it. The cell itself is kept, so both flags are read at the
        // press.
        pw->hideAll();
        frames(20);
        opened.clear();
        wnd->onlyShow = true;
        wnd->self = self;
        cl->onShowInfo();
        frames(2);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, "EquipTipsWnd");
        const Args& a = opened[0].second;
        // The order is the one the tip window reads: prototype, record, a flag and the opener's
        // type. Only the last differs between the two rounds.
        ASSERT_EQ(a.size(), 4u);
        EXPECT_EQ(argAt<int32_t>(a, 0, 0), 2001);
        EXPECT_EQ(argAt<ItemVoPtr>(a, 1, nullptr), cl->m_data);
        EXPECT_TRUE(argAt<bool>(a, 2, false));
        EXPECT_EQ(argAt<int32_t>(a, 3, 0),
                  self ? EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE : EquipDefine::MYEQUIP_TIPS_TYPE_FROM_OTHERROLE);
    }
}

TEST_F(RoleEquipCellTest, SoulAndTreasureCellsReadTheirPanelsHeroAndSendTheirOwnKind) {
    // The Wisp, a soul for place 3, lies free in slot 200, while the Idol is already worn in
    // treasure slot 10001.
    addToBag({itemRec(1, 4001, 1, 200), itemRec(2, 3001, 1, 10001)});
    const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(9);

    auto* soul = layout("Role/RoleSoulEquipCell")->AddComponent<RoleSoulEquipCell>();
    // These cells take their hero from this callback, so it has to be set before setSoltId draws.
    // The lambda holds its own copy of the hero pointer.
    soul->p_getRoleData = [hero] { return hero; };
    soul->setSoltId(11003, 3, true);
    EXPECT_TRUE(on(soul->m_addSp));
    EXPECT_TRUE(on(soul->m_tipsp));
    EXPECT_FALSE(soul->getTipVisible()) << "a soul cell does not keep its tip";
    soul->onEquip();

    // The treasure worn in the hero's first treasure slot is drawn, and the coordinator told.
    auto* treasure = layout("Role/RoleEquipCell")->AddComponent<RoleTreasureEquipCell>();
    treasure->p_getRoleData = [hero] { return hero; };
    treasure->setSoltId(10001, 1, true);
    EXPECT_TRUE(on(treasure->m_iconGo));
    // The empty soul cell drawn before reported nothing, so the one change comes from the
    // treasure.
    EXPECT_EQ(wnd->changes, 1);
    EXPECT_FALSE(on(treasure->m_specialtipsp));
    frames(2);
    ASSERT_EQ(selects.size(), 1u);
    // The selection receives the place, 3, and not the full slot number, 11003, together with hero
    // 9's position, 1. The kind was never passed to setSoltId, so it comes from the cell's class.
    EXPECT_EQ(selects[0].slot, 3);
    EXPECT_EQ(selects[0].fieldId, 1);
    EXPECT_EQ(selects[0].euqiptype, E::SOUL);
}

} // namespace
} // namespace kt
