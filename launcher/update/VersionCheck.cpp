// The version check, from the start to the ending: the build's target against the package's big
// version, the installed manifest kept in step with the packaged one, the full manifest read, the
// bundle folder checked (the first-run preparation when it does not stand, BundleInstall.cpp), then
// the small version and the files on disk compared, and the patch run (PatchRun.cpp) started
// where they differ.
#include "launcher/update/VersionManager.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "launcher/GameLauncher.h"
#include "launcher/update/UpdateSupport.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace kt {
namespace {

using update_support::alert;
using update_support::asText;
using update_support::exists;
using update_support::smallText;
using update_support::trimmed;

// A small version as the bundle folder's files hold it: printable, no spaces, not too long.
bool isVersionText(std::string_view v) {
    // Both bounds are needed whatever the sign of char: a byte above 0x7f is negative and fails
    // the first test, or large and fails the second.
    return !v.empty() && v.size() <= 128 && std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

// Two agreements are needed: the installed manifest must list the key with the target's version
// and size, and the disk must bear it out. Without an installed manifest no key is current. A
// missing file can still count as current, which the tests after the switch decide.
bool VersionManager::isCurrent(const std::string& key, const std::string& path, const Version::VersionFile& vf,
                               const Version::FileXmlParser* extra) {
    const Version::VersionFile* cur = m_curFileXmlParser ? m_curFileXmlParser->getValue(key) : nullptr;
    if (!cur || cur->version != vf.version || cur->size != vf.size) {
        return false;
    }
    switch (checkOnDisk(key, path, vf)) {
    case OnDisk::Matches:
        return true;
    case OnDisk::Differs:
        return false;
    case OnDisk::Missing:
        break;
    }
    // Asked only once the file is known to be missing, so a file that is there but differs is
    // fetched again even when `extra` lists it.
    if (extra && extra->getValue(key)) {
        return true;
    }
    // A file installed here that went missing comes again; one never installed here that is not a
    // priority one is fetched when it is first used. Without a record of what was installed, a
    // missing file may have been: it comes again, unless the package carries it as it is.
    if (m_record.lost() && !packagedAsListed(key, vf)) {
        return false;
    }
    return !m_record.has(key) && !vf.priority;
}

// Compares versions only. Without a packaged manifest the answer is false, so with a lost record
// every missing file is then fetched again.
bool VersionManager::packagedAsListed(const std::string& key, const Version::VersionFile& vf) const {
    const Version::VersionFile* packaged = m_internalFileXmlParser ? m_internalFileXmlParser->getValue(key) : nullptr;
    return packaged && packaged->version == vf.version;
}

// Counts the target manifest's keys that need fetching. Keys that keyPath refuses are left out, as
// buildList leaves them out too; counted here, they would start a patch run in every check. No
// `extra` list is used, so a missing file it would excuse still counts, and the patch run may then
// find nothing to do and end at once.
size_t VersionManager::staleEntries() {
    size_t stale = 0;
    if (!m_newFileXmlParser) {
        return stale;
    }
    for (const std::string& key : m_newFileXmlParser->keysInOrder()) {
        const Version::VersionFile* vf = m_newFileXmlParser->getValue(key);
        auto path = keyPath(key);
        if (vf && path && !isCurrent(key, *path, *vf, nullptr)) {
            ++stale;
        }
    }
    return stale;
}

// Tests the form of the text, not whether it equals the target: an old but well-formed version
// passes, and the small version comparison deals with it. False sends compareBundleVersion into
// the first-run preparation.
bool VersionManager::bundleVersionUsable() const {
    const std::string path = FileUtils::getBundleFilePath() + m_cfgBundleVerPath;
    if (!exists(path)) {
        return false;
    }
    std::optional<std::string> text = smallText(path);
    if (!text || !isVersionText(trimmed(*text))) {
        LoggerHelper::ErrorF("version check: {} holds no version; the first-run preparation runs again",
                             m_cfgBundleVerPath);
        return false;
    }
    return true;
}

// A. Start

void VersionManager::runVersionUp() {
    // Raised before anything else: callbacks of an earlier check carry the old number and are
    // dropped, and the installed record is read afresh because its last read belongs to another
    // generation.
    ++m_generation;
    // Taken now because the first-run preparation may write files.xml later in this same check.
    // loadInstalledRecord uses it to tell a new installation from one that has lost its record.
    m_manifestBeforeCheck = installedManifestExists();
    m_trail.clear();
    m_failReason.clear();
    m_fullReadAttempts = 0;
    if (!AppConfig::IS_NEED_UPDATE) {
        // With updates switched off an installed manifest is enough and is not compared with the
        // packaged one. On WebGL the packaged copy is written over it on each start.
        if (installedManifestExists() && engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer) {
            enter(VersionUpState::FINISN);
            return;
        }
        readPackage(
            m_cfgFilesXmlPath, PACKAGE_READ_SECONDS,
            [this](Bytes b) {
                enter(FileUtils::saveFile(savePath(m_cfgFilesXmlPath), b) ? VersionUpState::FINISN
                                                                          : VersionUpState::FAILED_ON_SAVE);
            },
            [](const std::string&) {
                if (GameLauncher* l = GameLauncher::Instance()) {
                    l->showAlert(
                        "files.xml not exist!!!", "quit", "quit", [] { engine::Application::Quit(); },
                        [] { engine::Application::Quit(); });
                }
            });
        return;
    }
    runDownLoadVersion();
}

// B. Descriptor

void VersionManager::runDownLoadVersion() {
    enter(VersionUpState::DOWN_VER_FILE_FINSIH);
    VerionInfo target;
    if (!target.parseVersionContent(targetDescriptor)) {
        LoggerHelper::Error("version check: the build's version descriptor does not parse");
        enter(VersionUpState::DOWN_VER_FILE_ERR);
        return;
    }
    // The descriptor holds no sizes and a new VerionInfo starts at 0, so the sizes known so far
    // are carried over before the assignment replaces the object.
    target.setBundleSize(m_newVersion.bundleSize());
    target.setBundleDownloadSize(m_newVersion.bundleDownloadSize());
    m_newVersion = target;
    readPackage(
        m_cfgVersionPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
            // The comparison is exact, so a line end must go: "1.2.0\n" orders after "1.2.0" and
            // would make the package look newer than the target.
            m_currentVersion.setBigVersion(trimmed(asText(b)));
            if (GameLauncher* l = GameLauncher::Instance()) {
                l->setVersion(m_currentVersion.bigVersion());
            }
            compareBigVersionFile();
        },
        // Without the package's version there is nothing to compare; the window retries later.
        [this](const std::string&) { enter(VersionUpState::DOWN_VER_FILE_ERR); });
}

// C. Big version

void VersionManager::compareBigVersionFile() {
    LoggerHelper::InfoF("server version - bigVersion:{}, smallVersin:{}, downloadUrl:{},bundlever:{}",
                        m_newVersion.bigVersion(), m_newVersion.smallVersion(),
                        engine::redactUrl(m_newVersion.newPacketUrl()), m_newVersion.bundleVersion());
    LoggerHelper::InfoF("local bigVersion:{}", m_currentVersion.bigVersion());
    // Text order decides: target "1.3.0" against package "1.2.0" gives 1 and asks for a new
    // package, while target "1.10.0" against "1.9.0" gives -1, since '1' orders before '9'.
    const int c = VerionInfo::compareVersion(m_newVersion.bigVersion(), m_currentVersion.bigVersion());
    if (c > 0) {
        enter(VersionUpState::ENTER_GAME_STONE_UPDATE_GAME);
    } else if (c < 0) {
        enter(VersionUpState::GAME_SERVER_UPDATING);
    } else {
        compareInternalBundleVersion();
    }
}

// D. Packaged manifest

void VersionManager::compareInternalBundleVersion() {
    // With nothing installed there is nothing to keep in step. compareBundleVersion finds the
    // manifest missing as well and starts the first-run preparation, which reads the packaged
    // manifest itself.
    if (!installedManifestExists()) {
        tryDownloadSmallVersion(false);
        return;
    }
    auto installed = std::make_unique<Version::FileXmlParser>();
    if (Status s = installed->parseFileAt(savePath(m_cfgFilesXmlPath)); !s) {
        // Taken as no installed manifest: the patch run then fetches what it needs anew.
        LoggerHelper::ErrorF("version check: the installed files.xml does not parse ({}); it is not used",
                             s.error().message);
        tryDownloadSmallVersion(false);
        return;
    }
    // Set before the read starts, because the callback compares the packaged version with this
    // object.
    m_curFileXmlParser = std::move(installed);
    readPackage(
        m_cfgFilesXmlPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
            auto packaged = std::make_unique<Version::FileXmlParser>();
            if (Status s = packaged->parseFile(b); !s) {
                LoggerHelper::ErrorF("version check: the packaged files.xml does not parse: {}", s.error().message);
                tryDownloadSmallVersion(false);
                return;
            }
            // Only a strictly older installation is touched. Installed "1.0.3" against packaged
            // "1.0.5" drops the save folder's copies of the packaged keys and merges the entries;
            // an equal or newer one keeps its files and its manifest.
            if (VerionInfo::compareVersion(m_curFileXmlParser->smallVersion(), packaged->smallVersion()) < 0) {
                for (const std::string& key : packaged->keysInOrder()) {
                    // files.xml is read again below as one side of the merge, so it must not be
                    // deleted with the rest.
                    if (key == m_cfgFilesXmlPath) {
                        continue;
                    }
                    if (auto p = keyPath(key); p && exists(*p)) {
                        FileUtils::delFile(*p);
                    }
                }
                Bytes installedBytes = engine::readWholeFile(savePath(m_cfgFilesXmlPath)).valueOr(Bytes());
                Expected<std::string> merged =
                    Version::FileXmlParser::mergeXml(asText(b), asText(installedBytes), false);
                if (!merged || !FileUtils::saveFile(savePath(m_cfgFilesXmlPath), *merged)) {
                    LoggerHelper::Error("version check: the packaged entries could not be merged into files.xml");
                }
            }
            // Kept beyond this step: packagedAsListed looks files up in it and calcBundleSize
            // subtracts its totals. The move comes last because the comparison and the loop above
            // still read it.
            m_internalFileXmlParser = std::move(packaged);
            engine::PlayerPrefs::SetString(RELEASE_KEY, "1");
            engine::PlayerPrefs::Save();
            tryDownloadSmallVersion(false);
        },
        [this](const std::string&) { tryDownloadSmallVersion(false); });
}

