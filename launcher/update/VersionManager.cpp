/*
 * Drives the update as a state machine: version check, first-run install of a bundle archive, and
 * patch run. readPackage and the download jobs carry control through callbacks, while onUpdating,
 * downloadBundleUpdate and unZipBundleFile do one step per call. Three manifests steer it: the
 * installed one (m_curFileXmlParser), the packaged one (m_internalFileXmlParser) and the target
 * (m_newFileXmlParser). The installed record spares unchanged files a new digest, and the journal
 * spares finished files a new download. runVersionUp must start each check, because it raises
 * m_generation, by which late callbacks of an earlier check are dropped.
 */
#include "launcher/update/VersionManager.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "launcher/GameLauncher.h"
#include "launcher/LauncherSetting.h"
#include "launcher/update/BundleDownloader.h"
#include "platform/AnalyticsEvents.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <nettle/md5.h>

namespace fs = std::filesystem;

namespace kt {
namespace {

// Held in a function's static, so it exists from the first use on. Callbacks compare its pointer
// with the manager that started them to learn whether that one still stands.
std::unique_ptr<VersionManager>& slot() {
    static std::unique_ptr<VersionManager> s;
    return s;
}

// Takes whitespace off both ends only. When a first other character is found, a last one exists as
// well, so the length below cannot go wrong; "\r\n" alone gives "".
std::string trimmed(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(b, s.find_last_not_of(ws) - b + 1));
}

// Borrows the bytes without a copy, so the vector must outlive the view and stay unchanged while
// it is used.
std::string_view asText(const std::vector<uint8_t>& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

using launch_config::detail::setting;

// The MD5 digest of a whole file, read a piece at a time.
Expected<std::string> fileDigest(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return fail(ErrorKind::Io, "cannot open " + path + ": " + std::strerror(errno));
    }
    md5_ctx ctx;
    md5_init(&ctx);
    // One buffer of 1 MiB serves the whole file, so memory use does not grow with it: a file of
    // 2.5 MiB goes into the digest in three pieces.
    std::vector<uint8_t> buffer(size_t(1) << 20);
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        md5_update(&ctx, n, buffer.data());
    }
    // fread returns 0 at the end of the file and on an error alike. Without this test a file that
    // broke off halfway would yield the digest of its first part. The flag has to be read before
    // fclose ends the stream.
    const bool broken = std::ferror(f) != 0;
    std::fclose(f);
    if (broken) {
        return fail(ErrorKind::Io, "cannot read " + path);
    }
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return engine::text::toHex(digest);
}

// A small version as the bundle folder's files hold it: printable, no spaces, not too long.
bool isVersionText(std::string_view v) {
    // Used for the bundle version file after trimming. "1.0.7" passes; an empty text, "1.0 7" or
    // 129 characters do not, and the first-run preparation then runs again.
    return !v.empty() && v.size() <= 128 && std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The whole text of a small file, none when it cannot be read.
std::optional<std::string> smallText(const std::string& path) {
    auto bytes = engine::readWholeFile(path, 4096);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// The MESSAGE text of a key, or the key itself when the configuration has none.
std::string messageText(const std::string& key) {
    std::string text = ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
    return text.empty() ? key : text;
}

// `left` goes to the OK button and `right` to the quit button. Callers hand over closures that
// look the manager up again instead of holding a job or a list entry, because the player may
// answer much later.
void alert(const std::string& key, std::function<void()> left, std::function<void()> right) {
    // Every alert of the update is a failure the player must answer.
    RoadReport::stopped("the update", messageText(key));
    GameLauncher* l = GameLauncher::Instance();
    if (!l) {
        LoggerHelper::ErrorF("version check: no loading screen for the alert {}", key);
        return;
    }
    l->showAlert(messageText(key), messageText("VERSION_MSG_OK_BUTTON"), messageText("VERSION_MSG_QUIT_BUTTON"),
                 std::move(left), std::move(right));
}

void setBar(float v) {
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->setLoadPercent(v);
    }
}

// Indexed by the state's number, so the names must stand in the enum's order, and a state added
// there needs its name at the same place here. A number past the end, or a negative one turned
// into a huge size_t, gives "?".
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

// FileDownloadJob

void FileDownloadJob::run(const std::string& address, Done done, Failed failed) {
    // Starts the request and reports through exactly the two callbacks given. Without a web loader
    // `failed` runs before this method returns, so a caller must have its own lists in order
    // before calling.
    url = address;
    m_state = LoadingState::LOADING;
    lastProcess = 0;
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        failed(*this, "no web loader");
        return;
    }
    // The size the manifest gives for the download, not for the unpacked file. 0 switches the
    // length test off.
    const uint64_t expected = m_size;
    m_key = loader->load(
        url,
        [this, done, failed, expected](const std::shared_ptr<engine::WWW>& www) {
            // The body is taken out before the loader is told to drop the request.
            std::vector<uint8_t> body = www->bytes();
            const int32_t code = www->responseCode();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->disposeByKey(m_key);
            }
            // Code 0 is let through, so an answer that carries no status is judged by its length
            // alone. A 404 fails with "status 404".
            if (code != 0 && (code < 200 || code > 299)) {
                failed(*this, fmt::format("status {}", code));
                return;
            }
            // Catches a body cut short before it is written to disk: with 1000 bytes listed, an
            // answer of 998 is a failed download and is tried again like any other.
            if (expected > 0 && body.size() != expected) {
                failed(*this, fmt::format("{} bytes arrived, the manifest says {}", body.size(), expected));
                return;
            }
            m_data = std::move(body);
            lastProcess = 1.0f;
            downLoadSize = static_cast<int32_t>(std::min<size_t>(m_data.size(), INT32_MAX));
            done(*this);
        },
        [this, failed](const std::string& error) { failed(*this, error.empty() ? "time-out" : error); }, WaitingTime);
}

void FileDownloadJob::refreshProcess() const {
    // Asks the loader only while the job is loading and holds a key. Otherwise the last value
    // stays, so a finished download goes on showing 1.0.
    if (m_state == LoadingState::LOADING && WWWLoader::Instance() && !m_key.empty()) {
        if (auto www = WWWLoader::Instance()->getWWW(url)) {
            lastProcess = std::clamp(www->progress(), 0.0f, 1.0f);
        }
    }
}

float FileDownloadJob::getProcess() {
    refreshProcess();
    // The download makes up four fifths of a job's progress: half of the bytes give 0.4. The
    // manager's getProcess starts unpacking jobs from the same 0.8.
    return lastProcess * 0.8f;
}

int32_t FileDownloadJob::getDownloadSize() const {
    refreshProcess();
    // Worked out in double because float has too few digits for large byte counts, then capped so
    // that the cast to 32 bits stays in range.
    const double bytes = static_cast<double>(lastProcess) * static_cast<double>(m_size);
    return static_cast<int32_t>(std::min(bytes, static_cast<double>(INT32_MAX)));
}

// Opens the archive and prepares its unpacking into `target`; unZipLoop then does the work. On
// failure no helper is kept and the fault is put down to the archive, and onFileDownloadFinish
// fetches it again.
bool FileDownloadJob::initZip(const std::string& zipPath, const std::string& target, ZipHelper::Check check) {
    m_zipHelper = std::make_unique<ZipHelper>();
    m_archiveFault = false;
    if (!m_zipHelper->init(target, zipPath, std::move(check))) {
        m_zipHelper.reset();
        m_archiveFault = true;
        return false;
    }
    return true;
}

