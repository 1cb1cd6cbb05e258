// What the running battle display shows for each call the demo fight's own checks leave unseen,
// read off the engine's scene and interface: the bone a flying spell aims at and its hit's effect
// sits on, when the skeleton has namesakes; a beam's point and length; the respawn and block
// visuals, made anew at their scales; a hit shield's tint; a transformation's shape; the effects
// standing still while the battle pauses; a special move on the model; the model hidden, its
// shadow and its world object gone; a name plate; a show's looping sound; the camera follow; the
// lord's skill button; the guild boss's damage counter; an effect type's visual; a buff display's
// action and loop; a resisted effect's word and a tip of the battle screen; a knock-down's crash
// or, on a model without one, its dizziness; a sheep grown over a tall holder.
//
// The client boots on the package's own content and fights battle/tests/fixtures/battle_display.json
// (Fire Bolt of unit 101 sings, then flies a bolt that aims at its target's spine bone; Sheep Curse
// of unit 102 carries buff 301, whose effect a test may make another effect type). Where the demo
// content has no row for a visual, a test gives it one of the package's effects.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleCreature.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "defs/BattleDefine.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/Json.h"
#include "engine/Mesh.h"
#include "engine/Particles.h"
#include "engine/Renderer.h"
#include "engine/ui/UILabel.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/objects/GOBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

