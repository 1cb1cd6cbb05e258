// The mine windows: the action a mine offers and what it does with no rob time left, the output
// and the stars a mine type shows, the own mine turning harvestable while its window is open, the
// overlay's two timers, and the fight records with the other player's name kept out of the markup.
#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/util/TimeUtils.h"
#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/mines/tests/MineTestSupport.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Opens the mine windows on parsed layouts and checks what they show and which requests their
// buttons lead to. The fixture feeds two mine types and a list with a foreign and an own mine, so
// one id each stands for the free, the foreign and the own case. Clicks pass through the window to
// the mine manager, and a request it attempts leaves an "is not sent" line in the log. Time is not
// waited for: the countdown and the overlay's timers are handed a later second directly. Windows
// that open after a reply or a click need some frames, hence the short loops that run until the
// manager or the outposts hold them.
constexpr int32_t EMPTY_MINE = 5001;
constexpr int32_t FOREIGN_MINE = 5002;
constexpr int32_t OWN_MINE = 5003;

using testing::MINE_SELF;
using testing::ownedMine;

// Counts matches that do not overlap, since the search goes on behind each one. `what` must not be
// empty: the position would then stop advancing.
size_t count(const std::string& s, std::string_view what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

class RobMineWindowsTest : public testing::MineTest {
protected:
    void SetUp() override {
        MineTest::SetUp();
        // Type 1 runs 5399 s, one second short of 90 minutes, so that rounding shows. Type 2, the
        // own mine's, has a unit time of 0, the case in which no output can be computed.
        tables.feed(R"({
          "wild_treasure_entity": {"5001": {"fieldid": 100001, "t_type": 1}, "5002": {"fieldid": 100001, "t_type": 1},
                                   "5003": {"fieldid": 100001, "t_type": 2}},
          "wild_treasure_proto": {
            "1": {"modelid": 1, "name": "Iron", "res_type": 7, "sigle_time": 60, "total_time": 5399, "total_res": 89, "star": 3},
            "2": {"modelid": 1, "name": "Gold", "res_type": 7, "sigle_time": 0, "total_time": 600, "total_res": 10, "star": 6}}
        })");
        // EMPTY_MINE is left out of the list on purpose, because a mine without an entry is what
        // counts as free. The own mine has just 2 s left so that its countdown can end within a
        // test.
        mapInfo({ownedMine(FOREIGN_MINE, 88, 100), ownedMine(OWN_MINE, MINE_SELF, 2)});
        // The windows run on the layouts the game ships.
        for (const char* name : {"RobMineUIWnd", "RobMineWnd", "RobMineRecordWnd"}) {
            auto parsed = testing::uiLayout("RobMine", name);
            ASSERT_TRUE(parsed) << name << ": " << parsed.error().message;
            // The key must be the prefab path under which the window asks for its layout.
            assets->templates[std::string("Prefabs/UI/RobMine/") + name + ".prefab"] = *parsed;
        }
        // Drops what was captured during set-up, so a later search of the console sees just the
        // messages from the test itself.
        engine::Console::clearCaptured();
    }
    // Hides the window first and lets three frames pass, so that a second call in the same test
    // shows the new mine instead of finding the old window. The result is null if no mine window
    // came up.
    RobMineWnd* openMine(int32_t id) {
        pw->hide(WndNameDefine::ROBMINE_WND_NAME, {});
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        return dynamic_cast<RobMineWnd*>(openWnd(WndNameDefine::ROBMINE_WND_NAME, Args{id}));
    }
    // A missing child or label reads as an empty string, so a wrong path fails the comparison
    // instead of crashing the test.
    static std::string text(BaseWnd* w, std::string_view path) {
        auto* go = w->gameObject()->findChild(path);
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : std::string();
    }
};

