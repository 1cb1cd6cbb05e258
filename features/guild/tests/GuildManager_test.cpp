// The guild manager's replies and queries: leaving in an attribute update, the rights by position,
// the guild red dot and its fan-out to the guild's later features, the application count, the
// invitations, the promotion result held during a battle, and the tips of purchases, donations
// and refusals.
#include "features/guild/tests/GuildTestSupport.h"

#include "features/player/MessageBox.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_manager_test {

using testing::guildMember;
using D = GuildDefine;
using Opt = GuildDefine::GuildOptType;
using Tip = GuildDefine::GuildTipUpdateType;

// The guild's later features are reached through the callbacks in GuildHooks. This fixture
// replaces four of them with recorders that append to seen, and a test compares seen with fanOut
// to prove which tip type was passed on, in what order and how often.
class GuildManagerTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        auto& h = GuildHooks::get();
        // Every later feature records the tip types it is handed, in order.
        h.taskUpdateTipVisible = [this](int32_t t) { record("quests " + std::to_string(t)); };
        h.escortUpdateTipVisible = [this](int32_t t) { record("escort " + std::to_string(t)); };
        h.warUpdateTipVisible = [this](int32_t t) { record("war " + std::to_string(t)); };
        h.bountyUpdateTipVisible = [this](int32_t t) { record("bounty " + std::to_string(t)); };
    }
    // The match is on the whole text, so a tip that differs in one character counts as not queued.
    static bool tipQueued(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
    // The record that one refresh of the given type leaves, in the order quests, escort, war,
    // bounty; type 3 would give "quests 3", "escort 3", "war 3", "bounty 3". Comparing all of seen
    // with it also rules out a second refresh.
    std::vector<std::string> fanOut(int32_t type) const {
        const std::string t = std::to_string(type);
        return {"quests " + t, "escort " + t, "war " + t, "bounty " + t};
    }
};

TEST_F(GuildManagerTest, AGuildWindowIsBuiltOnceTheRegistryKnowsItsName) {
    // The guild's own windows come registered by the manager; a name the registry does not know is
    // refused and nothing opens under it.
    for (std::string_view name : {"GuildWnd", "GuildJoinWnd", "GuildShopWnd", "GuildActivityWnd", "GuildActionWnd"}) {
        EXPECT_TRUE(isGuildWindowBuilt(name)) << name;
    }
    EXPECT_FALSE(isGuildWindowBuilt("GuildBossWndNotYet"));
    openGuildWindow("GuildBossWndNotYet", {});
    // The frame gives an opening that was wrongly accepted the chance to take effect before the
    // check.
    frame();
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen("GuildBossWndNotYet"));
}

TEST_F(GuildManagerTest, AnUpdateThatSetsTheGuildIdToZeroStoresTheRestThenLeaves) {
    joinGuild(8001, 2);
    ASSERT_TRUE(guild().GetIsHaveGuild());
    qz_net::guild_update_info_s2c up;
    // The level and the zero id travel in one message, and both must count: the level reads 4
    // afterwards although the guild is gone.
    up.key_value = {qz_net::kvobject(D::GUILD_ATTR_LEVEL, qz_net::KvValue(int32_t{4})),
                    qz_net::kvobject(D::GUILD_ATTR_ID, qz_net::KvValue(int32_t{0}))};
    receive(up);
    EXPECT_FALSE(guild().GetIsHaveGuild());
    EXPECT_EQ(guild().GetMyGuildLevel(), 4);
    EXPECT_EQ(guild().GetMySelfPosition(), 2) << "the stale position stays";
    EXPECT_EQ(seen, fanOut(static_cast<int32_t>(Tip::GUILDESCORT_HADGOODS))) << "the exit refreshes the escort dots";
    // Position 2 holds this right inside a guild, and the position is still 2 here, so the refusal
    // can only come from the missing guild.
    EXPECT_FALSE(guild().getIshaveCompetence(Opt::ADDMEMBER)) << "no rights outside a guild, whatever the position";
}

