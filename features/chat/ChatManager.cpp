/*
 * Routes chat between the network, the ChatData store and the views. Incoming messages reach the
 * manager through the subscriptions made by ChatPacket; a chat line goes into the store first and
 * then to the registered panels. Views are held as raw pointers, so a panel has to unregister
 * before it is destroyed. Channel choices are kept in two pairs, one for the league-war map and
 * one for elsewhere, and the scene at the moment of the call decides which pair is read or
 * written.
 */
#include "features/chat/ChatManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatServices.h"
#include "features/login/login/LoginData.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/chat.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/wheel_vip_chat.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {
constexpr std::string_view DROPPED = "chat request {}: no network manager";
} // namespace

std::optional<uint32_t> serverNumber(const std::string& text) {
    uint32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // compared too: "12" gives 12, while "12a", "-1" and the too large "4294967296" give none.
    if (ec != std::errc() || p != end || text.empty()) {
        return std::nullopt;
    }
    return v;
}

ChatPacket::ChatPacket(ChatManager* mgr) : ManagerPacket(mgr) {
    // Each message is bound straight to a handler of the manager. A new message needs its recv
    // method and a line here, or the manager does not hear of it.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_info_init_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_failed_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_check_rolename_res_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_times_init_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_times_reinit_s2c);
    m_subs += d->on(m_mgr, &ChatManager::recv_chat_times_update_s2c);
}

void ChatPacket::send_chat_c2s(const ChatVo& vo) {
    const std::string& sid = LoginData::Instance().serverID;
    auto server = serverNumber(sid);
    if (!server) {
        // A message sent with a wrong server id would reach the wrong channel; keep it back.
        LoggerHelper::ErrorF("chat: the server id '{}' is not a number; message not sent", sid);
        return;
    }
    sendRequest(qz_net::chat_c2s(static_cast<int32_t>(vo.type), static_cast<int32_t>(*server), vo.rolename, vo.content,
                                 vo.additions, vo.isVoice, vo.voiceUrl),
                false, DROPPED);
}

void ChatPacket::send_chat_check_rolename_c2s(const std::string& rolename) {
    // The answer comes back in recv_chat_check_rolename_res_s2c, which hands the name to the open
    // window.
    sendRequest(qz_net::chat_check_rolename_c2s(rolename), true, DROPPED);
}

ChatManager::ChatManager() : m_packet(this) {
    // Set on the store directly, so the scene is not asked for while the manager is still being
    // built.
    m_data.setCurrrentspeakChannel(ChatChannelType::WORLD);
}

void ChatManager::addChat(const ChatVoPtr& vo, bool isinit) {
    // The store comes before the panels: a panel that takes a guild line calls updateTips, which
    // reads the unread state back from the store.
    m_data.addData(vo, isinit);
    if (!vo) {
        return;
    }
    // A panel may unregister itself while it takes the line.
    const std::vector<IChatPanel*> panels = m_registPanels;
    // The loop walks a copy, and each panel is looked up again in the live list, so one that an
    // earlier panel unregistered is not called. A panel registered meanwhile is not in the copy;
    // registListener fills it from the store.
    for (IChatPanel* p : panels) {
        if (std::find(m_registPanels.begin(), m_registPanels.end(), p) != m_registPanels.end()) {
            p->addChatInfo(vo);
        }
    }
}

void ChatManager::setFriendDataHadReadChat(int64_t roleId) {
    m_data.setFriendDataHadReadChat(roleId);
    // The tip is refreshed only after the store has marked the chat as read.
    ChatHooks::call("friend tip", &ChatServices::friendUpdateTipVisible,
                    static_cast<int32_t>(FriendDefine::FriendTipUpdateType::CHAT));
}

void ChatManager::setGuildHadReadChat() {
    m_data.setGuildHadReadChat();
    updateTipVisible(static_cast<int32_t>(ChatDefine::ChatTipUpdateType::NEW_GUILD));
}

