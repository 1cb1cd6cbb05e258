/*
 * Ties each order class to one number, which its constructor hands to BaseFsmOrder, so code that
 * holds only the base can tell which class, and so which fields, it has. An order is complete once
 * constructed, as the constructors take every field the class declares.
 */
#pragma once
// The orders a battle unit gives its own order machine: each carries its order type and its
// fields, and is made on the spot (the machine applies it at once and keeps nothing).
#include "core/util/Vector3Ext.h"
#include "world/objects/BaseStatuMachine.h"

#include <cstdint>

namespace kt::World {

// The numbers must stay distinct, or two order classes could no longer be told apart by type. 5
// and 6 have no order here.
struct CreatureOrderDefine {
    static constexpr int32_t MOVE = 1;
    static constexpr int32_t MOVE_STOP = 2;
    static constexpr int32_t USESKILL = 3;
    static constexpr int32_t SKILL_FIN = 4;
    static constexpr int32_t MOTIONLESS = 7;
    static constexpr int32_t MOTIONLESS_FIN = 8;
    static constexpr int32_t DIE = 9;
    static constexpr int32_t BATTLE_NEXT = 10;
    static constexpr int32_t BATTLE_END = 11;
};

class MoveOrder : public BaseFsmOrder {
public:
    MoveOrder(Vector3Ext pos, int32_t timeMs) : BaseFsmOrder(CreatureOrderDefine::MOVE), Pos(pos), TimeMs(timeMs) {}
    Vector3Ext Pos;
    int32_t TimeMs;
};

// The explicit constructor matters: three orders are built from a single bool, and without it a
// bare true could silently become one of them.
class MoveStopOrder : public BaseFsmOrder {
public:
    explicit MoveStopOrder(bool isArrive) : BaseFsmOrder(CreatureOrderDefine::MOVE_STOP), IsArrive(isArrive) {}
    bool IsArrive;
};

class UseSkillOrder : public BaseFsmOrder {
public:
    explicit UseSkillOrder(int32_t id) : BaseFsmOrder(CreatureOrderDefine::USESKILL), skillId(id) {}
    int32_t skillId;
};

class SkillFinOrder : public BaseFsmOrder {
public:
    explicit SkillFinOrder(bool interrupt) : BaseFsmOrder(CreatureOrderDefine::SKILL_FIN), isInterrupt(interrupt) {}
    bool isInterrupt;
};

// Without fields of its own, the type number is the whole message.
class MotionLessOrder : public BaseFsmOrder {
public:
    MotionLessOrder() : BaseFsmOrder(CreatureOrderDefine::MOTIONLESS) {}
};

class MotionLessFin : public BaseFsmOrder {
public:
    MotionLessFin() : BaseFsmOrder(CreatureOrderDefine::MOTIONLESS_FIN) {}
};

class DieOrder : public BaseFsmOrder {
public:
    explicit DieOrder(bool dynamicEnd) : BaseFsmOrder(CreatureOrderDefine::DIE), isDynamicEnd(dynamicEnd) {}
    bool isDynamicEnd;
};

class BattleGoNextOrder : public BaseFsmOrder {
public:
    BattleGoNextOrder() : BaseFsmOrder(CreatureOrderDefine::BATTLE_NEXT) {}
};

class BattleEndOrder : public BaseFsmOrder {
public:
    BattleEndOrder() : BaseFsmOrder(CreatureOrderDefine::BATTLE_END) {}
};

} // namespace kt::World