TEST_F(GuildManagerTest, RightsComeFromTheOwnPositionsRow) {
    struct Case {
        int32_t position;
        Opt opt;
        bool has;
    } cases[] = {{1, Opt::ADDMEMBER, true}, {2, Opt::ADDMEMBER, true},     {4, Opt::ADDMEMBER, false},
                 {4, Opt::KICKOUT, true},   {6, Opt::CHANGENOTICE, false}, {9, Opt::ADDMEMBER, false}};
    for (const Case& c : cases) {
        joinGuild(8001, c.position);
        EXPECT_EQ(guild().getIshaveCompetence(c.opt), c.has) << "position " << c.position;
    }
    joinGuild(8001, 4);
    // The ranks are not compared by position number: from position 4, role removal reaches
    // position 3 and not position 5, whose order equals the own one.
    EXPECT_TRUE(guild().getIshaveCompetenceToPosition(Opt::KICKOUT, 3));
    EXPECT_FALSE(guild().getIshaveCompetenceToPosition(Opt::KICKOUT, 5)) << "equal order";
    // The reverse query lists the positions that hold a right, and it agrees with the cases above:
    // 1 and 2 may add members, 4 may not.
    EXPECT_EQ(guild().getOptList(Opt::ADDMEMBER), (std::vector<int32_t>{1, 2}));
}

TEST_F(GuildManagerTest, GuildFunctionsOpenAtTheirLevelAndTellWhyWhenLocked) {
    // The last argument is the guild's level. Function 1 is closed at level 2 and open at level 3,
    // and checkandFlyTip both returns false and queues the reason.
    joinGuild(8001, 1, 2);
    EXPECT_FALSE(guild().checkandFlyTip(1));
    EXPECT_TRUE(tipQueued("WAR_LOCKED"));
    joinGuild(8001, 1, 3);
    EXPECT_TRUE(guild().getFuncIsopen(1));
    EXPECT_FALSE(guild().getFuncIsopen(99)) << "a function without a row stays closed";
}

TEST_F(GuildManagerTest, ApplicationsLightTheDotOnlyForAPositionThatMayTakeMembersIn) {
    // Position 6 lacks the right to add members. The count of 2 is stored and passed on all the
    // same, and only the dot stays off.
    joinGuild(8001, 6);
    qz_net::guild_be_applied_count_update_s2c count;
    count.count = 2;
    receive(count);
    EXPECT_EQ(seen, fanOut(static_cast<int32_t>(Tip::APPLY)));
    EXPECT_FALSE(guild().getIshaveApply());
    EXPECT_FALSE(guild().getTipVisible());
    // No new count arrives here. The dot lights from the stored 2 as soon as the position allows
    // it, so it is worked out when asked and not when the message comes.
    joinGuild(8001, 2);
    EXPECT_TRUE(guild().getIshaveApply());
    EXPECT_TRUE(guild().getTipVisible());

    // The first push left its records in seen, and without this the check for an empty record
    // below would fail.
    seen.clear();
    qz_net::guild_be_applied_count_init_s2c init;
    init.count = 5;
    receive(init);
    EXPECT_EQ(guild().data().p_applycount, 5);
    EXPECT_TRUE(seen.empty()) << "the count at login refreshes nothing";
    // A list without applications brings the stored count from 5 down to 0 and, unlike the count
    // at login, does refresh the dots.
    receive(qz_net::guild_apply_list_s2c{});
    EXPECT_EQ(guild().data().p_applycount, 0);
    EXPECT_EQ(seen, fanOut(static_cast<int32_t>(Tip::APPLY)));
}

TEST_F(GuildManagerTest, AnInvitationLightsTheDotOnlyOutsideAGuild) {
    qz_net::guild_be_invited_guildids_add_s2c add;
    add.guildid = 55;
    // The guild is joined before the invitation arrives, to show that the id is kept while the dot
    // stays off. Leaving through joinGuild(0, 0) then lights the dot from the kept id, with no
    // further message.
    joinGuild(8001, 1);
    receive(add);
    EXPECT_EQ(guild().data().p_inventGuildIds, std::vector<int64_t>{55});
    EXPECT_FALSE(guild().getIshaveInvite());
    EXPECT_EQ(seen, fanOut(static_cast<int32_t>(Tip::GUILD_INVITE)));
    joinGuild(0, 0);
    EXPECT_TRUE(guild().getIshaveInvite());
    EXPECT_TRUE(guild().getTipVisible());
    qz_net::guild_be_invited_guildids_delete_s2c gone;
    gone.guildids = {55};
    receive(gone);
    EXPECT_FALSE(guild().getIshaveInvite());
}

