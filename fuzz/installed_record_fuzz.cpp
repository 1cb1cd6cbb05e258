// The update's record of installed files (installed_files.txt in the save folder), on arbitrary
// bytes: it may be cut short or damaged by a crash mid-write, or edited on a rooted device.
//  - Every entry read has a key that stays inside the save folder and holds no tab or line break,
//    and a tag without a line break, so written back in the record's own form it reads the same.
//  - Each non-empty line is either an entry or counted as unreadable; of two lines for one key
//    the first counts.
//  - Lines after a line break cannot undo what the complete lines before it recorded.
#include "engine/Files.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/update/VersionManager.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace {

using Record = std::map<std::string, kt::VersionManager::InstalledFile>;

std::string written(const Record& record) {
    std::string text;
    for (const auto& [key, f] : record) {
        text += fmt::format("{}\t{}\t{}\t{}\n", key, f.size, f.mtime, f.tag);
    }
    return text;
}

bool same(const Record& a, const Record& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [key, f] : a) {
        auto it = b.find(key);
        if (it == b.end() || it->second.size != f.size || it->second.mtime != f.mtime || it->second.tag != f.tag) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string_view text = kt::fuzz::asText(data, size);
    size_t bad = 0;
    const Record record = kt::VersionManager::readInstalledRecord(text, &bad);
    size_t lines = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t nl = text.find('\n', start);
        const size_t end = nl == std::string_view::npos ? text.size() : nl;
        lines += end > start ? 1 : 0;
        start = end + 1;
    }
    kt::fuzz::check(record.size() + bad <= lines);
    for (const auto& [key, f] : record) {
        kt::fuzz::check(kt::engine::isSafeRelativePath(key));
        kt::fuzz::check(key.find_first_of("\t\n") == std::string::npos);
        kt::fuzz::check(f.tag.find('\n') == std::string::npos);
    }
    size_t badAgain = 0;
    kt::fuzz::check(same(kt::VersionManager::readInstalledRecord(written(record), &badAgain), record));
    kt::fuzz::check(badAgain == 0);

    const size_t lastBreak = text.rfind('\n');
    if (lastBreak != std::string_view::npos) {
        for (const auto& [key, f] : kt::VersionManager::readInstalledRecord(text.substr(0, lastBreak + 1))) {
            auto it = record.find(key);
            kt::fuzz::check(it != record.end() && it->second.size == f.size && it->second.mtime == f.mtime &&
                            it->second.tag == f.tag);
        }
    }
    return 0;
}
