// The camp position windows on their shipped layouts: the seats of every position in the table's
// order, the two tabs that each ask for their list only while none is held, and the appointment
// list in the table's order whose choice asks the server.
#include "features/camp/CampManager.h"
#include "features/camp/CampPositionWnds.h"
#include "features/camp/CampServices.h"
#include "features/camp/tests/CampRecords.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UILabel.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Position 1 (order 1, one seat) and 2 (order 2, two seats) may appoint; 3 has order 4 and three
// seats, 4 order 3 and two seats; 5, the plain member, has no counted seats (the table counts
// "any number" as the package does). The mainland's king (1) has one place and its general (4)
// two, the general listed first in the table; its plain member (13) any number.
constexpr const char* POSITIONS = R"({"force_pos_proto": {
  "1": {"name_key": "FORCE_POS_1", "max_num": 1, "authority": [1], "order": 1, "buy_win_times": 5},
  "2": {"name_key": "A", "max_num": 2, "authority": [1], "order": 2},
  "3": {"name_key": "S", "max_num": 3, "order": 4},
  "4": {"name_key": "G", "max_num": 2, "order": 3},
  "5": {"name_key": "M", "max_num": 9999, "order": 5}
},
"mainland_pos_proto": {
  "4": {"namekey": "FORCE_POS_3", "tag_icon": "tag_4", "maxnum": 2, "order": 2},
  "13": {"namekey": "MEMBER", "tag_icon": "tag_13", "maxnum": 9999, "order": 3},
  "1": {"namekey": "MAINLAND_POS_1", "tag_icon": "tag_1", "maxnum": 1, "order": 1}
}})";

using testing::campSeat;

// Feeds position lists as server messages and reads back the windows that CampManager opens or
// refills from them. The tests follow one path: message, seat list in table order, grid rows, then
// a tap that ends in a sent message or a hook call. rankQueries counts the calls for the league
// ranking, which is how a tap on an empty seat shows its effect. The player's own camp position
// comes from setCamp(), while the mainland position is supplied by a hook in the test that needs
// it. Tables and layouts have to be in place before a message opens a window.
class CampPositionWndsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        tables.feed(POSITIONS);
        Global::install<CampManager>();
        // The hook captures this fixture, so TearDown resets it before the fixture goes away.
        CampHooks::get().queryLeagueRank = [this] { ++rankQueries; };
    }
    void TearDown() override {
        CampHooks::reset();
        PlayerTest::TearDown();
    }
    CampManager& camp() { return *Global::get<CampManager>(); }
    // Puts the player into camp 1 at the given position. In the table above, positions 1 and 2
    // carry the authority to appoint and position 5 carries none.
    void setCamp(uint8_t position) {
        qz_net::force_init_s2c m;
        m.force = 1;
        m.force_position = position;
        receive(m);
    }
    // Reduces seats to (position, role id) pairs with 0 for an empty seat, so that order and
    // vacancy can be compared in one go.
    static std::vector<std::pair<int32_t, int64_t>> seats(const std::vector<ForcePosVo>& list) {
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const auto& s : list) {
            out.emplace_back(s.p_position, s.p_isempty ? 0 : s.p_role.roleid);
        }
        return out;
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    int rankQueries = 0;
    int32_t mainlandPosition = 0;
};

TEST_F(CampPositionWndsTest, SeatsFollowThePositionTableWithEmptySeatsAfterTheHolders) {
    qz_net::force_position_list_s2c msg;
    // The holders arrive out of order, both by position and by id. Within a position the result is
    // sorted by role id: 43, 41, 42 become 41, 42, 43.
    msg.list = {campSeat(3, 31), campSeat(2, 22), campSeat(5, 55), campSeat(2, 21), campSeat(1, 10),
                campSeat(4, 43), campSeat(4, 41), campSeat(4, 42), campSeat(9, 90)};
    using S = std::vector<std::pair<int32_t, int64_t>>;
    // Order 1, 2, 3 (position 4), 4 (position 3), then the plain members by their holders alone; a
    // holder of an unknown position is left out, and one position over its seats keeps all its
    // holders.
    EXPECT_EQ(seats(campPositionSeats(msg)),
              (S{{1, 10}, {2, 21}, {2, 22}, {4, 41}, {4, 42}, {4, 43}, {3, 31}, {3, 0}, {3, 0}, {5, 55}}));
    // With no holders the counted positions still give 1 + 2 + 2 + 3 = 8 empty seats. Position 5
    // gives none, because its 9999 is not treated as a number of seats to fill up.
    EXPECT_EQ(seats(campPositionSeats({})), (S{{1, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 0}, {3, 0}, {3, 0}, {3, 0}}));
}

