/*
 * Turns JSON text into JsonValue trees and back, with a different library for each direction.
 * Reading lets simdjson parse the whole text, then copies its elements recursively into values
 * that no longer depend on the parser. Writing builds an ordered nlohmann document from the tree
 * and dumps it. Finding a syntax error is a separate pass over the same text with nlohmann's event
 * parser, so a caller pays for line and column just when it needs them.
 */
#include "engine/Json.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <unordered_map>

namespace kt::engine {

namespace {
// Reads of the wrong type return references to these, so the reference stays valid although the
// value holds nothing of that type.
const std::string kEmptyString;
const JsonValue::Array kEmptyArray;
const JsonValue::Object kEmptyObject;
// The root counts as depth 0, so a value at depth 256 is still accepted and one at 257 is refused.
// This also bounds the recursion of convert.
constexpr int kMaxDepth = 256;
} // namespace

// Whatever fits is stored as Int, so 5 compares equal whether it came in signed or unsigned;
// equality also compares the stored type. 9223372036854775807 becomes Int, and one more stays
// UInt.
JsonValue::JsonValue(uint64_t v) {
    if (v <= static_cast<uint64_t>(INT64_MAX)) {
        m_v = static_cast<int64_t>(v);
    } else {
        m_v = v;
    }
}

bool JsonValue::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&m_v);
    return b ? *b : fallback;
}

// A UInt answers the fallback because the constructor leaves just values above INT64_MAX in that
// form. A Double does too, even a whole one such as 3.0.
int64_t JsonValue::asInt(int64_t fallback) const {
    if (auto* i = std::get_if<int64_t>(&m_v)) {
        return *i;
    }
    return fallback;
}

// Negative integers have no unsigned form and answer the fallback instead of wrapping round.
uint64_t JsonValue::asUInt(uint64_t fallback) const {
    if (auto* u = std::get_if<uint64_t>(&m_v)) {
        return *u;
    }
    if (auto* i = std::get_if<int64_t>(&m_v); i && *i >= 0) {
        return static_cast<uint64_t>(*i);
    }
    return fallback;
}

// Accepts all three number forms. Integers beyond 2^53 may be rounded to the nearest double.
double JsonValue::asDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&m_v)) {
        return *d;
    }
    if (auto* i = std::get_if<int64_t>(&m_v)) {
        return static_cast<double>(*i);
    }
    if (auto* u = std::get_if<uint64_t>(&m_v)) {
        return static_cast<double>(*u);
    }
    return fallback;
}

const std::string& JsonValue::asString() const {
    auto* s = std::get_if<std::string>(&m_v);
    return s ? *s : kEmptyString;
}

std::string JsonValue::stringOr(std::string_view fallback) const {
    auto* s = std::get_if<std::string>(&m_v);
    return s ? *s : std::string(fallback);
}

const JsonValue::Array& JsonValue::items() const {
    auto* a = std::get_if<Array>(&m_v);
    return a ? *a : kEmptyArray;
}

const JsonValue::Object& JsonValue::members() const {
    auto* o = std::get_if<Object>(&m_v);
    return o ? *o : kEmptyObject;
}

size_t JsonValue::size() const {
    if (auto* a = std::get_if<Array>(&m_v)) {
        return a->size();
    }
    if (auto* o = std::get_if<Object>(&m_v)) {
        return o->size();
    }
    return 0;
}

