// Answers of the channel services (purchase submits, web-channel and binding checks, publisher
// logins) and the SDKs' messages share one reader: the body is an object or nothing, and every
// field read from it is a value or nothing.
#include "fuzz/FuzzSupport.h"
#include "platform/ChannelHttp.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));
    auto reply = kt::ChannelHttp::parseObject(text);
    if (!reply) {
        return 0;
    }
    kt::fuzz::check(reply->isObject());
    (void)kt::ChannelHttp::isOk(*reply);
    for (const char* key : {"code", "status", "sku", "uid", "token", "data", "msg", "eventType", "orderId"}) {
        if (auto value = kt::ChannelHttp::text(*reply, key)) {
            (void)value->size();
        }
    }
    return 0;
}
