/*
 * Slides a sprite across the screen with a small state machine: PlayMoveIn and PlayMoveOut choose
 * the state and restart its timer, and Update moves the sprite. After a move-in it waits at its
 * home position until PlayMoveOut. After a move-out the object switches itself off, and PlayMoveIn
 * switches it on again.
 */
#include "features/login/loading/LoadingTransferWnd.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"
#include "ui/root/UIManager.h"
#include "ui/tween/EaseFuntion.h"

namespace kt {

void LoadingTransferWnd::_Awake() {
    if (engine::GameObject* n = gameObject()->findChild("Node/BlackSp")) {
        m_blackSp = n->GetComponent<engine::ui::UISprite>();
        UIScreen::Instance().keepDesignedSize(n);
        // Read after keepDesignedSize, so that the home position includes any change that call
        // makes to it.
        m_homePos = n->transform()->localPosition();
    }
    m_state = LoadingTransferState::UNSTART;
}

void LoadingTransferWnd::_OnDestroy() {
    is_destroy = true;
}

void LoadingTransferWnd::PlayMoveIn() {
    gameObject()->SetActive(true);
    // A slide-in that is running or finished is not restarted; from MOVEINTOUT it may begin even
    // before the slide-out has ended.
    if (m_state != LoadingTransferState::UNSTART && m_state != LoadingTransferState::MOVEINTOUT) {
        return;
    }
    m_state = LoadingTransferState::MOVINGIN;
    m_moveInTime = 0.0f;
    if (m_blackSp) {
        m_blackSp->gameObject()->transform()->setLocalPosition({-MOVE_DISTANCE, 0.0f, 0.0f});
    }
}

void LoadingTransferWnd::PlayMoveOut() {
    if (m_state == LoadingTransferState::MOVEINTOUT) {
        return;
    }
    m_state = LoadingTransferState::MOVEINTOUT;
    m_moveOutTime = 0.0f;
}

void LoadingTransferWnd::Update() {
    engine::Transform* t = m_blackSp ? m_blackSp->gameObject()->transform() : nullptr;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    switch (m_state) {
    case LoadingTransferState::MOVINGIN:
        m_moveInTime += dt;
        if (t) {
            // The offset from home goes from -1300 to 0. The timer also runs without a sprite, so
            // the state still reaches WAITING.
            const float x = EaseFuntion::QuadEaseIn(m_moveInTime, -MOVE_DISTANCE, MOVE_DISTANCE, m_moveInDuration);
            t->setLocalPosition(m_homePos + engine::Vector3(x, 0.0f, 0.0f));
        }
        if (m_moveInTime >= m_moveInDuration) {
            m_state = LoadingTransferState::WAITING;
        }
        break;
    case LoadingTransferState::MOVEINTOUT:
        m_moveOutTime += dt;
        if (t) {
            // The offset goes from 0 to 1300, so a curtain caught halfway in jumps to its home
            // position first.
            const float x = EaseFuntion::QuadEaseIn(m_moveOutTime, 0.0f, MOVE_DISTANCE, m_moveOutDuration);
            t->setLocalPosition(m_homePos + engine::Vector3(x, 0.0f, 0.0f));
        }
        if (m_moveOutTime >= m_moveOutDuration) {
            // The state stays, so that a later move-in may start again.
            gameObject()->SetActive(false);
        }
        break;
    default:
        break;
    }
}

} // namespace kt
