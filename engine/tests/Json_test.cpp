/*
 * Fixes the behaviour of the JSON tree, its parser, its writer and the locator of syntax errors.
 * Text goes through parseJson into a JsonValue, is read with get, at and the typed reads, and goes
 * back out through toJsonText. Key order, number forms and escapes are compared as exact text, so
 * a change in the writer's output shows up here. Failures are told apart by kind: Format for bad
 * text, Range for nesting that is too deep.
 */
#include "engine/Json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using kt::engine::JsonValue;
using kt::engine::parseJson;
using kt::engine::toJsonText;

TEST(Json, KeepsKeyOrderAndRepeatedKeysKeepFirstPlaceLastValue) {
    // The text opens with a UTF-8 byte order mark, which the parser must skip. Four pairs become
    // three members, because the second "b" replaces the value of the first and keeps its place.
    // The number under "big" is 2^64 - 1, too large for a signed 64-bit integer, hence the UInt
    // type.
    auto r = parseJson("\xEF\xBB\xBF{\"b\":1,\"a\":[true,null,2.5],\"b\":\"x\",\"big\":18446744073709551615}");
    ASSERT_TRUE(r) << r.error().message;
    const JsonValue& v = *r;
    ASSERT_EQ(v.members().size(), 3u);
    EXPECT_EQ(v.members()[0].first, "b");
    EXPECT_EQ(v.get("b")->asString(), "x");
    EXPECT_EQ(v.get("a")->at(2)->asDouble(), 2.5);
    EXPECT_EQ(v.get("big")->type(), JsonValue::Type::UInt);
    EXPECT_EQ(toJsonText(v), "{\"b\":\"x\",\"a\":[true,null,2.5],\"big\":18446744073709551615}");
}

TEST(Json, BadInputFailsWithAMessage) {
    for (const char* bad : {"{", "{\"a\":}", "[1,]", "\"\xff\"", ""}) {
        auto r = parseJson(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_EQ(r.error().kind, kt::ErrorKind::Format) << bad;
        EXPECT_FALSE(r.error().message.empty());
    }
    // 300 arrays inside one another are well-formed JSON, so it is the depth limit that refuses
    // them, with kind Range instead of Format.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    auto r = parseJson(deep);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, kt::ErrorKind::Range);
    EXPECT_EQ(r.error().message, "nesting too deep");
}

TEST(Json, TypedReadsFallBack) {
    JsonValue o = JsonValue::object();
    o.set("n", 5);
    o.set("s", "t\n\"q\"");
    // A read of the wrong type converts nothing: asString on a number gives an empty string and
    // asInt on a string gives the fallback. A missing key gives a null pointer, so get() needs a
    // check before it is dereferenced.
    EXPECT_EQ(o.get("n")->asString(), "");
    EXPECT_EQ(o.get("s")->asInt(7), 7);
    EXPECT_EQ(o.get("missing"), nullptr);
    EXPECT_EQ(toJsonText(o), "{\"n\":5,\"s\":\"t\\n\\\"q\\\"\"}");
}

TEST(Json, RepeatedKeysInALargeObject) {
    std::string doc = "{";
    for (int i = 0; i < 100; ++i) {
        doc += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    // k5 and k99 are repeats and "new" is not, so 100 keys become 101 members. The repeats keep
    // their old places, which leaves "new" last.
    doc += "\"k5\":\"late\",\"k99\":-1,\"new\":1}";
    auto r = parseJson(doc);
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_EQ(r->members().size(), 101u);
    EXPECT_EQ(r->members()[5].first, "k5");
    EXPECT_EQ(r->get("k5")->asString(), "late");
    EXPECT_EQ(r->get("k99")->asInt(), -1);
    EXPECT_EQ(r->members().back().first, "new");
}

TEST(Json, WrittenCompactlyAsTheClientAlwaysWroteIt) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    // Whole doubles are written as plain digits up to 1e15 here and 1e16 takes an exponent;
    // infinity and NaN have no JSON number and become null. In the bad UTF-8 case, 0xC3 starts a
    // two-byte sequence but 0x28 cannot continue it, so 0xC3 is replaced alone and 0x28 survives
    // as "(".
    const Case cases[] = {
        {JsonValue(3.0), "3"}, // a whole double reads back as an integer
        {JsonValue(1e15), "1000000000000000"},
        {JsonValue(1e16), "1e+16"},
        {JsonValue(2.5), "2.5"},
        {JsonValue(0.1), "0.1"},
        {JsonValue(-1.5e-7), "-1.5e-07"},
        {JsonValue(std::numeric_limits<double>::infinity()), "null"},
        {JsonValue(std::nan("")), "null"},
        {JsonValue(int64_t{INT64_MIN}), "-9223372036854775808"},
        {JsonValue(uint64_t{UINT64_MAX}), "18446744073709551615"},
        {JsonValue(false), "false"},
        {JsonValue(), "null"},
        {JsonValue("tab\t nul\x01 \x1f slash/ \u00e9"), "\"tab\\t nul\\u0001 \\u001f slash/ \u00e9\""},
        // A bad UTF-8 byte has no JSON form: it is written as U+FFFD, one per byte.
        {JsonValue("a\xC3\x28\xFF"), "\"a\xEF\xBF\xBD(\xEF\xBF\xBD\""},
        {JsonValue::array(), "[]"},
        {JsonValue::object(), "{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toJsonText(c.value), c.text);
    }
    // Keys stay in their order, even a key repeated by hand.
    JsonValue o = JsonValue::object();
    o.set("z", 1);
    // set() and push() return the value just stored, so the chain goes inward: the array under
    // "a", then the object in it, then "k" in that object.
    o.set("a", JsonValue::array()).push(JsonValue::object()).set("k", "v");
    // Appending to the member list goes past set(), which would have replaced the first "z".
    o.mutableMembers().emplace_back("z", 2);
    EXPECT_EQ(toJsonText(o), R"({"z":1,"a":[{"k":"v"}],"z":2})");
    // What is written reads back as the same tree.
    auto tree = parseJson(R"({"b":[1,-2,3.25,"\u00e9\n\"",{"c":null}],"a":true,"u":18446744073709551615})");
    ASSERT_TRUE(tree);
    auto back = parseJson(toJsonText(*tree));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *tree);
}

TEST(Json, ASyntaxErrorIsLocatedByLineColumnAndTopLevelMember) {
    using kt::engine::locateJsonSyntaxError;
    EXPECT_FALSE(locateJsonSyntaxError("\xEF\xBB\xBF{\"a\": [1, 2]}"));
    struct Case {
        const char* text;
        size_t line, column;
        const char* topKey;
    };
    const Case cases[] = {
        {"{\n \"1\": {\"a\": 1},\n \"2\": {\"a\": }\n}", 3, 13, "2"},
        {"{\"1\": {\"a\": 1}", 1, 15, "1"},
        {"[1, 2,", 1, 7, ""},
        {"", 1, 1, ""},
        {"{\"k\": \"\xff\"}", 1, 8, "k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto e = locateJsonSyntaxError(c.text);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->line, c.line);
        EXPECT_EQ(e->column, c.column);
        EXPECT_EQ(e->topKey, c.topKey);
        EXPECT_FALSE(e->message.empty());
        EXPECT_EQ(e->message.find("json.exception"), std::string::npos);
    }
}
