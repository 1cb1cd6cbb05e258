/*
 * Gives three behaviours the same press, drag and destroy cycle around the tooltip manager. A
 * setter closes the tip on show, stores the new data and passes dataCame a step that puts the
 * behaviour's handlers on its node. From then on a press opens the tip from the stored fields, so
 * the data must be stored before a press can use them. Release, drag, new data and destruction all
 * end in closeTip with the matching close method of TipsManager.
 */
#include "features/settings/BaseSkillTips.h"

#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/settings/TipsManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {
namespace {

// Sets the node's press and drag handlers to the behaviour's, replacing what was there.
template <class T>
void takeOverHandlers(T* self, void (T::*press)(engine::GameObject*, bool),
                      void (T::*drag)(engine::GameObject*, engine::Vector2)) {
    auto* listener = engine::ui::UIEventListener::get(self->gameObject());
    // The drag handler is stored on the listener and not on the behaviour, so it holds a Ref and
    // tests it before the call. A raw pointer would dangle if the listener outlived the behaviour.
    const engine::Ref<T> ref(self);
    widget::onPress(self->gameObject(), self,
                    [press, go = engine::Ref<engine::GameObject>(self->gameObject())](T& t, bool pressed) {
                        (t.*press)(go.get(), pressed);
                    });
    listener->onDrag = [ref, drag](engine::GameObject* go, engine::Vector2 delta) {
        if (ref) {
            (ref.get()->*drag)(go, delta);
        }
    };
}

} // namespace

void BaseSkillTips::setSkillId(int32_t skillId, int32_t posydis) {
    // A cell that changes its skill never leaves the old skill's tip on screen.
    closeTip(&TipsManager::DirectCloseSkillTip);
    // The fields are read again at press time, not captured by the handlers. After setSkillId(501,
    // 180) a press asks for skill 501 with offset 180, and a later call with other values needs no
    // new handler to take effect.
    m_skillId = skillId;
    m_posydis = posydis;
    dataCame([this] { takeOverHandlers(this, &BaseSkillTips::onPress, &BaseSkillTips::OnDraged); });
}

void BaseSkillTips::onPress(engine::GameObject* /*go*/, bool pressed) {
    // Id 0 stands for no skill. The check also stops the release branch, which loses nothing when
    // the id was set to 0, because setSkillId has already closed the old tip.
    if (!dataHasCome() || m_skillId == 0) {
        return;
    }
    if (pressed) {
        Global::use<TipsManager>().DirectOpenSkillTip(m_skillId, gameObject(), m_posydis, true);
    } else {
        closeTip(&TipsManager::DirectCloseSkillTip);
    }
}

void BaseSkillTips::OnDraged(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) {
    // Closing needs no check of the id or the data, and the distance dragged does not matter: the
    // first drag event ends the tip.
    closeTip(&TipsManager::DirectCloseSkillTip);
}

void BaseSkillTips::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // On destruction the manager may already be gone, so it is looked up with get and tested
    // first; the tip is closed only while a manager exists.
    if (Global::get<TipsManager>()) {
        closeTip(&TipsManager::DirectCloseSkillTip);
    }
}

void RideSkillTip::setSkillData(int32_t skillId, int32_t level, int32_t posxdis, int32_t posydis) {
    closeTip(&TipsManager::DirectCloseRideSkillTip);
    m_skillId = skillId;
    m_skilllevel = level;
    m_posxdis = posxdis;
    m_posydis = posydis;
    dataCame([this] { takeOverHandlers(this, &RideSkillTip::onPress, &RideSkillTip::onDrag); });
}

void RideSkillTip::onPress(engine::GameObject* /*go*/, bool pressed) {
    // Three conditions must hold: data has come, isneedTip is on and the skill id is not 0. The
    // level is not tested, so level 0 still opens a tip.
    if (!shows()) {
        return;
    }
    if (pressed) {
        Global::use<TipsManager>().DirectOpenRideSkillTip(m_skillId, m_skilllevel, gameObject(), m_posxdis, m_posydis);
    } else {
        closeTip(&TipsManager::DirectCloseRideSkillTip);
    }
}

void RideSkillTip::onDrag(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) {
    closeTip(&TipsManager::DirectCloseRideSkillTip);
}

void RideSkillTip::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    if (Global::get<TipsManager>()) {
        closeTip(&TipsManager::DirectCloseRideSkillTip);
    }
}

// Runs as the dataCame step of setExplainId, so the sprite is looked up at the same moment as the
// handlers are set.
void BaseExplainTips::init() {
    m_explainSp = gameObject()->GetComponent<engine::ui::UISprite>();
    takeOverHandlers(this, &BaseExplainTips::onPress, &BaseExplainTips::OnDraged);
}

void BaseExplainTips::setExplainId(int32_t explainId, int32_t posydis) {
    closeTip(&TipsManager::DirectCloseExplainTip);
    m_explainId = explainId;
    m_posydis = posydis;
    dataCame([this] { init(); });
}

void BaseExplainTips::onPress(engine::GameObject* go, bool pressed) {
    // Explanation 0 is passed on as any other id.
    if (!dataHasCome()) {
        return;
    }
    if (pressed) {
        // The tip is anchored to the pressed node, or to the behaviour's own node when the handler
        // is given null.
        Global::use<TipsManager>().DirectOpenExplainTip(m_explainId, go ? go : gameObject(), m_posydis);
    } else {
        closeTip(&TipsManager::DirectCloseExplainTip);
    }
}

void BaseExplainTips::OnDraged(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) {
    closeTip(&TipsManager::DirectCloseExplainTip);
}

void BaseExplainTips::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    if (Global::get<TipsManager>()) {
        closeTip(&TipsManager::DirectCloseExplainTip);
    }
}

} // namespace kt
