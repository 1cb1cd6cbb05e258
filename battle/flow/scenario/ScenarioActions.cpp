/*
 * Carries out the commands of a battle's scripted scenes, one action class for each kind of
 * command. A constructor reads the row's arguments, Start does the work or begins it, and for
 * actions that take time onUpdateFinish adds up the frame times until the end is reached. An
 * action tells the runner it is over with setFininsh, so each path, including the failing ones,
 * has to arrive there or the script would wait. Command names become enum values through a table,
 * and a factory turns those into actions. Callbacks that may arrive late are guarded against an
 * action that is already gone.
 */
#include "battle/flow/scenario/ScenarioActions.h"

#include "battle/core/BattleCore.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "core/Args.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "tables/resource_model.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/EffectManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"

#include <array>
#include <cmath>
#include <utility>

namespace kt {

namespace {

// The size is written out: one entry too many does not compile, while one too few leaves an entry
// with an empty name that an empty command would match. A new command needs a line here and a case
// in makeScenarioAction.
constexpr std::array<std::pair<std::string_view, ScenarioCommand>, 17> kCommands{{
    {"TEAM_MOVE", ScenarioCommand::TEAM_MOVE},
    {"CAMERA_MOVE", ScenarioCommand::CAMERA_MOVE},
    {"ACTION", ScenarioCommand::ACTION},
    {"CAMERA_SHAKE", ScenarioCommand::CAMERA_SHAKE},
    {"PLAY_WORLD_FX", ScenarioCommand::PLAY_WORLD_FX},
    {"PLAY_FX", ScenarioCommand::PLAY_FX},
    {"CREATURE_MOVE", ScenarioCommand::CREATURE_MOVE},
    {"DIALOG", ScenarioCommand::DIALOG},
    {"CREATE", ScenarioCommand::CREATE},
    {"DESTROY", ScenarioCommand::DESTROY},
    {"BATTLE", ScenarioCommand::BATTLE},
    {"SKILL", ScenarioCommand::SKILL},
    {"TEAM_ACTION", ScenarioCommand::TEAM_ACTION},
    {"CREATURE_CTL", ScenarioCommand::CREATURE_CTL},
    {"WAIT", ScenarioCommand::WAIT},
    {"PLAY_AUDIO", ScenarioCommand::PLAY_AUDIO},
    {"BOSS_COME", ScenarioCommand::BOSS_COME},
}};

const std::string kRun(ActionNameDefine::ACTION_MOVE);
const std::string kIdle(ActionNameDefine::ACTION_IDLE);

// Without a point the fallback is used, which is the origin unless the caller passes another
// position.
engine::Vector3 pointPosition(const engine::Ref<engine::Transform>& t, engine::Vector3 fallback = {}) {
    return t ? t->position() : fallback;
}

engine::Vector3 pointEuler(const engine::Ref<engine::Transform>& t) {
    return t ? t->eulerAngles() : engine::Vector3{};
}

void updateHeads() {
    World::WorldHooks::call("creature name plates", &World::WorldServices::updateHeads);
}

// Only writes the log line. The caller still has to finish the action itself.
void missing(const BaseSA& a, std::string_view what, int32_t id) {
    LoggerHelper::ErrorF("scenario action {}: no {} {}; it finishes at once", std::string_view(a.data().id), what, id);
}

} // namespace

// Compares the whole name, case included. An unknown name gives nullopt, so the caller can tell it
// from a real command.
std::optional<ScenarioCommand> scenarioCommandOf(std::string_view name) {
    for (const auto& [n, c] : kCommands) {
        if (n == name) {
            return c;
        }
    }
    return std::nullopt;
}

// TEAM_MOVE

SATeamMove::SATeamMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), time(args.number(1)), teamIndex(args.number(2)), needAction(0) {
    position = pointPosition(args.point(3));
    needAction = args.number(4);
    // The unit in position 5 stands for the whole team: way, direction and speed are measured from
    // it alone.
    m_leader = core().getCreatureInPos(teamIndex, 5);
    if (m_leader && m_leader->p_creature) {
        startPos = m_leader->p_creature->getLocation();
        moveDir = (position - startPos).normalized();
        // Guards the division. A way of 10 in a time of 2000 gives a speed of 0.005, so a frame of
        // 100 moves the team by 0.5.
        if (time > 0) {
            speed = engine::Vector3::Distance(position, startPos) / static_cast<float>(time);
        }
    }
}

