/*
 * Ties the HTTP request channel and the push socket to one message pump and one dispatcher. A
 * request is framed, numbered, recorded as waiting and handed to the HTTP channel; the server's
 * user_request_info_s2c with that number ends the wait. One repeating job updates the socket,
 * another passes on its reports and the queued messages. When a request fails, the list of waiting
 * requests decides between a silent retry and a dialog for the player. The constructor starts all
 * this, and clear() or the destructor takes it down.
 */
#include "net/NetWorkManager.h"

#include "defs/WndNameDefine.h"
#include "net/HttpClientManager.h"
#include "net/NetHooks.h"
#include "net/NetSettings.h"
#include "net/ServerAddress.h"
#include "net/ServerGateMgr.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "engine/Time.h"

#include <algorithm>

namespace kt {

using QZNetLib::NetMsgHandler;
using QZNetLib::NetWorkState;

namespace {

// A language text of the layers above; the key itself while they cannot answer.
std::string lanStr(const char* key) {
    // The key goes in twice: as the hook's argument and as the answer to fall back on.
    return Services<NetHooks>::callOr("language texts", &NetHooks::getLanStr, key, key);
}

} // namespace

NetWorkManager::NetWorkManager()
    : m_pump(QZNetLib::MessagePump::Instance()), m_dispatch(QZNetLib::NetMsgDispatch::Instance()),
      m_nor_socket(std::make_shared<QZNetLib::CSocket>(QZNetLib::SocketFunctionType::E_NOR_TCP, m_pump)) {
    // The listener holds a plain pointer to this manager, so it has to be unregistered before the
    // manager goes.
    m_nor_socket->RegistNetWorkStateListener(
        [this](NetWorkState state, const std::string& ip, uint16_t port) { onTcpNetStatu(state, ip, port); });
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_tcp_connect_s2c);
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_tcp_connect_success_s2c);
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_tcp_server_disconnect_s2c);
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_tcp_serial_number_s2c);
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_heart_beat_s2c);
    m_ownHandlers += m_dispatch->on(this, &NetWorkManager::recv_user_request_info_s2c);
    StartTimer();
}

NetWorkManager::~NetWorkManager() {
    // The order matters: the jobs stop first, so no pass begins on a manager being taken apart,
    // then the subscriptions end. The listener is removed before the socket is released, so the
    // release cannot report into this object.
    StopTimer();
    m_ownHandlers.clear();
    if (m_nor_socket) {
        m_nor_socket->UnRegistNetWorkStateListener();
        m_nor_socket->ReleaseSocket();
    }
}

HttpClientManager* NetWorkManager::http() {
    // May be null, and is asked for anew at each use instead of being kept, so callers have to
    // check it.
    return Global::get<HttpClientManager>() ? Global::get<HttpClientManager>() : nullptr;
}

void NetWorkManager::StartTimer() {
    // Without a scheduler nothing runs and nothing is retried here; StartTimer has to be called
    // again once there is one.
    if (!Global::get<SchedulerManager>()) {
        LoggerHelper::Warning("network jobs not started: there is no scheduler", false);
        return;
    }
    // Both jobs belong to this manager: they stop with it, also in the middle of a pass.
    if (!m_tcpJob.running()) {
        m_tcpJob.start(
            [this](int32_t, int32_t) {
                if (m_nor_socket) {
                    m_nor_socket->update();
                }
            },
            TCP_WATCHDOG_MS, true, "tcp watchdog");
    }
    // Each job is checked by itself, so calling StartTimer twice does not start a job twice.
    if (!m_httpJob.running()) {
        m_httpJob.start([this](int32_t, int32_t) { pumpStep(); }, PUMP_MS, true, "message pump");
    }
}

void NetWorkManager::StopTimer() {
    m_tcpJob.stop();
    m_httpJob.stop();
}

void NetWorkManager::pumpStep() {
    // The socket's reports go out before the queued messages, so a change of connection is handled
    // ahead of the messages passed on in the same step.
    if (m_nor_socket) {
        m_nor_socket->dispatchReports();
    }
    // Delivers straight to this object, where the pump's own default would look the manager up in
    // the registry for each message.
    m_pump->proMsg([this](const qz_net::MessagePtr& msg) { ReceiveMsg(msg); });
}

