/*
 * Steps a URL from one host to the next in lists taken from the configuration. parserHost stores
 * each list under its first host; fetchUrl and switchUrl cut the host out of a URL with hostOf,
 * look up its list and write the following entry into the URL. A host that heads no list leaves
 * the URL unchanged, so parserHost must have run before a switch has any effect.
 */
#include "net/HostUtil.h"

#include "core/config/ConfigFileParser.h"

#include <algorithm>

namespace kt {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty() || from == to) {
        return text;
    }
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Steps past the inserted text; otherwise a.com replaced by b.a.com would match again
        // inside it.
        pos += to.size();
    }
    return text;
}

} // namespace

std::string HostTable::hostOf(std::string_view url) {
    size_t scheme = url.find("://");
    std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    // A bracketed IPv6 host keeps its brackets and is not cut at its own colons: [::1]:80 gives
    // [::1].
    if (!rest.empty() && rest.front() == '[') {
        size_t close = rest.find(']');
        return std::string(rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

void HostTable::parserHost() {
    auto values = ConfigFileParser::Instance().getAll("HOST");
    if (!values) {
        return;
    }
    hostDict.clear();
    for (const std::string& value : *values) {
        std::vector<std::string> hosts;
        size_t start = 0;
        for (;;) {
            size_t comma = value.find(',', start);
            hosts.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        std::string key = hosts.front();
        hostDict.put(key, std::move(hosts));
    }
}

// With the list a, b, c, a current host b leads to c, and c wraps round to a. A current host
// outside the list counts as the last and so leads to a.
std::string HostTable::fetchUrl(const std::string& oriUrl, const std::string& curUrl) const {
    std::string h0 = hostOf(oriUrl);
    const std::vector<std::string>* list = hostDict.find(h0);
    if (!list || list->empty()) {
        return oriUrl;
    }
    std::string h = hostOf(curUrl);
    auto it = std::find(list->begin(), list->end(), h);
    size_t j = it == list->end() ? list->size() - 1 : static_cast<size_t>(it - list->begin());
    const std::string& next = (*list)[(j + 1) % list->size()];
    return replaceAll(oriUrl, h0, next);
}

std::string HostTable::switchUrl(const std::string& url) const {
    std::string h = hostOf(url);
    const std::vector<std::string>* list = hostDict.find(h);
    if (!list || list->empty()) {
        return url;
    }
    auto it = std::find(list->begin(), list->end(), h);
    size_t j = it == list->end() ? list->size() - 1 : static_cast<size_t>(it - list->begin());
    return replaceAll(url, h, (*list)[(j + 1) % list->size()]);
}

// Not shared with HostUtilInternal: each table needs its own parserHost call.
HostTable& HostUtil::table() {
    static HostTable t;
    return t;
}

HostTable& HostUtilInternal::table() {
    static HostTable t;
    return t;
}

} // namespace kt
