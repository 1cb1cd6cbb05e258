#pragma once
// What the chat asks of features built after it: the friend list (a private message arrived, its
// red dot, the relations the inspection window changes), the guild, the camps and the league
// (membership, rights, invitations). Installed by each owner at set-up; until
// then a question answers no and a notice does nothing, logged once. The league-war scene question
// is the item feature's (ItemHooks::getIsInLeagueWarScene), asked of the same owner.
#include "core/Services.h"
#include "features/chat/ChatVo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qz_net {
struct inspect_role_base_s2c;
}

namespace kt {

namespace engine {
class GameObject;
}

struct ChatServices {
    // Filled by friends.
    // The friend list files a private message (not the login history) under its partner.
    Hook<void(const ChatVoPtr& vo)> friendAddChatCell;
    // The friend list re-reads a red dot (`FriendDefine` tip type; 1 the chat).
    Hook<void(int32_t type)> friendUpdateTipVisible;
    // Filled by guild.
    Hook<bool()> isHaveGuild;
    // Filled by campaign.
    // What chat links ask of other features: join a team of a team-instance level, look at a
    // league, go to a gathering of a league-war city.
    Hook<void(int32_t outpostId, int64_t teamId)> goinTeam;
    // Filled by league.
    Hook<void(int64_t leagueId)> queryLeagueInfo;
    // Filled by league_war.
    Hook<void(int32_t cityId, int64_t gatherId)> goJoinGather;
    // The name of a league-war camp, and of a position in it.
    Hook<std::string(int32_t force)> getCampName;
    Hook<std::string(int32_t position)> getCampPositionName;
    // Filled by camp.
    // The chat window's league-war tabs: whether the player belongs to a camp, to a league.
    Hook<bool()> isHaveForce;
    // Filled by league.
    Hook<bool()> isHaveLeague;

    // Filled by friends.
    // What the role inspection window asks of the friend list (relation kinds 1 friend, 3 black,
    // 4 enemy), the guild and the league.
    Hook<bool(int64_t roleId)> isFriend;
    Hook<bool(int64_t roleId)> isEnemy;
    Hook<void(int32_t relation, const std::string& rolename)> sendAddFriend;
    Hook<void(int64_t roleId, int32_t relation)> sendDeleteFriend;
    // Opens the conversation with the inspected player (a stranger record made from the profile
    // when the player is on no list).
    Hook<void(const std::shared_ptr<const qz_net::inspect_role_base_s2c>& reply)> openFriendChat;
    // Filled by evaluate.
    // The like (1) or dislike (2) widget of a player, with its count, whether it shows the count
    // and whether it takes taps.
    Hook<void(engine::GameObject* widget, int64_t roleId, int32_t type, int32_t count, bool showCount, bool takesTaps)>
        setEvaluateData;
    // Filled by guild.
    Hook<bool()> guildCanAddMember;
    Hook<void(int64_t roleId)> sendGuildInvite;
    // Filled by league.
    Hook<bool()> leagueCanAddMember;
    Hook<void(int64_t roleId)> sendLeagueInvite;
};

using ChatHooks = Services<ChatServices>;

} // namespace kt
