// The field's view range: which outposts get models as the camera moves, how far a second field
// sees, and what happens to a model whose outpost left the range while it was built.
#include "features/campaign/tests/CampaignTestSupport.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/assets/ResourceManager.h"
#include "defs/SceneDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/Feature.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/mines/MineWindows.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/campaign/testing/ModelCacheScope.h"
#include "features/chat/ChatServices.h"
#include "features/city/CityServices.h"
#include "features/city/map/CityMapRecords.h"
#include "features/guide/GuideServices.h"
#include "features/hero_window/points/RoleAddPointPanel.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/TipSources.h"
#include "features/world_map/HeadServices.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldMapServices.h"
#include "ui/fly/FlyWordHooks.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/effect/TrailLine.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace kt {
namespace {

class FiledManagerTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // A field's map loads as a scene of its own; the game's host (its scheduler), the interface
        // and the asset manager outlive it, as the game's do.
        engine::Object::DontDestroyOnLoad(scheduler->gameObject());
        engine::Object::DontDestroyOnLoad(rootGo);
        models.emplace(/*acrossScenes=*/true);
        // No load of an earlier test is under way, and no resource an earlier test loaded counts
        // as loaded still.
        SceneManager::dropInstance();
        ResourceManager::resetInstance();
        // The map's main camera, ten units above the ground, looking straight down: the corner of
        // the screen lies about 11.8 units from the centre on the ground. The maps' rows place it
        // there again when they load.
        camGo = engine::GameObject::Create("FieldCamera");
        engine::Object::DontDestroyOnLoad(camGo);
        cam = camGo->AddComponent<engine::Camera>();
        cam->setMain(true);
        camGo->transform()->setPosition({0, 10, 0});
        camGo->transform()->setEulerAngles({90, 0, 0});
        Global::use<CameraManager>().setWorldCamera(cam);
    }
    void TearDown() override {
        hud.clear();
        field().setSceneTemplateRoot(nullptr);
        if (sceneRoot) {
            engine::Object::DestroyImmediate(sceneRoot);
        }
        Global::use<CameraManager>().setWorldCamera(nullptr);
        models.reset();
        CampaignTest::TearDown();
    }
    FiledManager& field() { return *Global::get<FiledManager>(); }
    // What the test hears of the field's news.
    engine::Connections hud;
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
    // A map template with a door to field 4, shop 2 and tower 7 (each with its plate's anchor),
    // and a trail of six points.
    void useSceneTemplate() {
        sceneRoot = engine::GameObject::Create("FieldContent");
        engine::Object::DontDestroyOnLoad(sceneRoot); // it stands for the loaded map's content
        auto fixed = [this](const char* name, engine::Vector3 at) {
            engine::GameObject* go = engine::GameObject::Create(name, sceneRoot);
            engine::GameObject::Create("HeadPos", go)->transform()->setPosition(at);
        };
        fixed("Field_4", {30, 0, 0});
        fixed("Shop_2", {-20, 0, 0});
        fixed("Tower_7", {0, 0, 25});
        trail = engine::GameObject::Create("Line", sceneRoot)->AddComponent<BrenvoLine::FixedTrail>();
        trail->MaxIndex = 5;
        field().setSceneTemplateRoot(sceneRoot);
    }
    engine::GameObject* sceneRoot = nullptr;
    BrenvoLine::FixedTrail* trail = nullptr;
    engine::GameObject* camGo = nullptr;
    std::optional<testing::ModelCacheScope> models;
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
    if (const auto& entries = Global::use<ModelCacheManager>().entries()) {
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

TEST_F(FiledManagerTest, ABoxWhoseModelCannotBeBuiltIsNotShownAndNoLongerLoads) {
    // Box 37's model has no model_config row.
    tables.feed(R"({"wild_box_proto": {"35": {"sceneid": 1, "type": 1, "levelid": 101, "modelId": 11},
                                       "37": {"sceneid": 1, "type": 1, "levelid": 101, "modelId": 4242}},
                    "map_box_proto": {"35": {"posx": 1, "posz": 1, "scax": 1}, "37": {"posx": -1, "posz": 1, "scax": 1}}})");
    initProgress({101});
    ASSERT_TRUE(show(1));
    auto shown = field().data().getBoxDataById(35);
    auto broken = field().data().getBoxDataById(37);
    ASSERT_TRUE(shown && broken);
    for (int i = 0; i < 200 && (shown->p_loading || broken->p_loading); ++i) {
        frame();
    }
    EXPECT_FALSE(broken->p_loading);
    EXPECT_FALSE(broken->p_model);
    EXPECT_NE(logText().find("the model of box 37 could not be built"), std::string::npos);
    ASSERT_TRUE(shown->p_model && shown->p_model->p_Node());
    EXPECT_FALSE(shown->p_loading);
    field().setBoxGotAward(37); // nothing to play on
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
    EXPECT_TRUE(Global::use<HeadManager>().getAllhead().empty());
}

