#pragma once
// The two sides of a resource update, written from one description: the package's "version.txt",
// packaged "files.xml" and full "files_full.xml", and what the content server serves under
// "<small version>/": every file of the target as a zip archive holding that one file under its
// path, and the full bundle "<small>_bundle.zip" holding a "files.xml" and the bundle's files.
#include "engine/Expected.h"

#include <string>
#include <vector>

namespace kt::peer {

struct UpdateFile {
    std::string path;
    std::string bytes;
    bool priority = false;
};

struct UpdateContent {
    std::string bigVersion = "2.0.0.1";
    std::string smallVersion = "1596183335";
    std::string packagedVersion = "1596000000";
    std::vector<UpdateFile> files;    // the target version (the full manifest)
    std::vector<UpdateFile> packaged; // what the package lists
    std::vector<UpdateFile> bundle;   // what the bundle archive carries (its own "files.xml" lists them)

    // A manifest of `list` with root version `v`; tags are the MD5 digests of the bytes.
    static std::string manifest(const std::vector<UpdateFile>& list, const std::string& v);
    static std::string md5Hex(const std::string& bytes);
    Status writePackage(const std::string& packageDir) const;
    Status writeServer(const std::string& cdnDir) const;
    // A zip of (name, bytes) entries; the names in `links` marked as symbolic links.
    static Expected<std::string> zip(const std::vector<std::pair<std::string, std::string>>& entries,
                                     const std::vector<std::string>& links = {});
    // The demo update of the main job: a few small files of the target version.
    static UpdateContent demo();
};

} // namespace kt::peer
