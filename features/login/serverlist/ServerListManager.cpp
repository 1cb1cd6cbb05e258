/*
 * Turns the downloaded server list into groups of zones and answers queries on it. A load picks an
 * address from the configuration, requests it and hands the answer to the data object, which
 * parses it into fresh groups before replacing the old ones. The newest zone and the default
 * candidates are then worked out from those groups, so they change only with an accepted answer.
 * Parse errors travel up as Expected values, and a single bad field rejects the whole answer,
 * while a bad address drops only its zone or extra host. The last requested URL is kept between
 * loads so that a request after a failure can go to another host.
 */
#include "features/login/serverlist/ServerListManager.h"

#include "core/Global.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "defs/ServerStateDefine.h"
#include "engine/Expected.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "features/login/LoginServices.h"
#include "features/login/LoginWeb.h"
#include "net/HostUtil.h"
#include "net/ServerAddress.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kt {
namespace {

// A value read through its text form; a missing, null or composite value cannot be read.
Expected<std::string> textOf(const engine::JsonValue* v, const char* key) {
    auto t = login::jsonText(v);
    if (!t) {
        return fail(ErrorKind::Format, fmt::format("\"{}\" is missing or not a value", key));
    }
    return *t;
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" leaves end short of the text's end and fails. Leading blanks, a plus sign, a value outside
// T and, for an unsigned T, a minus sign fail too.
template <class T> Expected<T> numberOf(const std::string& s, const char* key) {
    T out{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return fail(ErrorKind::Format, fmt::format("\"{}\" is not a number: {}", key, s));
    }
    return out;
}

// Going through the text form lets the answer write a number either bare or quoted: 3 and "3" both
// give 3.
template <class T> Expected<T> numberAt(const engine::JsonValue* v, const char* key) {
    KT_TRY_ASSIGN(const std::string text, textOf(v, key));
    return numberOf<T>(text, key);
}

// Each KT_TRY_ASSIGN leaves with the error at the first unreadable field, and readGroup and
// readGroups pass it on, so one zone without a "state" makes the whole list unreadable. Only
// "domain2" and "domain3" may be absent.
Expected<ServerZonePtr> readZone(const engine::JsonValue& s) {
    auto zone = std::make_shared<ServerZoneVO>();
    KT_TRY_ASSIGN(zone->serverPlatform, textOf(s.get("platform"), "platform"));
    KT_TRY_ASSIGN(const std::string domain, textOf(s.get("domain"), "domain"));
    // Added before the extras so that it stands first in domains, where addressProblem looks. It
    // is not checked here; an empty text is ignored by addDomain, and the first accepted extra
    // then takes the front place.
    zone->addDomain(domain);
    KT_TRY_ASSIGN(zone->serverID, textOf(s.get("server"), "server"));
    KT_TRY_ASSIGN(zone->serverName, textOf(s.get("servername"), "servername"));
    KT_TRY_ASSIGN(zone->uniqueServerid, textOf(s.get("uniqueserverid"), "uniqueserverid"));
    // The numeric form of the unique id drives the sorting of zones and the choice of the newest
    // one, so an id such as "s12" is an error even though the text itself is kept for lookups.
    KT_TRY_ASSIGN(zone->index, numberOf<int32_t>(zone->uniqueServerid, "uniqueserverid"));
    KT_TRY_ASSIGN(zone->serverState, numberAt<uint32_t>(s.get("state"), "state"));
    KT_TRY_ASSIGN(zone->maintained_str, textOf(s.get("maintained_str"), "maintained_str"));
    KT_TRY_ASSIGN(zone->serverPort, textOf(s.get("game_port"), "game_port"));
    for (const char* extra : {"domain2", "domain3"}) {
        // An extra host is optional: absent, not a string or empty passes silently, and a
        // malformed one costs only itself, not the zone.
        if (const auto* d = s.get(extra); d && d->isString() && !d->asString().empty()) {
            if (auto why = ServerAddress::hostProblem(d->asString())) {
                LoggerHelper::WarningF("server list: server {}'s {} skipped: {}", zone->uniqueServerid, extra, *why);
                continue;
            }
            zone->addDomain(d->asString());
        }
    }
    return zone;
}

// A server whose address is not a plain host and port is never contacted.
std::optional<std::string> addressProblem(const ServerZoneVO& zone) {
    if (zone.domains.empty()) {
        return "the host is empty";
    }
    if (auto why = ServerAddress::hostProblem(zone.domains.front().ip)) {
        return why;
    }
    return ServerAddress::portProblem(zone.serverPort);
}

// Fields that cannot be read fail the group, but a zone with a refused address is logged and left
// out. A group can therefore end up with no zones and still be listed.
Expected<ServerListPtr> readGroup(const engine::JsonValue& g) {
    auto group = std::make_shared<ServerListVo>();
    KT_TRY_ASSIGN(group->m_groupName, textOf(g.get("groupname"), "groupname"));
    KT_TRY_ASSIGN(group->m_groupID, numberAt<int32_t>(g.get("index"), "index"));
    group->index = group->m_groupID;
    const auto* list = g.get("serverlist");
    if (!list || !list->isArray()) {
        return fail(ErrorKind::Format, "\"serverlist\" is missing or not a list");
    }
    for (const auto& s : list->items()) {
        KT_TRY_ASSIGN(ServerZonePtr zone, readZone(s));
        if (auto why = addressProblem(*zone)) {
            LoggerHelper::ErrorF("server list: server {} refused: {}", zone->uniqueServerid, *why);
            continue;
        }
        group->zoneVoList.push_back(std::move(zone));
    }
    return group;
}

// An empty "server" array is a valid answer and gives no groups; only a wrong shape or an
// unreadable group is an error.
Expected<std::vector<ServerListPtr>> readGroups(const std::string& content) {
    KT_TRY_ASSIGN(const engine::JsonValue doc, engine::parseJson(content));
    if (!doc.isObject()) {
        return fail(ErrorKind::Format, "not an object");
    }
    const auto* server = doc.get("server");
    if (!server || !server->isArray()) {
        return fail(ErrorKind::Format, "\"server\" is missing or not a list");
    }
    std::vector<ServerListPtr> groups;
    for (const auto& g : server->items()) {
        KT_TRY_ASSIGN(ServerListPtr group, readGroup(g));
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

// ---- ServerZoneVO ----

void ServerZoneVO::addDomain(const std::string& address) {
    // Addresses stay non-empty and unique, which the response time setters count on:
    // setDomainConnectTime stops at the first match. Insertion order matters as well, since it
    // decides ties in getBestDomain.
    if (address.empty()) {
        return;
    }
    for (const auto& d : domains) {
        if (d.ip == address) {
            return;
        }
    }
    domains.emplace_back(address);
}

std::vector<std::string> ServerZoneVO::getDomainList() const {
    std::vector<std::string> out;
    for (const auto& d : domains) {
        out.push_back(d.ip);
    }
    return out;
}

// An address the zone does not hold is ignored. Times below 1 are stored as 1 by setRespTime, so a
// measured 0 becomes 1.
void ServerZoneVO::setDomainConnectTime(const std::string& address, int32_t time) {
    for (auto& d : domains) {
        if (d.ip == address) {
            d.setRespTime(time);
            return;
        }
    }
}

// The failed address goes to the timeout value and each other one gains by a single unit, down to
// 1 at the least. The step matters for addresses not measured yet: with two at 99999999, a failure
// of the first leaves 99999999 and 99999998, so getBestDomain turns to the second.
void ServerZoneVO::setDomainDisconnect(const std::string& address) {
    for (auto& d : domains) {
        if (d.ip == address) {
            d.resp_time = ServerDomain::timeout;
        } else {
            d.resp_time = std::max(1, d.resp_time - 1);
        }
    }
}

// The sort reorders domains itself, so getDomainList gives the new order afterwards. While all
// times are equal, the stable sort keeps the order of the answer and the main domain stays first.
std::string ServerZoneVO::getBestDomain() {
    if (domains.empty()) {
        return serverDomain;
    }
    std::stable_sort(domains.begin(), domains.end(),
                     [](const ServerDomain& a, const ServerDomain& b) { return a.resp_time < b.resp_time; });
    return domains.front().ip;
}

bool ServerZoneVO::isOpen() const {
    return serverState == ServerStateDefine::SERVER_STATE_NOR || serverState == ServerStateDefine::SERVER_STATE_HOT;
}

const TextFamily SERVER_STATE_TEXTS{"ServerState_text_1000", ServerStateDefine::SERVER_STATE_STOP,
                                    ServerStateDefine::SERVER_STATE_HOT, 1};

std::string ServerZoneVO::showServerInfo() const {
    return UIUtils::lanStr(SERVER_STATE_TEXTS.key(serverState), {serverName});
}

// ---- ServerListVo ----

ServerListVo::ServerListVo() : m_groupName(UIUtils::lanStr("ServerList_1")) {
    // Matches the initial m_groupID; readGroup later sets both from the answer's "index".
    index = 1;
}

// Zones with equal index keep their present order. The reference is to the group's own vector, so
// it follows later changes to the group.
const std::vector<ServerZonePtr>& ServerListVo::getZoneVoArr() {
    std::stable_sort(zoneVoList.begin(), zoneVoList.end(), &ServerListCompare);
    return zoneVoList;
}

// ---- ServerListData ----

bool ServerListData::setZoneData(const std::string& content) {
    // Parsed into a local value first, so a failure leaves the groups, the newest zone and the
    // candidates as they were.
    Expected<std::vector<ServerListPtr>> groups = readGroups(content);
    if (!groups) {
        LoggerHelper::ErrorF("server list: unreadable answer: {}", groups.error().message);
        return false;
    }
    m_serverList = *std::move(groups);
    // computeNewServer assigns only when it finds a zone; without the reset, an answer with no
    // zones would keep a zone of the previous list. It must also run before computeDefaultServer,
    // which falls back on its result.
    m_newServer.reset();
    computeNewServer();
    computeDefaultServer();
    return true;
}

// Although const, this sorts each group's zoneVoList in place through the shared pointers, so do
// not call it, or a lookup built on it, while iterating over such a list. The returned vector is a
// new one that shares the zones.
std::vector<ServerZonePtr> ServerListData::allZones() const {
    std::vector<ServerZonePtr> out;
    for (const auto& g : m_serverList) {
        for (const auto& z : g->getZoneVoArr()) {
            out.push_back(z);
        }
    }
    return out;
}

void ServerListData::computeNewServer() {
    int32_t best = 0;
    for (const auto& z : allZones()) {
        // The comparison lets index 0 qualify against the starting value and gives a tie to the
        // later zone: with 5, 9 in one group and 9 in the next, the second group's 9 wins.
        // Negative indexes are never chosen.
        if (z->index >= best) {
            best = z->index;
            m_newServer = z;
        }
    }
}

void ServerListData::computeDefaultServer() {
    m_defaultServer.clear();
    for (const auto& z : allZones()) {
        if (z->serverState == ServerStateDefine::SERVER_STATE_HOT) {
            m_defaultServer.push_back(z);
        }
    }
    // With no HOT zone the newest is the sole candidate; with no zones at all the list stays empty
    // and defaultServer gives null.
    if (m_defaultServer.empty() && m_newServer) {
        m_defaultServer.push_back(m_newServer);
    }
}

// Each call draws again, so two calls can give different zones; keep the result where one choice
// must hold.
ServerZonePtr ServerListData::defaultServer() const {
    if (m_defaultServer.empty()) {
        return m_newServer;
    }
    const int i = engine::Random::Range(0, static_cast<int>(m_defaultServer.size()));
    // The clamp keeps the index valid whatever the draw gives: with 3 candidates it lies in 0 to
    // 2.
    return m_defaultServer[static_cast<size_t>(std::clamp(i, 0, int(m_defaultServer.size()) - 1))];
}

// A miss gives the newest zone rather than null, so a caller that needs an exact match must
// compare the name itself. Null comes back only when there is no newest zone.
ServerZonePtr ServerListData::getZoneVoByName(const std::string& name) const {
    for (const auto& z : allZones()) {
        if (z->serverName == name) {
            return z;
        }
    }
    return m_newServer;
}

// Falls back to the newest zone on a miss, as the lookup by name does.
ServerZonePtr ServerListData::getZoneVoByUniqueServerId(const std::string& id) const {
    for (const auto& z : allZones()) {
        if (z->uniqueServerid == id) {
            return z;
        }
    }
    return m_newServer;
}

// Unlike the other two lookups, a miss here gives null. The first match in lookup order wins if
// several zones share the id.
ServerZonePtr ServerListData::getZoneVoByServerId(const std::string& id) const {
    for (const auto& z : allZones()) {
        if (z->serverID == id) {
            return z;
        }
    }
    return nullptr;
}

// ---- ServerListManager ----

void ServerListManager::startLoadServer(std::function<void()> onSuccess, std::function<void()> onError) {
    m_onSuccess = std::move(onSuccess);
    m_onError = std::move(onError);
    m_parseRetries = 0;
    startLoadLoop();
}

void ServerListManager::startLoadLoop() {
    auto& cfg = ConfigFileParser::Instance();
    std::string url = cfg.getValue("SETTING", "CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR");
    const std::string review = cfg.getValue("SETTING", "CONFIG_OF_REVIEW_SERVER_LIST_ADDR");
    // Both conditions are needed: a review address in the configuration and the hook's yes.
    if (!review.empty() && Services<LoginHooks>::callOr("review flag", &LoginHooks::isIOSReview, false)) {
        url = review;
    }
    // mLastUrl is still set when the last request got no answer, and fetchUrl then picks the
    // address with that URL in view. Any answer, even an unreadable one, clears it.
    if (!mLastUrl.empty()) {
        url = HostUtil::fetchUrl(url, mLastUrl);
    }
    loadOnce(url);
}

void ServerListManager::loadOnce(const std::string& url) {
    mLastUrl = url;
    LoggerHelper::InfoF("server list: loading {}", login::forLog(url));
    login::webGet(url, 10.0f,
                  engine::whileAlive(this,
                                     [this, url](const std::string& text) {
                                         // Cleared before parsing because the host did answer;
                                         // only a failed request should influence the next choice
                                         // of host.
                                         mLastUrl.clear();
                                         if (m_data.setZoneData(text)) {
                                             m_parseRetries = 0;
                                             LoggerHelper::InfoF("server list: {} groups, default server {}",
                                                                 m_data.getAllServerList().size(),
                                                                 m_data.newServer() ? m_data.newServer()->uniqueServerid
                                                                                    : "none");
                                             if (m_onSuccess) {
                                                 m_onSuccess();
                                             }
                                             return;
                                         }
                                         // An unreadable answer is asked for again, a bounded number of times.
                                         if (++m_parseRetries <= MAX_PARSE_RETRIES) {
                                             loadOnce(url);
                                             return;
                                         }
                                         // Reset before the error callback, so a startLoadLoop
                                         // called from there has the full number of repeats.
                                         m_parseRetries = 0;
                                         // The reason the launcher's report of this stop gives.
                                         RoadReport::noteCause("server list " + login::forLog(url) +
                                                               ": the answer is not a server list");
                                         if (m_onError) {
                                             m_onError();
                                         }
                                     }),
                  engine::whileAlive(this, [this, url](const std::string& error) {
                      LoggerHelper::WarningF("server list: {} failed: {}", login::forLog(url), error);
                      RoadReport::noteCause("server list " + login::forLog(url) + ": " + error);
                      if (m_onError) {
                          m_onError();
                      }
                  }));
}

// False for every id until loadServerListWithRole has stored an answer. Ids are compared as text,
// exactly.
bool ServerListManager::getIshaveAccout(const std::string& serverid) const {
    return std::find(m_haveroleserverdata.begin(), m_haveroleserverdata.end(), serverid) != m_haveroleserverdata.end();
}

void ServerListManager::loadServerListWithRole(const std::string& account,
                                               std::function<void(const std::vector<std::string>&)> onSuccess,
                                               std::function<void()> onError) {
    std::string url = ConfigFileParser::Instance().getValue("SETTING", "CONFIG_OF_GET_SERVER_LIST_WITH_ROLE_URL");
    if (!mLastAccountUrl.empty()) {
        url = HostUtil::fetchUrl(url, mLastAccountUrl);
    }
    // Remembered without the account query, so the next address choice works on the bare URL and
    // the query is appended once per request. It stays set after a failed request and is cleared
    // by any answer.
    mLastAccountUrl = url;
    login::webGet(login::appendQuery(url, {{"account", account}}), 10.0f,
                  engine::whileAlive(this,
                                     [this, onSuccess, onError](const std::string& text) {
                                         mLastAccountUrl.clear();
                                         std::optional<std::vector<std::string>> ids = readHasRoleAnswer(text);
                                         // An answer of "[]" lands here as well, so for the caller
                                         // "no role anywhere" arrives through onError, and the
                                         // stored ids are not touched.
                                         if (!ids) {
                                             if (onError) {
                                                 onError();
                                             }
                                             return;
                                         }
                                         m_haveroleserverdata = *ids;
                                         if (onSuccess) {
                                             onSuccess(*ids);
                                         }
                                     }),
                  [onError](const std::string&) {
                      if (onError) {
                          onError();
                      }
                  });
}

std::optional<std::vector<std::string>> ServerListManager::readHasRoleAnswer(const std::string& text) {
    if (text == "[]") {
        return std::nullopt;
    }
    auto doc = engine::parseJson(text);
    if (!doc || !doc->isArray()) {
        LoggerHelper::ErrorF("has-role list: unreadable answer");
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const auto& e : doc->items()) {
        const auto* id = e.get("server_id");
        // The type check comes before the dereference because jsonText can give no value; a text
        // or an integer has one. So "7" and 7 both give "7", while null or 1.5 is passed over.
        if (id && (id->isString() || id->isIntegral())) {
            ids.push_back(*login::jsonText(id)); // an id past the signed range keeps its digits
        }
    }
    return ids;
}

void ServerListManager::setZoneList(ServerListVo*) {
    // The window keeps its own lists; nothing to pass on.
}

} // namespace kt