// E. Full manifest

void VersionManager::tryDownloadSmallVersion(bool retry) {
    // A failed read and a manifest that does not parse both end in onFullManifestFailed, so they
    // share one count of tries.
    enter(retry ? VersionUpState::DOWN_FILES_XML_RETRY : VersionUpState::DOWN_FILES_XML);
    readPackage(
        m_cfgFullFilesXmlPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
            auto full = std::make_unique<Version::FileXmlParser>();
            if (Status s = full->parseFile(b); !s) {
                LoggerHelper::ErrorF("version check: files_full.xml does not parse: {}", s.error().message);
                onFullManifestFailed();
                return;
            }
            m_newFileXmlParser = std::move(full);
            // The text is kept as it came, because versionUpFinish writes exactly this as the new
            // files.xml once the files are in.
            m_newSmallVersionData.assign(asText(b));
            enter(VersionUpState::DOWN_FILES_XML_FINISH);
        },
        [this](const std::string&) { onFullManifestFailed(); });
}

void VersionManager::onFullManifestFailed() {
    enter(VersionUpState::DOWN_FILES_XML_ERR);
    // A package file that cannot be read will not come back by itself: after a few tries the
    // player decides.
    if (++m_fullReadAttempts < MAX_ATTEMPTS) {
        tryDownloadSmallVersion(true);
        return;
    }
    alert(
        "VERSION_MSG_FAILD_TIPS",
        [] {
            VersionManager& vm = VersionManager::Instance();
            // Set back to 0 so that the player's answer buys a full round of tries and not just
            // one more.
            vm.m_fullReadAttempts = 0;
            vm.tryDownloadSmallVersion(true);
        },
        [] { engine::Application::Quit(); });
}

