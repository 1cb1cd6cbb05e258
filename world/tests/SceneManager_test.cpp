// The scene-load pipeline on the real asset pipeline and scene loader: the order and values of
// its progress, the features told to leave, the caches cleared, the map's camera and render
// settings, the main city's day, night and wall map, additive maps with their light maps, the
// render-setting stack, loads asked for during a load, and the decorations scene templates list.
#include "core/assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Particles.h"
#include "engine/RenderSettings.h"
#include "engine/SceneLoader.h"
#include "engine/VisualRecorder.h"
#include "world/WorldWiring.h"
#include "world/scene/SceneModel.h"
#include "world/tests/World3DSupport.h"

#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

namespace kt::testing {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using MapType = SceneDefine::SceneMapType;

// Held by a shared_ptr that the two handlers copy, so the lists stay alive as long as either the
// fixture or a handler still refers to them.
struct RecordingLoading {
    std::vector<int32_t> shown;
    std::vector<int32_t> hidden;
};

// The rest is raw JSON put straight after the name, so it must begin with a comma. node("tree")
// gives {"name": "tree"}, and the city template passes its children this way.
std::string node(const std::string& name, const std::string& rest = "") {
    return R"({"name": ")" + name + "\"" + rest + "}";
}

// A file of the shipped content, read where the asset pipeline would find it.
std::string shipped(const std::string& rel) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string
    // and no error here, so the trouble would only show when the prefab is loaded.
    std::ifstream in(kt::testing::contentDir() + "/" + rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs real scene loads while the features around them are replaced by recorders. The hooks write
// to one list of events, which lets a test check the order across features, while the progress of
// the shared overlay goes to a list of its own.
class SceneManagerTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        World::installWorldWiring();
        loading = std::make_shared<RecordingLoading>();
        Services<UIServices>::get().ShowLoading = [l = loading](LoadingKind type, const Args&) {
            l->shown.push_back(static_cast<int32_t>(type));
        };
        Services<UIServices>::get().HideLoading = [l = loading](LoadingKind type, const Args&) {
            l->hidden.push_back(static_cast<int32_t>(type));
        };
        // The hooks are set after the wiring was installed, so these recorders replace whatever it
        // put there. In the other order the wiring could overwrite them.
        auto& h = World::WorldHooks::get();
        // This hook and the next read the fixture's members when called, not when set. A test
        // changes hour or showBuilding and the next load sees the new value.
        h.serverHour = [this] { return hour; };
        h.isShowBuilding = [this] { return showBuilding; };
        h.setLoadingPercent = [this](int32_t p) { overlay.push_back(p); };
        h.onBeforeChangeScene = [this] { events.push_back("guide"); };
        h.onSceneClear = [this] { events.push_back("clear"); };
        // Records the number of the map type handed over, which is that of the map about to load,
        // not of the one being left.
        h.fieldSceneLeave = [this](MapType t) { events.push_back("field " + std::to_string(static_cast<int>(t))); };
        h.leaveCampScene = [this](bool a) { events.push_back(std::string("camp ") + (a ? "1" : "0")); };
        h.leaveMainCityBuildings = [this] { events.push_back("city"); };
        // The engine scene that the field map loads in, with a main camera in it. The login scene
        // below has no camera, only a canvas to find by name.
        engine::SceneLoader::registerScene(
            "NormalScene", R"({"roots": [{"name": "Main Camera", "components": [{"type": "Camera", "main": true}]}]})");
        engine::SceneLoader::registerScene("LoginScene", R"({"roots": [{"name": "LoginCanvas"}]})");
    }

    // The light map files hold the text "lm" because the tests look only at their paths and
    // number. "b_l1" is a prefab on purpose: it stands in the battle map's light map list and must
    // end as an empty entry.
    std::map<std::string, std::string> sceneAssets() override {
        // The effect has a zero scale, an explicit parent and initUse off, each of which a test
        // checks. Of the two models, the first is given by prefab path and the second by a model
        // id, as useModelProto says.
        const std::string field =
            R"({"name": "Field01", "children": [{"name": "torch"}, {"name": "deco", "components": [
              {"type": "SceneEffects", "effects": [{"name": "fire", "prefab": "fx_loop", "pos": [1, 0, 0],
                "scale": [0, 0, 0], "particleScale": 2, "initUse": false, "parent": "torch"}]},
              {"type": "SceneModel", "models": [
                {"path": "Prefabs/Scenes/Field01/tree.prefab", "pos": [0, 0, 2], "scale": [2, 2, 2]},
                {"path": "1005", "useModelProto": true, "pos": [3, 0, 0], "scale": [1.5, 1, 1]}]}]}]})";
        // The camera sits inside the template's 3DUI node and is not marked main, so the city has
        // to pick it out itself.
        const std::string city = R"(, "children": [{"name": "3DUI", "children": [{"name": "cityCam",
              "components": [{"type": "Camera"}]}]}])";
        return {
            {"Prefabs/Scenes/Field01/Field01.prefab", field},
            {"Prefabs/Scenes/Field01/FieldContent.prefab", node("FieldContent")},
            {"Prefabs/Scenes/Field01/tree.prefab", node("tree")},
            {"Prefabs/Scenes/Field01/Lightmap-0_comp_light.exr", "lm"},
            {"Prefabs/Scenes/Battle01/Battle01.prefab", node("Battle01")},
            {"Prefabs/Scenes/Battle01/Battle01Prefab.prefab", node("Battle01Prefab")},
            {"Prefabs/Scenes/Battle01/b_l0.exr", "lm"},
            {"Prefabs/Scenes/Battle01/b_l1.prefab", node("notATexture")},
            {"Prefabs/Scenes/NewCityXG_baitian/NewCityXG_baitian.prefab", node("NewCityXG_baitian")},
            {"Prefabs/Scenes/NewCityXG_baitian/city_l0.exr", "lm"},
            {"Prefabs/Scenes/NewCityXG_yewan/NewCityXG_yewan.prefab", node("NewCityXG_yewan")},
            {"Prefabs/Scenes/NewCityXG_yewan/city_l0.exr", "lm"},
            {"Prefabs/Scenes/NewCity/NewCityPrefab.prefab", node("NewCityPrefab", city)},
            // The wall map, which the city entry shows, is the content's own.
            {"Prefabs/Scenes/Wallmap/Wallmap.prefab", shipped("Prefabs/Scenes/Wallmap/Wallmap.prefab")},
            {"Prefabs/Scenes/Wallmap/WallmapPrefab.prefab", shipped("Prefabs/Scenes/Wallmap/WallmapPrefab.prefab")},
            {"Prefabs/Scenes/Wallmap/city_l0.exr", "lm"},
            {"Prefabs/Scenes/Building01/Building01.prefab", node("Building01")},
            {"Prefabs/Scenes/Building01/Building01Prefab.prefab", node("Building01Prefab")},
            {"Prefabs/Scenes/Building01/Lightmap-0_comp_light.exr", "lm"},
        };
    }

    // Loads a map to its end; the finish callback's answers in `finished`.
    void load(int32_t id, SceneManager::Process process = nullptr) {
        // The answers add up over a test, so the wait compares with the count before this load.
        // With two maps already loaded, it ends once a third answer is in, whether true or false.
        const size_t before = finished.size();
        Global::use<SceneManager>().showScene(
            id, [this](bool ok) { finished.push_back(ok); }, std::move(process));
        runUntil([&] { return finished.size() > before; }, 200);
        // A fatal failure leaves only this helper, not the test that called it. A test that must
        // stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GT(finished.size(), before) << "map " << id << " never finished";
    }
    static engine::Camera* current() { return Global::use<CameraManager>().GetWorldCamera(); }

    std::shared_ptr<RecordingLoading> loading;
    std::vector<int32_t> overlay;
    std::vector<std::string> events;
    std::vector<bool> finished;
    int32_t hour = 5;
    bool showBuilding = false;
};

