#pragma once
// The login road's plain web requests: a GET or form POST through the web loader that answers
// exactly one of its callbacks on a later frame, addresses with percent-encoded query values, the
// login road's debug switch, and the account addresses' transport rule.
#include "engine/Json.h"
#include "engine/WebRequest.h"

#include <optional>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::login {

using OnText = std::function<void(const std::string& text)>;
using OnError = std::function<void(const std::string& error)>;

// Exactly one callback runs, on a later frame; none when no web loader runs (logged).
void webGet(const std::string& url, float waitSeconds, OnText onText, OnError onError);
void webPost(const std::string& url, const engine::WWWForm& form, float waitSeconds, OnText onText, OnError onError);

// `base` followed by "&key=value" for each pair, every value percent-encoded.
std::string appendQuery(std::string base, const std::vector<std::pair<std::string_view, std::string>>& params);
// An address for the log: everything from the query on is left out.
std::string forLog(std::string_view url);

// A JSON value read as text: a text as it is, a number in its decimal form; none for anything else.
std::optional<std::string> jsonText(const engine::JsonValue* v);

// The package's developer mode (its packaged configuration's IS_DEBUG, never a downloaded one).
bool isDebug();
// Account and last-server addresses carry password digests and account names: they must be
// https unless they stay on this machine or the package is in developer mode (refused and logged
// otherwise).
bool acceptableAccountUrl(const std::string& url);

} // namespace kt::login
