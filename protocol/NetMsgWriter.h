#pragma once
// Turns one outgoing message into the bytes of one packet:
//   u16 length (bytes after it) | u8 compressed flag (0) | u16 message id | fields
#include "engine/Expected.h"
#include "protocol/base_message.h"

#include <cstdint>
#include <vector>

namespace QZNetLib {

class NetMsgWriter {
public:
    // A packet holds at most this many bytes, its length field included.
    static constexpr size_t MAX_PACKET_SIZE = 65537;

    // The packet; fails when the message did not encode (logged as an error naming it) or does not
    // fit the frame (logged as the warning "pack is too large!!!lenght=" and the length).
    kt::Expected<std::vector<uint8_t>> MakeStream(const qz_net::base_message& msg) const;
};

} // namespace QZNetLib
