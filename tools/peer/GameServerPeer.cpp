/*
 * Runs an HTTP server thread, a TCP accept thread and a reader thread for each push connection,
 * which share one object whose settings and records sit behind m_mu. A post goes through
 * handleBatch: it parses the batch, copies what it needs under the lock, runs the handlers
 * unlocked and joins their framed replies into one body. On the TCP side the read loop cuts the
 * stream into packets for onTcpPacket, and writes go through writeTo under the connection's
 * writeMu. Where both mutexes are held, m_mu is taken first. start() binds both ports before its
 * threads run; stop() joins the threads before it closes the listening descriptor.
 */
#include "tools/peer/GameServerPeer.h"

#include "protocol/NetMsgReader.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"

#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace kt::peer {

namespace {

// Big-endian: the bytes 01 2C read as 300. There is no bounds check, so callers make sure that pos
// + 1 is inside the span.
uint16_t u16At(std::span<const uint8_t> b, size_t pos) {
    return static_cast<uint16_t>((b[pos] << 8) | b[pos + 1]);
}

// The stream over a packet's fields (after length, flag and id).
qz_net::PacketStream fieldsOf(std::span<const uint8_t> packetBody) {
    // The span begins at the flag, its length bytes already taken off, so three bytes (flag and
    // two of id) are skipped. It must hold at least three; both callers refuse shorter packets
    // first.
    return qz_net::PacketStream::view(packetBody.subspan(3));
}

// Accepts exactly two '#' with text before each and only digits after the second. "7#42#1700"
// gives a = 1 and b = 4 and passes; "7##1700" gives b = 2, which is not above a + 1, and fails.
bool keyFormatOk(const std::string& key) {
    size_t a = key.find('#');
    size_t b = a == std::string::npos ? a : key.find('#', a + 1);
    if (b == std::string::npos || key.find('#', b + 1) != std::string::npos || b + 1 >= key.size()) {
        return false;
    }
    for (size_t i = b + 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') {
            return false;
        }
    }
    return a > 0 && b > a + 1;
}

} // namespace

// Holds the server behind a pointer, so the header needs only a forward declaration of
// httplib::Server. The constructor and destructor must stay in this file, where the type is
// complete.
struct GameServerPeer::Http {
    httplib::Server server;
};

// One push connection, shared by m_conns and its reader thread. writeMu guards writes, `closed`,
// `reset` and the closing of fd; only the reader closes the descriptor, so whoever holds writeMu
// and sees fd >= 0 has a live one.
struct GameServerPeer::Conn {
    int fd = -1;
    std::mutex writeMu;
    bool closed = false;
    bool reset = false;
    std::thread reader;
};

GameServerPeer::GameServerPeer(std::string commandKey, std::string session)
    : m_commandKey(std::move(commandKey)), m_session(std::move(session)), m_http(std::make_unique<Http>()) {}

GameServerPeer::~GameServerPeer() {
    stop();
}

std::string GameServerPeer::baseUrl() const {
    return fmt::format("http://{}:{}", HOST, m_httpPort);
}

std::string GameServerPeer::gateUrl(int n) const {
    return fmt::format("{}/gate/{}", baseUrl(), n);
}

