/*
 * Files each incoming message into several stores at once and answers the chat windows' questions
 * from them. addData is the entry point: it writes the channel history, the list of all channels
 * and, for private messages, the partner's conversation, then sets the unread marks and emits
 * onAdded last. Histories and conversations have their own limits, and a message pushed out of a
 * channel history also leaves the all-channels list. The TEAM views depend on the current team
 * held by ChatManager, so they are computed on each call.
 */
#include "features/chat/ChatData.h"

#include "defs/WndNameDefine.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatServices.h"
#include "protocol/chat.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {
// The one rule for what the WORLD page shows, used by the full view and the mini panel so that
// both agree.
bool showsInWorld(const ChatVo& vo) {
    return !vo.getIsTeamBroadCast() && !isMainlandChannel(vo.type);
}
} // namespace

// These four lists exist from the start, so a reader that asks before the first message already
// holds the list later messages go into. Other channels get theirs on their first message.
ChatData::ChatData() : onAdded("chat added") {
    for (ChatChannelType t :
         {ChatChannelType::WORLD, ChatChannelType::PRIVATE, ChatChannelType::GUILD, ChatChannelType::TEAM}) {
        m_dataDict[t] = std::make_shared<ChatList>();
    }
}

// Compares pointers, not contents. Finding nothing is normal: a SYSTEM message sits in four
// histories, and the first one to push it out has already removed it here.
void ChatData::dropFromAll(const ChatVoPtr& vo) {
    auto it = std::find(m_alldata.begin(), m_alldata.end(), vo);
    if (it != m_alldata.end()) {
        m_alldata.erase(it);
    }
}

void ChatData::putInChannel(ChatChannelType type, const ChatVoPtr& vo) {
    auto& list = m_dataDict[type];
    if (!list) {
        list = std::make_shared<ChatList>();
    }
    // Room is made before the append, so the history never exceeds kChannelLimit and the oldest
    // message goes first.
    while (list->size() >= kChannelLimit) {
        dropFromAll(list->front());
        list->erase(list->begin());
    }
    list->push_back(vo);
}

void ChatData::addData(const ChatVoPtr& vo, bool isinit) {
    if (!vo) {
        return;
    }
    // A SYSTEM message is shared by four channel histories but enters the all-channels list once,
    // so the WORLD page shows it a single time.
    if (vo->type == ChatChannelType::SYSTEM) {
        for (ChatChannelType t :
             {ChatChannelType::PRIVATE, ChatChannelType::TEAM, ChatChannelType::GUILD, ChatChannelType::WORLD}) {
            putInChannel(t, vo);
        }
    } else {
        putInChannel(vo->type, vo);
    }
    m_lastVo = vo;
    m_alldata.push_back(vo);

    if (vo->type == ChatChannelType::PRIVATE) {
        // Both directions of a talk are filed under the message's roleid. Trimming here leaves the
        // channel history alone, since the two have separate limits.
        ChatList& talk = m_relationChatDict[vo->roleid];
        while (talk.size() >= kConversationLimit) {
            talk.erase(talk.begin());
        }
        talk.push_back(vo);
        if (!vo->isSelf && !isinit) {
            m_havenewChatInfo[vo->roleid] = true;
        }
        // Sent for the player's own messages too, and after the conversation was extended, so a
        // listener that reads it back finds the new line.
        if (!isinit) {
            ChatHooks::call("friend chat", &ChatServices::friendAddChatCell, vo);
        }
    }
    if (vo->type == ChatChannelType::GUILD && !vo->isSelf && !isinit) {
        m_havenewguildchat = true;
    }

    // A translation tip stays anchored to a cell that the new line may have moved.
    Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
    // Emitted after the stores and marks are up to date, so a listener can query them at once. It
    // also fires for login history.
    onAdded.emit(m_lastVo);
}

std::shared_ptr<const ChatList> ChatData::getChatData(ChatChannelType type) const {
    auto it = m_dataDict.find(type);
    if (it == m_dataDict.end() || !it->second) {
        return std::make_shared<const ChatList>();
    }
    if (type != ChatChannelType::TEAM) {
        return it->second;
    }
    const int64_t team = Global::use<ChatManager>().getTeamId();
    const int64_t self = selfRoleId();
    auto out = std::make_shared<ChatList>();
    for (const ChatVoPtr& vo : *it->second) {
        // In team 5, a line with team id 5 stays, and so does any line the player sent, whatever
        // its team id. Without a team only system lines stay.
        const bool keep = team != 0 ? (vo->p_teamId == team || vo->roleid == self) : vo->issystem;
        if (keep) {
            out->push_back(vo);
        }
    }
    return out;
}

