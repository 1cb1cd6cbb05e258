/*
 * Appends log entries to one dated file, and clears out files a week old or older when a writer is
 * made. WriteLog hands the entry, with a shared reference to its writer, to a single background
 * thread that calls Write; on iOS Write runs directly. Two locks are involved: the worker's own
 * guards the queue and is not held during file work, while g_fileLock guards the open file and the
 * loss count. If set-up fails the writer stays usable, and Write drops what it is given.
 */
#include "core/log/LogWriter.h"

#include "core/log/LogClock.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace kt {

// The writer's own complaints are only shown on the console (echo): passed on to the log, they
// would come back to this writer, a failing write over and over, or into a writer being made.

namespace {
// One lock for every writer of the process, so entries never interleave within a file.
std::mutex g_fileLock;
} // namespace

// The single background worker: one queue, so entries reach the files in call order.
class LogWorker {
public:
    static LogWorker& instance() {
        static LogWorker w;
        return w;
    }

    void post(std::shared_ptr<LogWriter> writer, std::string text) {
        {
            // The lock covers only the queue. Both arguments are moved only inside the branch that
            // returns, so they are still intact for the direct write below.
            std::lock_guard lock(m_mu);
            if (!m_stopping) {
                m_queue.push_back({std::move(writer), std::move(text)});
                m_cv.notify_one();
                return;
            }
        }
        // After shut-down (static destruction at exit) entries are written on the caller's thread.
        writer->Write(text);
    }

    void flush() {
        std::unique_lock lock(m_mu);
        // An empty queue is not enough: the last entry has already left it while it is being
        // written, and m_busy covers that gap.
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    ~LogWorker() {
        {
            std::lock_guard lock(m_mu);
            // Stopping does not discard anything: run() leaves its loop only when the queue is
            // empty as well, so the join waits for the entries still queued.
            m_stopping = true;
            m_cv.notify_one();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    LogWorker() : m_thread([this] { run(); }) {}

    void run() {
        std::unique_lock lock(m_mu);
        for (;;) {
            m_cv.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty() && m_stopping) {
                return;
            }
            // The item is moved out before the lock is released, so callers can go on posting
            // while this entry is written.
            auto item = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            item.writer->Write(item.text);
            // Gives up the reference before the entry counts as done. If it was the last one, the
            // writer closes its file here, outside the queue lock and before flush() can return.
            item.writer.reset();
            lock.lock();
            m_busy = false;
            if (m_queue.empty()) {
                m_idle.notify_all();
            }
        }
    }

    struct Item {
        std::shared_ptr<LogWriter> writer;
        std::string text;
    };
    std::mutex m_mu;
    std::condition_variable m_cv;
    std::condition_variable m_idle;
    std::deque<Item> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    // Must stay the last member: the thread starts in run() at once and uses the lock, conditions,
    // queue and flags above, which are constructed in order of declaration.
    std::thread m_thread;
};

LogWriter::LogWriter(std::string logPath, std::string fileNamePattern)
    : m_logPath(std::move(logPath)), m_logFileName(std::move(fileNamePattern)) {
    using engine::Application;
    using engine::RuntimePlatform;
    try {
        if (Application::platform() == RuntimePlatform::WebGLPlayer || m_logPath.empty()) {
            return;
        }
        std::error_code ec;
        std::filesystem::create_directories(m_logPath, ec);
        if (ec) {
            // A second error code, so that these checks do not overwrite the reason held in ec.
            std::error_code probe;
            const std::filesystem::path folder = std::filesystem::path(m_logPath).parent_path(); // no final "/"
            const bool inTheWay =
                std::filesystem::exists(folder, probe) && !std::filesystem::is_directory(folder, probe);
            m_problem = "cannot create the log folder " + m_logPath + ": " +
                        (inTheWay ? std::string("a file of that name is in the way") : ec.message());
            engine::Console::echo(engine::LogType::Error,
                                  "log writer: " + m_problem + "; the run goes on without a log file");
            return;
        }
        ClearHistoryLog();
        LocalStamp today = LocalStamp::now();
        m_logFilePath = m_logPath + MakeLogFilename(today.year, today.month, today.day);
        open();
    } catch (const std::exception& e) {
        m_problem = std::string("set-up failed: ") + e.what();
        engine::Console::echo(engine::LogType::Error,
                              "log writer: " + m_problem + "; the run goes on without a log file");
    }
}

// Queued items share ownership of their writer, so this runs only after its last queued entry has
// been written.
LogWriter::~LogWriter() {
    std::lock_guard lock(g_fileLock);
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void LogWriter::open() {
    std::lock_guard lock(g_fileLock);
    // Append mode: a second run on the same day continues the file instead of emptying it.
    m_file = std::fopen(m_logFilePath.c_str(), "ab");
    if (!m_file) {
        m_problem = "cannot open " + m_logFilePath + ": " + std::strerror(errno);
        engine::Console::echo(engine::LogType::Error,
                              "log writer: " + m_problem + "; the run goes on without a log file");
    }
}

std::string LogWriter::MakeLogFilename(int year, int month, int day) const {
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
    std::string name = m_logFileName;
    // A pattern without "{0}" comes back unchanged, and then every day shares one file name.
    auto pos = name.find("{0}");
    if (pos != std::string::npos) {
        name.replace(pos, 3, date);
    }
    return name;
}

void LogWriter::ClearHistoryLog() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(m_logPath, ec)) {
        return;
    }
    // With today the 10th the cut is the 3rd: the file of the 3rd is deleted and the file of the
    // 4th stays.
    LocalStamp cut = LocalStamp::now().plusDays(-7);
    const std::string cutoff = MakeLogFilename(cut.year, cut.month, cut.day);
    // Only names this writer makes ("log_" + 8 digits + ".txt") are candidates; other files of
    // the folder are never touched.
    const std::string probe = MakeLogFilename(2000, 1, 1);
    const auto datePos = m_logFileName.find("{0}");
    for (auto& entry : fs::directory_iterator(m_logPath, ec)) {
        if (!entry.is_regular_file(ec)) {
            continue;
        }
        std::string name = entry.path().filename().string();
        // The text before and after the eight date characters must equal the pattern's. The "+ 3"
        // steps over "{0}" in the pattern where "+ 8" steps over the date in the name. The length
        // test comes first, so the positions used after it are within the name.
        if (datePos == std::string::npos || name.size() != probe.size() ||
            name.compare(0, datePos, m_logFileName, 0, datePos) != 0 ||
            name.compare(datePos + 8, std::string::npos, m_logFileName, datePos + 3, std::string::npos) != 0) {
            continue;
        }
        bool digits = true;
        for (size_t i = datePos; i < datePos + 8; ++i) {
            digits = digits && name[i] >= '0' && name[i] <= '9';
        }
        // Both names have the same text around a fixed-width yyyyMMdd, so comparing them as
        // strings compares their dates.
        if (digits && name <= cutoff) {
            fs::remove(entry.path(), ec);
            if (ec) {
                engine::Console::echo(engine::LogType::Error,
                                      "log clean-up cannot delete " + name + ": " + ec.message());
            }
        }
    }
}

void LogWriter::WriteLog(std::string text) {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        Write(text);
        return;
    }
    // shared_from_this() needs the writer to be owned by a shared_ptr; on one that is not, it
    // throws std::bad_weak_ptr.
    LogWorker::instance().post(shared_from_this(), std::move(text));
}

