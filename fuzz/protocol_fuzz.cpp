// Packet framing and decoding by id, on arbitrary bytes.
//
// Input: one byte choosing the chunk size (1 + byte), then a byte stream as it would arrive on the
// push connection. The stream is cut into packets, each body decoded (inflating compressed ones),
// and every decoded message must encode again and decode back to the same bytes.
#include "core/log/LoggerHelper.h"
#include "protocol/MessageTable.h"
#include "protocol/NetMsgReader.h"
#include "protocol/PacketDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void roundTrip(const qz_net::base_message& m) {
    qz_net::PacketStream out;
    check(m.encode(out) && out.ok());
    std::vector<uint8_t> a = out.getBuff();
    check(a.size() >= 5 && a[0] == 0 && a[1] == 0 && a[2] == 0);
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(a).subspan(5));
    const qz_net::Decoder* dec = qz_net::MessageTable::GetDecoder(m.msgid);
    check(dec != nullptr);
    auto back = dec->Invoke(ps);
    check(back != nullptr && ps.remaining() == 0);
    qz_net::PacketStream again;
    check(back->encode(again) && again.getBuff() == a);
    check(back->debugString() == m.debugString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        kt::LoggerHelper::Mask(63u);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    size_t chunk = static_cast<size_t>(data[0]) + 1;
    std::span<const uint8_t> stream(data + 1, size - 1);

    // A small cap keeps the fuzzer fast; the cap itself is what is being exercised.
    QZNetLib::PacketDecoder decoder(1u << 20);
    QZNetLib::NetMsgReader reader([&decoder](std::span<const uint8_t> body) {
        kt::Expected<qz_net::MessagePtr> r = decoder.decode(body);
        if (r) {
            check(*r != nullptr && (*r)->msgid == decoder.lastMsgId());
            roundTrip(**r);
        } else {
            check(!r.error().message.empty());
        }
    });
    for (size_t off = 0; off < stream.size(); off += chunk) {
        reader.Read(stream.subspan(off, std::min(chunk, stream.size() - off)));
    }
    return 0;
}
