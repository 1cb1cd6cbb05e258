#pragma once
// The world object a battle unit drives, as far as the simulation keeps it: its id and attribute
// bag, its logic position (integer millimetres, a shared vector kept as given, never copied), its
// shown position and facing, whether its model is still being made or the object is gone, its
// current action and its death fade. Everything visible goes to the display, which mirrors this
// state and never feeds it.
#include "core/util/Vector3Ext.h"
#include "engine/Math.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kt {

class IBattleDisplay;
enum class BattleShowStart : int32_t;

class BattleCreature : public std::enable_shared_from_this<BattleCreature> {
public:
    using CreateCall = std::function<void(BattleCreature& creature)>;
    using FinCall = std::function<void(const std::string& action)>;
    using EndCall = std::function<void()>;

    // The bag must hold the object's id as a 64-bit value.
    BattleCreature(World::BaseDataPtr data, IBattleDisplay& display);
    BattleCreature(const BattleCreature&) = delete;
    BattleCreature& operator=(const BattleCreature&) = delete;

    // Asks the display for the model; once it exists, `callBack` runs (not after destruction).
    void create(float delaySec, CreateCall callBack);
    // Gives up waiting for the model: the object counts as made, without one (logged), and the
    // creation's callback runs all the same.
    void abandonModel();
    bool isCreating() const { return m_isCreating; }
    bool isDesTroyed() const { return m_isDestroyed; }

    // One battle step of the object: an action that has ended calls back, and the death fade runs.
    void onUpdate(int32_t FrameTime);
    // Whether a step has anything to do: a fade runs or an ended action waits to be reported.
    // Most steps of most units have neither.
    bool hasStepWork() const { return !m_isDestroyed && (m_fade.has_value() || (m_actionEnded && !m_paused)); }
    void onDestroy();

    // Positions; every setter does nothing once the object is destroyed.
    // The shown position moved by `d` from the stored one, with the logic one.
    void setPositionAcc(engine::Vector3 d);
    void setPosition(engine::Vector3 p, bool updateLogic);
    // The logic position moved by `d`, as a new vector; there must be a logic position already.
    void setPositionAcc(const Vector3Ext& d);
    // Keeps `q` itself; with `updateTransForm` the shown position follows in x and z (its height stays).
    void setPosition(std::shared_ptr<Vector3Ext> q, bool updateTransForm);
    // The logic position becomes `p` as a vector of its own, as the form above with a new vector:
    // when nobody else holds the present one, it is written in place instead.
    void setLogicPosition(const Vector3Ext& p, bool updateTransForm);
    const std::shared_ptr<Vector3Ext>& getLogicLocation() const { return m_logicLocation; }
    engine::Vector3 getLocation() const { return m_location; }

    // Facing, kept by the model: (0, 0, 0) before it exists and after destruction.
    void setRoation(engine::Vector3 e);
    engine::Vector3 getRoation() const;
    float getRoationY() const;
    void setRotationY(float y);

    // Actions: `onActionFin` runs once when the action ends (a later action replaces it), which is
    // at the unit's next step whatever a model shows, so the battle's course never depends on the
    // display. An action set from inside an end call continues the ended one: a model shows it once
    // the ended action has played to its end. `speed` is the animation's pace (1 normal).
    void setAction(const std::string& action, FinCall onActionFin = nullptr, float speed = 1.0f);
    bool isAction(const std::string& name) const { return m_action == name; }
    const std::string& currentAction() const { return m_action; }
    float currentActionSpeed() const { return m_actionSpeed; }
    bool hasAction(const std::string& action) const;
    // Drops the end callback of the current action (its owner is going).
    void clearActionFin() { m_actionFin = nullptr; }
    void pauseAction();
    void resumeAction();
    bool isPause() const { return m_paused; }

    void setShadow(bool shadow);
    void disPoseHead();
    void createHead();
    void setModelActive(bool active);
    // An effect on the model at `speed`, at the unit's effect scale when `unitScale`; left to run out.
    void createEffect(int32_t effectId, float speed = 1.0f, bool unitScale = false);
    // An effect that lasts as long as a cast: its display handle (0 when nothing is shown).
    int64_t createCastEffect(int32_t effectId, float speed, bool unitScale);
    void playSkillSound(const std::string& sound);
    void playHurtSound(const std::string& sound);
    void stopSkillSound();
    // A scripted move towards a world point (the display's; the simulation's action goes on).
    void setSpecialAction(int32_t specialActionId, engine::Vector3 wantPos, float time);
    // The death fade: after `seconds` of battle steps, `end` runs once. Started from an action's
    // end call (the end of "dead"), a model shows it once that action has played to its end.
    void startDeathFade(float seconds, EndCall end);
    void clearMaterialEffects();
    bool isFading() const { return m_fade.has_value(); }

    int64_t Id = 0;
    World::BaseDataPtr p_Data;

private:
    void finishCreate(bool hasModel);
    void fireActionEnd();
    // What follows from inside an action's end call waits on the model's showing of that action.
    BattleShowStart showStart() const;

    IBattleDisplay& m_display;
    CreateCall m_createCall;
    std::shared_ptr<Vector3Ext> m_logicLocation;
    engine::Vector3 m_location;
    engine::Vector3 m_eulerAngle;
    bool m_hasModel = false;
    bool m_isCreating = true;
    bool m_isDestroyed = false;
    std::string m_action;
    float m_actionSpeed = 1.0f;
    FinCall m_actionFin;
    bool m_actionEnded = false;
    bool m_inActionEnd = false;
    bool m_paused = false;
    struct Fade {
        float time;
        EndCall end;
    };
    std::optional<Fade> m_fade;
};

using BattleCreaturePtr = std::shared_ptr<BattleCreature>;

} // namespace kt
