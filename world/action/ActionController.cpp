/*
 * Turns animator state updates into action finishes and drives two scripted skill moves on top of
 * them. setAction stores the name, callback and thresholds and starts the state; ActionActor then
 * reports the state's updates to onStateUpdate, which steps the running move and tests the
 * thresholds. Actions and moves are tied through m_specialAct: a new action or a pause cancels the
 * move held there, and a move's finish callback empties it before reporting. A move begins once
 * its node is captured and its target is given, in either order.
 */
#include "world/action/ActionController.h"

#include "core/log/LoggerHelper.h"
#include "defs/ActionNameDefine.h"
#include "defs/CreatureDefine.h"
#include "engine/Time.h"
#include "tables/RowLookup.h"
#include "tables/skill_action_speedup.h"
#include "ui/tween/EaseFuntion.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

using World::BaseModel;
namespace {

const std::string kSkill01 = fmt::format("skill_{:02d}", 1);

// Controllers may name the state behaviour as soon as any action code is linked in.
const bool kRegistered = [] {
    ActionActor::registerType();
    return true;
}();

float quadEaseOut(float t) {
    return EaseFuntion::QuadEaseOut(t, 0.0f, 1.0f, 1.0f);
}

// The slide reports its end through the clip's finish callback, so the move itself is given this
// empty one.
const std::function<void()>& noFinish() {
    static const std::function<void()> none = [] {};
    return none;
}

} // namespace

// ActionActor

void ActionActor::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                int32_t layerIndex) {
    engine::StateMachineBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    if (p_onStateMove) {
        // Called through a copy, because the call may end in setActionCall, which replaces
        // p_onStateMove while it would still be running.
        auto call = p_onStateMove;
        call(stateInfo);
    }
}

void ActionActor::registerType() {
    engine::StateMachineBehaviour::registerType<ActionActor>("ActionActor");
}

// ActionController

BaseModel* ActionController::ownerModel() const {
    // Null for a bare animator as well as for an owner without a model; callers then drive
    // m_animator directly.
    World::ActionOwner* owner = m_basego.get();
    return owner ? owner->actionModel() : nullptr;
}

void ActionController::init(engine::Animator* animator, World::ActionOwner* go) {
    (void)kRegistered;
    m_animator = animator;
    m_basego = go;
    setActionCall();
    // An action chosen earlier is taken up by the new animator. It restarts with default
    // thresholds and a null callback, so the finish stored for it before is dropped.
    if (!m_action.empty() && animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(m_action)) {
        setAction(m_action, nullptr, 1.0f, false, NO_DURATION, 1.0f);
    }
}

void ActionController::setActionCall() {
    engine::Animator* a = m_animator.get();
    if (!a) {
        return;
    }
    // The state behaviours belong to the animator and may outlive this controller, so each call
    // checks the reference before using it.
    engine::Ref<ActionController> self(this);
    for (ActionActor* actor : a->GetBehaviours<ActionActor>()) {
        actor->p_onStateMove = [self](const engine::AnimatorStateInfo& info) {
            if (ActionController* c = self.get()) {
                c->onStateUpdate(info);
            }
        };
    }
}

void ActionController::_OnEnable() {
    if (m_animator) {
        setActionCall();
    }
}

bool ActionController::hasAction(const std::string& action) const {
    return m_animator && m_animator->HasState(0, action);
}

bool ActionController::isAction(const std::string& action) const {
    // Asks what layer 0 plays now, not what m_action holds; the two can differ, for instance after
    // an action the animator lacks.
    return m_animator && m_animator->GetCurrentAnimatorStateInfo(0).IsName(action);
}

void ActionController::setAnimatorSpeed(float speed) {
    if (m_animator) {
        m_animator->setSpeed(speed);
    }
}

