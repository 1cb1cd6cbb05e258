/*
 * Holds the current language as one process-wide value and keeps it in step with the device store.
 * At start, init picks the saved or device language, checks it against the language table and
 * passes it to setLan, which stores it. A later switchLanguage also goes through setLan, then
 * loads the matching configuration file asynchronously and reports through callbacks. Tables and
 * configuration code reach the manager through hooks that its constructor installs, so Instance
 * must have run, or installTableLanguageServices been called, before those hooks are used.
 */
#include "core/lang/GameLanguageManager.h"
#include "core/Guarded.h"
#include "core/lang/TableLanguageWiring.h"

#include "core/assets/FileUtils.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

#include <memory>
#include <string_view>
#include <utility>

namespace kt {

namespace {

// Given to both loads in resetConfig, so the English fallback gets its own full wait.
constexpr float kConfigWaitSeconds = 10.0f;

// Names must match exactly. One without an entry, such as "English" or "Hebrew", is decided by
// getUnknownLanguage, so it can still become Malay through the locale code.
ELanguage mapSystemLanguage(std::string_view sys, const GameLanguageManager& mgr) {
    struct Entry {
        std::string_view name;
        ELanguage lan;
    };
    static constexpr Entry kMap[] = {
        {"Arabic", ELanguage::AR},
        {"Chinese", ELanguage::ZH_CN},
        {"ChineseSimplified", ELanguage::ZH_CN},
        {"ChineseTraditional", ELanguage::ZH_TW},
        {"Dutch", ELanguage::DU},
        {"French", ELanguage::FR},
        {"German", ELanguage::DE},
        {"Indonesian", ELanguage::INA},
        {"Italian", ELanguage::IT},
        {"Japanese", ELanguage::JA},
        {"Korean", ELanguage::KO},
        {"Polish", ELanguage::PO},
        {"Portuguese", ELanguage::PT},
        {"Russian", ELanguage::RU},
        {"Spanish", ELanguage::ES},
        {"Thai", ELanguage::TH},
        {"Turkish", ELanguage::TR},
        {"Vietnamese", ELanguage::VN},
    };
    for (const Entry& e : kMap) {
        if (e.name == sys) {
            return e.lan;
        }
    }
    return mgr.getUnknownLanguage();
}

} // namespace

GameLanguageManager& GameLanguageManager::Instance() {
    // Never deleted, so code running during static destruction can still use it.
    static GameLanguageManager* instance = new GameLanguageManager(); // lives until the process ends
    return *instance;
}

// The installed hooks call Instance(), so none of them may run from here: that would re-enter the
// static's unfinished initialization.
GameLanguageManager::GameLanguageManager() {
    installTableLanguageServices();
}

void installTableLanguageServices() {
    // The table loader and the tables read the language through here, and configuration
    // messages are shaped with the same shaper as the language strings.
    using Mgr = GameLanguageManager;
    TableLanguageServices p;
    p.current = [] { return static_cast<int32_t>(Mgr::Instance().Lan()); };
    p.setLan = [](int32_t lan) { Mgr::Instance().setLan(static_cast<ELanguage>(lan)); };
    p.init = [] { Mgr::Instance().init(); };
    p.systemLanguage = [] { return Mgr::Instance().getSystemLanguage(); };
    Services<TableLanguageServices>::install(std::move(p));
    // Sets this one hook and leaves the other configuration services as they are, whereas the
    // table services above are installed as a whole set.
    Services<ConfigServices>::get().shapeArabic = [](const std::string& text) { return ArabicSupport::shape(text); };
}

bool GameLanguageManager::isSpecialDateFormat() const {
    return m_currentLan == ELanguage::ZH_CN || m_currentLan == ELanguage::ZH_TW || m_currentLan == ELanguage::KO;
}

// Tells only that a value is stored, not that the language is open; setLan writes the key, so this
// holds after any call to it.
bool GameLanguageManager::isInit() const {
    return engine::PlayerPrefs::HasKey(LanguageSettingKey);
}

void GameLanguageManager::init() {
    if (!isOpen) {
        return;
    }
    ELanguage lan;
    if (engine::PlayerPrefs::HasKey(LanguageSettingKey)) {
        // The stored number is cast without a range check; the table lookup below is what turns an
        // unknown value into English.
        lan = static_cast<ELanguage>(
            engine::PlayerPrefs::GetInt(LanguageSettingKey, static_cast<int32_t>(ELanguage::EN)));
    } else {
        lan = languageOfDevice();
    }
    // Only a language the language table marks open may be used; a closed or unknown one,
    // also a saved one, falls back to English.
    std::optional<int32_t> open;
    // The flag starts empty and only an exact 1 passes, so a lookup that yields no value also
    // leads to English.
    guardedCall("language choice", [&] {
        open = Services<Proto::TableServices>::call("language table", &Proto::TableServices::languageOpenFlag,
                                                    static_cast<int32_t>(lan));
    });
    if (!open || *open != 1) {
        lan = ELanguage::EN;
    }
    // Must come before the launcher call, whose default reads the saved language. It also
    // overwrites a saved language that is no longer open.
    setLan(lan);
    guardedCall("launcher language record", [] {
        Services<GameLanguageServices>::call("launcher language record", &GameLanguageServices::launcherLanguageInit);
    });
}

std::string GameLanguageManager::getSystemLanguage() const {
    std::string sys = engine::Application::systemLanguage();
    if (sys == "Unknown" && engine::Application::platform() == engine::RuntimePlatform::Android) {
        const std::string iso3 = getISO3Language();
        if (iso3.starts_with("ind")) {
            return "Indonesian";
        }
        if (iso3.starts_with("heb")) {
            return "Hebrew";
        }
    }
    return sys;
}

ELanguage GameLanguageManager::languageOfDevice() const {
    return mapSystemLanguage(getSystemLanguage(), *this);
}

// Outside Android the code is empty, so the answer is English.
ELanguage GameLanguageManager::getUnknownLanguage() const {
    const std::string iso3 = getISO3Language();
    return iso3.starts_with("may") || iso3.starts_with("msa") ? ELanguage::MA : ELanguage::EN;
}

void GameLanguageManager::setLan(ELanguage lan) {
    // Compared before the assignment, since afterwards the two would always be equal. Choosing
    // English at first start leaves the count at 0 but still writes the store.
    if (lan != m_currentLan) {
        ++m_switches;
    }
    m_currentLan = lan;
    engine::PlayerPrefs::SetInt(LanguageSettingKey, static_cast<int32_t>(lan));
    engine::PlayerPrefs::Save();
}

// The language is current and saved before its file is requested, and a failed load does not turn
// it back.
void GameLanguageManager::switchLanguage(ELanguage lan, std::function<void()> onSuccess, FailureCall onFailure) {
    if (lan == m_currentLan && onSuccess) {
        onSuccess();
        return;
    }
    setLan(lan);
    // One job (the configuration file); the callback runs when every job has finished.
    struct Progress {
        int32_t pending = 1;
        int32_t finished = 0;
    };
    // Shared ownership keeps the counters alive for a callback that runs after this function has
    // returned. With one job, finished reaches 1, equals pending, and onSuccess runs; a failure
    // goes to onFailure without touching the counters.
    auto progress = std::make_shared<Progress>();
    resetConfig(
        lan,
        [progress, onSuccess] {
            ++progress->finished;
            if (progress->finished == progress->pending && onSuccess) {
                onSuccess();
            }
        },
        std::move(onFailure));
}

std::string GameLanguageManager::getLanShort(ELanguage lan, bool isData) {
    return getLanShort(static_cast<int32_t>(lan), isData);
}

std::string GameLanguageManager::getLanShort(int32_t lan, bool isData) {
    return TableLanguage::getLanShort(lan, isData);
}

std::string GameLanguageManager::getISO3Language() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        return {};
    }
    std::string code;
    guardedCall("device locale", [&] {
        code = Services<GameLanguageServices>::call("device locale", &GameLanguageServices::iso3Language);
    });
    return code;
}

