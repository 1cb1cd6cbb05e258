/*
 * Builds the client's folder paths, writes and deletes files, and measures free storage. The
 * folder paths and the statistics hook live in one state object behind fs(): a path is computed at
 * its first request and then served from there until reset() clears it. Both saveFile overloads go
 * through writeWhole, which turns a failed write into log entries and a false result.
 */
#include "core/assets/FileUtils.h"

#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <sys/statvfs.h>
#include <system_error>

namespace kt {
namespace {

struct FileState {
    std::string assetRoot;
    bool assetRootSet = false;
    std::string savePath;
    std::string bundlePath;
    FileUtils::StatFs statFs;
};

FileState& fs() {
    static FileState s;
    return s;
}

std::string slashes(std::string_view p) {
    std::string out(p);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// `bytes` changes only the logging: the binary overload logs the path here and echoes a failure to
// the console. The write itself is the same for both overloads.
bool writeWhole(std::string_view filePath, const void* data, size_t size, bool bytes) {
    std::string path = slashes(filePath);
    size_t slash = path.find_last_of('/');
    if (bytes) {
        LoggerHelper::DebugF("save {}", path);
    }
    Status written = slash == std::string::npos ? fail(ErrorKind::Refused, "no folder in the path " + path)
                                                : engine::writeFileAtomic(path, data, size);
    if (written) {
        return true;
    }
    std::runtime_error ex(written.error().message);
    if (bytes) {
        engine::Console::error(std::string("Save File with Exception:") + ex.what());
    }
    LoggerHelper::Except(ex);
    return false;
}

} // namespace

const std::string& FileUtils::ASSET_ROOT_PATH() {
    FileState& s = fs();
    if (!s.assetRootSet) {
        s.assetRoot = engine::Application::streamingAssetsPath() + "/";
        s.assetRootSet = true;
    }
    return s.assetRoot;
}

const std::vector<std::string>& FileUtils::customSDcardPath() {
    static const std::vector<std::string> roots = {"/storage/sdcard1", "/storage/sdcard2", "/storage/sdcard0",
                                                   "/mnt/sdcard",      "/mnt/sdcard2",     "/sdcard"};
    return roots;
}

std::string FileUtils::getAppFilePath(std::string_view relativePath) {
    return ASSET_ROOT_PATH() + std::string(relativePath);
}

std::string FileUtils::getSDCardPath() {
    return engine::Application::persistentDataPath() + "/";
}

const std::string& FileUtils::getSaveFilePath() {
    FileState& s = fs();
    if (s.savePath.empty()) {
        s.savePath = engine::Application::persistentDataPath() + "/Data/";
    }
    return s.savePath;
}

const std::string& FileUtils::getBundleFilePath() {
    FileState& s = fs();
    if (s.bundlePath.empty()) {
        s.bundlePath = engine::Application::persistentDataPath() + "/Bundle/";
    }
    return s.bundlePath;
}

std::string FileUtils::getConfigPath() {
    return getAppFilePath(AppConfig::CONFIG_FILE);
}

std::string FileUtils::lanShort(int32_t language) {
    static const char* codes[] = {"en", "ar", "ko", "ja", "fr", "ru", "de", "tr", "es", "pt",
                                  "zh", "tw", "in", "vn", "th", "it", "du", "po", "ma"};
    // Value 1 takes this default too, and codes[0] is also "en", so the array lines up with the
    // language numbers: 2 gives codes[1], "ar", and 19 gives codes[18], "ma".
    if (language < 2 || language > 19) {
        return "en";
    }
    return codes[language - 1];
}

std::string FileUtils::getConfigExtPath(ELanguage language) {
    std::string name = AppConfig::CONFIG_EXTEND_FILE;
    size_t at = name.find("{0}");
    // The template must contain "{0}": without it `at` is npos and replace throws
    // std::out_of_range.
    return name.replace(at, 3, lanShort(static_cast<int32_t>(language)));
}

std::string FileUtils::getConfigExtPath() {
    return getAppFilePath(getConfigExtPath(AppConfig::Language));
}

std::string FileUtils::getDefaultConfigExtPath() {
    return getAppFilePath(getConfigExtPath(ELanguage::EN));
}

std::string FileUtils::getFileName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileUtils::getFilePathWithoutExtention(std::string_view path) {
    size_t dot = path.find_last_of('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

bool FileUtils::saveFile(std::string_view filePath, std::string_view text) {
    LoggerHelper::Debug("saveFile.." + std::string(filePath), true, 0);
    return writeWhole(filePath, text.data(), text.size(), false);
}

bool FileUtils::saveFile(std::string_view filePath, const std::vector<uint8_t>& bytes) {
    return writeWhole(filePath, bytes.data(), bytes.size(), true);
}

bool FileUtils::delFile(std::string_view path) {
    std::error_code ec;
    std::filesystem::remove(slashes(path), ec);
    // remove() reports a missing file by returning false with `ec` clear, so the error code
    // decides the result and not the return value.
    return !ec;
}

void FileUtils::deleteDirectory(std::string_view path) {
    std::filesystem::path dir(slashes(path));
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        return;
    }
    // The entries are gathered before anything is deleted, because it is unspecified whether a
    // directory iterator notices entries removed while it runs.
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code e2;
        // A symbolic link to a folder counts as a file: the link itself is removed and the folder
        // it points to keeps its contents.
        if (it->is_directory(e2) && !it->is_symlink(e2)) {
            folders.push_back(it->path());
        } else {
            files.push_back(it->path());
        }
    }
    for (auto& f : folders) {
        deleteDirectory(f.string());
    }
    for (auto& f : files) {
        std::error_code e3;
        if (!std::filesystem::remove(f, e3) && e3) {
            LoggerHelper::Except(std::system_error(e3, "cannot delete " + f.string()));
        }
    }
    // Runs last because remove() deletes only an empty folder. If an entry above could not be
    // deleted, this fails too and adds a log line for the folder.
    std::error_code e4;
    if (!std::filesystem::remove(dir, e4) && e4) {
        LoggerHelper::Except(std::system_error(e4, "cannot delete " + dir.string()));
    }
}

Expected<int64_t> FileUtils::getFreeSpace(std::string_view path) {
    std::filesystem::path p(slashes(path));
    std::error_code ec;
    // Statistics can be asked only of a path that exists: for "/data/new/a.bundle" with only
    // "/data" present the climb stops at "/data". The last test ends it at the root, whose parent
    // is itself.
    while (!p.empty() && !std::filesystem::exists(p, ec) && p.has_parent_path() && p.parent_path() != p) {
        p = p.parent_path();
    }
    int64_t blockSize = 0;
    int64_t blocks = 0;
    FileState& s = fs();
    if (s.statFs) {
        auto [bs, ab] = s.statFs(p.string());
        blockSize = bs;
        blocks = ab;
    } else {
        struct statvfs st {};
        if (::statvfs(p.c_str(), &st) != 0) {
            // Copied at once, because building the message below may change errno.
            const int err = errno;
            return fail(ErrorKind::Unavailable,
                        "file-system statistics of " + p.string() + ": " + std::generic_category().message(err));
        }
        // Clamped to the 32-bit values the platform reports.
        blockSize = static_cast<int64_t>(std::min<unsigned long>(st.f_frsize ? st.f_frsize : st.f_bsize, INT32_MAX));
        // With 4096-byte blocks the clamp caps the answer at 4096 * 2147483647 bytes, just under 8
        // TiB.
        blocks = static_cast<int64_t>(std::min<fsblkcnt_t>(st.f_bavail, INT32_MAX));
    }
    int64_t product = blockSize * blocks; // two 32-bit values: no 64-bit overflow
    // Negative only when the hook gives exactly one negative number: 4096 and -1 yield INT64_MAX,
    // so such an answer counts as unlimited room.
    return product < 0 ? INT64_MAX : product;
}

std::vector<uint8_t> FileUtils::loadRes(std::vector<uint8_t> bytes, std::string_view) {
    return bytes;
}

void FileUtils::setStatFs(StatFs statFs) {
    fs().statFs = std::move(statFs);
}

// References handed out earlier by the cached-path getters point at these same strings, so they
// read as empty until the getter is called again.
void FileUtils::reset() {
    FileState& s = fs();
    s.assetRoot.clear();
    s.assetRootSet = false;
    s.savePath.clear();
    s.bundlePath.clear();
    s.statFs = nullptr;
}

} // namespace kt
