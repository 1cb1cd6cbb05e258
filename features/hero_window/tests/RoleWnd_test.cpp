// The hero window: what each mode shows and where its red dots appear, the strip's order, the
// equipment positions by line-up field, and the selection after a line-up change.
#include "features/hero_window/tests/RoleWndTestSupport.h"

#include "core/testing/RestartCleanUp.h"
#include "features/hero_window/Feature.h"
#include "features/player/tests/GuideTargetCases.h"
#include "protocol/hero_points.h"
#include "protocol/line_up.h"
#include "protocol/mount.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Bar = RoleRight::Bar;

// An inspected player: lord 501, hero 502 on field 1, hero 503 outside the line-up, mount 601.
std::shared_ptr<const qz_net::inspect_role_base_s2c> profileOf(const std::string& name) {
    auto p = std::make_shared<qz_net::inspect_role_base_s2c>();
    p->d_role.rolename = name;
    p->d_role.role_title = 6;
    p->heros = {testing::heroRec({501, 1, 1, 30}), testing::heroRec({502, 2, 101, 20}),
                testing::heroRec({503, 2, 102, 50})};
    // Only 502 gets a field. The lord has no entry and must still report field 5, while 503 must
    // report 0.
    qz_net::field f;
    f.index = 1;
    f.heroid = 502;
    p->fields = {f};
    qz_net::horse h;
    h.horseid = 601;
    p->horse = {h};
    return p;
}

class RoleWndLayoutTest : public testing::RoleWndTest {};

