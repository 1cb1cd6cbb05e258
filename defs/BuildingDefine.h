#pragma once
// Constants of the main-city buildings: collider name prefixes, keys of the building common table,
// the model shown over locked areas, and the enumerations of building types, states, level-up
// conditions, the city camera and map, the clouds over locked areas and building effects.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class BuildingDefine {
public:
    // Name prefixes of the touch colliders of buildings and of locked areas.
    static constexpr std::string_view BUILDING_COLLIDER_NAME = "BUILDING_COLLIDER_NAME_";
    static constexpr std::string_view LOCK_COLLIDER_NAME = "LOCK_COLLIDER_NAME_";

    // Row keys of the building common table build_com_proto that no feature reads; the rows read
    // are entries of the fixed-row list (tables/FixedRows.h), under these keys' own kind of name.
    static constexpr std::string_view BUILDING_COMMON_VALUE_REMOVE_TO_BUILD = "2";
    static constexpr std::string_view BUILDING_COMMON_VALUE_MAGICTOWER = "4";

    // Model and layout values.
    static constexpr int32_t BUILDING_LOCK_MODEL_ID = 110;
    static constexpr int32_t BUILDING_LOCK_MODEL_SCALE = 30;
    static constexpr int32_t BUILDING_START_LEVEL = 1;
    static constexpr int32_t BUILDING_MAX_NUMS_CONST_VALUE = 10000;
    static constexpr int32_t BUILDING_LEVELUP_EFFECT_CONST_VALUE = 1000;
    static constexpr int32_t BUILDING_DETAIL_CELL_BASE_HEIGHT = 42;

    enum class BuildingIsImmediately : int32_t {
        IMMEDIATE = 1,
        UNIMMEDIATE = 0,
    };

    // 31 to 36 are the resource buildings of RES_BUILD_TYPE_ARR.
    enum class BuildingType : int32_t {
        MOFATA = 1,
        KEJITA = 2,
        YINGXIONGJITAN = 3,
        LIANJINSHI = 4,
        SHANGDIAN = 5,
        CANGKU = 6,
        NONGCHANG = 31,
        MUCAICHANG = 32,
        CAISHICHANG = 33,
        MIYINKUANG = 34,
        FUSHIJUREN = 35,
        MOFASHUIJINGTA = 36,
        CHENGQIANG = 51,
        JIUGUAN = 101,
        GONGHUI = 102,
        MAOXIAN = 103,
        HUODONG = 104,
        JINGJICHANG = 105,
        JINSHENGSHILIAN = 106,
        ZIYUANMIJING = 107,
        RENWU = 108,
        DILAO = 109,
        YIONGXIONGJINJIE = 110,
        SHENYUAN = 111,
        PAIHANGBANG = 112,
        GONGGAO = 113,
        LEAGUE = 114,
    };

    // State of a building slot.
    enum class BuildingState : int32_t {
        EMPTY = 0,
        NORMAL = 1,
        BUILDING = 2,
        UPGRADEING = 3,
        REMOVING = 4,
    };

    enum class BuildingLevelUpType : int32_t {
        CAN_LEVELUP = 1,
        NOT_LEVELUP = 2,
    };

    // The kinds of level-up condition.
    enum class BuildingLevelUpConditionType : int32_t {
        BUILD_QUEUE = 1,
        PRE_BUILDING = 2,
        RES_COST = 3,
    };

    // What the city camera shows.
    enum class BuildingCameraState : int32_t {
        WORLD = 1,
        OUTPOST = 2,
        BUILDING = 3,
    };

    enum class BuildingMapState : int32_t {
        WORLD = 1,
        OUTPOST = 2,
    };

    // Clouds over locked areas.
    enum class BuildingCloudMoveState : int32_t {
        READY = 1,
        MOVE = 2,
    };

    enum class BuildingAreaModelType : int32_t {
        LOCK_MODEL = 1,
        ROLE_MODEL = 2,
    };

    enum class BuildingAreaOpenType : int32_t {
        DIRECT = 0,
        OUTPOST = 1,
    };

    enum class BuildingLevelUpNodeEnum : int32_t {
        COMMCON = 1,
        RES = 2,
    };

    enum class BuildingDetailEnum : int32_t {
        MAIN_TOWER = 0,
    };

    // Ids of the effects that building levels give; 9999 is an effect that only carries a description.
    enum class BUILDING_EFFECT_ID : int32_t {
        CAN_BUILD_NUM = 1,
        STUDY_ADD_PERCENT = 2,
        PROTECT_AMOUNT = 3,
        PRODUCT_DRUGS_TIME = 4,
        PRODUCT_DRUGS_NUM = 5,
        PRODUCT_PERCENT_DRUGS_NUM = 6,
        RES_EXCHANGE_PERCENT = 7,
        HERO_TRANSFER_CD = 8,
        RES_PRODCTION_PER_HOUR = 9,
        OTHER_BUIDLING_LEVEL_LIMIT = 10,
        RES_AMOUNT_LIMIT = 11,
        SPEED_UP_TIME = 12,
        PRODUCT_PERCENT_DRUGS_TIME = 13,
        CAN_BE_HELP_TIMES = 14,
        ALL_HERO_ATTR_ADD = 15,
        BUILDING_SPEED_UP_ADD_PERCENT = 16,
        RES_SPEED_UP_ADD_PERCENT = 17,
        CONSTRUCT_QUEUE_ADDCHANGE = 18,
        EFFECT_DES = 9999,
    };

    enum class ResUnenoughWndOpenType : int32_t {
        RES = 0,
        ALCHEMY = 1,
    };

    enum class BuildingObjectFuncType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        FUNC_SP = 1,
        FUNC_WORD = 2,
    };

    enum class BuildingObjectEffectLayer : int32_t {
        TOP_LAYER = 1,
        BOTTOM_LAYER = 2,
    };

    enum class BuildingObjectEffectAction : int32_t {
        NEEDACTION = 1,
        UNNEEDACTION = 0,
    };

    // The resource buildings: a building type is one exactly when it is in this list.
    static constexpr std::array<int32_t, 6> RES_BUILD_TYPE_ARR = {31, 32, 33, 34, 35, 36};
};

} // namespace kt
