/*
 * Keeps one battle unit's state for the simulation and hands what is to be seen to the display.
 * Setters that hold state store it first and then tell the display. Time passes through onUpdate,
 * which runs down the death fade and then reports an ended action; both may call back into this
 * object. Callbacks are moved out of their members before they run, so that one may set a new
 * action or fade. onDestroy drops the pending callbacks unrun, and the position, action and fade
 * setters then do nothing.
 */
#include "battle/core/BattleCreature.h"

#include "battle/core/BattleSink.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kt {

using engine::Vector3;

BattleCreature::BattleCreature(World::BaseDataPtr data, IBattleDisplay& display)
    : p_Data(std::move(data)), m_display(display) {
    if (!p_Data) {
        throw std::invalid_argument("a battle creature needs an attribute bag");
    }
    // get_if matches the exact type, so an id stored as a 32-bit value is refused like a missing
    // one instead of being converted.
    const World::AttrValue id = p_Data->get(AttrKeyDefine::ATTR_ID);
    const auto* id64 = id.get_if<int64_t>();
    if (!id64) {
        throw std::invalid_argument("a battle creature needs its id as a 64-bit value");
    }
    Id = *id64;
}

void BattleCreature::create(float delaySec, CreateCall callBack) {
    m_isCreating = true;
    m_createCall = std::move(callBack);
    // The model may be ready after this unit has gone, so the call holds a weak reference and does
    // not keep the unit alive. weak_from_this is empty unless a shared_ptr owns the object, and
    // then the creation would not be finished by the model.
    std::weak_ptr<BattleCreature> weak = weak_from_this();
    m_display.createModel(*this, delaySec, [weak] {
        if (auto self = weak.lock()) {
            self->finishCreate(true);
        }
    });
}

void BattleCreature::finishCreate(bool hasModel) {
    // Creation ends once: the model's arrival or abandonModel, whichever comes first, clears
    // m_isCreating, and the later one returns here without a second callback.
    if (!m_isCreating || m_isDestroyed) {
        return;
    }
    m_hasModel = hasModel;
    m_isCreating = false;
    CreateCall call = std::move(m_createCall);
    m_createCall = nullptr;
    if (call) {
        call(*this);
    }
}

void BattleCreature::abandonModel() {
    if (!m_isCreating || m_isDestroyed) {
        return;
    }
    LoggerHelper::ErrorF("battle unit {}: its model did not come; it fights without one", Id);
    finishCreate(false);
}

void BattleCreature::onUpdate(int32_t FrameTime) {
    if (m_isDestroyed) {
        return;
    }
    // The fade runs on battle time in milliseconds and goes on while actions are paused. A fade of
    // 0.5 seconds with steps of 250 goes to 0.25, then to 0, and ends on the second step.
    if (m_fade) {
        m_fade->time -= static_cast<float>(FrameTime) / 1000.0f;
        if (m_fade->time <= 0.0f) {
            // The fade is cleared before its end runs, since startDeathFade refuses a new one
            // while m_fade is set. The end may also destroy the unit, hence the check that
            // follows.
            EndCall end = std::move(m_fade->end);
            m_fade.reset();
            if (end) {
                end();
            }
            if (m_isDestroyed) {
                return;
            }
        }
    }
    // After the fade: a fade that an ended action starts counts from the next step.
    if (m_actionEnded && !m_paused) {
        fireActionEnd();
    }
}

void BattleCreature::onDestroy() {
    if (m_isDestroyed) {
        return;
    }
    // Set before the display is told, so that a call coming back from destroyModel finds the unit
    // already destroyed.
    m_isDestroyed = true;
    m_createCall = nullptr;
    m_fade.reset();
    m_actionFin = nullptr;
    m_actionEnded = false;
    m_display.destroyModel(*this);
}

void BattleCreature::setPosition(Vector3 p, bool updateLogic) {
    if (m_isDestroyed) {
        return;
    }
    m_location = p;
    m_display.moved(*this);
    if (updateLogic) {
        // The count is 0 without a logic position and above 1 while someone shares it. Both cases
        // take a new vector, so a holder of the old one keeps the value it saw.
        if (m_logicLocation.use_count() == 1) {
            // Nobody else holds the vector, so the new one can take its place unseen.
            *m_logicLocation = Vector3Ext(p);
        } else {
            setPosition(std::make_shared<Vector3Ext>(p), false);
        }
    }
}

void BattleCreature::setPositionAcc(Vector3 d) {
    if (m_isDestroyed) {
        return;
    }
    setPosition(m_location + d, true);
}

void BattleCreature::setPosition(std::shared_ptr<Vector3Ext> q, bool updateTransForm) {
    if (m_isDestroyed) {
        return;
    }
    m_logicLocation = std::move(q);
    if (updateTransForm && m_logicLocation) {
        // The shown height stays where the model stands.
        const Vector3 shown = m_logicLocation->toVector3();
        // The logic position must not be updated from here: its height would be overwritten with
        // the shown one.
        setPosition(Vector3(shown.x, m_location.y, shown.z), false);
    }
}

void BattleCreature::setLogicPosition(const Vector3Ext& p, bool updateTransForm) {
    if (m_isDestroyed) {
        return;
    }
    if (m_logicLocation && m_logicLocation.use_count() == 1) {
        *m_logicLocation = p;
        if (updateTransForm) {
            const Vector3 shown = m_logicLocation->toVector3();
            setPosition(Vector3(shown.x, m_location.y, shown.z), false);
        }
        return;
    }
    setPosition(std::make_shared<Vector3Ext>(p), updateTransForm);
}