// Gives the red dots a cause, unspent points, and lets an inspected mount become a record of the
// strip.
class RoleWndModesTest : public testing::RoleWndTest {
protected:
    void SetUp() override {
        RoleWndTest::SetUp();
        // Points to spend for the lord and hero 11.
        qz_net::point_init_s2c points;
        for (int64_t id : {LORD, int64_t{11}}) {
            qz_net::hero_points p;
            p.heroid = id;
            p.left_attr_point = 3;
            points.point_infos.push_back(p);
        }
        receive(points);
        // A bare record: the horseid becomes its id, which is how 601 turns up at the end of the
        // inspected strip. RoleWndTest::TearDown resets the hook.
        RoleWndHooks::get().rideRecord = [](const qz_net::horse& h) {
            return std::make_shared<World::BaseData>(std::vector<qz_net::kvobject>{qz_net::kvobject(
                                                         AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(uint8_t(3)))},
                                                     h.horseid, std::vector<qz_net::kvobject>{});
        };
    }
    // The inspection's profile, as the inspection window hands it to the hero window.
    std::shared_ptr<const qz_net::inspect_role_base_s2c> inspected(const std::string& name) {
        // The profile arrives as a received message, so the window is given what CheckOtherManager
        // holds after handling it, not the object built above.
        receive(*profileOf(name));
        return Global::use<CheckOtherManager>().otherData();
    }
    // A control under an inactive parent counts as not shown, and so does a path that finds
    // nothing. A mistyped path therefore fails only in a case that expects true.
    static bool shown(engine::GameObject* root, const char* path) {
        engine::GameObject* go = root->findChild(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(RoleWndModesTest, EachModeShowsItsControlsAndRedDotsOnlyWhenItMayAct) {
    struct Case {
        const char* mode;
        Args args;
        std::vector<int64_t> strip;
        bool stripShown, lineUpShown, wearAllShown, dots, goButtons;
    };
    // The window's arguments go by place: the first is the strip place counted from 1, the fourth
    // the inspected profile, the fifth the display-only flag. The display-only case passes an
    // empty profile just to reach the fifth. The whole array is built before the loop, so Rival's
    // profile has already been received when the first window opens, and that window must still
    // list the player's own roster.
    const Case cases[] = {
        {"own heroes", {}, {1, 11, 12, 13}, true, true, true, true, true},
        {"own heroes, display-only",
         {int32_t(1), int32_t(0), true, std::shared_ptr<const qz_net::inspect_role_base_s2c>(), true},
         {1, 11, 12, 13},
         false,
         false,
         false,
         false,
         true},
        {"another player's",
         {int32_t(1), int32_t(0), false, inspected("Rival")},
         {501, 502, 503, 601},
         true,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        RoleWnd* w = openRole(c.args);
        ASSERT_TRUE(w) << c.mode;
        engine::GameObject* root = w->gameObject();
        EXPECT_EQ(stripIds(*w), c.strip) << c.mode;
        EXPECT_EQ(selectedId(*w), c.strip.front()) << c.mode;
        EXPECT_EQ(shown(root, "Bottom/Bottomtoppanel/hideform"), c.stripShown) << c.mode;
        EXPECT_EQ(shown(root, "Bottom/Bottomtoppanel/hideform/btnbgsp"), c.lineUpShown) << c.mode;
        EXPECT_EQ(shown(root, "Left/roleInfo/equipBtn"), c.wearAllShown) << c.mode;
        // The lord has points to spend: the points tab and the lord's cell carry a dot when the
        // window may act, and nothing changes them in the other modes.
        EXPECT_EQ(w->tabFrame()->tipShown(1, true), c.dots) << c.mode;
        auto* first = dynamic_cast<RoleCell*>(w->strip()->GetCellByIndex(0));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->tipShown(), c.dots) << c.mode;
        // Passing false does not clear the dot of the own-heroes mode, where the lord's three
        // points are still unspent. In the other two modes the call must not make a dot appear.
        w->updateTipVisible(RoleDefine::RoleTipUpdateType::HADPOINT, false);
        EXPECT_EQ(w->tabFrame()->tipShown(1, true), c.dots) << c.mode;
        auto* second = dynamic_cast<RoleCell*>(w->strip()->GetCellByIndex(1));
        ASSERT_TRUE(second);
        // activeSelf reads the object's own flag whatever its parents do: the display-only case
        // expects the strip hidden and this flag still on.
        EXPECT_EQ(second->m_goBtn->activeSelf(), c.goButtons) << c.mode;
        EXPECT_TRUE(second->m_portrait.tag->gameObject()->activeSelf()) << c.mode; // both in the line-up
        // Hiding and running a frame lets the next openRole start from a closed window. Otherwise
        // its wait could end at once on the window that still has the earlier arguments.
        pw->hide("RoleWnd", {});
        frame();
    }
}

TEST_F(RoleWndModesTest, AnInspectedMountHidesTheEquipmentAndShowsTheMountBar) {
    RoleWnd* w = openRole({int32_t(1), int32_t(0), false, inspected("Rival")});
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->equipCellsShown());
    // The inspected lord's equipment sits in 1..6, its field-1 hero's in 11..16.
    EXPECT_EQ(w->equipSlotAt(1), 1);
    w->onCellClick(w->cellOf(502), true);
    // The slot is the field times ten plus the position: field 1 gives 11 at position 1 and 16 at
    // position 6. The lord uses the bare position.
    EXPECT_EQ(w->equipSlotAt(1), 11);
    EXPECT_EQ(w->equipSlotAt(6), 16);
    w->onCellClick(w->cellOf(601), true);
    EXPECT_FALSE(w->equipCellsShown());
    EXPECT_EQ(w->tabFrame()->shownBar(), Bar::RIDE);
    EXPECT_EQ(w->tabFrame()->currentTab(), 0);
    // The mount is selected at this point, yet the lookups still answer for the inspected player's
    // heroes and not from the test's own positions.
    EXPECT_EQ(w->getFieldIdByHeroId(501), 5);
    EXPECT_EQ(w->getFieldIdByHeroId(503), 0);
    EXPECT_EQ(w->getLordId(), 501);
}

TEST_F(RoleWndLayoutTest, WindowTornDownAfterTheRestartsCleanUpMakesNoManager) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    // The order is the point of the test: the managers go first, so the window's teardown runs
    // with none left and must not bring one back. DestroyImmediate runs that teardown here, before
    // the checks, with no frame needed.
    testing::restartCleanUp();
    engine::Object::DestroyImmediate(w->gameObject());
    EXPECT_TRUE(Global::m_managerList->empty()) << "the next session would take up what was made here";
    EXPECT_FALSE(Global::get<FlyWordManager>());
}

TEST_F(RoleWndLayoutTest, TheTutorialFindsAStripCellAndItsLineUpButtonByPlaceInTheOpenWindow) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    features::hero_window::installGuideTargets();
    using Area = GuideTargets::AreaType;
    // Cell index 1 is place 2, since places are one higher than indexes. The strip has four cells,
    // so place 5 lies past the end and must give null, as must 0 and text that is no number.
    engine::GameObject* second = w->strip()->GetCellByIndex(1)->gameObject();
    engine::GameObject* area = second->findChildExact("bgSp/guidearea");
    engine::GameObject* go = second->findChildExact("bottom/assistant/goBtn");
    ASSERT_TRUE(area && go);
    // Places count from 1 along the strip.
    testing::expectGuideTargets(Area::ROLE_UI_AREA, {{"2", area}, {"0", nullptr}, {"5", nullptr}, {"two", nullptr}});
    testing::expectGuideTargets(Area::HERO_EMBATTLE, {{"2", go}, {"0", nullptr}, {"5", nullptr}});
    // Place 2 resolved a moment ago. Once the window is hidden it must give null, so a lookup may
    // not rely on the cell alone.
    pw->hide("RoleWnd", {});
    frame();
    testing::expectGuideTargets(Area::ROLE_UI_AREA, {{"2", nullptr}});
    testing::expectGuideTargets(Area::HERO_EMBATTLE, {{"2", nullptr}});
}

