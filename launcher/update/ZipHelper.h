#pragma once
// Unpacks a zip archive file into a folder a little at a time: one step opens at most one file
// entry and copies at most 11 reads of 1 MiB, so per-frame callers keep their frames short.
//
// Every entry name is checked before anything is written: names that are absolute, carry a drive
// letter, a backslash, a "." or ".." component or a control character, and link entries, fail the
// step. Each file is written under a temporary name and moved into place only once it is whole
// and matches the record the verifier gives for it (size on disk, and the MD5 digest when the
// record's tag is one); an entry without a record fails the step unless the verifier allows it
// unlisted. The bytes written are bounded by the archive limit.
#include "core/assets/FileXmlParser.h"
#include "engine/Expected.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class ZipHelper {
public:
    static constexpr size_t BUFFER_BYTES = size_t(1) << 20;
    static constexpr int READS_PER_STEP = 11;

    struct Check {
        // The record an entry must match; none refuses the entry unless `allowUnlisted` says yes.
        std::function<const Version::VersionFile*(std::string_view relativePath)> record;
        std::function<bool(std::string_view relativePath)> allowUnlisted;
        // Bytes the whole archive may write.
        uint64_t maxTotalBytes = UINT64_MAX;
        // Bytes an unlisted entry may write.
        uint64_t maxUnlistedBytes = uint64_t(64) << 20;
    };

    ZipHelper();
    ~ZipHelper();
    ZipHelper(const ZipHelper&) = delete;
    ZipHelper& operator=(const ZipHelper&) = delete;

    // Opens the archive for unpacking into `targetPath`, leaving any archive opened before; false
    // (logged "Zip not exist: " and the path, or why it cannot be read) when it is not open.
    bool init(const std::string& targetPath, const std::string& zipPath, Check check);
    bool init(const std::string& targetPath, const std::string& zipPath) { return init(targetPath, zipPath, Check()); }
    // One step: true once every entry is in, false while work remains; an error when the archive
    // is damaged or hostile (Format, Refused, Range) or a write failed (Io).
    Expected<bool> DecompressLoop();
    // Compressed bytes consumed ÷ the archive's length; 0 for an empty archive.
    float getProcess() const;
    void uninit();
    // The relative paths moved into place so far, in archive order.
    const std::vector<std::string>& installed() const { return m_installed; }

    static std::string ReplaceFirst(const std::string& text, const std::string& oldPart, const std::string& newPart,
                                    size_t start);
    // The checked relative path of an entry name ("/" endings of folders removed); none for a
    // name that must not be written.
    static std::optional<std::string> entryPath(std::string name, bool folder);
    // Whether a manifest tag is an MD5 digest (32 hex digits), which the file's bytes must match.
    static bool isDigestTag(std::string_view tag);
    // The unpacked bytes of the entry `name` of an archive file, refused above `maxBytes`.
    static Expected<std::vector<uint8_t>> readEntry(const std::string& zipPath, const std::string& name,
                                                    uint64_t maxBytes);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    std::vector<uint8_t> data;
    std::vector<std::string> m_installed;
};

} // namespace kt
