#pragma once
// A list with a fixed capacity kept in a ring of slots: appending to a full buffer drops the
// oldest element. Logical element i (0 is the oldest) lives in slot (i + position - count) modulo
// the capacity, where the write position grows by one with every append.
//
// It offers the whole list interface its users were written against, including its one oddity:
// writing an element (`set`) inserts the value there instead of overwriting, so a full buffer
// loses its newest element. Enumerators fail once the buffer changed under them.
#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kt::BrenvoLine {

// A bad argument, with the name of the parameter it came in.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (parameter: " + paramName + ")"), m_param(std::move(paramName)) {}
    const std::string& paramName() const { return m_param; }

private:
    std::string m_param;
};

// An operation that the object's state does not allow now.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An operation this type does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T> class CircularBuffer {
public:
    // Walks the elements in logical order; fails when the buffer changed since it started.
    class Enumerator {
    public:
        // False once past the last element; throws InvalidOperationError when the buffer changed.
        bool MoveNext() {
            if (m_index + 1 >= m_buffer->Count()) {
                m_index = m_buffer->Count();
                return false;
            }
            if (m_version != m_buffer->m_version) {
                throw InvalidOperationError("Collection changed");
            }
            ++m_index;
            return true;
        }
        const T& Current() const { return m_buffer->slot(m_index); }
        [[noreturn]] void Reset() { throw NotSupportedError("an enumerator of a circular buffer cannot restart"); }

    private:
        friend class CircularBuffer;
        explicit Enumerator(const CircularBuffer* buffer) : m_buffer(buffer), m_version(buffer->m_version) {}
        const CircularBuffer* m_buffer;
        int64_t m_version;
        int32_t m_index = -1;
    };

    // For range-for: the enumerator's walk, with its change check.
    class Iterator {
    public:
        const T& operator*() const { return m_enum.Current(); }
        Iterator& operator++() {
            m_done = !m_enum.MoveNext();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_done != other.m_done; }

    private:
        friend class CircularBuffer;
        Iterator(Enumerator e, bool done) : m_enum(e), m_done(done) {
            if (!m_done) {
                m_done = !m_enum.MoveNext();
            }
        }
        Enumerator m_enum;
        bool m_done;
    };

    explicit CircularBuffer(int32_t capacity) : m_capacity(capacity) {
        if (capacity < 1) {
            throw ArgumentError("Must be greater than zero", "capacity");
        }
        m_buffer.resize(static_cast<size_t>(capacity));
    }

    int32_t Capacity() const { return m_capacity; }
    int32_t Count() const { return m_count; }
    bool IsReadOnly() const { return false; }
    // The write position (tests and tools).
    int64_t position() const { return m_position; }

    const T& operator[](int32_t index) const {
        checkIndex(index, index >= m_count);
        return slot(index);
    }
    // The element itself, to change it in place (a point that moves).
    T& at(int32_t index) {
        checkIndex(index, index >= m_count);
        return slot(index);
    }
    // Inserts `value` at `index` (see the header comment); it does not overwrite.
    void set(int32_t index, T value) { Insert(index, std::move(value)); }

    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < m_count; ++i) {
            if (slot(i) == item) {
                return i;
            }
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    void Add(T item) {
        m_buffer[static_cast<size_t>(m_position % m_capacity)] = std::move(item);
        ++m_position;
        if (m_count < m_capacity) {
            ++m_count;
        }
        ++m_version;
    }

    void Insert(int32_t index, T item) {
        checkIndex(index, index > m_count);
        if (index == m_count) {
            Add(std::move(item));
            return;
        }
        const bool full = m_count == m_capacity;
        // The start slot stays where it is: a full buffer keeps its count and position, and a
        // buffer with room grows both by one.
        const int32_t top = std::min(m_count, m_capacity - 1) - 1;
        for (int32_t i = top; i >= index; --i) {
            slot(i + 1) = std::move(slot(i));
        }
        slot(index) = std::move(item);
        if (!full) {
            ++m_count;
            ++m_position;
        }
        ++m_version;
    }

    void RemoveAt(int32_t index) {
        checkIndex(index, index >= m_count);
        for (int32_t i = index; i < m_count - 1; ++i) {
            slot(i) = std::move(slot(i + 1));
        }
        slot(m_count - 1) = T();
        --m_position;
        --m_count;
        ++m_version;
    }

    bool Remove(const T& item) {
        const int32_t at = IndexOf(item);
        if (at < 0) {
            return false;
        }
        RemoveAt(at);
        return true;
    }

    void Clear() {
        for (auto& s : m_buffer) {
            s = T();
        }
        m_count = 0;
        m_position = 0;
        ++m_version;
    }

    // The elements in logical order into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + static_cast<size_t>(m_count) > array.size()) {
            throw std::out_of_range("arrayIndex: the array has no room for the buffer's elements there");
        }
        for (int32_t i = 0; i < m_count; ++i) {
            array[static_cast<size_t>(arrayIndex + i)] = slot(i);
        }
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    Iterator begin() const { return Iterator(GetEnumerator(), false); }
    Iterator end() const { return Iterator(GetEnumerator(), true); }

private:
    void checkIndex(int32_t index, bool tooHigh) const {
        if (index < 0 || tooHigh) {
            throw std::out_of_range("index " + std::to_string(index) + " is outside the buffer's " +
                                    std::to_string(m_count) + " elements");
        }
    }
    // The slot of logical element i; i may be `m_count` while an insert makes room.
    size_t slotIndex(int32_t i) const {
        return static_cast<size_t>((static_cast<int64_t>(i) + m_position - m_count) % m_capacity);
    }
    T& slot(int32_t i) { return m_buffer[slotIndex(i)]; }
    const T& slot(int32_t i) const { return m_buffer[slotIndex(i)]; }

    std::vector<T> m_buffer;
    // 64 bits: a long-lived buffer appended to without end never wraps its position negative.
    int64_t m_position = 0;
    int64_t m_version = 0;
    int32_t m_capacity;
    int32_t m_count = 0;
};

} // namespace kt::BrenvoLine
