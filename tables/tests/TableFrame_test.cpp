/*
 * Exercises the lazy JSON tables through a table of test rows: parsing, id look-up, row edits,
 * language overlays, Arabic shaping and the log lines written on failure. Most tests build a text
 * with the row and doc helpers, hand it to a fresh table and let the fixture hold that table under
 * its name. Loading only stores the text; the first call of Instance() finds the held table and
 * parses it, so tests call Instance() before they look at rows. Instance() and the log are shared
 * state, which is why several tests reset the instance between cases and search only the part of
 * the log written since a remembered length.
 */
#include "core/lang/ArabicSupport.h"
#include "tables/TableFrame.h"
#include "tables/language.h"
#include "tables/tests/TableTestSupport.h"
#include "tables/tests/TestProto.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Proto {

namespace {

// A row with every column; `extra` is spliced into the object as given.
std::string row(const std::string& id, const std::string& name, int level, const std::string& extra = "") {
    // `extra` lands right after the floats array, so it must start with its own comma, as in
    // `,"level":4`. It may name a column the row already has: the last member of a column wins,
    // which is how the tests replace a default value. Name and id go in unescaped and have to be
    // valid inside a JSON string.
    return fmt::format(R"("{}":{{"name":"{}","des":"d{}","level":{},"hp":1,"scale":1.5,"list":[1],"rewards":[[1,2]],)"
                       R"("tags":"a","floats":[0.5]{}}})",
                       id, name, id, level, extra);
}
// Unlike a map, the joined text keeps repeated ids and their order, which the tests on duplicates
// rely on.
std::string doc(std::initializer_list<std::string> rows) {
    std::string s = "{";
    for (const auto& r : rows) {
        // The text starts as a lone brace, so a size above 1 means a row has been written already
        // and a comma is due.
        s += (s.size() > 1 ? "," : "") + r;
    }
    return s + "}";
}

class TableFrameTest : public testing::TableTest {
protected:
    // Makes a new table for every call, so parse counts and failure flags start afresh. Nothing is
    // parsed here: the returned reference has no rows until Instance() or another loading call is
    // made. An empty overlay means that no overlay is loaded, so an empty overlay text cannot be
    // tested through this helper.
    test_proto& feedTest(std::string json, std::string overlay = {}) {
        auto t = std::make_unique<test_proto>();
        // The pointer is taken before the move below, after which `t` can no longer be used to
        // reach the table.
        test_proto* raw = t.get();
        t->LoadFromJson(std::move(json));
        if (!overlay.empty()) {
            t->LoadLanDataFromJson(std::move(overlay));
        }
        hold("test_proto", std::move(t));
        return *raw;
    }
};

TEST_F(TableFrameTest, RowsKeepFileOrderAndExactIds) {
    // Five members give four rows: "3" comes twice and is merged, while "01" and "1" are different
    // ids because ids are compared as texts, not as numbers.
    feedTest(doc({row("3", "c", 3), row("1", "a", 1), row("2", "b", 2), row("3", "c2", 33), row("01", "z", 9)}));
    auto& t = test_proto::Instance();
    ASSERT_EQ(t.Count(), 4);
    std::vector<std::string> order;
    t.ListItem([&](const test_protoItem& r) { order.push_back(r.id); });
    EXPECT_EQ(order, (std::vector<std::string>{"3", "1", "2", "01"}));
    // A repeated id: the first place, the last values.
    EXPECT_EQ(t.First()->id, "3");
    EXPECT_EQ(t.First()->level, 33);
    EXPECT_EQ(t.Last()->id, "01");
    EXPECT_EQ(t.Find("01")->level, 9);
    EXPECT_EQ(t.Find("1")->level, 1);
    EXPECT_EQ(t.Find(2)->name, "b");
    EXPECT_EQ(t.Find("4"), nullptr);
    EXPECT_EQ(t.Find(""), nullptr);
    std::vector<std::string> walked;
    t.ToDictionary();
    for (const auto& r : t.table()) {
        walked.push_back(r.id);
    }
    EXPECT_EQ(walked, order);
    EXPECT_EQ(&test_proto::Instance(), &t);
    // The second Instance() call, the dictionary and the walks above all used the rows of the
    // first parse.
    EXPECT_EQ(t.parseCount(), 1u);
    EXPECT_TRUE(t.jsonData().empty()); // the text is dropped once parsed
}

TEST_F(TableFrameTest, EveryColumnTypeIsRead) {
    // The row key is the escaped form of "1", so finding it shows that keys are unescaped. The hp
    // value is one above the int32 maximum and needs the 64-bit column, level and scale are
    // numbers written as texts, and the nested value of a member that is no column is skipped.
    std::string text = R"({"\u0031":{"name":7,"des":"x","level":"12","hp":2147483648,"scale":"2.5","list":5,)"
                       R"("rewards":[[1,2],3,[4]],"tags":[1,"b"],"floats":2.5,"unused":{"deep":[1]}}})";
    feedTest(text);
    const auto* r = test_proto::Instance().Find("1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, "7");
    EXPECT_EQ(r->level, 12);
    EXPECT_EQ(r->hp, 2147483648);
    EXPECT_EQ(r->scale, 2.5f);
    EXPECT_EQ(r->list, std::vector<int32_t>{5});
    ASSERT_EQ(r->rewards.size(), 3u);
    EXPECT_EQ(r->rewards[0]->list, (std::vector<int32_t>{1, 2}));
    // An entry that is no array keeps its place as an absent one, so the entry after it stays at
    // index 2.
    EXPECT_FALSE(r->rewards[1].has_value());
    EXPECT_EQ(r->rewards[2]->at(0), 4);
    EXPECT_EQ(r->rewards[2]->at(5), 0); // a short list reads as 0, logged
    EXPECT_EQ(r->tags, (std::vector<std::string>{"1", "b"}));
    EXPECT_EQ(r->floats, std::vector<float>{2.5f});
}

// A flat list column takes any lone value as a one-element list of that value converted as its
// items are; a lone value its items could not be is a malformed cell, as such an item in an array
// is. A list-of-lists column takes anything but an array as no entries, and its row is kept.
TEST_F(TableFrameTest, AFlatListTakesALoneValueAsItsOneElementAListOfListsAsNoEntries) {
    using Lists = std::vector<std::vector<int32_t>>;
    // `cells` is spliced into a row that already has all columns and overrides the one it names.
    // The other fields are the expected values of all four list columns, so a case also shows that
    // the columns it doesn't name keep the row's defaults.
    struct Case {
        const char* cells;
        std::vector<int32_t> list;
        std::vector<float> floats;
        std::vector<std::string> tags;
        Lists rewards;
    };
    const Lists pair = {{1, 2}};
    const Case cases[] = {
        {R"(,"list":8)", {8}, {0.5f}, {"a"}, pair},
        {R"(,"list":3.0)", {3}, {0.5f}, {"a"}, pair},
        {R"(,"list":"5")", {5}, {0.5f}, {"a"}, pair},
        {R"(,"list":-2147483648)", {INT32_MIN}, {0.5f}, {"a"}, pair},
        {R"(,"list":null)", {}, {0.5f}, {"a"}, pair},
        {R"(,"floats":2)", {1}, {2.0f}, {"a"}, pair},
        {R"(,"floats":"2.5")", {1}, {2.5f}, {"a"}, pair},
        {R"(,"floats":1e2)", {1}, {100.0f}, {"a"}, pair},
        {R"(,"floats":-0.25)", {1}, {-0.25f}, {"a"}, pair},
        {R"(,"tags":5)", {1}, {0.5f}, {"5"}, pair},
        {R"(,"tags":true)", {1}, {0.5f}, {"True"}, pair},
        {R"(,"tags":"x")", {1}, {0.5f}, {"x"}, pair},
        {R"(,"rewards":9)", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":"6")", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":4.0)", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":2.5)", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":"x")", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":true)", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":{})", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":{"a":[[1]]})", {1}, {0.5f}, {"a"}, {}},
        {R"(,"rewards":null)", {1}, {0.5f}, {"a"}, {}},
        {R"(,"list":7,"floats":3,"tags":false,"rewards":2)", {7}, {3.0f}, {"False"}, {}},
    };
    for (const auto& c : cases) {
        // The second row is untouched by the case. With it, the count of 2 below shows that an odd
        // cell costs neither its own row nor its neighbour.
        feedTest(doc({row("3", "a", 1, c.cells), row("4", "b", 2)}));
        const auto* r = test_proto::Instance().Find("3");
        ASSERT_NE(r, nullptr) << c.cells << "\n" << logText();
        EXPECT_EQ(r->list, c.list) << c.cells;
        EXPECT_EQ(r->floats, c.floats) << c.cells;
        EXPECT_EQ(r->tags, c.tags) << c.cells;
        Lists rewards;
        for (const auto& e : r->rewards) {
            // An absent entry has no list to copy, so this has to stop the test before the
            // dereference below.
            ASSERT_TRUE(e.has_value()) << c.cells;
            rewards.emplace_back(e->list.begin(), e->list.end());
        }
        EXPECT_EQ(rewards, c.rewards) << c.cells;
        EXPECT_EQ(test_proto::Instance().Count(), 2) << c.cells;
        test_proto::Instance().resetInstance();
    }
    // Values no item of the column could be.
    const char* refused[] = {R"(,"list":2.5)",   R"(,"list":true)", R"(,"list":"x")", R"(,"list":{})",
                             R"(,"floats":"x")", R"(,"floats":{})", R"(,"tags":{})",  R"(,"list":2147483648)"};
    // The limits differ by column: 3.0 is taken as the integer 3 above but 2.5 has a fraction, and
    // 2147483648 is one more than an int32 holds. A text column converts numbers and booleans, so
    // only the object is refused there.
    for (const char* cells : refused) {
        const size_t before = logText().size();
        feedTest(doc({row("3", "a", 1, cells)}));
        EXPECT_EQ(test_proto::Instance().Find("3"), nullptr) << cells;
        // Cuts the column name out of the cell text: in `,"list":2.5` the name starts at index 2
        // and its closing quote is at 6, so four characters are taken.
        const std::string column = std::string(cells).substr(2, std::string(cells).find('"', 2) - 2);
        EXPECT_NE(logText().find("column '" + column + "'", before), std::string::npos)
            << cells << ": " << logText().substr(before);
        test_proto::Instance().resetInstance();
    }
}

// Members in column order are read from the parser's first stage; any other order, extra members
// and values that are texts for numbers take the general way. Both give the same rows.
TEST_F(TableFrameTest, RowsReadTheSameWhateverTheMemberOrderAndForm) {
    const std::string ordered = R"("1":{"name":"n","des":"d","level":3,"hp":-4,"scale":1.25,"list":[1,2],)"
                                R"("rewards":[[1,2],7,[],{"x":1}],"tags":["a","b"],"floats":[0.5,2]})";
    const std::string shuffled = R"("2":{"floats":[0.5,2],"zz":{"a":[1,"b"]},"tags":["a","b"],)"
                                 R"("rewards":[[1,2],7,[],{"x":1}],"list":[1,2],"scale":1.25,"hp":-4,"level":3,)"
                                 R"("des":"d","name":"n"})";
    // The bare "7" among the rewards is a text in place of an inner list, so it is an absent entry
    // just as the number 7 is in the other rows; only the "1" inside an inner list is converted.
    const std::string texts = R"("3":{"name":"n","des":"d","level":"3","hp":"-4","scale":"1.25","list":["1",2],)"
                              R"("rewards":[["1",2],"7",[],{"x":1}],"tags":["a","b"],"floats":["0.5",2]})";
    // Starts exactly as the ordered row does and departs from it only at the last member, so the
    // reading has to cope with an extra member after all columns have been seen.
    const std::string alone = R"("4":{"name":"n","des":"d","level":3,"hp":-4,"scale":1.25,"list":[1,2],)"
                              R"("rewards":[[1,2],7,[],{"x":1}],"tags":["a","b"],"floats":[0.5,2],"more":null})";
    feedTest(doc({ordered, shuffled, texts, alone}));
    auto& t = test_proto::Instance();
    ASSERT_EQ(t.Count(), 4);
    const test_protoItem& a = *t.Find("1");
    EXPECT_STREQ(a.name.c_str(), "n");
    EXPECT_EQ(a.hp, -4);
    EXPECT_EQ(a.list, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(a.rewards.size(), 4u);
    // An empty inner array is a present entry with no items, which is not the same as the absent
    // entry that the object in the next place gives.
    EXPECT_TRUE(a.rewards[2].has_value() && a.rewards[2]->list.empty());
    EXPECT_FALSE(a.rewards[3].has_value());
    // Row "1" was checked against literal values above, so comparing the other three with it is
    // enough to check them too.
    for (const char* id : {"2", "3", "4"}) {
        const test_protoItem& b = *t.Find(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.des, a.des);
        EXPECT_EQ(b.level, a.level);
        EXPECT_EQ(b.hp, a.hp);
        EXPECT_EQ(b.scale, a.scale);
        EXPECT_EQ(b.list, a.list);
        EXPECT_EQ(b.rewards, a.rewards);
        EXPECT_EQ(b.tags, a.tags);
        EXPECT_EQ(b.floats, a.floats);
    }
}

// The id index holds every row of a large table, short and long ids alike, through repeats,
// removals and additions.
TEST_F(TableFrameTest, EveryIdOfALargeTableIsFound) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 3000; ++i) {
        rows.push_back(row(std::to_string(i), "r", i));
    }
    for (int i = 1; i <= 200; ++i) {
        rows.push_back(row(fmt::format("a_long_row_identifier_{}", i), "long", i));
    }
    // Repeats an id already written, so 3000 + 200 + 1 members make 3200 rows and the values of
    // this last one must win.
    rows.push_back(row("a_long_row_identifier_7", "again", 77));
    std::string text = "{";
    for (const auto& r : rows) {
        text += (text.size() > 1 ? "," : "") + r;
    }
    auto& t = feedTest(text + "}");
    // Called for its effect: it parses the text, which the reference from feedTest has not done
    // yet.
    test_proto::Instance();
    ASSERT_EQ(t.Count(), 3200);
    EXPECT_EQ(t.MaxItemKey(), 3000);
    for (int i = 1; i <= 3000; ++i) {
        ASSERT_NE(t.Find(i), nullptr) << i;
        ASSERT_EQ(t.Find(i)->level, i);
    }
    EXPECT_EQ(t.Find("a_long_row_identifier_7")->level, 77);
    EXPECT_EQ(t.Find("a_long_row_identifier_7")->name, "again");
    EXPECT_EQ(t.Find("a_long_row_identifier_201"), nullptr);
    // The common start of all the long ids is not an id itself, so a look-up that compared only a
    // prefix would fail here.
    EXPECT_EQ(t.Find("a_long_row_identifier_"), nullptr);
    EXPECT_EQ(t.Find(3001), nullptr);

    // Removes every third row, 1000 in all and 3000 among them. The surviving ids must still be
    // found although their neighbours in the index are gone.
    for (int i = 3; i <= 3000; i += 3) {
        t.Del(std::to_string(i));
    }
    t.Del("a_long_row_identifier_9");
    EXPECT_EQ(t.Count(), 3200 - 1000 - 1);
    for (int i = 1; i <= 3000; ++i) {
        ASSERT_EQ(t.Find(i) == nullptr, i % 3 == 0) << i;
    }
    EXPECT_EQ(t.Find("a_long_row_identifier_9"), nullptr);
    EXPECT_NE(t.Find("a_long_row_identifier_10"), nullptr);
    for (int k = 0; k < 50; ++k) {
        test_protoItem* added = t.AddNew();
        // The formatted text is a temporary, so it is handed to the table's keepText before the
        // row's field takes it.
        added->name = t.keepText(fmt::format("added {}", k));
    }
    // Keys go on from 3000 even though that row was deleted, so the fifty new rows are 3001 to
    // 3050 and the last one, with k at 49, is 3050.
    EXPECT_EQ(t.Find(3050)->name, "added 49");
    EXPECT_EQ(t.Find(2)->level, 2);
    EXPECT_EQ(t.Count(), 3200 - 1000 - 1 + 50);
}

TEST_F(TableFrameTest, RepeatedColumnsBomAndExtraMembers) {
    // The first of two members of one column is never converted, so its bad value does not fail.
    std::string text = "\xEF\xBB\xBF" + doc({row("1", "a", 1, R"(,"level":"bad","level":4,"other":null)")});
    // With the helper's own value the row has three level members, 1, "bad" and 4, of which only
    // the last counts. The text also starts with a UTF-8 byte order mark, which must be skipped.
    feedTest(text);
    auto& t = test_proto::Instance();
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Find("1")->level, 4);
    EXPECT_FALSE(t.parseFailed());
}

