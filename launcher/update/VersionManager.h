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
#include "core/OrderedMap.h"
#include "core/assets/FileXmlParser.h"
#include "launcher/update/VerionInfo.h"
#include "launcher/update/ZipHelper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

enum class LoadingState : int32_t {
    WAITLOAD = 0,
    LOADING = 1,
    WAITWRITE = 2,
    WRITING = 3,
    UNZIP = 4,
    FINISHED = 5,
    WRITE_ERROR = 6
};

class FileDownloadJob {
public:
    static constexpr float WaitingTime = 300.0f;
    FileDownloadJob(std::string path, uint64_t size, std::string vmd5, LoadingState state)
        : m_state(state), m_filePath(std::move(path)), m_size(size), m_vmd5(std::move(vmd5)) {}

    using Done = std::function<void(FileDownloadJob& job)>;
    using Failed = std::function<void(FileDownloadJob& job, const std::string& error)>;
    // Starts the download of `url`; `done` with the body held, or `failed` after an error or the
    // time limit.
    void run(const std::string& url, Done done, Failed failed);
    float getProcess();
    // Bytes in so far, read from the running request each time: the window asks for bytes, not
    // for the share.
    int32_t getDownloadSize() const;
    bool initZip(const std::string& zipPath, const std::string& target, ZipHelper::Check check);
    LoadingState unZipLoop();
    float getunZipProcess() const { return m_zipHelper ? 0.2f * m_zipHelper->getProcess() : 0.0f; }
    void destoryUnZip();
    void clear() {
        m_data.clear();
        m_data.shrink_to_fit();
    }
    // The last unpack failure came from the archive itself (not from the disk).
    bool lastFailureWasArchive() const { return m_archiveFault; }

    const std::string& vmd5() const { return m_vmd5; }
    const std::string& filePath() const { return m_filePath; }
    LoadingState state() const { return m_state; }
    void setState(LoadingState s) { m_state = s; }
    uint64_t size() const { return m_size; }
    int32_t downloadsize() const { return downLoadSize; }
    std::vector<uint8_t>& data() { return m_data; }
    int attempts = 0;          // downloads started and failed or refused
    double retryAtSeconds = 0; // real time before which a failed download is not started again

private:
    LoadingState m_state;
    std::string m_filePath;
    std::vector<uint8_t> m_data;
    uint64_t m_size;
    std::string m_vmd5;
    std::string url;
    std::string m_key;
    // Refreshed from the running request by every reader.
    mutable float lastProcess = 0.0f;
    int32_t downLoadSize = 0;
    void refreshProcess() const;
    std::unique_ptr<ZipHelper> m_zipHelper;
    bool m_archiveFault = false;
};

class VersionManager {
public:
    static constexpr int MAX_WORK_JOB_NUM = 1;
    // A failing patch download is tried this often (with pauses doubling from the first) before the
    // player is asked whether to retry.
    static constexpr int MAX_ATTEMPTS = 4;
    static constexpr double FIRST_BACKOFF_SECONDS = 1.0;
    static constexpr float PACKAGE_READ_SECONDS = 10.0f;
    static constexpr const char* m_cfgVersionPath = "version.txt";
    static constexpr const char* m_cfgFilesXmlPath = "files.xml";
    static constexpr const char* m_cfgFullFilesXmlPath = "files_full.xml";
    static constexpr const char* m_cfgBundleVerPath = "bundle_version.txt";
    static constexpr const char* m_cfgInternalFilesXmlPath = "internal_files.xml";
    static constexpr const char* m_cfgInternalBundleVerPath = "internal_bundle_version.txt";
    static constexpr const char* m_journalPath = "update.tmp";
    // What the update installed and checked: one "key<TAB>size<TAB>mtime<TAB>tag" a line, so that
    // a start hashes only the files that changed since.
    static constexpr const char* m_installedRecordPath = "installed_files.txt";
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
    void downloadBundleUpdate();
    void procBundleFile();
    void unZipBundleFile();
    void downloadNewPacket();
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
    struct InstalledFile {
        uint64_t size = 0;
        int64_t mtime = 0; // the file's modification time in the file clock's ticks
        std::string tag;
    };
    // The installed-file record's text read; `badLines` counts the lines that are not a record
    // (they are skipped, so the files they name are checked in full).
    static std::map<std::string, InstalledFile> readInstalledRecord(std::string_view text, size_t* badLines = nullptr);

