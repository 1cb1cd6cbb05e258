/*
 * Loads the tables as a chain of callbacks sharing one set of counters. The main and overlay
 * phases set m_Count, m_CurNum and m_phase, then send their requests; each answer raises m_CurNum
 * or extends the failure lists, and the phase's check compares their sum with m_Count. A complete
 * main phase leads through the language check to the overlays, and those lead to the completion
 * callback. The objects in protos are made by the main phase, and overlay texts are laid onto the
 * same objects, so the order of the phases matters.
 */
#include "core/tables/GameProtoManager.h"
#include "core/Guarded.h"

#include "core/log/LoggerHelper.h"
#include "core/tables/MiniJsonHelper.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TableLoadServices.h"
#include "core/tables/TablesConfig.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kt {

namespace {

constexpr double kLanguageCheckTimeout = 10.0;

std::string mainFilePath(const std::string& name) {
    return "GameData/" + name + ".bytes";
}

// For a table Foo and the code en this gives GameData/Foo_language_en.bytes.
std::string overlayFilePath(const std::string& name, const std::string& code) {
    return "GameData/" + name + "_language_" + code + ".bytes";
}

// Without a question mark find() gives npos, and substr then returns the whole address.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

} // namespace

// The hook holds a weak reference, so a lookup made after this manager's lifetime ended gets null
// instead of reaching freed tables.
GameProtoManager::GameProtoManager() {
    Services<Proto::TableServices>::get().getTable =
        [self = engine::weakSelf(this)](const std::string& name) -> Proto::Iproto* {
        return self ? self->getProtoByTableName(name) : nullptr;
    };
}

GameProtoManager::~GameProtoManager() {
    // The hook must not outlive the tables it answers (they go after this body); a newer loader's
    // hook is left alone.
    endLifetime();
}

// The manager keeps ownership; the pointer is for use, not for deletion.
Proto::Iproto* GameProtoManager::getProtoByTableName(const std::string& tbName) const {
    const auto* held = protos.find(tbName);
    return held ? held->get() : nullptr;
}

void GameProtoManager::initAllTables(LoadedCall onLoaded, ProgressCall progress) {
    m_onLoaded = std::move(onLoaded);
    m_progress = std::move(progress);
    const auto& names = Proto::TablesConfig::tableNames;
    m_Count = static_cast<int32_t>(names.size());
    m_CurNum = 0;
    m_failed = false;
    m_failedFiles.clear();
    m_failedNames.clear();
    if (m_Count < 1) {
        return;
    }
    // Set before the first request, because checkMainComplete ignores answers that arrive outside
    // Phase::Main.
    m_phase = Phase::Main;
    for (std::string_view n : names) {
        std::string name(n);
        Services<TableLoadServices>::call("table text", &TableLoadServices::loadText, mainFilePath(name),
                                          engine::whileAlive(this, [this, name](std::optional<std::string> text) {
                                              onMainFile(name, std::move(text));
                                          }));
    }
}

void GameProtoManager::onMainFile(const std::string& name, std::optional<std::string> text) {
    const std::string path = mainFilePath(name);
    try {
        if (!text) {
            throw std::runtime_error(fmt::format("table file {} could not be loaded", path));
        }
        // A table object from an earlier load is filled again rather than replaced, so pointers
        // handed out by getProtoByTableName stay valid across loads.
        std::unique_ptr<Proto::Iproto>* held = protos.find(name);
        if (held == nullptr || !*held) {
            std::unique_ptr<Proto::Iproto> made;
            made = Services<Proto::TableServices>::call("table classes", &Proto::TableServices::createTable, name);
            if (!made) {
                throw std::runtime_error(fmt::format("no table class named Proto.{}", name));
            }
            // The object is stored before its text is read, so a table whose text is rejected is
            // still found by name.
            held = &protos.put(name, std::move(made));
        }
        (*held)->LoadFromJson(std::move(*text));
        Services<TableLoadServices>::call("table text", &TableLoadServices::releaseAsset, path);
        // Counted after the calls that may throw, so one answer counts either as loaded or as
        // failed, not as both.
        ++m_CurNum;
        // The main phase fills the first half: with 4 tables the third loaded file reports 3 / 8 =
        // 0.375 and the fourth 0.5.
        reportProgress(static_cast<float>(static_cast<double>(m_CurNum) / (2.0 * m_Count)));
    } catch (const std::exception& ex) {
        LoggerHelper::Except(ex, "table loading");
        countFailure(path, ex.what());
        showRestartDlg();
    }
    checkMainComplete();
}

// The two lists grow together: m_failedFiles carries the reason for the final error and is the one
// the checks count, m_failedNames holds the bare path for failedFileNames().
void GameProtoManager::countFailure(const std::string& what, const std::string& reason) {
    m_failedFiles.push_back(what + " (" + reason + ")");
    m_failedNames.push_back(what);
}