TEST_F(TableFrameTest, AnEmptyDocumentHasNoRows) {
    // An object without members is a valid table with no rows, while an empty text is a failed
    // parse.
    feedTest("{}");
    auto& t = test_proto::Instance();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.First(), nullptr);
    EXPECT_EQ(t.Last(), nullptr);
    EXPECT_EQ(t.Find("1"), nullptr);
    EXPECT_FALSE(t.parseFailed());
}

TEST_F(TableFrameTest, ABadTextIsLoggedOnceAndAnswersNoRows) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // One bad row or cell refuses the whole table, so even the good row "1" that comes first in
    // some cases is not kept. A missing column is an error, though an extra one is not.
    const Case cases[] = {
        {"", "the text is empty"},
        {"{\"1\":", "GameData/test_proto.bytes"},
        {"[1,2]", "the top level is not an object"},
        {"null", "the top level is not an object"},
        {doc({row("1", "a", 1), R"("2":null)"}), "row '2' is not an object"},
        {doc({R"("5":{"name":"x"})"}), "row '5' has no column 'des'"},
        {doc({row("7", "a", 1, R"(,"level":1.5)")}), "row '7' column 'level': '1.5' is not an integer"},
        {doc({row("8", "a", 1, R"(,"list":[1,null])")}), "element 1: null value"},
        {doc({row("9", "\xC3\x28", 1)}), "UTF-8"},
    };
    for (const auto& c : cases) {
        const size_t before = logText().size();
        auto& fed = feedTest(c.text);
        auto& t = test_proto::Instance();
        EXPECT_EQ(&t, &fed);
        EXPECT_EQ(t.Count(), 0) << c.reason;
        EXPECT_TRUE(t.parseFailed()) << c.reason;
        // The failure has to be remembered: without that, each of these calls would parse the text
        // again and log the same line once more.
        test_proto::Instance();
        test_proto::Instance().Find("1");
        EXPECT_EQ(t.parseCount(), 1u) << "parsed again: " << c.reason;
        std::string log = logText().substr(before);
        EXPECT_EQ(count(log, "Table test_proto: GameData/test_proto.bytes cannot be read"), 1u) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        test_proto::Instance().resetInstance();
    }
    // A new text is parsed again.
    auto& fresh = feedTest(doc({row("1", "a", 1)}));
    EXPECT_EQ(test_proto::Instance().Count(), 1);
    EXPECT_EQ(fresh.parseCount(), 1u);
}