void BattleCreature::setPositionAcc(const Vector3Ext& d) {
    if (m_isDestroyed) {
        return;
    }
    if (!m_logicLocation) {
        throw std::logic_error(fmt::format("battle unit {}: moved before it had a logic position", Id));
    }
    if (m_logicLocation.use_count() != 1) {
        setPosition(std::make_shared<Vector3Ext>(*m_logicLocation + d), true);
        return;
    }
    // A moving unit steps every step: when nobody else holds its vector, the new position is
    // written in place of the old one instead of into a new vector.
    *m_logicLocation = *m_logicLocation + d;
    const Vector3 shown = m_logicLocation->toVector3();
    setPosition(Vector3(shown.x, m_location.y, shown.z), false);
}

void BattleCreature::setRoation(Vector3 e) {
    if (m_isDestroyed || !m_hasModel) {
        return;
    }
    m_eulerAngle = e;
    m_display.moved(*this);
}

Vector3 BattleCreature::getRoation() const {
    return m_isDestroyed || !m_hasModel ? Vector3{} : m_eulerAngle;
}

float BattleCreature::getRoationY() const {
    return getRoation().y;
}

void BattleCreature::setRotationY(float y) {
    if (m_isDestroyed || !m_hasModel) {
        return;
    }
    // A turn about y sets x and z to 0, so a tilt given through setRoation is lost.
    m_eulerAngle = {0.0f, y, 0.0f};
    m_display.moved(*this);
}

void BattleCreature::setAction(const std::string& action, FinCall onActionFin, float speed) {
    if (m_isDestroyed) {
        return;
    }
    // A former action's callback is dropped unrun. Without a new callback m_actionEnded stays
    // false, so the action gives the next step no work.
    m_action = action;
    m_actionSpeed = speed;
    m_actionFin = std::move(onActionFin);
    // The end is the simulation's own: the next step, on every display.
    m_actionEnded = static_cast<bool>(m_actionFin);
    m_display.playActionSpeed(*this, action, speed, showStart());
}

bool BattleCreature::hasAction(const std::string& action) const {
    return m_display.hasAction(*this, action);
}

void BattleCreature::fireActionEnd() {
    m_actionEnded = false;
    // Cleared before fin runs, so an action that fin sets, with its own callback, stands and ends
    // at the following step.
    FinCall fin = std::move(m_actionFin);
    m_actionFin = nullptr;
    if (!fin) {
        return;
    }
    // Cleared also when the call throws: the driver survives a failed step and goes on.
    struct InEnd {
        bool& flag;
        explicit InEnd(bool& f) : flag(f) { flag = true; }
        ~InEnd() { flag = false; }
        InEnd(const InEnd&) = delete;
        InEnd& operator=(const InEnd&) = delete;
    } inEnd(m_inActionEnd);
    fin(m_action);
}

BattleShowStart BattleCreature::showStart() const {
    return m_inActionEnd ? BattleShowStart::AFTER_SHOWN : BattleShowStart::AT_ONCE;
}

void BattleCreature::pauseAction() {
    m_paused = true;
    m_display.pauseAction(*this);
}

void BattleCreature::resumeAction() {
    m_paused = false;
    m_display.resumeAction(*this);
}

void BattleCreature::setShadow(bool shadow) {
    m_display.setShadow(*this, shadow, showStart());
}

void BattleCreature::disPoseHead() {
    m_display.disposeHead(*this);
}

void BattleCreature::createHead() {
    if (!m_isDestroyed) {
        m_display.createHead(*this);
    }
}

void BattleCreature::setModelActive(bool active) {
    if (!m_isDestroyed) {
        m_display.setModelActive(*this, active);
    }
}

void BattleCreature::createEffect(int32_t effectId, float speed, bool unitScale) {
    if (!m_isDestroyed) {
        m_display.createEffect(*this, effectId, speed, unitScale);
    }
}

int64_t BattleCreature::createCastEffect(int32_t effectId, float speed, bool unitScale) {
    return m_isDestroyed ? 0 : m_display.createCastEffect(*this, effectId, speed, unitScale);
}

void BattleCreature::playSkillSound(const std::string& sound) {
    if (!m_isDestroyed) {
        m_display.playSkillSound(*this, sound);
    }
}

void BattleCreature::playHurtSound(const std::string& sound) {
    if (!m_isDestroyed) {
        m_display.playHurtSound(*this, sound);
    }
}

void BattleCreature::stopSkillSound() {
    if (!m_isDestroyed) {
        m_display.stopSkillSound(*this);
    }
}

void BattleCreature::setSpecialAction(int32_t specialActionId, Vector3 wantPos, float time) {
    if (!m_isDestroyed) {
        m_display.playSpecialAction(*this, specialActionId, wantPos, time);
    }
}

void BattleCreature::startDeathFade(float seconds, EndCall end) {
    if (m_isDestroyed) {
        return;
    }
    // The oldest fade holds: a later one does not restart it.
    if (m_fade) {
        return;
    }
    m_fade = Fade{seconds, std::move(end)};
    m_display.deathFade(*this, seconds, showStart());
}

// Drops the fade without running its end, so whatever waited for it is not called.
void BattleCreature::clearMaterialEffects() {
    if (m_fade) {
        m_fade.reset();
        m_display.deathFade(*this, 0.0f, BattleShowStart::AT_ONCE);
    }
}

} // namespace kt
