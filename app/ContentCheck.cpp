#include "app/ContentCheck.h"

#include "battle/core/BattleLayout.h"
#include "core/assets/FileUtils.h"
#include "core/assets/PathManager.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/TableRegistry.h"
#include "tables/language.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>

namespace kt::app {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMaxContentFile = UINT64_C(256) << 20;

// A table's own faults already name their row and column; a text that does not parse gets its
// line and column (and the row being read there).
std::string placeOf(const std::string& reason, std::string_view text) {
    if (reason.starts_with("row '")) {
        return reason;
    }
    if (auto at = engine::locateJsonSyntaxError(text)) {
        std::string where = fmt::format("line {}, column {}", at->line, at->column);
        if (!at->topKey.empty()) {
            where += fmt::format(" (in row '{}')", at->topKey);
        }
        return where + ": " + at->message;
    }
    return reason;
}

std::optional<std::string> readText(const fs::path& path, std::string& why) {
    auto bytes = engine::readWholeFile(path.string(), kMaxContentFile);
    if (!bytes) {
        why = bytes.error().message;
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// A new object of the named table's class, given its text (and an overlay) and parsed now; none
// for a name without a class.
std::unique_ptr<Proto::TableBase> parsedTable(std::string_view name, const std::string& text,
                                              const std::string* overlay) {
    std::unique_ptr<Proto::Iproto> made = Proto::createTableByName(name);
    auto* table = dynamic_cast<Proto::TableBase*>(made.get());
    if (table == nullptr) {
        return nullptr;
    }
    made.release();
    std::unique_ptr<Proto::TableBase> owned(table);
    owned->LoadFromJson(text);
    if (overlay != nullptr) {
        owned->LoadLanDataFromJson(*overlay);
    }
    owned->lazy_load();
    return owned;
}

// The languages a client may run in on this content: English, which every other falls back to,
// and each language the language table marks open, as the language choice tests it (a saved or a
// device language is kept only when its row's isopen is 1).
std::vector<int32_t> runLanguages(const fs::path& root) {
    std::vector<int32_t> languages{TableLanguage::lan(ELanguage::EN)};
    const std::string name(Proto::mutil_language_setting::kName);
    std::string why;
    auto text = readText(root / ("GameData/" + name + ".bytes"), why);
    if (!text) {
        return languages; // the table's own check names the file
    }
    auto table = parsedTable(name, *text, nullptr);
    const auto* rows = dynamic_cast<const Proto::mutil_language_setting*>(table.get());
    if (rows == nullptr || table->parseFailed()) {
        return languages;
    }
    rows->ListItem([&](const Proto::mutil_language_settingItem& row) {
        if (row.isopen != 1) {
            return;
        }
        const auto lan = Proto::decimalRowId<Proto::mutil_language_setting>(row.id);
        if (lan && std::find(languages.begin(), languages.end(), *lan) == languages.end()) {
            languages.push_back(*lan);
        }
    });
    return languages;
}

std::string languageNames(const std::vector<int32_t>& languages, bool isData) {
    std::string names;
    for (int32_t lan : languages) {
        names +=
            fmt::format("{}language {} ({})", names.empty() ? "" : ", ", lan, TableLanguage::getLanShort(lan, isData));
    }
    return names;
}

// The number of entries of a row's list `values`, or none when its table has no such list.
std::optional<size_t> valuesIn(const Proto::TableBase& table, const void* row) {
    for (const auto& c : table.descriptor().columns) {
        if (c.name == "values" && c.type == Proto::ColumnType::IntList) {
            return reinterpret_cast<const Proto::TableList<int32_t>*>(static_cast<const char*>(row) + c.offset)->size();
        }
    }
    return std::nullopt;
}

// Every row the client reads from this table by a fixed key is there, with the values it reads,
// but for a row whose reader takes none as an ordinary answer.
void checkFixedRows(std::string_view name, const Proto::TableBase& table, const std::string& file,
                    ContentReport& report) {
    for (const Proto::FixedRowEntry& entry : Proto::allFixedRows()) {
        if (entry.table != name || !entry.absent.empty()) {
            continue;
        }
        ++report.fixedRows;
        const void* row = table.findRaw(entry.key);
        if (row == nullptr) {
            report.faults.push_back(
                {file, fmt::format("no row '{}', read by a fixed key for {}", entry.key, entry.reader)});
            continue;
        }
        const size_t held = valuesIn(table, row).value_or(0);
        if (held < entry.values) {
            report.faults.push_back({file, fmt::format("row '{}' holds {} of the {} values read by a fixed key for {}",
                                                       entry.key, held, entry.values, entry.reader)});
        }
    }
}

void checkTables(const fs::path& root, const std::vector<int32_t>& languages, ContentReport& report) {
    // Overlays by table name: "<table>_language_<code>.bytes".
    std::map<std::string, std::vector<std::string>, std::less<>> present;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root / "GameData", ec)) {
        const std::string name = e.path().filename().string();
        const size_t mark = name.rfind("_language_");
        if (mark != std::string::npos && name.ends_with(".bytes")) {
            present[name.substr(0, mark)].push_back(name);
        }
    }

    for (std::string_view name : Proto::TablesConfig::tableNames) {
        const std::string file = "GameData/" + std::string(name) + ".bytes";
        ++report.tables;
        std::string why;
        auto text = readText(root / file, why);
        if (!text) {
            report.faults.push_back({file, why});
            continue;
        }
        auto made = parsedTable(name, *text, nullptr);
        if (!made) {
            report.faults.push_back({file, "no table class of this name"});
            continue;
        }
        // Every overlay the loader asks for in a language the client may run in, and every other
        // one that is there, each with the languages that ask for it.
        std::map<std::string, std::vector<int32_t>> overlays;
        for (int32_t lan : languages) {
            if (made->checkSupportLan(lan)) {
                overlays[std::string(name) + "_language_" + TableLanguage::getLanShort(lan, true) + ".bytes"].push_back(
                    lan);
            }
        }
        if (auto it = present.find(name); it != present.end()) {
            for (const std::string& overlayName : it->second) {
                overlays[overlayName];
            }
        }
        const bool parsed = !made->parseFailed();
        if (!parsed) {
            report.faults.push_back({file, placeOf(made->parseError(), *text)});
        } else {
            checkFixedRows(name, *made, file, report);
        }
        for (const auto& [overlayName, askedBy] : overlays) {
            const std::string overlayFile = "GameData/" + overlayName;
            if (!askedBy.empty() && !fs::exists(root / overlayFile, ec)) {
                report.faults.push_back(
                    {overlayFile, "missing; the client loads it in " + languageNames(askedBy, true)});
                continue;
            }
            // An overlay is applied to its table: it is checked once the table itself parses.
            if (!parsed) {
                continue;
            }
            ++report.overlays;
            auto overlay = readText(root / overlayFile, why);
            if (!overlay) {
                report.faults.push_back({overlayFile, why});
                continue;
            }
            auto over = parsedTable(name, *text, &*overlay);
            if (over->overlayFailed()) {
                report.faults.push_back({overlayFile, placeOf(over->overlayError(), *overlay)});
            }
        }
    }
}

// The texts file of each language the client may run in, which the launcher reads before anything
// else: present, parsed whole, and with every start-up text the English one has (the launcher reads
// the English file only when a language has none at all, so a text a translation lacks shows blank).
void checkLanguageConfigs(const fs::path& root, const std::vector<int32_t>& languages, ContentReport& report) {
    auto fileOf = [](int32_t lan) { return FileUtils::getConfigExtPath(static_cast<ELanguage>(lan)); };
    std::map<std::string, std::vector<int32_t>> files;
    for (int32_t lan : languages) {
        files[fileOf(lan)].push_back(lan);
    }
    const std::string english = fileOf(TableLanguage::lan(ELanguage::EN));
    std::map<std::string, std::vector<std::string>> keys;
    for (const auto& [file, askedBy] : files) {
        ++report.languageFiles;
        std::error_code ec;
        if (!fs::exists(root / file, ec)) {
            report.faults.push_back({file, "missing; the client reads it in " + languageNames(askedBy, false)});
            continue;
        }
        std::string why;
        auto text = readText(root / file, why);
        if (!text) {
            report.faults.push_back({file, why});
            continue;
        }
        ConfigFileParser parser("[", "]", ";", "#");
        if (const size_t stopped = parser.parseWithFileContent(*text, file)) {
            report.faults.push_back(
                {file,
                 fmt::format("line {} is neither a section nor a record; the client reads nothing after it", stopped)});
            continue;
        }
        keys[file] = parser.getKeys(AppConfig::SECTION_MESSAGE);
    }
    const auto base = keys.find(english);
    if (base == keys.end()) {
        return;
    }
    for (const auto& [file, own] : keys) {
        std::string lacking;
        for (const std::string& key : base->second) {
            if (std::find(own.begin(), own.end(), key) == own.end()) {
                lacking += (lacking.empty() ? "" : ", ") + key;
            }
        }
        if (!lacking.empty()) {
            report.faults.push_back(
                {file, fmt::format("section {} lacks {} that {} has", AppConfig::SECTION_MESSAGE, lacking, english)});
        }
    }
}

void checkPrefabs(const fs::path& root, ContentReport& report) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) {
            if (it->is_directory()) {
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file() && engine::toLowerAscii(engine::fileExtension(name)) == "prefab") {
            files.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());

    // The loader's complaints about a prefab that loads (an unknown component, a property of the
    // wrong kind) come through the console; they are faults of the file too.
    engine::Console::setCapture(true);
    for (const std::string& file : files) {
        ++report.prefabs;
        std::string why;
        auto text = readText(root / file, why);
        if (!text) {
            report.faults.push_back({file, why});
            continue;
        }
        engine::Console::clearCaptured();
        auto parsed = engine::PrefabIO::parse(file, *text);
        if (!parsed) {
            // Where it went wrong, as the game says it when the prefab loads.
            std::string what = parsed.error().message;
            const std::string said = "prefab " + file + ": " + std::string(engine::PrefabIO::PARSE_FAILURE);
            if (what.starts_with(said)) {
                what.erase(0, said.size());
            }
            report.faults.push_back({file, what});
            continue;
        }
        const std::string head = "prefab " + file + ": ";
        for (const auto& entry : engine::Console::captured()) {
            if (entry.type == engine::LogType::Error && entry.text.starts_with(head)) {
                report.faults.push_back({file, entry.text.substr(head.size())});
            }
        }
    }
    engine::Console::clearCaptured();
    engine::Console::setCapture(false);
    // The parsed templates are not wanted past the check.
    engine::Engine::instance().reset();
}

