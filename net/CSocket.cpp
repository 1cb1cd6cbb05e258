/*
 * Keeps one TCP connection, with a thread each for connecting, receiving and sending, while
 * update() on the caller's thread handles time-outs, heartbeats and listeners. StartConnect leads
 * to applyConnect, whose connect thread starts the other two once the socket is up. The threads do
 * not call listeners themselves: they queue a report or set the state to DISCONNECT, and update()
 * acts on it, so it must be called regularly. A generation number ties threads, reports and
 * retries to one connection; teardown raises it, so leftovers of an older connection no longer
 * have effect.
 */
#include "net/CSocket.h"

#include "protocol/heartbeat_world_init.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Console.h"
#include "engine/Time.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace QZNetLib {

namespace {

// The GNU strerror_r may return a fixed text and leave buf unused, so its return value is what
// gets copied.
std::string errnoText(int err) {
    char buf[128];
    return {strerror_r(err, buf, sizeof buf)};
}

// Accepts dotted IPv4 only; a host name or an IPv6 address gives false, as nothing here resolves
// names.
bool parseIPv4(const std::string& ip, in_addr& out) {
    return !ip.empty() && inet_pton(AF_INET, ip.c_str(), &out) == 1;
}

} // namespace

const char* netWorkStateName(NetWorkState state) {
    switch (state) {
    case NetWorkState::NETWORK_STATE_CLOSED:
        return "NETWORK_STATE_CLOSED";
    case NetWorkState::NETWORK_STATE_CONNECTING:
        return "NETWORK_STATE_CONNECTING";
    case NetWorkState::NETWORK_STATE_CONNECTED:
        return "NETWORK_STATE_CONNECTED";
    case NetWorkState::NETWORK_STATE_DISCONNECT:
        return "NETWORK_STATE_DISCONNECT";
    }
    return "NETWORK_STATE_UNKNOWN";
}

// A null pump selects the shared instance. The reader's callback only sets m_streamBroken;
// receiveThreadMain tests it after each Read and ends the connection there.
CSocket::CSocket(SocketFunctionType type, std::shared_ptr<MessagePump> pump)
    : m_type(type), m_pump(pump ? std::move(pump) : MessagePump::Instance()), m_sendBuffer(MAX_BUFFER_SIZE),
      m_recvBuffer(MAX_BUFFER_SIZE), m_msgReader([this](std::span<const uint8_t> body) {
          // Once a packet could not even be read, the rest of the stream is not trusted.
          if (m_streamBroken) {
              return;
          }
          if (m_pump->receive(body) == ReceiveResult::Malformed) {
              m_streamBroken = true;
          }
      }) {}

CSocket::~CSocket() {
    teardown();
}

void CSocket::StartConnect(const std::string& serverIp, uint16_t serverPort) {
    kt::LoggerHelper::DebugF("StartConnect:{}:{}", serverIp, serverPort);
    in_addr addr{};
    // A bad address returns before anything is touched, so a connection already running stays up.
    if (!parseIPv4(serverIp, addr) || serverPort == 0) {
        kt::LoggerHelper::ErrorF("push connection not started: \"{}\" port {} is not a numeric IPv4 address and port",
                                 serverIp, serverPort);
        return;
    }
    m_serverIp = serverIp;
    m_serverPort = serverPort;
    // A pending retry belongs to the old address.
    m_generation.fetch_add(1);
    m_netWorkState = NetWorkState::NETWORK_STATE_CLOSED;
    applyConnect(false);
}

