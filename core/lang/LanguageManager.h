#pragma once
// Language strings: a text key gives the current language's text from the localisation table,
// shaped for right-to-left display in Arabic, then filled with its arguments. Every visible text
// of the client is fetched through getLanStr.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// The widget toolkit's own localisation: a language name, a load hook and a dictionary of texts
// per toolkit language. The client feeds it nothing; every text comes from getLanStr.
class ToolkitLocalization {
public:
    using LoadFunction = std::function<std::vector<uint8_t>(const std::string& path)>;
    static std::string language;
    static LoadFunction loadFunction;
    static OrderedMap<std::string, std::vector<std::string>> dictionary;
    static void reset();
};

class LanguageManager : public BaseManager<LanguageManager> {
public:
    // The localisation table's `word` for a key, or none; the table module installs it. The text
    // stays valid as long as the table that holds it.
    using WordLookup = std::function<std::optional<std::string_view>(std::string_view key)>;

    LanguageManager();

    void init();
    // The text of `keyName` in the current language (empty when the key has no row), shaped in
    // Arabic, and when arguments are given and the text is not empty, filled as a composite
    // format ("{0}", "{0:D2}", "{{"). Shaping comes first, so arguments are inserted unshaped.
    std::string getLanStr(std::string_view keyName, const Args& strParams = {}) const;
    static bool isEngVer() { return false; }
    // A developer check of the toolkit's dictionary against the table, written to the engine's
    // console at error level.
    void test() const;

    static void setWordLookup(WordLookup lookup);
    static std::optional<std::string_view> findWord(std::string_view key);

private:
    void initLanguageSetting(const std::string& languageName);
    static std::vector<uint8_t> loadFunction(const std::string& path);
};

} // namespace kt
