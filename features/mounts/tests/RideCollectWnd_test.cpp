// The mount album on its layout: which mounts each star tab lists and in what order, the red dots
// and new markers of prompted mounts, the bonus rows and the progress (also with nothing
// collected), the colours of collected and missing mounts, a tap, and the seen-check on closing.
#include "features/mounts/RideCollectWnd.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"

#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/mount.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UILabel;

// Five shown mounts; 931 is not shown and 601 is a hero.
constexpr const char* RIDE_COLLECT_WND_TABLES = R"({
  "servant_hero_proto": {
    "961": {"name": "Six", "star": 6, "herotype": 3, "isshow": 1, "attr_type": 1, "attr_value": 30, "fromtype": 1},
    "962": {"name": "Six too", "star": 6, "herotype": 3, "isshow": 1, "attr_type": 1, "attr_value": 20},
    "951": {"name": "Five", "star": 5, "herotype": 3, "isshow": 1, "attr_type": 3, "attr_value": 5, "fromtype": 2},
    "941": {"name": "Four", "star": 4, "herotype": 3, "isshow": 1, "attr_type": 2, "attr_value": 1},
    "921": {"name": "Two", "star": 2, "herotype": 3, "isshow": 1, "attr_type": 2, "attr_value": 1},
    "931": {"name": "Hidden", "star": 3, "herotype": 3, "isshow": 0},
    "601": {"name": "Hero", "star": 6, "herotype": 2, "isshow": 1}}
})";

// The album is fed by two sources: the hero table says which mounts exist and what they grant, and
// the server's collection message says which are collected and which are still prompted. The tests
// vary the message and read the cells, rows and dots.
class RideCollectWndTest : public testing::RideWindowsTest {
protected:
    void SetUp() override {
        RideWindowsTest::SetUp();
        tables.feed(RIDE_COLLECT_WND_TABLES);
        serve(WndNameDefine::RIDE_COLLECT_WND_NAME, {"Ride/RideCollectWnd", "Bar/BaseRoleCell", ""});
    }
    // Stands in for the server's message about the album. The tests send it before open(), so that
    // the window draws from it the first time.
    void collection(std::vector<int32_t> collected, std::vector<int32_t> prompted) {
        qz_net::horse_collect_init_s2c init;
        init.collect_protoids = std::move(collected);
        init.prompt_protoids = std::move(prompted);
        receive(init);
    }
    RideCollectWnd* open() {
        return openRide<RideCollectWnd>(WndNameDefine::RIDE_COLLECT_WND_NAME, {}, &RideManager::m_collectwnd);
    }
    // Takes active cells alone, so a cell that is still in the grid but hidden does not count as
    // listed. The order is kept, since the tabs are checked for order too.
    static std::vector<int32_t> listed(RideCollectWnd* w) {
        std::vector<int32_t> ids;
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<RideCollectCell*>(c); cell && c->gameObject()->activeSelf()) {
                ids.push_back(cell->m_protoId);
            }
        }
        return ids;
    }
    // Finds a cell by its table id whether it is active or not, and gives null when there is none.
    static RideCollectCell* cellOf(RideCollectWnd* w, int32_t proto) {
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<RideCollectCell*>(c); cell && cell->m_protoId == proto) {
                return cell;
            }
        }
        return nullptr;
    }
    // One entry per tab, in tab order, with index 0 being the tab of all mounts.
    static std::vector<bool> dots(RideCollectWnd* w) {
        std::vector<bool> out;
        for (int32_t i = 0; i < RideCollectWnd::TABS; ++i) {
            out.push_back(shown(w->tipOfTab(i)));
        }
        return out;
    }
};

// Higher stars come first and, within a star, the higher table id: 962 before 961. Tab 4 stands
// for three stars and stays empty, because 931 has isshow 0; hero 601 appears nowhere although it
// is shown and has six stars.
TEST_F(RideCollectWndTest, TabsListShownMountsByStarInTheTavernsOrder) {
    struct Case {
        int32_t tab;
        std::vector<int32_t> protos;
    } cases[] = {{0, {962, 961, 951, 941, 921}}, {1, {962, 961}}, {2, {951}}, {3, {941}}, {4, {}}, {5, {921}}};
    // Nothing is collected here, so the lists also show that missing mounts are listed like
    // collected ones.
    collection({}, {});
    RideCollectWnd* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The buttons count from 1 and the tabs from 0, so tab 1 with the six-star mounts is
        // btn_2.
        ASSERT_TRUE(tap(w->gameObject()->findChild("lefttag/btn_" + std::to_string(c.tab + 1))));
        EXPECT_EQ(w->currentTab(), c.tab);
        EXPECT_EQ(listed(w), c.protos);
    }
}

