// The goods, team, van and record windows on the layouts the escort ships: goods rewards that grow
// with the level and the goods taken today; the fifty teams and what each seat's button does; a
// van's crew with its rewards, the cannot-rob tip or the robbery estimate; and the record lines
// with their links, whose player names cannot break the link data.
#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/PlayerIds.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/GuildEscortPanels.h"
#include "features/guild_escort/GuildEscortTouch.h"
#include "features/guild_escort/GuildEscortWnds.h"
#include "features/player/testing/WindowParts.h"
#include "world/model/BaseModel.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/player/MainCharManager.h"
#include "ui/tests/ShownParts.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_escort_panels_test {

using W = WndNameDefine;
// Set as the main character's id and as the joined role in SetUp, so a crew seat or van member
// with this id counts as the player's own.
constexpr int64_t SELF = 7001;
// The guild the player joins in SetUp. A van with this guildid belongs to the player's guild,
// while the tests use 99 for another guild's.
constexpr int64_t MY_GUILD = 55;

// Builds one crew member. The goods id names a row of the goods table fed in SetUp; a role id of 0
// with goods 0 is how the tests write an empty seat.
qz_net::g_c_role crew(int64_t id, const std::string& name, int32_t level, int32_t goods) {
    qz_net::g_c_role r;
    r.roleid = id;
    r.rolename = name;
    r.rolelevel = level;
    r.goods_id = goods;
    return r;
}

qz_net::display_role shownRole(int64_t id, const std::string& name) {
    qz_net::display_role r;
    r.roleid = id;
    r.rolename = name;
    return r;
}

// Runs the escort windows on the shipped layouts. A test plays the server with receive(), lets
// some frames pass so that windows can open, then reads the widgets or counts the requests sent.
class GuildEscortPanelsTest : public testing::GuildTest, protected testing::VisibleParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
        // Reward types and counts pair up by position: goods 1 gives 100 of type 3 and 2 of type
        // 4, goods 2 gives 6 of type 4. Type 3 is money and is multiplied by a level; type 4 is
        // taken as it stands. The robbery rate of 25 is a percentage, and the force cost of 30 is
        // the price shown on the early start.
        tables.feed(R"({
          "guild_common_proto": {"1": {"send_goods_times": 4, "robot_goods_times": 2, "robot_goods_rate": 25,
                                       "send_goods_time": 60, "send_goods_force_cost": 30}},
          "guild_goods_proto": {
            "1": {"quality": 2, "goods_name": "Silk", "icon": "silk", "reward_types": [3, 4], "reward_counts": [100, 2]},
            "2": {"quality": 3, "goods_name": "Jade", "icon": "jade", "reward_types": [4], "reward_counts": [6]}
          }
        })");
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{SELF});
        PlayerIds::joined(RoleId(int64_t{SELF}));
        // The goods window scales money by this level. The van tests give their crew other levels,
        // so a reward worked out from the wrong one shows a different number.
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_LEVEL, int32_t{30});
        joinGuild(MY_GUILD, 6);
        Global::install<GuildEscortManager>();
        registerGuildEscortWindows();
    }
    GuildEscortManager& mgr() { return Global::use<GuildEscortManager>(); }
    // Pushes one team as the server does. The index is narrowed to eight bits, so it must stay
    // within 0 to 255, and a push for an index already held updates that team.
    void addTeam(int32_t index, const qz_net::g_c_role& left, const qz_net::g_c_role& right) {
        qz_net::g_cargo_add_team_s2c add;
        add.team.index = static_cast<uint8_t>(index);
        add.team.left_role = left;
        add.team.right_role = right;
        receive(add);
    }
};

// ---------------------------------------------------------------- goods

