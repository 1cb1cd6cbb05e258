#pragma once
// Appends entries to the day's log file. Every platform but iOS writes on one background worker,
// in the order of the calls; iOS writes on the calling thread.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kt {

class LogWriter : public std::enable_shared_from_this<LogWriter> {
public:
    // `logPath` ends with "/"; `fileNamePattern` holds "{0}" where the date goes ("log_{0}.txt").
    // An empty `logPath` makes a writer that writes nowhere and touches no folder.
    LogWriter(std::string logPath, std::string fileNamePattern);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void WriteLog(std::string text);
    // Deletes the log files whose date is seven or more days before today.
    void ClearHistoryLog();
    // The pattern with the date written as yyyyMMdd.
    std::string MakeLogFilename(int year, int month, int day) const;

    const std::string& logFilePath() const { return m_logFilePath; }
    bool hasFile() const { return m_file != nullptr; }
    // Why there is no file (the path and the reason), empty while there is one or on a web build.
    const std::string& problem() const { return m_problem; }
    // Entries the file refused (a full disk, say) since the writer was made, and the reason the
    // first of them gave. The console hears of the first one only.
    uint64_t lostEntries() const;
    std::string lostReason() const;

    // Waits until the worker has written everything handed to it.
    static void flushAll();

private:
    friend class LogWorker;
    void Write(const std::string& text);
    void open();

    std::string m_logPath;
    std::string m_logFileName;
    std::string m_logFilePath;
    std::string m_problem;
    std::FILE* m_file = nullptr;
    uint64_t m_lost = 0;
    std::string m_lostReason;
};

} // namespace kt
