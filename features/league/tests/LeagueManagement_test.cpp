// The league management window on its shipped layouts: the tabs that ask for their list once, the
// application red dot, the information panel, the member list with its sorts and pushes, the
// application tab, the log days and texts, and the member action and appointment windows.
#include "features/league/tests/LeagueTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "defs/LeagueDefine.h"
#include "engine/Console.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/league/LeagueActionWnd.h"
#include "features/league/LeagueDialogs.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueManagerWnd.h"
#include "protocol/league_admin.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace kt {
namespace league_management_test {

constexpr int32_t MAY_2_NOON = 1714651200; // 2024-05-02 12:00 UTC
// Both stamps lie at noon so that the few minutes the tests subtract, 180 seconds at most, stay on
// the same calendar day.
constexpr int32_t MAY_1_NOON = MAY_2_NOON - 86400;

// Builds a member record whose id fills both the outer roleid and the nested role's one, with a
// name derived from it, so id 8 is "M8". The defaults give a level 10 member with an offline time
// of 0, which the member row shows as online.
qz_net::league_member_info memberRec(int64_t id, int32_t position, int32_t level = 10, int64_t fight = 100,
                                     int32_t battles = 0, int32_t offline = 0) {
    qz_net::league_member_info m;
    m.roleid = id;
    m.role.roleid = id;
    m.role.rolename = "M" + std::to_string(id);
    m.role.rolelevel = level;
    m.position = position;
    m.fightforce = fight;
    m.battle_times = battles;
    m.offline_time = offline;
    return m;
}

// Builds a log record. Type 1 is what the member sub-tab of the log panel takes, while type 2
// marks a battle log.
qz_net::league_log logRec(int32_t ts, uint8_t type = 1, uint16_t subtype = 3, std::vector<std::string> args = {}) {
    qz_net::league_log l;
    l.type = type;
    l.subtype = subtype;
    l.timestamp = ts;
    // An empty list is replaced by one role's three arguments, so a log built here has at least
    // one argument. A test that wants a short list has to pass a non-empty one, such as {"x"}.
    l.args = args.empty() ? std::vector<std::string>{"5", "Ann", "0"} : std::move(args);
    return l;
}

class LeagueManagementTest : public testing::LeagueLayoutTest {
protected:
    void SetUp() override {
        LeagueLayoutTest::SetUp();
        useShippedLayouts();
        joinCampOne();
    }
    // Joins league 5 in the given position and lets the server's entry reply open the window. The
    // result is null if the window does not come up, so callers assert on it first. The pointer is
    // borrowed and must not be used after the window's close button has been released.
    LeagueManagerWnd* openManager(int32_t position = 1) {
        joinLeague(5, position);
        receive(qz_net::league_enter_ok_s2c{});
        // The window may take some frames to appear. The limit of ten turns one that stays away
        // into a null result instead of an endless loop.
        for (int i = 0; i < 10 && !league().m_managerwnd; ++i) {
            frame();
        }
        frame();
        return league().m_managerwnd.get();
    }
    // Tabs count from 0 but their button nodes from 1, so tab 3, the log, is "btn4". The order is
    // information, members, applications, log.
    void chooseTab(LeagueManagerWnd& w, int tab) {
        click(w.gameObject()->findChild("toppanel/lefttag/btn" + std::to_string(tab + 1)));
    }
    // Fills the member tab as the server would. Choosing the tab first makes the window wait for
    // the list, the reply then fills it and brings the tab forward, and the extra frame lets the
    // grid settle before a test looks at its cells.
    LeagueManagerMemberPanel* showMembers(LeagueManagerWnd& w, std::vector<qz_net::league_member_info> members) {
        chooseTab(w, 1);
        qz_net::league_info_s2c info;
        info.members = std::move(members);
        receive(info);
        frame();
        return w.memberPanel();
    }
    // Reads the ids from the grid's data, in display order, and not from its cells, so rows
    // scrolled out of view count too. A null grid or one without data gives an empty list.
    static std::vector<int64_t> shownIds(QVGridList* grid) {
        std::vector<int64_t> ids;
        if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
            for (const auto& d : *data) {
                if (auto m = d.as<LeagueMemberInfoVo>()) {
                    // The same helper serves the member and the application grid, whose entries
                    // have different types. An entry of neither type is skipped.
                    ids.push_back(m->p_roleid);
                } else if (auto a = d.as<LeagueApplyInfoVo>()) {
                    ids.push_back(a->p_roleid);
                }
            }
        }
        return ids;
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        // A missing node or label gives a text of its own, so a wrong path cannot pass for a label
        // that is empty.
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(LeagueManagementTest, AListTabAsksForItsListOnceAndSwitchesWhenTheReplyArrives) {
    LeagueManagerWnd* w = openManager();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueInfo);

    // The first choice of a list tab sends the query and leaves the shown tab alone. The counts
    // from sends add up over the whole test, so later checks compare against the running total.
    chooseTab(*w, 1);
    EXPECT_EQ(sends("league_query_info_c2s"), 1);
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueInfo) << "the shown tab stays until the reply";
    chooseTab(*w, 3);
    EXPECT_EQ(sends("league_query_log_c2s"), 1);
    chooseTab(*w, 0);
    // The sum is still the two queries from before, one for the members and one for the log, so
    // going back to the information tab sent neither of them again.
    EXPECT_EQ(sends("league_query_info_c2s") + sends("league_query_log_c2s"), 2) << "the information needs nothing";