TEST_F(TableFrameTest, RowsHandedOutStayValidAcrossANewText) {
    auto& t = feedTest(doc({row("1", "old", 1)}));
    const test_protoItem* held = test_proto::Instance().Find("1");
    ASSERT_NE(held, nullptr);
    // Loads into the same table object, which stays held, so the next Instance() parses the new
    // text in place of the old rows.
    t.LoadFromJson(doc({row("1", "new", 2), row("2", "b", 3)}));
    EXPECT_EQ(test_proto::Instance().Count(), 2);
    EXPECT_EQ(test_proto::Instance().Find("1")->name, "new");
    EXPECT_NE(test_proto::Instance().Find("1"), held);
    EXPECT_EQ(held->name, "old"); // the replaced row is still alive
    // A failed parse empties the table too, yet the row handed out two texts ago must still be
    // readable.
    t.LoadFromJson("not json");
    EXPECT_EQ(test_proto::Instance().Count(), 0);
    EXPECT_EQ(held->name, "old");
}

TEST_F(TableFrameTest, InstanceWithoutALoadedTableAnswersAnEmptyStandIn) {
    // A table's absence is logged once until the table is found; found here first, so that an
    // earlier test's lookup of it (this one's, run again) has not used the line up.
    feedTest(doc({}));
    test_proto::Instance();
    test_proto::Instance().resetInstance();
    drop("test_proto");
    auto hook = kt::Services<TableServices>::get().getTable;
    kt::Services<TableServices>::get().getTable = nullptr;
    auto& a = test_proto::Instance();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Find("1"), nullptr);
    test_proto::Instance();
    EXPECT_EQ(count(logText(), "Table test_proto was asked for before it was loaded (no table loader)"), 1u);

    // Nothing was cached: once the table is held, the next call finds it.
    kt::Services<TableServices>::get().getTable = hook;
    // The hook is back but the table is still dropped, so the answer is empty until the feed
    // below.
    EXPECT_EQ(test_proto::Instance().Count(), 0);
    feedTest(doc({row("1", "a", 1)}));
    EXPECT_EQ(test_proto::Instance().Count(), 1);
    EXPECT_NE(&test_proto::Instance(), &a);

    // An object of another class under the name is refused.
    test_proto::Instance().resetInstance();
    // Puts a table of a different class under the name. Its rows must not be read as test_proto
    // rows, so the answer is empty again and the mismatch is logged.
    hold("test_proto", createTableByName("noteword"));
    EXPECT_EQ(test_proto::Instance().Count(), 0);
    EXPECT_NE(logText().find("Table test_proto: the loader holds an object of another class"), std::string::npos);
}

