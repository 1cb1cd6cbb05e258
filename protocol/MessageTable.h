#pragma once
// The id-to-decoder table: every server message (`_s2c`) under its id, nothing else. The table is
// a dense array indexed by id, filled at compile time, so both reading threads use it without locks.
#include "protocol/base_message.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qz_net {

class Decoder {
public:
    using Fn = std::shared_ptr<base_message> (*)(PacketStream&);

    constexpr Decoder() = default;
    constexpr Decoder(Fn fn, uint32_t id, const char* name) : m_fn(fn), m_id(id), m_name(name) {}

    // Runs the class's frompacket on a stream standing just after the id: a new message, or null
    // when the packet did not decode.
    std::shared_ptr<base_message> Invoke(PacketStream& ps) const { return m_fn(ps); }
    constexpr explicit operator bool() const { return m_fn != nullptr; }
    constexpr uint32_t id() const { return m_id; }
    constexpr const char* name() const { return m_name; }

private:
    Fn m_fn = nullptr;
    uint32_t m_id = 0;
    const char* m_name = nullptr;
};

class Handler {
public:
    using Fn = void (*)(const base_message&);

    constexpr Handler() = default;
    constexpr Handler(Fn fn, uint32_t id) : m_fn(fn), m_id(id) {}

    // Runs the class's dispatch, which does nothing: received messages reach features through the
    // handlers registered by id with the network layer.
    void Invoke(const base_message& msg) const { m_fn(msg); }
    constexpr explicit operator bool() const { return m_fn != nullptr; }
    constexpr uint32_t id() const { return m_id; }

private:
    Fn m_fn = nullptr;
    uint32_t m_id = 0;
};

class MessageTable {
public:
    // The highest message id in use.
    static constexpr uint32_t MAX_ID = 3882;

    // The decoder of the server message with that id; null for request ids, unused ids and ids
    // above the range. The same id always gives the same object.
    static const Decoder* GetDecoder(uint32_t id);
    static const Handler* GetHandler(uint32_t id);
    // Number of entered ids.
    static size_t size();
};

} // namespace qz_net