// Every template a registered window or panel opens (all but those marked never opened) is there:
// a missing one would load as a blank, on which the window finds made-up children and shows nothing.
void checkWindowTemplates(const fs::path& root, ContentReport& report) {
    for (const PathManager::OpenedTemplate& t : PathManager::Instance()->openedTemplates()) {
        ++report.windowTemplates;
        std::error_code ec;
        if (fs::exists(root / t.path, ec)) {
            continue;
        }
        std::string names;
        for (const std::string& name : t.openedBy) {
            names += (names.empty() ? "" : ", ") + name;
        }
        report.faults.push_back({t.path, "missing; opened by " + names});
    }
}

// The battle maps' geometry: without it no battle can be laid out.
void checkBattleLayouts(const fs::path& root, ContentReport& report) {
    const std::string file(BattleLayouts::CONTENT_PATH);
    std::string why;
    auto text = readText(root / file, why);
    if (!text) {
        report.faults.push_back({file, why});
        return;
    }
    auto layouts = BattleLayouts::parse(*text);
    if (!layouts) {
        auto at = engine::locateJsonSyntaxError(*text);
        report.faults.push_back({file, at ? fmt::format("line {}, column {}: {}", at->line, at->column, at->message)
                                          : layouts.error().message});
        return;
    }
    report.battleMaps = layouts->maps().size();
}

} // namespace

ContentReport checkContent(const std::string& contentDir) {
    ContentReport report;
    const fs::path root(contentDir);
    const std::vector<int32_t> languages = runLanguages(root);
    checkTables(root, languages, report);
    checkLanguageConfigs(root, languages, report);
    checkPrefabs(root, report);
    checkWindowTemplates(root, report);
    checkBattleLayouts(root, report);
    return report;
}

} // namespace kt::app