TEST_F(SceneManagerTest, AFieldMapLoadsInOrderWithItsCameraRenderSettingsAndLightMaps) {
    std::vector<int32_t> progress;
    // Each step is also written to events, so the first entry shows that "guide" came even before
    // the progress value 1.
    load(20001, [&](int32_t p) {
        progress.push_back(p);
        events.push_back("p" + std::to_string(p));
    });
    ASSERT_EQ(finished, std::vector<bool>{true});
    // 1, up to 50 while the engine scene loads, 80, up to 100, and 100 before the finish callback.
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 100);
    // The engine scene's own progress starts at 0 again, so only what follows the 1 rises.
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end())) << ::testing::PrintToString(progress);
    auto at80 = std::find(progress.begin(), progress.end(), 80);
    // Needed before the range below is used: without an 80, at80 would be the end, and the check
    // would take in the last value 100 as well.
    ASSERT_NE(at80, progress.end());
    EXPECT_TRUE(std::all_of(progress.begin(), at80, [](int32_t p) { return p <= 50; }));
    EXPECT_EQ(events.front(), "guide");
    EXPECT_TRUE(loading->shown.empty()); // a caller's progress: no overlay
    EXPECT_TRUE(loading->hidden.empty());
    EXPECT_TRUE(overlay.empty());

    SceneManager& sm = Global::use<SceneManager>();
    EXPECT_EQ(sm.SceneId(), 20001);
    EXPECT_EQ(sm.SceneName(), "Field01");
    EXPECT_EQ(sm.mapType(), MapType::MAIN_FIELD);
    // Two objects make up a map: root() is the scene prefab, and prefabRoot() is the content
    // template with its own name.
    ASSERT_TRUE(sm.root());
    EXPECT_EQ(sm.root()->name(), "Field01");
    ASSERT_TRUE(sm.prefabRoot());
    EXPECT_EQ(sm.prefabRoot()->name(), "FieldContent");
    // Exactly one batch entry for the root, so the map was batched once and not again at a later
    // step.
    EXPECT_THAT(engine::VisualRecorder::detailsOf("render.batch", sm.root()->GetInstanceID()), ElementsAre(""));

    engine::Camera* cam = current();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->isMain());
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(0, 10, -10));
    EXPECT_NEAR(cam->transform()->localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_EQ(cam->fieldOfView, 40.0f); // 1136 x 640: no widening
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(Global::use<CameraManager>().getOriFOV(), 40.0f);

    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 0.0f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color(0, 0, 0, 1));
    // The map's own settings are the bottom entry of the stack; what is pushed later lies on top
    // and falls back to them.
    EXPECT_EQ(sm.renderStack().size(), 1u);
    // No light map listed: exactly the default one.
    ASSERT_EQ(sm.backedLightMaps().count(20001), 1u);
    ASSERT_EQ(sm.backedLightMaps().at(20001).size(), 1u);
    EXPECT_EQ(sm.backedLightMaps().at(20001)[0]->assetPath(),
              "Assets/QxResources/Prefabs/Scenes/Field01/Lightmap-0_comp_light.exr");
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    // The map's resources are given back once instantiated.
    EXPECT_EQ(AssetManager::Instance()->getObjectByName("Prefabs/Scenes/Field01/Field01.prefab"), nullptr);
}

