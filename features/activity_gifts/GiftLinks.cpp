/*
 * Decides whether a link may be opened by comparing its host with the hosts named in the
 * configuration. The link and the address settings go through the same parse, so both sides are
 * compared in one form: lower case, without user, port or path. The list is built anew from the
 * settings at each call, and nothing is kept between calls.
 */
#include "features/activity_gifts/GiftLinks.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "engine/Files.h"

#include <string_view>
#include <vector>

namespace kt::gifts {

namespace {

constexpr const char* LINK_HOSTS_KEY = "CONFIG_OF_LINK_HOSTS";
constexpr const char* LINK_SETTINGS[] = {"CONFIG_OF_FACEBOOK_LINK_URL", "CONFIG_OF_COMMUNITY_BOARD_URL",
                                         "CONFIG_OF_MARKET_URL"};

std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

struct Parsed {
    std::string scheme;
    std::string host;
};

// The scheme and the host (lower case, without user, port or path); empty parts when the address
// is not of the form scheme://host...
Parsed parse(std::string_view url) {
    Parsed p;
    const size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) {
        return p;
    }
    p.scheme = engine::toLowerAscii(url.substr(0, sep));
    std::string_view rest = url.substr(sep + 3);
    // This cut comes first so that an '@' or ':' in the path or query is not taken for a user or
    // port: "h/x@y" leaves "h", not "y".
    rest = rest.substr(0, rest.find_first_of("/?#\\"));
    // A user part would let "https://good.host@evil.host" pass a look at its start.
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    // A bracketed IPv6 host holds colons itself, so it ends at its bracket: "[::1]:8080" gives
    // "[::1]", the form loopback() compares.
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        rest = close == std::string_view::npos ? std::string_view() : rest.substr(0, close + 1);
    } else {
        rest = rest.substr(0, rest.find(':'));
    }
    p.host = engine::toLowerAscii(rest);
    return p;
}

std::vector<std::string> hosts() {
    std::vector<std::string> out;
    for (const char* key : LINK_SETTINGS) {
        const Parsed p = parse(setting(key));
        if (!p.host.empty()) {
            out.push_back(p.host);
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
            // Listed entries are not parsed, so each must be a bare host; one with a scheme or
            // port matches nothing.
            out.push_back(engine::toLowerAscii(h));
        }
        start = end + 1;
    }
    return out;
}

bool loopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

std::string allowedLinkHosts() {
    std::string out;
    for (const auto& h : hosts()) {
        out += (out.empty() ? "" : ",") + h;
    }
    return out;
}

bool linkAllowed(const std::string& url) {
    const Parsed p = parse(url);
    if (p.host.empty()) {
        return false;
    }
    // Plain http passes here for the device itself, yet that host must still be in the list below.
    if (p.scheme != "https" && !(p.scheme == "http" && loopback(p.host))) {
        return false;
    }
    // Hosts must be equal as a whole: a listed host does not cover its subdomains.
    for (const auto& h : hosts()) {
        if (h == p.host) {
            return true;
        }
    }
    return false;
}

} // namespace kt::gifts