TEST_F(TableFrameTest, ADeadTableIsNeverReachedThroughTheCache) {
    feedTest(doc({row("1", "a", 1)}));
    EXPECT_EQ(test_proto::Instance().Count(), 1);
    // The call above has cached the table, so a plain cached pointer would now lead to a destroyed
    // object.
    drop("test_proto"); // the loader went away without a reset
    EXPECT_EQ(test_proto::Instance().Count(), 0);
}

TEST_F(TableFrameTest, OverlayReplacesOnlyItsColumnsOfKnownRows) {
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::FR));
    // Rows "9" and "8" are not in the table and are passed over, even the null one. In row "1" the
    // level is not a column the overlay may replace, so it stays 1, and zzz is no column at all.
    std::string overlay = R"({"9":{"name":"x"},"8":null,"1":{"name":"un","level":"7","zzz":1},"2":{"des":"deux"}})";
    feedTest(doc({row("1", "one", 1), row("2", "two", 2), row("3", "three", 3)}), overlay);
    auto& t = test_proto::Instance();
    EXPECT_EQ(t.Find("1")->name, "un");
    EXPECT_EQ(t.Find("1")->des, "d1");
    EXPECT_EQ(t.Find("1")->level, 1);
    EXPECT_EQ(t.Find("2")->name, "two");
    EXPECT_EQ(t.Find("2")->des, "deux");
    EXPECT_EQ(t.Find("3")->name, "three");
    EXPECT_TRUE(t.isInitLan());
    EXPECT_FALSE(t.lanData().empty()); // kept after use

    // A new overlay applies to the parsed rows without a new parse.
    t.LoadLanDataFromJson(R"({"3":{"name":"trois"}})");
    EXPECT_EQ(test_proto::Instance().Find("3")->name, "trois");
    // Overlays add up: row "1" isn't in the second overlay and keeps the text of the first.
    EXPECT_EQ(test_proto::Instance().Find("1")->name, "un");
    EXPECT_EQ(t.parseCount(), 1u);
}

