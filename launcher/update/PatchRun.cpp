// The patch run: the list of the files the full manifest names and the save folder lacks (or
// holds otherwise), each fetched from the content server as a zip archive (one at a time, failed
// ones again after pauses that double, then at the player's word), written beside its target,
// unpacked a step per frame against its manifest record, and journalled, so that a run that stops
// starts again where it was.
#include "launcher/update/VersionManager.h"

#include "core/assets/FileUtils.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/Retry.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "launcher/GameLauncher.h"
#include "launcher/update/UpdateSupport.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <limits>

namespace fs = std::filesystem;

namespace kt {
namespace {

using update_support::alert;
using update_support::asText;
using update_support::trimmed;

} // namespace

// Reads the manifest at m_cfgVersionPath as an extra source for buildList. Each outcome ends in
// buildList: a failed read, a failed parse or an empty manifest passes null, and the run goes on
// without it.
void VersionManager::runSmallVersionUpdate() {
    LoggerHelper::Info("rumSmallVersionUpdate...");
    readPackage(
        m_cfgVersionPath, PACKAGE_READ_SECONDS,
        [this](Bytes b) {
            Version::FileXmlParser extra;
            const bool parsed = extra.parseFile(b) && !extra.fileInfoDict().empty();
            // The pointer refers to a local of this callback, so it may be used only until
            // buildList returns.
            buildList(parsed ? &extra : nullptr);
        },
        [this](const std::string&) { buildList(nullptr); });
}

// Encodes each path segment by itself and puts the slashes back, so they still separate folders in
// the address: "ui/a b.png" becomes "ui/a%20b.png".
std::string VersionManager::jobUrl(const std::string& path) const {
    std::string encoded;
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        encoded += engine::text::percentEncode(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        encoded += '/';
        start = slash + 1;
    }
    return GameLauncher::getCDNUrl() + "/" + m_newVersion.smallVersion() + "/" + encoded;
}

std::map<std::string, std::string> VersionManager::loadFinishedFromDump() const {
    auto bytes = engine::readWholeFile(savePath(m_journalPath), uint64_t(16) << 20);
    // A journal that is absent or cannot be read counts as empty: no file is then taken as
    // finished on its word.
    if (!bytes) {
        return {};
    }
    return readJournal(asText(*bytes));
}

// Reads lines of the form key|tag. A line without a bar, or with a second one, is skipped because
// its key and tag cannot be told apart: "a|1f", "bad" and "b|c|d" yield only a with tag 1f. For a
// key named twice the first line wins, as emplace does not overwrite.
std::map<std::string, std::string> VersionManager::readJournal(std::string_view text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        size_t bar = line.find('|');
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

// Compares the full manifest with the save folder and queues a job for each file that is not
// current. Counters and queues start from zero, so it can be called again for a new run.
void VersionManager::buildList(const Version::FileXmlParser* extra) {
    m_totalSize = 0;
    m_saveSpaceSize = 0;
    m_loadedSize = 0;
    // Dropping the old jobs also lets the weak pointers held by their callbacks expire, so late
    // answers for them are ignored.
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
        // The journal's tag must equal the manifest's, so a file finished for an older manifest is
        // fetched again. The disk is looked at only when the tags agree.
        const bool done =
            j != journal.end() && j->second == vf->version && checkOnDisk(key, *path, *vf) == OnDisk::Matches;
        auto job = std::make_shared<FileDownloadJob>(key, vf->size, vf->version,
                                                     done ? LoadingState::FINISHED : LoadingState::WAITLOAD);
        m_JobsDict.put(key, job);
        // Finished files count in the totals as well, so progress resumes where it stopped: with
        // three files of 10 bytes and one done, m_totalSize is 30 and m_loadedSize starts at 10.
        m_totalSize += vf->size;
        m_saveSpaceSize += vf->spaceSize;
        if (done) {
            m_finishedJobs.push_back(key);
            m_loadedSize += vf->size;
        } else {
            m_waitLoadJobs.push_back(key);
        }
        if (!updateContainDll) {
            // The length test comes first because key.size() - 4 would wrap around on a shorter
            // key. One match is enough, and the flag is then left as it is.
            updateContainDll = key.size() >= 4 && key.compare(key.size() - 4, 4, ".dll") == 0;
        }
    }
    doSmallVersionUpdate();
}

void VersionManager::doSmallVersionUpdate() {
    if (engine::Application::isMobilePlatform()) {
        std::error_code ec;
        // The folder is made first so that the free space is asked of a path that exists.
        fs::create_directories(FileUtils::getSaveFilePath(), ec);
        Expected<int64_t> free = FileUtils::getFreeSpace(FileUtils::getSaveFilePath());
        // Archives and unpacked files are added together, since an archive lies beside its target
        // while it is unpacked: 30 bytes of archives and 80 unpacked need 110.
        const uint64_t need = m_saveSpaceSize + m_totalSize;
        // Unknown free space does not stop the update. A negative value is caught before the cast,
        // which would turn it into a huge number.
        if (free && (*free < 0 || static_cast<uint64_t>(*free) < need)) {
            LoggerHelper::ErrorF("version check: {} bytes free, the update needs {}", *free, need);
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_SAVE);
            return;
        }
    }
    m_totalJobCount = static_cast<int32_t>(m_JobsDict.size());
    LoggerHelper::InfoF("doSmallVersionUpdate count:{}, finishCount:{}", m_totalJobCount, m_finishedJobs.size());
    // The content server matters only when something is left to fetch; a list whose files are all
    // finished goes on without it.
    if (!m_waitLoadJobs.empty() &&
        !contentServerNamed(fmt::format("{} file(s) of the update", m_waitLoadJobs.size()))) {
        onVersionUpFailOp(true, VersionUpState::FAILED);
        return;
    }
    // When every job is already finished, UPDATING is still entered, and onUpdating ends the run
    // on its first pass.
    if (m_totalJobCount > 0) {
        enter(VersionUpState::UPDATING);
    } else {
        versionUpFinish(true, true, VersionUpState::FINISN);
    }
}

