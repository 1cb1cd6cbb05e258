// A member of a guild against the loopback peer, on the package's donation tiers and the shipped
// donation window: the window's three tiers each show a tier of the package (its name, picture,
// gains and price) with a donate button the player can press; pressing the highest tier's button
// donates it, the tier shows as done and the other two as no longer offered today.
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideServices.h"
#include "features/guild/GuildConstructionWnd.h"
#include "features/guild/GuildFuncWnd.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildWnd.h"
#include "features/guild/testing/GuildHarness.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kt {
namespace guild_donation_end_to_end_test {

// Follows one donation from boot to the reward tip and compares what the cells show with the rows
// of the donation table. The fixture seeds the peer's guild world before the client boots,
// openDonation() then leads the player through the guild windows, and the static helpers read
// labels, sprites and button states out of a cell. The test copies each tier's gains from the
// table into the peer before it presses anything, so the same rows decide both the expected texts
// and the amounts the peer pays out.
constexpr int64_t HARBOR = 8200;
// Tier ids run from 1 to 3 and cell indexes from 0 to 2, so tier i + 1 sits in cell i and the
// highest tier in cell TIERS - 1.
constexpr int32_t TIERS = 3;

class GuildDonationEndToEndTest : public testing::GuildHarness {
protected:
    void SetUp() override {
        GuildHarness::SetUp();
        assets->useContentLayouts("Guild", {"GuildWnd", "GuildFuncWnd", "GuildConstructionWnd", "FlagCell"});
        // This layout lies outside the Guild folder, so it is registered by its own path instead
        // of through the call above.
        assets->fixtures["Prefabs/UI/MainUI/MiniChat.prefab"] =
            kt::testing::contentPath("Prefabs/UI/MainUI/MiniChat.prefab");
        world.newRoleLevel = 23; // the lord for whom the package opens the guild
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            peer::PeerGuild& harbor = w.joinOne(HARBOR, "Harbor");
            harbor.info.badge = 1;
            harbor.info.member_count = 1;
            w.position = peer::GuildAnswers::MEMBER;
            // Starting above zero lets the last checks tell a gain added to the balance from one
            // that replaces it.
            w.contribution = 5;
        });
    }
    static engine::ui::UILabel* label(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = label(root, path);
        return lb ? lb->text() : "<none>";
    }
    static std::string sprite(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        auto* sp = go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->spriteName() : "<none>";
    }
    // Reads the object's own active flag, not whether its parents are active too.
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // Unlike the helpers above, this one needs a cell that is not null. A missing button also
    // reads as not enabled, so the checks for a disabled button are paired with shown().
    static bool enabled(engine::GameObject* cell) {
        engine::GameObject* go = cell->findChild("constructionbtn");
        auto* btn = go ? go->GetComponent<engine::ui::UIButton>() : nullptr;
        return btn && btn->isEnabled();
    }
    // Reads the client's own copy of the contribution, so waiting on it proves that the gain
    // reached the player and not just the peer.
    static int64_t contribution() {
        return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_CONTRIBUTE);
    }
    // The donation window, reached as a player reaches it: the guild hall, its functions, the
    // donation's way there.
    GuildConstructionWnd* openDonation() {
        // Failures are added by hand and null is returned, because the fatal ASSERT macros work
        // only in functions that return void. The caller's ASSERT_TRUE on the result then stops
        // the test.
        if (!bootToCity({}, testing::cityShown)) {
            ADD_FAILURE() << "no city\n" << trace();
            return nullptr;
        }
        if (!GuideHooks::get().send_guild_enter_building_c2s) {
            ADD_FAILURE() << "no way into the guild hall";
            return nullptr;
        }
        GuideHooks::get().send_guild_enter_building_c2s();
        GuildManager& mgr = Global::use<GuildManager>();
        // The order matters: each tap needs the window that the step before it opened, and the
        // chain stops at the first step that fails. The first wait also lets running requests
        // finish, so the tap lands on a window that is built and has its data.
        if (!runUntil(
                [&] { return mgr.m_wnd && mgr.m_wnd->isBuilt() && !Global::get<HttpClientManager>()->inFlight(); },
                5000) ||
            !tap(mgr.m_wnd->node("Funcer")) || !runUntil([&] { return bool(mgr.m_funcwnd); }) ||
            !tap(mgr.m_funcwnd->gameObject()->findChild("construction/gobtn")) ||
            !runUntil([&] { return bool(mgr.m_constructionwnd); })) {
            ADD_FAILURE() << "the donation window did not open\n" << trace();
            return nullptr;
        }
        return mgr.m_constructionwnd.get();
    }
};

