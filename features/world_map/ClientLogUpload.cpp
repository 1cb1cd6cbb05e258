/*
 * Answers a request for a log: push turns the tag into a path through logFileOf, checks the
 * address, copies the file, reads and zips the copy, and posts it as a form. Each step that fails
 * ends the upload with a null result, and the checks that need no file work come first. The copy
 * lives only while it is read; the posted request is then watched by a coroutine on the web
 * loader.
 */
#include "features/world_map/ClientLogUpload.h"

#include "core/PlayerIds.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LogWriter.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "features/login/LoginWeb.h"
#include "net/NetSettings.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kt {

namespace {

constexpr const char* LOG_FOLDER = "log";
constexpr double WATCH_SECONDS = 0.1;

// Removes the backup copy however the upload ends.
struct RemoveOnExit {
    fs::path path;
    ~RemoveOnExit() {
        // The error code form is used because an exception leaving a destructor would end the
        // program.
        std::error_code ec;
        fs::remove(path, ec);
        if (ec) {
            LoggerHelper::WarningF("log upload: cannot remove {}: {}", path.string(), ec.message());
        }
    }
};

// Reads until the end of the file; an empty file gives an empty vector, not nullopt. With chunks
// of 1048576 bytes, a file of 1500000 gives one full chunk and then 451424 bytes, and that short
// read ends the loop.
std::optional<std::vector<uint8_t>> readInChunks(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> all;
    std::vector<char> chunk(ClientLogUpload::READ_CHUNK);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::streamsize got = in.gcount();
        if (got <= 0) {
            break;
        }
        all.insert(all.end(), chunk.begin(), chunk.begin() + got);
    }
    // A short last read also sets the stream's fail state, so only bad() tells a real read error
    // from the end of the file.
    if (in.bad()) {
        return std::nullopt;
    }
    return all;
}

// The player's role, under which the server files the log.
std::string roleId() {
    return PlayerIds::role().text();
}

} // namespace

std::string ClientLogUpload::uploadUrl() {
    std::string url =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_LOG_FILE_UPLOAD_URL);
    if (url.empty()) {
        url = "https://" + defaultHost + ":9004/api/channel/upload/log";
    }
    return url;
}

// The tag is joined to the data folder, not to the log folder, so it has to carry the folder's
// name: "log/a.txt" gives the relative path "a.txt" and is accepted, "log" gives "." and
// "other/a.txt" gives "../other/a.txt", and both are refused.
std::optional<fs::path> ClientLogUpload::logFileOf(const std::string& logTag) {
    const fs::path tag(logTag);
    if (logTag.empty() || tag.is_absolute() || tag.has_root_name() || tag.has_root_directory()) {
        return std::nullopt;
    }
    // A ".." is refused wherever it stands, even in "log/x/../a.txt", which would end up inside
    // the folder.
    for (const fs::path& part : tag) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(engine::Application::persistentDataPath()) / LOG_FOLDER, ec);
    if (ec) {
        return std::nullopt;
    }
    // Links are followed before the check, so none can lead out of the folder.
    const fs::path file = fs::weakly_canonical(fs::path(engine::Application::persistentDataPath()) / tag, ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path rel = file.lexically_relative(folder);
    if (rel.empty() || rel == "." || *rel.begin() == "..") {
        return std::nullopt;
    }
    return file;
}

std::shared_ptr<engine::WWW> ClientLogUpload::push(const std::string& logTag) {
    const std::optional<fs::path> file = logFileOf(logTag);
    if (!file) {
        LoggerHelper::WarningF("log upload refused: {} is not a file of the log folder", logTag);
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        return nullptr; // nothing to send, and nothing to tell the server
    }
    const std::string url = uploadUrl();
    LoggerHelper::DebugF("log upload to {}", login::forLog(url));
    if (!NetSettings::acceptableUrl(url)) {
        LoggerHelper::ErrorF("log upload address refused (https is required off this machine): {}", login::forLog(url));
        return nullptr;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::ErrorF("log upload: no web loader for {}", login::forLog(url));
        return nullptr;
    }

    // The live file may still be appended to: what the writer holds goes in first, and the
    // archive is made from a copy.
    LogWriter::flushAll();
    fs::path copy = *file;
    copy += ".bck";
    std::optional<std::vector<uint8_t>> content;
    {
        // The guard stands before the copying, so a half-written copy is removed too, and the
        // block ends before the packing, which needs only the bytes in memory.
        RemoveOnExit cleanup{copy};
        if (!fs::copy_file(*file, copy, fs::copy_options::overwrite_existing, ec)) {
            LoggerHelper::ErrorF("log upload: cannot copy {}: {}", logTag, ec.message());
            return nullptr;
        }
        content = readInChunks(copy);
    }
    if (!content) {
        LoggerHelper::ErrorF("log upload: cannot read {}", logTag);
        return nullptr;
    }
    Expected<std::vector<uint8_t>> zipped = UtilsGame::CompressEntry(ENTRY_NAME, *content, 6);
    if (!zipped) {
        LoggerHelper::ErrorF("log upload: cannot pack {}: {}", logTag, zipped.error().describe());
        return nullptr;
    }

    engine::WWWForm form;
    form.AddField("roleid", roleId());
    form.AddField("filename", logTag);
    form.AddBinaryData("data", *zipped, "data.dat");
    auto www = engine::WWW::Post(url, form);
    // The reply is not looked at; the routine only keeps the request alive until it ends.
    loader->StartCoroutine([www]() -> engine::Yield {
        // The request is disposed of here once it ends or fails, so a caller that keeps the
        // returned pointer must not count on its contents after that.
        if (www->isDone() || www->error()) {
            www->Dispose();
            return engine::Yield::done();
        }
        return engine::Yield::waitRealSeconds(WATCH_SECONDS);
    });
    return www;
}

} // namespace kt
