#pragma once
// The league (alliance) and its war over the cities of the camp map: attribute keys, row keys of
// the league and league-war common tables, object name prefixes, server error codes, positions,
// operations, window tabs, logs, city kinds and states, and red-dot tip kinds.
#include <cstdint>
#include <string_view>

namespace kt {

class LeagueDefine {
public:
    // Attribute keys of the league and of its members, in the typed key ranges (3001 to 4000 32-bit numbers, 4001 to
    // 5000 64-bit numbers, 5001 to 6000 texts).
    static constexpr int32_t LEAGUE_ATTR_ID = 3001;
    static constexpr int32_t LEAGUE_ATTR_LEADERTITLE = 3002;
    static constexpr int32_t LEAGUE_ATTR_POSITION = 3003;
    static constexpr int32_t LEAGUE_ATTR_FLAG = 3004;
    static constexpr int32_t LEAGUE_ATTR_MEMBERCOUNT = 3005;
    static constexpr int32_t LEAGUE_ATTR_LANGUAGE = 3006;
    static constexpr int32_t LEAGUE_ATTR_RANKINDEX = 3009;
    static constexpr int32_t LEAGUE_ATTR_LEADERID = 4001;
    static constexpr int32_t LEAGUE_ATTR_TOTALFIGHTFORCE = 4002;
    static constexpr int32_t LEAGUE_ATTR_LEAGUENAME = 5001;
    static constexpr int32_t LEAGUE_ATTR_LEADERNAME = 5002;
    static constexpr int32_t LEAGUE_ATTR_NOTICE = 5003;

    // Row keys of the league and league-war common tables that the client reads by no key of its
    // own: the rows read are entries of the fixed-row list (tables/FixedRows.h). The reserves'
    // keys tag their purchases.
    static constexpr std::string_view LEAGUE_CONST_VALUE_CHANGELEAGUE_COOLTIME = "4";
    static constexpr std::string_view LEAGUEWAR_CONST_VALUE_MAX_GAHTERMIN = "8";
    static constexpr std::string_view LEAGUEWAR_CONST_VALUE_MAX_WIN_SAVE = "15";
    static constexpr std::string_view LEAGUEWAR_CONST_VALUE_MAGIC_WIN_SAVE = "17";

    // Object name prefixes of touchable map objects.
    static constexpr std::string_view LEAGUEWAR_CITY_TAG_STR = "LeagueWarCity_";
    static constexpr std::string_view LEAGUEWAR_SHOP_TAG_STR = "Shop_";

    // Items that one gathering costs.
    static constexpr int32_t LEAGUEWAR_GATHER_COSTITEMI_NUM = 1;

    // Error codes of the server for the league war.
    static constexpr int32_t LEAGUEWAR_ERROR_GATHER_DISBAND = 11907;
    static constexpr int32_t LEAGUEWAR_ERROR_NO_GATHERITEM = 11935;

    // League positions, highest first.
    enum class Position : int32_t {
        ARMY_CHIEF = 1,
        VICE_ARMY_CHIEF = 2,
        MEMBER = 3,
    };

    // Operations on a league.
    enum class LeagueOptType : int16_t {
        ADD_OR_KICKOUT_MEMBER = 1,
        APPOINTMENT = 2,
        DISBAND = 3,
        DROPOUT = 4,
        CHANGENOTICE = 5,
        CHANGEPASSWARD = 6,
        SEND_EMAIL = 7,
        CHANGEBADGE = 8,
        CHANGENAME = 9,
        CHANGELANGUAGE = 10,
        GATHER_BIG_CITY = 11,
        KICKOUT_TEAM = 12,
    };

    enum class LeagueJoinWndTab : int32_t {
        LeagueJoinList = 0,
        LeagueCreate = 1,
        LeagueInviteList = 2,
    };

    enum class LeagueManagerWndTab : int32_t {
        LeagueInfo = 0,
        LeagueMember = 1,
        LeagueApply = 2,
        LeagueLog = 3,
    };

    enum class LeagueLogType : int32_t {
        MEMBER = 1,
        BATTLE = 2,
    };

    enum class LeagueLogMemberType : int32_t {
        CREATE = 1,
        POSITIONCHANGE = 2,
        JOIN = 3,
        QUIT = 4,
        KICKOUT = 5,
    };

    enum class LeagueLogPosChangeType : int32_t {
        UP = 1,
        DOWND = 2,
    };

    // Sort keys of the member list.
    enum class LeagueMemberOrder : int32_t {
        LEVEL = 1,
        POSITION = 2,
        FIGHT = 3,
        CONTRIBUTE = 4,
        OFFLINETIME = 5,
    };

    // Sizes of war cities.
    enum class LeagueWarCityType : int32_t {
        SMALL = 1,
        BIG = 2,
        KING = 3,
    };

    enum class LeagueWarCityWndTab : int32_t {
        LeagueCityInfo = 0,
        LeagueSignUp = 1,
        LeagueLastReport = 2,
    };

    enum class LeagueWarGatherWndTab : int32_t {
        LEAVEMESSAGE = 0,
        GATHER = 1,
    };

    enum class LeagueWarMsgWndTab : int32_t {
        LEAVEMESSAGE = 0,
        EVENT_MSG = 1,
    };

    enum class LEAGUEWAR_CHECKRESULT_TAG : int32_t {
        GUILD = 0,
        SELF = 1,
    };

    // A war city as the player's league sees it.
    enum class LeagueWarCityState : int32_t {
        DEFENCE = 1,
        UNGATHER = 2,
        HADGATHER = 3,
        BELONG_OTHERLEAGUE = 4,
        CANNOT_GATHER = 5,
    };

    // Attacking and defending side.
    enum class LeagueWarFactionState : int32_t {
        ATTACK = 1,
        DEFEND = 2,
    };

    // Who a gathering belongs to.
    enum class LeagueGatherType : int32_t {
        CAMP = 1,
        LEAGUE = 2,
    };

    // Who a call goes to.
    enum class LeagueWarCallType : int32_t {
        League = 1,
        Force = 2,
    };

    // Kinds of red-dot tips of the league windows.
    enum class LeagueTipUpdateType : int32_t {
        UnJoinLeague = 1,
        MemberApply = 2,
    };

    // Kinds of red-dot tips of the war windows.
    enum class LeagueWarTipUpdateType : int32_t {
        NewReport = 1,
        HadGather = 2,
    };

    // Kinds of red-dot tips of the war quests.
    enum class LeagueWarTaskTipType : int32_t {
        PERSON = 1,
    };

    // Kinds of red-dot tips of the war letter board.
    enum class LeagueWarLetterTipType : int32_t {
        NEWMESSAGE = 1,
        NEWEVENT = 2,
    };
};

} // namespace kt
