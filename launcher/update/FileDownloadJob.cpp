/*
 * Fetches one patch file through the shared web loader into memory, then unpacks its archive in
 * small steps. The caller writes the held body to disk between the two halves, then calls initZip
 * once and unZipLoop until it stops returning UNZIP. Download progress counts for 0.8 of the job
 * and unpacking for 0.2.
 */
#include "launcher/update/FileDownloadJob.h"

#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace kt {

void FileDownloadJob::run(const std::string& address, Done done, Failed failed) {
    url = address;
    m_state = LoadingState::LOADING;
    lastProcess = 0;
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        failed(*this, "no web loader");
        return;
    }
    const uint64_t expected = m_size;
    // The callbacks hold a bare `this`, so the job must outlive its request.
    m_key = loader->load(
        url,
        [this, done, failed, expected](const std::shared_ptr<engine::WWW>& www) {
            std::vector<uint8_t> body = www->bytes();
            const int32_t code = www->responseCode();
            // Body and status are taken out first, since the request is disposed of here.
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->disposeByKey(m_key);
            }
            // Code 0 carries no HTTP status and passes on to the length check; 404 fails, 206
            // passes.
            if (code != 0 && (code < 200 || code > 299)) {
                failed(*this, fmt::format("status {}", code));
                return;
            }
            // A manifest size of 0 turns this check off.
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
    if (m_state == LoadingState::LOADING && WWWLoader::Instance() && !m_key.empty()) {
        if (auto www = WWWLoader::Instance()->getWWW(url)) {
            lastProcess = std::clamp(www->progress(), 0.0f, 1.0f);
        }
    }
}

float FileDownloadJob::getProcess() {
    refreshProcess();
    return lastProcess * 0.8f;
}

int32_t FileDownloadJob::getDownloadSize() const {
    refreshProcess();
    // A share of 0.25 of 4,000,000 bytes gives 1,000,000; results beyond the int32 range are
    // capped.
    const double bytes = static_cast<double>(lastProcess) * static_cast<double>(m_size);
    return static_cast<int32_t>(std::min(bytes, static_cast<double>(INT32_MAX)));
}

bool FileDownloadJob::initZip(const std::string& zipPath, const std::string& target, ZipHelper::Check check) {
    m_zipHelper = std::make_unique<ZipHelper>();
    m_archiveFault = false;
    if (!m_zipHelper->init(target, zipPath, std::move(check))) {
        m_zipHelper.reset();
        // An archive that cannot be opened counts as the archive's fault, not the disk's.
        m_archiveFault = true;
        return false;
    }
    return true;
}

LoadingState FileDownloadJob::unZipLoop() {
    if (!m_zipHelper) {
        m_state = LoadingState::WRITE_ERROR;
        return m_state;
    }
    Expected<bool> r = m_zipHelper->DecompressLoop();
    if (!r) {
        LoggerHelper::Error("Unzip Error:" + r.error().message);
        m_archiveFault = r.error().kind != ErrorKind::Io;
        m_state = LoadingState::WRITE_ERROR;
        return m_state;
    }
    if (*r) {
        m_state = LoadingState::FINISHED;
        return m_state;
    }
    // A step with more to come leaves m_state as it was; only an end or an error is stored.
    return LoadingState::UNZIP;
}

void FileDownloadJob::destoryUnZip() {
    if (m_zipHelper) {
        m_zipHelper->uninit();
        m_zipHelper.reset();
    }
}

} // namespace kt