TEST_F(SceneManagerTest, TheSceneTemplatesDecorationsArriveUnderTheirNodesAndGoBackWithIt) {
    load(20001);
    // The finish callback alone is not taken as proof that the template's nodes are there, so the
    // test waits for "deco" before it takes the pointer.
    runUntil(
        [] { return Global::use<SceneManager>().root() && Global::use<SceneManager>().root()->findChildExact("deco"); },
        5);
    engine::GameObject* deco = Global::use<SceneManager>().root()->findChildExact("deco");
    auto* models = deco->findComponent<SceneModel>();
    ASSERT_TRUE(models);
    // The decorations have an end of their own, apart from the map's, and the nodes below may be
    // looked up only after it.
    runUntil([&] { return models->isLoadFin; }, 20);
    EXPECT_TRUE(models->isLoadFin);
    engine::GameObject* tree = deco->findChildExact("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->transform()->localPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(tree->transform()->localScale(), Vector3(2, 2, 2));
    // The second listed entry is reached by its index, because it was given by model id and has no
    // path from which to take a node name.
    ASSERT_TRUE(models->m_gameObjs.at(1));
    EXPECT_EQ(models->m_gameObjs.at(1)->parent(), deco);
    EXPECT_EQ(models->m_gameObjs.at(1)->transform()->localPosition(), Vector3(3, 0, 0));

    // The effect is listed on "deco" but names "torch" as its parent, so it must be found under
    // that node.
    engine::GameObject* fire = Global::use<SceneManager>().root()->findChildExact("torch/fire");
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_EQ(fire->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(fire->transform()->localScale(), Vector3(1, 1, 1)); // a zero scale keeps the template's
    // The particle scale goes into the start size and leaves the transform alone: the size is 2
    // while the scale above stays 1.
    EXPECT_EQ(fire->findComponent<engine::ParticleSystem>()->startSizeMultiplier, 2.0f);
    EXPECT_EQ(fire->layer(), engine::LayerMask::NameToLayer("SceneEffect"));
    EXPECT_EQ(SceneModel::instanceName("Prefabs/Scenes/Field01/tree.prefab"), "tree");

    // The next map takes them away: every template hold is given back.
    load(20002);
    frame();
    EXPECT_EQ(AssetManager::Instance()->getObjectByName("Prefabs/PublishEffects/fx_loop.prefab"), nullptr);
    EXPECT_EQ(AssetManager::Instance()->getObjectByName("Prefabs/Scenes/Field01/tree.prefab"), nullptr);
    EXPECT_TRUE(Global::use<ModelCacheManager>().sceneModels().empty());
}

TEST_F(SceneManagerTest, LeavingAMapTellsItsFeatureAndClearsTheCachesAndEffects) {
    load(20001);
    // A parked effect and a parked model: a scene change clears both.
    auto fx = Global::use<EffectManager>().createWorldEffect(9003, Vector3::zero(), Vector3::zero(), true, nullptr);
    fx->play(nullptr, 1.0f, 1.0f);
    // The effect has to be really playing before it is disposed of, so that what gets parked is a
    // loaded one.
    runUntil([&] { return fx->state() == BaseEffect::STATE_PLAYING; }, 20);
    fx->directDispose();
    auto model = build(1001, World::BaseModel::ModelType::BATTLE);
    Global::use<ModelCacheManager>().release(model);
    frame();
    // Both parked objects are asserted first. Otherwise the empty caches after the next load could
    // just mean that nothing had ever been parked.
    ASSERT_EQ(Global::use<EffectManager>().getEffectCachedFinishNum(9003), 1);
    ASSERT_FALSE(Global::use<ModelCacheManager>().entries()->empty());
    // The first load left its own entries; from here the list holds only what the change to map
    // 20002 tells.
    events.clear();

    load(20002);
    // The feature is told after the guide and before the clearing. The 0 is the type of the battle
    // map that comes next.
    EXPECT_THAT(events, ElementsAre("guide", "field 0", "clear"));
    EXPECT_EQ(Global::use<EffectManager>().getEffectCachedFinishNum(9003), 0);
    EXPECT_TRUE(Global::use<ModelCacheManager>().entries()->empty());
    EXPECT_EQ(Global::use<SceneManager>().mapType(), MapType::BATTLE);
    // Listed light maps in order; an object that is not a texture is an empty entry.
    const auto& maps = Global::use<SceneManager>().backedLightMaps().at(20002);
    // The bad entry is kept as an empty one, not dropped, so a light map listed after it would not
    // move to another index.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_TRUE(maps[0]);
    EXPECT_FALSE(maps[1]);

    // A battle map and the camp throne tell nobody when they are left.
    events.clear();
    load(11010);
    load(20001);
    EXPECT_THAT(events, ElementsAre("guide", "clear", "guide", "clear"));
    // Without a progress callback the shared overlay shows the load.
    EXPECT_EQ(loading->shown.size(), 4u);
    // Four loads ran in this test: 20001, 20002, 11010 and 20001 again. Each overlay that was
    // shown was also hidden.
    EXPECT_EQ(loading->hidden.size(), 4u);
    EXPECT_FALSE(overlay.empty());
    EXPECT_EQ(overlay.front(), 1);
}

// Every map type tells the feature that owns it, and only that one, to leave it before the next
// map loads, with the arguments that feature takes: the next map's type for the fields and the
// escort, "not active" for the rest. The login scene, battle maps and the camp throne tell nobody.
TEST_F(SceneManagerTest, EachMapTypeTellsItsOwnFeatureToLeaveItWithItsArguments) {
    // One map of each type (30000 + type), all on the battle map's content.
    std::string rows;
    // Type 4, for example, becomes map 30004. As the content is the same for all, a difference in
    // what is told can only come from the type.
    for (int32_t type = 0; type <= 12; ++type) {
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(30000 + type) +
                R"(": {"path": "Battle01/Battle01", "prefabName": "", "maptype": )" + std::to_string(type) +
                R"(, "lightmap": [], "cameraP": [0, 8, -8], "cameraR": [35, 0, 0], "cameraBackground": [0, 0, 0, 255],
                 "cameraFOV": 50, "fogEnable": 0, "fogColor": [0, 0, 0, 255]})";
    }
    feedTables(R"({"map_proto": {)" + rows + "}}");
    std::vector<std::string> left;
    auto& h = World::WorldHooks::get();
    auto type = [](MapType t) { return std::to_string(static_cast<int>(t)); };
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    // All ten hooks write to the same list, so a feature that is told by mistake shows up as an
    // extra entry in the comparison.
    h.leaveMainCityBuildings = [&] { left.push_back("city buildings"); };
    h.fieldSceneLeave = [&](MapType t) { left.push_back("field " + type(t)); };
    h.guildEscortSceneLeave = [&](MapType t) { left.push_back("escort " + type(t)); };
    h.leaveTowerScene = [&](bool a) { left.push_back("tower " + flag(a)); };
    h.leaveGuildBattleScene = [&](bool a) { left.push_back("guild war " + flag(a)); };
    h.leaveGuildBattleInBattleScene = [&](bool a) { left.push_back("guild war battle " + flag(a)); };
    h.leaveGuildBossScene = [&](bool a) { left.push_back("guild boss " + flag(a)); };
    // The only hook here with two flags; both are expected to be off, which gives "treasure 0 0".
    h.gemLeaveTowerScene = [&](bool a, bool ui) { left.push_back("treasure " + flag(a) + " " + flag(ui)); };
    h.leaveDunGeonScene = [&](bool a) { left.push_back("dungeon " + flag(a)); };
    h.leaveCampScene = [&](bool a) { left.push_back("camp " + flag(a)); };

    struct Case {
        int32_t from; // a map id, or the login scene
        int32_t to;
        std::vector<std::string> told;
    };
    // Going to type 0 cannot tell a type from a flag, since both print 0. So the field and the
    // escort are also left for other types: from 30002 to 30001 must give "field 1", and from
    // 30004 to 30002 "escort 2".
    const Case cases[] = {
        {SceneDefine::SCENE_ID_LOGIN, 30000, {}},
        {30000, 30001, {}},
        {30001, 30000, {"city buildings"}},
        {30002, 30000, {"field 0"}},
        {30002, 30001, {"field 1"}},
        {30003, 30002, {"field 2"}},
        {30004, 30000, {"escort 0"}},
        {30004, 30002, {"escort 2"}},
        {30005, 30000, {"tower 0"}},
        {30006, 30000, {"guild war 0"}},
        {30007, 30000, {"guild war battle 0"}},
        {30008, 30000, {"guild boss 0"}},
        {30009, 30000, {"treasure 0 0"}},
        {30010, 30000, {"dungeon 0"}},
        {30011, 30000, {"camp 0"}},
        {30012, 30000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " to " << c.to);
        // The login scene is loaded by its scene path and not by a map row, so it takes another
        // call.
        if (c.from == SceneDefine::SCENE_ID_LOGIN) {
            std::vector<bool> done;
            Global::use<SceneManager>().showSceneNoTable(
                SceneDefine::SCENE_ID_LOGIN, "Scenes/LoginScene", "", [&done](bool ok) { done.push_back(ok); },
                nullptr);
            ASSERT_TRUE(runUntil([&] { return !done.empty(); }, 40));
        } else {
            // Stops the test if the starting map fails to load; the case would otherwise be judged
            // from the wrong map.
            ASSERT_NO_FATAL_FAILURE(load(c.from));
        }
        // Loading the starting map meant leaving the map of the case before, which may have told a
        // feature. Those entries must go before the step under test.
        left.clear();
        ASSERT_NO_FATAL_FAILURE(load(c.to));
        EXPECT_EQ(left, c.told);
    }
}

