// The mount window on its own layout, with its tab panels' layouts: the row's order and the first
// selection, the tab kept across selections, riding and dismounting re-sorting the row, deletion
// keeping or moving the selection, display-only mode, and the relays reaching only the mount shown.
#include "features/mounts/RideWnd.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mounts/RideCell.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideInfoPanel.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/hero_roster.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::horseOf;

// The mounts differ in star (5, 6 and 4) for the star layout test, while most other tests use 951
// throughout, so that only riding and level decide the row's order there. Row 601 is the one with
// herotype 2 and is the proto of hero 41, whom SetUp adds.
constexpr const char* RIDE_WND_TABLES = R"({
  "servant_hero_proto": {
    "951": {"star": 5, "herotype": 3, "name": "Bay", "headicon": "h951", "attack_type": 1, "resId": 0},
    "961": {"star": 6, "herotype": 3, "name": "Roan", "headicon": "h961", "attack_type": 2, "resId": 0},
    "944": {"star": 4, "herotype": 3, "name": "Pony", "headicon": "h944", "attack_type": 1, "resId": 0},
    "601": {"star": 5, "herotype": 2}},
  "horse_level_proto": {"5_1": {}, "5_2": {}, "5_3": {}, "5_4": {}, "5_5": {}, "5_6": {}}
})";

// Sets up a player with one hero and the window's layouts; each test then sends its own mounts.
// The helpers act as the player does, by taps, or as the server does, by messages, and read the
// result back from the grid, the cells and the panels.
class RideWndTest : public testing::MountsTest {
protected:
    // A fatal failure in here, such as a layout that does not parse, keeps the test body from
    // running, so the tests can take the layouts for granted.
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_WND_TABLES);
        // Installed before the hero message below is received, so that there is a manager to take
        // hero 41 in.
        Global::install<HeroInfoManager>();
        qz_net::hero_init_s2c heroes;
        qz_net::ho h;
        h.objectid = 41;
        // Each value is built with an explicit integer type, because the KvValue takes its type
        // from the argument: a plain 2 would be an int and not the uint8_t meant for this
        // attribute.
        h.attrs = {qz_net::kvobject(A::ATTR_HERO_TYPE, qz_net::KvValue(uint8_t{2})),
                   qz_net::kvobject(A::ATTR_PROTOID, qz_net::KvValue(int32_t{601})),
                   qz_net::kvobject(A::ATTR_LEVEL, qz_net::KvValue(int16_t{1}))};
        heroes.heros = {h};
        receive(heroes);
        for (const char* name : {"RideWnd", "RideSkillPanel", "RideLevelupPanel", "RideAdvancePanel"}) {
            auto parsed = testing::uiLayout("Ride", name);
            ASSERT_TRUE(parsed) << name << ": " << parsed.error().message;
            // The layouts are stored under their full prefab path, which is the key a load asks
            // for; the bare name would not be found.
            assets->templates[std::string("Prefabs/UI/Ride/") + name + ".prefab"] = *parsed;
        }
    }

    // Mounts in the row's order 13 (ridden), 12 (level 5), 11 (level 3).
    // A player's tap on the window's tab of `type`.
    void tapTab(RideWnd* w, int32_t type) {
        ASSERT_TRUE(tap(w->m_right->gameObject()->findChild("lefttag/btn" + std::to_string(type)))) << type;
    }
    // The ridden mount has the lowest level and comes last in the message. The row 13, 12, 11 can
    // therefore come neither from the message's order nor from level alone: riding must count
    // first, then the higher level.
    void threeMounts() { initHorses({horseOf(11, 951).lv(3), horseOf(12, 951).lv(5), horseOf(13, 951).lv(1).rid(1)}); }
    // Gives null when the window did not open or is of another type, so callers assert on the
    // result before they use it.
    RideWnd* open(const Args& args = {}) {
        auto* w = dynamic_cast<RideWnd*>(openWnd(WndNameDefine::RIDE_WND_NAME, args));
        settle();
        return w;
    }
    // Runs frames until no panel load is pending.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            frame();
        }
    }
    // Reads the ids from the grid's data and not from its cells, so mounts scrolled out of view,
    // which may have no cell, are listed too.
    static std::vector<int64_t> row(RideWnd* w) {
        std::vector<int64_t> out;
        for (const GridData& d : *w->m_grid->getDatas()) {
            out.push_back(d.as<World::BaseData>()->getValueInt64(A::ATTR_ID));
        }
        return out;
    }
    // False also when the mount has no cell at the moment, not only when its frame is off.
    static bool selectedFrame(RideWnd* w, int64_t id) {
        RideCell* c = w->cellOf(id);
        return c && c->m_portrait.select->gameObject()->activeSelf();
    }
    // Asks for activeInHierarchy, so a node under a hidden parent counts as hidden even if its own
    // switch is on. A path that finds nothing counts as hidden as well.
    static bool shown(RideWnd* w, std::string_view path) {
        engine::GameObject* go = w->gameObject()->findChild(path);
        return go && go->activeInHierarchy();
    }
    // Looks at the panel's own switch and is false while the panel has not been loaded. Together
    // with panelOf this tells a panel that is absent from one that is only switched off.
    static bool panelShown(RideWnd* w, int32_t type) {
        RoleBasePanel* p = w->m_right->panelOf(type);
        return p && p->gameObject()->activeSelf();
    }
    // Sends a change of a single attribute, the way the server reports it, so that each step of a
    // test has one cause.
    void horseUpdate(int64_t id, int32_t key, int32_t value) {
        qz_net::horse_update_s2c m;
        m.horseid = id;
        m.changed_attrs = {testing::kv(key, value)};
        receive(m);
    }
};

