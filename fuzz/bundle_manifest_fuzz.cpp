// A downloaded resource bundle, on arbitrary bytes: its "files.xml" read out of the archive, read
// as the manifest, and the archive unpacked against that manifest, as the bundle install does.
//  - The manifest read out is at most the cap, and reading the same bytes again gives the same
//    manifest (entries, counts and sizes).
//  - Every file the unpack moves into place is listed with exactly the size on disk the manifest
//    gives it, or is the unlisted manifest itself; nothing lands outside the target folder, no
//    temporary file is left, and the whole stays within the manifest's total.
#include "core/assets/FileXmlParser.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/update/ZipHelper.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t MANIFEST_CAP = uint64_t(1) << 20;
constexpr const char* MANIFEST = "files.xml";

bool sameManifest(const kt::Version::FileXmlParser& a, const kt::Version::FileXmlParser& b) {
    if (a.keysInOrder() != b.keysInOrder() || a.fileCount() != b.fileCount() ||
        a.fileTotalByte() != b.fileTotalByte() || a.fileSpaceUsageByte() != b.fileSpaceUsageByte() ||
        a.smallVersion() != b.smallVersion()) {
        return false;
    }
    for (const std::string& key : a.keysInOrder()) {
        const kt::Version::VersionFile* x = a.getValue(key);
        const kt::Version::VersionFile* y = b.getValue(key);
        if (!x || !y || x->version != y->version || x->size != y->size || x->spaceSize != y->spaceSize ||
            x->priority != y->priority) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const fs::path root = kt::fuzz::scratch("bundle_manifest");
    const fs::path archive = root / "1_bundle.zip";
    {
        std::FILE* f = std::fopen(archive.c_str(), "wb");
        if (!f) {
            return 0;
        }
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    kt::Expected<std::vector<uint8_t>> inner = kt::ZipHelper::readEntry(archive.string(), MANIFEST, MANIFEST_CAP);
    if (!inner) {
        kt::fuzz::check(!inner.error().message.empty());
        return 0;
    }
    kt::fuzz::check(inner->size() <= MANIFEST_CAP);
    kt::Version::FileXmlParser manifest;
    if (!manifest.parseFile(*inner)) {
        return 0;
    }
    kt::Version::FileXmlParser again;
    (void)again.parseFile(*inner);
    kt::fuzz::check(sameManifest(manifest, again));
    // The same object reading the same manifest again ends where a fresh one does.
    (void)again.parseFile(*inner);
    kt::fuzz::check(sameManifest(manifest, again));

    const fs::path target = root / "a" / "b" / "c" / "save";
    const uint64_t limit = uint64_t(manifest.fileSpaceUsageByte()) + inner->size();
    kt::ZipHelper::Check check;
    check.record = [&manifest](std::string_view rel) { return manifest.getValue(rel); };
    check.allowUnlisted = [](std::string_view rel) { return rel == MANIFEST; };
    check.maxUnlistedBytes = inner->size();
    check.maxTotalBytes = limit;
    // One helper for every input, as a helper opened on one archive after another: its read
    // buffer is made once.
    static kt::ZipHelper zip;
    if (zip.init(target.string(), archive.string(), check)) {
        bool ended = false;
        for (int steps = 0; steps < 256 && !ended; ++steps) {
            kt::Expected<bool> r = zip.DecompressLoop();
            ended = !r || *r;
        }
        if (!ended) {
            zip.uninit();
        }
    }
    for (const std::string& rel : zip.installed()) {
        std::error_code ec;
        const uint64_t got = fs::file_size(target / rel, ec);
        if (ec) {
            continue; // a later entry of the same name may have replaced it by a folder
        }
        const kt::Version::VersionFile* record = manifest.getValue(rel);
        kt::fuzz::check(record ? got == record->spaceSize : (rel == MANIFEST && got <= inner->size()));
    }
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(target, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        kt::fuzz::check(!it->is_symlink() && it->path().extension() != ".ktmp");
        if (it->is_regular_file()) {
            total += it->file_size();
        }
    }
    kt::fuzz::check(total <= limit);
    kt::fuzz::checkFenced("bundle_manifest", {"1_bundle.zip", "a/b/c/save"});
    return 0;
}