TEST_F(TableFrameTest, ABadOverlayIsLoggedOnceAndChangesNothing) {
    // In the first three texts a good row "1" comes before the bad row "2". Its name must still
    // read "one" afterwards, so an overlay is applied whole or not at all.
    const std::string bad[] = {
        R"({"1":{"name":"un"},"2":null})",         // null for a known row
        R"({"1":{"name":"un"},"2":{"des":null}})", // null text
        R"({"1":{"name":"un"},"2":5})",            // neither object nor null
        R"([1])",
        R"({"1":)",
    };
    for (const auto& overlay : bad) {
        const size_t before = logText().size();
        kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::AR));
        feedTest(doc({row("1", "one", 1), row("2", "two", 2)}), overlay);
        auto& t = test_proto::Instance();
        EXPECT_EQ(t.Find("1")->name, "one") << overlay;
        EXPECT_FALSE(t.isInitLan());
        EXPECT_TRUE(t.overlayFailed());
        test_proto::Instance();
        std::string log = logText().substr(before);
        EXPECT_EQ(count(log, "overlay GameData/test_proto_language_ar.bytes cannot be applied"), 1u) << log;
        t.resetInstance();
    }
}

TEST_F(TableFrameTest, ArabicShapesEveryRowOnceAndOnlyItsShapedColumns) {
    const std::string hello = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"; // "marhaba"
    const std::string shaped = kt::ArabicSupport::shape(hello);
    // If shaping left this text as it was, the checks below could not tell shaped from unshaped.
    ASSERT_NE(shaped, hello);
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::AR));
    std::string overlay = fmt::format(R"({{"1":{{"name":"{0}","des":"{0}"}}}})", hello);
    auto& t = feedTest(doc({row("1", "x", 1), row("2", hello, 2)}), overlay);
    auto& inst = test_proto::Instance();
    EXPECT_EQ(inst.Find("1")->name, shaped); // overlaid, then shaped
    EXPECT_EQ(inst.Find("1")->des, hello);   // overlaid, not a shaped column
    EXPECT_EQ(inst.Find("2")->name, shaped); // no overlay row, still shaped

    // Another overlay pass shapes only what it replaced: a shaped text is not reversed again.
    t.LoadLanDataFromJson(fmt::format(R"({{"1":{{"name":"{}"}}}})", hello + " 2"));
    EXPECT_EQ(test_proto::Instance().Find("2")->name, shaped);
    EXPECT_EQ(test_proto::Instance().Find("1")->name, kt::ArabicSupport::shape(hello + " 2"));

    // Other languages shape nothing.
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::FR));
    feedTest(doc({row("2", hello, 2)}));
    EXPECT_EQ(test_proto::Instance().Find("2")->name, hello);
}