TEST_F(CampPositionWndsTest, EachTabAsksForItsListOnceAndShowsItWhenItArrives) {
    setCamp(1);
    qz_net::mainland_position_list_s2c mainland;
    qz_net::mainland_position king;
    king.position = 1;
    king.role.roleid = 5;
    king.role.rolename = "King";
    mainland.list = {king};
    // The mainland list arrives first and opens the window on its own tab. No camp list is held at
    // this point, which is what makes the first tap on the camp tab send a query.
    receive(mainland);
    CampPositionListWnd* w = waitFor(camp().m_camplistwnd);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), CampPositionListWnd::MAINLANDPOSITION);
    EXPECT_TRUE(w->mainlandPanel()->gameObject()->activeSelf());
    EXPECT_FALSE(w->campPanel()->gameObject()->activeSelf());
    ASSERT_TRUE(w->mainlandPanel()->grid() && w->mainlandPanel()->grid()->getDatas());
    // One king place held by role 5 plus two free places of position 4 make 3 rows. Position 13
    // adds none without a holder.
    EXPECT_EQ(w->mainlandPanel()->grid()->getDatas()->size(), 3u) << "the king, then the general's free places";
    EXPECT_EQ(text(w->mainlandPanel()->gameObject(), "titleLb"), "Mainland");

    engine::GameObject* tags = w->gameObject()->findChild("node/toppanel/lefttag");
    // btn1 leads to the camp tab and btn2 to the mainland tab.
    click(tags->findChild("btn1"));
    EXPECT_EQ(sends("force_query_position_list_c2s"), 1);
    EXPECT_EQ(w->currentTab(), CampPositionListWnd::MAINLANDPOSITION) << "the shown tab stays until the reply";

    qz_net::force_position_list_s2c list;
    // The test plays the server here: the tab changes when this message is handled, not when the
    // button is tapped.
    list.list = {campSeat(2, 21)};
    receive(list);
    EXPECT_EQ(camp().m_camplistwnd.get(), w) << "the open window takes the list";
    EXPECT_EQ(w->currentTab(), CampPositionListWnd::CAMPPOSITION);
    EXPECT_TRUE(w->campPanel()->gameObject()->activeSelf());
    EXPECT_FALSE(w->mainlandPanel()->gameObject()->activeSelf());
    QVGridList* grid = w->campPanel()->grid();
    ASSERT_TRUE(grid && grid->getDatas());
    // 1 + 2 + 2 + 3 seats for positions 1, 2, 4 and 3. Role 21 takes one of position 2's seats and
    // does not add a row.
    EXPECT_EQ(grid->getDatas()->size(), 8u);
    EXPECT_EQ(text(w->campPanel()->gameObject(), "titleLb"), "Camp Positions");

    // Both lists are held by now, so going to the mainland tab and back must leave the counts of
    // sent queries as they were: one for the camp list, none for the mainland list.
    click(tags->findChild("btn2"));
    click(tags->findChild("btn1"));
    EXPECT_EQ(sends("force_query_position_list_c2s"), 1) << "a held list is not asked for again";
    EXPECT_EQ(sends("mainland_position_list_c2s"), 0);

    // The seat rows: a holder's name, and an empty seat that the appointing right may fill.
    std::vector<CampPositionListCell*> cells;
    // The grid hands out base cells, so the seat rows are picked out by their type.
    for (QVBaseCell* c : grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<CampPositionListCell*>(c)) {
            cells.push_back(cell);
        }
    }
    ASSERT_GE(cells.size(), 2u);
    // Row 0 is position 1, which nobody holds, and row 1 is the first seat of position 2, held by
    // role 21. The "+5" is position 1's buy_win_times.
    EXPECT_EQ(text(cells[0]->gameObject(), "posLb"), "King");
    EXPECT_EQ(text(cells[0]->gameObject(), "buywintimesLb"), "+5");
    EXPECT_NE(text(cells[0]->gameObject(), "nameLb").find("Vacant"), std::string::npos);
    EXPECT_NE(text(cells[1]->gameObject(), "nameLb").find("R21"), std::string::npos);
    click(cells[0]->gameObject()->findChild("nameLb"));
    EXPECT_EQ(rankQueries, 1) << "an empty seat with the appointing right asks for the league ranking";
    // The test gives the row no new data after the position changes, so the tap has to go by the
    // player's present right and not by the one held when the row was filled.
    setCamp(5);
    click(cells[0]->gameObject()->findChild("nameLb"));
    EXPECT_EQ(rankQueries, 1) << "without the right an empty seat does nothing";
}

