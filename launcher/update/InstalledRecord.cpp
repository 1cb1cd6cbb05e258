#include "launcher/update/InstalledRecord.h"

#include "core/assets/FileUtils.h"
#include "core/log/LoggerHelper.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "launcher/update/UpdateSupport.h"
#include "launcher/update/ZipHelper.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <nettle/md5.h>
#include <vector>

namespace fs = std::filesystem;

namespace kt {
namespace {

using update_support::asText;
using update_support::exists;

// The MD5 digest of a whole file, read a piece at a time.
Expected<std::string> fileDigest(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return fail(ErrorKind::Io, "cannot open " + path + ": " + std::strerror(errno));
    }
    md5_ctx ctx;
    md5_init(&ctx);
    std::vector<uint8_t> buffer(size_t(1) << 20);
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        md5_update(&ctx, n, buffer.data());
    }
    const bool broken = std::ferror(f) != 0;
    std::fclose(f);
    if (broken) {
        return fail(ErrorKind::Io, "cannot read " + path);
    }
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return engine::text::toHex(digest);
}

} // namespace

std::map<std::string, InstalledRecord::File> InstalledRecord::read(std::string_view text, size_t* badLines) {
    std::map<std::string, File> out;
    size_t bad = 0;
    auto number = [](std::string_view v, auto& into) {
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), into);
        return !v.empty() && ec == std::errc() && p == v.data() + v.size();
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() : nl + 1;
        if (line.empty()) {
            continue;
        }
        // Keys hold no control character, so the first two tabs end the key and the size; the
        // tag is the rest after the third.
        const size_t a = line.find('\t');
        const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        const size_t c = b == std::string_view::npos ? b : line.find('\t', b + 1);
        File f;
        if (c == std::string_view::npos || !engine::isSafeRelativePath(line.substr(0, a)) ||
            !number(line.substr(a + 1, b - a - 1), f.size) || !number(line.substr(b + 1, c - b - 1), f.mtime)) {
            ++bad;
            continue;
        }
        f.tag = std::string(line.substr(c + 1));
        out.emplace(std::string(line.substr(0, a)), std::move(f));
    }
    if (badLines) {
        *badLines = bad;
    }
    return out;
}

void InstalledRecord::load(const std::string& path, uint64_t check, bool manifestBeforeCheck) {
    if (m_readAt == check) {
        return;
    }
    m_readAt = check;
    m_changed = false;
    m_lost = false;
    m_files.clear();
    m_looked.clear();
    if (!exists(path)) {
        // The record starts with the installation and every check that ends writes it again: an
        // installation without one has lost it, and a file missing from the save folder may then
        // be one it had installed.
        m_changed = true;
        if (manifestBeforeCheck) {
            m_lost = true;
            LoggerHelper::WarningF("version check: {} is missing; every file missing from the save folder is "
                                   "fetched again",
                                   FileName);
        } else if (!FileUtils::saveFile(path, std::string())) {
            LoggerHelper::WarningF("version check: {} could not be started", FileName);
        }
        return;
    }
    auto bytes = engine::readWholeFile(path, uint64_t(64) << 20);
    if (!bytes) {
        LoggerHelper::ErrorF("version check: {} cannot be read ({}); every installed file is checked in full, and "
                             "every missing one fetched again",
                             FileName, bytes.error().message);
        m_lost = true;
        return;
    }
    size_t bad = 0;
    m_files = read(asText(*bytes), &bad);
    if (bad > 0) {
        LoggerHelper::ErrorF("version check: {} has {} unreadable line(s); the files they name are checked in full, "
                             "and every missing file fetched again",
                             FileName, bad);
        m_changed = true; // written back clean
        m_lost = true;
    }
}

void InstalledRecord::note(const std::string& key, const std::optional<std::string>& path, const std::string& tag) {
    std::error_code ec;
    const uint64_t size = path ? fs::file_size(*path, ec) : 0;
    const auto mtime = path && !ec ? fs::last_write_time(*path, ec) : fs::file_time_type();
    if (!path || ec || tag.find_first_of("\r\n") != std::string::npos) {
        m_files.erase(key);
    } else {
        m_files[key] = File{size, static_cast<int64_t>(mtime.time_since_epoch().count()), tag};
    }
    m_changed = true;
}

void InstalledRecord::save(const std::string& path, uint64_t check, bool complete,
                           const Version::FileXmlParser* listed) {
    // Nothing was looked at or installed in this check: nothing to write.
    if (m_readAt != check || !m_changed) {
        return;
    }
    // A lost record is written again only by a check that fetched everything missing; until then
    // its absence still says that missing files may have been installed.
    if (m_lost && !complete) {
        return;
    }
    std::string text;
    for (const auto& [key, f] : m_files) {
        // Files the newest manifest no longer lists are not kept.
        if (!listed || listed->getValue(key)) {
            text += fmt::format("{}\t{}\t{}\t{}\n", key, f.size, f.mtime, f.tag);
        }
    }
    if (FileUtils::saveFile(path, text)) {
        m_changed = false;
    } else {
        // Only costs time: the next start checks those files in full.
        LoggerHelper::WarningF("version check: {} could not be written", FileName);
    }
}

InstalledRecord::OnDisk InstalledRecord::look(const std::string& key, const std::string& path,
                                              const Version::VersionFile& vf) {
    if (auto seen = m_looked.find(key); seen != m_looked.end()) {
        return seen->second;
    }
    OnDisk found = lookAt(key, path, vf);
    m_looked.emplace(key, found);
    return found;
}

InstalledRecord::OnDisk InstalledRecord::lookAt(const std::string& key, const std::string& path,
                                                const Version::VersionFile& vf) {
    std::error_code ec;
    const bool regular = fs::is_regular_file(path, ec);
    const uint64_t size = regular ? fs::file_size(path, ec) : 0;
    const auto mtime = regular && !ec ? fs::last_write_time(path, ec) : fs::file_time_type();
    if (!regular || ec) {
        if (m_files.count(key)) {
            LoggerHelper::WarningF("update: {} was installed and is missing", key);
        }
        return OnDisk::Missing;
    }
    if (size != vf.spaceSize) {
        LoggerHelper::WarningF("update: {} has {} bytes, its manifest says {}; it is fetched again", key, size,
                               vf.spaceSize);
        return OnDisk::Differs;
    }
    // Unchanged since it was installed or last checked: its digest was right then.
    auto known = m_files.find(key);
    if (known != m_files.end() && known->second.tag == vf.version && known->second.size == size &&
        known->second.mtime == static_cast<int64_t>(mtime.time_since_epoch().count())) {
        return OnDisk::Matches;
    }
    if (ZipHelper::isDigestTag(vf.version)) {
        Expected<std::string> digest = fileDigest(path);
        if (!digest || *digest != engine::toLowerAscii(vf.version)) {
            LoggerHelper::WarningF("update: {} does not match its manifest digest{}; it is fetched again", key,
                                   digest ? "" : " (" + digest.error().message + ")");
            return OnDisk::Differs;
        }
    }
    note(key, path, vf.version);
    return OnDisk::Matches;
}

} // namespace kt
