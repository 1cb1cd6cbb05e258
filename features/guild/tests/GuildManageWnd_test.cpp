// The manage window on its shipped layout: offline times at their boundaries, the tabs and the
// application right, the leader's and a member's bottom row, the own row without an action
// button, and the roster and applications as the server changes them.
#include "features/guild/tests/GuildTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "core/PlayerIds.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildMangerWnd.h"
#include "features/player/testing/WindowParts.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_manage_wnd_test {

// The fixture stores this id as the own character's and hands it to PlayerIds, so a member built
// with it is the row the window treats as the player's own.
constexpr int64_t ME = 700;

// A test hands server messages to receive, before or after open brings up the window, and reads
// the result from the window's parts or, through rows, from a list's data. The own character's id
// is set once for all of them, and every test ends with the check for missing layout parts in
// TearDown.
class GuildManageWndTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    // The base set-up runs first, because the lines after it write to the assets and to the global
    // character data. The shipped layout has to be registered before a test calls open, which
    // loads the window by name.
    void SetUp() override {
        GuildTest::SetUp();
        engine::Console::setCapture(true);
        assets->fixtures["Prefabs/UI/Guild/GuildManageWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Guild/GuildManageWnd.prefab");
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, World::AttrValue(ME));
        PlayerIds::joined(RoleId(ME));
    }
    // A part that the window's code binds but the layout lacks is logged as "no child", so this
    // loop makes each test check the layout as well. It reads the captured lines before the base
    // fixture is torn down.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    // Joins guild 70 at the given position and fills the roster before the window opens, so that
    // the first drawing already has its data. The args go to the window unchanged; an int32_t 1
    // asks for the applications tab. The result is null when the opened window is not a
    // GuildMangerWnd, so callers assert on it before use.
    GuildMangerWnd* open(int32_t position, std::vector<qz_net::guild_member_info> members, Args args = {}) {
        joinGuild(70, position);
        qz_net::guild_info_s2c info;
        info.members = std::move(members);
        guild().data().initMemberData(info);
        auto* w = dynamic_cast<GuildMangerWnd*>(openWnd("GuildManageWnd", args));
        frame();
        return w;
    }
    // Reads the ids from the list's data and not from its drawn cells, so rows outside the view
    // count too and the order is that of the data. It serves both tabs, since an item is either a
    // member or an application. A null grid or one without data gives an empty list.
    static std::vector<int64_t> rows(QVGridList* grid) {
        std::vector<int64_t> ids;
        if (const GridDataList* d = grid ? grid->getDatas() : nullptr) {
            for (const auto& item : *d) {
                if (auto m = item.as<GuildMemberInfoVo>()) {
                    ids.push_back(m->p_roleid);
                } else if (auto a = item.as<GuildApplyInfoVo>()) {
                    ids.push_back(a->p_roleid);
                }
            }
        }
        return ids;
    }
};

// The leader caption puts the colon first in Arabic, and the leader's name follows the caption.
TEST_F(GuildManageWndTest, TheLeaderCaptionByLanguage) {
    // The language belongs to a global instance, so the value found here is put back after the
    // loop for the tests that follow.
    const ELanguage before = GameLanguageManager::Instance().Lan();
    for (ELanguage lan : {ELanguage::EN, ELanguage::AR}) {
        GameLanguageManager::Instance().setLan(lan);
        GuildMangerWnd* w = open(1, {testing::guildMember(ME, 1)});
        ASSERT_TRUE(w);
        auto* caption = w->gameObject()->findChild("left/leaderstrLb")->GetComponent<engine::ui::UILabel>();
        EXPECT_EQ(caption->text(), lan == ELanguage::AR ? ":Leader" : "Leader:");
        // Closing the window and running a frame lets the next round open it again under its own
        // language.
        Global::use<PopWindowManager>().hide("GuildManageWnd", {});
        frame();
    }
    GameLanguageManager::Instance().setLan(before);
}

