/*
 * Fetches one bundle file through the Android download service or, when the service does not take
 * the job, through an HTTP stream read in this process. DownLoadLoop is a state machine that has
 * to be called repeatedly; a call handles the current state and returns, and Init must have set
 * the address, target and starting state first. While a download runs, checkDownload either polls
 * the service about once a second or lets SocketDownload move one chunk to a ".dltemp" file, which
 * isFinish renames to the final name. Both routes feed the launcher's text and progress bar, and a
 * failure leads to an alert that can restart the job.
 */
#include "launcher/update/BundleDownloader.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "launcher/GameLauncher.h"
#include "platform/AndroidBridge.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kt {
namespace {

// Accepts the text only if the whole of it is a number that fits int64_t: "12a" fails because
// parsing stops before the end, and an overflowing value fails through ec. A leading minus is
// accepted, a leading plus or space is not.
std::optional<int64_t> decimal(std::string_view s) {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return v;
}

// The first byte of a "bytes N-M/T" range, none for anything else.
std::optional<int64_t> rangeFirst(std::string_view v) {
    if (v.rfind("bytes ", 0) != 0) {
        return std::nullopt;
    }
    v.remove_prefix(6);
    size_t dash = v.find('-');
    return dash == std::string_view::npos ? std::nullopt : decimal(v.substr(0, dash));
}

// Without a launcher instance the text is dropped, so the download code can run with no launcher
// present.
void launcherText(const std::string& text) {
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->setLoadText(text);
    }
}

void launcherBar(float v) {
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->setLoadPercent(v);
    }
}

std::string nativeText(const std::optional<NativeValue>& v) {
    return v ? nativeString(*v) : std::string();
}

} // namespace

// Splits at '@', so "3@512@2048" gives code "3", received 512 and total 2048. Any other number of
// parts sets the code alone.
DownloadStatus DownloadStatus::parse(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        size_t at = text.find('@');
        // When no '@' is left, at is npos and substr takes the rest. An empty text therefore still
        // yields one empty part, which keeps parts[0] valid below.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            break;
        }
        text.remove_prefix(at + 1);
    }
    DownloadStatus out;
    out.code = std::string(parts[0]);
    if (parts.size() == 3) {
        out.received = decimal(parts[1]);
        out.total = decimal(parts[2]);
    }
    return out;
}

// SocketDownload

SocketDownload::~SocketDownload() {
    // The partial file is closed but not deleted, so a later SocketDownload for the same path can
    // resume from it.
    closeFile();
    if (myRequest) {
        myRequest->Dispose();
    }
}

// Returns true if the file was already closed, so the failure paths and the destructor can call it
// freely. On an error it still closes the stream and keeps the first message, since later errors
// tend to follow from it.
bool SocketDownload::closeFile() {
    if (!fs) {
        return true;
    }
    // A full disk often shows only here, when the buffered bytes go out.
    std::string failed;
    // fflush hands the stdio buffer to the system and fsync then forces it to the disk. In the
    // other order, fsync would miss the bytes still held in the buffer.
    if (std::fflush(fs) != 0) {
        failed = std::string("flush: ") + std::strerror(errno);
    } else if (::fsync(::fileno(fs)) != 0) {
        failed = std::string("fsync: ") + std::strerror(errno);
    }
    if (std::fclose(fs) != 0 && failed.empty()) {
        failed = std::string("close: ") + std::strerror(errno);
    }
    // A stream is unusable after fclose even when fclose reports an error, so the pointer is
    // cleared in both cases. A null fs also makes loop return -1 and isFinish return false.
    fs = nullptr;
    if (!failed.empty()) {
        LoggerHelper::ErrorF("bundle: cannot write {} ({})", m_partPath, failed);
        return false;
    }
    return true;
}

bool SocketDownload::init(const std::string& address, const std::string& finalPath) {
    RealSavePath = finalPath;
    m_partPath = finalPath + ".dltemp";
    std::error_code ec;
    // Before "::" the compiler looks up only namespaces and types, so fs:: is std::filesystem here
    // although the bare name fs is the FILE pointer member.
    fs::create_directories(fs::path(finalPath).parent_path(), ec);
    // Append mode keeps the bytes of an earlier attempt and creates the file if there is none, so
    // the size read below is the resume point.
    fs = std::fopen(m_partPath.c_str(), "ab");
    if (!fs) {
        LoggerHelper::ErrorF("bundle: cannot open {}: {}", m_partPath, std::strerror(errno));
        return false;
    }
    const auto len = fs::file_size(m_partPath, ec);
    m_downloadLength = ec ? 0 : static_cast<int64_t>(len);
    // Keeps the offset that was asked for. m_downloadLength grows with the data and can be reset,
    // so it cannot serve for checking the Content-Range later.
    m_rangeStart = m_downloadLength;
    engine::WebHeaders headers;
    if (m_downloadLength > 0) {
        // With 400 bytes on disk, numbered 0 to 399, this sends "bytes=400-": everything from the
        // first missing byte to the end.
        headers.emplace_back("Range", fmt::format("bytes={}-", m_downloadLength));
    }
    myRequest = engine::WWW::GetStream(address, std::move(headers));
    // The stall clock starts with the request, so a server that never answers runs into the same
    // time limit as one that stops sending.
    waitingTime = engine::Time::realtimeSinceStartup();
    LoggerHelper::InfoF("bundle: fetching {} from byte {}", engine::redactUrl(address), m_downloadLength);
    return true;
}

