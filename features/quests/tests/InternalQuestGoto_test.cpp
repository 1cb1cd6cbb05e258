// The achievement go-to over every detail kind: the feature lock it checks, where it acts, and
// what it asks of the rest of the client, in the main city and outside it.
#include "features/quests/InternalQuestGoto.h"
#include "features/quests/tests/InternalQuestTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace internal_quest_goto_test {
namespace {

constexpr int32_t CITY = SceneDefine::SCENE_ID_MAINCITY;
constexpr int32_t FIELD = 20001;

// One go-to and its expected effects. kind serves both as the achievement's row id and as its
// detail type, and param is that row's condition.
struct GotoCase {
    int32_t kind;
    int32_t param;
    int32_t scene;
    std::vector<std::string> calls;          // what goToFinish asks for, after hiding the quest window
    std::vector<std::string> afterCity = {}; // what runs once back in the city, when it defers
};

class InternalQuestGotoTest : public testing::InternalQuestTest {
protected:
    // Outposts 301 and 303 lie in scene 3 and have player_type 1; 302 lies in scene 4 and has
    // player_type 2, which brings in the team feature's lock.
    void SetUp() override {
        InternalQuestTest::SetUp();
        tables.feed(R"({"wild_outpost_proto": {"301": {"sceneId": 3, "player_type": 1},
                                               "302": {"sceneId": 4, "player_type": 2},
                                               "303": {"sceneId": 3, "player_type": 1}}})");
    }
    // Feeds the case's achievement row, runs goToFinish on it and returns the recorded hook calls.
    // The scene stays set afterwards, so a continuation run later still reads it.
    std::vector<std::string> run(const GotoCase& c) {
        tables.feed(fmt::format(R"({{"achieve_proto": {{"{}": {{"detalitype": {}, "conditionparam": {}}}}}}})", c.kind,
                                c.kind, c.param));
        scene = c.scene;
        seen.clear();
        // Dropped so that a continuation left by an earlier case cannot pass for one of this case.
        afterCity = nullptr;
        AchievementVo vo;
        vo.p_protoId = c.kind;
        quests().goToFinish(vo);
        return seen;
    }
};

