#include "core/lang/LanguageManager.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/CompositeFormat.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/Console.h"
#include "engine/ui/Localization.h"

#include <fmt/format.h>

namespace kt {

LanguageManager::LanguageManager() {
    // The language choice and the shaper must be in place before the tables load.
    GameLanguageManager::Instance();
    init();
}

void LanguageManager::init() {
    initLanguageSetting("ChineseSimple");
}

void LanguageManager::initLanguageSetting(const std::string& languageName) {
    // The toolkit's own store starts afresh in the language; the client feeds it nothing (every
    // text comes from getLanStr), so its load hook gives no data.
    engine::ui::Localization::reset();
    engine::ui::Localization::setLanguage(languageName);
    engine::ui::Localization::setLoadFunction(&LanguageManager::loadFunction);
}

std::string LanguageManager::loadFunction(const std::string& /*path*/) {
    return {};
}

std::optional<std::string_view> LanguageManager::findWord(std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    return Services<LanguageServices>::call("language strings", &LanguageServices::findWord, key);
}

std::string LanguageManager::getLanStr(std::string_view keyName, const Args& strParams) const {
    const std::optional<std::string_view> word = findWord(keyName);
    if (!word) {
        return {};
    }
    std::string text = GameLanguageManager::Instance().isArabic() ? shapedWord(keyName, *word) : std::string(*word);
    if (!strParams.empty() && !text.empty()) {
        return CompositeFormat::format(text, strParams);
    }
    return text;
}

const std::string& LanguageManager::shapedWord(std::string_view keyName, std::string_view word) const {
    const uint64_t switches = GameLanguageManager::Instance().switches();
    // A word that changed with another table is caught below by its source text.
    if (switches != m_shapedSwitches) {
        m_shaped.clear();
        m_shapedSwitches = switches;
    }
    auto it = m_shaped.find(keyName);
    if (it == m_shaped.end()) {
        it = m_shaped.emplace(std::string(keyName), Shaped{}).first;
    } else if (it->second.source == word) {
        return it->second.shaped;
    }
    it->second.source = word;
    it->second.shaped = ArabicSupport::shape(word);
    return it->second.shaped;
}

void LanguageManager::test() const {
    for (const auto& [key, texts] : engine::ui::Localization::dictionary()) {
        const std::optional<std::string_view> word = findWord(key);
        if (!word) {
            engine::Console::error(key + " not find in table");
        } else if (texts.size() < 2) {
            engine::Console::error(key + " en not find");
        } else if (texts[1] != *word) {
            engine::Console::error(fmt::format("{} not match txt:{} table:{}", key, texts[1], *word));
        }
    }
}

} // namespace kt