TEST_F(RobMineWindowsTest, EachMineOffersItsActionWithTheProductionTimeInWholeMinutes) {
    using K = MineAction::Kind;
    // A default record is enough: its presence tells a held mine from a free one, while ownership
    // and time left are passed in separately.
    const RobMineVo held;
    struct Case {
        const RobMineVo* mine;
        bool own;
        int32_t left;
        K kind;
        std::optional<int32_t> minutes;
    };
    // 5399 / 60 is cut to 89, not rounded to 90. For the own mine the seconds left decide: 30
    // offers Close, 0 offers Harvest, and neither has minutes to show.
    for (const Case& c : std::vector<Case>{{nullptr, false, 0, K::Capture, 89},
                                           {&held, false, 30, K::Rob, 89},
                                           {&held, true, 30, K::Close, std::nullopt},
                                           {&held, true, 0, K::Harvest, std::nullopt}}) {
        const MineAction a = mineAction(c.mine, c.own, c.left, 5399);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.minutes, c.minutes);
    }
    // The output so far, and none for a type without a unit time.
    EXPECT_EQ(mineCurrentAmount(5400, 1800, 60), 60);
    // A unit time of 0 gives 0 instead of a division by zero. In the line above, (5400 - 1800) /
    // 60 = 60.
    EXPECT_EQ(mineCurrentAmount(600, 0, 0), 0);
    // Three stars centred in six places; six fill them.
    const auto three = mineStarXs(3);
    // Six places of 26 make 156. Three stars take 78, which leaves 39 on either side, so they
    // stand at 39, 65 and 91. Six stars leave no margin and run from 0 to 130.
    EXPECT_EQ((std::vector<int32_t>{three[0], three[1], three[2]}), (std::vector<int32_t>{39, 65, 91}));
    const auto six = mineStarXs(6);
    EXPECT_EQ(six[0], 0);
    EXPECT_EQ(six[5], 130);
}

TEST_F(RobMineWindowsTest, WithoutRobTimesTheActionOpensTheBuyWindowInsteadOfARequest) {
    qz_net::seize_init_s2c init;
    // 5 daily + 0 bought - 5 used leaves no rob time.
    init.used_times = 5;
    init.bought_times = 0;
    receive(init);
    for (int32_t id : {EMPTY_MINE, FOREIGN_MINE}) {
        // Closes the purchase window of the pass before, so that the wait below is for a new one.
        pw->hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
        auto* w = openMine(id);
        ASSERT_TRUE(w) << id;
        EXPECT_EQ(text(w, "node/tipLb"), id == EMPTY_MINE
                                             ? "This mine is free. Capture it to mine for 89 minutes."
                                             : "Another player holds this mine. Rob it to mine for 89 minutes.");
        click(w->gameObject()->findChild("node/actionBtn"));
        for (int i = 0; i < 10 && !outposts().m_buyWnd; ++i) {
            frame();
        }
        ASSERT_TRUE(outposts().m_buyWnd) << id;
        EXPECT_EQ(outposts().m_buyWnd->p_kind, 2) << id;
        EXPECT_EQ(outposts().m_buyWnd->p_buyType, 9) << id;
        // Checked inside the loop, before the capture further down writes such a line to the same
        // log.
        EXPECT_EQ(logText().find("capture is not sent"), std::string::npos);
        EXPECT_EQ(logText().find("rob is not sent"), std::string::npos);
    }
    // With a time left the capture is asked for.
    receive(qz_net::seize_update_buy_times_s2c(1));
    click(openMine(EMPTY_MINE)->gameObject()->findChild("node/actionBtn"));
    EXPECT_NE(logText().find("the capture is not sent"), std::string::npos);
}

TEST_F(RobMineWindowsTest, TheOwnMinesCountdownReachingZeroOffersTheHarvestWithoutReopening) {
    auto* w = openMine(OWN_MINE);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_action.kind, MineAction::Kind::Close);
    // The output is 0 because this mine's type has no unit time, not because nothing has been
    // produced for lack of time.
    EXPECT_EQ(text(w, "node/mineinfo/infonode/currentresbgSp/currentLb"), "0");
    // Five seconds on, the 2 s left have run out. The open window must then change its action and
    // button text and stop counting, and the click below must follow the new action.
    w->updateLeftTime(TimeUtils::GetTime() + 5);
    EXPECT_EQ(w->m_action.kind, MineAction::Kind::Harvest);
    EXPECT_EQ(text(w, "node/actionBtn/btnLb"), "Harvest");
    EXPECT_FALSE(w->m_iscounttime);
    click(w->gameObject()->findChild("node/actionBtn"));
    EXPECT_NE(logText().find("the harvest is not sent"), std::string::npos);
}

