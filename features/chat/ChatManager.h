#pragma once
// The chat feature's manager: owns the chat store and the chat protocol, knows the open chat
// window and every mini chat panel on screen, keeps the player's team for the TEAM channel,
// answers the paid-channel questions (free messages left, cost) and picks the channel pair by
// scene (the normal scenes or the league-war map).
#include "core/Args.h"
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "features/chat/ChatData.h"
#include "net/ManagerPacket.h"
#include "tables/FixedRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
struct chat_s2c;
struct chat_failed_s2c;
struct chat_check_rolename_res_s2c;
struct chat_info_init_s2c;
struct chat_times_init_s2c;
struct chat_times_reinit_s2c;
struct chat_times_update_s2c;
} // namespace qz_net

namespace kt {

class ChatManager;

// What the manager tells the open chat window.
class IChatWindow {
public:
    virtual ~IChatWindow() = default;
    virtual void updateTipVisible(int32_t type) = 0;
    virtual void setPrivateToName(const std::string& name) = 0;
    virtual void onRecvChatTimesUpdate() = 0;
    virtual void onTeamChange() = 0;
};

// A mini chat panel on screen: its channel, how many lines it shows, and the notices it takes.
class IChatPanel {
public:
    virtual ~IChatPanel() = default;
    virtual ChatChannelType channel() const = 0;
    virtual int32_t maxShowNum() const = 0;
    virtual void addChatInfo(const ChatVoPtr& vo) = 0;
    virtual void updateTips() = 0;
};

class ChatPacket : public ManagerPacket<ChatManager> {
public:
    explicit ChatPacket(ChatManager* mgr);
    // Sent without the lock overlay: the player's own message comes back as a push.
    void send_chat_c2s(const ChatVo& vo);
    void send_chat_check_rolename_c2s(const std::string& rolename);
};

class ChatManager : public BaseManager<ChatManager> {
public:
    // Free messages of a channel the server does not count.
    static constexpr int32_t kUnlimited = 2147483647;

    ChatManager();

    // Nothing enters the store on sending.
    void send_chat_c2s(const ChatVo& vo) { m_packet.send_chat_c2s(vo); }
    void send_chat_check_rolename_c2s(const std::string& rolename) { m_packet.send_chat_check_rolename_c2s(rolename); }

    // Into the store, then to every mini chat panel in registration order.
    void addChat(const ChatVoPtr& vo, bool isinit);
    ChatList getLastMainUIData(ChatChannelType type, int32_t maxShowNum) const {
        return m_data.getLastMainUIData(type, maxShowNum);
    }
    ChatList getChatDataByRoleId(int64_t roleId) const { return m_data.getChatDataByRoleId(roleId); }
    bool getFriendDataHadNewChat(int64_t roleId) const { return m_data.getFriendDataHadNewChat(roleId); }
    void setFriendDataHadReadChat(int64_t roleId);
    void setGuildHadReadChat();
    bool getGuildHadNewChat() const;
    void updateTipVisible(int32_t type);

    // A registered panel is filled at once with the channel's latest lines.
    void registListener(IChatPanel* panel);
    void unRegistListener(IChatPanel* panel);

    ChatData& data() { return m_data; }
    const ChatData& data() const { return m_data; }

    bool teamExist() const { return m_TeamId != 0; }
    int64_t getTeamId() const { return m_TeamId; }
    // Leaving or joining a team (not a direct change of team) tells the window; leaving resets both
    // channels to WORLD.
    void setTeamId(int64_t teamId);

    static bool getIsInMainLandChannel(ChatChannelType type) { return isMainlandChannel(type); }
    ChatChannelType currentspeakChannel() const;
    ChatChannelType currrentshowChannel() const;
    // A league-war channel is taken only on the league-war map, any other only away from it.
    void setCurrentspeakChannel(ChatChannelType type);
    void setCurrrentshowChannel(ChatChannelType type);

    // The first value of a row of x_svr_chat_proto; none (logged) without the row or a value.
    std::optional<int32_t> getChatConstValue(const Proto::FixedRow<Proto::x_svr_chat_proto>& setting) const;
    // 0 for a league-war channel whose table row is missing: the server decides, the window shows a
    // cost.
    int32_t getChatLeftFreeTimesByType(ChatChannelType type) const;
    int32_t getChatCostByType(ChatChannelType type) const;

    // The channel the chat window opens on: the shown channel, or the first argument when it is a
    // channel of the present scene's set.
    ChatChannelType chooseOpenChannel(const Args& args) const;

    // The open chat window (none when closed); the window clears it when it goes.
    void setChatWnd(IChatWindow* wnd) { m_chatWnd = wnd; }
    IChatWindow* chatWnd() const { return m_chatWnd; }

    void recv_chat_s2c(const qz_net::chat_s2c& msg);
    void recv_chat_info_init_s2c(const qz_net::chat_info_init_s2c& msg);
    void recv_chat_failed_s2c(const qz_net::chat_failed_s2c& msg);
    void recv_chat_check_rolename_res_s2c(const qz_net::chat_check_rolename_res_s2c& msg);
    void recv_chat_times_init_s2c(const qz_net::chat_times_init_s2c& msg);
    void recv_chat_times_reinit_s2c(const qz_net::chat_times_reinit_s2c& msg);
    void recv_chat_times_update_s2c(const qz_net::chat_times_update_s2c& msg);

private:
    static bool inLeagueWarScene();
    // Stores a channel in the pair of the present scene when it belongs to that pair.
    void setByScene(ChatChannelType type, void (ChatData::*normal)(ChatChannelType),
                    void (ChatData::*mainland)(ChatChannelType));

    ChatPacket m_packet;
    ChatData m_data;
    IChatWindow* m_chatWnd = nullptr;
    std::vector<IChatPanel*> m_registPanels;
    int64_t m_TeamId = 0;
};

// The login's server id as the chat and voice requests carry it: an unsigned number; none for a
// text that is not one.
std::optional<uint32_t> serverNumber(const std::string& text);

} // namespace kt
