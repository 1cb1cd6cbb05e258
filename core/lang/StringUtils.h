#pragma once
// Small text helpers used everywhere: hex UTF-16 decoding, space padding, localised month and
// day labels, Arabic shaping of typed text, and the stored text-array format of the device
// key-value store (a Base64 header of UTF-16 lengths, "|", then the texts one after the other).
#include "core/lang/TextFamily.h"
#include "engine/Expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class StringUtils {
public:
    StringUtils() = delete;

    // The link markup of rich texts.
    static constexpr const char* eventstart = "<a href=";
    static constexpr const char* evnetend = "</a>";
    static constexpr const char* evnetparamend = ">";

    // Type codes of stored arrays; only String is written or accepted.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    // Groups of four hex digits ("0x" before each group when the text starts with one), each one
    // UTF-16 code unit; characters after the last whole group are ignored. None for empty text and
    // (logged) for a group that is not hexadecimal.
    static std::optional<std::string> UnicodeToString(std::string_view text);
    static std::string GetUnicodeSpaces(int32_t num);
    static std::string GetASCIISpaces(int32_t num);
    // Plain numbers where dates are written with numbers, otherwise the language's label.
    static std::string getMonthShortStr(int32_t month);
    // The months' names, January (1) to December (12).
    static const TextFamily MONTH_TEXTS;
    // "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st", "22nd", "23rd", "31st".
    static std::string getDayShortStr(int32_t day);

    // False (nothing stored) for an absent element or when the store refuses the value.
    static bool SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& stringArray);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    // An empty array for a missing key, and (with one logged error) for a value that is not a
    // well-formed text array.
    static std::vector<std::string> GetStringArray(std::string_view key);
    // The texts of a stored value: Format for one that is not a well-formed text array, Refused
    // for an array of another element type.
    static Expected<std::vector<std::string>> decodeStringArray(std::string_view value);

    // Shaped for right-to-left display when the text holds Arabic letters, else unchanged. For
    // display only: what goes to the server (names, searches, messages, mail) is sent as typed,
    // since the server keeps and compares the typed form.
    static std::string getArabicSupportStr(std::string_view text);

    // Self-test of the stored array format; writes its findings to the engine's console.
    static void TestSaveStringArray();
};

} // namespace kt