// Starts one attempt at the stored address. Failures on the way leave DISCONNECT rather than
// CLOSED, so the next update() reports them to the listeners like a lost connection.
void CSocket::applyConnect(bool retry) {
    teardown();
    // Bytes left from another connection never belong to this one.
    m_msgReader.Reset();
    m_streamBroken = false;
    kt::LoggerHelper::DebugF("applyConnect:{}:{}:retry={}", m_serverIp, m_serverPort, retry ? "True" : "False");
    m_startConnectTime = kt::engine::Time::realtimeSinceStartup();
    m_netWorkState = NetWorkState::NETWORK_STATE_CONNECTING;

    in_addr addr{};
    if (!parseIPv4(m_serverIp, addr)) {
        kt::LoggerHelper::ErrorF("push connection: \"{}\" is not a numeric IPv4 address", m_serverIp);
        m_netWorkState = NetWorkState::NETWORK_STATE_DISCONNECT;
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The eventfd lets teardown wake the connect thread out of its poll.
    int cancelFd = fd >= 0 ? ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1;
    if (fd < 0 || cancelFd < 0) {
        int err = errno;
        kt::LoggerHelper::ErrorF("push connection: no socket: {}", errnoText(err));
        if (fd >= 0) {
            ::close(fd);
        }
        m_netWorkState = NetWorkState::NETWORK_STATE_DISCONNECT;
        return;
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(m_serverPort);
    sa.sin_addr = addr;
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    // A non-blocking connect normally answers EINPROGRESS; the connect thread waits for the
    // outcome. If it succeeds at once, the poll there simply returns immediately.
    if (rc != 0 && errno != EINPROGRESS) {
        int err = errno;
        kt::LoggerHelper::WarningF("push connection to {}:{} could not begin: {}", m_serverIp, m_serverPort,
                                   errnoText(err));
        ::close(fd);
        ::close(cancelFd);
        m_netWorkState = NetWorkState::NETWORK_STATE_DISCONNECT;
        return;
    }
    m_socket = fd;
    m_cancelFd = cancelFd;
    // Read after teardown has raised it, so the new thread carries the number of this attempt.
    uint64_t generation = m_generation.load();
    m_connectThread = std::thread([this, generation, fd, cancelFd] { connectThreadMain(generation, fd, cancelFd); });
}

void CSocket::connectThreadMain(uint64_t generation, int fd, int cancelFd) {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {cancelFd, POLLIN, 0}};
    for (;;) {
        // Waits without a limit; update() enforces CONNECT_TIME_S and ends the wait through
        // cancelFd.
        int r = ::poll(fds, 2, -1);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTING, "waiting for the connection failed");
            return;
        }
        break;
    }
    // Looked at first, so a release wins even if the connection came up at the same moment.
    if (fds[1].revents != 0) {
        return; // released while connecting
    }
    // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
        err = errno;
    }
    if (err != 0) {
        markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTING, "connection failed: " + errnoText(err));
        return;
    }
    // The receive and send threads rely on blocking calls. Left non-blocking, recv would fail with
    // EAGAIN when idle and be taken for a lost connection.
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    int rcvbuf = MAX_BUFFER_SIZE;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
    // Turns off Nagle's delay, so small packets are not held back while earlier data awaits
    // acknowledgement.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    // teardown raises the generation under the same lock. Either the threads are started before
    // that and get joined, or the changed number is seen here and none is started.
    std::lock_guard lock(m_tcpStateLocker);
    if (generation != m_generation.load() || m_netWorkState != NetWorkState::NETWORK_STATE_CONNECTING) {
        return;
    }
    m_netWorkState = NetWorkState::NETWORK_STATE_CONNECTED;
    // Set before the threads start, since the send loop tests it first and would otherwise end at
    // once.
    m_socketThreadTag = true;
    m_receiveRunning = true;
    m_receiveThread = std::thread([this, generation, fd] { receiveThreadMain(generation, fd); });
    m_sendThread = std::thread([this, generation, fd] { sendThreadMain(generation, fd); });
    // Taken inside the state lock; code holding m_reportLocker must not ask for m_tcpStateLocker,
    // or the two could deadlock.
    std::lock_guard rl(m_reportLocker);
    m_reports.push_back({generation, NetWorkState::NETWORK_STATE_CONNECTED});
}

