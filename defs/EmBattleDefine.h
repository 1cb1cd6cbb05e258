#pragma once
// Line-up cell templates, the lord's slot, position kinds and the windows that open the line-up.
#include <cstdint>
#include <string_view>

namespace kt {

class EmBattleDefine {
public:
    static constexpr std::string_view EMBATTLECELLPATH = "EmBattle/Embattlecell";
    static constexpr std::string_view EMBATTLEBIGLEARNCELLPATH = "EmBattle/EmBattleBigCell";
    static constexpr std::string_view EMBATTLELEARNCELLPATH = "EmBattle/EmbattleLearnCell";
    static constexpr std::string_view EMBATTLEROLECELLPATH = "EmBattle/EmRoleCell";
    static constexpr std::string_view EMBATTLEROLEICONCELLPATH = "EmBattle/RoleIconCell";

    // The line-up slot of the lord (the leader position).
    static constexpr int32_t LORD_FIELD_ID = 5;

    enum class EMBATTLE_POS_TYPE : int32_t {
        FRONT = 1,
        BACK = 2,
        ALL = 3,
    };

    // The feature that opened the line-up window.
    enum class EMBATTLE_WND_TYPE : int32_t {
        EMBATTLE = 0,
        ARENA = 1,
        XIULIANSHI = 2,
        GUILDESCORT = 3,
        ROBMINE = 4,
        GUILDBATTLE = 5,
        GUILDBOSS = 6,
    };

    enum class EMBATTLE_UpdateType : int32_t {
        HADCANEMBATTLENORMALSKILL = 1,
    };
};

} // namespace kt
