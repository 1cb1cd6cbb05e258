// Player and broadcast text shown in chat: the broadcast template's placeholders, the face codes of
// a line and the numbers of a link's data, on arbitrary bytes. Cutting a line into faces and text
// keeps every byte in order.
#include "engine/Json.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/RichTextView.h"
#include "fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));

    static kt::BroadCastManager broadcasts;
    (void)broadcasts.analysisTempStr(text);

    kt::LineItem line;
    line.text = text;
    std::string joined;
    for (const kt::LineItem& piece : kt::splitFaces(line)) {
        joined += piece.text;
    }
    kt::fuzz::check(joined == text);

    if (auto doc = kt::engine::parseJson(text); doc && doc->isObject()) {
        for (const char* key : {"id", "roleid", "x", "y", "type"}) {
            (void)kt::linkNumber(*doc, key);
        }
    }
    return 0;
}
