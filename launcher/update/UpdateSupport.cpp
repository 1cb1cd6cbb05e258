/*
 * Gives the update its shared helpers for short texts, plain files and the loading screen. The
 * launcher is looked up anew at each call, so alert and setBar also work without a loading screen:
 * the bar call then does nothing and the alert is only logged.
 */
#include "launcher/update/UpdateSupport.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "engine/Files.h"
#include "launcher/GameLauncher.h"

#include <filesystem>

namespace kt::update_support {
namespace {

// The MESSAGE text of a key, or the key itself when the configuration has none.
std::string messageText(const std::string& key) {
    std::string text = ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
    return text.empty() ? key : text;
}

} // namespace

// Whitespace inside the text stays: " a b\n" gives "a b", and a text of nothing but whitespace
// gives "".
std::string trimmed(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(b, s.find_last_not_of(ws) - b + 1));
}

bool exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw; a failed query counts as no file.
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> smallText(const std::string& path) {
    auto bytes = engine::readWholeFile(path, 4096);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// The stop is reported before the launcher is looked up, so it is on record even when no screen
// can show it.
void alert(const std::string& key, std::function<void()> left, std::function<void()> right) {
    // Every alert of the update is a failure the player must answer.
    RoadReport::stopped("the update", messageText(key));
    GameLauncher* l = GameLauncher::Instance();
    if (!l) {
        LoggerHelper::ErrorF("version check: no loading screen for the alert {}", key);
        return;
    }
    l->showAlert(messageText(key), messageText("VERSION_MSG_OK_BUTTON"), messageText("VERSION_MSG_QUIT_BUTTON"),
                 std::move(left), std::move(right));
}

void setBar(float v) {
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->setLoadPercent(v);
    }
}

} // namespace kt::update_support