// Places in the arguments count from 1 along the sorted row: place 3 of 13, 12, 11 is mount 11.
// Each case sends the mounts again and hides the window at its end, so the next one opens with its
// own arguments.
TEST_F(RideWndTest, OpensOnThePlaceAndTabAskedAndKeepsTheTabAfterwards) {
    struct Case {
        Args args;
        int64_t selected;
        int32_t tabType;
    };
    const Case cases[] = {
        {{}, 13, 1},                       // no arguments: the first mount, the skill tab
        {{int32_t{3}, int32_t{3}}, 11, 3}, // third mount, level-up tab
        {{int32_t{2}, int32_t{9}}, 12, 1}, // a tab type no tab has: tab index 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        threeMounts();
        RideWnd* w = open(c.args);
        ASSERT_TRUE(w);
        EXPECT_EQ(row(w), (std::vector<int64_t>{13, 12, 11}));
        EXPECT_EQ(w->selectedId(), c.selected);
        EXPECT_TRUE(selectedFrame(w, c.selected));
        EXPECT_EQ(w->m_right->currentType(), c.tabType);
        EXPECT_TRUE(panelShown(w, c.tabType));
        EXPECT_TRUE(shown(w, "Left") && shown(w, "Right") && shown(w, "Bottom"));
        EXPECT_FALSE(shown(w, "Empty"));

        // Another mount keeps the tab the player is on, and only one frame stays marked.
        const int64_t other = c.selected == 11 ? 12 : 11;
        ASSERT_TRUE(tap(w->cellOf(other)->gameObject()->findChild("bgSp")));
        EXPECT_EQ(w->selectedId(), other);
        EXPECT_TRUE(selectedFrame(w, other));
        EXPECT_FALSE(selectedFrame(w, c.selected));
        EXPECT_EQ(w->m_right->currentType(), c.tabType);
        // The panel must have been handed the new mount as well; a right tab and a right frame
        // alone would not show that.
        EXPECT_EQ(w->m_right->panelOf(c.tabType)->p_heroData->getValueInt64(A::ATTR_ID), other);
        pw->hide(WndNameDefine::RIDE_WND_NAME, {});
        settle();
    }
}