// Does one step per call. The helper's answer has three forms: false means more to do, true means
// done, and an error ends the job. While work remains UNZIP is returned and m_state is not
// changed.
LoadingState FileDownloadJob::unZipLoop() {
    if (!m_zipHelper) {
        m_state = LoadingState::WRITE_ERROR;
        return m_state;
    }
    Expected<bool> r = m_zipHelper->DecompressLoop();
    if (!r) {
        LoggerHelper::Error("Unzip Error:" + r.error().message);
        // An Io error is put down to the disk, every other kind to the archive. onUpdating chooses
        // by this between a new download and ending the run.
        m_archiveFault = r.error().kind != ErrorKind::Io;
        m_state = LoadingState::WRITE_ERROR;
        return m_state;
    }
    if (*r) {
        m_state = LoadingState::FINISHED;
        return m_state;
    }
    return LoadingState::UNZIP;
}

void FileDownloadJob::destoryUnZip() {
    // The test makes a second call harmless, and lets jobs that never opened an archive be treated
    // the same way.
    if (m_zipHelper) {
        m_zipHelper->uninit();
        m_zipHelper.reset();
    }
}

// VersionManager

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
    // The two flags are cleared after the object is gone, because they do not belong to it; a
    // manager created later would otherwise start with the old run's values.
    slot().reset();
    updateContainDll = false;
    releaseBundlFlag = false;
}

VersionManager::VersionManager() {
    // Read once, when the manager is created. A change of the setting takes effect only with a new
    // manager.
    mSkipDownloadBundle = setting(AppConfig::CONFIG_OF_SKIP_DOWNLOAD_BUNDLE) == "1";
}

void VersionManager::enter(VersionUpState s) {
    // Entering the same state again is neither logged nor reported a second time, yet it is still
    // added to m_trail below, so the trail shows every call.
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
            // contentServerNamed fills m_failReason just before the run ends in FAILED, so the
            // report can name the cause; without one the state's name has to do.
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

// Joins the two texts as they are, so the folder must end in a separator. No test is made that the
// result stays in the folder: a manifest key has to pass keyPath first, as buildList sees to
// before it makes a job of it.
std::string VersionManager::savePath(std::string_view rel) const {
    return FileUtils::getSaveFilePath() + std::string(rel);
}

// The gate for names that come out of a manifest. A key such as "../x" would lead out of the save
// folder; it is logged and yields nothing, and callers skip it rather than end the run.
std::optional<std::string> VersionManager::keyPath(std::string_view key) const {
    auto p = engine::resolveUnder(FileUtils::getSaveFilePath(), key);
    if (!p) {
        LoggerHelper::ErrorF("version check: manifest key refused, it leaves the save folder: {}", key);
        return std::nullopt;
    }
    return *p;
}

// Ask this right before ending in FAILED: on a false answer it leaves the reason in m_failReason,
// which enter then reports. The address itself is logged only in its redacted form.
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

std::string VersionManager::jobUrl(const std::string& path) const {
    std::string encoded;
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        // Each piece between slashes is encoded by itself so that the slashes stay separators.
        // With small version "1.0.3", the path "ui/a b.png" becomes ".../1.0.3/ui/a%20b.png".
        encoded += engine::text::percentEncode(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        encoded += '/';
        start = slash + 1;
    }
    return GameLauncher::getCDNUrl() + "/" + m_newVersion.smallVersion() + "/" + encoded;
}

bool VersionManager::installedManifestExists() const {
    return exists(savePath(m_cfgFilesXmlPath));
}

// Installed files

std::map<std::string, VersionManager::InstalledFile> VersionManager::readInstalledRecord(std::string_view text,
                                                                                         size_t* badLines) {
    // Reads lines of key, size, time and tag, split by tabs. The line "ui/a.png\t120\t9000\tab12"
    // gives size 120, time 9000 and tag "ab12". A bad line is counted and skipped, so the rest of
    // the record stays of use.
    std::map<std::string, InstalledFile> out;
    size_t bad = 0;
    // The whole field must be a number: from_chars alone would accept "12x" as 12, so the end
    // position is compared too. An empty field is refused.
    auto number = [](std::string_view v, auto& into) {
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), into);
        return !v.empty() && ec == std::errc() && p == v.data() + v.size();
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() : nl + 1;
        if (line.empty()) {
            continue;
        }
        // Keys hold no control character, so the first two tabs end the key and the size; the
        // tag is the rest after the third.
        const size_t a = line.find('\t');
        // Each search runs only if the one before it found a tab. npos + 1 wraps round to 0, and
        // the search would otherwise start again at the head of the line and find the first tab
        // once more.
        const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        const size_t c = b == std::string_view::npos ? b : line.find('\t', b + 1);
        InstalledFile f;
        // The test for the third tab comes first, because the substr lengths after it make sense
        // only when all three positions are known.
        if (c == std::string_view::npos || !engine::isSafeRelativePath(line.substr(0, a)) ||
            !number(line.substr(a + 1, b - a - 1), f.size) || !number(line.substr(b + 1, c - b - 1), f.mtime)) {
            ++bad;
            continue;
        }
        f.tag = std::string(line.substr(c + 1));
        // emplace does not overwrite, so of two lines with the same key the first one counts.
        out.emplace(std::string(line.substr(0, a)), std::move(f));
    }
    if (badLines) {
        *badLines = bad;
    }
    return out;
}

void VersionManager::loadInstalledRecord() {
    // Read at most once per check, so the methods that need the record can call this freely. The
    // mark is set before the reading starts, and a record that fails to load is not tried again
    // until the next runVersionUp.
    if (m_installedReadAt == m_generation) {
        return;
    }
    m_installedReadAt = m_generation;
    m_installedChanged = false;
    m_recordLost = false;
    m_installed.clear();
    // The looks at the disk belong to one check as well; kept longer, they would hide a file
    // changed since.
    m_checked.clear();
    const std::string path = savePath(m_installedRecordPath);
    if (!exists(path)) {
        // The record starts with the installation and every check that ends writes it again: an
        // installation without one has lost it, and a file missing from the save folder may then
        // be one it had installed.
        m_installedChanged = true;
        // A manifest that stood before the check proves an earlier installation, so its record is
        // lost. Otherwise this is a first run and an empty record is written at once: if that run
        // is cut short after files.xml is in, the next check finds a record and does not take it
        // for lost.
        if (m_manifestBeforeCheck) {
            m_recordLost = true;
            LoggerHelper::WarningF("version check: {} is missing; every file missing from the save folder is "
                                   "fetched again",
                                   m_installedRecordPath);
        } else if (!FileUtils::saveFile(path, std::string())) {
            LoggerHelper::WarningF("version check: {} could not be started", m_installedRecordPath);
        }
        return;
    }
    auto bytes = engine::readWholeFile(path, uint64_t(64) << 20);
    if (!bytes) {
        LoggerHelper::ErrorF("version check: {} cannot be read ({}); every installed file is checked in full, and "
                             "every missing one fetched again",
                             m_installedRecordPath, bytes.error().message);
        m_recordLost = true;
        return;
    }
    size_t bad = 0;
    // The good lines are used even when others are bad: those files still skip the digest, while
    // the lost mark only changes how missing files are treated.
    m_installed = readInstalledRecord(asText(*bytes), &bad);
    if (bad > 0) {
        LoggerHelper::ErrorF("version check: {} has {} unreadable line(s); the files they name are checked in full, "
                             "and every missing file fetched again",
                             m_installedRecordPath, bad);
        m_installedChanged = true; // written back clean
        m_recordLost = true;
    }
}

