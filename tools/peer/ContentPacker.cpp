/*
 * Turns a content folder into the three output trees the client reads, building zip archives in
 * memory with libzip. `pack` walks the folder once, copying top-level, resource and scene files
 * straight out while gathering the rest in memory by bundle name. It then builds each bundle,
 * wraps it in a second archive for download and adds its line to the two manifests, which are
 * written last. `bundleNameFor` serves both the grouping and the manifest, so the two agree on
 * where a resource lies. Errors come back as values, and files written before an error stay in
 * place.
 */
#include "tools/peer/ContentPacker.h"

#include "engine/Files.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <nettle/md5.h>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace kt::peer {
namespace fs = std::filesystem;
namespace {

bool skipped(const fs::path& p) {
    std::string n = p.filename().string();
    return n.empty() || n[0] == '.' || n == "README.md";
}

std::string md5Hex(const std::vector<uint8_t>& b) {
    md5_ctx c;
    md5_init(&c);
    md5_update(&c, b.size(), b.data());
    uint8_t d[MD5_DIGEST_SIZE];
    md5_digest(&c, MD5_DIGEST_SIZE, d);
    return engine::text::toHex(d);
}

} // namespace

// The archive is written to a memory source and read back from it. The byte vectors behind
// `entries` must stay alive and unchanged for the whole call, since only pointers to them are
// passed on.
Expected<std::vector<uint8_t>>
ContentPacker::zipEntries(const std::vector<std::pair<std::string, const std::vector<uint8_t>*>>& entries,
                          const std::vector<std::string>& linkEntries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!mem) {
        Unexpected e = fail(ErrorKind::Internal, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return e;
    }
    // The opened archive takes over one reference and drops it on close or discard. This extra one
    // keeps the buffer alive so the finished bytes can still be read afterwards.
    zip_source_keep(mem);
    zip_t* z = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    if (!z) {
        Unexpected e = fail(ErrorKind::Internal, zip_error_strerror(&ze));
        zip_source_free(mem);
        zip_error_fini(&ze);
        return e;
    }
    for (auto& [name, data] : entries) {
        // The last argument 0 tells libzip not to free the data. It does not copy it either: the
        // bytes are read when `zip_close` writes the archive.
        zip_source_t* src = zip_source_buffer(z, data->data(), data->size(), 0);
        // With the overwrite flag, a repeated name replaces the earlier entry instead of failing.
        zip_int64_t idx = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) : -1;
        if (idx >= 0 && std::find(linkEntries.begin(), linkEntries.end(), name) != linkEntries.end()) {
            // Zip keeps the Unix file mode in the upper 16 bits of the external attributes: a
            // symbolic link with mode 0777 is 0xA1FF, stored as 0xA1FF0000. The entry's bytes then
            // serve as the link's target path.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             (static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16));
        }
        if (idx < 0) {
            zip_discard(z);
            zip_source_free(mem);
            zip_error_fini(&ze);
            return fail(ErrorKind::Internal, "cannot add " + name);
        }
    }
    // The archive is actually written here, so problems with entry data can surface at this point
    // and not when the entry was added.
    if (zip_close(z) != 0) {
        zip_source_free(mem);
        zip_error_fini(&ze);
        return fail(ErrorKind::Internal, "cannot finish the archive");
    }
    std::vector<uint8_t> out;
    zip_stat_t st;
    bool ok = zip_source_stat(mem, &st) == 0 && zip_source_open(mem) == 0;
    if (ok) {
        out.resize(st.size);
        // A short read counts as failure, so a truncated archive is never returned.
        ok = zip_source_read(mem, out.data(), out.size()) == static_cast<zip_int64_t>(out.size());
        zip_source_close(mem);
    }
    zip_source_free(mem);
    zip_error_fini(&ze);
    if (!ok) {
        return fail(ErrorKind::Internal, "cannot read the archive back");
    }
    return out;
}

