// Campaign progress as the server's messages leave it: which levels are open, playable and shown,
// how many tries are left today, and how the beaten list and the daily records change.
#include "features/campaign/tests/CampaignTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class OutPostDataTest : public testing::CampaignTest {};

TEST_F(OutPostDataTest, UnlockAndShowFollowTheChainsTheScenesAndTheLordLevel) {
    struct Case {
        int32_t level;
        int16_t lordLevel;
        std::vector<int32_t> beaten;
        bool unlock;
        bool show;
    };
    const std::vector<Case> cases = {
        {101, 5, {101}, true, true},        // beaten
        {102, 5, {101}, true, true},        // the chain's next level
        {103, 5, {101}, false, false},      // neither beaten nor next
        {201, 12, {101}, false, false},     // its scene needs level 105 beaten
        {201, 5, {101, 105}, false, false}, // ... and lord level 10
        {201, 12, {101, 105}, true, true},  // both: the next difficult level plays
        {301, 5, {101, 301}, true, true},   // beaten stays open in a closed scene
        {302, 5, {101}, false, false},      // a closed scene opens nothing else
        {401, 5, {101}, true, true},        // a team chain's first level opens with its scene
        {402, 5, {101}, false, true},       // its second waits for the first; shown with the scene
        {402, 5, {101, 401}, true, true},   // the first passed
        {701, 5, {101}, false, false},      // tower levels are not the campaign's
    };
    for (const auto& c : cases) {
        initProgress(c.beaten);
        setLordLevel(c.lordLevel);
        EXPECT_EQ(data().getLevelIsUnlock(c.level), c.unlock) << "level " << c.level << " lord " << c.lordLevel;
        EXPECT_EQ(data().getLevelIsCanShow(c.level), c.show) << "level " << c.level << " lord " << c.lordLevel;
    }
}

TEST_F(OutPostDataTest, TriesLeftCountBoughtAndUsedTriesAndTheNightmareCap) {
    struct Case {
        int32_t level;
        std::optional<qz_net::orecord> rec;
        int32_t left;
    };
    const std::vector<Case> cases = {
        {101, std::nullopt, 5},
        {101, testing::record(101, 2, 1), 4},
        {101, testing::record(101, 7, 0), -2}, // callers read below 1 as none left
        {901, testing::record(901, 2, 1), 1},  // min(5 + 1 - 2, 3 - 2)
        {901, std::nullopt, 1},                // min(5, 3 - 2)
    };
    initProgress();
    for (const auto& c : cases) {
        data().updateAllRecordInfo(c.rec ? std::vector<qz_net::orecord>{*c.rec} : std::vector<qz_net::orecord>{});
        EXPECT_EQ(data().getLeftCountByLevelId(c.level), c.left) << "level " << c.level;
    }
}

TEST_F(OutPostDataTest, ABeatenLevelIsListedOnceWhicheverOfResultAndProgressComesFirst) {
    initProgress({101});
    EXPECT_TRUE(data().addBeatInfo(102));
    qz_net::outpost_update_scene_process_s2c push;
    push.sceneid = 1;
    push.last_beaten_outpostid = 102;
    push.next_outpostid = 103;
    push.star = 9;
    receive(push);
    EXPECT_EQ(data().getPassLevelNum(), 2);
    EXPECT_EQ(data().getNextOutpostId(), 103);
    EXPECT_EQ(data().getLastBeatenOutpostId(), 102);
    EXPECT_EQ(data().getFieldProgress(1), 9);
    // The push first: the result then finds the level beaten.
    push.last_beaten_outpostid = 103;
    push.next_outpostid = 104;
    receive(push);
    EXPECT_FALSE(data().addBeatInfo(103));
    EXPECT_EQ(data().getAllBeatInfoBySceneId(1), (std::vector<int32_t>{101, 102, 103}));
}

TEST_F(OutPostDataTest, ARecordCountsAsAPurchaseWhenNewOrItsBoughtCountChanged) {
    EXPECT_TRUE(data().updateRecordInfo(testing::record(101, 1, 0)));
    EXPECT_FALSE(data().updateRecordInfo(testing::record(101, 2, 0)));
    EXPECT_TRUE(data().updateRecordInfo(testing::record(101, 2, 1)));
    EXPECT_EQ(data().getBuyTimesByLevelId(101), 1);
}

TEST_F(OutPostDataTest, CurrentScenesBoxesAndFullyBeatenScenes) {
    initProgress({101, 102, 103, 104});
    EXPECT_EQ(data().getCurrentSceneId(), 1);
    // Everything beaten: the current scene is that of the last beaten level.
    data().p_next_outpostid = 0;
    data().p_last_beaten_outpostid = 201;
    EXPECT_EQ(data().getCurrentSceneId(), 2);
    EXPECT_EQ(data().getCurrentRealSceneId(), 0);

    EXPECT_TRUE(data().getBoxIsCanGet(31));  // star box at progress 6
    EXPECT_FALSE(data().getBoxIsCanGet(32)); // a team box is never claimed here
    EXPECT_EQ(data().getAllBoxIdInScene(1), (std::vector<int32_t>{31, 32}));

    EXPECT_TRUE(data().getSceneIsAllPath(1)); // 701 and 901 are not in use
    EXPECT_FALSE(data().getSceneIsAllPath(3));
    EXPECT_TRUE(data().getSceneIsAllPath(99)); // no levels in use
}

} // namespace
} // namespace kt