struct Pointer {
    bool inView;
    float x;
    float y;
    bool isOutpost;
};

TEST_F(FiledManagerTest, PointersSitOnScreenOrWhereTheDirectionLeavesTheViewRange) {
    // The main field leads to the door of field 4.
    tables.feed(R"({"out_scene_proto": {
        "1": {"prelevelid": 0, "rolelevel_restrict": 1, "fieldtype": 1, "mapid": 20001, "difficulty": 0,
              "secondfield_ownscene": 4},
        "4": {"prelevelid": 0, "rolelevel_restrict": 1, "fieldtype": 2, "mapid": 20004}}})");
    std::vector<Pointer> pointers;
    std::vector<std::pair<int32_t, int32_t>> kinds;
    hud += field().OnUpdatePointer.connect([&](bool in, float x, float y, bool outpost) {
        pointers.push_back({in, x, y, outpost});
    });
    hud += field().OnTowerOrFieldType.connect([&](int32_t type, int32_t scene) { kinds.emplace_back(type, scene); });
    useSceneTemplate();
    initProgress({101});
    ASSERT_TRUE(show(1));
    EXPECT_EQ(kinds, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}}));
    ASSERT_TRUE(field().towerOrFieldTarget());
    EXPECT_EQ(field().towerOrFieldTarget()->transform()->position().x, 30.0f);

    // The recommended outpost 102 stands at x 10. Ten units up looking down, the screen shows
    // about 10.25 units either side and 5.77 up and down; the pointers' screen ends at 0.8.
    struct Case {
        float dx; // outpost minus screen centre
        float dz;
        Pointer want;
    };
    const std::vector<Case> cases = {
        {0, 0, {true, 0, 0, true}},
        {-6.5f, 0, {true, 0, 0, true}}, // the left part of the screen counts
        {0, -3, {true, 0, 0, true}},
        {6.5f, 0, {false, 1.3607f, 0.5f, true}}, // the right fifth does not
        {0, 4, {false, 0.5f, 2.0277f, true}},    // nor the top fifth
        {-11, 0, {false, -0.3607f, 0.5f, true}},
    };
    for (const auto& c : cases) {
        camGo->transform()->setPosition({10 - c.dx, 10, -c.dz});
        pointers.clear();
        field().updateOutPostMonsterPointer();
        ASSERT_EQ(pointers.size(), 2u) << c.dx << "," << c.dz;
        const Pointer& p = pointers[0];
        EXPECT_EQ(p.inView, c.want.inView) << c.dx << "," << c.dz;
        EXPECT_NEAR(p.x, c.want.x, 1e-3f) << c.dx << "," << c.dz;
        EXPECT_NEAR(p.y, c.want.y, 1e-3f) << c.dx << "," << c.dz;
        EXPECT_TRUE(p.isOutpost);
        // The second follows the door.
        EXPECT_FALSE(pointers[1].isOutpost);
    }
}

