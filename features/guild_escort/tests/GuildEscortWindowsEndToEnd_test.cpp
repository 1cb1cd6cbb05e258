// The escort's windows against the loopback peer, driven by their buttons: the escort screen's
// goods button opens the goods, a goods is taken and marked; the goods window's team button opens
// the teams, where a seat is taken, left and taken again and the empty seat of the player's own
// team starts the van alone. Another guild's van shows its robbery estimate and is robbed from
// its window; the record button brings the records, and a record's watch asks for its battles.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/GuildEscortPanels.h"
#include "features/guild_escort/GuildEscortWnds.h"
#include "features/guild_escort/testing/EscortHarness.h"
#include "features/world_map/testing/WorldEntry.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_escort_windows_end_to_end_test {

class GuildEscortWindowsEndToEndTest : public testing::GuildEscortHarness {
protected:
    void SetUp() override {
        GuildEscortHarness::SetUp();
        tables.feed(R"({
          "guild_common_proto": {"1": {"send_goods_times": 3, "robot_goods_times": 3, "robot_goods_rate": 20,
                                       "send_goods_time": 600, "send_goods_force_cost": 30}},
          "guild_goods_proto": {"1": {"quality": 1, "goods_name": "Silk", "reward_types": [3], "reward_counts": [100]},
                                "2": {"quality": 2, "goods_name": "Jade", "reward_types": [4], "reward_counts": [5]}}
        })");
        escort = std::make_unique<peer::GuildEscortAnswers>(*peer, &world);
        escort->with([&](peer::PeerGuildEscortWorld& w) {
            w.cargos = {otherVan(1)};
            w.robRewards = {qz_net::rw(3, 200)};
            qz_net::g_c_role_record rec;
            rec.record_id = RECORD;
            rec.guildname = "Wolves";
            rec.type = 2;
            rec.result = 2;
            qz_net::display_role robber;
            robber.roleid = 4242;
            robber.rolename = "Carter";
            rec.others = {robber};
            w.records = {rec};
            qz_net::g_c_guild_record g;
            g.record_id = RECORD;
            g.guildname = "Wolves";
            g.others = {robber};
            w.guildRecords = {g, g};
            w.invadeTip = 1;
        });
    }
    static engine::GameObject* at(BaseWnd* w, std::string_view path) {
        return w ? widget::childAt(w->gameObject(), path) : nullptr;
    }
    // The seat cell of a team number in the open team window.
    GuildEscortTeamRoleCell* seat(int32_t team, const char* side) {
        GuildEscortTeamWnd* w = Global::use<GuildEscortManager>().m_teamwnd.get();
        if (!w) {
            return nullptr;
        }
        std::vector<GuildEscortTeamCell*> cells;
        w->gameObject()->GetComponentsInChildren(cells, true);
        for (auto* c : cells) {
            if (c->index() == team) {
                return widget::childAt(c->gameObject(), side)->GetComponent<GuildEscortTeamRoleCell>();
            }
        }
        return nullptr;
    }
};

