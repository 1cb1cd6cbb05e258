#include "protocol/NetMsgWriter.h"

#include "core/log/LoggerHelper.h"

namespace QZNetLib {

std::optional<std::vector<uint8_t>> NetMsgWriter::MakeStream(const qz_net::base_message& msg) const {
    qz_net::PacketStream ps;
    // A message that did not encode whole is never framed: nothing half-built is sent.
    if (!msg.encode(ps) || !ps.ok()) {
        kt::LoggerHelper::ErrorF("message {} ({}) not sent: {}", msg.messageName(), msg.msgid,
                                 ps.ok() ? std::string("its encoding failed") : ps.error());
        return std::nullopt;
    }
    size_t total = ps.Available();
    if (total < 3 || total > MAX_PACKET_SIZE) {
        kt::LoggerHelper::Warning(fmt::format("pack is too large!!!lenght={}", static_cast<int64_t>(total) - 2), false);
        return std::nullopt;
    }
    ps.wirteAtHeader(static_cast<uint16_t>(total - 2));
    return ps.takeBuffer();
}

} // namespace QZNetLib