TEST_F(TableFrameTest, LocalizationIsNeverShapedAtLoad) {
    const std::string hello = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::AR));
    std::string text = fmt::format(R"({{"K":{{"word":"{}"}}}})", hello);
    // The same raw text is both the table and its overlay, so neither path may shape it. The
    // noteword table, fed under the same language, is the contrast: its overlaid word does come
    // out shaped.
    feed("localization", text, text);
    feed("noteword", R"({"1":{"word":"x"}})", fmt::format(R"({{"1":{{"word":"{}"}}}})", hello));
    EXPECT_EQ(localization::Instance().Find("K")->word, hello);
    EXPECT_EQ(noteword::Instance().Find("1")->word, kt::ArabicSupport::shape(hello));
}

TEST_F(TableFrameTest, LanguageTestsHaveFourForms) {
    // A bare table over any descriptor, so the language test of the base class can be tried with
    // each set without a table class for each.
    struct Probe : TableBase {
        explicit Probe(const TableDesc& d) : TableBase(d) {}
        void resetInstance() override {}
    };
    struct Case {
        LanguageSet set;
        std::vector<int32_t> yes, no;
    };
    const Case cases[] = {
        {LanguageSet::None, {}, {0, 1, 2, 11, 19}},
        {LanguageSet::AllButEnglish, {2, 11, 19}, {0, 1, 20, -2}},
        {LanguageSet::AllButEnglishMa, {2, 18}, {1, 19, 20}},
        {LanguageSet::ChineseOnly, {11}, {1, 2, 12, 19}},
    };
    for (const auto& c : cases) {
        // Works on a copy, so the shared descriptor keeps its own language set. The copy is
        // declared before the probe and so outlives it.
        TableDesc d = test_proto::s_desc;
        d.languages = c.set;
        Probe p(d);
        for (int32_t l : c.yes) {
            EXPECT_TRUE(p.checkSupportLan(l)) << l;
        }
        for (int32_t l : c.no) {
            EXPECT_FALSE(p.checkSupportLan(l)) << l;
        }
    }
    test_proto t;
    EXPECT_EQ(t.getTxtName(), "test_proto.txt");
    EXPECT_EQ(test_proto::getClassName(), "test_proto");
}

