/*
 * Looks up rows of a small held table by number and by text, and checks both the answer and what
 * reaches the log. A found row and a miss marked `mayLack` leave the log untouched, while any
 * other miss adds one line with the table's name.
 */
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/tests/TableTestSupport.h"
#include "tables/tests/TestProto.h"

#include <gtest/gtest.h>

namespace Proto {

namespace {

class RowLookupTest : public testing::TableTest {
protected:
    // The base set-up runs first, then the table is held under the name `findRow` is expected to
    // log. Row "x1" can be reached only by text, row "7" also by number.
    void SetUp() override {
        TableTest::SetUp();
        auto t = std::make_unique<test_proto>();
        t->LoadFromJson(R"({"7":{"name":"a","des":"d","level":3,"hp":1,"scale":1,"list":[],"rewards":[],)"
                        R"("tags":"","floats":[]},"x1":{"name":"b","des":"d","level":4,"hp":1,"scale":1,)"
                        R"("list":[],"rewards":[],"tags":"","floats":[]}})");
        hold("test_proto", std::move(t));
    }
};

TEST_F(RowLookupTest, AFoundRowIsAnsweredWithoutALogLine) {
    const size_t before = logText().size();
    ASSERT_NE(findRow<test_proto>(7, "its level reads 0"), nullptr);
    EXPECT_EQ(findRow<test_proto>(int64_t{7})->level, 3);
    EXPECT_EQ(findRow<test_proto>("x1")->level, 4);
    EXPECT_EQ(findRow<test_proto>(std::string("x1"))->level, 4);
    EXPECT_EQ(findRowF<test_proto>(7, "slot {} stays empty", 2)->level, 3);
    EXPECT_EQ(logText().size(), before);
}

TEST_F(RowLookupTest, AMissingRowIsLoggedOnceWithTheTablesOwnName) {
    struct Case {
        const test_protoItem* row;
        std::string line;
    };
    // The look-ups run while this array is built, so the log must be read after it.
    const Case cases[] = {
        {findRow<test_proto>(8, "its level reads 0"), "test_proto has no row 8; its level reads 0"},
        {findRow<test_proto>("x2"), "test_proto has no row x2\n"},
        {findRowF<test_proto>(int64_t{-3}, "slot {} stays empty", 2), "test_proto has no row -3; slot 2 stays empty"},
        // A number is looked up by its decimal text: "07" is another row than 7.
        {findRow<test_proto>("07", "nothing"), "test_proto has no row 07; nothing"},
    };
    const std::string log = logText();
    for (const auto& c : cases) {
        EXPECT_EQ(c.row, nullptr) << c.line;
        EXPECT_EQ(count(log, c.line), 1u) << log;
    }
    EXPECT_EQ(count(log, "has no row"), 4u) << log;
}

TEST_F(RowLookupTest, ARowThatMayLackIsLookedUpWithoutALine) {
    const size_t before = logText().size();
    EXPECT_EQ(findRow<test_proto>(7, mayLack)->level, 3);
    EXPECT_EQ(findRow<test_proto>("x1", mayLack)->level, 4);
    EXPECT_EQ(findRow<test_proto>(8, mayLack), nullptr);
    EXPECT_EQ(findRow<test_proto>("x2", mayLack), nullptr);
    EXPECT_EQ(logText().size(), before) << logText();
}

TEST_F(RowLookupTest, ARowIdThatIsNoNumberIsLoggedAndSkipped) {
    EXPECT_EQ(decimalRowId<test_proto>("12"), 12);
    EXPECT_EQ(decimalRowId<test_proto>("-4"), -4);
    // "99999999999" is all digits but does not fit 32 bits; " 1" shows that spaces are not
    // skipped.
    for (const char* bad : {"", "x1", "1x", "99999999999", " 1"}) {
        EXPECT_EQ(decimalRowId<test_proto>(bad), std::nullopt) << bad;
        // The log keeps growing through the loop; the quotes around the id keep '' and '1x' from
        // matching each other's lines.
        EXPECT_EQ(count(logText(), fmt::format("test_proto: row id '{}' is no number; the row is skipped", bad)), 1u)
            << bad;
    }
}

} // namespace

} // namespace Proto
