/*
 * Writes a number held in a std::any as text, under a standard format, a custom pattern or the
 * general form. The value is first unpacked into a Number, and then the shape of the format string
 * picks the path: one letter with optional digits goes to standardFormat, other non-empty text to
 * customFormat, which chooses a section, parses it into tokens and lays the digits over them.
 * Fixed-point output on both paths takes its digits from fixedParts, so "F2" and "0.00" round
 * alike. No state is kept between calls, and a format that does not apply gives no value.
 */
#include "core/lang/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace kt {

namespace {

// The unpacked value the formatters work on. Integers use `mag` and `bits`, floating values `d`
// and `single`; `neg` serves both. For floats `neg` is also true for -0.0, so code that writes a
// float's minus from it first checks that a non-zero digit is left.
struct Number {
    bool isInt = true;
    bool neg = false;
    uint64_t mag = 0; // integers: the magnitude
    int bits = 32;    // integers: the width, for hexadecimal of negative values
    double d = 0;     // floating values
    bool single = false;
};

// The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the exact
// type with no conversion. `n` is written only on a match, so toNumber can try one type after
// another on the same Number.
template <class T> bool takeInt(const std::any& a, Number& n) {
    if (const T* v = std::any_cast<T>(&a)) {
        n.isInt = true;
        n.bits = static_cast<int>(sizeof(T) * 8);
        if constexpr (std::is_signed_v<T>) {
            n.neg = *v < 0;
            // Magnitude through unsigned arithmetic, so the most negative value needs no negation.
            n.mag = n.neg ? uint64_t(0) - static_cast<uint64_t>(static_cast<int64_t>(*v)) : static_cast<uint64_t>(*v);
        } else {
            n.mag = static_cast<uint64_t>(*v);
        }
        return true;
    }
    return false;
}

// int64_t is an alias of either long or long long, and any_cast treats the other as a different
// type, so both are tried besides the fixed-width names. A type outside the list, such as bool or
// a string, gives false.
bool toNumber(const std::any& a, Number& n) {
    if (takeInt<int32_t>(a, n) || takeInt<int64_t>(a, n) || takeInt<uint32_t>(a, n) || takeInt<uint64_t>(a, n) ||
        takeInt<int16_t>(a, n) || takeInt<uint16_t>(a, n) || takeInt<int8_t>(a, n) || takeInt<uint8_t>(a, n) ||
        takeInt<long long>(a, n) || takeInt<unsigned long long>(a, n) || takeInt<long>(a, n) ||
        takeInt<unsigned long>(a, n)) {
        return true;
    }
    if (const float* f = std::any_cast<float>(&a)) {
        n.isInt = false;
        n.single = true;
        n.d = static_cast<double>(*f);
        n.neg = std::signbit(n.d);
        return true;
    }
    if (const double* f = std::any_cast<double>(&a)) {
        n.isInt = false;
        n.d = *f;
        n.neg = std::signbit(n.d);
        return true;
    }
    return false;
}

// A comma goes in wherever the count of digits still to come is a multiple of three: "1234567"
// gets one before index 1 (six left) and index 4 (three left), giving "1,234,567". The i > 0 test
// keeps "123" from starting with a comma. Expects bare digits, without sign or point.
std::string groupDigits(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// "1e-05" as the invariant culture writes it: "1E-05"; `lower` keeps the letter small.
std::string exponentStyle(std::string s, bool lower) {
    for (char& c : s) {
        if (c == 'e' || c == 'E') {
            c = lower ? 'e' : 'E';
        }
    }
    return s;
}

// For NaN and the infinities only. NaN is tested first because it compares false with 0 and would
// otherwise come out as "Infinity".
std::string nonFinite(double d) {
    if (std::isnan(d)) {
        return "NaN";
    }
    return d < 0 ? "-Infinity" : "Infinity";
}

// |value| rounded half away from zero to `decimals` digits after the point, from its shortest
// decimal form of 7 (single) or 15 (double) significant digits, as the invariant culture does;
// split into its integer and fraction digits.
void fixedParts(const Number& n, int decimals, bool percent, std::string& intPart, std::string& fracPart) {
    if (n.isInt) {
        intPart = std::to_string(n.mag);
        // Times 100 is done on the text, so a large magnitude cannot overflow: 7 becomes "700".
        // Zero is left out, or it would read "000".
        if (percent && n.mag != 0) {
            intPart += "00";
        }
        fracPart.assign(static_cast<size_t>(decimals), '0');
        return;
    }
    const double v = std::fabs(n.d) * (percent ? 100.0 : 1.0);
    if (v == 0.0 || !std::isfinite(v)) {
        intPart = "0";
        fracPart.assign(static_cast<size_t>(decimals), '0');
        return;
    }
    const int significant = n.single && !percent ? 7 : 15;
    // Rounding to the significant digits first hides the binary error: 1.005 is stored slightly
    // below that value, but gives the digits 100500000000000 here, so two decimals round it up to
    // 1.01.
    const std::string e = fmt::format("{:.{}e}", v, significant - 1);
    const size_t ePos = e.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i) {
        if (e[i] != '.') {
            digits += e[i];
        }
    }
    long point = std::strtol(e.c_str() + ePos + 1, nullptr, 10) + 1; // digits before the point
    // Values below 1 get their leading zeros back: 0.05 is 5e-02, so point is -1, two zeros go in
    // front ("0050...") and the point then stands after the first digit.
    if (point <= 0) {
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // A large value has more integer digits than were printed; 1e20 needs 21, so zeros fill the
    // rest.
    if (digits.size() < static_cast<size_t>(point)) {
        digits.append(static_cast<size_t>(point) - digits.size(), '0');
    }
    const size_t keep = static_cast<size_t>(point) + static_cast<size_t>(decimals);
    if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        // The carry runs left through the nines. 9.995 to two decimals keeps "999", which turns to
        // "000"; a "1" goes in front and the point moves one place, giving 10.00.
        if (up) {
            size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i == 0) {
                digits.insert(0, "1");
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    intPart = digits.substr(0, static_cast<size_t>(point));
    const size_t lead = intPart.find_first_not_of('0');
    intPart = lead == std::string::npos ? "0" : intPart.substr(lead);
    fracPart = digits.substr(static_cast<size_t>(point));
}

// Commas are passed over because signedFixed may have grouped the digits before it asks.
bool allZero(const std::string& s) {
    for (char c : s) {
        if (c != '0' && c != ',') {
            return false;
        }
    }
    return true;
}

std::string signedFixed(const Number& n, int decimals, bool grouping, bool percent) {
    std::string ip;
    std::string fp;
    fixedParts(n, decimals, percent, ip, fp);
    if (grouping) {
        ip = groupDigits(ip);
    }
    std::string out;
    // The sign is decided on the rounded digits, so -0.004 with two decimals gives "0.00" and not
    // "-0.00".
    if (n.neg && !(allZero(ip) && allZero(fp))) {
        out += '-';
    }
    out += ip;
    if (!fp.empty()) {
        out += '.';
        out += fp;
    }
    return out;
}

// Callers turn NaN and the infinities away first. Without a precision, or with zero, 7 digits are
// used for a float and 15 for a double, which keeps the binary tail of a value like 0.1f out of
// the text.
std::string generalFloat(const Number& n, int precision, bool lower) {
    if (precision <= 0) {
        precision = n.single ? 7 : 15;
    }
    return exponentStyle(fmt::format("{:.{}G}", n.d, precision), lower);
}

// Standard formats: one letter and up to two digits of precision. False: not a standard format.
bool isStandardFormat(std::string_view f) {
    if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) {
        return false;
    }
    // Any count of digits passes here, and standardFormat then refuses more than two, so "D100"
    // gives no value and is never read as a custom pattern. A non-digit after the letter makes the
    // text a custom pattern.
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> standardFormat(const Number& n, std::string_view f) {
    if (f.size() > 3) {
        return std::nullopt; // a precision beyond 99
    }
    const char letter = f[0];
    const bool lower = letter >= 'a';
    // At most two digits reach stoi, since isStandardFormat has checked that they are digits and
    // longer formats have returned above. -1 marks an absent precision, which differs from an
    // explicit 0: "F" gives two decimals, "F0" none.
    const int precision = f.size() > 1 ? std::stoi(std::string(f.substr(1))) : -1;
    if (!n.isInt && !std::isfinite(n.d)) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so one case serves both.
        // D and X take integers only and so give no value here.
        switch (letter | 0x20) {
        case 'f':
        case 'n':
        case 'e':
        case 'g':
        case 'p':
        case 'r':
            return nonFinite(n.d);
        default:
            return std::nullopt;
        }
    }
    switch (letter | 0x20) {
    case 'd': {
        if (!n.isInt) {
            return std::nullopt;
        }
        std::string digits = std::to_string(n.mag);
        // The precision counts digits without the sign: -7 under "D4" is "-0007".
        if (precision > 0 && digits.size() < static_cast<size_t>(precision)) {
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        }
        return (n.neg ? "-" : "") + digits;
    }
    case 'x': {
        if (!n.isInt) {
            return std::nullopt;
        }
        uint64_t v = n.mag;
        // Negative values are written in two's complement at their own width: an int8_t of -1 has
        // magnitude 1, which becomes 64 one-bits and is masked to "FF". The 64-bit case skips the
        // mask, as shifting by 64 is undefined.
        if (n.neg) {
            v = uint64_t(0) - v;
            if (n.bits < 64) {
                v &= (uint64_t(1) << n.bits) - 1;
            }
        }
        std::string digits = lower ? fmt::format("{:x}", v) : fmt::format("{:X}", v);
        if (precision > 0 && digits.size() < static_cast<size_t>(precision)) {
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        }
        return digits;
    }
    case 'f':
        return signedFixed(n, precision < 0 ? 2 : precision, false, false);
    case 'n':
        return signedFixed(n, precision < 0 ? 2 : precision, true, false);
    case 'p':
        return signedFixed(n, precision < 0 ? 2 : precision, true, true) + " %";
    case 'e': {
        double v = n.isInt ? (n.neg ? -static_cast<double>(n.mag) : static_cast<double>(n.mag)) : n.d;
        std::string s = fmt::format("{:.{}e}", v, precision < 0 ? 6 : precision);
        // The invariant culture writes at least three exponent digits: "1.000000E+003".
        size_t e = s.find('e');
        std::string mant = s.substr(0, e);
        std::string sign = s.substr(e + 1, 1);
        std::string exp = s.substr(e + 2);
        while (exp.size() < 3) {
            exp.insert(0, "0");
        }
        return mant + (lower ? "e" : "E") + sign + exp;
    }
    case 'g':
        if (n.isInt) {
            std::string digits = std::to_string(n.mag);
            // An integer that fits the precision is written in full; a longer one goes through the
            // floating form, so 12345 under "G2" is "1.2E+04".
            if (precision <= 0 || digits.size() <= static_cast<size_t>(precision)) {
                return (n.neg ? "-" : "") + digits;
            }
            double v = n.neg ? -static_cast<double>(n.mag) : static_cast<double>(n.mag);
            return exponentStyle(fmt::format("{:.{}G}", v, precision), lower);
        }
        return generalFloat(n, precision, lower);
    case 'r':
        if (n.isInt) {
            return (n.neg ? "-" : "") + std::to_string(n.mag);
        }
        // The cast back to float matters: fmt then finds the shortest text that reads back as the
        // same float, "0.1" for 0.1f, where the double would show its extra digits.
        return n.single ? exponentStyle(fmt::format("{}", static_cast<float>(n.d)), false)
                        : exponentStyle(fmt::format("{}", n.d), false);
    default:
        return std::nullopt;
    }
}

struct CustomToken {
    char placeholder = 0; // '0' or '#'; 0 for a literal
    std::string literal;
};

// One parsed section of a custom pattern. Tokens keep their order on each side of the point, so
// literals come out where they were written among the digits.
struct CustomSection {
    std::vector<CustomToken> intTokens;
    std::vector<CustomToken> fracTokens;
    bool hasPoint = false;
    bool grouping = false;
    bool percent = false;
};

bool parseSection(std::string_view f, CustomSection& s) {
    // Reads hasPoint at each call, so a literal lands on the side of the point being parsed.
    // Neighbouring literals are merged into one token.
    auto addLiteral = [&](std::string_view text) {
        auto& list = s.hasPoint ? s.fracTokens : s.intTokens;
        if (!list.empty() && list.back().placeholder == 0) {
            list.back().literal += text;
        } else {
            list.push_back(CustomToken{0, std::string(text)});
        }
    };
    bool pendingComma = false;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '0' || c == '#') {
            if (pendingComma && !s.hasPoint) {
                s.grouping = true;
            }
            pendingComma = false;
            (s.hasPoint ? s.fracTokens : s.intTokens).push_back(CustomToken{c, {}});
        } else if (c == '.') {
            s.hasPoint = true; // a second point is ignored
            pendingComma = false;
        } else if (c == ',') {
            bool afterPlaceholder = false;
            for (const auto& t : s.intTokens) {
                afterPlaceholder = afterPlaceholder || t.placeholder != 0;
            }
            // A comma asks for grouping only between placeholders left of the point: "#,##0"
            // groups, while the commas in "0," and ",0" have no effect.
            pendingComma = !s.hasPoint && afterPlaceholder;
        } else if (c == '%') {
            s.percent = true;
            addLiteral("%");
        } else if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) {
                return false; // an unterminated quote
            }
            addLiteral(f.substr(i + 1, end - i - 1));
            // Moves to the closing quote, which the loop's own step then passes.
            i = end;
        } else if (c == '\\') {
            if (i + 1 >= f.size()) {
                return false;
            }
            addLiteral(f.substr(i + 1, 1));
            ++i;
        } else if ((c == 'E' || c == 'e') && i + 1 < f.size() &&
                   (f[i + 1] == '0' || ((f[i + 1] == '+' || f[i + 1] == '-') && i + 2 < f.size() && f[i + 2] == '0'))) {
            return false; // scientific custom patterns are not offered
        } else {
            addLiteral(f.substr(i, 1));
        }
    }
    return true;
}

