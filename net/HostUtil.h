#pragma once
// Alternative hosts per host name, read from the configuration's HOST section: each value is a
// comma-separated list of a host and its alternatives. A failing URL is rewritten onto the next
// alternative. HostUtil serves the game proper, HostUtilInternal the launcher's own requests.
#include "core/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt {

class HostTable {
public:
    // Fills the table from the HOST section; a missing section leaves it as it is.
    void parserHost();
    // The URL to try after `curUrl`, where `oriUrl` was the request's first URL.
    std::string fetchUrl(const std::string& oriUrl, const std::string& curUrl) const;
    // `url` with its host replaced by the host's first alternative.
    std::string switchUrl(const std::string& url) const;
    // The host part of a URL.
    static std::string hostOf(std::string_view url);

    OrderedMap<std::string, std::vector<std::string>> hostDict;
};

class HostUtil {
public:
    static void parserHost() { table().parserHost(); }
    static std::string fetchUrl(const std::string& oriUrl, const std::string& curUrl) {
        return table().fetchUrl(oriUrl, curUrl);
    }
    static std::string switchUrl(const std::string& url) { return table().switchUrl(url); }
    static HostTable& table();
};

class HostUtilInternal {
public:
    static void parserHost() { table().parserHost(); }
    static std::string fetchUrl(const std::string& oriUrl, const std::string& curUrl) {
        return table().fetchUrl(oriUrl, curUrl);
    }
    static HostTable& table();
};

} // namespace kt
