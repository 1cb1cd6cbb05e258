#pragma once
// The chat store: one bounded history per channel, the history of every channel in arrival order,
// the private conversations by partner, the unread marks behind the red dots, the channels the
// player reads and writes in, and the server's counts of the paid channels. Histories are shared
// with the readers (a later message shows in a list already handed out); the TEAM view and the
// filtered views are new lists.
#include "defs/ChatDefine.h"
#include "engine/Signal.h"
#include "features/chat/ChatVo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qz_net {
struct chat_times_init_s2c;
struct chat_times_reinit_s2c;
} // namespace qz_net

namespace kt {

class ChatData {
public:
    // A channel history keeps this many messages.
    static constexpr size_t kChannelLimit = static_cast<size_t>(ChatDefine::MAX_SHOW_NUM);
    // A private conversation keeps one more than the conversation view shows.
    static constexpr size_t kConversationLimit = static_cast<size_t>(ChatDefine::MAX_ROLE_SHOW_NUM) + 1;

    ChatData();

    // isinit: the history the server sends at login (no unread marks, no friend notice). A null
    // message is ignored.
    void addData(const ChatVoPtr& vo, bool isinit);

    // The channel's own history (a new empty list for a channel that never had one); TEAM is a new
    // list of the messages of the current team, or of the broadcasts without a team.
    std::shared_ptr<const ChatList> getChatData(ChatChannelType type) const;
    const ChatList& getAllChatData() const { return m_alldata; }
    // What the WORLD page shows: every channel but team and guild broadcasts and the league-war
    // channels.
    ChatList getAllShowInWorldChatData() const;
    // The newest messages of a channel, oldest first, for a mini chat panel.
    ChatList getLastMainUIData(ChatChannelType type, int32_t maxShowNum) const;
    // A copy of the conversation with a partner; empty for an unknown one.
    ChatList getChatDataByRoleId(int64_t roleId) const;

    void setGuildHadReadChat() { m_havenewguildchat = false; }
    bool getGuildHadNewGuildChat() const { return m_havenewguildchat; }
    void setFriendDataHadReadChat(int64_t roleId);
    bool getFriendDataHadNewChat(int64_t roleId) const;

    ChatChannelType currrentspeakChannel() const { return m_currspeakChannel; }
    void setCurrrentspeakChannel(ChatChannelType t) { m_currspeakChannel = t; }
    ChatChannelType currrentshowChannel() const { return m_currshowChannel; }
    void setCurrrentshowChannel(ChatChannelType t) { m_currshowChannel = t; }
    ChatChannelType currrentMainlandspeakChannel() const { return m_currentmainlandspeakChannel; }
    void setCurrrentMainlandspeakChannel(ChatChannelType t) { m_currentmainlandspeakChannel = t; }
    ChatChannelType currrentMainlandshowChannel() const { return m_currentmainlandshowChannel; }
    void setCurrrentMainlandshowChannel(ChatChannelType t) { m_currentmainlandshowChannel = t; }

    // Every channel history and the all-channels list emptied, every unread mark forgotten; the
    // private conversations stay.
    void clearAllData();
    void clearDataByChanel(ChatChannelType type);

    void initChatTimes(const qz_net::chat_times_init_s2c& msg);
    void reinitChatTimes(const qz_net::chat_times_reinit_s2c& msg);
    void _initChateTimes(int32_t mainland, int32_t force);
    // FORCE (7) and MAINLAND (6) only; other channels are not counted.
    void updateChatTimesByType(int32_t type, int32_t times);
    int32_t getChatTimesByChannelType(int32_t type) const;

    const ChatVoPtr& lastVo() const { return m_lastVo; }

    // Raised after every message added.
    engine::Signal<const ChatVoPtr&> onAdded;
    // The name the player writes to in the PRIVATE channel; empty when none is chosen.
    std::string rolename;

private:
    void putInChannel(ChatChannelType type, const ChatVoPtr& vo);
    // Removes the first occurrence of `vo` from the all-channels list.
    void dropFromAll(const ChatVoPtr& vo);

    ChatList m_alldata;
    std::map<ChatChannelType, std::shared_ptr<ChatList>> m_dataDict;
    ChatVoPtr m_lastVo;
    ChatChannelType m_currspeakChannel = ChatChannelType::WORLD;
    ChatChannelType m_currshowChannel = ChatChannelType::WORLD;
    ChatChannelType m_currentmainlandspeakChannel = ChatChannelType::MAINLAND;
    ChatChannelType m_currentmainlandshowChannel = ChatChannelType::MAINLAND;
    std::map<int64_t, ChatList> m_relationChatDict;
    std::map<int64_t, bool> m_havenewChatInfo;
    bool m_havenewguildchat = false;
    int32_t m_mainland_chat_times = 0;
    int32_t m_force_chat_times = 0;
};

} // namespace kt
