// The welfare window against the loopback peer, read with the texts a player reads: its right side
// scrolls in its view as one, every part of it (the tip, four rewards of each row, the held counts
// and the notes) lies inside that view, and a finger that drags from a reward scrolls the side
// without a word in the log.
#include "features/guild/GuildManager.h"
#include "features/guild/GuildWelfareWnd.h"
#include "features/guild/testing/GuildHarness.h"
#include "features/items/BaseItem.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/guild_donation.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kt {
namespace guild_welfare_end_to_end_test {

constexpr int64_t HARBOR = 8400;

std::vector<qz_net::rw> rewards(int n) {
    std::vector<qz_net::rw> out;
    for (int i = 0; i < n; ++i) {
        out.emplace_back(qz_net::rw(3 + i % 2, 100 * (i + 1)));
    }
    return out;
}

class GuildWelfareEndToEndTest : public testing::GuildHarness {
protected:
    void SetUp() override {
        GuildHarness::SetUp();
        useShippedContent();
        announcePushConnection();
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            w.joinOne(HARBOR, "Harbor");
            w.position = peer::GuildAnswers::MEMBER;
        });
    }
};

TEST_F(GuildWelfareEndToEndTest, TheRightSideScrollsInItsViewWithEveryPartInside) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    qz_net::guild_welfare_info_s2c info;
    info.base_welfare = rewards(4);
    info.w_occupy_welfare = rewards(4);
    info.small_count = 12;
    info.middle_count = 3;
    info.big_count = 1;
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    ASSERT_TRUE(peer->push(info));
    GuildManager& guild = Global::use<GuildManager>();
    ASSERT_TRUE(runUntil([&] { return bool(guild.m_welfarewnd); })) << trace();
    GuildWelfareWnd& wnd = *guild.m_welfarewnd;
    runUntil([] { return false; }, 100);

    QVGridList* scroll = wnd.scroll();
    ASSERT_TRUE(scroll);
    engine::GameObject* content = scroll->gameObject();
    const auto* view = testing::listView(*scroll);
    ASSERT_TRUE(view && view->hasClipping());
    EXPECT_EQ(view->viewSize(), engine::Vector2(GuildWelfareWnd::CONTENT_W, GuildWelfareWnd::CONTENT_H));
    EXPECT_EQ(testing::clippedParts(content), std::vector<std::string>{});
    ASSERT_EQ(wnd.baseCells().size(), 4u);
    ASSERT_EQ(wnd.pointCells().size(), 4u);

    // A drag from the last reward of the base row carries the content with the finger, and says
    // nothing: the reward finds the side's scroll to hand its drag to.
    const size_t logged = logText().size();
    engine::GameObject* icon = wnd.baseCells().back()->gameObject()->findChild("item/iconsp");
    ASSERT_TRUE(icon);
    const float before = content->transform()->localPosition().y;
    float furthest = 0;
    scroll->OnDragGrid.add([&](engine::Vector3 at) { furthest = std::max(furthest, std::abs(at.y - before)); });
    ASSERT_TRUE(drag(icon, {0, 60}));
    EXPECT_GT(furthest, 5.0f) << "the content followed the finger";
    runUntil([] { return false; }, 500); // it comes back to rest
    EXPECT_EQ(content->transform()->localPosition().y, before);
    const std::string since = logText().substr(logged);
    for (const char* level : {"[WARNING]", "[ERROR]"}) {
        EXPECT_EQ(since.find(level), std::string::npos) << since;
    }
}

} // namespace guild_welfare_end_to_end_test
} // namespace kt
