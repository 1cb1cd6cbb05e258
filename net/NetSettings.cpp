/*
 * Keeps the transport's settings in one process-wide set behind a mutex and decides which URLs may
 * be sent to. The values start from the build's configuration, and later setters replace the
 * signing salt or developer mode. The URL check reads developer mode through the same lock.
 */
#include "net/NetSettings.h"

#include "net/NetBuildSettings.h"

#include "core/config/ConfigFileParser.h"
#include "engine/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <curl/curl.h>
#include <mutex>

namespace kt {

namespace {

// The defaults are repeated in reset(), so a new field has to be added there too.
struct Values {
    std::mutex mu;
    std::string commandKey = KT_NET_COMMAND_KEY;
    std::string signSalt = KT_NET_SIGN_SALT;
    std::string loginSignSalt = KT_NET_LOGIN_SIGN_SALT;
    std::string gateHost = KT_NET_GATE_HOST;
    bool debugMode = false;
};

Values& values() {
    static Values v;
    return v;
}

} // namespace

std::string NetSettings::commandKey() {
    // The returned copy is made before the lock is released; a reference would let the caller read
    // the string while a setter replaces it.
    std::lock_guard lock(values().mu);
    return values().commandKey;
}
std::string NetSettings::signSalt() {
    std::lock_guard lock(values().mu);
    return values().signSalt;
}
void NetSettings::setSignSalt(std::string salt) {
    std::lock_guard lock(values().mu);
    values().signSalt = std::move(salt);
}
std::string NetSettings::loginSignSalt() {
    std::lock_guard lock(values().mu);
    return values().loginSignSalt;
}
std::string NetSettings::defaultGateHost() {
    std::lock_guard lock(values().mu);
    return values().gateHost;
}
bool NetSettings::isDebugMode() {
    std::lock_guard lock(values().mu);
    return values().debugMode;
}
void NetSettings::setDebugMode(bool debug) {
    std::lock_guard lock(values().mu);
    values().debugMode = debug;
}

void NetSettings::adoptPackagedDebugMode() {
    // Only the exact text "1" turns the mode on. Anything else turns it off, even if it was on
    // before.
    setDebugMode(ConfigFileParser::Instance().getValue("SETTING", "IS_DEBUG") == "1");
}

bool NetSettings::isLoopbackUrl(std::string_view url) {
    // The URL parser decides what the host is, so that a user part or an odd spelling cannot
    // pass another host off as this machine.
    CURLU* u = curl_url();
    if (!u) {
        return false;
    }
    // curl needs text that ends in a null byte, which a string_view does not promise.
    const std::string text(url);
    char* host = nullptr;
    bool loopback = false;
    if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h(host);
        for (char& ch : h) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        in_addr v4{};
        // curl gives an IPv6 host with its brackets, so they are part of the comparison.
        if (h == "localhost" || h == "[::1]") {
            loopback = true;
        } else if (inet_pton(AF_INET, h.c_str(), &v4) == 1) {
            // The first octet decides, once the value is in host order: 0x7F000001 >> 24 is 127.
            loopback = (ntohl(v4.s_addr) >> 24) == 127;
        }
    }
    // Reached after a failed parse as well; host is then still null, which curl_free accepts.
    curl_free(host);
    curl_url_cleanup(u);
    return loopback;
}

bool NetSettings::acceptableUrl(std::string_view url) {
    const auto parts = engine::text::parseUrl(url);
    if (!parts) {
        return false;
    }
    if (parts->scheme == "https") {
        return true;
    }
    if (parts->scheme != "http") {
        return false;
    }
    // Plain http is left here. Developer mode is asked first, so the host is parsed only when the
    // mode is off.
    return isDebugMode() || isLoopbackUrl(url);
}
void NetSettings::reset() {
    // The mutex is not recursive, so the fields are set directly: calling setSignSalt or
    // setDebugMode from here would deadlock.
    std::lock_guard lock(values().mu);
    values().commandKey = KT_NET_COMMAND_KEY;
    values().signSalt = KT_NET_SIGN_SALT;
    values().loginSignSalt = KT_NET_LOGIN_SIGN_SALT;
    values().gateHost = KT_NET_GATE_HOST;
    values().debugMode = false;
}

} // namespace kt