void ActionController::setAction(const std::string& action, FinCall onActionFin, float finTime, bool crossFade,
                                 float durationTime, float speed) {
    // Cancelling comes first so that a moved node is back in its place before the new action
    // plays. The thresholds below are set before the state starts, so its first update is already
    // measured against them.
    cancelSpecial();
    m_action = action;
    m_actionFinCall = std::move(onActionFin);
    m_endNormalLizedTime = finTime;
    m_durationTime = durationTime;
    m_runTime = 0.0f;
    if (hasAction(action)) {
        if (BaseModel* model = ownerModel()) {
            model->simplePlayAction(action, crossFade, speed);
        } else {
            if (World::androidVersionCode() > 26) {
                try {
                    m_animator->setSpeed(speed);
                } catch (...) {
                    // An animator that refuses the speed keeps its own.
                }
            }
            if (crossFade) {
                m_animator->CrossFade(action, 0.3f);
            } else {
                m_animator->Play(action);
            }
        }
        return;
    }
    // An action the animator lacks is reported before setAction returns, so callers must have
    // their own state ready beforehand. The copy keeps the callback alive if it calls setAction
    // itself.
    if (m_actionFinCall) {
        FinCall call = m_actionFinCall;
        call(action);
    }
}

void ActionController::pauseAction(bool isClear) {
    // Must precede the pause: stopping a dash enables the animator again, which would undo it.
    cancelSpecial();
    if (BaseModel* model = ownerModel()) {
        model->pauseAction();
    } else if (m_animator) {
        m_animator->setEnabled(false);
    }
    // Without clearing, the stored finish can still be called after resumeAction.
    if (isClear) {
        m_actionFinCall = nullptr;
    }
}

void ActionController::resumeAction() {
    if (BaseModel* model = ownerModel()) {
        model->resumeAction();
    } else if (m_animator) {
        m_animator->setEnabled(true);
    }
}

bool ActionController::isPauseAnimator() const {
    if (BaseModel* model = ownerModel()) {
        return model->isPauseAnimator();
    }
    // Having no animator counts as paused.
    return !m_animator || !m_animator->enabled();
}

void ActionController::cancelSpecial() {
    // The slot is emptied before the move is stopped, so nothing reached from stopAction finds it
    // still running. Passing false keeps the move's finish from being called: a cancelled move
    // does not report.
    if (BaseSpecialAnim* s = m_specialAct.get()) {
        m_specialAct.reset();
        s->stopAction(false);
    }
}

void ActionController::onStateUpdate(const engine::AnimatorStateInfo& stateInfo) {
    const bool current = stateInfo.IsName(m_action);
    // The move is stepped before the finish test. When the clip reaches 1.0 the slide first puts
    // its node back, and then the clip's finish below empties the slot and reports, all in the
    // same update.
    if (current && m_specialAct) {
        m_specialAct->ActorEventUpdate(stateInfo.normalizedTime);
    }
    // Run time counts only while the action's own state is the one reporting. With finTime 0.5 and
    // a duration of 2 seconds, a clip that passes 0.5 after 0.4 seconds still waits until
    // m_runTime reaches 2. A negative duration such as NO_DURATION skips the wait.
    if (m_durationTime > 0.0f && current) {
        m_runTime += static_cast<float>(engine::Time::deltaTime());
    }
    if (stateInfo.normalizedTime >= m_endNormalLizedTime && (m_durationTime < 0.0f || m_runTime >= m_durationTime) &&
        m_actionFinCall && stateInfo.IsName(m_action)) {
        // Copied because the callback often has reason to start the next action, which overwrites
        // m_actionFinCall during the call.
        FinCall call = m_actionFinCall;
        call(m_action);
    }
}