// Takes an offset and not a destination. Every member moves by the same amount, so the team keeps
// its formation around the leader.
void SATeamMove::moveTeam(engine::Vector3 by, bool idle) {
    core().teamMembersForeach(
        [&](BattleBaseController& unit) {
            if (!unit.p_creature) {
                return;
            }
            // Shown and logic position together, so the fight starts where the walk ended; the display moves the name
            // plate with it.
            unit.p_creature->setPositionAcc(by);
            if (idle) {
                ScenarioHooks::call("unit animations", &ScenarioHost::unitAction, unit, kIdle, nullptr);
            }
        },
        teamIndex);
}

void SATeamMove::Start() {
    if (!m_leader || !m_leader->p_creature) {
        missing(*this, "leader in team", teamIndex);
        setFininsh();
        return;
    }
    // Without a duration the team jumps the whole way at once. It has to end here, because speed
    // was not worked out for this case.
    if (time <= 0) {
        moveTeam(position - startPos, false);
        core().updateTeamTrans(teamIndex);
        setFininsh();
        return;
    }
    // Only needAction 1 starts the run animation, and the same value makes the last step in
    // onUpdateFinish set the units back to idle.
    if (needAction == 1) {
        core().teamMembersForeach(
            [&](BattleBaseController& unit) {
                ScenarioHooks::call("unit animations", &ScenarioHost::unitAction, unit, kRun, nullptr);
            },
            teamIndex);
    }
}

void SATeamMove::onUpdateFinish(int32_t frameTime) {
    curTime += frameTime;
    const float step = static_cast<float>(frameTime) * speed;
    const float remaining = engine::Vector3::Distance(position, m_leader->p_creature->getLocation());
    // The last step covers just what is left, so the team does not overshoot: with 0.3 to go and a
    // step of 0.5 it moves 0.3. A leader already at the target finishes in the first frame.
    if (remaining <= step) {
        moveTeam(moveDir * remaining, needAction == 1);
        core().updateTeamTrans(teamIndex);
        setFininsh();
    } else {
        moveTeam(moveDir * step, false);
    }
}

// CAMERA_MOVE

float SACameraMove::wrap360(float angle) {
    // Brings an angle into one turn from 0 up to 360: -30 gives -30 + 360 = 330, 725 gives 725 -
    // 720 = 5, and 360 gives 0.
    return angle - std::floor(angle / 360.0f) * 360.0f;
}

// Moves the target by a full turn where needed, so that blending takes the shorter way round. From
// 350 to 10 the target becomes 370, a turn of 20 and not of 340; from 10 to 350 it becomes -10.
// The result may lie outside 0 to 360. Both inputs must be wrapped first, since only one turn is
// corrected.
engine::Vector3 SACameraMove::shortTurnTarget(engine::Vector3 from, engine::Vector3 to) {
    auto axis = [](float f, float t) {
        if (t - f > 180.0f) {
            return t - 360.0f;
        }
        if (t - f < -180.0f) {
            return t + 360.0f;
        }
        return t;
    };
    return {axis(from.x, to.x), axis(from.y, to.y), axis(from.z, to.z)};
}

SACameraMove::SACameraMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), m_duration(args.number(1)), wantPos(args.point(2)) {
    m_camera = Global::use<CameraManager>().GetWorldCamera();
    if (engine::Camera* cam = m_camera.get()) {
        // The starting pose is taken when the action is constructed, not in Start, so a camera
        // moved in between would jump back on the first frame.
        m_startPos = cam->transform()->position();
        const engine::Vector3 e = cam->transform()->eulerAngles();
        m_startEulerAngle = {wrap360(e.x), wrap360(e.y), wrap360(e.z)};
        const engine::Vector3 w = pointEuler(wantPos);
        m_wantEulerAngle = shortTurnTarget(m_startEulerAngle, {wrap360(w.x), wrap360(w.y), wrap360(w.z)});
    }
}

