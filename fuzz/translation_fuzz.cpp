// Answers of the translation service, on arbitrary bytes. Only an object whose "result" is "ok"
// and whose "content" is a text is taken, and then the text is what is cached and shown: written
// back as an answer it reads the same, and the same answer with any other result is refused.
#include "engine/Json.h"
#include "features/settings/TranslatManager.h"
#include "fuzz/FuzzSupport.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string body(kt::fuzz::asText(data, size));
    const std::optional<std::string> content = kt::TranslatManager::readAnswer(body);
    if (!content) {
        return 0;
    }
    auto doc = kt::engine::parseJson(body);
    kt::fuzz::check(doc && doc->isObject());

    kt::engine::JsonValue again = kt::engine::JsonValue::object();
    again.set("result", kt::engine::JsonValue("ok"));
    again.set("content", kt::engine::JsonValue(*content));
    const std::optional<std::string> back = kt::TranslatManager::readAnswer(kt::engine::toJsonText(again));
    kt::fuzz::check(back && *back == *content);

    kt::engine::JsonValue refused = *doc;
    refused.set("result", kt::engine::JsonValue("fail"));
    kt::fuzz::check(!kt::TranslatManager::readAnswer(kt::engine::toJsonText(refused)));
    return 0;
}
