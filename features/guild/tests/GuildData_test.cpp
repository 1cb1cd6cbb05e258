// The guild's own record: attribute updates (the exit with key 3001 = 0, the countdown restarted
// by key 3009, values of another kind), the member and application orders (duplicates, missing
// position rows), store purchases, invitations, and the position rights against the table's order.
#include "features/guild/GuildData.h"
#include "features/guild/tests/GuildTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_data_test {

using testing::guildMember;
using D = GuildDefine;
using Opt = GuildDefine::GuildOptType;

// Drives GuildData directly, with no window or peer: each test fills a fresh record through its
// init, add or update calls and reads back fields and sorted lists. kv() packs a key and a value
// for the batch form of the attribute update, while the single form takes the two apart and
// returns whether it accepted them. The sorting and rights tests depend on the rows of the guild
// position table, and the countdown test on the clock set with setNow().
qz_net::kvobject kv(uint32_t key, qz_net::KvValue v) {
    return qz_net::kvobject(key, std::move(v));
}

class GuildDataTest : public testing::GuildTest {};

TEST_F(GuildDataTest, LeavingWithKey3001AtZeroChangesOnlyTheGuildIdAndKeepsTheLists) {
    GuildData d;
    qz_net::guild_init_s2c init;
    init.guildid = 8001;
    init.guildname = "Lanterns";
    init.guild_level = 3;
    init.position = 2;
    d.initSelfData(init);
    d.addMemberData(guildMember(11, 2));
    d.addInventGuildId(5);
    d.initBoughtBadges({4});
    // Both entries of the batch must be applied: the level goes to 4 although the same message
    // takes the player out of the guild.
    d.updateSelfAttrDatas({kv(D::GUILD_ATTR_LEVEL, int32_t{4}), kv(D::GUILD_ATTR_ID, int32_t{0})});
    EXPECT_EQ(d.p_guildid, 0);
    EXPECT_EQ(d.p_guild_level, 4);
    EXPECT_EQ(d.p_guildname, "Lanterns");
    EXPECT_EQ(d.p_position, 2);
    EXPECT_EQ(d.m_memberInfo.size(), 1u);
    EXPECT_EQ(d.p_inventGuildIds.size(), 1u);
    EXPECT_TRUE(d.getIsBoughtBadge(4));
}

TEST_F(GuildDataTest, AttributesTakeTheirKindsAndRefuseOthers) {
    GuildData d;
    // This id does not fit into 32 bits, so it must be kept at full width. The test above passes
    // the same key as an int32_t, so both widths are accepted for it.
    EXPECT_TRUE(d.updateSelfAttrData(D::GUILD_ATTR_ID, int64_t{9000000000LL}));
    EXPECT_EQ(d.p_guildid, 9000000000LL);
    EXPECT_TRUE(d.updateSelfAttrData(D::GUILD_ATTR_NAME, std::string("Reeds")));
    EXPECT_TRUE(d.updateSelfAttrData(D::GUILD_ATTR_NOTICE, std::string("hello")));
    EXPECT_FALSE(d.updateSelfAttrData(D::GUILD_ATTR_NAME, int32_t{3})) << "a number for a text key";
    EXPECT_FALSE(d.updateSelfAttrData(D::GUILD_ATTR_BADGE, std::string("x"))) << "a text for a number key";
    // The low 32 bits of this value are all zero, so a level cut down to 32 bits would read 0 as
    // well. The false return is what shows the refusal.
    EXPECT_FALSE(d.updateSelfAttrData(D::GUILD_ATTR_LEVEL, int64_t{1LL << 40})) << "too wide for 32 bits";
    EXPECT_FALSE(d.updateSelfAttrData(4999, int32_t{1})) << "not a guild key";
    EXPECT_EQ(d.p_guildname, "Reeds");
    EXPECT_EQ(d.p_badge, 0);
    EXPECT_EQ(d.p_guild_level, 0);
}

TEST_F(GuildDataTest, TheDissolutionCountdownRestartsAtEachReceiptAndStopsAtZero) {
    GuildData d;
    setNow(1000);
    d.updateSelfAttrData(D::GUILD_ATTR_AUTODIS_LEFTTIME, int32_t{300});
    setNow(1100);
    EXPECT_EQ(d.getAutoDisLeftTime(), 200);
    // The first receipt, 300 at time 1000, runs out at 1300 and so leaves 200 at 1100. This one
    // moves the end to 1400, and by 5000 that is long past.
    d.updateSelfAttrData(D::GUILD_ATTR_AUTODIS_LEFTTIME, int32_t{300});
    EXPECT_EQ(d.getAutoDisLeftTime(), 300) << "the second receipt restarts from its number";
    setNow(5000);
    EXPECT_EQ(d.getAutoDisLeftTime(), 0) << "never below zero";
}

