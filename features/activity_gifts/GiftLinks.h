#pragma once
// Links out of the game from the fans pages and the store page. A table row or a setting names the
// address, so only a web page of a host the package names is opened: https, or plain http to the
// device itself; anything else (another scheme, another host) is refused and logged.
#include <string>

namespace kt::gifts {

// The hosts the package's links may reach: the hosts of the fan page, community board and market
// settings, and those listed in CONFIG_OF_LINK_HOSTS (comma-separated).
std::string allowedLinkHosts();
bool linkAllowed(const std::string& url);

} // namespace kt::gifts