TEST_F(GuildManagerTest, TheRedDotAsksTheLaterFeaturesInsideAGuildOnly) {
    bool warJoin = false;
    // The hook reads the local variable by reference, so flipping warJoin changes the next answer
    // without a new hook or a message.
    GuildHooks::get().warCanJoin = [&] { return warJoin; };
    joinGuild(8001, 6); // the welfare was taken today
    EXPECT_FALSE(guild().getTipVisible());
    warJoin = true;
    EXPECT_TRUE(guild().getTipVisible());
    warJoin = false;
    qz_net::guild_welfare_update_stat_s2c welfare;
    // A welfare_stat of 0 means today's welfare can still be taken, which is a reason of its own
    // for the dot now that warJoin is false again.
    welfare.welfare_stat = 0;
    receive(welfare);
    EXPECT_TRUE(guild().getIshaveCangetMelfare());
    EXPECT_EQ(seen, fanOut(static_cast<int32_t>(Tip::WELFARE)));
    GuildHooks::get().taskHaveMyAcceptFin = [] { return true; };
    EXPECT_TRUE(guild().getIshaveMyAcceptFin());
    joinGuild(0, 0);
    // The quest hook still answers true at this point, so the false result comes from the guild
    // check alone.
    EXPECT_FALSE(guild().getIshaveMyAcceptFin()) << "quests count only inside a guild";
    EXPECT_FALSE(guild().getIshaveCangetMelfare());
}

TEST_F(GuildManagerTest, WithoutTheLaterFeaturesTheDotReadsOffAndTheFanOutGoesNowhere) {
    // This drops the recorders that SetUp installed, so the refresh below has nobody to reach and
    // seen must stay empty.
    GuildHooks::reset();
    joinGuild(8001, 6);
    EXPECT_FALSE(guild().getTipVisible());
    guild().updateTipVisible(Tip::GUILD_CAN_BEAT_BOSS);
    EXPECT_TRUE(seen.empty());
}

TEST_F(GuildManagerTest, APromotionReceivedDuringABattleWaitsAndOutsideOneShowsAtOnce) {
    qz_net::guild_promote_up_success_s2c up;
    up.new_pos = 2;
    // The battle flag is read when the message arrives: the result is then held and no dialog
    // comes up.
    inBattle = true;
    receive(up);
    EXPECT_TRUE(guild().hasHeldChangePosResult());
    EXPECT_EQ(Global::use<DialogManager>().topDialog(), nullptr) << "nothing shows during the replay";
    inBattle = false;
    receive(up);
    // A dialog may need some frames to appear, so the loop stops at the first one on top and gives
    // up after 10.
    for (int i = 0; i < 10 && !Global::use<DialogManager>().topDialog(); ++i) {
        frame();
    }
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().topDialog());
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "You are now Second.");
}

TEST_F(GuildManagerTest, TipsNameWhatTheServerAndTheTablesSay) {
    qz_net::guild_store_buy_success_s2c bought;
    // Each reward reads as its name, its type in angle brackets and its count, so rw(3, 5) becomes
    // "Money<3>5". The parts are joined by a full-width comma, which the expected text has to
    // match exactly.
    bought.rewards = {qz_net::rw(3, 5), qz_net::rw(4, 2)};
    receive(bought);
    EXPECT_TRUE(tipQueued("Bought: Money<3>5，Gold<4>2"));
    receive(qz_net::guild_store_buy_success_s2c{});
    EXPECT_TRUE(tipQueued("Bought: ")) << "no rewards, an empty reward text";
    // Type 77 has no name to show, so the text starts at the bracket.
    EXPECT_EQ(guildRewardText({qz_net::rw(77, 1)}), "<77>1") << "a reward without a type row keeps its number";

    qz_net::guild_donate_success_s2c donated;
    // The tag selects the donation's row, and both numbers in the tip, 30 and 40, come from that
    // row and not from the message.
    donated.donate_tag = 2;
    receive(donated);
    EXPECT_TRUE(tipQueued("Donated! Contribution +30, guild experience +40."));
    donated.donate_tag = 9;
    receive(donated); // no row: logged, no tip

    qz_net::guild_error_s2c refused;
    refused.err_no = 14003;
    receive(refused);
    EXPECT_TRUE(tipQueued("That name cannot be used."));
}

TEST_F(GuildManagerTest, MemberPushesChangeTheListAndUnknownRolesChangeNothing) {
    qz_net::guild_info_add_member_s2c add;
    add.member = guildMember(11, 6);
    receive(add);
    qz_net::guild_update_member_position_s2c moved;
    // One message carries a known role and an unknown one: 11 moves to position 3, and 99 is
    // passed over without being added to the list.
    moved.pos_list = {qz_net::guild_mpos(11, 3), qz_net::guild_mpos(99, 2)};
    receive(moved);
    ASSERT_TRUE(guild().getGuildMemberInfo(11));
    EXPECT_EQ(guild().getGuildMemberInfo(11)->p_position, 3);
    qz_net::guild_delete_member_data_s2c gone;
    gone.roleid = 99;
    receive(gone);
    EXPECT_EQ(guild().data().m_memberInfo.size(), 1u);
}

} // namespace guild_manager_test
} // namespace kt
