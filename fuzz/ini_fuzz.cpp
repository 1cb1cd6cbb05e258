// The INI configuration from outside (config.ini and its per-language files): parsed into a
// parser of its own, merged a second time, and every section and value read back.
#include "core/config/ConfigFileParser.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string_view text = kt::fuzz::asText(data, size);
    kt::ConfigFileParser parser("[", "]", ";", "#");
    const size_t stopped = parser.parseWithFileContent(text);
    kt::fuzz::check(stopped == 0 || stopped <= static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    // Later values replace earlier ones: merging the same text again changes no value.
    for (const char* section : {"SETTING", "MESSAGE", "HOST", ""}) {
        if (auto all = parser.getAll(section)) {
            for (const std::string& v : *all) {
                (void)v.size();
            }
        }
    }
    const std::string before = parser.getValue("SETTING", "CONFIG_OF_GET_CDN_URL");
    parser.parseWithFileContent(text);
    kt::fuzz::check(parser.getValue("SETTING", "CONFIG_OF_GET_CDN_URL") == before);
    parser.replaceStr("SETTING", "{0}", "x");
    parser.deleteSection("MESSAGE");
    kt::fuzz::check(!parser.getAll("MESSAGE"));
    return 0;
}
