/*
 * Turns one description of an update into the files that both sides of it read. The manifest is
 * built from the raw bytes of each file, with the MD5 as its tag and the zipped size beside the
 * plain one, so a manifest and the archives agree as long as both come from the same list. The two
 * writers stop at the first error and hand it back; what was written before it stays on disk.
 */
#include "tools/peer/UpdateContent.h"

#include "engine/Files.h"
#include "engine/Text.h"
#include "tools/peer/ContentPacker.h"

#include <fmt/format.h>
#include <nettle/md5.h>

namespace kt::peer {

std::string UpdateContent::md5Hex(const std::string& bytes) {
    md5_ctx c;
    md5_init(&c);
    md5_update(&c, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t d[MD5_DIGEST_SIZE];
    md5_digest(&c, MD5_DIGEST_SIZE, d);
    return engine::text::toHex(d);
}

// With the demo's list, "notice/rules.txt" gets s="17" for its 17 plain bytes and no p attribute,
// while "notice/welcome.txt" gets s="27" and p="1". Paths go into the attributes as they are.
std::string UpdateContent::manifest(const std::vector<UpdateFile>& list, const std::string& v) {
    std::string out = fmt::format("<fs v=\"{}\" md5=\"\">\n", v);
    for (const auto& f : list) {
        std::string zipped = zip({{f.path, f.bytes}}).valueOr(std::string());
        out += fmt::format("  <d u=\"{}\" v=\"{}\" s=\"{}\" z=\"{}\"{}/>\n", f.path, md5Hex(f.bytes), f.bytes.size(),
                           zipped.size(), f.priority ? " p=\"1\"" : "");
    }
    out += "</fs>\n";
    return out;
}

Expected<std::string> UpdateContent::zip(const std::vector<std::pair<std::string, std::string>>& entries,
                                         const std::vector<std::string>& links) {
    // Owns the bytes that the list below only points at, so it has to live until the packer
    // returns.
    std::vector<std::vector<uint8_t>> data;
    data.reserve(entries.size());
    std::vector<std::pair<std::string, const std::vector<uint8_t>*>> list;
    for (const auto& [name, bytes] : entries) {
        data.emplace_back(bytes.begin(), bytes.end());
    }
    // The pointers are taken in a second pass, once the vector has its final size and its elements
    // no longer move.
    for (size_t i = 0; i < entries.size(); ++i) {
        list.emplace_back(entries[i].first, &data[i]);
    }
    KT_TRY_ASSIGN(std::vector<uint8_t> z, ContentPacker::zipEntries(list, links));
    return std::string(z.begin(), z.end());
}

Status UpdateContent::writePackage(const std::string& packageDir) const {
    const std::pair<const char*, std::string> files[] = {{"version.txt", bigVersion + "\n"},
                                                         {"files.xml", manifest(packaged, packagedVersion)},
                                                         {"files_full.xml", manifest(this->files, smallVersion)}};
    for (const auto& [name, text] : files) {
        if (Status s = engine::writeFileAtomic(packageDir + "/" + name, std::string_view(text)); !s) {
            return s;
        }
    }
    return {};
}

Status UpdateContent::writeServer(const std::string& cdnDir) const {
    // With the demo this is "<cdnDir>/1596183335/", and the bundle lands in it as
    // "1596183335_bundle.zip".
    const std::string base = cdnDir + "/" + smallVersion + "/";
    // Zips of the same bytes come out the same, so each archive matches its manifest's size.
    for (const auto& f : files) {
        KT_TRY_ASSIGN(std::string z, zip({{f.path, f.bytes}}));
        // The archive keeps the plain file's path and name, so "notice/rules.txt" on the server is
        // a zip.
        if (Status s = engine::writeFileAtomic(base + f.path, std::string_view(z)); !s) {
            return s;
        }
    }
    std::vector<std::pair<std::string, std::string>> entries{{"files.xml", manifest(bundle, smallVersion)}};
    for (const auto& f : bundle) {
        entries.emplace_back(f.path, f.bytes);
    }
    KT_TRY_ASSIGN(std::string z, zip(entries));
    return engine::writeFileAtomic(base + smallVersion + "_bundle.zip", std::string_view(z));
}

UpdateContent UpdateContent::demo() {
    UpdateContent c;
    c.files = {{"notice/welcome.txt", "Welcome to the new season.\n", true},
               {"notice/rules.txt", "Be kind in chat.\n", false},
               {"data/patch_note.json", "{\"version\": \"1596183335\", \"notes\": [\"balance\"]}\n", true}};
    // The packaged list stays empty, so "files.xml" is a root of version 1596000000 with no
    // entries.
    c.bundle = c.files;
    return c;
}

} // namespace kt::peer