TEST_F(InternalQuestGotoTest, EveryKindRoutesToItsPlace) {
    // Decides the two 602 rows: param 3 is the field already shown, so the achievement window just
    // hides, while param 5 leads to showField 5.
    field = 3;
    const std::vector<GotoCase> cases = {
        {201, 0, FIELD, {"open RoleWnd"}},
        {301, 0, FIELD, {"open EmBattleWnd"}},
        {401, 0, CITY, {"hideAll", "open BarWnd"}},
        {401, 0, FIELD, {"backToCity"}, {"open BarWnd"}},
        {601, 0, CITY, {"hideAll", "open CollegeWnd"}},
        {1006, 0, FIELD, {"backToCity"}, {"open CollegeWnd"}},
        {602, 3, FIELD, {"hide AchievementWnd"}},
        {602, 5, FIELD, {"showField 5 0"}},
        {605, 0, CITY, {"open LibraryWnd"}},
        {606, 0, FIELD, {"open RoleWnd 1 1"}},
        {607, 0, CITY, {"arena"}},
        {608, 0, FIELD, {"backToCity"}, {"questBoard"}},
        {611, 0, FIELD, {"facebook"}},
        {612, 0, CITY, {"hide AchievementWnd", "robMine"}},
        {612, 0, FIELD, {"backToCity"}, {"robMine"}},
        {701, 0, CITY, {"open PromoteWnd", "hide AchievementWnd"}},
        {701, 0, FIELD, {"backToCity"}, {"open PromoteWnd"}},
        {802, 0, FIELD, {"open FriendWnd 1 0"}},
        {901, 0, CITY, {}},
        {1001, 0, CITY, {"stopGuide", "hide AchievementWnd", "guide 7 1001"}},
        {1001, 0, FIELD, {"stopGuide", "backToCity"}, {"guide 7 1001"}},
        {1002, 0, CITY, {"hide AchievementWnd", "open BarWnd 1"}},
        {1004, 0, FIELD, {"backToCity"}, {"open BarWnd 1"}},
        {1003, 0, CITY, {"hide AchievementWnd", "open BlackMarketWnd 0"}},
        {1005, 0, CITY, {"hide AchievementWnd", "open HeroAdvanceWnd"}},
        {1301, 7, CITY, {"max 7"}},
        {1401, 3101, CITY, {"max 2"}},
        {1501, 9, CITY, {"max 9"}},
        {1601, 4, CITY, {"min 4"}},
        {1602, 3, CITY, {"max 103"}},
        {101, 0, CITY, {}},
        {603, 0, CITY, {}},
        {610, 0, CITY, {}},
        {4242, 0, CITY, {}},
    };
    // Some values are turned on the way: 1602 with param 3 ends in max 103, because the fixture's
    // getBuildingTypeByResType adds 100 to the resource type. Kinds without a place, such as 901
    // or 4242, leave just the first hide.
    for (const auto& c : cases) {
        std::vector<std::string> want = {"hide CommconTaskWnd"};
        want.insert(want.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(run(c), want) << "kind " << c.kind << " in scene " << c.scene;
        if (c.afterCity.empty()) {
            EXPECT_FALSE(afterCity) << "kind " << c.kind;
            continue;
        }
        ASSERT_TRUE(afterCity) << "kind " << c.kind;
        seen.clear();
        // The scene still reads FIELD here, yet the continuation acts directly: for 401 it opens
        // BarWnd without hiding the quest window or asking for the city again.
        afterCity();
        EXPECT_EQ(seen, c.afterCity) << "kind " << c.kind << " back in the city";
    }
}

TEST_F(InternalQuestGotoTest, ALockedFeatureShowsOnlyItsTip) {
    // All six locks are set together, and the check below looks at the prefix alone, so the
    // pairing of kind and lock id is not pinned here.
    locked = {15, 16, 12, 27, 18, 22};
    for (int32_t kind : {605, 607, 608, 612, 701, 606}) {
        const std::vector<std::string> got = run({kind, 0, CITY, {}});
        ASSERT_EQ(got.size(), 2u) << "kind " << kind;
        EXPECT_EQ(got[0], "hide CommconTaskWnd");
        EXPECT_EQ(got[1].rfind("locked ", 0), 0u) << got[1];
    }
}

TEST_F(InternalQuestGotoTest, FeaturesNotYetInstalledAnswerNotAvailable) {
    ServiceCatalog::forgetReports(); // each missing hook is reported once per run
    auto& h = InternalQuestHooks::get();
    // Emptied for this test; SetUp fills the hooks again for the next one.
    h.arenaOpenWnd = nullptr;
    h.questBoardOpenWnd = nullptr;
    h.gotoFaceBook = nullptr;
    h.robMineJoinMap = nullptr;
    struct Missing {
        int32_t kind;
        std::vector<std::string> calls; // what still happens around the missing feature
        const char* logged;
    };
    for (const Missing& m :
         {Missing{607, {}, "unanswered: kt::InternalQuestServices::arenaOpenWnd (the arena)"},
          Missing{608, {}, "unanswered: kt::InternalQuestServices::questBoardOpenWnd (the quest board)"},
          Missing{611, {}, "unanswered: kt::InternalQuestServices::gotoFaceBook (activities)"},
          Missing{612, {"hide AchievementWnd"}, "unanswered: kt::InternalQuestServices::robMineJoinMap (mines)"}}) {
        // Kind 612 hides the achievement window before it reaches the mine hook, so that line
        // stays although the hook is empty.
        std::vector<std::string> want = {"hide CommconTaskWnd"};
        want.insert(want.end(), m.calls.begin(), m.calls.end());
        EXPECT_EQ(run({m.kind, 0, CITY, {}}), want) << "kind " << m.kind;
        EXPECT_NE(logText().find(m.logged), std::string::npos) << m.logged;
    }
}

TEST_F(InternalQuestGotoTest, ChallengesGoToTheirFieldWhenItsMapIsOpen) {
    levelField = 3;
    field = 3;
    mapOpen = true;
    EXPECT_EQ(run({501, 301, FIELD, {}}), (std::vector<std::string>{"hide CommconTaskWnd", "hide AchievementWnd"}));
    // From field 1 the same challenge has to change fields: level 301 maps to field 3 through
    // levelField, giving showField 3 0.
    field = 1;
    EXPECT_EQ(run({501, 301, FIELD, {}}), (std::vector<std::string>{"hide CommconTaskWnd", "showField 3 0"}));
    mapOpen = false;
    EXPECT_EQ(run({501, 301, FIELD, {}}),
              (std::vector<std::string>{"hide CommconTaskWnd", "tip This map is not open yet."}));
}

TEST_F(InternalQuestGotoTest, OutpostGoTosCheckTheLevelTheTeamAndTheNextOutpost) {
    field = 3;
    // 302 is unlocked as well, so its refusal below cannot come from the level's own lock.
    unlocked = {301, 302};
    // An unlocked outpost of the current field: the view moves there under the loading overlay.
    EXPECT_EQ(run({803, 301, FIELD, {}}), (std::vector<std::string>{"hide CommconTaskWnd", "showLoading",
                                                                    "viewPort 301", "hideAll", "hideLoading"}));
    // A view that cannot move never calls back: the overlay is taken down all the same.
    viewPortMoves = false;
    // Without the callback hideAll is missing from the list, which shows that it belongs to the
    // callback, while hideLoading comes either way.
    EXPECT_EQ(run({801, 301, FIELD, {}}),
              (std::vector<std::string>{"hide CommconTaskWnd", "showLoading", "viewPort 301", "hideLoading"}));
    // A team outpost with the team feature locked: the lock's tip and the closed map's.
    locked = {13};
    EXPECT_EQ(run({801, 302, FIELD, {}}),
              (std::vector<std::string>{"hide CommconTaskWnd", "locked 13", "tip This map is not open yet."}));
    // An outpost without a row is never read.
    EXPECT_EQ(run({801, 999, FIELD, {}}),
              (std::vector<std::string>{"hide CommconTaskWnd", "tip This map is not open yet."}));
    // A locked single-player level goes to the next outpost of its difficulty, in another field.
    field = 4;
    // 303 is absent from unlocked, so the next outpost is asked for; its row gives scene 3, and
    // the view goes there from field 4. Lock 13 is still set but does not stop player_type 1.
    nextOutpost = 303;
    EXPECT_EQ(run({803, 303, FIELD, {}}), (std::vector<std::string>{"hide CommconTaskWnd", "showField 3 303"}));
    nextOutpost = 0;
    EXPECT_EQ(run({803, 303, FIELD, {}}),
              (std::vector<std::string>{"hide CommconTaskWnd", "tip This level is not open yet."}));
}

TEST_F(InternalQuestGotoTest, AnAchievementWithoutARowGoesNowhere) {
    scene = FIELD;
    AchievementVo vo;
    vo.p_protoId = 77;
    // Without a row there is no detail type to judge, so even outside the city no return is asked
    // for.
    EXPECT_FALSE(quests().getIsNeedBackMainCity(vo));
    quests().goToFinish(vo);
    EXPECT_EQ(seen, (std::vector<std::string>{"hide CommconTaskWnd"}));
}

TEST_F(InternalQuestGotoTest, OnlyTheKindsThatActAnywhereStayOutsideTheCity) {
    scene = FIELD;
    for (int32_t kind : {201, 301, 501, 602, 606, 611, 801, 802, 803}) {
        tables.feed(fmt::format(R"({{"achieve_proto": {{"{}": {{"detalitype": {}}}}}}})", kind, kind));
        AchievementVo vo;
        vo.p_protoId = kind;
        EXPECT_FALSE(quests().getIsNeedBackMainCity(vo)) << kind;
    }
    // 101 has no place to go in the routing cases above, yet from outside it counts as needing the
    // city like the others.
    for (int32_t kind : {401, 605, 1301, 101}) {
        tables.feed(fmt::format(R"({{"achieve_proto": {{"{}": {{"detalitype": {}}}}}}})", kind, kind));
        AchievementVo vo;
        vo.p_protoId = kind;
        EXPECT_TRUE(quests().getIsNeedBackMainCity(vo)) << kind;
        scene = CITY;
        EXPECT_FALSE(quests().getIsNeedBackMainCity(vo)) << kind;
        // Put back so that the next kind is again asked from outside the city.
        scene = FIELD;
    }
}

} // namespace
} // namespace internal_quest_goto_test
} // namespace kt