TEST_F(SceneManagerTest, TheLoginSceneLoadsItselfWithoutMapContent) {
    std::vector<bool> done;
    // With no row to read, the names come from the path: "Scenes/LoginScene" gives the scene name
    // "LoginScene", and "Prefab" added to it gives the template name.
    Global::use<SceneManager>().showSceneNoTable(
        SceneDefine::SCENE_ID_LOGIN, "Scenes/LoginScene", "", [&done](bool ok) { done.push_back(ok); }, nullptr);
    runUntil([&] { return !done.empty(); }, 40);
    EXPECT_EQ(done, std::vector<bool>{true});
    SceneManager& sm = Global::use<SceneManager>();
    EXPECT_EQ(sm.mapType(), MapType::NULL_);
    EXPECT_EQ(sm.SceneName(), "LoginScene");
    EXPECT_EQ(sm.prefabName(), "LoginScenePrefab");
    EXPECT_FALSE(sm.root());
    // The canvas belongs to the engine scene itself, which is why it exists although root() is
    // empty.
    EXPECT_TRUE(engine::GameObject::Find("LoginCanvas"));
    ASSERT_FALSE(overlay.empty());
    EXPECT_EQ(overlay.front(), 1);
    // The progress ends at 80, where the engine scene is in. The steps up to 100 belong to map
    // content, and there is none here.
    EXPECT_EQ(overlay.back(), 80);
    EXPECT_TRUE(std::all_of(overlay.begin(), overlay.end() - 1, [](int32_t p) { return p <= 50; }));
    EXPECT_EQ(loading->shown, std::vector<int32_t>{2});
    EXPECT_EQ(loading->hidden, std::vector<int32_t>{2});
}