void SACameraMove::Start() {
    engine::Camera* cam = m_camera.get();
    if (!cam || !wantPos) {
        LoggerHelper::ErrorF("scenario action {}: no world camera or point to move "
                             "it to; it finishes at once",
                             std::string_view(data().id));
        setFininsh();
        return;
    }
    // A duration of 0 puts the camera straight on the point. It also keeps onUpdateFinish from
    // dividing by zero.
    if (m_duration <= 0) {
        cam->transform()->setPosition(wantPos->position());
        cam->transform()->setEulerAngles(wantPos->eulerAngles());
        updateHeads();
        setFininsh();
        return;
    }
    m_curTime = 0;
}

void SACameraMove::onUpdateFinish(int32_t frameTime) {
    engine::Camera* cam = m_camera.get();
    // Checked again each frame, because the camera or the point may disappear while the move is
    // running.
    if (!cam || !wantPos) {
        setFininsh();
        return;
    }
    m_curTime += frameTime;
    // The rate can pass 1 on the last frame: with a duration of 1000 and frames of 400 it runs
    // 0.4, 0.8, 1.2. The final pose therefore depends on how Lerp treats rates above 1.
    const float rate = static_cast<float>(m_curTime) / static_cast<float>(m_duration);
    // The position is read from the point each frame and so follows a point that moves, while the
    // angles aim at the target worked out in the constructor.
    cam->transform()->setPosition(engine::Vector3::Lerp(m_startPos, wantPos->position(), rate));
    cam->transform()->setEulerAngles(engine::Vector3::Lerp(m_startEulerAngle, m_wantEulerAngle, rate));
    updateHeads();
    if (m_curTime >= m_duration) {
        setFininsh();
    }
}

// ACTION

SACreatureAction::SACreatureAction(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), action(args.text(2)), type(args.number(3)) {}

