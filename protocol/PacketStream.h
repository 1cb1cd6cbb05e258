#pragma once
// The protocol's one binary reader and writer: big-endian numbers, strings as a u16 byte count then
// UTF-8, lists as a u16 element count then the elements, no padding anywhere.
//
// Errors never throw. The first failed read or write records its reason and puts the stream into a
// failed state in which every later read yields zero values and every later write does nothing, so a
// decode or encode in progress stops having effects; callers test ok() once at the end.
#include "engine/Text.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {

// Holders of two and three values of one width; written and read only through the stream.
template <class T> struct Pair {
    T first{};
    T second{};
    friend bool operator==(const Pair&, const Pair&) = default;
};
template <class T> struct Ternary {
    T first{};
    T second{};
    T third{};
    friend bool operator==(const Ternary&, const Ternary&) = default;
};
using Pair8 = Pair<uint8_t>;
using Pair16 = Pair<int16_t>;
using Pair32 = Pair<int32_t>;
using Pair64 = Pair<int64_t>;
using Ternary8 = Ternary<uint8_t>;
using Ternary16 = Ternary<int16_t>;
using Ternary32 = Ternary<int32_t>;
using Ternary64 = Ternary<int64_t>;

class PacketStream {
public:
    // The largest count a u16 can carry: longer strings and lists are refused by the writer.
    static constexpr size_t MAX_COUNT = 65535;

    // Empty and growable, for encoding.
    PacketStream();
    // Over exactly these bytes: writes overwrite in place and may not pass the end.
    explicit PacketStream(std::vector<uint8_t> bytes);
    explicit PacketStream(std::span<const uint8_t> bytes);
    // Read-only over bytes the caller keeps alive for the stream's life; nothing is copied.
    static PacketStream view(std::span<const uint8_t> bytes);

    PacketStream(PacketStream&& other) noexcept;
    PacketStream& operator=(PacketStream&& other) noexcept;
    PacketStream(const PacketStream&) = delete;
    PacketStream& operator=(const PacketStream&) = delete;

    // State.
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // Records the first failure; later ones keep the first reason.
    void fail(std::string_view why);
    size_t position() const { return m_pos; }
    size_t remaining() const { return m_readLimit > m_pos ? m_readLimit - m_pos : 0; }

    // Reads.
    bool readBoolean() { return readU8() != 0; }
    uint8_t readByte() { return readU8(); }
    uint8_t readUnsignedByte() { return readU8(); }
    int16_t readShort() { return static_cast<int16_t>(readBE<uint16_t>()); }
    uint16_t readUnsignedShort() { return readBE<uint16_t>(); }
    int32_t readInt() { return static_cast<int32_t>(readBE<uint32_t>()); }
    uint32_t readUnsignedInt() { return readBE<uint32_t>(); }
    int64_t readInt64() { return static_cast<int64_t>(readBE<uint64_t>()); }
    uint64_t readUnsignedInt64() { return readBE<uint64_t>(); }
    float readFloat();
    double readDouble();
    // A string whose count runs past the end is decoded from the bytes that are there.
    std::string readUTF();
    std::string readUTFBytes(size_t length);
    // Copies up to `length` bytes into `bytes` from `offset` on; returns the number copied.
    int32_t readBytes(std::vector<uint8_t>& bytes, int32_t offset, int32_t length);

    Pair8 readPair8() { return readPairOf<uint8_t>(); }
    Pair16 readPair16() { return readPairOf<int16_t>(); }
    Pair32 readPair32() { return readPairOf<int32_t>(); }
    Pair64 readPair64() { return readPairOf<int64_t>(); }
    Ternary8 readTernary8() { return readTernaryOf<uint8_t>(); }
    Ternary16 readTernary16() { return readTernaryOf<int16_t>(); }
    Ternary32 readTernary32() { return readTernaryOf<int32_t>(); }
    Ternary64 readTernary64() { return readTernaryOf<int64_t>(); }

    std::vector<bool> readBooleanList();
    std::vector<uint8_t> readInt8List();
    std::vector<int16_t> readInt16List();
    std::vector<uint16_t> readUint16List();
    std::vector<int32_t> readInt32List();
    std::vector<uint32_t> readUint32List();
    std::vector<int64_t> readInt64List();
    std::vector<std::string> readStringList();
    std::vector<Pair8> readPair8List() { return readPairList<uint8_t>(); }
    std::vector<Pair16> readPair16List() { return readPairList<int16_t>(); }
    std::vector<Pair32> readPair32List() { return readPairList<int32_t>(); }
    std::vector<Pair64> readPair64List() { return readPairList<int64_t>(); }
    std::vector<Ternary8> readTernary8List() { return readTernaryList<uint8_t>(); }
    std::vector<Ternary16> readTernary16List() { return readTernaryList<int16_t>(); }
    std::vector<Ternary32> readTernary32List() { return readTernaryList<int32_t>(); }
    std::vector<Ternary64> readTernary64List() { return readTernaryList<int64_t>(); }