// Lays the digits of `n` over the tokens. `withSign` is false when the negative section was
// chosen, because that section supplies its own marking of the sign.
std::string applySection(const Number& n, const CustomSection& s, bool withSign) {
    size_t intPlaceholders = 0;
    size_t firstZero = SIZE_MAX;
    for (const auto& t : s.intTokens) {
        if (t.placeholder != 0) {
            if (t.placeholder == '0' && firstZero == SIZE_MAX) {
                firstZero = intPlaceholders;
            }
            ++intPlaceholders;
        }
    }
    size_t fracPlaceholders = 0;
    for (const auto& t : s.fracTokens) {
        fracPlaceholders += t.placeholder != 0 ? 1 : 0;
    }
    std::string ip;
    std::string fp;
    if (!n.isInt && !std::isfinite(n.d)) {
        return nonFinite(n.d);
    }
    fixedParts(n, static_cast<int>(fracPlaceholders), s.percent, ip, fp);
    size_t lead = ip.find_first_not_of('0');
    ip = lead == std::string::npos ? std::string() : ip.substr(lead);
    // The leftmost "0" and each integer placeholder after it demand a digit. "#,##0" has four
    // placeholders with the first "0" at index 3, so at least one digit shows; "#,###" demands
    // none, and zero leaves its integer part empty.
    const size_t minDigits = firstZero == SIZE_MAX ? 0 : intPlaceholders - firstZero;
    if (ip.size() < minDigits) {
        ip.insert(0, minDigits - ip.size(), '0');
    }

    size_t keep = fp.size();
    {
        std::vector<char> kinds;
        for (const auto& t : s.fracTokens) {
            if (t.placeholder != 0) {
                kinds.push_back(t.placeholder);
            }
        }
        // Trailing zeros are dropped while they stand under "#"; a "0" placeholder stops the
        // trimming. 1.5 under "0.0##" has the digits "500" and keeps one. `kinds` and `fp` share
        // their index, as fixedParts returns one digit per fraction placeholder.
        while (keep > 0 && kinds[keep - 1] == '#' && fp[keep - 1] == '0') {
            --keep;
        }
    }

    std::string intOut;
    if (intPlaceholders == 0) {
        for (const auto& t : s.intTokens) {
            intOut += t.literal;
        }
        // A pattern such as ".00" still shows the integer digits (12.5 gives "12.50"), while a
        // pattern of literals alone shows no digits.
        if (s.hasPoint || fracPlaceholders > 0) {
            intOut += ip;
        }
    } else if (s.grouping) {
        bool placed = false;
        for (const auto& t : s.intTokens) {
            if (t.placeholder == 0) {
                intOut += t.literal;
            } else if (!placed) {
                // The first placeholder takes the whole grouped number and the later ones write
                // nothing, so the commas follow the digits and not their place in the pattern.
                intOut += groupDigits(ip);
                placed = true;
            }
        }
    } else {
        // Digits fill the placeholders from the right; the leftmost takes whatever is left.
        std::vector<std::string> pieces;
        size_t remaining = ip.size();
        size_t seen = 0;
        // Pieces are gathered from right to left and joined in reverse below. 12345 under "00-00"
        // gives "5", "4", "-", "3" and then "12" for the leftmost placeholder: "123-45".
        for (size_t k = s.intTokens.size(); k-- > 0;) {
            const auto& t = s.intTokens[k];
            if (t.placeholder == 0) {
                pieces.push_back(t.literal);
                continue;
            }
            ++seen;
            if (seen == intPlaceholders) {
                pieces.push_back(ip.substr(0, remaining));
                remaining = 0;
            } else if (remaining > 0) {
                pieces.push_back(ip.substr(remaining - 1, 1));
                --remaining;
            }
        }
        for (size_t k = pieces.size(); k-- > 0;) {
            intOut += pieces[k];
        }
    }

    std::string fracOut;
    // With no fraction digit left the point goes too: 3 under "0.##" is "3".
    if (keep > 0) {
        fracOut += '.';
    }
    size_t idx = 0;
    for (const auto& t : s.fracTokens) {
        if (t.placeholder == 0) {
            fracOut += t.literal;
        } else {
            if (idx < keep) {
                fracOut += fp[idx];
            }
            ++idx;
        }
    }
    bool nonZero = false;
    // Only digits that survived rounding count, so -0.4 under "0" is "0" without a minus. The
    // minus goes before everything, leading literals included.
    for (char c : ip.substr(0) + fp.substr(0, keep)) {
        nonZero = nonZero || (c >= '1' && c <= '9');
    }
    return (withSign && n.neg && nonZero ? "-" : "") + intOut + fracOut;
}

