// The relation stores and their messages: adding and removing relations, attribute updates of a
// role held in two stores, applications, stamina gifts, the tips of the replies, the invitation
// state with its code-entry reward text, and the friend-list order.
#include "defs/FriendDefine.h"
#include "defs/MainUIDefine.h"
#include "features/friends/tests/FriendTestSupport.h"
#include "protocol/kvobject.h"

#include <gtest/gtest.h>

namespace kt {
namespace friend_manager_test {

using testing::relation;

// Feeds server messages to the friend manager through receive() and reads the result from its
// queries, its stores and the queue of shown tips, without opening a window. Relations come in one
// at a time through add() or together in an init message, and the later messages of a test act on
// the records the earlier ones left, so the order of the steps matters. The last test calls the
// comparison function directly on records it builds itself.
class FriendManagerTest : public testing::FriendTest {};

TEST_F(FriendManagerTest, AStrangerAddedAgainKeepsItsRecordAndAFriendAddLeavesTheStrangerToo) {
    add(relation(9, 2, 100));
    const FriendVoPtr first = friends().getStrangeVo(9);
    ASSERT_TRUE(first);
    first->p_hadapply = true;
    add(relation(9, 2, 200));
    // Comparing pointers shows that the second add built no new record, so a mark set on the first
    // one survives. The time stays 100, so the later 200 was not copied in either.
    EXPECT_EQ(friends().getStrangeVo(9), first);
    EXPECT_EQ(first->p_make_rel_timestamp, 100);

    add(relation(9, 1, 300));
    EXPECT_TRUE(friends().getIsFriend(9));
    EXPECT_TRUE(friends().getIsHaveRealtion(9, 2));

    // A removal names the kind as well as the role: taking kind 2 away leaves the kind 1 record of
    // the same role in place.
    qz_net::delete_friend_s2c gone;
    gone.roleid = 9;
    gone.type = 2;
    receive(gone);
    EXPECT_FALSE(friends().getIsHaveRealtion(9, 2));
    EXPECT_TRUE(friends().getIsFriend(9));
}

TEST_F(FriendManagerTest, KindsOutsideOneToFourAreNeitherStoredNorAnswered) {
    add(relation(5, 0));
    add(relation(6, 7));
    for (int32_t type : {0, 5, 7}) {
        EXPECT_TRUE(friends().getRealtionDataByType(type).empty()) << type;
        EXPECT_FALSE(friends().getIsHaveRealtion(5, type)) << type;
    }
    // The sum over the four stores catches a record of kind 0 or 7 that was filed under some other
    // kind, which the queries by type above would miss.
    EXPECT_EQ(data().m_FriendList.size() + data().m_StrangeList.size() + data().m_BlackList.size() +
                  data().m_EnemyList.size(),
              0u);
}

TEST_F(FriendManagerTest, AnUpdateChangesEveryRecordOfTheRoleAndUnknownKeysChangeNothing) {
    add(relation(4, 1));
    add(relation(4, 4));
    add(relation(8, 2));
    qz_net::update_friend_s2c m;
    qz_net::o o;
    o.objectid = 4;
    // One message carries two known keys and 3999, which matches no field; the known ones must
    // still apply although an unknown one travels with them.
    o.attrs = {qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_LEVEL, qz_net::KvValue(int32_t{33})),
               qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_NAME, qz_net::KvValue(std::string("Renamed"))),
               qz_net::kvobject(3999, qz_net::KvValue(int32_t{1}))};
    m.f_attrs.push_back(o);
    receive(m);
    for (int32_t type : {1, 4}) {
        const FriendVoPtr vo = data().find(4, type);
        ASSERT_TRUE(vo) << type;
        EXPECT_EQ(vo->p_level, 33) << type;
        EXPECT_EQ(vo->p_rolename, "Renamed") << type;
    }
    // Role 8 is not named in the message, so its level stays at the 0 it was added with.
    EXPECT_EQ(data().find(8, 2)->p_level, 0);
}

TEST_F(FriendManagerTest, GiftsShowOnlyWhileTheServerStillAllowsTakingOne) {
    auto giver = relation(3, 1);
    giver.phy_rec_tag = 1;
    qz_net::init_friend_s2c init;
    init.relation = {giver, relation(7, 1)};
    // With no takings left, role 3's gift still counts as held, but neither the gift state nor the
    // friend tip may show it.
    init.phy_left_times = 0;
    receive(init);
    EXPECT_TRUE(friends().getIsHaveGift());
    EXPECT_FALSE(friends().getIsHaveCanShow());
    EXPECT_FALSE(friends().getTipVisible());
    qz_net::friend_update_phy_left_times_s2c left;
    left.phy_left_times = 2;
    // Only the left count changes here, from 0 to 2. The gift filed earlier becomes takeable
    // without its relation being sent again, and the main window's friend button lights with it.
    receive(left);
    EXPECT_TRUE(friends().getIsHaveCanShow());
    EXPECT_TRUE(TipSources::getTipVisible(MainUIDefine::FRIENDBTN));
}

