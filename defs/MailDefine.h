#pragma once
// The mailbox: tabs, mail kinds and detail kinds, read state, tip kind and the keys of a mail's
// typed arguments.
#include <cstdint>

namespace kt::Module {

class MailDefine {
public:
    // Tabs of the mail window.
    enum class MailTagType : int32_t {
        SYSTEM = 0,
        GUILD = 1,
        GM = 2,
    };

    // Kind of a mail; one more than its tab.
    enum class MailType : int32_t {
        SYSTEM = 1,
        GUILD = 2,
        GM = 3,
    };

    // Kinds of system mail.
    enum class MailDetailType : int32_t {
        MAIL_SUBTYPE_RACING = 1001,
        MAIL_SUBTYPE_GROUP_OUTPOST_LOSE = 1002,
        MAIL_SUBTYPE_GROUP_OUTPOST_WIN = 1003,
        MAIL_SUBTYPE_ARENA_BEST = 1004,
        MAIL_SUBTYPE_ARENA_DAY_REWARD = 1005,
        MAIL_SUBTYPE_FRIEND_INVITE = 1006,
        MAIL_SUBTYPE_JOIN_GUILD = 1007,
        MAIL_SUBTYPE_GUILD_NOTICE = 1008,
        MAIL_SUBTYPE_GUILD_DISBAND = 1009,
        MAIL_SUBTYPE_GUILD_LEADER_TRANS = 1010,
        MAIL_SUBTYPE_BACKSTAGE_SYSTEM = 1011,
        MAIL_SUBTYPE_BACKSTAGE_GM = 1012,
        MAIL_SUBTYPE_GUILD_SPAM = 1013,
        MAIL_SUBTYPE_GUILD_QUEST = 1014,
        MAIL_SUBTYPE_FOOD_SHOP = 1015,
        MAIL_SUBTYPE_GUILD_CHANGEPOS = 1020,
    };

    enum class MailIsHadRead : int32_t {
        HADREAD = 1,
        UNREAD = 0,
    };

    enum class MailTipUpdateType : int32_t {
        HADNEWMAIL = 1,
    };

    // Keys of a mail's typed arguments (3001 to 4000 32-bit numbers, 5001 to 6000 texts).
    enum class MailArgsKey : int32_t {
        INTNUM = 3001,
        TIMEKEY = 3002,
        GUILDBATTLEPROTOKEY = 3003,
        STRING = 5001,
        STRING_KEY = 5002,
    };
};

} // namespace kt::Module
