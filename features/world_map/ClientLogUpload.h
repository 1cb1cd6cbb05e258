#pragma once
// The server may ask for one of the client's daily log files: it is packed into a one-entry zip
// archive and posted, with the role id and the name asked for, to the log upload address. Only
// files in the log folder can leave the device this way; whatever else a request names is refused.
#include "engine/WebRequest.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kt {

struct ClientLogUpload {
    // Host of the built-in address, used when the configuration names no upload address.
    static inline std::string defaultHost = "channel.ketravo.invalid";
    static constexpr size_t READ_CHUNK = 1048576;
    static constexpr const char* ENTRY_NAME = "log.txt";

    // The configuration's upload address, else the built-in one on the default host.
    static std::string uploadUrl();
    // The file `logTag` names under the persistent data folder, when it is a file in the log folder.
    static std::optional<std::filesystem::path> logFileOf(const std::string& logTag);
    // Packs the named log and starts its upload, watched until it ends; the started request, or
    // none when nothing was sent (refused name, missing file, unreadable copy, refused address).
    static std::shared_ptr<engine::WWW> push(const std::string& logTag);
};

} // namespace kt
