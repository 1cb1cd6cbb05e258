#pragma once
// The one object feature code talks to about the game server: it numbers and records posted
// requests (with the loading overlay for locking ones), registers message handlers, owns the push
// socket and answers its connection messages, runs the pump and watchdog jobs, and answers a failed
// post with a retry or the reconnect dialog.
//
// Main thread only.
#include "net/CSocket.h"
#include "net/MessagePump.h"
#include "net/NetMsgDispatch.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"

#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "engine/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kt {

class HttpClientManager;
class SchedulerManager;

class NetWorkManager : public BaseManager<NetWorkManager>, public std::enable_shared_from_this<NetWorkManager> {
public:
    static constexpr int32_t TCP_WATCHDOG_MS = 5000;
    static constexpr int32_t PUMP_MS = 10;
    static constexpr double SENSITIVE_HEARTBEAT_S = 3.0;

    struct WaitMsg {
        uint32_t p_sn = 0;
        bool p_isLock = false;
    };

    NetWorkManager();
    ~NetWorkManager() override;

    // Sends a request (null: the idle heartbeat). A request that does not frame is refused (logged)
    // before it takes a serial number; nothing is sent in STOP.
    void SendMsg(const qz_net::base_message* msg, bool isLock, bool needKey);
    void SendMsg(const qz_net::base_message& msg, bool isLock = true, bool needKey = true) {
        SendMsg(&msg, isLock, needKey);
    }
    // A handler by raw id, for tests and benchmarks; features register with on().
    void AddHandler(uint32_t msgId, QZNetLib::NetMsgHandler handler);
    template <class Obj, class Msg> void AddHandler(uint32_t msgId, Obj* obj, void (Obj::*method)(const Msg&)) {
        AddHandler(msgId, QZNetLib::NetMsgHandler::bind(obj, method));
    }
    void RemoveHandler(uint32_t msgId, const QZNetLib::NetMsgHandler& handler);
    template <class Obj, class Msg> void RemoveHandler(uint32_t msgId, Obj* obj, void (Obj::*method)(const Msg&)) {
        RemoveHandler(msgId, QZNetLib::NetMsgHandler::bind(obj, method));
    }
    // A handler of the message class's id held by the connection (see NetMsgDispatch::on).
    template <class Msg, class Owner> engine::Connection on(Owner* owner, void (Owner::*method)(const Msg&)) {
        return m_dispatch->on(owner, method);
    }
    template <class Msg, class Owner, class F>
    requires std::is_invocable_v<F&, const Msg&> engine::Connection on(Owner* owner, F fn) {
        return m_dispatch->on<Msg>(owner, std::move(fn));
    }
    // False (dropped) in STOP; otherwise whether a handler ran.
    bool ReceiveMsg(const qz_net::MessagePtr& msg);
    void SetHttpServer(const std::string& serverIp, const std::string& serverPort);
    // Queues a message on the push connection when it is connected; otherwise drops it.
    void SendNorTcpMsg(const qz_net::base_message& msg);
    void ForceHeartBeat();
    void setNetSensitive();
    void removeNetSensitive();
    // Ends all network activity: records, the HTTP queue (due requests posted once more), the
    // socket and both jobs.
    void clear();
    void onHttpRequestError();
    void onTcpNetStatu(QZNetLib::NetWorkState state, const std::string& ip, uint16_t port);

    void StartTimer();
    void StopTimer();

    // Handlers of the transport's own messages.
    void recv_tcp_connect_s2c(const qz_net::tcp_connect_s2c& msg);
    void recv_tcp_connect_success_s2c(const qz_net::tcp_connect_success_s2c& msg);
    void recv_tcp_server_disconnect_s2c(const qz_net::tcp_server_disconnect_s2c& msg);
    void recv_tcp_serial_number_s2c(const qz_net::tcp_serial_number_s2c& msg);
    void recv_heart_beat_s2c(const qz_net::heart_beat_s2c& msg);
    void recv_user_request_info_s2c(const qz_net::user_request_info_s2c& msg);

    void unlockMsg(uint32_t sn);

    // Read access.
    QZNetLib::CSocket* socket() const { return m_nor_socket.get(); }
    const std::vector<WaitMsg>& records() const { return m_recordList; }
    bool isShowError() const { return m_isShowError; }
    uint32_t tcpSn() const { return m_tcpSn; }
    bool timersRunning() const { return m_tcpJob.running() && m_httpJob.running(); }
    QZNetLib::MessagePump& pump() { return *m_pump; }
    QZNetLib::NetMsgDispatch& dispatcher() { return *m_dispatch; }

private:
    void recordRequestMsg(uint32_t sn, bool isLock);
    void showReconnectDialog();
    void onReconnectContinue();
    void onReconnectReturn();
    void trySendTcpConnect();
    void pumpStep();
    static HttpClientManager* http();

    std::shared_ptr<QZNetLib::MessagePump> m_pump;
    std::shared_ptr<QZNetLib::NetMsgDispatch> m_dispatch;
    std::shared_ptr<QZNetLib::CSocket> m_nor_socket;
    std::vector<WaitMsg> m_recordList;
    bool m_isShowError = false;
    uint32_t m_tcpSn = 0;
    ScheduledJob m_tcpJob;
    ScheduledJob m_httpJob;
    // The handlers of the transport's own messages.
    engine::Connections m_ownHandlers;
};

} // namespace kt
