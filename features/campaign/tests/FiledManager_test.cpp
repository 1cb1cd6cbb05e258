// The field's view range: which outposts get models as the camera moves, how far a second field
// sees, and what happens to a model whose outpost left the range while it was built.
#include "features/campaign/tests/CampaignTestSupport.h"

#include "core/assets/AssetManager.h"
#include "defs/SceneDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "world/camera/CameraManager.h"
#include "world/model/ModelCacheManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class FiledManagerTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        ModelCacheManager::resetInstance();
        ModelCacheManager::Instance()->start();
        assetsGo = engine::GameObject::Create("Assets");
        assetsGo->AddComponent<AssetManager>();
        // Ten units above the ground, looking straight down: the corner of the screen lies about
        // 11.8 units from the centre on the ground.
        camGo = engine::GameObject::Create("FieldCamera");
        cam = camGo->AddComponent<engine::Camera>();
        camGo->transform()->setPosition({0, 10, 0});
        camGo->transform()->setEulerAngles({90, 0, 0});
        cameraManager().setWorldCamera(cam);
    }
    void TearDown() override {
        cameraManager().setWorldCamera(nullptr);
        ModelCacheManager::resetInstance();
        engine::Object::DestroyImmediate(assetsGo);
        CampaignTest::TearDown();
    }
    FiledManager& field() { return *Global::fieldMgr; }
    bool show(int32_t fieldId, int32_t level = 0) {
        field().showField(fieldId, level);
        for (int i = 0; i < 200 && (field().isLoading() || !field().IsInField()); ++i) {
            frame();
        }
        return field().IsInField() && !field().isLoading();
    }
    std::vector<int32_t> inRange() {
        std::vector<int32_t> out;
        for (const auto& vo : field().aoiList()) {
            out.push_back(vo->p_levelId);
        }
        return out;
    }
    void moveCameraTo(float x) {
        camGo->transform()->setPosition({x, 10, 0});
        field().onCameraMove(true);
    }
    engine::GameObject* camGo = nullptr;
    engine::GameObject* assetsGo = nullptr;
    engine::Camera* cam = nullptr;
};

TEST_F(FiledManagerTest, OnlyOutpostsNearTheScreenCentreGetModelsAndASecondFieldSeesAHundredTimesFarther) {
    initProgress({101, 102, 103, 104});
    setLordLevel(5);
    ASSERT_TRUE(show(1));
    EXPECT_NEAR(field().aoiRange(), 17.64f, 0.05f);
    EXPECT_EQ(inRange(), (std::vector<int32_t>{101, 102}));
    for (const auto& vo : field().aoiList()) {
        EXPECT_TRUE(vo->p_model) << vo->p_levelId;
        EXPECT_TRUE(vo->p_head) << vo->p_levelId;
    }
    EXPECT_FALSE(field().getMonsterDataByLevelID(103)->p_model);

    ASSERT_TRUE(show(4));
    EXPECT_NEAR(field().aoiRange(), 1764.0f, 5.0f);
    EXPECT_EQ(inRange(), (std::vector<int32_t>{401, 402}));
    EXPECT_EQ(field().getLastFieldSceneId(), 1);
}

TEST_F(FiledManagerTest, AModelBuiltAfterItsOutpostLeftTheRangeGoesBackAndThePlatesAreReused) {
    initProgress({101, 102, 103, 104});
    ASSERT_TRUE(show(1));
    // Over 103: the two near outposts go (their plates kept for reuse), 103 starts building.
    moveCameraTo(400);
    EXPECT_EQ(inRange(), std::vector<int32_t>{103});
    EXPECT_EQ(field().headerCache().size(), 2u);
    FieldVoPtr far = field().getMonsterDataByLevelID(103);
    ASSERT_TRUE(far->p_loading);
    const auto building = far->p_loading;
    // Back before it is built: 103 leaves the range again.
    moveCameraTo(0);
    EXPECT_EQ(inRange(), (std::vector<int32_t>{101, 102}));
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_FALSE(far->p_model);
    EXPECT_FALSE(far->p_loading);
    // The late model went back to the cache rather than into the scene.
    if (const auto& entries = ModelCacheManager::Instance()->entries()) {
        for (const auto& e : *entries) {
            EXPECT_FALSE(e.model == building && e.isUse);
        }
    }
    for (const auto& vo : field().aoiList()) {
        EXPECT_TRUE(vo->p_model) << vo->p_levelId;
        EXPECT_TRUE(vo->p_head) << vo->p_levelId;
    }
    EXPECT_TRUE(field().headerCache().empty());
}

TEST_F(FiledManagerTest, LeavingKeepsTheFieldAndCameraAndTheRecommendedLevelIsTheLowestUnbeaten) {
    initProgress({101});
    ASSERT_TRUE(show(1));
    // 102, 103 and 104 are unbeaten and in use; the lowest is recommended, and the camera framed it.
    EXPECT_EQ(field().recommendLevelId(), 102);
    EXPECT_NEAR(camGo->transform()->position().x, 10.0f, 0.01f);
    field().onSceneLeave(static_cast<int32_t>(SceneDefine::SceneMapType::BATTLE));
    EXPECT_FALSE(field().IsInField());
    EXPECT_EQ(field().getLastFieldSceneId(), 1);
    EXPECT_NEAR(field().cameraPosBak().x, 10.0f, 0.01f);
    EXPECT_TRUE(headManager().getAllhead().empty());
}

} // namespace
} // namespace kt
