// The treasure outpost scene over a run of twelve floors: which layout each choice takes, the
// floors it shows on which anchors and the camera anchor it ends on; a choice of a shown floor
// only moves the camera, a rebuild keeps the models of floors still shown and gives the others
// back; the floor plates follow the shown floors; leaving the scene from its window after the
// fragment window sent the player there brings that window back; and a touch opens a floor's
// challenge window only when it did not drag.
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/player/PlayerServices.h"
#include "features/treasures/GemChallengeUI.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemTouch.h"
#include "features/world_map/HeadManager.h"
#include "ui/tests/ShownParts.h"

#include "defs/GemDefine.h"
#include "engine/Camera.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/campaign/testing/ModelCacheScope.h"
#include "protocol/treasure_outpost_tower.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kt {
namespace gem_scene_test {
namespace {

// Floors 1..12 of the normal section, then the difficult section's first outpost.
std::string tablesOfRun() {
    std::string rows;
    for (int i = 1; i <= 13; ++i) {
        rows +=
            fmt::format(R"({}"{}": {{"sceneId": {}, "player_type": 6, "totalcount": 3, "per_levelid": {},
                               "next_levelid": {}, "model_id": {}, "battlelevel": {}}})",
                        i == 1 ? "" : ",", i, i == 13 ? 4002 : 4001, i - 1, i == 13 ? 0 : i + 1, 11 + i % 3, 100 * i);
    }
    return R"({"wild_outpost_proto": {)" + rows + "}}";
}

class GemSceneTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        tables.feed(tablesOfRun());
        tables.feed(testing::shippedTables({"map_proto"})); // the treasure scene's row as the package ships it
        Global::install<GemManager>();
        models.emplace(/*acrossScenes=*/true);
        camGo = engine::GameObject::Create("TreasureCamera");
        engine::Object::DontDestroyOnLoad(camGo);
        Global::use<CameraManager>().setWorldCamera(camGo->AddComponent<engine::Camera>());
        qz_net::treasure_outpost_init_s2c init;
        init.next_outpostid = 3;
        receive(init);
        if (!stubWindows) {
            return;
        }
        // The screen over the scene chooses as the tests do; its own tests open it for real.
        pw->registFunc(
            "GemChallengeUI", [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
            [](const Args&) {});
        pw->registFunc(
            "GemFragmentWnd",
            [this](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                opened.push_back(fmt::format("GemFragmentWnd {} {} {}", argAt<int32_t>(a, 0, 0),
                                             argAt<int64_t>(a, 1, 0), argAt<int32_t>(a, 2, 0)));
                return nullptr;
            },
            [](const Args&) {});
    }
    void TearDown() override {
        gems().leaveTowerScene(false, false);
        PlayerHooks::reset();
        Global::use<CameraManager>().setWorldCamera(nullptr);
        models.reset();
        engine::Object::DestroyImmediate(camGo);
        CampaignTest::TearDown();
    }
    GemManager& gems() { return *Global::get<GemManager>(); }
    bool loading() const {
        for (const auto& j : Global::use<LoadingManager>().getLoading()) {
            if (j.p_type == LoadingType::CHANGE_SCENE || j.p_type == LoadingType::WIAIACTION) {
                return true;
            }
        }
        return false;
    }
    void settle() {
        for (int i = 0; i < 200 && (loading() || Global::use<SceneManager>().isLoading()); ++i) {
            pw->update();
            frame();
        }
        EXPECT_FALSE(loading());
    }
    // The scene's loading overlay stays until the first choice has built its floors.
    void join(int32_t outpost) {
        gems().JoinTowerScene(outpost);
        for (int i = 0; i < 200 && (Global::use<SceneManager>().isLoading() ||
                                    Global::use<SceneManager>().SceneId() != GemManager::TREASURE_SCENE);
             ++i) {
            pw->update();
            frame();
        }
        frames(3);
        ASSERT_EQ(Global::use<SceneManager>().SceneId(), GemManager::TREASURE_SCENE);
    }
    void choose(int32_t outpost) {
        gems().initModelsAfterChooseOutPost(outpost);
        settle();
    }
    std::vector<int32_t> floors() {
        std::vector<int32_t> out;
        for (const auto& l : gems().showLevels()) {
            out.push_back(l.p_outpostid);
        }
        return out;
    }
    std::vector<std::string> anchors() {
        std::vector<std::string> out;
        for (const auto& l : gems().showLevels()) {
            engine::GameObject* holder = l.p_model ? l.p_model->p_ModelNode() : nullptr;
            engine::GameObject* slot = holder ? holder->parent() : nullptr;
            out.push_back(slot ? slot->name() : "");
        }
        return out;
    }
    // Given back to the model cache: parked there unused, or destroyed when the cache was full.
    bool released(const World::BaseModelPtr& model) {
        if (const auto& entries = Global::use<ModelCacheManager>().entries()) {
            for (const auto& e : *entries) {
                if (e.model == model) {
                    return !e.isUse;
                }
            }
        }
        return model->IsDestroyed;
    }

    std::optional<testing::ModelCacheScope> models;
    engine::GameObject* camGo = nullptr;
    std::vector<std::string> opened;
    bool stubWindows = true;
};

