#pragma once
// Quests of the quest board and guild quests: totals, the server code of a quest already accepted,
// goal and section counts, the recommended level gap, star sprites by quest grade, tabs, kinds,
// states and tip kinds.
#include <cstdint>
#include <string_view>

namespace kt {

class TaskDefine {
public:
    // Counts and codes.
    static constexpr int32_t TASK_COMMON_TOTALNUM = 1000;
    static constexpr int32_t TASK_VIP_TOTALNUM = 1000;
    static constexpr int32_t HADACCEPTERRORNUM = 10323;
    static constexpr int32_t GOALNUM = 3;
    static constexpr int32_t TASKSECTION = 20;
    static constexpr int32_t RECOMMENT_HEIGH_LEVEL = 3;

    // Star sprites of quests of two to five stars.
    static constexpr std::string_view TASK_TWO_STAR = "xingxinglv";
    static constexpr std::string_view TASK_THREE_STAR = "rwb_lanxingxing";
    static constexpr std::string_view TASK_FOUR_STAR = "xingxingzi";
    static constexpr std::string_view TASK_FIVE_STAR = "xingxing";

    // Tabs of the quest board; 3 is not used.
    enum class TaskTabType : int32_t {
        CANACCEPT = 0,
        VIP = 1,
        MINE = 2,
        UNACCEPT = 4,
    };

    // Kinds of quest.
    enum class TaskGlobalType : int32_t {
        NORMAL = 1,
        VIP = 2,
        GUIDE = 3,
    };

    // State of a quest.
    enum class TaskState : int32_t {
        IGNORE = 0,
        FINISE = 1,
        UNFINISH = 2,
        OUTOFDATA = 3,
        HAD_SUBMIT = 4,
    };

    // Result of a quest's condition check.
    enum class TaskConditionResult : int32_t {
        FINISH = 0,
        VIP_UNCONDITION = 1,
        GUARD_UNCONDITION = 2,
    };

    enum class TaskRefreshType : int32_t {
        NOT_REFRESH = 1,
        NORMAL_REFRESH = 2,
    };

    // Kinds of quest record.
    enum class TaskBigType : int32_t {
        TASKVO = 1,
        GUILDTASKVO = 2,
        GUILDISSUEVO = 3,
    };

    // Tabs of the player's own quests.
    enum class MyTaskTab : int32_t {
        PERSION = 0,
        GUILD = 1,
    };

    // Tabs of the guild quests.
    enum class GuildTaskTabType : int32_t {
        CANACCEPT = 0,
        CANDIS = 1,
        MYACCEPT = 2,
        MYDIS = 3,
    };

    enum class TaskTipUpdateType : int32_t {
        PERSON = 1,
        GUILD = 2,
    };
};

} // namespace kt
