// Store and market links, the fan page and the review page.
#include "core/util/UtilsGame.h"

#include "core/Services.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/LinkWebServices.h"
#include "core/util/Retry.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Text.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace kt {

namespace {

constexpr float kMarketWaitSeconds = 10.0f;

std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

constexpr const char* LINK_HOSTS_KEY = "CONFIG_OF_LINK_HOSTS";
constexpr const char* LINK_SETTINGS[] = {"CONFIG_OF_FACEBOOK_LINK_URL", "CONFIG_OF_COMMUNITY_BOARD_URL",
                                         "CONFIG_OF_MARKET_URL"};

std::vector<std::string> linkHosts() {
    std::vector<std::string> out;
    for (const char* key : LINK_SETTINGS) {
        const auto p = engine::text::parseUrl(setting(key));
        if (p && !p->host.empty()) {
            out.push_back(p->host);
        }
    }
    const std::string listed = setting(LINK_HOSTS_KEY);
    size_t start = 0;
    while (start <= listed.size()) {
        size_t end = listed.find(',', start);
        if (end == std::string::npos) {
            end = listed.size();
        }
        std::string_view h(listed.data() + start, end - start);
        while (!h.empty() && h.front() == ' ') {
            h.remove_prefix(1);
        }
        while (!h.empty() && h.back() == ' ') {
            h.remove_suffix(1);
        }
        if (!h.empty()) {
            out.push_back(engine::toLowerAscii(h));
        }
        start = end + 1;
    }
    return out;
}

bool loopbackLinkHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool openLink(const std::string& url) {
    if (!UtilsGame::linkAllowed(url)) {
        LoggerHelper::ErrorF("store link refused, not a store link nor a web page of the package's hosts ({}): {}",
                             UtilsGame::allowedLinkHosts(), engine::redactUrl(url));
        return false;
    }
    engine::Application::OpenURL(url);
    return true;
}

void tell(const UtilsGame::MarketOpened& opened, bool ok) {
    if (opened) {
        opened(ok);
    }
}

// The reply's "type": a number or a text holding a decimal number.
std::optional<int64_t> replyType(const engine::JsonValue& v) {
    if (v.isIntegral()) {
        return v.asInt();
    }
    if (v.type() == engine::JsonValue::Type::Double) {
        const double d = v.asDouble();
        if (d >= -9.0e15 && d <= 9.0e15 && d == static_cast<double>(static_cast<int64_t>(d))) {
            return static_cast<int64_t>(d);
        }
        return std::nullopt;
    }
    if (v.isString()) {
        std::string_view t = v.asString();
        while (!t.empty() && t.front() == ' ') {
            t.remove_prefix(1);
        }
        while (!t.empty() && t.back() == ' ') {
            t.remove_suffix(1);
        }
        int64_t n = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) {
            return n;
        }
    }
    return std::nullopt;
}

// On a store build without the other payments, the store app opens the game's page; false when it
// is no such build or the app cannot (said in the log, with whether the link is opened instead).
bool openStoreApp(bool linkNext) {
    using S = UtilsGame::StoreLinkServices;
    bool googlePlay = false;
    if (!UtilsGame::isMycardSupport() && !UtilsGame::isBluePaySupport()) {
        try {
            googlePlay = Services<S>::call("distribution channel", &S::isGooglePlayChannel);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "distribution channel");
        }
    }
    if (!googlePlay) {
        return false;
    }
    std::string why = "no activity";
    if (Services<S>::has(&S::openMarketActivity)) {
        try {
            Services<S>::call("store app", &S::openMarketActivity);
            return true;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    LoggerHelper::Warning("store page: the store app cannot open it (" + why + ")" +
                          (linkNext ? ", using the link" : "; nothing is opened"));
    return false;
}

// Whether the reply opened a page. A reply of any kind is the service's answer: one that cannot be
// read opens nothing and is not asked again.
bool onMarketReply(const std::shared_ptr<engine::WWW>& www) {
    const std::string body = www->text();
    if (const auto& dispose = Services<LinkWebServices>::get().dispose) {
        dispose(www->url());
    }
    const std::optional<UtilsGame::MarketReply> reply = UtilsGame::readMarketReply(body);
    if (!reply) {
        // Nothing is opened; the address stays the last one asked.
        LoggerHelper::Error("market link: the reply is not an object with a numeric \"type\" and a \"url\"");
        return false;
    }
    const bool ok = reply->type == 1 ? UtilsGame::openMarketCore(reply->url) : openLink(reply->url);
    UtilsGame::lastMarketReqUrl.clear();
    return ok;
}

// One ask of the service, on the host after the one last asked.
void askMarketService(const std::string& url, const Retry<bool>::Try& attempt) {
    std::string service = setting("CONFIG_OF_MARKET_URL");
    if (!UtilsGame::lastMarketReqUrl.empty()) {
        try {
            service = Services<UtilsGame::StoreLinkServices>::call(
                "host rotation", &UtilsGame::StoreLinkServices::fetchUrl, service, UtilsGame::lastMarketReqUrl);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "market link host rotation");
        }
    }
    UtilsGame::lastMarketReqUrl = service;
    if (service.empty()) {
        attempt.done(UtilsGame::openMarketCore(url));
        return;
    }
    auto failed = [attempt](const std::string& error) {
        const std::string why = error.empty() ? "no answer in time" : error;
        LoggerHelper::InfoF("market link: try {} failed: {}", attempt.number(), why);
        attempt.failed(why);
    };
    auto answered = [attempt](const std::shared_ptr<engine::WWW>& www) { attempt.done(onMarketReply(www)); };
    const auto& load = Services<LinkWebServices>::get().load;
    if (!load || !load(service + "&url=" + UtilsGame::UrlEscapeQueryValue(url), answered, failed, kMarketWaitSeconds)) {
        LoggerHelper::Error("market link: no web loader; opening the link directly");
        attempt.done(UtilsGame::openMarketCore(url));
    }
}

} // namespace

