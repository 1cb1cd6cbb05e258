// The construction queue bar's rows and actions, and the city's name plates over the 3D city.
#include "core/EventCenterManager.h"
#include "defs/MainCityDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/ConstructQueueUI.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/tests/MainUITestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kt {
namespace {

using engine::GameObject;
using Q = ConstructQueueView;

// Fields not set here keep the defaults of Q, so a test names only the four values that its rows
// and actions depend on.
Q queue(int32_t id, int32_t type, int32_t duration, int32_t left) {
    Q q;
    q.p_id = id;
    q.p_type = type;
    q.p_duration = duration;
    q.p_lefttime = left;
    return q;
}

// The hooks set up here capture the fixture and read its fields at each call. A test therefore
// changes a field first and then dispatches an event or taps; changing the field alone tells the
// bar nothing.
class ConstructAndCityTest : public testing::MainHudTest {
protected:
    void SetUp() override {
        MainHudTest::SetUp();
        auto& h = MainUIHooks::get();
        h.getAllQueue = [this] { return queues; };
        // Types other than 1 and 3 have no free queue here, whatever the flags say.
        h.getIsHaveFreeQueueByType = [this](int32_t type) {
            return (type == 1 && freeBuild) || (type == 3 && freeTech);
        };
        // Effect 12 is the limit for finishing free of charge; every other effect is worth 0.
        h.getEffectValue = [this](int32_t effect, int32_t) -> int64_t { return effect == 12 ? freeSeconds : 0; };
        h.isInGuild = [this] { return inGuild; };
        h.isHelpApplied = [this](int32_t id) { return helped.count(id) > 0; };
        h.getConstructName = [](const Q& q) { return "queue" + std::to_string(q.p_id); };
        // Both sends are only written down, as "free 7" or "help 7" for a queue with id 7, so a
        // test can compare the exact list of requests.
        h.send_construct_queue_free_clear_c2s = [this](int32_t id) { record("free " + std::to_string(id)); };
        h.send_guild_queue_help_apply_c2s = [this](int32_t id) { record("help " + std::to_string(id)); };
        registerWnd("ConstructSpeedUpWnd");
        registerWnd("CommconTaskWnd");
    }
    ConstructQueueUI* bar() { return screen()->constructBar(); }
    std::string label(GameObject* root, const char* path) {
        auto* lb = hud::at<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : "<none>";
    }

    std::vector<Q> queues;
    bool freeBuild = false, freeTech = false, inGuild = false;
    // The limit is inclusive: with 300, a queue with 300 left may finish free and one with 301 may
    // not.
    int64_t freeSeconds = 300;
    std::set<int32_t> helped;
};

TEST_F(ConstructAndCityTest, TheBarListsRunningQueuesBelowTheIdleRow) {
    freeBuild = freeTech = true;
    ASSERT_TRUE(showMode(1));
    ASSERT_TRUE(bar());
    EXPECT_TRUE(on(bar()->idleRow()->gameObject()));
    EXPECT_EQ(bar()->idleRow()->nameText(), "Free queue: Build, Research");
    EXPECT_TRUE(bar()->rows().empty());
    // The same node is checked again below: it is off while no queue runs, and later shows the
    // number of running queues.
    GameObject* tipform = hud::node(bar()->gameObject(), "shouqiform/tipform");
    EXPECT_FALSE(on(tipform));
    freeBuild = false; // one free queue: no separator
    // The event makes the bar read the hooks again; its argument list may be empty.
    EventCenterManager::Instance()->disPatch(EventCenterType::CONSTRUCT_QUEUE_DELETE, {});
    EXPECT_EQ(bar()->idleRow()->nameText(), "Free queue: Research");

    freeBuild = freeTech = false;
    // The first queue is half done, (100 - 50) / 100 = 0.5. The second has a duration of 0, which
    // must not end in a division by zero.
    queues = {queue(1, 1, 100, 50), queue(2, 3, 0, 0)};
    EventCenterManager::Instance()->disPatch(EventCenterType::CONSTRUCT_QUEUE_ADD, {int32_t(2), int32_t(3)});
    EXPECT_FALSE(on(bar()->idleRow()->gameObject()));
    ASSERT_EQ(bar()->rows().size(), 2u);
    EXPECT_EQ(bar()->rows()[0]->gameObject()->transform()->localPosition().y, 0.0f);
    // Rows are stacked downwards from 0, 48 units apart.
    EXPECT_EQ(bar()->rows()[1]->gameObject()->transform()->localPosition().y, -48.0f);
    EXPECT_TRUE(on(tipform));
    EXPECT_EQ(label(tipform, "tipLb"), "2");
    // A queue of no duration shows as done.
    EXPECT_EQ(bar()->rows()[1]->progressValue(), 1.0f);
    EXPECT_NEAR(bar()->rows()[0]->progressValue(), 0.5f, 1e-6);

    // One queue left: its row is reused, the other hidden and kept.
    queues = {queue(3, 1, 100, 10)};
    EventCenterManager::Instance()->disPatch(EventCenterType::CONSTRUCT_QUEUE_DELETE, {});
    ASSERT_EQ(bar()->rows().size(), 1u);
    std::vector<ConstructQueueCell*> all;
    // The second argument takes in inactive objects too. Counting 2 cells while rows() holds 1
    // shows that the spare cell was kept and not destroyed.
    hud::node(bar()->gameObject(), "constructlistform")->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);

