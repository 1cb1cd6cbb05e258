#pragma once
// The resource manifest ("files.xml"): each file's version tag, download size, size on disk and
// priority flag, under its path relative to the resource folder. Read here for the resource
// index; the launcher owns writing and merging manifests.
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

    // Empties the map and fills it from the manifest's bytes. Fails for malformed XML or a bad "s"
    // or "z"; entries read before the bad one stay. A document without a top-level "fs" gives an
    // empty map and no error.
    Status parseFile(std::string_view bytes);
    Status parseFile(const std::vector<uint8_t>& bytes) {
        return parseFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    const VersionFile* getValue(std::string_view key) const;

    const std::unordered_map<std::string, VersionFile>& fileInfoDict() const { return m_fileInfoDict; }
    uint32_t fileCount() const { return m_fileCount; }
    uint32_t fileTotalByte() const { return m_fileTotalByte; }
    uint32_t fileSpaceUsageByte() const { return m_fileSpaceUsageBytes; }
    const std::string& smallVersion() const { return m_smallVersion; }

private:
    uint32_t m_fileCount = 0;
    uint32_t m_fileTotalByte = 0;
    uint32_t m_fileSpaceUsageBytes = 0;
    std::string m_smallVersion;
    std::unordered_map<std::string, VersionFile> m_fileInfoDict;
};

} // namespace kt::Version