    // Each reply switches to its own tab, in the order of arrival.
    receive(qz_net::league_log_list_s2c{});
    // The log was asked for second but is answered first. The window follows the arrival of
    // replies and not the order of the clicks, even though the last click was on the information
    // tab.
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueLog);
    receive(qz_net::league_info_s2c{});
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueMember);

    // Both lists are now held by the window, so these clicks switch at once without a reply
    // between them.
    chooseTab(*w, 3);
    chooseTab(*w, 1);
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueMember);
    EXPECT_EQ(sends("league_query_info_c2s"), 1) << "a kept reply is not asked for again";
    EXPECT_EQ(sends("league_query_log_c2s"), 1);

    // A new window asks again.
    release(w->gameObject()->findChild("toppanel/btnClose"));
    frame();
    ASSERT_FALSE(league().m_managerwnd);
    receive(qz_net::league_log_list_s2c{}); // arrives with no window: nothing happens
    w = openManager();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), LeagueManagerWnd::LeagueInfo);
    chooseTab(*w, 3);
    // The total goes from 1 to 2: the kept reply belonged to the closed window, and the one that
    // came while no window was open was not stored for the next.
    EXPECT_EQ(sends("league_query_log_c2s"), 2);
}

TEST_F(LeagueManagementTest, TheApplicationTabsRedDotFollowsThePendingCount) {
    LeagueManagerWnd* w = openManager();
    ASSERT_TRUE(w && w->applyTip());
    EXPECT_FALSE(w->applyTip()->activeSelf());
    // The dot starts hidden because no count has arrived yet. A count of 2 shows it and a count of
    // 0 hides it again, without the application tab being opened.
    qz_net::league_be_applied_count_update_s2c count;
    count.be_applied_count = 2;
    receive(count);
    EXPECT_TRUE(w->applyTip()->activeSelf());
    count.be_applied_count = 0;
    receive(count);
    EXPECT_FALSE(w->applyTip()->activeSelf());
}

TEST_F(LeagueManagementTest, TheInformationPanelShowsTheOwnLeagueAndTheControlsOfItsRights) {
    // Position 3 gets a single right that position 1 lacks, and position 1 gets eight others.
    // Moving the player from 3 to 1 later must therefore bring out controls that were hidden at
    // first.
    tables.feed(R"({"league_pos_proto": {
        "1": {"namekey": "LEAGUE_POS_1", "max_limit": 1, "authority": [1, 2, 3, 5, 6, 8, 9, 10], "order": 1},
        "3": {"namekey": "LEAGUE_POS_3", "max_limit": 50, "authority": [4], "order": 3}}})");
    LeagueManagerWnd* w = openManager(3);
    ASSERT_TRUE(w && w->infoPanel());
    engine::GameObject* info = w->infoPanel()->gameObject();
    EXPECT_EQ(text(info, "infonode/rank/infoLb"), "Unranked");
    EXPECT_EQ(text(info, "infonode/member/infoLb"), "(0/30)");
    EXPECT_EQ(w->infoPanel()->noticeInput()->value(), "");
    EXPECT_EQ(w->infoPanel()->noticeInput()->defaultText(), "Write a notice for your members");
    // The collider is what lets the input take a click. The pointer is kept so that the same
    // component can be checked again after the position push.
    auto* noticeCollider = info->findChild("declarationnode/noticeInput")->GetComponent<engine::ui::BoxCollider>();
    ASSERT_TRUE(noticeCollider);
    EXPECT_FALSE(noticeCollider->enabled()) << "a member without the notice right cannot focus it";
    EXPECT_FALSE(info->findChild("declarationnode/writeBtn")->activeSelf());
    EXPECT_FALSE(info->findChild("passwordBtn")->activeSelf());
    EXPECT_TRUE(info->findChild("checkBtn")->activeSelf()) << "the ranking is everyone's";

    // Pushes: the member count waits for the next showing; a rank, a leader title and a
    // position refresh at once.
    qz_net::league_update_info_s2c up;
    // In this push key 3005 carries the member count 23, key 3009 the rank 4 and key 3003 the
    // player's new position 1. They travel together, so the checks below can tell which of them
    // refresh the panel at once.
    up.keyvalues = {qz_net::kvobject(3005, qz_net::KvValue(int32_t{23})),
                    qz_net::kvobject(3009, qz_net::KvValue(int32_t{4})),
                    qz_net::kvobject(3003, qz_net::KvValue(int32_t{1}))};
    receive(up);
    EXPECT_EQ(text(info, "infonode/member/infoLb"), "(0/30)");
    EXPECT_EQ(text(info, "infonode/rank/infoLb"), "4");
    EXPECT_TRUE(noticeCollider->enabled());
    EXPECT_TRUE(info->findChild("passwordBtn")->activeSelf());
    // Choosing the tab that is already shown counts as a new showing, and this is when the count
    // of 23 reaches the label. The limit of 30 is unaffected by the push.
    chooseTab(*w, 0);
    EXPECT_EQ(text(info, "infonode/member/infoLb"), "(23/30)");

    // An empty or markup-only notice is not sent and the current one comes back.
    w->infoPanel()->noticeInput()->setValue("[ff0000][-]");
    w->infoPanel()->OnSubmit();
    EXPECT_EQ(sends("league_modify_notice_c2s"), 0);
    EXPECT_EQ(w->infoPanel()->noticeInput()->value(), "");
    w->infoPanel()->noticeInput()->setValue("Hold the bridge");
    w->infoPanel()->OnSubmit();
    EXPECT_EQ(sends("league_modify_notice_c2s"), 1);
}

