// Costs of the protocol frame: decoding and encoding a typical message with typed attributes and a
// bag of a thousand items, and cutting a 64 KiB chunk of small packets.
//
// BM_DecodeVsPlainReader pairs the project's decode of one packet body (PacketDecoder: flag, id
// lookup, descriptor-driven fields, typed attributes, the shared message) with a plain
// bounds-checked big-endian reader of the same bytes into plain structures (a vector of key,
// number and text, UTF-8 checked the same way). Both run in alternating batches in one run; the
// counters are the fastest batch of each side per message, their ratio, the decode's throughput
// and the heap allocations per decoded message. Goals: ratio <= 1.3, >= 1.1 GB/s (five times the
// 0.22 GB/s protobuf publishes), at most one allocation per message beyond strings and lists.
// BM_Reassembly64KiB counts the allocations per packet of framing (goal: none).
#include "engine/testing/AllocCount.h"
#include "engine/Text.h"
#include "protocol/NetMsgReader.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/PacketDecoder.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <limits>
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
    QZNetLib::NetMsgReader reader([&bodies](std::span<const uint8_t> b) {
        bodies += b.size();
        benchmark::DoNotOptimize(b);
    });
    uint64_t allocs = 0;
    for (auto _ : state) {
        allocs = kt::testing::allocationsOf([&] { reader.Read(chunk); });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
    state.counters["packets"] = static_cast<double>(chunk.size() / packet.size());
    state.counters["allocs/packet"] = static_cast<double>(allocs) / static_cast<double>(chunk.size() / packet.size());
    benchmark::DoNotOptimize(bodies);
}

// The plain reader: what a hand-written decoder of this one message does, and no more.
struct PlainAttr {
    uint16_t key = 0;
    int64_t number = 0;
    std::string text;
};
struct PlainRole {
    uint16_t id = 0;
    int64_t objectid = 0;
    std::vector<PlainAttr> attrs;
};

class PlainReader {
public:
    explicit PlainReader(std::span<const uint8_t> b) : m_p(b.data()), m_end(b.data() + b.size()) {}
    bool ok() const { return m_ok; }
    size_t left() const { return static_cast<size_t>(m_end - m_p); }
    template <class U> U be() {
        if (left() < sizeof(U)) {
            m_ok = false;
            m_p = m_end;
            return 0;
        }
        U v;
        std::memcpy(&v, m_p, sizeof(U));
        m_p += sizeof(U);
        if constexpr (sizeof(U) == 2) {
            v = __builtin_bswap16(v);
        } else if constexpr (sizeof(U) == 4) {
            v = __builtin_bswap32(v);
        } else if constexpr (sizeof(U) == 8) {
            v = __builtin_bswap64(v);
        }
        return v;
    }
    void text(std::string& out) {
        const size_t n = be<uint16_t>();
        if (!m_ok || left() < n || !kt::engine::text::isValidUtf8(m_p, n)) {
            m_ok = false;
            return;
        }
        out.assign(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
    bool m_ok = true;
};

bool plainDecode(std::span<const uint8_t> body, PlainRole& out) {
    PlainReader r(body);
    if (r.be<uint8_t>() != 0) {
        return false;
    }
    out.id = r.be<uint16_t>();
    out.objectid = static_cast<int64_t>(r.be<uint64_t>());
    const size_t n = r.be<uint16_t>();
    if (!r.ok() || r.left() / 3 < n) {
        return false;
    }
    out.attrs.resize(n);
    for (PlainAttr& a : out.attrs) {
        a.key = r.be<uint16_t>();
        switch ((a.key - 1) / 1000) {
        case 0:
        case 1:
            a.number = r.be<uint8_t>();
            break;
        case 2:
            a.number = static_cast<int16_t>(r.be<uint16_t>());
            break;
        case 3:
            a.number = static_cast<int32_t>(r.be<uint32_t>());
            break;
        case 4:
            a.number = static_cast<int64_t>(r.be<uint64_t>());
            break;
        case 5:
            r.text(a.text);
            break;
        default:
            return false;
        }
    }
    return r.ok();
}

Bytes bodyOf(const qz_net::base_message& m) {
    auto packet = *QZNetLib::NetMsgWriter().MakeStream(m);
    return Bytes(packet.begin() + 2, packet.end());
}

void BM_DecodeVsPlainReader(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Bytes body = bodyOf(typicalRole());
    constexpr int kBatch = 256;
    QZNetLib::PacketDecoder dec;
    {
        // Both sides read the sample back as it was written.
        PlainRole plain;
        auto ours = dec.decode(body);
        if (!plainDecode(body, plain) || !ours || plain.attrs.size() != 40) {
            state.SkipWithError("the sample does not decode");
            return;
        }
    }
    double bestOurs = std::numeric_limits<double>::max();
    double bestPlain = std::numeric_limits<double>::max();
    uint64_t allocs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        allocs = kt::testing::allocationsOf([&] {
            for (int k = 0; k < kBatch; ++k) {
                auto m = dec.decode(body);
                benchmark::DoNotOptimize(m);
            }
        });
        auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            PlainRole plain;
            benchmark::DoNotOptimize(plainDecode(body, plain));
            benchmark::DoNotOptimize(plain);
        }
        auto t2 = Clock::now();
        bestOurs = std::min(bestOurs, std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch);
        bestPlain = std::min(bestPlain, std::chrono::duration<double, std::nano>(t2 - t1).count() / kBatch);
    }
    state.counters["ours_ns"] = bestOurs;
    state.counters["plain_ns"] = bestPlain;
    state.counters["ratio"] = bestOurs / bestPlain;
    state.counters["GB/s"] = static_cast<double>(body.size()) / bestOurs;
    state.counters["allocs/msg"] = static_cast<double>(allocs) / kBatch;
    state.counters["bytes"] = static_cast<double>(body.size());
}

BENCHMARK(BM_DecodeVsPlainReader);
BENCHMARK(BM_DecodeTypicalRole);
BENCHMARK(BM_EncodeTypicalRole);
BENCHMARK(BM_DecodeBag1000);
BENCHMARK(BM_EncodeBag1000);
BENCHMARK(BM_DecodeCompressedBag1000);
BENCHMARK(BM_Reassembly64KiB);

} // namespace