    // Folding the bar hides the list but leaves its folded form on screen.
    bar()->onToggle();
    EXPECT_FALSE(bar()->isShown());
    EXPECT_FALSE(on(hud::node(bar()->gameObject(), "constructlistform")));
    EXPECT_TRUE(on(hud::node(bar()->gameObject(), "shouqiform")));
}

TEST_F(ConstructAndCityTest, TheActionIsTheCheapestWayForwardAtTheTap) {
    // Row 6 lists types 2 and 4 as excluded from the free finish. That is why their cases below,
    // with only 10 left, still give the task window and no action.
    tables.feed(R"({"build_com_proto": {"6": {"values": [2, 4]}}})");
    struct Case {
        Q q;
        bool guild;
        bool helpedBefore;
        ConstructAction action;
    } cases[] = {
        {queue(1, 1, 1000, 200), false, false, ConstructAction::FreeFinish},
        {queue(1, 1, 1000, 300), false, false, ConstructAction::FreeFinish},
        {queue(1, 1, 1000, 301), true, false, ConstructAction::GuildHelp},
        {queue(1, 1, 1000, 301), true, true, ConstructAction::SpeedUp},
        {queue(1, 3, 1000, 301), false, false, ConstructAction::SpeedUp},
        {queue(1, 2, 1000, 10), true, false, ConstructAction::TaskWindow},
        {queue(1, 4, 1000, 10), true, false, ConstructAction::None}, // excluded from free, not help-able
    };
    // All cases share queue id 1, so the set of helped ids is emptied each time; otherwise the
    // help of one case would decide the next.
    for (const auto& c : cases) {
        inGuild = c.guild;
        helped.clear();
        if (c.helpedBefore) {
            helped.insert(c.q.p_id);
        }
        EXPECT_EQ(decideConstructAction(c.q, 0), c.action) << c.q.p_type << "/" << c.q.p_lefttime;
    }

    // The same decisions through a row's button.
    inGuild = true;
    // With 301 left, queue 7 is just past the free limit and falls to guild help; queue 8, of type
    // 2, leads to the task window.
    queues = {queue(7, 1, 1000, 301), queue(8, 2, 100, 50)};
    ASSERT_TRUE(showMode(1));
    GameObject* row = bar()->rows()[0]->gameObject();
    EXPECT_EQ(bar()->rows()[0]->progressSprite(), "jiugongge_jz_lan");
    EXPECT_EQ(label(row, "actionBtn/btnLb"), "Guild Help");
    click(hud::node(row, "actionBtn"));
    click(hud::node(bar()->rows()[1]->gameObject(), "actionBtn"));
    frames(3);
    // The task window lies over the bar until it goes.
    pw->hide("CommconTaskWnd", {});
    frames(3);
    // The helped id goes in before the event, so that the refreshed row already finds the help
    // applied and its next tap speeds up.
    helped.insert(7);
    EventCenterManager::Instance()->disPatch(EventCenterType::GUILD_HELP_APPLY_SUCCESS, {int32_t(7)});
    click(hud::node(row, "actionBtn"));
    frames(3);
    // A single entry proves that the second tap on the row sent no further help request.
    EXPECT_EQ(seen, (std::vector<std::string>{"help 7"}));
    EXPECT_EQ(openArgs["ConstructSpeedUpWnd"].size(), 1u);
    EXPECT_EQ(openArgs["CommconTaskWnd"].size(), 1u);
    EXPECT_FALSE(on(hud::node(row, "actionBtn/btnLb"))); // speed-up: the icon, no label
}

