#pragma once
// Cuts an incoming byte stream, arriving in chunks of any size, into packets and hands the body of
// each complete packet (flag, id and fields, without the length) on, in arrival order, on the
// calling thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace QZNetLib {

class NetMsgReader {
public:
    // One byte more than the largest packet, so a full buffer always holds a complete packet.
    static constexpr int32_t MAX_BUFFER_SIZE = 65538;

    // Receives each packet body, a view into the reader's buffer that lasts until the receiver
    // returns (the receiver copies what it keeps, and does not call Read from inside). An
    // exception from the receiver is logged and that packet dropped; the next one goes on.
    using PacketSink = std::function<void(std::span<const uint8_t> body)>;

    explicit NetMsgReader(PacketSink sink);

    // Appends buffLen bytes of recvBuff from offset on and hands on every packet now complete; a
    // trailing partial packet stays for the next call.
    void Read(const uint8_t* recvBuff, int32_t buffLen, int32_t offset);
    void Read(std::span<const uint8_t> chunk);
    // Drops every held byte.
    void Reset();
    // The u16 big-endian value of the first two bytes.
    static uint16_t getPackLen(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }
    // Bytes held, not yet handed on.
    int32_t curLen() const { return m_curLen; }

private:
    void proMsg();

    PacketSink m_sink;
    std::unique_ptr<uint8_t[]> m_buffer;
    // Held bytes are m_buffer[m_start, m_start + m_curLen): cutting a packet moves the start, and
    // the held rest is moved down once per appended piece, not once per packet.
    int32_t m_start = 0;
    int32_t m_curLen = 0;
};

} // namespace QZNetLib
