#pragma once
// The client's folders on the device and its whole-file writes. Every path built here uses "/".
#include "core/config/AppConfig.h"
#include "engine/Expected.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

class FileUtils {
public:
    FileUtils() = delete;

    // The packaged files: the streaming-assets folder followed by "/", taken once at first use.
    static const std::string& ASSET_ROOT_PATH();
    // External-storage roots that the patch updater searches, in this order.
    static const std::vector<std::string>& customSDcardPath();

    static std::string getAppFilePath(std::string_view relativePath);
    // Persistent-data path + "/".
    static std::string getSDCardPath();
    // Persistent-data path + "/Data/", taken at the first call and kept.
    static const std::string& getSaveFilePath();
    // Persistent-data path + "/Bundle/", taken at the first call and kept.
    static const std::string& getBundleFilePath();
    static std::string getConfigPath();
    // "config_extend_<short code>.ini" (a file name only); a language outside the known ones gives "en".
    static std::string getConfigExtPath(ELanguage language);
    // The file above for AppConfig::Language, in the packaged folder.
    static std::string getConfigExtPath();
    static std::string getDefaultConfigExtPath();
    // The text after the last "/", or the whole path.
    static std::string getFileName(std::string_view path);
    // The text before the last ".".
    static std::string getFilePathWithoutExtention(std::string_view path);

    // Whole-file writes: "\" becomes "/", missing folders are made, and the file is replaced whole
    // or not at all. False after a logged failure (a path without any "/" is one).
    static bool saveFile(std::string_view filePath, std::string_view text);
    static bool saveFile(std::string_view filePath, const std::vector<uint8_t>& bytes);
    // Deletes a file ("\" becomes "/"); a missing file is no error. False when it could not be deleted.
    static bool delFile(std::string_view path);
    // Deletes a folder with everything in it; each failure is logged and the rest goes on.
    static void deleteDirectory(std::string_view path);
    // Free bytes of the storage holding `path` (its nearest existing folder); fails when the
    // platform cannot tell.
    static Expected<int64_t> getFreeSpace(std::string_view path);
    // Pass-through hook for resource bytes.
    static std::vector<uint8_t> loadRes(std::vector<uint8_t> bytes, std::string_view fileName);

    // The two numbers the platform's file-system statistics give (block size, available blocks),
    // as signed 32-bit values; installed by tests to play a device's answer.
    using StatFs = std::function<std::pair<int32_t, int32_t>(const std::string& path)>;
    static void setStatFs(StatFs statFs);
    // Forgets the cached folders and the statistics hook (tests).
    static void reset();

    // The language's two-letter short code ("en" for any value outside AR..MA).
    static std::string lanShort(int32_t language);
};

} // namespace kt
