/*
 * Fills brace items in a pattern in one left-to-right pass over its bytes. An opening brace that
 * is not doubled goes to parseItem; a valid index then leads through argumentText to textOf, and
 * the text is padded and appended. A step that fails puts the pattern's own characters into the
 * result and notes a reason, and the first reason is logged when the pass ends. The only state
 * that outlives a call is the mutex-guarded set of patterns already logged.
 */
#include "core/lang/CompositeFormat.h"

#include "core/lang/NumberFormat.h"
#include "core/log/LoggerHelper.h"
#include "engine/Text.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>

namespace kt {

namespace {

// Indexes and widths beyond these are refused, as the item syntax itself refuses them.
constexpr uint32_t kMaxIndex = 1000000;
constexpr uint32_t kMaxWidth = 1000000;

// std::any_cast matches the stored type exactly, so char* needs its own test beside const char*.
// The format is used only for values that reach NumberFormat.
std::optional<std::string> textOf(const std::any& arg, std::string_view format) {
    if (!arg.has_value()) {
        return std::string();
    }
    if (const auto* s = std::any_cast<std::string>(&arg)) {
        return *s;
    }
    // A null pointer counts as empty text, because building a std::string from one is undefined.
    if (const auto* s = std::any_cast<const char*>(&arg)) {
        return *s ? std::string(*s) : std::string();
    }
    if (const auto* s = std::any_cast<char*>(&arg)) {
        return *s ? std::string(*s) : std::string();
    }
    if (const auto* s = std::any_cast<std::string_view>(&arg)) {
        return std::string(*s);
    }
    if (const auto* b = std::any_cast<bool>(&arg)) {
        return std::string(*b ? "True" : "False");
    }
    if (const auto* c = std::any_cast<char>(&arg)) {
        return std::string(1, *c);
    }
    return NumberFormat::format(arg, format);
}

class LoggedTexts {
public:
    // True the first time a text is seen; the set is bounded so a flood of texts cannot grow it.
    bool first(std::string_view text) {
        std::lock_guard lock(m_mutex);
        // Emptying the full set bounds it at 512 texts, at the price that a text seen earlier may
        // be logged again.
        if (m_seen.size() >= 512) {
            m_seen.clear();
        }
        return m_seen.emplace(text).second;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_seen.clear();
    }

private:
    std::mutex m_mutex;
    std::unordered_set<std::string> m_seen;
};

LoggedTexts& logged() {
    static LoggedTexts t;
    return t;
}

// The pattern alone is the key, so a different reason for the same pattern stays silent while the
// set remembers it.
void reportBad(std::string_view pattern, std::string_view why) {
    if (logged().first(pattern)) {
        LoggerHelper::WarningF("format text left partly unfilled ({}): {}", why, pattern);
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void skipSpaces(std::string_view p, size_t& i) {
    while (i < p.size() && p[i] == ' ') {
        ++i;
    }
}

// Reads an item that starts at p[i] == '{'. On success `end` is just past its '}'.
struct Item {
    uint32_t index = 0;
    int32_t width = 0;
    // A view into the pattern, valid only while the pattern's characters are.
    std::string_view format;
    size_t end = 0;
};

// Writes to item only on success. "{0,-5:00}" gives index 0, width -5, format "00" and an end nine
// past i. Spaces may follow the index, the comma and the width, but "{ 0}" is refused.
bool parseItem(std::string_view p, size_t i, Item& item) {
    size_t j = i + 1;
    if (j >= p.size() || !isDigit(p[j])) {
        return false;
    }
    uint32_t index = 0;
    while (j < p.size() && isDigit(p[j])) {
        index = index * 10 + static_cast<uint32_t>(p[j] - '0');
        // Tested after each digit, so the value is at most 999999 before the next multiplication
        // and cannot overflow.
        if (index >= kMaxIndex) {
            return false;
        }
        ++j;
    }
    skipSpaces(p, j);
    int32_t width = 0;
    if (j < p.size() && p[j] == ',') {
        ++j;
        skipSpaces(p, j);
        bool left = false;
        if (j < p.size() && p[j] == '-') {
            left = true;
            ++j;
        }
        if (j >= p.size() || !isDigit(p[j])) {
            return false;
        }
        uint32_t w = 0;
        while (j < p.size() && isDigit(p[j])) {
            w = w * 10 + static_cast<uint32_t>(p[j] - '0');
            if (w >= kMaxWidth) {
                return false;
            }
            ++j;
        }
        skipSpaces(p, j);
        width = left ? -static_cast<int32_t>(w) : static_cast<int32_t>(w);
    }
    std::string_view format;
    if (j < p.size() && p[j] == ':') {
        size_t start = ++j;
        // The format runs to the first closing brace, so a doubled brace is no escape here.
        while (j < p.size() && p[j] != '}') {
            if (p[j] == '{') {
                return false;
            }
            ++j;
        }
        format = p.substr(start, j - start);
    }
    if (j >= p.size() || p[j] != '}') {
        return false;
    }
    item.index = index;
    item.width = width;
    item.format = format;
    item.end = j + 1;
    return true;
}

} // namespace

std::optional<std::string> CompositeFormat::argumentText(const std::any& arg, std::string_view format) {
    try {
        return textOf(arg, format);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string CompositeFormat::format(std::string_view p, const Args& args) {
    std::string out;
    out.reserve(p.size() + 16);
    const char* bad = nullptr;
    for (size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (c == '{') {
            if (i + 1 < p.size() && p[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            Item item;
            // Only the brace is copied and the scan resumes right behind it, so later items still
            // get filled: "{0:{1}}" becomes "{0:", then argument 1, then "}".
            if (!parseItem(p, i, item)) {
                bad = bad ? bad : "an item that does not parse";
                out += '{';
                ++i;
                continue;
            }
            if (item.index >= args.size()) {
                bad = bad ? bad : "an item past the arguments";
                out.append(p.substr(i, item.end - i));
                i = item.end;
                continue;
            }
            std::optional<std::string> text = argumentText(args[item.index], item.format);
            if (!text) {
                bad = bad ? bad : "an argument that cannot take its format";
                out.append(p.substr(i, item.end - i));
                i = item.end;
                continue;
            }
            // A positive width pads in front and a negative one behind: "ab" under "{0,5}" gets
            // three leading spaces. Longer text is never cut.
            const size_t width = static_cast<size_t>(item.width < 0 ? -item.width : item.width);
            const size_t len = engine::text::utf16Length(*text);
            if (item.width > 0 && len < width) {
                out.append(width - len, ' ');
            }
            out += *text;
            if (item.width < 0 && len < width) {
                out.append(width - len, ' ');
            }
            i = item.end;
        } else if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                i += 2;
            } else {
                bad = bad ? bad : "a lone closing brace";
                ++i;
            }
            out += '}';
        } else {
            // The current byte is no brace, so next lies beyond i and the loop advances. Braces
            // are ASCII, so a run never splits a UTF-8 character.
            size_t next = p.find_first_of("{}", i);
            if (next == std::string_view::npos) {
                next = p.size();
            }
            out.append(p.substr(i, next - i));
            i = next;
        }
    }
    if (bad) {
        reportBad(p, bad);
    }
    return out;
}

void CompositeFormat::resetLogged() {
    logged().clear();
}

} // namespace kt
