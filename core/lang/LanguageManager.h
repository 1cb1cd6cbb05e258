#pragma once
// Language strings: a text key gives the current language's text from the localisation table,
// shaped for right-to-left display in Arabic, then filled with its arguments. Every visible text
// of the client is fetched through getLanStr.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/Services.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kt {

// What the language strings read from the table layer, installed at set-up as
// Services<LanguageServices>: the localisation table's `word` for a key, or none. The text stays
// valid as long as the table that holds it.
// Filled by the core wiring.
struct LanguageServices {
    Hook<std::optional<std::string_view>(std::string_view key)> findWord;
};

class LanguageManager : public BaseManager<LanguageManager> {
public:
    LanguageManager();

    void init();
    // The text of `keyName` in the current language (empty when the key has no row), shaped in
    // Arabic, and when arguments are given and the text is not empty, filled as a composite
    // format ("{0}", "{0:D2}", "{{"). Shaping comes first, so arguments are inserted unshaped.
    std::string getLanStr(std::string_view keyName, const Args& strParams = {}) const;
    static bool isEngVer() { return false; }
    // A developer check of the toolkit's dictionary (engine::ui::Localization) against the table,
    // written to the engine's console at error level.
    void test() const;

    // The table's word for a key; none for an empty key, and none while no table is installed.
    static std::optional<std::string_view> findWord(std::string_view key);

private:
    void initLanguageSetting(const std::string& languageName);
    static std::string loadFunction(const std::string& path);
    // The Arabic form of a word, shaped once per key while the language and the tables stay.
    const std::string& shapedWord(std::string_view keyName, std::string_view word) const;

    struct Shaped {
        std::string source; // the word it was shaped from: a reloaded table may change it
        std::string shaped;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    mutable std::unordered_map<std::string, Shaped, KeyHash, std::equal_to<>> m_shaped;
    mutable uint64_t m_shapedSwitches = 0;
};

} // namespace kt