TEST_F(RobMineWindowsTest, TheOverlayRefreshesTheListAfterTwoMinutesAndThePlatesAfterHalfAMinute) {
    auto* w = dynamic_cast<RobMineUIWnd*>(openWnd(WndNameDefine::ROBMINE_UI_WND_NAME));
    ASSERT_TRUE(w);
    // Taken from the window itself, so the steps below are exact offsets from its own start,
    // whatever the clock says.
    const int32_t t0 = w->m_refreshmaplasttime;
    // 31 s is past the 30 s of the plates and short of the 120 s of the list, so just the first
    // timer may fire.
    w->tick(t0 + 31);
    EXPECT_EQ(w->m_refreshprogresslasttime, t0 + 31);
    EXPECT_EQ(logText().find("the mine list refresh is not sent"), std::string::npos);
    w->tick(t0 + 121);
    EXPECT_NE(logText().find("the mine list refresh is not sent"), std::string::npos);
    EXPECT_EQ(w->m_refreshmaplasttime, t0 + 121);
    // The refresh postpones the plates' next progress.
    EXPECT_EQ(w->m_refreshprogresslasttime, t0 + 121);
    // No counters were received in this test, so the label shows the five daily times untouched.
    EXPECT_EQ(text(w, "righttop/lefttimeLb"), "Tries left: 5");
}

TEST_F(RobMineWindowsTest, TheOverlayFillsAtMostItsTenSkillCellsWithTheMineDefenceFromTheFirstSlot) {
    // Twelve slots, each holding skill 100 + slot in the mine defence set.
    std::string slots;
    // Builds one empty table row per slot, as in "1": {}, joined by commas. Twelve rows are two
    // more than the overlay has cells.
    for (int32_t slot = 1; slot <= 12; ++slot) {
        slots += (slot > 1 ? "," : "") + fmt::format(R"("{}": {{}})", slot);
    }
    tables.feed(fmt::format(R"({{"skill_slot_proto": {{{}}}}})", slots));
    // The manager and its skills must be in place before the overlay opens, as the cells are
    // checked right after opening.
    Global::install<EmBattleManager>();
    // Key 4 is the mine defence set among the defence skills; the change further down reads the
    // same set back.
    auto& defence = Global::get<EmBattleManager>()->data().p_defenceSkills.put(4, {});
    for (int32_t slot = 1; slot <= 12; ++slot) {
        defence.put(slot, lineupSlot(slot, 100 + slot));
    }
    auto* w = dynamic_cast<RobMineUIWnd*>(openWnd(WndNameDefine::ROBMINE_UI_WND_NAME));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_skills);
    ASSERT_EQ(w->m_skills->size(), 10u);
    for (size_t k = 0; k < w->m_skills->size(); ++k) {
        BaseSkillCell* cell = (*w->m_skills)[k].get();
        ASSERT_TRUE(cell) << k;
        EXPECT_TRUE(cell->gameObject()->activeSelf()) << k;
        // Cells count from 0 and slots from 1: cell 0 shows slot 1 with skill 101, cell 9 shows
        // slot 10 with skill 110. Slots 11 and 12 find no cell.
        EXPECT_EQ(cell->m_data.p_slot, static_cast<int32_t>(k) + 1) << k;
        EXPECT_EQ(cell->m_data.p_skillId, static_cast<int32_t>(k) + 101) << k;
    }
    // A changed slot reaches the cell that shows it.
    Global::get<EmBattleManager>()->data().skillSet(4)->put(3, lineupSlot(3, 555));
    mines().onChangeEquipSkill(lineupSlot(3, 555));
    EXPECT_EQ((*w->m_skills)[2]->m_data.p_skillId, 555);
}

TEST_F(RobMineWindowsTest, AnEmptyRecordListShowsItsLabelAndStillClearsTheNotices) {
    // Both notices are raised first, since otherwise finding them cleared at the end would prove
    // nothing.
    receive(qz_net::seize_update_be_robbed_rmder_s2c(1));
    receive(qz_net::seize_update_be_invaded_rmder_s2c(1));
    receive(qz_net::seize_record_list_s2c());
    for (int i = 0; i < 10 && !mines().m_recordwnd; ++i) {
        frame();
    }
    // The window opens on an empty reply as well, and showing it is what counts as reading the
    // records.
    ASSERT_TRUE(mines().m_recordwnd);
    EXPECT_TRUE(mines().m_recordwnd->gameObject()->findChild("emptyLb")->activeSelf());
    EXPECT_FALSE(mines().getIsHaveBerobbed());
    EXPECT_FALSE(mines().getIsHaveBeinvaded());
}

