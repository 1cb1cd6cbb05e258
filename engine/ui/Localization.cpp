/*
 * Holds texts by key, together with the language name and the load hook, in one function-local
 * store. Lookups scan the dictionary from the front, and setting a known key replaces its texts in
 * place, so keys stay unique and keep the position of their first insertion.
 */
#include "engine/ui/Localization.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {
struct Store {
    std::string language;
    Localization::LoadFunction load;
    std::vector<std::pair<std::string, std::vector<std::string>>> dict;
};
Store& store() {
    static Store s;
    return s;
}
// The iterator holds only until the next insertion or reset; a key that is absent gives the
// dictionary's end.
auto findKey(std::string_view key) {
    auto& d = store().dict;
    return std::find_if(d.begin(), d.end(), [&](const auto& e) { return e.first == key; });
}
} // namespace

const std::string& Localization::language() {
    return store().language;
}
void Localization::setLanguage(std::string lang) {
    store().language = std::move(lang);
}
void Localization::setLoadFunction(LoadFunction f) {
    store().load = std::move(f);
}
const Localization::LoadFunction& Localization::loadFunction() {
    return store().load;
}

void Localization::set(std::string key, std::vector<std::string> texts) {
    auto it = findKey(key);
    if (it != store().dict.end()) {
        it->second = std::move(texts);
    } else {
        store().dict.emplace_back(std::move(key), std::move(texts));
    }
}

std::string Localization::get(std::string_view key) {
    auto it = findKey(key);
    // A key stored with no texts also answers itself here, although `exists` is true for it.
    if (it == store().dict.end() || it->second.empty()) {
        return std::string(key);
    }
    return it->second.front();
}

bool Localization::exists(std::string_view key) {
    return findKey(key) != store().dict.end();
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& Localization::dictionary() {
    return store().dict;
}

void Localization::reset() {
    store() = Store{};
}

} // namespace kt::engine::ui