// Unlike its neighbours, this test sends through a real session to the peer and reads the bytes
// back, because a count of sent requests would not show which letters went out.
TEST_F(LeagueManagementTest, AnArabicNoticeReachesTheServerAsTyped) {
    testing::PeerSession session;
    // Tears the session down on every way out of the test, including the early return of a failed
    // ASSERT. It is declared after the session and so is destroyed before it, while the reference
    // is still valid.
    struct Down {
        testing::PeerSession& s;
        ~Down() { s.tearDown(); }
    } down{session};
    session.wire(scheduler->gameObject());
    ASSERT_TRUE(session.startPeer());
    LeagueManagerWnd* w = openManager();
    ASSERT_TRUE(w && w->infoPanel() && w->infoPanel()->noticeInput());
    // "Hold the bridge" in Arabic letters; shaping would send presentation forms in visual order.
    const std::string notice = "\u0627\u062D\u0645\u0648\u0627 \u0627\u0644\u062C\u0633\u0631";
    // The bold tags give the stripping something to remove, so the check covers both the markup
    // and the letters.
    w->infoPanel()->noticeInput()->setValue("[b]" + notice + "[/b]");
    w->infoPanel()->OnSubmit();
    std::vector<std::string> sent;
    // The request needs real time to reach the peer, so frames are run until the condition below
    // holds.
    ASSERT_TRUE(testing::PeerSession::runRealTime(
        [this](double ms) { frame(ms); },
        [&] {
            // Each poll scans the peer's whole request list from the start. Without clearing, a
            // notice found in one poll would be counted again in the next.
            sent.clear();
            for (const auto& rq : session.peer->requests()) {
                // A request may carry several messages, with ids and packets in matching places.
                // Stopping at the shorter of the two lists keeps both lookups in range.
                for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
                    qz_net::league_modify_notice_c2s m;
                    // Decoding starts after the first three bytes, which come before the message's
                    // own fields.
                    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(rq.packets[i]).subspan(3));
                    // The id is compared first, so decode is not tried on messages of another
                    // kind.
                    if (rq.ids[i] == qz_net::league_modify_notice_c2s::MSG_ID && m.decode(ps)) {
                        sent.push_back(m.notice);
                    }
                }
            }
            return !sent.empty();
        }));
    // Comparing with a list of one also shows that the notice had been sent once, not twice, by
    // the time it was found.
    EXPECT_EQ(sent, std::vector<std::string>{notice}) << "markup stripped, the letters as typed";
}

TEST_F(LeagueManagementTest, MemberOrdersAreTotalAndReversible) {
    // The four members are made so that each sort key has a tie to break: two share level 20, two
    // a fight value of 500, two three battles and two an offline time of 90.
    LeagueMemberList members;
    // id, position, level, fight, battles, offline
    for (auto m : {memberRec(4, 3, 20, 500, 1, 90), memberRec(2, 2, 20, 700, 3, 0), memberRec(9, 1, 5, 500, 3, 7200),
                   memberRec(3, 4, 30, 100, 0, 90)}) {
        members.push_back(std::make_shared<LeagueMemberInfoVo>(m));
    }
    auto ids = [](const LeagueMemberList& l) {
        std::vector<int64_t> out;
        for (const auto& m : l) {
            out.push_back(m->p_roleid);
        }
        return out;
    };
    // The flag normal selects a column's own direction. False gives the exact reverse, ties
    // included, as the two rows for key 2 show.
    struct Case {
        int32_t key;
        bool normal;
        std::vector<int64_t> order;
    };
    // Ids 2 and 3 hold positions 2 and 4, which share order 2, so key 2 puts id 3 before id 2. The
    // other keys break ties the opposite way: at level 20, id 2 comes before id 4. For key 5 the
    // times are 0, 90, 90 and 7200, giving 2, 3, 4, 9. Key 7 leaves the order in which the members
    // were added.
    const Case cases[] = {
        {2, true, {9, 3, 2, 4}}, // position order, 2 and 4 share order 2 (the higher id first)
        {2, false, {4, 2, 3, 9}}, {1, true, {3, 2, 4, 9}}, // level, ties by id
        {3, true, {2, 4, 9, 3}},                           // fight, 4 and 9 tie
        {4, true, {2, 9, 4, 3}},                           // contribution
        {5, true, {2, 3, 4, 9}},                           // offline time, online first
        {7, false, {4, 2, 9, 3}},                          // no such key: as it stands
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(orderMembers(members, c.key, c.normal)), c.order) << "key " << c.key << " normal " << c.normal;
    }
}

