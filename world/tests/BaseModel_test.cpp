// Model assembly on the real asset pipeline: one batched load, the node tree with its mount,
// renderer filtering and weapon parts, sizes and scales, effects that decide completion, reuse
// and destroy, and the missing rows and assets that leave a model unbuilt or without a part.
#include "core/assets/ResourceManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Engine.h"
#include "world/tests/WorldTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using World::BaseModel;
using Type = BaseModel::ModelType;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class BaseModelTest : public WorldTest {};

TEST_F(BaseModelTest, AHeroIsBuiltFromOneBatchedLoad) {
    int done = 0;
    auto m = BaseModel::create(1001, 0, Type::BATTLE, BaseModel::NO_SCALE, 0, 0);
    m->asyncCreateModel([&](bool built) { done += built; });
    EXPECT_TRUE(m->IsLoadingModel);
    EXPECT_EQ(loader().pendingCount(), 1u);
    EXPECT_EQ(done, 0); // never inside the call
    frame();
    ASSERT_EQ(done, 1);
    EXPECT_FALSE(m->IsLoadingModel);
    EXPECT_EQ(m->ToString(), "Prefabs/Creature/hero01");

    engine::GameObject* holder = m->p_ModelNode();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "hero01ModelObject");
    EXPECT_EQ(m->p_Node()->parent(), holder);
    EXPECT_EQ(holder->transform()->localEulerAngles(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(holder->transform()->position(), engine::Vector3(0, 0, 10000));
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(m->p_height, 2.7f);
    EXPECT_FLOAT_EQ(m->p_width, 0.9f);
    EXPECT_FLOAT_EQ(m->p_depth, 0.75f);

    // "cape" is listed in showskin: hidden and dropped; "body" is the body, the rest arms.
    EXPECT_EQ(m->m_bodyRender->gameObject()->name(), "body");
    ASSERT_EQ(m->m_armRenders.size(), 2u);
    EXPECT_EQ(m->m_armRenders[0]->gameObject()->name(), "wuqi");
    EXPECT_FALSE(child(m->p_Node(), "cape")->activeSelf());
    // No weapon chosen: the default weapon shows, the fashion weapon does not.
    EXPECT_TRUE(child(m->p_Node(), "wuqi")->activeSelf());
    EXPECT_FALSE(child(m->p_Node(), "fashion_sword")->activeSelf());

    EXPECT_EQ(m->p_BoneRoot->name(), "Bip001");
    ASSERT_TRUE(m->p_Billboard);
    EXPECT_EQ(m->p_Billboard->parent(), m->p_HeadTop.get());
    EXPECT_NEAR(m->p_Billboard->transform()->position().y, m->p_HeadTop->transform()->position().y + 0.4f, 1e-4f);
    ASSERT_TRUE(m->p_animator);
    EXPECT_TRUE(m->p_animator->HasState(0, "dead"));
    EXPECT_FLOAT_EQ(m->p_animator->GetLayerWeight(1), 0.0f);

    // Battle models get the flash, fade and hurt rows.
    using S = RendererMaterialSetter;
    ASSERT_TRUE(m->MaterialSetter);
    const auto* flash = m->MaterialSetter->material(S::MATER_FLASH_INDEX, S::MAT_LOCATION_INDEX::BODY);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->material->properties().getFloat("_Light"), 1.0f); // copied
    const auto* fade = m->MaterialSetter->material(S::MATER_DEADFADE_INDEX, S::MAT_LOCATION_INDEX::ARM);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->material->properties().mainTexture(), "hero01_w");
    EXPECT_FALSE(fade->material->properties().hasProperty("_Light"));
}

