#pragma once
// Frame tweens that fly an interface object along a path: in from the left, held in the centre
// and out to the right, fading in and out (a wave title); or from one world point to another
// with a backward swing in height. Run by KetravoBehaviour::StartTween.
//
// Once the moved object is gone the tween moves nothing more and ends at once, without its
// finish call: its clock would otherwise stand still and the task run for ever.
#include "core/BaseTween.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UIWidget.h"

#include <functional>

namespace kt {

class FlyCenterAndOutTween : public BaseTween {
public:
    using FinishCall = std::function<void(engine::Transform*)>;
    using UpdateCall = std::function<void()>;

    FlyCenterAndOutTween(engine::Transform* trans, float movetime, float staytime, FinishCall finCall,
                         UpdateCall updateCall);

    bool isEnd() override;
    void onUpdate() override;
    void onFininsh() override;

    float elapsed() const { return m_time; }
    engine::Vector3 currentPos() const { return m_currentpos; }

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::ui::UIWidget> m_transwd;
    FinishCall m_finCall;
    UpdateCall m_updateCall;
    float m_movetime;
    float m_flytime;
    float m_time = 0.0f;
    float m_startX = -568.0f;
    float m_endX = 568.0f;
    engine::Vector3 m_currentpos;
    bool m_targetLost = false;
};

class FlyItemTween : public BaseTween {
public:
    using FinishCall = std::function<void(engine::Transform*)>;
    using UpdateCall = std::function<void()>;

    FlyItemTween(engine::Transform* trans, engine::Vector3 startValue, engine::Vector3 wantValue, float time,
                 FinishCall finCall, UpdateCall updateCall);

    bool isEnd() override;
    void onUpdate() override;
    void onFininsh() override;

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Vector3 m_startValue;
    engine::Vector3 m_wantValue;
    FinishCall m_finCall;
    UpdateCall m_updateCall;
    float m_movetime;
    float m_time = 0.0f;
    engine::Vector3 m_currentpos;
    bool m_targetLost = false;
};

} // namespace kt