bool ActionController::setSpecialAction(int32_t specialactionId, engine::Vector3 wantPos, FinCall finCall, float time) {
    // The running move ends here even when the new one turns out not to be playable.
    cancelSpecial();
    const auto* row = Proto::findRow<Proto::special_skill_action_proto>(static_cast<int64_t>(specialactionId),
                                                                        "the special move is not played");
    if (!row) {
        return false;
    }
    // Every check comes before "skill_01" starts: a move that cannot run plays nothing, since a
    // clip whose move never starts would never reach `finCall`.
    engine::Ref<ActionController> self(this);
    if (row->type == static_cast<int32_t>(ActionNameDefine::SPECIAL_ACTION_TYPE::MoveToTarget)) {
        BaseModel* model = ownerModel();
        engine::GameObject* node = model ? model->p_Node() : nullptr;
        if (!node) {
            LoggerHelper::ErrorF("special move {}: the slide has no model node to move; it is not played",
                                 specialactionId);
            return false;
        }
        if (row->action_params.size() < 3) {
            LoggerHelper::ErrorF("special_skill_action_proto row {}: action_params needs three times, has {}",
                                 specialactionId, row->action_params.size());
            return false;
        }
        if (!hasAction(kSkill01)) {
            LoggerHelper::ErrorF("special move {}: the model has no \"{}\" for the slide to follow; it is not played",
                                 specialactionId, kSkill01);
            return false;
        }
        // The clip's callback is built before the move exists, so this shared holder is filled in
        // afterwards and lets the callback recognise its own move. setAction has to run before
        // m_specialAct is set, since it cancels whatever is there.
        auto slide = std::make_shared<engine::Ref<BaseSpecialAnim>>();
        setAction(
            kSkill01,
            [self, slide, finCall](const std::string&) {
                // The clip's finish is repeated on later updates. Emptying the slot makes the
                // first one the only one to report, and a move that was cancelled or replaced no
                // longer matches.
                ActionController* c = self.get();
                if (c && *slide && c->m_specialAct == *slide) {
                    c->m_specialAct.reset();
                    if (finCall) {
                        finCall("");
                    }
                }
            },
            1.0f, false, NO_DURATION, 1.0f);
        auto* move = node->AddComponent<SpecialAnimMoveToTarget>();
        *slide = engine::Ref<BaseSpecialAnim>(move);
        m_specialAct = move;
        // The row holds thousandths of the clip's normalised time: 200, 500 and 800 become 0.2,
        // 0.5 and 0.8. The `time` argument plays no part in the slide.
        move->startAction(wantPos, noFinish(), static_cast<float>(row->action_params[0]) / 1000.0f,
                          static_cast<float>(row->action_params[1]) / 1000.0f,
                          static_cast<float>(row->action_params[2]) / 1000.0f);
        return true;
    }
    if (row->type == static_cast<int32_t>(ActionNameDefine::SPECIAL_ACTION_TYPE::EllipseMove)) {
        // The dash runs on the animator's node; without "skill_01" it starts at once.
        if (!m_animator) {
            LoggerHelper::ErrorF("special move {}: the dash has no animator to run on; it is not played",
                                 specialactionId);
            return false;
        }
        setAction(
            kSkill01,
            [self, wantPos, finCall, time](const std::string&) {
                ActionController* c = self.get();
                engine::Animator* a = c ? c->m_animator.get() : nullptr;
                if (!a) {
                    return;
                }
                // Added on the animator's node because on waking the dash looks there for the
                // animator and for the root bone child it moves.
                auto* move = a->gameObject()->AddComponent<SpecialAnimEllipseMove>();
                engine::Ref<BaseSpecialAnim> mine(move);
                // Set before startAction, which can finish the dash at once when there is no root
                // bone. The finish below would not recognise its move if the slot were still
                // empty.
                c->m_specialAct = move;
                move->startAction(
                    wantPos,
                    [self, mine, finCall] {
                        ActionController* ctl = self.get();
                        if (ctl && mine && ctl->m_specialAct == mine) {
                            // Emptied before finCall, so that an action started from there does
                            // not cancel a move that is already over.
                            ctl->m_specialAct.reset();
                            if (finCall) {
                                finCall("");
                            }
                        }
                    },
                    time);
            },
            0.468f, false, NO_DURATION, 1.0f);
        return true;
    }
    LoggerHelper::ErrorF("special_skill_action_proto row {}: type {} is no special move; nothing is played",
                         specialactionId, row->type);
    return false;
}

// Special moves

