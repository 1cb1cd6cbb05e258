#pragma once
// Decodes the body of one received packet (what follows its length field): the compressed flag,
// the message id and the fields. A set flag means the rest is one zlib stream (RFC 1950) holding the
// id and the fields; its inflated size is capped.
//
// One decoder per reading thread: it keeps its inflate state and buffer between packets.
#include "engine/Expected.h"
#include "protocol/base_message.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace QZNetLib {

class PacketDecoder {
public:
    // Ample for any reply: a bag of a thousand items inflates to about 67 KB.
    static constexpr size_t DEFAULT_INFLATE_CAP = 8u << 20;

    explicit PacketDecoder(size_t inflateCap = DEFAULT_INFLATE_CAP);
    ~PacketDecoder();
    PacketDecoder(const PacketDecoder&) = delete;
    PacketDecoder& operator=(const PacketDecoder&) = delete;

    // The decoded message (never null), or why the packet was dropped. Never throws. An unknown id
    // (request ids included), a body too short for the flag and the id, a stream that does not
    // inflate or inflates past the cap, and a failed decode are failures. Bytes after the last
    // field are ignored.
    kt::Expected<qz_net::MessagePtr> decode(std::span<const uint8_t> body);
    // The id read by the last decode, also when it failed (0 when the body was too short to hold one).
    uint32_t lastMsgId() const { return m_lastId; }

    // Inflates one zlib stream into `out` (a buffer kept between calls); fails on a broken or
    // unfinished stream or output past the cap. Bytes after the stream's end are ignored.
    kt::Status inflate(std::span<const uint8_t> in, std::vector<uint8_t>& out);

    size_t inflateCap() const { return m_cap; }

private:
    struct Zlib;
    std::unique_ptr<Zlib> m_z;
    std::vector<uint8_t> m_inflated;
    size_t m_cap;
    uint32_t m_lastId = 0;
};

} // namespace QZNetLib
