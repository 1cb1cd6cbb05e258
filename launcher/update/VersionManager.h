#pragma once
// The resource version check and its update, run under the update window at every start and at
// every game restart: the big version against the build's target, the installed manifest kept in
// step with the packaged one, the first-run preparation (full manifest, bundle archive, or a
// complete package), and the patch run that fetches each changed file from the content server as a
// zip archive, unpacks it a step per frame and journals it.
//
// Every key of a manifest is resolved under the save folder before it touches the disk (a key that
// leaves it is refused), every unpacked file is checked against its manifest record before it
// counts, and the installed manifest, the journal and the version files are written whole or not
// at all; a commit that cannot write them is a failure. A file whose name ends in ".dll" is data
// like any other: nothing downloaded is ever run.
//
// An installed manifest is only a claim: every check compares the files it lists with the disk
// (the size of each, and the digest of each that changed since the record of installed files saw
// it) and fetches again what was installed and is gone or differs. A version file or manifest copy
// that does not read is logged and taken as missing, so the preparation writes it again.
//
// Each of the three has its file: VersionCheck.cpp (from the start to the ending), PatchRun.cpp and
// BundleInstall.cpp; VersionManager.cpp holds what they share. A file of the patch run is a
// FileDownloadJob; the record of installed files is an InstalledRecord.
#include "core/OrderedMap.h"
#include "core/assets/FileXmlParser.h"
#include "launcher/update/FileDownloadJob.h"
#include "launcher/update/InstalledRecord.h"
#include "launcher/update/VerionInfo.h"
#include "launcher/update/ZipHelper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class WWWLoader;

enum class VersionUpState : int32_t {
    WAIT = 0,
    DOWN_VER_FILE = 1,
    DOWN_VER_FILE_FINSIH = 2,
    DOWN_VER_FILE_RETRY = 3,
    DOWN_VER_FILE_ERR = 4,
    FAILED = 5,
    UPDATING = 6,
    VER_FILE_LOST = 7,
    DOWN_FILES_XML = 8,
    DOWN_FILES_XML_FINISH = 9,
    DOWN_FILES_XML_RETRY = 10,
    DOWN_FILES_XML_ERR = 11,
    ENTER_GAME_STONE_UPDATE_GAME = 12,
    NO_WIFI = 13,
    GAME_SERVER_UPDATING = 14,
    FINISN = 15,
    FAILED_ON_SAVE = 16,
    FAILED_ON_UNZIP = 17,
    RESTART_DEL_OLD_FILE = 18,
    RESTART_VERSIONUP_COMPLETE = 19,
    DOWN_BUNDLE_RETRY = 20,
    DOWN_BUNDLE_UPDATING = 21,
    DOWN_BUNDLE_FINISH = 22,
    UNZIP_BUNDLE_FINISH = 23,
    RELEASE_RES = 24,
};

class VersionManager {
public:
    static constexpr int MAX_WORK_JOB_NUM = 1;
    // A failing patch download is tried this often (with pauses doubling from the first) before the
    // player is asked whether to retry.
    static constexpr int MAX_ATTEMPTS = 4;
    static constexpr double FIRST_BACKOFF_SECONDS = 1.0;
    static constexpr float MAX_BACKOFF_SECONDS = 60.0f;
    static constexpr float PACKAGE_READ_SECONDS = 10.0f;
    static constexpr const char* m_cfgVersionPath = "version.txt";
    static constexpr const char* m_cfgFilesXmlPath = "files.xml";
    static constexpr const char* m_cfgFullFilesXmlPath = "files_full.xml";
    static constexpr const char* m_cfgBundleVerPath = "bundle_version.txt";
    static constexpr const char* m_cfgInternalFilesXmlPath = "internal_files.xml";
    static constexpr const char* m_cfgInternalBundleVerPath = "internal_bundle_version.txt";
    static constexpr const char* m_journalPath = "update.tmp";
    // What the update installed and checked (see InstalledRecord).
    static constexpr const char* m_installedRecordPath = InstalledRecord::FileName;
    static constexpr const char* RELEASE_KEY = "bundle_release_key_0001";
    // The build's target, in the version content form.
    static inline std::string targetDescriptor =
        "big_version=2.0.0.1;small_version=1596183335;download_url=market://details?id=com.ketravo.game;";

    static VersionManager& Instance();
    static bool hasInstance();
    // A fresh manager (tests, and nothing else).
    static void resetInstance();

    VersionUpState state() const { return m_state; }
    void setState(VersionUpState s) { m_state = s; }
    // Every state the manager entered since the last runVersionUp, in order (the log and tests).
    const std::vector<VersionUpState>& stateTrail() const { return m_trail; }

    void runVersionUp();
    void runDownLoadVersion();
    void compareLocalVersion();
    // Opens the store page of the new package; `notOpened` runs when no page opened, so the player
    // is asked again instead of being left with nothing.
    void downloadNewPacket(std::function<void()> notOpened = {});
    std::string getNewSmallVersionStr() const { return m_newVersion.smallVersion(); }
    void versionUpFinish(bool canPlay, bool isUpdate, VersionUpState state);
    void onVersionUpFailOp(bool isUpdate, VersionUpState state);

    // Patch run.
    void runSmallVersionUpdate();
    void doSmallVersionUpdate();
    void onUpdating();
    uint64_t getSize() const;
    float getProcess();
    bool isUnziping() const { return !m_unzipJobs.empty(); }
    uint64_t totalSize() const { return m_totalSize; }
    uint64_t loadedSize() const { return m_loadedSize; }
    void dumpFinishedFile();
    void clearFinishedDump();
    std::map<std::string, std::string> loadFinishedFromDump() const;
    // The journal's text read: one "key|version" a line, both trimmed; a line without exactly one
    // "|" is skipped, and of two lines for a key the first counts.
    static std::map<std::string, std::string> readJournal(std::string_view text);