ChatList ChatData::getAllShowInWorldChatData() const {
    ChatList out;
    for (const ChatVoPtr& vo : m_alldata) {
        if (showsInWorld(*vo)) {
            out.push_back(vo);
        }
    }
    return out;
}

ChatList ChatData::getLastMainUIData(ChatChannelType type, int32_t maxShowNum) const {
    ChatList out;
    auto history = m_dataDict.find(type);
    if (m_alldata.empty() || history == m_dataDict.end() || !history->second) {
        return out;
    }
    if (type == ChatChannelType::TEAM) {
        // The team's lines are few and all belong on the panel: no count limit.
        const int64_t team = Global::use<ChatManager>().getTeamId();
        // Without a team the panel is empty, whereas getChatData still returns the system lines.
        if (team == 0) {
            return out;
        }
        for (const ChatVoPtr& vo : *history->second) {
            if (vo->p_teamId == team) {
                out.push_back(vo);
            }
        }
        return out;
    }
    // Walks back from the newest message and stops at the limit, then restores the order. For
    // GUILD with a limit of 2, the list G1, W1, G2, G3 yields G3, G2, which is reversed to G2, G3.
    // A limit of 0 or less yields nothing.
    for (auto it = m_alldata.rbegin(); it != m_alldata.rend() && static_cast<int32_t>(out.size()) < maxShowNum; ++it) {
        const ChatVo& vo = **it;
        const bool counts = type == ChatChannelType::WORLD ? showsInWorld(vo) : vo.type == type;
        if (counts) {
            out.push_back(*it);
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

ChatList ChatData::getChatDataByRoleId(int64_t roleId) const {
    auto it = m_relationChatDict.find(roleId);
    return it == m_relationChatDict.end() ? ChatList{} : it->second;
}

void ChatData::setFriendDataHadReadChat(int64_t roleId) {
    // Looked up with find, so marking an unknown partner as read adds no entry.
    auto it = m_havenewChatInfo.find(roleId);
    if (it != m_havenewChatInfo.end()) {
        it->second = false;
    }
}

bool ChatData::getFriendDataHadNewChat(int64_t roleId) const {
    auto it = m_havenewChatInfo.find(roleId);
    return it != m_havenewChatInfo.end() && it->second;
}

// Lists are emptied in place, not replaced, so readers holding one see it become empty and still
// receive later messages.
void ChatData::clearAllData() {
    for (auto& [type, list] : m_dataDict) {
        if (list) {
            list->clear();
        }
    }
    m_alldata.clear();
    m_havenewChatInfo.clear();
    m_havenewguildchat = false;
}

void ChatData::clearDataByChanel(ChatChannelType type) {
    auto it = m_dataDict.find(type);
    if (it != m_dataDict.end() && it->second) {
        it->second->clear();
    }
    ChatList rest;
    // Filters by the message's own type: clearing GUILD empties that history, SYSTEM lines
    // included, but those lines stay in the all-channels list and in the other histories.
    for (const ChatVoPtr& vo : m_alldata) {
        if (vo->type != type) {
            rest.push_back(vo);
        }
    }
    m_alldata = std::move(rest);
    if (type == ChatChannelType::GUILD) {
        m_havenewguildchat = false;
    }
    if (type == ChatChannelType::PRIVATE) {
        m_havenewChatInfo.clear();
    }
}

void ChatData::initChatTimes(const qz_net::chat_times_init_s2c& msg) {
    _initChateTimes(msg.mainland_chat_times, msg.force_chat_times);
}

void ChatData::reinitChatTimes(const qz_net::chat_times_reinit_s2c& msg) {
    _initChateTimes(msg.mainland_chat_times, msg.force_chat_times);
}

void ChatData::_initChateTimes(int32_t mainland, int32_t force) {
    m_mainland_chat_times = mainland;
    m_force_chat_times = force;
}

// The new count replaces the old one; it is not added to it.
void ChatData::updateChatTimesByType(int32_t type, int32_t times) {
    if (type == static_cast<int32_t>(ChatChannelType::FORCE)) {
        m_force_chat_times = times;
    } else if (type == static_cast<int32_t>(ChatChannelType::MAINLAND)) {
        m_mainland_chat_times = times;
    }
}

int32_t ChatData::getChatTimesByChannelType(int32_t type) const {
    if (type == static_cast<int32_t>(ChatChannelType::FORCE)) {
        return m_force_chat_times;
    }
    if (type == static_cast<int32_t>(ChatChannelType::MAINLAND)) {
        return m_mainland_chat_times;
    }
    // Zero also stands for a channel that is not counted, so callers can't tell that from a count
    // of zero.
    return 0;
}

} // namespace kt
