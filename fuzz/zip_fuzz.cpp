// Zip archives from outside, unpacked into a scratch folder: a whole archive into a folder (the
// patch and log archives), and the first entry of a bundle download into its file. Nothing may be
// written outside the scratch folder nor past the limits, no link may be planted, and a refused
// bundle leaves neither its file nor its temporary file.
#include "core/assets/BundleInfo.h"
#include "core/util/UtilsGame.h"
#include "fuzz/FuzzSupport.h"

#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    // Small limits keep runs fast; the limits themselves are what is exercised.
    kt::UtilsGame::maxUnzipEntryBytes = 1 << 20;
    kt::UtilsGame::maxUnzipTotalBytes = 4 << 20;
    const std::vector<uint8_t> bytes(data, data + size);
    const fs::path root = kt::fuzz::scratch("zip");
    // Deep enough that a climb out of the target by a few steps still lands where the fence looks.
    const fs::path target = root / "a" / "b" / "c" / "unpacked";
    (void)kt::UtilsGame::DecompressToDirectory(bytes, target.string());
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_symlink()) {
            std::abort(); // an archive may not plant links
        }
        if (it->is_regular_file()) {
            total += it->file_size();
        }
    }
    kt::fuzz::check(total <= kt::UtilsGame::maxUnzipTotalBytes);
    kt::fuzz::checkFenced("zip", {"a/b/c/unpacked"});

    const fs::path bundle = root / "save" / "ui" / "a.bundle";
    const uint64_t cap = 1 << 20;
    kt::Status saved = kt::BundleInfo::unzipFirstEntry(bytes, bundle.string(), cap, {});
    kt::fuzz::check(!fs::exists(bundle.string() + ".dtmp"));
    if (saved) {
        kt::fuzz::check(fs::file_size(bundle) <= cap);
    } else {
        kt::fuzz::check(!fs::exists(bundle));
    }
    kt::fuzz::checkFenced("zip", {"a/b/c/unpacked", "save/ui/a.bundle"});
    return 0;
}