TEST_F(GuildDataTest, MembersSortByPositionOrderThenRoleIdAndDuplicatesStayTogether) {
    // Position 2 has the smaller order of 2 and 3; position 9 has no row and goes last.
    GuildData d;
    // The list is given unsorted, with roles 21 and 30 twice. Position order decides before the
    // role id: role 5 comes after role 30 because position 6 has a larger order than position 3.
    for (auto [role, pos] :
         std::vector<std::pair<int64_t, int32_t>>{{30, 3}, {21, 2}, {9, 9}, {20, 2}, {21, 2}, {5, 6}, {30, 3}}) {
        d.addMemberData(guildMember(role, pos));
    }
    std::vector<std::pair<int64_t, int32_t>> got;
    for (const auto& m : d.getGuildMemberInfos()) {
        got.emplace_back(m->p_roleid, m->p_position);
    }
    const std::vector<std::pair<int64_t, int32_t>> want{{20, 2}, {21, 2}, {21, 2}, {30, 3}, {30, 3}, {5, 6}, {9, 9}};
    EXPECT_EQ(got, want);
    // Sorting needs a comparison that is false for equal elements, and the duplicates above do
    // bring equal members together.
    GuildMemberInfoVo a(guildMember(21, 2));
    EXPECT_FALSE(GuildData::compareMember(a, a)) << "a member never sorts before itself";
}

TEST_F(GuildDataTest, ApplicationsSortByTimeThenRoleId) {
    GuildData d;
    qz_net::guild_apply_list_s2c list;
    // Time 10 puts role 9 first; the three applications at time 50 follow by role id as 2, 2, 4.
    for (auto [role, time] : std::vector<std::pair<int64_t, int32_t>>{{4, 50}, {2, 50}, {9, 10}, {2, 50}}) {
        qz_net::guild_apply_data a;
        a.roleid = role;
        a.apply_time = time;
        list.be_apply_list.push_back(a);
    }
    d.initApplyData(list);
    std::vector<int64_t> got;
    for (const auto& a : d.getGuildApplyInfos()) {
        got.push_back(a->p_roleid);
    }
    EXPECT_EQ(got, (std::vector<int64_t>{9, 2, 2, 4}));
    // Role 2 is listed twice, so removing it once takes the list from four entries to three.
    d.deleteApplyData(2);
    EXPECT_EQ(d.m_applyInfo.size(), 3u) << "one application goes";
}

TEST_F(GuildDataTest, MembersAreRemovedAndRepositionedByRole) {
    GuildData d;
    d.addMemberData(guildMember(11, 6));
    EXPECT_EQ(d.deleteMemberData(99), nullptr);
    EXPECT_EQ(d.m_memberInfo.size(), 1u);
    d.onMemberChange(11, D::GUILD_ATTR_POSITION, 3);
    // Only the position key may touch the position: this value of 1 under another key must leave
    // it at 3.
    d.onMemberChange(11, D::GUILD_ATTR_LEVEL, 1);
    EXPECT_EQ(d.getGuildMemberInfo(11)->p_position, 3);
    auto gone = d.deleteMemberData(11);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->p_roleid, 11);
    EXPECT_TRUE(d.m_memberInfo.empty());
}

TEST_F(GuildDataTest, StorePurchasesUpdateOnlyListedGoods) {
    GuildData d;
    qz_net::guild_store_init_s2c init;
    init.bought_list = {qz_net::gstore(1, 0), qz_net::gstore(2, 3)};
    d.initShopData(init);
    // Zero means listed but not yet bought, which callers must keep apart from the -1 of an id
    // that was not in the list.
    EXPECT_EQ(d.getBoughtTimes(1), 0);
    EXPECT_EQ(d.getBoughtTimes(7), -1) << "never reported";
    qz_net::guild_store_update_s2c up;
    // The update carries the new total, not an increase: item 2 goes from 3 to 4, not to 7.
    up.bought_list = {qz_net::gstore(2, 4), qz_net::gstore(7, 1)};
    d.updateShopData(up);
    EXPECT_EQ(d.getBoughtTimes(2), 4);
    EXPECT_EQ(d.getBoughtTimes(7), -1) << "an unlisted id adds nothing";
    EXPECT_EQ(d.m_shopdatas.size(), 2u);
}

TEST_F(GuildDataTest, AnInvitationListedTwiceGoesOneAtATime) {
    GuildData d;
    d.addInventGuildId(5);
    d.addInventGuildId(5);
    // Invitations are kept with duplicates, and naming an id once removes one entry. Bought
    // badges, added below, behave differently: a second add of the same id changes nothing.
    d.deleteInventGuildId({5});
    EXPECT_EQ(d.p_inventGuildIds, std::vector<int64_t>{5});
    d.addBoughtBadge(3);
    d.addBoughtBadge(3);
    EXPECT_EQ(d.m_boughtbadges, std::vector<int32_t>{3});
}

TEST_F(GuildDataTest, RightsFollowTheTablesOrderNotThePositionNumber) {
    // The table: 1 leader (order 1, every right), 2 order 2, 3 order 4, 4 order 3 with KICKOUT,
    // 5 order 3, 6 a member without rights.
    struct Case {
        int32_t own;
        int32_t target;
        bool may;
    } cases[] = {
        {4, 3, true},                  // position 3's order (4) is larger than 4's (3)
        {4, 5, false},                 // equal order
        {4, 2, false},                 // higher
        {4, 4, false},                 // itself
        {1, 1, true},                  // the leader on every position, its own included
        {1, 2, true},   {6, 6, false}, // no right at all
        {4, 77, false},                // a target position without a row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuildRights::positionOver(c.own, c.target, Opt::KICKOUT), c.may) << c.own << " on " << c.target;
    }
    // Positions 1 and 4 hold the right by their own rows. A position without a row, such as 77,
    // holds none.
    EXPECT_EQ(GuildRights::positionsWith(Opt::KICKOUT), (std::vector<int32_t>{1, 4}));
    EXPECT_FALSE(GuildRights::positionHas(77, Opt::KICKOUT));
}

} // namespace guild_data_test
} // namespace kt
