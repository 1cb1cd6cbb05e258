/*
 * Offers stateless text helpers: decoding hexadecimal UTF-16, padding, date labels, Arabic shaping
 * and a text array packed into one preference string. SetStringArray and decodeStringArray are the
 * two halves of one format and must change together, while GetStringArray adds the store lookup
 * and turns decoding errors into log lines. Month and day labels first ask GameLanguageManager
 * whether dates are written as plain numbers.
 */
#include "core/lang/StringUtils.h"

#include "core/Global.h"
#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/TextFamily.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

#include <algorithm>

namespace kt {

namespace {

// The early return also keeps a negative count from turning into a huge size_t in the reserve
// below.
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

std::optional<std::string> StringUtils::UnicodeToString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // Only the start of the text decides the group size. With a prefix, each group's first two
    // characters are skipped unchecked: "0x00410x0042" reads 0041 and 0042 and gives "AB".
    const size_t group = prefixed ? 6 : 4;
    std::u16string units;
    for (size_t i = 0; i + group <= text.size(); i += group) {
        const auto unit = engine::text::fromHex(text.substr(i + (prefixed ? 2 : 0), 4));
        if (!unit) {
            engine::Console::error("UnicodeToString: not a hexadecimal group: " + std::string(text.substr(i, group)));
            return std::nullopt;
        }
        // The first byte of a group is the high one. Units are gathered before conversion because
        // a character beyond U+FFFF spans two groups.
        units += static_cast<char16_t>(((*unit)[0] << 8) | (*unit)[1]);
    }
    return engine::text::fromUtf16(units);
}

// Pads with U+3000, the full-width space; `num` counts characters, not bytes.
std::string StringUtils::GetUnicodeSpaces(int32_t num) {
    return repeat("\u3000", num);
}

std::string StringUtils::GetASCIISpaces(int32_t num) {
    return repeat(" ", num);
}

const TextFamily StringUtils::MONTH_TEXTS{"SIGN_LANGUAGE_MONTH_STR_", 1, 12};

std::string StringUtils::getMonthShortStr(int32_t month) {
    if (GameLanguageManager::Instance().isSpecialDateFormat()) {
        return std::to_string(month);
    }
    // Empty when the table has no row for the month's key, as getLanStr gives an empty text then.
    return Global::use<LanguageManager>().getLanStr(MONTH_TEXTS.key(month));
}

std::string StringUtils::getDayShortStr(int32_t day) {
    if (GameLanguageManager::Instance().isSpecialDateFormat()) {
        return std::to_string(day);
    }
    // Widened before negating, since the most negative int32_t has no positive counterpart in 32
    // bits.
    const int64_t d = day < 0 ? -int64_t(day) : int64_t(day);
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 112 stays "112th", while 22 passes the test and
    // gets "nd".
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

// The header is the type byte followed by a 4-byte little-endian length for each text, in UTF-16
// units. {"ab", "é"} gives the bytes 3, 2 0 0 0, 1 0 0 0, then "|abé" after the Base64. The store
// is written only after the whole array has passed, so a bad element leaves the old value in
// place.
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
        const size_t units = engine::text::utf16Length(*s);
        // The reader takes lengths as signed 32-bit numbers and rejects negative ones, hence the
        // upper limit.
        if (!engine::text::isValidUtf8(*s) || units > INT32_MAX) {
            engine::Console::error("Can't save a text that is not UTF-8 in the string array when setting " +
                                   std::string(key));
            return false;
        }
        const auto n = static_cast<uint32_t>(units);
        for (int k = 0; k < 4; ++k) {
            header.push_back(static_cast<uint8_t>(n >> (8 * k)));
        }
        texts += *s;
    }
    return engine::PlayerPrefs::SetString(key, engine::text::toBase64(header) + "|" + texts);
}

bool StringUtils::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    std::vector<std::optional<std::string>> all(stringArray.begin(), stringArray.end());
    return SetStringArray(key, all);
}

std::vector<std::string> StringUtils::GetStringArray(std::string_view key) {
    // Checked first so that a key never saved gives an empty array without a logged error.
    if (!engine::PlayerPrefs::HasKey(key)) {
        return {};
    }
    auto texts = decodeStringArray(engine::PlayerPrefs::GetString(key));
    if (texts) {
        return std::move(*texts);
    }
    if (texts.error().kind == ErrorKind::Refused) {
        engine::Console::error(std::string(key) + " is not a string array");
    } else {
        engine::Console::error("Corrupt preference file for " + std::string(key));
    }
    return {};
}

Expected<std::vector<std::string>> StringUtils::decodeStringArray(std::string_view value) {
    // The first bar ends the header, as Base64 has no "|"; later bars belong to the texts. The
    // shortest header, the lone type byte of an empty array, already takes four Base64 characters.
    const size_t bar = value.find('|');
    if (bar == std::string::npos || bar < 4) {
        return fail(ErrorKind::Format, "no header");
    }
    const auto header = engine::text::fromBase64(value.substr(0, bar));
    if (!header || header->empty()) {
        return fail(ErrorKind::Format, "the header is not Base64");
    }
    if ((*header)[0] != static_cast<uint8_t>(ArrayType::String)) {
        return fail(ErrorKind::Refused, "not an array of texts");
    }
    // One length per four header bytes; the texts themselves bound how many there can be.
    const size_t n = (header->size() - 1) / 4;
    std::vector<std::string> out;
    // Only the reservation is capped. Empty texts take no room after the bar, so there may be more
    // entries than this, and the vector then grows.
    out.reserve(std::min(n, value.size() - bar));
    size_t pos = bar + 1;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = header->data() + 1 + 4 * i;
        const auto len = static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                              (uint32_t(p[3]) << 24));
        if (len < 0) {
            return fail(ErrorKind::Format, "a negative length");
        }
        // Exactly `len` units of valid UTF-8: the text must not end first nor split a character.
        std::string piece = engine::text::truncateUtf16(value.substr(pos), static_cast<size_t>(len));
        if (engine::text::utf16Length(piece) != static_cast<size_t>(len) || !engine::text::isValidUtf8(piece)) {
            return fail(ErrorKind::Format, "a text shorter than its length");
        }
        // Lengths count UTF-16 units but the position counts bytes, so it moves by the piece's own
        // size. At the very end substr still gives an empty view, which lets trailing empty texts
        // decode.
        pos += piece.size();
        out.push_back(std::move(piece));
    }
    return out;
}

// Goes by the letters in the text and not by the current language, unlike
// LanguageManager::getLanStr.
std::string StringUtils::getArabicSupportStr(std::string_view text) {
    if (!ArabicSupport::hasArabicLetters(text)) {
        return std::string(text);
    }
    return ArabicSupport::shape(text);
}

// Overwrites the key "TTT" and leaves the test value there. The texts are over 1000 characters
// long, so their lengths need more than one header byte: 1005 is stored as ED 03 00 00.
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
        // The size is tested first because a failed read gives an empty array.
        if (j >= back.size() || back[j] != texts[j]) {
            engine::Console::info("test error !!! " + std::to_string(j));
        }
    }
    engine::Console::info("test over !!! ");
}

} // namespace kt
