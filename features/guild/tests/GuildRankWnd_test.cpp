// The ranking and another guild's roster on their shipped layouts: places by the reply's order
// with medals for the first three, the own place as sent, and a roster ordered by the position
// numbers themselves, then role ids.
#include "features/guild/tests/GuildTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "core/lang/GameLanguageManager.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildMemberListWnd.h"
#include "features/guild/GuildRankWnd.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_rank_wnd_test {

class GuildRankWndTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        engine::Console::setCapture(true);
        assets->useContentLayouts("Guild", {"GuildRankWnd", "GuildMemberListWnd", "FlagCell"});
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    template <class Wnd, class Msg> Wnd* openWith(const Msg& msg, engine::Ref<Wnd>& slot) {
        receive(msg);
        return waitFor(slot);
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(GuildRankWndTest, PlacesFollowTheReply) {
    qz_net::guild_rank_s2c msg;
    for (int64_t id = 1; id <= 4; ++id) {
        msg.guilds.push_back(testing::guildRec(id, "G" + std::to_string(id)));
    }
    msg.guild_index = 0;
    GuildRankWnd* w = openWith(msg, guild().m_rankwnd);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "rankLb"), "0") << "the own place as sent";
    for (int64_t id = 1; id <= 4; ++id) {
        w->grid()->DirectToIndex(static_cast<int>(id - 1));
        frame();
        QVBaseCell* cell = w->grid()->GetCellById(GridDataId(id));
        ASSERT_TRUE(cell) << id;
        engine::GameObject* go = cell->gameObject();
        const bool medal = id <= 3;
        EXPECT_EQ(go->findChild("ranksp")->activeSelf(), medal) << id;
        if (medal) {
            EXPECT_EQ(go->findChild("ranksp")->GetComponent<engine::ui::UISprite>()->spriteName(),
                      "ph_haihang" + std::to_string(id));
        } else {
            EXPECT_EQ(text(go, "rankLb"), "4");
        }
        EXPECT_EQ(text(go, "levelLb"), "Lv.1");
    }
}

// The ranking's rows keep the leader caption's colon last in Arabic too, where the other lists put
// it first.
TEST_F(GuildRankWndTest, TheLeaderCaptionKeepsItsColonLastInArabic) {
    const ELanguage before = GameLanguageManager::Instance().Lan();
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    qz_net::guild_rank_s2c msg;
    msg.guilds.push_back(testing::guildRec(1, "G1"));
    GuildRankWnd* w = openWith(msg, guild().m_rankwnd);
    ASSERT_TRUE(w);
    QVBaseCell* cell = w->grid()->GetCellById(GridDataId(int64_t{1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->gameObject(), "leaderstrLb"), "Leader:");
    GameLanguageManager::Instance().setLan(before);
}

TEST_F(GuildRankWndTest, AnotherGuildsRosterByPositionNumberThenRoleId) {
    qz_net::guild_members_s2c msg;
    msg.guildid = 9;
    msg.level = 2;
    // Position 3 ranks below 4 in the own guild's order, but this list goes by the numbers.
    msg.members = {testing::guildMember(30, 4), testing::guildMember(20, 3), testing::guildMember(10, 3),
                   testing::guildMember(5, 1)};
    msg.members[0].role.rolelevel = 12;
    GuildMemberListWnd* w = openWith(msg, guild().m_memberlistwnd);
    ASSERT_TRUE(w);
    std::vector<int64_t> ids;
    for (const auto& m : w->members()) {
        ids.push_back(m->p_roleid);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 10, 20, 30}));
    EXPECT_EQ(text(w->gameObject(), "numLb"), "(4/25)");
}

// Another guild's roster lies inside its view with the package's texts, as the list places the
// rows from their start, down to the last one.
TEST_F(GuildRankWndTest, AnotherGuildsRosterLiesInsideItsView) {
    qz_net::guild_members_s2c msg;
    msg.guildid = 9;
    msg.level = 2;
    for (int64_t id = 1; id <= 5; ++id) {
        auto m = testing::guildMember(id, id == 1 ? 1 : 6);
        m.role.rolename = "Bartholomew" + std::to_string(id);
        m.role.rolelevel = 99;
        m.fightforce = 987654321;
        msg.members.push_back(m);
    }
    GuildMemberListWnd* w = openWith(msg, guild().m_memberlistwnd);
    ASSERT_TRUE(w);
    frame();
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << fault;
    }
}

} // namespace guild_rank_wnd_test
} // namespace kt