TEST_F(BaseModelTest, AMountCarriesTheRiderAtItsRidingPointAndScale) {
    installEffects();
    int done = 0;
    auto m = build(1001, Type::NORMAL, 3001, &done);
    ASSERT_EQ(done, 0); // waits for the mount's effect
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->effectId(), 903);
    EXPECT_FLOAT_EQ(effects[0]->playedScale, 1.5f * 2.0f);
    effects[0]->arrive();
    EXPECT_EQ(done, 1);

    ASSERT_TRUE(m->p_RideNode());
    EXPECT_EQ(m->p_RideNode()->parent(), m->p_ModelNode());
    EXPECT_EQ(m->p_Node()->parent(), m->p_RideRoot.get());
    EXPECT_EQ(m->p_RideRoot->name(), "guadian");
    EXPECT_FLOAT_EQ(m->m_ridescale, 2.0f);
    EXPECT_FLOAT_EQ(m->p_RideNode()->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(m->p_Node()->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(m->p_animator->GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(m->p_animator->GetBool("Playride"));
    EXPECT_EQ(m->m_rideRender->gameObject()->name(), "horse_body");

    // A skill action plays "attack" on the mount; speeds follow only on newer packages.
    m->simplePlayAction("skill_01", false, 2.0f);
    EXPECT_TRUE(m->isAction("skill_01"));
    EXPECT_TRUE(m->p_rideanimator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    EXPECT_FLOAT_EQ(m->p_animator->speed(), 1.0f);
    World::WorldHooks::get().androidVersionCode = [] { return 27; };
    m->simplePlayAction("run", true, 2.0f);
    EXPECT_FLOAT_EQ(m->p_animator->speed(), 2.0f);
    EXPECT_FLOAT_EQ(m->p_rideanimator->speed(), 2.0f);
    EXPECT_THAT(engine::VisualRecorder::detailsOf("animator.crossfade", m->p_rideanimator->GetInstanceID()),
                ElementsAre("run over 0.3"));
    m->simplePlayAction("no_such_action", false, 1.0f); // nothing happens
    EXPECT_TRUE(m->isAction("run"));
}

TEST_F(BaseModelTest, NakedModelsAskOnlyForTheTemplates) {
    auto m = BaseModel::create(1001, 0, Type::NAKED_NOACTION, BaseModel::NO_SCALE, 3002, 0);
    m->asyncCreateModel([](bool) {});
    ASSERT_EQ(loader().pendingCount(), 1u);
    EXPECT_TRUE(rm().findResource("Prefabs/Creature/hero01/hero01.prefab"));
    EXPECT_TRUE(rm().findResource("Prefabs/Creature/horse01/horse01.prefab"));
    EXPECT_FALSE(rm().findResource("Prefabs/Creature/hero01/normal.controller"));
    EXPECT_FALSE(rm().findResource("Prefabs/Creature/horse01/normal.controller"));
    frame();
    ASSERT_TRUE(m->p_RideNode());
    EXPECT_EQ(m->p_animator->runtimeAnimatorController(), nullptr);
    EXPECT_FLOAT_EQ(m->m_ridescale, 1.0f);
    EXPECT_FLOAT_EQ(m->p_Node()->transform()->localScale().x, 1.0f);
}

TEST_F(BaseModelTest, ItemModelsLiveUnderTheItemFolderAndNeedNoHead) {
    auto item = build(150000, Type::NORMAL);
    ASSERT_TRUE(item->p_ModelNode());
    EXPECT_TRUE(item->m_isItemModel);
    EXPECT_EQ(item->ToString(), "Prefabs/Item/sword");
    EXPECT_TRUE(item->m_bodyMeshRender);
    EXPECT_FALSE(item->p_Billboard);
    // Its controller is not in the content: the model is built without one.
    EXPECT_EQ(item->p_animator.get(), nullptr);
    EXPECT_EQ(logText().find("No HeadTop"), std::string::npos);
    for (int32_t id : {100000, 200000}) {
        BaseModel edge(id, 0, Type::NORMAL, 1.0f, 0, 0);
        EXPECT_FALSE(edge.m_isItemModel);
    }
}

TEST_F(BaseModelTest, ChosenWeaponAndHeadwearShowTheirPartsAndEffects) {
    installEffects(true);
    auto m = build(1001, Type::NORMAL, 0, nullptr, 7);
    EXPECT_FALSE(child(m->p_Node(), "wuqi")->activeSelf());
    EXPECT_TRUE(child(m->p_Node(), "fashion_sword")->activeSelf());
    std::vector<int32_t> ids;
    for (auto& e : m->m_equipEfects) {
        ids.push_back(e->effectId());
    }
    EXPECT_THAT(ids, ElementsAre(701, 702));
    // Taking the weapon off brings the default back and ends the weapon's effects.
    m->getData()->init(AttrKeyDefine::ATTR_ARM_DISPLAYID, World::AttrValue(int32_t{0}));
    m->updateArmsDisplay();
    EXPECT_TRUE(child(m->p_Node(), "wuqi")->activeSelf());
    EXPECT_FALSE(child(m->p_Node(), "fashion_sword")->activeSelf());
    EXPECT_TRUE(m->m_equipEfects.empty());
    EXPECT_EQ(effects[0]->ended, 1);
    EXPECT_EQ(effects[1]->ended, 1);
}

TEST_F(BaseModelTest, CompletionWaitsForEveryEffectAndComesOnce) {
    installEffects();
    int done = 0;
    auto m = build(1002, Type::NORMAL, 0, &done);
    ASSERT_EQ(effects.size(), 3u); // 901, 902, then the equipment effect 801
    EXPECT_EQ(done, 0);
    effects[0]->arrive();
    effects[2]->arrive();
    EXPECT_EQ(done, 0);
    effects[1]->arrive();
    EXPECT_EQ(done, 1);
    effects[1]->arrive(); // a later show finds the load already complete
    EXPECT_EQ(done, 1);

    // Effects ready at once (from a pool) complete the model exactly once as well.
    installEffects(true);
    int again = 0;
    build(1002, Type::NORMAL, 0, &again);
    EXPECT_EQ(again, 1);
    // Battle models show effects only when the row says always (1002 does); escort ones too.
    EXPECT_EQ(effects.size(), 6u);
}

TEST_F(BaseModelTest, EveryRequestOfOneLoadHearsItOnceAndScalesWaitForTheBuild) {
    std::vector<std::string> heard;
    auto m = BaseModel::create(1001, 0, Type::NORMAL, BaseModel::NO_SCALE, 0, 0);
    m->addLoadObserver([&](bool built) { heard.push_back(built ? "observer built" : "observer not built"); });
    m->asyncCreateModel([&](bool built) { heard.push_back(built ? "first built" : "first not built"); });
    m->asyncCreateModel([&](bool built) { heard.push_back(built ? "second built" : "second not built"); });
    m->setScale(3.0f);
    EXPECT_FLOAT_EQ(m->p_height, 5.4f);
    frame();
    EXPECT_THAT(heard, ElementsAre("first built", "second built", "observer built"));
    EXPECT_FLOAT_EQ(m->p_ModelNode()->transform()->localScale().x, 3.0f);

    // Handed a finish call once built: nothing changes hands, and the call hears that the model
    // stands built, on a later step.
    heard.clear();
    m->reSetLoadingModel([&](bool built) { heard.push_back(built ? "late built" : "late not built"); });
    EXPECT_NE(logText().find("reSetLoadingModel but has been loaded!"), std::string::npos);
    EXPECT_TRUE(heard.empty());
    frames(2);
    EXPECT_THAT(heard, ElementsAre("late built"));
}

// A model that changes hands during its load (the cache took it back): the callers so far no longer
// own it and hear, on a later step, that nothing was built for them; the new one and the observers
// hear the load's outcome.
TEST_F(BaseModelTest, AModelHandedOverDuringItsLoadAnswersItsEarlierCallersNotBuilt) {
    std::vector<std::string> heard;
    auto record = [&](std::string who) {
        return [&heard, who](bool built) { heard.push_back(who + (built ? " built" : " not built")); };
    };
    auto m = BaseModel::create(1001, 0, Type::NORMAL, BaseModel::NO_SCALE, 0, 0);
    m->addLoadObserver(record("observer"));
    m->asyncCreateModel(record("user"));
    m->asyncCreateModel(record("user again"));
    m->reSetLoadingModel(record("cache"));
    EXPECT_TRUE(heard.empty()); // never inside the hand-over
    frame();
    EXPECT_THAT(heard, UnorderedElementsAre("user not built", "user again not built", "cache built", "observer built"));
    frames(3);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(BaseModelTest, ABuiltModelIsReusedWithoutLoadingAndDestroyedWhole) {
    auto m = build(1001, Type::BATTLE);
    auto box = engine::GameObject::Create("box");
    m->setScale(2.0f);
    m->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr, "click", std::nullopt);
    m->cleanToReuse(box);
    EXPECT_EQ(m->p_ModelNode()->parent(), box);
    EXPECT_FALSE(m->p_ModelNode()->activeSelf());
    EXPECT_FLOAT_EQ(m->getScale(), 1.5f);
    EXPECT_FALSE(m->isRendering());
    EXPECT_EQ(m->p_ModelNode()->layer(), 0);

    int done = 0;
    m->asyncCreateModel([&](bool built) { done += built; });
    EXPECT_EQ(loader().pendingCount(), 0u);
    EXPECT_TRUE(m->p_ModelNode()->activeSelf());
    frame(5);
    EXPECT_EQ(done, 0); // after 0.01 s of game time
    frame(10);
    EXPECT_EQ(done, 1);

    engine::Ref<engine::GameObject> holder(m->p_ModelNode());
    const engine::Object* templ = m->p_prefab.get();
    ASSERT_TRUE(AssetManager::findObjInfo(templ));
    m->onDestroy();
    m->onDestroy(); // nothing left the second time
    frame();
    EXPECT_FALSE(holder);
    EXPECT_EQ(AssetManager::findObjInfo(templ), nullptr);
    EXPECT_TRUE(m->IsDestroyed);
}

TEST_F(BaseModelTest, AModelDroppedBeforeItsAssetsArriveGivesThemBackAndAnswersNotBuilt) {
    std::vector<bool> destroyed;
    std::vector<bool> observed;
    {
        auto m = BaseModel::create(1001, 0, Type::NORMAL, BaseModel::NO_SCALE, 3001, 0);
        m->addLoadObserver([&](bool built) { observed.push_back(built); });
        m->asyncCreateModel([&](bool built) { destroyed.push_back(built); });
        m->onDestroy();
        EXPECT_TRUE(destroyed.empty()); // on a later step
        frame();
    }
    std::vector<bool> dropped;
    auto kept = BaseModel::create(1001, 0, Type::NORMAL, BaseModel::NO_SCALE, 0, 0);
    kept->asyncCreateModel([&](bool built) { dropped.push_back(built); });
    kept.reset(); // dropped entirely while loading
    frames(3);
    EXPECT_EQ(destroyed, std::vector<bool>{false});
    EXPECT_EQ(observed, std::vector<bool>{false});
    EXPECT_EQ(dropped, std::vector<bool>{false});
    EXPECT_EQ(AssetManager::recordCount(), 0u);
    EXPECT_EQ(rm().findResource("Prefabs/Creature/hero01/hero01.prefab"), nullptr);
}

TEST_F(BaseModelTest, MissingRowsAndAssetsAreLoggedAndNothingCrashes) {
    struct Case {
        int32_t model;
        int32_t ride;
        const char* logged;
    };
    for (const Case& c :
         {Case{4242, 0, "model_config has no row 4242"}, Case{1001, 3003, "model_config has no row 299999"},
          Case{1003, 0, "its template did not load"}}) {
        std::vector<bool> ended;
        auto m = BaseModel::create(c.model, 0, Type::BATTLE, BaseModel::NO_SCALE, c.ride, 0);
        m->asyncCreateModel([&](bool built) { ended.push_back(built); });
        frames(3);
        EXPECT_EQ(ended, std::vector<bool>{false}) << c.model;
        EXPECT_FALSE(m->IsLoadingModel);
        EXPECT_EQ(m->p_ModelNode(), nullptr);
        EXPECT_NE(logText().find(c.logged), std::string::npos) << c.logged;
        // The unbuilt model still answers its callers.
        m->simplePlayAction("idle_01", false, 1.0f);
        m->setVisble(false);
        m->SetMaterialEffect(1, 1.0f, nullptr, "", std::nullopt);
        EXPECT_FALSE(m->isRendering());
    }
}

TEST_F(BaseModelTest, AFinishCallThatTakesTheOutcomeHearsOnceBuiltOrNot) {
    struct Case {
        const char* what;
        int32_t model;
        bool built;
    };
    for (const Case& c : {Case{"no model_config row: found inside the request", 4242, false},
                          Case{"its template did not load", 1003, false}, Case{"a hero that builds", 1001, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<bool> ended;
        std::vector<bool> observed;
        auto m = BaseModel::create(c.model, 0, Type::BATTLE, BaseModel::NO_SCALE, 0, 0);
        m->addLoadObserver([&](bool b) { observed.push_back(b); });
        m->asyncCreateModel([&](bool b) { ended.push_back(b); });
        EXPECT_TRUE(ended.empty()); // never inside the call
        frames(3);
        EXPECT_EQ(ended, std::vector<bool>{c.built});
        EXPECT_EQ(observed, std::vector<bool>{c.built});
        EXPECT_EQ(m->p_ModelNode() != nullptr, c.built);
    }

    // A second request during the load joins it: both hear the failure.
    std::vector<bool> first;
    std::vector<bool> latest;
    auto m = BaseModel::create(1003, 0, Type::BATTLE, BaseModel::NO_SCALE, 0, 0);
    m->asyncCreateModel([&](bool b) { first.push_back(b); });
    m->asyncCreateModel([&](bool b) { latest.push_back(b); });
    frames(3);
    EXPECT_EQ(latest, std::vector<bool>{false});
    EXPECT_EQ(first, std::vector<bool>{false});

    // A built model asked again (as one taken back from the cache) is told it is built.
    auto again = build(1001, Type::NORMAL);
    ASSERT_TRUE(again->p_ModelNode());
    latest.clear();
    again->asyncCreateModel([&](bool b) { latest.push_back(b); });
    runUntil([&] { return !latest.empty(); }, 20);
    EXPECT_EQ(latest, std::vector<bool>{true});
    // Destroyed before a failure found inside the request is told: still told, once.
    latest.clear();
    auto gone = BaseModel::create(4242, 0, Type::BATTLE, BaseModel::NO_SCALE, 0, 0);
    gone->asyncCreateModel([&](bool b) { latest.push_back(b); });
    gone->onDestroy();
    frames(3);
    EXPECT_EQ(latest, std::vector<bool>{false});
    latest.clear();
    // Asked to build once it is destroyed: the caller hears on a later step that nothing was built.
    gone->asyncCreateModel([&](bool b) { latest.push_back(b); });
    EXPECT_TRUE(latest.empty());
    frames(2);
    EXPECT_EQ(latest, std::vector<bool>{false});
    EXPECT_NE(logText().find("asyncCreateModel after it was destroyed; answered not built"), std::string::npos);
    latest.clear();
    // An observer that lets the model go on a failure found inside the request: the request
    // finishes on the model it started with, which goes once it returns; its caller still hears.
    auto dropped = BaseModel::create(4242, 0, Type::BATTLE, BaseModel::NO_SCALE, 0, 0);
    std::weak_ptr<BaseModel> held = dropped;
    dropped->addLoadObserver([&](bool) { dropped.reset(); });
    dropped->asyncCreateModel([&](bool b) { latest.push_back(b); });
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(latest.empty());
    frames(3);
    EXPECT_EQ(latest, std::vector<bool>{false});
}

TEST_F(BaseModelTest, FailedLoadsLeaveAModelUnbuiltOrWithoutItsMount) {
    engine::LoadCompletion::set(engine::LoadCompletion::Kind::Failed);
    bool built = true;
    auto none = BaseModel::create(1001, 0, Type::NORMAL, BaseModel::NO_SCALE, 0, 0);
    none->addLoadObserver([&](bool b) { built = b; });
    none->asyncCreateModel([](bool) {});
    frame();
    EXPECT_FALSE(built);
    EXPECT_EQ(none->p_ModelNode(), nullptr);

    // A mount whose template is not in the content: the rider stands alone.
    engine::LoadCompletion::reset();
    int done = 0;
    auto alone = build(1001, Type::NORMAL, 3009, &done);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(alone->p_ModelNode());
    EXPECT_EQ(alone->p_RideNode(), nullptr);
    EXPECT_EQ(alone->p_Node()->parent(), alone->p_ModelNode());
    EXPECT_FLOAT_EQ(alone->m_ridescale, 1.0f);
    EXPECT_NE(logText().find("its mount 200009 did not load"), std::string::npos);
}

// The gate on a model's own, equipment and mount effects, by model type and the rows'
// `effect_show`, and the materials each type carries: battle models show effects only when the row
// says always, guild-war show models never; an escort model wears the outline shader.
class BaseModelGateTest : public WorldTest {
protected:
    std::map<std::string, std::string> extraAssets() override {
        std::map<std::string, std::string> shaders;
        for (const char* name : {"out_line", "character_reflectrim", "character_fade", "character_hurt"}) {
            const std::string path = std::string("Shader/character/") + name + ".shader";
            shaders[path] = shippedContent(path);
        }
        return shaders;
    }
    void SetUp() override {
        WorldTest::SetUp();
        // Models 1100 + show and mounts 201100 + show (ridden as 3100 + show), each with the row's
        // `effect_show` of 0, 1 or 2 and effects of their own; the models' weapon has one too.
        feedTables(R"({
          "model_config": {
            "1100": {"prefab": "hero01/hero01", "height": 1800, "scale": 1.0, "effect_show": 0, "effects": [901, 902], "equip_effect": 5},
            "1101": {"prefab": "hero01/hero01", "height": 1800, "scale": 1.0, "effect_show": 1, "effects": [901, 902], "equip_effect": 5},
            "1102": {"prefab": "hero01/hero01", "height": 1800, "scale": 1.0, "effect_show": 2, "effects": [901, 902], "equip_effect": 5},
            "201100": {"prefab": "horse01/horse01", "scale": 1.0, "rideer_scale": 1.0, "effect_show": 0, "effects": [903]},
            "201101": {"prefab": "horse01/horse01", "scale": 1.0, "rideer_scale": 1.0, "effect_show": 1, "effects": [903]},
            "201102": {"prefab": "horse01/horse01", "scale": 1.0, "rideer_scale": 1.0, "effect_show": 2, "effects": [903]}
          },
          "servant_hero_proto": {
            "3100": {"herotype": 3, "resId": 201100},
            "3101": {"herotype": 3, "resId": 201101},
            "3102": {"herotype": 3, "resId": 201102}
          }
        })");
        ShaderManager::Instance().reset();
        ShaderManager::Instance().InitShaders();
        ASSERT_TRUE(runUntil([] {
            return ShaderManager::Instance().getShader("character/out_line")->shaderName() == "character/out_line";
        }));
        installEffects(true);
    }
    void TearDown() override {
        ShaderManager::Instance().reset();
        WorldTest::TearDown();
    }
    static std::vector<int32_t> idsOf(const std::vector<World::IBaseEffectPtr>& list) {
        std::vector<int32_t> ids;
        for (const auto& e : list) {
            ids.push_back(e->effectId());
        }
        return ids;
    }
    static std::string shaderOf(const BaseModel& m, int32_t slot) {
        using S = RendererMaterialSetter;
        const S::RenderMat* mat =
            m.MaterialSetter ? m.MaterialSetter->material(slot, S::MAT_LOCATION_INDEX::BODY) : nullptr;
        return mat && mat->material ? mat->material->shaderName() : "";
    }
};

TEST_F(BaseModelGateTest, EffectsShowByModelTypeAndTheRowsSettingAndEachTypeWearsItsShaders) {
    struct Case {
        Type type;
        const char* name;
        // Whether effects show with `effect_show` 0, 1 and 2.
        std::array<bool, 3> shown;
        const char* flash;
        bool fadeAndHurt;
    };
    const Case cases[] = {
        {Type::NORMAL, "normal", {true, true, true}, "character/character_reflectrim", false},
        {Type::NAKED_NOACTION, "naked", {true, true, true}, "character/character_reflectrim", false},
        {Type::BATTLE, "battle", {false, false, true}, "character/character_reflectrim", true},
        {Type::GUILD_ESCORT, "escort", {true, true, true}, "character/out_line", false},
        {Type::GUILD_BATTLE_SHOW, "guild war show", {false, false, false}, "character/character_reflectrim", true},
    };
    using S = RendererMaterialSetter;
    for (const Case& c : cases) {
        for (int32_t show = 0; show < 3; ++show) {
            SCOPED_TRACE(::testing::Message() << c.name << " model, effect_show " << show);
            int done = 0;
            auto m = build(1100 + show, c.type, 3100 + show, &done);
            ASSERT_EQ(done, 1) << "the model never completed";
            ASSERT_TRUE(m->p_RideNode());
            const bool shown = c.shown[static_cast<size_t>(show)];
            EXPECT_EQ(idsOf(m->m_modelEfects), shown ? std::vector<int32_t>({901, 902}) : std::vector<int32_t>{});
            EXPECT_EQ(idsOf(m->m_equipEfects), shown ? std::vector<int32_t>({801}) : std::vector<int32_t>{});
            EXPECT_EQ(idsOf(m->m_ridemodelEffects), shown ? std::vector<int32_t>({903}) : std::vector<int32_t>{});
            EXPECT_EQ(shaderOf(*m, S::MATER_FLASH_INDEX), c.flash);
            EXPECT_EQ(shaderOf(*m, S::MATER_DEADFADE_INDEX), c.fadeAndHurt ? "character/character_fade" : "");
            EXPECT_EQ(shaderOf(*m, S::MATER_HURT_INDEX), c.fadeAndHurt ? "character/character_hurt" : "");
        }
    }
    // The mount's own row decides for the mount: a battle model that shows its effects on a mount
    // whose row does not shows none of the mount's.
    auto m = build(1102, Type::BATTLE, 3100);
    EXPECT_EQ(idsOf(m->m_modelEfects), std::vector<int32_t>({901, 902}));
    EXPECT_TRUE(m->m_ridemodelEffects.empty());
}

} // namespace
} // namespace kt::testing