    // Reads for message decoders: a string cut short by the end of the data is a failure here, so
    // that a truncated packet can never pass as a message with a shorter string.
    void readStr(std::string& out);
    // The same string as a view into the stream's bytes (valid while they are), none when the
    // read failed. The usual case, the count and the text inside the data and valid, is inlined.
    std::optional<std::string_view> readStrView() {
        if (m_pos <= m_readLimit && m_readLimit - m_pos >= 2) {
            const uint8_t* p = m_data + m_pos;
            const size_t count = (size_t{p[0]} << 8) | p[1];
            if (m_readLimit - m_pos - 2 >= count && kt::engine::text::isValidUtf8(p + 2, count)) {
                m_pos += 2 + count;
                return std::string_view(reinterpret_cast<const char*>(p + 2), count);
            }
        }
        return readStrViewSlow();
    }
    void readStrList(std::vector<std::string>& out);
    void readList(std::vector<uint8_t>& out);
    void readList(std::vector<int16_t>& out);
    void readList(std::vector<uint16_t>& out);
    void readList(std::vector<int32_t>& out);
    void readList(std::vector<uint32_t>& out);
    void readList(std::vector<int64_t>& out);
    // Reads a list count and checks that `count` elements of at least `minElementBytes` each can
    // still be in the data; on failure the count is 0 and the stream has failed.
    uint16_t readCount(size_t minElementBytes);

    // Writes.
    void write(bool v) { writeU8(v ? 1 : 0); }
    void write(uint8_t v) { writeU8(v); }
    void write(int16_t v) { writeBE(static_cast<uint16_t>(v)); }
    void write(uint16_t v) { writeBE(v); }
    void write(int32_t v) { writeBE(static_cast<uint32_t>(v)); }
    void write(uint32_t v) { writeBE(v); }
    void write(int64_t v) { writeBE(static_cast<uint64_t>(v)); }
    void write(uint64_t v) { writeBE(v); }
    void write(float v);
    void write(double v);
    // Text literals would otherwise turn into bool.
    void write(const char*) = delete;
    void write(char) = delete;

    void write(const std::vector<bool>& v);
    void write(const std::vector<uint8_t>& v);
    void write(const std::vector<int16_t>& v) { writeScalarList(v); }
    void write(const std::vector<uint16_t>& v) { writeScalarList(v); }
    void write(const std::vector<int32_t>& v) { writeScalarList(v); }
    void write(const std::vector<uint32_t>& v) { writeScalarList(v); }
    void write(const std::vector<int64_t>& v) { writeScalarList(v); }
    void write(const std::vector<std::string>& v);
    template <class T> void write(const Pair<T>& p) {
        write(p.first);
        write(p.second);
    }
    template <class T> void write(const Ternary<T>& t) {
        write(t.first);
        write(t.second);
        write(t.third);
    }
    template <class T> void write(const std::vector<Pair<T>>& v) {
        if (writeCount(v.size(), "pair list")) {
            for (const auto& p : v) {
                write(p);
            }
        }
    }
    template <class T> void write(const std::vector<Ternary<T>>& v) {
        if (writeCount(v.size(), "triple list")) {
            for (const auto& t : v) {
                write(t);
            }
        }
    }
    // `length` bytes of `bytes` from `offset` on, without a count; nothing when length <= 0.
    void write(const uint8_t* bytes, int32_t offset, int32_t length);

    // A string longer than 65,535 UTF-8 bytes is refused: the stream fails and nothing is written.
    void writeUTF(std::string_view value);
    void writeUTFBytes(std::string_view value);
    // Writes a list count; false (and a failed stream) when it does not fit in 16 bits.
    bool writeCount(size_t count, const char* what = "list");

    // Buffer.
    void clear();
    // The whole buffer, whatever the position.
    std::span<const uint8_t> MemStream() const { return {m_data, m_size}; }
    std::vector<uint8_t> getBuff() const { return {m_data, m_data + m_size}; }
    std::vector<uint8_t> bytes() const { return getBuff(); }
    // Moves the written bytes out (the stream is left empty and closed).
    std::vector<uint8_t> takeBuffer();
    // Writes `packsize` over the first two bytes and moves back to the end.
    void wirteAtHeader(uint16_t packsize);
    size_t Available() const { return m_size; }
    std::string toString() const { return "qz_net.PacketStream"; }

private:
    enum class Mode : uint8_t { Growable, Fixed, View, Closed };

