// Archives and manifests of the resource update, from outside: the bytes are unpacked step by step
// as the patch run does (each file checked against a manifest record, the whole bounded), and
// merged as a manifest with a fixed one both ways. Nothing may be written outside the scratch
// folder, no link planted, no temporary file left, nothing past the limit.
#include "core/assets/FileXmlParser.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/update/ZipHelper.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const fs::path root = kt::fuzz::scratch("update");
    // Deep enough that a climb out of the target by a few steps still lands where the fence looks.
    const fs::path target = root / "a" / "b" / "c" / "save";
    const fs::path archive = root / "in.zip";
    {
        std::FILE* f = std::fopen(archive.c_str(), "wb");
        if (!f) {
            return 0;
        }
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    kt::Version::VersionFile record;
    record.spaceSize = 1 << 16;
    kt::ZipHelper::Check check;
    check.record = [&record](std::string_view rel) { return rel.size() % 2 == 0 ? &record : nullptr; };
    check.allowUnlisted = [](std::string_view rel) { return rel == "files.xml"; };
    check.maxUnlistedBytes = 1 << 16;
    check.maxTotalBytes = 1 << 20;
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
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_symlink()) {
            std::abort(); // an archive may not plant links
        }
        kt::fuzz::check(it->path().extension() != ".ktmp");
        if (it->is_regular_file() && it->path() != archive) {
            total += it->file_size();
        }
    }
    kt::fuzz::check(total <= (1u << 20) + (1u << 16));
    kt::fuzz::checkFenced("update", {"in.zip", "a/b/c/save"});

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fixed = R"(<fs v="1" md5="m"><d u="a" v="A" s="1"/><d u="b" v="B" s="2" z="3" p="1"/></fs>)";
    for (bool usePatch : {true, false}) {
        (void)kt::Version::FileXmlParser::mergeXml(text, fixed, usePatch);
        (void)kt::Version::FileXmlParser::mergeXml(fixed, text, usePatch);
    }
    return 0;
}
