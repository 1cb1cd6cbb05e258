// The team reward boxes on their shipped layout: where the list opens, each box's state from the
// team instances, its rewards, its count-down turning it ready, and where a locked box leads.
#include "features/activity_gifts/GiftRules.h"
#include "features/activity_gifts/TeamRewardWnd.h"
#include "features/activity_gifts/tests/GiftSupport.h"
#include "ui/tests/ShownParts.h"

#include "core/config/AppConfig.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/login/loading/LoadingManager.h"
#include "protocol/team_instance.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>

namespace kt {
namespace {

using testing::GiftTest;

// The result counts from one: {30, 20, 0, 0} gives 3, because the third box is the first with zero
// seconds left. 0 means that no box has run out, which covers the empty list too, so callers can
// tell "stay at the top" from "start at the first box", which is 1.
TEST(TeamBoxStartTest, TheListOpensAtTheFirstBoxWithNoTimeLeft) {
    EXPECT_EQ(gifts::teamBoxStartPos({30, 20, 10}), 0) << "every box cooling: the top";
    EXPECT_EQ(gifts::teamBoxStartPos({30, 20, 0, 0}), 3);
    EXPECT_EQ(gifts::teamBoxStartPos({0, 20}), 1) << "a locked box has no time left";
    EXPECT_EQ(gifts::teamBoxStartPos({}), 0);
}

// Shared ground for the team box tests. SetUp feeds three team boxes and one field box, boxes()
// delivers the server's timers, and the small readers look a row up by box id and read parts under
// its "content" node.
class TeamRewardWndTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // Box 9 has type 1 and must stay out of the team list. Box 1 has three reward rows for a
        // row with two reward slots, and box 3's second reward has rewardtype 0. Scene 70 asks for
        // lord level 1, while scene 77 carries -1, which no level opens. Box 3 also names level
        // 5001, whose outpost row supplies its icon.
        tables.feed(R"({"activity_proto": {"6": {"name": "Team", "icon": "i6", "show_type": 1, "order": 1}},
                        "wild_box_proto": {"1": {"type": 2, "name": "Ready", "sceneid": 70, "levelid": 0},
                                           "9": {"type": 1, "name": "Field box", "sceneid": 70, "levelid": 0},
                                           "2": {"type": 2, "name": "Cooling", "sceneid": 70, "levelid": 0},
                                           "3": {"type": 2, "name": "Locked", "sceneid": 77, "levelid": 5001}},
                        "wild_box_rewards_proto": {"1": {"boxId": 1, "rewardtype": 1, "rewardId": 4, "rewardcount": 10}, "2": {"boxId": 1, "rewardtype": 1, "rewardId": 3, "rewardcount": 20}, "3": {"boxId": 1, "rewardtype": 1, "rewardId": 6, "rewardcount": 30}, "4": {"boxId": 2, "rewardtype": 1, "rewardId": 4, "rewardcount": 5}, "5": {"boxId": 3, "rewardtype": 1, "rewardId": 4, "rewardcount": 7}, "6": {"boxId": 3, "rewardtype": 0, "rewardId": 3, "rewardcount": 9}},
                        "out_scene_proto": {"70": {"rolelevel_restrict": 1, "prelevelid": 0},
                                            "77": {"rolelevel_restrict": -1, "prelevelid": 0}},
                        "wild_outpost_proto": {"5001": {"sceneId": 77, "head_icon": "boss_head"}}})");
        Global::install<MutilPlayerInstanceManager>();
        // Level 90 is far above what scene 70 asks, so a refusal in these tests comes from the
        // scene and not from the lord's level.
        setLordLevel(90);
        // sent() reads the captured console, so capture has to be on before the first tap.
        engine::Console::setCapture(true);
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    // Each pair is a box id and its seconds left. A box that is left out of the message has no
    // team instance, which is how the tests get a locked box: {{1, 0}, {2, 100}} makes box 1
    // ready, box 2 cooling and box 3 locked.
    void boxes(std::vector<std::pair<int32_t, int32_t>> left) {
        qz_net::group_outpost_box_init_s2c m;
        for (auto [id, sec] : left) {
            qz_net::group_outpost_box b;
            b.box_id = id;
            b.left_sec = sec;
            m.boxs.push_back(b);
        }
        receive(m);
    }
    // A request is recognised by its log line "<name> is not sent", so the count covers everything
    // captured so far, not just the last tap. The single open and the open-all names do not
    // contain one another, so their counts stay apart.
    static size_t sent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Null when the grid has no cell for the id or the cell is of another class, so tests assert
    // the result before using it.
    ActivityTeamCell* cell(ActivityTeamWnd* w, int64_t id) {
        return dynamic_cast<ActivityTeamCell*>(w->grid()->GetCellById(id));
    }
    // A path that does not exist reads as off, the same as a hidden part. Only the part's own flag
    // is read, so a check on glowSp says nothing about its parent getbtn.
    static bool on(ActivityTeamCell* c, const char* path) {
        auto* go = c->gameObject()->findChild(std::string("content/") + path);
        return go && go->activeSelf();
    }
    static std::string at(ActivityTeamCell* c, const char* path) {
        return text(c->gameObject()->findChild(std::string("content/") + path));
    }
};

