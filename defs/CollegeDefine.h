#pragma once
// The skill college of the lord: cell templates, the badge sprite, skill levels and the layout of
// the skill cells.
#include "core/lang/TextFamily.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class CollegeDefine {
public:
    // Templates and sprites.
    static constexpr std::string_view COLLEGE_CELL_PATH = "Prefabs/UI/College/CollegeCell.prefab";
    static constexpr std::string_view SKILL_CELL_PATH = "Prefabs/UI/College/Skillcell.prefab";
    static constexpr std::string_view TITLE_PATH = "1zjm_huizhang";

    // Skill levels.
    static constexpr int32_t SKILL_START_LEVEL = 1;
    static constexpr int32_t MAX_SKILL_LEVEL = 5;
    // The tiers' names, shown over the college's skills and in the line-up's learned skills.
    static inline const TextFamily TIER_TEXTS{"COLLEGE_LANGUAGE_MAGIC_GREDIT_", SKILL_START_LEVEL, MAX_SKILL_LEVEL};

    // Active and passive skills.
    enum class SkillType : int32_t {
        AUTO = 1,
        BEAUTO = 2,
    };

    // Whether a skill can be learnt.
    enum class SkillIsOpen : int32_t {
        UNOPEN = 0,
        OPEN = 1,
        SHOW_AND_CANNOTLEARN = 2,
    };

    enum class SKILL_LEVEL_TYPE : int32_t {
        ONE = 1,
        TWO = 2,
        THREE = 3,
        FOUR = 4,
        FIVE = 5,
    };

    // State of a skill's learning condition.
    enum class SKILL_CONDITION : int32_t {
        HADELEARN = 1,
        UNCONDITION = 2,
        CONDITION = 3,
    };

    // The (x, y) positions of the five skill cells.
    static constexpr std::array<std::array<int32_t, 2>, 5> SKILL_CELL_POS = {
        {{-50, 0}, {50, 200}, {-50, 400}, {50, 600}, {-50, 800}}};
    // The scroll positions of the five skill cells.
    static constexpr std::array<int32_t, 5> SKILL_CELL_SCROLLPOS = {0, 200, 400, 600, 800};
};

} // namespace kt
