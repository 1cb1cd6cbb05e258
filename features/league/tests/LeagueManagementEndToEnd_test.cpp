// From the main city against the loopback peer, through the main screen's league button into the
// management window of the player's own league: the chief promotes a member from the member tab
// through the action and appointment windows (the peer moves the member, the list re-sorts and
// the log tab shows the change), and accepts an application from the application tab (the peer
// makes the applicant a member, the row goes, the member count follows); and a player buys in
// the league's personal shop, entered as the camp window's shop cell enters it (the peer takes the
// gold, puts the goods into the bag and counts the purchase, and the window marks the goods sold
// out).
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/camp/CampServices.h"
#include "features/items/ItemManager.h"
#include "features/league/LeagueActionWnd.h"
#include "features/league/LeagueMallManager.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league/tests/LeagueTestSupport.h"
#include "features/league/tests/PeerLeagues.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace league_management_end_to_end_test {

constexpr int32_t HARBOR = 4100;

qz_net::league_member_info memberRec(int64_t id, int32_t position) {
    qz_net::league_member_info m = testing::leagueMemberRec(id, position);
    m.role.rolelevel = 20;
    return m;
}

class LeagueManagementEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        items = std::make_unique<peer::ItemAnswers>(*peer);
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world, items.get());
        leagues->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            w.leagues = {testing::peerLeague(HARBOR, "Harbor", 20001, 3)};
            w.leagueId = HARBOR;
            w.position = 1;
            w.members = {memberRec(501, 3), memberRec(502, 3)};
            w.placesLeft = {qz_net::league_pos_left{}, qz_net::league_pos_left{}};
            w.placesLeft[0].position = 2;
            w.placesLeft[0].left_count = 1;
            w.placesLeft[1].position = 3;
            w.placesLeft[1].left_count = 40;
            qz_net::league_apply_data a;
            a.roleid = 601;
            a.role.roleid = 601;
            a.role.rolename = "Newcomer";
            a.fightforce = 7000;
            w.applicants = {a};
            qz_net::l_person_mall goods;
            goods.id = 71;
            goods.goods = {qz_net::rw{}};
            goods.goods[0].protoid = 300044;
            goods.goods[0].count = 2;
            goods.cost_res = {qz_net::rw{}};
            goods.cost_res[0].protoid = 4;
            goods.cost_res[0].count = 30;
            goods.role_medal_limit = 10;
            goods.count_limit = 1;
            w.personalGoods = {goods};
            w.gold = 100;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        leagues.reset();
        items.reset();
    }
    // Boots to the city and opens the management window through the league button.
    LeagueManagerWnd* openManagement() {
        if (!bootToCity({}, testing::cityShown)) {
            return nullptr;
        }
        if (!MainUIHooks::get().leagueOnClick) {
            return nullptr;
        }
        MainUIHooks::get().leagueOnClick();
        runUntil([] { return bool(Global::use<LeagueManager>().m_managerwnd); });
        return Global::use<LeagueManager>().m_managerwnd.get();
    }
    void chooseTab(LeagueManagerWnd& w, int tab) {
        tap(w.gameObject()->findChild("toppanel/lefttag/btn" + std::to_string(tab + 1)));
    }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::LeagueAnswers> leagues;
};

TEST_F(LeagueManagementEndToEndTest, TheChiefPromotesAMemberThroughTheActionAndAppointmentWindows) {
    LeagueManagerWnd* w = openManagement();
    ASSERT_TRUE(w) << trace();
    LeagueManager& mgr = Global::use<LeagueManager>();
    EXPECT_EQ(mgr.data().p_leagueid, HARBOR);

    chooseTab(*w, 1);
    ASSERT_TRUE(runUntil([&] { return w->currentTab() == LeagueManagerWnd::LeagueMember; })) << trace();
    QVGridList* grid = w->memberPanel()->grid();
    ASSERT_TRUE(runUntil([&] { return grid->GetCellById(GridDataId(int64_t{502})) != nullptr; })) << trace();
    tap(grid->GetCellById(GridDataId(int64_t{502}))->gameObject()->findChild("bgsp_un"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_actionwnd); })) << trace();
    engine::GameObject* appoint = mgr.m_actionwnd->action(LeagueActionWnd::Appoint);
    ASSERT_TRUE(appoint && appoint->activeSelf()) << "the chief may appoint";
    tap(appoint);

    // The free places arrive in the appointment window; the chief picks the second rank.
    ASSERT_TRUE(runUntil([&] { return mgr.m_appointwnd && mgr.m_appointwnd->grid(); })) << trace();
    QVGridList* places = mgr.m_appointwnd->grid();
    ASSERT_TRUE(runUntil([&] { return places->GetCellById(GridDataId(int64_t{2})) != nullptr; })) << trace();
    tap(places->GetCellById(GridDataId(int64_t{2}))->gameObject()->findChild("btn"));

    // The position push moves the member up the list and closes both windows.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_actionwnd && !mgr.m_appointwnd; })) << trace();
    ASSERT_TRUE(runUntil([&] { return tipSeen("Appointment made"); })) << trace();
    const auto& shown = w->memberPanel()->members();
    auto promoted = std::find_if(shown.begin(), shown.end(), [](const auto& m) { return m->p_roleid == 502; });
    ASSERT_NE(promoted, shown.end());
    EXPECT_EQ((*promoted)->p_position, 2);
    const GridDataList* rows = grid->getDatas();
    ASSERT_TRUE(rows && !rows->empty());
    EXPECT_EQ(rows->front().as<LeagueMemberInfoVo>()->p_roleid, 502) << "the new rank sorts first";

    std::vector<qz_net::league_appoint_c2s> sent;
    int32_t left = -1;
    leagues->with([&](peer::PeerLeagueWorld& pw) {
        sent = pw.appointments;
        left = pw.placesLeft[0].left_count;
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].roleid, 502);
    EXPECT_EQ(sent[0].target_position, 2);
    EXPECT_EQ(left, 0) << "the place is taken";

    // The log tab shows the change.
    chooseTab(*w, 3);
    ASSERT_TRUE(runUntil([&] { return w->currentTab() == LeagueManagerWnd::LeagueLog; })) << trace();
    QVGridList* logs = w->logPanel()->grid();
    ASSERT_TRUE(logs && logs->getDatas());
    ASSERT_EQ(logs->getDatas()->size(), 1u);
    auto day = logs->getDatas()->front().as<LeagueLogDayInfoVo>();
    ASSERT_TRUE(day);
    ASSERT_EQ(day->p_loginfos.size(), 1u);
    const std::string text = LeagueLogCell::logText(day->p_loginfos[0]);
    EXPECT_NE(text.find("[u]Lord 1001[/u][-]</a> promoted "), std::string::npos) << text;
    EXPECT_NE(text.find("[u]Member502[/u][-]</a> to Vice Army Chief."), std::string::npos) << text;
}