// A null msg stands for a heartbeat: it gets a number and a record like a request but is sent
// without a packet. Nothing is sent once the game is stopped, and a failure is only logged, as
// there is no return value.
void NetWorkManager::SendMsg(const qz_net::base_message* msg, bool isLock, bool needKey) {
    if (Global::gameState == GameState::STOP) {
        return;
    }
    HttpClientManager* channel = http();
    if (!channel) {
        LoggerHelper::ErrorF("request {} not sent: there is no HTTP channel", msg ? msg->messageName() : "heartbeat");
        return;
    }
    std::optional<std::vector<uint8_t>> packet;
    if (msg) {
        // Framed before it is numbered, so a request that cannot be sent never locks the screen.
        auto framed = QZNetLib::NetMsgWriter().MakeStream(*msg);
        if (!framed) {
            LoggerHelper::ErrorF("request {} ({}) not sent: it does not fit a packet", msg->messageName(), msg->msgid);
            return;
        }
        packet = std::move(*framed);
    }
    uint32_t sn = channel->genSn();
    // Recorded before it is handed over, so an answer or an error finds the record however soon it
    // comes.
    recordRequestMsg(sn, isLock);
    channel->SendPacket(sn, packet ? &*packet : nullptr, needKey);
}

void NetWorkManager::recordRequestMsg(uint32_t sn, bool isLock) {
    // A number already waiting keeps its first record and lock flag, and the overlay is not asked
    // for again.
    for (const WaitMsg& w : m_recordList) {
        if (w.p_sn == sn) {
            return;
        }
    }
    m_recordList.push_back(WaitMsg{sn, isLock});
    if (isLock) {
        Services<NetHooks>::call("loading overlay", &NetHooks::showLoading, LoadingType::MSG);
    }
}

// Ends the wait for one request. The overlay stays while another locking request waits: with 5 and
// 6 both locking, the answer to 5 changes nothing on screen and the answer to 6 hides it. An
// unknown number removes no record, but the check for remaining locks still runs.
void NetWorkManager::unlockMsg(uint32_t sn) {
    if (HttpClientManager* channel = http()) {
        channel->deleteMsg(sn);
    }
    std::erase_if(m_recordList, [sn](const WaitMsg& w) { return w.p_sn == sn; });
    bool locked = std::any_of(m_recordList.begin(), m_recordList.end(), [](const WaitMsg& w) { return w.p_isLock; });
    if (!locked) {
        // The answer came while the reconnect dialog was up, so the question it asks is settled
        // and it is closed.
        if (m_isShowError) {
            m_isShowError = false;
            Services<NetHooks>::call("window close", &NetHooks::hideWindow, std::string(WndNameDefine::TOP_DIALOG));
        }
        Services<NetHooks>::call("loading overlay", &NetHooks::hideLoading, LoadingType::MSG);
    }
}

void NetWorkManager::AddHandler(uint32_t msgId, NetMsgHandler handler) {
    m_dispatch->AddHandler(msgId, std::move(handler));
}

void NetWorkManager::RemoveHandler(uint32_t msgId, const NetMsgHandler& handler) {
    m_dispatch->RemoveHandler(msgId, handler);
}

// False for a null message, for a stopped game and for an id without handlers alike.
bool NetWorkManager::ReceiveMsg(const qz_net::MessagePtr& msg) {
    if (!msg || Global::gameState == GameState::STOP) {
        return false;
    }
    return m_dispatch->DispatchEvnet(*msg);
}

void NetWorkManager::SetHttpServer(const std::string& serverIp, const std::string& serverPort) {
    LoggerHelper::DebugF("{}sss{}", serverIp, serverPort);
    if (HttpClientManager* channel = http()) {
        channel->SetHttpServer(serverIp, serverPort);
    }
}

void NetWorkManager::SendNorTcpMsg(const qz_net::base_message& msg) {
    // A message sent while the push connection is down is dropped without a log line; it is not
    // kept for later.
    if (m_nor_socket && m_nor_socket->IsConnected()) {
        m_nor_socket->SendMsg(msg);
    }
}

void NetWorkManager::ForceHeartBeat() {
    if (m_nor_socket && m_nor_socket->IsConnected()) {
        m_nor_socket->sendHeartBeat(engine::Time::realtimeSinceStartup());
    }
}

void NetWorkManager::setNetSensitive() {
    if (HttpClientManager* channel = http()) {
        // Holds until removeNetSensitive puts the default back. Calls are not counted, so one
        // removal undoes several of these.
        channel->SetHttpHeartTime(SENSITIVE_HEARTBEAT_S);
    }
}