TEST_F(FiledManagerTest, ViewPortsMoveTheCameraToTheirAnchorAndSetTheNpcArrows) {
    useSceneTemplate();
    initProgress({101, 102, 103, 104});
    ASSERT_TRUE(show(1));
    ASSERT_TRUE(field().field2head());
    ASSERT_TRUE(field().patahead());
    struct Step {
        const char* name;
        std::function<bool()> go; // whether it found its target
        bool found;
        engine::Vector3 camera; // x and z after the step
        int32_t tower;
        int32_t door;
    };
    FiledManager& f = field();
    const std::vector<Step> steps = {
        {"door", [&] { return f.setViewPoartToFieldDoor(4) != nullptr; }, true, {30, 10, 0}, 0, 1},
        {"tower", [&] { return f.setViewPoartToPata(7) != nullptr; }, true, {0, 10, 25}, 1, 0},
        {"missing door", [&] { return f.setViewPoartToFieldDoor(99) != nullptr; }, false, {0, 10, 25}, 1, 0},
        {"shop", [&] { return f.setViewPoartToShop(2) != nullptr; }, true, {-20, 10, 0}, 0, 0},
        {"tower again", [&] { return f.setViewPoartToPata(7) != nullptr; }, true, {0, 10, 25}, 1, 0},
        // An outpost of another field moves nothing but still clears both arrows.
        {"foreign outpost",
         [&] { return f.setViewPoartToOutPostId(401) != engine::Vector3::zero(); },
         false,
         {0, 10, 25},
         0,
         0},
        {"outpost",
         [&] { return f.setViewPoartToOutPostId(103) != engine::Vector3::zero(); },
         true,
         {400, 10, 0},
         0,
         0},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(s.go(), s.found) << s.name;
        const engine::Vector3 at = camGo->transform()->position();
        EXPECT_NEAR(at.x, s.camera.x, 1e-3f) << s.name;
        EXPECT_NEAR(at.z, s.camera.z, 1e-3f) << s.name;
        EXPECT_EQ(f.patahead()->m_targetType, s.tower) << s.name;
        EXPECT_EQ(f.field2head()->m_targetType, s.door) << s.name;
    }
}

TEST_F(FiledManagerTest, TheTutorialsFieldTargetsMoveTheCameraThereAndGiveTheirScenePoint) {
    tables.feed(R"({"wild_box_proto": {"35": {"sceneid": 1, "type": 1, "levelid": 101, "modelId": 11}},
                    "map_box_proto": {"35": {"posx": -6, "posz": 3, "scax": 1}}})");
    useSceneTemplate();
    initProgress({101, 102, 103, 104});
    ASSERT_TRUE(show(1));
    features::campaign::installGuideTargets();
    using Area = GuideTargets::AreaType;
    struct Case {
        Area type;
        const char* param;
        std::optional<engine::Vector3> point; // none: not found, and the camera stays
    };
    const Case cases[] = {
        {Area::FIELD_MONSTER, "103", engine::Vector3{400, 0, 0}},
        {Area::FIELD_ENTRY, "4", engine::Vector3{30, 0, 0}},
        {Area::FIELD_MONSTER_ROW, "102", engine::Vector3{10, 0, 0}},
        {Area::PATA_ENTRY, "7", engine::Vector3{0, 0, 25}},
        {Area::FIELDBOX, "35", engine::Vector3{-6, 0, 3}},
        {Area::FIELD_MONSTER, "401", std::nullopt}, // an outpost of another field
        {Area::FIELD_ENTRY, "99", std::nullopt},
        {Area::PATA_ENTRY, "8", std::nullopt},
        {Area::FIELDBOX, "36", std::nullopt},
        {Area::FIELD_MONSTER_ROW, "10x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.param);
        const engine::Vector3 before = camGo->transform()->position();
        engine::GameObject* target = GuideTargets::find(c.type, c.param);
        ASSERT_EQ(target != nullptr, c.point.has_value());
        const engine::Vector3 camera = camGo->transform()->position();
        if (!c.point) {
            EXPECT_NEAR(camera.x, before.x, 1e-3f);
            EXPECT_NEAR(camera.z, before.z, 1e-3f);
            continue;
        }
        const engine::Vector3 at = target->transform()->position();
        EXPECT_NEAR(at.x, c.point->x, 1e-3f);
        EXPECT_NEAR(at.z, c.point->z, 1e-3f);
        EXPECT_NEAR(camera.x, c.point->x, 1e-3f);
        EXPECT_NEAR(camera.z, c.point->z, 1e-3f);
    }
}