void BaseSpecialAnim::captureNode(engine::GameObject* moved) {
    m_transform = moved;
    if (moved) {
        // The pose is kept in local terms, so the node returns to its place on the model even if
        // the model itself has moved meanwhile.
        m_backLocal = moved->transform()->localPosition();
        m_backEuler = moved->transform()->localEulerAngles();
    }
    m_animator = gameObject()->findComponent<engine::Animator>();
    ActionController* found = nullptr;
    // The search starts on this node and goes up, so the nearest controller wins.
    for (engine::GameObject* go = gameObject(); go && !found; go = go->parent()) {
        found = go->findComponent<ActionController>();
    }
    if (!found) {
        engine::GameObject* host = gameObject()->parent() ? gameObject()->parent() : gameObject();
        found = host->AddComponent<ActionController>();
        found->init(m_animator.get(), nullptr);
    }
    m_controller = found;
    // Must stay last: if the target came first this runs initMove at once, which needs the node
    // and animator found above.
    templateCame();
}

void BaseSpecialAnim::finishMove(bool selfStop) {
    // The component lives on until the end of the frame; this state keeps Update and
    // ActorEventUpdate from moving the node again after it is put back.
    Statu = STATU::NULL_;
    if (m_transform) {
        m_transform->transform()->setLocalPosition(m_backLocal);
        m_transform->transform()->setLocalEulerAngles(m_backEuler);
    }
    engine::Object::Destroy(this);
    if (selfStop && m_finCall) {
        // Moved out and cleared before the call, so the finish cannot run twice even if it leads
        // back here.
        auto call = std::move(m_finCall);
        m_finCall = nullptr;
        call();
    }
}

void SpecialAnimEllipseMove::startAction(engine::Vector3 wantPos, std::function<void()> FinCall, float time) {
    m_endPos = wantPos;
    m_finCall = std::move(FinCall);
    m_time = time;
    // Last for the same reason as in captureNode: with the node already captured, initMove runs
    // inside this call and reads the target stored above.
    dataCame();
}

void SpecialAnimEllipseMove::_Awake() {
    captureNode(gameObject()->findChildExact(CreatureDefine::BONE_ROOT_NAME));
}

void SpecialAnimEllipseMove::initMove() {
    if (!m_transform) {
        // Nothing to move: the dash is over as soon as it starts, so the skill goes on.
        LoggerHelper::ErrorF("ellipse move on {}: no {} child to move", gameObject()->name(),
                             CreatureDefine::BONE_ROOT_NAME);
        stopAction(true);
        return;
    }
    if (m_animator) {
        // The script moves the root bone itself from here on; a running animator could write its
        // own pose over it. stopAction enables it again.
        m_animator->setEnabled(false);
    }
    m_curTime = 0.0f;
    Statu = STATU::MOVE;
    m_rotationPart1 = m_transform->transform()->localEulerAngles();
    m_rotationPart2 = m_rotationPart1 + engine::Vector3(0.0f, 135.0f, 0.0f);
    m_rotationPart3 = m_rotationPart1 + engine::Vector3(0.0f, 225.0f, 0.0f);
    // The fourth angle is where the first turn stands when Update switches at 0.8 of the time:
    // (0.8 - 0.5) * 2 = 0.6. Starting the last turn there avoids a jump. From a start yaw of 0 the
    // turn runs from 135 towards 225, then from the fourth angle on to 360, the starting heading.
    m_rotationPart4 = engine::Vector3::Lerp(m_rotationPart2, m_rotationPart3, quadEaseOut(0.6f));
    m_startPos = m_transform->transform()->position();
    // The target takes the start's height, so the dash stays level.
    m_endPos.y = m_startPos.y;
    engine::Vector3 flat = m_endPos - m_startPos;
    flat.y = 0.0f;
    // For a target 6 units away the half axes are 3 along the line and 1 across it, around the
    // midpoint.
    m_R = flat.magnitude() / 2.0f;
    m_r = m_R / 3.0f;
    m_center = (m_startPos + m_endPos) * 0.5f;
}

