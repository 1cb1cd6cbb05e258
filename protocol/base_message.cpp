#include "protocol/base_message.h"

namespace qz_net {

bool base_message::encode(PacketStream&) const {
    return true;
}
bool base_message::decode(PacketStream&) {
    return true;
}

void base_message::appendDebug(DebugWriter& d) const {
    d.beginMessage(messageName(), msgid);
    d.end();
}

kt::Expected<PacketStream> base_message::toPacket() const {
    PacketStream ps;
    // Over-long strings and lists are what make an encoding fail.
    if (!encode(ps) || !ps.ok()) {
        return kt::fail(kt::ErrorKind::Range, ps.ok() ? std::string("its encoding failed") : ps.error());
    }
    return ps;
}

kt::Expected<std::vector<uint8_t>> base_message::toByteArray() const {
    auto ps = toPacket();
    if (!ps) {
        return kt::fail(ps.error());
    }
    return ps->takeBuffer();
}

std::string base_message::debugString() const {
    std::string out;
    DebugWriter d(out);
    appendDebug(d);
    return out;
}

} // namespace qz_net