// With type 0 the script waits for the animation to end and the creature then idles. With any
// other type the action finishes at once and the animation is left running.
void SACreatureAction::Start() {
    ScenarioModelPtr model = getCreature(creatureId);
    engine::GameObject* node = model ? model->p_ModelNode() : nullptr;
    if (!node) {
        missing(*this, "model for creature", creatureId);
        setFininsh();
        return;
    }
    ActionController* c = node->findComponent<ActionController>();
    // A model without a controller gets one, tied to its animator. Later actions on the same model
    // find it and do not add a second.
    if (!c) {
        c = node->AddComponent<ActionController>();
        c->init(model->p_animator.get(), nullptr);
    }
    contorller = c;
    if (type != 0) {
        c->setAction(action, nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
        setFininsh();
        return;
    }
    // The end of the animation may come after this action has been destroyed, and whileAlive then
    // drops the callback.
    c->setAction(action,
                 whileAlive(this,
                            [this](const std::string&) {
                                // Looked up again through the reference, since the model and its
                                // controller may be gone by the time the animation ends. The
                                // action finishes either way.
                                if (ActionController* ctl = contorller.get()) {
                                    ctl->setAction(kIdle, nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
                                }
                                setFininsh();
                            }),
                 1.0f, false, ActionController::NO_DURATION, 1.0f);
}

// CAMERA_SHAKE

SACameraShake::SACameraShake(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), type(args.number(1)), time(args.number(2)), interval(args.number(3)), range(args.number(4)),
      isradom(args.number(5)), needBurl(args.number(6)) {}

void SACameraShake::Start() {
    runTime = 0;
    // The range is given in thousandths, so 250 becomes 0.25. The two flags count as set only when
    // they are exactly 1.
    Global::use<CameraManager>().ShakeScreen(type, time, static_cast<float>(range) / 1000.0f, interval, isradom == 1,
                                             needBurl == 1);
}

void SACameraShake::onUpdateFinish(int32_t frameTime) {
    runTime += frameTime;
    // Stops only once the time has been passed, not when it is reached: with a time of 500 and
    // frames of 100, the sixth frame ends the shake.
    if (runTime > time) {
        Global::use<CameraManager>().StopShakeScreen();
        setFininsh();
    }
}

// PLAY_WORLD_FX

SAWorldFX::SAWorldFX(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), fxId(args.number(1)), point(args.point(2)), sacle(args.number(3)) {}

// The script does not wait for the effect to play out. Without a point, or when no effect could be
// made, nothing is shown and the action still finishes. The scale is in thousandths: 1500 plays at
// 1.5.
void SAWorldFX::Start() {
    if (point) {
        if (auto fx = Global::use<EffectManager>().createWorldEffect(fxId, point->position(), point->eulerAngles(),
                                                                     false, nullptr)) {
            fx->play(nullptr, static_cast<float>(sacle) / 1000.0f, 1.0f);
        }
    }
    setFininsh();
}

// PLAY_FX

SACreatureFX::SACreatureFX(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), fxId(args.number(2)), sacle(args.number(3)) {}

void SACreatureFX::Start() {
    if (ScenarioModelPtr model = getCreature(creatureId)) {
        // The effect is made on the creature's model and left to play, while the action ends below
        // in the same call.
        if (auto fx = Global::use<EffectManager>().createEffectByModel(fxId, model.get(), false)) {
            fx->play(nullptr, static_cast<float>(sacle) / 1000.0f, 1.0f);
        }
    } else {
        missing(*this, "model for creature", creatureId);
    }
    setFininsh();
}

// CREATURE_MOVE

SACreatureMove::SACreatureMove(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), time(args.number(2)) {
    point = pointPosition(args.point(3));
}

// Refreshes the name plates even when there is no model node to move.
void SACreatureMove::place(engine::Vector3 at) {
    if (engine::GameObject* node = p_Model ? p_Model->p_ModelNode() : nullptr) {
        node->transform()->setPosition(at);
    }
    updateHeads();
}

void SACreatureMove::Start() {
    p_Model = getCreature(creatureId);
    engine::GameObject* node = p_Model ? p_Model->p_ModelNode() : nullptr;
    if (!node) {
        missing(*this, "model for creature", creatureId);
        setFininsh();
        return;
    }
    startPoint = node->transform()->position();
    // With no time to walk, the creature is placed without turning or running. This also keeps a
    // zero time out of the division in onUpdateFinish.
    if (time <= 0) {
        place(point);
        setFininsh();
        return;
    }
    // Only the y angle is turned towards the target, so the model keeps its other two angles.
    engine::Vector3 e = node->transform()->eulerAngles();
    e.y = UtilsGame::caclLookAtAngleY(startPoint, point);
    node->transform()->setEulerAngles(e);
    p_Model->simplePlayAction(kRun, false, 1.0f);
}

void SACreatureMove::onUpdateFinish(int32_t frameTime) {
    curTime += frameTime;
    place(engine::Vector3::Lerp(startPoint, point, static_cast<float>(curTime) / static_cast<float>(time)));
    // The comparison is strict: with a time of 1000 and frames of 500, the creature reaches the
    // point on the second frame but idles and finishes on the third.
    if (curTime > time) {
        if (p_Model) {
            p_Model->simplePlayAction(kIdle, false, 1.0f);
        }
        setFininsh();
    }
}

// DIALOG

SAGuide::SAGuide(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), guildArg(args.number(1)) {}

void SAGuide::Start() {
    // Without this hook nobody would call back to end the dialogue, and the script would wait here
    // for good.
    if (!ScenarioHooks::has(&ScenarioHost::triggerGuide)) {
        LoggerHelper::WarningF("scenario action {}: the tutorial's dialogue is not "
                               "available; it finishes at once",
                               std::string_view(data().id));
        setFininsh();
        return;
    }
    // The action stays open until the dialogue calls back. If the action is gone by then, the
    // callback does nothing.
    ScenarioHooks::call("tutorial dialogues", &ScenarioHost::triggerGuide, guildArg,
                        whileAlive(this, [this] { setFininsh(); }));
}

// CREATE

SACreatureCreate::SACreatureCreate(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), modelId(0), creatureId(args.number(1)) {
    modelId = args.number(2);
    point = args.point(3);
}

// m_done marks who looks after the model. Until it is set, this action must release the model;
// afterwards the model has been handed to the runner or released already, and a second release
// here would be wrong.
SACreatureCreate::~SACreatureCreate() {
    // A model still being built when the battle goes is given back, not left behind.
    if (m_model && !m_done) {
        Global::use<ModelCacheManager>().release(m_model);
    }
}

// The model is made in two stages: the object comes at once from the cache or new, and its build
// ends later in onBuilt. The action stays open in between.
void SACreatureCreate::Start() {
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        LoggerHelper::ErrorF("scenario action {}: model {} could not be made; it finishes at once",
                             std::string_view(data().id), modelId);
        m_done = true;
        setFininsh();
        return;
    }
    // A model that cannot be built ends the wait too: the script goes on without it.
    m_model->asyncCreateModel(whileAlive(this, [this](bool built) { onBuilt(built); }));
}

// Only the first result counts. A repeated call would otherwise hand over or release the model
// twice.
void SACreatureCreate::onBuilt(bool built) {
    if (m_done) {
        return;
    }
    m_done = true;
    if (!built) {
        LoggerHelper::ErrorF("scenario action {}: model {} could not be built; it "
                             "finishes without it",
                             std::string_view(data().id), modelId);
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
        setFininsh();
        return;
    }
    if (engine::GameObject* node = m_model->p_ModelNode()) {
        // Without a point the model keeps the position and angles it was built with.
        node->transform()->setPosition(pointPosition(point, node->transform()->position()));
        if (point) {
            node->transform()->setEulerAngles(point->eulerAngles());
        }
    }
    // From here on the runner holds the model under creatureId, the number a later DESTROY uses to
    // remove it.
    runner().setScenarioCreature(creatureId, m_model);
    setFininsh();
}

// DESTROY

SACreatureDestroy::SACreatureDestroy(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)) {}

