#pragma once
// Plays a model's actions (animator states by name) and says when an action has run far enough:
// a normalised time of the state, optionally with a minimum run time in seconds. It does not
// poll: the state behaviours (ActionActor) that the controllers attach to their states report
// every update, and a finish whose condition holds is called again on every later update until
// the action or its callback is replaced. An action the animator lacks finishes at once.
//
// Two scripted special moves of skills run through it: a dash along an ellipse and back, and a
// slide to a target timed by the skill's animation.
#include "core/KetravoBehaviour.h"
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/windows/DrawsWhenReady.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace kt {

namespace World {
class BaseModel;

// What the controller plays through when it is bound to a world object: that object's model.
class ActionOwner : public engine::Anchored {
public:
    virtual ~ActionOwner() = default;
    virtual BaseModel* actionModel() = 0;
};
} // namespace World

class BaseSpecialAnim;

// The state behaviour that forwards every update of its state to the controller.
class ActionActor final : public engine::StateMachineBehaviour {
public:
    std::function<void(const engine::AnimatorStateInfo&)> p_onStateMove;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int32_t layerIndex) override;
    // Controllers name it "ActionActor".
    static void registerType();
};

class ActionController : public KetravoBehaviour {
public:
    using FinCall = std::function<void(const std::string& action)>;
    static constexpr float NO_DURATION = std::numeric_limits<float>::lowest();

    void init(engine::Animator* animator, World::ActionOwner* go);
    void setActionCall();
    void setAction(const std::string& action, FinCall onActionFin, float finTime, bool crossFade, float durationTime,
                   float speed);
    std::pair<std::string, FinCall> getCurAction() const { return {m_action, m_actionFinCall}; }
    bool hasAction(const std::string& action) const;
    bool isAction(const std::string& action) const;
    void setAnimatorSpeed(float speed);
    void pauseAction(bool isClear);
    void resumeAction();
    bool isPauseAnimator() const;
    // Whether the move runs and so will call `finCall` at its end: a move of another type, one
    // without its row, a slide without a model node to move (a bare animator, as an avatar's), its
    // three times or the clip it follows, and a dash without an animator never do; each of those
    // is logged once and plays nothing.
    bool setSpecialAction(int32_t specialactionId, engine::Vector3 wantPos, FinCall finCall, float time);
    void cancelSpecial();
    void onStateUpdate(const engine::AnimatorStateInfo& stateInfo);

    engine::Animator* animator() const { return m_animator.get(); }
    BaseSpecialAnim* specialAct() const { return m_specialAct.get(); }
    float runTime() const { return m_runTime; }

    void _OnEnable() override;

private:
    World::BaseModel* ownerModel() const;

    engine::Ref<engine::Animator> m_animator;
    float m_runTime = 0.0f;
    std::string m_action;
    FinCall m_actionFinCall;
    float m_endNormalLizedTime = 1.0f;
    float m_durationTime = NO_DURATION;
    engine::Ref<World::ActionOwner> m_basego;
    engine::Ref<BaseSpecialAnim> m_specialAct;
};

// A move starts once its node is captured (on waking) and its target is given (startAction),
// whichever comes first.
class BaseSpecialAnim : public KetravoBehaviour, public DrawsWhenReady {
public:
    enum class STATU : int32_t { NULL_ = 0, MOVE = 1, BACK = 2 };
    virtual void stopAction(bool selfStop) = 0;
    virtual void ActorEventUpdate(float normalizedTime) = 0;
    STATU Statu = STATU::NULL_;

protected:
    // The creation hook's common part: remembers the node that moves (and its local place), the
    // animator on this node, and the controller on this node or an ancestor, one made on the
    // parent (or here) when there is none.
    void captureNode(engine::GameObject* moved);
    // Puts the moved node back, removes this behaviour (at the end of the frame) and, when the move
    // ended by itself, calls its finish once.
    void finishMove(bool selfStop);

    virtual void initMove() = 0;
    void drawWhenReady() override { initMove(); }
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<ActionController> m_controller;
    engine::Ref<engine::GameObject> m_transform;
    engine::Vector3 m_backEuler, m_backLocal, m_startPos, m_endPos, m_center;
    std::function<void()> m_finCall;
};

class SpecialAnimEllipseMove final : public BaseSpecialAnim {
public:
    void startAction(engine::Vector3 wantPos, std::function<void()> FinCall, float time);
    void stopAction(bool selfStop) override;
    void ActorEventUpdate(float) override {}
    void _Awake() override;
    void Update() override;

    float m_R = 0.0f;
    float m_r = 0.0f;
    float m_time = 2.0f;
    float m_curTime = 0.0f;

private:
    void initMove() override;
    engine::Vector3 m_rotationPart1, m_rotationPart2, m_rotationPart3, m_rotationPart4;
};

class SpecialAnimMoveToTarget final : public BaseSpecialAnim {
public:
    void startAction(engine::Vector3 wantPos, std::function<void()> FinCall, float starttime, float targettime,
                     float backtime);
    void stopAction(bool selfStop) override;
    void ActorEventUpdate(float normalizedTime) override;
    void _Awake() override;

    float m_endNormalLizedTime = 1.0f;
    float m_starttime = 0.0f;
    float m_targettime = 1.0f;
    float m_backtime = 0.9f;
    float m_curTime = 0.0f;

private:
    void initMove() override;
};

} // namespace kt