TEST_F(RoleWndLayoutTest, EquipmentPositionsFollowTheFieldAndTheirChildren) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    // Position p sits on the child numbered {4, 5, 3, 1, 6, 2}[p - 1].
    const char* children[] = {"RoleEquip4", "RoleEquip5", "RoleEquip3", "RoleEquip1", "RoleEquip6", "RoleEquip2"};
    struct Case {
        int64_t hero;
        std::vector<int32_t> slots;
    };
    // The lord stands on field 5 but keeps slots 1 to 6, not 51 to 56. Hero 11 on field 2 gets 2 *
    // 10 + p. Hero 12 has no field, which gives slot 0 at each position.
    const Case cases[] = {
        {LORD, {1, 2, 3, 4, 5, 6}},
        {11, {21, 22, 23, 24, 25, 26}},
        {12, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        w->onCellClick(w->cellOf(c.hero), true);
        std::vector<int32_t> slots;
        for (int32_t p = 1; p <= 6; ++p) {
            slots.push_back(w->equipSlotAt(p));
            // Checked again for each hero: the object of a position stays the same while its slot
            // number changes. Position 1 is on RoleEquip4 throughout.
            EXPECT_EQ(w->equipCellObject(p)->name(), children[p - 1]);
        }
        EXPECT_EQ(slots, c.slots) << "hero " << c.hero;
    }
    // Tapping the selected hero again changes nothing.
    const World::BaseDataPtr before = w->tabFrame()->m_heroData;
    // Hero 12 is still selected from the last case. Moving to tab 3 first makes a reselection that
    // resets the tabs visible as a changed index.
    w->tabFrame()->tabBar(Bar::HEROES)->SetCrtTabIndex(3);
    w->onCellClick(w->cellOf(12), true);
    EXPECT_EQ(w->tabFrame()->currentTab(), 3);
    EXPECT_EQ(w->tabFrame()->m_heroData, before);
}

TEST_F(RoleWndLayoutTest, ALineUpChangeSelectsThePlacedHeroOrFallsBackToTheLord) {
    RoleWnd* w = openRole({int32_t(3)});
    ASSERT_TRUE(w);
    EXPECT_EQ(selectedId(*w), 12); // the third of lord, 11, 12, 13
    // `hero` is what the field message carries, so 0 announces an emptied field. `placed` says
    // whether the test's line-up gains or loses an entry before the message.
    struct Step {
        const char* what;
        int64_t hero;
        int32_t field;
        bool placed;
        int64_t selected;
        std::vector<int64_t> strip;
    };
    const Step steps[] = {
        // 13 (six stars) goes before 11 (five) once both stand in the line-up.
        {"13 placed", 13, 3, true, 13, {1, 13, 11, 12}},
        {"13 taken out", 0, 3, false, 1, {1, 11, 12, 13}},
    };
    for (const Step& s : steps) {
        // The window takes the line-up from `positions`, so that has to change before
        // updateFieldInfo. Told first, the window would sort the strip by the old line-up.
        if (s.placed) {
            positions[s.hero] = s.field;
        } else {
            // The message's hero is 0 in this step, so the id to remove is written out.
            positions.erase(13);
        }
        qz_net::field f;
        f.index = static_cast<uint8_t>(s.field);
        f.heroid = s.hero;
        w->updateFieldInfo(f, nullptr);
        // Taking out the selected hero 13 moves the selection to the lord, not to a neighbour in
        // the strip.
        EXPECT_EQ(selectedId(*w), s.selected) << s.what;
        EXPECT_EQ(stripIds(*w), s.strip) << s.what;
        // Back at the strip's start.
        EXPECT_EQ(w->strip()->gameObject()->transform()->localPosition().x, 0.0f) << s.what;
    }
}

