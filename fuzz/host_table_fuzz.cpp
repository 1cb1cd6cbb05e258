// The configuration's table of alternative hosts, on arbitrary bytes: the text is read as the
// configuration (and once more as the body of its HOST section), the table is filled from it, and
// requests walk the alternatives.
//  - Every host name is the first entry of its own list of alternatives.
//  - Walking a list of plain host names from its first goes through every entry in file order and
//    comes back to the first; a URL on a host without a list stays as it is.
//  - The host of any URL is a piece of that URL.
#include "core/config/ConfigFileParser.h"
#include "fuzz/FuzzSupport.h"
#include "net/HostUtil.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool plainHost(const std::string& h) {
    return h.size() >= 3 && h.find('.') != std::string::npos && std::all_of(h.begin(), h.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
           });
}

// Entries that are plain, distinct, and no one a piece of another or of the URL around them, so
// that replacing one by the next in a URL touches only its host.
bool walkable(const std::vector<std::string>& list, const std::string& frame) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!plainHost(list[i]) || frame.find(list[i]) != std::string::npos) {
            return false;
        }
        for (size_t j = 0; j < list.size(); ++j) {
            if (i != j && list[j].find(list[i]) != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

void fill(kt::HostTable& table, const std::string& text) {
    kt::ConfigFileParser& cfg = kt::ConfigFileParser::Instance();
    cfg.clear();
    cfg.parseWithFileContent(text);
    table.parserHost();
}

void checkTable(const kt::HostTable& table) {
    const std::string frame = "https://:443/path?query";
    table.hostDict.forEach([&](const std::string& key, const std::vector<std::string>& list) {
        kt::fuzz::check(!list.empty() && list.front() == key);
        const std::string first = "https://" + key + ":443/path?query";
        if (!walkable(list, frame)) {
            return;
        }
        std::string cur = first;
        for (size_t step = 1; step <= list.size(); ++step) {
            cur = table.fetchUrl(first, cur);
            kt::fuzz::check(kt::HostTable::hostOf(cur) == list[step % list.size()]);
        }
        kt::fuzz::check(cur == first);
        if (list.size() > 1) {
            kt::fuzz::check(kt::HostTable::hostOf(table.switchUrl(first)) == list[1]);
        }
    });
    const std::string elsewhere = "https://nowhere.invalid/x";
    if (!table.hostDict.find("nowhere.invalid")) {
        kt::fuzz::check(table.switchUrl(elsewhere) == elsewhere && table.fetchUrl(elsewhere, elsewhere) == elsewhere);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));
    for (const std::string& config : {text, "[HOST]\n" + text}) {
        kt::HostTable table;
        fill(table, config);
        checkTable(table);
    }
    size_t from = 0;
    for (int lines = 0; lines < 16 && from <= text.size(); ++lines) {
        const size_t nl = text.find('\n', from);
        const std::string url = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        kt::fuzz::check(url.find(kt::HostTable::hostOf(url)) != std::string::npos);
        if (nl == std::string::npos) {
            break;
        }
        from = nl + 1;
    }
    kt::ConfigFileParser::Instance().clear();
    return 0;
}
