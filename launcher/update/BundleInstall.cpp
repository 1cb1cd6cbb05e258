// The first-run preparation: the packaged manifest copied to the save folder, then the resource
// bundle archive (found in the application's folder or downloaded), unpacked a step per frame
// against the manifest it carries and merged with the packaged entries; or, where the
// configuration says so, the package taken as complete, or the bundle skipped and the full
// manifest taken as installed over the packaged entries.
#include "launcher/update/VersionManager.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "launcher/GameLauncher.h"
#include "launcher/LauncherSetting.h"
#include "launcher/update/BundleDownloader.h"
#include "launcher/update/UpdateSupport.h"
#include "platform/AnalyticsEvents.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace kt {
namespace {

using launch_config::detail::setting;
using update_support::alert;
using update_support::exists;
using update_support::setBar;
using update_support::smallText;
using update_support::trimmed;

} // namespace

// A packaged manifest that cannot be read or parsed does not stop the run: both paths go on to
// checkDownLoadBundle without packaged entries, so the sizes are counted for the full bundle. A
// failed write, in contrast, ends in FAILED_ON_SAVE.
void VersionManager::releaseResToSdCard() {
    readPackage(
        m_cfgFilesXmlPath, 1000.0f,
        [this](Bytes b) {
            auto packaged = std::make_unique<Version::FileXmlParser>();
            if (Status s = packaged->parseFile(b); !s) {
                LoggerHelper::ErrorF("version check: the packaged files.xml does not parse: {}", s.error().message);
                checkDownLoadBundle();
                return;
            }
            // Set before the checks below, because writeInternalBundleVerFile takes its version
            // from this parser and calcBundleSize subtracts its totals, also when the saved copies
            // are kept.
            m_internalFileXmlParser = std::move(packaged);
            if (internalCopiesUsable()) {
                checkDownLoadBundle();
                return;
            }
            // The manifest is saved ahead of its version file. If the run is cut between the two,
            // internalCopiesUsable finds the version file absent or different and both are written
            // again.
            if (!FileUtils::saveFile(savePath(m_cfgInternalFilesXmlPath), b)) {
                onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
                return;
            }
            if (setting(AppConfig::CONFIG_OF_FULL_RESOURCE) == "1") {
                // With a full package the packaged manifest doubles as the installed one. The
                // chain stops at the first write that fails, so the bundle version file is written
                // only after both others are in place.
                if (!FileUtils::saveFile(savePath(m_cfgFilesXmlPath), b) || !writeInternalBundleVerFile() ||
                    !writeBundleVerFile()) {
                    onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
                    return;
                }
                enter(VersionUpState::UNZIP_BUNDLE_FINISH);
                compareSmallVersion();
                return;
            }
            if (!writeInternalBundleVerFile()) {
                onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
                return;
            }
            checkDownLoadBundle();
        },
        [this](const std::string&) { checkDownLoadBundle(); });
}

void VersionManager::checkDownLoadBundle() {
    if (mSkipDownloadBundle) {
        SkipDownLoadBundle();
    } else {
        tryDownLoadBundle();
    }
}

void VersionManager::SkipDownLoadBundle() {
    const std::string installed = savePath(m_cfgFilesXmlPath);
    // The full manifest has to be on disk first, since mergeXml works on paths and gets this one
    // both as an input and as the place for the result.
    if (!FileUtils::saveFile(installed, m_newSmallVersionData)) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // Without usable packaged copies there is nothing to merge, and the full manifest stands
    // alone.
    if (internalCopiesUsable()) {
        if (Status s =
                Version::FileXmlParser::mergeXml(installed, savePath(m_cfgInternalFilesXmlPath), installed, true);
            !s) {
            LoggerHelper::ErrorF("version check: the packaged entries could not be merged: {}", s.error().message);
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
            return;
        }
    }
    if (!writeBundleVerFile()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    enter(VersionUpState::UNZIP_BUNDLE_FINISH);
    compareSmallVersion();
}

void VersionManager::tryDownLoadBundle() {
    AppsFlyerUtils::log_download_bundle();
    // An archive already in the application's folder needs neither the size estimate nor the space
    // check for a download.
    if (TryGetBundleZipFile(m_newVersion.bundleVersion() + "_bundle.zip")) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
        return;
    }
    calcBundleSize();
    startDowloadBundle(false);
}

// What the package already holds need not be fetched or unpacked. With 500 MiB unpacked and 300
// MiB to download in the full manifest, and 120 and 80 MiB in the packaged one, 380 and 220 MiB
// remain. An absent parser counts as 0, and a negative difference becomes 0.
void VersionManager::calcBundleSize() {
    int64_t size = m_newFileXmlParser ? m_newFileXmlParser->fileSpaceUsageByte() : 0;
    int64_t download = m_newFileXmlParser ? m_newFileXmlParser->fileTotalByte() : 0;
    if (m_internalFileXmlParser) {
        size -= m_internalFileXmlParser->fileSpaceUsageByte();
        download -= m_internalFileXmlParser->fileTotalByte();
    }
    m_newVersion.setBundleSize(std::max<int64_t>(0, size));
    m_newVersion.setBundleDownloadSize(std::max<int64_t>(0, download));
}