TEST_F(RoleWndLayoutTest, ALevelChangeReachesTheHerosCellEvenWhenNotSelected) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    // The record changes first and the window is told afterwards, with the new value 100 ahead of
    // the old value 10. The lord is the selected one here, so the cell has to be found by the
    // hero's id.
    hero(13)->init(AttrKeyDefine::ATTR_LEVEL, int16_t(100));
    w->updateOnRoleAttrChange(13, AttrKeyDefine::ATTR_LEVEL, int16_t(100), int16_t(10));
    RoleCell* cell = w->cellOf(13);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_portrait.level->text(), "100");
    EXPECT_EQ(cell->m_portrait.levelPlate->width(), 36);
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// Swaps the filling of equipment cells for a recorder, so a test sees which slots a result
// refreshed and can pretend that a piece changed.
class RoleWndEquipResultTest : public testing::RoleWndTest {
protected:
    void SetUp() override {
        RoleWndTest::SetUp();
        auto& cells = Services<RoleWndEquipCells>::get();
        // Calls flagged as initial are left out, so `refreshed` holds only what results caused.
        // The lambda captures the fixture, which works because TearDown resets the service before
        // the fixture is gone.
        cells.setSoltId = [this](engine::GameObject&, int32_t slot, int32_t pos, RoleDefine::RoleEquipType,
                                 bool initial) {
            if (!initial) {
                refreshed.push_back(slot * 10 + pos);
                // The cell saw its piece change.
                if (pieceChanges) {
                    Global::use<RoleManager>().setChangeEquip(true);
                }
            }
        };
    }
    // Adds up both lists of the manager, so a gain counts whichever of them holds it.
    size_t flown() const {
        return Global::use<FlyWordManager>().m_attrsList.size() + Global::use<FlyWordManager>().m_attrsObjects.size();
    }

    std::vector<int32_t> refreshed;
    // When true, each recorded refresh also reports a change to RoleManager, which turns
    // updateEquipWnd to the delayed path.
    bool pieceChanges = false;
};

TEST_F(RoleWndEquipResultTest, ResultsRefreshTheirSlotsAndFlyAtOnceOrAfterTheEquipAction) {
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    const std::vector<qz_net::kvobject> gains = {testing::kv(AttrKeyDefine::ATTR_FORCE_POWER, 12)};
    // No piece changed: only the named slots refresh, and the gains fly at once.
    size_t before = flown();
    // The lord is selected and has slots 1 to 6, so 77 matches no cell and must pass without a
    // refresh.
    w->updateEquipWnd({2, 5, 77}, gains);
    EXPECT_EQ(refreshed, (std::vector<int32_t>{22, 55})); // slot 2 at position 2, slot 5 at 5
    EXPECT_EQ(flown(), before + 1);
    EXPECT_FALSE(w->m_startdelay);
    // A changed piece: the equip action first, the gains on the next frame.
    pieceChanges = true;
    // Taken afresh, so the gain from the first half is not counted again.
    before = flown();
    w->updateEquipWnd({3}, gains);
    EXPECT_TRUE(w->m_startdelay);
    EXPECT_EQ(flown(), before);
    frame();
    EXPECT_FALSE(w->m_startdelay);
    EXPECT_EQ(flown(), before + 1);
}

} // namespace
} // namespace kt
