#include "core/lang/StringUtils.h"
#include "engine/Hex.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"

#include <utf8.h>

namespace kt {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// UTF-16 code units of a UTF-8 text; none when it is not valid UTF-8.
std::optional<size_t> utf16Length(std::string_view s) {
    size_t n = 0;
    auto it = s.begin();
    while (it != s.end()) {
        uint32_t cp = 0;
        if (utf8::internal::validate_next(it, s.end(), cp) != utf8::internal::UTF8_OK) {
            return std::nullopt;
        }
        n += cp > 0xFFFF ? 2 : 1;
    }
    return n;
}

// How many bytes of `s` from `pos` make `units` UTF-16 code units; none when the text ends first
// or the count would split a character.
std::optional<size_t> bytesForUnits(std::string_view s, size_t pos, uint32_t units) {
    auto it = s.begin() + static_cast<std::ptrdiff_t>(pos);
    uint32_t seen = 0;
    while (seen < units) {
        if (it == s.end()) {
            return std::nullopt;
        }
        uint32_t cp = 0;
        if (utf8::internal::validate_next(it, s.end(), cp) != utf8::internal::UTF8_OK) {
            return std::nullopt;
        }
        seen += cp > 0xFFFF ? 2 : 1;
    }
    if (seen != units) {
        return std::nullopt;
    }
    return static_cast<size_t>(it - s.begin()) - pos;
}

std::string repeat(std::string_view unit, int32_t num) {
    std::string out;
    if (num < 1) {
        return out;
    }
    out.reserve(unit.size() * static_cast<size_t>(num));
    for (int32_t i = 0; i < num; ++i) {
        out += unit;
    }
    return out;
}

} // namespace

std::string StringUtils::toBase64(const std::vector<uint8_t>& b) {
    std::string out;
    out.reserve((b.size() + 2) / 3 * 4);
    for (size_t i = 0; i < b.size(); i += 3) {
        const uint32_t v = (uint32_t(b[i]) << 16) | (i + 1 < b.size() ? uint32_t(b[i + 1]) << 8 : 0) |
                           (i + 2 < b.size() ? uint32_t(b[i + 2]) : 0);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < b.size() ? kBase64[(v >> 6) & 63] : '=';
        out += i + 2 < b.size() ? kBase64[v & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> StringUtils::fromBase64(std::string_view t) {
    if (t.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    out.reserve(t.size() / 4 * 3);
    for (size_t i = 0; i < t.size(); i += 4) {
        const bool last = i + 4 == t.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t[i + static_cast<size_t>(k)];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) {
                return std::nullopt; // data after padding
            }
            v[k] = base64Value(c);
            if (v[k] < 0) {
                return std::nullopt;
            }
        }
        const uint32_t w = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(static_cast<uint8_t>(w >> 16));
        if (pad < 2) {
            out.push_back(static_cast<uint8_t>(w >> 8));
        }
        if (pad < 1) {
            out.push_back(static_cast<uint8_t>(w));
        }
    }
    return out;
}

std::optional<std::string> StringUtils::UnicodeToString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const size_t group = prefixed ? 6 : 4;
    std::u16string units;
    for (size_t i = 0; i + group <= text.size(); i += group) {
        const std::string_view g = text.substr(i + (prefixed ? 2 : 0), 4);
        uint32_t unit = 0;
        for (char c : g) {
            const int h = engine::hexDigitValue(c);
            if (h < 0) {
                engine::Console::error("UnicodeToString: not a hexadecimal group: " +
                                       std::string(text.substr(i, group)));
                return std::nullopt;
            }
            unit = unit * 16 + static_cast<uint32_t>(h);
        }
        units += static_cast<char16_t>(unit);
    }
    // A lone surrogate has no UTF-8 form: it becomes U+FFFD.
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        utf8::append(static_cast<char32_t>(cp), std::back_inserter(out));
    }
    return out;
}

std::string StringUtils::GetUnicodeSpaces(int32_t num) {
    return repeat("\u3000", num);
}

std::string StringUtils::GetASCIISpaces(int32_t num) {
    return repeat(" ", num);
}

