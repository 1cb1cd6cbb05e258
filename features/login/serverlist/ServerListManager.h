#pragma once
// The game servers: the list downloaded as JSON from the configured address (with rotation over
// alternative hosts after a failure, and a bounded number of repeats of an unreadable answer),
// kept as zones in their groups, with the newest and the default server, lookups by name and
// id, and the list of servers where an account has roles. Each zone keeps its addresses with a
// measured response time for the reachability check.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "ui/grid/GridList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class ServerListWnd;

struct ServerDomain {
    static constexpr int32_t timeout = 99999999;
    std::string ip;
    int32_t resp_time = timeout;
    explicit ServerDomain(std::string address) : ip(std::move(address)) {}
    void setRespTime(int32_t t) { resp_time = t < 1 ? 1 : t; }
};

class ServerZoneVO : public GridVO {
public:
    // What a zone the answer named no address for connects to.
    static constexpr const char* PLACEHOLDER_DOMAIN = "127.0.0.1";

    std::string serverPlatform = "NO_PLATFORM";
    std::string serverDomain = PLACEHOLDER_DOMAIN;
    std::string serverID = "s1";
    std::string serverName = "AA服务器";
    std::string serverPort = "8080";
    uint32_t serverState = 1;
    std::string serverInfo;
    std::string uniqueServerid = "1";
    std::string maintained_str;
    std::string serverDomain1;
    std::string serverDomain2;
    std::vector<ServerDomain> domains;

    void addDomain(const std::string& address);
    std::vector<std::string> getDomainList() const;
    void setDomainConnectTime(const std::string& address, int32_t time);
    void setDomainDisconnect(const std::string& address);
    // Sorts the domains by response time (stable) and gives the first; `serverDomain` without any.
    std::string getBestDomain();
    // Open for entering: normal or recommended.
    bool isOpen() const;
    std::string showServerInfo() const;
};
using ServerZonePtr = std::shared_ptr<ServerZoneVO>;

class ServerListVo : public GridVO {
public:
    ServerListVo();
    std::string m_groupName;
    int32_t m_groupID = 1;
    std::vector<ServerZonePtr> zoneVoList;
    const std::string& groupName() const { return m_groupName; }
    int32_t groupID() const { return m_groupID; }
    // Largest unique id first.
    static bool ServerListCompare(const ServerZonePtr& a, const ServerZonePtr& b) { return a->index > b->index; }
    // Sorts the group's zones in place and gives them.
    const std::vector<ServerZonePtr>& getZoneVoArr();
};
using ServerListPtr = std::shared_ptr<ServerListVo>;

class ServerListData {
public:
    // Replaces the groups with those of the answer; false (logged, the list unchanged) when the
    // answer cannot be read.
    bool setZoneData(const std::string& content);
    ServerZonePtr newServer() const { return m_newServer; }
    // A random candidate (recommended zones), else the newest.
    ServerZonePtr defaultServer() const;
    ServerZonePtr getZoneVoByName(const std::string& name) const;
    ServerZonePtr getZoneVoByUniqueServerId(const std::string& id) const;
    ServerZonePtr getZoneVoByServerId(const std::string& id) const;
    const std::vector<ServerListPtr>& getAllServerList() const { return m_serverList; }
    ServerListVo* getDefaultServerList() const { return m_serverList.empty() ? nullptr : m_serverList.front().get(); }
    // Every zone, in lookup order (groups in answer order, zones by id descending).
    std::vector<ServerZonePtr> allZones() const;

private:
    void computeNewServer();
    void computeDefaultServer();
    std::vector<ServerListPtr> m_serverList;
    ServerZonePtr m_newServer;
    std::vector<ServerZonePtr> m_defaultServer;
};

class ServerListManager : public BaseManager<ServerListManager>, public engine::Anchored {
public:
    // Repeats of an unreadable answer before the load reports its error.
    static constexpr int MAX_PARSE_RETRIES = 3;

    ServerListManager() = default;

    void startLoadServer(std::function<void()> onSuccess, std::function<void()> onError);
    void startLoadLoop();
    ServerZonePtr getDefaultServer() const { return m_data.defaultServer(); }
    ServerZonePtr getNewServer() const { return m_data.newServer(); }
    ServerZonePtr getZoneVoByName(const std::string& name) const { return m_data.getZoneVoByName(name); }
    ServerZonePtr getZoneVoByUniqueServerId(const std::string& id) const {
        return m_data.getZoneVoByUniqueServerId(id);
    }
    const std::vector<ServerListPtr>& getAllServerList() const { return m_data.getAllServerList(); }
    ServerListVo* getDefaultServerList() const { return m_data.getDefaultServerList(); }
    bool getIshaveAccout(const std::string& serverid) const;
    void loadServerListWithRole(const std::string& account,
                                std::function<void(const std::vector<std::string>&)> onSuccess,
                                std::function<void()> onError);
    // The has-role service's answer: the ids of the servers where the account has a role, from
    // an array of {"server_id": text or integer} (other entries passed over); none for "[]" (no
    // role anywhere) or an answer that is not an array.
    static std::optional<std::vector<std::string>> readHasRoleAnswer(const std::string& text);
    void setZoneList(ServerListVo* group);
    ServerListData& data() { return m_data; }
    const std::vector<std::string>& haveRoleServers() const { return m_haveroleserverdata; }

    engine::Ref<ServerListWnd> m_listWnd;

private:
    void loadOnce(const std::string& url);

    ServerListData m_data;
    std::function<void()> m_onSuccess;
    std::function<void()> m_onError;
    std::vector<std::string> m_haveroleserverdata;
    std::string mLastUrl;
    std::string mLastAccountUrl;
    int m_parseRetries = 0;
};

} // namespace kt