TEST_F(CampPositionWndsTest, TheMainlandTabListsEveryPlaceWithItsFreePlacesAndOnlyTheKingMayFillThem) {
    // The hook reads the member at each call, so a later change of mainlandPosition takes effect
    // without installing it again. It starts at 0, which is not the king.
    CampHooks::get().mainlandPosition = [this] { return mainlandPosition; };
    auto held = [](int32_t position, int64_t id) {
        qz_net::mainland_position p;
        p.position = position;
        p.role.roleid = id;
        p.role.rolename = "R" + std::to_string(id);
        return p;
    };
    using S = std::vector<std::pair<int32_t, int64_t>>; // position, holder (0: free)
    struct Case {
        std::vector<qz_net::mainland_position> list;
        S seats;
    } cases[] = {
        {{}, {{1, 0}, {4, 0}, {4, 0}}},
        {{held(4, 21), held(1, 5)}, {{1, 5}, {4, 21}, {4, 0}}},
        // The plain members are listed by their holders alone, however many the table allows.
        {{held(13, 31), held(13, 30)}, {{1, 0}, {4, 0}, {4, 0}, {13, 30}, {13, 31}}},
        // A position over its places keeps all its holders; a holder of a position without a row
        // is left out.
        {{held(4, 22), held(4, 20), held(4, 21), held(9, 90)}, {{1, 0}, {4, 20}, {4, 21}, {4, 22}}},
    };
    CampPositionListWnd* w = nullptr;
    for (const Case& c : cases) {
        qz_net::mainland_position_list_s2c msg;
        msg.list = c.list;
        // The window from the first case is still open in the later ones, so the following lists
        // also test refilling it. Rows left over from the case before would show up in the
        // comparison.
        receive(msg);
        w = waitFor(camp().m_camplistwnd);
        ASSERT_TRUE(w && w->mainlandPanel() && w->mainlandPanel()->grid());
        ASSERT_EQ(w->currentTab(), CampPositionListWnd::MAINLANDPOSITION);
        S shown;
        for (const auto& d : *w->mainlandPanel()->grid()->getDatas()) {
            // The rows are checked through the grid's data and not its cells, so the result does
            // not depend on which rows are on screen.
            auto seat = d.as<MainLandPosVo>();
            ASSERT_TRUE(seat);
            shown.emplace_back(seat->p_position, seat->p_isempty ? 0 : seat->p_role.roleid);
        }
        EXPECT_EQ(shown, c.seats);
    }

    // The last list's free place: marked for filling, a tap asking for the league ranking, for the
    // king only.
    frame();
    // In the last case the king's place is the one free row, because the general's two places are
    // taken by three holders. That is why the free row is expected to read "King".
    MainLandPositionListCell* held20 = nullptr;
    MainLandPositionListCell* free = nullptr;
    for (QVBaseCell* c : w->mainlandPanel()->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<MainLandPositionListCell*>(c);
        auto seat = cell ? cell->GetData().as<MainLandPosVo>() : nullptr;
        if (seat && seat->p_isempty) {
            free = cell;
        } else if (seat && seat->p_role.roleid == 20) {
            held20 = cell;
        }
    }
    ASSERT_TRUE(free && held20);
    EXPECT_EQ(text(free->gameObject(), "posLb"), "King");
    EXPECT_EQ(text(held20->gameObject(), "posLb"), "Army General");
    EXPECT_EQ(text(free->gameObject(), "nameLb"), "Vacant") << "not the king: no underline";
    click(free->gameObject()->findChild("nameLb"));
    EXPECT_EQ(rankQueries, 0) << "not the king: a free place does nothing";
    mainlandPosition = 1;
    // Changing the hook's answer does not redraw a row. Setting the same data again makes it ask
    // for the position and add the underline that marks a place the player may fill.
    free->SetData(free->GetData());
    EXPECT_EQ(text(free->gameObject(), "nameLb"), "[u]Vacant[/u]");
    click(free->gameObject()->findChild("nameLb"));
    EXPECT_EQ(rankQueries, 1) << "the king's tap on a free place asks for the league ranking";
}

