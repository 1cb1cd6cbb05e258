#pragma once
// Chat: input and display limits, the code of a successful game-master command, voice chat through
// the speech SDK, cell templates and the enumerations of name checks, private-chat direction and
// tips. The rows of the cross-server chat table x_svr_chat_proto are entries of the fixed-row list
// (tables/FixedRows.h).
#include "defs/ChatInfoType.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

// The chat channels. MAINLAND, FORCE and LEAGUE are the channels of the league-war map.
enum class ChatChannelType : int32_t {
    NULL_ = 0, // NULL, which the language reserves
    SYSTEM = 1,
    WORLD = 2,
    PRIVATE = 3,
    GUILD = 4,
    TEAM = 5,
    MAINLAND = 6,
    FORCE = 7,
    LEAGUE = 8,
};

class ChatDefine {
public:
    // Limits.
    static constexpr int32_t MAX_INPUT_NUM = 100;
    static constexpr int32_t MAX_ENGINPUT_NUM = 300;
    static constexpr int32_t MAX_SHOW_NUM = 20;
    static constexpr int32_t MAX_ROLE_SHOW_NUM = 20;
    static constexpr int32_t MAX_ROLE_NAME = 20;
    static constexpr int32_t COMMON_CHAT_INTERVAL = 3;
    // Seconds between two calls of one kind into a chat channel (a team's invitation, a league
    // war's call to its camp or league).
    static constexpr int32_t INVIT_TO_CHAT_TIME_INTERVAL = 30;
    static constexpr int32_t MAINUI_MAX_SHOW_NUM = 3;

    // Server code of a successful game-master command.
    static constexpr int32_t GM_CMD_SUCC = 10047;

    // Voice chat.
    static constexpr float VOICE_CHAT_MIN_TIME = 2.0f;
    static constexpr float VOICE_CHAT_MIN_PRESSED_TIME = 1.0f;
    static constexpr std::string_view VOICE_CHAT_INITSDK = "InitSDK";
    static constexpr std::string_view VOICE_CHAT_START_SPEAK = "StartSpeaking";
    static constexpr std::string_view VOICE_CHAT_END_SPEAK = "EndSpeaking";
    static constexpr std::string_view VOICE_CHAT_PCM_FILE = "temp.pcm";
    static constexpr std::string_view VOICE_CHAT_MP3_FILE = "temp.mp3";
    static constexpr std::string_view VOICE_CHAT_FILE_PATH = "voicetemp/";
    static constexpr std::string_view FLYTEK_SDK_CLASS = "com.Selvar.Norvast2.IFlytekSdkCallback";

    // Cell template.
    static constexpr std::string_view CHAT_INFO_CELL = "Chat/ChatCell";

    // Whether a role name exists.
    enum class CHECK_NAME_RESULT : int32_t {
        HADNAME = 1,
        UNHADNAME = 2,
    };

    // Direction of a private message.
    enum class PRIVATEFLAG : int32_t {
        YOUSPEAKTO = 1,
        SPEAKTOYOU = 2,
        NONE = 0,
    };

    enum class ChatTipUpdateType : int32_t {
        NEW_GUILD = 2,
    };

    // Mark of the king's guild.
    enum class ChatKingTagType : int32_t {
        NONE = 0,
        KINGGUILD = 1,
    };

    // Templates of the chat face and label items.
    static constexpr std::array<std::string_view, 2> ItemPrefabPaths = {"Prefabs/UI/Chat/ChatFace.prefab",
                                                                        "Prefabs/UI/Chat/ChatLabel.prefab"};
};

} // namespace kt