TEST_F(GuildEscortPanelsTest, GoodsShowTheirRewardsMoneyByLevelAndTheOnesTakenToday) {
    // No window is opened by hand here: the list of goods taken today brings the goods window up
    // within the next frames.
    qz_net::g_cargo_recved_s2c recved;
    recved.goods_ids = {2};
    receive(recved);
    frames(3);
    GuildEscortGoodsWnd* w = mgr().m_goodswnd.get();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cells().size(), 2u);
    engine::GameObject* silk = w->cells()[0]->gameObject();
    EXPECT_EQ(text(silk, "nameLb"), "Silk");
    // Silk pays 100 money and the player is level 30, so 100 x 30 = 3000. The 2 of type 4 below
    // stays 2.
    EXPECT_EQ(text(silk, "reward1/numLb"), "+3000") << "money times the player's level";
    EXPECT_EQ(text(silk, "reward2/numLb"), "+2");
    EXPECT_FALSE(shown(silk, "reward3"));
    EXPECT_TRUE(shown(silk, "acceptBtn"));
    EXPECT_FALSE(shown(silk, "acceptedSp"));
    engine::GameObject* jade = w->cells()[1]->gameObject();
    EXPECT_FALSE(shown(jade, "acceptBtn"));
    EXPECT_TRUE(shown(jade, "acceptedSp"));

    // The click is checked just for the request it sends. No peer answers in this fixture, so the
    // push that marks the goods is fed by hand below.
    click(widget::childAt(silk, "acceptBtn"));
    EXPECT_EQ(sendsOf("g_cargo_recv_c2s"), 1u);
    qz_net::g_cargo_add_recved_s2c added;
    added.goods_id = 1;
    receive(added);
    // The silk object fetched earlier is read again after each push, so the test relies on cells
    // being redrawn in place and not rebuilt.
    EXPECT_FALSE(shown(silk, "acceptBtn")) << "the taken goods is marked at once";
    // A new day: nothing taken.
    receive(qz_net::g_cargo_update_recved_s2c{});
    EXPECT_TRUE(shown(silk, "acceptBtn"));
    EXPECT_TRUE(shown(jade, "acceptBtn"));
}

// ---------------------------------------------------------------- teams

TEST_F(GuildEscortPanelsTest, EverySeatOffersWhatItCan) {
    receive(qz_net::g_cargo_teams_info_s2c{});
    frames(3);
    // The list came without teams: fifty numbers all the same.
    GuildEscortTeamWnd* w = mgr().m_teamwnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rowCount(), 50u);
    // Levels 100 and 99 lie on either side of the step from three digits to two, which decides the
    // width of the level badge checked below. The second name carries markup to show that it is
    // drawn as typed.
    addTeam(1, crew(SELF, "Me", 100, 1), crew(0, "", 0, 0));
    addTeam(2, crew(900, "Ot<b>her", 99, 2), crew(0, "", 0, 0));

    std::vector<GuildEscortTeamCell*> cells;
    w->gameObject()->GetComponentsInChildren(cells, true);
    // Cells are kept by the team number they show, so the checks do not depend on the order in
    // which the search returns them.
    std::map<int32_t, engine::GameObject*> byIndex;
    for (auto* c : cells) {
        byIndex[c->index()] = c->gameObject();
    }
    // Stops the test here if a number is missing, because the lookup below uses at(), which would
    // throw.
    ASSERT_TRUE(byIndex.count(1) && byIndex.count(2) && byIndex.count(3));
    using A = GuildEscortTeamRoleCell::Action;
    // Fetches the seat's component anew on each call, so the same lambda can be used again after
    // the team is deleted.
    auto seat = [&](int32_t team, const char* side) {
        return widget::childAt(byIndex.at(team), side)->GetComponent<GuildEscortTeamRoleCell>();
    };
    struct Case {
        int32_t team;
        const char* side;
        A action;
        bool button;
        bool cost;
        // Null where the button is hidden; the loop then skips the label check.
        const char* label;
    };
    // Team 1 is the player's: the own seat can be left, and the empty seat beside it starts the
    // van at a cost. In team 2 the seat of player 900 offers nothing and the empty one can be
    // joined. Team 3 was never pushed, so its seat is open to join as well.
    for (const Case& c :
         {Case{1, "left", A::LEAVE, true, false, "Leave"}, Case{1, "right", A::START, true, true, "Start Now"},
          Case{2, "left", A::NONE, false, false, nullptr}, Case{2, "right", A::JOIN, true, false, "Join"},
          Case{3, "left", A::JOIN, true, false, "Join"}}) {
        GuildEscortTeamRoleCell* s = seat(c.team, c.side);
        ASSERT_TRUE(s);
        engine::GameObject* go = s->gameObject();
        EXPECT_EQ(s->action(), c.action) << c.team << c.side;
        EXPECT_EQ(shown(go, "actionBtn"), c.button) << c.team << c.side;
        EXPECT_EQ(shown(go, "cost"), c.cost) << c.team << c.side;
        if (c.label) {
            EXPECT_EQ(text(go, "actionBtn/btnLb"), c.label) << c.team << c.side;
        }
    }
    EXPECT_EQ(text(seat(1, "right")->gameObject(), "cost/costLb"), "30");
    EXPECT_EQ(widget::spriteAt(seat(1, "left")->gameObject(), "member/headSp/levelBg")->width(), 36);
    EXPECT_EQ(widget::spriteAt(seat(2, "left")->gameObject(), "member/headSp/levelBg")->width(), 28);
    EXPECT_EQ(text(seat(2, "left")->gameObject(), "member/nameLb"), engine::ui::text::escapeMarkup("Ot<b>her"));
    EXPECT_EQ(text(seat(2, "left")->gameObject(), "member/goodsLb"), "Jade");
    EXPECT_EQ(widget::spriteAt(seat(3, "left")->gameObject(), "bgSp")->spriteName(), "putongkuang");

    // The buttons: the start, a join with the team and seat, the leave.
    ASSERT_TRUE(tap(widget::childAt(seat(1, "right")->gameObject(), "actionBtn")));
    ASSERT_TRUE(tap(widget::childAt(seat(2, "right")->gameObject(), "actionBtn")));
    ASSERT_TRUE(tap(widget::childAt(seat(1, "left")->gameObject(), "actionBtn")));
    EXPECT_EQ(sendsOf("g_cargo_start_c2s"), 1u);
    EXPECT_EQ(sendsOf("g_cargo_join_team_c2s"), 1u);
    EXPECT_EQ(sendsOf("g_cargo_leave_team_c2s"), 1u);

    // The team gone: its cell redraws as empty.
    qz_net::g_cargo_delete_team_s2c gone;
    gone.index = 2;
    receive(gone);
    // This seat held player 900 and offered no action; with the team deleted it can be joined,
    // like a seat of a team that never existed.
    EXPECT_EQ(seat(2, "left")->action(), A::JOIN);
}