// A namespace of its own: the module's tests are compiled together.
namespace kt::testing::display_shows {
namespace {

using Statu = BattleMgrStatu;
using engine::GameObject;
using engine::Vector3;

constexpr int32_t FIRE_BOLT = 301;
constexpr int32_t SHEEP_CURSE = 302;
constexpr int32_t SHEEP_BUFF = 301;
constexpr int32_t HIT_EFFECT = 1;
constexpr int32_t BOLT_EFFECT = 2001;
constexpr int32_t BLAZE_EFFECT = 2003;
constexpr int32_t GEM_EFFECT = 100010;
constexpr int32_t RESPAWN_EFFECT = 100013;
constexpr int32_t BLOCK_EFFECT = 100008;
constexpr int32_t GOBLIN_KING_MODEL = 2;
constexpr int32_t SHEEP_MODEL = 301;
constexpr int64_t BOLT_CASTER = 101;
constexpr int64_t CURSE_CASTER = 102;
constexpr int64_t HOLDER = 103;
constexpr const char* SPINE = "Bip001 Spine1";
// A short effect of the package's art, for the visuals the demo content gives no row of their own.
constexpr const char* SHORT_EFFECT_ROW =
    R"({"model_res": "fx_burn", "pos_type": 1, "root_name": "0", "bone_name": "0", "duration": 300, "music": "0"})";

std::shared_ptr<World::GOBaseCreature> worldCreature(int64_t id) {
    return std::dynamic_pointer_cast<World::GOBaseCreature>(Global::use<WorldObjectsManager>().getObjectInWorld(id));
}

std::vector<BaseEffectPtr> drivenEffects(int32_t effectId) {
    std::vector<BaseEffectPtr> out;
    for (const BaseEffectPtr& e : Global::use<EffectManager>().effects()) {
        if (e->p_effectId == effectId && e->state() != BaseEffect::STATE_DISPOSED) {
            out.push_back(e);
        }
    }
    return out;
}

bool hangsBelow(const GameObject* node, const GameObject* ancestor) {
    for (const GameObject* n = node; n; n = n->parent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

class BattleWorldDisplayShowsTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
    // In the city, then in the fight of the display battle, `change` made to it.
    void fight(const std::function<void(engine::JsonValue&)>& change = {}) {
        ASSERT_TRUE(bootToCity({}, [] { return true; })) << trace();
        flow = Global::get<BattleManager>().get();
        ASSERT_TRUE(flow);
        std::string text = fixtureText("battle_display.json");
        if (change) {
            auto doc = engine::parseJson(text);
            ASSERT_TRUE(doc);
            change(*doc);
            text = engine::toJsonText(*doc);
        }
        auto in = readBattleInput(text, *contentTables());
        ASSERT_TRUE(in) << in.error().describe();
        flow->createBattle(initMessage(*in));
        ASSERT_TRUE(playBattle([&] {
            return flow->m_statu == Statu::FIGHTING &&
                   flow->p_BattleCore->Statu() == BattleCoreEnums::BattleStatu::BATTLE;
        })) << trace();
        flow->p_BattleCore->unitsInStepOrder([&](const BattleBaseController& u) {
            auto o = worldCreature(u.id());
            EXPECT_TRUE(o && o->p_Model && o->p_Model->m_bodyRender) << "unit " << u.id() << " has no real model";
        });
    }
    // What a test asks of the running battle. A battle that never began or has ended, or a unit or
    // model it lacks, fails that test alone: the throw ends the test, never the program.
    BattleCore& core() {
        if (!flow || !flow->p_BattleCore) {
            throw std::runtime_error("no battle runs: it never began or has ended");
        }
        return *flow->p_BattleCore;
    }
    BattleBaseController& unit(int64_t id) {
        BattleUnitPtr u = core().getCreatureById(id);
        if (!u) {
            throw std::runtime_error("the battle has no unit " + std::to_string(id));
        }
        return *u;
    }
    std::shared_ptr<World::GOBaseCreature> shownCreature(int64_t id) {
        auto o = worldCreature(id);
        if (!o || !o->p_Model) {
            throw std::runtime_error("unit " + std::to_string(id) + " has no world object with a model");
        }
        return o;
    }
    IBattleDisplay& display() { return core().context().display(); }
    BattleCreature& creature(int64_t id) { return *unit(id).p_creature; }
    // The battle screen in the main interface, once it stands ready.
    BattleUIWnd* battleScreen() {
        BattleUIWnd* screen = nullptr;
        playBattle(
            [&] {
                std::vector<BattleUIWnd*> screens;
                Global::use<UIManager>().mainUILayer->GetComponentsInChildren(screens);
                screen = screens.size() == 1 ? screens.front() : nullptr;
                return screen && screen->getIsReady();
            },
            3000);
        return screen;
    }
    // The package's table with rows set over its own, from the boot on.
    void feedShippedWith(const std::string& table, const std::vector<std::pair<std::string, std::string>>& rows) {
        auto doc = engine::parseJson(readText(kt::testing::contentDir() + "/GameData/" + table + ".bytes"));
        ASSERT_TRUE(doc) << table;
        for (const auto& [id, row] : rows) {
            auto cells = engine::parseJson(row);
            ASSERT_TRUE(cells) << row;
            doc->set(id, std::move(*cells));
        }
        engine::JsonValue all = engine::JsonValue::object();
        all.set(table, std::move(*doc));
        tables.feed(engine::toJsonText(all));
    }
    // The package's row of a table with one cell changed, in front of the loaded one from the boot on.
    void feedShippedCell(const std::string& table, const std::string& id, const std::string& cell,
                         engine::JsonValue value) {
        auto doc = engine::parseJson(readText(kt::testing::contentDir() + "/GameData/" + table + ".bytes"));
        ASSERT_TRUE(doc && doc->get(id)) << table << " " << id;
        engine::JsonValue row = *doc->get(id);
        row.set(cell, std::move(value));
        feedShippedWith(table, {{id, engine::toJsonText(row)}});
    }
    // The curse's buff made another effect, which `holder` is given as if the server had added it.
    void giveCurseBuff(int64_t holder) { unit(holder).procAddBuffFromServer(CURSE_CASTER, SHEEP_CURSE, SHEEP_BUFF); }
    BaseEffectPtr effectOn(int64_t unitId, int32_t effectId) {
        auto o = worldCreature(unitId);
        for (const BaseEffectPtr& e : drivenEffects(effectId)) {
            if (o && o->p_Model && e->p_effect && hangsBelow(e->p_effect.get(), o->p_Model->p_ModelNode())) {
                return e;
            }
        }
        return nullptr;
    }
    // The effect, made on its unit's model, is one of its own (never one the pool parked) played at
    // `scale`, and it is destroyed, not parked, once it has run out.
    void expectMadeAnew(const BaseEffectPtr& e, float scale) {
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->p_isCached);
        ASSERT_TRUE(playBattle([&] { return e->getIsRunning(); }, 3000));
        EXPECT_FLOAT_EQ(e->appliedScale(), scale);
        ASSERT_TRUE(playBattle([&] { return e->state() == BaseEffect::STATE_DISPOSED; }, 3000));
        EXPECT_EQ(Global::use<EffectManager>().getEffectCachedFinishNum(e->p_effectId), 0);
    }

    BattleManager* flow = nullptr;
};

// Every unit's spine bone made ambiguous: the one a search takes child by child lies two nodes
// below the skeleton root's first child, a namesake only one node below its last child, where a
// search level by level would find it first.
struct Spine {
    const GameObject* taken;
    const GameObject* namesake;
};

std::map<int64_t, Spine> ambiguousSpines(BattleCore& core) {
    std::map<int64_t, Spine> out;
    core.unitsInStepOrder([&](const BattleBaseController& u) {
        auto o = worldCreature(u.id());
        GameObject* root = o && o->p_Model ? o->p_Model->p_BoneRoot.get() : nullptr;
        if (!root) {
            ADD_FAILURE() << "unit " << u.id() << " has no skeleton";
            return;
        }
        if (GameObject* own = root->findChildExact(SPINE)) {
            own->setName("Bip001 Spine");
        }
        GameObject* pelvis = GameObject::Create("Bip001 Pelvis", root);
        pelvis->setAsFirstSibling();
        GameObject* taken = GameObject::Create(SPINE, GameObject::Create("Bip001 Hips", pelvis));
        taken->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
        GameObject* namesake = GameObject::Create(SPINE, GameObject::Create("Bip001 Prop", root));
        namesake->transform()->setLocalPosition({0.0f, 3.5f, 0.0f});
        out[u.id()] = {taken, namesake};
    });
    return out;
}

TEST_F(BattleWorldDisplayShowsTest, AFlyingSpellAimsAtTheBoneItsHitEffectSitsOnAmongNamesakes) {
    // The bolt's hit shows the gem effect, which sits on the spine bone (and nothing else shows it).
    feedShippedCell("active_skill_proto", std::to_string(FIRE_BOLT), "hit_fx", std::to_string(GEM_EFFECT));
    feedShippedWith("effect_display_proto", {{std::to_string(GEM_EFFECT), R"({"model_res": "fx_gem_choose",
        "pos_type": 1, "root_name": "0", "bone_name": "Bip001 Spine1", "duration": 300, "music": "0"})"}});
    fight();
    const std::map<int64_t, Spine> spines = ambiguousSpines(core());
    unit(BOLT_CASTER).procCastFromServer(FIRE_BOLT);

    // Frame by frame: where the flying bolt looks (its facing, within a degree, at one unit's
    // spine bone), and which bone its hit effect hangs below.
    int aimedAtBone = 0;
    int aimedAtNamesake = 0;
    int aimedElsewhere = 0;
    int hitsOnBone = 0;
    int hitsOnNamesake = 0;
    auto look = [&] {
        for (const BaseEffectPtr& bolt : drivenEffects(BOLT_EFFECT)) {
            if (!bolt->getIsRunning()) {
                continue;
            }
            const Vector3 at = bolt->p_effect->transform()->position();
            const Vector3 facing = bolt->p_effect->transform()->rotation() * Vector3::forward();
            auto facingAt = [&](const GameObject* bone) {
                return Vector3::Angle(facing, bone->transform()->position() - at) < 1.0f;
            };
            bool bone = false;
            bool namesake = false;
            for (const auto& [id, spine] : spines) {
                bone = bone || facingAt(spine.taken);
                namesake = namesake || facingAt(spine.namesake);
            }
            aimedAtBone += bone ? 1 : 0;
            aimedAtNamesake += namesake ? 1 : 0;
            aimedElsewhere += bone || namesake ? 0 : 1;
        }
        for (const BaseEffectPtr& hit : drivenEffects(GEM_EFFECT)) {
            for (const auto& [id, spine] : spines) {
                hitsOnBone += hit->p_effect && hangsBelow(hit->p_effect.get(), spine.taken) ? 1 : 0;
                hitsOnNamesake += hit->p_effect && hangsBelow(hit->p_effect.get(), spine.namesake) ? 1 : 0;
            }
        }
        return aimedAtBone >= 3 && hitsOnBone > 0 && drivenEffects(BOLT_EFFECT).empty();
    };
    EXPECT_TRUE(playBattle([&] { return look() || flow->m_statu != Statu::FIGHTING; }, 20000));
    EXPECT_GE(aimedAtBone, 3) << "the bolt did not fly facing its target's spine bone";
    EXPECT_EQ(aimedAtNamesake, 0);
    // Its very first frame may come before the flight turned it.
    EXPECT_LE(aimedElsewhere, 1);
    EXPECT_GT(hitsOnBone, 0);
    EXPECT_EQ(hitsOnNamesake, 0);
}

TEST_F(BattleWorldDisplayShowsTest, ABeamMovesItsPointAndStretchesAlongItsWayAndGetsItsSettingsBackAtTheEnd) {
    fight();
    IBattleDisplay& d = display();
    BattleVitroLook look;
    look.vitroId = 3;
    look.showType = 1;
    look.displayId = GEM_EFFECT;
    look.position = {1.0f, 0.0f, 2.0f};
    const int64_t beam = d.showVitro(look);
    ASSERT_NE(beam, 0);
    ASSERT_TRUE(playBattle([&] { return d.vitroPosition(beam).has_value(); }, 3000));
    ASSERT_EQ(drivenEffects(GEM_EFFECT).size(), 1u);
    const BaseEffectPtr e = drivenEffects(GEM_EFFECT).front();
    EXPECT_TRUE(near(*d.vitroPosition(beam), look.position));

    // The beam's own nodes (the package's effects have none): its end point, and its stretch with
    // a mesh 2 deep along z.
    GameObject* point = GameObject::Create("code_tag_laser_point", e->p_effect.get());
    point->transform()->setLocalPosition({0.0f, 0.5f, 0.0f});
    GameObject* stretch = GameObject::Create("code_tag_laser", GameObject::Create("holder", e->p_effect.get()));
    stretch->transform()->setLocalScale({1.0f, 1.0f, 1.5f});
    engine::Mesh* mesh = engine::Mesh::Create("beam");
    mesh->setVertices({{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}});
    stretch->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);

    // Moved and turned, the effect stands at its place looking at the aim.
    const Vector3 at{0.0f, 0.0f, 0.0f};
    const Vector3 aim{0.0f, 1.0f, 6.0f};
    d.moveVitro(beam, at);
    d.turnVitro(beam, aim);
    EXPECT_TRUE(near(e->p_effect->transform()->position(), at));
    EXPECT_LT(Vector3::Angle(e->p_effect->transform()->rotation() * Vector3::forward(), aim - at), 0.1f);
    const Vector3 start = point->transform()->position();

    struct Grow {
        float progress;
        float length;
    };
    for (const Grow& g : {Grow{0.25f, 1.5f}, Grow{1.0f, 6.0f}}) {
        d.growVitroBeam(beam, g.progress, aim, g.length);
        EXPECT_TRUE(near(point->transform()->position(), Vector3::Lerp(start, aim, g.progress))) << g.progress;
        EXPECT_FLOAT_EQ(stretch->transform()->localScale().z, g.length / 2.0f) << g.progress;
    }
    d.endVitro(beam, true);
    EXPECT_TRUE(near(point->transform()->localPosition(), {0.0f, 0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(stretch->transform()->localScale().z, 1.5f);
    EXPECT_EQ(e->state(), BaseEffect::STATE_DISPOSED);
    EXPECT_FALSE(d.vitroPosition(beam));
}

TEST_F(BattleWorldDisplayShowsTest, TheRespawnOfANearDeathPlaysMadeAnewAtItsHoldersEffectScale) {
    feedShippedWith("effect_proto", {{std::to_string(SHEEP_BUFF), R"({"type_1": 46, "args_1": [7]})"}});
    feedShippedWith("effect_display_proto", {{std::to_string(RESPAWN_EFFECT), SHORT_EFFECT_ROW}});
    fight();
    auto o = shownCreature(HOLDER);
    o->p_Model->setScale(3.0f);
    ASSERT_GT(o->getFxScale(), 1.0f);
    giveCurseBuff(HOLDER);
    BattleBaseController& u = unit(HOLDER);
    u.procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, u.hp(), nullptr, false);
    ASSERT_FALSE(u.isDead());
    ASSERT_EQ(drivenEffects(RESPAWN_EFFECT).size(), 1u);
    const BaseEffectPtr respawn = drivenEffects(RESPAWN_EFFECT).front();
    ASSERT_TRUE(playBattle([&] { return effectOn(HOLDER, RESPAWN_EFFECT) == respawn; }, 3000));
    expectMadeAnew(respawn, o->getFxScale());
}

TEST_F(BattleWorldDisplayShowsTest, ABlockPlaysItsVisualMadeAnewAtScaleOneOnALargeUnit) {
    feedShippedWith("effect_proto", {{std::to_string(SHEEP_BUFF), R"({"type_1": 22, "args_1": [1000, 500]})"}});
    feedShippedWith("effect_display_proto", {{std::to_string(BLOCK_EFFECT), SHORT_EFFECT_ROW}});
    fight();
    // Every attacker large and blocking every harmful hit.
    std::vector<int64_t> attackers;
    core().unitsInStepOrder([&](const BattleBaseController& u) {
        if (u.p_teamFaction == BattleCoreEnums::Faction::ATTACK) {
            attackers.push_back(u.id());
        }
    });
    for (int64_t id : attackers) {
        shownCreature(id)->p_Model->setScale(3.0f);
        giveCurseBuff(id);
    }
    BaseEffectPtr block;
    ASSERT_TRUE(playBattle([&] {
        for (int64_t id : attackers) {
            block = block ? block : effectOn(id, BLOCK_EFFECT);
        }
        return block != nullptr || flow->m_statu != Statu::FIGHTING;
    }));
    expectMadeAnew(block, 1.0f);
}

TEST_F(BattleWorldDisplayShowsTest, AHitShieldTintsItsHolderUntilItsBuffGoesWhileTheHolderLives) {
    feedShippedWith("effect_proto", {{std::to_string(SHEEP_BUFF), R"({"type_1": 5, "args_1": [2, 2]})"}});
    fight();
    auto o = shownCreature(HOLDER);
    auto shieldTinted = [&] {
        std::vector<engine::Renderer*> renderers;
        if (GameObject* model = o->p_Model ? o->p_Model->p_ModelNode() : nullptr) {
            model->GetComponentsInChildren(renderers);
        }
        for (const engine::Renderer* r : renderers) {
            for (const engine::Material* m : r->sharedMaterials()) {
                if (m && m->properties().getInt("_Type") == 2) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_FALSE(shieldTinted());
    giveCurseBuff(HOLDER);
    ASSERT_TRUE(playBattle([&] { return shieldTinted(); }, 3000));
    // Two hits or its time end it.
    ASSERT_TRUE(playBattle([&] { return !shieldTinted() || unit(HOLDER).isDead(); }, 10000));
    EXPECT_FALSE(unit(HOLDER).isDead());
}

TEST_F(BattleWorldDisplayShowsTest, AnotherShapeIsATransformationsBattleModelOrASheepAndComesOffAgain) {
    fight();
    auto o = shownCreature(HOLDER);
    BattleCreature& c = *unit(HOLDER).p_creature;
    struct Case {
        BattleAvatarKind kind;
        int32_t model;
        World::BaseModel::ModelType type;
        float scale; // the model table's
    };
    for (const Case& k :
         {Case{BattleAvatarKind::TRANSFORM, GOBLIN_KING_MODEL, World::BaseModel::ModelType::BATTLE, 1.2f},
          Case{BattleAvatarKind::SHEEP, SHEEP_MODEL, World::BaseModel::ModelType::NORMAL, 1.0f}}) {
        display().modelAvatar(c, k.model, k.kind, true);
        ASSERT_TRUE(playBattle([&] { return o->modelAvatar() && !o->p_Model->m_bodyRender->enabled(); }, 3000))
            << k.model;
        EXPECT_EQ(o->modelAvatar()->p_modelId, k.model);
        EXPECT_EQ(o->modelAvatar()->getModelType(), k.type);
        EXPECT_FLOAT_EQ(o->modelAvatar()->getScale(), k.scale);
        display().modelAvatar(c, k.model, k.kind, false);
        EXPECT_TRUE(o->avatars().empty()) << k.model;
        EXPECT_TRUE(o->p_Model->m_bodyRender->enabled()) << k.model;
    }
}

// A knock-down plays "crash" and then "hang" on a model that has a "crash"; on one without, it
// plays "dizzy" and never "hang".
TEST_F(BattleWorldDisplayShowsTest, AKnockDownCrashesAModelThatCanAndMakesAnyOtherDizzy) {
    feedShippedWith("effect_proto", {{std::to_string(SHEEP_BUFF), R"({"type_1": 24, "args_1": []})"}});
    fight();
    struct Case {
        int64_t holder;
        bool canCrash;
    };
    for (const Case& c : {Case{HOLDER, true}, Case{BOLT_CASTER, false}}) {
        SCOPED_TRACE(c.canCrash ? "a model with a crash" : "a model without one");
        auto o = shownCreature(c.holder);
        engine::Animator* animator = o->p_Model->p_animator.get();
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        if (!c.canCrash) {
            // The package's controller without its "crash".
            const engine::AnimatorController& shipped = *animator->runtimeAnimatorController();
            std::vector<engine::AnimatorStateDef> states;
            std::copy_if(shipped.states().begin(), shipped.states().end(), std::back_inserter(states),
                         [](const engine::AnimatorStateDef& d) { return d.name != "crash"; });
            auto* noCrash = engine::AssetStore::adopt(
                std::make_unique<engine::AnimatorController>("no_crash.controller", shipped.defaultLength()));
            noCrash->setStates(std::move(states), shipped.layerCount());
            animator->setRuntimeAnimatorController(noCrash);
        }
        ASSERT_EQ(o->hasAction("crash"), c.canCrash);
        giveCurseBuff(c.holder);
        // What the model plays while the knock-down holds.
        std::set<std::string> played;
        const bool ended = playBattle(
            [&] {
                played.insert(animator->GetCurrentAnimatorStateInfo(0).name);
                return !unit(c.holder).buffMgr().getBuffById(SHEEP_BUFF) || unit(c.holder).isDead();
            },
            10000);
        EXPECT_TRUE(ended) << "the knock-down never ended";
        EXPECT_EQ(played.count("crash") > 0, c.canCrash);
        EXPECT_EQ(played.count("hang") > 0, c.canCrash);
        EXPECT_EQ(played.count("dizzy") > 0, !c.canCrash);
    }
}

TEST_F(BattleWorldDisplayShowsTest, EveryEffectStandsStillWhileTheBattleIsPausedAndRunsOnAfter) {
    fight();
    unit(HOLDER).displayMgr().addDisPlayEffect(BLAZE_EFFECT, 0, 0);
    ASSERT_TRUE(playBattle(
        [&] { return effectOn(HOLDER, BLAZE_EFFECT) && effectOn(HOLDER, BLAZE_EFFECT)->getIsRunning(); }, 3000));
    // The particles of every effect the manager drives that has an instance.
    auto particles = [] {
        std::vector<engine::ParticleSystem*> all;
        for (const BaseEffectPtr& e : Global::use<EffectManager>().effects()) {
            if (e->getIsRunning()) {
                std::vector<engine::ParticleSystem*> own;
                e->p_effect->GetComponentsInChildren(own);
                all.insert(all.end(), own.begin(), own.end());
            }
        }
        return all;
    };
    ASSERT_FALSE(particles().empty());
    core().pauseBattle(false);
    for (const engine::ParticleSystem* p : particles()) {
        EXPECT_FALSE(p->isPlaying()) << p->gameObject()->name();
    }
    core().resumeBattle();
    for (const engine::ParticleSystem* p : particles()) {
        EXPECT_TRUE(p->isPlaying()) << p->gameObject()->name();
    }
}

TEST_F(BattleWorldDisplayShowsTest, ASpecialMoveStartsOnTheModelAndSlidesItTowardsItsPoint) {
    fight();
    auto o = shownCreature(BOLT_CASTER);
    const GameObject* body = o->p_Model->p_Node();
    ASSERT_TRUE(body);
    const Vector3 from = body->transform()->position();
    const Vector3 to = from + Vector3{0.0f, 0.0f, 3.0f};
    // The package's special move 2 slides the model to its point and back.
    unit(BOLT_CASTER).p_creature->setSpecialAction(2, to, 1.0f);
    ASSERT_TRUE(o->getCurController() && o->getCurController()->specialAct());
    EXPECT_TRUE(playBattle(
        [&] {
            const GameObject* moved = o->p_Model ? o->p_Model->p_Node() : nullptr;
            return moved && Vector3::Distance(moved->transform()->position(), to) < 0.5f * Vector3::Distance(from, to);
        },
        3000));
}

engine::JsonValue& field(engine::JsonValue& object, std::string_view key) {
    for (auto& [name, value] : object.mutableMembers()) {
        if (name == key) {
            return value;
        }
    }
    return object.set(std::string(key), engine::JsonValue::array());
}

// The member of the battle's JSON that stands for a unit.
engine::JsonValue& memberOf(engine::JsonValue& battle, int64_t objectId) {
    for (const char* side : {"attack", "defense"}) {
        for (engine::JsonValue& team : field(battle, side).mutableItems()) {
            for (engine::JsonValue& m : field(team, "members").mutableItems()) {
                if (m.get("objectid") && m.get("objectid")->asInt() == objectId) {
                    return m;
                }
            }
        }
    }
    ADD_FAILURE() << "no member " << objectId;
    return battle;
}

TEST_F(BattleWorldDisplayShowsTest, AUnitsModelIsHiddenAndShownItsShadowTooAndItsWorldObjectGoesWithIt) {
    fight();
    auto o = shownCreature(HOLDER);
    BattleCreature& c = creature(HOLDER);
    GameObject* model = o->p_Model->p_ModelNode();
    GameObject* shadow = o->p_Model->p_shadow.get();
    ASSERT_TRUE(model && shadow);
    for (bool on : {false, true}) {
        display().setModelActive(c, on);
        EXPECT_EQ(model->activeSelf(), on);
        display().setShadow(c, on, BattleShowStart::AT_ONCE);
        EXPECT_EQ(shadow->activeSelf(), on);
    }
    display().destroyModel(c);
    EXPECT_FALSE(Global::use<WorldObjectsManager>().getObjectInWorldOrCreating(HOLDER));
    EXPECT_TRUE(o->isDesTroyed());
}

// The battle's name plates: the copies of their layout in the main interface.
std::set<GameObject*> namePlates() {
    std::set<GameObject*> out;
    GameObject* layer = Global::use<UIManager>().mainUILayer.get();
    for (size_t i = 0; layer && i < layer->childCount(); ++i) {
        const engine::PrefabOrigin* origin = layer->child(i)->prefabOrigin();
        if (origin && origin->path == "Prefabs/UI/Battle/Head.prefab") {
            out.insert(layer->child(i));
        }
    }
    return out;
}

TEST_F(BattleWorldDisplayShowsTest, ANamePlateIsGivenBackMadeAgainAndFollowsItsUnit) {
    fight();
    auto o = shownCreature(HOLDER);
    BattleCreature& c = creature(HOLDER);
    ASSERT_TRUE(o->head()) << "a unit comes with its plate";
    // Held as references: a plate given back may leave its address to a new one.
    std::vector<engine::Ref<GameObject>> all;
    for (GameObject* p : namePlates()) {
        all.emplace_back(p);
    }
    display().disposeHead(c);
    EXPECT_FALSE(o->head());
    EXPECT_EQ(namePlates().size(), all.size() - 1);
    display().createHead(c);
    ASSERT_TRUE(o->head());
    GameObject* plate = nullptr;
    ASSERT_TRUE(playBattle(
        [&] {
            for (GameObject* p : namePlates()) {
                const bool known =
                    std::any_of(all.begin(), all.end(), [&](const engine::Ref<GameObject>& r) { return r.get() == p; });
                plate = known ? plate : p;
            }
            return plate != nullptr;
        },
        3000));
    display().updateHeads();
    const Vector3 before = plate->transform()->position();
    // The unit's model a step aside: the plate follows once the plates are moved.
    GameObject* node = o->p_Model->p_ModelNode();
    node->transform()->setPosition(node->transform()->position() + Vector3{1.5f, 0.0f, 0.0f});
    display().updateHeads();
    EXPECT_FALSE(near(plate->transform()->position(), before));
}

TEST_F(BattleWorldDisplayShowsTest, AShowsLoopingSoundPlaysOnItsUnitUntilStopped) {
    fight();
    auto o = shownCreature(HOLDER);
    display().playLoopSound(creature(HOLDER), "fire_sing");
    auto playing = [&] {
        const engine::AudioSource* source = o->skillSoundSource();
        return source && source->isPlaying() && source->loop() && source->clip() &&
               source->clip()->name() == "fire_sing";
    };
    ASSERT_TRUE(playBattle(playing, 3000));
    display().stopLoopSound(creature(HOLDER));
    EXPECT_FALSE(playing());
}

TEST_F(BattleWorldDisplayShowsTest, TheCameraFollowsAUnitInTheFightAndInTheShowsUntilLetGo) {
    fight();
    CameraManager& camera = Global::use<CameraManager>();
    IBattleDisplay& d = display();
    struct Case {
        const char* what;
        void (IBattleDisplay::*follow)(BattleCreature&);
        void (IBattleDisplay::*stop)();
    };
    for (const Case& k : {Case{"fight", &IBattleDisplay::cameraFollow, &IBattleDisplay::cameraStopFollow},
                          Case{"shows", &IBattleDisplay::showCameraFollow, &IBattleDisplay::showCameraStopFollow}}) {
        camera.stopFollow();
        (d.*k.follow)(creature(HOLDER));
        EXPECT_TRUE(camera.isFollowing()) << k.what;
        (d.*k.stop)();
        EXPECT_FALSE(camera.isFollowing()) << k.what;
    }
}

TEST_F(BattleWorldDisplayShowsTest, TheLordsSkillButtonShowsItsCooldownsItsCastItsClearedWaitAndItsEnd) {
    // The lord (at the leader's place) with one skill of the player's to cast.
    fight([](engine::JsonValue& battle) {
        engine::JsonValue skills = engine::JsonValue::array();
        skills.push(engine::JsonValue(2));
        memberOf(battle, 105).set("skillids", std::move(skills));
    });
    BattleUIWnd* screen = battleScreen();
    ASSERT_TRUE(screen);
    KeyBoard* button = screen->getKeyBoardBySkillId(2);
    ASSERT_TRUE(button && button->leftTimes() > 0);
    IBattleDisplay& d = display();
    // A cooldown of no length is over at once.
    d.playSkillCd(2, 0);
    ASSERT_FALSE(button->isCDing());
    d.firstplaySkillCd(4000);
    EXPECT_TRUE(button->isCDing());
    d.playSkillCd(2, 0);
    d.playSkillCd(2, 4000);
    EXPECT_TRUE(button->isCDing());
    d.playSkillCd(2, 0);
    d.onCastSkill(2);
    EXPECT_TRUE(button->isCasting());
    d.clearWaitCast(2);
    EXPECT_FALSE(button->isCasting());
    d.disableSkill(true);
    EXPECT_TRUE(button->isSkillDisable());
}

TEST_F(BattleWorldDisplayShowsTest, AGuildBossBattleCountsTheDamageTheBossSideTakes) {
    fight([](engine::JsonValue& battle) {
        battle.set("type", engine::JsonValue(static_cast<int>(BattleType::GUILDBOSS)));
    });
    BattleUIWnd* screen = battleScreen();
    ASSERT_TRUE(screen);
    auto* counter = dynamic_cast<GuildBossBattleWnd*>(screen->helperWnd());
    ASSERT_TRUE(counter);
    const int64_t before = counter->damage();
    unit(205).procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, 100, nullptr, false);
    EXPECT_EQ(counter->damage(), before + 100);
    ASSERT_TRUE(counter->damageLb());
    EXPECT_EQ(counter->damageLb()->text(), std::to_string(before + 100));
}

TEST_F(BattleWorldDisplayShowsTest, AnEffectTypesVisualIsMadeAnewAndDisposedAtOnce) {
    fight();
    const int64_t handle = display().showEffectFeedback(creature(HOLDER), GEM_EFFECT);
    ASSERT_NE(handle, 0);
    ASSERT_EQ(drivenEffects(GEM_EFFECT).size(), 1u);
    const BaseEffectPtr e = drivenEffects(GEM_EFFECT).front();
    EXPECT_FALSE(e->p_isCached);
    EXPECT_FLOAT_EQ(e->appliedScale(), 1.0f);
    ASSERT_TRUE(playBattle([&] { return effectOn(HOLDER, GEM_EFFECT) == e && e->getIsRunning(); }, 3000));
    display().disposeEffectFeedback(handle);
    EXPECT_EQ(e->state(), BaseEffect::STATE_DISPOSED);
}

TEST_F(BattleWorldDisplayShowsTest, ABuffsDisplayEffectPlaysItsActionAndTellsWhetherItLoops) {
    fight();
    BattleDisPlayEffectManager& displays = unit(HOLDER).displayMgr();
    // The package's effects carry no animation: the gem effect's template is given an animator,
    // whose controller the test sets on the copy, with a resting state first and "play" after it.
    const auto first = displays.addDisPlayEffect(GEM_EFFECT, 0, 0);
    ASSERT_TRUE(
        playBattle([&] { return effectOn(HOLDER, GEM_EFFECT) && effectOn(HOLDER, GEM_EFFECT)->getIsRunning(); }, 3000));
    auto* templ = dynamic_cast<GameObject*>(effectOn(HOLDER, GEM_EFFECT)->templateAsset().get());
    ASSERT_TRUE(templ);
    templ->AddComponent<engine::Animator>();
    const auto second = unit(CURSE_CASTER).displayMgr().addDisPlayEffect(GEM_EFFECT, 0, 0);
    ASSERT_TRUE(playBattle(
        [&] { return effectOn(CURSE_CASTER, GEM_EFFECT) && effectOn(CURSE_CASTER, GEM_EFFECT)->getIsRunning(); },
        3000));
    auto* animator = effectOn(CURSE_CASTER, GEM_EFFECT)->p_effect->findComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    auto* controller =
        engine::AssetStore::adopt(std::make_unique<engine::AnimatorController>("gem_test.controller", 1.0f));
    engine::readAnimatorStates(R"({"states": [{"name": "rest", "length": 1.0}, {"name": "play", "length": 1.0}]})",
                               *controller);
    animator->setRuntimeAnimatorController(controller);
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "rest");
    second->playAction();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "play");

    // The gem effect has no length of its own: it loops; the hit effect runs a second.
    EXPECT_TRUE(first->getIsLoop());
    const auto hit = displays.addDisPlayEffect(HIT_EFFECT, 0, 0);
    ASSERT_TRUE(
        playBattle([&] { return effectOn(HOLDER, HIT_EFFECT) && effectOn(HOLDER, HIT_EFFECT)->getIsRunning(); }, 3000));
    EXPECT_FALSE(hit->getIsLoop());
}

TEST_F(BattleWorldDisplayShowsTest, AResistedEffectAndATipFloatTheirWords) {
    fight();
    auto words = [](std::string_view key) {
        for (const auto& ref : Global::use<FlyWordManager>().m_battleFlyObjects) {
            std::vector<engine::ui::UILabel*> labels;
            if (GameObject* go = ref.get(); go && go->activeInHierarchy()) {
                go->GetComponentsInChildren(labels);
            }
            for (const auto* label : labels) {
                if (label->text().find(key) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_FALSE(words("Resisted"));
    unit(HOLDER).showResistFly(7, 5);
    EXPECT_TRUE(playBattle([&] { return words("Resisted"); }, 1000));

    display().systemTip("BATTLE_COMBAT_ERROR_NOTARGET");
    EXPECT_TRUE(playBattle(
        [&] {
            for (const std::string& tip : tipsShown()) {
                if (tip.find("No target in range.") != std::string::npos) {
                    return true;
                }
            }
            return false;
        },
        1000));
}

// A sheep grows with its holder: by half the holder's model height, at least 1 and at most 4
// times the sheep's own scale.
TEST_F(BattleWorldDisplayShowsTest, ASheepOverATallHolderGrowsWithItUpToFourTimes) {
    struct Case {
        int64_t holder;
        int32_t model;
        int32_t heightMm;
        float scale;
    };
    const Case cases[] = {
        {BOLT_CASTER, 9101, 1600, 1.0f}, {CURSE_CASTER, 9102, 5000, 2.5f}, {HOLDER, 9103, 10000, 4.0f}};
    // Goblins of the package's model but of these heights, one for each case's holder.
    auto goblin = engine::parseJson(readText(kt::testing::contentDir() + "/GameData/model_config.bytes"));
    ASSERT_TRUE(goblin && goblin->get("1"));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Case& c : cases) {
        engine::JsonValue row = *goblin->get("1");
        row.set("height", c.heightMm);
        rows.emplace_back(std::to_string(c.model), engine::toJsonText(row));
    }
    feedShippedWith("model_config", rows);
    fight([&](engine::JsonValue& battle) {
        for (const Case& c : cases) {
            field(memberOf(battle, c.holder), "attrs").set("3006", engine::JsonValue(c.model));
        }
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "a holder " << c.heightMm << " mm tall");
        auto o = shownCreature(c.holder);
        ASSERT_EQ(o->p_Model->p_modelId, c.model);
        display().modelAvatar(creature(c.holder), SHEEP_MODEL, BattleAvatarKind::SHEEP, true);
        ASSERT_TRUE(playBattle([&] { return o->modelAvatar() != nullptr; }, 3000));
        EXPECT_EQ(o->modelAvatar()->p_modelId, SHEEP_MODEL);
        EXPECT_FLOAT_EQ(o->modelAvatar()->getScale(), c.scale);
        display().modelAvatar(creature(c.holder), SHEEP_MODEL, BattleAvatarKind::SHEEP, false);
    }
}

} // namespace
} // namespace kt::testing::display_shows
