// Guild quests: what each push changes and leaves, the two red dots, completeness by who
// dispatched the quest, the over-level rule, the guild quest order and the reward tip text.
#include "core/PlayerIds.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_quests/GuildTaskManager.h"
#include "features/guild_quests/tests/GuildQuestRecords.h"

#include "defs/AttrKeyDefine.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace kt {
namespace guild_quests_test {

using testing::dispatchEntry;
using testing::guildQuest;

// Plays server messages into an installed GuildTaskManager and checks the quest data it then
// holds, with no quest window involved. The fixture supplies two quest types, a player id and a
// lord level, and each test feeds its own quests through receive() and reads the lists back
// through data(). SELF is the id the fixture gives the player, so a record with SELF as dispatcher
// is the player's own assignment and one with 700 is another member's. The last test also reads
// the queue of floating tips.
constexpr int64_t SELF = 9001;

// Keeps the order of the list, so comparing the result checks the sorting as well as which quests
// are there.
std::vector<int64_t> ids(const std::vector<TaskBaseVoPtr>& list) {
    std::vector<int64_t> out;
    for (const auto& t : list) {
        out.push_back(t->getTaskId());
    }
    return out;
}

class GuildQuestsTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(R"({"guild_quest_proto": {"1": {"name": "Q_ONE", "quality": 3, "recommentlevel": 12},
                                              "2": {"name": "Q_TWO", "quality": 4, "recommentlevel": 13}},
                        "res_type_proto": {"3": {"des": "Copper"}, "4": {"des": "Gold"}}})");
        Global::install<GuildTaskManager>();
        // The completeness rule depends on whether the dispatcher is the player, so the player's
        // id has to be known before quests are judged.
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{SELF});
        PlayerIds::joined(RoleId(int64_t{SELF}));
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_LEVEL, int64_t{10});
    }
    GuildTaskManager& mgr() { return *Global::get<GuildTaskManager>(); }
};

TEST_F(GuildQuestsTest, PushesChangeOnlyTheirListAndTheDotsTestTheState) {
    // Sent before the init message, which carries no open quests, to show that init does not clear
    // quest 50.
    receive(qz_net::guild_q_can_accept_list_s2c({guildQuest(50, 700, 0, 2)}));
    qz_net::guild_q_init_s2c init;
    init.acc_list = {guildQuest(10, 700, SELF, 2)};
    // Quest 10 is in both the accepted and the dispatched list, so the later status push has two
    // records it could hit.
    init.dis_list = {guildQuest(20, SELF, 0, 2), guildQuest(10, SELF, 800, 2)};
    init.can_dis_list = {dispatchEntry(5, 1), dispatchEntry(3, 2)};
    receive(init);
    const GuildTaskData& d = mgr().data();
    EXPECT_EQ(ids(d.getCanAcceptData()), std::vector<int64_t>{50}) << "the world start leaves the open quests";
    EXPECT_EQ(ids(d.getCanDisData()), (std::vector<int64_t>{3, 5})) << "entries by ascending id";
    // Neither dot is lit, because all three records are at state 2, while an accepted quest needs
    // 1 and a dispatched one needs 4.
    EXPECT_FALSE(mgr().getIshaveMyAcceptFin());
    EXPECT_FALSE(mgr().getIshaveMyDisFin());

    // A quest in both lists: only the accepted record changes.
    receive(qz_net::guild_q_update_status_s2c(guildQuest(10, 700, SELF, 1)));
    EXPECT_EQ(d.m_acceptData.at(10)->p_state, 1);
    EXPECT_EQ(d.m_disData.at(10)->p_state, 2);
    EXPECT_TRUE(mgr().getIshaveMyAcceptFin());
    // Quest 20 is only in the dispatched list, so this push reaches that record.
    receive(qz_net::guild_q_update_status_s2c(guildQuest(20, SELF, 800, 4)));
    EXPECT_TRUE(mgr().getIshaveMyDisFin());
    receive(qz_net::guild_q_update_status_s2c(guildQuest(99, SELF, 800, 4)));
    EXPECT_EQ(d.m_acceptData.size() + d.m_disData.size(), 3u) << "an unknown quest changes nothing";

    // Entry pushes: a count for an unknown entry is dropped; a replacement goes under its own id.
    receive(qz_net::guild_q_can_dispatch_update_s2c(dispatchEntry(8, 1, 4)));
    EXPECT_FALSE(d.m_can_disData.count(8));
    receive(qz_net::guild_q_can_dispatch_update_s2c(dispatchEntry(5, 1, 4)));
    EXPECT_EQ(d.m_can_disData.at(5)->p_dispatched_count, 4);
    // The first argument is the entry to remove and the second the one to add: 5 goes and 7 comes,
    // leaving 3 and 7.
    receive(qz_net::guild_q_delete_add_can_dispatch_s2c(5, dispatchEntry(7, 2)));
    EXPECT_EQ(ids(d.getCanDisData()), (std::vector<int64_t>{3, 7}));
    receive(qz_net::guild_q_delete_add_can_dispatch_s2c(42, dispatchEntry(9, 1)));
    EXPECT_EQ(ids(d.getCanDisData()), (std::vector<int64_t>{3, 7, 9})) << "an absent id only adds";

    receive(qz_net::guild_q_delete_accepted_s2c(10));
    // 77 is in no list and is passed over. Quest 10 stays dispatched although its accepted record
    // has just gone.
    receive(qz_net::guild_q_delete_dispatched_s2c({20, 77}));
    EXPECT_FALSE(mgr().getIshaveMyAcceptFin());
    EXPECT_FALSE(mgr().getIshaveMyDisFin());
    EXPECT_EQ(ids(d.getCanMyDisData()), std::vector<int64_t>{10});
}