TEST_F(FiledManagerTest, TheTrailRunsToTheLastShownOutpostAndTheEntryTellsTheHudItsStarReward) {
    std::vector<std::pair<int32_t, int32_t>> joins;
    hud += field().OnJoinField.connect([&](int32_t f, int32_t o) { joins.emplace_back(f, o); });
    useSceneTemplate();
    setLordLevel(5);
    struct Case {
        const char* name;
        std::vector<int32_t> beaten;
        int32_t field;
        int32_t pendingFly;
        int32_t showIndex;
        int32_t flown;
        int32_t pendingAfter;
    };
    const std::vector<Case> cases = {
        // 101 beaten and 102 next are shown: the line runs to the second point.
        {"main field", {101}, 1, 102, 1, 102, 0},
        {"all beaten", {101, 102, 103, 104}, 1, 0, 3, 0, 0},
        // A second field shows its whole line; a pending reward of another field waits.
        {"second field", {101}, 4, 102, 5, 0, 102},
    };
    for (const auto& c : cases) {
        initProgress(c.beaten);
        field().setFieldFlyOutPostId(c.pendingFly);
        joins.clear();
        ASSERT_TRUE(show(c.field)) << c.name;
        EXPECT_EQ(trail->ShowIndex, c.showIndex) << c.name;
        EXPECT_EQ(joins, (std::vector<std::pair<int32_t, int32_t>>{{c.field, c.flown}})) << c.name;
        EXPECT_EQ(field().needFieldFlyOutPostId(), c.pendingAfter) << c.name;
        field().onSceneLeave(static_cast<int32_t>(SceneDefine::SceneMapType::WORLD));
    }
}

TEST_F(FiledManagerTest, ATreasureFieldGivesItsMinesMinePlatesAndNoPointers) {
    tables.feed(R"({
      "out_scene_proto": {"1": {"rolelevel_restrict": 1, "fieldtype": 1, "mapid": 20001},
                          "8": {"fieldtype": 3, "mapid": 20008}},
      "wild_treasure_entity": {"70": {"fieldid": 8, "t_type": 7}, "71": {"fieldid": 8, "t_type": 7},
                               "72": {"fieldid": 1, "t_type": 7}},
      "map_cloud_proto": {"70": {"posx": 2, "posz": 0, "scax": 1}, "72": {"posx": 0, "posz": 0, "scax": 1}},
      "wild_treasure_proto": {"7": {"modelid": 11, "name": "Copper", "total_time": 100}}})");
    int pointers = 0;
    int joined = 0;
    std::vector<std::pair<int32_t, int32_t>> fieldJoins;
    hud += field().OnUpdatePointer.connect([&](bool, float, float, bool) { ++pointers; });
    hud += field().OnMineJoinScene.connect([&] { ++joined; });
    hud += field().OnJoinField.connect([&](int32_t f, int32_t o) { fieldJoins.emplace_back(f, o); });
    useSceneTemplate();
    field().showField(8, 0);
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    // The mine map's window sets the field up with its own touch area.
    field().uiReadyLoadResouces(nullptr);
    for (int i = 0; i < 200 && field().isLoading(); ++i) {
        frame();
    }
    ASSERT_FALSE(field().isLoading());
    // Mine 71 has no placement and 72 lies in another field.
    ASSERT_EQ(field().getAllTreasureData().size(), 1u);
    const FieldVoPtr mine = field().getTreasureDataByLevelID(70);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->p_model);
    EXPECT_TRUE(std::dynamic_pointer_cast<FieldTreasureHead>(mine->p_head));
    EXPECT_EQ(pointers, 0);
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(fieldJoins.empty());
    EXPECT_EQ(trail->ShowIndex, 0);
}

// The items' sources and the hero window's real-mode trip reach the campaign through the hooks
// its set-up installs.
class CampaignHooksTest : public FiledManagerTest {
protected:
    void SetUp() override {
        FiledManagerTest::SetUp();
        installCampaignServices();
    }
    void TearDown() override {
        for (auto reset : {&ItemSourceHooks::reset, &RolePointHooks::reset, &Services<BattleLeaveServices>::reset,
                           &WorldMapHooks::reset, &World::WorldHooks::reset, &MainUIHooks::reset, &HeadHooks::reset,
                           &CityHooks::reset, &GuideHooks::reset, &LineupHooks::reset, &Services<FlyWordHooks>::reset,
                           &ChatHooks::reset, &Services<BattleFlowServices>::reset}) {
            reset();
        }
        FiledManagerTest::TearDown();
    }
};