// Ids 21 to 32 have levels 12 down to 1, all different, so the sorted row has one possible order
// and place 5 is mount 25.
TEST_F(RideWndTest, TheRowOpensOnThePageOfTheMountAsked) {
    // More mounts than the row's view shows at once, so that the row has pages to turn.
    std::vector<testing::HorseSpec> horses;
    for (int32_t k = 0; k < 12; ++k) {
        horses.push_back(horseOf(21 + k, 951).lv(12 - k));
    }
    initHorses(horses);
    for (int32_t place : {1, 2, 4, 5, 12}) {
        SCOPED_TRACE(place);
        RideWnd* w = open(Args{place});
        ASSERT_TRUE(w && w->m_grid);
        const std::vector<int64_t> ids = row(w);
        ASSERT_EQ(ids.size(), 12u);
        // The place counts from 1 and the vector from 0. getCellIsInView below also takes a
        // 0-based index, while CrtPage counts from 1 and is compared with the place itself.
        const int64_t asked = ids[static_cast<size_t>(place - 1)];
        EXPECT_EQ(w->selectedId(), asked);
        EXPECT_TRUE(selectedFrame(w, asked));
        // One mount a page: the row stands where the asked mount shows, not a page before it.
        EXPECT_TRUE(w->m_grid->getCellIsInView(place - 1));
        // For the last place only being in view is required; its page number is left open.
        if (place < 12) {
            EXPECT_EQ(w->m_grid->CrtPage(), place);
        }
        pw->hide(WndNameDefine::RIDE_WND_NAME, {});
        settle();
    }
}