// ---------------------------------------------------------------- van

class GuildEscortVanTest : public GuildEscortPanelsTest {
protected:
    // Puts a single van into the manager's data and opens its window. The window gets just the id
    // and looks the van up, so the data has to be filled first. The returned pointer is the
    // manager's and must not be used after the window closes.
    GuildEscortTeamInfoWnd* openVan(int64_t id, int64_t guild, std::vector<qz_net::g_c_role> roles) {
        qz_net::g_cargo c;
        c.id = id;
        c.guildid = guild;
        c.guildname = "Wolves";
        c.roles = std::move(roles);
        mgr().data().rebuildCars({c}, false, 0);
        openWnd(W::GUILDESCORT_TEAM_INFO_NAME, Args{id});
        return mgr().m_teaminfownd.get();
    }
    // Hides the van window and lets frames pass, so that the next openVan starts without one.
    void close() {
        Global::use<PopWindowManager>().hide(W::GUILDESCORT_TEAM_INFO_NAME, {});
        frames(3);
    }
};

TEST_F(GuildEscortVanTest, TheOwnVanShowsItsRewardsByTheEscortingMembersLevel) {
    // The player sits second, behind a mate with other goods and another level, so the reward has
    // to be found by role id and not by seat. The crew entry says level 12: 100 x 12 = 1200, where
    // the character's own level 30 would give 3000 and the mate's goods no money at all.
    GuildEscortTeamInfoWnd* w = openVan(1, MY_GUILD, {crew(900, "Mate", 10, 2), crew(SELF, "Me", 12, 1)});
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "reward/rewardStrLb"), "My reward");
    EXPECT_EQ(text(go, "reward/slots/reward1/numLb"), "1200") << "the player's own goods, money by the player's level";
    EXPECT_EQ(text(go, "reward/slots/reward2/numLb"), "2");
    EXPECT_FALSE(shown(go, "reward/slots/reward3"));
    EXPECT_FALSE(shown(go, "cannotLb"));
    EXPECT_EQ(text(go, "crewLb1"), "[u]Mate[/u]") << "a crew name is underlined, to be tapped";
    EXPECT_EQ(text(go, "crewLb2"), "[u]Me[/u]");
    EXPECT_EQ(text(go, "goodsLb1"), "Jade");
    EXPECT_EQ(text(go, "actionBtn/btnLb"), "OK");
    click(widget::childAt(go, "actionBtn"));
    frames(3);
    EXPECT_FALSE(mgr().m_teaminfownd) << "the own guild's van closes on the button";
    EXPECT_EQ(sendsOf("g_cargo_rob_c2s"), 0u);
}