void GameProtoManager::checkMainComplete() {
    if (m_phase != Phase::Main) {
        return;
    }
    if (m_CurNum == m_Count && m_onLoaded) {
        // isInitComplete() turns true here, before the language check and the overlays; code that
        // needs the translated texts has to wait for the completion callback.
        m_init = true;
        // Must precede checkLanByIp, which may start the overlay phase before it returns. Set
        // afterwards, it would overwrite Phase::Overlay and checkOverlayComplete would ignore the
        // answers.
        m_phase = Phase::LanguageCheck;
        checkLanByIp();
        return;
    }
    // With 5 tables, 3 loaded and 1 failed still waits for the last answer; 4 loaded and 1 failed
    // ends the phase. A failure therefore doesn't cut off the files still on their way.
    if (!m_failedFiles.empty() && m_CurNum + static_cast<int32_t>(m_failedFiles.size()) >= m_Count) {
        failPhase("main");
    }
}

void GameProtoManager::failPhase(const char* phase) {
    m_failed = true;
    m_phase = Phase::Done;
    std::string list;
    for (const auto& f : m_failedFiles) {
        list += (list.empty() ? "" : "; ") + f;
    }
    LoggerHelper::ErrorF("Table loading failed in the {} phase: {} of {} file(s) could not be loaded: {}", phase,
                         m_failedFiles.size(), m_Count, list);
}

void GameProtoManager::checkLanByIp() {
    // Read before TableLanguage::init() runs, so that nothing init does to the setting can change
    // the answer.
    const bool hadSetting = engine::PlayerPrefs::HasKey(TableLanguage::SETTING_KEY);
    guardedCall("table loading: language choice", [] { TableLanguage::init(); });
    // The server is asked when neither a stored setting nor the system tells the language. In all
    // other cases, and with no address configured, the overlays start at once.
    if (!hadSetting && TableLanguage::systemLanguage() == "Unknown") {
        std::string address = Services<TableLoadServices>::call("configuration", &TableLoadServices::configValue,
                                                                "SETTING", "CONFIG_OF_CHECK_LAN_URL");
        if (!address.empty()) {
            // Query values are percent-encoded, whatever they hold.
            std::string url = address +
                              "?lan=" + engine::text::percentEncode(std::to_string(TableLanguage::current())) +
                              "&syslan=" + engine::text::percentEncode("Unknown");
            LoggerHelper::InfoF("table loading: asking {} for the language", withoutQuery(address));
            Services<TableLoadServices>::call(
                "web request", &TableLoadServices::webGet, url, kLanguageCheckTimeout,
                engine::whileAlive(this, [this](bool ok, const std::string& text, const std::string& error) {
                    onLanguageAnswer(ok, text, error);
                }));
            // The answer starts the overlay phase; going on from here would start it a second
            // time.
            return;
        }
    }
    loadLanguageData();
}

// Both a failed request and an unusable answer still go on to the overlays, so the check can delay
// the load but does not fail it.
void GameProtoManager::onLanguageAnswer(bool ok, const std::string& text, const std::string& error) {
    if (!ok) {
        LoggerHelper::Error("table loading: the language check failed: " + error, true);
        loadLanguageData();
        return;
    }
    // An answer that cannot be used leaves the language as it is.
    if (std::optional<int32_t> lan = readLanguageAnswer(text)) {
        std::optional<int32_t> open;
        guardedCall("table loading: language table", [&] {
            open =
                Services<Proto::TableServices>::call("language table", &Proto::TableServices::languageOpenFlag, *lan);
        });
        // The language changes on a flag of exactly 1; an empty flag, as when the language table
        // gives none, keeps the current one.
        if (open && *open == 1) {
            TableLanguage::setLan(*lan);
        }
    }
    loadLanguageData();
}

// The comparison is exact: {"result":"ok","lan":3} gives 3, while a result of "OK" or a missing
// lan gives none.
std::optional<int32_t> GameProtoManager::readLanguageAnswer(const std::string& text) {
    auto obj = MiniJsonHelper::ToObject(text);
    if (!obj) {
        return std::nullopt;
    }
    const Expected<std::string> result = MiniJsonHelper::ToString(obj->get("result"));
    const auto* lanValue = obj->get("lan");
    if (!result || *result != "ok" || lanValue == nullptr) {
        return std::nullopt;
    }
    if (const Expected<int32_t> lan = MiniJsonHelper::ToInt(lanValue)) {
        return *lan;
    }
    return std::nullopt;
}

// The main files are not read again. Progress restarts just above 0.5, and the completion callback
// runs once more when the overlays are in.
void GameProtoManager::afterSwitchLan() {
    loadLanguageData();
}

