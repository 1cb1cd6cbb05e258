// The construct queue rules on their inputs alone: the inclusive free-time boundary, the types row
// "6" keeps from the free time, and each input asked only while the answer is still open (the
// holders' inputs are hooks, and an unwired hook that is asked reports itself).
#include "defs/ConstructQueueRules.h"

#include "core/tables/TablesConfig.h"
#include "core/testing/CoreFixture.h"
#include "tables/TableRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace kt::testing {
namespace {

namespace R = ConstructQueueRule;

class ConstructQueueRuleTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        m_common = Proto::createTableByName(Proto::build_com_proto::kName);
        ASSERT_TRUE(m_common->LoadFromJson(R"({"6": {"values": [2, 4]}})"));
        Services<Proto::TableServices>::get().getTable = [this](const std::string& name) -> Proto::Iproto* {
            return name == Proto::build_com_proto::kName ? m_common.get() : nullptr;
        };
    }
    void TearDown() override {
        Services<Proto::TableServices>::get().getTable = nullptr;
        m_common.reset();
        CoreTest::TearDown();
    }

    std::unique_ptr<Proto::Iproto> m_common;
};

TEST_F(ConstructQueueRuleTest, FreeTimeCoversWhatIsLeftInclusivelyAndNeverExcludedTypes) {
    int asked = 0;
    auto left = [&asked](int32_t s) {
        return [&asked, s] {
            ++asked;
            return s;
        };
    };
    auto free300 = [] { return int64_t{300}; };
    EXPECT_TRUE(R::canFinishFree(1, left(300), free300));
    EXPECT_FALSE(R::canFinishFree(1, left(301), free300));
    EXPECT_TRUE(R::canFinishFree(3, left(0), free300));
    // A free time past 32 bits still covers.
    EXPECT_TRUE(R::canFinishFree(1, left(INT32_MAX), [] { return int64_t{1} << 33; }));
    asked = 0;
    EXPECT_FALSE(R::canFinishFree(2, left(0), free300));
    EXPECT_FALSE(R::canFinishFree(4, left(0), free300));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(R::mayUseFreeTime(2));
    EXPECT_TRUE(R::mayUseFreeTime(1));
}

TEST_F(ConstructQueueRuleTest, HelpIsForBuildingAndResearchInAGuildNotYetAsked) {
    int guildAsked = 0, helpAsked = 0;
    auto help = [&](int32_t type, bool inGuild, bool asked) {
        return R::canApplyHelp(
            type,
            [&] {
                ++guildAsked;
                return inGuild;
            },
            [&] {
                ++helpAsked;
                return asked;
            });
    };
    EXPECT_TRUE(help(1, true, false));
    EXPECT_TRUE(help(3, true, false));
    EXPECT_FALSE(help(1, true, true));
    guildAsked = helpAsked = 0;
    EXPECT_FALSE(help(2, true, false));
    EXPECT_EQ(guildAsked, 0);
    EXPECT_FALSE(help(1, false, false));
    EXPECT_EQ(guildAsked, 1);
    EXPECT_EQ(helpAsked, 0);
}

} // namespace
} // namespace kt::testing
