#pragma once
// Friends and enemies: the attribute keys of a friend update, the friend limit, relation kinds,
// why an enemy is an enemy, and the states and tabs of the friend windows.
#include <cstdint>

namespace kt {

class FriendDefine {
public:
    // Attribute keys of a friend update (3001 to 4000 32-bit numbers, 5001 to 6000 texts).
    static constexpr int32_t FRIEND_UPDATE_KEY_ONLINE = 3001;
    static constexpr int32_t FRIEND_UPDATE_KEY_TITLE = 3002;
    static constexpr int32_t FRIEND_UPDATE_KEY_LEVEL = 3003;
    static constexpr int32_t FRIEND_UPDATE_KEY_FIGHTFORCE = 3004;
    static constexpr int32_t FRIEND_UPDATE_KEY_ICON_ID = 3005;
    static constexpr int32_t FRIEND_UPDATE_KEY_PHY_REC_TAG = 3006;
    static constexpr int32_t FRIEND_UPDATE_KEY_PHY_SEND_TAG = 3007;
    static constexpr int32_t FRIEND_UPDATE_KEY_LAST_ONLINE_TAG = 3008;
    static constexpr int32_t FRIEND_UPDATE_KEY_FRAME = 3009;
    static constexpr int32_t FRIEND_UPDATE_KEY_NAME = 5001;

    // Most friends.
    static constexpr int32_t FRIEND_MAX_NUM = 100;

    // Relation of another role to the player.
    enum class FriendType : int32_t {
        NORELATION = 0,
        FRIEND = 1,
        STRANGE = 2,
        BLACK = 3,
        ENEMY = 4,
    };

    // What made a role an enemy.
    enum class FriendEnemySubType : int32_t {
        ROBMINE = 1,
        GUILDESCORT = 2,
        TREASURECHIP = 3,
    };

    enum class FriendOptType : int32_t {
        AGREE = 1,
        REFUSE = 2,
    };

    enum class FriendIsOnLine : int32_t {
        UnOnLine = 0,
        OnLine = 1,
    };

    // State of a stamina gift from a friend.
    enum class FriendReceiveGiftTag : int32_t {
        CANNOTRECEIVE = 0,
        CANRECEIVE = 1,
        HADRECEIVE = 2,
    };

    // State of a stamina gift to a friend.
    enum class FriendSendGiftTag : int32_t {
        HADNOTSEND = 0,
        HADSEND = 1,
    };

    enum class FriendListShowType : int32_t {
        INFO = 0,
        GIFT = 1,
    };

    // Tabs of the friend window.
    enum class FriendTagType : int32_t {
        FRIENDLIST = 0,
        ADDFRIEND = 1,
        APPLYFRIEND = 2,
        INVITEFRIEND = 3,
    };

    // Kinds of red-dot tips of the friend window.
    enum class FriendTipUpdateType : int32_t {
        APPLYFRIEND = 0,
        CHAT = 1,
        GIFT = 2,
        INVENT = 3,
    };

    enum class FriendSubMitTag : int32_t {
        UNSUBMIT = 0,
        SUBMIT = 1,
    };

    // Context in which another role is inspected.
    enum class CheakOtherType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        ENEMY = 1,
        FORCE = 2,
        LEAGUE = 3,
    };
};

} // namespace kt