TEST_F(ConstructAndCityTest, PlatesHideBehindOtherSceneryAndFollowTheirBuildings) {
    // A city of anchors: Colliders/<building>/UITag, each building's collider its parent.
    GameObject* city = GameObject::Create("CityThing");
    GameObject* colliders = GameObject::Create("Colliders", city);
    std::map<std::string, GameObject*> buildings;
    // The order of this list matters: the line test below counts its calls and takes the second
    // for the arena and the third for the tavern.
    for (std::string_view b : MainCityDefine::BUILDINGS) {
        GameObject* building = GameObject::Create(std::string(b), colliders);
        GameObject::Create("UITag", building)->transform()->setPosition({1.0f, 2.0f, 3.0f});
        buildings[std::string(b)] = building;
    }
    GameObject* wall = GameObject::Create("wall", city);
    auto& h = MainUIHooks::get();
    h.cityThingGo = [city] { return city; };
    int probes = 0;
    // The line to the tavern's anchor stops at a wall; the arena's reaches its own collider.
    h.lineTestFromWorldCamera = [&](engine::Vector3) -> GameObject* {
        ++probes;
        // A hit on the building's own collider, or no hit, leaves the plate shown; only a foreign
        // object such as the wall hides it.
        return probes == 3 ? wall : probes == 2 ? buildings["jingjichang"] : nullptr;
    };
    h.worldToUI = [](engine::Vector3 w) {
        return std::optional<engine::Vector3>(engine::Vector3{w.x * 10, w.y * 10, 0});
    };
    ASSERT_TRUE(showMode(1));
    MainCityUI* plates = screen()->getCityUI();
    // One line test is made for each building when the screen opens.
    EXPECT_EQ(probes, 19);
    EXPECT_FALSE(on(plates->plateOf("jiuguan")));
    EXPECT_TRUE(on(plates->plateOf("jingjichang")));
    EXPECT_TRUE(on(plates->plateOf("heishi")));
    // The anchor's x of 1 times the 10 of the projection hook.
    EXPECT_EQ(plates->plateOf("heishi")->transform()->position().x, 10.0f);
    EXPECT_EQ(label(plates->plateOf("heishi"), "nameLb"), "Black Market");

    // The marker restarts its bounce at each call from its place at rest, not from where the last
    // bounce had carried it: shown again and again, it stays within 10 units of its rest.
    GameObject* marker = hud::node(plates->plateOf("heishi"), "activitySp");
    // Read before the first call, while nothing has moved the marker yet.
    const engine::Vector3 rest = marker->transform()->localPosition();
    plates->setActitityVisible("heishi", true);
    // Ten frames of 50 ms, half a second, leave the marker somewhere above its rest.
    frames(10, 50.0);
    const engine::Vector3 mid = marker->transform()->localPosition();
    ASSERT_GT(mid.y, rest.y) << "the bounce has lifted the marker";
    plates->setActitityVisible("heishi", true);
    auto* bounce = marker->findComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(bounce);
    // Had the restart taken the current place as its start, this would be mid.y, and every further
    // call would lift the marker higher.
    EXPECT_EQ(bounce->from.y, rest.y);
    EXPECT_EQ(bounce->to.y, rest.y + 10);
    EXPECT_EQ(marker->transform()->localPosition().y, rest.y) << "the restart begins at the rest";
    // Each restart comes 350 ms into the last bounce, so any drift would add up over the three
    // rounds.
    for (int shown = 0; shown < 3; ++shown) {
        frames(7, 50.0);
        plates->setActitityVisible("heishi", true);
    }
    frames(10, 50.0);
    EXPECT_LE(marker->transform()->localPosition().y, rest.y + 10);

    // Pulling the camera out hides the plates; back in shows them.
    screen()->onCameraPull(true);
    EXPECT_FALSE(on(plates->plateOf("heishi")));
    screen()->onCameraPull(false);
    EXPECT_TRUE(on(plates->plateOf("heishi")));
    // The test made the city itself, so it destroys it, after the last check on the plates.
    engine::Object::DestroyImmediate(city);
}

} // namespace
} // namespace kt