TEST_F(SceneManagerTest, TheMainCityPicksDayNightOrTheWallMapAndDrawsThroughItsInterfaceCamera) {
    // The template is listed apart from the scene path because the two day times share one: hours
    // 5 and 9 load different scenes but both bring "NewCityPrefab".
    struct Case {
        int32_t hour;
        bool wall;
        std::string path;
        std::string tpl;
        std::string camera;
    };
    for (const Case& c : {Case{5, false, "NewCityXG_baitian/NewCityXG_baitian", "NewCityPrefab", "cityCam"},
                          Case{9, false, "NewCityXG_yewan/NewCityXG_yewan", "NewCityPrefab", "cityCam"},
                          Case{13, true, "Wallmap/Wallmap", "WallmapPrefab", "BuildCamera"}}) {
        // Both values must be set before the load, which asks for them through the hooks to choose
        // the path.
        hour = c.hour;
        showBuilding = c.wall;
        load(SceneDefine::SCENE_ID_MAINCITY);
        SceneManager& sm = Global::use<SceneManager>();
        EXPECT_EQ(sm.curScenePath(), c.path) << c.hour;
        ASSERT_TRUE(sm.prefabRoot()) << c.hour;
        EXPECT_EQ(sm.prefabRoot()->name(), c.tpl);
        engine::Camera* cam = current();
        ASSERT_TRUE(cam);
        // The expected camera comes from the template: "cityCam" for the two city scenes, and
        // "BuildCamera" from the shipped wall map.
        EXPECT_EQ(cam->gameObject()->name(), c.camera) << c.hour;
        EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
        EXPECT_EQ(cam->transform()->localPosition(), Vector3(1, 20, -5));
        EXPECT_NEAR(cam->backgroundColor.g, 0.0f, 1e-6f);
        EXPECT_NEAR(cam->backgroundColor.b, 0.2f, 1e-6f);
        // The city draws through the camera in its template, so the world camera must be off, or
        // both would draw.
        EXPECT_FALSE(Global::use<CameraManager>().worldCamera()->enabled());
        if (c.wall) {
            // The city map stands on the template's anchors: areas 2 and 3 have their lock markers.
            for (const char* lock : {"LockPos_2", "LockPos_3"}) {
                EXPECT_TRUE(sm.prefabRoot()->findChild(std::string("3DUI/BuildPanel/LockPos/") + lock)) << lock;
            }
        }
    }
    // Only the third case turns showBuilding on, so the line comes from the choice of the wall
    // map.
    EXPECT_THAT(logText(), HasSubstr("Global.worldMgr.p_isshowbuilding True"));
    // Leaving the city (a WORLD map) tells the city's buildings.
    events.clear();
    load(20001);
    EXPECT_THAT(events, ElementsAre("guide", "city", "clear"));
}