TEST_F(GuildEscortVanTest, AGuildMatesVanCannotBeRobbedAndAnotherGuildsShowsTheEstimate) {
    // Same guild, but the player is not in the crew: there is neither a reward of their own to
    // show nor a robbery to offer.
    GuildEscortTeamInfoWnd* w = openVan(2, MY_GUILD, {crew(900, "Mate", 10, 2)});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->gameObject(), "reward"));
    EXPECT_TRUE(shown(w->gameObject(), "cannotLb"));
    EXPECT_FALSE(shown(w->gameObject(), "crewLb2")) << "one member, one name";
    close();

    w = openVan(3, 99, {crew(800, "Foe", 30, 1)});
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "reward/rewardStrLb"), "Loot");
    // A quarter of 100 x 30 money and of 2 gold (0.5, to even: 0).
    EXPECT_EQ(text(go, "reward/slots/reward1/numLb"), "750");
    // A share that rounds to nothing still keeps its slot and reads 0; slots are hidden for want
    // of a reward type, not for a zero amount.
    EXPECT_EQ(text(go, "reward/slots/reward2/numLb"), "0");
    EXPECT_EQ(text(go, "actionBtn/btnLb"), "Rob");
    click(widget::childAt(go, "actionBtn"));
    EXPECT_EQ(sendsOf("g_cargo_rob_c2s"), 1u);
    // The manager keeps the id of the van it asked to rob.
    EXPECT_EQ(mgr().m_recommondCarId, 3);
}

TEST_F(GuildEscortVanTest, AVanGoneFromTheMapShowsNothing) {
    mgr().data().clearAllCar();
    // The id is spelled as a 64-bit value, the same type openVan passes: arguments travel as
    // std::any, which gives a value back just under its exact type. The window still opens, and a
    // car id of 0 stands for no van.
    openWnd(W::GUILDESCORT_TEAM_INFO_NAME, Args{int64_t{42}});
    ASSERT_TRUE(mgr().m_teaminfownd);
    EXPECT_EQ(mgr().m_teaminfownd->carId(), 0);
}

TEST_F(GuildEscortVanTest, ATapOnAVanOpensItsWindow) {
    openWnd(W::GUILDESCORT_WND_NAME);
    ASSERT_TRUE(mgr().m_wnd);
    auto* touch = widget::childAt(mgr().m_wnd->gameObject(), "TouchArea")->GetComponent<GuildEscortTouch>();
    ASSERT_TRUE(touch) << "the escort screen carries the map's touch area";
    qz_net::g_cargo c;
    c.id = 9;
    c.guildid = 99;
    c.roles = {crew(800, "Foe", 30, 1)};
    mgr().data().rebuildCars({c}, false, 0);
    GuildEscortCarVo* van = mgr().data().getCarById(9);
    // The van gets a model by hand, with a plain object as its node. The tap is matched to the van
    // through that node, so clicking the object has to lead to van 9.
    van->p_carModel = World::BaseModel::create(100010, 0, World::BaseModel::ModelType::NORMAL, 1.0f, 0, 0);
    engine::GameObject* cart = engine::GameObject::Create("cart", wndLayer());
    van->p_carModel->setModelNode(cart);
    touch->onClickCollider(cart);
    frames(3);
    ASSERT_TRUE(mgr().m_teaminfownd);
    EXPECT_EQ(mgr().m_teaminfownd->carId(), 9);
    // Lets go of the hand-made model before the fixture is torn down.
    van->p_carModel.reset();
}

// ---------------------------------------------------------------- records

