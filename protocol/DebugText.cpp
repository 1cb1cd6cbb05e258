#include "protocol/DebugText.h"

#include "engine/Text.h"

#include <charconv>

namespace qz_net {

void DebugWriter::beginMessage(const char* name, uint32_t id) {
    m_out += name;
    m_out += '(';
    number(id);
    m_out += "){";
}

void DebugWriter::key(const char* name) {
    if (!m_out.empty() && m_out.back() != '{' && m_out.back() != '[') {
        m_out += ", ";
    }
    m_out += name;
    m_out += '=';
}

void DebugWriter::number(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

void DebugWriter::signedNumber(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

void DebugWriter::text(std::string_view v) {
    // Control characters are escaped so that a server's text cannot break a log line.
    m_out += '"';
    for (char ch : v) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            m_out += '\\';
            m_out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            m_out += "\\x";
            m_out += kt::engine::text::toHex(std::span(&c, 1));
        } else {
            m_out += ch;
        }
    }
    m_out += '"';
}

} // namespace qz_net
