// Reply bodies of posted requests, on arbitrary bytes: the body is cut into its packets, which are
// decoded into the pump's queue; whatever comes out must be whole messages, and nothing may read
// past the body.
#include "net/HttpMsgWriter.h"
#include "net/MessagePump.h"

#include "core/log/LoggerHelper.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        kt::LoggerHelper::Mask(kt::LogLevel::DEBUG | kt::LogLevel::INFO | kt::LogLevel::WARNING | kt::LogLevel::ERROR |
                               kt::LogLevel::EXCEPT);
        return true;
    }();
    (void)quiet;
    QZNetLib::MessagePump pump;
    QZNetLib::HttpMsgReader reader;
    reader.Read(std::span<const uint8_t>(data, size), pump);
    size_t n = 0;
    pump.proMsg([&](const qz_net::MessagePtr& m) {
        if (!m || m->msgid == 0) {
            std::abort();
        }
        ++n;
    });
    if (pump.count() != 0) {
        std::abort();
    }
    return 0;
}
