#pragma once
// A stand-in game server on 127.0.0.1 for tests and the demo. It speaks the client's wire:
//   - HTTP POST "/web_cmd": checks the batch layout (indexes from 1, the request information last)
//     and its sign, and answers every batch with the replies of its requests and the
//     request-information acknowledgement;
//   - a TCP push side: introduction, numbered pushes with their acknowledgements, heartbeats;
//   - a gate list ("/getgatev2"), gate probes ("/gate/N/checklink") and gates relaying posts
//     ("/gate/N?host=&port=");
//   - the launcher's operator services: the store-review flag ("/review/flag") and the developer
//     check ("/ip/show"), each answering a settable text;
//   - fault switches on both sides.
//
// Every wait is bounded and everything stops with stop() or the destructor.
#include "engine/Expected.h"
#include "protocol/base_message.h"
#include "tools/peer/ContentServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace kt::peer {

// One posted batch as the peer read it.
struct PeerRequest {
    uint32_t sn = 0;
    std::string account;
    std::string key;
    std::string sign;
    // Empty key and sign (none made yet), or the sign of the key under a command key in force.
    bool signOk = false;
    // The key reads "server id#role id#seconds".
    bool keyFormatOk = false;
    // Ids of the batch's requests, the request information not included (empty: a heartbeat).
    std::vector<uint32_t> ids;
    // The requests' packets, in batch order.
    std::vector<std::vector<uint8_t>> packets;
    // Through which gate (-1: directly).
    int gate = -1;
};

// One introduction on the push connection.
struct PeerTcpConnect {
    uint8_t conn_type = 0;
    int64_t roleid = 0;
    std::string account;
    std::string key;
    std::string sign;
    uint32_t sn = 0;
    bool signOk = false;
};

class GameServerPeer {
public:
    struct HttpFaults {
        bool noAck = false;          // leave the acknowledgement out
        bool ackFirst = false;       // the acknowledgement before the replies (else after)
        int32_t status = 0;          // answer with this HTTP status and no body (0: normal)
        bool dropConnection = false; // close the connection without an answer
        bool garbage = false;        // answer with bytes that are no body
        bool halfPacket = false;     // cut the body inside its last packet
        bool compress = false;       // zlib-compress every reply packet
        int32_t delayMs = 0;         // answer late (bounded by stop())
    };
    struct TcpFaults {
        bool noHeartbeatAnswer = false; // heartbeats go unanswered
        bool noConnectSuccess = false;  // introductions go unanswered
        bool stopReading = false;       // the peer stops reading its side (and answers nothing)
        bool splitWrites = false;       // every write goes out one byte at a time
        bool refuseConnect = false;     // new connections are closed at once
    };

    // Replies of one request: the request's packet (flag, id and fields after the length) is given.
    using Handler =
        std::function<std::vector<qz_net::MessagePtr>(const PeerRequest& batch, const std::vector<uint8_t>& packet)>;

    explicit GameServerPeer(std::string commandKey, std::string session = "peer-session-7d1c");
    ~GameServerPeer();
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    // Binds the HTTP side to `httpPort` of 127.0.0.1 (0: an ephemeral one) and the TCP side to an
    // ephemeral port. A port another program listens on is refused, and startError() says so.
    bool start(uint16_t httpPort = 0);
    // Why the last start failed (empty after a start that succeeded).
    const std::string& startError() const { return m_startError; }
    // The content server under "/cdn" of the HTTP side (its folder empty until set).
    ContentServer& content() { return m_content; }
    void stop();
    // Further HTTP routes (other services of the peer), added when the peer starts.
    void addRoutes(std::function<void(httplib::Server&)> installer);

    static constexpr const char* HOST = "127.0.0.1";
    uint16_t httpPort() const { return m_httpPort; }
    uint16_t tcpPort() const { return m_tcpPort; }
    std::string baseUrl() const;
    std::string webCmdUrl() const { return baseUrl() + "/web_cmd"; }
    // Gate n's address; its probe is that address followed by "/checklink".
    std::string gateUrl(int n) const;

    // Request handling. Log-in (id 4) is answered by default with the session; other ids with the
    // acknowledgement only, unless a handler is set.
    void onRequest(uint32_t requestId, Handler handler);
    // Sent in the answer of the next batch (for example the push connection's address).
    void addToNextReply(qz_net::MessagePtr msg);
    // Answers a batch that holds only the request information (the client's poll for news). Each
    // owner (an answers object) keeps one handler; all are asked, in the order they were set, and
    // a null handler takes the owner's away.
    using PollHandler = std::function<std::vector<qz_net::MessagePtr>(const PeerRequest& batch)>;
    void onPoll(const void* owner, PollHandler handler);
    void onPoll(PollHandler handler) { onPoll(nullptr, std::move(handler)); }
    // With this on, the log-in answer is followed by the push connection's address.
    void setAnnounceTcpOnAuth(bool announce);
    // What the peer pushes on a connection whose introduction it has just accepted (a first
    // connection and every reconnection), each message numbered as every push is. One handler; a
    // null one pushes nothing.
    using IntroductionHandler = std::function<std::vector<qz_net::MessagePtr>(const PeerTcpConnect& introduction)>;
    void onTcpIntroduction(IntroductionHandler handler);
    const std::string& session() const { return m_session; }