std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t i = from; i <= to; ++i) {
        out.push_back(i);
    }
    return out;
}

TEST_F(GemSceneTest, OverATwelveFloorRunEachChoiceTakesItsLayoutAndARebuildReusesTheFloorsStillShown) {
    join(2);
    struct Step {
        int32_t choose;
        GemPosType layout;
        std::vector<int32_t> shown;
        std::string camera;
        bool rebuilt;
        std::vector<std::string> anchors; // checked when given
    } steps[] = {
        // The scene's first build: floors 1 to 7 from the group of floor 1.
        {2, GemPosType::Top, range(1, 7), "CameraPos/CP1", true, {"LP1", "LP2", "LP3", "LP4", "LP5", "LP6", "LP7"}},
        {5, GemPosType::Top, range(1, 7), "CameraPos/CP2", false, {}},
        {3, GemPosType::Top, range(1, 7), "CameraPos/CP1", false, {}},
        // The last shown floor of a page: rebuilt around it, the six floors before the last.
        {7,
         GemPosType::Bottom_2,
         range(6, 11),
         "CameraPos/CP-2",
         true,
         {"LP-6", "LP-5", "LP-4", "LP-3", "LP-2", "LP-1"}},
        {10, GemPosType::Bottom_2, range(6, 11), "CameraPos/CP-1", false, {}},
        // The last floor of the run stands alone.
        {12, GemPosType::Bottom, {12}, "CameraPos/CPT", true, {"LPT"}},
        {9, GemPosType::Bottom_1, range(9, 11), "CameraPos/CP-1", true, {"LP-3", "LP-2", "LP-1"}},
        // The last shown floor, but the layout is no page: only the camera moves.
        {11, GemPosType::Bottom_1, range(9, 11), "CameraPos/CP-1", false, {}},
        // Floor 5 with seven floors after it: from its group's start, floor 4.
        {5,
         GemPosType::MIDDLE,
         range(4, 10),
         "CameraPos/CPM1",
         true,
         {"LPM1", "LPM2", "LPM3", "LPM4", "LPM5", "LPM6", "LPM7"}},
        {7, GemPosType::MIDDLE, range(4, 10), "CameraPos/CPM2", false, {}},
        {10, GemPosType::Bottom_1, range(9, 11), "CameraPos/CP-1", true, {}},
        // Outpost 0: the next to fight, floor 3.
        {0, GemPosType::Top, range(1, 7), "CameraPos/CP1", true, {}},
    };
    std::map<int32_t, World::BaseModelPtr> before;
    for (const Step& s : steps) {
        SCOPED_TRACE("choose " + std::to_string(s.choose));
        choose(s.choose);
        EXPECT_EQ(gems().levelMax(), 12);
        EXPECT_EQ(gems().posType(), s.layout);
        EXPECT_EQ(floors(), s.shown);
        EXPECT_EQ(gems().currentCameraPoint(), s.camera);
        if (!s.anchors.empty()) {
            EXPECT_EQ(anchors(), s.anchors);
        }
        EXPECT_EQ(gems().loadFinCount(), static_cast<int32_t>(s.shown.size()));
        // One plate a shown floor, the hidden ones of the last layout gone.
        EXPECT_EQ(gems().shownHeadCount(), s.shown.size());
        EXPECT_EQ(Global::use<HeadManager>().getAllhead().size(), s.shown.size());
        std::map<int32_t, World::BaseModelPtr> now;
        for (const auto& l : gems().showLevels()) {
            ASSERT_TRUE(l.p_model);
            EXPECT_FALSE(released(l.p_model));
            now[l.p_outpostid] = l.p_model;
        }
        for (const auto& [id, model] : before) {
            if (now.count(id)) {
                // Shown before and after: the same model, whether rebuilt or not.
                EXPECT_EQ(now[id], model) << "floor " << id;
            } else {
                EXPECT_TRUE(released(model)) << "floor " << id << " was not given back";
            }
        }
        if (!s.rebuilt) {
            EXPECT_EQ(now.size(), before.size());
        }
        before = std::move(now);
    }
    // The difficult section is a run of its own: never shown with the normal one.
    for (int32_t id : floors()) {
        EXPECT_NE(id, 13);
    }

    gems().leaveTowerScene(false, false);
    EXPECT_TRUE(gems().showLevels().empty());
    EXPECT_TRUE(Global::use<HeadManager>().getAllhead().empty());
    for (const auto& [id, model] : before) {
        EXPECT_TRUE(released(model)) << "floor " << id;
    }
}

