#include "protocol/PacketStream.h"

#include "engine/Text.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>

namespace qz_net {

PacketStream::PacketStream() {
    syncGrowable();
}

PacketStream::PacketStream(std::vector<uint8_t> bytes) : m_buf(std::move(bytes)), m_mode(Mode::Fixed) {
    m_data = m_buf.data();
    m_size = m_buf.size();
    m_readLimit = m_size;
}

PacketStream::PacketStream(std::span<const uint8_t> bytes)
    : PacketStream(std::vector<uint8_t>(bytes.begin(), bytes.end())) {}

PacketStream PacketStream::view(std::span<const uint8_t> bytes) {
    PacketStream ps;
    ps.m_mode = Mode::View;
    ps.m_data = bytes.data();
    ps.m_size = bytes.size();
    ps.m_readLimit = ps.m_size;
    return ps;
}

PacketStream::PacketStream(PacketStream&& o) noexcept
    : m_buf(std::move(o.m_buf)), m_data(o.m_data), m_size(o.m_size), m_pos(o.m_pos), m_readLimit(o.m_readLimit),
      m_mode(o.m_mode), m_error(std::move(o.m_error)) {
    if (m_mode != Mode::View) {
        // The vector's storage moved with it.
        m_data = m_buf.data();
    }
    o.m_buf.clear();
    o.m_data = nullptr;
    o.m_size = o.m_pos = o.m_readLimit = 0;
    o.m_mode = Mode::Closed;
}

PacketStream& PacketStream::operator=(PacketStream&& o) noexcept {
    if (this != &o) {
        m_buf = std::move(o.m_buf);
        m_mode = o.m_mode;
        m_data = m_mode == Mode::View ? o.m_data : m_buf.data();
        m_size = o.m_size;
        m_pos = o.m_pos;
        m_readLimit = o.m_readLimit;
        m_error = std::move(o.m_error);
        o.m_buf.clear();
        o.m_data = nullptr;
        o.m_size = o.m_pos = o.m_readLimit = 0;
        o.m_mode = Mode::Closed;
    }
    return *this;
}

void PacketStream::fail(std::string_view why) {
    if (m_error.empty()) {
        m_error = why.empty() ? std::string("stream error") : std::string(why);
    }
    m_readLimit = std::min(m_readLimit, m_pos);
}

void PacketStream::readPastEnd(size_t wanted) {
    if (!ok()) {
        return;
    }
    if (m_mode == Mode::Closed) {
        fail("read on a closed stream");
        return;
    }
    fail(fmt::format("end of data: {} byte(s) wanted at offset {} of {}", wanted, m_pos, m_size));
}

float PacketStream::readFloat() {
    return std::bit_cast<float>(readBE<uint32_t>());
}
double PacketStream::readDouble() {
    return std::bit_cast<double>(readBE<uint64_t>());
}

std::optional<std::string_view> PacketStream::takeUtf8(size_t count, bool strict) {
    if (m_mode == Mode::Closed) {
        readPastEnd(count);
        return std::nullopt;
    }
    size_t avail = remaining();
    if (count > avail) {
        if (strict || !ok()) {
            readPastEnd(count);
            return std::nullopt;
        }
        count = avail;
    }
    const uint8_t* p = m_data + m_pos;
    if (!kt::engine::text::isValidUtf8(p, count)) {
        fail(fmt::format("invalid UTF-8 in a string of {} byte(s) at offset {}", count, m_pos));
        return std::nullopt;
    }
    m_pos += count;
    return std::string_view(reinterpret_cast<const char*>(p), count);
}

void PacketStream::readUtf8Into(std::string& out, size_t count, bool strict) {
    if (auto text = takeUtf8(count, strict)) {
        out.assign(*text);
    } else {
        out.clear();
    }
}

std::string PacketStream::readUTF() {
    std::string s;
    uint16_t n = readUnsignedShort();
    if (ok()) {
        readUtf8Into(s, n, false);
    }
    return s;
}

std::string PacketStream::readUTFBytes(size_t length) {
    std::string s;
    if (ok()) {
        readUtf8Into(s, length, false);
    }
    return s;
}

int32_t PacketStream::readBytes(std::vector<uint8_t>& bytes, int32_t offset, int32_t length) {
    if (offset < 0 || length <= 0 || !ok()) {
        return 0;
    }
    if (m_mode == Mode::Closed) {
        readPastEnd(1);
        return 0;
    }
    size_t n = std::min<size_t>(static_cast<size_t>(length), remaining());
    if (bytes.size() < static_cast<size_t>(offset) + n) {
        bytes.resize(static_cast<size_t>(offset) + n);
    }
    std::memcpy(bytes.data() + offset, m_data + m_pos, n);
    m_pos += n;
    return static_cast<int32_t>(n);
}

uint16_t PacketStream::readCount(size_t minElementBytes) {
    uint16_t n = readUnsignedShort();
    if (n != 0 && remaining() / std::max<size_t>(1, minElementBytes) < n) {
        fail(
            fmt::format("list of {} element(s) cannot fit in the {} byte(s) left at offset {}", n, remaining(), m_pos));
        return 0;
    }
    return n;
}

std::vector<bool> PacketStream::readBooleanList() {
    std::vector<bool> out;
    uint16_t n = readCount(1);
    out.resize(n);
    for (uint16_t k = 0; k < n; ++k) {
        out[k] = readBoolean();
    }
    return out;
}

std::vector<uint8_t> PacketStream::readInt8List() {
    std::vector<uint8_t> out;
    readList(out);
    return out;
}
std::vector<int16_t> PacketStream::readInt16List() {
    std::vector<int16_t> out;
    readList(out);
    return out;
}
std::vector<uint16_t> PacketStream::readUint16List() {
    std::vector<uint16_t> out;
    readList(out);
    return out;
}
std::vector<int32_t> PacketStream::readInt32List() {
    std::vector<int32_t> out;
    readList(out);
    return out;
}
std::vector<uint32_t> PacketStream::readUint32List() {
    std::vector<uint32_t> out;
    readList(out);
    return out;
}
std::vector<int64_t> PacketStream::readInt64List() {
    std::vector<int64_t> out;
    readList(out);
    return out;
}

std::vector<std::string> PacketStream::readStringList() {
    std::vector<std::string> out;
    uint16_t n = readCount(2);
    out.resize(n);
    for (uint16_t k = 0; k < n && ok(); ++k) {
        out[k] = readUTF();
    }
    if (!ok()) {
        out.clear();
    }
    return out;
}

std::optional<std::string_view> PacketStream::readStrViewSlow() {
    uint16_t n = readUnsignedShort();
    if (!ok()) {
        return std::nullopt;
    }
    return takeUtf8(n, true);
}

void PacketStream::readStr(std::string& out) {
    if (auto text = readStrView()) {
        out.assign(*text);
    } else {
        out.clear();
    }
}

void PacketStream::readStrList(std::vector<std::string>& out) {
    out.clear();
    uint16_t n = readCount(2);
    out.resize(n);
    for (uint16_t k = 0; k < n && ok(); ++k) {
        readStr(out[k]);
    }
}

void PacketStream::readList(std::vector<uint8_t>& out) {
    out.clear();
    uint16_t n = readCount(1);
    if (n != 0) {
        out.assign(m_data + m_pos, m_data + m_pos + n);
        m_pos += n;
    }
}
void PacketStream::readList(std::vector<int16_t>& out) {
    readScalarList(out);
}
void PacketStream::readList(std::vector<uint16_t>& out) {
    readScalarList(out);
}
void PacketStream::readList(std::vector<int32_t>& out) {
    readScalarList(out);
}
void PacketStream::readList(std::vector<uint32_t>& out) {
    readScalarList(out);
}
void PacketStream::readList(std::vector<int64_t>& out) {
    readScalarList(out);
}

uint8_t* PacketStream::writePtr(size_t n) {
    if (!ok()) {
        return nullptr;
    }
    switch (m_mode) {
    case Mode::Growable: {
        if (m_pos + n > m_buf.size()) {
            m_buf.resize(m_pos + n);
        }
        syncGrowable();
        uint8_t* p = m_buf.data() + m_pos;
        m_pos += n;
        return p;
    }
    case Mode::Fixed:
        if (m_pos > m_size || m_size - m_pos < n) {
            fail(
                fmt::format("write of {} byte(s) at offset {} past the end of a fixed stream of {}", n, m_pos, m_size));
            return nullptr;
        }
        m_pos += n;
        return m_buf.data() + (m_pos - n);
    case Mode::View:
        fail("write on a read-only stream");
        return nullptr;
    case Mode::Closed:
        fail("write on a closed stream");
        return nullptr;
    }
    return nullptr;
}

void PacketStream::write(float v) {
    writeBE(std::bit_cast<uint32_t>(v));
}
void PacketStream::write(double v) {
    writeBE(std::bit_cast<uint64_t>(v));
}

bool PacketStream::writeCount(size_t count, const char* what) {
    if (count > MAX_COUNT) {
        fail(fmt::format("{} of {} elements is longer than the 65535 a count can carry", what, count));
        return false;
    }
    write(static_cast<uint16_t>(count));
    return ok();
}

void PacketStream::write(const std::vector<bool>& v) {
    if (!writeCount(v.size(), "bool list")) {
        return;
    }
    if (uint8_t* p = writePtr(v.size())) {
        for (bool b : v) {
            *p++ = b ? 1 : 0;
        }
    }
}

void PacketStream::write(const std::vector<uint8_t>& v) {
    if (!writeCount(v.size(), "byte list")) {
        return;
    }
    if (!v.empty()) {
        if (uint8_t* p = writePtr(v.size())) {
            std::memcpy(p, v.data(), v.size());
        }
    }
}

void PacketStream::write(const std::vector<std::string>& v) {
    if (!writeCount(v.size(), "string list")) {
        return;
    }
    for (const auto& s : v) {
        writeUTF(s);
    }
}

void PacketStream::write(const uint8_t* bytes, int32_t offset, int32_t length) {
    if (length <= 0 || offset < 0) {
        return;
    }
    if (uint8_t* p = writePtr(static_cast<size_t>(length))) {
        std::memcpy(p, bytes + offset, static_cast<size_t>(length));
    }
}

void PacketStream::writeUTF(std::string_view value) {
    if (value.size() > MAX_COUNT) {
        fail(fmt::format("string of {} bytes is longer than the 65535 a count can carry", value.size()));
        return;
    }
    if (uint8_t* p = writePtr(2 + value.size())) {
        p[0] = static_cast<uint8_t>(value.size() >> 8);
        p[1] = static_cast<uint8_t>(value.size());
        if (!value.empty()) {
            std::memcpy(p + 2, value.data(), value.size());
        }
    }
}

void PacketStream::writeUTFBytes(std::string_view value) {
    if (value.empty()) {
        return;
    }
    if (uint8_t* p = writePtr(value.size())) {
        std::memcpy(p, value.data(), value.size());
    }
}

void PacketStream::clear() {
    m_buf.clear();
    m_buf.shrink_to_fit();
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_readLimit = 0;
    m_mode = Mode::Closed;
}

std::vector<uint8_t> PacketStream::takeBuffer() {
    std::vector<uint8_t> out;
    if (m_mode == Mode::View) {
        out.assign(m_data, m_data + m_size);
    } else {
        out = std::move(m_buf);
    }
    clear();
    return out;
}

void PacketStream::wirteAtHeader(uint16_t packsize) {
    if (m_size < 2) {
        fail("no room for the packet length");
        return;
    }
    size_t end = m_size;
    m_pos = 0;
    write(packsize);
    m_pos = end;
}

} // namespace qz_net