TEST_F(GuildEscortWindowsEndToEndTest, GoodsTeamsAVanAndTheRecordsThroughTheirButtons) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    mgr.applyGoCargoMap(true);
    ASSERT_TRUE(runUntil([&] { return inEscort() && bool(mgr.m_wnd); }, 5000)) << trace();

    // Goods.
    tap(at(mgr.m_wnd.get(), "goodsBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_goodswnd); })) << trace();
    ASSERT_EQ(mgr.m_goodswnd->cells().size(), 2u);
    engine::GameObject* silk = mgr.m_goodswnd->cells()[0]->gameObject();
    tap(widget::childAt(silk, "acceptBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_acceptsuccesswnd); })) << trace();
    EXPECT_FALSE(widget::childAt(silk, "acceptBtn")->activeSelf()) << "the taken goods is marked";
    EXPECT_TRUE(widget::childAt(silk, "acceptedSp")->activeSelf());
    EXPECT_EQ(peerWorld().goodsTaken, std::vector<int32_t>{1});
    Global::use<PopWindowManager>().hide("GuildAcceptTipWnd", {});

    // Teams: a seat taken, left and taken again; the empty seat of the own team starts alone.
    tap(at(mgr.m_goodswnd.get(), "teamBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_teamwnd) && seat(1, "left"); })) << trace();
    EXPECT_EQ(mgr.m_teamwnd->rowCount(), 50u);
    using A = GuildEscortTeamRoleCell::Action;
    EXPECT_EQ(seat(1, "left")->action(), A::JOIN);
    tap(widget::childAt(seat(1, "left")->gameObject(), "actionBtn"));
    ASSERT_TRUE(runUntil([&] { return seat(1, "left") && seat(1, "left")->action() == A::LEAVE; })) << trace();
    EXPECT_EQ(seat(1, "right")->action(), A::START);
    tap(widget::childAt(seat(1, "left")->gameObject(), "actionBtn"));
    ASSERT_TRUE(runUntil([&] { return seat(1, "left") && seat(1, "left")->action() == A::JOIN; })) << trace();
    EXPECT_EQ(mgr.getTeamDataByIndex(1), nullptr) << "the emptied team is gone";
    tap(widget::childAt(seat(1, "left")->gameObject(), "actionBtn"));
    ASSERT_TRUE(runUntil([&] { return seat(1, "right") && seat(1, "right")->action() == A::START; })) << trace();
    tap(widget::childAt(seat(1, "right")->gameObject(), "actionBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().selfCarOnMap(); })) << trace();
    EXPECT_EQ(mgr.data().p_self_state, EscortIds::GOING);
    ASSERT_TRUE(runUntil([&] { return !mgr.m_teamwnd; })) << "the map's refresh hides the teams";

    // Another guild's van: the estimate, then the robbery from its window.
    Global::use<PopWindowManager>().open(WndNameDefine::GUILDESCORT_TEAM_INFO_NAME, Args{OTHER_VAN});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_teaminfownd); })) << trace();
    GuildEscortTeamInfoWnd* van = mgr.m_teaminfownd.get();
    EXPECT_EQ(van->carId(), OTHER_VAN);
    // A fifth of 100 money times level 10.
    EXPECT_EQ(widget::labelAt(van->gameObject(), "reward/slots/reward1/numLb")->text(), "200");
    tap(at(van, "actionBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().p_rob_times == 1; })) << trace();
    EXPECT_EQ(peerWorld().robs, std::vector<int64_t>{OTHER_VAN});
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILDESCORT_TEAM_INFO_NAME, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILDESCORT_RESULT_NAME, {});
    // The goods window still lies over the map's buttons.
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILDESCORT_GOODS_WND_NAME, {});

    // The records: both lists come, the window opens on the guild's and clears the attack dot.
    EXPECT_EQ(mgr.data().p_invade_tip, 1);
    tap(at(mgr.m_wnd.get(), "recordBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_recordwnd); })) << trace();
    EXPECT_EQ(mgr.m_recordwnd->myPanel()->rowCount(), 1u);
    EXPECT_EQ(mgr.data().p_invade_tip, 0);
    std::vector<GuildEscortMyRecortCell*> cells;
    mgr.m_recordwnd->gameObject()->GetComponentsInChildren(cells, true);
    ASSERT_FALSE(cells.empty());
    // The record's battles are the peer's to refuse: none are held for it.
    tap(widget::childAt(cells[0]->gameObject(), "watchBtn"));
    ASSERT_TRUE(runUntil([&] { return !peerWorld().hints.empty(); })) << trace();
    EXPECT_EQ(peerWorld().hints, std::vector<int64_t>{RECORD});
    mgr.m_recordwnd->onTabChange(GuildEscortRecordWnd::GUILDRECORD);
    EXPECT_EQ(mgr.m_recordwnd->guildPanel()->rowCount(), 2u);
}

} // namespace guild_escort_windows_end_to_end_test
} // namespace kt
