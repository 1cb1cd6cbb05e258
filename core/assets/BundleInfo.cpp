/*
 * Brings one bundle from the packaged files or the content server to the save folder and opens it
 * for its counted holders. m_statu drives the work: a polled onUpdate starts a fetch, a routine
 * waits for the request and saves its bytes, and a later onUpdate opens the saved file. A failure
 * waits in ERROR until the retry time, then saves again or fetches anew, depending on the kind of
 * error. Downloads are unpacked beside their target and take its name only after the size and
 * digest checks that apply to them.
 */
#include "core/assets/BundleInfo.h"

#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <nettle/md5.h>
#include <stdexcept>
#include <unistd.h>
#include <zip.h>

namespace kt {
namespace {

constexpr size_t COPY_BUFFER = 1048576;

ResourceManager& bundleIndex() {
    return *ResourceManager::Instance();
}

// Decides whether a manifest version can serve as a digest; a text that fails here turns the
// digest check off. The cast is needed because isxdigit is undefined for negative char values.
bool isMd5Hex(std::string_view v) {
    if (v.size() != 32) {
        return false;
    }
    for (char c : v) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool BundleInfo::isContentServerUrl(std::string_view url) {
    const auto parts = engine::text::parseUrl(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https") && !parts->rest.empty();
}

BundleInfo::BundleInfo(std::string name) : bundleName(std::move(name)) {
    m_filepath = FileUtils::getSaveFilePath() + bundleName;
    std::error_code ec;
    // A file already under this name counts as READY without a look at its content;
    // tryCreateFromFile finds out whether it opens. With the error code, a failed lookup counts as
    // absent instead of throwing.
    m_statu = std::filesystem::exists(m_filepath, ec) ? ResStatu::READY : ResStatu::NULL_;
}

BundleInfo::~BundleInfo() {
    endLifetime();
    if (m_www) {
        m_www->Dispose();
    }
}

void BundleInfo::obtBundle() {
    ++m_refCount;
    if (m_statu == ResStatu::READY && !m_bundle) {
        tryCreateFromFile();
    }
}

void BundleInfo::releaseBundle() {
    if (m_refCount <= 0) {
        // One release too many: logged, and the count stays at 0 so the next holder still counts.
        LoggerHelper::Error(bundleName + " bundle holder count should greater than 0", true);
        return;
    }
    if (--m_refCount == 0) {
        releaseTruly();
    }
}

// With RelationNum at 1 the bundle is closed as soon as the asset is out, although its holders
// still count. The state stays, so a READY bundle is opened again from its file when next polled.
void BundleInfo::onloaded() {
    if (RelationNum == 1) {
        releaseTruly();
    }
}

float BundleInfo::getProgress() const {
    switch (m_statu) {
    case ResStatu::WEB_LOADING:
    case ResStatu::INNER_LOADING:
        // The last tenth is kept for saving: a finished download shows 0.9 until the state becomes
        // READY, and a half finished one 0.45.
        return m_www ? m_www->progress() * 0.9f : 0.0f;
    case ResStatu::READY:
    case ResStatu::COMPLETE:
        return 1.0f;
    default:
        return 0.0f;
    }
}

void BundleInfo::setErrorTag(int32_t errorNumber) {
    m_errno = errorNumber;
    m_errortime = 0.0f;
    if (errorNumber != 0) {
        m_statu = ResStatu::ERROR;
    }
}

bool BundleInfo::onUpdate() {
    ResourceManager& rm = bundleIndex();
    switch (m_statu) {
    case ResStatu::NULL_: {
        std::string inner = rm.getInnerFileVersion(bundleName);
        std::string newest = rm.getFileVersion(bundleName);
        // Equal versions mean the packaged copy is current and no download is needed. Two empty
        // versions are equal as well, so the second test sends such a bundle to the server branch.
        if (inner == newest && !newest.empty()) {
            m_url = FileUtils::getAppFilePath(bundleName);
            m_statu = ResStatu::INNER_LOADING;
            m_unverified = false;
            m_isFromWeb = false;
        } else {
            const std::string cdn = rm.cdnUrl();
            m_unverified = rm.getFileVerionInfo(bundleName) == nullptr;
            if (m_unverified && !isContentServerUrl(cdn)) {
                // Without a content server the address would name a local file, and nothing could
                // verify what came back. Nothing is fetched; the check runs again after the retry time.
                if (!m_noServerLogged) {
                    m_noServerLogged = true;
                    LoggerHelper::ErrorF("bundle {} is not in the newest manifest and no content server is "
                                         "configured: it is not fetched",
                                         bundleName);
                }
                m_isFromWeb = true;
                setErrorTag(ResourceManager::ERRNO_WEB_ERROR);
                return false;
            }
            if (m_unverified && !m_unverifiedLogged) {
                m_unverifiedLogged = true;
                LoggerHelper::WarningF("bundle {} is not in the newest manifest: it is fetched unverified from the "
                                       "content server, at most {} bytes",
                                       bundleName, rm.getFileReleaseSize(bundleName));
            }
            // Each component percent-encoded, the "/" between them kept.
            m_url = cdn + "/" + rm.newSmallVersion() + "/" +
                    engine::text::percentEncode(bundleName, engine::text::PercentKeep::UnreservedAndSlash);
            DownloadSize = rm.getFileDownloadSize(bundleName);
            m_statu = ResStatu::WEB_LOADING;
            m_isFromWeb = true;
        }
        int64_t needed = rm.getFileReleaseSize(bundleName);
        int64_t freeBytes = -1;
        // freeBytes stays -1 if the lookup fails, so a needed size of 0 or more fails the
        // comparison below and the bundle ends in ERROR instead of starting a fetch. The space
        // must be strictly larger: 500 needed with 500 free is turned down.
        if (Expected<int64_t> space = FileUtils::getFreeSpace(FileUtils::getSaveFilePath())) {
            freeBytes = *space;
        } else {
            LoggerHelper::Except(std::runtime_error(space.error().message), "free space of the save folder");
        }
        if (needed < freeBytes) {
            LoggerHelper::DebugF("download:{} saveto:{}", engine::redactUrl(m_url), m_filepath);
            // An unverified download may not be larger than what it may unpack to.
            m_www = engine::WWW::Get(m_url, m_unverified ? static_cast<uint64_t>(needed) : 0);
            startFetch();
        } else {
            m_statu = ResStatu::ERROR;
            m_errno = ResourceManager::ERRNO_WRITE_ERROR;
            m_errortime = 0.0f;
        }
        return false;
    }
    case ResStatu::WEB_LOADING:
    case ResStatu::INNER_LOADING:
        return false;
    case ResStatu::READY:
        return tryCreateFromFile();
    case ResStatu::ERROR:
        // The wait is the sum of frame times since the error, and a refused bundle is kept in this
        // state.
        m_errortime += static_cast<float>(engine::Time::deltaTime());
        if (m_errortime > ResourceManager::RETRY_TIME && !m_refused) {
            // After a failed write the download is still in memory, so only the saving is
            // repeated. keep holds the request because saveDownLoadDatas drops m_www on success
            // while bytes still refers into it.
            if (m_errno == ResourceManager::ERRNO_WRITE_ERROR && m_www && m_www->isDone() && !m_www->error()) {
                m_errno = 0;
                m_errortime = 0.0f;
                std::shared_ptr<engine::WWW> keep = m_www;
                saveDownLoadDatas(keep->bytes());
            } else {
                m_statu = ResStatu::NULL_;
                m_errno = 0;
                m_errortime = 0.0f;
                if (m_www) {
                    m_www->Dispose();
                    m_www.reset();
                }
            }
        }
        return false;
    case ResStatu::COMPLETE:
        return true;
    }
    return false;
}

void BundleInfo::startFetch() {
    std::shared_ptr<engine::WWW> request = m_www;
    bool first = true;
    engine::Behaviour* host = bundleIndex().routineHost();
    m_fetch = host->StartCoroutine([this, self = engine::weakSelf(this), request, first]() mutable -> engine::Yield {
        // The routine runs again from the top after each wait, so these tests are repeated. self
        // comes first because m_www may only be read while this object lives; a different m_www
        // means a newer request has taken over.
        if (!self || m_www != request || request->isDisposed()) {
            return engine::Yield::done();
        }
        if (first) {
            first = false;
            std::weak_ptr<engine::WWW> weak = request;
            return engine::Yield::waitUntil([weak] {
                auto w = weak.lock();
                return !w || w->isDone() || w->isDisposed();
            });
        }
        if (!request->isDone()) {
            return engine::Yield::waitSeconds(0.1);
        }
        loadFileWWW();
        return engine::Yield::done();
    });
}

void BundleInfo::loadFileWWW() {
    std::shared_ptr<engine::WWW> keep = m_www;
    if (auto err = keep->error()) {
        if (m_unverified && keep->tooLarge()) {
            refuse("the download is larger than " + std::to_string(bundleIndex().getFileReleaseSize(bundleName)) + " bytes");
            return;
        }
        onDownLoadError(*err);
    } else {
        saveDownLoadDatas(keep->bytes());
    }
}

void BundleInfo::onDownLoadError(const std::string& error) {
    m_errortime = 0.0f;
    m_statu = ResStatu::ERROR;
    m_errno = ResourceManager::ERRNO_WEB_ERROR;
    LoggerHelper::Error("Error:Bundle Load" + engine::redactUrl(m_url) + " Error:" + error, true);
    // Without m_www, onUpdate's retry cannot save the old bytes again and has to fetch.
    if (m_www) {
        m_www->Dispose();
        m_www.reset();
    }
}

void BundleInfo::refuse(const std::string& why) {
    m_refused = true;
    m_errortime = 0.0f;
    m_statu = ResStatu::ERROR;
    m_errno = ResourceManager::ERRNO_WEB_ERROR;
    LoggerHelper::ErrorF("bundle {} is not in the newest manifest and was refused: {}; it is not fetched again",
                         bundleName, why);
    if (m_www) {
        m_www->Dispose();
        m_www.reset();
    }
}

// The error kind picks the way on: Range on an unverified bundle gives up, other kinds except Io
// fetch again, and Io keeps m_www so that the same bytes can be written later. bytes belongs to
// that request, so the caller must hold the request throughout.
void BundleInfo::saveDownLoadDatas(const std::vector<uint8_t>& bytes) {
    Status saved;
    if (m_isFromWeb) {
        LoggerHelper::DebugF("download fin:{} saveto:{}", engine::redactUrl(m_url), m_filepath);
        saved = unZipAndSave(bytes);
    } else if (!FileUtils::saveFile(m_filepath, bytes)) {
        saved = fail(ErrorKind::Io, std::string()); // saveFile has logged why
    }
    // Must come before the next test, which would otherwise take Range as well and have the file
    // fetched again.
    if (!saved && m_unverified && saved.error().kind == ErrorKind::Range) {
        refuse(saved.error().message);
        return;
    }
    if (!saved && saved.error().kind != ErrorKind::Io) {
        // Content that can never be saved is fetched anew instead of saved again.
        onDownLoadError(saved.error().message);
        return;
    }
    if (!saved) {
        const std::string& why = saved.error().message;
        m_errortime = 0.0f;
        m_statu = ResStatu::ERROR;
        m_errno = ResourceManager::ERRNO_WRITE_ERROR;
        LoggerHelper::Error("Error:Bundle Load Write Error:" + m_filepath + (why.empty() ? "" : " (" + why + ")"),
                            true);
        return;
    }
    if (m_www) {
        m_www->Dispose();
        m_www.reset();
    }
    m_statu = ResStatu::READY;
}

Status BundleInfo::unZipAndSave(const std::vector<uint8_t>& bytes) {
    ResourceManager& rm = bundleIndex();
    const Version::VersionFile* entry = rm.getFileVerionInfo(bundleName);
    // This compares the packed size; a manifest size of 0 skips it. With 4096 in the manifest,
    // 4000 received bytes give Format, and the bundle is fetched again.
    if (entry && entry->size > 0 && bytes.size() != entry->size) {
        return fail(ErrorKind::Format, "the download has " + std::to_string(bytes.size()) +
                                           " bytes, the manifest says " + std::to_string(entry->size));
    }
    return unzipFirstEntry(bytes, m_filepath, rm.getFileReleaseSize(bundleName),
                           entry ? std::string_view(entry->version) : std::string_view());
}

// Unpacks to a .dtmp file and renames it at the end, so a failure on the way leaves an older file
// at filepath untouched. Entries after the first are ignored.
Status BundleInfo::unzipFirstEntry(const std::vector<uint8_t>& bytes, const std::string& filepath, uint64_t cap,
                                   std::string_view md5Hex) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves the data with the caller: libzip reads bytes in place, so the vector must
    // outlive the archive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    if (!za) {
        Unexpected e =
            fail(ErrorKind::Format, std::string("the download is not a zip archive: ") + zip_error_strerror(&ze));
        if (src) {
            zip_source_free(src);
        }
        zip_error_fini(&ze);
        return e;
    }
    zip_error_fini(&ze);
    struct Closer {
        zip_t* za;
        ~Closer() { zip_discard(za); }
    } closer{za};
    if (zip_get_num_entries(za, 0) < 1) {
        return fail(ErrorKind::Format, "the archive is empty");
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(filepath).parent_path(), ec);
    if (ec) {
        return fail(ErrorKind::Io, "cannot create the folder: " + ec.message());
    }
    // The temporary file sits in the target's folder, so the rename stays within one file system
    // and replaces the target in one step.
    const std::string tmp = filepath + ".dtmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(ErrorKind::Io, std::string("cannot create ") + tmp + ": " + std::strerror(errno));
    }
    // Callers build the text before this runs, so an error text in it is taken before close and
    // unlink can change errno.
    auto abandon = [&](ErrorKind kind, std::string text) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(kind, std::move(text));
    };
    zip_file_t* zf = zip_fopen_index(za, 0, 0);
    if (!zf) {
        return abandon(ErrorKind::Format, "cannot read the archive's first entry");
    }
    std::vector<uint8_t> buffer(COPY_BUFFER);
    md5_ctx md5;
    md5_init(&md5);
    uint64_t total = 0;
    while (true) {
        zip_int64_t n = zip_fread(zf, buffer.data(), buffer.size());
        if (n < 0) {
            zip_fclose(zf);
            return abandon(ErrorKind::Format, "the archive's first entry is damaged");
        }
        if (n == 0) {
            break;
        }
        total += static_cast<uint64_t>(n);
        // Counted before the chunk is written, so no more than cap bytes reach the disk, whatever
        // the archive claims. With cap 100, a 100-byte file passes and a 101-byte one fails.
        if (total > cap) {
            zip_fclose(zf);
            return abandon(ErrorKind::Range,
                           "the unpacked file is larger than the manifest allows (" + std::to_string(cap) + " bytes)");
        }
        md5_update(&md5, static_cast<size_t>(n), buffer.data());
        size_t done = 0;
        while (done < static_cast<size_t>(n)) {
            ssize_t w = ::write(fd, buffer.data() + done, static_cast<size_t>(n) - done);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                zip_fclose(zf);
                return abandon(ErrorKind::Io, std::string("write failed: ") + std::strerror(errno));
            }
            done += static_cast<size_t>(w);
        }
    }
    zip_fclose(zf);
    buffer.clear();
    buffer.shrink_to_fit();
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file, which the constructor would take as READY.
    if (::fsync(fd) != 0) {
        return abandon(ErrorKind::Io, std::string("fsync failed: ") + std::strerror(errno));
    }
    // abandon is not used from here on, since it would close fd a second time.
    if (::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(ErrorKind::Io, "close failed: " + why);
    }
    // A version that is not 32 hex digits, such as 1.0.3, leaves the file without a digest check.
    // The digest covers the unpacked bytes, and a mismatch is Format, so the bundle is fetched
    // again.
    if (isMd5Hex(md5Hex)) {
        uint8_t digest[MD5_DIGEST_SIZE];
        md5_digest(&md5, MD5_DIGEST_SIZE, digest);
        const std::string got = engine::text::toHex(digest);
        if (got != engine::toLowerAscii(md5Hex)) {
            ::unlink(tmp.c_str());
            return fail(ErrorKind::Format,
                        "the unpacked file's digest " + got + " is not the manifest's " + std::string(md5Hex));
        }
    }
    if (::rename(tmp.c_str(), filepath.c_str()) != 0) {
        Unexpected e = fail(ErrorKind::Io, std::string("cannot rename the unpacked file: ") + std::strerror(errno));
        ::unlink(tmp.c_str());
        return e;
    }
    // The rename itself reaches the disk only with the folder.
    engine::syncParentFolder(filepath);
    return {};
}