// Decides from the status and headers whether the body may be appended to the partial file. It
// must pass before the first byte is written; loop treats false as a failed download and closes
// the file.
bool SocketDownload::checkAnswer() {
    const int32_t status = myRequest->responseCode();
    if (status == 206 && m_rangeStart > 0) {
        auto first = rangeFirst(myRequest->responseHeader("Content-Range").value_or(""));
        // Appending a part that begins elsewhere would leave a gap or an overlap in the file.
        if (!first || *first != m_rangeStart) {
            LoggerHelper::ErrorF("bundle: the resumed answer starts at another byte; the file starts over");
            closeFile();
            // Opening with "wb" cuts the partial file to zero length, so the next attempt sends no
            // Range header and gets the file from its start.
            fs = std::fopen(m_partPath.c_str(), "wb");
            m_failed = true;
            return false;
        }
    } else if (status == 200) {
        if (m_downloadLength > 0) {
            // The range was not honoured: the whole file comes again.
            LoggerHelper::WarningF("bundle: the server sent the whole file; the partial download starts over");
            closeFile();
            fs = std::fopen(m_partPath.c_str(), "wb");
            m_downloadLength = 0;
            if (!fs) {
                return false;
            }
        }
    } else {
        if (status == 416) {
            // Nothing more to send for this start: the partial file is not to be trusted as it is.
            closeFile();
            fs::remove(m_partPath);
        }
        LoggerHelper::ErrorF("bundle: the content server answered {}", status);
        return false;
    }
    auto length = myRequest->responseHeader("Content-Length");
    auto n = length ? decimal(*length) : std::nullopt;
    // Content-Length counts only this answer's body. Resuming at 400 of 1000 bytes gives 600, and
    // m_downloadLength + remainLength is again 1000. A value of -1 stands for an unknown length.
    remainLength = n ? *n : -1;
    m_checked = true;
    return true;
}

// Does one step of the transfer: checks the answer once, writes at most one chunk and returns the
// finished share from 0 to 1. A negative result means failure, after which the object stays
// failed.
float SocketDownload::loop() {
    if (!myRequest || !fs || m_failed) {
        return -1.0f;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (!m_checked && myRequest->headersReceived()) {
        if (!checkAnswer()) {
            closeFile();
            return -1.0f;
        }
    }
    if (m_checked) {
        std::vector<uint8_t> bytes = myRequest->takeBytes(buffsize);
        if (!bytes.empty()) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), fs) != bytes.size()) {
                LoggerHelper::ErrorF("bundle: cannot write {}: {}", m_partPath, std::strerror(errno));
                closeFile();
                return -1.0f;
            }
            m_downloadLength += static_cast<int64_t>(bytes.size());
            if (remainLength >= 0) {
                remainLength -= static_cast<int64_t>(bytes.size());
                // Going below zero is caught at once, because a negative remainLength would
                // otherwise be read as an unknown length from here on.
                if (remainLength < 0) {
                    LoggerHelper::Error("bundle: more bytes arrived than announced");
                    closeFile();
                    return -1.0f;
                }
            }
            waitingTime = now;
        }
        // The request can be done while bytes are still buffered. Errors are looked at only once
        // the buffer is drained, so what arrived before a break is on disk for the next resume.
        if (myRequest->isDone() && myRequest->bufferedBytes() == 0) {
            if (myRequest->error()) {
                LoggerHelper::ErrorF("bundle: the download broke off: {}", *myRequest->error());
                closeFile();
                return -1.0f;
            }
            m_ended = true;
        }
    } else if (myRequest->isDone() && myRequest->error()) {
        LoggerHelper::ErrorF("bundle: the download failed: {}", *myRequest->error());
        closeFile();
        return -1.0f;
    }
    if (now - waitingTime > STALL_SECONDS) {
        LoggerHelper::Error("bundle: no data for 120 s");
        closeFile();
        return -1.0f;
    }
    if (remainLength < 0) {
        // Without a known length the share comes from the request itself, and 1 is reported only
        // after the stream has ended.
        return m_ended ? 1.0f : myRequest->progress();
    }
    const double total = static_cast<double>(m_downloadLength + remainLength);
    // An empty body makes the total 0, and the test avoids dividing by it.
    return total <= 0 ? 0.0f : static_cast<float>(static_cast<double>(m_downloadLength) / total);
}

