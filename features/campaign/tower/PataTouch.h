#pragma once
// The touch area of the tower scene: a touch on a floor model highlights it and, when the finger
// comes up close to where it went down, clicks it; a drag up or down steps the world camera to
// the next camera point of the tower in half a second.
#include "features/campaign/tower/FloorTouch.h"
#include "features/campaign/tower/PataManager.h"

#include <string_view>
#include <vector>

namespace kt {

class PataTouch : public FloorTouchOf<PataManager, LevelModel> {
public:
    static constexpr float MOVE_TIME = 0.5f;

    std::string_view typeName() const override { return "PataTouch"; }

    void onInit() override;
    void onTouchMove() override;

    // Steps the camera to the next point above (up) or below, unless a step runs or there is none.
    void startMove(bool up);

    bool isMoving() const { return m_isMove; }
    const PataCameraPoint& currentPoint() const { return m_curCemeraT; }

    std::vector<PataCameraPoint> m_cameraTrans;
    PataCameraPoint m_curCemeraT;
    bool m_isMove = false;
};

} // namespace kt
