#pragma once
// The posted request channel. Requests wait in one queue and are posted one at a time, strictly
// in order, each after every earlier one has been acknowledged; each body holds the request and a
// signed request-information record with the request's serial number. While the queue is empty
// in the game, an empty signed request keeps the session alive.
//
// Main thread only: the engine's per-frame step, the network manager's calls and the reply reader.
#include "net/HttpMsgWriter.h"

#include "core/KetravoBehaviour.h"
#include "engine/WebRequest.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class HttpClientManager : public KetravoBehaviour {
public:
    static constexpr double TIME_OUT = 10.0;
    static constexpr double HTTP_DEFAULT_HEARTBEAT_TIME_S = 10.0;
    static constexpr double HTTP_RETRY_DELAY_TIME = 3.0;
    // A reply that leaves its request unacknowledged this long (real time) counts as a failed post.
    static constexpr double ACK_WAIT_TIME = 10.0;

    struct MSG_SEND {
        uint32_t p_sn = 0;
        std::vector<uint8_t> p_data;
        bool p_sendTag = true;
        // Seconds of real time since a reply was read without acknowledging it (-1: none read).
        double p_unackedTime = -1;
    };

    HttpClientManager();

    void SetHttpServer(const std::string& serverIp, const std::string& serverPort);
    const std::string& getIp() const { return m_serverIp; }
    void SetServerInfo(const std::string& serverId, const std::string& roleId);
    // The session of the authentication reply replaces the command key.
    void SetSession(const std::string& session);
    uint32_t genSn();
    // Queues one request: `msg` may be null (the idle heartbeat). False (logged, nothing queued)
    // when the message does not frame.
    bool SendMsg(uint32_t sn, const qz_net::base_message* msg, bool waitForReply, bool needKey);
    // The same with the request already framed (or none).
    void SendPacket(uint32_t sn, const std::vector<uint8_t>* packet, bool needKey);
    void deleteMsg(uint32_t sn);
    void reTrySend();
    bool updateSend();
    void heartBeat();
    void clearAll();
    void createKey();
    // NaN means the default interval.
    void SetHttpHeartTime(double time);

    void Update() override;
    void _Awake() override;

    // Read access.
    const std::string& url() const { return m_url; }
    const std::string& commandKey() const { return CMD_KEY; }
    const std::string& key() const { return m_key; }
    const std::string& sign() const { return m_sign; }
    const std::deque<MSG_SEND>& queue() const { return m_msgSendList; }
    bool inFlight() const { return m_curWWW != nullptr; }
    double heartBeatInterval() const { return m_heartBeatInverval; }

protected:
    uint32_t m_sn = 1;

private:
    void onPostDone();
    // With a refused address the head fails as a post to an absent server does; false when it
    // does not (a sound address, nothing waiting, or a retry pending).
    bool failToRefusedAddress();
    void postFailed(const std::string& why);

    std::string CMD_KEY;
    std::string key_time;
    std::string m_url;
    // Why the last address given was refused; empty while it is sound or none was given.
    std::string m_refusedAddress;
    std::string m_serverIp, m_serverPort;
    std::string m_serverId = "0", m_roleId = "0";
    std::string m_key, m_sign;
    double m_heartBeatTime = 0;
    double m_heartBeatInverval = HTTP_DEFAULT_HEARTBEAT_TIME_S;
    std::shared_ptr<engine::WWW> m_curWWW;
    double m_wwwTime = 0;
    double m_delaySendTime = 0;
    std::deque<MSG_SEND> m_msgSendList;
    QZNetLib::HttpMsgWriter m_msgWriter;
    QZNetLib::HttpMsgReader m_msgReader;
};

} // namespace kt