// Gives two length bytes, the flag, then id and fields. The result is empty when the message does
// not encode or compress, and writeTo refuses such an empty result.
std::vector<uint8_t> GameServerPeer::frame(const qz_net::base_message& msg, bool compress) {
    auto packet = QZNetLib::NetMsgWriter().MakeStream(msg);
    if (!packet) {
        return {};
    }
    if (!compress) {
        return *packet;
    }
    // id and fields into one zlib stream behind the flag 1.
    const uint8_t* src = packet->data() + 3;
    auto srcLen = static_cast<uLong>(packet->size() - 3);
    // compressBound gives the worst case, so the buffer cannot run short; compress2 then
    // overwrites outLen with the real size, to which the vector is cut.
    uLongf outLen = compressBound(srcLen);
    std::vector<uint8_t> out(3 + outLen);
    if (compress2(out.data() + 3, &outLen, src, srcLen, Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    out.resize(3 + outLen);
    // The length counts everything after itself. A 20-byte zlib stream makes a 23-byte packet with
    // length 21, written as 00 15.
    size_t len = out.size() - 2;
    out[0] = static_cast<uint8_t>(len >> 8);
    out[1] = static_cast<uint8_t>(len & 0xFF);
    out[2] = 1;
    return out;
}

// Writes the packet count, then each packet behind its index, counted from 1. Two packets give 00
// 02, 00 01, first packet, 00 02, second packet: the same layout that handleBatch reads.
std::vector<uint8_t> GameServerPeer::body(const std::vector<std::vector<uint8_t>>& packets) {
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(packets.size() >> 8));
    out.push_back(static_cast<uint8_t>(packets.size() & 0xFF));
    uint16_t index = 1;
    for (const auto& p : packets) {
        out.push_back(static_cast<uint8_t>(index >> 8));
        out.push_back(static_cast<uint8_t>(index & 0xFF));
        ++index;
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

bool GameServerPeer::start(uint16_t httpPort) {
    m_stopping = false;
    m_startError.clear();
    // The library's default adds SO_REUSEPORT, with which a second peer on a taken port binds
    // too and silently takes part of the connections; SO_REUSEADDR alone lets a restarted peer
    // take its port back from connections still closing, and nothing more.
    m_http->server.set_socket_options([](int sock) {
        int one = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    });
    // Cleared so that a failed bind which sets no errno is reported as such and not with the text
    // of some earlier error.
    errno = 0;
    int port = httpPort == 0 ? m_http->server.bind_to_any_port(HOST)
                             : (m_http->server.bind_to_port(HOST, httpPort) ? httpPort : -1);
    if (port <= 0) {
        // Copied at once, since the formatting and logging below may change errno.
        const int err = errno;
        m_startError = fmt::format("cannot listen on {}:{}: {}", HOST, httpPort,
                                   err == EADDRINUSE ? "the port is in use (by a peer left running?)"
                                   : err != 0        ? std::strerror(err)
                                                     : "the bind failed");
        LoggerHelper::ErrorF("game-server peer: {}", m_startError);
        return false;
    }
    m_httpPort = static_cast<uint16_t>(port);

    auto& srv = m_http->server;
    // One request per connection: nothing waits on a kept-alive connection when the peer stops.
    // A connection that sends nothing holds a worker until this time-out, and
    // stop() waits for the workers: one second, not the library's five.
    srv.set_keep_alive_max_count(1);
    srv.set_keep_alive_timeout(1);
    m_content.mount(srv, "/cdn");
    srv.Post("/web_cmd", [this](const httplib::Request& req, httplib::Response& res) {
        // Delay, status and drop are taken from this copy; handleBatch takes its own copy for the
        // faults that shape the body.
        HttpFaults f = httpFaults();
        // The delay comes before the batch is read, so a late post is not yet in requests() while
        // it waits. A stop cuts the wait short and answers 503.
        if (f.delayMs > 0 && !sleepUnlessStopped(f.delayMs)) {
            res.status = 503;
            return;
        }
        bool lose = false;
        auto out = handleBatch(req.body, -1, &lose);
        if (!out) {
            res.status = 400;
            res.set_content(out.error().message, "text/plain");
            return;
        }
        // Checked after handleBatch, so under a status or drop fault the batch is still recorded
        // and its handlers have run; only the client does not get the replies.
        if (f.status != 0) {
            res.status = f.status;
            return;
        }
        if (f.dropConnection || lose) {
            // Promises 1000 bytes and then gives up on the first call, so the connection ends
            // before the promised body has come.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(std::string(out->begin(), out->end()), "application/octet-stream");
    });
    srv.Post(R"(/gate/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        int gate = std::stoi(req.matches[1]);
        // A gate relays only to this peer: the query must name its own host and HTTP port. Of the
        // HTTP faults, those that shape the body apply here too, while delay, status and drop
        // belong to the direct route.
        if (req.get_param_value("host") != HOST || req.get_param_value("port") != std::to_string(m_httpPort)) {
            res.status = 400;
            res.set_content("unknown game server", "text/plain");
            return;
        }
        bool lose = false;
        auto out = handleBatch(req.body, gate, &lose);
        if (!out) {
            res.status = 400;
            res.set_content(out.error().message, "text/plain");
            return;
        }
        if (lose) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(std::string(out->begin(), out->end()), "application/octet-stream");
    });
    srv.Get(R"(/gate/(\d+)/checklink)", [this](const httplib::Request& req, httplib::Response& res) {
        int gate = std::stoi(req.matches[1]);
        // A gate without a set answer replies "ok" without delay.
        std::pair<std::string, int32_t> answer{"ok", 0};
        {
            // Held only for the lookup: sleepUnlessStopped locks m_mu itself, and the mutex is not
            // recursive.
            std::lock_guard lock(m_mu);
            ++m_probes[gate];
            if (auto it = m_probeAnswers.find(gate); it != m_probeAnswers.end()) {
                answer = it->second;
            }
        }
        if (answer.second > 0 && !sleepUnlessStopped(answer.second)) {
            res.status = 503;
            return;
        }
        res.set_content(answer.first, "text/plain");
    });
    srv.Get("/getgatev2", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mu);
        res.set_content(m_gateList, "application/json");
    });
    srv.Get("/review/flag", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mu);
        ++m_reviewRequests;
        res.set_content(m_reviewFlag, "text/plain");
    });
    srv.Get("/ip/show", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mu);
        ++m_ipShowRequests;
        res.set_content(m_ipShow, "text/plain");
    });
    // Installed before the listening thread starts, so the route table does not change while
    // requests are served. An installer added later waits for the next start.
    for (auto& installer : m_routeInstallers) {
        installer(srv);
    }
    {
        std::lock_guard lock(m_mu);
        if (m_gateList.empty()) {
            m_gateList =
                fmt::format(R"({{"isopen":"1","gates":[{{"host":"{}"}},{{"host":"{}"}}]}})", gateUrl(1), gateUrl(2));
        }
    }

    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // Port 0 lets the system choose; getsockname reads the choice back below for the log-in
    // announcement.
    sa.sin_port = 0;
    inet_pton(AF_INET, HOST, &sa.sin_addr);
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The descriptors are tested first, so a failed socket or eventfd call is also reported here
    // and bind is not tried on it.
    if (m_listenFd < 0 || m_stopFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
        ::listen(m_listenFd, 8) != 0) {
        m_startError = std::string("the push side could not listen: ") + std::strerror(errno);
        LoggerHelper::ErrorF("game-server peer: {}", m_startError);
        // Closes whichever descriptor did open. The message is built before this, while errno
        // still belongs to the failed call, and no thread runs yet, so there is nothing to join.
        stop();
        return false;
    }
    socklen_t len = sizeof sa;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_tcpPort = ntohs(sa.sin_port);

    m_httpThread = std::thread([this] { m_http->server.listen_after_bind(); });
    m_acceptThread = std::thread([this] { tcpAcceptLoop(); });
    // The server's stop only reaches a server that already runs: a peer stopped straight after its
    // start would otherwise leave the HTTP thread waiting in accept for good.
    for (int waited = 0; !m_http->server.is_running() && waited < 5000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void GameServerPeer::addRoutes(std::function<void(httplib::Server&)> installer) {
    // An empty function is dropped here because start() calls each installer without a check.
    if (installer) {
        m_routeInstallers.push_back(std::move(installer));
    }
}

// May be called again, as the destructor does: joined threads are no longer joinable and closed
// descriptors are -1. The order matters: raise the flag, wake the waiters, join the HTTP and
// accept threads, then end the connections, which can no longer grow in number.
void GameServerPeer::stop() {
    m_stopping = true;
    {
        // A waiter holds m_mu from testing the flag until it sleeps, so notifying under the same
        // lock cannot fall between the two and be missed.
        std::lock_guard lock(m_mu);
        m_stopCv.notify_all();
    }
    if (m_stopFd >= 0) {
        // Makes the eventfd readable, which wakes the accept loop's poll at once. Nothing reads it
        // back, so it stays readable until closed.
        uint64_t one = 1;
        [[maybe_unused]] ssize_t w = ::write(m_stopFd, &one, sizeof one);
    }
    if (m_httpThread.joinable()) {
        m_http->server.stop();
        m_httpThread.join();
    }
    if (m_acceptThread.joinable()) {
        m_acceptThread.join();
    }
    std::vector<std::shared_ptr<Conn>> conns;
    {
        std::lock_guard lock(m_mu);
        // Taken out under the lock and joined outside it: the readers lock m_mu for their records,
        // and joining them while holding it would deadlock.
        conns.swap(m_conns);
    }
    for (auto& c : conns) {
        {
            // The reader sets fd to -1 under this mutex when it closes, so the shutdown cannot hit
            // a descriptor number that has been given to something else. It is released before the
            // join, because the reader needs it to finish.
            std::lock_guard w(c->writeMu);
            if (c->fd >= 0) {
                ::shutdown(c->fd, SHUT_RDWR);
            }
        }
        if (c->reader.joinable()) {
            c->reader.join();
        }
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    if (m_stopFd >= 0) {
        ::close(m_stopFd);
        m_stopFd = -1;
    }
}

// True when the whole delay has passed, false when a stop cut it short or had already begun.
// wait_for returns the predicate's value, hence the negation.
bool GameServerPeer::sleepUnlessStopped(int32_t ms) {
    std::unique_lock lock(m_mu);
    return !m_stopCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
}

// Replaces an earlier handler for the id. An empty one brings back the default treatment; a batch
// already past its lookup goes on with its own copy.
void GameServerPeer::onRequest(uint32_t requestId, Handler handler) {
    std::lock_guard lock(m_mu);
    m_handlers[requestId] = std::move(handler);
}

void GameServerPeer::onPoll(const void* owner, PollHandler handler) {
    std::lock_guard lock(m_mu);
    // The owner's address is only an identity and is not dereferenced. Replacing a handler in
    // place keeps its turn in the order, while removing and setting it again moves it to the end.
    auto it = std::find_if(m_polls.begin(), m_polls.end(), [owner](const auto& p) { return p.first == owner; });
    if (!handler) {
        if (it != m_polls.end()) {
            m_polls.erase(it);
        }
    } else if (it != m_polls.end()) {
        it->second = std::move(handler);
    } else {
        m_polls.emplace_back(owner, std::move(handler));
    }
}

void GameServerPeer::addToNextReply(qz_net::MessagePtr msg) {
    std::lock_guard lock(m_mu);
    m_nextReply.push_back(std::move(msg));
}

void GameServerPeer::setAnnounceTcpOnAuth(bool announce) {
    std::lock_guard lock(m_mu);
    m_announceTcp = announce;
}

void GameServerPeer::onTcpIntroduction(IntroductionHandler handler) {
    std::lock_guard lock(m_mu);
    m_onIntroduction = std::move(handler);
}

void GameServerPeer::setHttpFaults(const HttpFaults& f) {
    std::lock_guard lock(m_mu);
    m_httpFaults = f;
}

void GameServerPeer::setTcpFaults(const TcpFaults& f) {
    std::lock_guard lock(m_mu);
    m_tcpFaults = f;
}

GameServerPeer::HttpFaults GameServerPeer::httpFaults() {
    std::lock_guard lock(m_mu);
    return m_httpFaults;
}

GameServerPeer::TcpFaults GameServerPeer::tcpFaults() {
    std::lock_guard lock(m_mu);
    return m_tcpFaults;
}

Expected<std::vector<uint8_t>> GameServerPeer::handleBatch(const std::string& raw, int gate, bool* lose) {
    std::vector<uint8_t> bytes(raw.begin(), raw.end());
    if (bytes.size() < 2) {
        return fail(ErrorKind::Format, "body too short");
    }
    size_t count = u16At(bytes, 0);
    size_t pos = 2;
    std::vector<std::vector<uint8_t>> packets;
    for (size_t i = 1; i <= count; ++i) {
        // Four bytes are needed for index and length. pos never passes the end, so the subtraction
        // does not wrap.
        if (bytes.size() - pos < 4 || u16At(bytes, pos) != i) {
            return fail(ErrorKind::Format, fmt::format("packet {} has no index {}", i, i));
        }
        size_t len = u16At(bytes, pos + 2);
        // A packet needs at least its flag and id. For length 5, two bytes of fields follow them,
        // and pos moves on by 9 in all.
        if (len < 3 || bytes.size() - pos - 4 < len) {
            return fail(ErrorKind::Format, fmt::format("packet {} is cut short", i));
        }
        packets.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                             bytes.begin() + static_cast<std::ptrdiff_t>(pos + 4 + len));
        pos += 4 + len;
    }
    if (pos != bytes.size()) {
        return fail(ErrorKind::Format, "bytes after the last packet");
    }
    // A count of 0 ends here as well, so packets.back() below has an element to work on.
    if (packets.empty() || u16At(packets.back(), 1) != qz_net::user_request_info_c2s::MSG_ID) {
        return fail(ErrorKind::Format, "the request information is not last");
    }
    auto ps = fieldsOf(packets.back());
    auto infoMsg = qz_net::user_request_info_c2s::frompacket(ps);
    auto* info = dynamic_cast<qz_net::user_request_info_c2s*>(infoMsg.get());
    if (!info) {
        return fail(ErrorKind::Format, "the request information does not decode");
    }
    PeerRequest rq;
    rq.sn = info->sn;
    rq.account = info->account;
    rq.key = info->key;
    rq.sign = info->sign;
    rq.gate = gate;
    rq.keyFormatOk = keyFormatOk(info->key);
    // With the request information gone, ids, packets and the handlers looked up below share one
    // index per request; the reply loop relies on that.
    packets.pop_back();
    for (const auto& p : packets) {
        rq.ids.push_back(u16At(p, 1));
    }
    rq.packets = packets;

    // Copies taken under the lock so that the handlers can run without it. They may then call back
    // into the peer, for instance addToNextReply or push, which lock m_mu themselves.
    std::vector<std::pair<uint32_t, Handler>> handlers;
    std::vector<qz_net::MessagePtr> extra;
    std::vector<PollHandler> polls;
    HttpFaults f;
    bool announce;
    {
        std::lock_guard lock(m_mu);
        // Returning here leaves the batch unrecorded and its handlers unrun. Messages queued for
        // the next reply stay queued until a batch is read after restorePosts.
        if (m_postsLost) {
            // Gone away: nothing of the batch is read.
            if (lose) {
                *lose = true;
            }
            return std::vector<uint8_t>{};
        }
        // Fires once, then 0 stands for no chosen request. The triggering batch itself goes on: it
        // is recorded and its handlers run, and only its answer may be lost. Later batches stop at
        // the check above.
        if (m_loseAt != 0 && std::find(rq.ids.begin(), rq.ids.end(), m_loseAt) != rq.ids.end()) {
            m_loseAt = 0;
            m_postsLost = true;
            if (lose) {
                *lose = !m_loseAnswered;
            }
        }
        // For key "7#42#1700" the sign must be the MD5 of that text, a "#" and the command key;
        // once a session has been issued, the session is accepted in its place as well. The
        // outcome is only noted in rq.signOk, and the batch is answered either way.
        if (rq.key.empty() && rq.sign.empty()) {
            rq.signOk = true;
        } else {
            rq.signOk = rq.sign == UtilsGame::MD5Encrypt(rq.key + "#" + m_commandKey) ||
                        (m_sessionIssued && rq.sign == UtilsGame::MD5Encrypt(rq.key + "#" + m_session));
        }
        for (uint32_t id : rq.ids) {
            auto it = m_handlers.find(id);
            // An id without a handler still gets an entry, an empty one, so that the positions
            // keep matching rq.packets.
            handlers.emplace_back(id, it == m_handlers.end() ? Handler() : it->second);
        }
        extra.swap(m_nextReply);
        // Only a batch without requests counts as a poll; any request in it leaves the poll
        // handlers unasked.
        if (rq.ids.empty()) {
            for (const auto& p : m_polls) {
                polls.push_back(p.second);
            }
        }
        f = m_httpFaults;
        announce = m_announceTcp;
        // Recorded before the handlers run, so a handler already finds its own batch in
        // requests().
        m_requests.push_back(rq);
    }

    std::vector<std::vector<uint8_t>> replies;
    // Replies keep the order of the calls: those of the requests in batch order, the poll
    // handlers', then the queued messages. The acknowledgement goes before or after them all, or
    // is left out.
    auto addReply = [&](const qz_net::base_message& m) { replies.push_back(frame(m, f.compress)); };
    qz_net::user_request_info_s2c ack(rq.sn);
    if (!f.noAck && f.ackFirst) {
        addReply(ack);
    }
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i].second) {
            for (const auto& m : handlers[i].second(rq, rq.packets[i])) {
                if (m) {
                    addReply(*m);
                    // A handler's authentication reply puts the session in force as the default's does.
                    if (m->msgid == qz_net::user_auth_succese_s2c::MSG_ID) {
                        std::lock_guard lock(m_mu);
                        m_sessionIssued = true;
                    }
                }
            }
        } else if (handlers[i].first == 4) {
            // Default log-in, used only when id 4 has no handler. The address announcement belongs
            // to this branch, so a handler for id 4 must send it itself.
            qz_net::user_auth_succese_s2c ok("peer-authkey", rq.account, m_session);
            addReply(ok);
            {
                std::lock_guard lock(m_mu);
                m_sessionIssued = true;
            }
            if (announce) {
                addReply(qz_net::tcp_connect_s2c(HOST, m_tcpPort, 1));
            }
        }
    }
    for (const PollHandler& poll : polls) {
        for (const auto& m : poll(rq)) {
            if (m) {
                addReply(*m);
            }
        }
    }
    for (const auto& m : extra) {
        addReply(*m);
    }
    if (!f.noAck && !f.ackFirst) {
        addReply(ack);
    }
    std::vector<uint8_t> out = body(replies);
    // Garbage wins when both faults are set, since it replaces the whole body.
    if (f.garbage) {
        out.assign({0x00, 0x05, 0x00, 0x01, 0xFF, 0x00, 0x00, 0x13, 0x37});
    } else if (f.halfPacket && out.size() > 6) {
        // Each encoded packet has at least five bytes, so taking off three cuts inside the last
        // one: a 20-byte body becomes 17 while its count and lengths still promise 20. A body
        // without packets has two bytes and is left alone.
        out.resize(out.size() - 3);
    }
    return out;
}

