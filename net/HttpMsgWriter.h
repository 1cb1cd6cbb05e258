#pragma once
// Bodies of posted request batches and of their replies:
//   u16 count | per packet: u16 index (from 1) | packet
#include "net/MessagePump.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/base_message.h"

#include "engine/Expected.h"

#include <cstdint>
#include <span>
#include <vector>

namespace QZNetLib {

class HttpMsgWriter {
public:
    // The body holding the messages in order; fails when one of them does not frame (logged).
    kt::Expected<std::vector<uint8_t>> Writer(const std::vector<const qz_net::base_message*>& msgs) const;
    // The body holding already framed packets; fails (logged) for more than 65,535 of them.
    static kt::Expected<std::vector<uint8_t>> writePackets(const std::vector<std::vector<uint8_t>>& packets);

private:
    NetMsgWriter m_msgWriter;
};

class HttpMsgReader {
public:
    // Hands every packet of a reply body to the pump, in body order; packets that fail to decode
    // are logged and dropped there. False (logged) for a body that ends before its count of packets,
    // or a packet too short to read: the packets before it have been handed on.
    bool Read(std::span<const uint8_t> body, MessagePump& pump);
};

} // namespace QZNetLib
