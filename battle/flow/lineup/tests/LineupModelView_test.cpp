// The line-up's model view on the real asset pipeline: the camera layout and the models load, each
// model stands at its position's model point, the picture goes into a texture of the widget's
// shape; a window closed while loading shows nothing and lets everything go.
#include "battle/flow/lineup/EmBattleRole.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/tests/LineupTestSupport.h"
#include "core/SchedulerManager.h"
#include "core/testing/AssetsFixture.h"
#include "engine/Layers.h"
#include "engine/ui/UITexture.h"
#include "world/action/ActionController.h"
#include "world/model/ModelCacheManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

constexpr const char* CAMERA = "Prefabs/UI/EmBattle/EmbattleCamera.prefab";

// A name that can't be opened yields an empty string instead of an error, so a mistyped fixture
// name shows up only later, when the asset built from it is used.
std::string worldFixtureText(const std::string& name) {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/world/tests/fixtures/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test fills the positions through openWith and then waits on the view's getIsReady, because
// the camera layout and the models are still loading when the window is returned.
class LineupModelViewTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::PrefabIO::setBlankMode(false);
        ActionActor::registerType();
        world.install();
        // All three model rows share one prefab, so the tests tell them apart by model id, emscale
        // and emangle. Hero 503 has resId 1001 but an upgrade row naming 1002, which shows which
        // of the two wins.
        world.tables.feed(R"({
          "servant_hero_proto": {"501": {"name": "Front", "pos": 1, "herotype": 2, "resId": 1001},
                                 "503": {"name": "Any", "pos": 3, "herotype": 2, "resId": 1001}},
          "hero_upgrade_attr_proto": {"503_1": {"model_Id": 1002}},
          "model_config": {"1001": {"prefab": "hero01/hero01", "scale": 1.0, "emscale": 1.5, "emangle": 30},
                           "1002": {"prefab": "hero01/hero01", "scale": 1.0, "emscale": 1.0},
                           "3001": {"prefab": "hero01/hero01", "scale": 1.0, "emscale": 2.0}}})");
        // Level 1 completes the key "503_1" of the upgrade table; that row is what gives ALL_A
        // model 1002.
        world.heroes[ALL_A]->init(AttrKeyDefine::ATTR_UPGRADE_LEVEL, World::AttrValue(int32_t{1}));
        // The lord's record is his model's bag: it names the model he wears.
        world.lord->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(int32_t{3001}));
        // The same map fills the bundle and the index below, so a path can't be listed without its
        // content. A new asset needs an entry here only.
        const std::map<std::string, std::string> assets = {
            {CAMERA, contentText(std::string(CAMERA))},
            {"Prefabs/Creature/hero01/hero01.prefab", worldFixtureText("hero01.prefab")},
            {"Prefabs/Creature/hero01/normal.controller", worldFixtureText("hero01.controller")},
            {"Prefabs/Creature/hero01/battle.controller", worldFixtureText("hero01.controller")},
        };
        writeSaved("lineup.bundle", bundleBytes(assets));
        std::string xml = "<root><resource>";
        for (const auto& entry : assets) {
            xml += "<r p=\"" + entry.first + "\" b=\"lineup.bundle\"/>";
        }
        xml += "</resource><bundle><b f=\"lineup.bundle\"/></bundle></root>";
        index(xml);
        // The host carries the scheduler, so it has to outlive scene loads.
        engine::Object::DontDestroyOnLoad(host);
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        // The cache is dropped here and again in TearDown, so no test starts with models that
        // another one loaded.
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        layouts.load();
        mgr = EmBattleManager::Instance();
        Global::install<EmBattleManager>(mgr);
    }
    // The window goes first, while the manager and the model cache still exist, and two frames run
    // before those are released. Both the Global slot and mgr hold the manager, so both are reset.
    // The base class comes last, since its SetUp ran first.
    void TearDown() override {
        if (window) {
            engine::Object::DestroyImmediate(window->gameObject());
        }
        frames(2);
        Global::slot<EmBattleManager>().reset();
        if (mgr) {
            mgr->doClean();
            mgr.reset();
        }
        ModelCacheManager::resetInstance();
        world.clear();
        AssetsTest::TearDown();
    }
    // Index 0 is position 1, and a hero id of 0 leaves the position empty: {FRONT_A, 0, ALL_A, 0}
    // becomes (1, FRONT_A), (2, 0), (3, ALL_A), (4, 0). The message is handed over before the
    // window opens, so the window finds the line-up already filled.
    void openWith(std::vector<int64_t> heroesByPos) {
        qz_net::field_init_s2c m;
        for (size_t i = 0; i < heroesByPos.size(); ++i) {
            m.fields.push_back(lineupField(static_cast<int32_t>(i + 1), heroesByPos[i]));
        }
        mgr->recv_field_init_s2c(m);
        window = static_cast<EmBattleWnd*>(mgr->OpenEmBattleWnd(layouts.objects(), {}));
    }
    EmBattleRoleModel* view() { return window->m_embattlerole->m_rolemodel.get(); }
    EmbattleModelViewCamera* camera() { return view() ? view()->camera() : nullptr; }

    LineupWorld world;
    LineupLayouts layouts;
    SchedulerManager* scheduler = nullptr;
    std::shared_ptr<EmBattleManager> mgr;
    // Null means there is nothing for TearDown to destroy; a test that destroys the window itself
    // must clear this.
    EmBattleWnd* window = nullptr;
};

