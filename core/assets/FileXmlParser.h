#pragma once
// The resource manifest ("files.xml"): each file's version tag, download size, size on disk and
// priority flag, under its path relative to the resource folder. Read here for the resource
// index and the version check, which also merges two manifests into a third.
//
//   <fs v="<small version>">
//     <d u="a.bundle" v="<md5 hex>" s="<bytes on disk>" z="<download bytes>" p="1"/>
//     <dir n="ui"> <d u="b.bundle" v="..." s="3"/> </dir>
//   </fs>
#include "engine/Expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt::Version {

struct VersionFile {
    uint32_t size = 0; // bytes to download; 0 when the manifest gives none
    std::string version;
    uint32_t spaceSize = 0; // bytes the file takes on disk
    bool priority = false;
};

class FileXmlParser {
public:
    static constexpr const char* v_key = "v";
    static constexpr const char* n_key = "n";
    static constexpr const char* u_key = "u";
    static constexpr const char* s_key = "s";
    static constexpr const char* z_key = "z";
    static constexpr const char* p_key = "p";

    // Empties the map, the counts and the version and fills them from the manifest's bytes. Fails
    // for malformed XML or a bad "s" or "z"; entries read before the bad one stay. A document
    // without a top-level "fs" gives an empty map and no error.
    Status parseFile(std::string_view bytes);
    Status parseFile(const std::vector<uint8_t>& bytes) {
        return parseFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The same on the manifest file at `path`; a file that cannot be read fails as Io.
    Status parseFileAt(const std::string& path);
    const VersionFile* getValue(std::string_view key) const;

    const std::unordered_map<std::string, VersionFile>& fileInfoDict() const { return m_fileInfoDict; }
    // The keys in document order (a replaced duplicate keeps its first place).
    const std::vector<std::string>& keysInOrder() const { return m_order; }
    uint32_t fileCount() const { return m_fileCount; }
    uint32_t fileTotalByte() const { return m_fileTotalByte; }
    uint32_t fileSpaceUsageByte() const { return m_fileSpaceUsageBytes; }
    const std::string& smallVersion() const { return m_smallVersion; }

    // The direct children of both roots that carry a "u", keyed by it: with `usePatch` the main
    // manifest's go in first and the patch's replace them, without it the other way round; a
    // replaced key keeps its first place. Every entry is written as a flat "d" element; the root
    // takes "v" and "md5" of the patch. Fails when either document does not parse.
    static Expected<std::string> mergeXml(std::string_view mainXml, std::string_view patchXml, bool usePatch);
    // The same on two manifest files, saved whole (or not at all) as `savePath`.
    static Status mergeXml(const std::string& mainPath, const std::string& patchPath, const std::string& savePath,
                           bool usePatch);

private:
    uint32_t m_fileCount = 0;
    uint32_t m_fileTotalByte = 0;
    uint32_t m_fileSpaceUsageBytes = 0;
    std::string m_smallVersion;
    std::unordered_map<std::string, VersionFile> m_fileInfoDict;
    std::vector<std::string> m_order;
};

} // namespace kt::Version
