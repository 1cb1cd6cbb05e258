// A guild member against the loopback peer: from the manage window's promotion button (the
// promotion window opens on the answer), sees the holders of the next position, the one with
// more contribution closed to a challenge, and takes a free place; the peer moves the member up,
// the window closes and the new position is announced. Then, as the leader, hands the leadership
// to the member the abdication window names.
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildMangerWnd.h"
#include "features/guild/GuildPromotionWnds.h"
#include "features/player/MessageBox.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_promotion_end_to_end_test {

constexpr int64_t HARBOR = 8500;
// The packaged positions: 5 (Elite, ten places) is the next up from 6 (Member).
constexpr int32_t MEMBER = 6;
constexpr int32_t ELITE = 5;

qz_net::guild_member_info member(int64_t roleId, int32_t position, int32_t contribution) {
    qz_net::guild_member_info m;
    m.roleid = roleId;
    m.role.roleid = roleId;
    m.role.rolename = "Role" + std::to_string(roleId);
    m.position = position;
    m.contribute_total = contribution;
    return m;
}

class GuildPromotionEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            peer::PeerGuild harbor;
            harbor.info.guildid = HARBOR;
            harbor.info.guildname = "Harbor";
            harbor.info.guild_level = 1;
            harbor.members = {member(71, ELITE, 80), member(72, 2, 500)};
            w.guilds = {harbor};
            w.guildId = HARBOR;
            w.position = MEMBER;
            w.contribution = 50;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        guilds.reset();
        PopWindowManager::dropInstance();
    }

    std::unique_ptr<peer::GuildAnswers> guilds;
};

TEST_F(GuildPromotionEndToEndTest, AMemberTakesAFreePlaceAndALeaderHandsOver) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    ASSERT_EQ(mgr.GetMySelfPosition(), MEMBER);
    mgr.send_guild_query_info_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_mamgerwnd); })) << trace();
    tap(mgr.m_mamgerwnd->gameObject()->findChild("bottom/posbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_changeposwnd && mgr.m_changeposwnd->grid(); })) << trace();
    GuildPositionWnd& wnd = *mgr.m_changeposwnd;
    ASSERT_TRUE(runUntil([&] { return wnd.grid()->GetCellById(GridDataId(int64_t{71})) != nullptr; })) << trace();
    QVBaseCell* holder = wnd.grid()->GetCellById(GridDataId(int64_t{71}));
    EXPECT_FALSE(holder->gameObject()->findChild("actionbtn")->GetComponent<engine::ui::UIButton>()->isEnabled())
        << "more contribution than the player's";
    QVBaseCell* free = wnd.grid()->GetCellByIndex(1);
    ASSERT_TRUE(free);
    tap(free->gameObject()->findChild("actionbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.GetMySelfPosition() == ELITE && !mgr.m_changeposwnd; })) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().topDialog() != nullptr; })) << trace();
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().topDialog());
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "You are now Elite.");
    box->onLeft();

    // The leader's query answers with the abdication; the hand-over makes the heir the leader.
    guilds->with([](peer::PeerGuildWorld& w) { w.position = peer::GuildAnswers::LEADER; });
    mgr.send_guild_query_promote_info_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_abdicatewnd); })) << trace();
    engine::GameObject* abdicate = mgr.m_abdicatewnd->gameObject();
    EXPECT_TRUE(abdicate->findChild("abdicate")->activeSelf());
    tap(abdicate->findChild("abdicate/actionbtn"));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_abdicatewnd; })) << trace();
    std::vector<int64_t> handed;
    guilds->with([&](peer::PeerGuildWorld& w) { handed = w.abdications; });
    EXPECT_EQ(handed, std::vector<int64_t>{72}) << "the one with the most contribution first";
    EXPECT_EQ(mgr.GetMySelfPosition(), 2) << "the heir's old place";
}

} // namespace guild_promotion_end_to_end_test
} // namespace kt