TEST_F(CampPositionWndsTest, AReusedSeatRowTakesTheColourOfWhatItNowShows) {
    // This adds a row for title 6, so that the holder's name goes through the title formatting
    // whose text the steps below expect.
    tables.feed(R"({"title_contrast_proto": {"6": {"quality": 4}}})");
    setCamp(1);
    qz_net::force_position_list_s2c list;
    list.list = {campSeat(2, 21)};
    receive(list);
    CampPositionListWnd* w = waitFor(camp().m_camplistwnd);
    ASSERT_TRUE(w && w->campPanel()->grid());
    // One cell is kept and given new data by hand, which reproduces what happens when the grid
    // reuses a row.
    QVBaseCell* cell = w->campPanel()->grid()->GetCellByIndex(0);
    ASSERT_TRUE(cell);
    auto* name = cell->gameObject()->findChild("nameLb")->GetComponent<engine::ui::UILabel>();
    qz_net::force_pos titled = campSeat(2, 21);
    titled.role.role_title = 6;
    // The vacant step stands between two titled ones. Its blue must not remain on the label when
    // the holder comes back, so the last step repeats the first and expects white again.
    struct Step {
        std::shared_ptr<ForcePosVo> seat;
        engine::Color colour;
        std::string text;
    } steps[] = {
        {std::make_shared<ForcePosVo>(titled), engine::Color::white(),
         "[u]" + RoleUtil::getRoleNameByTitleWithHtml("R21", 6) + "[/u]"},
        {std::make_shared<ForcePosVo>(3), ColorDefine::NUMBLUECOLOR, "[u]Vacant[/u]"},
        {std::make_shared<ForcePosVo>(titled), engine::Color::white(),
         "[u]" + RoleUtil::getRoleNameByTitleWithHtml("R21", 6) + "[/u]"},
    };
    for (const Step& s : steps) {
        cell->SetData(GridData(s.seat));
        EXPECT_EQ(name->color(), s.colour) << s.text;
        EXPECT_EQ(name->text(), s.text);
    }
}

TEST_F(CampPositionWndsTest, TheAppointmentListFollowsThePositionOrderAndItsChoiceAsksTheServer) {
    setCamp(1);
    qz_net::force_position_left_s2c left;
    left.roleid = 500;
    // Sent as 5, 3, 2, 4. The table's orders are 5, 4, 2 and 3 for these, so the window has to
    // list 2, 4, 3, 5. Position 2 is sent with no places left, to show that such a row is neither
    // dropped nor blocked.
    for (auto [pos, count] : std::vector<std::pair<uint8_t, uint8_t>>{{5, 0}, {3, 1}, {2, 0}, {4, 2}}) {
        qz_net::force_pos_left l;
        l.position = pos;
        l.left_count = count;
        left.list.push_back(l);
    }
    receive(left);
    CampAppointWnd* w = waitFor(camp().m_campappointwnd);
    ASSERT_TRUE(w && w->grid() && w->grid()->getDatas());
    std::vector<int32_t> shown;
    for (const auto& d : *w->grid()->getDatas()) {
        shown.push_back(d.as<ForcePosLeftVo>()->p_position);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 4, 3, 5})) << "by order, a position without seats still listed";

    CampAppointCell* member = nullptr;
    CampAppointCell* full = nullptr;
    for (QVBaseCell* c : w->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<CampAppointCell*>(c);
        // A cell of another type gets a default id here, so the comparisons below can run without
        // a separate null check.
        const GridDataId id = cell ? cell->GetDataId() : GridDataId{};
        if (id == GridDataId(int64_t{5})) {
            member = cell;
        } else if (id == GridDataId(int64_t{2})) {
            full = cell;
        }
    }
    ASSERT_TRUE(member && full);
    EXPECT_FALSE(member->gameObject()->findChild("leftLb")->activeSelf()) << "plain members are not counted";
    EXPECT_EQ(text(full->gameObject(), "leftLb"), "Places left: 0");
    // The row says that no places are left, and its button still sends the request: the client
    // does not refuse on the strength of its own count.
    click(full->gameObject()->findChild("btn"));
    EXPECT_EQ(sends("force_position_appoint_c2s"), 1) << "the server decides whether a seat is left";

    // A second list while the window is open does not reach it.
    left.roleid = 600;
    // The open window is expected to remain the same object after the second message.
    receive(left);
    frame();
    EXPECT_EQ(camp().m_campappointwnd.get(), w);

    // The success message arrives without the list being sent again. It closes the appointment
    // window and shows the tip. The frame after it gives the closing time to take effect before
    // the pointer is read.
    receive(qz_net::force_position_appoint_success_s2c{});
    frame();
    EXPECT_FALSE(camp().m_campappointwnd);
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Appointment made."), tips.end());
}

} // namespace
} // namespace kt
