// Stored text arrays of the device store (a Base64 header of type and lengths, "|", the texts):
// a value read back from a damaged or foreign store decodes to texts of exactly the lengths its
// header claims, or fails, without reading past the value or allocating what a count claims.
#include "core/lang/StringUtils.h"
#include "engine/Text.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string_view value = kt::fuzz::asText(data, size);
    auto texts = kt::StringUtils::decodeStringArray(value);
    if (texts) {
        size_t bytes = 0;
        for (const std::string& t : *texts) {
            kt::fuzz::check(kt::engine::text::isValidUtf8(t));
            bytes += t.size();
        }
        kt::fuzz::check(bytes <= value.size());
    } else {
        kt::fuzz::check(!texts.error().message.empty());
    }
    return 0;
}
