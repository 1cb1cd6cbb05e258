// A count read from the wire must never decide how much is allocated before the data is there:
// decoding a list that claims 65,535 elements from a few bytes allocates next to nothing.
#include "protocol/MessageTable.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/tests/SampleFiller.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// The largest single allocation made on this thread while watching.
thread_local bool t_watching = false;
thread_local size_t t_largest = 0;

void* allocate(size_t n) {
    if (t_watching && n > t_largest) {
        t_largest = n;
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t n) {
    return allocate(n);
}
void* operator new[](size_t n) {
    return allocate(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

using Bytes = std::vector<uint8_t>;

size_t largestWhile(const std::function<void()>& f) {
    t_largest = 0;
    t_watching = true;
    f();
    t_watching = false;
    return t_largest;
}

TEST(Allocation, CountsClaimingMoreThanTheDataAllocateNothingLarge) {
    // After every prefix of every message's encoding, a count of 65,535 and nothing behind it: the
    // next list read (whatever it is) must fail before reserving its claim.
    qz_samples::SampleFiller f;
    size_t worst = 0;
    const char* worstName = "";
    for (const auto* md : qz_samples::allMessages()) {
        auto m = f.make(*md);
        qz_net::PacketStream out;
        ASSERT_TRUE(m->encode(out));
        Bytes a = out.getBuff();
        for (size_t k = 5; k < a.size(); ++k) {
            Bytes in(a.begin() + 5, a.begin() + static_cast<long>(k));
            in.push_back(0xFF);
            in.push_back(0xFF);
            size_t largest = largestWhile([&] {
                qz_net::PacketStream ps(std::move(in));
                auto back = md->frompacket(ps);
                (void)back;
            });
            // Bounded by the input, never by the count: a few hundred bytes per input byte at most.
            size_t bound = 64 * (k + 2) + 4096;
            if (largest > bound && largest > worst) {
                worst = largest;
                worstName = md->name;
            }
        }
    }
    EXPECT_EQ(worst, 0u) << worstName << " allocated " << worst << " bytes";
}

TEST(Allocation, TheBagOfAThousandItemsReservesOnce) {
    // A list whose count the data does hold is reserved up front rather than grown.
    qz_net::init_onhands_item_s2c bag;
    bag.items.resize(1000);
    qz_net::PacketStream out;
    ASSERT_TRUE(bag.encode(out));
    Bytes a = out.getBuff();
    size_t largest = largestWhile([&] {
        auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(a).subspan(5));
        auto back = qz_net::init_onhands_item_s2c::frompacket(ps);
        ASSERT_TRUE(back);
    });
    EXPECT_EQ(largest, 1000 * sizeof(qz_net::i));
}

} // namespace