// Tests presence only. Whether the archive is whole shows when procBundleFile opens it.
std::optional<std::string> VersionManager::TryGetBundleZipFile(const std::string& name) const {
    // Only the application's own folder: an archive lying in shared storage could be anyone's.
    const std::string p = FileUtils::getBundleFilePath() + name;
    return exists(p) ? std::optional<std::string>(p) : std::nullopt;
}

// `retry` is handed to BundleDownloader::Init as its `skip` argument: false on the first attempt,
// true from the retry button of procBundleFile.
void VersionManager::startDowloadBundle(bool retry) {
    const std::string name = m_newVersion.bundleVersion() + "_bundle.zip";
    std::error_code ec;
    fs::create_directories(FileUtils::getBundleFilePath(), ec);
    fs::create_directories(FileUtils::getSaveFilePath(), ec);
    Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
    LoggerHelper::InfoF("startDowloadBundle check space :{} bundlesize:{} download size :{}", free ? *free : -1,
                        m_newVersion.bundleSize(), m_newVersion.bundleDownloadSize());
    // Archive and unpacked files lie on the disk together until unpacking ends, so both sizes are
    // needed: 380 + 220 = 600 MiB in the example of calcBundleSize. When the free space cannot be
    // read, the check is passed over and the log shows -1.
    if (free && *free < m_newVersion.bundleSize() + m_newVersion.bundleDownloadSize()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // Looked up again because the retry button calls this method directly, without going through
    // tryDownLoadBundle.
    if (TryGetBundleZipFile(name)) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
        return;
    }
    if (!contentServerNamed("the resource bundle " + name)) {
        onVersionUpFailOp(false, VersionUpState::FAILED);
        return;
    }
    // The bundle version is both the folder and the start of the file name: version 1.2 gives
    // "<cdn>/1.2/1.2_bundle.zip".
    const std::string url = GameLauncher::getCDNUrl() + "/" + m_newVersion.bundleVersion() + "/" + name;
    setBar(0);
    // The downloader keeps its state in statics, so Init must set them up before
    // downloadBundleUpdate takes its first step.
    BundleDownloader::Init(url, FileUtils::getBundleFilePath(), name, m_newVersion.bundleDownloadSize(), retry);
    enter(VersionUpState::DOWN_BUNDLE_UPDATING);
}

void VersionManager::downloadBundleUpdate() {
    BundleDownloader::DownLoadLoop();
    // True only for ESuccess; EComplete is not enough to leave the downloading state.
    if (BundleDownloader::isComplete()) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
    }
}

