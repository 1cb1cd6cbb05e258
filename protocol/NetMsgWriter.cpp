#include "protocol/NetMsgWriter.h"

#include "core/log/LoggerHelper.h"

namespace QZNetLib {

kt::Expected<std::vector<uint8_t>> NetMsgWriter::MakeStream(const qz_net::base_message& msg) const {
    // A message that did not encode whole is never framed: nothing half-built is sent.
    kt::Expected<qz_net::PacketStream> ps = msg.toPacket();
    if (!ps) {
        kt::LoggerHelper::ErrorF("message {} ({}) not sent: {}", msg.messageName(), msg.msgid, ps.error().message);
        return kt::fail(ps.error());
    }
    size_t total = ps->Available();
    if (total < 3 || total > MAX_PACKET_SIZE) {
        std::string why = fmt::format("pack is too large!!!lenght={}", static_cast<int64_t>(total) - 2);
        kt::LoggerHelper::Warning(why, false);
        return kt::fail(kt::ErrorKind::Range, std::move(why));
    }
    ps->wirteAtHeader(static_cast<uint16_t>(total - 2));
    return ps->takeBuffer();
}

} // namespace QZNetLib
