#pragma once
// The package's own texts in place of the keys that window tests read, for as long as the object
// lives: a window's labels then measure as a player reads them, so a test of where a row's texts
// lie sees them at the widths they ship with, their arguments filled in.
#include "core/Args.h"
#include "core/Services.h"
#include "core/lang/CompositeFormat.h"
#include "engine/Json.h"
#include "engine/testing/SourcePaths.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

class ShippedTexts {
public:
    ShippedTexts() {
        std::ifstream in(sourcePath("content/GameData/localization.bytes"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto table = engine::parseJson(text.str());
        if (!table || !table->isObject()) {
            ADD_FAILURE() << "the package's language table does not read";
            return;
        }
        for (const auto& [key, row] : table->members()) {
            if (const engine::JsonValue* word = row.get("word")) {
                m_words[key] = word->asString();
            }
        }
        auto& ui = Services<UIServices>::get();
        m_saved = ui.getLanStr;
        ui.getLanStr = [this](const std::string& key,
                              const std::vector<std::string>& params) -> std::optional<std::string> {
            auto it = m_words.find(key);
            if (it == m_words.end()) {
                return std::nullopt;
            }
            return params.empty() ? it->second
                                  : CompositeFormat::format(it->second, Args(params.begin(), params.end()));
        };
    }
    ~ShippedTexts() { Services<UIServices>::get().getLanStr = m_saved; }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;

private:
    std::map<std::string, std::string, std::less<>> m_words;
    decltype(UIServices::getLanStr) m_saved;
};

} // namespace kt::testing
