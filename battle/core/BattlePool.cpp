#include "battle/core/BattlePool.h"

#include <array>

namespace kt::battlepool {

namespace {

constexpr size_t CLASSES = LARGEST_CLASS / CLASS_STEP;

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone; trivially destructible, so it stays readable after.
thread_local bool t_listsGone = false;

struct FreeLists {
    std::array<FreeBlock*, CLASSES> heads{};
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        for (FreeBlock*& head : heads) {
            while (head) {
                FreeBlock* b = head;
                head = b->next;
                ::operator delete(b);
            }
        }
        t_listsGone = true;
    }
};

thread_local FreeLists t_lists;

size_t classOf(size_t bytes) {
    return (bytes + CLASS_STEP - 1) / CLASS_STEP - 1;
}

} // namespace

void* allocate(size_t bytes) {
    if (bytes == 0 || bytes > LARGEST_CLASS) {
        return ::operator new(bytes == 0 ? 1 : bytes);
    }
    const size_t c = classOf(bytes);
    if (!t_listsGone) {
        if (FreeBlock* b = t_lists.heads[c]) {
            t_lists.heads[c] = b->next;
            return b;
        }
    }
    // A fresh block of the whole class, so that any request of the class can reuse it, on
    // whichever thread it is given back.
    return ::operator new((c + 1) * CLASS_STEP);
}

void deallocate(void* p, size_t bytes) noexcept {
    if (!p) {
        return;
    }
    if (bytes == 0 || bytes > LARGEST_CLASS || t_listsGone) {
        ::operator delete(p);
        return;
    }
    const size_t c = classOf(bytes);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = t_lists.heads[c];
    t_lists.heads[c] = b;
}

} // namespace kt::battlepool
