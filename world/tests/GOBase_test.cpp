// World objects on built models: the logic position held as the very vector given and the shown
// position in floats, creation adding the controller and both sound sources, the name plate,
// the avatar stack with its heights and substitute actions, and the end that runs once.
#include "core/assets/AssetManager.h"
#include "engine/Layers.h"
#include "world/tests/World3DSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using World::BaseModel;
using World::GOBase;
using World::GOBaseCreature;
using Type = BaseModel::ModelType;

class FakeHead final : public World::BaseCreatureHead {
public:
    void updatePos() override { ++moves; }
    int moves = 0;
};

class GOBaseTest : public World3DTest {
protected:
    void SetUp() override {
        World3DTest::SetUp();
        World::WorldHooks::get().createCreatureHead = [this](World::GOBaseCreature* c) {
            auto h = std::make_shared<FakeHead>();
            heads.push_back(h);
            headOwners.push_back(c);
            return h;
        };
        World::WorldHooks::get().disposeHead = [this](const std::shared_ptr<World::BaseCreatureHead>&) { ++disposed; };
    }

    std::unique_ptr<GOBaseCreature> created(int64_t id, int32_t model, int32_t type = 1) {
        auto c = std::make_unique<GOBaseCreature>(bag(id, model, type));
        int calls = 0;
        c->create([&calls](GOBase*) { ++calls; });
        EXPECT_TRUE(c->isCreating());
        runUntil([&] { return calls > 0; }, 20);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(c->isCreating());
        return c;
    }

    std::vector<std::shared_ptr<FakeHead>> heads;
    std::vector<World::GOBaseCreature*> headOwners;
    int disposed = 0;
};

TEST_F(GOBaseTest, ABagWithoutItsIdOrModelMakesNoObject) {
    auto noId = std::make_shared<World::BaseData>();
    noId->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(int32_t{1001}));
    EXPECT_THROW(GOBase{noId}, World::WorldObjectError);
    auto shortId = bag(1, 1001);
    shortId->init(AttrKeyDefine::ATTR_ID, World::AttrValue(int32_t{1})); // not 64-bit
    EXPECT_THROW(GOBase{shortId}, World::WorldObjectError);
    auto wideModel = bag(1, 1001);
    wideModel->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(int64_t{1001}));
    EXPECT_THROW(GOBase{wideModel}, World::WorldObjectError);

    GOBase ok(bag(77, 1001));
    EXPECT_EQ(ok.Id, 77);
    EXPECT_EQ(ok.p_Model->getData(), ok.p_Data); // one bag, shared
    EXPECT_EQ(ok.GetCreatureType(), 2);
    ok.p_Data->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(int32_t{2}));
    EXPECT_THROW(ok.GetCreatureType(), World::ConvertError);
}

TEST_F(GOBaseTest, CreationAddsTheControllerAndTwoSoundSourcesThenThePlateAndTheLayer) {
    GOBaseCreature before(bag(5, 1001));
    before.playSkillSound("slash", false); // no sources yet: nothing happens
    EXPECT_FALSE(before.m_LastSoundFile);

    auto c = created(6, 1001);
    engine::GameObject* holder = c->p_Model->p_ModelNode();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(c->p_actionController);
    EXPECT_EQ(c->p_actionController->gameObject(), holder);
    std::vector<engine::AudioSource*> sources;
    holder->GetComponents(sources);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(c->skillSoundSource(), sources[0]);
    EXPECT_EQ(c->hurtSoundSource(), sources[1]);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(headOwners[0], c.get());
    const int character = engine::LayerMask::NameToLayer("Character");
    EXPECT_EQ(holder->layer(), character);
    EXPECT_EQ(c->p_Model->p_Node()->findChildExact("Bip001")->layer(), character);
    EXPECT_EQ(c->modelObject(), holder);
    EXPECT_EQ(c->billboard(), c->p_Model->p_Billboard->transform());

    c->playSkillSound("slash", true);
    EXPECT_EQ(c->m_LastSoundFile, "slash");
    c->stopSound();
    EXPECT_FALSE(c->m_LastSoundFile);

    // A final boss has no name plate; the plate calls then do nothing.
    auto boss = created(7, 1001, 4);
    EXPECT_EQ(heads.size(), 1u);
    boss->updateHeadPos();
    boss->disPoseHead();
    EXPECT_EQ(disposed, 0);
}