    // First-run preparation.
    void releaseResToSdCard();
    void checkDownLoadBundle();
    void startDowloadBundle(bool retry);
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
    void enter(VersionUpState s);
    friend struct VersionManagerAccess;
    using Bytes = std::vector<uint8_t>;
    // Reads a package file through the loader; nothing runs once a newer check has started.
    void readPackage(const std::string& name, float limit, std::function<void(Bytes)> ok,
                     std::function<void(const std::string&)> failed);
    void compareBigVersionFile();
    void compareInternalBundleVersion();
    void tryDownloadSmallVersion(bool retry);
    void compareBundleVersion();
    void compareSmallVersion();
    void onFullManifestFailed();
    void buildList(const Version::FileXmlParser* extra);
    void startJob(const std::string& path);
    void onFileDownloadFinish(FileDownloadJob& job);
    void onFileDownloadFailed(FileDownloadJob& job, const std::string& error);
    void retryJob(FileDownloadJob& job, const std::string& why);
    void SkipDownLoadBundle();
    void tryDownLoadBundle();
    void calcBundleSize();
    bool writeBundleVerFile();
    bool writeInternalBundleVerFile();
    bool clean_files();
    ZipHelper::Check checkFor(const Version::FileXmlParser* manifest, uint64_t maxTotal) const;
    std::string savePath(std::string_view rel) const;
    std::optional<std::string> keyPath(std::string_view key) const;
    std::string jobUrl(const std::string& path) const;
    // Whether the configuration names a content server to fetch `what` from; logged, and the
    // reason of the failure set, when it does not.
    bool contentServerNamed(const std::string& what);
    bool installedManifestExists() const;
    // The save folder's copy of a manifest entry against its record.
    enum class OnDisk { Missing, Differs, Matches };
    OnDisk checkOnDisk(const std::string& key, const std::string& path, const Version::VersionFile& vf);
    OnDisk lookAt(const std::string& key, const std::string& path, const Version::VersionFile& vf);
    // Whether an entry the installed manifest already has in this version needs no download.
    bool isCurrent(const std::string& key, const std::string& path, const Version::VersionFile& vf,
                   const Version::FileXmlParser* extra);
    size_t staleEntries();
    // The package carries the entry in this version (it is read from there, not the save folder).
    bool packagedAsListed(const std::string& key, const Version::VersionFile& vf) const;
    void loadInstalledRecord();
    void noteInstalled(const std::string& key, const std::string& tag);
    // `complete`: the check ended with everything the manifest needs in the save folder.
    void saveInstalledRecord(bool complete);
    // The bundle folder's version files and the packaged manifest's copy, each checked before it
    // counts; a damaged one is logged and taken as missing.
    bool bundleVersionUsable() const;
    bool internalCopiesUsable() const;

    VerionInfo m_currentVersion;
    VerionInfo m_newVersion;
    VersionUpState m_state = VersionUpState::WAIT;
    std::vector<VersionUpState> m_trail;
    std::unique_ptr<Version::FileXmlParser> m_curFileXmlParser;
    std::unique_ptr<Version::FileXmlParser> m_newFileXmlParser;
    std::unique_ptr<Version::FileXmlParser> m_internalFileXmlParser;
    std::string m_internalFileXmlBytes;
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
    std::map<std::string, InstalledFile> m_installed;
    uint64_t m_installedReadAt = 0; // the generation the record was read in (0: not yet)
    bool m_installedChanged = false;
    // The record is missing or damaged while an installation stands: which files it had installed
    // is not known.
    bool m_recordLost = false;
    // An installed manifest stood when this check began.
    bool m_manifestBeforeCheck = false;
    std::map<std::string, OnDisk> m_checked; // this check's looks at the save folder
    std::string m_failReason;                // said for FAILED, when there is more to say
};

} // namespace kt