// The selection moves to mount 12 while tab 2 is up. Tab 2's panel is then already loaded, while
// tabs 3 and 1 are tapped only afterwards, so the loop covers both a panel that must be updated
// and panels that must start with the current mount.
TEST_F(RideWndTest, EveryTabLoadsItsPanelForTheSelectedMount) {
    threeMounts();
    RideWnd* w = open({int32_t{1}, int32_t{2}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_right->currentType(), 2);
    ASSERT_TRUE(panelShown(w, 2));
    ASSERT_TRUE(tap(w->cellOf(12)->gameObject()->findChild("bgSp")));
    settle();
    for (int32_t type : {2, 3, 1}) {
        tapTab(w, type);
        settle();
        ASSERT_TRUE(panelShown(w, type)) << type;
        EXPECT_EQ(w->m_right->panelOf(type)->p_heroData->getValueInt64(A::ATTR_ID), 12) << type;
    }
    // The log is searched as well, since a layout without a panel class is reported there.
    EXPECT_EQ(logText().find("no panel for the layout"), std::string::npos);
}

// Loads are held back and let through by hand, one round a frame, so the tab can be changed
// between rounds. Tab 1's panel must stay in existence but hidden, whichever round brings it in.
TEST_F(RideWndTest, SwitchingTabsWhileAPanelLoadsKeepsBothAndShowsTheCurrent) {
    threeMounts();
    assets->hold = true;
    // Opened directly and fetched by name further down, because the loads finish only when
    // completeAll is called.
    pw->open(WndNameDefine::RIDE_WND_NAME, {});
    for (int i = 0; i < 5; ++i) {
        frame();
        assets->completeAll(); // the window's own layout
    }
    auto* w = dynamic_cast<RideWnd*>(pw->getWndByname(WndNameDefine::RIDE_WND_NAME));
    ASSERT_TRUE(w);
    tapTab(w, 3);
    for (int i = 0; i < 10; ++i) {
        frame();
        assets->completeAll();
    }
    ASSERT_TRUE(w->m_right->panelOf(1));
    ASSERT_TRUE(w->m_right->panelOf(3));
    EXPECT_FALSE(panelShown(w, 1));
    EXPECT_TRUE(panelShown(w, 3));
}

// Goes through two re-sorts. Riding 11 gives 11 (ridden), 12 (level 5), 13 (level 1). Dismounting
// leaves no ridden mount, so level alone gives 12, 11, 13, and the selection goes to 12 instead of
// staying on 11.
TEST_F(RideWndTest, RidingMovesTheMountFirstAndDismountingSelectsTheFirstCell) {
    threeMounts();
    RideWnd* w = open();
    ASSERT_TRUE(w);
    // The server clears the old flag and sets the new one before its reply.
    horseUpdate(13, A::ATTR_RIDE, 0);
    horseUpdate(11, A::ATTR_RIDE, 1);
    qz_net::horse_ride_s2c on;
    on.horseid = 11;
    receive(on);
    EXPECT_EQ(row(w), (std::vector<int64_t>{11, 12, 13}));
    EXPECT_EQ(w->selectedId(), 11);

    RideCell* cell = w->cellOf(11);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_goBtn->normalSprite(), "jiugongge_xiaoanniu_huang");
    // The button's sprite is turned half round for the ridden mount and upright otherwise; both
    // states are checked, so a turn that is never undone would show.
    EXPECT_FLOAT_EQ(cell->m_btnSp->transform()->localEulerAngles().z, 180.0f);
    EXPECT_TRUE(cell->m_portrait.tag->gameObject()->activeSelf());
    EXPECT_TRUE(cell->m_iconeffectSp->gameObject()->activeSelf());
    EXPECT_TRUE(cell->m_effectAni->isPlaying());
    EXPECT_FALSE(w->cellOf(13)->m_portrait.tag->gameObject()->activeSelf());

    horseUpdate(11, A::ATTR_RIDE, 0);
    qz_net::horse_dismount_s2c off;
    off.horseid = 11;
    receive(off);
    EXPECT_EQ(row(w), (std::vector<int64_t>{12, 11, 13}));
    EXPECT_EQ(w->selectedId(), 12);
    // The cell is looked up again, since the re-sort can put mount 11 into a different cell from
    // the one found before.
    cell = w->cellOf(11);
    EXPECT_EQ(cell->m_goBtn->normalSprite(), "jiugongge_xiaoanniu_lan");
    EXPECT_FLOAT_EQ(cell->m_btnSp->transform()->localEulerAngles().z, 0.0f);
    EXPECT_FALSE(cell->m_portrait.tag->gameObject()->activeSelf());
    EXPECT_FALSE(cell->m_iconeffectSp->gameObject()->activeSelf());
    EXPECT_FALSE(cell->m_effectAni->isPlaying());
}

TEST_F(RideWndTest, DeletionKeepsTheSelectionMovesItOrEmptiesTheWindow) {
    threeMounts();
    // Place 2 is mount 12, which is not the first cell. A selection that is kept can thus be told
    // from one that falls back to the first.
    RideWnd* w = open({int32_t{2}});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->selectedId(), 12);
    auto remove = [&](int64_t id) {
        qz_net::horse_delete_s2c m;
        m.horseids = {id};
        receive(m);
    };
    remove(11);
    EXPECT_EQ(row(w), (std::vector<int64_t>{13, 12}));
    EXPECT_EQ(w->selectedId(), 12) << "another mount's deletion keeps the selection";
    EXPECT_TRUE(selectedFrame(w, 12));

    remove(12);
    EXPECT_EQ(row(w), (std::vector<int64_t>{13}));
    EXPECT_EQ(w->selectedId(), 13) << "the selected mount's deletion selects the first cell";
    EXPECT_TRUE(selectedFrame(w, 13));
    // The info panel must follow too, or it would go on showing the deleted mount.
    EXPECT_EQ(w->m_infoPanel->m_rideData->getValueInt64(A::ATTR_ID), 13);

    // With the last mount gone the open window has to change to its empty view by itself, without
    // being opened again.
    remove(13);
    EXPECT_TRUE(shown(w, "Empty"));
    EXPECT_FALSE(shown(w, "Left") || shown(w, "Right") || shown(w, "Bottom"));
}