TEST_F(TableFrameTest, NewKeysFollowTheHighestNumericId) {
    // "3_2" is not a whole number and takes no part in the highest key, and the highest id, 5, is
    // not in the last row.
    feedTest(doc({row("1", "a", 1), row("2", "a", 1), row("5", "a", 1), row("4", "a", 1), row("3_2", "a", 1)}));
    auto& t = test_proto::Instance();
    EXPECT_EQ(t.MaxItemKey(), 5);
    EXPECT_EQ(t.AddNew()->id, "6");
    EXPECT_EQ(t.MaxItemKey(), 6);
    EXPECT_EQ(t.Count(), 6);
    t.Del("2");
    // Deleting an id that isn't there does nothing, so of the six rows only "2" goes and five are
    // left.
    t.Del("");
    t.Del("zzz");
    EXPECT_EQ(t.Count(), 5);
    EXPECT_EQ(t.Find("2"), nullptr);

    feedTest(doc({row("9", "a", 1), row("10", "a", 1)}));
    // Compared as texts, "9" would come after "10" and the next key would collide with an existing
    // row.
    EXPECT_EQ(test_proto::Instance().MaxItemKey(), 10); // numbers, not texts
    // The highest id of the parse counts even when its row is deleted before anyone asks.
    feedTest(doc({row("1", "a", 1), row("8", "a", 1), row("3", "a", 1)}));
    test_proto::Instance().Del("8");
    EXPECT_EQ(test_proto::Instance().AddNew()->id, "9");
    feedTest("{}");
    EXPECT_EQ(test_proto::Instance().AddNew()->id, "1");
}

} // namespace
} // namespace Proto

namespace Proto {

TEST(DecimalIdTest, OnlyAWholeDecimalThatFitsIsANumber) {
    // The whole text has to be the number: a trailing letter, a leading space, a plus sign or a
    // fraction gives no value rather than a partial one. 2147483647 is the int32 maximum, and one
    // more is refused instead of wrapping round.
    const struct {
        std::string_view text;
        std::optional<int32_t> want;
    } cases[] = {
        {"12", 12},
        {"-3", -3},
        {"0", 0},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"1a", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalId(c.text), c.want) << "'" << c.text << "'";
    }
}

} // namespace Proto
