#include "tools/peer/ContentPacker.h"

#include "engine/Files.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <nettle/md5.h>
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

// A zip archive of (name, bytes) entries, in memory.
bool zipEntries(const std::vector<std::pair<std::string, const std::vector<uint8_t>*>>& entries,
                std::vector<uint8_t>& out, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!mem) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    zip_source_keep(mem);
    zip_t* z = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    if (!z) {
        error = zip_error_strerror(&ze);
        zip_source_free(mem);
        zip_error_fini(&ze);
        return false;
    }
    for (auto& [name, data] : entries) {
        zip_source_t* src = zip_source_buffer(z, data->data(), data->size(), 0);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
            error = "cannot add " + name;
            zip_discard(z);
            zip_source_free(mem);
            zip_error_fini(&ze);
            return false;
        }
    }
    if (zip_close(z) != 0) {
        error = "cannot finish the archive";
        zip_source_free(mem);
        zip_error_fini(&ze);
        return false;
    }
    zip_stat_t st;
    bool ok = zip_source_stat(mem, &st) == 0 && zip_source_open(mem) == 0;
    if (ok) {
        out.resize(st.size);
        ok = zip_source_read(mem, out.data(), out.size()) == static_cast<zip_int64_t>(out.size());
        zip_source_close(mem);
    }
    zip_source_free(mem);
    zip_error_fini(&ze);
    if (!ok) {
        error = "cannot read the archive back";
    }
    return ok;
}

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

bool write(const fs::path& p, const std::vector<uint8_t>& bytes, std::string& error) {
    return engine::writeFileAtomic(p.string(), bytes, &error);
}

} // namespace

std::string ContentPacker::bundleNameFor(const std::string& resourcePath) {
    size_t slash = resourcePath.find_last_of('/');
    std::string folder = slash == std::string::npos ? "root" : resourcePath.substr(0, slash);
    std::string name = engine::toLowerAscii(folder);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + ".bundle";
}

ContentPacker::Result ContentPacker::pack(const std::string& contentDir, const std::string& outDir,
                                          const std::string& smallVersion) {
    Result result;
    std::error_code ec;
    fs::path content(contentDir);
    fs::path out(outDir);
    if (!fs::is_directory(content, ec)) {
        result.error = "no content folder at " + contentDir;
        return result;
    }
    fs::path streaming = out / "streaming";
    fs::path resources = out / "resources";
    fs::path cdn = out / "cdn";
    std::map<std::string, std::vector<std::pair<std::string, std::vector<uint8_t>>>> bundles;
    std::vector<std::string> resourcePaths;
    for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (skipped(it->path())) {
            if (it->is_directory()) {
                it.disable_recursion_pending();
            }
            continue;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::string rel = fs::relative(it->path(), content).generic_string();
        if (!engine::isSafeRelativePath(rel)) {
            result.error = "unsafe content path " + rel;
            return result;
        }
        engine::ReadResult r = engine::readWholeFile(it->path().string());
        if (!r.ok()) {
            result.error = r.error;
            return result;
        }
        std::string err;
        if (rel.find('/') == std::string::npos) {
            if (!write(streaming / rel, r.bytes, err)) {
                result.error = err;
                return result;
            }
        } else if (rel.rfind("Resources/", 0) == 0) {
            if (!write(resources / rel.substr(10), r.bytes, err)) {
                result.error = err;
                return result;
            }
        } else if (rel.rfind("Scenes/", 0) == 0) {
            if (!write(resources / rel, r.bytes, err)) {
                result.error = err;
                return result;
            }
        } else {
            bundles[bundleNameFor(rel)].emplace_back(rel, std::move(r.bytes));
            resourcePaths.push_back(rel);
        }
    }
    if (ec) {
        result.error = "cannot walk " + contentDir + ": " + ec.message();
        return result;
    }
    std::sort(resourcePaths.begin(), resourcePaths.end());
    std::string bundleXml = "<root>\n<resource>\n";
    for (auto& p : resourcePaths) {
        bundleXml += fmt::format("  <r p=\"{}\" b=\"{}\"/>\n", xmlEscape(p), xmlEscape(bundleNameFor(p)));
    }
    bundleXml += "</resource>\n<bundle>\n";
    std::string filesXml = fmt::format("<fs v=\"{}\">\n", smallVersion);
    for (auto& [name, entries] : bundles) {
        std::sort(entries.begin(), entries.end());
        std::vector<std::pair<std::string, const std::vector<uint8_t>*>> zipList;
        for (auto& [rel, bytes] : entries) {
            zipList.emplace_back("Assets/QxResources/" + rel, &bytes);
        }
        std::vector<uint8_t> bundle;
        std::vector<uint8_t> download;
        std::string err;
        if (!zipEntries(zipList, bundle, err) || !zipEntries({{name, &bundle}}, download, err) ||
            !write(streaming / name, bundle, err) || !write(cdn / smallVersion / name, download, err)) {
            result.error = "bundle " + name + ": " + err;
            return result;
        }
        bundleXml += fmt::format("  <b f=\"{}\"/>\n", xmlEscape(name));
        filesXml += fmt::format("  <d u=\"{}\" v=\"{}\" s=\"{}\" z=\"{}\"/>\n", xmlEscape(name), md5Hex(bundle),
                                bundle.size(), download.size());
        ++result.bundles;
    }
    bundleXml += "</bundle>\n</root>\n";
    filesXml += "</fs>\n";
    std::string err;
    if (!engine::writeFileAtomic((streaming / "bundle.xml").string(), std::string_view(bundleXml), &err) ||
        !engine::writeFileAtomic((streaming / "files.xml").string(), std::string_view(filesXml), &err) ||
        !engine::writeFileAtomic((cdn / "files.xml").string(), std::string_view(filesXml), &err) ||
        !engine::writeFileAtomic((cdn / "bundle.xml").string(), std::string_view(bundleXml), &err)) {
        result.error = err;
        return result;
    }
    result.resources = resourcePaths.size();
    return result;
}

} // namespace kt::peer