TEST_F(GuildQuestsTest, CompletenessOverLevelAndTheGuildOrder) {
    // The dispatcher waits for the delivered state; anyone else for the deliverable one.
    const struct {
        int64_t dispatcher;
        int32_t state;
        // The states are matched exactly and not as a minimum: 4 is complete for the player's own
        // quest but not for one from 700.
        bool complete;
    } cases[] = {{SELF, 1, false}, {SELF, 4, true}, {700, 1, true}, {700, 4, false}, {700, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GuildTaskVo(guildQuest(1, c.dispatcher, 0, c.state)).getTaskIsComplete(), c.complete)
            << c.dispatcher << " " << c.state;
    }
    // The lord is at level 10: recommended 12 is not over level, 13 is.
    EXPECT_FALSE(GuildIssueVo(dispatchEntry(1, 1)).getIsOverLevel());
    EXPECT_TRUE(GuildIssueVo(dispatchEntry(1, 2)).getIsOverLevel());
    EXPECT_TRUE(GuildTaskVo(guildQuest(1, 700, 0, 2, 2)).getIsOverLevel());

    // Complete first, whatever the id; then owned; then the lower id.
    receive(qz_net::guild_q_can_accept_list_s2c({guildQuest(30, 700, 0, 2), guildQuest(10, 700, 0, 2),
                                                 guildQuest(20, 700, 800, 2), guildQuest(90, 700, 800, 1)}));
    // 90 is the one quest at state 1, so it leads; 20 has an owner; 10 and 30 have none and follow
    // by id.
    EXPECT_EQ(ids(mgr().data().getCanAcceptData()), (std::vector<int64_t>{90, 20, 10, 30}));
}

TEST_F(GuildQuestsTest, TheRewardTipNamesEachRewardWithItsIcon) {
    EXPECT_EQ(guildTaskRewardText({}), "");
    qz_net::rw copper;
    copper.protoid = 3;
    copper.count = 100;
    qz_net::rw gold;
    gold.protoid = 4;
    gold.count = 20;
    // Each reward reads as name, id in angle brackets, then count. The escaped bytes are the
    // full-width comma that the tips below hold as a plain character.
    EXPECT_EQ(guildTaskRewardText({copper, gold}), "Copper<3>100\xEF\xBC\x8CGold<4>20");
    // The leading 3 becomes the number of quests in the tip. The next message has no such number,
    // and its tip says 1.
    receive(qz_net::guild_q_all_dispatched_rewards_s2c(3, {copper, gold}));
    receive(qz_net::guild_q_dispatched_rewards_s2c({gold}));
    const auto& queued = Global::use<FlyWordManager>().m_tipsList;
    // Looks through the whole queue, so the order of the tips does not matter.
    auto queuedTip = [&](const std::string& text) {
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    };
    EXPECT_TRUE(queuedTip("Assigned quests rewarded: 3. You got Copper<3>100，Gold<4>20."));
    EXPECT_TRUE(queuedTip("Assigned quests rewarded: 1. You got Gold<4>20."));
}

} // namespace guild_quests_test
} // namespace kt
