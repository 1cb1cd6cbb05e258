/*
 * Posts queued requests to the game server and decides when one goes out, has failed or is tried
 * again. SendPacket builds a finished body and puts it at the queue's end; Update lets updateSend
 * post the head and onPostDone read its reply. The head stays in place until deleteMsg or clearAll
 * removes it, which holds the later requests back. Failures go to the NetWorkManager, or straight
 * to reTrySend when there is none. m_curWWW, m_delaySendTime and the head's p_sendTag together
 * tell whether a post may start.
 */
#include "net/HttpClientManager.h"

#include "net/NetHooks.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerAddress.h"
#include "net/ServerGateMgr.h"
#include "protocol/login_request_info.h"

#include "core/Global.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "engine/Files.h"
#include "engine/Time.h"

#include <cmath>

namespace kt {

namespace {

// Posts that were given up or sent last at a restart: they keep running, unread, for a while,
// so that they still reach the server without holding anything up.
struct LastPost {
    std::shared_ptr<engine::WWW> www;
    // Time of the hand-over to keepRunning, not of the post's start, so a post given up after 10 s
    // can be held for another 10 s.
    double startedReal;
};

std::vector<LastPost>& lastPosts() {
    static std::vector<LastPost> posts;
    return posts;
}

void pruneLastPosts() {
    double now = engine::Time::realtimeSinceStartup();
    std::erase_if(lastPosts(), [now](const LastPost& p) {
        return !p.www || p.www->isDone() || now - p.startedReal > HttpClientManager::TIME_OUT;
    });
}

void keepRunning(std::shared_ptr<engine::WWW> www) {
    pruneLastPosts();
    lastPosts().push_back({std::move(www), engine::Time::realtimeSinceStartup()});
}

} // namespace

HttpClientManager::HttpClientManager() : CMD_KEY(NetSettings::commandKey()) {}

void HttpClientManager::_Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void HttpClientManager::SetHttpServer(const std::string& serverIp, const std::string& serverPort) {
    m_serverIp = serverIp;
    m_serverPort = serverPort;
    ServerGateMgr& gates = ServerGateMgr::Instance();
    std::optional<std::string> best = gates.isOpen() ? gates.getBestDomain() : std::nullopt;
    Expected<std::string> url = fail(ErrorKind::Refused, "no address");
    if (auto why = ServerAddress::hostProblem(serverIp)) {
        url = fail(ErrorKind::Refused, *why);
    } else if (auto bad = ServerAddress::portProblem(serverPort)) {
        url = fail(ErrorKind::Refused, *bad);
    } else if (best) {
        url = ServerAddress::withQuery(*best, {{"host", serverIp}, {"port", serverPort}});
    } else {
        bool debug = ConfigFileParser::Instance().getValue("SETTING", "IS_DEBUG") == "1";
        url = ServerAddress::serverUrl(!debug, serverIp, serverPort, "/web_cmd");
    }
    if (!url) {
        // Nothing goes out until a sound address is set: the posts fail as to an absent server.
        LoggerHelper::ErrorF("game server address refused: {}", url.error().message);
        m_url.clear();
        m_refusedAddress = url.error().message;
        return;
    }
    // Requests already queued go to the new address too, since updateSend reads m_url when it
    // posts.
    m_url = std::move(*url);
    m_refusedAddress.clear();
}

void HttpClientManager::SetServerInfo(const std::string& serverId, const std::string& roleId) {
    m_serverId = serverId;
    m_roleId = roleId;
}

// Takes effect at the next createKey; bodies already queued carry the sign made with the former
// key.
void HttpClientManager::SetSession(const std::string& session) {
    CMD_KEY = session;
}

// Runs from 1 to 0x7FFFFFFF. After that value m_sn has its top bit set, so the next call returns 1
// and leaves 2; zero is skipped.
uint32_t HttpClientManager::genSn() {
    if (m_sn & 0x80000000u) {
        m_sn = 2;
        return 1;
    }
    return m_sn++;
}

// With server 5, role 7 and time 900 the key is 5#7#900, and the sign is the MD5 of 5#7#900#
// followed by CMD_KEY.
void HttpClientManager::createKey() {
    key_time = std::to_string(TimeUtils::GetTime64());
    m_key = m_serverId + "#" + m_roleId + "#" + key_time;
    m_sign = UtilsGame::MD5Encrypt(m_key + "#" + CMD_KEY);
}

bool HttpClientManager::SendMsg(uint32_t sn, const qz_net::base_message* msg, bool /*waitForReply*/, bool needKey) {
    if (!msg) {
        SendPacket(sn, nullptr, needKey);
        return true;
    }
    QZNetLib::NetMsgWriter writer;
    auto packet = writer.MakeStream(*msg);
    if (!packet) {
        return false; // the writer has logged why
    }
    SendPacket(sn, &*packet, needKey);
    return true;
}

void HttpClientManager::SendPacket(uint32_t sn, const std::vector<uint8_t>* packet, bool needKey) {
    // Without needKey the record repeats the key and sign of the last createKey, both empty before
    // the first one.
    if (needKey) {
        createKey();
    }
    const qz_net::user_request_info_c2s info(Services<NetHooks>::call("account uid", &NetHooks::accountUid), m_key,
                                             m_sign, sn);
    QZNetLib::NetMsgWriter writer;
    auto infoPacket = writer.MakeStream(info);
    if (!infoPacket) {
        LoggerHelper::ErrorF("request {} not queued: its request information does not frame", sn);
        return;
    }
    std::vector<std::vector<uint8_t>> packets;
    if (packet) {
        packets.push_back(*packet);
    }
    packets.push_back(std::move(*infoPacket));
    auto body = QZNetLib::HttpMsgWriter::writePackets(packets);
    if (!body) {
        return;
    }
    m_msgSendList.push_back(MSG_SEND{sn, std::move(*body), true, -1});
    if (!m_curWWW && m_delaySendTime <= 0) {
        updateSend();
    }
}

void HttpClientManager::deleteMsg(uint32_t sn) {
    std::erase_if(m_msgSendList, [sn](const MSG_SEND& m) { return m.p_sn == sn; });
}

// Marks the head alone for sending again and starts a 3 s pause, which updateSend counts down in
// game time. At 0.5 s a frame, six calls use it up and the seventh posts.
void HttpClientManager::reTrySend() {
    if (m_msgSendList.empty()) {
        return;
    }
    m_msgSendList.front().p_sendTag = true;
    m_msgSendList.front().p_unackedTime = -1;
    m_delaySendTime = HTTP_RETRY_DELAY_TIME;
}

bool HttpClientManager::updateSend() {
    if (m_delaySendTime > 0) {
        m_delaySendTime -= engine::Time::deltaTime();
        return false;
    }
    if (m_msgSendList.empty() || m_curWWW || m_url.empty()) {
        return false; // without an address the requests wait for one (a refused one fails them)
    }
    MSG_SEND& head = m_msgSendList.front();
    if (!head.p_sendTag) {
        return false;
    }
    m_curWWW = engine::WWW::Post(m_url, head.p_data, std::nullopt);
    head.p_sendTag = false;
    head.p_unackedTime = -1;
    m_wwwTime = 0;
    return true;
}

void HttpClientManager::Update() {
    pruneLastPosts();
    if (m_msgSendList.empty()) {
        heartBeat();
        return;
    }
    if (updateSend() || failToRefusedAddress()) {
        return;
    }
    if (!m_curWWW) {
        // A reply was read but did not acknowledge the head: give up waiting after a while, as for
        // a post that got no answer.
        MSG_SEND& head = m_msgSendList.front();
        // The count starts at 0 once a reply has been read and stands still in the STOP state.
        // Setting it back to -1 below makes one missing acknowledgement count as one failure.
        if (head.p_unackedTime >= 0 && Global::gameState != GameState::STOP) {
            head.p_unackedTime += engine::Time::unscaledDeltaTime();
            if (head.p_unackedTime > ACK_WAIT_TIME) {
                head.p_unackedTime = -1;
                LoggerHelper::WarningF("request {} was answered without its acknowledgement", head.p_sn);
                if (Global::get<NetWorkManager>()) {
                    Global::get<NetWorkManager>()->onHttpRequestError();
                } else {
                    reTrySend();
                }
            }
        }
        return;
    }
    m_wwwTime += engine::Time::unscaledDeltaTime();
    onPostDone();
}

void HttpClientManager::onPostDone() {
    bool done = m_curWWW->isDone();
    std::optional<std::string> error = done ? m_curWWW->error() : std::nullopt;
    // Tested before the time limit, so a reply that is ready still counts after more than 10 s.
    if (done && !error) {
        std::vector<uint8_t> bytes = m_curWWW->bytes();
        m_curWWW.reset();
        // The clock has to start before the reply is read: should reading remove the head, it
        // would otherwise start on the next request, which has not been posted.
        if (!m_msgSendList.empty()) {
            m_msgSendList.front().p_unackedTime = 0;
        }
        m_msgReader.Read(bytes, *QZNetLib::MessagePump::Instance());
        return;
    }
    if (m_wwwTime > TIME_OUT || error) {
        // Forgotten, not aborted.
        keepRunning(std::move(m_curWWW));
        m_curWWW.reset();
        postFailed("post to " + engine::redactUrl(m_url) + " failed: " + (error ? *error : std::string("no answer")));
    }
}

// Tells apart two cases of an empty m_url: with no address given yet the queue waits, while after
// a refusal the head fails, and fails again after each retry pause.
bool HttpClientManager::failToRefusedAddress() {
    if (m_refusedAddress.empty() || !m_url.empty() || m_curWWW || m_delaySendTime > 0 || m_msgSendList.empty() ||
        !m_msgSendList.front().p_sendTag) {
        return false;
    }
    // Taken as sent, so that it waits for the retry a failed post gets.
    MSG_SEND& head = m_msgSendList.front();
    head.p_sendTag = false;
    head.p_unackedTime = -1;
    postFailed("post of request " + std::to_string(head.p_sn) + " failed: the game server address was refused (" +
               m_refusedAddress + ")");
    return true;
}

// The head's p_sendTag is false by now, so nothing more is posted until reTrySend sets it or the
// head is removed.
void HttpClientManager::postFailed(const std::string& why) {
    LoggerHelper::Warning(why);
    // The reason a reconnect dialog that follows gives in the run's report.
    RoadReport::noteCause(why);
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->onHttpRequestError();
    } else {
        reTrySend();
    }
}