    // A file the update installed or checked, as it was on disk then.
    using InstalledFile = InstalledRecord::File;
    // The installed-file record's text read; `badLines` counts the lines that are not a record
    // (they are skipped, so the files they name are checked in full).
    static std::map<std::string, InstalledFile> readInstalledRecord(std::string_view text, size_t* badLines = nullptr) {
        return InstalledRecord::read(text, badLines);
    }

    // First-run preparation.
    void releaseResToSdCard();
    void checkDownLoadBundle();
    void startDowloadBundle(bool retry);
    void downloadBundleUpdate();
    void procBundleFile();
    void unZipBundleFile();
    std::optional<std::string> TryGetBundleZipFile(const std::string& name) const;

    static inline bool updateContainDll = false;
    static inline bool releaseBundlFlag = false;
    bool mSkipDownloadBundle = false;

    const VerionInfo& currentVersion() const { return m_currentVersion; }
    const VerionInfo& newVersion() const { return m_newVersion; }
    size_t jobCount() const { return m_JobsDict.size(); }
    size_t finishedCount() const { return m_finishedJobs.size(); }

private:
    VersionManager();
    using Bytes = std::vector<uint8_t>;
    using OnDisk = InstalledRecord::OnDisk;

    // Shared by the three (VersionManager.cpp).
    void enter(VersionUpState s);
    // Whether `vm` is the manager of now (a reset in the tests makes a new one).
    static bool isInstance(const VersionManager* vm);
    // Reads a package file through the loader; nothing runs once a newer check has started.
    void readPackage(const std::string& name, float limit, std::function<void(Bytes)> ok,
                     std::function<void(const std::string&)> failed);
    std::string savePath(std::string_view rel) const;
    std::optional<std::string> keyPath(std::string_view key) const;
    // Whether the configuration names a content server to fetch `what` from; logged, and the
    // reason of the failure set, when it does not.
    bool contentServerNamed(const std::string& what);
    bool installedManifestExists() const;
    ZipHelper::Check checkFor(const Version::FileXmlParser* manifest, uint64_t maxTotal) const;
    // The record of installed files, read once a check.
    void loadInstalledRecord();
    void noteInstalled(const std::string& key, const std::string& tag);
    // `complete`: the check ended with everything the manifest needs in the save folder.
    void saveInstalledRecord(bool complete);
    OnDisk checkOnDisk(const std::string& key, const std::string& path, const Version::VersionFile& vf);

    // The version check (VersionCheck.cpp).
    void compareBigVersionFile();
    void compareInternalBundleVersion();
    void tryDownloadSmallVersion(bool retry);
    void onFullManifestFailed();
    void compareBundleVersion();
    void compareSmallVersion();
    // Whether an entry the installed manifest already has in this version needs no download.
    bool isCurrent(const std::string& key, const std::string& path, const Version::VersionFile& vf,
                   const Version::FileXmlParser* extra);
    size_t staleEntries();
    // The package carries the entry in this version (it is read from there, not the save folder).
    bool packagedAsListed(const std::string& key, const Version::VersionFile& vf) const;
    // The bundle folder's version file, checked before it counts; a damaged one is logged and
    // taken as missing.
    bool bundleVersionUsable() const;
    bool clean_files();

    // The patch run (PatchRun.cpp).
    void buildList(const Version::FileXmlParser* extra);
    // Starts a file's tries (its first download now); after the last failed one the player is asked.
    void beginJobTries(const std::string& path);
    void startJob(const std::string& path);
    void askToRetryJob(const std::string& path);
    std::string jobUrl(const std::string& path) const;
    void onFileDownloadFinish(FileDownloadJob& job);
    void onFileDownloadFailed(FileDownloadJob& job, const std::string& error);
    void retryJob(FileDownloadJob& job, const std::string& why);

    // The first-run bundle install (BundleInstall.cpp).
    void SkipDownLoadBundle();
    void tryDownLoadBundle();
    void calcBundleSize();
    bool writeBundleVerFile();
    bool writeInternalBundleVerFile();
    // The packaged manifest's copy and its version file, checked before they count; a damaged one
    // is logged and taken as missing.
    bool internalCopiesUsable() const;

    VerionInfo m_currentVersion;
    VerionInfo m_newVersion;
    VersionUpState m_state = VersionUpState::WAIT;
    std::vector<VersionUpState> m_trail;
    std::unique_ptr<Version::FileXmlParser> m_curFileXmlParser;
    std::unique_ptr<Version::FileXmlParser> m_newFileXmlParser;
    std::unique_ptr<Version::FileXmlParser> m_internalFileXmlParser;
    std::string m_newSmallVersionData;
    uint64_t m_totalSize = 0;
    uint64_t m_loadedSize = 0;
    uint64_t m_saveSpaceSize = 0;
    int32_t m_totalJobCount = 0;
    OrderedMap<std::string, std::shared_ptr<FileDownloadJob>> m_JobsDict;
    std::vector<std::string> m_waitLoadJobs;
    std::vector<std::string> m_loadingJobs;
    std::vector<std::string> m_unzipJobs;
    std::vector<std::string> m_finishedJobs;
    std::unique_ptr<ZipHelper> m_zipHelper;
    std::unique_ptr<Version::FileXmlParser> m_bundleManifest;
    std::string m_bundleZipPath;
    int m_fullReadAttempts = 0;
    uint64_t m_generation = 0;
    InstalledRecord m_record;
    // An installed manifest stood when this check began.
    bool m_manifestBeforeCheck = false;
    std::string m_failReason; // said for FAILED, when there is more to say
};

} // namespace kt