TEST_F(GemSceneTest, LeavingFromTheScreenAfterTheFragmentWindowBringsThatWindowBackInTheCity) {
    std::vector<std::function<void()>> backs;
    PlayerHooks::get().addSceneChangedFunc = [&](std::function<void()> fn, SceneCallPriority) {
        backs.push_back(std::move(fn));
    };
    join(3);
    choose(3);
    gems().onGotoOutPostRecord(801, 6001);
    gems().robBattleData().p_targetid = 9001;
    gems().leaveTowerScene(true, true);
    EXPECT_EQ(gems().robBattleData().p_battletype, static_cast<int32_t>(GemDefine::GemRobBattleType::NULL_));
    ASSERT_EQ(backs.size(), 1u);
    backs[0]();
    for (int i = 0; i < 5; ++i) {
        pw->update();
        frame();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"GemFragmentWnd 9001 6001 801"});

    // From the screen without the fragment window: nothing comes back.
    join(3);
    choose(3);
    gems().leaveTowerScene(true, true);
    EXPECT_EQ(backs.size(), 1u);
}

class TestTouch : public GemTouch {
public:
    void at(engine::Vector2 start, engine::Vector2 now) {
        m_startPos = start;
        m_callPos = now;
    }
};

TEST_F(GemSceneTest, ATouchThatStayedCloseOpensItsFloorsChallengeAndADragOnlyDropsTheHighlight) {
    join(3);
    choose(3);
    auto* touch = engine::GameObject::Create("touch")->AddComponent<TestTouch>();
    frame();
    const GemLevelModel floor = gems().showLevels()[1];
    touch->onTouchCollider(floor.p_model->p_Node()->AddComponent<engine::ui::BoxCollider>());
    EXPECT_TRUE(floor.p_model->isRendering());
    touch->at({500, 300}, {500, 260}); // 40 away: a drag
    touch->onTouchEnd();
    EXPECT_FALSE(floor.p_model->isRendering());
    for (int i = 0; i < 5; ++i) {
        pw->update();
        frame();
    }
    EXPECT_FALSE(outposts().m_rewardWnd);

    touch->onTouchCollider(floor.p_model->p_Node()->GetComponent<engine::ui::BoxCollider>());
    touch->at({500, 300}, {510, 290});
    touch->onTouchEnd();
    EXPECT_FALSE(floor.p_model->isRendering());
    for (int i = 0; i < 10 && !outposts().m_rewardWnd; ++i) {
        pw->update();
        frame();
    }
    ASSERT_TRUE(outposts().m_rewardWnd);
    EXPECT_EQ(outposts().m_rewardWnd->m_levelId, 2);
}

// The screen over the scene, on the layout it ships, entered the way the game enters it.
class GemChallengeUITest : public GemSceneTest {
protected:
    void SetUp() override {
        stubWindows = false;
        GemSceneTest::SetUp();
        // The interface stays across the scene change, as the client keeps it: the screen opens
        // under its window layer, where a finger reaches it.
        engine::Object::DontDestroyOnLoad(rootGo);
        engine::Console::setCapture(true);
        registerTreasureWindows();
        assets->fixtures["Prefabs/UI/Gem/GemChallengeUI.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Gem/GemChallengeUI.prefab");
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("GemChallengeUI.prefab: no child"), std::string::npos) << e.text;
        }
        GemSceneTest::TearDown();
    }
    GemChallengeUI* enter(int32_t outpost) {
        gems().JoinTowerScene(outpost);
        for (int i = 0; i < 200 && (loading() || !gems().m_gemchallengeui); ++i) {
            pw->update();
            frame();
        }
        settle();
        return gems().m_gemchallengeui.get();
    }
    std::vector<int32_t> listed(GemChallengeUI& w) {
        std::vector<int32_t> out;
        if (const GridDataList* d = w.m_grid ? w.m_grid->getDatas() : nullptr) {
            for (const auto& g : *d) {
                out.push_back(static_cast<int32_t>(g.asNumber().value_or(-1)));
            }
        }
        return out;
    }
    GemChallengeCell* cell(GemChallengeUI& w, int32_t id) {
        for (QVBaseCell* c : w.m_grid->GetAllCells()) {
            auto* gc = dynamic_cast<GemChallengeCell*>(c);
            if (gc && gc->m_outpostId == id && gc->gameObject()->activeSelf()) {
                return gc;
            }
        }
        return nullptr;
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    static std::string look(GemChallengeCell* c) {
        auto* b = c ? UIUtils::componentAt<engine::ui::UIButton>(c->gameObject(), "btn") : nullptr;
        return b ? b->normalSprite() : "<none>";
    }
};