TEST_F(RideWndTest, WithoutMountsOnlyTheEmptyViewShows) {
    initHorses({});
    RideWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w, "Empty"));
    EXPECT_FALSE(shown(w, "Left") || shown(w, "Right") || shown(w, "Bottom"));
    auto* tip = UIUtils::componentAt<engine::ui::UILabel>(w->gameObject(), "Empty/emptytipLb");
    EXPECT_EQ(tip->text(), "You have no mounts yet. Draw some at the tavern!");
}

// The third argument turns display-only mode on. Place 2 still selects mount 12 although the row
// is hidden, so the selection does not depend on the row being visible.
TEST_F(RideWndTest, DisplayOnlyHidesTheRowButSelectsAndTellsThePanels) {
    threeMounts();
    RideWnd* w = open({int32_t{2}, int32_t{3}, true});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w, "Bottom/Bottomtoppanel/hideform"));
    EXPECT_TRUE(w->getIsOnlyShow());
    EXPECT_EQ(w->selectedId(), 12);
    RoleBasePanel* panel = w->m_right->panelOf(3);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->p_isonleshowfromparent);
    EXPECT_TRUE(panel->p_isselffromparent);
}

// The chosen hero serves as the probe: a level-up result that reaches the panel empties its
// selection. Place 1 is the ridden mount 13, so a result for 12 must leave hero 41 chosen and one
// for 13 must clear him.
TEST_F(RideWndTest, ResultsReachTheTabOnlyForTheSelectedMount) {
    threeMounts();
    RideWnd* w = open({int32_t{1}, int32_t{3}});
    ASSERT_TRUE(w);
    auto* levelup = dynamic_cast<RideLevelupPanel*>(w->m_right->panelOf(3));
    ASSERT_TRUE(levelup);
    // The player chooses hero 41: a slot tapped, the hero's portrait in the chooser, its confirm.
    click(levelup->grid()->GetCellByIndex(0)->gameObject()->findChild("bgsp"));
    // The chooser is not there at once after the click, so up to five frames are run, stopping as
    // soon as it appears; the assertion below catches the case where it never does.
    for (int i = 0; i < 5 && !ride().m_choosewnd; ++i) {
        frame();
    }
    RideChooseWnd* chooser = ride().m_choosewnd.get();
    ASSERT_TRUE(chooser);
    auto* hero = dynamic_cast<RideChooseCell*>(chooser->m_grid->GetCellById(GridDataId(int64_t{41})));
    ASSERT_TRUE(hero && hero->m_herocell && hero->m_herocell->m_portrait.frame);
    ASSERT_TRUE(tap(hero->m_herocell->m_portrait.frame->gameObject()));
    click(chooser->m_sureBtn.get());
    frame();
    ASSERT_EQ(levelup->selection(), (std::vector<int64_t>{41}));

    // The other mount's result has to come first: after mount 13's own result the selection is
    // empty, and nothing would be left to show that this one was ignored.
    qz_net::horse_levelup_s2c other;
    other.horseid = 12;
    receive(other);
    EXPECT_EQ(levelup->selection(), (std::vector<int64_t>{41})) << "another mount's result is not passed on";

    qz_net::horse_levelup_s2c mine;
    mine.horseid = 13;
    receive(mine);
    EXPECT_TRUE(levelup->selection().empty());
}