bool UtilsGame::linkAllowed(const std::string& url) {
    // The host is the one after a user part: "https://good.host@evil.host" is on evil.host.
    const auto p = engine::text::parseUrl(url);
    if (!p || p->host.empty()) {
        return false;
    }
    // The store's own links open its page in the store app; they reach no web host.
    if (std::find(storeSchemes.begin(), storeSchemes.end(), p->scheme) != storeSchemes.end()) {
        return true;
    }
    if (p->scheme != "https" && !(p->scheme == "http" && loopbackLinkHost(p->host))) {
        return false;
    }
    const std::vector<std::string> hosts = linkHosts();
    return std::find(hosts.begin(), hosts.end(), p->host) != hosts.end();
}

std::string UtilsGame::allowedLinkHosts() {
    std::string out;
    for (const auto& h : linkHosts()) {
        out += (out.empty() ? "" : ",") + h;
    }
    return out;
}

std::optional<UtilsGame::MarketReply> UtilsGame::readMarketReply(std::string_view body) {
    auto doc = engine::parseJson(body);
    const engine::JsonValue* type = doc && doc->isObject() ? doc->get("type") : nullptr;
    const engine::JsonValue* url = doc && doc->isObject() ? doc->get("url") : nullptr;
    const std::optional<int64_t> kind = type ? replyType(*type) : std::nullopt;
    if (!kind || !url || !url->isString()) {
        return std::nullopt;
    }
    return MarketReply{*kind, url->asString()};
}

void UtilsGame::openFacebookFunsUrl() {
    const std::string url = setting("CONFIG_OF_FACEBOOK_LINK_URL");
    const std::string id = setting("CONFIG_OF_FACEBOOK_LINK_ID");
    std::string why = "no activity";
    if (Services<UtilsGame::StoreLinkServices>::has(&StoreLinkServices::openFacebookIntent)) {
        try {
            Services<UtilsGame::StoreLinkServices>::call("social app", &StoreLinkServices::openFacebookIntent, url, id);
            return;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    LoggerHelper::Warning("fan page: the social app cannot open it (" + why + "), using the browser");
    engine::Application::OpenURL(url);
}

void UtilsGame::openMarket(MarketOpened opened) {
    openMarket(setting("CONFIG_OF_MARKET_URL"), std::move(opened));
}

void UtilsGame::openMarket(const std::string& url, MarketOpened opened) {
    Retry<bool>::run(
        marketRetry,
        [](float seconds, std::function<void()> next) {
            const auto& after = Services<LinkWebServices>::get().after;
            if (!after || !after(seconds, next)) {
                // Nothing to wait on: the next try finds no loader and opens the link directly.
                next();
            }
        },
        [url](const Retry<bool>::Try& attempt) { askMarketService(url, attempt); },
        [url, opened](RetryEnd<bool> end) {
            if (end) {
                tell(opened, *end.value);
                return;
            }
            // The store page is still the player's way to the game: without the service's word the
            // link opens as it does when there is no service. A link that is the service's own
            // address leads only to the store app, not to the service that did not answer.
            const bool ownAddress = url == setting("CONFIG_OF_MARKET_URL");
            LoggerHelper::WarningF("market link: the service did not answer in {} tries ({}); opening the store "
                                   "page directly",
                                   end.tries, end.failure);
            tell(opened, ownAddress ? openStoreApp(false) : UtilsGame::openMarketCore(url));
        });
}

bool UtilsGame::openMarketCore(const std::string& url) {
    return openStoreApp(true) || openLink(url);
}

bool UtilsGame::isMycardSupport() {
    return setting("CONFIG_OF_SUPPORT_MYCARD") == "1";
}

bool UtilsGame::isBluePaySupport() {
    return setting("CONFIG_OF_SUPPORT_BLUEPAY") == "1";
}

void UtilsGame::writeReview() {
    std::string url = setting("CONFIG_OF_IOS_REVIEW_URL");
    engine::Application::OpenURL(url.empty() ? defaultReviewUrl : url);
}

} // namespace kt
