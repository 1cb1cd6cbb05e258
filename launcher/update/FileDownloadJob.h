#pragma once
// One file of the patch run: fetched from the content server as a zip archive, held until it is
// written beside its target, then unpacked a step per frame.
#include "core/util/Retry.h"
#include "launcher/update/ZipHelper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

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
    // The tries of this file: the one under way reports through `currentTry`; after a failed one
    // the next waits in `nextTry` until `retryAtSeconds` (real time).
    std::optional<Retry<>::Try> currentTry;
    std::function<void()> nextTry;
    double retryAtSeconds = 0;
    // Reports the try under way once (a download that failed, or a file installed).
    void reportTry(bool ok, const std::string& why) {
        if (!currentTry) {
            return;
        }
        const Retry<>::Try attempt = *currentTry;
        currentTry.reset();
        ok ? attempt.done() : attempt.failed(why);
    }
    // Lets go of the try under way without an answer: the whole run ended.
    void dropTry() { currentTry.reset(); }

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

} // namespace kt
