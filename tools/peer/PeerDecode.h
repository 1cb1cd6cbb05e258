#pragma once
// Reading a request's fields out of the packet a handler is given (flag, id, then the fields), and
// making the answer messages.
#include "protocol/PacketStream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kt::peer {

template <class M> bool decodeInto(M& msg, const std::vector<uint8_t>& packet) {
    if (packet.size() < 3) {
        return false;
    }
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(packet).subspan(3));
    return msg.decode(ps);
}

template <class M> std::shared_ptr<M> make() {
    return std::make_shared<M>();
}

} // namespace kt::peer
