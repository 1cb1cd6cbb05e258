#pragma once
// The toolkit's own localisation store: a language name, a load hook that content may install,
// and a dictionary of key -> texts (one per language column), kept in insertion order. The game's
// language service sets the language and installs its hook; the toolkit never loads by itself.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::engine::ui {

class Localization {
public:
    using LoadFunction = std::function<std::string(const std::string& path)>;

    static const std::string& language();
    static void setLanguage(std::string lang);
    static void setLoadFunction(LoadFunction f);
    static const LoadFunction& loadFunction();

    static void set(std::string key, std::vector<std::string> texts);
    // The first text of a key; the key itself when it is unknown.
    static std::string get(std::string_view key);
    static bool exists(std::string_view key);
    static const std::vector<std::pair<std::string, std::vector<std::string>>>& dictionary();
    static void reset();
};

} // namespace kt::engine::ui
