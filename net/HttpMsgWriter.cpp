/*
 * Builds the body of a posted batch and takes a reply body apart, both in the same layout of a
 * count followed by indexed packets. Writing frames the messages first, then joins the packets, so
 * a message that does not frame fails the batch before any body exists. Reading walks the body
 * with one offset and gives each packet to the pump as it is reached.
 */
#include "net/HttpMsgWriter.h"

#include "core/log/LoggerHelper.h"

namespace QZNetLib {

namespace {

// High byte first: 0x0102 goes out as 01, 02. Bits above the low 16 are cut off silently, so the
// caller has to check the range.
void putU16(std::vector<uint8_t>& out, size_t v) {
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

} // namespace

kt::Expected<std::vector<uint8_t>> HttpMsgWriter::Writer(const std::vector<const qz_net::base_message*>& msgs) const {
    std::vector<std::vector<uint8_t>> packets;
    packets.reserve(msgs.size());
    for (const qz_net::base_message* m : msgs) {
        // A null entry is skipped and not counted: three pointers with one null among them give a
        // count of 2 and the indexes 1 and 2.
        if (!m) {
            continue;
        }
        auto packet = m_msgWriter.MakeStream(*m);
        if (!packet) {
            return kt::fail(packet.error());
        }
        packets.push_back(std::move(*packet));
    }
    return writePackets(packets);
}

kt::Expected<std::vector<uint8_t>> HttpMsgWriter::writePackets(const std::vector<std::vector<uint8_t>>& packets) {
    if (packets.size() > 0xFFFF) {
        std::string why = fmt::format("a batch of {} packets cannot be counted in 16 bits", packets.size());
        kt::LoggerHelper::Error(why);
        return kt::fail(kt::ErrorKind::Range, std::move(why));
    }
    // Two bytes for the count and two for each index: packets of 5 and 7 bytes need 2 + 7 + 9 =
    // 18.
    size_t total = 2;
    for (const auto& p : packets) {
        total += 2 + p.size();
    }
    std::vector<uint8_t> body;
    body.reserve(total);
    putU16(body, packets.size());
    size_t index = 1;
    for (const auto& p : packets) {
        putU16(body, index++);
        body.insert(body.end(), p.begin(), p.end());
    }
    return body;
}

bool HttpMsgReader::Read(std::span<const uint8_t> body, MessagePump& pump) {
    if (body.size() < 2) {
        kt::LoggerHelper::ErrorF("reply body of {} byte(s) is too short for its packet count", body.size());
        return false;
    }
    const size_t count = (static_cast<size_t>(body[0]) << 8) | body[1];
    size_t pos = 2;
    for (size_t i = 1; i <= count; ++i) {
        // The index is not read; the packet's length field follows it.
        if (body.size() - pos < 4) {
            kt::LoggerHelper::ErrorF("reply body ends before packet {} of {}", i, count);
            return false;
        }
        // The index takes the first two bytes and the length the next two. pos never passes the
        // end of the body, so the unsigned subtractions around it cannot wrap.
        const size_t len = (static_cast<size_t>(body[pos + 2]) << 8) | body[pos + 3];
        pos += 4;
        if (body.size() - pos < len) {
            kt::LoggerHelper::ErrorF("reply body ends inside packet {} of {} ({} of {} bytes)", i, count,
                                     body.size() - pos, len);
            return false;
        }
        // A dropped packet does not end the loop, since its length still tells where the next one
        // starts.
        if (pump.receive(body.subspan(pos, len)) == ReceiveResult::Malformed) {
            kt::LoggerHelper::ErrorF("reply packet {} of {} cannot be read; the rest of the reply is dropped", i,
                                     count);
            return false;
        }
        pos += len;
    }
    return true;
}

} // namespace QZNetLib