void CSocket::receiveThreadMain(uint64_t generation, int fd) {
    do {
        ssize_t n = ::recv(fd, m_recvBuffer.data(), m_recvBuffer.size(), 0);
        if (n < 0) {
            int err = errno;
            if (err == EINTR) {
                // In a do-while loop continue goes to the condition, so an interrupted receive
                // still notices a teardown.
                continue;
            }
            markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTED, "receive failed: " + errnoText(err));
            break;
        }
        if (n == 0) {
            // An orderly close: every later receive would return at once with nothing.
            if (m_socketThreadTag) {
                markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTED, "closed by the server");
            }
            break;
        }
        m_msgReader.Read(m_recvBuffer.data(), static_cast<int32_t>(n), 0);
        if (m_streamBroken) {
            markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTED,
                           "a packet too short to read arrived; the connection is dropped");
            break;
        }
    } while (m_socketThreadTag);
    kt::engine::Console::info("Receive Thread Exit");
    m_receiveRunning = false;
}

// Packs waiting packets into one buffer and sends them together, then sleeps for up to 100 ms.
// SendMsg does not wake it, so a message may wait about that long; the wake-up is for teardown.
void CSocket::sendThreadMain(uint64_t generation, int fd) {
    while (m_socketThreadTag) {
        size_t fill = 0;
        {
            std::lock_guard lock(m_sendQueueLocker);
            while (!m_sendQueue.empty()) {
                const std::vector<uint8_t>& head = m_sendQueue.front();
                // A packet is never split between batches. This is also the only bound on the
                // copy, so MAX_BATCH_SIZE must not exceed the size of m_sendBuffer.
                if (fill + head.size() > MAX_BATCH_SIZE) {
                    break;
                }
                std::memcpy(m_sendBuffer.data() + fill, head.data(), head.size());
                fill += head.size();
                m_sendQueue.pop_front();
            }
        }
        if (fill > 0 && !sendAll(fd, m_sendBuffer.data(), fill)) {
            int err = errno;
            markDisconnect(generation, NetWorkState::NETWORK_STATE_CONNECTED, "send failed: " + errnoText(err));
            break;
        }
        std::unique_lock lock(m_sendQueueLocker);
        m_sendWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return !m_socketThreadTag; });
    }
    kt::engine::Console::info("Send Thread Exit");
}

// Repeats until all bytes are taken, since send may accept only some. On false, errno still holds
// the cause and the caller reads it straight away.
bool CSocket::sendAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Acts only for the current generation and the expected state. When receiving and sending both
// fail, the first call changes the state and the second finds it changed, so one loss is logged
// once.
void CSocket::markDisconnect(uint64_t generation, NetWorkState from, const std::string& why) {
    std::lock_guard lock(m_tcpStateLocker);
    if (generation != m_generation.load() || m_netWorkState != from) {
        return;
    }
    m_netWorkState = NetWorkState::NETWORK_STATE_DISCONNECT;
    kt::LoggerHelper::WarningF("push connection: {}", why);
}

// Stops the threads and closes the descriptors, leaving the state for the caller to set. Works
// with nothing open, but must not run on one of the three threads, which would then join itself.
void CSocket::teardown() {
    {
        std::lock_guard lock(m_tcpStateLocker);
        // Comes first, so threads that fail because of the steps below can no longer change the
        // state.
        m_generation.fetch_add(1);
        m_socketThreadTag = false;
    }
    if (m_cancelFd >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t w = ::write(m_cancelFd, &one, sizeof one);
    }
    // Wakes a recv or send that is blocking. The descriptor is closed only after the joins, as its
    // number could otherwise be reused while a thread still works with it.
    if (m_socket >= 0 && ::shutdown(m_socket, SHUT_RDWR) != 0 && errno != ENOTCONN) {
        kt::LoggerHelper::DebugF("push connection shutdown: {}", errnoText(errno));
    }
    {
        // Under the queue lock the send thread is either already waiting or has yet to test the
        // flag, so the wake-up cannot fall between its test and its sleep.
        std::lock_guard lock(m_sendQueueLocker);
        m_sendWake.notify_all();
    }
    // The connect thread is the only one that starts the other two, so it goes first.
    if (m_connectThread.joinable()) {
        m_connectThread.join();
    }
    if (m_receiveThread.joinable()) {
        m_receiveThread.join();
    }
    if (m_sendThread.joinable()) {
        m_sendThread.join();
    }
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_cancelFd >= 0) {
        ::close(m_cancelFd);
        m_cancelFd = -1;
    }
    std::lock_guard rl(m_reportLocker);
    m_reports.clear();
}

