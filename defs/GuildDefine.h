#pragma once
// Guild membership and management: the attribute keys of a guild and its members, positions, the
// operations that positions allow, logs, tabs and red-dot tip kinds.
#include <cstdint>

namespace kt {

class GuildDefine {
public:
    // Attribute keys of the guild and of its members, in the typed key ranges (3001 to 4000 32-bit numbers, 5001 to
    // 6000 texts).
    static constexpr int32_t GUILD_ATTR_ID = 3001;
    static constexpr int32_t GUILD_ATTR_POSITION = 3002;
    static constexpr int32_t GUILD_ATTR_CONTRIBUTE = 3003;
    static constexpr int32_t GUILD_ATTR_LEVEL = 3004;
    static constexpr int32_t GUILD_ATTR_EXP = 3005;
    static constexpr int32_t GUILD_ATTR_BADGE = 3006;
    static constexpr int32_t GUILD_ATTR_MEMBERCOUNT = 3007;
    static constexpr int32_t GUILD_ATTR_LEADER_TITLE = 3008;
    static constexpr int32_t GUILD_ATTR_AUTODIS_LEFTTIME = 3009;
    static constexpr int32_t GUILD_ATTR_NAME = 5001;
    static constexpr int32_t GUILD_ATTR_CLAIM = 5002;
    static constexpr int32_t GUILD_ATTR_NOTICE = 5003;
    static constexpr int32_t GUILD_ATTR_LEADERNAME = 5004;

    // Tabs of the join window.
    enum class GuildJoinWndTab : int32_t {
        GuildJoinList = 0,
        GuildCreate = 1,
        GuildInviteList = 2,
    };

    // Tabs of the management window.
    enum class GuildManagerWndTab : int32_t {
        Member = 0,
        Apply = 1,
    };

    // Guild positions, highest first.
    enum class Position : int32_t {
        PRESIDENT = 1,
        VICE_PRESIDENT = 2,
        MANAGER = 3,
        VICE_MANAGER = 4,
        ELITE = 5,
        MEMBER = 6,
    };

    enum class GuildApplyOptType : int32_t {
        REFUSE = 0,
        AGREE = 1,
    };

    // Operations on a guild.
    enum class GuildOptType : int16_t {
        ADDMEMBER = 1,
        KICKOUT = 2,
        APPOINTMENT = 3,
        DISBAND = 4,
        DROPOUT = 5,
        CHANGENOTICE = 6,
        CHANGECLAIM = 7,
        CHANGEPASSWARD = 8,
        SEND_EMAIL = 9,
        CHANGEBADGE = 10,
        APPLYBATTLE = 11,
        BOUNTY_VERIFY = 12,
    };

    enum class GuildConstructionType : int32_t {
        UNCONSTRUCTION = 0,
        PRIMIAR = 1,
        MIDDLE = 2,
        HIGH = 3,
    };

    enum class GuildWelfareState : int32_t {
        CANGET = 0,
        HADGET = 1,
    };

    // Kinds of guild log entries.
    enum class GuildLogType : int32_t {
        CREATE_GUILD = 1,
        CHANGE_POSITION = 2,
        JOIN_GUILD = 3,
        EXIT_GUILD = 4,
        GUILD_LEVELUP = 5,
        GUILD_KICK = 6,
    };

    enum class GuildNoticeFromType : int32_t {
        SELFGUILD = 0,
        CHECKOTHER = 1,
    };

    // Entries of the guild's function menu.
    enum class GuildRoleIndex : int32_t {
        GUILD_SHOP = 1,
        GUILD_MANAGER = 2,
        GUILD_FUNC = 3,
    };

    // Kinds of red-dot tips of the guild windows.
    enum class GuildTipUpdateType : int32_t {
        WELFARE = 1,
        APPLY = 2,
        MYACCEPTFIN = 3,
        MYDISFIN = 4,
        GUILDESCORT_RESULT = 5,
        GUILDESCORT_INVATE = 6,
        GUILDESCORT_HADGOODS = 7,
        GUILD_INVITE = 8,
        GUILD_CAN_JOIN_BATTLE = 9,
        GUILD_CAN_APPLY_BATTLE = 10,
        GUILD_CAN_BEAT_BOSS = 11,
        GUILD_NEW_BATTLEREPORT = 12,
        GUILD_DIS_CAN_REWARD = 13,
        GUILD_DIS_HAVE_PENDING = 14,
        GUILD_DIS_HAVE_GOING = 15,
    };

    enum class GuildFuncOpenType : int32_t {
        GUILDBATTLE = 1,
        GUILDBOSS = 2,
    };

    enum class GuildLogPosChangeType : int32_t {
        UP = 1,
        DOWND = 2,
    };
};

} // namespace kt
