/*
 * Turns a received chat record into the message object that the chat's lists and views share. The
 * constructor copies the wire fields, decides whether the player wrote the message and hands the
 * text to the translation base class. The remaining methods answer from those fields, with
 * selfRoleId as the common test of ownership.
 */
#include "features/chat/ChatVo.h"

#include "core/PlayerIds.h"
#include "defs/AttrKeyDefine.h"
#include "features/chat/ChatManager.h"
#include "features/player/MainCharManager.h"
#include "protocol/chat.h"
#include "ui/utils/UIUtils.h"

namespace kt {

bool isMainlandChannel(ChatChannelType type) {
    return type == ChatChannelType::MAINLAND || type == ChatChannelType::FORCE || type == ChatChannelType::LEAGUE;
}

int64_t selfRoleId() {
    return PlayerIds::role().value();
}

ChatVo::ChatVo(const qz_net::chat_info& info) {
    roleid = info.role.roleid;
    rolename = info.role.rolename;
    type = static_cast<ChatChannelType>(info.type);
    // Only a TEAM message keeps its group id; in other channels p_teamId stays 0.
    if (type == ChatChannelType::TEAM) {
        p_teamId = info.groupid;
    }
    vipLvl = info.viptag;
    title = info.role.role_title;
    iconid = info.role.icon;
    frameid = info.role.frame;
    p_legend = info.role.legend_label;
    p_belike = info.role.like_label;
    p_behate = info.role.hate_label;
    isVoice = info.voiceflag;
    voiceUrl = info.voiceurl;
    timestamp = info.timestamp;
    p_king_guild_tag = info.king_guild_tag;
    p_mainland_position = info.mainland_position;
    p_force_position = info.force_position;
    p_server_name = info.server_name;
    p_force = info.force;

    // The sender's echo of a private message names the recipient, so its role id is not the
    // player's; the direction flag says whose it is.
    if (type == ChatChannelType::PRIVATE &&
        info.privateflag == static_cast<uint8_t>(ChatDefine::PRIVATEFLAG::YOUSPEAKTO)) {
        isSelf = true;
    } else {
        isSelf = roleid == selfRoleId();
    }
    if (type == ChatChannelType::SYSTEM) {
        rolename = UIUtils::lanStr("Chat_0001");
    }
    initTranslat("", info.msginfo, TranslatTipsType::CHAT_CELL, info.language);
}

bool ChatVo::getIsTeamBroadCast() const {
    return (type == ChatChannelType::GUILD || type == ChatChannelType::TEAM) && issystem;
}

// While the player is in team 7, an ordinary message with p_teamId 7 shows. One with p_teamId 8,
// or a system broadcast, shows only when its roleid is the player's own.
bool ChatVo::getTeamChatIsNeedShow() const {
    const int64_t team = Global::use<ChatManager>().getTeamId();
    if (team == 0) {
        return true;
    }
    if (!getIsTeamBroadCast() && p_teamId == team) {
        return true;
    }
    return roleid == selfRoleId();
}

// A roleId of 0 switches the evaluation mark off again, whatever the type passed with it.
void ChatVo::setNeedShowEvaluate(int64_t roleId, int32_t evaluatetype) {
    m_evaluateroleId = roleId;
    m_eavluatetype = evaluatetype;
    m_needshowevaluate = roleId != 0;
}

} // namespace kt