namespace {

// The values go into double-quoted attributes, so the double quote is escaped and the apostrophe
// can pass through. Working character by character avoids escaping twice: "a&b" becomes "a&amp;b".
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

// "GameData/Sub Dir/x.bytes" gives "gamedata_sub_dir.bundle". Different folders can map to one
// name, as "A/B" and "a_b" do; their files then share a bundle, where the full paths keep them
// apart. The "root" name applies to a path without a folder, which `pack` copies out before it
// gets here.
std::string ContentPacker::bundleNameFor(const std::string& resourcePath) {
    size_t slash = resourcePath.find_last_of('/');
    std::string folder = slash == std::string::npos ? "root" : resourcePath.substr(0, slash);
    std::string name = engine::toLowerAscii(folder);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + ".bundle";
}

Expected<ContentPacker::Packed> ContentPacker::pack(const std::string& contentDir, const std::string& outDir,
                                                    const std::string& smallVersion) {
    Packed packed;
    std::error_code ec;
    fs::path content(contentDir);
    fs::path out(outDir);
    if (!fs::is_directory(content, ec)) {
        return fail(ErrorKind::Io, "no content folder at " + contentDir);
    }
    fs::path streaming = out / "streaming";
    fs::path resources = out / "resources";
    fs::path cdn = out / "cdn";
    std::map<std::string, std::vector<std::pair<std::string, std::vector<uint8_t>>>> bundles;
    std::vector<std::string> resourcePaths;
    // With the error code overloads a failed step ends the loop instead of throwing; `ec` is
    // examined after the loop to tell an error from a finished walk.
    for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (skipped(it->path())) {
            if (it->is_directory()) {
                // Without this, the files inside a skipped folder would still be visited and,
                // having ordinary names themselves, be packed.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::string rel = fs::relative(it->path(), content).generic_string();
        // The relative path becomes part of output paths and archive entry names, so it is checked
        // before the file is read or anything is written for it.
        if (!engine::isSafeRelativePath(rel)) {
            return fail(ErrorKind::Refused, "unsafe content path " + rel);
        }
        KT_TRY_ASSIGN(auto bytes, engine::readWholeFile(it->path().string()));
        Status copied;
        // The prefixes are case-sensitive and tested at the start of the path. "Resources/a/b.png"
        // loses its 10-character prefix and lands in "resources/a/b.png", while a scene keeps its
        // "Scenes/" folder. What matches no case is held in memory until its bundle is built.
        if (rel.find('/') == std::string::npos) {
            copied = engine::writeFileAtomic((streaming / rel).string(), bytes);
        } else if (rel.rfind("Resources/", 0) == 0) {
            copied = engine::writeFileAtomic((resources / rel.substr(10)).string(), bytes);
        } else if (rel.rfind("Scenes/", 0) == 0) {
            copied = engine::writeFileAtomic((resources / rel).string(), bytes);
        } else {
            bundles[bundleNameFor(rel)].emplace_back(rel, std::move(bytes));
            resourcePaths.push_back(rel);
        }
        KT_TRY(copied);
    }
    if (ec) {
        return fail(ErrorKind::Io, "cannot walk " + contentDir + ": " + ec.message());
    }
    // Directory iteration has no specified order, so the manifest's resource list is sorted by
    // path.
    std::sort(resourcePaths.begin(), resourcePaths.end());
    std::string bundleXml = "<root>\n<resource>\n";
    for (auto& p : resourcePaths) {
        bundleXml += fmt::format("  <r p=\"{}\" b=\"{}\"/>\n", xmlEscape(p), xmlEscape(bundleNameFor(p)));
    }
    bundleXml += "</resource>\n<bundle>\n";
    std::string filesXml = fmt::format("<fs v=\"{}\">\n", smallVersion);
    for (auto& [name, entries] : bundles) {
        // The pairs compare by path first, and paths are unique, so the byte contents never decide
        // the order.
        std::sort(entries.begin(), entries.end());
        std::vector<std::pair<std::string, const std::vector<uint8_t>*>> zipList;
        for (auto& [rel, bytes] : entries) {
            // Points into `bundles`, whose entries are not touched again before `zipEntries` has
            // finished with them.
            zipList.emplace_back("Assets/QxResources/" + rel, &bytes);
        }
        // A plain name for the lambda to capture: clang 14 cannot capture a structured binding.
        const std::string& bundleFile = name;
        auto inBundle = [&bundleFile](const Error& e) {
            return fail(e.kind, "bundle " + bundleFile + ": " + e.message);
        };
        Expected<std::vector<uint8_t>> bundle = zipEntries(zipList);
        if (!bundle) {
            return inBundle(bundle.error());
        }
        // The download is a zip holding the bundle file as its single entry, so a bundle is
        // wrapped twice on its way to the content server.
        Expected<std::vector<uint8_t>> download = zipEntries({{name, &*bundle}});
        if (!download) {
            return inBundle(download.error());
        }
        if (Status s = engine::writeFileAtomic((streaming / name).string(), *bundle); !s) {
            return inBundle(s.error());
        }
        if (Status s = engine::writeFileAtomic((cdn / smallVersion / name).string(), *download); !s) {
            return inBundle(s.error());
        }
        bundleXml += fmt::format("  <b f=\"{}\"/>\n", xmlEscape(name));
        // The digest and `s` describe the bundle as it lies in the streaming folder; `z` is the
        // size of the outer archive in the cdn folder.
        filesXml += fmt::format("  <d u=\"{}\" v=\"{}\" s=\"{}\" z=\"{}\"/>\n", xmlEscape(name), md5Hex(*bundle),
                                bundle->size(), download->size());
        ++packed.bundles;
    }
    bundleXml += "</bundle>\n</root>\n";
    filesXml += "</fs>\n";
    const std::pair<fs::path, const std::string*> manifests[] = {{streaming / "bundle.xml", &bundleXml},
                                                                 {streaming / "files.xml", &filesXml},
                                                                 {cdn / "files.xml", &filesXml},
                                                                 {cdn / "bundle.xml", &bundleXml}};
    // Written after every bundle file, so a bundle that fails returns earlier and no new manifest
    // names a file that was not written.
    for (const auto& [path, text] : manifests) {
        KT_TRY(engine::writeFileAtomic(path.string(), std::string_view(*text)));
    }
    // Counts the files placed in bundles only; those copied directly to the streaming or resources
    // folder are not included.
    packed.resources = resourcePaths.size();
    return packed;
}

} // namespace kt::peer