// Walks one window through all three box states, then through each button, and last through a
// timer that arrives while the window is open. The later steps depend on the rows found at the
// start, so the window stays open throughout.
TEST_F(TeamRewardWndTest, BoxesShowReadyCoolingOrLockedAndTheListOpensAtTheFirstWithNoTime) {
    boxes({{1, 0}, {2, 100}});
    auto* wnd = open<ActivityTeamWnd>(ActivityTeamWnd::NAME);
    ASSERT_TRUE(wnd && wnd->grid());
    const auto* data = wnd->grid()->getDatas();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 3u) << "team boxes only";
    // Positions count from one, so 1 is the first row and not the second.
    EXPECT_EQ(wnd->startPos(), 1);
    ActivityTeamCell* ready = cell(wnd, 1);
    ActivityTeamCell* cooling = cell(wnd, 2);
    ActivityTeamCell* locked = cell(wnd, 3);
    ASSERT_TRUE(ready && cooling && locked);
    EXPECT_EQ(at(ready, "getbtn/btnLb"), "Open now");
    EXPECT_TRUE(on(ready, "getbtn/glowSp"));
    EXPECT_TRUE(on(ready, "getbtn/tipSp"));
    EXPECT_FALSE(on(ready, "timeNode"));
    // Box 1's rows are 10, 20 and 30 in count. The second slot shows 20, and the 30 has no slot to
    // go to.
    EXPECT_EQ(at(ready, "rewardNumLb2"), "20") << "the first two rewards only";
    EXPECT_EQ(at(ready, "rewardTitleLb"), "Reward:");
    EXPECT_TRUE(on(cooling, "timeNode"));
    EXPECT_FALSE(on(cooling, "getbtn"));
    // 100 seconds are one minute and forty seconds.
    EXPECT_EQ(at(cooling, "timeNode/timeLb"), "00:01:40");
    EXPECT_FALSE(on(cooling, "rewardSp2")) << "one reward hides the second";
    EXPECT_EQ(at(locked, "getbtn/btnLb"), "Go");
    EXPECT_FALSE(on(locked, "getbtn/glowSp"));
    EXPECT_FALSE(on(locked, "rewardSp2")) << "a reward row without its type is skipped";
    // The icon name comes from the wild_outpost_proto row that the box's levelid, 5001, points to.
    EXPECT_EQ(locked->gameObject()->findChild("content/boxSp")->GetComponent<engine::ui::UISprite>()->spriteName(),
              "boss_head");
    EXPECT_EQ(wnd->getTeamWidgetByIndex(1), ready->gameObject()->findChild("content/getbtn"));
    // An index without a row gives null rather than some other row's button.
    EXPECT_EQ(wnd->getTeamWidgetByIndex(42), nullptr);

    ASSERT_TRUE(tap(ready->gameObject()->findChild("content/getbtn")));
    // The row's own button asks for one box, while the button below the list uses a different
    // message for all of them.
    EXPECT_EQ(sent("group_outpost_open_box_c2s"), 1u);
    click(child(wnd, "allGetBtn"));
    EXPECT_EQ(sent("group_outpost_one_key_open_box_c2s"), 1u);
    // A closed scene sends nowhere, whatever the lord's level.
    ASSERT_TRUE(tap(locked->gameObject()->findChild("content/getbtn")));
    // Box 3 leads to scene 77, so the tap ends in a tip instead of a change of map.
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "This map is not open yet."), tips.end());

    // The opened box's timer arrives; then it runs out within a second.
    qz_net::group_outpost_box_update_s2c up;
    up.box.box_id = 1;
    up.box.left_sec = 2;
    receive(up);
    // The message comes first and brings the two seconds; then the manager is told which box
    // changed. The row is checked only after both.
    Global::use<ActivityManager>().onGroupoutpostBoxUpdate(1);
    EXPECT_TRUE(on(ready, "timeNode"));
    EXPECT_FALSE(on(ready, "getbtn/glowSp"));
    EXPECT_TRUE(ready->counting());
    // Three seconds pass on a two-second timer, and the frames after them let the row notice that
    // its time is over and return to the ready look by itself.
    advanceSeconds(3);
    runFrames(3);
    EXPECT_FALSE(ready->counting());
    EXPECT_TRUE(on(ready, "getbtn"));
    EXPECT_EQ(at(ready, "getbtn/btnLb"), "Open now");
    EXPECT_TRUE(on(ready, "getbtn/glowSp"));
}