// Does one small step a call: it ends the run, starts one download or moves one unpacking on.
// Unpacking goes first, and no download starts while an archive waits to be unpacked or another
// download is running.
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
        std::shared_ptr<FileDownloadJob> due = *job;
        // Only the head of the queue is considered, so a job in its pause also holds back the
        // files behind it.
        if (due->retryAtSeconds > engine::Time::realtimeSinceStartup()) {
            return;
        }
        // The queues are changed before the try starts, because a try that fails at once puts the
        // key back at the head of m_waitLoadJobs itself.
        m_loadingJobs.push_back(path);
        m_waitLoadJobs.erase(m_waitLoadJobs.begin());
        if (due->nextTry) {
            // A failed download's next try, whose pause has passed.
            auto next = std::move(due->nextTry);
            // Cleared before the call, so that a new next try stored during it is not wiped out.
            due->nextTry = nullptr;
            next();
        } else {
            beginJobTries(path);
        }
        return;
    }
    // A copy, because erasing the front element below would leave a reference dangling.
    const std::string path = m_unzipJobs.front();
    auto* found = m_JobsDict.find(path);
    if (!found) {
        m_unzipJobs.erase(m_unzipJobs.begin());
        return;
    }
    std::shared_ptr<FileDownloadJob> job = *found;
    const std::string zipPath = savePath(path) + ".zip";
    switch (job->unZipLoop()) {
    case LoadingState::FINISHED:
        FileUtils::delFile(zipPath);
        m_unzipJobs.erase(m_unzipJobs.begin());
        // The key joins m_finishedJobs before the journal is written, because dumpFinishedFile
        // writes out that list.
        m_finishedJobs.push_back(path);
        dumpFinishedFile();
        noteInstalled(path, job->vmd5());
        job->destoryUnZip();
        LoggerHelper::InfoF("update: {} installed ({} of {})", path, m_finishedJobs.size(), m_totalJobCount);
        job->reportTry(true, {});
        break;
    case LoadingState::WRITE_ERROR:
        job->destoryUnZip();
        FileUtils::delFile(zipPath);
        m_unzipJobs.erase(m_unzipJobs.begin());
        // An archive that was refused may arrive intact on another download, so it is queued
        // again; any other write error ends the run.
        if (job->lastFailureWasArchive()) {
            retryJob(*job, "the archive was refused");
        } else {
            RoadReport::noteCause("unpack failed for " + path);
            // No further try mends a disk that refuses the file: the run ends here, which is the
            // answer its tries get.
            job->dropTry();
            onVersionUpFailOp(false, VersionUpState::FAILED_ON_UNZIP);
        }
        break;
    default:
        break;
    }
}

