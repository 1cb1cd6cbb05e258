#pragma once
// An ordered list of names fixed at compile time, with a constant-time membership test. The
// window framework asks "is this window in that list" on every open, close and depth reorder,
// so a walk over a few hundred names is not good enough; the hash table is built by the
// compiler, which also leaves nothing to initialise (or race on) at run time.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kt {

namespace detail {
// FNV-1a over the bytes of the name.
constexpr uint64_t nameListHash(std::string_view s) {
    uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}
// Not constexpr on purpose: reaching it while a list is built at compile time stops the build.
inline void nameListDuplicateMember() {}
} // namespace detail

template <size_t N> class NameList {
    static_assert(N < 0xFFFF, "slots hold 16-bit indices");

public:
    template <class... S> constexpr explicit NameList(const S&... names) : m_items{std::string_view(names)...} {
        static_assert(sizeof...(S) == N);
        for (size_t i = 0; i < N; ++i) {
            size_t slot = detail::nameListHash(m_items[i]) & MASK;
            while (m_slots[slot] != 0) {
                if (m_items[m_slots[slot] - 1] == m_items[i]) {
                    detail::nameListDuplicateMember();
                }
                slot = (slot + 1) & MASK;
            }
            m_slots[slot] = static_cast<uint16_t>(i + 1);
        }
    }

    // Exact comparison, case included.
    constexpr bool contains(std::string_view name) const {
        size_t slot = detail::nameListHash(name) & MASK;
        while (m_slots[slot] != 0) {
            if (m_items[m_slots[slot] - 1] == name) {
                return true;
            }
            slot = (slot + 1) & MASK;
        }
        return false;
    }

    constexpr size_t size() const { return N; }
    constexpr std::string_view operator[](size_t i) const { return m_items[i]; }
    constexpr const std::string_view* begin() const { return m_items.data(); }
    constexpr const std::string_view* end() const { return m_items.data() + N; }
    constexpr std::span<const std::string_view, N> items() const {
        return std::span<const std::string_view, N>(m_items);
    }

private:
    // At most half full, so a miss ends after a short probe.
    static constexpr size_t CAPACITY = std::bit_ceil(2 * N + 1);
    static constexpr size_t MASK = CAPACITY - 1;

    std::array<std::string_view, N> m_items;
    std::array<uint16_t, CAPACITY> m_slots{};
};

template <class... S> NameList(const S&...) -> NameList<sizeof...(S)>;

} // namespace kt
