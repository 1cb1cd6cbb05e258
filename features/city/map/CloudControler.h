#pragma once
// The clouds over the locked areas of the city map: hidden over open areas, dimmed over areas
// that are not next, and for the one area that may be fought but whose cloud the player has not
// clicked yet, a current cloud whose pieces drift apart, grow and fade for two seconds once it is
// clicked. The lock and will-unlock markers stand on locked areas and take the map's taps.
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "defs/BuildingDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

namespace kt::engine {
class GameObject;
class Transform;
namespace ui {
class UISprite;
}
} // namespace kt::engine

namespace kt {

struct CloudObject {
    int32_t p_areaId = 0;
    engine::Ref<engine::GameObject> p_cloudform;
};

struct CloudChildObject {
    engine::Ref<engine::GameObject> p_childGo;
    engine::Vector3 p_origionPos;
    engine::Vector3 p_offsetCenterPos;
    engine::Vector3 p_origionScale;
};

class CloudControler {
public:
    using MoveState = BuildingDefine::BuildingCloudMoveState;
    static constexpr float DIM_COLOR = 0.686f;
    static constexpr float DRIFT_SPEED = 10.5f;
    static constexpr float GROWTH = 0.15f;

    explicit CloudControler(engine::GameObject* cloudform);

    void Init();
    void updateCloudState();
    void setCurrentCloud(int32_t key);
    static void SetSpriteColor(engine::GameObject* mapTrans, float color);
    void ClickCanOpenCloud();
    void updateCloud();
    void toDestroy() {}

    int32_t currentCloud() const { return m_currentcloud; }
    MoveState cloudState() const { return m_cloudstate; }
    const std::vector<CloudChildObject>& currentPieces() const { return m_currentchildobjects; }
    engine::GameObject* cloudOf(int32_t area) const;

private:
    engine::Ref<engine::GameObject> m_cloudform;
    OrderedMap<int32_t, CloudObject> m_cloudobjects;
    int32_t m_currentcloud = 0;
    std::vector<CloudChildObject> m_currentchildobjects;
    MoveState m_cloudstate{0};
    float m_totaltime = 2.0f;
    float m_curtime = 0.0f;
};

// A marker on a locked area that is not the current one: a tap tells the player the area opens
// later and flies the camera to the area that opens next.
class CloudLockObject : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "CloudLockObject"; }
    void setData(int32_t areaId);
    int32_t getData() const { return m_areaId; }
    bool getIsClickSelf(const engine::GameObject* go) const;
    void onChooseLock();

private:
    engine::Ref<engine::ui::UISprite> m_lockSp;
    int32_t m_areaId = 0;
    bool m_isinit = false;
};

// A marker on the area whose cloud may be opened; the map handles its taps.
class CloudWillUnLockObject : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "CloudWillUnLockObject"; }
    void setData(int32_t areaId);
    int32_t getData() const { return m_areaId; }
    bool getIsClickSelf(const engine::GameObject* go) const;
    void onChooseLock() {}

private:
    engine::Ref<engine::ui::UISprite> m_unlockSp;
    int32_t m_areaId = 0;
    bool m_isinit = false;
};

} // namespace kt