// Drops the connection without telling the listeners. Queued messages go too, so they are not sent
// on a later connection, and a pending retry is cancelled by the raised generation.
void CSocket::ReleaseSocket() {
    teardown();
    m_msgReader.Reset();
    m_streamBroken = false;
    {
        std::lock_guard lock(m_sendQueueLocker);
        m_sendQueue.clear();
    }
    m_netWorkState = NetWorkState::NETWORK_STATE_CLOSED;
    m_heartBeatTag = false;
}

// True means queued, not sent.
bool CSocket::SendMsg(const qz_net::base_message& msg) {
    auto packet = m_msgWriter.MakeStream(msg);
    if (!packet) {
        return false; // the writer has logged why
    }
    // A larger packet would never fit a batch: the send thread would leave it at the head, and
    // everything behind it would wait too.
    if (packet->size() > MAX_BATCH_SIZE) {
        kt::LoggerHelper::ErrorF("{} ({}) of {} bytes does not fit one send batch of {} bytes; not sent",
                                 msg.messageName(), msg.msgid, packet->size(), MAX_BATCH_SIZE);
        return false;
    }
    std::lock_guard lock(m_sendQueueLocker);
    m_sendQueue.push_back(std::move(*packet));
    return true;
}

size_t CSocket::queuedCount() {
    std::lock_guard lock(m_sendQueueLocker);
    return m_sendQueue.size();
}

void CSocket::RegistNetWorkStateListener(const NetWorkStateCallBack& listener) {
    if (listener) {
        m_socketStateCallBack.push_back(listener);
    }
}

void CSocket::UnRegistNetWorkStateListener() {
    m_socketStateCallBack.clear();
}

// An exception from one listener is logged and the next is still called.
void CSocket::report(NetWorkState state) {
    // A listener may register or remove listeners; the ones present now are called.
    auto listeners = m_socketStateCallBack;
    for (const auto& l : listeners) {
        try {
            l(state, m_serverIp, m_serverPort);
        } catch (const std::exception& e) {
            kt::LoggerHelper::Except(e, "push connection state listener failed");
        } catch (...) {
            kt::LoggerHelper::Except(std::current_exception(), "push connection state listener failed");
        }
    }
}

void CSocket::dispatchReports() {
    std::vector<Report> reports;
    {
        std::lock_guard rl(m_reportLocker);
        // Swapped out so that listeners run without the lock; one that calls StartConnect reaches
        // teardown, which takes it again.
        reports.swap(m_reports);
    }
    for (const Report& r : reports) {
        // Skips reports overtaken by events: a connection already lost again is not announced as
        // connected, and update() handles the loss instead.
        if (r.generation != m_generation.load() || state() != r.state) {
            continue;
        }
        if (r.state == NetWorkState::NETWORK_STATE_CONNECTED) {
            // The heartbeat time-out counts from the connection, not from start-up.
            m_lastHeartBeatTime = kt::engine::Time::realtimeSinceStartup();
            m_heartBeatTag = true;
        }
        report(r.state);
    }
}