TEST_F(LeagueManagementEndToEndTest, TheChiefAcceptsAnApplicationAndTheApplicantBecomesAMember) {
    LeagueManagerWnd* w = openManagement();
    ASSERT_TRUE(w) << trace();
    LeagueManager& mgr = Global::use<LeagueManager>();

    chooseTab(*w, 2);
    ASSERT_TRUE(runUntil([&] { return w->currentTab() == LeagueManagerWnd::LeagueApply; })) << trace();
    QVGridList* grid = w->applyPanel()->memberPanel()->grid();
    ASSERT_TRUE(runUntil([&] { return grid->GetCellById(GridDataId(int64_t{601})) != nullptr; })) << trace();
    tap(grid->GetCellById(GridDataId(int64_t{601}))->gameObject()->findChild("agreeBtn"));

    ASSERT_TRUE(runUntil([&] { return grid->getDatas() && grid->getDatas()->empty(); })) << trace();
    ASSERT_TRUE(runUntil([&] { return tipSeen("Application accepted"); })) << trace();
    EXPECT_EQ(mgr.data().p_member_count, 4);
    EXPECT_FALSE(w->applyTip()->activeSelf()) << "no application is left";
    std::vector<int64_t> accepted;
    size_t members = 0;
    leagues->with([&](peer::PeerLeagueWorld& pw) {
        accepted = pw.accepted;
        members = pw.members.size();
    });
    EXPECT_EQ(accepted, std::vector<int64_t>{601});
    EXPECT_EQ(members, 3u);

    // The member tab, asked for afterwards, lists the newcomer.
    chooseTab(*w, 1);
    ASSERT_TRUE(runUntil([&] { return w->currentTab() == LeagueManagerWnd::LeagueMember; })) << trace();
    EXPECT_NE(w->memberPanel()->grid()->GetCellById(GridDataId(int64_t{601})), nullptr);
}

TEST_F(LeagueManagementEndToEndTest, APlayerBuysInThePersonalShop) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(CampHooks::get().openShop) << "the league answers the camp window's shop cells";
    CampHooks::get().openShop(3);
    LeagueMallManager& mall = Global::use<LeagueMallManager>();
    ASSERT_TRUE(runUntil([&] { return mall.m_personalshopwnd && mall.m_personalshopwnd->groupCell(10); })) << trace();
    LeagueMallPersonalShopWnd& shop = *mall.m_personalshopwnd;
    auto* group = shop.groupCell(10);
    ASSERT_EQ(group->cells().size(), 1u);
    engine::GameObject* cell = group->cells()[0]->gameObject();
    EXPECT_FALSE(cell->findChild("bigbgsp/selloutnode")->activeSelf());

    // The shared buy dialog is not built here; its buy button sends the purchase.
    const int32_t itemsBefore = Global::use<ItemManager>().getItemNumByProto(300044);
    mall.send_league_mall_person_buy_c2s(71);
    ASSERT_TRUE(runUntil([&] { return tipSeen("Purchase successful"); })) << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 70);
    ASSERT_EQ(shop.goods().size(), 1u);
    EXPECT_EQ(shop.goods()[0]->p_bought, 1);
    EXPECT_TRUE(cell->findChild("bigbgsp/selloutnode")->activeSelf());
    int32_t gold = 0;
    std::vector<int32_t> buys;
    leagues->with([&](peer::PeerLeagueWorld& w) {
        gold = w.gold;
        buys = w.personalBuys;
    });
    EXPECT_EQ(gold, 70);
    EXPECT_EQ(buys, std::vector<int32_t>{71});
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(300044), itemsBefore + 2) << "the goods reach the bag";

    // A second purchase of the sold-out goods is refused.
    mall.send_league_mall_person_buy_c2s(71);
    ASSERT_TRUE(runUntil([&] {
        std::vector<int32_t> b;
        leagues->with([&](peer::PeerLeagueWorld& w) { b = w.personalBuys; });
        return b.size() == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 70);

    ASSERT_TRUE(tap(shop.gameObject()->findChild("btnClose")));
    ASSERT_TRUE(runUntil([&] { return !mall.m_personalshopwnd; })) << trace();
    // What the closed shop left to later frames runs within this test, not in the next one's.
    runUntil([] { return false; }, 300);
}

} // namespace league_management_end_to_end_test
} // namespace kt
