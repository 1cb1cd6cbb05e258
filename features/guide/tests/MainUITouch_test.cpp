// The city's touch area: the camera rail and its poses, the look-at table, and what a building
// tap starts.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/FunctionOpenDefine.h"
#include "features/guide/MainUITouch.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Pose = MainUITouch::Pose;
using engine::Vector3;

// The drag state set directly, as the drag base would after a finger moved.
class DrivenTouch : public MainUITouch {
public:
    float dragTo(float drag) {
        m_dragMove = {drag, 123}; // the vertical part is ignored
        Vector3 pos, angles;
        caclCameraDragPos(pos, angles);
        return pos.x;
    }
    void startAt(Vector3 p) { m_startCameraPos = p; }
};

class MainUITouchTest : public testing::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        touch = engine::GameObject::Create("touchArea")->AddComponent<DrivenTouch>();
        // Out of order on purpose; the rail sorts them by x, largest first.
        touch->initPoses({{{-560, 10, 0}, {0, 10, 0}},
                          {{-500, 10, 0}, {0, 350, 0}},
                          {{-600, 10, 0}, {0, 20, 0}},
                          {{-520, 12, 0}, {0, 10, 0}}});
        auto& g = GuideHooks::get();
        g.GetIsHaveGuild = [this] { return hasGuild; };
        g.send_guild_enter_building_c2s = [this] { record("guild request"); };
        g.getDungeonIsHadCheck = [this] { return dungeonFetched; };
        g.send_dungeon_check_status_c2s = [this] { record("dungeon status"); };
        g.onGoToDunGeon = [this] { record("enter dungeon"); };
        g.showField = [this](int32_t field, int32_t level) {
            record("field " + std::to_string(field) + " " + std::to_string(level));
        };
        registerWnd("GuildWnd");
    }
    float poseX(float x) { return MainUITouch::caclTransFromByX(touch->stations(), x)->position.x; }

    DrivenTouch* touch = nullptr;
    bool hasGuild = false;
    bool dungeonFetched = false;
};

TEST_F(MainUITouchTest, DragsRideTheRailBetweenItsStations) {
    ASSERT_TRUE(touch->lastPose());
    EXPECT_EQ(touch->lastPose()->position.x, -520); // the second station
    touch->startAt(touch->lastPose()->position);
    struct Case {
        float drag;
        float x;
    };
    const Case cases[] = {{400, -500}, {1000, -500}, {-800, -560}, {-400, -540}, {-2000, -600}};
    for (const Case& c : cases) {
        EXPECT_EQ(touch->dragTo(c.drag), c.x) << c.drag;
    }
    // Halfway between -520 and -560, position and angles blend per component.
    const Pose half = *MainUITouch::caclTransFromByX(touch->stations(), -540);
    EXPECT_EQ(half.position, (Vector3{-540, 11, 0}));
    // 350 and 10 blend through 180, without wrapping.
    const Pose wrap = *MainUITouch::caclTransFromByX(touch->stations(), -510);
    EXPECT_EQ(wrap.angles, (Vector3{0, 180, 0}));
    EXPECT_EQ(MainUITouch::caclTransFromByX({}, -510), std::nullopt);
}

TEST_F(MainUITouchTest, BuildingsHaveTheirLookAtPlaces) {
    touch->setMainWorldCameraByBuildingName("heishi");
    EXPECT_EQ(touch->lastPose()->position.x, poseX(-550));
    touch->setMainWorldCameraByBuildingName("nowhere");
    EXPECT_EQ(touch->lastPose()->position.x, poseX(MainUITouch::DEFAULT_LOOK_AT_X));
    EXPECT_FLOAT_EQ(MainUITouch::buildingToLookAtX("xiulianshi"), -576.12f);
}

TEST_F(MainUITouchTest, BuildingTapsStartTheirFeature) {
    tables.feed(R"({"funcopen_proto": {"32": {"id": "32", "open_type": 1, "level": 20, "tips": "Dungeon locked"}}})");
    struct Case {
        const char* building;
        int16_t lord;
        bool guild, fetched;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"xueshenghui", 1, false, false, {"guild request"}},
        {"dilao", 1, false, false, {}}, // locked: the tip only
        {"dilao", 20, false, false, {"dungeon status"}},
        {"dilao", 20, false, true, {"enter dungeon"}},
        {"mijing", 1, false, false, {}}, // the mine map is not loaded: its request (not available here)
        {"nosuchbuilding", 1, false, false, {}},
    };
    for (const Case& c : cases) {
        seen.clear();
        setLordLevel(c.lord);
        hasGuild = c.guild;
        dungeonFetched = c.fetched;
        touch->openWnd(c.building, false, {});
        EXPECT_EQ(seen, c.seen) << c.building << " at " << c.lord;
        guide().stopGuide();
    }
    // With a guild the guild window opens.
    hasGuild = true;
    touch->openWnd("xueshenghui", false, {});
    frames(3);
    EXPECT_TRUE(pw->isOpen("GuildWnd"));
    // The mine's field at level 0 when the tap gives no level.
    GuideHooks::get().getMineDataIsInit = [] { return true; };
    seen.clear();
    touch->openWnd("mijing", false, {});
    EXPECT_EQ(seen, std::vector<std::string>{"field 100001 0"});
}

TEST_F(MainUITouchTest, TheAlchemyRoomShowsItsTipWithoutTheGateOrStoppingTheGuide) {
    tables.feed(R"({"guide_trigger_config": {"1_10002": {"show_type": [1]}},
                    "guide_show_config": {"1": {"type": 1, "pos_type": 3}}})");
    guide().TriggerEvent(Module::GuideDefine::GuideTriggerType::JoinScene, {int32_t{10002}});
    ASSERT_TRUE(guide().getIsGuiding());
    touch->openWnd("lianjinshi", false, {});
    EXPECT_TRUE(guide().getIsGuiding());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "This feature is not open yet.");
    touch->openWnd("nosuchbuilding", false, {});
    EXPECT_FALSE(guide().getIsGuiding());
}

} // namespace
} // namespace kt