void SACreatureDestroy::Start() {
    runner().removeScenarioCreature(creatureId);
    setFininsh();
}

// BATTLE

SABattleCtl::SABattleCtl(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), id(args.number(1)) {}

// 1 puts the battle under the scenario's control, 2 gives it back, and 3 shows the scenario's
// hidden units. Any other id changes nothing, and the script goes on.
void SABattleCtl::Start() {
    switch (id) {
    case 1:
        core().IsScenarioControl = true;
        break;
    case 2:
        core().IsScenarioControl = false;
        break;
    case 3:
        ScenarioHooks::call("the scenario's hidden units", &ScenarioHost::scenarioShow);
        break;
    default:
        break;
    }
    setFininsh();
}

// SKILL

SACreatureSkill::SACreatureSkill(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), skillId(args.number(2)) {}

// The skill is started at once and not waited for, so a script that wants to see its end needs a
// WAIT after it.
void SACreatureSkill::Start() {
    if (BattleUnitPtr unit = getBattleCreature(creatureId)) {
        unit->manualcast_immediately(skillId, false, true);
    } else {
        missing(*this, "battle unit", creatureId);
    }
    setFininsh();
}

// TEAM_ACTION

SATeamAction::SATeamAction(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), teamIndex(args.number(1)), action(args.text(2)), type(args.number(3)) {}

// With type 0 the action waits, and the first unit to end its animation finishes it. With any
// other type it finishes as soon as the animations are started, and no unit is sent back to idle
// from here.
void SATeamAction::Start() {
    int32_t played = 0;
    core().teamMembersForeach(
        [&](BattleBaseController& unit) {
            std::function<void()> onEnd;
            if (type == 0) {
                // The unit idles after its animation even when the action is over by then.
                std::weak_ptr<BattleBaseController> weakUnit = unit.weak_from_this();
                // The callback owns neither the unit nor the action, so it keeps neither alive and
                // checks each one separately when the animation ends.
                onEnd = [weakUnit, self = engine::Ref<SATeamAction>(this)] {
                    if (BattleUnitPtr u = weakUnit.lock()) {
                        ScenarioHooks::call("unit animations", &ScenarioHost::unitAction, *u, kIdle, nullptr);
                    }
                    if (SATeamAction* a = self.get()) {
                        // Every unit that ends raises num and calls setFininsh again, so that call
                        // has to bear being repeated.
                        ++a->num;
                        a->setFininsh();
                    }
                };
            }
            ScenarioHooks::call("unit animations", &ScenarioHost::unitAction, unit, action, std::move(onEnd));
            ++played;
        },
        teamIndex);
    // With nobody to wait for, the action is done.
    if (type != 0 || played == 0) {
        setFininsh();
    }
}

// CREATURE_CTL

SACreatureCtl::SACreatureCtl(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), id(args.number(2)) {}

