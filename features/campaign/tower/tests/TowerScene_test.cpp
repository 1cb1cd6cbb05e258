// The tower's scene: joining builds the floors the plan shows in their slots with their plates,
// a click challenges the current floor or explains why not, leaving gives the models back, the
// battle's way back rebuilds from the new progress, and the touch area highlights, clicks and
// steps the camera.
#include "features/campaign/Feature.h"
#include "features/campaign/tower/PataManager.h"
#include "features/campaign/tower/PataTouch.h"
#include "features/campaign/tower/tests/TowerTestSupport.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/world_map/SceneHeads.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "features/campaign/testing/ModelCacheScope.h"
#include "protocol/treasure_outpost_tower.h"
#include "tools/peer/testing/ShippedTables.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

namespace kt {
namespace {

class TowerSceneTest : public testing::TowerTest {
protected:
    void feedTower(int32_t middleModel) {
        tables.feed(R"({
          "wild_outpost_proto": {
            "1001": {"sceneId": 801, "player_type": 4, "per_levelid": 0, "next_levelid": 1002, "model_id": 11, "battlelevel": 100},
            "1002": {"sceneId": 801, "player_type": 4, "per_levelid": 1001, "next_levelid": 1003, "model_id": )" +
                    std::to_string(middleModel) + R"(, "battlelevel": 200},
            "1003": {"sceneId": 801, "player_type": 4, "per_levelid": 1002, "next_levelid": 0, "model_id": 13, "battlelevel": 300}},
          "map_pata_proto": {"1001": {"posx": 1, "posy": 2, "posz": 3, "rotx": 0, "roty": 90, "rotz": 0, "scax": 2}}
        })");
    }
    void SetUp() override {
        TowerTest::SetUp();
        tables.feed(testing::shippedTables({"map_proto"})); // the tower scene's row as the package ships it
        feedTower(12);
        models.emplace(/*acrossScenes=*/true);
        camGo = engine::GameObject::Create("TowerCamera");
        engine::Object::DontDestroyOnLoad(camGo);
        Global::use<CameraManager>().setWorldCamera(camGo->AddComponent<engine::Camera>());
    }
    void TearDown() override {
        Global::use<CameraManager>().setWorldCamera(nullptr);
        models.reset();
        engine::Object::DestroyImmediate(camGo);
        TowerTest::TearDown();
    }
    bool loading() const {
        for (const auto& j : Global::use<LoadingManager>().getLoading()) {
            if (j.p_type == LoadingType::CHANGE_SCENE) {
                return true;
            }
        }
        return false;
    }
    bool join() {
        tower().JoinTowerScene(TOWER);
        // The window queue steps on the scheduler, which these tests do not run.
        for (int i = 0; i < 200 && (loading() || !pw->getWndByname("PataUIWnd")); ++i) {
            pw->update();
            frame();
        }
        EXPECT_FALSE(loading());
        EXPECT_TRUE(pw->getWndByname("PataUIWnd"));
        return !loading() && pw->getWndByname("PataUIWnd");
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    static std::string slotOf(const LevelModel& level) {
        engine::GameObject* holder = level.p_model ? level.p_model->p_ModelNode() : nullptr;
        engine::GameObject* slot = holder ? holder->parent() : nullptr;
        return slot ? slot->name() : "";
    }

    std::optional<testing::ModelCacheScope> models;
    engine::GameObject* camGo = nullptr;
    // The floor plates: floor, power and the mark of the floor to fight.
    static std::vector<std::string> plates() {
        std::vector<std::string> out;
        for (const auto& h : Global::use<HeadManager>().getAllhead()) {
            if (const auto* p = dynamic_cast<const PaTaHeader*>(h.get())) {
                out.push_back(fmt::format("{} {} {}", p->level(), p->power(), p->m_istarget));
            }
        }
        return out;
    }
};

TEST_F(TowerSceneTest, JoiningShowsThePlannedFloorsInTheirSlotsWithPlatesAndAClickChallengesOnlyTheCurrent) {
    progress(1002);
    ASSERT_TRUE(join());
    EXPECT_EQ(tower().posType(), PosType::Top_1);
    EXPECT_EQ(tower().curLevelAtJoin(), 2);
    ASSERT_EQ(tower().getAllMoveCameraPos().size(), 2u);
    EXPECT_EQ(tower().getInitCameraPos().name, "CP-1");
    EXPECT_EQ(tower().getAllMoveCameraPos()[1].name, "CPT");

    const auto& floors = tower().showLevels();
    ASSERT_EQ(floors.size(), 3u);
    std::vector<std::string> slots;
    for (const auto& f : floors) {
        slots.push_back(slotOf(f));
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"LP-6", "LP-5", "LPT"}));
    EXPECT_EQ(tower().loadFinCount(), 3);
    // The plates carry the floor, its power and the current floor's mark.
    EXPECT_EQ(plates(), (std::vector<std::string>{"1 100 false", "2 200 true", "3 300 false"}));
    // The lowest floor stands where its placement says; the others at their slot's origin.
    engine::Transform* low = floors[0].p_model->p_ModelNode()->transform();
    EXPECT_FLOAT_EQ(low->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(low->localPosition().z, 3.0f);
    EXPECT_FLOAT_EQ(low->localEulerAngles().y, 90.0f);
    EXPECT_FLOAT_EQ(floors[0].p_model->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(floors[2].p_model->p_ModelNode()->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(floors[2].p_model->getScale(), 1.0f);
    EXPECT_EQ(tower().getTowerByLevelId(1003), floors[2].p_model->p_ModelNode());
    // The tutorial points at a shown floor by its outpost id.
    features::campaign::installGuideTargets();
    testing::expectGuideTargets(GuideTargets::AreaType::PATA_LEVEL_CHOOSE, {{"1001", floors[0].p_model->p_ModelNode()},
                                                                            {"1003", floors[2].p_model->p_ModelNode()},
                                                                            {"1004", nullptr},
                                                                            {"floor", nullptr}});
    EXPECT_EQ(tower().getLevelByGameObj(floors[1].p_model->p_Node()), &floors[1]);

    const LevelModel current = floors[1];
    const LevelModel above = floors[2];
    const LevelModel below = floors[0];
    tower().onClickModel(above);
    tower().onClickModel(below);
    EXPECT_EQ(tips(),
              (std::vector<std::string>{"Clear the previous floor first.", "You have already cleared this floor."}));
    tower().onClickModel(current);
    EXPECT_TRUE(tips().empty());
    // No network in this test: the challenge of the current floor was tried.
    EXPECT_NE(logText().find("floor 1002 is not challenged"), std::string::npos);

    // Left for a battle: the floors go back to the cache and the plates go.
    const auto model = current.p_model;
    tower().leaveTowerScene(false);
    EXPECT_TRUE(tower().showLevels().empty());
    EXPECT_EQ(tower().lastSceneId(), TOWER);
    EXPECT_TRUE(Global::use<HeadManager>().getAllhead().empty());
    if (const auto& entries = Global::use<ModelCacheManager>().entries()) {
        for (const auto& e : *entries) {
            EXPECT_FALSE(e.model == model && e.isUse);
        }
    }
}

TEST_F(TowerSceneTest, BackFromABattleTheTowerIsRebuiltFromTheNewProgressAndAFinishedTowerOnlyGivesTips) {
    progress(1003);
    ASSERT_TRUE(join());
    tower().leaveTowerScene(false);
    // The top floor beaten.
    qz_net::tower_cur_id_update_s2c up;
    up.tower = qz_net::tower_data(TOWER, 0);
    receive(up);
    tower().JoinLastTowerScene();
    for (int i = 0; i < 200 && (loading() || tower().showLevels().empty()); ++i) {
        pw->update();
        frame();
    }
    EXPECT_EQ(tower().posType(), PosType::Top);
    ASSERT_EQ(tower().showLevels().size(), 1u);
    EXPECT_EQ(slotOf(tower().showLevels()[0]), "LPT");
    EXPECT_EQ(tower().getInitCameraPos().name, "CPT");
    const LevelModel top = tower().showLevels()[0];
    tower().onClickModel(top);
    EXPECT_EQ(tips(), std::vector<std::string>{"You have already cleared this floor."});
}

TEST_F(TowerSceneTest, AFloorWhoseModelCannotBeBuiltDoesNotKeepTheLoadingUp) {
    feedTower(99);
    progress(1001);
    ASSERT_TRUE(join());
    const auto& floors = tower().showLevels();
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_FALSE(floors[1].p_model);
    EXPECT_EQ(slotOf(floors[2]), "LPT");
    EXPECT_EQ(plates().size(), 2u);
}

// The touch area, with the touch positions set by the test.
class TestTouch : public PataTouch {
public:
    void at(engine::Vector2 start, engine::Vector2 now) {
        m_startPos = start;
        m_callPos = now;
    }
};

TEST_F(TowerSceneTest, ADragStepsTheCameraOnePointAndATouchThatStayedCloseStillClicksItsFloor) {
    progress(1002);
    ASSERT_TRUE(join());
    // The scene's load made its own camera the world camera.
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    ASSERT_TRUE(cam);
    cam->transform()->setPosition({7, 7, 7});
    auto* touch = engine::GameObject::Create("touch")->AddComponent<TestTouch>();
    frame();
    // Created on the tower: the camera stands on the first point.
    EXPECT_EQ(touch->currentPoint().name, "CP-1");
    EXPECT_EQ(cam->transform()->position(), tower().getInitCameraPos().position);
    ASSERT_EQ(touch->m_cameraTrans.size(), 2u);
    const engine::Vector3 high{0, 50, -10};
    touch->m_cameraTrans[1].position = high;

    // A touch on the current floor highlights it.
    const LevelModel current = tower().showLevels()[1];
    auto* collider = current.p_model->p_Node()->AddComponent<engine::ui::BoxCollider>();
    touch->onTouchCollider(collider);
    EXPECT_TRUE(current.p_model->isRendering());

    // Two units down already steps the camera up; a second move waits for the first to end.
    touch->at({500, 300}, {500, 298});
    touch->onTouchMove();
    EXPECT_TRUE(touch->isMoving());
    EXPECT_EQ(touch->currentPoint().name, "CPT");
    touch->startMove(false);
    EXPECT_EQ(touch->currentPoint().name, "CPT");
    for (int i = 0; i < 40 && touch->isMoving(); ++i) {
        frame(30);
    }
    EXPECT_FALSE(touch->isMoving());
    EXPECT_NEAR(engine::Vector3::Distance(cam->transform()->position(), high), 0.0f, 1e-3f);
    // At the top there is no point above.
    touch->startMove(true);
    EXPECT_FALSE(touch->isMoving());

    // Still within 40 of its start: the end is a click, the highlight goes.
    touch->onTouchEnd();
    EXPECT_FALSE(current.p_model->isRendering());
    EXPECT_NE(logText().find("floor 1002 is not challenged"), std::string::npos);

    // A touch that ended far away only loses its highlight.
    const LevelModel above = tower().showLevels()[2];
    touch->onTouchCollider(above.p_model->p_Node()->AddComponent<engine::ui::BoxCollider>());
    touch->at({500, 300}, {500, 200});
    touch->onTouchEnd();
    EXPECT_FALSE(above.p_model->isRendering());
    EXPECT_TRUE(tips().empty());
}

} // namespace
} // namespace kt