void GameProtoManager::loadLanguageData() {
    const int32_t lan = TableLanguage::current();
    const std::string code = TableLanguage::getLanShort(lan, true);
    const auto& names = Proto::TablesConfig::tableNames;
    m_Count = static_cast<int32_t>(names.size());
    m_CurNum = 0;
    m_failedFiles.clear();
    m_failedNames.clear();
    if (m_Count < 1) {
        return;
    }
    // Set before the loop because the loop itself can finish the phase: if no table wants an
    // overlay, the last pass runs the completion callback before this method returns.
    m_phase = Phase::Overlay;
    for (std::string_view n : names) {
        std::string name(n);
        Proto::Iproto* table = getProtoByTableName(name);
        // Stays false for a table that isn't held, which then counts as done without a request.
        bool wanted = false;
        if (table != nullptr) {
            guardedCall("table loading: language test", [&] { wanted = table->checkSupportLan(lan); });
        }
        if (wanted) {
            std::string path = overlayFilePath(name, code);
            Services<TableLoadServices>::call(
                "table text", &TableLoadServices::loadText, path,
                engine::whileAlive(this, [this, name, path](std::optional<std::string> text) {
                    onOverlayFile(name, path, std::move(text));
                }));
        } else {
            ++m_CurNum;
            // The overlay phase fills the second half: with 4 tables the second one done reports
            // (4 + 2) / 8 = 0.75.
            reportProgress(static_cast<float>(static_cast<double>(m_Count + m_CurNum) / (2.0 * m_Count)));
            checkOverlayComplete();
        }
    }
}

void GameProtoManager::onOverlayFile(const std::string& name, const std::string& path,
                                     std::optional<std::string> text) {
    try {
        if (!text) {
            throw std::runtime_error(fmt::format("overlay file {} could not be loaded", path));
        }
        // Looked up again on arrival, by name, instead of keeping a pointer while the request
        // runs.
        Proto::Iproto* table = getProtoByTableName(name);
        if (table == nullptr) {
            throw std::runtime_error(fmt::format("no table held under {}", name));
        }
        table->LoadLanDataFromJson(std::move(*text));
        Services<TableLoadServices>::call("table text", &TableLoadServices::releaseAsset, path);
        ++m_CurNum;
        reportProgress(static_cast<float>(static_cast<double>(m_CurNum + m_Count) / (2.0 * m_Count)));
    } catch (const std::exception& ex) {
        LoggerHelper::Except(ex, "table loading");
        countFailure(path, ex.what());
        showRestartDlg();
    }
    checkOverlayComplete();
}

void GameProtoManager::checkOverlayComplete() {
    if (m_phase != Phase::Overlay) {
        return;
    }
    if (m_CurNum == m_Count && m_onLoaded) {
        m_init = true;
        // Set before the callback, so that a callback calling afterSwitchLan() can start a new
        // overlay phase without its Phase::Overlay being overwritten here.
        m_phase = Phase::Done;
        callLoaded();
        return;
    }
    if (!m_failedFiles.empty() && m_CurNum + static_cast<int32_t>(m_failedFiles.size()) >= m_Count) {
        failPhase("overlay");
    }
}

void GameProtoManager::reportProgress(float value) {
    if (m_progress) {
        guardedCall("table loading: progress callback", [&] { m_progress(value); });
    }
}

// Needs a non-empty m_onLoaded, which checkOverlayComplete tests before calling.
void GameProtoManager::callLoaded() {
    guardedCall("table loading: completion callback", [&] { m_onLoaded(); });
}

void GameProtoManager::showRestartDlg() {
    if (m_showRestartDlg) {
        return;
    }
    // Set before the dialog is built and not cleared by a new load, so several failed files lead
    // to one dialog.
    m_showRestartDlg = true;
    RestartDialogRequest request;
    request.info = "[AFC3FF]" +
                   Services<TableLoadServices>::call("configuration", &TableLoadServices::configValue, "MESSAGE",
                                                     "CONFIG_OF_EXIT_GAME_RESTART_GAME_DIALOG_MESSAGE") +
                   "[-]";
    request.buttonText = Services<TableLoadServices>::call("configuration", &TableLoadServices::configValue, "MESSAGE",
                                                           "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK");
    // The button must not reach this manager: the restart drops it.
    request.onButton = [] { Services<TableLoadServices>::call("game restart", &TableLoadServices::restartGame); };
    guardedCall("table loading: restart dialog",
                [&] { Services<TableLoadServices>::call("top dialog", &TableLoadServices::showTopDialog, request); });
}

// The objects themselves stay in protos, and getProtoByTableName still finds them until the
// manager is destroyed.
void GameProtoManager::doDestory() {
    protos.forEach([](const std::string&, std::unique_ptr<Proto::Iproto>& t) {
        if (t) {
            t->resetInstance();
        }
    });
}

} // namespace kt