// More than a query: once everything has arrived it closes the partial file and renames it. It
// returns true a single time, because fs is null afterwards.
bool SocketDownload::isFinish() {
    if (!m_checked || !fs) {
        return false;
    }
    // With a known length no bytes may be outstanding; with an unknown one the end of the stream
    // is the only sign of completeness.
    if (remainLength > 0 || (remainLength < 0 && !m_ended)) {
        return false;
    }
    if (remainLength == 0 && !(myRequest->isDone() && myRequest->bufferedBytes() == 0)) {
        return false;
    }
    // The data must be on disk before the rename, or the final name could point to an incomplete
    // file. Setting m_failed on an error makes the next loop call return -1, which is how the
    // caller learns of it.
    if (!closeFile()) {
        // The partial file keeps what reached the disk; the old final file stays as it was.
        m_failed = true;
        return false;
    }
    std::error_code ec;
    fs::rename(m_partPath, RealSavePath, ec);
    if (ec) {
        LoggerHelper::ErrorF("bundle: cannot move the download into place: {}", ec.message());
        m_failed = true;
        return false;
    }
    engine::syncParentFolder(RealSavePath);
    return true;
}

// BundleDownloader

std::string BundleDownloader::getString(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
}

void BundleDownloader::resetForTests() {
    curState = BundleDownLoadState::EInit;
    lastCheckTimeStamp = 0;
    lastProcess = 0;
    m_useSocket = false;
    url.clear();
    savepath.clear();
    filename.clear();
    downloadSize = 0;
    socketDownload.reset();
}

void BundleDownloader::Init(const std::string& address, const std::string& folder, const std::string& name,
                            int64_t downloadSizeBytes, bool skip) {
    url = address;
    savepath = folder;
    filename = name;
    // Sizes are kept in KiB, so 5242880 bytes become 5120. Anything under 1024 bytes, including an
    // unknown size of 0, rounds down to 0 and takes the default.
    downloadSize = downloadSizeBytes / 1024;
    if (downloadSize == 0) {
        downloadSize = DEFAULT_SIZE_KIB;
    }
    // Each attempt chooses its mode anew, so a service download after a direct one is polled as such.
    m_useSocket = false;
    socketDownload.reset();
    if (skip) {
        curState = BundleDownLoadState::EStart;
        lastProcess = 0;
    } else {
        curState = BundleDownLoadState::EInit;
        GameLauncher* l = GameLauncher::Instance();
        // Remembers where the bar stands, so the download continues from there instead of jumping
        // back.
        lastProcess = l ? l->getLoadPercent() : 0.0f;
    }
}

void BundleDownloader::setProcess(const std::string& text) {
    launcherText(text);
}

void BundleDownloader::setProcess(const std::string& text, double currentKib, double totalKib) {
    const std::string sizes = fmt::format("{:.2f}M/{:.2f}M", currentKib / 1024.0, totalKib / 1024.0);
    const bool arabic = engine::Application::systemLanguage() == "Arabic";
    launcherText(arabic ? sizes + ":" + text : text + ":" + sizes);
    if (totalKib > 0) {
        // Maps the download onto the stretch from lastProcess to 0.8. Starting at 0.2, a half
        // finished download gives 0.2 + 0.5 * 0.6 = 0.5.
        launcherBar(static_cast<float>(lastProcess + (currentKib / totalKib) * (0.8 - lastProcess)));
    }
}

void BundleDownloader::startDownload() {
    // Only an answer of 1 means the service took the job. No answer at all becomes a default
    // NativeValue and is tested the same way.
    const int32_t taken =
        nativeInt(AndroidBridge::tryCall("StartDownLoad", url, savepath, filename).value_or(NativeValue()));
    if (taken == 1) {
        curState = BundleDownLoadState::ERuning;
        lastCheckTimeStamp = 0;
        setProcess(getString("VERSION_MSG_START_DOWNLOAD"));
        return;
    }
    socketDownload = std::make_unique<SocketDownload>();
    // The two strings are joined without a separator, so savepath has to end with one.
    if (socketDownload->init(url, savepath + filename)) {
        m_useSocket = true;
        setProcess(getString("VERSION_MSG_DOWNLOADING"));
        curState = BundleDownLoadState::ERuning;
    } else {
        curState = BundleDownLoadState::EFaild;
    }
}