TEST_F(LeagueManagementTest, TheMemberHeaderChoosesTheSortAndThePushesKeepTheList) {
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w);
    LeagueManagerMemberPanel* panel =
        showMembers(*w, {memberRec(77, 1), memberRec(8, 3, 40), memberRec(6, 2, 10), memberRec(5, 3, 50, 100, 0, 90)});
    ASSERT_TRUE(panel && panel->grid() && panel->header());
    // The first showing sorts by position: 77 holds position 1 and 6 holds position 2, and of the
    // two in position 3 the higher id, 8, comes before 5. The arrow's angle of -90 marks the
    // normal direction and 90 the reversed one.
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{77, 6, 8, 5}));
    EXPECT_FLOAT_EQ(panel->header()->arrow(2)->transform()->localEulerAngles().z, -90.0f);
    EXPECT_TRUE(panel->gameObject()->findChild("disbandBtn")->activeSelf()) << "the chief may disband";

    engine::GameObject* title = panel->gameObject()->findChild("titlepos")->child(0);
    // Position is already the sort column, so clicking its heading turns the order round instead
    // of choosing it anew.
    click(title->findChild("position"));
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{5, 8, 6, 77}));
    EXPECT_FLOAT_EQ(panel->header()->arrow(2)->transform()->localEulerAngles().z, 90.0f);
    // A different heading becomes the sort column in its normal direction, although the last one
    // was reversed. Levels 50, 40, 10 and 10 give 5, 8, 6, 77, with the lower id first in the tie.
    click(title->findChild("level"));
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{5, 8, 6, 77}));
    // The level order happens to equal the reversed position order, so the ids alone cannot prove
    // that the column changed. The direction flag and the hidden position arrow do.
    EXPECT_TRUE(panel->header()->normalOrder());
    EXPECT_FALSE(panel->header()->arrow(2)->gameObject()->activeSelf());

    // A new member stands last until the next sort; a position change sorts again by the chosen
    // column; a removal takes the row away.
    qz_net::league_add_memeber_s2c added;
    // Level 99 is the highest in the list, so the newcomer standing last shows that no sort has
    // run, and its jump to the front after the next push shows that one has.
    added.member = memberRec(12, 3, 99);
    receive(added);
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{5, 8, 6, 77, 12}));
    qz_net::league_update_member_position_s2c moved;
    moved.pos_list = {qz_net::league_mpos{}};
    moved.pos_list[0].roleid = 8;
    moved.pos_list[0].position = 2;
    receive(moved);
    // The push changes a position, but the sort it sets off still goes by level: 99, 50, 40, 10,
    // 10.
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{12, 5, 8, 6, 77}));
    // The panel's member list is not in the order of the grid, whose second row is id 5 in
    // position 3. Look a member up by id rather than by its row number.
    EXPECT_EQ(panel->members()[1]->p_position, 2);
    qz_net::league_delete_member_data_s2c gone;
    gone.roleid = 5;
    receive(gone);
    // No member has id 404, so this second removal must leave the list as it is.
    gone.roleid = 404;
    receive(gone);
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{12, 8, 6, 77}));

    // The first filling's list stays: showing the tab again sorts by position again.
    chooseTab(*w, 0);
    chooseTab(*w, 1);
    // The pushes have changed the kept list itself: 5 stays away, 12 is still there, and 8 now
    // shares position 2 with 6 and goes before it as the higher id. The level sort chosen earlier
    // is not remembered.
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{77, 8, 6, 12}));
}

TEST_F(LeagueManagementTest, AMemberRowShowsTheOnlineStateAndOpensActionsOnOthersOnly) {
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w);
    // This member's name starts with a colour tag, and its offline time of 7200 makes its row
    // differ from the player's own, which is online.
    qz_net::league_member_info marked = memberRec(8, 3, 10, 100, 0, 7200);
    marked.role.rolename = "[ff0000]M8";
    LeagueManagerMemberPanel* panel = showMembers(*w, {memberRec(77, 1), marked});
    ASSERT_TRUE(panel);
    // Id 77 is the player. The cast gives null when the grid has built no cell for the id, hence
    // the assertion on both pointers.
    auto* own = dynamic_cast<LeagueNewMemberCell*>(panel->grid()->GetCellById(GridDataId(int64_t{77})));
    auto* other = dynamic_cast<LeagueNewMemberCell*>(panel->grid()->GetCellById(GridDataId(int64_t{8})));
    ASSERT_TRUE(own && other);
    EXPECT_EQ(text(other->gameObject(), "rolenameLb"), engine::ui::text::escapeMarkup("[ff0000]M8"))
        << "another player's name is never read as markup";
    // Without this check the one above would also pass if escapeMarkup handed the name back
    // unchanged.
    EXPECT_NE(text(other->gameObject(), "rolenameLb"), "[ff0000]M8");
    EXPECT_TRUE(own->gameObject()->findChild("onlineLb")->activeSelf());
    EXPECT_FALSE(own->gameObject()->findChild("unonlineLb")->activeSelf());
    EXPECT_FALSE(other->gameObject()->findChild("onlineLb")->activeSelf());
    EXPECT_EQ(text(other->gameObject(), "positionLb"), "Member");

    click(own->gameObject()->findChild("bgsp_un"));
    frame();
    EXPECT_FALSE(league().m_actionwnd) << "no actions on oneself";
    click(other->gameObject()->findChild("bgsp_un"));
    for (int i = 0; i < 10 && !league().m_actionwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(league().m_actionwnd);
}

