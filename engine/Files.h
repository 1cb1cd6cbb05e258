#pragma once
// File helpers shared by the asset code: safe relative paths, whole-file reads with a size cap,
// and whole-or-nothing writes (temporary file in the same folder, flush, fsync, rename).
#include "engine/Expected.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

// A relative path of plain components: not empty, no leading "/" or "\", no "\" at all, no ".."
// or "." component, no empty component, no NUL or other control character, at most 1024 bytes.
// Names from manifests, archives and servers must pass this before they touch the disk.
bool isSafeRelativePath(std::string_view rel);

// `base` + "/" + `rel` when `rel` is safe; refused otherwise.
Expected<std::string> resolveUnder(std::string_view base, std::string_view rel);

// The bytes of a whole regular file; refuses one larger than `maxBytes`.
Expected<std::vector<uint8_t>> readWholeFile(const std::string& path, uint64_t maxBytes = UINT64_C(1) << 31);
// The same read into text, with room for `spare` more bytes reserved after it (a parser's padding,
// so the text need not be copied to be parsed).
Expected<std::string> readWholeFileText(const std::string& path, uint64_t maxBytes, size_t spare = 0);

// Writes `data` to `path` whole or not at all. Creates missing parent folders. On failure the old
// file (if any) is untouched and the error says why.
Status writeFileAtomic(const std::string& path, const void* data, size_t size);
inline Status writeFileAtomic(const std::string& path, const std::vector<uint8_t>& data) {
    return writeFileAtomic(path, data.data(), data.size());
}
inline Status writeFileAtomic(const std::string& path, std::string_view data) {
    return writeFileAtomic(path, data.data(), data.size());
}

// Makes a rename into the folder holding `path` durable (fsync of the folder). Best effort: a file
// system that cannot sync a folder has nothing more to offer.
void syncParentFolder(const std::string& path);

// The names the system's whole-or-nothing writers give their temporary files: "<name>.tmp<digits>"
// (writeFileAtomic), "<name>.dtmp" (a bundle being unpacked), "<name>.ktmp" (a folder being
// unpacked). Only a crash leaves one behind.
bool isTemporaryFileName(std::string_view fileName);
// Deletes every such file below `folder` (symbolic links are not followed); returns how many went.
size_t removeTemporaryFiles(const std::string& folder);

// The extension after the last "." of the last component, without the dot ("" when none).
std::string_view fileExtension(std::string_view path);
// The last component without its extension ("a/b/itemCell.prefab" gives "itemCell").
std::string_view fileStem(std::string_view path);
std::string toLowerAscii(std::string_view s);

// "scheme://host/path" without user info, query or fragment, for log lines.
std::string redactUrl(std::string_view url);

} // namespace kt::engine
