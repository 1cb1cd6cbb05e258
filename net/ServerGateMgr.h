#pragma once
// The gates: relay addresses through which game-server requests are posted instead of going to
// the server directly. The list is fetched at start, the gates are probed and ordered by response
// time, and the best one carries the requests while gates are open.
//
// Main thread only; fetches and probes answer on a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

struct GateDomain {
    // The response time of a gate that is unknown, failed or marked down.
    static constexpr int32_t timeout = 99999999;
    // The gate's address: a full URL with scheme and port.
    std::string ip;
    // Milliseconds, never below 1.
    int32_t resp_time = timeout;
};

class ServerGateMgr {
public:
    // Lives for the whole run.
    static ServerGateMgr& Instance();

    // An HTTP GET with a time-out in seconds: exactly one of the callbacks runs, on a later frame;
    // the error text is empty for a time-out.
    using WebGet = std::function<void(const std::string& url, float timeoutSeconds,
                                      std::function<void(const std::string& text)> onText,
                                      std::function<void(const std::string& error)> onError)>;

    // Fetches the gate list; calls back when done, whatever the outcome.
    void init(const std::function<void()>& callback);
    bool isOpen() const { return _isOpen; }
    // The address of the fastest gate, none without gates.
    std::optional<std::string> getBestDomain();
    // Probes gates one by one from `index` until one answers in under 3,001 ms. The callback's
    // true means gates are in use and the probing is over, not that a gate answered.
    void checkServerConnectedOneByOne(std::function<void(bool)> callback, size_t index = 0);
    // Probes every gate in order of response time; true as above.
    void checkServerConnected(std::function<void(bool)> callback);
    // Probes one gate: calls back with its address and its response time (`timeout` on failure).
    void checkServerConnected(const std::string& host,
                              const std::function<void(const std::string&, int32_t)>& callback);
    // Marks the best gate down.
    void serverDiscountHook();
    void setDomainConnectTime(const std::string& doMain, int32_t time);
    void setDomainDisconnect(const std::string& doMain);

    const std::vector<GateDomain>& domainList() const { return domains; }
    // The GET used for the list and the probes (the engine's web requests unless set).
    void setWebGet(WebGet get) { m_get = std::move(get); }
    // Empty list, gates open, the default GET (tests).
    void reset();

    // A gate-list answer: open when its "isopen" is "1" (or the number 1), with the "host" of each
    // "gates" entry that is an acceptable address (each other entry logged and skipped).
    struct GateList {
        bool open = false;
        std::vector<std::string> hosts;
    };
    static GateList readGateList(const std::string& text);

private:
    ServerGateMgr() = default;
    void sortDomains();
    // Gates must be https outside debug builds.
    static bool acceptableGateUrl(const std::string& url);
    void get(const std::string& url, float timeout, std::function<void(const std::string&)> onText,
             std::function<void(const std::string&)> onError);
    void probeFrom(const std::shared_ptr<std::function<void(bool)>>& callback, size_t index);
    void probeAll(const std::shared_ptr<std::function<void(bool)>>& callback, std::vector<std::string> order,
                  size_t index);

    std::vector<GateDomain> domains;
    bool _isOpen = true;
    WebGet m_get;
};

class HttpUtils {
public:
    // MD5 of the parameters joined with "@" and followed by the signing salt (a setting, never logged).
    static std::string make_sign(const std::vector<std::string>& prams);
};

} // namespace kt
