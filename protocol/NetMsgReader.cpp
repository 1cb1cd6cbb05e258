#include "protocol/NetMsgReader.h"

#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <cstring>

namespace QZNetLib {

NetMsgReader::NetMsgReader(PacketSink sink)
    : m_sink(std::move(sink)), m_buffer(std::make_unique<uint8_t[]>(MAX_BUFFER_SIZE)) {}

void NetMsgReader::Reset() {
    m_start = 0;
    m_curLen = 0;
}

void NetMsgReader::Read(const uint8_t* recvBuff, int32_t buffLen, int32_t offset) {
    if (buffLen <= 0) {
        return;
    }
    if (!recvBuff || offset < 0) {
        kt::LoggerHelper::ErrorF("NetMsgReader.Read: bad chunk (offset {}, length {})", offset, buffLen);
        return;
    }
    Read(std::span<const uint8_t>(recvBuff + offset, static_cast<size_t>(buffLen)));
}

void NetMsgReader::Read(std::span<const uint8_t> chunk) {
    while (!chunk.empty()) {
        if (m_start != 0) {
            if (m_curLen > 0) {
                std::memmove(m_buffer.get(), m_buffer.get() + m_start, static_cast<size_t>(m_curLen));
            }
            m_start = 0;
        }
        size_t space = static_cast<size_t>(MAX_BUFFER_SIZE - m_curLen);
        size_t copied = std::min(chunk.size(), space);
        std::memcpy(m_buffer.get() + m_curLen, chunk.data(), copied);
        m_curLen += static_cast<int32_t>(copied);
        chunk = chunk.subspan(copied);
        proMsg();
    }
}

void NetMsgReader::proMsg() {
    while (m_curLen >= 2) {
        const uint8_t* head = m_buffer.get() + m_start;
        int32_t len = getPackLen(head);
        if (m_curLen < len + 2) {
            return;
        }
        // Handed on in place: the bytes stay put until the next Read moves the held rest down.
        const std::span<const uint8_t> body(head + 2, static_cast<size_t>(len));
        m_start += len + 2;
        m_curLen -= len + 2;
        if (m_curLen == 0) {
            m_start = 0;
        }
        try {
            m_sink(body);
        } catch (const std::exception& e) {
            kt::LoggerHelper::Except(e, "NetMsgReader: a packet's receiver failed; the packet is dropped");
        } catch (...) {
            kt::LoggerHelper::Except(std::current_exception(), "NetMsgReader: a packet's receiver failed");
        }
    }
}

} // namespace QZNetLib
