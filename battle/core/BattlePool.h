#pragma once
// Recycled storage for the objects a battle makes and drops all the time: the buffs a hit or a
// reaction carries, their effects and the effects' lists. A block given back goes onto its
// thread's free list of its size class and serves the next request of that class, so a fight
// that keeps casting reuses the same few blocks instead of asking the heap on every cast.
//
// The lists are per thread and need no lock. A block may be given back on another thread than
// the one that took it (it joins that thread's list: every block is an ordinary heap block), and
// after its thread's lists are gone (it goes back to the heap). Sizes above the largest class go
// straight to the heap.
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace kt::battlepool {

// Blocks of 16-byte steps up to 4 KiB, aligned as the heap aligns.
inline constexpr size_t CLASS_STEP = 16;
inline constexpr size_t LARGEST_CLASS = 4096;

void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;

// A standard allocator over the pool, for std::allocate_shared and containers.
template <class T> struct Allocator {
    using value_type = T;
    Allocator() noexcept = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "the pool aligns as the heap does");
        return static_cast<T*>(battlepool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { battlepool::deallocate(p, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

// Text whose storage comes from the pool: the keys every buff of every cast is filed under, which
// outgrow a string's own room when they name a summoned unit.
using String = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

// std::make_shared with the object and its count in one pooled block.
template <class T, class... Args> std::shared_ptr<T> makeShared(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
}

// Spare lists of one type with their storage, per thread: an object that goes gives its list
// back (emptied), and the next object of its kind takes it instead of growing a new one.
template <class V> class SpareLists {
public:
    static constexpr size_t KEPT = 1024;

    // A spare list, or an empty one without storage when there is none.
    static V take() {
        if (gone()) {
            return V{};
        }
        std::vector<V>& lists = mine().m_lists;
        if (lists.empty()) {
            return V{};
        }
        V v = std::move(lists.back());
        lists.pop_back();
        return v;
    }
    static void give(V&& v) {
        v.clear();
        if (v.capacity() == 0 || gone()) {
            return;
        }
        std::vector<V>& lists = mine().m_lists;
        if (lists.size() < KEPT) {
            lists.push_back(std::move(v));
        }
    }

    SpareLists(const SpareLists&) = delete;
    SpareLists& operator=(const SpareLists&) = delete;

private:
    SpareLists() { m_lists.reserve(KEPT); }
    ~SpareLists() { gone() = true; }
    // Trivially destructible, so it can still be read after the thread's store is gone.
    static bool& gone() {
        thread_local bool g = false;
        return g;
    }
    static SpareLists& mine() {
        thread_local SpareLists s;
        return s;
    }
    std::vector<V> m_lists;
};

} // namespace kt::battlepool