// Takes size and time from the disk at this moment, so it must be called after the file has its
// final content. If the file cannot be examined its entry is removed, and the next check looks at
// it in full.
void VersionManager::noteInstalled(const std::string& key, const std::string& tag) {
    loadInstalledRecord();
    auto path = keyPath(key);
    std::error_code ec;
    const uint64_t size = path ? fs::file_size(*path, ec) : 0;
    // Asked only if the size query went well. A second call that succeeded would clear `ec` and
    // hide the first error.
    const auto mtime = path && !ec ? fs::last_write_time(*path, ec) : fs::file_time_type();
    // The record has one line per file, so a tag with a line break would tear its entry in two;
    // such a file goes without an entry.
    if (!path || ec || tag.find_first_of("\r\n") != std::string::npos) {
        m_installed.erase(key);
    } else {
        m_installed[key] = InstalledFile{size, static_cast<int64_t>(mtime.time_since_epoch().count()), tag};
    }
    m_installedChanged = true;
}

// `complete` is true only for a check that ends in play. A record that was not lost is written
// after a failed run too, so that files already digested are not digested again.
void VersionManager::saveInstalledRecord(bool complete) {
    // Nothing was looked at or installed in this check: nothing to write.
    if (m_installedReadAt != m_generation || !m_installedChanged) {
        return;
    }
    // A lost record is written again only by a check that fetched everything missing; until then
    // its absence still says that missing files may have been installed.
    if (m_recordLost && !complete) {
        return;
    }
    std::string text;
    for (const auto& [key, f] : m_installed) {
        // Files the newest manifest no longer lists are not kept.
        if (!m_newFileXmlParser || m_newFileXmlParser->getValue(key)) {
            text += fmt::format("{}\t{}\t{}\t{}\n", key, f.size, f.mtime, f.tag);
        }
    }
    if (FileUtils::saveFile(savePath(m_installedRecordPath), text)) {
        // Cleared only after a successful write, so a later call in the same check tries again.
        m_installedChanged = false;
    } else {
        // Only costs time: the next start checks those files in full.
        LoggerHelper::WarningF("version check: {} could not be written", m_installedRecordPath);
    }
}

// Puts a memory in front of lookAt, so that staleEntries and buildList together digest a file at
// most once. An answer stands until the next generation, even if the file is replaced in between.
// The record is loaded first, because loading it empties m_checked.
VersionManager::OnDisk VersionManager::checkOnDisk(const std::string& key, const std::string& path,
                                                   const Version::VersionFile& vf) {
    loadInstalledRecord();
    // One look a check: the version comparison and the list it leads to ask about the same files.
    if (auto seen = m_checked.find(key); seen != m_checked.end()) {
        return seen->second;
    }
    OnDisk found = lookAt(key, path, vf);
    m_checked.emplace(key, found);
    return found;
}

// Goes from the cheap tests to the dear one: presence, size, the record, and only then a digest of
// the whole file. Anything that cannot be queried counts as missing.
VersionManager::OnDisk VersionManager::lookAt(const std::string& key, const std::string& path,
                                              const Version::VersionFile& vf) {
    std::error_code ec;
    const bool regular = fs::is_regular_file(path, ec);
    const uint64_t size = regular ? fs::file_size(path, ec) : 0;
    const auto mtime = regular && !ec ? fs::last_write_time(path, ec) : fs::file_time_type();
    if (!regular || ec) {
        if (m_installed.count(key)) {
            LoggerHelper::WarningF("update: {} was installed and is missing", key);
        }
        return OnDisk::Missing;
    }
    // spaceSize is the size after unpacking, while `size` in the manifest is that of the download.
    // A file listed with 5000 bytes unpacked and 1800 packed must have 5000 here.
    if (size != vf.spaceSize) {
        LoggerHelper::WarningF("update: {} has {} bytes, its manifest says {}; it is fetched again", key, size,
                               vf.spaceSize);
        return OnDisk::Differs;
    }
    // Unchanged since it was installed or last checked: its digest was right then.
    auto known = m_installed.find(key);
    // Tag, size and time must all agree. A file rewritten with the same length gets a new time and
    // so goes on to the digest, and a new version in the manifest changes the tag.
    if (known != m_installed.end() && known->second.tag == vf.version && known->second.size == size &&
        known->second.mtime == static_cast<int64_t>(mtime.time_since_epoch().count())) {
        return OnDisk::Matches;
    }
    // A version that is no digest cannot be checked against the content; the right size is then
    // enough.
    if (ZipHelper::isDigestTag(vf.version)) {
        Expected<std::string> digest = fileDigest(path);
        // The tag is lowered to match the digest's hex text, so the letter case in the manifest
        // does not matter. A file that cannot be read counts as different and is fetched again.
        if (!digest || *digest != engine::toLowerAscii(vf.version)) {
            LoggerHelper::WarningF("update: {} does not match its manifest digest{}; it is fetched again", key,
                                   digest ? "" : " (" + digest.error().message + ")");
            return OnDisk::Differs;
        }
    }
    // Puts the file on record, so the next check can stop at the comparison above without reading
    // it. This happens for files found right on disk as well, not just for those the patch run
    // installs.
    noteInstalled(key, vf.version);
    return OnDisk::Matches;
}

// Decides for one key whether the patch run can leave it alone. Both staleEntries and buildList
// ask here, so the count that starts a run and the list it works through follow the same rules.
bool VersionManager::isCurrent(const std::string& key, const std::string& path, const Version::VersionFile& vf,
                               const Version::FileXmlParser* extra) {
    const Version::VersionFile* cur = m_curFileXmlParser ? m_curFileXmlParser->getValue(key) : nullptr;
    // A difference in the manifests settles it without touching the disk, which saves the look at
    // every file a new version replaces.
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
    if (extra && extra->getValue(key)) {
        return true;
    }
    // A file installed here that went missing comes again; one never installed here that is not a
    // priority one is fetched when it is first used. Without a record of what was installed, a
    // missing file may have been: it comes again, unless the package carries it as it is.
    if (m_recordLost && !packagedAsListed(key, vf)) {
        return false;
    }
    // For a missing file with the record intact: on record gives false and it is fetched, not on
    // record but priority gives false too, and not on record without priority gives true and it
    // waits for its first use.
    return !m_installed.count(key) && !vf.priority;
}

bool VersionManager::packagedAsListed(const std::string& key, const Version::VersionFile& vf) const {
    const Version::VersionFile* packaged = m_internalFileXmlParser ? m_internalFileXmlParser->getValue(key) : nullptr;
    // The same version in the package means the game can do without a copy in the save folder, so
    // its absence there is no sign of a loss.
    return packaged && packaged->version == vf.version;
}