bool ChatManager::getGuildHadNewChat() const {
    // Membership is asked first, so unread guild chat left in the store shows no dot to a player
    // without a guild.
    return ChatHooks::callOr("guild membership", &ChatServices::isHaveGuild, false) && m_data.getGuildHadNewGuildChat();
}

void ChatManager::updateTipVisible(int32_t type) {
    if (m_chatWnd) {
        // Only the window is told which tip changed; the panels work out their own dot afresh.
        m_chatWnd->updateTipVisible(type);
    }
    const std::vector<IChatPanel*> panels = m_registPanels;
    for (IChatPanel* p : panels) {
        p->updateTips();
    }
}

void ChatManager::registListener(IChatPanel* panel) {
    if (!panel) {
        return;
    }
    m_registPanels.push_back(panel);
    // The panel is asked for its channel and line count here and gets lines before this call
    // returns, so it must be ready to build cells when it registers.
    for (const ChatVoPtr& vo : m_data.getLastMainUIData(panel->channel(), panel->maxShowNum())) {
        panel->addChatInfo(vo);
    }
}

void ChatManager::unRegistListener(IChatPanel* panel) {
    // A panel that is not in the list is ignored, so unregistering twice does no harm.
    auto it = std::find(m_registPanels.begin(), m_registPanels.end(), panel);
    if (it != m_registPanels.end()) {
        m_registPanels.erase(it);
    }
}

void ChatManager::setTeamId(int64_t teamId) {
    if (teamId == m_TeamId) {
        return;
    }
    const int64_t old = m_TeamId;
    m_TeamId = teamId;
    // 0 means no team. Going from 0 to 7 or from 7 to 0 passes this test and tells the window;
    // going from 7 to 9 only stores the new id. The id is stored before the window is told, so the
    // window already reads the new state.
    if (old != 0 && teamId != 0) {
        return;
    }
    if (m_chatWnd) {
        m_chatWnd->onTeamChange();
    }
    if (teamId == 0) {
        setCurrrentshowChannel(ChatChannelType::WORLD);
        setCurrentspeakChannel(ChatChannelType::WORLD);
    }
}

bool ChatManager::inLeagueWarScene() {
    return ChatItemHooks::callOr("league-war scene", &ChatItemServices::isInLeagueWarScene, false);
}

ChatChannelType ChatManager::currentspeakChannel() const {
    // Each scene set has its own stored channel, so the choice made for one set is still there
    // after a stay in the other.
    return inLeagueWarScene() ? m_data.currrentMainlandspeakChannel() : m_data.currrentspeakChannel();
}

ChatChannelType ChatManager::currrentshowChannel() const {
    return inLeagueWarScene() ? m_data.currrentMainlandshowChannel() : m_data.currrentshowChannel();
}

void ChatManager::setByScene(ChatChannelType type, void (ChatData::*normal)(ChatChannelType),
                             void (ChatData::*mainland)(ChatChannelType)) {
    // A channel is stored only when its kind matches the scene. In the two mixed cases nothing is
    // stored and the present choice stays, so a caller cannot assume that its channel was taken.
    const bool war = inLeagueWarScene();
    if (isMainlandChannel(type) && war) {
        (m_data.*mainland)(type);
    } else if (!isMainlandChannel(type) && !war) {
        (m_data.*normal)(type);
    }
}

void ChatManager::setCurrentspeakChannel(ChatChannelType type) {
    setByScene(type, &ChatData::setCurrrentspeakChannel, &ChatData::setCurrrentMainlandspeakChannel);
}

void ChatManager::setCurrrentshowChannel(ChatChannelType type) {
    setByScene(type, &ChatData::setCurrrentshowChannel, &ChatData::setCurrrentMainlandshowChannel);
}

std::optional<int32_t> ChatManager::getChatConstValue(const Proto::FixedRow<Proto::x_svr_chat_proto>& setting) const {
    return Proto::ConstantListTable<Proto::x_svr_chat_proto>::at(setting, 0, "the chat setting is unknown");
}