TEST_F(GuildEscortPanelsTest, RecordTextsPickTheirKeyAndOrderByKindAndResult) {
    qz_net::g_c_guild_record g;
    g.guildname = "Wolves";
    g.others = {shownRole(8, "Foe")};
    g.selfs = {shownRole(SELF, "Me"), shownRole(900, "Mate")};
    // Type 2 is a robbery suffered and type 1 one carried out by the own side; result 1 is a
    // success and 2 a failure. Here the others tried to rob the guild and failed.
    g.type = 2;
    g.result = 2;
    const std::string lost = escortGuildRecordText(g);
    // The robbers and their guild first, the guild's own players last.
    EXPECT_NE(lost.find(" of Wolves failed to rob "), std::string::npos) << lost;
    EXPECT_LT(lost.find("Foe"), lost.find("Mate"));
    g.type = 1;
    g.result = 1;
    const std::string won = escortGuildRecordText(g);
    EXPECT_NE(won.find(" robbed the cart of "), std::string::npos) << won;
    EXPECT_LT(won.find("Mate"), won.find("Wolves"));
    EXPECT_NE(won.find(","), std::string::npos);

    // A personal record fills in just the other side, since its text addresses the player as
    // "your" instead of naming them.
    qz_net::g_c_role_record mine;
    mine.guildname = "Wolves";
    mine.others = {shownRole(8, "Foe"), shownRole(9, "Foe2")};
    mine.type = 2;
    mine.result = 1;
    const std::string own = escortMyRecordText(mine);
    EXPECT_NE(own.find(" of Wolves robbed your cart."), std::string::npos) << own;
    EXPECT_NE(own.find(" , "), std::string::npos) << "blanks around the and";
}

TEST_F(GuildEscortPanelsTest, ANameCannotBreakOutOfItsLink) {
    qz_net::g_c_role_record r;
    r.guildname = "G</a><a href=x>";
    // The name tries to close the quoted link data, add a ROLEID of 1 and open a second link to
    // player 2. Taken raw, it could bring 1 or 2 into the ids collected below.
    r.others = {shownRole(8, R"(Bad"},"ROLEID":1,"x":{"</a><a href={"TYPE":1,"ROLEID":2}>)")};
    r.type = 1;
    r.result = 1;
    RichLine line;
    // The text goes through the rich text parser, so the check is on the links that come out of it
    // and not on the raw string.
    HtmlUtils::getRichlineContent(escortMyRecordText(r), line, "ffffff");
    std::vector<int64_t> linked;
    for (const LineItem& item : line.lineItem()) {
        // Items without a role id, such as plain words, give no number and are passed over.
        if (auto id = linkNumber(item.data, ChatUtils::ROLEID)) {
            linked.push_back(*id);
        }
    }
    EXPECT_EQ(linked, (std::vector<int64_t>{8})) << "one link, to the player named";
}

TEST_F(GuildEscortPanelsTest, TheRecordWindowShowsTheOwnTabFirstClearsTheDotAndSwitches) {
    qz_net::g_cargo_rmder_statu_init_s2c dots;
    dots.invade_statu = 1;
    receive(dots);
    EXPECT_TRUE(mgr().getIsInvadeTip());
    qz_net::g_cargo_return_self_records_s2c self;
    qz_net::g_c_role_record r;
    r.record_id = 77;
    r.guildname = "Wolves";
    r.others = {shownRole(8, "Foe")};
    r.type = 1;
    r.result = 2;
    // The same record twice makes two rows: the list shows its entries as they come and does not
    // merge equal record ids.
    self.list = {r, r};
    receive(self);
    qz_net::g_cargo_return_guild_records_s2c guild;
    // Three blank records are enough, as the guild tab is checked for its row count alone.
    guild.list.resize(3);
    receive(guild);
    frames(5);
    GuildEscortRecordWnd* w = mgr().m_recordwnd.get();
    ASSERT_TRUE(w);
    EXPECT_FALSE(mgr().getIsInvadeTip()) << "the attacks were seen";
    EXPECT_TRUE(shown(w->gameObject(), "myPanel"));
    EXPECT_FALSE(shown(w->gameObject(), "guildPanel"));
    EXPECT_EQ(w->myPanel()->rowCount(), 2u);
    // The two panels sit at fixed steps above the window's depth, 2 for the own records and 3 for
    // the guild's, so 40 gives 42 and 43.
    w->setDepth(40);
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UIPanel>(w->gameObject(), "myPanel")->depth(), 42);
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UIPanel>(w->gameObject(), "guildPanel")->depth(), 43);
    std::vector<GuildEscortMyRecortCell*> cells;
    w->gameObject()->GetComponentsInChildren(cells, true);
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(cells[0]->richText());
    EXPECT_FALSE(cells[0]->richText()->placedLabels().empty());
    click(widget::childAt(cells[0]->gameObject(), "watchBtn"));
    EXPECT_EQ(sendsOf("g_cargo_battle_hint_c2s"), 1u);

    w->onTabChange(GuildEscortRecordWnd::GUILDRECORD);
    EXPECT_FALSE(shown(w->gameObject(), "myPanel"));
    EXPECT_TRUE(shown(w->gameObject(), "guildPanel"));
    EXPECT_EQ(w->guildPanel()->rowCount(), 3u);
}