void GameServerPeer::tcpAcceptLoop() {
    pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
    while (!m_stopping) {
        int r = ::poll(fds, 2, 200);
        // The stop descriptor only ends the wait; the loop condition then sees m_stopping, which
        // stop() sets before writing to it.
        if (r <= 0 || fds[1].revents) {
            continue;
        }
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (tcpFaults().refuseConnect) {
            // Linger with a zero time makes close send a reset instead of an orderly end.
            linger lg{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
            ::close(fd);
            continue;
        }
        // Without Nagle's delay, small writes are not held back to be merged, which the one-byte
        // writes of splitWrites need.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto conn = std::make_shared<Conn>();
        conn->fd = fd;
        {
            std::lock_guard lock(m_mu);
            ++m_tcpConnections;
            m_conns.push_back(conn);
        }
        // The thread is assigned after the connection is already in m_conns. stop() joins the
        // accept thread before it looks at `reader`, so it does not meet a half-assigned one.
        conn->reader = std::thread([this, conn] { tcpReadLoop(conn); });
    }
}

void GameServerPeer::tcpReadLoop(const std::shared_ptr<Conn>& conn) {
    // The reader object gathers received bytes and hands over packets, so onTcpPacket runs on this
    // connection's thread.
    QZNetLib::NetMsgReader reader([this, conn](std::span<const uint8_t> body) { onTcpPacket(conn, body); });
    std::vector<uint8_t> buf(65536);
    while (!m_stopping) {
        // The connection stays open while its bytes pile up in the system's buffer; switching the
        // fault off resumes reading where it stopped.
        if (tcpFaults().stopReading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd pfd{conn->fd, POLLIN, 0};
        // The short time-out lets the loop notice a stop or a changed fault on a quiet connection.
        int r = ::poll(&pfd, 1, 50);
        if (r <= 0) {
            continue;
        }
        ssize_t n = ::recv(conn->fd, buf.data(), buf.size(), 0);
        if (n <= 0) {
            break;
        }
        {
            std::lock_guard lock(m_mu);
            m_tcpRecvSizes.push_back(static_cast<size_t>(n));
        }
        reader.Read(buf.data(), static_cast<int32_t>(n), 0);
    }
    // Taken for the close so that no writer is in the middle of a send and none can use the
    // descriptor number afterwards. The entry stays in m_conns, marked closed, until stop() joins
    // its thread.
    std::lock_guard w(conn->writeMu);
    if (conn->reset) {
        linger lg{1, 0};
        ::setsockopt(conn->fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    }
    ::close(conn->fd);
    conn->fd = -1;
    conn->closed = true;
}

void GameServerPeer::onTcpPacket(const std::shared_ptr<Conn>& conn, std::span<const uint8_t> packet) {
    if (packet.size() < 3) {
        return;
    }
    uint32_t id = u16At(packet, 1);
    auto ps = fieldsOf(packet);
    if (id == qz_net::tcp_connect_c2s::MSG_ID) {
        auto m = qz_net::tcp_connect_c2s::frompacket(ps);
        auto* c = dynamic_cast<qz_net::tcp_connect_c2s*>(m.get());
        if (!c) {
            return;
        }
        bool answer;
        PeerTcpConnect rec{c->conn_type, c->roleid, c->account, c->key, c->sign, c->sn, false};
        IntroductionHandler onIntroduction;
        {
            std::lock_guard lock(m_mu);
            // Unlike a batch's sign, this one is compared as it stands, without MD5, and once a
            // session has been issued only the session matches. A wrong sign is recorded but does
            // not hold back the answer.
            rec.signOk = c->sign == (m_sessionIssued ? m_session : m_commandKey);
            m_tcpConnects.push_back(rec);
            answer = !m_tcpFaults.noConnectSuccess;
            onIntroduction = m_onIntroduction;
        }
        // The introduction is already recorded at this point. Without the success message, the
        // introduction handler is not asked either.
        if (!answer) {
            return;
        }
        writeTo(conn, frame(qz_net::tcp_connect_success_s2c(1)));
        if (onIntroduction) {
            for (const auto& m : onIntroduction(rec)) {
                if (!m) {
                    continue;
                }
                uint32_t sn;
                {
                    std::lock_guard lock(m_mu);
                    // The same counter as in push(), so numbers keep rising across both ways of
                    // sending and across reconnections.
                    sn = ++m_pushSn;
                }
                std::vector<uint8_t> bytes = frame(qz_net::tcp_serial_number_s2c(sn));
                const std::vector<uint8_t> body = frame(*m);
                // Number and message go out in one writeTo call, so no other thread's write can
                // come between them.
                bytes.insert(bytes.end(), body.begin(), body.end());
                writeTo(conn, bytes);
            }
        }
    } else if (id == qz_net::tcp_serial_number_ack_c2s::MSG_ID) {
        auto m = qz_net::tcp_serial_number_ack_c2s::frompacket(ps);
        if (auto* a = dynamic_cast<qz_net::tcp_serial_number_ack_c2s*>(m.get())) {
            std::lock_guard lock(m_mu);
            m_tcpAcks.push_back(a->sn);
        }
    } else if (id == qz_net::heart_beat_c2s::MSG_ID) {
        auto m = qz_net::heart_beat_c2s::frompacket(ps);
        auto* hb = dynamic_cast<qz_net::heart_beat_c2s*>(m.get());
        bool answer;
        {
            std::lock_guard lock(m_mu);
            // Counted before the answer is decided, so an unanswered or undecodable heartbeat
            // counts too. The answer carries the client's own time back.
            ++m_heartbeats;
            answer = !m_tcpFaults.noHeartbeatAnswer;
        }
        if (answer && hb) {
            writeTo(conn, frame(qz_net::heart_beat_s2c(hb->time, 0)));
        }
    } else {
        std::lock_guard lock(m_mu);
        m_tcpOther.push_back(id);
    }
}

bool GameServerPeer::writeTo(const std::shared_ptr<Conn>& conn, const std::vector<uint8_t>& bytes) {
    if (!conn || bytes.empty()) {
        return false;
    }
    // Read before writeMu is taken, because tcpFaults() locks m_mu. current() takes m_mu and then
    // writeMu; the opposite order here could deadlock with it.
    bool split = tcpFaults().splitWrites;
    std::lock_guard w(conn->writeMu);
    if (conn->closed || conn->fd < 0) {
        return false;
    }
    size_t step = split ? 1 : bytes.size();
    for (size_t off = 0; off < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process. send may take fewer bytes than offered, so the loop goes on
        // from `off`; after a failure, part of the bytes may already be out.
        ssize_t n = ::send(conn->fd, bytes.data() + off, std::min(step, bytes.size() - off), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        off += static_cast<size_t>(n);
    }
    return true;
}

std::shared_ptr<GameServerPeer::Conn> GameServerPeer::current() {
    std::lock_guard lock(m_mu);
    // Newest first (a plain reverse walk: clang 14 cannot compile libstdc++ 12's reverse views).
    for (auto it = m_conns.rbegin(); it != m_conns.rend(); ++it) {
        const auto& conn = *it;
        std::lock_guard w(conn->writeMu);
        if (!conn->closed) {
            return conn;
        }
    }
    return nullptr;
}

bool GameServerPeer::hasTcpClient() {
    return current() != nullptr;
}

// True means that the socket took the bytes, not that the client acknowledged them; for that,
// compare lastPushSn() with tcpAcks(). False means no open connection, a message that does not
// encode, or a failed write.
bool GameServerPeer::push(const qz_net::base_message& msg, bool withSerial) {
    auto conn = current();
    if (!conn) {
        return false;
    }
    auto m = frame(msg);
    if (m.empty()) {
        // A message that does not encode is not sent, and no serial number is spent on it.
        LoggerHelper::ErrorF("game-server peer: push of {} refused: it does not encode", msg.messageName());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (withSerial) {
        uint32_t sn;
        {
            std::lock_guard lock(m_mu);
            sn = ++m_pushSn;
        }
        bytes = frame(qz_net::tcp_serial_number_s2c(sn));
    }
    bytes.insert(bytes.end(), m.begin(), m.end());
    return writeTo(conn, bytes);
}

bool GameServerPeer::pushRaw(const std::vector<uint8_t>& bytes) {
    // With no open connection current() is null, which writeTo answers with false. No serial
    // number is used.
    return writeTo(current(), bytes);
}

void GameServerPeer::closeTcp(bool reset) {
    auto conn = current();
    if (!conn) {
        return;
    }
    // Only shuts the socket down; the reader wakes, leaves its loop and closes the descriptor, so
    // the close may finish after this returns. `reset` is set first because the reader checks it
    // just before closing.
    std::lock_guard w(conn->writeMu);
    if (conn->fd >= 0) {
        conn->reset = reset;
        // An orderly close sends the end of the stream now; a reset leaves that to the reader's close.
        ::shutdown(conn->fd, reset ? SHUT_RD : SHUT_RDWR);
    }
}

uint32_t GameServerPeer::lastPushSn() {
    std::lock_guard lock(m_mu);
    return m_pushSn;
}

void GameServerPeer::setReviewFlag(std::string body) {
    std::lock_guard lock(m_mu);
    m_reviewFlag = std::move(body);
}

void GameServerPeer::setIpShowAnswer(std::string body) {
    std::lock_guard lock(m_mu);
    m_ipShow = std::move(body);
}

int GameServerPeer::reviewRequests() {
    std::lock_guard lock(m_mu);
    return m_reviewRequests;
}

int GameServerPeer::ipShowRequests() {
    std::lock_guard lock(m_mu);
    return m_ipShowRequests;
}

void GameServerPeer::setGateList(std::string json) {
    std::lock_guard lock(m_mu);
    m_gateList = std::move(json);
}

void GameServerPeer::setProbeAnswer(int gate, std::string text, int32_t delayMs) {
    std::lock_guard lock(m_mu);
    m_probeAnswers[gate] = {std::move(text), delayMs};
}

// Like the getters below, this returns a copy made under the lock, so the caller can go through it
// while the peer's threads add more.
std::vector<PeerRequest> GameServerPeer::requests() {
    std::lock_guard lock(m_mu);
    return m_requests;
}
std::vector<PeerTcpConnect> GameServerPeer::tcpConnects() {
    std::lock_guard lock(m_mu);
    return m_tcpConnects;
}
std::vector<uint32_t> GameServerPeer::tcpAcks() {
    std::lock_guard lock(m_mu);
    return m_tcpAcks;
}
std::vector<uint32_t> GameServerPeer::tcpOtherIds() {
    std::lock_guard lock(m_mu);
    return m_tcpOther;
}
std::vector<size_t> GameServerPeer::tcpReceiveSizes() {
    std::lock_guard lock(m_mu);
    return m_tcpRecvSizes;
}
int GameServerPeer::heartbeats() {
    std::lock_guard lock(m_mu);
    return m_heartbeats;
}
int GameServerPeer::tcpConnections() {
    std::lock_guard lock(m_mu);
    return m_tcpConnections;
}
int GameServerPeer::probes(int gate) {
    std::lock_guard lock(m_mu);
    // Looked up with find so that asking about a gate never probed adds no entry.
    auto it = m_probes.find(gate);
    return it == m_probes.end() ? 0 : it->second;
}
// Arming also ends a loss under way, so posts are read again until the newly chosen request comes.
void GameServerPeer::losePostsAt(uint32_t requestId, bool answerIt) {
    std::lock_guard lock(m_mu);
    m_loseAt = requestId;
    m_loseAnswered = answerIt;
    m_postsLost = false;
}

void GameServerPeer::restorePosts() {
    std::lock_guard lock(m_mu);
    m_loseAt = 0;
    m_postsLost = false;
}

bool GameServerPeer::postsLost() {
    std::lock_guard lock(m_mu);
    return m_postsLost;
}

// Clears records only. Settings, the issued session, the push counter and the counts of
// connections, review requests and developer checks carry on, so a caller must compare those with
// an earlier value.
void GameServerPeer::clearRecords() {
    std::lock_guard lock(m_mu);
    m_requests.clear();
    m_tcpConnects.clear();
    m_tcpAcks.clear();
    m_tcpOther.clear();
    m_tcpRecvSizes.clear();
    m_heartbeats = 0;
    m_probes.clear();
}

} // namespace kt::peer
