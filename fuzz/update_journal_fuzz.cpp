// The patch run's journal (update.tmp in the save folder), on arbitrary bytes: it may be cut short
// or damaged by a crash mid-write, or edited on a rooted device. Every entry read is a trimmed key
// and version without "|" or a line break, so written back in the journal's own form it reads the
// same; and lines after a line break cannot undo what the lines before it journaled.
#include "fuzz/FuzzSupport.h"
#include "launcher/update/VersionManager.h"

#include <map>
#include <string>

namespace {

bool clean(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    if (s.find_first_of("|\n") != std::string::npos) {
        return false;
    }
    return s.empty() || (std::string_view(ws).find(s.front()) == std::string_view::npos &&
                         std::string_view(ws).find(s.back()) == std::string_view::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string_view text = kt::fuzz::asText(data, size);
    const std::map<std::string, std::string> journal = kt::VersionManager::readJournal(text);
    std::string written;
    for (const auto& [key, version] : journal) {
        kt::fuzz::check(clean(key) && clean(version));
        written += key + "|" + version + "\n";
    }
    kt::fuzz::check(kt::VersionManager::readJournal(written) == journal);

    // What the complete lines journal stays journaled whatever the cut-off last line holds.
    const size_t lastBreak = text.rfind('\n');
    if (lastBreak != std::string_view::npos) {
        for (const auto& [key, version] : kt::VersionManager::readJournal(text.substr(0, lastBreak + 1))) {
            auto it = journal.find(key);
            kt::fuzz::check(it != journal.end() && it->second == version);
        }
    }
    return 0;
}