TEST_F(SceneManagerTest, AnAdditiveBuildingKeepsBothMapsLightMapsAndSwitchesTheCameraAndFog) {
    load(SceneDefine::SCENE_ID_MAINCITY);
    SceneManager& sm = Global::use<SceneManager>();
    // Kept to compare after the additive load, which must add its content beside the city and not
    // replace the city's root.
    engine::GameObject* cityRoot = sm.root();
    std::vector<int32_t> progress;
    bool done = false;
    sm.showAdditiveBuilding(
        10100, [&done] { done = true; }, [&progress](int32_t p) { progress.push_back(p); });
    runUntil([&] { return done; }, 40);
    ASSERT_TRUE(done);
    EXPECT_EQ(progress.back(), 100);
    // The city remains the current scene even though the building is loaded; the building is known
    // only by the id it was asked for with.
    EXPECT_EQ(sm.SceneId(), SceneDefine::SCENE_ID_MAINCITY);
    EXPECT_EQ(sm.root(), cityRoot);
    EXPECT_TRUE(engine::GameObject::Find("Building01Prefab"));
    // Light maps are held for each map id, so both sets stay ready and a later switch needs no new
    // load.
    ASSERT_EQ(sm.backedLightMaps().size(), 2u);

    // Loading the building does not yet show it. This call applies the camera, fog and light maps
    // of the given map, and the call further down goes back to the city the same way.
    sm.initSceneAfterLoad(10100);
    engine::Camera* cam = current(); // the building draws through the world camera
    EXPECT_EQ(cam, Global::use<CameraManager>().worldCamera());
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(0, 5, -2));
    EXPECT_EQ(cam->fieldOfView, 45.0f);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth); // the loaded scene is still the city
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Exponential);
    // Exponential fog is driven by its density alone, so the start distance is 0 here. The linear
    // fog of the city below is the reverse: distances 10 and 90, density 0.
    EXPECT_EQ(engine::RenderSettings::fogStartDistance(), 0.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.02f);
    // Two sets are held but only one is active: the building's single light map, not the sum of
    // both.
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_THAT(engine::LightmapSettings::lightmaps()[0].lightmapColor->assetPath(), HasSubstr("Building01"));

    sm.initSceneAfterLoad(SceneDefine::SCENE_ID_MAINCITY);
    cam = current();
    // Going back must choose the template's camera again, since the building had switched drawing
    // to the world camera.
    EXPECT_EQ(cam->gameObject()->name(), "cityCam");
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(1, 20, -5));
    EXPECT_EQ(cam->fieldOfView, 30.0f);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Linear);
    EXPECT_EQ(engine::RenderSettings::fogStartDistance(), 10.0f);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance(), 90.0f);
    EXPECT_EQ(engine::RenderSettings::fogDensity(), 0.0f);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_THAT(engine::LightmapSettings::lightmaps()[0].lightmapColor->assetPath(), HasSubstr("city_l0"));
}