bool GameLanguageManager::SupportMutilLan() {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MUTIL_LANGUAGE_OFF") != "1";
}

std::string GameLanguageManager::getConfigExtPath(ELanguage lan) {
    return FileUtils::getAppFilePath(FileUtils::getConfigExtPath(lan));
}

// Tries the language's own file, then the English one. Both loads share merge for success, and
// each path that ends without a file goes through fail, which logs before it calls onFailure.
void GameLanguageManager::resetConfig(ELanguage lan, std::function<void()> onDone, FailureCall onFailure) {
    WWWLoader* loader = WWWLoader::Instance();
    auto fail = [onFailure](const std::string& error) {
        LoggerHelper::Error("language switch: no configuration file could be loaded (" + error + ")");
        if (onFailure) {
            onFailure(error);
        }
    };
    if (!loader) {
        fail("no web loader");
        return;
    }
    auto merge = [onDone](const std::shared_ptr<engine::WWW>& www) {
        // Parsing comes before dispose because it reads the text from the loaded object, and
        // onDone comes last so that the caller finds the new values in place.
        ConfigFileParser::Instance().parseWithFileContent(www->text(), www->url());
        if (WWWLoader* l = WWWLoader::Instance()) {
            l->dispose(www->url());
        }
        if (onDone) {
            onDone();
        }
    };
    const std::string url = getConfigExtPath(lan);
    loader->load(
        url, merge,
        [merge, fail](const std::string& error) {
            // The language's own file is missing or late: the English one serves instead.
            WWWLoader* l = WWWLoader::Instance();
            if (!l) {
                fail(error);
                return;
            }
            // For a switch to English this asks for the same file a second time. An error here is
            // final.
            l->load(
                getConfigExtPath(ELanguage::EN), merge, [fail](const std::string& e2) { fail(e2); },
                kConfigWaitSeconds);
        },
        kConfigWaitSeconds);
}

// Sets the member directly, so the device store keeps whatever language was saved. The table hooks
// are installed again in case a test replaced them.
void GameLanguageManager::resetForTests() {
    Instance().m_currentLan = ELanguage::EN;
    Services<GameLanguageServices>::reset();
    isOpen = true;
    installTableLanguageServices();
}

} // namespace kt
