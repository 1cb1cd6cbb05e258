#pragma once
// The package's own texts, for tests that boot no client (a client test reads them through the
// client the launcher wires): for as long as the object lives, the language look-ups of the
// interface and of the network layer go through a running language manager whose words are the
// shipped language table's, content/GameData/localization.bytes, so that a test reads what a
// player reads and a key the table lacks shows as the client shows it, empty.
#include "core/Args.h"
#include "core/Services.h"
#include "core/lang/LanguageManager.h"
#include "engine/Json.h"
#include "engine/testing/SourcePaths.h"
#include "net/NetHooks.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

class ShippedTexts {
public:
    ShippedTexts()
        : m_savedWords(Services<LanguageServices>::get().findWord), m_savedUi(Services<UIServices>::get().getLanStr),
          m_savedNet(Services<NetHooks>::get().getLanStr), m_language(std::make_shared<LanguageManager>()) {
        Services<LanguageServices>::get().findWord = [](std::string_view key) -> std::optional<std::string_view> {
            const auto& words = table();
            const auto it = words.find(key);
            return it == words.end() ? std::nullopt : std::optional<std::string_view>(it->second);
        };
        std::weak_ptr<LanguageManager> language = m_language;
        Services<UIServices>::get().getLanStr =
            [language](const std::string& key, const std::vector<std::string>& params) -> std::optional<std::string> {
            const auto lm = language.lock();
            return lm ? std::optional<std::string>(lm->getLanStr(key, Args(params.begin(), params.end())))
                      : std::nullopt;
        };
        Services<NetHooks>::get().getLanStr = [language](const std::string& key) {
            const auto lm = language.lock();
            return lm ? lm->getLanStr(key) : std::string();
        };
    }
    ~ShippedTexts() {
        Services<LanguageServices>::get().findWord = m_savedWords;
        Services<UIServices>::get().getLanStr = m_savedUi;
        Services<NetHooks>::get().getLanStr = m_savedNet;
    }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;

private:
    // Read once per process: the file does not change while the tests run.
    static const std::map<std::string, std::string, std::less<>>& table() {
        static const auto shipped = [] {
            std::map<std::string, std::string, std::less<>> words;
            std::ifstream in(contentPath("GameData/localization.bytes"), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const auto doc = engine::parseJson(text.str());
            if (!doc || !doc->isObject()) {
                ADD_FAILURE() << "the package's language table does not read";
                return words;
            }
            for (const auto& [key, row] : doc->members()) {
                if (const engine::JsonValue* word = row.get("word"); word && word->isString()) {
                    words.emplace(key, word->asString());
                }
            }
            return words;
        }();
        return shipped;
    }

    decltype(LanguageServices::findWord) m_savedWords;
    decltype(UIServices::getLanStr) m_savedUi;
    decltype(NetHooks::getLanStr) m_savedNet;
    std::shared_ptr<LanguageManager> m_language;
};

} // namespace kt::testing