void SpecialAnimEllipseMove::Update() {
    if (Statu != STATU::MOVE || !m_transform) {
        return;
    }
    // Tested before the time is added, so the step that passes the end is still drawn and the dash
    // finishes on the next update. With a time of 0 one step is drawn at u = 1.
    if (m_curTime > m_time) {
        stopAction(true);
        return;
    }
    m_curTime += static_cast<float>(engine::Time::deltaTime());
    const float u = m_time > 0.0f ? m_curTime / m_time : 1.0f;
    engine::Transform* t = m_transform->transform();
    // The way out is a straight line covered in half the time: at u = 0.25 the node is at the
    // midpoint, at 0.5 on the target.
    if (u <= 0.5f) {
        t->setPosition(engine::Vector3::Lerp(m_startPos, m_endPos, u * 2.0f));
        return;
    }
    if (u <= 0.8f) {
        t->setLocalEulerAngles(engine::Vector3::Lerp(m_rotationPart2, m_rotationPart3, quadEaseOut((u - 0.5f) * 2.0f)));
    } else {
        t->setLocalEulerAngles(engine::Vector3::Lerp(m_rotationPart4, m_rotationPart1 + engine::Vector3(0, 360.0f, 0),
                                                     quadEaseOut((u - 0.8f) * 5.0f)));
    }
    // The way back follows half the ellipse. At u = 0.5 theta is PI and the offset is +m_R, the
    // target, where the straight part ended; at 0.75 the node is beside the midpoint by m_r; at 1
    // the offset is -m_R, the start. The rotation q lays the ellipse's long axis along the line to
    // the target.
    const float theta = 2.0f * engine::Mathf::PI * u;
    engine::Quaternion q = engine::Quaternion::FromToRotation(engine::Vector3::right(), m_endPos - m_startPos);
    t->setPosition(m_center + q * engine::Vector3(-m_R * std::cos(theta), 0.0f, m_r * std::sin(theta)));
}

void SpecialAnimEllipseMove::stopAction(bool selfStop) {
    // The dash held the animation still; it runs on from here.
    if (m_animator) {
        m_animator->setEnabled(true);
    }
    finishMove(selfStop);
}

void SpecialAnimMoveToTarget::startAction(engine::Vector3 wantPos, std::function<void()> FinCall, float starttime,
                                          float targettime, float backtime) {
    m_endPos = wantPos;
    m_finCall = std::move(FinCall);
    m_starttime = starttime;
    m_targettime = targettime;
    m_backtime = backtime;
    dataCame();
}

void SpecialAnimMoveToTarget::_Awake() {
    // The slide moves the node it sits on, so transform() and m_transform are the same place.
    captureNode(gameObject());
}

void SpecialAnimMoveToTarget::initMove() {
    Statu = STATU::MOVE;
    m_curTime = 0.0f;
    m_startPos = transform()->position();
    m_endPos.y = m_startPos.y;
}

void SpecialAnimMoveToTarget::ActorEventUpdate(float t) {
    // Holds before initMove has run and again after the finish, so clip updates outside the move
    // change nothing.
    if (Statu == STATU::NULL_) {
        return;
    }
    if (t >= m_endNormalLizedTime) {
        stopAction(true);
        return;
    }
    if (t < m_starttime) {
        return;
    }
    engine::Transform* tr = transform();
    // With times 0.2, 0.5 and 0.8 the node is halfway to the target at 0.35, rests between 0.5 and
    // 0.8, and is halfway back at 0.9.
    if (t <= m_targettime) {
        const float span = m_targettime - m_starttime;
        // Equal start and target times would divide by zero; the node stays where it is instead.
        if (std::fabs(span) <= 0.0001f) {
            return;
        }
        tr->setPosition(engine::Vector3::Lerp(m_startPos, m_endPos, (t - m_starttime) / span));
        return;
    }
    // From the back time the node returns along the same line, reaching its start at the end.
    const float back = m_endNormalLizedTime - m_backtime;
    // Also stops a division by zero or a negative span when the back time lies at or past the end
    // of the clip.
    if (t <= m_backtime || std::fabs(m_endNormalLizedTime - m_targettime) <= 0.0001f || back <= 0.0001f) {
        return;
    }
    tr->setPosition(engine::Vector3::Lerp(m_endPos, m_startPos, (t - m_backtime) / back));
}

void SpecialAnimMoveToTarget::stopAction(bool selfStop) {
    // The slide follows the running clip and never disabled the animator, so there is nothing to
    // enable here.
    finishMove(selfStop);
}

} // namespace kt