size_t VersionManager::staleEntries() {
    size_t stale = 0;
    if (!m_newFileXmlParser) {
        return stale;
    }
    for (const std::string& key : m_newFileXmlParser->keysInOrder()) {
        const Version::VersionFile* vf = m_newFileXmlParser->getValue(key);
        auto path = keyPath(key);
        // isCurrent is more than a question here: it fills m_checked and may add entries to the
        // installed record, which buildList and versionUpFinish then use.
        if (vf && path && !isCurrent(key, *path, *vf, nullptr)) {
            ++stale;
        }
    }
    return stale;
}

bool VersionManager::bundleVersionUsable() const {
    const std::string path = FileUtils::getBundleFilePath() + m_cfgBundleVerPath;
    if (!exists(path)) {
        return false;
    }
    std::optional<std::string> text = smallText(path);
    // The text is trimmed before the test, so a line end after the version does no harm. A file
    // that cannot be read is treated like one with no version in it.
    if (!text || !isVersionText(trimmed(*text))) {
        LoggerHelper::ErrorF("version check: {} holds no version; the first-run preparation runs again",
                             m_cfgBundleVerPath);
        return false;
    }
    return true;
}

// Tells whether the save folder's copy of the packaged manifest and the version file beside the
// bundle belong together. The manifest is written first and the version after it, so a stop
// between the two can leave "1.0.5" in one and "1.0.4" in the other; that is found here, and both
// are written again.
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

// Reads a file of the package and hands the result to one of two callbacks, provided the same
// check is still running. Without a loader `failed` is called before this method returns, which is
// why callers make this call their last step.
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
    // The pointers are compared first, so a manager that is gone is never read; only then is its
    // generation looked at.
    auto current = [self, gen] { return slot().get() == self && self->m_generation == gen; };
    loader->load(
        FileUtils::getAppFilePath(name),
        [current, ok](const std::shared_ptr<engine::WWW>& www) {
            Bytes body = www->bytes();
            // The request is released even if the check that asked for it is over; only the
            // handing on of the body depends on `current`.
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
                // An empty error text stands for a time-out, and callers get a readable word
                // instead.
                failed(error.empty() ? "time-out" : error);
            }
        },
        limit);
}

// A. Start

void VersionManager::runVersionUp() {
    ++m_generation;
    m_manifestBeforeCheck = installedManifestExists();
    m_trail.clear();
    // An old reason left here would otherwise be reported for a later run that fails for another
    // cause.
    m_failReason.clear();
    m_fullReadAttempts = 0;
    if (!AppConfig::IS_NEED_UPDATE) {
        if (installedManifestExists() && engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer) {
            enter(VersionUpState::FINISN);
            return;
        }
        readPackage(
            m_cfgFilesXmlPath, PACKAGE_READ_SECONDS,
            [this](Bytes b) {
                // The packaged manifest becomes the installed one as it is, and no versions are
                // compared. The saving decides the final state.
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
    // Entered at once: the descriptor is part of the build, so no download precedes this state.
    enter(VersionUpState::DOWN_VER_FILE_FINSIH);
    VerionInfo target;
    if (!target.parseVersionContent(targetDescriptor)) {
        LoggerHelper::Error("version check: the build's version descriptor does not parse");
        enter(VersionUpState::DOWN_VER_FILE_ERR);
        return;
    }
    target.setBundleSize(m_newVersion.bundleSize());
    target.setBundleDownloadSize(m_newVersion.bundleDownloadSize());
    m_newVersion = target;
    readPackage(
        m_cfgVersionPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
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
    const int c = VerionInfo::compareVersion(m_newVersion.bigVersion(), m_currentVersion.bigVersion());
    // Only an equal big version leads on to the resources. The two other outcomes just set a state
    // and start nothing more here.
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
    if (!installedManifestExists()) {
        tryDownloadSmallVersion(false);
        return;
    }
    // Parsed into a local object first, so m_curFileXmlParser is replaced only by a manifest that
    // could be read.
    auto installed = std::make_unique<Version::FileXmlParser>();
    if (Status s = installed->parseFileAt(savePath(m_cfgFilesXmlPath)); !s) {
        // Taken as no installed manifest: the patch run then fetches what it needs anew.
        LoggerHelper::ErrorF("version check: the installed files.xml does not parse ({}); it is not used",
                             s.error().message);
        tryDownloadSmallVersion(false);
        return;
    }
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
            if (VerionInfo::compareVersion(m_curFileXmlParser->smallVersion(), packaged->smallVersion()) < 0) {
                for (const std::string& key : packaged->keysInOrder()) {
                    if (key == m_cfgFilesXmlPath) {
                        continue;
                    }
                    // Keys come out of a manifest, so each path is resolved through keyPath before
                    // anything is deleted.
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
            m_internalFileXmlParser = std::move(packaged);
            engine::PlayerPrefs::SetString(RELEASE_KEY, "1");
            engine::PlayerPrefs::Save();
            tryDownloadSmallVersion(false);
        },
        [this](const std::string&) { tryDownloadSmallVersion(false); });
}

// E. Full manifest

void VersionManager::tryDownloadSmallVersion(bool retry) {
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
            // The target manifest and its text are set together, since the files are chosen by the
            // one and files.xml is later written from the other. The chain pauses here;
            // compareLocalVersion takes it up.
            m_newFileXmlParser = std::move(full);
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
            vm.m_fullReadAttempts = 0;
            vm.tryDownloadSmallVersion(true);
        },
        [] { engine::Application::Quit(); });
}

// F. Bundle check

void VersionManager::compareLocalVersion() {
    releaseBundlFlag = false;
    compareBundleVersion();
}

void VersionManager::compareBundleVersion() {
    if (installedManifestExists() && bundleVersionUsable()) {
        compareSmallVersion();
        return;
    }
    // Set before the preparation starts, because that may run through to versionUpFinish, which
    // reads the flag.
    releaseBundlFlag = true;
    releaseResToSdCard();
}

// G. Small version

void VersionManager::compareSmallVersion() {
    // Read (or, on a first run, started) before anything is installed or looked at.
    loadInstalledRecord();
    std::string installedSmall = "0";
    m_curFileXmlParser.reset();
    if (installedManifestExists()) {
        auto installed = std::make_unique<Version::FileXmlParser>();
        // A manifest that does not parse leaves the version at "0" and m_curFileXmlParser empty,
        // so isCurrent refuses every key. Files the journal lists may still be taken as done.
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
    if (c > 0) {
        versionUpFinish(false, false, VersionUpState::GAME_SERVER_UPDATING);
    } else if (c < 0) {
        runSmallVersionUpdate();
    } else if (const size_t stale = staleEntries(); stale > 0) {
        // The manifest is current but the files are not all what it says: fetch those again.
        LoggerHelper::WarningF("version check: {} installed file(s) missing or changed; they are fetched again", stale);
        runSmallVersionUpdate();
    } else {
        // No files were replaced, so `isUpdate` is false: files.xml stays as it is and nothing is
        // cleaned up.
        versionUpFinish(true, false, VersionUpState::FINISN);
    }
}

// H. Ending

void VersionManager::onVersionUpFailOp(bool isUpdate, VersionUpState state) {
    versionUpFinish(false, isUpdate, state);
}

void VersionManager::versionUpFinish(bool canPlay, bool isUpdate, VersionUpState state) {
    // The record is read in every check that ends, so that one is written wherever an installed
    // manifest stands.
    loadInstalledRecord();
    // Written before the outcome is settled below. `canPlay` serves as proof that everything
    // missing was fetched, which a lost record needs before it may be written again.
    saveInstalledRecord(canPlay);
    VersionUpState end = canPlay ? VersionUpState::FINISN : state;
    if (canPlay && isUpdate) {
        if (!FileUtils::saveFile(savePath(m_cfgFilesXmlPath), m_newSmallVersionData)) {
            LoggerHelper::Error("version check: the new files.xml could not be written; the update is not complete");
            canPlay = false;
            end = VersionUpState::FAILED_ON_SAVE;
        } else {
            clearFinishedDump();
            clean_files();
            if (updateContainDll && !releaseBundlFlag) {
                enter(VersionUpState::RESTART_VERSIONUP_COMPLETE);
                return;
            }
        }
    }
    // The journal must be written before m_finishedJobs and m_JobsDict are emptied, since it is
    // made from both.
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
    if (!m_newFileXmlParser) {
        return false;
    }
    const fs::path root(FileUtils::getSaveFilePath());
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        auto endsWith = [&name](std::string_view suffix) {
            return name.size() >= suffix.size() &&
                   name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        };
        if (endsWith(".xml") || endsWith(".txt")) {
            continue;
        }
        const std::string rel = it->path().lexically_relative(root).generic_string();
        // Removes what an earlier version installed and the target no longer lists, so the folder
        // does not grow from one update to the next.
        if (!m_newFileXmlParser->getValue(rel)) {
            doomed.push_back(it->path());
        }
    }
    for (const fs::path& p : doomed) {
        FileUtils::delFile(p.string());
    }
    return true;
}

// Patch run

void VersionManager::runSmallVersionUpdate() {
    LoggerHelper::Info("rumSmallVersionUpdate...");
    readPackage(
        m_cfgVersionPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
            Version::FileXmlParser extra;
            // The extra manifest can only excuse missing files. If it cannot be read, does not
            // parse or has no entries, the list is built without it and more files may be fetched.
            // It lives on this callback's stack, so buildList must not keep the pointer.
            const bool parsed = extra.parseFile(b) && !extra.fileInfoDict().empty();
            buildList(parsed ? &extra : nullptr);
        },
        [this](const std::string&) { buildList(nullptr); });
}

std::map<std::string, std::string> VersionManager::loadFinishedFromDump() const {
    auto bytes = engine::readWholeFile(savePath(m_journalPath), uint64_t(16) << 20);
    // No journal is the normal case for a run that was not interrupted; an unreadable one is
    // treated the same, and its files are then fetched again.
    if (!bytes) {
        return {};
    }
    return readJournal(asText(*bytes));
}

std::map<std::string, std::string> VersionManager::readJournal(std::string_view text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        size_t bar = line.find('|');
        // A line needs exactly one bar. "ui/a.png|ab12" gives that key and version; a line without
        // a bar, or with two, is skipped, so a half-written last line without its bar does no
        // harm.
        if (bar != std::string_view::npos && line.find('|', bar + 1) == std::string_view::npos) {
            out.emplace(trimmed(line.substr(0, bar)), trimmed(line.substr(bar + 1)));
        }
        if (nl == std::string_view::npos) {
            break;
        }
        start = nl + 1;
    }
    return out;
}

