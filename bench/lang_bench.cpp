// Language strings as a list screen asks for them: 40 cells of three texts each, half of them
// filled with arguments, in English and in Arabic (shaped once per key; goal: Arabic within twice
// the English time).
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kt;

namespace {

// Stores 120 key and text pairs, installs them as the word source of the language service, and
// times lookups through LanguageManager. The map answers the lookups, while the vector fixes the
// order in which the keys are asked. The service and the language are process-wide, so the
// benchmark sets them before the timed loop and puts them back after it.
struct ListScreen {
    std::unordered_map<std::string, std::string> words;
    std::vector<std::string> keys;
};

ListScreen makeScreen(bool arabic) {
    const char* en[] = {"Level {0}", "{0} of {1} rewards", "Guild member", "Power {0:N0}", "Join", "Day {0:D2}"};
    const char* ar[] = {"المستوى {0}", "{0} من {1} مكافآت", "عضو النقابة", "القوة {0:N0}", "انضم", "اليوم {0:D2}"};
    ListScreen s;
    for (int i = 0; i < 120; ++i) {
        std::string key = "LIST_CELL_TEXT_" + std::to_string(i);
        // The six texts repeat over the 120 keys, so each is stored under 20 different keys; key
        // 7, for example, holds text 1.
        s.words.emplace(key, (arabic ? ar : en)[i % 6]);
        s.keys.push_back(key);
    }
    return s;
}

void BM_GetLanStrListScreen(benchmark::State& state) {
    const bool arabic = state.range(0) == 1;
    engine::Engine::instance().reset();
    engine::Application::setPersistentDataPath(
        (std::filesystem::temp_directory_path() / "ketravo-bench/files").string());
    ListScreen screen = makeScreen(arabic);
    // The lambda refers to screen and hands out views into its strings, so the map must stay alive
    // and unchanged while this hook is installed.
    Services<LanguageServices>::get().findWord = [&screen](std::string_view key) -> std::optional<std::string_view> {
        auto it = screen.words.find(std::string(key));
        if (it == screen.words.end()) {
            return std::nullopt;
        }
        return it->second;
    };
    GameLanguageManager::Instance().setLan(arabic ? ELanguage::AR : ELanguage::EN);
    auto lm = LanguageManager::Instance();
    const Args one = {12};
    const Args two = {3, 5};
    size_t bytes = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < screen.keys.size(); ++i) {
            std::string t =
                i % 2 == 0 ? lm->getLanStr(screen.keys[i], i % 4 == 0 ? one : two) : lm->getLanStr(screen.keys[i]);
            bytes += t.size();
            benchmark::DoNotOptimize(t);
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.keys.size()));
    state.SetLabel(arabic ? "Arabic" : "English");
    // The hook goes while screen still exists; left installed, it would refer to a destroyed map
    // after the return.
    Services<LanguageServices>::reset();
    GameLanguageManager::Instance().setLan(ELanguage::EN);
    engine::PlayerPrefs::close();
}
BENCHMARK(BM_GetLanStrListScreen)->Arg(0)->Arg(1);

} // namespace