// Hands the job to Retry with three callbacks: one keeps the next try for later, one starts a
// download and one handles the end of the tries. They may run long after this call, so each first
// checks that the job is still wanted.
void VersionManager::beginJobTries(const std::string& path) {
    auto* found = m_JobsDict.find(path);
    if (!found) {
        return;
    }
    std::weak_ptr<FileDownloadJob> weak = *found;
    VersionManager* self = this;
    const uint64_t gen = m_generation;
    // The instance is checked before self is dereferenced, as the manager may be gone by then. A
    // changed generation or an expired job means that the callback belongs to an earlier run.
    auto current = [self, gen, weak] { return isInstance(self) && self->m_generation == gen && !weak.expired(); };
    Retry<>::run(
        RetryPolicy{MAX_ATTEMPTS, static_cast<float>(FIRST_BACKOFF_SECONDS), MAX_BACKOFF_SECONDS},
        // The queue starts the next try once the pause has passed in real time, in its turn.
        [current, weak](float seconds, std::function<void()> next) {
            if (current()) {
                std::shared_ptr<FileDownloadJob> job = weak.lock();
                job->retryAtSeconds = engine::Time::realtimeSinceStartup() + seconds;
                job->nextTry = std::move(next);
            }
        },
        [current, weak, path](const Retry<>::Try& attempt) {
            if (current()) {
                // Stored before the download starts, so that a result reported at once finds the
                // try it belongs to.
                weak.lock()->currentTry = attempt;
                VersionManager::Instance().startJob(path);
            }
        },
        [current, path](const RetryEnd<>& end) {
            // Success needs nothing here, because onUpdating has already recorded the file when it
            // reports the try.
            if (current() && !end) {
                VersionManager::Instance().askToRetryJob(path);
            }
        });
}