void SACreatureCtl::Start() {
    if (BattleUnitPtr unit = getBattleCreature(creatureId)) {
        // Sets the control flag of a single unit, where the BATTLE command sets it for the whole
        // battle. 1 turns it on and any other value turns it off.
        unit->IsScenarioControl = id == 1;
    } else {
        missing(*this, "battle unit", creatureId);
    }
    setFininsh();
}

// PLAY_AUDIO

SASound::SASound(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), creatureId(args.number(1)), sound(args.text(2)) {}

// The sound is played through the unit, so without the unit there is none. The action does not
// wait for it to end.
void SASound::Start() {
    if (BattleUnitPtr unit = getBattleCreature(creatureId)) {
        ScenarioHooks::call("unit sounds", &ScenarioHost::playUnitSound, *unit, sound);
    } else {
        missing(*this, "battle unit", creatureId);
    }
    setFininsh();
}

// BOSS_COME

SABossApperaTip::SABossApperaTip(ScenarioManager& runner, const Proto::scenario_protoItem& row, ScenarioArgs& args)
    : BaseSA(runner, row), m_duration(args.number(1)) {}

void SABossApperaTip::Start() {
    m_curTime = 0;
    // Leaves before the window is opened: with no duration there is nothing to show and nothing to
    // hide.
    if (m_duration <= 0) {
        setFininsh();
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::SCENARIOBOSS_WND_NAME, Args{});
}

void SABossApperaTip::onUpdateFinish(int32_t frameTime) {
    m_curTime += frameTime;
    // Hides the window in the first frame that reaches the duration: with 1000 and frames of 400
    // that is the third, at 1200.
    if (m_curTime >= m_duration) {
        Global::use<PopWindowManager>().hide(WndNameDefine::SCENARIOBOSS_WND_NAME, Args{});
        setFininsh();
    }
}

// The table of commands

std::unique_ptr<BaseSA> makeScenarioAction(ScenarioCommand command, ScenarioManager& runner,
                                           const Proto::scenario_protoItem& row, ScenarioArgs& args) {
    // The switch has no default, so a compiler that checks enum switches can point out a command
    // without a case.
    switch (command) {
    case ScenarioCommand::TEAM_MOVE:
        return std::make_unique<SATeamMove>(runner, row, args);
    case ScenarioCommand::CAMERA_MOVE:
        return std::make_unique<SACameraMove>(runner, row, args);
    case ScenarioCommand::ACTION:
        return std::make_unique<SACreatureAction>(runner, row, args);
    case ScenarioCommand::CAMERA_SHAKE:
        return std::make_unique<SACameraShake>(runner, row, args);
    case ScenarioCommand::PLAY_WORLD_FX:
        return std::make_unique<SAWorldFX>(runner, row, args);
    case ScenarioCommand::PLAY_FX:
        return std::make_unique<SACreatureFX>(runner, row, args);
    case ScenarioCommand::CREATURE_MOVE:
        return std::make_unique<SACreatureMove>(runner, row, args);
    case ScenarioCommand::DIALOG:
        return std::make_unique<SAGuide>(runner, row, args);
    case ScenarioCommand::CREATE:
        return std::make_unique<SACreatureCreate>(runner, row, args);
    case ScenarioCommand::DESTROY:
        return std::make_unique<SACreatureDestroy>(runner, row, args);
    case ScenarioCommand::BATTLE:
        return std::make_unique<SABattleCtl>(runner, row, args);
    case ScenarioCommand::SKILL:
        return std::make_unique<SACreatureSkill>(runner, row, args);
    case ScenarioCommand::TEAM_ACTION:
        return std::make_unique<SATeamAction>(runner, row, args);
    case ScenarioCommand::CREATURE_CTL:
        return std::make_unique<SACreatureCtl>(runner, row, args);
    case ScenarioCommand::WAIT:
        // Waiting needs no class of its own: the base action is used as it is, and args is not
        // read for it.
        return std::make_unique<BaseSA>(runner, row);
    case ScenarioCommand::PLAY_AUDIO:
        return std::make_unique<SASound>(runner, row, args);
    case ScenarioCommand::BOSS_COME:
        return std::make_unique<SABossApperaTip>(runner, row, args);
    }
    // Reached only by a value that is none of the commands above, so the caller has to be ready
    // for null.
    return nullptr;
}

} // namespace kt