void NetWorkManager::removeNetSensitive() {
    if (HttpClientManager* channel = http()) {
        channel->SetHttpHeartTime(HttpClientManager::HTTP_DEFAULT_HEARTBEAT_TIME_S);
    }
}

void NetWorkManager::clear() {
    m_recordList.clear();
    if (HttpClientManager* channel = http()) {
        channel->clearAll();
    }
    if (m_nor_socket) {
        m_nor_socket->UnRegistNetWorkStateListener();
        m_nor_socket->ReleaseSocket();
        // Only the constructor makes a socket, so from here on this manager has no push
        // connection. That is why the other methods test the pointer before using it.
        m_nor_socket.reset();
    }
    StopTimer();
}

void NetWorkManager::onHttpRequestError() {
    // Only a locking request has the player waiting at the overlay. If there is none, the retry
    // happens unseen, without a dialog.
    bool locked = std::any_of(m_recordList.begin(), m_recordList.end(), [](const WaitMsg& w) { return w.p_isLock; });
    if (locked) {
        showReconnectDialog();
    } else if (HttpClientManager* channel = http()) {
        channel->reTrySend();
    }
}

void NetWorkManager::showReconnectDialog() {
    Services<NetHooks>::call("loading overlay", &NetHooks::hideLoading, LoadingType::MSG);
    // Set before the dialog is asked for and taken back if it is refused. Left set after a
    // refusal, it would make unlockMsg close a top dialog that belongs to someone else.
    m_isShowError = true;
    // The dialog may outlive this manager, so its buttons hold a weak pointer and do nothing once
    // the manager is gone. This needs the manager to be owned by a shared_ptr; otherwise the
    // pointer is empty from the start.
    std::weak_ptr<NetWorkManager> weak = weak_from_this();
    TopDialogRequest req;
    req.text = lanStr("NetWork_RECONNECT_TIP_STR");
    req.rightText = lanStr("NetWork_RECONNECT_CONTINUE");
    req.onRight = [weak] {
        if (auto self = weak.lock()) {
            self->onReconnectContinue();
        }
    };
    req.leftText = lanStr("DIALOG_RETURN_LOGIN");
    req.onLeft = [weak] {
        if (auto self = weak.lock()) {
            self->onReconnectReturn();
        }
    };
    const bool shown = Services<NetHooks>::call("top dialog", &NetHooks::showTopDialog, std::move(req));
    if (shown) {
        // On the way in, the road waits for the player here: the run's report says so rather than
        // naming the last step reached before the connection went. The login's next step clears
        // it once the player goes on; in the game a recovered request reaches no new milestone,
        // so the log line alone tells of it there.
        if (Global::gameState != GameState::GAMING) {
            RoadReport::stopped("the connection",
                                "a request got no answer; the reconnect dialog waits for the player");
        } else {
            LoggerHelper::Warning("a request got no answer; the reconnect dialog waits for the player");
        }
    } else {
        LoggerHelper::Warning("reconnect dialog: another top dialog is up; the request is posted again in 3 s");
        m_isShowError = false;
        // No dialog means no button to go on with, so the overlay hidden above is shown again and
        // the request is retried without asking.
        Services<NetHooks>::call("loading overlay", &NetHooks::showLoading, LoadingType::MSG);
        if (HttpClientManager* channel = http()) {
            channel->reTrySend();
        }
    }
}

// Runs in three steps: the current server is marked as failed, the servers are checked, and only
// then are the waiting requests posted again. The overlay is back up first, since those requests
// still lock the screen.
void NetWorkManager::onReconnectContinue() {
    LoggerHelper::Info("reconnect dialog: continue; the servers are checked again");
    m_isShowError = false;
    Services<NetHooks>::call("loading overlay", &NetHooks::showLoading, LoadingType::MSG);
    ServerGateMgr& gates = ServerGateMgr::Instance();
    if (gates.isOpen()) {
        gates.serverDiscountHook();
    } else {
        HttpClientManager* channel = http();
        // Without an open gate list the hook is told the channel's own address, or an empty text
        // when there is no channel.
        Services<NetHooks>::call("server check", &NetHooks::serverDiscountHook,
                                 channel ? channel->getIp() : std::string());
    }
    // Captures nothing and looks the channel up when it runs, because the server check may call it
    // much later.
    auto retry = [] {
        if (HttpClientManager* channel = http()) {
            channel->reTrySend();
        }
    };
    // Asked first because calling an unset hook does nothing: retry would never run, and the
    // request would wait behind the overlay for good.
    if (Services<NetHooks>::has(&NetHooks::checkServerConnected)) {
        Services<NetHooks>::call("server check", &NetHooks::checkServerConnected, retry);
    } else {
        retry();
    }
}