TEST_F(LineupModelViewTest, TheLordAloneStandsAtPointFiveInATextureOfTheWidgetsShape) {
    openWith({0, 0, 0, 0});
    ASSERT_TRUE(runUntil([&] { return view()->getIsReady(); }));
    EmbattleModelViewCamera* cam = camera();
    ASSERT_TRUE(cam);
    ASSERT_EQ(cam->m_rolemodels.size(), 1u);
    const auto& model = cam->m_rolemodels.at(LORD);
    EXPECT_EQ(model->p_modelId, 3001) << "the lord's model is his prototype's res_id";
    engine::GameObject* node = model->p_ModelNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->parent(), cam->gameObject());
    // The points are counted from zero, so index 4 is point five, the one after the four hero
    // positions.
    EXPECT_EQ(node->transform()->position(), cam->m_mpdelPoints[4]->transform()->position());
    // The 2 is the emscale of row 3001; its plain scale is 1.0.
    EXPECT_EQ(node->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(node->layer(), engine::LayerMask::NameToLayer("UIModel"));
    EXPECT_EQ(cam->transform()->position(), EmbattleModelViewCamera::FAR_POSITION);
    ASSERT_TRUE(cam->m_renderTex);
    EXPECT_EQ(cam->m_renderTex->width(), 2048);
    EXPECT_EQ(cam->m_renderTex->height(), 1024);
    auto* widget = view()->m_allTexture->GetComponent<engine::ui::UITexture>();
    EXPECT_EQ(widget->mainTexture(), cam->m_renderTex);
}

TEST_F(LineupModelViewTest, HeroModelsFollowTheirUpgradeAndSlideWhenMoved) {
    openWith({FRONT_A, 0, ALL_A, 0});
    ASSERT_TRUE(runUntil([&] { return view()->getIsReady(); }));
    EmbattleModelViewCamera* cam = camera();
    // Two heroes and the lord, who has a model without being in the field list.
    ASSERT_EQ(cam->m_rolemodels.size(), 3u);
    EXPECT_EQ(cam->m_rolemodels.at(FRONT_A)->p_modelId, 1001);
    EXPECT_EQ(cam->m_rolemodels.at(ALL_A)->p_modelId, 1002);
    engine::GameObject* front = cam->m_rolemodels.at(FRONT_A)->p_ModelNode();
    EXPECT_FLOAT_EQ(front->transform()->eulerAngles().y, 30.0f);

    // A drag from 1 to 2: the model slides to point 2 in 0.2 s.
    mgr->send_field_update_c2s(lineupField(2, FRONT_A));
    // Both ends of the move are passed: position 2 now holds the hero and position 1 is emptied.
    mgr->updateRoleFieldMove({lineupField(2, FRONT_A), lineupField(1, 0)});
    frames(30, 10);
    EXPECT_EQ(front->transform()->localPosition(), cam->m_mpdelPoints[1]->transform()->localPosition());
    // Positions count from 1 and points from 0, so position 2 here matches m_mpdelPoints[1] above.
    EXPECT_EQ(cam->m_rolemodelpos.at(FRONT_A), 2);
}

TEST_F(LineupModelViewTest, AModelThatCannotBeBuiltIsLeftOutAndTheOthersShow) {
    // The hero's upgrade names a model that has no model_config row.
    world.tables.feed(R"({"hero_upgrade_attr_proto": {"503_1": {"model_Id": 4242}}})");
    openWith({FRONT_A, 0, ALL_A, 0});
    // The view must become ready even though one model fails; if it waited for every model, this
    // would time out.
    ASSERT_TRUE(runUntil([&] { return view()->getIsReady(); }));
    EmbattleModelViewCamera* cam = camera();
    ASSERT_TRUE(cam);
    // FRONT_A and the lord remain.
    EXPECT_EQ(cam->m_rolemodels.size(), 2u);
    EXPECT_EQ(cam->m_rolemodels.count(ALL_A), 0u);
    EXPECT_EQ(cam->m_rolemodels.at(FRONT_A)->p_modelId, 1001);
    EXPECT_TRUE(cam->m_rolemodels.at(LORD)->p_ModelNode());
    EXPECT_NE(logText().find("line-up: model 4242 of hero 31 could not be built; it is left out"), std::string::npos);
}

TEST_F(LineupModelViewTest, AWindowClosedWhileLoadingShowsNothingAndLetsGo) {
    openWith({FRONT_A, 0, 0, 0});
    // No frame has been run by the test since the window opened, so the loading is cut off under
    // way.
    engine::Object::DestroyImmediate(window->gameObject());
    window = nullptr;
    // These frames give a late load the chance to arrive, so the check below would catch a camera
    // layout kept for a window that is gone.
    frames(60, 10);
    EXPECT_FALSE(AssetManager::Instance()->getObjectByName(CAMERA));
}

} // namespace
} // namespace kt::testing
