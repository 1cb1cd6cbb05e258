#pragma once
// Debug text of messages and records, for log lines: `name(id){field=value, ...}`. Fields marked
// secret in the schema are written as *** whatever they hold; long lists are cut short.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qz_net {

template <class T> struct Pair;
template <class T> struct Ternary;

class DebugWriter {
public:
    // Lists show this many elements, then the count of the rest.
    static constexpr size_t MAX_LIST_ITEMS = 16;

    explicit DebugWriter(std::string& out) : m_out(out) {}

    void beginMessage(const char* name, uint32_t id);
    void beginRecord() { m_out += '{'; }
    void end() { m_out += '}'; }
    void key(const char* name);
    void secret(const char* name) {
        key(name);
        m_out += "***";
    }
    template <class T> void field(const char* name, const T& v) {
        key(name);
        value(v);
    }

    void value(bool v) { m_out += v ? "true" : "false"; }
    void value(uint8_t v) { number(static_cast<uint64_t>(v)); }
    void value(int16_t v) { signedNumber(v); }
    void value(uint16_t v) { number(v); }
    void value(int32_t v) { signedNumber(v); }
    void value(uint32_t v) { number(v); }
    void value(int64_t v) { signedNumber(v); }
    void value(uint64_t v) { number(v); }
    void value(const std::string& v) { text(v); }
    template <class T> void value(const Pair<T>& p) {
        m_out += '(';
        value(p.first);
        m_out += ", ";
        value(p.second);
        m_out += ')';
    }
    template <class T> void value(const Ternary<T>& t) {
        m_out += '(';
        value(t.first);
        m_out += ", ";
        value(t.second);
        m_out += ", ";
        value(t.third);
        m_out += ')';
    }
    template <class R>
    requires requires(const R& r, DebugWriter& d) { r.appendDebug(d); }
    void value(const R& r) { r.appendDebug(*this); }
    template <class T, class A> void value(const std::vector<T, A>& v) {
        m_out += '[';
        size_t n = 0;
        for (const auto& e : v) {
            if (n == MAX_LIST_ITEMS) {
                break;
            }
            if (n++ != 0) {
                m_out += ", ";
            }
            if constexpr (std::is_same_v<T, bool>) {
                value(static_cast<bool>(e));
            } else {
                value(e);
            }
        }
        if (v.size() > MAX_LIST_ITEMS) {
            m_out += ", ...(+";
            number(v.size() - MAX_LIST_ITEMS);
            m_out += ')';
        }
        m_out += ']';
    }

    std::string& out() { return m_out; }

private:
    void number(uint64_t v);
    void signedNumber(int64_t v);
    void text(std::string_view v);

    std::string& m_out;
};

} // namespace qz_net