// Relies on the "no child" message written to the console when a bound path is not found, so one
// search covers the three windows.
TEST_F(RobMineWindowsTest, TheShippedLayoutsHoldEveryPartTheWindowsBind) {
    ASSERT_TRUE(openWnd(WndNameDefine::ROBMINE_UI_WND_NAME));
    ASSERT_TRUE(openMine(FOREIGN_MINE));
    qz_net::seize_record_list_s2c list;
    // One record is needed so that a record cell is made and binds its own parts too.
    list.records.resize(1);
    list.records[0].other.rolename = "Rival";
    receive(list);
    for (int i = 0; i < 10 && !mines().m_recordwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mines().m_recordwnd);
    // Gives the grid a few frames to build that cell before the console is searched.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_FALSE(engine::Console::contains("no child")) << "a bound part is missing from a mine layout";
    EXPECT_FALSE(mines().m_recordwnd->gameObject()->findChild("emptyLb")->activeSelf());
}

// A finger on the package's layouts: the overlay's record button asks for the records, a record's
// watch button for its replay, and each window's close button closes it.
TEST_F(RobMineWindowsTest, TheOverlayTheMineAndTheRecordsTakeTheirButtonsTaps) {
    auto* overlay = dynamic_cast<RobMineUIWnd*>(openWnd(WndNameDefine::ROBMINE_UI_WND_NAME));
    ASSERT_TRUE(overlay);
    frame();
    click(overlay->gameObject()->findChild("righttop/recordBtn"));
    EXPECT_NE(logText().find("the fight records request is not sent"), std::string::npos);

    qz_net::seize_record_list_s2c list;
    // Three records with the ids 70 to 72 fill the grid with cells to tap.
    list.records.resize(3);
    for (size_t k = 0; k < list.records.size(); ++k) {
        list.records[k].recordid = 70 + static_cast<int64_t>(k);
        list.records[k].other.rolename = "Rival";
    }
    receive(list);
    for (int i = 0; i < 10 && !mines().m_recordwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mines().m_recordwnd);
    frame();
    engine::GameObject* records = mines().m_recordwnd->gameObject();
    // The cells are copies of one template and share this name, so the path leads to one of them
    // without picking a certain record.
    engine::GameObject* watch = records->findChild("contentnode/contentview/content/RobCell(Clone)/watchBtn");
    ASSERT_TRUE(watch);
    click(watch);
    EXPECT_NE(logText().find("the replay request is not sent"), std::string::npos);
    // For the close button the release is enough. The manager's reference to the window is empty
    // one frame later.
    release(records->findChild("btnClose"));
    frame();
    EXPECT_FALSE(mines().m_recordwnd);

    RobMineWnd* mine = openMine(FOREIGN_MINE);
    ASSERT_TRUE(mine);
    frame();
    release(mine->gameObject()->findChild("node/btnClose"));
    frame();
    EXPECT_FALSE(pw->getWndByname(WndNameDefine::ROBMINE_WND_NAME));
}

// The other player's name is hostile to the markup in three ways: a colour tag, a closing link tag
// and a second link. The finished line may contain just the one link built around it.
TEST_F(RobMineWindowsTest, ARecordNamesTheOtherPlayerInOneLinkThatTheirNameCannotBreak) {
    RobMineRecordVo r;
    r.p_other.roleid = 900;
    r.p_other.rolename = "[ff0000]Mal</a><a href={\"TYPE\":9}>x";
    struct Case {
        int32_t type, result;
        const char* start; // how the line reads, around the robber's link
        const char* end;
    };
    // The result is seen from the player's side, so its meaning turns with the type. For type 1,
    // the player's own attempt, 1 is a successful rob; for type 2, an attack on the player's mine,
    // 0 means the mine was robbed and 1 that it held.
    for (const Case& c : std::vector<Case>{{1, 1, "You robbed ", " and took "},
                                           {1, 0, "You failed to rob ", "."},
                                           {2, 0, "", " robbed your mine and took "},
                                           {2, 1, "", " tried to rob your mine and failed."}}) {
        r.p_type = c.type;
        r.p_result = c.result;
        const std::string line = mineRecordText(r);
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix test. For type 2 the start is empty and passes trivially; there the ending tells
        // the cases apart.
        EXPECT_EQ(line.rfind(c.start, 0), 0u) << line;
        EXPECT_NE(line.find(std::string("</a>") + c.end), std::string::npos) << line;
        // One opening and one closing tag together show that the name neither ended the link early
        // nor began another.
        EXPECT_EQ(count(line, "<a href="), 1u) << line;
        EXPECT_EQ(count(line, "</a>"), 1u) << line;
        // The shown name opens no colour.
        EXPECT_NE(line.find("[[]ff0000]Mal"), std::string::npos) << line;
        // The role id has to be in the line, as the link must lead to a player and not just show a
        // name.
        EXPECT_NE(line.find("900"), std::string::npos) << line;
    }
}

} // namespace
} // namespace kt
