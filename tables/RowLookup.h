#pragma once
// A row a reader needs by id, where the reader has its own way on without it: the look-up, and one
// log line "<table> has no row <id>; <what the reader does instead>", the table named by its own
// descriptor.
#include "core/log/LoggerHelper.h"
#include "core/log/SourceLocation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Proto {

// The id of a looked-up row: a number (found by its decimal text) or a text.
class RowKey {
public:
    RowKey(int64_t id) : m_key(id) {}
    RowKey(std::string_view id) : m_key(id) {}
    RowKey(const std::string& id) : m_key(std::string_view(id)) {}
    RowKey(const char* id) : m_key(std::string_view(id)) {}

    template <class T> const typename T::Item* findIn() const {
        if (const auto* n = std::get_if<int64_t>(&m_key)) {
            return T::Instance().Find(*n);
        }
        return T::Instance().Find(std::get<std::string_view>(m_key));
    }
    std::string text() const;

private:
    std::variant<int64_t, std::string_view> m_key;
};

void logMissingRow(std::string_view table, const RowKey& key, std::string_view what, kt::SourceLocation loc);

// The row of table `T` under `key`; none, logged with `what` (what the reader does without it).
template <class T>
const typename T::Item* findRow(const RowKey& key, std::string_view what = {},
                                kt::SourceLocation loc = kt::SourceLocation::current()) {
    const auto* row = key.findIn<T>();
    if (row == nullptr) {
        logMissingRow(T::s_desc.name, key, what, loc);
    }
    return row;
}

// Said in place of `what` by a reader for whom a missing row is an ordinary answer (a presence
// test, an optional extra): the same look-up, without a line.
struct MayLack {};
inline constexpr MayLack mayLack{};

template <class T> const typename T::Item* findRow(const RowKey& key, MayLack) {
    return key.findIn<T>();
}

// The same, with `what` formatted from `args` (only when the row is missing).
template <class T, class... A>
const typename T::Item* findRowF(const RowKey& key, kt::LogFormat<std::type_identity_t<A>...> what, A&&... args) {
    const auto* row = key.findIn<T>();
    if (row == nullptr && kt::LoggerHelper::isEnabled(kt::LogLevel::ERROR)) {
        logMissingRow(T::s_desc.name, key, fmt::format(what.fmt, std::forward<A>(args)...), what.loc);
    }
    return row;
}

} // namespace Proto
