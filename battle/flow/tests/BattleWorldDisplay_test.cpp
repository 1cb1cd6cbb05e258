// The battle as the player sees it: the assembled client on the package's own content fights a
// battle through the battle manager and its world display, and the tests read what the engine's
// scene and interface show: the units' numbers as floating labels, a flying spell's effect made,
// moved and ended, a buff's display effect on its unit and its state tint on the unit's model,
// put on and taken off, a sheep in the unit's place and the unit back, the skill and hurt sounds
// on the units' sources, a stopped sound and an ended effect when a cast is interrupted, the
// shake of a leader's skill, the camera placed for the next wave, the Arabic sheep, the AP aura of
// its creature, and an ordered display effect hidden before its template loaded. The units'
// models play the package's battle clips: each clip runs its length at the pace the unit's attack
// speed gives before what follows it shows, a dead unit's model fades after its "dead" and stays
// for the fade, and the battle takes the course of the same battle nobody watches.
//
// The battle (battle/tests/fixtures/battle_display.json) uses the package's demo skills: Fire Bolt (301) sings
// with a sound and a looping glow, then flies a looping bolt that sets a burning Blaze (302) with
// a looping display effect; Sheep Curse (302) turns its target into a sheep (model 301) for 2.5 s;
// the defending Goblin King casts Arrow Rain (2), which shakes the screen. A second defence wave
// follows the first.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleCreature.h"
#include "battle/core/HeadlessBattle.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Particles.h"
#include "engine/ui/UILabel.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/fly/FlyWordManager.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/RendererMaterialSetter.h"
#include "world/objects/GOBase.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace kt::testing {
namespace {

using Statu = BattleMgrStatu;

constexpr int32_t FIRE_BOLT = 301;
constexpr int32_t BOLT_EFFECT = 2001;
constexpr int32_t SING_EFFECT = 2002;
constexpr int32_t BLAZE_EFFECT = 2003;
constexpr int32_t SHEEP_MODEL = 301;
constexpr int32_t GOBLIN_KING_MODEL = 2;
constexpr int32_t AURA_EFFECT = 30104;
constexpr int32_t GEM_EFFECT = 100010;
constexpr int64_t BOLT_CASTER = 101;
constexpr int64_t GOBLIN_KING = 205;
constexpr const char* SING_SOUND = "fire_sing";
constexpr const char* HIT_SOUND = "fire_hit";

BattleInput displayBattle(const std::function<void(engine::JsonValue&)>& change = {}) {
    std::string text = fixtureText("battle_display.json");
    if (change) {
        auto doc = engine::parseJson(text);
        EXPECT_TRUE(doc);
        change(*doc);
        text = engine::toJsonText(*doc);
    }
    auto in = readBattleInput(text, *contentTables());
    EXPECT_TRUE(in) << in.error().describe();
    return in ? std::move(*in) : BattleInput{};
}

engine::JsonValue& member(engine::JsonValue& object, std::string_view key) {
    for (auto& [name, value] : object.mutableMembers()) {
        if (name == key) {
            return value;
        }
    }
    return object.set(std::string(key), engine::JsonValue::object());
}

// The attribute bag of an attacker of the battle's JSON.
engine::JsonValue& attackerAttrs(engine::JsonValue& battle, int64_t objectId) {
    for (engine::JsonValue& team : member(battle, "attack").mutableItems()) {
        for (engine::JsonValue& m : member(team, "members").mutableItems()) {
            if (m.get("objectid") && m.get("objectid")->asInt() == objectId) {
                return member(m, "attrs");
            }
        }
    }
    ADD_FAILURE() << "no attacker " << objectId;
    return member(battle, "none");
}

std::shared_ptr<World::GOBaseCreature> creatureObject(int64_t id) {
    return std::dynamic_pointer_cast<World::GOBaseCreature>(Global::use<WorldObjectsManager>().getObjectInWorld(id));
}

// The driven effects of an id, as the effect manager holds them.
std::vector<BaseEffectPtr> effectsOf(int32_t effectId) {
    std::vector<BaseEffectPtr> out;
    for (const BaseEffectPtr& e : Global::use<EffectManager>().effects()) {
        if (e->p_effectId == effectId && e->state() != BaseEffect::STATE_DISPOSED) {
            out.push_back(e);
        }
    }
    return out;
}

bool isBelow(const engine::GameObject* node, const engine::GameObject* ancestor) {
    for (const engine::GameObject* n = node; n; n = n->parent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

// The source was started on the clip (a clip plays for its length of real time, so its playing
// state alone is not what a fast test sees).
bool sourceStarted(const engine::AudioSource* source, const std::string& clip) {
    return source && source->playCount() > 0 && source->clip() && source->clip()->name() == clip;
}

class BattleWorldDisplayTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
    void TearDown() override {
        // The language lives for the process.
        GameLanguageManager::Instance().setLan(ELanguage::EN);
        ClientHarness::TearDown();
    }
    // In the city, then in the fight of the battle (the display battle unless told), `beforeBattle`
    // run in the city.
    void fight(const std::function<void()>& beforeBattle = {}, std::optional<BattleInput> battle = std::nullopt) {
        ASSERT_TRUE(bootToCity({}, [] { return true; })) << trace();
        if (beforeBattle) {
            beforeBattle();
        }
        flow = Global::get<BattleManager>().get();
        ASSERT_TRUE(flow);
        flow->createBattle(initMessage(battle ? *battle : displayBattle()));
        // Past the entrance show: the units fight.
        ASSERT_TRUE(playBattle([&] {
            return flow->m_statu == Statu::FIGHTING &&
                   flow->p_BattleCore->Statu() == BattleCoreEnums::BattleStatu::BATTLE;
        })) << trace();
        // In the package's own models, whichever boot of the process this is.
        flow->p_BattleCore->unitsInStepOrder([&](const BattleBaseController& u) {
            auto o = creatureObject(u.id());
            EXPECT_TRUE(o && o->p_Model && o->p_Model->m_bodyRender) << "unit " << u.id() << " has no real model";
        });
    }
    // A unit of the running battle; a battle that has ended or lacks it fails that test alone
    // (the throw ends the test, never the program).
    BattleBaseController& unit(int64_t id) {
        BattleUnitPtr u = flow && flow->p_BattleCore ? flow->p_BattleCore->getCreatureById(id) : nullptr;
        if (!u) {
            throw std::runtime_error("no running battle with unit " + std::to_string(id));
        }
        return *u;
    }
    // The package's table with rows set over its own, in front of the loaded one from the boot on.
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
    // The running effect of that id on the unit's model, if any.
    BaseEffectPtr effectOn(int64_t unitId, int32_t effectId) {
        auto o = creatureObject(unitId);
        for (const BaseEffectPtr& e : effectsOf(effectId)) {
            if (o && o->p_Model && e->p_effect && isBelow(e->p_effect.get(), o->p_Model->p_ModelNode())) {
                return e;
            }
        }
        return nullptr;
    }

    BattleManager* flow = nullptr;
};

// What the fight showed, seen frame by frame.
struct Seen {
    std::set<std::string> numbers;
    // The flying bolt: the positions it was seen at, and whether it was seen and then gone.
    std::set<std::pair<float, float>> boltAt;
    bool boltGone = false;
    // The Blaze: its display effect below a unit's model and the unit's burning tint, then neither.
    int64_t blazed = 0;
    bool blazeEffectOn = false;
    bool blazeTintOn = false;
    bool blazeOff = false;
    // The sheep: its model over a unit, the unit's own model hidden, then the unit back.
    int64_t sheeped = 0;
    bool sheepOn = false;
    bool sheepOff = false;
    bool singSound = false;
    bool hitSound = false;
    bool shaken = false;
    bool darkened = false;
};

TEST_F(BattleWorldDisplayTest, AFightShowsItsNumbersSpellObjectsBuffDisplaysTintsShapesSoundsAndShake) {
    fight();
    Seen seen;
    auto look = [&] {
        // Numbers: the floating-text service's labels over the interface.
        for (const auto& ref : Global::use<FlyWordManager>().m_battleFlyObjects) {
            if (engine::GameObject* go = ref.get(); go && go->activeInHierarchy()) {
                std::vector<engine::ui::UILabel*> labels;
                go->GetComponentsInChildren(labels);
                for (auto* label : labels) {
                    if (!label->text().empty()) {
                        seen.numbers.insert(label->text());
                    }
                }
            }
        }
        // The bolt flies through the world.
        const auto bolts = effectsOf(BOLT_EFFECT);
        for (const BaseEffectPtr& b : bolts) {
            if (b->getIsRunning()) {
                const engine::Vector3 p = b->p_effect->transform()->position();
                seen.boltAt.insert({p.x, p.z});
            }
        }
        if (bolts.empty() && !seen.boltAt.empty()) {
            seen.boltGone = true;
        }
        flow->p_BattleCore->unitsInStepOrder([&](const BattleBaseController& u) {
            const int64_t id = u.id();
            auto o = creatureObject(id);
            if (!o || !o->p_Model) {
                return;
            }
            // The Blaze's looping display below the unit's model, and its tint on the model.
            bool effectOn = false;
            for (const BaseEffectPtr& e : effectsOf(BLAZE_EFFECT)) {
                effectOn = effectOn || (e->p_effect && isBelow(e->p_effect.get(), o->p_Model->p_ModelNode()));
            }
            bool tintOn = false;
            for (const auto& job : o->p_Model->MaterialSetter ? o->p_Model->MaterialSetter->jobs()
                                                              : std::vector<std::shared_ptr<MaterRenderJob>>{}) {
                tintOn = tintOn || (job->p_index == RendererMaterialSetter::MATER_HURT_INDEX &&
                                    job->p_key.find("b302") != std::string::npos);
            }
            if (effectOn && tintOn && seen.blazed == 0) {
                seen.blazed = id;
                seen.blazeEffectOn = seen.blazeTintOn = true;
            } else if (seen.blazed == id && !effectOn && !tintOn) {
                seen.blazeOff = true;
            }
            // The sheep over the unit, the unit's own body hidden.
            const bool sheep = o->modelAvatar() && o->modelAvatar()->p_modelId == SHEEP_MODEL;
            if (sheep && seen.sheeped == 0 && o->p_Model->m_bodyRender && !o->p_Model->m_bodyRender->enabled()) {
                seen.sheeped = id;
                seen.sheepOn = true;
            } else if (seen.sheeped == id && o->avatars().empty() && o->p_Model->m_bodyRender &&
                       o->p_Model->m_bodyRender->enabled()) {
                seen.sheepOff = true;
            }
            seen.hitSound = seen.hitSound || sourceStarted(o->hurtSoundSource(), HIT_SOUND);
            if (id == BOLT_CASTER) {
                seen.singSound = seen.singSound || sourceStarted(o->skillSoundSource(), SING_SOUND);
            }
        });
        seen.shaken = seen.shaken || Global::use<CameraManager>().shakeEffect().isShaking();
        seen.darkened = seen.darkened || Global::use<CameraManager>().blackEffect().isBlacking();
        return !seen.numbers.empty() && seen.boltGone && seen.blazeOff && seen.sheepOff && seen.singSound &&
               seen.hitSound && seen.shaken;
    };
    EXPECT_TRUE(playBattle([&] { return look() || flow->m_statu != Statu::FIGHTING; }));
    EXPECT_FALSE(seen.numbers.empty());
    EXPECT_GE(seen.boltAt.size(), 2u) << "the bolt did not fly";
    EXPECT_TRUE(seen.boltGone);
    EXPECT_TRUE(seen.blazeEffectOn && seen.blazeTintOn);
    EXPECT_TRUE(seen.blazeOff);
    EXPECT_TRUE(seen.sheepOn);
    EXPECT_TRUE(seen.sheepOff);
    EXPECT_TRUE(seen.singSound);
    EXPECT_TRUE(seen.hitSound);
    EXPECT_TRUE(seen.shaken);
    EXPECT_TRUE(seen.darkened);
}

TEST_F(BattleWorldDisplayTest, AnInterruptedCastStopsItsSoundAndEndsItsLoopingEffect) {
    fight();
    BattleBaseController& caster = unit(BOLT_CASTER);
    caster.procCastFromServer(FIRE_BOLT);
    auto o = creatureObject(BOLT_CASTER);
    ASSERT_TRUE(o);
    ASSERT_TRUE(caster.isChanting());
    auto glowing = [&] {
        for (const BaseEffectPtr& e : effectsOf(SING_EFFECT)) {
            if (e->getIsRunning() && isBelow(e->p_effect.get(), o->p_Model->p_ModelNode())) {
                return e;
            }
        }
        return BaseEffectPtr();
    };
    // The glow's template and the sound's clip load on later frames.
    ASSERT_TRUE(playBattle([&] { return glowing() && sourceStarted(o->skillSoundSource(), SING_SOUND); }, 3000));
    ASSERT_TRUE(caster.isChanting());
    const BaseEffectPtr glow = glowing();

    EXPECT_EQ(o->m_LastSoundFile, std::optional<std::string>("fire_sing"));

    caster.interrupt_skill();
    EXPECT_FALSE(caster.isChanting());
    // The creature forgot its skill sound and its source stands still.
    EXPECT_FALSE(o->m_LastSoundFile);
    EXPECT_FALSE(o->skillSoundSource()->isPlaying());
    // The looping glow ended with the cast (its pool may hand it to the next cast later).
    EXPECT_EQ(glow->state(), BaseEffect::STATE_DISPOSED);
}

TEST_F(BattleWorldDisplayTest, TheNextWaveTakesTheCameraPlaceOfItsMap) {
    fight();
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    ASSERT_TRUE(cam);
    // Wherever the first wave left the camera, the next wave puts it back at its map's place.
    cam->transform()->setLocalPosition({1, 2, 3});
    cam->transform()->setLocalEulerAngles({10, 20, 0});
    ASSERT_TRUE(playBattle([&] { return flow->m_statu == Statu::NEXT_CREATING && flow->m_nextwavestepTag == 2; }));
    EXPECT_EQ(flow->p_BattleCore->p_defensewaveindex, 2);
    const engine::Vector3 p = cam->transform()->localPosition();
    const engine::Vector3 e = cam->transform()->localEulerAngles();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    EXPECT_FLOAT_EQ(p.z, -20.0f);
    EXPECT_FLOAT_EQ(e.x, 45.0f);
    EXPECT_FLOAT_EQ(e.y, 0.0f);
}

// A scripted battle's opening moves the attacking leader's model alone; the fight then starts
// where the model stands, its logic place included, not where the formation put the unit.
TEST_F(BattleWorldDisplayTest, AScriptedBattleFightsFromWhereItsOpeningMovedTheModels) {
    constexpr int64_t LEADER = 105;
    const engine::Vector3 point{2.5f, 0.0f, 3.25f};
    tables.feed(R"json({
      "scenario_trigger": {"1": {"triggerid": 500}},
      "scenario_proto": {"500": {"optcode": "WAIT(300)", "nextid": 501},
                         "501": {"optcode": "CREATURE_MOVE(15,0,ScriptPoint)"}}
    })json");
    ASSERT_TRUE(bootToCity({}, [] { return true; })) << trace();
    flow = Global::get<BattleManager>().get();
    ASSERT_TRUE(flow);
    // Where the leader stands as the fight starts: the flow gives each unit its name plate then.
    auto& fs = BattleFlowHooks::get();
    const auto wired = fs.createHead;
    struct PutBack {
        decltype(fs.createHead)& hook;
        decltype(fs.createHead) answer;
        ~PutBack() { hook = answer; }
    } putBack{fs.createHead, wired};
    std::optional<engine::Vector3> shownAtStart;
    std::optional<Vector3Ext> logicAtStart;
    bool opening = false;
    fs.createHead = [&, wired](BattleCreature& c) {
        if (opening && c.Id == LEADER && !logicAtStart && c.getLogicLocation()) {
            shownAtStart = c.getLocation();
            logicAtStart = *c.getLogicLocation();
        }
        if (wired) {
            wired(c);
        }
    };
    flow->createBattle(initMessage(displayBattle([](engine::JsonValue& battle) {
        battle.set("type", engine::JsonValue(static_cast<int>(BattleType::SCENARIO)));
    })));
    // The opening waits; the point it names is put into the battle's map meanwhile.
    ASSERT_TRUE(playBattle([&] { return flow->m_statu == Statu::SCENARIOPLAYING; })) << trace();
    engine::GameObject* map = Global::use<SceneManager>().prefabRoot();
    ASSERT_TRUE(map);
    engine::GameObject::Create("ScriptPoint", map)->transform()->setPosition(point);
    BattleUnitPtr leader = flow->p_BattleCore->getCreatureById(LEADER);
    ASSERT_TRUE(leader && leader->p_creature->getLogicLocation());
    const engine::Vector3 formation = leader->p_creature->getLocation();
    ASSERT_GT(engine::Vector3::Distance(formation, point), 1.0f);
    opening = true;

    ASSERT_TRUE(playBattle([&] { return logicAtStart.has_value() || flow->m_statu != Statu::SCENARIOPLAYING; }));
    ASSERT_TRUE(logicAtStart) << trace();
    EXPECT_EQ(std::make_tuple(logicAtStart->x, logicAtStart->y, logicAtStart->z), std::make_tuple(2500, 0, 3250));
    EXPECT_FLOAT_EQ(shownAtStart->x, point.x);
    EXPECT_FLOAT_EQ(shownAtStart->z, point.z);
}

TEST_F(BattleWorldDisplayTest, InArabicTheSheepCurseTurnsItsTargetIntoItsSecondModel) {
    // The curse's sheep effect gets a second model, the Goblin King's, for Arabic.
    feedShippedWith("effect_proto", {{"301", R"({"type_1": 6, "args_1": [301, 2]})"}});
    fight([] { GameLanguageManager::Instance().setLan(ELanguage::AR); });
    std::set<int32_t> shapes;
    int64_t sheeped = 0;
    bool back = false;
    auto look = [&] {
        flow->p_BattleCore->unitsInStepOrder([&](const BattleBaseController& u) {
            auto o = creatureObject(u.id());
            if (!o || !o->p_Model) {
                return;
            }
            if (o->modelAvatar()) {
                shapes.insert(o->modelAvatar()->p_modelId);
                if (sheeped == 0 && o->p_Model->m_bodyRender && !o->p_Model->m_bodyRender->enabled()) {
                    sheeped = u.id();
                }
            } else if (sheeped == u.id() && o->avatars().empty()) {
                back = true;
            }
        });
        return back;
    };
    EXPECT_TRUE(playBattle([&] { return look() || flow->m_statu != Statu::FIGHTING; }));
    EXPECT_NE(sheeped, 0);
    EXPECT_EQ(shapes, std::set<int32_t>{GOBLIN_KING_MODEL});
    EXPECT_TRUE(back) << "the second model came off again";
}

TEST_F(BattleWorldDisplayTest, TheApAuraShowsOverItsCreatureFromAHundredColouredByItsApAndHidesBelow) {
    constexpr int64_t AURA_UNIT = 103;
    // The aura's effect row, and unit 103 made the one creature that has it.
    feedShippedWith("effect_display_proto", {{std::to_string(AURA_EFFECT), R"({"model_res": "fx_burn", "pos_type": 1,
        "root_name": "0", "bone_name": "0", "duration": 0, "music": "0"})"}});
    fight({}, displayBattle([](engine::JsonValue& battle) {
              attackerAttrs(battle, AURA_UNIT).set(std::to_string(AttrKeyDefine::ATTR_PROTOID), 6018);
          }));
    BattleBaseController& u = unit(AURA_UNIT);
    auto apTo = [&](int32_t points) { u.procApChange(points - u.ap()); };
    auto colour = [&](const BaseEffectPtr& e) {
        std::vector<engine::ParticleSystem*> particles;
        e->p_effect->GetComponentsInChildren(particles);
        return particles.empty() ? engine::Color() : particles.front()->startColor;
    };
    // Below a hundred there is no aura; reaching it makes one, which a drop hides before its
    // template is even in: it stays hidden once it is.
    apTo(99);
    ASSERT_TRUE(effectsOf(AURA_EFFECT).empty());
    apTo(100);
    ASSERT_EQ(effectsOf(AURA_EFFECT).size(), 1u);
    const BaseEffectPtr aura = effectsOf(AURA_EFFECT).front();
    EXPECT_EQ(aura->state(), BaseEffect::STATE_PLAY_ON_LOAD);
    apTo(0);
    ASSERT_TRUE(playBattle([&] { return aura->getIsRunning(); }, 3000));
    EXPECT_EQ(effectOn(AURA_UNIT, AURA_EFFECT), aura) << "on the unit's model";
    EXPECT_FALSE(aura->p_effect->activeSelf());

    struct Case {
        int32_t ap;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{100, ColorDefine::BLUE_NORMAL}, Case{199, ColorDefine::BLUE_NORMAL}, Case{200, ColorDefine::YELLOW},
          Case{299, ColorDefine::YELLOW}, Case{300, ColorDefine::RED}, Case{399, ColorDefine::RED},
          Case{400, ColorDefine::PURPLE}, Case{950, ColorDefine::PURPLE}}) {
        apTo(c.ap);
        EXPECT_TRUE(aura->p_effect->activeSelf()) << c.ap;
        EXPECT_EQ(colour(aura), c.colour) << c.ap;
    }
    apTo(99);
    EXPECT_FALSE(aura->p_effect->activeSelf());
    // Shown again, it is still the one aura.
    apTo(250);
    EXPECT_TRUE(aura->p_effect->activeSelf());
    EXPECT_EQ(colour(aura), ColorDefine::YELLOW);
    EXPECT_EQ(effectsOf(AURA_EFFECT).size(), 1u);
    // Another unit's AP makes none.
    unit(102).procApChange(300);
    EXPECT_EQ(effectsOf(AURA_EFFECT).size(), 1u);
}

TEST_F(BattleWorldDisplayTest, AnOrderedDisplayEffectHiddenBeforeItsTemplateLoadedStaysHiddenWhenItComes) {
    constexpr int64_t HOLDER = 103;
    fight();
    BattleDisPlayEffectManager& displays = unit(HOLDER).displayMgr();
    // Two displays of order 0 take the two visible places, so one of order 5 is hidden as it is made.
    const auto glow = displays.addDisPlayEffect(SING_EFFECT, 0, 0);
    const auto blaze = displays.addDisPlayEffect(BLAZE_EFFECT, 0, 0);
    const auto ordered = displays.addDisPlayEffect(GEM_EFFECT, 0, 5);
    EXPECT_FALSE(ordered->isShown());
    ASSERT_EQ(effectsOf(GEM_EFFECT).size(), 1u);
    const BaseEffectPtr gem = effectsOf(GEM_EFFECT).front();
    EXPECT_EQ(gem->state(), BaseEffect::STATE_PLAY_ON_LOAD) << "its template is not in yet";

    ASSERT_TRUE(playBattle([&] { return gem->getIsRunning() && effectOn(HOLDER, SING_EFFECT); }, 3000));
    EXPECT_EQ(effectOn(HOLDER, GEM_EFFECT), gem);
    EXPECT_FALSE(gem->p_effect->activeSelf()) << "the hide holds once the template came";
    EXPECT_TRUE(effectOn(HOLDER, SING_EFFECT)->p_effect->activeSelf());

    // Once the two give their places back, the next addition shows it.
    displays.disposeDisplayEffect(glow);
    displays.disposeDisplayEffect(blaze);
    EXPECT_FALSE(gem->p_effect->activeSelf());
    displays.addDisPlayEffect(SING_EFFECT, 0, 0);
    EXPECT_TRUE(ordered->isShown());
    EXPECT_TRUE(gem->p_effect->activeSelf());
}

// What a unit's model showed, frame by frame: its clips in order (a clip played again from its
// start is a new one), each with its length, pace and the frames it was seen (until the death fade
// came on, when it did meanwhile); the frames of the fade and the frame the model left the world.
struct ClipSeen {
    std::string name;
    float length = 0.0f;
    float speed = 1.0f;
    int frames = 0;
    float at = 0.0f;
    int framesToFade = -1;
};
struct ModelSeen {
    std::vector<ClipSeen> clips;
    int fadeFrame = -1;
    int goneFrame = -1;
    // The frame the model's shadow went off.
    int shadowOffFrame = -1;
    // The paces the unit's attack speed gives a wind-up and a cast's finish.
    float windUpPace = 1.0f;
    float finishPace = 1.0f;
};

class ModelWatch {
public:
    explicit ModelWatch(BattleManager& flow) : m_flow(flow) {}
    void look() {
        ++m_frame;
        m_flow.p_BattleCore->unitsInStepOrder([&](const BattleBaseController& u) {
            ModelSeen& seen = m_seen[u.id()];
            seen.windUpPace = 1000.0f / static_cast<float>(u.getAttackSpeedX1k(500));
            seen.finishPace = 1000.0f / static_cast<float>(u.getAttackSpeedX1k(1000));
        });
        for (auto& [id, seen] : m_seen) {
            auto o = creatureObject(id);
            if (!o || !o->p_Model) {
                if (!seen.clips.empty() && seen.goneFrame < 0) {
                    seen.goneFrame = m_frame;
                }
                continue;
            }
            ActionController* c = o->getCurController();
            engine::Animator* a = c ? c->animator() : nullptr;
            if (!a) {
                continue;
            }
            const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            if (seen.clips.empty() || seen.clips.back().name != info.name ||
                info.normalizedTime < seen.clips.back().at) {
                seen.clips.push_back({info.name, info.length, a->speed(), 0, 0.0f, -1});
            }
            ClipSeen& clip = seen.clips.back();
            ++clip.frames;
            clip.at = info.normalizedTime;
            if (seen.shadowOffFrame < 0 && o->p_Model->p_shadow && !o->p_Model->p_shadow->activeSelf()) {
                seen.shadowOffFrame = m_frame;
            }
            if (seen.fadeFrame < 0 && o->p_Model->MaterialSetter) {
                for (const auto& job : o->p_Model->MaterialSetter->jobs()) {
                    if (job->p_index == RendererMaterialSetter::MATER_DEADFADE_INDEX) {
                        seen.fadeFrame = m_frame;
                        clip.framesToFade = clip.frames;
                    }
                }
            }
        }
    }
    // The clips `first` directly followed by `then`, over every unit: the unit and the clip.
    std::vector<std::pair<int64_t, ClipSeen>> followed(const std::string& first, const std::string& then) const {
        std::vector<std::pair<int64_t, ClipSeen>> out;
        for (const auto& [id, seen] : m_seen) {
            for (size_t i = 0; i + 1 < seen.clips.size(); ++i) {
                if (seen.clips[i].name == first && seen.clips[i + 1].name == then) {
                    out.emplace_back(id, seen.clips[i]);
                }
            }
        }
        return out;
    }
    const std::map<int64_t, ModelSeen>& seen() const { return m_seen; }

private:
    BattleManager& m_flow;
    std::map<int64_t, ModelSeen> m_seen;
    int m_frame = 0;
};

// The display battle with a quick Fire Bolt caster (half its speed bonus on its 1.5 s attack
// interval makes its wind-ups 1.25 times as fast) and a slow Goblin King (its times grow by half).
// The `patient` units attack once only, so that what follows their other actions is not cut short
// by their next attack.
BattleInput pacedBattle(const std::set<int64_t>& patient) {
    // Among the server's attributes of a unit: its attack speed and its attack interval.
    const std::string speedKey = "3024";
    const std::string intervalKey = "3011";
    return displayBattle([&](engine::JsonValue& battle) {
        for (const char* side : {"attack", "defense"}) {
            for (engine::JsonValue& team : member(battle, side).mutableItems()) {
                for (engine::JsonValue& m : member(team, "members").mutableItems()) {
                    const int64_t id = m.get("objectid")->asInt();
                    engine::JsonValue& attrs = member(m, "effect_attrs");
                    if (id == BOLT_CASTER || id == GOBLIN_KING) {
                        attrs.set(speedKey, id == BOLT_CASTER ? 500 : -500);
                    }
                    if (patient.count(id)) {
                        attrs.set(intervalKey, 1000000);
                    }
                }
            }
        }
    });
}

class BattleWorldClipsTest : public BattleWorldDisplayTest {
protected:
    // The frames of one battle step a clip runs at its pace.
    static int clipFrames(const ClipSeen& c) {
        return static_cast<int>(std::lround(c.length / c.speed * 1000.0 / BATTLE_STEP_MS));
    }
    struct Pair {
        std::string first;
        std::string then;
    };
    // In the paced battle's first wave (the end of a wave and of the battle play what they play at
    // once), until every pair is seen: each `first` directly followed by its `then` ran its whole
    // length at its pace, so what follows showed as it ended, not before nor later. (A first cut
    // short by an action that replaces it, as a unit's next attack does, is no such pair.)
    void expectContinuations(const std::vector<Pair>& pairs, const std::set<int64_t>& patient) {
        fight({}, pacedBattle(patient));
        if (HasFatalFailure()) {
            return;
        }
        watch = std::make_unique<ModelWatch>(*flow);
        auto allSeen = [&] {
            return std::all_of(pairs.begin(), pairs.end(),
                               [&](const Pair& p) { return !watch->followed(p.first, p.then).empty(); });
        };
        playBattle([&] {
            if (flow->p_BattleCore->Statu() != BattleCoreEnums::BattleStatu::BATTLE) {
                return true;
            }
            watch->look();
            return allSeen();
        });
        for (const Pair& p : pairs) {
            const auto seen = watch->followed(p.first, p.then);
            EXPECT_FALSE(seen.empty()) << p.first << " then " << p.then;
            for (const auto& [id, clip] : seen) {
                const ModelSeen& model = watch->seen().at(id);
                float pace = 1.0f;
                if (p.first == "attack" || p.first.starts_with("skill_")) {
                    pace = model.windUpPace;
                } else if (p.first.starts_with("castfin_")) {
                    pace = model.finishPace;
                }
                EXPECT_FLOAT_EQ(clip.speed, pace) << p.first << " of unit " << id;
                EXPECT_NEAR(clip.frames, clipFrames(clip), 2) << p.first << " then " << p.then << " on unit " << id;
            }
        }
    }
    std::unique_ptr<ModelWatch> watch;
};

// Attacks, wind-ups, the Arrow Rain's finish and hurts give way to the idle as they end; the quick
// and the slow unit each attack at their own pace. The Goblin King and a hero wait after their
// first attack, so the king's cast finish and the hero's hurts play out.
TEST_F(BattleWorldClipsTest, AttacksWindUpsCastFinishesAndHurtsRunTheirLengthBeforeTheIdle) {
    expectContinuations(
        {{"attack", "idle_01"}, {"skill_02", "idle_01"}, {"castfin_01", "idle_01"}, {"hurt_01", "idle_01"}},
        {103, GOBLIN_KING});
    if (!watch) {
        return;
    }
    // Quick and slow: the paces their attack speed gives their wind-ups, each seen in a whole attack.
    for (const auto& [id, pace] :
         {std::pair{BOLT_CASTER, 1000.0f / 800.0f}, std::pair{GOBLIN_KING, 1000.0f / 1250.0f}}) {
        EXPECT_FLOAT_EQ(watch->seen().at(id).windUpPace, pace) << "unit " << id;
        const auto attacks = watch->followed("attack", "idle_01");
        EXPECT_TRUE(std::any_of(attacks.begin(), attacks.end(), [&](const auto& a) { return a.first == id; }))
            << "unit " << id << " showed no whole attack";
    }
}

// The Sheep Curse knocks its target down: the crash gives way to the hang, and the standing up
// when the knock-down ends to the idle.
TEST_F(BattleWorldClipsTest, AKnockDownsCrashRunsItsLengthBeforeTheHangAndItsStandingUpBeforeTheIdle) {
    feedShippedWith("effect_proto", {{"301", R"({"type_1": 24, "args_1": []})"}});
    // Everybody waits after a first attack, so the unit knocked down stands up to its idle unhurt.
    expectContinuations({{"crash", "hang"}, {"standup", "idle_01"}},
                        {BOLT_CASTER, 102, 103, 105, 201, 202, GOBLIN_KING});
}

// The Sheep Curse's wind-up asks for a slide whose row gives too few times: the model cannot slide,
// so the wind-up shows at once and the idle after it, not once the wait for the slide runs out.
TEST_F(BattleWorldClipsTest, AWindUpWhoseSlideCannotRunIsHeldByNothing) {
    feedShippedWith("special_skill_action_proto",
                    {{"3", R"({"type": 2, "postype": 1, "action_params": [100], "offset": -0.5})"}});
    auto skills = engine::parseJson(readText(kt::testing::contentDir() + "/GameData/active_skill_proto.bytes"));
    ASSERT_TRUE(skills && skills->get("302"));
    engine::JsonValue curse = *skills->get("302");
    curse.set("sing_special_action", 3);
    feedShippedWith("active_skill_proto", {{"302", engine::toJsonText(curse)}});
    expectContinuations({{"skill_01", "idle_01"}}, {});
}

// A dead unit's model shows its "dead" to the end, then loses its shadow and fades, and leaves the world once its fade
// has played, though the battle is done with the unit before.
TEST_F(BattleWorldClipsTest, ADeadUnitsModelFadesAfterItsDeathAndStaysForTheFade) {
    fight();
    ModelWatch deaths(*flow);
    auto fadedAndGone = [&] {
        return std::any_of(deaths.seen().begin(), deaths.seen().end(),
                           [](const auto& s) { return s.second.fadeFrame >= 0 && s.second.goneFrame >= 0; });
    };
    ASSERT_TRUE(playBattle([&] {
        deaths.look();
        return fadedAndGone() || flow->m_statu != Statu::FIGHTING;
    }));
    int checked = 0;
    for (const auto& [id, seen] : deaths.seen()) {
        if (seen.fadeFrame < 0 || seen.goneFrame < 0) {
            continue;
        }
        ++checked;
        ASSERT_FALSE(seen.clips.empty());
        const ClipSeen& dead = seen.clips.back();
        ASSERT_EQ(dead.name, "dead") << "unit " << id;
        // The fade came on as "dead" ended, and the shadow went with it.
        EXPECT_NEAR(dead.framesToFade, clipFrames(dead), 2) << "unit " << id;
        EXPECT_EQ(seen.shadowOffFrame, seen.fadeFrame) << "unit " << id;
        // The model stayed for the 2 s of the fade, and not much longer.
        const int fadeFrames = seen.goneFrame - seen.fadeFrame;
        const int fadeLength = static_cast<int>(2000 / BATTLE_STEP_MS);
        EXPECT_GE(fadeFrames, fadeLength - 1) << "unit " << id;
        EXPECT_LE(fadeFrames, fadeLength + 3) << "unit " << id;
    }
    EXPECT_GT(checked, 0);
}

// However long the package's clips run, the shown battle takes the course of the same battle
// nobody watches; and once it is over, the log tells in one line what its display showed.
TEST_F(BattleWorldDisplayTest, AShownBattleTakesTheCourseOfOneNobodyWatchesAndTellsWhatItShowed) {
    fight();
    ASSERT_TRUE(playBattle([&] { return flow->m_statu == Statu::ENDSHOW; }, 120000));
    auto headless = runHeadlessBattle(contentTables(), contentLayouts(), fixtureText("battle_display.json"), true);
    ASSERT_TRUE(headless) << headless.error().describe();
    EXPECT_EQ(flow->digest().hex(), headless->digest);
    EXPECT_EQ(flow->digest().steps(), headless->steps);

    const size_t from = logText().size();
    flow->cleanBattle();
    const std::string log = logText().substr(from);
    const std::string head = "battle display: showed ";
    const size_t at = log.find(head);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(head, at + 1), std::string::npos) << "one line a battle";
    const size_t lineStart = log.rfind('\n', at);
    const std::string line = log.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                        log.find('\n', at) - (lineStart == std::string::npos ? 0 : lineStart + 1));
    EXPECT_NE(line.find("[INFO]"), std::string::npos) << line;
    size_t numbers = 0, objects = 0, effects = 0, tints = 0, avatars = 0, sounds = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at + head.size(),
                          "%zu numbers, %zu spell objects, %zu effects, %zu tints, %zu avatars, %zu sounds", &numbers,
                          &objects, &effects, &tints, &avatars, &sounds),
              6)
        << line;
    EXPECT_GT(numbers, 0u);
    EXPECT_GT(objects, 0u);
    EXPECT_GT(effects, 0u);
    EXPECT_GT(tints, 0u);
    EXPECT_GT(avatars, 0u);
    EXPECT_GT(sounds, 0u);
}

} // namespace
} // namespace kt::testing
