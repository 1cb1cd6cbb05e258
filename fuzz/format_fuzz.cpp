// The composite formatter on format strings from content ("{0} of {1:N2}"), with arguments of
// every kind it knows. Nothing in the text may make it fail or read past an argument.
#include "core/lang/CompositeFormat.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    static const kt::Args args = {
        std::any(int32_t{-42}),
        std::any(int64_t{1234567890123}),
        std::any(3.25f),
        std::any(-0.5),
        std::any(std::string("text")),
        std::any(uint32_t{4000000000u}),
        std::any(true),
        std::any(),
        std::any(INT32_MIN),
        std::any(1e300),
    };
    const std::string_view pattern = kt::fuzz::asText(data, size);
    const std::string out = kt::CompositeFormat::format(pattern, args);
    (void)out.size();
    // The same pattern with no arguments leaves every item as literal text.
    (void)kt::CompositeFormat::format(pattern, {});
    // A pattern's tail as a number format for each kind of argument.
    const std::string_view fmt = pattern.substr(0, std::min<size_t>(pattern.size(), 24));
    for (const std::any& a : args) {
        (void)kt::CompositeFormat::argumentText(a, fmt);
    }
    kt::CompositeFormat::resetLogged();
    return 0;
}
