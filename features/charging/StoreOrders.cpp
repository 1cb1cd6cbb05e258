/*
 * Turns raw order values into a signature and a query string. Escaping happens in query alone, so
 * makeSign needs values that have not been through it. The two share no state except the salt
 * override, which is mutex-guarded and looked up afresh for each signature.
 */
#include "features/charging/StoreOrders.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"

#include <mutex>

namespace kt::StoreOrders {

namespace {
struct Salt {
    std::mutex mu;
    std::optional<std::string> value;
};
Salt& salt() {
    static Salt s;
    return s;
}
} // namespace

std::string query(const std::vector<std::pair<std::string, std::string>>& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) {
            out += '&';
        }
        // Keys go in unescaped, so they must already be URL-safe.
        out += key;
        out += '=';
        out += UtilsGame::UrlEscapeQueryValue(value);
    }
    return out;
}

std::optional<std::string> signSalt() {
    {
        std::lock_guard lock(salt().mu);
        // An empty override counts as unset, so setSignSalt("") brings the configured salt back.
        if (salt().value && !salt().value->empty()) {
            return salt().value;
        }
    }
    std::string configured = ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, SALT_KEY);
    if (configured.empty()) {
        return std::nullopt;
    }
    return configured;
}

void setSignSalt(std::string value) {
    std::lock_guard lock(salt().mu);
    salt().value = std::move(value);
}

std::optional<std::string> makeSign(const std::vector<std::string>& values) {
    const std::optional<std::string> s = signSalt();
    if (!s) {
        LoggerHelper::Error("store order: no order-signing salt is configured; the request is not signed");
        return std::nullopt;
    }
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += '@';
        }
        text += values[i];
    }
    // No "@" precedes the salt: values 7 and gem with salt S hash "7@gemS".
    text += *s;
    return UtilsGame::MD5Encrypt(text);
}

std::string forLog(const std::string& url) {
    const size_t q = url.find('?');
    return q == std::string::npos ? url : url.substr(0, q);
}

} // namespace kt::StoreOrders