TEST_F(SceneManagerTest, TheRenderStackKeepsOnlyTheDistancesItsFogModeUsesAndPopsBackToTheMap) {
    load(20001);
    SceneManager& sm = Global::use<SceneManager>();
    const engine::Color light(0.596f, 0.714f, 1.0f, 1.0f);
    // Linear fog uses the two distances, so the given density of 0.3 is stored as 0.
    sm.pushRender(light, 1.0f, engine::Color(0, 0, 0, 1), true, engine::FogMode::Linear, 5.0f, 50.0f, 0.3f);
    EXPECT_EQ(sm.renderStack().back().fogDensity, 0.0f);
    EXPECT_EQ(sm.renderStack().back().fogEnd, 50.0f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), light);
    EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 1.0f);
    // The same numbers with a squared mode: now the distances 5 and 50 are dropped and the density
    // 0.3 is kept.
    sm.pushRender(light, 1.0f, engine::Color(0, 0, 0, 1), true, engine::FogMode::ExponentialSquared, 5.0f, 50.0f, 0.3f);
    EXPECT_EQ(sm.renderStack().back().fogStart, 0.0f);
    EXPECT_EQ(sm.renderStack().back().fogEnd, 0.0f);
    EXPECT_FLOAT_EQ(sm.renderStack().back().fogDensity, 0.3f);
    sm.popRender();
    // A pop applies the entry below it again, here the linear one, so the engine's settings and
    // the top of the stack stay in step.
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Linear);
    sm.popRender();
    EXPECT_FALSE(engine::RenderSettings::fog()); // the map's own again
    EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 0.0f);
    sm.popRender(); // the last one: the current settings stay
    // The map's own entry can be popped too. The stack is then empty, and the next pop has to cope
    // with that.
    EXPECT_TRUE(sm.renderStack().empty());
    EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 0.0f);
    sm.popRender(); // empty: nothing
    EXPECT_TRUE(sm.renderStack().empty());

    // The stack is empty at this point, so these two are its only entries. The map's settings that
    // come back below are thus taken from the map itself, not from an older entry.
    sm.pushRender(light, 1.0f, engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0, 0, 0);
    sm.pushRender(light, 1.0f, engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0, 0, 0);
    sm.onPerformanceChange(); // the map's settings again; the windows' are dropped
    EXPECT_EQ(sm.renderStack().size(), 1u);
    EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 0.0f);
    EXPECT_EQ(SceneManager::getFogModeType(7), engine::FogMode::ExponentialSquared);
}