TEST_F(GOBaseTest, TheLogicPositionIsTheVectorItWasGivenAndTheShownOneFollowsInFloats) {
    auto c = created(8, 1001);
    engine::Transform* node = c->p_Model->p_ModelNode()->transform();

    c->setPosition(engine::Vector3(1.2345f, 0.5f, -2.0009f), true);
    ASSERT_TRUE(c->getLogicLocation());
    EXPECT_EQ(*c->getLogicLocation(), Vector3Ext(1234, 500, -2001));
    EXPECT_EQ(node->position(), engine::Vector3(1.2345f, 0.5f, -2.0009f));

    // The logic one: kept by reference, the node follows in x and z and keeps its height.
    auto logic = std::make_shared<Vector3Ext>(1500, 9000, -250);
    c->setPosition(logic, true);
    EXPECT_EQ(c->getLogicLocation().get(), logic.get());
    EXPECT_EQ(node->position(), engine::Vector3(1.5f, 0.5f, -0.25f));
    EXPECT_EQ(c->getLocation(), engine::Vector3(1.5f, 0.5f, -0.25f));
    logic->x = 42; // the battle moves it through its own handle
    EXPECT_EQ(c->getLogicLocation()->x, 42);

    // The float step starts from the stored shown position, not from where other code moved the node.
    node->setPosition({100.0f, 0.0f, 100.0f});
    c->setPositionAcc(engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(node->position(), engine::Vector3(1.5f, 0.5f, 0.75f));
    EXPECT_EQ(*c->getLogicLocation(), Vector3Ext(1500, 500, 750));

    // The logic step makes a new vector.
    auto before = c->getLogicLocation();
    c->setPositionAcc(Vector3Ext(10, 0, -10));
    EXPECT_NE(c->getLogicLocation().get(), before.get());
    EXPECT_EQ(*c->getLogicLocation(), Vector3Ext(1510, 500, 740));
    EXPECT_EQ(*before, Vector3Ext(1500, 500, 750));

    c->setRotationY(90.0f);
    EXPECT_NEAR(c->getRoationY(), 90.0f, 1e-3f);
}

TEST_F(GOBaseTest, ALogicStepBeforeAnyLogicPositionIsAnError) {
    GOBase o(bag(9, 1001));
    EXPECT_THROW(o.setPositionAcc(Vector3Ext(1, 0, 0)), std::logic_error);
}

TEST_F(GOBaseTest, DestroyRunsOnceGivesTheModelBackAndFreezesThePlacement) {
    auto c = created(10, 1001);
    c->setPosition(engine::Vector3(1.0f, 0.0f, 2.0f), true);
    c->setRotationY(45.0f);
    auto model = c->p_Model;
    c->onDestroy();
    EXPECT_TRUE(c->isDesTroyed());
    EXPECT_EQ(disposed, 1);
    const auto& cache = Global::use<ModelCacheManager>().entries();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->size(), 1u);
    EXPECT_EQ((*cache)[0].model, model);
    EXPECT_FALSE((*cache)[0].isUse);

    c->onDestroy(); // once only: no second release, no second plate disposal
    EXPECT_EQ(Global::use<ModelCacheManager>().entries()->size(), 1u);
    EXPECT_EQ(disposed, 1);

    c->setPosition(engine::Vector3(9.0f, 9.0f, 9.0f), true);
    EXPECT_EQ(c->getLocation(), engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(*c->getLogicLocation(), Vector3Ext(1000, 0, 2000));
    EXPECT_EQ(c->getRoation(), engine::Vector3::zero());
    EXPECT_EQ(c->getRoationY(), 0.0f);

    // The next object of the same model takes the parked one.
    GOBaseCreature again(bag(11, 1001));
    EXPECT_EQ(again.p_Model, model);
}

TEST_F(GOBaseTest, AvatarsStackWithTheirHeightsAndTheLastRemovalRestoresTheOwnModel) {
    auto c = created(12, 1001);
    const float own = c->p_Model->p_height; // 1.8 m x 1.5
    ASSERT_FLOAT_EQ(own, 2.7f);
    auto a = build(1005, Type::BATTLE);
    auto b = build(1006, Type::BATTLE);
    ASSERT_TRUE(a->p_ModelNode() && b->p_ModelNode());
    c->p_actionController->setAction("idle_01", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);

    c->setModelAvatar(a);
    EXPECT_EQ(a->p_ModelNode()->parent(), c->p_Model->p_ModelNode());
    EXPECT_FALSE(c->p_Model->m_bodyRender->enabled());
    EXPECT_FLOAT_EQ(c->p_Model->p_height, 1.0f);
    EXPECT_FLOAT_EQ(c->p_Model->p_ModelNode()->transform()->localScale().x, 1.0f / own);
    EXPECT_EQ(c->getCurController(), a->p_ModelNode()->findComponent<ActionController>());
    EXPECT_TRUE(c->isAction("idle_01")); // the running action moved to the shape
    EXPECT_EQ(heads[0]->moves, 1);

    c->setModelAvatar(b);
    EXPECT_FALSE(a->m_bodyRender->enabled());
    EXPECT_FLOAT_EQ(c->p_Model->p_height, 4.0f);
    EXPECT_FLOAT_EQ(c->p_Model->p_ModelNode()->transform()->localScale().x, 4.0f / own);
    EXPECT_FLOAT_EQ(c->getFxScale(), 1.0f); // the shape's 4 m halve to 2, not above 2

    c->removeAvatarModel(a); // B stays on top and visible
    EXPECT_EQ(c->modelAvatar(), b);
    EXPECT_TRUE(b->m_bodyRender->enabled());
    EXPECT_TRUE(a->IsDestroyed);
    EXPECT_FLOAT_EQ(c->p_Model->p_height, 4.0f);

    c->removeAvatarModel(b);
    EXPECT_FALSE(c->modelAvatar());
    EXPECT_TRUE(c->p_Model->m_bodyRender->enabled());
    EXPECT_FLOAT_EQ(c->p_Model->p_ModelNode()->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(c->p_Model->p_height, own);
    EXPECT_EQ(c->getCurController(), c->p_actionController.get());
    EXPECT_TRUE(b->IsDestroyed);
    EXPECT_TRUE(Global::use<ModelCacheManager>().entries()->empty()); // shapes never go back to the cache

    c->removeAvatarModel(b); // not on: nothing
}

TEST_F(GOBaseTest, AShapePlaysItsStandInsBeforeTheActionAskedFor) {
    auto c = created(13, 1001);
    auto shape = build(1005, Type::BATTLE);
    c->setModelAvatar(shape);
    std::vector<std::string> finished;
    auto fin = [&finished](const std::string& a) { finished.push_back(a); };

    // The shape lacks "skill_02": its stand-in "skill_04" plays, and the asked-for action ends at once.
    c->setAction("skill_02", fin, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    EXPECT_TRUE(shape->isAction("skill_04"));
    EXPECT_EQ(finished, std::vector<std::string>{"skill_02"});

    finished.clear();
    c->setAction("win", fin, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    EXPECT_TRUE(shape->isAction("skill_01"));
    EXPECT_EQ(finished, std::vector<std::string>{"win"});
    EXPECT_FALSE(c->p_Model->isAction("skill_01")); // the own model is not asked
}

TEST_F(GOBaseTest, EffectsOnAUnitScaleWithHalfItsHeightAboveTwo) {
    GOBaseCreature c(bag(14, 1001));
    for (auto [height, scale] : std::vector<std::pair<float, float>>{{3.0f, 1.0f}, {4.0f, 1.0f}, {6.0f, 3.0f}}) {
        c.p_Model->p_height = height;
        EXPECT_FLOAT_EQ(c.getFxScale(), scale) << height;
    }
}

TEST_F(GOBaseTest, JoiningTheWorldCallsTheJoinCallbackWithTheId) {
    GOBaseCreature c(bag(15, 1001));
    int64_t joined = 0;
    c.onJoinWorld(); // none set
    c.setOnJoinWorldCall([&joined](int64_t id) { joined = id; });
    c.onJoinWorld();
    EXPECT_EQ(joined, 15);
}

} // namespace
} // namespace kt::testing
