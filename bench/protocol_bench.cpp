// Costs of the protocol frame: decoding and encoding a typical message with typed attributes and a
// bag of a thousand items, and cutting a 64 KiB chunk of small packets.
#include "protocol/NetMsgReader.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/PacketDecoder.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

using Bytes = std::vector<uint8_t>;

// The player's own role as it arrives at log-in: 40 attributes, about 500 bytes.
qz_net::init_role_info_s2c typicalRole() {
    qz_net::init_role_info_s2c m;
    m.role_attr.objectid = 1000001234567;
    auto& a = m.role_attr.attrs;
    for (uint32_t k = 0; k < 20; ++k) {
        a.emplace_back(3001 + k, static_cast<int32_t>(k * 7919));
    }
    for (uint32_t k = 0; k < 8; ++k) {
        a.emplace_back(4001 + k, static_cast<int64_t>(k * 1000000007ULL));
    }
    for (uint32_t k = 0; k < 6; ++k) {
        a.emplace_back(1001 + k, static_cast<uint8_t>(k));
    }
    for (uint32_t k = 0; k < 6; ++k) {
        a.emplace_back(5001 + k, std::string("attribute text number ") + std::to_string(k) + " of the role");
    }
    return m;
}

// The bag at log-in: a thousand items with three sockets each, about 67 KB.
qz_net::init_onhands_item_s2c bagOfItems() {
    qz_net::init_onhands_item_s2c m;
    m.items.resize(1000);
    for (int32_t k = 0; k < 1000; ++k) {
        auto& it = m.items[static_cast<size_t>(k)];
        it.itemid = 900000000000LL + k;
        it.protoid = 10000 + k;
        it.count = k % 99 + 1;
        it.slot = k;
        it.stones = {qz_net::gem_stone(1, 50001), qz_net::gem_stone(2, 0), qz_net::gem_stone(3, 50002)};
        it.enhance = k % 20;
        it.fightforce = 1000 + k;
    }
    return m;
}

Bytes fieldsOf(const qz_net::base_message& m) {
    qz_net::PacketStream ps;
    m.encode(ps);
    Bytes b = ps.getBuff();
    return Bytes(b.begin() + 5, b.end());
}

template <class M> void decodeBench(benchmark::State& state, const M& sample) {
    Bytes fields = fieldsOf(sample);
    for (auto _ : state) {
        auto ps = qz_net::PacketStream::view(fields);
        auto m = M::frompacket(ps);
        benchmark::DoNotOptimize(m);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fields.size()));
    state.counters["bytes"] = static_cast<double>(fields.size());
}

template <class M> void encodeBench(benchmark::State& state, const M& sample) {
    QZNetLib::NetMsgWriter w;
    size_t n = 0;
    for (auto _ : state) {
        auto p = w.MakeStream(sample);
        n = p ? p->size() : 0;
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}

void BM_DecodeTypicalRole(benchmark::State& state) {
    decodeBench(state, typicalRole());
}
void BM_EncodeTypicalRole(benchmark::State& state) {
    encodeBench(state, typicalRole());
}
void BM_DecodeBag1000(benchmark::State& state) {
    decodeBench(state, bagOfItems());
}

void BM_EncodeBag1000(benchmark::State& state) {
    auto bag = bagOfItems();
    size_t n = 0;
    for (auto _ : state) {
        qz_net::PacketStream ps;
        bag.encode(ps);
        n = ps.Available();
        benchmark::DoNotOptimize(ps);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}

// The bag as the server sends it, compressed: inflate and decode of one body.
void BM_DecodeCompressedBag1000(benchmark::State& state) {
    Bytes fields = fieldsOf(bagOfItems());
    Bytes plain{0x00, 0x98};
    plain.insert(plain.end(), fields.begin(), fields.end());
    uLongf n = compressBound(static_cast<uLong>(plain.size()));
    Bytes body(n + 1);
    body[0] = 1;
    compress2(body.data() + 1, &n, plain.data(), static_cast<uLong>(plain.size()), 6);
    body.resize(n + 1);
    QZNetLib::PacketDecoder dec;
    for (auto _ : state) {
        auto r = dec.decode(body);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
    state.counters["compressed"] = static_cast<double>(body.size());
}

// A 64 KiB chunk of 9-byte push packets, cut and handed on.
void BM_Reassembly64KiB(benchmark::State& state) {
    auto packet = *QZNetLib::NetMsgWriter().MakeStream(qz_net::tcp_serial_number_s2c(12345));
    Bytes chunk;
    while (chunk.size() + packet.size() <= 65536) {
        chunk.insert(chunk.end(), packet.begin(), packet.end());
    }
    size_t bodies = 0;
    QZNetLib::NetMsgReader reader([&bodies](Bytes&& b) {
        bodies += b.size();
        benchmark::DoNotOptimize(b);
    });
    for (auto _ : state) {
        reader.Read(chunk);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
    state.counters["packets"] = static_cast<double>(chunk.size() / packet.size());
    benchmark::DoNotOptimize(bodies);
}

BENCHMARK(BM_DecodeTypicalRole);
BENCHMARK(BM_EncodeTypicalRole);
BENCHMARK(BM_DecodeBag1000);
BENCHMARK(BM_EncodeBag1000);
BENCHMARK(BM_DecodeCompressedBag1000);
BENCHMARK(BM_Reassembly64KiB);

} // namespace
