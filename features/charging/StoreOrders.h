#pragma once
// What the store flows' order requests share: query strings whose every value is percent-encoded
// (a player's account holding "&" or "=" stays one value), the order sign over the unencoded
// values joined by "@" with the order-signing salt, and URLs as they may be logged (without their
// query, which carries the player's identity and order ids). The salt is a deployment setting
// (SETTING/CONFIG_OF_ORDER_SIGN_SALT) that the repository carries no value of; without it nothing
// is signed.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt::StoreOrders {

inline constexpr const char* SALT_KEY = "CONFIG_OF_ORDER_SIGN_SALT";

// "k1=v1&k2=v2", each value percent-encoded, in the order given.
std::string query(const std::vector<std::pair<std::string, std::string>>& params);
// The salt set at start-up, else the configured one; none when neither has a value.
std::optional<std::string> signSalt();
void setSignSalt(std::string salt);
// The MD5 (32 lower-case hex digits) of the values joined by "@" followed by the salt; none (logged
// without any value) when no salt is configured.
std::optional<std::string> makeSign(const std::vector<std::string>& values);
// The URL without its query string, for log lines.
std::string forLog(const std::string& url);

} // namespace kt::StoreOrders