// Update calls this only while the queue is empty. Time spent outside the GAMING state or in scene
// loading is not counted, but the sum is kept: 7 s before a load and 3 s after it make up the
// default 10 s.
void HttpClientManager::heartBeat() {
    if (Global::gameState != GameState::GAMING) {
        return;
    }
    // No loading manager yet: no heartbeat either.
    if (!Services<NetHooks>::has(&NetHooks::isInSceneLoading) ||
        Services<NetHooks>::call("scene loading", &NetHooks::isInSceneLoading)) {
        return;
    }
    m_heartBeatTime += engine::Time::deltaTime();
    if (m_heartBeatTime >= m_heartBeatInverval) {
        m_heartBeatTime = 0;
        if (Global::get<NetWorkManager>()) {
            Global::get<NetWorkManager>()->SendMsg(nullptr, false, true);
        }
    }
}

// Requests still due are posted at once, without waiting for one another, and the running post is
// handed on too; none of their replies is read. A head that is waiting for its acknowledgement is
// not posted again.
void HttpClientManager::clearAll() {
    for (const MSG_SEND& m : m_msgSendList) {
        if (m.p_sendTag) {
            keepRunning(engine::WWW::Post(m_url, m.p_data, std::nullopt));
        }
    }
    if (m_curWWW) {
        keepRunning(std::move(m_curWWW));
        m_curWWW.reset();
    }
    m_msgSendList.clear();
    m_heartBeatTime = 0;
}

void HttpClientManager::SetHttpHeartTime(double time) {
    // A NaN interval would make the comparison in heartBeat false every time and stop the
    // heartbeat; zero or less sends one at each counted step.
    m_heartBeatInverval = std::isnan(time) ? HTTP_DEFAULT_HEARTBEAT_TIME_S : time;
}

} // namespace kt
