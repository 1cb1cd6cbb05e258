#pragma once
// The bases of the protocol's classes: `base_message` for requests (`_c2s`) and server messages
// (`_s2c`), `packobject` for the records embedded in them. The classes themselves are generated from
// protocol/schema/*.msg.
//
// encode and decode report failure by their result (and the stream's error); nothing throws. A
// message whose decode failed is never handed on: frompacket gives null for it.
#include "engine/Expected.h"
#include "protocol/DebugText.h"
#include "protocol/PacketStream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {

class packobject {
public:
    virtual ~packobject() = default;
    virtual bool encode(PacketStream& pack) const = 0;
    virtual bool decode(PacketStream& pack) = 0;

protected:
    packobject() = default;
    packobject(const packobject&) = default;
    packobject(packobject&&) = default;
    packobject& operator=(const packobject&) = default;
    packobject& operator=(packobject&&) = default;
};

class base_message {
public:
    // The message id; on the wire it takes 16 bits.
    uint32_t msgid = 0;

    explicit base_message(uint32_t id) : msgid(id) {}
    virtual ~base_message() = default;
    base_message(const base_message&) = default;
    base_message(base_message&&) = default;
    base_message& operator=(const base_message&) = default;
    base_message& operator=(base_message&&) = default;

    // The base versions do nothing and succeed.
    virtual bool encode(PacketStream& pack) const;
    virtual bool decode(PacketStream& pack);
    // The class name, for log lines.
    virtual const char* messageName() const { return "base_message"; }
    virtual void appendDebug(DebugWriter& d) const;

    // The message encoded into a new stream; fails (with the stream's error) when encode failed.
    kt::Expected<PacketStream> toPacket() const;
    kt::Expected<std::vector<uint8_t>> toByteArray() const;
    // `name(id){field=value, ...}` with secret fields masked.
    std::string debugString() const;

protected:
    // u16 0 (the frame length, filled in by the frame writer), the compressed flag false, u16 id.
    void writeHeader(PacketStream& pack) const {
        pack.write(static_cast<uint16_t>(0));
        pack.write(false);
        pack.write(static_cast<uint16_t>(msgid));
    }
};

using MessagePtr = std::shared_ptr<base_message>;

} // namespace qz_net