// Starts a single download and passes its result to onFileDownloadFinish or onFileDownloadFailed,
// unless the run it belongs to has been replaced meanwhile.
void VersionManager::startJob(const std::string& path) {
    auto* found = m_JobsDict.find(path);
    if (!found) {
        return;
    }
    std::weak_ptr<FileDownloadJob> weak = *found;
    VersionManager* self = this;
    const uint64_t gen = m_generation;
    auto current = [self, gen, weak] { return isInstance(self) && self->m_generation == gen && !weak.expired(); };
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

void VersionManager::onFileDownloadFinish(FileDownloadJob& job) {
    const std::string path = job.filePath();
    std::erase(m_loadingJobs, path);
    job.setState(LoadingState::WAITWRITE);
    // The job has just left m_loadingJobs, where getSize counted its live bytes, so its full size
    // is added here to keep the total from dropping.
    m_loadedSize += job.size();
    const std::string zipPath = savePath(path) + ".zip";
    const bool saved = FileUtils::saveFile(zipPath, job.data());
    // The bytes are released only after saveFile has used them; from here on the archive is read
    // from disk.
    job.clear();
    if (!saved) {
        job.setState(LoadingState::WRITE_ERROR);
        job.dropTry();
        onVersionUpFailOp(true, VersionUpState::FAILED_ON_SAVE);
        return;
    }
    job.setState(LoadingState::UNZIP);
    const Version::VersionFile* vf = m_newFileXmlParser ? m_newFileXmlParser->getValue(path) : nullptr;
    if (!job.initZip(zipPath, FileUtils::getSaveFilePath(),
                     checkFor(m_newFileXmlParser.get(), vf ? vf->spaceSize : 0))) {
        FileUtils::delFile(zipPath);
        retryJob(job, "the archive cannot be opened"); // takes its bytes off the count, once
        return;
    }
    // Queued only once the archive has opened, since onUpdating calls unZipLoop on whatever stands
    // at the front.
    m_unzipJobs.push_back(path);
}

// Serves both failed downloads and archives turned away by retryJob. In the second case the key
// has already left m_loadingJobs, and the erase does nothing.
void VersionManager::onFileDownloadFailed(FileDownloadJob& job, const std::string& error) {
    LoggerHelper::WarningF("update: {} could not be fetched: {}", job.filePath(), error);
    RoadReport::noteCause(job.filePath() + " could not be fetched: " + error);
    std::erase(m_loadingJobs, job.filePath());
    job.setState(LoadingState::WAITLOAD);
    m_waitLoadJobs.insert(m_waitLoadJobs.begin(), job.filePath());
    // Back at the head of the queue: its tries set when it starts again, or hold it for the player.
    job.reportTry(false, error);
}

void VersionManager::askToRetryJob(const std::string& path) {
    auto* j = m_JobsDict.find(path);
    if (!j) {
        return;
    }
    // Held until the player answers.
    (*j)->retryAtSeconds = std::numeric_limits<double>::infinity();
    // Holds the key and not the job, and looks it up again on the answer, since the list may have
    // been rebuilt while the dialog was open. With no next try stored and the time at 0,
    // onUpdating goes through beginJobTries again.
    auto retry = [path] {
        VersionManager& vm = VersionManager::Instance();
        if (auto* held = vm.m_JobsDict.find(path)) {
            // Tried afresh, with the whole count of tries again.
            (*held)->nextTry = nullptr;
            (*held)->retryAtSeconds = 0;
        }
    };
    alert("VERSION_MSG_FAILD_TIPS", retry, [] { engine::Application::Quit(); });
}

void VersionManager::retryJob(FileDownloadJob& job, const std::string& why) {
    // onFileDownloadFinish has counted this archive, and fetching it again will count it again, so
    // its size comes off first. The min keeps the unsigned value from wrapping: 5 less 8 gives 0.
    m_loadedSize -= std::min(m_loadedSize, job.size());
    // A refused archive is a bad download like any other: fetched again after the same pauses,
    // and after the last one the player is asked, rather than the run ending.
    onFileDownloadFailed(job, why);
}

// Adds the live bytes of running downloads to those of completed ones. A negative download size
// counts as 0, since the cast would make it enormous.
uint64_t VersionManager::getSize() const {
    uint64_t size = m_loadedSize;
    for (const std::string& p : m_loadingJobs) {
        if (const auto* j = m_JobsDict.find(p)) {
            size += static_cast<uint64_t>(std::max(0, (*j)->getDownloadSize()));
        }
    }
    return size;
}

// Measures progress in files, not bytes, so a small file weighs as much as a large one. An empty
// list gives 0 and avoids a division by zero.
float VersionManager::getProcess() {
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
            // A file being unpacked counts as 0.8 plus its unpacking progress. With two of four
            // files finished and one at 0.1, the result is (2 + 0.9) / 4 = 0.725.
            sum += 0.8f + (*j)->getunZipProcess();
        }
    }
    sum += static_cast<float>(m_finishedJobs.size());
    return std::min(1.0f, sum / static_cast<float>(m_totalJobCount));
}

// Writes the whole journal anew from m_finishedJobs in the form readJournal expects. Files carried
// over from an earlier run were created as FINISHED, so their lines are kept. With nothing
// finished, an existing journal stays untouched.
void VersionManager::dumpFinishedFile() {
    if (m_finishedJobs.empty() || !m_newFileXmlParser) {
        return;
    }
    std::string text;
    for (const std::string& p : m_finishedJobs) {
        const auto* j = m_JobsDict.find(p);
        const Version::VersionFile* vf = m_newFileXmlParser->getValue(p);
        if (j && (*j)->state() == LoadingState::FINISHED && vf) {
            text += p + "|" + vf->version + "\n";
        }
    }
    // A failed write is only logged, and the run goes on.
    if (!FileUtils::saveFile(savePath(m_journalPath), text)) {
        LoggerHelper::Error("update: the journal could not be written");
    }
}

// Without the journal, the next buildList takes no file as finished on an earlier run's word.
void VersionManager::clearFinishedDump() {
    FileUtils::delFile(savePath(m_journalPath));
}

} // namespace kt