TEST_F(LeagueManagementTest, TheActionWindowShowsTheActionsOfTheRightsOverTheMember) {
    // Position 2 (order 2) over a member of position 4 (also order 2): neither right holds.
    joinLeague(5, 2);
    auto peer = std::make_shared<LeagueMemberInfoVo>(memberRec(8, 4));
    auto* w = dynamic_cast<LeagueActionWnd*>(openWnd(WndNameDefine::LEAGUE_ACTION_WND, Args{peer}));
    ASSERT_TRUE(w);
    // The two actions that need a right over the member react differently when it is lacking: the
    // appointment is hidden, while the removal stays visible but disabled.
    EXPECT_FALSE(w->action(LeagueActionWnd::Appoint)->activeSelf());
    EXPECT_FALSE(w->action(LeagueActionWnd::Kick)->GetComponent<engine::ui::UIButton>()->isEnabled());
    EXPECT_TRUE(w->action(LeagueActionWnd::Kick)->activeSelf()) << "a disabled button stays in view";
    // With the appointment hidden the remaining buttons close up. They start at y 0 and go down by
    // 140 for each one: 0, -140, -280.
    EXPECT_FLOAT_EQ(w->action(LeagueActionWnd::AddFriend)->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(w->action(LeagueActionWnd::Chat)->transform()->localPosition().y, -140.0f);
    EXPECT_FLOAT_EQ(w->action(LeagueActionWnd::Kick)->transform()->localPosition().y, -280.0f);
    release(w->gameObject()->findChild("btnClose"));
    frame();

    // The chief over a member: every action, from y 50 down.
    joinLeague(5, 1);
    auto member = std::make_shared<LeagueMemberInfoVo>(memberRec(8, 3));
    w = dynamic_cast<LeagueActionWnd*>(openWnd(WndNameDefine::LEAGUE_ACTION_WND, Args{member}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->action(LeagueActionWnd::Appoint)->activeSelf());
    EXPECT_TRUE(w->action(LeagueActionWnd::Kick)->GetComponent<engine::ui::UIButton>()->isEnabled());
    EXPECT_FLOAT_EQ(w->action(LeagueActionWnd::Appoint)->transform()->localPosition().y, 50.0f);
    // Four buttons are in view now. Three steps of 140 down from 50 end at -370.
    EXPECT_FLOAT_EQ(w->action(LeagueActionWnd::Kick)->transform()->localPosition().y, -370.0f);
    // The click only asks the server for the free places. The appointment window comes up with the
    // reply, as the next test shows.
    click(w->action(LeagueActionWnd::Appoint));
    EXPECT_EQ(sends("league_query_position_left_c2s"), 1);
}

TEST_F(LeagueManagementTest, TheAppointListHoldsThePositionsBelowThePlayersOwn) {
    std::vector<LeagueLeftPositionVo> left;
    // The places are given out of order on purpose, so the results show the sorting of appointList
    // and not the order of arrival. Positions 1 and 4 have no place left.
    for (auto [p, n] : {std::pair{3, 40}, {1, 0}, {4, 0}, {2, 1}}) {
        qz_net::league_pos_left l;
        l.position = p;
        l.left_count = n;
        left.emplace_back(l);
    }
    auto positions = [&](int32_t own) {
        std::vector<int32_t> out;
        for (const auto& p : LeagueAppointWnd::appointList(left, own)) {
            out.push_back(p.p_position);
        }
        return out;
    };
    // The positions have the orders 1, 2, 2 and 3, and within order 2 the higher position, 4,
    // comes first. The chief's own position is in the list because choosing it stands for handing
    // over the leadership.
    EXPECT_EQ(positions(1), (std::vector<int32_t>{1, 4, 2, 3})) << "the chief gives every place, full ones too";
    EXPECT_EQ(positions(2), (std::vector<int32_t>{3})) << "an equal order is not below";
    EXPECT_EQ(positions(3), (std::vector<int32_t>{}));

    // Choosing the chief's place asks for the transfer instead of appointing.
    joinLeague(5, 1);
    qz_net::league_position_left_s2c msg;
    // Id 8 is the member the places are offered for. The window is opened by this message, without
    // the action window having been used.
    msg.roleid = 8;
    msg.left_list = {qz_net::league_pos_left{}, qz_net::league_pos_left{}};
    msg.left_list[0].position = 1;
    msg.left_list[1].position = 3;
    msg.left_list[1].left_count = 5;
    receive(msg);
    for (int i = 0; i < 10 && !league().m_appointwnd; ++i) {
        frame();
    }
    LeagueAppointWnd* w = league().m_appointwnd.get();
    ASSERT_TRUE(w && w->grid());
    // Cells of this grid are found by position, not by role id.
    auto* cell = w->grid()->GetCellById(GridDataId(int64_t{3}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->gameObject(), "leftLb"), "Places left: 5");
    click(cell->gameObject()->findChild("btn"));
    EXPECT_EQ(sends("league_appoint_c2s"), 1);
    // The choice is made by a direct call. The total staying at 1 shows that the chief's position
    // took the other path and sent no appointment.
    w->onChoosePosition(1);
    EXPECT_EQ(sends("league_appoint_c2s"), 1);
}

TEST_F(LeagueManagementTest, TheApplicationTabKeepsItsDataAndDropsARowOnlyWhenTheServerSays) {
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w);
    // A removal before the tab was ever filled changes nothing.
    qz_net::league_delete_apply_data_s2c early;
    // The id is the same as that of an applicant listed later. If the early removal were
    // remembered, row 31 would be missing from the list checked below.
    early.roleid = 31;
    receive(early);

    // The query has to go out before the reply is fed in, and it is the single one that the count
    // near the end of the test allows.
    chooseTab(*w, 2);
    qz_net::league_apply_list_s2c list;
    for (int64_t id : {31, 32}) {
        qz_net::league_apply_data a;
        a.roleid = id;
        a.role.roleid = id;
        a.role.rolename = "A" + std::to_string(id);
        a.fightforce = 4000;
        list.be_apply_list.push_back(a);
    }
    receive(list);
    frame();
    LeagueManagerApplyPanel* panel = w->applyPanel();
    ASSERT_TRUE(panel && panel->memberPanel() && panel->memberPanel()->grid());
    QVGridList* grid = panel->memberPanel()->grid();
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{31, 32}));
    EXPECT_FALSE(panel->memberPanel()->emptyTip()->activeSelf());
    auto* cell = dynamic_cast<LeagueApplyMemberCell*>(grid->GetCellById(GridDataId(int64_t{31})));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isFilled());
    EXPECT_EQ(text(cell->gameObject(), "rolenameLb"), "A31");

    click(cell->gameObject()->findChild("agreeBtn"));
    EXPECT_EQ(sends("league_accept_apply_c2s"), 1);
    // Accepting sends a request but leaves the row alone, so an applicant does not vanish if the
    // server refuses. The row goes with the server's removal message.
    EXPECT_EQ(shownIds(grid).size(), 2u) << "the row waits for the server";
    qz_net::league_delete_apply_data_s2c gone;
    gone.roleid = 31;
    receive(gone);
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{32}));

    // Showing the tab again takes the kept data, minus the removed one, without asking.
    chooseTab(*w, 0);
    chooseTab(*w, 2);
    EXPECT_EQ(sends("league_query_apply_list_c2s"), 1);
    // The removal reached the kept data as well as the visible grid. Otherwise row 31 would come
    // back when the tab is shown again.
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{32}));

    // The invitation sub-tab without a gathering shows only its empty text.
    click(panel->gameObject()->findChild("tag/battleBtn"));
    ASSERT_TRUE(panel->leaguePanel());
    engine::GameObject* battle = panel->leaguePanel()->gameObject();
    EXPECT_TRUE(battle->activeSelf());
    EXPECT_TRUE(battle->findChild("emptytipLb")->activeSelf());
    EXPECT_FALSE(battle->findChild("goBtn")->activeSelf());
}

