// Version descriptions ("big_version=..;small_version=..;download_url=..;"), on arbitrary bytes,
// and the ordinal comparison of the versions they give.
//  - A text without a ";" is refused and leaves the description as it was.
//  - A taken text gives, by position, the trimmed text after the first "=" of each part: none of
//    the values holds a ";" or starts or ends with white space, and the resource bundle's version
//    is the small version.
//  - Comparison is a total order: equal texts compare 0, and swapping the two flips the sign.
#include "fuzz/FuzzSupport.h"
#include "launcher/update/VerionInfo.h"

#include <string>
#include <string_view>

namespace {

bool plainEnds(const std::string& v) {
    const std::string_view ws = " \t\r\n\f\v";
    return v.empty() || (ws.find(v.front()) == std::string_view::npos && ws.find(v.back()) == std::string_view::npos);
}

// The `index`th ";"-separated part of `text`.
std::string_view part(std::string_view text, size_t index) {
    for (size_t i = 0; i < index; ++i) {
        text.remove_prefix(text.find(';') + 1);
    }
    return text.substr(0, text.find(';'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string_view text = kt::fuzz::asText(data, size);

    kt::VerionInfo info;
    info.setBigVersion("kept-big");
    info.setSmallVersion("kept-small");
    info.setBundleVersion("kept-bundle");
    const bool taken = info.parseVersionContent(text);
    kt::fuzz::check(taken == (text.find(';') != std::string_view::npos));
    if (!taken) {
        kt::fuzz::check(info.bigVersion() == "kept-big" && info.smallVersion() == "kept-small" &&
                        info.bundleVersion() == "kept-bundle" && info.newPacketUrl().empty());
    } else {
        kt::fuzz::check(info.bigVersion() == kt::VerionInfo::getValue(part(text, 0)));
        kt::fuzz::check(info.smallVersion() == kt::VerionInfo::getValue(part(text, 1)));
        kt::fuzz::check(info.bundleVersion() == info.smallVersion());
        for (const std::string* v : {&info.bigVersion(), &info.smallVersion(), &info.newPacketUrl()}) {
            kt::fuzz::check(v->find(';') == std::string::npos && plainEnds(*v));
        }
    }

    const std::string& a = info.bigVersion();
    const std::string& b = info.smallVersion();
    const int ab = kt::VerionInfo::compareVersion(a, b);
    kt::fuzz::check(ab >= -1 && ab <= 1 && ab == -kt::VerionInfo::compareVersion(b, a));
    kt::fuzz::check((ab == 0) == (a == b) && kt::VerionInfo::compareVersion(text, text) == 0);
    return 0;
}