    uint8_t readU8() {
        if (m_pos >= m_readLimit) {
            readPastEnd(1);
            return 0;
        }
        return m_data[m_pos++];
    }
    template <class U> U readBE() {
        constexpr size_t N = sizeof(U);
        if (m_pos > m_readLimit || m_readLimit - m_pos < N) {
            readPastEnd(N);
            return 0;
        }
        // One load and a byte swap.
        U v;
        std::memcpy(&v, m_data + m_pos, N);
        m_pos += N;
        return fromBigEndian(v);
    }
    template <class U> static U fromBigEndian(U v) {
        static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
        if constexpr (std::endian::native == std::endian::big || sizeof(U) == 1) {
            return v;
        } else if constexpr (sizeof(U) == 2) {
            return static_cast<U>(__builtin_bswap16(v));
        } else if constexpr (sizeof(U) == 4) {
            return static_cast<U>(__builtin_bswap32(v));
        } else {
            return static_cast<U>(__builtin_bswap64(v));
        }
    }
    template <class T> T readOf() {
        if constexpr (sizeof(T) == 1) {
            return static_cast<T>(readU8());
        } else {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(readBE<U>());
        }
    }
    template <class T> Pair<T> readPairOf() {
        Pair<T> p;
        p.first = readOf<T>();
        p.second = readOf<T>();
        return p;
    }
    template <class T> Ternary<T> readTernaryOf() {
        Ternary<T> t;
        t.first = readOf<T>();
        t.second = readOf<T>();
        t.third = readOf<T>();
        return t;
    }
    template <class T> void readScalarList(std::vector<T>& out) {
        out.clear();
        uint16_t n = readCount(sizeof(T));
        out.resize(n);
        for (uint16_t k = 0; k < n; ++k) {
            out[k] = readOf<T>();
        }
    }
    template <class T> std::vector<Pair<T>> readPairList() {
        std::vector<Pair<T>> out;
        uint16_t n = readCount(2 * sizeof(T));
        out.resize(n);
        for (uint16_t k = 0; k < n; ++k) {
            out[k] = readPairOf<T>();
        }
        return out;
    }
    template <class T> std::vector<Ternary<T>> readTernaryList() {
        std::vector<Ternary<T>> out;
        uint16_t n = readCount(3 * sizeof(T));
        out.resize(n);
        for (uint16_t k = 0; k < n; ++k) {
            out[k] = readTernaryOf<T>();
        }
        return out;
    }
    void readUtf8Into(std::string& out, size_t count, bool strict);
    std::optional<std::string_view> readStrViewSlow();
    // The next `count` bytes checked as UTF-8 and passed; none (and a failed stream) otherwise.
    std::optional<std::string_view> takeUtf8(size_t count, bool strict);
    void readPastEnd(size_t wanted);

    uint8_t* writePtr(size_t n);
    void writeU8(uint8_t v) {
        if (m_mode == Mode::Growable && m_pos == m_buf.size() && ok()) {
            m_buf.push_back(v);
            syncGrowable();
            ++m_pos;
            return;
        }
        if (uint8_t* p = writePtr(1)) {
            *p = v;
        }
    }
    template <class U> void writeBE(U v) {
        constexpr size_t N = sizeof(U);
        if (uint8_t* p = writePtr(N)) {
            for (size_t k = 0; k < N; ++k) {
                p[N - 1 - k] = static_cast<uint8_t>(v >> (8 * k));
            }
        }
    }
    template <class T> void writeScalarList(const std::vector<T>& v) {
        if (!writeCount(v.size())) {
            return;
        }
        uint8_t* p = writePtr(v.size() * sizeof(T));
        if (!p) {
            return;
        }
        using U = std::make_unsigned_t<T>;
        for (T e : v) {
            U u = static_cast<U>(e);
            for (size_t k = 0; k < sizeof(T); ++k) {
                p[sizeof(T) - 1 - k] = static_cast<uint8_t>(u >> (8 * k));
            }
            p += sizeof(T);
        }
    }
    void syncGrowable() {
        m_data = m_buf.data();
        m_size = m_buf.size();
        if (ok()) {
            m_readLimit = m_size;
        }
    }

    std::vector<uint8_t> m_buf;
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    // Reads stop here; a failure pulls it down to the position so every later read fails.
    size_t m_readLimit = 0;
    Mode m_mode = Mode::Growable;
    std::string m_error;
};

} // namespace qz_net