TEST_F(GuildManageWndTest, OfflineTimesAtTheirBoundaries) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Each unit rounds down and gives way to the next exactly at its full size: 3599 seconds are
    // 59 whole minutes, 3600 are 1 hour, and 86399 are still 23 hours.
    const Case cases[] = {
        {59, "0 min ago"}, {60, "1 min ago"},   {3599, "59 min ago"},
        {3600, "1 h ago"}, {86399, "23 h ago"}, {86400, "1 d ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(guildOfflineText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(GuildManageWndTest, RosterRowsAndTheBottomRowByPosition) {
    auto away = testing::guildMember(20, 6);
    away.offline_time = 3600;
    // Member 20 comes before member 10 in the message, so the expected order ME, 10, 20 can only
    // come from sorting: position 1 first, then the two at position 6 by role id.
    GuildMangerWnd* w = open(1, {testing::guildMember(ME, 1), away, testing::guildMember(10, 6)});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), 0);
    QVGridList* grid = w->memberPanel()->grid();
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{ME, 10, 20})) << "positions first, then role ids";
    // Both row objects are looked up once and kept. The position label read through theirs after
    // the promotion therefore shows that the push changed the existing row.
    engine::GameObject* mine = grid->GetCellById(GridDataId(ME))->gameObject();
    engine::GameObject* theirs = grid->GetCellById(GridDataId(int64_t{20}))->gameObject();
    EXPECT_FALSE(shown(mine, "actionbtn"));
    EXPECT_TRUE(shown(theirs, "actionbtn"));
    EXPECT_TRUE(shown(mine, "online"));
    EXPECT_TRUE(shown(theirs, "offline"));
    EXPECT_EQ(text(theirs, "offline/timeLb"), "1 h ago");
    EXPECT_EQ(text(theirs, "positionLb"), "Member");
    EXPECT_TRUE(shown(w->gameObject(), "bottom/passwordbtn"));
    EXPECT_EQ(text(w->gameObject(), "bottom/quitbtn/btnLb"), "Disband");

    // A promotion keeps the row's place; a newcomer redraws the roster in order; a leaver's row goes.
    qz_net::guild_update_member_position_s2c up;
    qz_net::guild_mpos pos;
    pos.roleid = 20;
    pos.position = 2;
    up.pos_list = {pos};
    receive(up);
    EXPECT_EQ(text(theirs, "positionLb"), "Second");
    // Role 20 now holds position 2 and would sort ahead of role 10 at position 6. The unchanged
    // order shows that a position push does not sort the list again.
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{ME, 10, 20}));
    qz_net::guild_info_add_member_s2c add;
    add.member = testing::guildMember(5, 6);
    receive(add);
    // The newcomer triggers the sort, which also picks up the earlier promotion: position 1 is ME,
    // position 2 is role 20, and roles 5 and 10 share position 6 and go by id.
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{ME, 20, 5, 10}));
    qz_net::guild_delete_member_data_s2c del;
    del.roleid = 5;
    receive(del);
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{ME, 20, 10}));
}

TEST_F(GuildManageWndTest, TheApplicationsTabNeedsTheRight) {
    // A member without the right asked for the applications: the tip, and the roster stays.
    GuildMangerWnd* w = open(6, {testing::guildMember(ME, 6)}, Args{int32_t{1}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(tipQueued("Your position cannot handle join requests."));
    EXPECT_FALSE(shown(w->gameObject(), "bottom/passwordbtn"));
    EXPECT_EQ(text(w->gameObject(), "bottom/quitbtn/btnLb"), "Leave");
    EXPECT_FALSE(shown(w->gameObject(), "right/apply"));
}

TEST_F(GuildManageWndTest, ApplicationsByTimeThenRoleAndTheirRemoval) {
    qz_net::guild_apply_list_s2c list;
    // Role 7 applied at time 10 and leads. Roles 9 and 4 share time 50, so the lower id decides,
    // although 9 came first in the message.
    for (auto [id, at] : {std::pair<int64_t, int32_t>{9, 50}, {4, 50}, {7, 10}}) {
        qz_net::guild_apply_data a;
        a.roleid = id;
        a.apply_time = at;
        list.be_apply_list.push_back(a);
    }
    receive(list);
    GuildMangerWnd* w = open(1, {testing::guildMember(ME, 1)}, Args{int32_t{1}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), 1);
    EXPECT_TRUE(shown(w->gameObject(), "right/apply"));
    QVGridList* grid = w->applyPanel()->grid();
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{7, 4, 9}));
    qz_net::guild_delete_apply_data_s2c del;
    del.roleid = 42;
    receive(del);
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{7, 4, 9})) << "an id not shown changes nothing";
    del.roleid = 4;
    receive(del);
    EXPECT_EQ(rows(grid), (std::vector<int64_t>{7, 9}));
}

