#pragma once
// The cell types of configuration table rows. A row's texts and lists live in its table's own
// storage (one block of bytes per table, filled while the table parses), so a parse makes no heap
// allocation per row. The cells are views into that storage: they stay valid as long as the
// table object that made them, like the row itself, and copying one copies the view.
//
// TableText reads like a `std::string_view` and turns into a `std::string` wherever one is
// wanted; TableList reads like a `const std::vector` and turns into one.
#include "core/tables/ListTypes.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Proto {

class CellStore;

// A text of a row, always followed by a NUL in its storage (so c_str() holds).
class TableText : public std::string_view {
public:
    constexpr TableText() noexcept : std::string_view("", 0) {}

    const char* c_str() const noexcept { return data(); }
    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }

    friend std::string operator+(const TableText& a, std::string_view b) { return join(a, b); }
    friend std::string operator+(std::string_view a, const TableText& b) { return join(a, b); }
    friend std::string operator+(const TableText& a, const TableText& b) { return join(a, b); }
    friend std::string operator+(const TableText& a, char b) { return join(a, std::string_view(&b, 1)); }
    friend std::string operator+(char a, const TableText& b) { return join(std::string_view(&a, 1), b); }
    friend void PrintTo(const TableText& t, std::ostream* os) { *os << '"' << std::string_view(t) << '"'; }

private:
    friend class CellStore;
    constexpr TableText(const char* p, size_t n) noexcept : std::string_view(p, n) {}
    static std::string join(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a).append(b);
        return s;
    }
};

// The number a decimal id spells (the row ids of most tables, ids passed as text): nothing when the
// text is empty, has anything but the digits (and a leading minus) or does not fit 32 bits.
inline std::optional<int32_t> decimalId(std::string_view id) noexcept {
    int32_t v = 0;
    const char* end = id.data() + id.size();
    const auto r = std::from_chars(id.data(), end, v);
    if (id.empty() || r.ec != std::errc() || r.ptr != end) {
        return std::nullopt;
    }
    return v;
}

// A list of a row: contiguous, read-only.
template <class T> class TableList {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using const_reference = const T&;
    using reference = const T&;
    using const_pointer = const T*;
    using pointer = const T*;
    using const_iterator = const T*;
    using iterator = const T*;
    using const_reverse_iterator = std::reverse_iterator<const T*>;
    using reverse_iterator = const_reverse_iterator;

    constexpr TableList() noexcept = default;

    size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    const T* data() const noexcept { return m_data; }
    const T* begin() const noexcept { return m_data; }
    const T* end() const noexcept { return m_data + m_size; }
    const T* cbegin() const noexcept { return begin(); }
    const T* cend() const noexcept { return end(); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    // Unchecked, as a vector's; at() throws std::out_of_range as a vector's does.
    const T& operator[](size_t i) const noexcept { return m_data[i]; }
    const T& at(size_t i) const {
        if (i >= m_size) {
            throw std::out_of_range("TableList::at");
        }
        return m_data[i];
    }
    const T& front() const noexcept { return m_data[0]; }
    const T& back() const noexcept { return m_data[m_size - 1]; }

    // A copy as a vector, for code that keeps or changes the list.
    template <class U>
    requires std::is_constructible_v<U, const T&>
    operator std::vector<U>() const { return std::vector<U>(begin(), end()); }
    std::vector<T> vec() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const TableList& a, const TableList& b) { return equal(a, b.begin(), b.size()); }
    template <class U> friend bool operator==(const TableList& a, const std::vector<U>& b) {
        return equal(a, b.data(), b.size());
    }
    friend void PrintTo(const TableList& l, std::ostream* os) {
        *os << '{';
        for (size_t i = 0; i < l.size(); ++i) {
            *os << (i ? ", " : " ");
            if constexpr (std::is_same_v<T, TableText>) {
                PrintTo(l[i], os);
            } else if constexpr (requires(std::ostream & o, const T& v) { o << v; }) {
                *os << l[i];
            } else {
                *os << '?';
            }
        }
        *os << (l.empty() ? "}" : " }");
    }

private:
    friend class CellStore;
    TableList(const T* p, size_t n) noexcept : m_data(p), m_size(static_cast<uint32_t>(n)) {}
    template <class U> static bool equal(const TableList& a, const U* b, size_t n) {
        if (a.size() != n) {
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            if (!(a.m_data[i] == b[i])) {
                return false;
            }
        }
        return true;
    }

    const T* m_data = nullptr;
    uint32_t m_size = 0;
};

// One entry of a list-of-lists column: the list of one item of the array.
struct TableIntegerList {
    TableList<int32_t> list;

    // Element `i`, or `fallback` (logged) when the list is shorter.
    int32_t at(size_t i, int32_t fallback = 0) const { return integerAt(list, i, fallback); }
    size_t size() const { return list.size(); }
    friend bool operator==(const TableIntegerList& a, const TableIntegerList& b) { return a.list == b.list; }
    friend void PrintTo(const TableIntegerList& l, std::ostream* os) { PrintTo(l.list, os); }
};

// A list-of-lists column: one entry per item of its array, absent where the item was no array.
using IntegerListList = TableList<std::optional<TableIntegerList>>;

static_assert(std::is_trivially_destructible_v<TableText> && std::is_trivially_destructible_v<TableList<int32_t>> &&
              std::is_trivially_destructible_v<IntegerListList::value_type>);

// The storage of one table's cells: blocks that never move, filled front to back.
class CellStore {
public:
    // `hint`: about how many bytes the first block should hold.
    explicit CellStore(size_t hint = 0) : m_nextBlock(hint) {}
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;
    ~CellStore();

    TableText text(std::string_view s) {
        char* p = static_cast<char*>(take(s.size() + 1, 1));
        copy(p, s.data(), s.size());
        p[s.size()] = '\0';
        return TableText(p, s.size());
    }
    // Room for `n` elements, filled by the caller before the list is handed out.
    template <class T> T* room(size_t n) {
        static_assert(std::is_trivially_destructible_v<T>);
        return n == 0 ? nullptr : static_cast<T*>(take(n * sizeof(T), alignof(T)));
    }
    template <class T> static TableList<T> list(const T* p, size_t n) { return TableList<T>(p, n); }

private:
    // Most texts are short: overlapping word moves copy them without a call.
    static void copy(char* to, const char* from, size_t n) {
        if (n >= 8 && n <= 16) {
            move<uint64_t>(to, from);
            move<uint64_t>(to + n - 8, from + n - 8);
        } else if (n >= 4 && n < 8) {
            move<uint32_t>(to, from);
            move<uint32_t>(to + n - 4, from + n - 4);
        } else if (n > 16) {
            std::memcpy(to, from, n);
        } else {
            for (size_t i = 0; i < n; ++i) {
                to[i] = from[i];
            }
        }
    }
    template <class W> static void move(char* to, const char* from) {
        W w;
        std::memcpy(&w, from, sizeof(W));
        std::memcpy(to, &w, sizeof(W));
    }
    void* take(size_t bytes, size_t align) {
        size_t at = (m_used + align - 1) & ~(align - 1);
        if (at + bytes > m_capacity) {
            grow(bytes + align);
            at = (m_used + align - 1) & ~(align - 1);
        }
        m_used = at + bytes;
        return m_block + at;
    }
    void grow(size_t atLeast);

    std::vector<char*> m_blocks;
    char* m_block = nullptr;
    size_t m_used = 0;
    size_t m_capacity = 0;
    size_t m_nextBlock;
};

} // namespace Proto