void LogWriter::Write(const std::string& text) {
    std::lock_guard lock(g_fileLock);
    // A writer without a file drops the entry here, and it is not counted as lost.
    if (!m_file) {
        return;
    }
    // Cleared first so that a non-zero value afterwards comes from this write and not from some
    // earlier call.
    errno = 0;
    // Flushing after each entry hands it to the system at once, and lets a full disk show up at
    // the entry it hits.
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || std::fputc('\n', m_file) == EOF ||
        std::fflush(m_file) != 0) {
        const int err = errno;
        // Resets the stream's error mark, so the next entry is tried afresh and writing can resume
        // once there is room.
        std::clearerr(m_file);
        // While the disk stays full every entry fails: one line says so, the count goes on, and
        // the run's end reports how many were lost.
        if (m_lost++ == 0) {
            m_lostReason = err != 0 ? std::strerror(err) : "the write failed";
            engine::Console::echo(engine::LogType::Error, "log writer: cannot write to " + m_logFilePath + " (" +
                                                              m_lostReason +
                                                              "); entries are lost from here, and the run's end "
                                                              "says how many");
        }
    }
}

uint64_t LogWriter::lostEntries() const {
    std::lock_guard lock(g_fileLock);
    return m_lost;
}

std::string LogWriter::lostReason() const {
    std::lock_guard lock(g_fileLock);
    return m_lostReason;
}

void LogWriter::flushAll() {
    LogWorker::instance().flush();
}

} // namespace kt