void CSocket::update() {
    dispatchReports();
    // A failed applyConnect leaves no socket but the state DISCONNECT, which must still reach the
    // switch below.
    if (m_socket < 0 && state() != NetWorkState::NETWORK_STATE_DISCONNECT) {
        return;
    }
    double t = kt::engine::Time::realtimeSinceStartup();
    switch (state()) {
    case NetWorkState::NETWORK_STATE_CONNECTING:
        if (t - m_startConnectTime > CONNECT_TIME_S) {
            kt::engine::Console::info("============TCP Connect Timeout=================");
            onDisConnect();
        }
        break;
    case NetWorkState::NETWORK_STATE_CONNECTED:
        // True means that the last heartbeat was answered and another may go out; false means that
        // one is on its way. The time-out runs from the last answer, not from the sending.
        if (m_heartBeatTag) {
            if (t - m_lastSendHeartBeatTime > HEART_BEAT_TIME_S) {
                sendHeartBeat(t);
            }
        } else if (t - m_lastHeartBeatTime > HEART_BEAT_TIMEOUT_TIME_S) {
            // Waiting, and nothing answered for too long: a suspended application or a server that
            // stays connected but no longer answers.
            kt::engine::Console::info("============TCP Connect HeatBeat Timeout=================");
            onDisConnect();
        }
        break;
    case NetWorkState::NETWORK_STATE_DISCONNECT:
        onDisConnect();
        break;
    case NetWorkState::NETWORK_STATE_CLOSED:
        break;
    }
}

void CSocket::sendHeartBeat(double time) {
    if (!m_heartBeatTag) {
        return;
    }
    m_heartBeatTag = false;
    // Milliseconds rounded up and held within 32 bits: 12.0004 s becomes 12001, and a run beyond
    // about 49.7 days stays at 4294967295.
    const double ms = std::ceil(time * 1000.0);
    const uint32_t sentMs = ms <= 0 ? 0u : ms >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(ms);
    m_lastSendHeartBeatTime = kt::engine::Time::realtimeSinceStartup();
    SendMsg(qz_net::heart_beat_c2s(sentMs));
}

void CSocket::onHeartBeatRecv() {
    m_heartBeatTag = true;
    m_lastHeartBeatTime = kt::engine::Time::realtimeSinceStartup();
}

// Releases before reporting, so a listener finds the state CLOSED and may call startReConnect at
// once. CLOSED also keeps the next update() from reporting the same loss again.
void CSocket::onDisConnect() {
    kt::engine::Console::info("============TCP onDisConnect=================");
    ReleaseSocket();
    report(NetWorkState::NETWORK_STATE_DISCONNECT);
}

void CSocket::startReConnect() {
    NetWorkState s = state();
    if (s != NetWorkState::NETWORK_STATE_CLOSED) {
        kt::engine::Console::error(std::string("startReConnect but statu not closed:") + netWorkStateName(s));
        return;
    }
    uint64_t generation = m_generation.load();
    // A weak pointer, so a waiting retry does not keep the socket alive. The object must be owned
    // by a shared_ptr, or the lock fails and the retry does nothing.
    std::weak_ptr<CSocket> weak = weak_from_this();
    // Calling this twice still gives one attempt: the first retry raises the generation in
    // teardown, and the second finds it changed.
    auto retry = [weak, generation] {
        auto self = weak.lock();
        // A release or a new address since then cancels the retry.
        if (!self || self->m_generation.load() != generation || self->state() != NetWorkState::NETWORK_STATE_CLOSED) {
            return;
        }
        self->applyConnect(true);
    };
    if (kt::Global::get<kt::SchedulerManager>()) {
        kt::Global::get<kt::SchedulerManager>()->DelayCall(static_cast<float>(RECONNECT_DELAY_S), retry);
    } else {
        kt::LoggerHelper::Warning("push connection: no game-start object to schedule the reconnection on", false);
    }
}

} // namespace QZNetLib