TEST_F(FriendManagerTest, ReplyTipsFollowTheirFields) {
    struct Case {
        std::function<void()> reply;
        std::string tip;
    };
    // Each reply is a closure because the messages have different types. An amount of 0 drops the
    // stamina sentence, and the removal text depends on the kind, the second argument.
    const std::vector<Case> cases{
        {[this] { receive(qz_net::friend_send_all_and_rec_phy_success_s2c(0)); }, "Gifts sent to all friends."},
        {[this] { receive(qz_net::friend_send_all_and_rec_phy_success_s2c(12)); }, "Gifts sent. You got 12 stamina."},
        {[this] { receive(qz_net::friend_receive_phy_success_s2c(5)); }, "You got 5 stamina."},
        {[this] { receive(qz_net::friend_delete_success_s2c(1, 1)); }, "Friend removed."},
        {[this] { receive(qz_net::friend_delete_success_s2c(1, 3)); }, "Player unblocked."},
        {[this] { receive(qz_net::friend_delete_success_s2c(1, 4)); }, "Enemy removed."},
    };
    for (const auto& c : cases) {
        // Emptying the queue first makes the count of 1 below mean that this reply alone added
        // exactly one tip.
        Global::use<FlyWordManager>().m_tipsList.clear();
        c.reply();
        EXPECT_TRUE(tipShown(c.tip)) << c.tip;
        EXPECT_EQ(tipCount(), 1u) << c.tip;
    }
    Global::use<FlyWordManager>().m_tipsList.clear();
    // Removing a stranger, kind 2, is confirmed without a tip.
    receive(qz_net::friend_delete_success_s2c(1, 2));
    EXPECT_EQ(tipCount(), 0u);
}

TEST_F(FriendManagerTest, ApplicationsAreReplacedByRoleAndClearedByAnEmptyList) {
    qz_net::friend_be_apply_s2c a;
    a.friend_info = relation(11, 0);
    receive(a);
    a.friend_info.role.rolename = "again";
    receive(a);
    ASSERT_EQ(friends().getApplyFriednData().size(), 1u);
    EXPECT_EQ(friends().getApplyFriednData()[0]->p_rolename, "again");
    EXPECT_TRUE(friends().getTipVisible());
    // A default-built message holds no applications, and the init message replaces the whole list,
    // so the one from role 11 goes.
    receive(qz_net::friend_init_be_apply_s2c());
    EXPECT_FALSE(friends().getHaveApplyData());
}

TEST_F(FriendManagerTest, InvitationGiftsNeedTheirIdInInvitationsAndTheCodeTipJoinsItsPartsBare) {
    // The tip takes reward type 4, looks up its name "Gold" and adds the number 100, with no space
    // between the parts: "<4>Gold100".
    tables.feed(R"({"friend_common_proto": {"1": {"reward_type": 4, "reward_num": 100}},
                    "res_type_proto": {"4": {"des": "Gold"}},
                    "friend_invite_gift_proto": {"1": {}, "5": {}, "10": {}}})");
    qz_net::friend_invite_init_s2c init;
    init.code = "ABC";
    // Four invitations reach tier 1, which is already received, but not 5 or 10, so nothing can be
    // taken. The update to 5 opens tier 5.
    init.invite_count = 4;
    init.received_ids = {1};
    receive(init);
    EXPECT_FALSE(friends().getGiftIsCanget(5));
    EXPECT_FALSE(friends().getHaveCangetGift());
    receive(qz_net::friend_invite_update_s2c(5));
    EXPECT_TRUE(friends().getGiftIsCanget(5));
    EXPECT_TRUE(friends().getHaveCangetGift());
    EXPECT_TRUE(friends().getGiftIsHadGet(1));

    receive(qz_net::friend_invite_submit_success_s2c(1, "Inviter"));
    EXPECT_TRUE(friends().getIsSubmit());
    EXPECT_EQ(friends().getInventRoleName(), "Inviter");
    EXPECT_TRUE(tipShown("Invite code accepted. You got <4>Gold100."));
}

TEST_F(FriendManagerTest, FriendOrderPutsUnreadChatThenOnlineThenLevelThenIdAndEnemiesByTime) {
    auto vo = [](int64_t id, int32_t online, int32_t level, int32_t type = 1, int32_t made = 0) {
        auto v = std::make_shared<FriendVo>();
        v->p_roleid = id;
        v->p_online = online;
        v->p_level = level;
        v->p_type = type;
        v->p_make_rel_timestamp = made;
        return v;
    };
    // This unread message is what puts role 1 first in the first case, although it is offline and
    // at level 1 against an online role at level 90.
    chat().addChat(testing::chatVo(ChatChannelType::PRIVATE, 1), false);
    struct Case {
        FriendVoPtr a, b;
        bool aFirst, bFirst;
    };
    // The last two cases are enemies, ordered by the time of the relation alone: 50 goes before 10
    // despite being offline and at a lower level, and with equal times neither goes first,
    // whatever their level or id.
    const std::vector<Case> cases{
        {vo(1, 0, 1), vo(2, 1, 90), true, false},   // unread chat first
        {vo(3, 1, 1), vo(2, 0, 90), true, false},   // then online
        {vo(3, 1, 20), vo(2, 1, 10), true, false},  // then level
        {vo(3, 1, 10), vo(2, 1, 10), true, false},  // then the larger id
        {vo(3, 1, 10), vo(3, 1, 10), false, false}, // equal
        {vo(5, 0, 1, 4, 50), vo(6, 1, 99, 4, 10), true, false},
        {vo(5, 0, 1, 4, 10), vo(6, 1, 99, 4, 10), false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Both directions are checked because a sort needs a strict order: equal records must give
        // false both ways, and no pair may give true twice.
        EXPECT_EQ(FriendManager::CompareFunc(cases[i].a, cases[i].b), cases[i].aFirst) << i;
        EXPECT_EQ(FriendManager::CompareFunc(cases[i].b, cases[i].a), cases[i].bFirst) << i;
    }
    EXPECT_FALSE(FriendManager::CompareFunc(nullptr, vo(1, 1, 1)));
}

} // namespace friend_manager_test
} // namespace kt
