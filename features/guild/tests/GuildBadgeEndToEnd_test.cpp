// A guild leader against the loopback peer: from the manage window's change button (the badge
// window opens on the guild's bought badges), takes the paid badge with a new name after the
// question that names both prices in one amount; the peer takes the gold and pushes the guild's
// new badge and name, and the badge shows as bought. A member without the right is refused by the
// peer when asking anyway.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildChangeFlagWnd.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildMangerWnd.h"
#include "features/guild/testing/GuildHarness.h"
#include "features/player/MainCharManager.h"
#include "features/player/MessageBox.h"
#include "features/settings/TipsManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_badge_end_to_end_test {

constexpr int64_t HARBOR = 8400;
// The packaged badges: 1 free, 2 paid 100 gold; a new name costs 100.
constexpr int32_t PAID_BADGE = 2;
// The new name in Arabic letters: sent and kept as typed, since the server compares names byte
// for byte.
const std::string LANTERNS = "\u0627\u0644\u0641\u0648\u0627\u0646\u064A\u0633";

class GuildBadgeEndToEndTest : public testing::GuildHarness {
protected:
    void SetUp() override {
        GuildHarness::SetUp();
        assets->useContentLayouts("Guild", {"GuildManageWnd", "GuildChangeFlagWnd", "FlagCell"});
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            peer::PeerGuild& harbor = w.joinOne(HARBOR, "Harbor");
            harbor.info.badge = 1;
            w.position = peer::GuildAnswers::LEADER;
            w.gold = 300;
        });
    }
};

TEST_F(GuildBadgeEndToEndTest, ALeaderTakesAPaidBadgeAndANewName) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    ASSERT_EQ(mgr.GetMyGuildName(), "Harbor");
    mgr.send_guild_query_info_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_mamgerwnd); })) << trace();
    tap(mgr.m_mamgerwnd->gameObject()->findChild("left/changebtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_changeflagwnd); })) << trace();
    GuildChangeFlagWnd& wnd = *mgr.m_changeflagwnd;
    EXPECT_EQ(wnd.selected(), 1);
    ASSERT_EQ(wnd.cells().size(), 2u);
    GuildChangeFlagCell* paid = wnd.cells()[1].get();
    ASSERT_EQ(paid->badgeId(), PAID_BADGE);
    EXPECT_TRUE(paid->gameObject()->findChild("buynode/costSp")->activeSelf());
    // Dragged into the view, the price icon takes the finger and shows its resource's tip while held.
    ASSERT_TRUE(drag(paid->gameObject()->findChild("flagSp"), {0, 160}));
    ASSERT_TRUE(fingerDown(paid->gameObject()->findChild("buynode/costSp")));
    EXPECT_TRUE(runUntil([] { return bool(Global::use<TipsManager>().m_itemTips); })) << trace();
    fingerUp();
    EXPECT_FALSE(Global::use<TipsManager>().m_itemTips) << "the tip goes with the finger";

    tap(paid->gameObject()->findChild("flagSp"));
    wnd.input()->setValue(LANTERNS);
    tap(wnd.gameObject()->findChild("surebtn"));
    ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().commonDialog() != nullptr; })) << trace();
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box && box->data());
    // The badge and the name in one amount, named after gold.
    EXPECT_EQ(box->data()->info, "The new name and badge cost Gold200. Change them?");
    box->onLeft();
    ASSERT_TRUE(runUntil([&] { return tipSeen("Badge changed."); })) << trace();
    EXPECT_TRUE(runUntil([&] { return mgr.GetMyGuildName() == LANTERNS && mgr.GetGuildBagge() == PAID_BADGE; }))
        << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 100);
    EXPECT_TRUE(mgr.getIsBoughtBadge(PAID_BADGE));
    guilds->with([](peer::PeerGuildWorld& w) {
        ASSERT_FALSE(w.badgeChanges.empty());
        EXPECT_EQ(w.badgeChanges.back().guildname, LANTERNS) << "not shaped";
    });
    EXPECT_FALSE(paid->gameObject()->findChild("buynode/costSp")->activeSelf()) << "shown as bought";
    EXPECT_EQ(wnd.input()->value(), LANTERNS);

    // The same badge and name again: sent at once, and free now.
    tap(wnd.gameObject()->findChild("surebtn"));
    ASSERT_TRUE(runUntil([&] {
        size_t n = 0;
        guilds->with([&](peer::PeerGuildWorld& w) { n = w.badgeChanges.size(); });
        return n == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 100);

    // Without the right the peer refuses, and nothing changes.
    guilds->with([](peer::PeerGuildWorld& w) { w.position = peer::GuildAnswers::MEMBER; });
    mgr.send_guild_change_badge_c2s(1, "Other");
    ASSERT_TRUE(runUntil([&] {
        return tipSeen("You have no right to do that in the guild.") && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(mgr.GetMyGuildName(), LANTERNS);
}

} // namespace guild_badge_end_to_end_test
} // namespace kt
