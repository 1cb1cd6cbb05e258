#pragma once
// Packs a content folder laid out by resource path into what the client reads:
//
//   <out>/streaming/   the packaged files: every file at the content folder's top (config.ini,
//                      config_extend_*.ini, ...), every bundle file, "bundle.xml" and "files.xml"
//   <out>/resources/   the packaged resources folder: content/Resources/** and content/Scenes/**
//                      (under "Scenes/")
//   <out>/cdn/         what the content server serves: "<small version>/<bundle>" as a zip archive
//                      whose first entry is the bundle file, and the newest "files.xml"
//
// Every other file goes into a bundle named after its folder: "Prefabs/UI/Item/itemCell.prefab"
// into "prefabs_ui_item.bundle", "GameData/item_proto.bytes" into "gamedata.bundle". A bundle is
// a zip archive whose entries are "Assets/QxResources/" + the resource path. Both manifests list
// every bundle with its MD5 digest as version, its size and its download size. Files and folders
// whose names start with "." and README.md files are left out.
#include "engine/Expected.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kt::peer {

class ContentPacker {
public:
    struct Packed {
        size_t bundles = 0;
        size_t resources = 0;
    };
    static Expected<Packed> pack(const std::string& contentDir, const std::string& outDir,
                                 const std::string& smallVersion = "1");
    // A zip archive of (name, bytes) entries in this order; the names in `linkEntries` are marked
    // as symbolic links.
    static Expected<std::vector<uint8_t>>
    zipEntries(const std::vector<std::pair<std::string, const std::vector<uint8_t>*>>& entries,
               const std::vector<std::string>& linkEntries = {});
    // The bundle a resource path goes into.
    static std::string bundleNameFor(const std::string& resourcePath);
};

} // namespace kt::peer
