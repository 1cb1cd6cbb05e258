// What the shipped content gives the running client beyond its windows: the tables' rows that
// readers walk and the scenes' own objects, on the package's content as the launcher runs it.
#include "defs/RoleUtil.h"
#include "features/campaign/field/FieldUI.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/BaseMapDrag.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kt {
namespace {

// The mine field's scene and the camp map's.
constexpr int32_t MINE_FIELD_SCENE = 12009;
constexpr int SCENE_CHANGE_MS = 5000;

// The peer's families the harness does not make itself.
std::vector<const peer::PeerFamily*> otherFamilies() {
    const peer::PeerFamily* harnessOwn[] = {&peer::ChannelServices::family, &peer::LoginServices::family,
                                            &peer::LogUploadAnswers::family, &peer::WorldAnswers::family,
                                            &peer::TechAnswers::family};
    std::vector<const peer::PeerFamily*> out;
    for (const peer::PeerFamily* f : peer::peerFamilyList()) {
        if (std::find(std::begin(harnessOwn), std::end(harnessOwn), f) == std::end(harnessOwn)) {
            out.push_back(f);
        }
    }
    return out;
}

class ShippedScenesTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, otherFamilies());
        peer::unlockEverything(world, *families, "1001");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        families.reset();
    }

    // Taps the building at `location`, as a player does, and waits for its scene.
    bool goTo(int32_t location, int32_t scene) {
        BuildingMapControl* map = BuildingMapControl::current();
        BaseBuildingObject* b = map ? map->buildingAt(location) : nullptr;
        if (!b || !b->buildSprite()) {
            return false;
        }
        map->onClickBuildingCollider(b->buildSprite()->gameObject());
        return runUntil([&] { return Global::use<SceneManager>().SceneId() == scene && settled(); }, SCENE_CHANGE_MS);
    }

    static engine::Rect boundsOf(engine::Behaviour* touch) {
        auto* drag = dynamic_cast<Module::BaseMapDrag*>(touch);
        return drag ? drag->restrictRect() : engine::Rect{};
    }

    std::unique_ptr<peer::PeerFamilies> families;
};

TEST_F(ShippedScenesTest, TheShippedHeroHasItsSpecialSkillAndTheFieldAndCampPanWithinTheirCorners) {
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();

    // The hero's advance rows start at level 0, where the walk for special skills begins.
    std::vector<std::pair<int32_t, int32_t>> skills;
    RoleUtil::getHeroSpecialSkills(1).forEach(
        [&](const int32_t& level, int32_t& skill) { skills.emplace_back(level, skill); });
    EXPECT_EQ(skills, (std::vector<std::pair<int32_t, int32_t>>{{10, 101}}));

    struct Case {
        int32_t location, scene;
        engine::Rect bounds; // x, z, width, depth of the scene's corner objects
        const char* warning;
    } cases[] = {
        {27, MINE_FIELD_SCENE, {-40, -40, 80, 70}, "field touch: no corner objects"},
        {30, LeagueWarManager::LEAGUE_WAR_SCENE_ID, {-16, -24, 32, 34}, "camp touch: no corner objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(goTo(c.location, c.scene)) << "scene " << Global::use<SceneManager>().SceneId();
        // The mine field's window holds the field's touch handler; the camp map's is the main screen's.
        engine::Behaviour* touch = nullptr;
        if (c.scene == MINE_FIELD_SCENE) {
            ASSERT_TRUE(runUntil([this] { return pw->getWndByname("RobMineUIWnd") != nullptr; }));
            engine::GameObject* area = pw->getWndByname("RobMineUIWnd")->gameObject()->findChild("TouchArea");
            touch = area ? area->GetComponent<FieldTouch>() : nullptr;
        } else {
            touch = Global::use<UICenterManager>().getCampTouch();
        }
        ASSERT_NE(touch, nullptr);
        const engine::Rect r = boundsOf(touch);
        EXPECT_FLOAT_EQ(r.x, c.bounds.x);
        EXPECT_FLOAT_EQ(r.y, c.bounds.y);
        EXPECT_FLOAT_EQ(r.width, c.bounds.width);
        EXPECT_FLOAT_EQ(r.height, c.bounds.height);
        EXPECT_EQ(logText().find(c.warning), std::string::npos) << logText();
        Global::use<WorldManager>().backToMainCity(true);
        ASSERT_TRUE(runUntil([this] { return inMainCity(); }, SCENE_CHANGE_MS));
    }
}

} // namespace
} // namespace kt
