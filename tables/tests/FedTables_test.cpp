// Holders of fed tables stack: a test's own rows and the harness's both answer, and taking one
// holder away, in any order, leaves the others answering and none falling back to a holder gone.
#include "tables/tests/FedTables.h"

#include <gtest/gtest.h>

namespace Proto::testing {
namespace {

// Each test runs with the getTable hook replaced by one that answers every name with the same
// sentinel table, so a result equal to the sentinel shows that no holder answered and the look-up
// fell through to what stood before them. The tests feed one or two FedTables holders, clear or
// overlay them in different orders and compare the pointers the hook returns. TearDown puts the
// saved hook back.
class FedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = hook();
        hook() = [this](const std::string&) { return &sentinel; };
    }
    void TearDown() override { hook() = saved; }
    static std::function<Iproto*(const std::string&)>& hook() {
        return kt::Services<TableServices>::get().getTable;
    }
    static Iproto* find(const std::string& name) { return hook()(name); }

    std::function<Iproto*(const std::string&)> saved;
    std::unique_ptr<Iproto> sentinelTable = createTableByName("map_proto");
    // Refers to the table that sentinelTable owns, so it must stay declared after it: members are
    // initialised in declaration order, and this one dereferences the pointer.
    Iproto& sentinel = *sentinelTable;
};

TEST_F(FedTablesTest, TakingAwayAHolderBelowAnotherKeepsTheOneAboveAnswering) {
    FedTables below;
    FedTables above;
    below.feed(R"({"level_proto": {"1": {"max_phy": 80}}})");
    above.feed(R"({"wild_box_proto": {"31": {"sceneid": 2}}})");
    // Kept so that the check after below.clear() can ask for the very same table, not merely for
    // one other than the sentinel.
    Iproto* aboveTable = find("wild_box_proto");
    ASSERT_NE(aboveTable, &sentinel);
    ASSERT_NE(find("level_proto"), &sentinel);

    below.clear();
    EXPECT_EQ(find("wild_box_proto"), aboveTable) << "the holder fed later still answers";
    EXPECT_EQ(find("level_proto"), &sentinel) << "the rows taken away fall through to what answered before";

    above.clear();
    EXPECT_EQ(find("wild_box_proto"), &sentinel);
}

TEST_F(FedTablesTest, OverlayingAHolderFromBelowPutsItOnTopWithoutALoop) {
    FedTables below;
    FedTables above;
    below.feed(R"({"level_proto": {"1": {"max_phy": 80}}})");
    above.feed(R"({"wild_box_proto": {"31": {"sceneid": 2}}})");
    below.overlay();
    EXPECT_EQ(find("out_scene_proto"), &sentinel) << "a name neither holds ends at the first answer, once";
    EXPECT_NE(find("level_proto"), &sentinel);
    EXPECT_NE(find("wild_box_proto"), &sentinel);
    above.clear();
    EXPECT_NE(find("level_proto"), &sentinel);
    EXPECT_EQ(find("wild_box_proto"), &sentinel);
}

TEST_F(FedTablesTest, AHolderNeverFedLeavesTheTablesAlone) {
    { FedTables unused; }
    EXPECT_EQ(find("level_proto"), &sentinel);
}

} // namespace
} // namespace Proto::testing
