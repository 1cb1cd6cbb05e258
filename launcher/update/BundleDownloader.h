#pragma once
// Fetches the full resource bundle archive into the bundle folder on the first run: first through
// the activity's download service (polled at most once a second), else directly over HTTP,
// resuming a partial file "<name>.dltemp" with a byte range.
//
// The direct download never blocks a frame: the request is polled, at most 1 MiB is appended per
// frame, and 120 s of real time without data fail it. A resumed answer counts only as 206 with a
// Content-Range that starts where the partial file ends; a plain 200 starts the file over. A body
// without a length is complete only when it ended cleanly; the archive is checked when unpacked.
#include "engine/WebRequest.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

enum class BundleDownLoadState : int32_t {
    EInit = 0,
    ECheckWifi = 1,
    EStart = 2,
    ERuning = 3,
    EComplete = 4,
    EFaild = 5,
    EIdle = 6,
    EDMErr = 7,
    ESuccess = 8,
};

// The download service's status "code@received@total" (sizes in KiB, read only when all three
// parts are present and decimal).
struct DownloadStatus {
    std::string code;
    std::optional<int64_t> received;
    std::optional<int64_t> total;
    bool hasSizes() const { return received && total; }
    static DownloadStatus parse(std::string_view text);
};

class SocketDownload {
public:
    static constexpr size_t buffsize = size_t(1) << 20;
    static constexpr double STALL_SECONDS = 120.0;
    SocketDownload() = default;
    ~SocketDownload();
    SocketDownload(const SocketDownload&) = delete;
    SocketDownload& operator=(const SocketDownload&) = delete;

    // Opens (or resumes) the partial file of `finalPath` and starts the request; false when the
    // partial file cannot be opened.
    bool init(const std::string& url, const std::string& finalPath);
    // One step: the fraction held so far, or −1 on a failure (the partial file stays).
    float loop();
    // The whole body is in: the partial file becomes the final file.
    bool isFinish();
    int64_t downloadLength() const { return m_downloadLength; }
    int64_t rangeStart() const { return m_rangeStart; }

private:
    // Flushes, syncs and closes the partial file; false (logged) when any of them failed.
    bool closeFile();
    bool checkAnswer();

    std::string RealSavePath;
    std::string m_partPath;
    std::FILE* fs = nullptr;
    int64_t m_downloadLength = 0;
    int64_t m_rangeStart = 0;
    int64_t remainLength = -1; // −1: the answer gave no length
    double waitingTime = 0;
    bool m_checked = false;
    bool m_ended = false;
    bool m_failed = false;
    std::shared_ptr<engine::WWW> myRequest;
};

class BundleDownloader {
public:
    // The size shown when the manifest gives none: 110 MiB in KiB.
    static constexpr int64_t DEFAULT_SIZE_KIB = 112640;

    static void Init(const std::string& url, const std::string& savepath, const std::string& filename,
                     int64_t downloadSizeBytes, bool skip);
    static void DownLoadLoop();
    static bool isComplete() { return curState == BundleDownLoadState::ESuccess; }
    static BundleDownLoadState state() { return curState; }
    static void setProcess(const std::string& text);
    static void setProcess(const std::string& text, double currentKib, double totalKib);
    static int64_t downloadSizeKib() { return downloadSize; }
    static float lastProcessValue() { return lastProcess; }
    static void resetForTests();

private:
    static void startDownload();
    static void checkDownload();
    static std::string getString(const char* key);

    static inline BundleDownLoadState curState = BundleDownLoadState::EInit;
    static inline double lastCheckTimeStamp = 0;
    static inline float lastProcess = 0;
    static inline bool m_useSocket = false;
    static inline std::string url;
    static inline std::string savepath;
    static inline std::string filename;
    static inline int64_t downloadSize = 0;
    static inline std::unique_ptr<SocketDownload> socketDownload;
};

} // namespace kt