// F. Bundle check

void VersionManager::compareLocalVersion() {
    // Cleared at the start so that it speaks of this check only: versionUpFinish asks for no
    // restart after a first-run preparation.
    releaseBundlFlag = false;
    compareBundleVersion();
}

void VersionManager::compareBundleVersion() {
    // Both must stand. A manifest without a usable bundle version means the preparation did not
    // reach its end, since the version file is written after the manifest.
    if (installedManifestExists() && bundleVersionUsable()) {
        compareSmallVersion();
        return;
    }
    releaseBundlFlag = true;
    releaseResToSdCard();
}

// G. Small version

void VersionManager::compareSmallVersion() {
    // Read (or, on a first run, started) before anything is installed or looked at.
    loadInstalledRecord();
    // "0" orders before a version such as "1.0.2", so an installation with no usable manifest goes
    // to the patch run.
    std::string installedSmall = "0";
    // files.xml may have been merged or written since compareInternalBundleVersion parsed it, so
    // the old object is dropped and the file is read again.
    m_curFileXmlParser.reset();
    if (installedManifestExists()) {
        auto installed = std::make_unique<Version::FileXmlParser>();
        if (Status s = installed->parseFileAt(savePath(m_cfgFilesXmlPath)); s) {
            installedSmall = installed->smallVersion();
            m_curFileXmlParser = std::move(installed);
        } else {
            LoggerHelper::ErrorF("version check: the installed files.xml does not parse ({}); everything is fetched",
                                 s.error().message);
        }
    }
    const int c = VerionInfo::compareVersion(installedSmall, m_newVersion.smallVersion());
    LoggerHelper::InfoF("version check: installed small version {}, target {}", installedSmall,
                        m_newVersion.smallVersion());
    // An installation ahead of the target is not taken back: the check ends without play and
    // changes no resource file.
    if (c > 0) {
        versionUpFinish(false, false, VersionUpState::GAME_SERVER_UPDATING);
    } else if (c < 0) {
        // The files are looked at only when the versions are equal, because staleEntries may have
        // to digest them. With an older version buildList looks at them anyway.
        runSmallVersionUpdate();
    } else if (const size_t stale = staleEntries(); stale > 0) {
        // The manifest is current but the files are not all what it says: fetch those again.
        LoggerHelper::WarningF("version check: {} installed file(s) missing or changed; they are fetched again", stale);
        runSmallVersionUpdate();
    } else {
        versionUpFinish(true, false, VersionUpState::FINISN);
    }
}

