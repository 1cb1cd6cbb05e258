/*
 * Checks the conversions between list cells and C++ lists, first from and to bracket text, then
 * from nodes of a parsed JSON document. Conversions that can fail give a result that is tested
 * before it is read and carries an error kind. The cases fix how lenient reading is and how an
 * empty list differs from a missing one.
 */
#include "tables/ListFieldHelper.h"

#include <gtest/gtest.h>

namespace Proto {
namespace {

using kt::ErrorKind;

TEST(ListFieldHelper, BracketTextRoundTrips) {
    // Spaces around numbers and the empty piece between two commas are dropped, not read as 0.
    auto ints = ListFieldHelper::ToIntList("[ 1 , -2 ,, 3]");
    ASSERT_TRUE(ints);
    EXPECT_EQ(*ints, (std::vector<int32_t>{1, -2, 3}));
    // Brackets are optional when reading but always written.
    ints = ListFieldHelper::ToIntList("1,2");
    ASSERT_TRUE(ints);
    EXPECT_EQ(ListFieldHelper::FromIntList(*ints), "[1,2]");
    ints = ListFieldHelper::ToIntList("");
    ASSERT_TRUE(ints);
    EXPECT_TRUE(ints->empty());
    ints = ListFieldHelper::ToIntList("[1,x]");
    EXPECT_FALSE(ints);
    EXPECT_EQ(ints.error().kind, ErrorKind::Format);
    // One above the largest int32_t: a number that does not fit is a Range error, while "x" is a
    // Format error.
    ints = ListFieldHelper::ToIntList("[2147483648]");
    EXPECT_FALSE(ints);
    EXPECT_EQ(ints.error().kind, ErrorKind::Range);

    auto text = ListFieldHelper::FromIntListList({});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[]");
    auto lists = ListFieldHelper::ToIntListList("[]");
    ASSERT_TRUE(lists);
    EXPECT_TRUE(lists->empty());
    // One empty inner list must stay distinct from no lists at all: "[[]]" against "[]".
    text = ListFieldHelper::FromIntListList({IntegerList()});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[[]]");
    lists = ListFieldHelper::ToIntListList("[[]]");
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->size(), 1u);
    EXPECT_TRUE((*lists)[0]->list.empty());
    lists = ListFieldHelper::ToIntListList("[[1,2],[3]]");
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->size(), 2u);
    EXPECT_EQ((*lists)[0]->list, (std::vector<int32_t>{1, 2}));
    text = ListFieldHelper::FromIntListList(*lists);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[[1,2],[3]]");
    // An entry without a list has no text form, so the whole conversion fails instead of skipping
    // it.
    lists->emplace_back(std::nullopt);
    text = ListFieldHelper::FromIntListList(*lists);
    EXPECT_FALSE(text);
    EXPECT_EQ(text.error().kind, ErrorKind::Unavailable);

    EXPECT_EQ(ListFieldHelper::FromFloatList({1.5f, 0.1f, 1e10f}), "[1.5,0.1,1E+10]");
    // Unlike numbers, strings keep their spaces: the second item is " b".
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
    auto ints = JsonFieldHelper::ToIntList(d.get("ints"));
    ASSERT_TRUE(ints);
    EXPECT_EQ(*ints, (std::vector<int32_t>{1, 2}));
    ints = JsonFieldHelper::ToIntList(d.get("one"));
    ASSERT_TRUE(ints);
    EXPECT_EQ(*ints, std::vector<int32_t>{3});
    EXPECT_FALSE(JsonFieldHelper::ToIntList(d.get("s"))); // a string cannot be walked
    auto strs = JsonFieldHelper::ToStringList(d.get("s"));
    ASSERT_TRUE(strs);
    EXPECT_EQ(*strs, std::vector<std::string>{"a"});
    auto ll = JsonFieldHelper::ToIntListList(d.get("ll"));
    ASSERT_TRUE(ll);
    ASSERT_EQ(ll->size(), 2u);
    EXPECT_FALSE((*ll)[1]);
    // Null gives an entry without a list, but the lone "b" becomes a one-item list, unlike the
    // lone 2 in `ll`.
    auto sl = JsonFieldHelper::ToStringListList(d.get("sl"));
    ASSERT_TRUE(sl);
    ASSERT_EQ(sl->size(), 3u);
    EXPECT_FALSE((*sl)[1]);
    EXPECT_EQ((*sl)[2]->list, std::vector<std::string>{"b"});
}

} // namespace
} // namespace Proto
