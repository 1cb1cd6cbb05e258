#pragma once
// What the chat asks of features built after it: the friend list (a private message arrived, its
// red dot) and the guild (whether the player is in one). Installed by each owner at set-up; until
// then a question answers no and a notice does nothing, logged once. The league-war scene question
// is the item feature's (ItemHooks::getIsInLeagueWarScene), asked of the same owner.
#include "core/Services.h"
#include "features/chat/ChatVo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

struct ChatServices {
    // The friend list files a private message (not the login history) under its partner.
    std::function<void(const ChatVoPtr& vo)> friendAddChatCell;
    // The friend list re-reads a red dot (`FriendDefine` tip type; 1 the chat).
    std::function<void(int32_t type)> friendUpdateTipVisible;
    std::function<bool()> isHaveGuild;
    // What chat links ask of other features: join a team of a team-instance level, look at a
    // league, go to a gathering of a league-war city.
    std::function<void(int32_t outpostId, int64_t teamId)> goinTeam;
    std::function<void(int64_t leagueId)> queryLeagueInfo;
    std::function<void(int32_t cityId, int64_t gatherId)> goJoinGather;
    // The name of a league-war camp.
    std::function<std::string(int32_t force)> getCampName;
};

using ChatHooks = Services<ChatServices>;

} // namespace kt