// H. Ending

void VersionManager::onVersionUpFailOp(bool isUpdate, VersionUpState state) {
    // With `isUpdate` true the ending writes the journal of finished files, so the next run need
    // not fetch them again; with false the journal is left as it is.
    versionUpFinish(false, isUpdate, state);
}

void VersionManager::versionUpFinish(bool canPlay, bool isUpdate, VersionUpState state) {
    // The record is read in every check that ends, so that one is written wherever an installed
    // manifest stands.
    loadInstalledRecord();
    saveInstalledRecord(canPlay);
    VersionUpState end = canPlay ? VersionUpState::FINISN : state;
    if (canPlay && isUpdate) {
        // The manifest goes in after the files. If the run is cut short before this, the old
        // files.xml still names the old version, and the next check patches again.
        if (!FileUtils::saveFile(savePath(m_cfgFilesXmlPath), m_newSmallVersionData)) {
            LoggerHelper::Error("version check: the new files.xml could not be written; the update is not complete");
            canPlay = false;
            end = VersionUpState::FAILED_ON_SAVE;
        } else {
            // The journal may go only now: had the save failed, it would still be what tells the
            // next run which files are in.
            clearFinishedDump();
            clean_files();
            // This ending returns before the lists are emptied. After a first-run preparation the
            // flag is set, and the check ends as an ordinary finish.
            if (updateContainDll && !releaseBundlFlag) {
                enter(VersionUpState::RESTART_VERSIONUP_COMPLETE);
                return;
            }
        }
    }
    // Also reached when the manifest could not be saved, since `canPlay` was turned off above.
    if (!canPlay && isUpdate) {
        dumpFinishedFile();
    }
    m_newSmallVersionData.clear();
    m_waitLoadJobs.clear();
    m_loadingJobs.clear();
    m_unzipJobs.clear();
    m_finishedJobs.clear();
    m_JobsDict = {};
    enter(end);
}

bool VersionManager::clean_files() {
    // Without the target manifest every file would look unlisted and be deleted.
    if (!m_newFileXmlParser) {
        return false;
    }
    const fs::path root(FileUtils::getSaveFilePath());
    // Paths are collected first and deleted after the walk, because it is unspecified whether a
    // running directory iterator sees such changes.
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // is_regular_file follows links, so a link to a file needs the second test to be left
        // alone.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        auto endsWith = [&name](std::string_view suffix) {
            return name.size() >= suffix.size() &&
                   name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        };
        // files.xml itself lies in this folder, so these two endings are kept whether or not the
        // manifest lists them.
        if (endsWith(".xml") || endsWith(".txt")) {
            continue;
        }
        // The generic form has forward slashes on every platform, which a key such as "ui/a.png"
        // needs to match.
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (!m_newFileXmlParser->getValue(rel)) {
            doomed.push_back(it->path());
        }
    }
    for (const fs::path& p : doomed) {
        FileUtils::delFile(p.string());
    }
    return true;
}

void VersionManager::downloadNewPacket(std::function<void()> notOpened) {
    // The callback is moved into the closure, so it does not depend on this call still running
    // when the answer comes. It may be empty, and it is called only when the store page did not
    // open.
    UtilsGame::openMarket(m_newVersion.newPacketUrl(), [notOpened = std::move(notOpened)](bool opened) {
        if (opened) {
            return;
        }
        LoggerHelper::Error("version check: the store page of the new package did not open; the player is asked "
                            "again");
        if (notOpened) {
            notOpened();
        }
    });
}

} // namespace kt