TEST_F(CampaignHooksTest, TheSourcesReadTheCampaignsLocksAndTakeThePlayerToAField) {
    initProgress();
    setLordLevel(5);
    using Sources = ItemSourceHooks;
    struct Case {
        int32_t level;
        bool unlocked;
    };
    for (const Case& c : {Case{101, true}, Case{102, true}, Case{103, false}, Case{302, false}}) {
        EXPECT_EQ(Sources::callOr("level unlock", &ItemSourceServices::getLevelIsUnlock, !c.unlocked, c.level),
                  c.unlocked)
            << c.level;
    }
    EXPECT_TRUE(Sources::callOr("field type", &ItemSourceServices::getIsSingleFieldType, false, 1));
    EXPECT_FALSE(Sources::callOr("field type", &ItemSourceServices::getIsSingleFieldType, true, 2));
    EXPECT_TRUE(Sources::callOr("world map", &ItemSourceServices::getWorldMapIsOpen, false, 1));
    EXPECT_FALSE(Sources::callOr("world map", &ItemSourceServices::getWorldMapIsOpen, true, 3)); // closed scene

    Sources::call("field", &ItemSourceServices::showField, 1, 102);
    EXPECT_EQ(field().FieldId(), 1);
    // The trip reaches the field through the installed hooks (the tutorial's scene-change hook is
    // the guide's, which this program does not set up).
    for (const char* hook : {"level unlock", "field type", "world map", "field"}) {
        EXPECT_EQ(logText().find("(" + std::string(hook) + ")"), std::string::npos) << hook << " is unanswered";
    }
}

