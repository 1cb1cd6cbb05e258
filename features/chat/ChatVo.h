#pragma once
// One chat message as the client holds it: the writer, the channel, the (translatable) text, the
// voice recording and the marks shown beside the name. Messages are shared by pointer between the
// channel histories, the all-channels list and the views; a message is one object wherever it is
// listed.
#include "defs/ChatDefine.h"
#include "features/settings/BaseTranslatVo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
struct chat_info;
} // namespace qz_net

namespace kt {

class ChatVo : public BaseTranslatVo {
public:
    ChatVo() = default;
    // A received message: the writer's record, the channel and its marks. In the SYSTEM channel the
    // name is the system's own text; a private message the player sent counts as the player's own.
    explicit ChatVo(const qz_net::chat_info& info);

    // A guild or team message made from a system broadcast.
    bool getIsTeamBroadCast() const;
    // Whether a TEAM message belongs to the player's current team (always, without a team).
    bool getTeamChatIsNeedShow() const;

    void setNeedShowEvaluate(int64_t roleId, int32_t evaluatetype);
    bool getIsNeedShowEvaluate() const { return m_needshowevaluate; }
    int64_t getNeedShowEvaluateRoleId() const { return m_evaluateroleId; }
    int32_t getNeedShowEvaluateType() const { return m_eavluatetype; }

    int64_t roleid = 0;
    std::string rolename;
    int32_t iconid = 0;
    int32_t frameid = 0;
    int32_t vipLvl = 0;
    int32_t title = 0;
    int32_t p_legend = 0;
    int32_t p_belike = 0;
    int32_t p_behate = 0;
    int32_t p_mainland_position = 0;
    int32_t p_force_position = 0;
    std::string p_server_name;
    int32_t p_force = 0;
    ChatChannelType type = ChatChannelType::NULL_;
    std::vector<std::string> additions;
    bool isSelf = false;
    int32_t timestamp = 0;
    int64_t p_teamId = 0;
    bool issystem = false;
    int64_t m_evaluateroleId = 0;
    int32_t m_eavluatetype = 0;
    bool m_needshowevaluate = false;
    uint8_t isVoice = 0;
    std::string voiceUrl;
    // No message carries the recording's length; it stays 0 unless the voice input fills it.
    float voiceTime = 0.0f;
    int32_t p_king_guild_tag = 0;
};

using ChatVoPtr = std::shared_ptr<ChatVo>;
using ChatList = std::vector<ChatVoPtr>;

// MAINLAND, FORCE and LEAGUE: the channels of the league-war map.
bool isMainlandChannel(ChatChannelType type);
// The player's own role id (0 before the world initialisation).
int64_t selfRoleId();

} // namespace kt
