#pragma once
// The commands of scenario operation codes and the action class of each.
#include "battle/flow/scenario/ScenarioManager.h"

#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

namespace engine {
class Camera;
class Transform;
} // namespace engine
class ActionController;

enum class ScenarioCommand : int32_t {
    TEAM_MOVE = 0,
    CAMERA_MOVE = 1,
    ACTION = 2,
    CAMERA_SHAKE = 3,
    PLAY_WORLD_FX = 4,
    PLAY_FX = 5,
    CREATURE_MOVE = 6,
    DIALOG = 7,
    CREATE = 8,
    DESTROY = 9,
    BATTLE = 10,
    SKILL = 11,
    TEAM_ACTION = 12,
    CREATURE_CTL = 13,
    WAIT = 14,
    PLAY_AUDIO = 15,
    BOSS_COME = 16,
};

// The command of a name in the fixed command table; none for any other name.
std::optional<ScenarioCommand> scenarioCommandOf(std::string_view name);

// TEAM_MOVE(time ms, team, point, needAction): the team walks so that its leader (position 5) reaches the point,
// keeping the formation; at once with time 0 (or a negative time, which could never arrive).
class SATeamMove final : public BaseSA {
public:
    SATeamMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    void onUpdateFinish(int32_t frameTime) override;

private:
    void moveTeam(engine::Vector3 by, bool idle);

    int32_t time;
    int32_t curTime = 0;
    int32_t teamIndex;
    int32_t needAction;
    engine::Vector3 position;
    engine::Vector3 startPos;
    engine::Vector3 moveDir;
    float speed = 0.0f;
    BattleUnitPtr m_leader;
};

// CAMERA_MOVE(duration ms, point): moves and turns the world camera to the point, the short way round on every axis; a
// jump with duration 0 or less.
class SACameraMove final : public BaseSA {
public:
    SACameraMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    void onUpdateFinish(int32_t frameTime) override;
    // An angle brought into [0, 360).
    static float wrap360(float angle);
    // Per axis, the target angles moved by 360 where that makes the turn from `from` shorter.
    static engine::Vector3 shortTurnTarget(engine::Vector3 from, engine::Vector3 to);

private:
    int32_t m_duration;
    engine::Ref<engine::Transform> wantPos;
    engine::Vector3 m_startPos;
    engine::Vector3 m_startEulerAngle;
    engine::Vector3 m_wantEulerAngle;
    engine::Ref<engine::Camera> m_camera;
    int32_t m_curTime = 0;
};

// ACTION(creature, animation, type): the creature's model plays the animation; with type 0 the action lasts until it
// ends and the model then idles.
class SACreatureAction final : public BaseSA {
public:
    SACreatureAction(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
    std::string action;
    int32_t type;
    engine::Ref<ActionController> contorller;
};

// CAMERA_SHAKE(type, time ms, interval, range per mille, random, blur).
class SACameraShake final : public BaseSA {
public:
    SACameraShake(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    void onUpdateFinish(int32_t frameTime) override;

private:
    int32_t type;
    int32_t time;
    int32_t interval;
    int32_t range;
    int32_t runTime = 0;
    int32_t isradom;
    int32_t needBurl;
};

// PLAY_WORLD_FX(effect, point, scale per mille).
class SAWorldFX final : public BaseSA {
public:
    SAWorldFX(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t fxId;
    engine::Ref<engine::Transform> point;
    int32_t sacle;
};

// PLAY_FX(creature, effect, scale per mille).
class SACreatureFX final : public BaseSA {
public:
    SACreatureFX(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
    int32_t fxId;
    int32_t sacle;
};

// CREATURE_MOVE(creature, time ms, point): one creature's model walks to the point; at once with time 0 or less.
class SACreatureMove final : public BaseSA {
public:
    SACreatureMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    void onUpdateFinish(int32_t frameTime) override;

private:
    void place(engine::Vector3 at);

    int32_t creatureId;
    int32_t time;
    int32_t curTime = 0;
    engine::Vector3 point;
    engine::Vector3 startPoint;
    ScenarioModelPtr p_Model;
};

// DIALOG(arg): the tutorial's scenario dialogue; the action lasts until it was read.
class SAGuide final : public BaseSA {
public:
    static constexpr int32_t GUIDE_TRIGGER_SCENARIO = 6;
    SAGuide(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t guildArg;
};

// CREATE(creature, model, point): a model from the model cache, placed on the point once built and kept under the
// creature id.
class SACreatureCreate final : public BaseSA {
public:
    SACreatureCreate(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    ~SACreatureCreate() override;
    void Start() override;

private:
    void onBuilt(bool built);

    int32_t modelId;
    int32_t creatureId;
    engine::Ref<engine::Transform> point;
    ScenarioModelPtr m_model;
    bool m_done = false;
};

// DESTROY(creature): the model made by CREATE goes back to the model cache.
class SACreatureDestroy final : public BaseSA {
public:
    SACreatureDestroy(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
};

// BATTLE(id): 1 the battle under script control, 2 back to the units, 3 the hidden units return.
class SABattleCtl final : public BaseSA {
public:
    SABattleCtl(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t id;
};

// SKILL(creature, skill): the unit casts the skill next, past its cool-down and use count.
class SACreatureSkill final : public BaseSA {
public:
    SACreatureSkill(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
    int32_t skillId;
};

// TEAM_ACTION(team, animation, type): every unit of the team plays the animation; with type 0 the action finishes when
// the first ends, and every later end restarts its wait.
class SATeamAction final : public BaseSA {
public:
    SATeamAction(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    int32_t endedCount() const { return num; }

private:
    int32_t teamIndex;
    std::string action;
    int32_t type;
    int32_t num = 0;
};

// CREATURE_CTL(creature, id): the unit is under script control when id is 1, else not.
class SACreatureCtl final : public BaseSA {
public:
    SACreatureCtl(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
    int32_t id;
};

// PLAY_AUDIO(creature, sound): the unit's world object plays the sound once.
class SASound final : public BaseSA {
public:
    SASound(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;

private:
    int32_t creatureId;
    std::string sound;
};

// BOSS_COME(duration ms): the boss announcement shows for the duration; nothing with 0 or less.
class SABossApperaTip final : public BaseSA {
public:
    SABossApperaTip(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args);
    void Start() override;
    void onUpdateFinish(int32_t frameTime) override;

private:
    int32_t m_duration;
    int32_t m_curTime = 0;
};

// Constructs the command's action, reading its arguments (a bad one marks `args` failed).
std::unique_ptr<BaseSA> makeScenarioAction(ScenarioCommand command, ScenarioManager& runner,
                                           const Proto::scenario_protoItem& row, ScenarioArgs& args);

} // namespace kt
