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

std::optional<PacketStream> base_message::toPacket() const {
    PacketStream ps;
    if (!encode(ps) || !ps.ok()) {
        return std::nullopt;
    }
    return ps;
}

std::optional<std::vector<uint8_t>> base_message::toByteArray() const {
    auto ps = toPacket();
    if (!ps) {
        return std::nullopt;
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