TEST_F(SceneManagerTest, ALoadAskedForDuringALoadStartsAfterItAndAnUnknownMapChangesNothing) {
    std::vector<std::string> order;
    Global::use<SceneManager>().showScene(
        20001, [&order](bool ok) { order.push_back(ok ? "field" : "field failed"); }, nullptr);
    Global::use<SceneManager>().showScene(
        20002, [&order](bool ok) { order.push_back(ok ? "battle" : "battle failed"); }, nullptr);
    // Counts only loads that wait; the one for map 20001 is already running and is not among them.
    EXPECT_EQ(Global::use<SceneManager>().pendingLoads(), 1u);
    runUntil([&] { return order.size() == 2; }, 80);
    // Both callers get their answer, in the order they asked, and the second load is not merged
    // into the first.
    EXPECT_THAT(order, ElementsAre("field", "battle"));
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), 20002);
    EXPECT_THAT(logText(), HasSubstr("showScene: a scene load is running; this one starts after it"));

    Global::use<SceneManager>().showScene(
        99999, [&order](bool ok) { order.push_back(ok ? "unknown" : "unknown failed"); }, nullptr);
    EXPECT_EQ(order.size(), 2u); // never inside the call
    frame();
    // The failure is reported one frame later through the same callback, with false, so a caller
    // has one path for both results.
    EXPECT_THAT(order, ElementsAre("field", "battle", "unknown failed"));
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), 20002);
    EXPECT_TRUE(Global::use<SceneManager>().root());
    // A refused load must not leave the manager marked as busy, because a load asked for while it
    // is busy is only queued.
    EXPECT_FALSE(Global::use<SceneManager>().isLoading());
    EXPECT_THAT(logText(), HasSubstr("map_proto has no row 99999"));
}

TEST_F(SceneManagerTest, AnEngineSceneWithoutAMainCameraStillLoadsItsMapAndSaysSo) {
    // Registering the same name again replaces the scene from SetUp(), so the next load finds no
    // main camera.
    engine::SceneLoader::registerScene("NormalScene", R"({"roots": [{"name": "NoCamera"}]})");
    load(20001);
    // The missing camera is logged but does not count as a failed load: the map's root is there
    // and the caller hears true. Code that asks for the current camera must expect null in this
    // state.
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(Global::use<SceneManager>().root());
    EXPECT_EQ(current(), nullptr);
    EXPECT_THAT(logText(), HasSubstr("the engine scene has no main camera"));
}

} // namespace
} // namespace kt::testing