// A group ends when the day changes from one log to the next, so a day can occur twice. In the
// second case the stamps fall on May 2, 1 and 2 and give three groups of one row, not two groups.
TEST_F(LeagueManagementTest, LogsGroupIntoDaysOfConsecutiveLogsOnly) {
    qz_net::league_log_list_s2c msg;
    struct Case {
        std::vector<int32_t> stamps;
        std::vector<std::pair<int32_t, size_t>> days; // day of May, rows
    };
    const Case cases[] = {
        {{MAY_2_NOON, MAY_2_NOON - 60, MAY_2_NOON - 120, MAY_1_NOON, MAY_1_NOON - 60}, {{2, 3}, {1, 2}}},
        {{MAY_2_NOON, MAY_1_NOON, MAY_2_NOON - 60}, {{2, 1}, {1, 1}, {2, 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The message is reused from case to case, so logs of the previous case would otherwise be
        // grouped along with the new ones.
        msg.logs.clear();
        for (int32_t ts : c.stamps) {
            msg.logs.push_back(logRec(ts));
            // The first case thus has ten logs, of which the five of type 1 count. If the others
            // ended a group, its three rows on May 2 would fall apart into three days.
            msg.logs.push_back(logRec(ts, 2, 1)); // a battle log between: another type, no break
        }
        std::vector<std::pair<int32_t, size_t>> got;
        for (const auto& d : LeagueManagerLogPanel::organizationData(&msg, 1)) {
            EXPECT_EQ(d->p_month, 5);
            got.emplace_back(d->p_day, d->p_loginfos.size());
        }
        EXPECT_EQ(got, c.days);
    }
    // A panel that has had no reply yet has no message to group, and null is accepted for that.
    EXPECT_TRUE(LeagueManagerLogPanel::organizationData(nullptr, 1).empty());
}

TEST_F(LeagueManagementTest, ALogRowNamesItsRolesAsLinksInTheOrderOfItsSubtype) {
    // Two roles of three arguments come first, with the names Ann and Bob. The seventh argument
    // then picks the wording, "1" for promoted and "2" for demoted, and the eighth gives the
    // position whose title ends the sentence.
    const std::vector<std::string> args = {"5", "Ann", "0", "6", "Bob", "0", "1", "2"};
    // The arguments are taken by value, so moving them into the record does not empty the list
    // that later lines use again.
    auto line = [&](uint16_t subtype, std::vector<std::string> a, uint8_t type = 1) {
        return LeagueLogCell::logText(LeagueLogVo(logRec(MAY_2_NOON, type, subtype, std::move(a))));
    };
    const std::string up = line(2, args);
    EXPECT_NE(up.find(" promoted "), std::string::npos) << up;
    EXPECT_NE(up.find(" to Vice Army Chief."), std::string::npos) << up;
    auto downArgs = args;
    downArgs[6] = "2";
    EXPECT_NE(line(2, downArgs).find(" demoted "), std::string::npos);
    const std::string kick = line(5, args);
    // Subtype 5 writes the second role before the first. Comparing where the names occur checks
    // this without tying the test to the markup around them.
    EXPECT_LT(kick.find("Bob"), kick.find("Ann")) << "the one who kicked comes first: " << kick;
    EXPECT_TRUE(line(3, args, 2).empty()) << "a battle log has no text";
    EXPECT_TRUE(line(9, args).empty());
    // Short or malformed arguments are read as empty and zero, never past the list.
    EXPECT_NE(line(2, {"x"}).find(" demoted "), std::string::npos);
    // logRec puts its default role in place of the empty list, so here the first role is present
    // and the second is the one read as empty.
    EXPECT_NE(line(5, {}).find(" was removed from the league by "), std::string::npos);
}

TEST_F(LeagueManagementTest, TheLogTabStacksTheRowsOfADayAndSwitchesBetweenItsSubTabs) {
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w);
    chooseTab(*w, 3);
    qz_net::league_log_list_s2c msg;
    // Three logs on two days: the first two make one cell with two rows and the third a cell of
    // its own.
    msg.logs = {logRec(MAY_2_NOON), logRec(MAY_2_NOON - 60, 1, 4), logRec(MAY_1_NOON)};
    receive(msg);
    frame();
    LeagueManagerLogPanel* panel = w->logPanel();
    ASSERT_TRUE(panel && panel->grid());
    ASSERT_EQ(panel->grid()->getDatas()->size(), 2u);
    auto* day = dynamic_cast<LeagueLogBigCell*>(panel->grid()->GetCellByIndex(0));
    ASSERT_TRUE(day && day->content());
    ASSERT_EQ(day->content()->childCount(), 2u);
    auto* first = day->content()->child(0)->GetComponent<LeagueLogCell>();
    auto* second = day->content()->child(1)->GetComponent<LeagueLogCell>();
    ASSERT_TRUE(first && second);
    // Rows hang down from the top of the content, so y goes negative. The second starts below the
    // first one's height plus a gap of 5.
    EXPECT_FLOAT_EQ(day->content()->child(1)->transform()->localPosition().y,
                    -static_cast<float>(first->GetContentHeight() + 5));
    // A gap follows the last row too, and 36 is added once per day. With two rows of 20 the height
    // would be 36 + 25 + 25 = 86.
    EXPECT_EQ(day->GetContentHeight(), 36 + first->GetContentHeight() + 5 + second->GetContentHeight() + 5);
    EXPECT_FALSE(panel->emptyTip()->activeSelf());

    click(panel->gameObject()->findChild("tag/battleBtn"));
    EXPECT_EQ(panel->currentTab(), LeagueManagerLogPanel::SECOND_BATTLE_TAG);
    // The reply holds logs of type 1 alone, so the battle sub-tab has no rows and shows its empty
    // text.
    EXPECT_TRUE(panel->grid()->getDatas()->empty());
    EXPECT_TRUE(panel->emptyTip()->activeSelf());
    click(panel->gameObject()->findChild("tag/memberBtn"));
    // Both days return without a second reply, so changing the sub-tab filters the kept logs
    // instead of discarding them.
    EXPECT_EQ(panel->grid()->getDatas()->size(), 2u);
}

// The member, applicant and log lists show their rows inside their views, as the lists place them,
// down to the last row the drag brings in; the member columns stand under their headings.
TEST_F(LeagueManagementTest, EveryTabsRowsLieInsideTheirListsView) {
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w);
    // Long names and numbers, and more rows than a view holds.
    const std::string longName = "Bartholomew1";
    std::vector<qz_net::league_member_info> members;
    for (int64_t id = 1; id <= 8; ++id) {
        // The first record takes id 77 and position 1 to stand for the player, and the rest are
        // plain members. The last is online while the others have been away for 200000 seconds, so
        // both forms of the time column are covered.
        auto m = memberRec(id == 1 ? 77 : id, id == 1 ? 1 : 3, 99, 123456789, 9999, id == 8 ? 0 : 200000);
        m.role.rolename = longName;
        members.push_back(m);
    }
    // Each list is filled by a function that runs when its turn comes, so its tab is the one in
    // view while its rows are measured.
    struct Case {
        const char* list;
        std::function<QVGridList*()> show;
    };
    const Case cases[] = {
        {"members",
         [&]() -> QVGridList* {
             LeagueManagerMemberPanel* p = showMembers(*w, members);
             return p ? p->grid() : nullptr;
         }},
        {"applicants",
         [&]() -> QVGridList* {
             chooseTab(*w, 2);
             qz_net::league_apply_list_s2c list;
             for (int64_t id : {31, 32, 33}) {
                 qz_net::league_apply_data a;
                 a.roleid = id;
                 a.role.roleid = id;
                 a.role.rolename = longName;
                 a.fightforce = 987654321;
                 list.be_apply_list.push_back(a);
             }
             receive(list);
             frame();
             return w->applyPanel() && w->applyPanel()->memberPanel() ? w->applyPanel()->memberPanel()->grid()
                                                                      : nullptr;
         }},
        {"log",
         [&]() -> QVGridList* {
             chooseTab(*w, 3);
             qz_net::league_log_list_s2c msg;
             const std::vector<std::string> args = {"5", longName, "0", "6", longName, "0", "1", "2"};
             // Four logs a minute apart make one tall day cell, and the log of the day before adds
             // a second one with the other wording.
             for (int k = 0; k < 4; ++k) {
                 msg.logs.push_back(logRec(MAY_2_NOON - k * 60, 1, 2, args));
             }
             msg.logs.push_back(logRec(MAY_1_NOON, 1, 5, args));
             receive(msg);
             frame();
             return w->logPanel() ? w->logPanel()->grid() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        // Names the list in a failure message, since the checks below are the same for the three
        // lists.
        SCOPED_TRACE(c.list);
        QVGridList* grid = c.show();
        ASSERT_TRUE(grid);
        // The grid gets a few more frames to place its rows before they are measured.
        frames(3);
        for (const std::string& fault : testing::rowsPastTheirReach(grid)) {
            // These failures do not end the test, so one run reports the faults of all three
            // lists.
            ADD_FAILURE() << fault;
        }
    }

    // Each column of a member row stands under its heading.
    chooseTab(*w, 1);
    LeagueManagerMemberPanel* panel = w->memberPanel();
    ASSERT_TRUE(panel && panel->grid());
    engine::GameObject* title = panel->gameObject()->findChild("titlepos")->child(0);
    auto* row = dynamic_cast<LeagueNewMemberCell*>(panel->grid()->GetCellByIndex(0));
    ASSERT_TRUE(row);
    // Pairs the name of a heading node with the name of the label beneath it. The two sets of
    // names differ, so both are spelled out.
    const std::pair<const char*, const char*> columns[] = {{"level", "levelLb"},
                                                           {"position", "positionLb"},
                                                           {"fight", "fightLb"},
                                                           {"contribution", "contributeLb"},
                                                           {"offlinetime", "onlineLb"}};
    for (const auto& [heading, value] : columns) {
        // World positions are compared because heading and label sit under different parents, so
        // their local coordinates have no common origin.
        EXPECT_NEAR(title->findChild(heading)->transform()->position().x,
                    row->gameObject()->findChild(value)->transform()->position().x, 0.002f)
            << heading;
    }
}

TEST_F(LeagueManagementTest, TheDialogsSendTheirTypedValuesAndRefuseEmptyOnes) {
    joinLeague(5, 1);
    // Looks through the whole list of tips, not just the latest, so a check for a missing tip
    // covers the test from its start.
    auto tipped = [](const std::string& key) {
        const auto& q = Global::use<FlyWordManager>().m_tipsList;
        return std::find(q.begin(), q.end(), key) != q.end();
    };
    auto type = [](BaseWnd* w, const char* field, const std::string& v) {
        w->gameObject()->findChild(field)->GetComponent<engine::ui::UIInput>()->setValue(v);
    };
    auto sure = [this](BaseWnd* w) { click(w->gameObject()->findChild("sureBtn")); };
    struct Case {
        std::string_view wnd;
        const char* field;
        const char* emptyTip;
        const char* request;
    };
    // The two dialogs have different empty tips and requests, so what the first leaves behind
    // cannot satisfy the checks of the second.
    const Case cases[] = {
        {WndNameDefine::LEAGUE_CHANGENAME_WND, "nameInput", "Please enter a name.", "league_modify_leaguename_c2s"},
        {WndNameDefine::LEAGUE_DISBAND_WND, "pwInput", "Please enter the password.", "league_disband_c2s"},
    };
    for (const Case& c : cases) {
        BaseWnd* w = openWnd(c.wnd);
        ASSERT_TRUE(w) << c.wnd;
        type(w, c.field, "[ff0000]");
        sure(w);
        EXPECT_TRUE(tipped(c.emptyTip)) << c.wnd;
        EXPECT_EQ(sends(c.request), 0) << "markup alone is empty";
        // Markup is stripped but spaces are not trimmed, so two spaces count as a value and the
        // request goes out.
        type(w, c.field, "  ");
        sure(w);
        EXPECT_EQ(sends(c.request), 1) << "spaces are sent as typed";
    }
    // The dialog is looked up by name again because the loop's pointer is out of scope. It is
    // still open, since sending the request does not close it.
    auto* disband = pw->getWndByname(WndNameDefine::LEAGUE_DISBAND_WND);
    EXPECT_EQ(disband->gameObject()->findChild("pwInput")->GetComponent<engine::ui::UIInput>()->inputType(),
              engine::ui::UIInput::InputType::Password);
    receive(qz_net::league_disband_success_s2c{});
    frame();
    EXPECT_FALSE(pw->getWndByname(WndNameDefine::LEAGUE_DISBAND_WND)) << "the success closes it";

    // The password dialog asks for the old one first.
    BaseWnd* pwd = openWnd(WndNameDefine::LEAGUE_CHANGEPASSWORD_WND);
    ASSERT_TRUE(pwd);
    // Both fields are empty here, but the check stops at the first one, so the tip for the new
    // password must not appear yet.
    sure(pwd);
    EXPECT_TRUE(tipped("Enter the current password."));
    EXPECT_FALSE(tipped("Enter a new password."));
    type(pwd, "oldInput", "old");
    type(pwd, "newInput", "new");
    sure(pwd);
    EXPECT_EQ(sends("league_modify_pw_c2s"), 1);

    // The quit dialog sends at once and stays until the success; the transfer names its member.
    BaseWnd* quit = openWnd(WndNameDefine::LEAGUE_QUITTIP_WND);
    ASSERT_TRUE(quit);
    sure(quit);
    EXPECT_EQ(sends("league_quit_c2s"), 1);
    // A refused request would leave the player in the league, so the window waits for the server's
    // answer instead of closing on the click.
    EXPECT_TRUE(pw->getWndByname(WndNameDefine::LEAGUE_QUITTIP_WND));
    // The member's id is handed over when the window opens, and the dialog itself asks only for
    // the password.
    auto* transfer =
        dynamic_cast<LeagueTransferTipWnd*>(openWnd(WndNameDefine::LEAGUE_TRANSFERTIP_WND, Args{int64_t{8}}));
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->roleId(), 8);
    type(transfer, "pwInput", "secret");
    sure(transfer);
    EXPECT_EQ(sends("league_transfer_leader_c2s"), 1);
}

// The league's name, its leader and an applicant are shown by the names their owners wrote.
TEST_F(LeagueManagementTest, TheLeaguesApplicantsAndLeadersNamesShowAsWritten) {
    // The endings L, K and A make the three names differ, so a label that showed the wrong one of
    // them would fail the check.
    const std::string name = std::string(testing::MARKUP_NAME) + "L";
    const std::string leader = std::string(testing::MARKUP_NAME) + "K";
    LeagueManagerWnd* w = openManager(1);
    ASSERT_TRUE(w && w->infoPanel());
    qz_net::league_update_info_s2c up;
    up.keyvalues = {qz_net::kvobject(LeagueDefine::LEAGUE_ATTR_LEAGUENAME, qz_net::KvValue(name)),
                    qz_net::kvobject(LeagueDefine::LEAGUE_ATTR_LEADERNAME, qz_net::KvValue(leader))};
    receive(up);
    // Not every pushed value refreshes the panel at once, so the tab is shown again before the
    // labels are read.
    chooseTab(*w, 0);
    engine::GameObject* info = w->infoPanel()->gameObject();
    EXPECT_TRUE(testing::showsLiterally(info, "infonode/name/infoLb", name));
    EXPECT_TRUE(testing::showsLiterally(info, "infonode/leader/infoLb", leader));

    chooseTab(*w, 2);
    qz_net::league_apply_list_s2c list;
    qz_net::league_apply_data a;
    a.roleid = 31;
    a.role.roleid = 31;
    a.role.rolename = std::string(testing::MARKUP_NAME) + "A";
    list.be_apply_list = {a};
    receive(list);
    frame();
    LeagueManagerApplyPanel* panel = w->applyPanel();
    ASSERT_TRUE(panel && panel->memberPanel() && panel->memberPanel()->grid());
    auto* cell = panel->memberPanel()->grid()->GetCellById(GridDataId(int64_t{31}));
    ASSERT_TRUE(cell);
    // The name is compared with the one in the record that was sent, so tags in it must appear as
    // plain characters in the row.
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "rolenameLb", a.role.rolename));
}

} // namespace league_management_test
} // namespace kt
