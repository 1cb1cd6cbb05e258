#pragma once
// Small pieces the version check, the patch run and the first-run bundle install all use: text of
// a read file, the plain-file test, and the loading screen's alert and bar.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::update_support {

std::string trimmed(std::string_view s);

inline std::string_view asText(const std::vector<uint8_t>& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// A regular file stands at `path` (a folder or nothing does not count).
bool exists(const std::string& path);

// The whole text of a small file, none when it cannot be read.
std::optional<std::string> smallText(const std::string& path);

// Asks the player about a failure of the update (the MESSAGE text of `key`): `left` to try again,
// `right` to quit.
void alert(const std::string& key, std::function<void()> left, std::function<void()> right);

// The loading screen's bar, when there is a loading screen.
void setBar(float v);

} // namespace kt::update_support