void VersionManager::procBundleFile() {
    AppsFlyerUtils::log_download_complete();
    std::error_code ec;
    fs::create_directories(FileUtils::getSaveFilePath(), ec);
    Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
    // The archive already takes its space by now, so only the unpacked size is asked for, unlike
    // in startDowloadBundle.
    if (free && *free < m_newVersion.bundleSize()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // Drops the helper of an earlier attempt, so that unZipBundleFile cannot go on with an archive
    // that was opened before.
    m_zipHelper.reset();
    const std::string name = m_newVersion.bundleVersion() + "_bundle.zip";
    std::optional<std::string> found = TryGetBundleZipFile(name);
    bool opened = false;
    if (found) {
        m_bundleZipPath = *found;
        // The archive's own manifest says what each of its files must be.
        m_bundleManifest = std::make_unique<Version::FileXmlParser>();
        Expected<std::vector<uint8_t>> inner = ZipHelper::readEntry(*found, m_cfgFilesXmlPath, uint64_t(64) << 20);
        if (inner && m_bundleManifest->parseFile(*inner)) {
            auto helper = std::make_unique<ZipHelper>();
            // The byte budget is the sum of the listed files plus files.xml itself, which may be
            // missing from its own list: 400 MiB listed and a 2 MiB manifest allow 402 MiB. For
            // the same reason that one path is the only unlisted entry let through, up to its own
            // size.
            ZipHelper::Check check =
                checkFor(m_bundleManifest.get(), uint64_t(m_bundleManifest->fileSpaceUsageByte()) + inner->size());
            check.allowUnlisted = [](std::string_view rel) { return rel == m_cfgFilesXmlPath; };
            check.maxUnlistedBytes = inner->size();
            opened = helper->init(FileUtils::getSaveFilePath(), *found, std::move(check));
            // The member is set only after a successful init, so a non-null m_zipHelper means an
            // archive ready to unpack.
            if (opened) {
                m_zipHelper = std::move(helper);
            }
        } else {
            LoggerHelper::ErrorF("version check: the bundle archive has no readable files.xml: {}",
                                 inner ? "it does not parse" : inner.error().message);
        }
        if (!opened) {
            // Shown to be damaged: a new download replaces it.
            FileUtils::delFile(*found);
        }
    }
    if (!opened) {
        // The buttons act later, so the run waits in DOWN_BUNDLE_RETRY until the player downloads
        // again or quits. This also covers an archive that was not found at all.
        alert(
            "VERSION_MSG_FAILD_TIPS", [] { VersionManager::Instance().startDowloadBundle(true); },
            [] { engine::Application::Quit(); });
        enter(VersionUpState::DOWN_BUNDLE_RETRY);
    }
}

void VersionManager::unZipBundleFile() {
    if (!m_zipHelper) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    AppsFlyerUtils::log_unzip_bundle_start();
    // An error means failure, false means more steps are to come, and true means the whole archive
    // is unpacked.
    Expected<bool> step = m_zipHelper->DecompressLoop();
    if (step && !*step) {
        // Unpacking fills the last fifth of the bar: half unpacked shows 0.8 + 0.2 × 0.5 = 0.9.
        setBar(0.8f + 0.2f * m_zipHelper->getProcess());
        return;
    }
    Status after;
    if (step) {
        AppsFlyerUtils::log_unzip_bundle_end();
        const std::string installed = savePath(m_cfgFilesXmlPath);
        // The merge waits for the last step because the archive brings the files.xml it works on.
        // Without packaged copies `after` keeps its default, which counts as success.
        if (internalCopiesUsable()) {
            after = Version::FileXmlParser::mergeXml(installed, savePath(m_cfgInternalFilesXmlPath), installed, false);
        }
        for (const std::string& rel : m_zipHelper->installed()) {
            // Entries the manifest does not list, such as files.xml, have no version to note and
            // are passed over.
            if (const Version::VersionFile* vf = m_bundleManifest ? m_bundleManifest->getValue(rel) : nullptr) {
                noteInstalled(rel, vf->version);
            }
        }
        // Written only after a good merge, so the version file never vouches for a manifest that
        // lacks the packaged entries.
        if (after && !writeBundleVerFile()) {
            after = fail(ErrorKind::Io, "bundle_version.txt could not be written");
        }
        if (after) {
            // The helper is released before the archive it reads is deleted.
            m_zipHelper.reset();
            FileUtils::delFile(m_bundleZipPath);
            enter(VersionUpState::UNZIP_BUNDLE_FINISH);
            compareSmallVersion();
            return;
        }
    }
    // Counts only a failed unpacking step that was not an Io error. After a failed merge or
    // version file the archive stays, and the retry unpacks it again without a download.
    const bool archiveFault = !step && step.error().kind != ErrorKind::Io;
    LoggerHelper::ErrorF("version check: the bundle could not be installed: {}",
                         step ? after.error().message : step.error().message);
    m_zipHelper->uninit();
    m_zipHelper.reset();
    // Retrying returns to the state of a finished download. If the archive was deleted below,
    // procBundleFile finds none and offers a new download.
    alert(
        "VERSION_MSG_UNZIP_FAILD_TIPS", [] { VersionManager::Instance().enter(VersionUpState::DOWN_BUNDLE_FINISH); },
        [] { engine::Application::Quit(); });
    if (archiveFault) {
        // Only an archive shown to be bad is thrown away; after a disk error the download is kept.
        FileUtils::delFile(m_bundleZipPath);
    }
    enter(VersionUpState::DOWN_BUNDLE_RETRY);
}

// The file holds the small version, not the bundle version that names the archive. The result
// speaks for the file alone, not for the stored preference.
bool VersionManager::writeBundleVerFile() {
    engine::PlayerPrefs::SetString(RELEASE_KEY, "001");
    engine::PlayerPrefs::Save();
    return FileUtils::saveFile(FileUtils::getBundleFilePath() + m_cfgBundleVerPath, m_newVersion.smallVersion());
}

bool VersionManager::writeInternalBundleVerFile() {
    return FileUtils::saveFile(FileUtils::getBundleFilePath() + m_cfgInternalBundleVerPath,
                               m_internalFileXmlParser ? m_internalFileXmlParser->smallVersion() : std::string());
}

// Decides whether the package copies are written again and whether the merges take place. Both
// files must exist, the manifest must parse, and the version text must match after trimming:
// "1.0.3" with a line break matches 1.0.3, while "1.0.2" does not.
bool VersionManager::internalCopiesUsable() const {
    const std::string manifest = savePath(m_cfgInternalFilesXmlPath);
    const std::string version = FileUtils::getBundleFilePath() + m_cfgInternalBundleVerPath;
    if (!exists(manifest) || !exists(version)) {
        return false;
    }
    Version::FileXmlParser copy;
    if (Status st = copy.parseFileAt(manifest); !st) {
        LoggerHelper::ErrorF("version check: {} does not parse ({}); it is written again from the package",
                             m_cfgInternalFilesXmlPath, st.error().message);
        return false;
    }
    // Both are written from the packaged manifest, so they name the same version.
    std::optional<std::string> text = smallText(version);
    if (!text || trimmed(*text) != copy.smallVersion()) {
        LoggerHelper::ErrorF("version check: {} does not hold the version of {}; both are written again from the "
                             "package",
                             m_cfgInternalBundleVerPath, m_cfgInternalFilesXmlPath);
        return false;
    }
    return true;
}

} // namespace kt