std::string StringUtils::getMonthShortStr(int32_t month) {
    if (GameLanguageManager::Instance().isSpecialDateFormat()) {
        return std::to_string(month);
    }
    return LanguageManager::Instance()->getLanStr("SIGN_LANGUAGE_MONTH_STR_" + std::to_string(month));
}

std::string StringUtils::getDayShortStr(int32_t day) {
    if (GameLanguageManager::Instance().isSpecialDateFormat()) {
        return std::to_string(day);
    }
    const int64_t d = day < 0 ? -int64_t(day) : int64_t(day);
    const char* suffix = "th";
    if (d % 100 < 11 || d % 100 > 13) {
        switch (d % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(day) + suffix;
}

bool StringUtils::SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& stringArray) {
    std::vector<uint8_t> header;
    header.reserve(1 + 4 * stringArray.size());
    header.push_back(static_cast<uint8_t>(ArrayType::String));
    std::string texts;
    for (const auto& s : stringArray) {
        if (!s) {
            engine::Console::error("Can't save null entries in the string array when setting " + std::string(key));
            return false;
        }
        const std::optional<size_t> units = utf16Length(*s);
        if (!units || *units > INT32_MAX) {
            engine::Console::error("Can't save a text that is not UTF-8 in the string array when setting " +
                                   std::string(key));
            return false;
        }
        const auto n = static_cast<uint32_t>(*units);
        for (int k = 0; k < 4; ++k) {
            header.push_back(static_cast<uint8_t>(n >> (8 * k)));
        }
        texts += *s;
    }
    return engine::PlayerPrefs::SetString(key, toBase64(header) + "|" + texts);
}

bool StringUtils::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    std::vector<std::optional<std::string>> all(stringArray.begin(), stringArray.end());
    return SetStringArray(key, all);
}

std::vector<std::string> StringUtils::GetStringArray(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return {};
    }
    const std::string value = engine::PlayerPrefs::GetString(key);
    auto corrupt = [&] {
        engine::Console::error("Corrupt preference file for " + std::string(key));
        return std::vector<std::string>{};
    };
    const size_t bar = value.find('|');
    if (bar == std::string::npos || bar < 4) {
        return corrupt();
    }
    const std::optional<std::vector<uint8_t>> header = fromBase64(std::string_view(value).substr(0, bar));
    if (!header || header->empty()) {
        return corrupt();
    }
    if ((*header)[0] != static_cast<uint8_t>(ArrayType::String)) {
        engine::Console::error(std::string(key) + " is not a string array");
        return {};
    }
    const size_t n = (header->size() - 1) / 4;
    std::vector<std::string> out;
    out.reserve(n);
    size_t pos = bar + 1;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = header->data() + 1 + 4 * i;
        const auto len = static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                              (uint32_t(p[3]) << 24));
        if (len < 0) {
            return corrupt();
        }
        const std::optional<size_t> bytes = bytesForUnits(value, pos, static_cast<uint32_t>(len));
        if (!bytes) {
            return corrupt();
        }
        out.push_back(value.substr(pos, *bytes));
        pos += *bytes;
    }
    return out;
}

std::string StringUtils::getArabicSupportStr(std::string_view text) {
    if (!ArabicSupport::hasArabicLetters(text)) {
        return std::string(text);
    }
    return ArabicSupport::shape(text);
}

void StringUtils::TestSaveStringArray() {
    std::vector<std::string> texts;
    for (int j = 0; j < 3; ++j) {
        texts.push_back(std::string(static_cast<size_t>(1000 + j), static_cast<char>('0' + j)) + "qqqqq");
    }
    SetStringArray("TTT", texts);
    const std::vector<std::string> back = GetStringArray("TTT");
    engine::Console::info("TestSaveStringArray length 3 t1:" + std::to_string(texts.size()) +
                          " t2:" + std::to_string(back.size()));
    for (size_t j = 0; j < texts.size(); ++j) {
        if (j >= back.size() || back[j] != texts[j]) {
            engine::Console::info("test error !!! " + std::to_string(j));
        }
    }
    engine::Console::info("test over !!! ");
}

} // namespace kt
