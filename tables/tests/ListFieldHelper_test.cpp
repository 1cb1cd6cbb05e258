#include "tables/ListFieldHelper.h"

#include <gtest/gtest.h>

namespace Proto {
namespace {

using kt::JsonError;

TEST(ListFieldHelper, BracketTextRoundTrips) {
    JsonError err;
    std::vector<int32_t> ints;
    ASSERT_TRUE(ListFieldHelper::ToIntList("[ 1 , -2 ,, 3]", ints, err));
    EXPECT_EQ(ints, (std::vector<int32_t>{1, -2, 3}));
    ASSERT_TRUE(ListFieldHelper::ToIntList("1,2", ints, err));
    EXPECT_EQ(ListFieldHelper::FromIntList(ints), "[1,2]");
    ASSERT_TRUE(ListFieldHelper::ToIntList("", ints, err));
    EXPECT_TRUE(ints.empty());
    EXPECT_FALSE(ListFieldHelper::ToIntList("[1,x]", ints, err));
    EXPECT_EQ(err.kind, kt::JsonErrorKind::Format);
    EXPECT_FALSE(ListFieldHelper::ToIntList("[2147483648]", ints, err));
    EXPECT_EQ(err.kind, kt::JsonErrorKind::Overflow);

    ListFieldHelper::IntListList lists;
    std::string text;
    ASSERT_TRUE(ListFieldHelper::FromIntListList({}, text, err));
    EXPECT_EQ(text, "[]");
    ASSERT_TRUE(ListFieldHelper::ToIntListList("[]", lists, err));
    EXPECT_TRUE(lists.empty());
    ASSERT_TRUE(ListFieldHelper::FromIntListList({IntegerList()}, text, err));
    EXPECT_EQ(text, "[[]]");
    ASSERT_TRUE(ListFieldHelper::ToIntListList("[[]]", lists, err));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0]->list.empty());
    ASSERT_TRUE(ListFieldHelper::ToIntListList("[[1,2],[3]]", lists, err));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->list, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(ListFieldHelper::FromIntListList(lists, text, err));
    EXPECT_EQ(text, "[[1,2],[3]]");
    lists.emplace_back(std::nullopt);
    EXPECT_FALSE(ListFieldHelper::FromIntListList(lists, text, err));
    EXPECT_EQ(err.kind, kt::JsonErrorKind::NullObject);

    EXPECT_EQ(ListFieldHelper::FromFloatList({1.5f, 0.1f, 1e10f}), "[1.5,0.1,1E+10]");
    EXPECT_EQ(ListFieldHelper::ToStringList("[a, b]"), (std::vector<std::string>{"a", " b"}));
    auto sll = ListFieldHelper::ToStringListList("[[a],[b,c]]");
    ASSERT_EQ(sll.size(), 2u);
    EXPECT_EQ(sll[1]->list, (std::vector<std::string>{"b", "c"}));
}

TEST(JsonFieldHelper, NodesOfTheDocumentTree) {
    auto doc =
        kt::engine::parseJson(R"({"p":{"x":2},"ints":[1,"2"],"one":3,"s":"a","ll":[[1],2],"sl":[["a"],null,"b"]})");
    ASSERT_TRUE(doc);
    const auto& d = *doc;
    auto v = JsonFieldHelper::ToVector2(d.get("p"));
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.y, 0.0f);
    JsonError err;
    std::vector<int32_t> ints;
    ASSERT_TRUE(JsonFieldHelper::ToIntList(d.get("ints"), ints, err));
    EXPECT_EQ(ints, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(JsonFieldHelper::ToIntList(d.get("one"), ints, err));
    EXPECT_EQ(ints, std::vector<int32_t>{3});
    EXPECT_FALSE(JsonFieldHelper::ToIntList(d.get("s"), ints, err)); // a string cannot be walked
    std::vector<std::string> strs;
    ASSERT_TRUE(JsonFieldHelper::ToStringList(d.get("s"), strs, err));
    EXPECT_EQ(strs, std::vector<std::string>{"a"});
    JsonFieldHelper::IntListList ll;
    ASSERT_TRUE(JsonFieldHelper::ToIntListList(d.get("ll"), ll, err));
    ASSERT_EQ(ll.size(), 2u);
    EXPECT_FALSE(ll[1]);
    JsonFieldHelper::StrListList sl;
    ASSERT_TRUE(JsonFieldHelper::ToStringListList(d.get("sl"), sl, err));
    ASSERT_EQ(sl.size(), 3u);
    EXPECT_FALSE(sl[1]);
    EXPECT_EQ(sl[2]->list, std::vector<std::string>{"b"});
}

} // namespace
} // namespace Proto