TEST_F(GuildDonationEndToEndTest, EveryTierShowsAPackagedTierAndItsButtonDonates) {
    GuildConstructionWnd* donation = openDonation();
    ASSERT_TRUE(donation);
    // The package offers exactly the window's three tiers, and the peer gives what they promise.
    std::vector<int32_t> ids;
    // The ids are sorted before they are compared, so the check does not depend on the order in
    // which the table yields its rows.
    for (const auto& row : Proto::guild_donate_proto::Instance().table()) {
        if (auto id = Proto::decimalRowId<Proto::guild_donate_proto>(row.id)) {
            ids.push_back(*id);
        }
    }
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    // This must come before the tap on the donate button, since the peer pays from its own tier
    // list. Clearing the list first leaves no tier in it that the package does not have.
    guilds->with([](peer::PeerGuildWorld& w) {
        w.tiers.clear();
        for (int32_t id = 1; id <= TIERS; ++id) {
            const auto* row = Proto::findRow<Proto::guild_donate_proto>(int64_t{id}, Proto::mayLack);
            ASSERT_TRUE(row);
            w.tiers[id] = {row->contribution, row->addexp};
        }
    });

    GuildManager& mgr = Global::use<GuildManager>();
    // The tag is 0 while nothing has been donated and takes the id of the donated tier afterwards,
    // 3 in this test.
    ASSERT_EQ(mgr.GetConstructionTag(), 0);
    ASSERT_EQ(donation->cells().size(), static_cast<size_t>(TIERS));
    for (int32_t i = 0; i < TIERS; ++i) {
        // Names the tier in any failure below, since all three run through the same checks.
        SCOPED_TRACE("tier " + std::to_string(i + 1));
        const auto* row = Proto::findRow<Proto::guild_donate_proto>(int64_t{i + 1}, Proto::mayLack);
        ASSERT_TRUE(row);
        engine::GameObject* cell = donation->cells()[i]->gameObject();
        EXPECT_EQ(donation->cells()[i]->constructionId(), i + 1);
        // With an empty name in the table, the comparison below would also pass on an empty label.
        EXPECT_FALSE(std::string_view(row->name).empty());
        EXPECT_EQ(text(cell, "nameLb"), std::string(row->name));
        EXPECT_EQ(sprite(cell, "iconSp"), std::string(row->icon));
        EXPECT_EQ(text(cell, "phyLb"), "+" + std::to_string(row->addphy));
        EXPECT_EQ(text(cell, "contributeLb"), "+" + std::to_string(row->contribution));
        EXPECT_EQ(text(cell, "expLb"), "+" + std::to_string(row->addexp));
        EXPECT_EQ(sprite(cell, "costnode/costSp"), ResourceTypeDefine::getRespath(row->cost_type));
        EXPECT_EQ(text(cell, "costnode/costLb"), std::to_string(row->cost_num));
        EXPECT_EQ(text(cell, "constructionbtn/btnLb"), "Donate");
        EXPECT_TRUE(shown(cell, "constructionbtn"));
        EXPECT_TRUE(enabled(cell));
        EXPECT_FALSE(shown(cell, "hadSp"));
    }

    // The highest tier, pressed by the player.
    const auto* high = Proto::findRow<Proto::guild_donate_proto>(int64_t{TIERS}, Proto::mayLack);
    ASSERT_TRUE(high);
    engine::GameObject* top = donation->cells()[TIERS - 1]->gameObject();
    ASSERT_TRUE(tap(top->findChild("constructionbtn")));
    ASSERT_TRUE(runUntil([&] { return mgr.GetConstructionTag() == TIERS; })) << trace();
    // The peer must have recorded exactly one donation, so a tap that sent two requests would fail
    // here.
    guilds->with([](peer::PeerGuildWorld& w) { EXPECT_EQ(w.donations, std::vector<int32_t>{TIERS}); });
    EXPECT_TRUE(shown(top, "hadSp"));
    EXPECT_FALSE(shown(top, "constructionbtn"));
    // The lower tiers keep their button in view but disabled, while the donated tier hides its
    // button and shows hadSp instead.
    for (int32_t i = 0; i < TIERS - 1; ++i) {
        engine::GameObject* cell = donation->cells()[i]->gameObject();
        EXPECT_TRUE(shown(cell, "constructionbtn")) << "tier " << i + 1;
        EXPECT_FALSE(enabled(cell)) << "tier " << i + 1 << " is offered again the same day";
    }
    // The new balance and the tip may arrive after the tag has changed, so both are waited for. A
    // gain of 20, for example, would have to bring the balance to 25.
    EXPECT_TRUE(runUntil([&] { return contribution() == 5 + high->contribution; })) << trace();
    EXPECT_TRUE(runUntil([&] {
        return tipSeen("Donated! Contribution +" + std::to_string(high->contribution) + ", guild experience +" +
                       std::to_string(high->addexp) + ".");
    })) << trace();
}

} // namespace guild_donation_end_to_end_test
} // namespace kt
