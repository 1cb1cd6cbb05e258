/*
 * Stands in for the windows, map and city around the quest manager: SetUp fills the hooks with
 * lambdas that record text lines or read their answers from the fixture's fields. A test sets
 * those fields, sends lists through initQuests or calls the manager through quests(), then
 * compares the recorded lines. The step after a return to the city is held in afterCity until the
 * test runs it. The hooks are global and refer to the fixture, so TearDown resets them first.
 */
#pragma once
// The quest manager on the player state's test set-up, with every outward hook of the internal
// quests recorded as a line of text and its answers given by the test.
#include "defs/SceneDefine.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestServices.h"
#include "protocol/internal_quest.h"

#include <set>
#include <string>

namespace kt::testing {

// In these tests status 1 marks the running quest and 2 a collectable one, while 0 and 3 stay
// among the offered.
inline qz_net::internal_quest questRec(uint16_t index, int32_t protoid, uint8_t status) {
    return qz_net::internal_quest(index, protoid, status);
}

class InternalQuestTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<CommonTaskManager>();
        auto& h = InternalQuestHooks::get();
        auto say = [this](std::string s) { record(std::move(s)); };
        h.sceneId = [this] { return scene; };
        h.openWnd = [say](std::string_view n, const Args& a) {
            std::string line = "open " + std::string(n);
            for (size_t i = 0; i < a.size(); ++i) {
                // Arguments are read as numbers with -1 as the fallback, so a call with 1 and 0
                // becomes open FriendWnd 1 0.
                line += " " + std::to_string(argAt<int32_t>(a, i, -1));
            }
            say(line);
        };
        h.hideWnd = [say](std::string_view n) { say("hide " + std::string(n)); };
        h.hideAllWithOutUIWnd = [say] { say("hideAll"); };
        h.backToMainCityThen = [this](std::function<void()> then) {
            record("backToCity");
            // Kept instead of run, so a test can check what happened before the return and change
            // the scene in between.
            afterCity = std::move(then);
        };
        h.showSystemTips = [say](const std::string& t) { say("tip " + t); };
        h.checkandFlyTip = [this](int32_t id) {
            const bool open = !locked.contains(id);
            if (!open) {
                record("locked " + std::to_string(id));
            }
            return open;
        };
        // The level passed in is ignored here, as it is for the map and next-outpost answers, so
        // one value holds whatever outpost is asked about.
        h.getSceneIdByLevel = [this](int32_t) { return levelField; };
        h.getWorldMapIsOpen = [this](int32_t) { return mapOpen; };
        h.getLevelIsUnlock = [this](int32_t l) { return unlocked.contains(l); };
        h.getNextOutpostIdByDifficultyModel = [this](int32_t) { return nextOutpost; };
        h.fieldId = [this] { return field; };
        h.showField = [say](int32_t f, int32_t l) { say("showField " + std::to_string(f) + " " + std::to_string(l)); };
        // The callback runs inside the call, before it returns; with viewPortMoves off it is never
        // run and the result is false.
        h.setViewPortTo = [this](int32_t l, std::function<void()> done) {
            record("viewPort " + std::to_string(l));
            if (viewPortMoves) {
                done();
            }
            return viewPortMoves;
        };
        h.showFieldLoading = [say] { say("showLoading"); };
        h.hideFieldLoading = [say] { say("hideLoading"); };
        h.moveToMaxLevelBuild = [say](int32_t t) { say("max " + std::to_string(t)); };
        h.moveToMinLevelBuild = [say](int32_t t) { say("min " + std::to_string(t)); };
        h.getBuildingTypeByResType = [](int32_t r) { return r + 100; };
        h.stopGuide = [say] { say("stopGuide"); };
        h.triggerGuideEvent = [say](int32_t t, const Args& a) {
            say("guide " + std::to_string(t) + " " + std::to_string(argAt<int32_t>(a, 0, -1)));
        };
        h.taskQueueMinLeftTime = [this] { return taskLeft; };
        h.achieveHaveCanGetReward = [this](int32_t) { return achieveReward; };
        h.sendAchieveRewards = [say](int32_t id, engine::Vector3) { say("achieveReward " + std::to_string(id)); };
        h.arenaOpenWnd = [say](bool) { say("arena"); };
        h.questBoardOpenWnd = [say] { say("questBoard"); };
        h.gotoFaceBook = [say] { say("facebook"); };
        h.robMineJoinMap = [say] { say("robMine"); };
        h.getDisplayAchieveTaskData = [this](int32_t) { return achievements; };
    }
    void TearDown() override {
        // Done while the fixture is still alive, because the lambdas hold a pointer to it.
        InternalQuestHooks::reset();
        PlayerTest::TearDown();
    }
    // Q13's reward entry has one value where the others have two, which provides a short entry to
    // be dropped.
    void feedQuestRows() {
        tables.feed(R"({"internal_quest_proto": {
            "11": {"name": "Q11", "seconds": 600, "star": 2, "rewards": [[1, 100], [2, 50]], "special_rewards": [[9001, 1]]},
            "12": {"name": "Q12", "seconds": 300, "star": 5, "rewards": [[1, 10]], "special_rewards": []},
            "13": {"name": "Q13", "seconds": 900, "star": 3, "rewards": [[7]], "special_rewards": []}}})");
    }
    void initQuests(std::vector<qz_net::internal_quest> list, int32_t refreshLeft) {
        qz_net::internal_quest_init_s2c m;
        m.quest_list = std::move(list);
        m.refresh_left = refreshLeft;
        receive(m);
    }
    CommonTaskManager& quests() { return *Global::get<CommonTaskManager>(); }

    int32_t scene = SceneDefine::SCENE_ID_MAINCITY;
    // Features start open and levels start locked: this set names what is locked, while unlocked
    // names what is open.
    std::set<int32_t> locked;
    int32_t levelField = 0;
    bool mapOpen = false;
    std::set<int32_t> unlocked;
    int32_t nextOutpost = 0;
    int32_t field = 0;
    bool viewPortMoves = true;
    int32_t taskLeft = 0;
    bool achieveReward = false;
    std::vector<AchievementVo> achievements;
    std::function<void()> afterCity;
};

} // namespace kt::testing
