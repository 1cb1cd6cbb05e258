#pragma once
// The black curtain that slides across the screen between two consecutive battles: in from the
// left over one second, held, then out to the right over one second.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"

namespace kt {

class LoadingTransferWnd : public KetravoBehaviour {
public:
    enum class LoadingTransferState { UNSTART = 0, MOVINGIN = 1, WAITING = 2, MOVEINTOUT = 3 };

    static constexpr float MOVE_DISTANCE = 1300.0f;

    void _Awake() override;
    void _OnDestroy() override;
    void Update() override;
    std::string_view typeName() const override { return "LoadingTransferWnd"; }

    // Only from UNSTART or MOVEINTOUT: the curtain starts again from the left.
    void PlayMoveIn();
    void PlayMoveOut();

    LoadingTransferState state() const { return m_state; }
    engine::ui::UISprite* sprite() const { return m_blackSp.get(); }

    bool is_destroy = false;
    float m_moveInDuration = 1.0f;
    float m_moveOutDuration = 1.0f;

private:
    engine::Ref<engine::ui::UISprite> m_blackSp;
    LoadingTransferState m_state = LoadingTransferState::UNSTART;
    engine::Vector3 m_homePos;
    float m_moveInTime = 0.0f;
    float m_moveOutTime = 0.0f;
};

} // namespace kt