// A ";" inside quotes or after a backslash does not split. The result has at least one element,
// even for an empty pattern, which customFormat relies on when it reads the first. The views point
// into `f`.
std::vector<std::string_view> splitSections(std::string_view f) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

std::optional<std::string> customFormat(const Number& n, std::string_view f) {
    std::vector<std::string_view> sections = splitSections(f);
    const bool zero = n.isInt ? n.mag == 0 : n.d == 0.0;
    std::string_view chosen = sections[0];
    bool withSign = true;
    // An empty section falls back to the first one, and a negative number then keeps its minus.
    // With "0;(0)" the value -5 takes the second section and gives "(5)".
    if (n.neg && !zero && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        withSign = false;
    } else if (zero && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    CustomSection s;
    if (!parseSection(chosen, s)) {
        return std::nullopt;
    }
    return applySection(n, s, withSign);
}

} // namespace

std::optional<std::string> NumberFormat::format(const std::any& number, std::string_view format) {
    Number n;
    if (!toNumber(number, n)) {
        return std::nullopt;
    }
    // The general form: integers in full, floats at their default precision. Non-finite values are
    // handled here because generalFloat does not expect them.
    if (format.empty()) {
        if (n.isInt) {
            return (n.neg ? "-" : "") + std::to_string(n.mag);
        }
        if (!std::isfinite(n.d)) {
            return nonFinite(n.d);
        }
        return generalFloat(n, 0, false);
    }
    if (isStandardFormat(format)) {
        return standardFormat(n, format);
    }
    return customFormat(n, format);
}

} // namespace kt
