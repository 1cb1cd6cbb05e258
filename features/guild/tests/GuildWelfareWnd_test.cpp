// The welfare window on its shipped layout: the claim state as the server changes it, reward
// cells reused, hidden and added at their steps, the war-point rewards' empty label, and the held
// point counts.
#include "features/guild/tests/GuildTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildWelfareWnd.h"
#include "features/items/BaseItem.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_welfare_wnd_test {

// Builds n rewards of proto 3 with counts rising by 100: rewards(3) gives 100, 200 and 300.
std::vector<qz_net::rw> rewards(int n) {
    std::vector<qz_net::rw> out;
    for (int i = 0; i < n; ++i) {
        qz_net::rw r;
        r.protoid = 3;
        r.count = 100 * (i + 1);
        out.push_back(r);
    }
    return out;
}

class GuildWelfareWndTest : public testing::GuildTest {
protected:
    // The claimable state is written after joining, because the join message carries a welfare
    // state of its own, 1, which would overwrite it. The item cell's prefab is mapped beside the
    // window's, since the reward cells are made from it.
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(
            R"({"guild_war_point_type_proto": {"1": {"des": "Small"}, "2": {"des": "Middle"}, "3": {"des": "Big"}}})");
        engine::Console::setCapture(true);
        assets->fixtures["Prefabs/UI/Guild/GuildWelfareWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Guild/GuildWelfareWnd.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
        joinGuild(70, 6);
        guild().data().p_welfare_stat = static_cast<int32_t>(GuildDefine::GuildWelfareState::CANGET);
    }
    // Only messages that name this window count, so a missing part reported by something else does
    // not fail the test.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            if (e.text.find("GuildWelfareWnd") != std::string::npos) {
                EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
            }
        }
        GuildTest::TearDown();
    }
    // Reads the object's own flag, not its parents'. A path that does not exist also gives false,
    // so a negative check alone does not prove that the part is there.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // Counts the visible cells; hidden ones stay in the list, so this can be less than its size.
    static size_t active(const std::vector<engine::Ref<BaseItem>>& cells) {
        size_t n = 0;
        for (const auto& c : cells) {
            n += c && c->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GuildWelfareWndTest, ClaimStateRewardCellsAndPointCounts) {
    qz_net::guild_welfare_info_s2c info;
    info.base_welfare = rewards(2);
    info.small_count = 2;
    // The reply opens the window by itself, hence the bounded wait.
    receive(info);
    for (int i = 0; i < 20 && !guild().m_welfarewnd; ++i) {
        frame();
    }
    GuildWelfareWnd* w = guild().m_welfarewnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_TRUE(shown(go, "getbtn"));
    EXPECT_FALSE(shown(go, "hadSp"));
    EXPECT_EQ(active(w->baseCells()), 2u);
    EXPECT_TRUE(shown(go, "right/scroll/content/emptyLb")) << "no war-point reward";
    // The reply left the middle count unset, so the label must print 0 rather than stay blank.
    EXPECT_EQ(go->findChild("right/scroll/content/middleLb")->GetComponent<engine::ui::UILabel>()->text(),
              "[ffffc8]Middle([ffffff]0[-])[-]");

    // The state update swaps the button for the marker in the open window.
    qz_net::guild_welfare_update_stat_s2c stat;
    stat.welfare_stat = static_cast<int32_t>(GuildDefine::GuildWelfareState::HADGET);
    receive(stat);
    EXPECT_FALSE(shown(go, "getbtn"));
    EXPECT_TRUE(shown(go, "hadSp"));

    // Fewer rewards hide the surplus; more show the reused cells again and add new ones at steps.
    qz_net::guild_welfare_update_info_s2c up;
    // One reward after two: the second cell is hidden but kept, so the list still holds 2 with 1
    // active. The war-point reward that arrives along with it takes the empty label away.
    up.base_welfare = rewards(1);
    up.w_occupy_welfare = rewards(1);
    receive(up);
    EXPECT_EQ(active(w->baseCells()), 1u);
    EXPECT_EQ(w->baseCells().size(), 2u);
    EXPECT_FALSE(shown(go, "right/scroll/content/emptyLb"));
    // Three rewards after one: two cells are reused and one is added, at index 2 and so two steps
    // from the start.
    up.base_welfare = rewards(3);
    receive(up);
    ASSERT_EQ(w->baseCells().size(), 3u);
    EXPECT_EQ(active(w->baseCells()), 3u);
    EXPECT_FLOAT_EQ(w->baseCells()[2]->gameObject()->transform()->localPosition().x, 2 * GuildWelfareWnd::ITEM_STEP);
}

} // namespace guild_welfare_wnd_test
} // namespace kt
