#include "protocol/PacketDecoder.h"

#include "protocol/MessageTable.h"

#include <fmt/format.h>
#include <zlib.h>

namespace QZNetLib {

struct PacketDecoder::Zlib {
    z_stream zs{};
    bool ready = false;
    ~Zlib() {
        if (ready) {
            inflateEnd(&zs);
        }
    }
};

PacketDecoder::PacketDecoder(size_t inflateCap) : m_z(std::make_unique<Zlib>()), m_cap(inflateCap) {}

PacketDecoder::~PacketDecoder() = default;

kt::Status PacketDecoder::inflate(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    using kt::ErrorKind;
    using kt::fail;
    out.clear();
    z_stream& zs = m_z->zs;
    if (!m_z->ready) {
        if (inflateInit(&zs) != Z_OK) {
            return fail(ErrorKind::Internal, "inflate could not start");
        }
        m_z->ready = true;
    } else if (inflateReset(&zs) != Z_OK) {
        return fail(ErrorKind::Internal, "inflate could not restart");
    }
    // Input beyond what zlib's 32-bit counters take cannot come in one packet anyway.
    if (in.size() > 0xFFFFFFFFu) {
        return fail(ErrorKind::Range, "compressed body too large");
    }
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    size_t produced = 0;
    out.resize(std::min<size_t>(m_cap, std::max<size_t>(256, in.size() * 4)));
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= m_cap) {
                // Room for one more byte tells a stream that ends exactly at the cap from a longer one.
                uint8_t probe;
                zs.next_out = &probe;
                zs.avail_out = 1;
                int r = ::inflate(&zs, Z_NO_FLUSH);
                if (r == Z_STREAM_END && zs.avail_out == 1) {
                    break;
                }
                out.clear();
                return fail(ErrorKind::Range, fmt::format("inflated body exceeds the cap of {} bytes", m_cap));
            }
            out.resize(std::min(m_cap, out.size() * 2));
        }
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - produced, 0xFFFFFFFFu));
        uInt before = zs.avail_out;
        int r = ::inflate(&zs, Z_NO_FLUSH);
        produced += before - zs.avail_out;
        if (r == Z_STREAM_END) {
            break;
        }
        const bool cutShort =
            (r == Z_BUF_ERROR && zs.avail_in == 0) || (r == Z_OK && zs.avail_in == 0 && zs.avail_out != 0);
        if (cutShort) {
            out.clear();
            return fail(ErrorKind::Format, "compressed body ends before its stream does");
        }
        if (r != Z_OK && r != Z_BUF_ERROR) {
            out.clear();
            return fail(ErrorKind::Format,
                        fmt::format("compressed body does not inflate: {}", zs.msg ? zs.msg : "zlib error"));
        }
    }
    out.resize(produced);
    return {};
}

kt::Expected<qz_net::MessagePtr> PacketDecoder::decode(std::span<const uint8_t> body) {
    using kt::ErrorKind;
    using kt::fail;
    m_lastId = 0;
    if (body.size() < 3) {
        return fail(ErrorKind::Format,
                    fmt::format("packet body of {} byte(s) is too short for the flag and the id", body.size()));
    }
    std::span<const uint8_t> payload = body.subspan(1);
    if (body[0] != 0) {
        KT_TRY(inflate(payload, m_inflated));
        payload = m_inflated;
        if (payload.size() < 2) {
            return fail(ErrorKind::Format, "inflated body is too short for the id");
        }
    }
    qz_net::PacketStream ps = qz_net::PacketStream::view(payload);
    m_lastId = ps.readUnsignedShort();
    const qz_net::Decoder* dec = qz_net::MessageTable::GetDecoder(m_lastId);
    if (!dec) {
        return fail(ErrorKind::Refused, fmt::format("no server message has the id {}", m_lastId));
    }
    qz_net::MessagePtr message = dec->Invoke(ps);
    if (!message) {
        return fail(ErrorKind::Format,
                    fmt::format("{} did not decode: {}", dec->name(), ps.ok() ? "decode failed" : ps.error()));
    }
    return message;
}

} // namespace QZNetLib
