/*
 * Keeps a list of gate addresses with their last response times, and offers the quickest one. init
 * sets up the list and decides through _isOpen whether gates are used at all; the probe runs then
 * measure the gates one after another, and getBestDomain sorts by the result. Web requests all
 * pass through get, and answers arrive in callbacks that write to the same domains and _isOpen, so
 * both can change between two steps of a run. With _isOpen false a probe run that is started
 * answers false without a request.
 */
#include "net/ServerGateMgr.h"

#include "net/NetHooks.h"
#include "net/NetSettings.h"
#include "net/ServerAddress.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

#include <algorithm>

namespace kt {

namespace {

constexpr float GATE_LIST_TIMEOUT_S = 10.0f;
constexpr float GATE_PROBE_TIMEOUT_S = 5.0f;
// An exclusive bound: a probe of 3000 ms ends the one-by-one search, one of 3001 ms does not.
constexpr int32_t GATE_FAST_ENOUGH_MS = 3001;
constexpr int32_t DEFAULT_GATE_PORT = 8008;

// The engine's GET polled by a routine on the game-start object, while there is no web loader.
void engineWebGet(const std::string& url, float timeout, std::function<void(const std::string&)> onText,
                  std::function<void(const std::string&)> onError) {
    engine::Behaviour* host = nullptr;
    if (Global::get<SchedulerManager>()) {
        host = Global::get<SchedulerManager>();
    }
    // The request is polled by a coroutine, which needs an active object to run on. Without one
    // onError is called at once, before this function returns.
    if (!host || !host->isActiveAndEnabled()) {
        LoggerHelper::ErrorF("no object to poll the request to {} on", engine::redactUrl(url));
        onError("no object to poll the request on");
        return;
    }
    auto www = engine::WWW::Get(url);
    double started = engine::Time::realtimeSinceStartup();
    // A finished request is looked at before the time limit, so an answer found at the last poll
    // still counts even if it is late. Polls are 0.1 s of real time apart, and the limit can be
    // overrun by about that much.
    host->StartCoroutine([www, started, timeout, onText = std::move(onText), onError = std::move(onError)] {
        if (www->isDone()) {
            if (auto err = www->error()) {
                onError(*err);
            } else {
                onText(www->text());
            }
            return engine::Yield::done();
        }
        if (engine::Time::realtimeSinceStartup() - started > timeout) {
            www->Dispose();
            // An empty error text stands for a timeout; init turns it into words for its log line.
            onError("");
            return engine::Yield::done();
        }
        return engine::Yield::waitRealSeconds(0.1);
    });
}

} // namespace

ServerGateMgr& ServerGateMgr::Instance() {
    static ServerGateMgr mgr;
    return mgr;
}

// Also drops the replacement getter, so later requests take the normal route through the web
// loader again.
void ServerGateMgr::reset() {
    domains.clear();
    _isOpen = true;
    m_get = nullptr;
}

bool ServerGateMgr::acceptableGateUrl(const std::string& url) {
    return NetSettings::acceptableUrl(url);
}

void ServerGateMgr::get(const std::string& url, float timeout, std::function<void(const std::string&)> onText,
                        std::function<void(const std::string&)> onError) {
    // A getter set in m_get takes over completely; neither the loader nor the engine is then
    // touched.
    if (m_get) {
        m_get(url, timeout, std::move(onText), std::move(onError));
        return;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader && Global::get<WWWLoader>()) {
        loader = Global::get<WWWLoader>();
    }
    if (!loader) {
        engineWebGet(url, timeout, std::move(onText), std::move(onError));
        return;
    }
    // load returns the key only after the callback has been built, so the two share a string that
    // is filled in afterwards.
    auto key = std::make_shared<std::string>();
    engine::Ref<WWWLoader> owner(loader);
    *key = loader->load(
        url,
        [key, owner, onText = std::move(onText)](const std::shared_ptr<engine::WWW>& request) {
            // The text is copied out before the request is disposed, because onText runs after
            // that and must not depend on the request.
            std::string text = request->text();
            if (owner) {
                owner->disposeByKey(*key);
            }
            onText(text);
        },
        std::move(onError), timeout);
}

void ServerGateMgr::init(const std::function<void()>& callback) {
    // Each early return below has to call this too, or whoever waits for init would wait forever.
    // An empty callback is allowed.
    auto done = [callback] {
        if (callback) {
            callback();
        }
    };
    ConfigFileParser& cfg = ConfigFileParser::Instance();
    if (cfg.getValue("SETTING", "IS_DEBUG") == "1") {
        _isOpen = false;
        done();
        return;
    }
    // Built-in gates are added only to an empty list, so a repeated init keeps the gates it
    // already has until a new list arrives. Channels 7, 8 and 9 get none and depend on the fetched
    // list.
    if (domains.empty()) {
        const int32_t channel = Services<NetHooks>::call("platform channel", &NetHooks::platformChannel);
        if (channel != 7 && channel != 8 && channel != 9) {
            std::string builtIn = fmt::format("https://{}:{}", NetSettings::defaultGateHost(), DEFAULT_GATE_PORT);
            domains.push_back(GateDomain{builtIn, GateDomain::timeout});
            domains.push_back(GateDomain{builtIn, GateDomain::timeout});
        }
    }
    std::string listUrl = cfg.getValue("SETTING", "CONFIG_OF_CHECK_SERVER_GATE");
    if (listUrl.empty()) {
        std::string cdn = cfg.getValue("SETTING", "CONFIG_OF_GET_CDN_URL");
        size_t slash = cdn.rfind('/');
        if (slash == std::string::npos) {
            _isOpen = false;
            done();
            return;
        }
        listUrl = cdn.substr(0, slash) + "/getgatev2";
    }
    if (!acceptableGateUrl(listUrl)) {
        LoggerHelper::WarningF("gate list address {} is not https; gates are not used", engine::redactUrl(listUrl));
        _isOpen = false;
        done();
        return;
    }
    get(
        listUrl, GATE_LIST_TIMEOUT_S,
        [this, done](const std::string& text) {
            GateList list = readGateList(text);
            if (!list.open) {
                _isOpen = false;
                done();
                return;
            }
            // The new list is built aside and replaces the old one only if it holds a gate;
            // otherwise the gates are closed and domains stays as it was. New entries start at the
            // timeout value, so earlier measurements are not carried over.
            std::vector<GateDomain> fresh;
            for (std::string& host : list.hosts) {
                fresh.push_back(GateDomain{std::move(host), GateDomain::timeout});
            }
            if (fresh.empty()) {
                _isOpen = false;
            } else {
                domains = std::move(fresh);
                _isOpen = true;
            }
            done();
        },
        [this, done, listUrl](const std::string& error) {
            LoggerHelper::WarningF("gate list from {} not fetched: {}", engine::redactUrl(listUrl),
                                   error.empty() ? std::string("timed out") : error);
            _isOpen = false;
            done();
        });
}

ServerGateMgr::GateList ServerGateMgr::readGateList(const std::string& text) {
    GateList list;
    auto parsed = engine::parseJson(text);
    if (!parsed) {
        LoggerHelper::WarningF("gate list is not JSON: {}", parsed.error().message);
        return list;
    }
    // The switch may be the string "1" or the number 1, as both end up as the text "1". With any
    // other value the function returns before it reads the gates.
    const engine::JsonValue* isopen = parsed->isObject() ? parsed->get("isopen") : nullptr;
    std::string open;
    if (isopen && isopen->isString()) {
        open = isopen->asString();
    } else if (isopen && isopen->isIntegral()) {
        open = std::to_string(isopen->asInt());
    }
    if (open != "1") {
        return list;
    }
    list.open = true;
    // An entry that fails a check is skipped and the others still count. A list that is open but
    // has no usable host is returned as open; init then closes the gates because it is empty.
    if (const engine::JsonValue* gates = parsed->get("gates")) {
        for (const engine::JsonValue& g : gates->items()) {
            const engine::JsonValue* host = g.get("host");
            if (!host || !host->isString() || host->asString().empty()) {
                LoggerHelper::Warning("gate list entry without a host skipped", false);
                continue;
            }
            if (!acceptableGateUrl(host->asString())) {
                LoggerHelper::WarningF("gate {} is not https; skipped", engine::redactUrl(host->asString()));
                continue;
            }
            // The https rule alone does not vouch for the rest of the address, so the user part
            // and the host are checked as well.
            if (auto why = ServerAddress::webUrlProblem(host->asString())) {
                LoggerHelper::WarningF("gate {} refused: {}", engine::redactUrl(host->asString()), *why);
                continue;
            }
            list.hosts.push_back(host->asString());
        }
    }
    return list;
}

void ServerGateMgr::sortDomains() {
    // Stable, so gates with equal times, such as those not yet measured, keep the order of the
    // list.
    std::stable_sort(domains.begin(), domains.end(),
                     [](const GateDomain& a, const GateDomain& b) { return a.resp_time < b.resp_time; });
}

std::optional<std::string> ServerGateMgr::getBestDomain() {
    if (domains.empty()) {
        return std::nullopt;
    }
    // Reorders domains itself, so an index into the list may mean another gate after this call.
    sortDomains();
    return domains.front().ip;
}

void ServerGateMgr::setDomainConnectTime(const std::string& doMain, int32_t time) {
    for (GateDomain& d : domains) {
        if (d.ip == doMain) {
            // A time of 0 is stored as 1, the lowest value used here. Only the first entry with
            // this address is updated, and an address no longer in the list is ignored.
            d.resp_time = std::max(time, 1);
            return;
        }
    }
}

void ServerGateMgr::setDomainDisconnect(const std::string& doMain) {
    for (GateDomain& d : domains) {
        if (d.ip == doMain) {
            d.resp_time = GateDomain::timeout;
        } else {
            // The other gates each gain 1 ms, but not below 1: if the first of 40, 55 and 1 fails,
            // it gets the timeout value and the others become 54 and 1.
            d.resp_time = std::max(d.resp_time - 1, 1);
        }
    }
}

void ServerGateMgr::serverDiscountHook() {
    // No address is passed in, so the gate that sorts first at this moment is taken as the one
    // that failed. With an empty list nothing happens.
    if (auto best = getBestDomain()) {
        setDomainDisconnect(*best);
    }
}

void ServerGateMgr::checkServerConnected(const std::string& host,
                                         const std::function<void(const std::string&, int32_t)>& callback) {
    // Timed in 64 bits: the 32-bit clock stops after 24.8 days, which would make every probe 0 ms.
    const int64_t start = TimeUtils::GetTimeStampMS64(false);
    std::string url = host + "/checklink";
    get(
        url, GATE_PROBE_TIMEOUT_S,
        [host, start, callback](const std::string& text) {
            const int64_t elapsed = TimeUtils::GetTimeStampMS64(false) - start;
            // A clock set back during the probe would give a negative time, which becomes 0 here
            // and 1 once it is stored.
            const auto ms = static_cast<int32_t>(std::clamp<int64_t>(elapsed, 0, INT32_MAX));
            // Only a body of exactly "ok" counts as a working gate. Any other answer is reported
            // as a timeout, just like a failed request, so the callback has a single form of
            // failure to handle.
            callback(host, text == "ok" ? ms : GateDomain::timeout);
        },
        [host, url, callback](const std::string& error) {
            LoggerHelper::WarningF("url:{} error:{}", engine::redactUrl(url), error);
            callback(host, GateDomain::timeout);
        });
}

void ServerGateMgr::checkServerConnectedOneByOne(std::function<void(bool)> callback, size_t index) {
    // The callback is moved into shared storage so that each step of the run can pass on the same
    // one.
    probeFrom(std::make_shared<std::function<void(bool)>>(std::move(callback)), index);
}

void ServerGateMgr::probeFrom(const std::shared_ptr<std::function<void(bool)>>& callback, size_t index) {
    // Tested again at each step, so a run ends with false if the gates are closed while a probe is
    // under way.
    if (!_isOpen) {
        (*callback)(false);
        return;
    }
    // True means that the run is over, not that a gate answered: it is also the result when every
    // gate was too slow or the list is empty.
    if (index >= domains.size()) {
        (*callback)(true);
        return;
    }
    checkServerConnected(domains[index].ip, [this, callback, index](const std::string& host, int32_t time) {
        setDomainConnectTime(host, time);
        if (time < GATE_FAST_ENOUGH_MS) {
            (*callback)(true);
        } else {
            // Only a slow or failed gate leads to the next one, so gates after the first quick one
            // keep their old times.
            probeFrom(callback, index + 1);
        }
    });
}

void ServerGateMgr::checkServerConnected(std::function<void(bool)> callback) {
    auto cb = std::make_shared<std::function<void(bool)>>(std::move(callback));
    if (!_isOpen) {
        (*cb)(false);
        return;
    }
    sortDomains();
    // The run works on a copy of the addresses, because domains may be sorted or replaced between
    // two probes; an index into the live list could then skip a gate or probe one twice.
    std::vector<std::string> order;
    for (const GateDomain& d : domains) {
        order.push_back(d.ip);
    }
    probeAll(cb, std::move(order), 0);
}

void ServerGateMgr::probeAll(const std::shared_ptr<std::function<void(bool)>>& callback, std::vector<std::string> order,
                             size_t index) {
    if (index >= order.size()) {
        (*callback)(true);
        return;
    }
    // Copied first, because order is moved into the closure within the call below and must not be
    // read after that.
    std::string host = order[index];
    checkServerConnected(host, [this, callback, order = std::move(order), index](const std::string& h, int32_t time) {
        setDomainConnectTime(h, time);
        // The next probe starts only when this one has answered, so the requests do not overlap
        // and slow gates add up: three that time out take about 15 s.
        probeAll(callback, order, index + 1);
    });
}

std::string HttpUtils::make_sign(const std::vector<std::string>& prams) {
    std::string joined;
    for (size_t i = 0; i < prams.size(); ++i) {
        if (i) {
            joined += '@';
        }
        joined += prams[i];
    }
    // "a" and "b" are hashed as "a@b" followed directly by the salt, with no '@' between them. The
    // order of the values matters, and an empty value still keeps its separator: "a", "" and "b"
    // give "a@@b".
    return UtilsGame::MD5Encrypt(joined + NetSettings::signSalt());
}

} // namespace kt