void NetWorkManager::onReconnectReturn() {
    LoggerHelper::Info("reconnect dialog: back to the login");
    m_isShowError = false;
    // The argument is false because the player chose to leave and was not kicked out.
    Services<NetHooks>::call("game restart", &NetHooks::restartGame, false);
}

void NetWorkManager::onTcpNetStatu(NetWorkState state, const std::string& /*ip*/, uint16_t /*port*/) {
    LoggerHelper::DebugF("NetWork Tcp onState{}", QZNetLib::netWorkStateName(state));
    // A new connection first introduces the player to the server, and a lost one starts
    // reconnecting. Other states are only logged.
    if (state == NetWorkState::NETWORK_STATE_CONNECTED) {
        trySendTcpConnect();
    } else if (state == NetWorkState::NETWORK_STATE_DISCONNECT && m_nor_socket) {
        m_nor_socket->startReConnect();
    }
}

void NetWorkManager::trySendTcpConnect() {
    LoggerHelper::Debug("NetWork Tcp trySendTcpConnect");
    if (!m_nor_socket) {
        return;
    }
    // Arguments of one call are evaluated in no set order; the hooks are asked in this one.
    const int64_t roleId = Services<NetHooks>::call("role id", &NetHooks::roleId);
    std::string account = Services<NetHooks>::call("account uid", &NetHooks::accountUid);
    HttpClientManager* channel = http();
    // The channel's current key signs the connect message; without a channel the build's key
    // stands in.
    std::string sign = channel ? channel->commandKey() : NetSettings::commandKey();
    // m_tcpSn is the last serial number received, so a reconnect tells the server where this
    // client stopped.
    m_nor_socket->SendMsg(qz_net::tcp_connect_c2s(1, roleId, std::move(account), "", std::move(sign), m_tcpSn));
}

void NetWorkManager::recv_tcp_connect_s2c(const qz_net::tcp_connect_s2c& msg) {
    if (msg.conn_type != 1 || !m_nor_socket) {
        return;
    }
    // The address comes from the server's message, so host and port are both checked before the
    // socket is pointed at them. A refused address leaves the present connection as it is.
    if (auto why = ServerAddress::hostProblem(msg.server_ip)) {
        LoggerHelper::ErrorF("push connection address refused: {}", *why);
        return;
    }
    if (msg.server_port == 0) {
        LoggerHelper::Error("push connection address refused: the port is 0");
        return;
    }
    m_nor_socket->StartConnect(msg.server_ip, msg.server_port);
}

void NetWorkManager::recv_tcp_connect_success_s2c(const qz_net::tcp_connect_success_s2c&) {
    Services<NetHooks>::call("loading overlay", &NetHooks::hideLoading, LoadingType::TCP_CONNECT);
}

void NetWorkManager::recv_tcp_server_disconnect_s2c(const qz_net::tcp_server_disconnect_s2c& msg) {
    LoggerHelper::Info("tcp_server_disconnect_s2c reason = " + msg.reason);
    if (m_nor_socket) {
        m_nor_socket->ReleaseSocket();
    }
}

void NetWorkManager::recv_tcp_serial_number_s2c(const qz_net::tcp_serial_number_s2c& msg) {
    // Kept even when there is no socket to acknowledge it on.
    m_tcpSn = msg.sn;
    if (m_nor_socket) {
        m_nor_socket->SendMsg(qz_net::tcp_serial_number_ack_c2s(msg.sn));
    }
}

void NetWorkManager::recv_heart_beat_s2c(const qz_net::heart_beat_s2c&) {
    if (m_nor_socket) {
        m_nor_socket->onHeartBeatRecv();
    }
}

void NetWorkManager::recv_user_request_info_s2c(const qz_net::user_request_info_s2c& msg) {
    // msg.sn is the number SendMsg drew for the request, which is how the answer finds its record.
    unlockMsg(msg.sn);
}

} // namespace kt