// Both record lists, with the package's texts and lines that name two players of long names, lie
// inside their views at every count from one to two rows past what a view holds, as far as the
// list's drag takes them: the result picture, the line and the watch button of each row.
TEST_F(GuildEscortPanelsTest, TheRecordsRowsLieInTheirViewsAtEveryCount) {
    const std::vector<qz_net::display_role> two = {shownRole(8, "Ironhand Bold"), shownRole(9, "Seawolf Grim")};
    for (size_t n = 1; n <= 11; ++n) {
        SCOPED_TRACE(std::to_string(n) + " records");
        qz_net::g_cargo_return_self_records_s2c self;
        qz_net::g_cargo_return_guild_records_s2c guild;
        for (size_t i = 0; i < n; ++i) {
            qz_net::g_c_role_record r;
            r.record_id = static_cast<int64_t>(i + 1);
            r.guildname = "Wolves of the North";
            r.others = two;
            // Type alternates with each row and result with each pair, so rows 1 to 4 run through
            // (1,1), (2,1), (1,2) and (2,2), and four records already cover each wording.
            r.type = static_cast<int32_t>(1 + i % 2);
            r.result = static_cast<int32_t>(1 + (i / 2) % 2);
            self.list.push_back(r);
            qz_net::g_c_guild_record g;
            g.guildname = r.guildname;
            g.others = two;
            g.selfs = two;
            g.type = r.type;
            g.result = r.result;
            guild.list.push_back(g);
        }
        receive(self);
        receive(guild);
        frames(5);
        // Fetched again in each round, because the window of the round before was hidden at its
        // end.
        GuildEscortRecordWnd* w = mgr().m_recordwnd.get();
        ASSERT_TRUE(w);
        // Each returned text describes one misplaced row and an empty list means a pass.
        // ADD_FAILURE does not stop the test, so one run reports the faults of each count and both
        // tabs.
        for (const std::string& fault : testing::rowsPastTheirReach(w->myPanel()->grid())) {
            ADD_FAILURE() << "own records: " << fault;
        }
        // The guild's list is measured only once its tab is showing and some frames have passed to
        // lay it out.
        w->onTabChange(GuildEscortRecordWnd::GUILDRECORD);
        frames(3);
        for (const std::string& fault : testing::rowsPastTheirReach(w->guildPanel()->grid())) {
            ADD_FAILURE() << "guild records: " << fault;
        }
        Global::use<PopWindowManager>().hide(W::GUILDESCORT_RECORD_NAME, {});
        frames(3);
    }
}

TEST_F(GuildEscortPanelsTest, TheEscortScreenShowsTheEscortLineUpsSkillsAndFollowsItsChanges) {
    // The screen makes one skill cell for each row of this table, hence the two cells expected
    // below although just one slot holds a skill.
    tables.feed(R"({"skill_slot_proto": {"1": {}, "2": {}}})");
    Global::install<EmBattleManager>();
    // The line-up is stored under the escort's own key before the screen opens, so that it is
    // there to be read at opening. The reference is used again later to change the slot.
    auto& set = Global::get<EmBattleManager>()->data().p_defenceSkills.put(GuildEscortUIWnd::GUILDESCORT_EMBATTLE, {});
    set.put(1, lineupSlot(1, 301));
    openWnd(W::GUILDESCORT_WND_NAME);
    GuildEscortUIWnd* w = mgr().m_wnd.get();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->skillCells().size(), 2u);
    BaseSkillCell* first = nullptr;
    // The cell is picked by its slot number, so its place in the list does not matter.
    for (const auto& c : w->skillCells()) {
        if (c->m_data.p_slot == 1) {
            first = c.get();
        }
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_data.p_skillId, 301);
    // The stored line-up is changed first and the manager told afterwards, so both agree on skill
    // 302. The cell pointer from before is read again: the open screen updates that cell in place.
    set.put(1, lineupSlot(1, 302));
    mgr().onChangeEquipSkill(lineupSlot(1, 302));
    EXPECT_EQ(first->m_data.p_skillId, 302);
}

} // namespace guild_escort_panels_test
} // namespace kt
