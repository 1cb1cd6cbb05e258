#include "engine/Json.h"

#include <gtest/gtest.h>

using kt::engine::JsonValue;
using kt::engine::parseJson;
using kt::engine::toJsonText;

TEST(Json, KeepsKeyOrderAndRepeatedKeysKeepFirstPlaceLastValue) {
    auto r = parseJson("\xEF\xBB\xBF{\"b\":1,\"a\":[true,null,2.5],\"b\":\"x\",\"big\":18446744073709551615}");
    ASSERT_TRUE(r) << r.error;
    const JsonValue& v = *r.value;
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
        EXPECT_FALSE(r.error.empty());
    }
    std::string deep(300, '[');
    deep += std::string(300, ']');
    EXPECT_FALSE(parseJson(deep));
}

TEST(Json, TypedReadsFallBack) {
    JsonValue o = JsonValue::object();
    o.set("n", 5);
    o.set("s", "t\n\"q\"");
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
    doc += "\"k5\":\"late\",\"k99\":-1,\"new\":1}";
    auto r = parseJson(doc);
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.value->members().size(), 101u);
    EXPECT_EQ(r.value->members()[5].first, "k5");
    EXPECT_EQ(r.value->get("k5")->asString(), "late");
    EXPECT_EQ(r.value->get("k99")->asInt(), -1);
    EXPECT_EQ(r.value->members().back().first, "new");
}