// A linear walk that returns the first match. The pointer goes stale when members are later added
// to the object.
const JsonValue* JsonValue::get(std::string_view key) const {
    for (auto& [k, v] : members()) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

const JsonValue* JsonValue::at(size_t i) const {
    const Array& a = items();
    return i < a.size() ? &a[i] : nullptr;
}

// Any other kind of value is discarded and replaced by an empty array, so a push onto a null value
// starts a list.
JsonValue::Array& JsonValue::mutableItems() {
    if (!std::holds_alternative<Array>(m_v)) {
        m_v = Array{};
    }
    return std::get<Array>(m_v);
}

JsonValue::Object& JsonValue::mutableMembers() {
    if (!std::holds_alternative<Object>(m_v)) {
        m_v = Object{};
    }
    return std::get<Object>(m_v);
}

// The returned reference lets a caller fill a nested value in place, but a later append may move
// the members and leave it dangling.
JsonValue& JsonValue::set(std::string key, JsonValue v) {
    Object& o = mutableMembers();
    for (auto& m : o) {
        if (m.first == key) {
            m.second = std::move(v);
            return m.second;
        }
    }
    o.emplace_back(std::move(key), std::move(v));
    return o.back().second;
}

JsonValue& JsonValue::push(JsonValue v) {
    Array& a = mutableItems();
    a.push_back(std::move(v));
    return a.back();
}

namespace {

// Fills `out` from one parsed element, calling itself for children. On failure `err` is set and
// `out` may be half built, so the caller must drop it.
bool convert(simdjson::dom::element el, JsonValue& out, int depth, Error& err) {
    if (depth > kMaxDepth) {
        err = {ErrorKind::Range, "nesting too deep"};
        return false;
    }
    using simdjson::dom::element_type;
    switch (el.type()) {
    case element_type::NULL_VALUE:
        out = JsonValue();
        return true;
    case element_type::BOOL:
        out = JsonValue(bool(el.get_bool().value()));
        return true;
    case element_type::INT64:
        out = JsonValue(int64_t(el.get_int64().value()));
        return true;
    case element_type::UINT64:
        out = JsonValue(uint64_t(el.get_uint64().value()));
        return true;
    case element_type::DOUBLE:
        out = JsonValue(double(el.get_double().value()));
        return true;
    case element_type::STRING:
        out = JsonValue(std::string_view(el.get_string().value()));
        return true;
    case element_type::ARRAY: {
        out = JsonValue::array();
        auto& items = out.mutableItems();
        simdjson::dom::array arr;
        if (el.get_array().get(arr)) {
            err = {ErrorKind::Format, "bad array"};
            return false;
        }
        for (simdjson::dom::element child : arr) {
            // The slot is added first and filled in place, which saves moving a finished subtree.
            items.emplace_back();
            if (!convert(child, items.back(), depth + 1, err)) {
                return false;
            }
        }
        return true;
    }
    case element_type::OBJECT: {
        out = JsonValue::object();
        auto& members = out.mutableMembers();
        simdjson::dom::object obj;
        if (el.get_object().get(obj)) {
            err = {ErrorKind::Format, "bad object"};
            return false;
        }
        members.reserve(obj.size());
        constexpr size_t kIndexFrom = 32;
        // Both hold views of the keys in the parser's buffer, which outlives the conversion.
        std::vector<std::string_view> seen;
        std::unordered_map<std::string_view, size_t> index;
        for (auto field : obj) {
            JsonValue v;
            if (!convert(field.value, v, depth + 1, err)) {
                return false;
            }
            std::string_view key = field.key;
            // A repeated key keeps its first place and takes the later value. Large objects (table
            // documents hold thousands of rows) find repeats through an index, small ones by a walk.
            if (members.size() >= kIndexFrom && index.empty()) {
                // `seen` runs parallel to `members`, so its positions serve for both. With 32
                // distinct keys held, the next field builds the index from 0 to 31; if that field
                // repeats the third key, the lookup gives 2 and members[2] takes the new value.
                for (size_t i = 0; i < seen.size(); ++i) {
                    index.emplace(seen[i], i);
                }
            }
            if (!index.empty()) {
                if (auto it = index.find(key); it != index.end()) {
                    members[it->second].second = std::move(v);
                    continue;
                }
            } else {
                // For {"a":1,"b":2,"a":3} the third field finds the first member and overwrites
                // it, giving a 3, then b 2.
                auto same = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
                if (same != members.end()) {
                    same->second = std::move(v);
                    continue;
                }
            }
            members.emplace_back(std::string(key), std::move(v));
            // Reached for new keys only; a repeat has already continued the loop. That keeps
            // `seen` and the index in step with `members`.
            seen.push_back(key);
            if (!index.empty()) {
                index.emplace(key, members.size() - 1);
            }
        }
        return true;
    }
    }
    err = {ErrorKind::Format, "unknown element"};
    return false;
}

using Document = nlohmann::ordered_json;

// The writer's dump throws on invalid UTF-8 by default. Parsed text is already valid, but strings
// and keys set by code may not be, so both pass through here.
std::string validText(const std::string& s) {
    return text::isValidUtf8(s) ? s : text::sanitizeUtf8(s);
}

// The writer's tree. Objects are appended to as they come, so the order of the keys stays (and a
// key repeated by hand stays repeated) without a search per key.
Document toDocument(const JsonValue& v) {
    switch (v.type()) {
    case JsonValue::Type::Null:
        return nullptr;
    case JsonValue::Type::Bool:
        return v.asBool();
    case JsonValue::Type::Int:
        return v.asInt();
    case JsonValue::Type::UInt:
        return v.asUInt();
    case JsonValue::Type::Double: {
        // Written as the client has always written them: 3 rather than 3.0, so that they read
        // back as integers. Non-finite numbers come out as null.
        const double d = v.asDouble();
        // The bound keeps the cast within int64_t. 3.0 is written as 3, while 2.5 and 1e16 stay
        // doubles. NaN fails the first test and infinity the second, so both reach the dump as
        // doubles. Negative zero becomes 0.
        if (d == std::floor(d) && std::fabs(d) < 1e16) {
            return static_cast<int64_t>(d);
        }
        return d;
    }
    case JsonValue::Type::String:
        return validText(v.asString());
    case JsonValue::Type::Array: {
        Document out = Document::array();
        auto& items = out.get_ref<Document::array_t&>();
        items.reserve(v.size());
        for (const auto& item : v.items()) {
            items.push_back(toDocument(item));
        }
        return out;
    }
    case JsonValue::Type::Object: {
        Document out = Document::object();
        auto& members = out.get_ref<Document::object_t&>();
        members.reserve(v.size());
        for (const auto& [key, item] : v.members()) {
            // Names the underlying vector's emplace_back, because the ordered map's own insertion
            // looks through the existing keys first.
            members.Container::emplace_back(validText(key), toDocument(item));
        }
        return out;
    }
    }
    return nullptr;
}

} // namespace

kt::Expected<JsonValue> parseJson(std::string_view text) {
    text = engine::text::stripByteOrderMark(text);
    simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // spare room. The root element refers to memory the parser owns, so the parser must live until
    // convert has finished.
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (auto error = parser.parse(padded).get(root)) {
        return kt::fail(ErrorKind::Format, simdjson::error_message(error));
    }
    JsonValue v;
    Error err;
    if (!convert(root, v, 0, err)) {
        return kt::fail(std::move(err));
    }
    return v;
}

std::string toJsonText(const JsonValue& v) {
    return toDocument(v).dump();
}

namespace {

// Follows the parse just far enough to know which top-level member is being read.
struct LocatingSax : nlohmann::json_sax<nlohmann::json> {
    // Number of objects and arrays now open; at 1 the parse is directly inside the outermost one.
    size_t depth = 0;
    std::string topKey;
    size_t errorByte = 0;
    std::string message;
    bool errored = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        ++depth;
        return true;
    }
    bool key(string_t& k) override {
        // Keys of nested objects are ignored, so an error deep inside "rows" still reports "rows".
        // With an array outermost, keys start at depth 2 and the name stays empty.
        if (depth == 1) {
            topKey = k;
        }
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        errored = true;
        errorByte = position;
        message = ex.what();
        // The library's own prefix and position say nothing a person needs here.
        if (size_t colon = message.find(": "); colon != std::string::npos) {
            message = message.substr(colon + 2);
        }
        return false;
    }
};

} // namespace

std::optional<JsonSyntaxError> locateJsonSyntaxError(std::string_view text) {
    text = engine::text::stripByteOrderMark(text);
    LocatingSax sax;
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, false);
    if (!sax.errored) {
        return std::nullopt;
    }
    JsonSyntaxError e;
    // The library counts the byte it stopped at from 1.
    const size_t stop = std::min(sax.errorByte > 0 ? sax.errorByte - 1 : 0, text.size());
    for (size_t i = 0; i < stop; ++i) {
        if (text[i] == '\n') {
            ++e.line;
            e.column = 1;
        } else {
            ++e.column;
        }
    }
    e.topKey = std::move(sax.topKey);
    e.message = std::move(sax.message);
    return e;
}

} // namespace kt::engine
