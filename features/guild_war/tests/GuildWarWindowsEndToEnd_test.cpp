// From the main city against the loopback peer, through the war's windows: the war map opens its
// HUD; a tap on a point brings the point's window with its state; its action opens the guild's
// team of the point, where a free slot is taken and the team comes back with the player in it;
// the HUD's report button lists the player's reports.
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildServices.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleReportWnds.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/GuildCheckTeamWnd.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildWarAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_war_windows_end_to_end_test {

// The shipped map's first point, a small one.
constexpr int32_t POINT = 1;
constexpr int32_t TEAM = 1010001;

class GuildWarWindowsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The war map's scene with its points, and the war's windows, are the package's.
        useShippedContent();
        war = std::make_unique<peer::GuildWarAnswers>(*peer, &world);
        war->with([](peer::PeerGuildWarWorld& w) {
            qz_net::g_war_p_data p;
            p.protoid = POINT;
            p.own_guildid = 77;
            p.own_guildname = "Wolves";
            w.points = {p};
            w.applied = {POINT};
            w.teamIds[POINT] = TEAM;
            qz_net::g_war_self_report r;
            r.protoid = POINT;
            r.faction = 2;
            r.self_result = 1;
            r.timestamp = 1800000000;
            r.reports.resize(2);
            r.reports[0].index = 2;
            r.reports[1].index = 1;
            w.selfReports = {r};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        war.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    peer::PeerGuildWarWorld peerWorld() {
        peer::PeerGuildWarWorld copy;
        war->with([&](peer::PeerGuildWarWorld& w) { copy = w; });
        return copy;
    }

    std::unique_ptr<peer::GuildWarAnswers> war;
};

TEST_F(GuildWarWindowsEndToEndTest, FromTheMapsHudToAPointItsTeamAndTheReports) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildHooks::get().send_guild_war_query_map_c2s();
    auto& ui = Global::use<GuildBattleManager>().m_uiwnd;
    ASSERT_TRUE(play([&] {
        return Global::use<SceneManager>().SceneId() == GuildBattleManager::WAR_MAP_SCENE &&
               !Global::use<SceneManager>().isLoading() && ui;
    })) << trace();
    ASSERT_NE(ui->p_touch.get(), nullptr);
    // The mini chat in the bottom-left corner keeps to the screen, as does the map's touch area
    // that holds it.
    engine::GameObject* chat = ui->gameObject()->findChild("LeftDown/MiniChat(Clone)/bgsp");
    ASSERT_NE(chat, nullptr);
    const auto* chatBox = chat->GetComponent<engine::ui::BoxCollider>();
    ASSERT_NE(chatBox, nullptr);
    const engine::Vector3 leftEdge{chatBox->center().x - chatBox->size().x / 2, chatBox->center().y, 0};
    EXPECT_GE(engine::ui::UICamera::mainCamera()->worldToScreenPoint(chat->transform()->TransformPoint(leftEdge)).x,
              0.0f);
    EXPECT_TRUE(engine::ui::PlayerTap::aim(chat).lands);

    // A tap on the point's building, where the map's camera shows it.
    engine::GameObject* root = shownSceneRoot();
    engine::GameObject* building = root ? root->findChild("GuildBattle_1") : nullptr;
    ASSERT_TRUE(building) << "the war map holds no GuildBattle_1";
    ASSERT_TRUE(tapShown(ui->p_touch->gameObject(), ui->p_touch->worldCamera(), building));
    auto& info = Global::use<GuildBattleManager>().m_pointinfownd;
    ASSERT_TRUE(play([&] { return info && info->hasData(); })) << trace();
    EXPECT_EQ(peerWorld().detailQueries, std::vector<int32_t>{POINT});
    EXPECT_EQ(info->data().p_state, 3) << "applied for";
    EXPECT_EQ(info->gameObject()->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), "Watchtower");

    // The point's action opens the own team; a free slot is taken.
    tap(info->gameObject()->findChild("bottom/actionBtn"));
    auto& team = Global::use<GuildBattleManager>().m_checkteamwnd;
    ASSERT_TRUE(play([&] { return bool(team); })) << trace();
    ASSERT_EQ(team->grid()->getDatas()->size(), 3u) << "a small point's team holds three";
    auto* slot = dynamic_cast<GuildCheckTeamRoleIndexCell*>(team->grid()->GetCellById(GridDataId(int64_t{3})));
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(tap(slot->gameObject()->findChild("actionBtn")));
    ASSERT_TRUE(play([&] {
        return Global::use<GuildBattleManager>().getSelfTeamId() == TEAM && team->data().p_roledatas.size() == 1;
    })) << trace();
    const auto w = peerWorld();
    ASSERT_EQ(w.teams.at(POINT).size(), 1u);
    EXPECT_EQ(w.teams.at(POINT)[0].team_index, 3);
    EXPECT_EQ(slot->GetData().as<GuildCheckTeamRoleIndexCellData>()->p_teamroleData.p_role.roleid, w.self.roleid);
    EXPECT_EQ(guildTeamSlotAction(*slot->GetData().as<GuildCheckTeamRoleIndexCellData>()), GuildTeamSlotAction::Quit)
        << "the player's own slot now offers to leave";

    // The HUD's report button, once the team and the point are closed again.
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, {});
    tap(ui->gameObject()->findChild("LeftDown/reportBtn"));
    auto& reports = Global::use<GuildBattleManager>().m_reportswnd;
    ASSERT_TRUE(play([&] { return bool(reports); })) << trace();
    reports->onSelectTab(1);
    ASSERT_EQ(reports->grid()->getDatas()->size(), 1u);
    auto* row = dynamic_cast<GuildBattleCheckResultBigCell*>(reports->grid()->GetCellByIndex(0));
    ASSERT_NE(row, nullptr);
    row->setExpanded(true);
    EXPECT_EQ(row->GetContentHeight(), 2 * 135 + 60);
}

} // namespace guild_war_windows_end_to_end_test
} // namespace kt