// Starts from empty lists and counters, since an earlier run may have left some behind. Each key
// that is not current becomes a job, already finished if the journal and the disk agree on it,
// waiting otherwise.
void VersionManager::buildList(const Version::FileXmlParser* extra) {
    m_totalSize = 0;
    m_saveSpaceSize = 0;
    m_loadedSize = 0;
    m_JobsDict = {};
    m_waitLoadJobs.clear();
    m_loadingJobs.clear();
    m_unzipJobs.clear();
    m_finishedJobs.clear();
    if (!m_newFileXmlParser) {
        versionUpFinish(false, false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    const std::map<std::string, std::string> journal = loadFinishedFromDump();
    for (const std::string& key : m_newFileXmlParser->keysInOrder()) {
        const Version::VersionFile* vf = m_newFileXmlParser->getValue(key);
        auto path = keyPath(key);
        if (!vf || !path) {
            continue;
        }
        if (isCurrent(key, *path, *vf, extra)) {
            continue;
        }
        // A file the journal says is in must still be there as it came.
        auto j = journal.find(key);
        // files.xml still names the old version after an interrupted run, so isCurrent refuses
        // files that are already in. The journal makes up for that, but only if its version is the
        // target's and the file on disk still matches.
        const bool done =
            j != journal.end() && j->second == vf->version && checkOnDisk(key, *path, *vf) == OnDisk::Matches;
        auto job = std::make_shared<FileDownloadJob>(key, vf->size, vf->version,
                                                     done ? LoadingState::FINISHED : LoadingState::WAITLOAD);
        m_JobsDict.put(key, job);
        // Finished jobs count in the total as well, so a resumed run goes on where it was: with 10
        // files and 4 of them in, the progress starts at 0.4.
        m_totalSize += vf->size;
        m_saveSpaceSize += vf->spaceSize;
        if (done) {
            m_finishedJobs.push_back(key);
            m_loadedSize += vf->size;
        } else {
            m_waitLoadJobs.push_back(key);
        }
        if (!updateContainDll) {
            // The length test comes first, because size() - 4 would wrap round for a shorter key.
            // Once true, the flag is not looked at again for later keys.
            updateContainDll = key.size() >= 4 && key.compare(key.size() - 4, 4, ".dll") == 0;
        }
    }
    doSmallVersionUpdate();
}

void VersionManager::doSmallVersionUpdate() {
    if (engine::Application::isMobilePlatform()) {
        std::error_code ec;
        // The folder is made before its free space is asked for, since on a new installation it
        // may not exist yet.
        fs::create_directories(FileUtils::getSaveFilePath(), ec);
        Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
        // An archive and its unpacked file lie side by side for a while, so both sums are asked
        // for: 30 MB to fetch and 80 MB unpacked need 110 MB. Deleting each archive after use
        // makes the true need smaller.
        const uint64_t need = m_saveSpaceSize + m_totalSize;
        // The negative case is tested before the cast, which would turn -1 into a huge number and
        // pass. If the free space cannot be learned, the run goes on.
        if (free && (*free < 0 || static_cast<uint64_t>(*free) < need)) {
            LoggerHelper::ErrorF("version check: {} bytes free, the update needs {}", *free, need);
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
            return;
        }
    }
    m_totalJobCount = static_cast<int32_t>(m_JobsDict.size());
    LoggerHelper::InfoF("doSmallVersionUpdate count:{}, finishCount:{}", m_totalJobCount, m_finishedJobs.size());
    // A server is needed only when something still waits. A run whose files are all in from the
    // journal can finish without one.
    if (!m_waitLoadJobs.empty() &&
        !contentServerNamed(fmt::format("{} file(s) of the update", m_waitLoadJobs.size()))) {
        onVersionUpFailOp(true, VersionUpState::FAILED);
        return;
    }
    // With no jobs the update is still completed, so the target's files.xml is written. When every
    // job is finished already, UPDATING is entered and the next onUpdating call ends the run.
    if (m_totalJobCount > 0) {
        enter(VersionUpState::UPDATING);
    } else {
        versionUpFinish(true, true, VersionUpState::FINISN);
    }
}

// Does one step per call and handles one file at a time: an archive being unpacked goes first, and
// a new download starts only when none is loading and none is waiting to be unpacked.
void VersionManager::onUpdating() {
    if (m_state != VersionUpState::UPDATING) {
        return;
    }
    if (static_cast<int32_t>(m_finishedJobs.size()) >= m_totalJobCount) {
        versionUpFinish(true, true, VersionUpState::FINISN);
        return;
    }
    if (m_unzipJobs.empty()) {
        if (!m_loadingJobs.empty() || m_waitLoadJobs.empty()) {
            return;
        }
        const std::string path = m_waitLoadJobs.front();
        auto* job = m_JobsDict.find(path);
        if (!job) {
            m_waitLoadJobs.erase(m_waitLoadJobs.begin());
            return;
        }
        // Only the front of the queue is looked at, so the pause of a failed file holds back all
        // files behind it. After the last try the time is infinite, and the queue stands still
        // until the player answers.
        if ((*job)->retryAtSeconds > engine::Time::realtimeSinceStartup()) {
            return;
        }
        // The lists are changed before startJob, because the download may fail inside that call.
        // onFileDownloadFailed then takes the path out of m_loadingJobs and puts it back at the
        // front, which would go wrong if these lines came after.
        m_loadingJobs.push_back(path);
        m_waitLoadJobs.erase(m_waitLoadJobs.begin());
        startJob(path);
        return;
    }
    const std::string path = m_unzipJobs.front();
    auto* found = m_JobsDict.find(path);
    if (!found) {
        m_unzipJobs.erase(m_unzipJobs.begin());
        return;
    }
    // A shared copy keeps the job alive to the end of this call, even if the ending below empties
    // m_JobsDict.
    std::shared_ptr<FileDownloadJob> job = *found;
    const std::string zipPath = savePath(path) + ".zip";
    switch (job->unZipLoop()) {
    case LoadingState::FINISHED:
        FileUtils::delFile(zipPath);
        m_unzipJobs.erase(m_unzipJobs.begin());
        m_finishedJobs.push_back(path);
        // Written after each file, so a run that is killed loses only the file it was working on.
        // The path must be in m_finishedJobs and the job's state FINISHED by now, because the
        // journal is made from both.
        dumpFinishedFile();
        // Comes after the unpacking, when the size and time on disk are the final ones; the next
        // check then knows the file without digesting it.
        noteInstalled(path, job->vmd5());
        job->destoryUnZip();
        LoggerHelper::InfoF("update: {} installed ({} of {})", path, m_finishedJobs.size(), m_totalJobCount);
        break;
    case LoadingState::WRITE_ERROR:
        job->destoryUnZip();
        FileUtils::delFile(zipPath);
        m_unzipJobs.erase(m_unzipJobs.begin());
        if (job->lastFailureWasArchive()) {
            // A bad archive may arrive whole the next time, so it is fetched again. A disk error
            // would meet the same disk on each try, so that one ends the run.
            retryJob(*job, "the archive was refused");
        } else {
            RoadReport::noteCause("unpack failed for " + path);
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_UNZIP);
        }
        break;
    default:
        break;
    }
}

void VersionManager::startJob(const std::string& path) {
    auto* found = m_JobsDict.find(path);
    if (!found) {
        return;
    }
    // The callbacks hold the job weakly, so they do not keep it alive once an ending or a new list
    // has dropped it.
    std::weak_ptr<FileDownloadJob> weak = *found;
    VersionManager* self = this;
    const uint64_t gen = m_generation;
    // Three things must still hold when the answer comes: the same manager, the same check and a
    // living job. The generation alone would not notice that the lists were rebuilt within one
    // check.
    auto current = [self, gen, weak] { return slot().get() == self && self->m_generation == gen && !weak.expired(); };
    (*found)->run(
        jobUrl(path),
        [current](FileDownloadJob& job) {
            if (current()) {
                VersionManager::Instance().onFileDownloadFinish(job);
            }
        },
        [current](FileDownloadJob& job, const std::string& error) {
            if (current()) {
                VersionManager::Instance().onFileDownloadFailed(job, error);
            }
        });
}

ZipHelper::Check VersionManager::checkFor(const Version::FileXmlParser* manifest, uint64_t maxTotal) const {
    ZipHelper::Check check;
    // The closure keeps the bare pointer, so the manifest must live as long as the helper that
    // uses this check. Without a manifest no entry counts as listed.
    check.record = [manifest](std::string_view rel) { return manifest ? manifest->getValue(rel) : nullptr; };
    check.maxTotalBytes = maxTotal;
    return check;
}

void VersionManager::onFileDownloadFinish(FileDownloadJob& job) {
    const std::string path = job.filePath();
    // The path leaves m_loadingJobs in the same step in which its full size joins m_loadedSize, so
    // getSize does not count it twice.
    std::erase(m_loadingJobs, path);
    job.setState(LoadingState::WAITWRITE);
    m_loadedSize += job.size();
    const std::string zipPath = savePath(path) + ".zip";
    const bool saved = FileUtils::saveFile(zipPath, job.data());
    // The body is on disk now, or lost with the failed save; letting it go here frees the memory
    // before unpacking starts.
    job.clear();
    if (!saved) {
        job.setState(LoadingState::WRITE_ERROR);
        // Earlier files of this run are good, so the run ends as an update and their journal is
        // written.
        onVersionUpFailOp(true, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    job.setState(LoadingState::UNZIP);
    const Version::VersionFile* vf = m_newFileXmlParser ? m_newFileXmlParser->getValue(path) : nullptr;
    // The archive unpacks into the save folder's root, so its entries carry full relative paths.
    // Its total is limited to the size the manifest gives for this one file.
    if (!job.initZip(zipPath, FileUtils::getSaveFilePath(),
                     checkFor(m_newFileXmlParser.get(), vf ? vf->spaceSize : 0))) {
        FileUtils::delFile(zipPath);
        retryJob(job, "the archive cannot be opened"); // takes its bytes off the count, once
        return;
    }
    m_unzipJobs.push_back(path);
}

void VersionManager::onFileDownloadFailed(FileDownloadJob& job, const std::string& error) {
    LoggerHelper::WarningF("update: {} could not be fetched: {}", job.filePath(), error);
    RoadReport::noteCause(job.filePath() + " could not be fetched: " + error);
    std::erase(m_loadingJobs, job.filePath());
    job.setState(LoadingState::WAITLOAD);
    // Back to the front, so the same file is tried again before the others.
    m_waitLoadJobs.insert(m_waitLoadJobs.begin(), job.filePath());
    if (++job.attempts < MAX_ATTEMPTS) {
        // The pause doubles with each failure: the first waits FIRST_BACKOFF_SECONDS, the second
        // twice that, the third four times, as long as MAX_ATTEMPTS is not reached.
        job.retryAtSeconds =
            engine::Time::realtimeSinceStartup() + FIRST_BACKOFF_SECONDS * std::pow(2.0, job.attempts - 1);
        return;
    }
    // Held until the player answers.
    job.retryAtSeconds = std::numeric_limits<double>::infinity();
    const std::string path = job.filePath();
    // Keeps the path and not the job, because the lists may have been rebuilt by the time the
    // player answers. If the job is gone, nothing happens; otherwise it gets a full set of tries
    // and may start at the next onUpdating call.
    auto retry = [path] {
        VersionManager& vm = VersionManager::Instance();
        if (auto* j = vm.m_JobsDict.find(path)) {
            (*j)->attempts = 0;
            (*j)->retryAtSeconds = 0;
        }
    };
    alert("VERSION_MSG_FAILD_TIPS", retry, [] { engine::Application::Quit(); });
}

void VersionManager::retryJob(FileDownloadJob& job, const std::string& why) {
    // The bytes were added when the download finished and will be added again by the next one. The
    // smaller value is taken because the count is unsigned: 100 less 120 would wrap round to a
    // huge number.
    m_loadedSize -= std::min(m_loadedSize, job.size());
    // A refused archive is a bad download like any other: fetched again after the same pauses,
    // and after the last one the player is asked, rather than the run ending.
    onFileDownloadFailed(job, why);
}

uint64_t VersionManager::getSize() const {
    // Holds the full size of every job whose download is done, including those the journal spared;
    // the loop adds the part that has arrived of those still loading.
    uint64_t size = m_loadedSize;
    for (const std::string& p : m_loadingJobs) {
        if (const auto* j = m_JobsDict.find(p)) {
            size += static_cast<uint64_t>(std::max(0, (*j)->getDownloadSize()));
        }
    }
    return size;
}

float VersionManager::getProcess() {
    // Guards the division below before a list has been built or when it has no jobs.
    if (m_totalJobCount <= 0) {
        return 0.0f;
    }
    float sum = 0;
    for (const std::string& p : m_loadingJobs) {
        if (auto* j = m_JobsDict.find(p)) {
            sum += (*j)->getProcess();
        }
    }
    for (const std::string& p : m_unzipJobs) {
        if (auto* j = m_JobsDict.find(p)) {
            // An unpacking job has its download behind it, so it starts at 0.8. With 4 jobs, 1
            // finished and 1 half downloaded, the sum is 1.0 + 0.4 and the result 0.35.
            sum += 0.8f + (*j)->getunZipProcess();
        }
    }
    sum += static_cast<float>(m_finishedJobs.size());
    return std::min(1.0f, sum / static_cast<float>(m_totalJobCount));
}

void VersionManager::dumpFinishedFile() {
    // Returns without writing, so a journal left by an earlier run is not replaced by an empty
    // one.
    if (m_finishedJobs.empty() || !m_newFileXmlParser) {
        return;
    }
    std::string text;
    for (const std::string& p : m_finishedJobs) {
        const auto* j = m_JobsDict.find(p);
        const Version::VersionFile* vf = m_newFileXmlParser->getValue(p);
        if (j && (*j)->state() == LoadingState::FINISHED && vf) {
            // The whole journal is written anew each time, with the target's version beside each
            // path. If the target changes before the next run, the versions no longer agree and
            // the files are fetched again.
            text += p + "|" + vf->version + "\n";
        }
    }
    if (!FileUtils::saveFile(savePath(m_journalPath), text)) {
        LoggerHelper::Error("update: the journal could not be written");
    }
}

void VersionManager::clearFinishedDump() {
    // Called once files.xml is saved: the manifest then says what the journal said, and no later
    // run needs it.
    FileUtils::delFile(savePath(m_journalPath));
}

void VersionManager::downloadNewPacket() {
    UtilsGame::openMarket(m_newVersion.newPacketUrl());
}

// First-run preparation

void VersionManager::releaseResToSdCard() {
    // Keeps a copy of the packaged manifest and its version, then goes on to the bundle. A
    // packaged manifest that cannot be read or parsed does not stop the preparation; the bundle
    // step is taken without it.
    readPackage(
        m_cfgFilesXmlPath, 1000.0f,
        [this](Bytes b) {
            auto packaged = std::make_unique<Version::FileXmlParser>();
            if (Status s = packaged->parseFile(b); !s) {
                LoggerHelper::ErrorF("version check: the packaged files.xml does not parse: {}", s.error().message);
                checkDownLoadBundle();
                return;
            }
            // Set before the version file is written, because writeInternalBundleVerFile takes the
            // version from it.
            m_internalFileXmlParser = std::move(packaged);
            if (internalCopiesUsable()) {
                checkDownLoadBundle();
                return;
            }
            if (!FileUtils::saveFile(savePath(m_cfgInternalFilesXmlPath), b)) {
                onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
                return;
            }
            // The package is declared to hold all resources, so its manifest becomes the installed
            // one directly and no bundle is fetched. The bundle version is written last and only
            // if the writes before it went well, so a stop on the way repeats the preparation.
            if (setting(AppConfig::CONFIG_OF_FULL_RESOURCE) == "1") {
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

// Installs the target's manifest without its files. If its version equals the target's,
// compareSmallVersion turns to the files themselves: missing priority files are fetched by the
// patch run, and the others wait for their first use.
void VersionManager::SkipDownLoadBundle() {
    const std::string installed = savePath(m_cfgFilesXmlPath);
    if (!FileUtils::saveFile(installed, m_newSmallVersionData)) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // Entries are merged only from a copy that parses and agrees with its version file; without
    // one the target's manifest stands alone.
    if (internalCopiesUsable()) {
        if (Status s =
                Version::FileXmlParser::mergeXml(installed, savePath(m_cfgInternalFilesXmlPath), installed, true);
            !s) {
            LoggerHelper::ErrorF("version check: the packaged entries could not be merged: {}", s.error().message);
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
            return;
        }
    }
    // Written after the manifest is complete. Had the merge failed, this file would not be renewed
    // and the early return would leave the state on the failure.
    if (!writeBundleVerFile()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    enter(VersionUpState::UNZIP_BUNDLE_FINISH);
    compareSmallVersion();
}

void VersionManager::tryDownLoadBundle() {
    AppsFlyerUtils::log_download_bundle();
    // The name carries the version, as in "1.0.3_bundle.zip", so an archive left from another
    // version is not picked up.
    if (TryGetBundleZipFile(m_newVersion.bundleVersion() + "_bundle.zip")) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
        return;
    }
    calcBundleSize();
    startDowloadBundle(false);
}

// The bundle brings what the package does not, so its size is taken as the target's total less the
// package's: 900 MB against 300 MB gives 600 MB. A package larger than the target would give a
// negative size, which is cut to 0.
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

std::optional<std::string> VersionManager::TryGetBundleZipFile(const std::string& name) const {
    // Only the application's own folder: an archive lying in shared storage could be anyone's.
    const std::string p = FileUtils::getBundleFilePath() + name;
    // A plain file under this name counts as fetched. What is in it is examined only by
    // procBundleFile.
    return exists(p) ? std::optional<std::string>(p) : std::nullopt;
}

void VersionManager::startDowloadBundle(bool retry) {
    const std::string name = m_newVersion.bundleVersion() + "_bundle.zip";
    std::error_code ec;
    fs::create_directories(FileUtils::getBundleFilePath(), ec);
    fs::create_directories(FileUtils::getSaveFilePath(), ec);
    Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
    LoggerHelper::InfoF("startDowloadBundle check space :{} bundlesize:{} download size :{}", free ? *free : -1,
                        m_newVersion.bundleSize(), m_newVersion.bundleDownloadSize());
    // The archive stays beside the unpacked files until the end, so room for both is needed. If
    // the free space cannot be learned, the download goes on.
    if (free && *free < m_newVersion.bundleSize() + m_newVersion.bundleDownloadSize()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // The alert in procBundleFile comes here directly, without the look that tryDownLoadBundle
    // takes, so an archive that is there after all is used.
    if (TryGetBundleZipFile(name)) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
        return;
    }
    if (!contentServerNamed("the resource bundle " + name)) {
        onVersionUpFailOp(false, VersionUpState::FAILED);
        return;
    }
    const std::string url = GameLauncher::getCDNUrl() + "/" + m_newVersion.bundleVersion() + "/" + name;
    // Put back to the start, since an earlier try may have left the bar further on.
    setBar(0);
    BundleDownloader::Init(url, FileUtils::getBundleFilePath(), name, m_newVersion.bundleDownloadSize(), retry);
    enter(VersionUpState::DOWN_BUNDLE_UPDATING);
}

// Moves the download on by one step per call. When it is complete only the state changes; opening
// the archive is left to procBundleFile.
void VersionManager::downloadBundleUpdate() {
    BundleDownloader::DownLoadLoop();
    if (BundleDownloader::isComplete()) {
        enter(VersionUpState::DOWN_BUNDLE_FINISH);
    }
}

void VersionManager::procBundleFile() {
    AppsFlyerUtils::log_download_complete();
    std::error_code ec;
    fs::create_directories(FileUtils::getSaveFilePath(), ec);
    Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
    // The archive is on disk by now, so only the unpacked size still has to fit.
    if (free && *free < m_newVersion.bundleSize()) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    // The old helper goes first: its check points into m_bundleManifest, which is replaced below.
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
            // files.xml lies in the archive but is not counted in its own list, so its bytes are
            // added to the limit: 500 MB listed and a manifest of 2 MB allow 502 MB.
            ZipHelper::Check check =
                checkFor(m_bundleManifest.get(), uint64_t(m_bundleManifest->fileSpaceUsageByte()) + inner->size());
            // files.xml is the one entry that may come without a listing; it is limited to the
            // size just read.
            check.allowUnlisted = [](std::string_view rel) { return rel == m_cfgFilesXmlPath; };
            check.maxUnlistedBytes = inner->size();
            opened = helper->init(FileUtils::getSaveFilePath(), *found, std::move(check));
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
    // On success the state is left alone and m_zipHelper stands ready for unZipBundleFile. On
    // failure the alert offers a new download, and the state leaves the finished download behind
    // while the player decides.
    if (!opened) {
        alert(
            "VERSION_MSG_FAILD_TIPS", [] { VersionManager::Instance().startDowloadBundle(true); },
            [] { engine::Application::Quit(); });
        enter(VersionUpState::DOWN_BUNDLE_RETRY);
    }
}

// Unpacks the bundle one step per call, then puts the installation in order: merge the packaged
// entries, record the files, write the bundle version. An error in unpacking and an error in these
// last steps meet in the same ending below.
void VersionManager::unZipBundleFile() {
    if (!m_zipHelper) {
        onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    AppsFlyerUtils::log_unzip_bundle_start();
    Expected<bool> step = m_zipHelper->DecompressLoop();
    // No error and false means more to unpack. Unpacking takes the last fifth of the bar: a helper
    // at 0.5 shows 0.9.
    if (step && !*step) {
        setBar(0.8f + 0.2f * m_zipHelper->getProcess());
        return;
    }
    Status after;
    if (step) {
        AppsFlyerUtils::log_unzip_bundle_end();
        const std::string installed = savePath(m_cfgFilesXmlPath);
        // The archive has brought its own files.xml, so the package's entries have to be merged in
        // again.
        if (internalCopiesUsable()) {
            after = Version::FileXmlParser::mergeXml(installed, savePath(m_cfgInternalFilesXmlPath), installed, false);
        }
        for (const std::string& rel : m_zipHelper->installed()) {
            if (const Version::VersionFile* vf = m_bundleManifest ? m_bundleManifest->getValue(rel) : nullptr) {
                // Each file was just checked while it was unpacked. With its entry on record,
                // compareSmallVersion need not digest the whole bundle again. Entries the manifest
                // does not list, such as files.xml itself, are passed over.
                noteInstalled(rel, vf->version);
            }
        }
        // The version file marks the bundle as installed, so it comes last and only if the merge
        // went well; otherwise the next check would skip the preparation.
        if (after && !writeBundleVerFile()) {
            after = fail(ErrorKind::Io, "bundle_version.txt could not be written");
        }
        if (after) {
            // The helper is let go before the archive it reads from is deleted.
            m_zipHelper.reset();
            FileUtils::delFile(m_bundleZipPath);
            enter(VersionUpState::UNZIP_BUNDLE_FINISH);
            compareSmallVersion();
            return;
        }
    }
    // False when the unpacking went well and only the merge or the version file failed: the
    // archive is then kept, and another try needs no download.
    const bool archiveFault = !step && step.error().kind != ErrorKind::Io;
    LoggerHelper::ErrorF("version check: the bundle could not be installed: {}",
                         step ? after.error().message : step.error().message);
    m_zipHelper->uninit();
    m_zipHelper.reset();
    // Trying again goes back to the state that follows a finished download, where the archive, if
    // it was kept, can be opened once more.
    alert(
        "VERSION_MSG_UNZIP_FAILD_TIPS", [] { VersionManager::Instance().enter(VersionUpState::DOWN_BUNDLE_FINISH); },
        [] { engine::Application::Quit(); });
    if (archiveFault) {
        // Only an archive shown to be bad is thrown away; after a disk error the download is kept.
        FileUtils::delFile(m_bundleZipPath);
    }
    enter(VersionUpState::DOWN_BUNDLE_RETRY);
}

bool VersionManager::writeBundleVerFile() {
    engine::PlayerPrefs::SetString(RELEASE_KEY, "001");
    engine::PlayerPrefs::Save();
    // bundleVersionUsable looks for this file at the next start. It holds the small version, which
    // parseVersionContent also makes the bundle version.
    return FileUtils::saveFile(FileUtils::getBundleFilePath() + m_cfgBundleVerPath, m_newVersion.smallVersion());
}

bool VersionManager::writeInternalBundleVerFile() {
    // Without a packaged manifest an empty text is written. internalCopiesUsable compares this
    // file with the version in the manifest copy, so the two must come from the same packaged
    // manifest.
    return FileUtils::saveFile(FileUtils::getBundleFilePath() + m_cfgInternalBundleVerPath,
                               m_internalFileXmlParser ? m_internalFileXmlParser->smallVersion() : std::string());
}

} // namespace kt