TEST_F(GemChallengeUITest, EnteredForNoOutpostItListsTheNextOnesSectionAndChoosesItThenSwitchesSections) {
    GemChallengeUI* w = enter(0);
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(listed(*w), range(1, 12));
    EXPECT_EQ(w->m_chooseId, 3);
    EXPECT_EQ(gems().chooseLevel(), 3);
    EXPECT_EQ(floors(), range(1, 7));
    EXPECT_FALSE(shown(root, "difficultSp"));
    EXPECT_FALSE(shown(root, "bagBtn"));
    EXPECT_EQ(text(root, "changeBtn/btnLb"), "Hard Mode");
    EXPECT_EQ(look(cell(*w, 3)), "zuoyeqian_dangqian");
    EXPECT_EQ(look(cell(*w, 2)), "zuoyeqian_changtai");

    // A locked outpost can be chosen: its cell shows the lock and the chosen look.
    GemChallengeCell* locked = cell(*w, 5);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(shown(locked->gameObject(), "lockSp"));
    EXPECT_FALSE(shown(cell(*w, 2)->gameObject(), "lockSp"));
    locked->OnCellClick();
    settle();
    EXPECT_EQ(w->m_chooseId, 5);
    EXPECT_EQ(look(locked), "zuoyeqian_dangqian");
    EXPECT_EQ(look(cell(*w, 3)), "zuoyeqian_changtai");
    EXPECT_EQ(gems().currentCameraPoint(), "CameraPos/CP2");

    // To the difficult section, and back to the normal one's highest open outpost, not floor 5.
    w->onClickChange();
    settle();
    EXPECT_EQ(listed(*w), std::vector<int32_t>{13});
    EXPECT_TRUE(shown(root, "difficultSp"));
    EXPECT_EQ(text(root, "changeBtn/btnLb"), "Normal Mode");
    w->onClickChange();
    settle();
    EXPECT_EQ(w->m_chooseId, gems().getMaxOutPostIdBySceneId(4001));
    EXPECT_NE(w->m_chooseId, 5);
    EXPECT_FALSE(shown(root, "difficultSp"));
}

TEST_F(GemChallengeUITest, EnteredForADifficultOutpostItShowsTheMarkAndAPreviewWithoutARowOpensNothing) {
    GemChallengeUI* w = enter(13);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_chooseId, 13);
    EXPECT_TRUE(shown(w->gameObject(), "difficultSp"));
    EXPECT_EQ(text(w->gameObject(), "changeBtn/btnLb"), "Normal Mode");
    pw->registFunc(
        "PataRewardWnd",
        [this](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
            opened.push_back(fmt::format("PataRewardWnd {} {}", argAt<int32_t>(a, 0, 0), argAt<int32_t>(a, 1, 0)));
            return nullptr;
        },
        [](const Args&) {});
    w->m_chooseId = 99;
    w->onClickRewardPreview();
    w->m_chooseId = 13;
    w->onClickRewardPreview();
    for (int i = 0; i < 5 && opened.empty(); ++i) {
        pw->update();
        frame();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"PataRewardWnd 6 4002"});
}

TEST_F(GemChallengeUITest, TheOutpostsLieInsideTheirViewAndADragOnOneScrollsTheListWhileATapChoosesIt) {
    GemChallengeUI* w = enter(1);
    ASSERT_TRUE(w && w->m_grid);
    EXPECT_EQ(w->m_chooseId, 1);
    EXPECT_EQ(testing::rowsPastTheirPlaces(*w->m_grid), std::vector<std::string>{});
    const auto button = [](GemChallengeCell* c) { return c ? c->gameObject()->findChildExact("btn") : nullptr; };

    // A finger that goes down on the first outpost and moves up scrolls the later ones up; the
    // outpost under it is not chosen.
    const float before = w->m_grid->getContainerPos().y;
    ASSERT_TRUE(drag(button(cell(*w, 1)), {0.0f, 120.0f}));
    EXPECT_GT(w->m_grid->getContainerPos().y, before + 40.0f) << "the list did not follow the finger";
    frames(90);
    EXPECT_EQ(w->m_chooseId, 1);

    // A tap on an outpost where the list came to rest chooses it.
    GemChallengeCell* other = nullptr;
    for (int32_t id = 2; id <= 12 && !other; ++id) {
        GemChallengeCell* c = cell(*w, id);
        if (c && engine::ui::PlayerTap::aim(button(c)).lands) {
            other = c;
        }
    }
    ASSERT_TRUE(other);
    const int32_t tapped = other->m_outpostId;
    ASSERT_TRUE(tap(button(other)));
    settle();
    EXPECT_EQ(w->m_chooseId, tapped);
    EXPECT_EQ(look(other), "zuoyeqian_dangqian");
}

} // namespace
} // namespace gem_scene_test
} // namespace kt
