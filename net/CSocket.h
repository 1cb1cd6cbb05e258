#pragma once
// The push connection to the game server: one TCP connection with a receive thread that cuts the
// byte stream into packets for the message pump, a send thread that writes queued packets in
// batches every 100 ms, and a heartbeat with a watchdog that drops a dead or hanging connection.
//
// Threads: the main thread connects, releases, queues and runs the watchdog; a connect thread
// completes each attempt and starts the receive and send threads. State reports reach the listeners
// on the main thread only (the watchdog and the pump job deliver the CONNECTED report).
#include "net/MessagePump.h"
#include "protocol/NetMsgReader.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/base_message.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QZNetLib {

enum class NetWorkState : int32_t {
    NETWORK_STATE_CLOSED = 0,
    NETWORK_STATE_CONNECTING = 1,
    NETWORK_STATE_CONNECTED = 2,
    NETWORK_STATE_DISCONNECT = 3,
};
const char* netWorkStateName(NetWorkState state);

enum class SocketFunctionType : int32_t { E_NOR_TCP = 1, E_PVP_TCP = 2 };

using NetWorkStateCallBack = std::function<void(NetWorkState state, const std::string& ip, uint16_t port)>;

class CSocket : public std::enable_shared_from_this<CSocket> {
public:
    static constexpr double CONNECT_TIME_S = 20.0;
    static constexpr double HEART_BEAT_TIME_S = 20.0;
    static constexpr double HEART_BEAT_TIMEOUT_TIME_S = 120.0;
    static constexpr double RECONNECT_DELAY_S = 3.0;
    static constexpr int32_t MAX_BUFFER_SIZE = 65535;
    // The largest batch one send carries.
    static constexpr size_t MAX_BATCH_SIZE = 65534;

    explicit CSocket(SocketFunctionType type, std::shared_ptr<MessagePump> pump = nullptr);
    ~CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // Connects to a new address: a dotted IPv4 address and a port, nothing looked up.
    void StartConnect(const std::string& serverIp, uint16_t serverPort);
    // A new attempt to the same address 3 s (game time) later; only from CLOSED.
    void startReConnect();
    // Frames the message and queues it for the send thread; false (logged, nothing queued) when it
    // does not frame or cannot fit one send batch.
    bool SendMsg(const qz_net::base_message& msg);
    bool IsConnected() const { return state() == NetWorkState::NETWORK_STATE_CONNECTED; }
    // Ends the connection and both threads, empties the send queue and the reader; CLOSED, with no
    // state report.
    void ReleaseSocket();
    void RegistNetWorkStateListener(const NetWorkStateCallBack& listener);
    void UnRegistNetWorkStateListener();

    // The watchdog step, every 5 s on the main thread.
    void update();
    // Sends a heartbeat stamped with `time` (seconds of real time) unless one waits for its answer.
    void sendHeartBeat(double time);
    void onHeartBeatRecv();
    // Main thread: hands the reports left by the connect thread to the listeners.
    void dispatchReports();

    NetWorkState state() const { return m_netWorkState.load(); }
    SocketFunctionType type() const { return m_type; }
    const std::string& serverIp() const { return m_serverIp; }
    uint16_t serverPort() const { return m_serverPort; }
    bool heartBeatWaiting() const { return !m_heartBeatTag; }
    double lastHeartBeatTime() const { return m_lastHeartBeatTime; }
    double lastSendHeartBeatTime() const { return m_lastSendHeartBeatTime; }
    size_t queuedCount();
    // True from the start of a connection's receive thread until its very last step, so a caller
    // can wait for the thread itself to end rather than for a state it sets on the way out.
    bool receiveThreadRunning() const { return m_receiveRunning.load(); }

private:
    struct Report {
        uint64_t generation;
        NetWorkState state;
    };

    void applyConnect(bool retry);
    void onDisConnect();
    void report(NetWorkState state);
    // Stops every thread of the current connection and closes it; the queue and state stay.
    void teardown();
    // A failing network thread's change CONNECTED (or CONNECTING) -> DISCONNECT, for its own
    // connection only.
    void markDisconnect(uint64_t generation, NetWorkState from, const std::string& why);

    void connectThreadMain(uint64_t generation, int fd, int cancelFd);
    void receiveThreadMain(uint64_t generation, int fd);
    void sendThreadMain(uint64_t generation, int fd);
    bool sendAll(int fd, const uint8_t* data, size_t size);

    SocketFunctionType m_type;
    std::shared_ptr<MessagePump> m_pump;

    std::vector<uint8_t> m_sendBuffer;
    std::vector<uint8_t> m_recvBuffer;
    std::thread m_connectThread, m_receiveThread, m_sendThread;

    std::mutex m_sendQueueLocker;
    std::condition_variable m_sendWake;
    std::deque<std::vector<uint8_t>> m_sendQueue;

    std::mutex m_tcpStateLocker;
    std::atomic<NetWorkState> m_netWorkState{NetWorkState::NETWORK_STATE_CLOSED};
    std::atomic<bool> m_socketThreadTag{true};
    std::atomic<bool> m_receiveRunning{false};
    // Bumped by every release and every new attempt; threads and reports of an older one are ignored.
    std::atomic<uint64_t> m_generation{0};

    int m_socket = -1;
    int m_cancelFd = -1;

    // Used by the receive thread only (and emptied after it has been joined).
    NetMsgReader m_msgReader;
    bool m_streamBroken = false;
    NetMsgWriter m_msgWriter;

    std::string m_serverIp;
    uint16_t m_serverPort = 0;

    // Main thread only.
    std::vector<NetWorkStateCallBack> m_socketStateCallBack;
    bool m_heartBeatTag = false;
    double m_lastHeartBeatTime = 0;
    double m_lastSendHeartBeatTime = 0;
    double m_startConnectTime = 0;

    std::mutex m_reportLocker;
    std::vector<Report> m_reports;
};

} // namespace QZNetLib