void BundleDownloader::checkDownload() {
    if (m_useSocket) {
        const float r = socketDownload ? socketDownload->loop() : -1.0f;
        if (r < 0) {
            curState = BundleDownLoadState::EFaild;
            setProcess(getString("VERSION_MSG_DOWNLOAD_FAILD"));
            return;
        }
        // The socket route knows only a share, so it is turned into KiB of the size given to Init:
        // 0.5 of 5120 shows as 2.50M/5.00M.
        setProcess(getString("VERSION_MSG_DOWNLOADING"), static_cast<double>(r) * static_cast<double>(downloadSize),
                   static_cast<double>(downloadSize));
        // Asked only after loop has succeeded, since loop writes the last bytes and notes the end
        // of the stream. If the final close or rename fails, the state stays as it is and the next
        // call fails through loop.
        if (socketDownload->isFinish()) {
            curState = BundleDownLoadState::EComplete;
            setProcess(getString("VERSION_MSG_DOWNLOAD_SUCCESS"));
            launcherBar(0.8f);
        }
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // The native call is limited to about one per second, however often the loop runs.
    if (now - lastCheckTimeStamp <= 1.0) {
        return;
    }
    lastCheckTimeStamp = now;
    const DownloadStatus st = DownloadStatus::parse(nativeText(AndroidBridge::tryCall("GetDownLoadStatus")));
    const bool sizes = st.hasSizes();
    const std::string& code = st.code;
    const std::optional<int64_t>& done = st.received;
    const std::optional<int64_t>& total = st.total;
    // Codes "0" and "4" end the download; "1", "2" and "3" only update the display. Any other
    // code, including the empty one from a missing answer, changes nothing and is polled again.
    if (code == "0") {
        curState = BundleDownLoadState::EFaild;
        setProcess(getString("VERSION_MSG_DOWNLOAD_FAILD"));
    } else if (code == "1") {
        if (sizes) {
            setProcess(getString("VERSION_MSG_DOWNLOAD_PAUSE"), double(*done), double(*total));
        } else {
            setProcess(getString("VERSION_MSG_DOWNLOAD_PAUSE"));
        }
    } else if (code == "2") {
        setProcess(getString("VERSION_MSG_DOWNLOAD_WAITING"));
    } else if (code == "3") {
        if (sizes) {
            setProcess(getString("VERSION_MSG_DOWNLOADING"), double(*done), double(*total));
        }
    } else if (code == "4") {
        curState = BundleDownLoadState::EComplete;
        setProcess(getString("VERSION_MSG_DOWNLOAD_SUCCESS"));
        launcherBar(0.8f);
    }
}

void BundleDownloader::DownLoadLoop() {
    switch (curState) {
    case BundleDownLoadState::EInit:
        curState = BundleDownLoadState::EStart;
        break;
    case BundleDownLoadState::EStart:
        startDownload();
        break;
    case BundleDownLoadState::ERuning:
        checkDownload();
        break;
    case BundleDownLoadState::EComplete:
        curState = BundleDownLoadState::EIdle;
        AndroidBridge::tryCall("ClearDownLoad");
        socketDownload.reset();
        curState = BundleDownLoadState::ESuccess;
        break;
    case BundleDownLoadState::EFaild: {
        // Going idle first keeps later calls from raising the alert again while it is open. The
        // state then changes only through the alert's callbacks.
        curState = BundleDownLoadState::EIdle;
        // The log above says why; the road says where it stopped.
        RoadReport::stopped("the update", "the resource bundle could not be downloaded");
        AndroidBridge::tryCall("ClearDownLoad");
        socketDownload.reset();
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->showAlert(
                getString("VERSION_MSG_FAILD_TIPS"), getString("VERSION_MSG_OK_BUTTON"),
                getString("VERSION_MSG_QUIT_BUTTON"), [] { curState = BundleDownLoadState::EStart; },
                [] { engine::Application::Quit(); });
        }
        break;
    }
    case BundleDownLoadState::EDMErr:
        curState = BundleDownLoadState::EIdle;
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->showAlertOneBtn(
                getString("VERSION_MSG_DOWNLOAD_MANAGER_ERROR"), getString("VERSION_MSG_OK_BUTTON"),
                getString("VERSION_MSG_QUIT_BUTTON"), [] { engine::Application::Quit(); },
                [] { engine::Application::Quit(); });
        }
        break;
    default:
        break;
    }
}

} // namespace kt