int32_t ChatManager::getChatLeftFreeTimesByType(ChatChannelType type) const {
    if (type != ChatChannelType::FORCE && type != ChatChannelType::MAINLAND) {
        return kUnlimited;
    }
    const int64_t free =
        getChatConstValue(type == ChatChannelType::FORCE ? Proto::fixed_rows::CHAT_CONST_FROCE_FREETIMES
                                                         : Proto::fixed_rows::CHAT_CONST_MAINLAND_FREETIMES)
            .value_or(0);
    // Widened to 64 bits before the subtraction. With 5 free messages and 7 used the difference is
    // -2, which comes out as 0.
    const int64_t used = m_data.getChatTimesByChannelType(static_cast<int32_t>(type));
    return static_cast<int32_t>(std::max<int64_t>(0, free - used));
}

int32_t ChatManager::getChatCostByType(ChatChannelType type) const {
    if (type == ChatChannelType::FORCE) {
        return getChatConstValue(Proto::fixed_rows::CHAT_CONST_FORCE_COST).value_or(0);
    }
    if (type == ChatChannelType::MAINLAND) {
        return getChatConstValue(Proto::fixed_rows::CHAT_CONST_MAINLAND_COST).value_or(0);
    }
    return 0;
}

ChatChannelType ChatManager::chooseOpenChannel(const Args& args) const {
    ChatChannelType channel = currrentshowChannel();
    if (args.empty()) {
        return channel;
    }
    // The cast matches only a value held as ChatChannelType; a plain integer as the first argument
    // gives null and leaves the shown channel.
    const auto* asked = std::any_cast<ChatChannelType>(&args.front());
    if (!asked) {
        return channel;
    }
    // A league-war channel asked for away from the map, or any other asked for on it, is passed
    // over.
    if (isMainlandChannel(*asked) == inLeagueWarScene()) {
        channel = *asked;
    }
    return channel;
}

void ChatManager::recv_chat_s2c(const qz_net::chat_s2c& msg) {
    addChat(std::make_shared<ChatVo>(msg.info), false);
}

void ChatManager::recv_chat_info_init_s2c(const qz_net::chat_info_init_s2c& msg) {
    for (const qz_net::chat_info& info : msg.info_list) {
        // The stored history takes the same path as a new line, so panels registered by now
        // receive it too.
        addChat(std::make_shared<ChatVo>(info), true);
    }
}

void ChatManager::recv_chat_failed_s2c(const qz_net::chat_failed_s2c& msg) {
    // This code reports a success through the failure message, so no error is shown for it.
    if (msg.err_no == ChatDefine::GM_CMD_SUCC) {
        return;
    }
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void ChatManager::recv_chat_check_rolename_res_s2c(const qz_net::chat_check_rolename_res_s2c& msg) {
    if (msg.res != static_cast<uint8_t>(ChatDefine::CHECK_NAME_RESULT::HADNAME)) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_ROLE_IS_NOTHERE");
        return;
    }
    // If the window was closed before the answer came, the name is dropped.
    if (m_chatWnd) {
        m_chatWnd->setPrivateToName(msg.rolename);
    }
}

void ChatManager::recv_chat_times_init_s2c(const qz_net::chat_times_init_s2c& msg) {
    m_data.initChatTimes(msg);
}

void ChatManager::recv_chat_times_reinit_s2c(const qz_net::chat_times_reinit_s2c& msg) {
    m_data.reinitChatTimes(msg);
}

void ChatManager::recv_chat_times_update_s2c(const qz_net::chat_times_update_s2c& msg) {
    // The count is stored first, so a window that asks for the free messages left when notified
    // gets the new number.
    m_data.updateChatTimesByType(msg.type, msg.times);
    if (m_chatWnd) {
        m_chatWnd->onRecvChatTimesUpdate();
    }
}

} // namespace kt