bool BundleInfo::tryCreateFromFile() {
    if (m_statu != ResStatu::READY) {
        return false;
    }
    if (m_bundle) {
        return true;
    }
    try {
        if (auto opened = engine::AssetBundle::LoadFromFile(m_filepath)) {
            m_bundle = std::move(*opened);
        }
    } catch (const std::exception& e) {
        LoggerHelper::Error(std::string("Load Bundle with Exception:") + e.what(), true);
    }
    if (m_bundle) {
        return true;
    }
    const std::string& save = FileUtils::getSaveFilePath();
    // Deletion is limited to paths inside the save folder that isSafeRelativePath accepts. The
    // state goes back to NULL_ either way, so the next poll chooses a source and fetches the
    // bundle anew.
    if (m_filepath.compare(0, save.size(), save) == 0 && engine::isSafeRelativePath(m_filepath.substr(save.size()))) {
        FileUtils::delFile(m_filepath);
    }
    m_statu = ResStatu::NULL_;
    return false;
}

void BundleInfo::releaseTruly() {
    if (m_bundle) {
        m_bundle->Unload(false);
        m_bundle.reset();
    }
}

// Takes a request started by the caller and keeps the bundle it delivers, with no file saved. The
// state does not change until the request ends; if onUpdate starts its own fetch in the meantime,
// m_www differs and this routine stops.
void BundleInfo::loadFileFromCache(std::shared_ptr<engine::WWW> request) {
    if (!request) {
        return;
    }
    m_www = std::move(request);
    std::shared_ptr<engine::WWW> req = m_www;
    bundleIndex().routineHost()->StartCoroutine([this, self = engine::weakSelf(this), req]() -> engine::Yield {
        if (!self || m_www != req || req->isDisposed()) {
            return engine::Yield::done();
        }
        if (!req->isDone()) {
            return engine::Yield::waitSeconds(0.1);
        }
        if (auto err = req->error()) {
            onDownLoadError(*err);
            return engine::Yield::done();
        }
        m_bundle = req->assetBundle();
        if (!m_bundle) {
            onDownLoadError("the response is not an asset bundle");
            return engine::Yield::done();
        }
        m_statu = ResStatu::COMPLETE;
        return engine::Yield::done();
    });
}

} // namespace kt