TEST_F(RideCollectWndTest, NothingCollectedShowsGreyEntriesZeroBonusesAndAnEmptyBar) {
    collection({}, {});
    RideCollectWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "top/titleLb"), "Mount Collection");
    // The rows are there even when no bonus is, each reading +0; the tests below index into them.
    ASSERT_EQ(w->attrRows().size(), 8u);
    for (const auto& row : w->attrRows()) {
        EXPECT_EQ(text(row.get(), "attrLb"), "+0");
    }
    EXPECT_FLOAT_EQ(w->m_expBar->value(), 0.0f);
    // The total is the five shown mounts of the table, without the hidden 931 and the hero 601.
    EXPECT_EQ(w->m_expLb->text(), "0/5");
    RideCollectCell* six = cellOf(w, 961);
    ASSERT_TRUE(six);
    const float g = RideCollectCell::GREY;
    EXPECT_EQ(six->m_attrLb->color(), engine::Color(g, g, g, 1));
    // Text and amount come from the table row of 961, type 1 with value 30. The entry names what
    // the mount would grant although it is not collected.
    EXPECT_EQ(six->m_attrLb->text(), "Physical Attack+30");
    EXPECT_FALSE(shown(six->m_newSp->gameObject()));
    // The badge follows fromtype: 1 gives "vip" on 961, 2 gives "huodong_biao" on 951, and 962,
    // which has no such field, shows no badge.
    EXPECT_EQ(six->m_formvipSp->spriteName(), "vip");
    EXPECT_FALSE(shown(cellOf(w, 962)->m_formvipSp->gameObject()));
    EXPECT_EQ(cellOf(w, 951)->m_formvipSp->spriteName(), "huodong_biao");
    EXPECT_EQ(dots(w), std::vector<bool>(6, false));
}

// The package's mount grants no attribute (type 0): its entry says so in the package's words, with
// no amount to add, where every other entry names its attribute and amount.
TEST_F(RideCollectWndTest, TheShippedMountOfNoAttributeSaysSoBesideItsBonus) {
    // Fed after the fixture's own table and before the window opens, so that the album is built
    // with the shipped rows.
    tables.feed(testing::shippedTables({"servant_hero_proto"}));
    collection({2}, {});
    RideCollectWnd* w = open();
    ASSERT_TRUE(w);
    RideCollectCell* shipped = cellOf(w, 2);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->m_attrLb->text(), "No bonus");
}

TEST_F(RideCollectWndTest, CollectedBonusesAddUpAndPromptedMountsAreMarked) {
    // 961 and 962 both give effect 1; 961 is still prompted.
    collection({961, 962, 951}, {961});
    RideCollectWnd* w = open();
    ASSERT_TRUE(w);
    // Amounts of the same type add up, 30 from 961 and 20 from 962. The row is the attribute type
    // less one: type 1 is row 0, and type 3 of mount 951 is row 2 with its 5.
    EXPECT_EQ(text(w->attrRows()[0].get(), "attrLb"), "+50");
    EXPECT_EQ(text(w->attrRows()[2].get(), "attrLb"), "+5");
    EXPECT_EQ(w->attrRows()[5]->transform()->localPosition(), engine::Vector3(234, -28, 0));
    // Three collected of five shown, 3 / 5 = 0.6. A mount that is still prompted counts as
    // collected.
    EXPECT_FLOAT_EQ(w->m_expBar->value(), 0.6f);
    EXPECT_EQ(w->m_expLb->text(), "3/5");
    // The tab of all never gets a dot; the six-star tab does until it is chosen.
    EXPECT_EQ(dots(w), (std::vector<bool>{false, true, false, false, false, false}));
    // The marker follows the prompt, not the collecting: 961 and 962 are both collected, but 961
    // alone is in the prompted list.
    EXPECT_TRUE(shown(cellOf(w, 961)->m_newSp->gameObject()));
    EXPECT_FALSE(shown(cellOf(w, 962)->m_newSp->gameObject()));
    EXPECT_EQ(cellOf(w, 962)->m_attrLb->color(), RideCollectCell::COLLECTED);
    // Choosing the six-star tab counts as having looked at it, so its dot goes out without the
    // window being closed.
    ASSERT_TRUE(tap(w->gameObject()->findChild("lefttag/btn_2")));
    EXPECT_EQ(dots(w), std::vector<bool>(6, false));
}

// The player owns no such mount, so the window is given one made from the table: its id is 0, its
// kind is 951 and it has no advances.
TEST_F(RideCollectWndTest, ATapOpensTheMountsTableRecord) {
    collection({}, {});
    RideCollectWnd* w = open();
    ASSERT_TRUE(w);
    RideCollectCell* cell = cellOf(w, 951);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell->m_bgSp.get()));
    // The info window opens over some frames; the assertion below catches the case that it did not
    // come within ten.
    for (int i = 0; i < 10 && !ride().m_infownd; ++i) {
        frame();
    }
    ASSERT_TRUE(ride().m_infownd);
    const RideVoPtr& shownRide = ride().m_infownd->m_open.ride;
    ASSERT_TRUE(shownRide);
    EXPECT_EQ(shownRide->p_horseid, 0);
    EXPECT_EQ(shownRide->p_horseData->getValueInt32(AttrKeyDefine::ATTR_PROTOID), 951);
    EXPECT_EQ(shownRide->p_horseData->getValueInt32(AttrKeyDefine::ATTR_UPGRADE_LEVEL), 0);
}

// The unprompted round runs first, so a request logged by the prompted round cannot be taken for
// one of its own.
TEST_F(RideCollectWndTest, ClosingSendsTheSeenCheckOnlyWhileMountsArePrompted) {
    for (bool prompted : {false, true}) {
        SCOPED_TRACE(prompted);
        collection({961}, prompted ? std::vector<int32_t>{961} : std::vector<int32_t>{});
        RideCollectWnd* w = open();
        ASSERT_TRUE(w);
        // The close button acts on release. The frames after it let the window go, so that the
        // next round opens a new one.
        release(w->gameObject()->findChild("top/btnClose"));
        frames(3);
        EXPECT_FALSE(ride().m_collectwnd);
        // One comparison covers both rounds: the request must be in the log exactly when a mount
        // was prompted.
        EXPECT_EQ(logText().find("mount request 2434") != std::string::npos, prompted);
    }
}

} // namespace
} // namespace kt