// Mount 13 is ridden and so is the one shown at first. A change of 12 must alter its cell only,
// while a change of 13 must alter the cell and also start the info panel's effect, seen as a key
// other than 0.
TEST_F(RideWndTest, AttributeChangesRedrawTheirCellAndCelebrateOnlyTheMountShown) {
    threeMounts();
    RideWnd* w = open();
    ASSERT_TRUE(w);
    RideCell* cell12 = w->cellOf(12);
    horseUpdate(12, A::ATTR_WEAK, 1);
    EXPECT_EQ(cell12->m_starsps[0]->spriteName(), "xingxinghong");
    EXPECT_EQ(w->m_infoPanel->m_effectShowKey, 0) << "not the mount shown";

    horseUpdate(13, A::ATTR_UPGRADE_LEVEL, 2);
    EXPECT_EQ(w->cellOf(13)->m_portrait.advance->text(), "+2");
    EXPECT_TRUE(w->m_infoPanel->m_tagnode->activeSelf());
    EXPECT_EQ(w->m_infoPanel->m_addlevelLb->text(), "+2");
    EXPECT_NE(w->m_infoPanel->m_effectShowKey, 0);

    // Three digits need the wider plate, 36 against 28. Going up to 100 and back to 99 checks that
    // the plate also shrinks again.
    horseUpdate(13, A::ATTR_LEVEL, 100);
    EXPECT_EQ(w->cellOf(13)->m_portrait.levelPlate->width(), 36);
    horseUpdate(13, A::ATTR_LEVEL, 99);
    EXPECT_EQ(w->cellOf(13)->m_portrait.levelPlate->width(), 28);
    EXPECT_EQ(w->cellOf(13)->m_portrait.level->text(), "99");
}

// Ids 100 to 119 have levels 40 down to 21, so place 20 is the last mount, 119.
TEST_F(RideWndTest, AChangeOfTheShownMountWithoutACellStillReachesThePanel) {
    // More mounts than the row makes cells for; the last one is shown, then the row goes back.
    std::vector<testing::HorseSpec> many;
    for (int32_t i = 0; i < 20; ++i) {
        many.push_back(horseOf(100 + i, 951).lv(40 - i));
    }
    initHorses(many);
    RideWnd* w = open({int32_t{20}});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->selectedId(), 119);
    w->m_grid->DirectSetPage(1);
    // This is the condition the test rests on: if 119 still had a cell, the update could reach the
    // panel by way of the cell and the test would prove nothing.
    ASSERT_FALSE(w->cellOf(119)) << "the row should have reused the cell";
    horseUpdate(119, A::ATTR_WEAK, 1);
    EXPECT_NE(w->m_infoPanel->m_effectShowKey, 0);
    EXPECT_EQ(w->m_infoPanel->m_starsps[0]->spriteName(), "xingxinghong");
}

// The first star moves right by half a star step for each star missing from six. In the cell the
// step is 14, so 5 stars start at 7, 4 at 14 and 6 at 0. The panel's starts, 0, 15 and 31, follow
// the same pattern with a wider step.
TEST_F(RideWndTest, StarsStandCentredInTheCellAndInThePanel) {
    struct Case {
        int32_t proto;
        int32_t shownStars;
        float cellX0;
        float panelX0;
    };
    for (const Case& c : {Case{951, 5, 7, 15}, Case{961, 6, 0, 0}, Case{944, 4, 14, 31}}) {
        SCOPED_TRACE(c.proto);
        initHorses({horseOf(21, c.proto)});
        RideWnd* w = open();
        ASSERT_TRUE(w);
        RideCell* cell = w->cellOf(21);
        ASSERT_TRUE(cell);
        int32_t shownCount = 0;
        // Counts the stars switched on rather than the list's length, since unused stars remain in
        // the list.
        for (const auto& sp : cell->m_starsps) {
            shownCount += sp->gameObject()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shownCount, c.shownStars);
        EXPECT_FLOAT_EQ(cell->m_starsps[0]->transform()->localPosition().x, c.cellX0);
        EXPECT_FLOAT_EQ(cell->m_starsps[1]->transform()->localPosition().x, c.cellX0 + 14);
        EXPECT_FLOAT_EQ(w->m_infoPanel->m_starsps[0]->transform()->localPosition().x, c.panelX0);
        EXPECT_FALSE(cell->m_tipSp->gameObject()->activeSelf());
        EXPECT_FALSE(cell->m_portrait.advance->gameObject()->activeSelf());
        pw->hide(WndNameDefine::RIDE_WND_NAME, {});
        settle();
    }
}

} // namespace
} // namespace kt
