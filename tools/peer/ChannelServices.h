#pragma once
// The operator's channel services on the loopback peer, for tests and the demo: the account
// server ("/account/*" and the web edition's "/fb/login", signed), the order server (store order
// submit, the editions' order ids, the store edition's confirm and refresh), the editions' login
// checks, the advert-info service, the push registration (signed) and the device report.
//
// The account server keeps devices and bindings in memory. Every answer can be replaced per path,
// and every request is recorded with its decoded query and whether its sign held.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

struct ChannelRequest {
    std::string method; // "GET" or "POST"
    std::string path;
    std::map<std::string, std::string> params; // query or form, decoded
    // For signed routes: the sign matched the salt; always true elsewhere.
    bool signOk = true;
};

class ChannelServices {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    explicit ChannelServices(std::string signSalt);

    // Adds the routes to the peer; call before the peer starts.
    void install(GameServerPeer& peer);

    // Replaces the answer of a path (the path without its query) with a fixed body; `status` other
    // than 200 answers that status with no body.
    void setAnswer(const std::string& path, std::string body, int32_t status = 200);
    void clearAnswer(const std::string& path);
    // The advert-info reply ("{1:0,2:0,3:0,4:0,5:0}" unless set).
    void setAdvertInfo(std::string body);

    // Called on the peer's HTTP thread with the purchase record of each store order the order
    // server grants, as the operator's order server tells the game server to credit it.
    void onOrderGranted(std::function<void(const std::string& record)> credit);

    std::vector<ChannelRequest> requests();
    std::vector<ChannelRequest> requestsTo(const std::string& path);
    int count(const std::string& path);
    void clearRecords();

    // The sign of values joined by "@" with the salt.
    std::string signOf(const std::vector<std::string>& values) const;

    // The answer of an account-server path and its query; public for the tests of the peer.
    std::string accountAnswer(const std::string& path, const std::map<std::string, std::string>& q, bool signOk);

private:
    struct Account {
        std::string uid;
        std::string gmail, gid, fbid, fbname, gcid, gcname;
        bool oldDevice = false;
    };
    Account& accountOf(const std::string& deviceId);
    std::string record(const Account& a) const;
    std::optional<std::pair<int32_t, std::string>> fixedAnswer(const std::string& path);
    void note(ChannelRequest r);

    std::string m_salt;
    std::mutex m_mu;
    std::map<std::string, Account> m_devices;
    int m_nextUid = 1001;
    std::map<std::string, std::pair<int32_t, std::string>> m_answers;
    std::string m_advertInfo = "{1:0,2:0,3:0,4:0,5:0}";
    std::vector<ChannelRequest> m_requests;
    std::function<void(const std::string&)> m_credit;
};

} // namespace kt::peer
