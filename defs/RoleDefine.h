#pragma once
// Hero window tabs, attack and position types, portrait frames and the equipment slot order.
#include "core/lang/TextFamily.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class RoleDefine {
public:
    // The equipment slots of the hero window's six equipment cells, in cell order; the cell of slot s is the child
    // "Left/RoleEquip" + s.
    static constexpr std::array<int32_t, 6> ROLE_EQUIPSLOT = {4, 5, 3, 1, 6, 2};
    // The name of each equipment slot (1 to 6) on an item.
    static const TextFamily EQUIPSLOT_TEXTS;
    // The longer name of each equipment slot (1 to 6), beside an item's name in its detail.
    static const TextFamily EQUIPSLOT_NAME_TEXTS;
    // Portrait background sprite.
    static constexpr std::string_view ROLE_AREAN_NORMAL_BG_PATH = "touxiangdi";
    // Template of the training cell.
    static constexpr std::string_view ROLE_TRAIN_CELL_PATH = "Role/TrainCell";
    // Side tab sprites, selected and normal.
    static constexpr std::string_view ROLE_TAB_SECELT_PATH = "jiugongge_zuoyeqian_dq";
    static constexpr std::string_view ROLE_TAB_NORMAL_PATH = "jiugongge_zuoyeqian_ct";
    // Top tab sprites, selected and normal.
    static constexpr std::string_view ROLE_TAB_TOP_SECELT_PATH = "jiugongge_shangyeqian_dq";
    static constexpr std::string_view ROLE_TAB_TOP_NORMAL_PATH = "jiugongge_shangyeqian_ct";
    // Attack-type icons: physical, magic, lord.
    static constexpr std::string_view ROLE_ATTACK_TYPE_PHY_PATH = "wuli";
    static constexpr std::string_view ROLE_ATTACK_TYPE_MAGIC_PATH = "mofa";
    static constexpr std::string_view ROLE_ATTACK_TYPE_LORD_PATH = "lingxiu";
    // Position-type icons.
    static constexpr std::string_view ROLE_POS_TYPE_FRONT_PATH = "qianpaihoupai";
    static constexpr std::string_view ROLE_POS_TYPE_BACK_PATH = "houpai";
    static constexpr std::string_view ROLE_POS_TYPE_ALL_PATH = "quanneng";
    // Portrait frames of the lord and of others.
    static constexpr std::string_view ROLE_MAINLORD_ICON_PATH = "zhujiaotouxiangkuang";
    static constexpr std::string_view ROLE_NORMAL_ICON_PATH = "baikuang";
    // Star-grade portrait frames; the first five stand for stars 2 to 6.
    static constexpr std::string_view ROLEQUALITYKUANG_1 = "chuqi";
    static constexpr std::string_view ROLEQUALITYKUANG_2 = "zhongji";
    static constexpr std::string_view ROLEQUALITYKUANG_3 = "gaoji";
    static constexpr std::string_view ROLEQUALITYKUANG_4 = "gaojizi";
    static constexpr std::string_view ROLEQUALITYKUANG_5 = "chuanqi";
    static constexpr std::string_view ROLEQUALITYKUANG_6 = "chuanqi";

    enum class RoleAttackType : int32_t {
        PHY_ATTACK = 1,
        MAGIC_ATACK = 2,
    };
    // The name of each attack type, a hero's class.
    static const TextFamily ATTACK_TYPE_TEXTS;

    enum class RolePosType : int32_t {
        FRONT = 1,
        BACK = 2,
        ALL = 3,
        LORD = 4,
    };

    enum class RoleMainTag : int32_t {
        ATTR = 0,
        ADDPOINT = 1,
        TREASURE = 2,
        MAGIC = 3,
        SOUL = 4,
    };

    enum class RoleAssistantTag : int32_t {
        ATTR = 0,
        ADDPOINT = 1,
        TREASURE = 2,
        ZHUANZHI = 3,
        SOUL = 4,
    };

    enum class RoleRideTag : int32_t {
        SKILL = 0,
        LEVELUP = 1,
        OTHERADVANCE = 2,
    };

    enum class RoleTipUpdateType : int32_t {
        HADBATTEREQIP = 1,
        HADPOINT = 2,
        HADBATTERTREASURE = 3,
        HADBATTERSOUL = 4,
    };

    enum class RolePointType : int32_t {
        ATTR = 1,
        PROTENT = 2,
    };

    enum class RolePointAddType : int32_t {
        ATTR = 1,
        PROTENT = 2,
        SUPER_ATTR = 3,
        SUPER_PROTENT = 4,
    };

    enum class RoleGenderType : int32_t {
        MALE = 1,
        FEMALE = 0,
    };

    enum class RoleModifyTag : int32_t {
        UNMODIFY = 0,
        MODIFY = 1,
    };

    enum class RoleEquipType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        EQUIP = 1,
        TREASURE = 2,
        SOUL = 3,
    };
};

} // namespace kt