    // A connection lost at a chosen request, as when the server goes away in the middle of a
    // conversation: the first batch holding `requestId` reaches the peer but its answer is lost
    // (or, with `answerIt`, it is answered), and every post after it is closed unread and
    // unanswered, until `restorePosts`.
    void losePostsAt(uint32_t requestId, bool answerIt = false);
    void restorePosts();
    // Whether posts are being lost (the chosen request has come).
    bool postsLost();

    void setHttpFaults(const HttpFaults& f);
    void setTcpFaults(const TcpFaults& f);
    HttpFaults httpFaults();
    TcpFaults tcpFaults();

    // Push side.
    bool hasTcpClient();
    // Queues a serial number and then the message (or the message alone) on the current connection.
    bool push(const qz_net::base_message& msg, bool withSerial = true);
    bool pushRaw(const std::vector<uint8_t>& bytes);
    // Closes the current connection: in an orderly way, or with a reset.
    void closeTcp(bool reset = false);
    uint32_t lastPushSn();

    // The launcher's services: the review flag's body ("0" unless set) and the developer check's
    // ("denied" unless set; "ok" grants the switch).
    void setReviewFlag(std::string body);
    void setIpShowAnswer(std::string body);
    int reviewRequests();
    int ipShowRequests();

    // Gates.
    void setGateList(std::string json);
    void setProbeAnswer(int gate, std::string text, int32_t delayMs = 0);

    // What the peer saw.
    std::vector<PeerRequest> requests();
    std::vector<PeerTcpConnect> tcpConnects();
    std::vector<uint32_t> tcpAcks();
    std::vector<uint32_t> tcpOtherIds();
    std::vector<size_t> tcpReceiveSizes();
    int heartbeats();
    int tcpConnections();
    int probes(int gate);
    void clearRecords();

    // Frames a message into a packet; with `compress` the fields go into a zlib stream.
    static std::vector<uint8_t> frame(const qz_net::base_message& msg, bool compress = false);
    static std::vector<uint8_t> body(const std::vector<std::vector<uint8_t>>& packets);

private:
    struct Conn;
    struct Http;

    // The reply body of a posted batch; a malformed batch fails with what is wrong with it.
    // `lose` is set when the batch's answer is lost (see losePostsAt).
    Expected<std::vector<uint8_t>> handleBatch(const std::string& body, int gate, bool* lose = nullptr);
    void tcpAcceptLoop();
    void tcpReadLoop(const std::shared_ptr<Conn>& conn);
    void onTcpPacket(const std::shared_ptr<Conn>& conn, std::span<const uint8_t> packet);
    bool writeTo(const std::shared_ptr<Conn>& conn, const std::vector<uint8_t>& bytes);
    std::shared_ptr<Conn> current();
    bool sleepUnlessStopped(int32_t ms);

    std::string m_commandKey;
    std::string m_session;
    std::unique_ptr<Http> m_http;
    ContentServer m_content{""};
    uint16_t m_httpPort = 0;
    uint16_t m_tcpPort = 0;
    std::string m_startError;
    int m_listenFd = -1;
    int m_stopFd = -1;
    std::thread m_httpThread;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};

    std::mutex m_mu;
    std::condition_variable m_stopCv;
    HttpFaults m_httpFaults;
    TcpFaults m_tcpFaults;
    std::map<uint32_t, Handler> m_handlers;
    std::vector<std::pair<const void*, PollHandler>> m_polls;
    IntroductionHandler m_onIntroduction;
    std::vector<qz_net::MessagePtr> m_nextReply;
    bool m_announceTcp = false;
    uint32_t m_loseAt = 0;
    bool m_loseAnswered = false;
    bool m_postsLost = false;
    bool m_sessionIssued = false;
    std::vector<PeerRequest> m_requests;
    std::vector<PeerTcpConnect> m_tcpConnects;
    std::vector<uint32_t> m_tcpAcks;
    std::vector<uint32_t> m_tcpOther;
    std::vector<size_t> m_tcpRecvSizes;
    int m_heartbeats = 0;
    int m_tcpConnections = 0;
    uint32_t m_pushSn = 0;
    std::string m_gateList;
    std::string m_reviewFlag = "0";
    std::string m_ipShow = "denied";
    int m_reviewRequests = 0;
    int m_ipShowRequests = 0;
    std::map<int, std::pair<std::string, int32_t>> m_probeAnswers;
    std::map<int, int> m_probes;
    std::vector<std::shared_ptr<Conn>> m_conns;
    std::vector<std::function<void(httplib::Server&)>> m_routeInstallers;
};

} // namespace kt::peer
