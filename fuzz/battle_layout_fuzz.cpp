// Battle layout documents from content, on arbitrary bytes: a document is read whole or refused
// with its place named.
#include "battle/core/BattleLayout.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    auto layouts = kt::BattleLayouts::parse(kt::fuzz::asText(data, size));
    if (!layouts) {
        kt::fuzz::check(!layouts.error().message.empty());
    }
    return 0;
}
