#include "core/lang/LanguageManager.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/CompositeFormat.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/Console.h"

#include <fmt/format.h>

namespace kt {

std::string ToolkitLocalization::language;
ToolkitLocalization::LoadFunction ToolkitLocalization::loadFunction;
OrderedMap<std::string, std::vector<std::string>> ToolkitLocalization::dictionary;

void ToolkitLocalization::reset() {
    language.clear();
    loadFunction = nullptr;
    dictionary.clear();
}

namespace {
LanguageManager::WordLookup& wordLookup() {
    static LanguageManager::WordLookup lookup;
    return lookup;
}
} // namespace

LanguageManager::LanguageManager() {
    // The language choice and the shaper must be in place before the tables load.
    GameLanguageManager::Instance();
    ToolkitLocalization::loadFunction = &LanguageManager::loadFunction;
    init();
}

void LanguageManager::init() {
    initLanguageSetting("ChineseSimple");
}

void LanguageManager::initLanguageSetting(const std::string& languageName) {
    ToolkitLocalization::language = languageName;
    ToolkitLocalization::dictionary.clear();
}

std::vector<uint8_t> LanguageManager::loadFunction(const std::string& /*path*/) {
    return {};
}

void LanguageManager::setWordLookup(WordLookup lookup) {
    wordLookup() = std::move(lookup);
}

std::optional<std::string_view> LanguageManager::findWord(std::string_view key) {
    if (key.empty() || !wordLookup()) {
        return std::nullopt;
    }
    return wordLookup()(key);
}

std::string LanguageManager::getLanStr(std::string_view keyName, const Args& strParams) const {
    const std::optional<std::string_view> word = findWord(keyName);
    if (!word) {
        return {};
    }
    std::string text = GameLanguageManager::Instance().isArabic() ? ArabicSupport::shape(*word) : std::string(*word);
    if (!strParams.empty() && !text.empty()) {
        return CompositeFormat::format(text, strParams);
    }
    return text;
}

void LanguageManager::test() const {
    ToolkitLocalization::dictionary.forEach([](const std::string& key, const std::vector<std::string>& texts) {
        const std::optional<std::string_view> word = findWord(key);
        if (!word) {
            engine::Console::error(key + " not find in table");
        } else if (texts.size() < 2) {
            engine::Console::error(key + " en not find");
        } else if (texts[1] != *word) {
            engine::Console::error(fmt::format("{} not match txt:{} table:{}", key, texts[1], *word));
        }
    });
}

} // namespace kt