TEST_F(CampaignHooksTest, TheHeroWindowsRealModeTripShowsTheCurrentRealField) {
    initProgress();
    data().p_next_real_outpostid = 201;
    RolePointHooks::call("campaign", &RolePointServices::onGotoRealLevel);
    EXPECT_EQ(field().FieldId(), 2);
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// The field's touch area on a shown field: a touch on an outpost's model lights it and a drag
// away puts the light out; a tap opens the outpost's challenge window; a tap on a tower entrance
// whose scene is not a tower does nothing, not even a sound.
class FieldTouchTapTest : public FiledManagerTest {
protected:
    void SetUp() override {
        FiledManagerTest::SetUp();
        // The main screen's touch area, which a map's load leaves.
        touchGo = engine::GameObject::Create("TouchArea");
        engine::Object::DontDestroyOnLoad(touchGo);
        touch = touchGo->AddComponent<FieldTouch>();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(touchGo);
        FiledManagerTest::TearDown();
    }
    size_t clicks() const {
        return static_cast<size_t>(std::count(calls->begin(), calls->end(), std::string("sound click.mp3")));
    }
    engine::GameObject* touchGo = nullptr;
    FieldTouch* touch = nullptr;
};

TEST_F(FieldTouchTapTest, ATouchLightsAnOutpostAndATapOpensItsChallenge) {
    initProgress({101});
    ASSERT_TRUE(show(1));
    FieldVoPtr outpost = field().getMonsterDataByLevelID(101);
    ASSERT_TRUE(outpost && outpost->p_model && outpost->p_model->p_Node());
    engine::GameObject* node = outpost->p_model->p_Node();
    auto* co = node->AddComponent<engine::ui::BoxCollider>();
    touch->onTouchCollider(co);
    EXPECT_TRUE(outpost->p_model->isRendering());
    touch->onMoveUpCollider(node);
    frame();
    EXPECT_FALSE(outpost->p_model->isRendering());
    EXPECT_FALSE(outposts().m_rewardWnd);

    touch->onClickCollider(node);
    for (int i = 0; i < 10 && !outposts().m_rewardWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_rewardWnd);
    EXPECT_EQ(outposts().m_rewardWnd->m_levelId, 101);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(FieldTouchTapTest, ATapOnAMineOfATreasureFieldOpensThatMinesWindow) {
    tables.feed(R"({
      "out_scene_proto": {"8": {"fieldtype": 3, "mapid": 20008}},
      "wild_treasure_entity": {"70": {"fieldid": 8, "t_type": 7}},
      "map_cloud_proto": {"70": {"posx": 2, "posz": 0, "scax": 1}},
      "wild_treasure_proto": {"7": {"modelid": 11, "name": "Copper", "total_time": 100}}})");
    useSceneTemplate();
    field().showField(8, 0);
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    field().uiReadyLoadResouces(nullptr);
    for (int i = 0; i < 200 && field().isLoading(); ++i) {
        frame();
    }
    const FieldVoPtr mine = field().getTreasureDataByLevelID(70);
    ASSERT_TRUE(mine && mine->p_model && mine->p_model->p_Node());
    registerRobMineWindows(); // as each game start registers them
    touch->onClickCollider(mine->p_model->p_Node());
    const WndStruct* opened = pw->queued("RobMineWnd");
    ASSERT_TRUE(opened || pw->isOpen("RobMineWnd"));
    if (opened) {
        EXPECT_EQ(argAt<int32_t>(opened->parames, 0, 0), 70);
    }
    EXPECT_EQ(clicks(), 1u);
}

// A tap anywhere on a stall pulls the camera to the stall's pull point, then opens its shop; a
// stall without a pull point opens nothing.
TEST_F(FieldTouchTapTest, ATapOnAStallPullsTheCameraThereAndThenOpensItsShop) {
    pw->registFunc(
        "LimitShopWnd", [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
        [](const Args&) {});
    touch->initDrag();
    engine::GameObject* scene = engine::GameObject::Create("FieldContent");
    engine::GameObject* stall = engine::GameObject::Create("Shop_3", scene);
    engine::GameObject* pull = engine::GameObject::Create("CameraPullPos", stall);
    pull->transform()->setPosition({5, 12, -4});
    engine::GameObject* mesh = engine::GameObject::Create("Mesh", engine::GameObject::Create("Model", stall));
    touch->onClickCollider(mesh);
    EXPECT_TRUE(touch->isPulling());
    EXPECT_FALSE(pw->queued("LimitShopWnd"));
    for (int i = 0; i < 150 && touch->isPulling(); ++i) {
        frame();
    }
    const WndStruct* opened = pw->queued("LimitShopWnd");
    ASSERT_TRUE(opened);
    EXPECT_EQ(argAt<int32_t>(opened->parames, 0, 0), 3);
    const engine::Vector3 at = camGo->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 5);
    EXPECT_FLOAT_EQ(at.z, -4);

    engine::GameObject* bare = engine::GameObject::Create("Shop_4", scene);
    touch->onClickCollider(engine::GameObject::Create("Mesh", engine::GameObject::Create("Model", bare)));
    EXPECT_FALSE(touch->isPulling());
    engine::Object::DestroyImmediate(scene);
}

// A tap on a box opens the window of its kind with the box's id: a single box its own box window,
// any other the daily box window.
TEST_F(FieldTouchTapTest, ATapOnABoxOpensTheWindowOfItsKind) {
    tables.feed(R"({
      "wild_box_proto": {"35": {"sceneid": 1, "type": 1, "levelid": 101, "modelId": 11},
                         "36": {"sceneid": 1, "type": 2, "levelid": 101, "modelId": 11}},
      "map_box_proto": {"35": {"posx": 1, "posz": 1, "scax": 1}, "36": {"posx": -1, "posz": 1, "scax": 1}}})");
    for (const char* name : {"BoxWnd", "EveryDayBoxWnd"}) {
        pw->registFunc(
            name, [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
            [](const Args&) {});
    }
    initProgress({101});
    ASSERT_TRUE(show(1));
    auto loaded = [this](int32_t id) {
        auto box = field().data().getBoxDataById(id);
        return box && box->p_model && box->p_model->p_Node() && !box->p_loading;
    };
    for (int i = 0; i < 200 && !(loaded(35) && loaded(36)); ++i) {
        frame();
    }
    ASSERT_TRUE(loaded(35) && loaded(36));
    const struct {
        int32_t id;
        const char* wnd;
    } cases[] = {{35, "BoxWnd"}, {36, "EveryDayBoxWnd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        touch->onClickCollider(field().data().getBoxDataById(c.id)->p_model->p_Node());
        const WndStruct* opened = pw->queued(c.wnd);
        ASSERT_TRUE(opened);
        EXPECT_EQ(argAt<int32_t>(opened->parames, 0, 0), c.id);
    }
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(FieldTouchTapTest, ATowerEntranceOfAnotherKindOfSceneDoesNothing) {
    initProgress({101});
    ASSERT_TRUE(show(1));
    engine::GameObject* tower = engine::GameObject::Create("Tower_1");
    touch->onClickCollider(tower); // scene 1 is a main field
    engine::GameObject* bogus = engine::GameObject::Create("Tower_x");
    touch->onClickCollider(bogus);
    EXPECT_EQ(clicks(), 0u);
    engine::Object::DestroyImmediate(tower);
    engine::Object::DestroyImmediate(bogus);
}

} // namespace
} // namespace kt
