#pragma once
// Addresses that servers hand over (the server list's domains and ports, the gates, the push
// connection's host) are checked here before anything is sent to them, and request addresses are
// built by libcurl's URL parser, never by pasting text: a host that carried a port, a path, a query
// or a user part could otherwise move a request to another place.
#include "engine/Expected.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kt {

class ServerAddress {
public:
    // Why `host` is not a bare host name or IP literal (IPv6 with or without brackets); none when
    // it is one.
    static std::optional<std::string> hostProblem(std::string_view host);
    // Why `port` is not a decimal port 1-65535; none when it is one.
    static std::optional<std::string> portProblem(std::string_view port);
    // Why `url` is not an http(s) address with a host and without a user part; none when it is one.
    static std::optional<std::string> webUrlProblem(std::string_view url);

    // scheme://host:port<path> for a checked host and port.
    static Expected<std::string> serverUrl(bool secure, std::string_view host, std::string_view port,
                                           std::string_view path);
    // `base` (a checked web address) with the parameters appended to its query, each percent-encoded.
    using Param = std::pair<std::string_view, std::string_view>;
    static Expected<std::string> withQuery(std::string_view base, std::initializer_list<Param> params);
};

} // namespace kt