// The roster and the applications show their rows inside their views, as the lists place them,
// down to the last row the drag brings in; an application's approve and decline each take the
// taps over their whole button, so a tap beside the middle of one never answers with the other.
TEST_F(GuildManageWndTest, RosterAndApplicationRowsLieInsideTheirViewsAndTheirButtonsApart) {
    std::vector<qz_net::guild_member_info> members = {testing::guildMember(ME, 1)};
    qz_net::guild_apply_list_s2c list;
    // One loop builds five members and five applications, with ids 101 to 105 for the latter so
    // that the two never share an id. The long names and large numbers put the layout under
    // strain, and the offline times run from 90000 seconds, 1 day, to 450000, 5 days.
    for (int64_t id = 1; id <= 5; ++id) {
        auto m = testing::guildMember(id, 6);
        m.role.rolename = "Bartholomew" + std::to_string(id);
        m.role.rolelevel = 99;
        m.fightforce = 987654321;
        m.offline_time = static_cast<int32_t>(id * 90000);
        members.push_back(m);
        qz_net::guild_apply_data a;
        a.roleid = 100 + id;
        a.role.roleid = 100 + id;
        a.role.rolename = m.role.rolename;
        a.fightforce = 987654321;
        a.apply_time = static_cast<int32_t>(id);
        list.be_apply_list.push_back(a);
    }
    receive(list);
    GuildMangerWnd* w = open(1, members, Args{int32_t{1}});
    ASSERT_TRUE(w);
    frame();
    QVGridList* grid = w->applyPanel()->grid();
    for (const std::string& fault : testing::rowsPastTheirReach(grid)) {
        ADD_FAILURE() << "applications: " << fault;
    }
    // Application 101 has the lowest apply_time and so heads the list, in view without a drag.
    engine::GameObject* row = grid->GetCellById(GridDataId(int64_t{101}))->gameObject();
    for (const char* button : {"agreebtn", "refusebtn"}) {
        for (const std::string& miss : testing::tapsMissingAcross(row->findChild(button))) {
            ADD_FAILURE() << button << " " << miss;
        }
    }
    // The counts are totals for the test, so both requests are checked after each tap: the tap on
    // decline must raise its own count to 1 and leave the accept count at 1.
    click(row->findChild("agreebtn"));
    EXPECT_EQ(sendsOf("guild_accept_apply_c2s"), 1u);
    EXPECT_EQ(sendsOf("guild_refuse_apply_c2s"), 0u);
    click(row->findChild("refusebtn"));
    EXPECT_EQ(sendsOf("guild_refuse_apply_c2s"), 1u);
    EXPECT_EQ(sendsOf("guild_accept_apply_c2s"), 1u);

    // The window was opened on the applications, so the roster is measured only after a tap on its
    // tab and a frame to lay it out.
    click(w->gameObject()->findChild("right/memberbtn"));
    frame();
    for (const std::string& fault : testing::rowsPastTheirReach(w->memberPanel()->grid())) {
        ADD_FAILURE() << "roster: " << fault;
    }
}

} // namespace guild_manage_wnd_test
} // namespace kt