// A box's icon, rewards and button lie inside the row the list gives it, which lies inside the
// list's view; each reward's icon shows its resource's tip while a finger holds it.
TEST_F(TeamRewardWndTest, EachRewardShowsItsTipWhileHeldInsideItsRow) {
    // Rewards name their resource by id, so rewardId 4 must give "Gold" and rewardId 3 "Money".
    tables.feed(R"({"res_type_proto": {"3": {"des": "Money"}, "4": {"des": "Gold"}}})");
    boxes({{1, 0}, {2, 100}});
    auto* wnd = open<ActivityTeamWnd>(ActivityTeamWnd::NAME);
    ASSERT_TRUE(wnd && wnd->grid());
    // The helper returns the parts that stick out of their row or the view, so an empty list means
    // that everything fits.
    EXPECT_EQ(testing::rowsPastTheirPlaces(*wnd->grid(), {"boxSp", "rewardSp1", "rewardNumLb1", "rewardSp2",
                                                          "rewardNumLb2", "getbtn", "glowSp", "tipSp"}),
              std::vector<std::string>{});
    struct Case {
        int64_t box;
        const char* icon;
        const char* tip;
    };
    // Boxes 2 and 3 are tried on their first icon only, because their second slot is hidden.
    for (const Case& c : {Case{1, "content/rewardSp1", "Gold"}, Case{1, "content/rewardSp2", "Money"},
                          Case{2, "content/rewardSp1", "Gold"}, Case{3, "content/rewardSp1", "Gold"}}) {
        ActivityTeamCell* row = cell(wnd, c.box);
        ASSERT_TRUE(row) << c.box;
        engine::GameObject* icon = row->gameObject()->findChild(c.icon);
        ASSERT_TRUE(fingerDown(icon)) << c.box;
        EXPECT_EQ(testing::openItemTipName(), c.tip) << engine::ui::PlayerTap::pathOf(icon);
        fingerUp();
        // The tip must be gone after the release, which also means that the next case starts with
        // none open.
        EXPECT_EQ(testing::openItemTipName(), std::nullopt) << engine::ui::PlayerTap::pathOf(icon);
    }
}

TEST_F(TeamRewardWndTest, EveryBoxCoolingOpensTheListAtTheTopAndArabicPutsTheColonFirst) {
    AppConfig::Language = ELanguage::AR;
    // This feed leaves only boxes 1 and 2 in the table. A locked box 3 would count as having no
    // time left and would move the start away from the top.
    tables.feed(R"({"wild_box_proto": {"1": {"type": 2, "name": "A", "sceneid": 70, "levelid": 0},
                                       "2": {"type": 2, "name": "B", "sceneid": 70, "levelid": 0}}})");
    boxes({{1, 50}, {2, 60}});
    auto* wnd = open<ActivityTeamWnd>(ActivityTeamWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->startPos(), 0);
    ActivityTeamCell* first = cell(wnd, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(at(first, "rewardTitleLb"), ":Reward");
}

// The box's level has sceneId 0, the same as the field now shown, so the tap has no map to change
// to and must clean up the loading job it may have started.
TEST_F(TeamRewardWndTest, ALevelTheFieldCannotFrameLeavesNoLoadingJob) {
    tables.feed(R"({"wild_box_proto": {"4": {"type": 2, "name": "Shown field", "sceneid": 71, "levelid": 5002}},
                    "wild_box_rewards_proto": {"1": {"boxId": 4, "rewardtype": 1, "rewardId": 4, "rewardcount": 1}},
                    "out_scene_proto": {"71": {"rolelevel_restrict": 1, "prelevelid": 0}},
                    "wild_outpost_proto": {"5002": {"sceneId": 0, "head_icon": "0"}}})");
    Global::install<LoadingManager>();
    Global::install<FiledManager>();
    ASSERT_EQ(Global::use<FiledManager>().FieldId(), 0) << "the box's field is the one shown";
    // No timers were delivered, so box 4 counts as locked and its button reads "Go".
    auto* wnd = open<ActivityTeamWnd>(ActivityTeamWnd::NAME);
    ASSERT_TRUE(wnd);
    ActivityTeamCell* box = cell(wnd, 4);
    ASSERT_TRUE(box);
    EXPECT_EQ(at(box, "getbtn/btnLb"), "Go");
    ASSERT_TRUE(tap(box->gameObject()->findChild("content/getbtn")));
    runFrames();
    // Other kinds of loading job may remain, and an empty list passes as well.
    for (const auto& job : Global::use<LoadingManager>().getLoading()) {
        EXPECT_NE(job.p_type, Module::LoadingDefine::LoadingType::LOAD_FIELD) << "the field's job must not stay";
    }
    EXPECT_TRUE(pw->isOpen(ActivityTeamWnd::NAME)) << "the camera did not arrive: the windows stay";
}

} // namespace
} // namespace kt
