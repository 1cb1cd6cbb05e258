/*
 * Splits a version descriptor at its semicolons, takes the values by position, and orders version
 * texts byte by byte.
 */
#include "launcher/update/VerionInfo.h"

#include <vector>

namespace kt {
namespace {
std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) {
        return {};
    }
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}
} // namespace

std::string VerionInfo::getValue(std::string_view part) {
    // Only the first "=" splits, so "download_url=x?a=1" keeps "x?a=1" whole.
    size_t eq = part.find('=');
    if (eq == std::string_view::npos) {
        return {};
    }
    return std::string(trim(part.substr(eq + 1)));
}

bool VerionInfo::parseVersionContent(std::string_view content) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t semi = content.find(';', start);
        // A closing semicolon adds an empty last part: "a=1;b=2;" gives three parts, and the third
        // sets an empty download address.
        parts.push_back(content.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) {
            break;
        }
        start = semi + 1;
    }
    if (parts.size() < 2) {
        return false;
    }
    m_bigVersion = getValue(parts[0]);
    m_smallVersion = getValue(parts[1]);
    // The bundle takes the small version's number, so a bundle version set before parsing is
    // overwritten.
    m_bundleVersion = m_smallVersion;
    if (parts.size() > 2) {
        m_newPacketUrl = getValue(parts[2]);
    }
    return true;
}

int VerionInfo::compareVersion(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace kt
