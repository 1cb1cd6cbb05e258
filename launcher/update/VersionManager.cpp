// What the version check, the patch run and the first-run bundle install share: the one manager,
// its states, the save folder's paths, the package reads and the record of installed files.
#include "launcher/update/VersionManager.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "launcher/GameLauncher.h"
#include "launcher/LauncherSetting.h"
#include "launcher/update/UpdateSupport.h"

#include <fmt/format.h>

namespace kt {
namespace {

std::unique_ptr<VersionManager>& slot() {
    static std::unique_ptr<VersionManager> s;
    return s;
}

using launch_config::detail::setting;
using update_support::exists;

const char* stateName(VersionUpState s) {
    static const char* names[] = {"WAIT",
                                  "DOWN_VER_FILE",
                                  "DOWN_VER_FILE_FINSIH",
                                  "DOWN_VER_FILE_RETRY",
                                  "DOWN_VER_FILE_ERR",
                                  "FAILED",
                                  "UPDATING",
                                  "VER_FILE_LOST",
                                  "DOWN_FILES_XML",
                                  "DOWN_FILES_XML_FINISH",
                                  "DOWN_FILES_XML_RETRY",
                                  "DOWN_FILES_XML_ERR",
                                  "ENTER_GAME_STONE_UPDATE_GAME",
                                  "NO_WIFI",
                                  "GAME_SERVER_UPDATING",
                                  "FINISN",
                                  "FAILED_ON_SAVE",
                                  "FAILED_ON_UNZIP",
                                  "RESTART_DEL_OLD_FILE",
                                  "RESTART_VERSIONUP_COMPLETE",
                                  "DOWN_BUNDLE_RETRY",
                                  "DOWN_BUNDLE_UPDATING",
                                  "DOWN_BUNDLE_FINISH",
                                  "UNZIP_BUNDLE_FINISH",
                                  "RELEASE_RES"};
    auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

} // namespace

VersionManager& VersionManager::Instance() {
    if (!slot()) {
        slot().reset(new VersionManager());
    }
    return *slot();
}

bool VersionManager::hasInstance() {
    return slot() != nullptr;
}

void VersionManager::resetInstance() {
    slot().reset();
    updateContainDll = false;
    releaseBundlFlag = false;
}

VersionManager::VersionManager() {
    mSkipDownloadBundle = setting(AppConfig::CONFIG_OF_SKIP_DOWNLOAD_BUNDLE) == "1";
}

bool VersionManager::isInstance(const VersionManager* vm) {
    return slot().get() == vm;
}

void VersionManager::enter(VersionUpState s) {
    if (s != m_state) {
        LoggerHelper::InfoF("version check: {}", stateName(s));
        switch (s) {
        case VersionUpState::FAILED_ON_SAVE:
            RoadReport::stopped("the update", "the update could not be saved");
            break;
        case VersionUpState::FAILED_ON_UNZIP:
            RoadReport::stopped("the update", "the update could not be unpacked");
            break;
        case VersionUpState::FAILED:
            RoadReport::stopped("the update", m_failReason.empty() ? stateName(s) : m_failReason);
            break;
        case VersionUpState::DOWN_VER_FILE_ERR:
        case VersionUpState::DOWN_FILES_XML_ERR:
            RoadReport::stopped("the update", stateName(s));
            break;
        default:
            RoadReport::reached(fmt::format("at the update ({})", stateName(s)));
            break;
        }
    }
    m_state = s;
    m_trail.push_back(s);
}

std::string VersionManager::savePath(std::string_view rel) const {
    return FileUtils::getSaveFilePath() + std::string(rel);
}

std::optional<std::string> VersionManager::keyPath(std::string_view key) const {
    auto p = engine::resolveUnder(FileUtils::getSaveFilePath(), key);
    if (!p) {
        LoggerHelper::ErrorF("version check: manifest key refused, it leaves the save folder: {}", key);
        return std::nullopt;
    }
    return *p;
}

bool VersionManager::contentServerNamed(const std::string& what) {
    const std::string& cdn = GameLauncher::getCDNUrl();
    if (engine::text::isWebAddress(cdn)) {
        return true;
    }
    LoggerHelper::ErrorF("version check: {} must be fetched, but the configuration names no content server ({} is {})",
                         what, AppConfig::CONFIG_OF_DEFAULT_CDN_URL,
                         cdn.empty() ? "empty" : "not a web address: " + engine::redactUrl(cdn));
    m_failReason = fmt::format("the configuration names no content server ({})", AppConfig::CONFIG_OF_DEFAULT_CDN_URL);
    return false;
}

bool VersionManager::installedManifestExists() const {
    return exists(savePath(m_cfgFilesXmlPath));
}

void VersionManager::readPackage(const std::string& name, float limit, std::function<void(Bytes)> ok,
                                 std::function<void(const std::string&)> failed) {
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::ErrorF("version check: no web loader to read {}", name);
        failed("no web loader");
        return;
    }
    const uint64_t gen = m_generation;
    VersionManager* self = this;
    auto current = [self, gen] { return isInstance(self) && self->m_generation == gen; };
    loader->load(
        FileUtils::getAppFilePath(name),
        [current, ok](const std::shared_ptr<engine::WWW>& www) {
            Bytes body = www->bytes();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(www->url());
            }
            if (current()) {
                ok(std::move(body));
            }
        },
        [current, failed, name](const std::string& error) {
            if (current()) {
                LoggerHelper::WarningF("version check: {} cannot be read: {}", name,
                                       error.empty() ? "time-out" : error);
                failed(error.empty() ? "time-out" : error);
            }
        },
        limit);
}

ZipHelper::Check VersionManager::checkFor(const Version::FileXmlParser* manifest, uint64_t maxTotal) const {
    ZipHelper::Check check;
    check.record = [manifest](std::string_view rel) { return manifest ? manifest->getValue(rel) : nullptr; };
    check.maxTotalBytes = maxTotal;
    return check;
}

void VersionManager::loadInstalledRecord() {
    m_record.load(savePath(m_installedRecordPath), m_generation, m_manifestBeforeCheck);
}

void VersionManager::noteInstalled(const std::string& key, const std::string& tag) {
    loadInstalledRecord();
    m_record.note(key, keyPath(key), tag);
}

void VersionManager::saveInstalledRecord(bool complete) {
    m_record.save(savePath(m_installedRecordPath), m_generation, complete, m_newFileXmlParser.get());
}

VersionManager::OnDisk VersionManager::checkOnDisk(const std::string& key, const std::string& path,
                                                   const Version::VersionFile& vf) {
    loadInstalledRecord();
    return m_record.look(key, path, vf);
}

} // namespace kt
