// From the main city against the loopback peer: the main screen's camp position button opens the
// camp's seats; a member is appointed to a free camp position through the appointment window (the
// peer moves the member and the seats follow the next time they are asked for); and the league war
// action is refilled from the supply list (the peer pushes the full value, the supplement window's
// bar follows, the list closes).
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampPositionWnds.h"
#include "features/camp/CampSupplyWnds.h"
#include "features/camp/tests/CampRecords.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "net/NetMsgDispatch.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace kt {
namespace {

// Runs whole round trips from the booted city: the client sends, the peer's answer objects change
// their own world, and the pushed results come back into the windows. SetUp gives that world a
// player who is king of camp 1, two plain members, free places to hand out and a low action value.
// Both sides are then checked: the windows through CampManager, and the peer's world through
// camps->with(). Waiting is done with runUntil(), because a reply takes an unknown number of
// steps. The item answers have to exist before the league answers, which are built with a pointer
// to them.
class CampPositionsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        // One supply item of kind 23 worth 10 points, added on top of the shipped content that is
        // loaded just before.
        tables.feed(R"({
          "item_proto": {"7301": {"type": 0, "detailtype": 271, "use_param": [[23, 10]], "name": "Ration"}}
        })");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        camps = std::make_unique<peer::LeagueAnswers>(*peer, &world, items.get());
        camps->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            w.force.force_position = 1;
            w.forceSeats = {testing::campSeat(1, 0), testing::campSeat(5, 801), testing::campSeat(5, 802)};
            // Role id 0 leaves the king's seat without a holder, so the seat list is expected to
            // show it as empty.
            w.forceSeats[0].role.roleid = 0;
            w.forcePlacesLeft = {qz_net::force_pos_left{}, qz_net::force_pos_left{}};
            // Position 3 has two places to give, which makes it the target of the appointment
            // below. Position 5 is in the list with none.
            w.forcePlacesLeft[0].position = 3;
            w.forcePlacesLeft[0].left_count = 2;
            w.forcePlacesLeft[1].position = 5;
            w.forcePlacesLeft[1].left_count = 0;
            // The action starts well below its cap, so a refill has something to do: 20 of 100.
            w.action = 20;
            w.actionCap = 100;
        });
    }
    void TearDown() override {
        // The harness is shut down while the answer objects still exist. After that the league
        // answers go before the item answers, because they were given a raw pointer to them.
        ClientHarness::TearDown();
        camps.reset();
        items.reset();
    }
    // The seats of the package's camp positions: the king's one, the advisers' two, the generals'
    // four and the staff's eight, each position's holders first; the plain members (of whom any
    // number may be) are listed by their holders alone.
    static std::vector<std::pair<int32_t, int64_t>> shippedSeats(std::map<int32_t, std::vector<int64_t>> holders) {
        std::vector<std::pair<int32_t, int64_t>> out;
        // The counts give 1 + 2 + 4 + 8 = 15 seats for positions 1 to 4. A 0 for position 5 means
        // that no empty rows are added after its holders.
        for (auto [position, count] :
             {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 8}, std::pair{5, 0}}) {
            // A position that the caller left out gets an empty list from the map lookup, and so
            // comes out as empty seats alone. The map is a copy, so the caller's own is not
            // changed.
            const std::vector<int64_t>& held = holders[position];
            for (int64_t id : held) {
                out.emplace_back(position, id);
            }
            for (int i = static_cast<int>(held.size()); i < count; ++i) {
                out.emplace_back(position, 0);
            }
        }
        return out;
    }
    static std::vector<std::pair<int32_t, int64_t>> seats(QVGridList* grid) {
        std::vector<std::pair<int32_t, int64_t>> out;
        // A null grid, or one that has no data yet, gives an empty list, so the comparison fails
        // with a readable difference.
        if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
            for (const auto& d : *data) {
                auto s = d.as<ForcePosVo>();
                out.emplace_back(s->p_position, s->p_isempty ? 0 : s->p_role.roleid);
            }
        }
        return out;
    }
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::LeagueAnswers> camps;
};

TEST_F(CampPositionsEndToEndTest, AMemberIsAppointedToAFreeCampPosition) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    CampManager& mgr = Global::use<CampManager>();
    // The hook is what the main screen's button calls, and CampManager has to have filled it in by
    // now. It is checked first because calling an empty std::function throws.
    ASSERT_TRUE(MainUIHooks::get().send_force_query_position_list_c2s);
    MainUIHooks::get().send_force_query_position_list_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_camplistwnd && mgr.m_camplistwnd->campPanel(); })) << trace();
    // 15 seats without holders plus the members 801 and 802 make 17 rows.
    EXPECT_EQ(seats(mgr.m_camplistwnd->campPanel()->grid()), shippedSeats({{5, {801, 802}}}));

    // As the league's position change window asks for an inspected member of the camp.
    mgr.send_force_query_position_left_c2s(802);
    ASSERT_TRUE(runUntil([&] { return mgr.m_campappointwnd && mgr.m_campappointwnd->grid(); })) << trace();
    CampAppointCell* general = nullptr;
    for (QVBaseCell* c : mgr.m_campappointwnd->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<CampAppointCell*>(c);
        // The cell's id is the position number, so this is the row for position 3, which has two
        // places left.
        if (cell && cell->GetDataId() == GridDataId(int64_t{3})) {
            general = cell;
        }
    }
    ASSERT_TRUE(general);
    tap(general->gameObject()->findChild("btn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Appointment made."); })) << trace();
    // A successful appointment closes the seat list along with the appointment window. The wait
    // covers both, so the next wait for the seat list cannot be met by the old window.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_campappointwnd && !mgr.m_camplistwnd; })) << trace();
    std::vector<qz_net::force_position_appoint_c2s> asked;
    // The requests are copied out of the peer's world so that they can be checked after the
    // callback has returned.
    camps->with([&](peer::PeerLeagueWorld& w) { asked = w.forceAppointments; });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].roleid, 802);
    EXPECT_EQ(asked[0].target_position, 3);

    // The open list was closed and not updated, so the new seats are seen by asking again.
    MainUIHooks::get().send_force_query_position_list_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_camplistwnd && mgr.m_camplistwnd->campPanel(); })) << trace();
    // 802 has left the plain members and taken one of position 3's four seats: the 15 seats stay
    // 15, and with 801 alone below them the list has 16 rows.
    EXPECT_EQ(seats(mgr.m_camplistwnd->campPanel()->grid()), shippedSeats({{3, {802}}, {5, {801}}}));
    Global::use<PopWindowManager>().hide(WndNameDefine::CAMP_POSITION_LIST_WND, {});
    // The condition never holds, so this runs until its limit of 300 and gives the closing window
    // time to finish before teardown.
    runUntil([] { return false; }, 300);
}

TEST_F(CampPositionsEndToEndTest, TheSupplyListRefillsTheActionToItsCap) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    items->addItem(7301, 3, 200);
    // The item is added on the peer's side first. Handing its initial bag message to the
    // dispatcher then lets the client learn of the item as it would from the network.
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());
    CampManager& mgr = Global::use<CampManager>();
    Global::use<PopWindowManager>().open(WndNameDefine::CAMP_SUPPLEMENT_WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_campsupplementwnd); })) << trace();
    // This object belongs to the supplement window, which stays open under the supply list, so it
    // can be used again for the bar after the list has closed.
    engine::GameObject* node = mgr.m_campsupplementwnd->gameObject()->findChild("node");
    tap(node->findChild("actionnode/actionBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_campsuppleenougthwnd && mgr.m_campsuppleenougthwnd->grid(); })) << trace();
    QVGridList* grid = mgr.m_campsuppleenougthwnd->grid();
    ASSERT_TRUE(grid->getDatas());
    ASSERT_EQ(grid->getDatas()->size(), 2u) << "the one-key row over the one supply item";
    // The one-key row and the item rows share one cell type. p_firstall on the data tells them
    // apart.
    CampSuppleunEnougthCell* onekey = nullptr;
    for (QVBaseCell* c : grid->GetAllCells()) {
        auto* cell = dynamic_cast<CampSuppleunEnougthCell*>(c);
        if (cell && cell->data() && cell->data()->p_firstall) {
            onekey = cell;
        }
    }
    ASSERT_TRUE(onekey);
    tap(onekey->gameObject()->findChild("onekeynode/onekeyBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Action refilled."); })) << trace();
    ASSERT_TRUE(runUntil([&] { return !mgr.m_campsuppleenougthwnd; })) << trace();
    // The value goes from 20 to 100. The refill is to the cap and not by the item's 10 points.
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_ACTION), 100);
    ASSERT_TRUE(mgr.m_campsupplementwnd);
    auto* bar = node->findChild("actionnode/actionParBg/actionParFore")->GetComponent<engine::ui::UISprite>();
    ASSERT_TRUE(bar);
    // 100 / 100 is exactly 1, so the float can be compared without a tolerance.
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    int32_t action = 0;
    camps->with([&](peer::PeerLeagueWorld& w) { action = w.action; });
    EXPECT_EQ(action, 100);

    // Full now: the peer refuses another refill.
    mgr.send_league_war_one_key_add_action_c2s();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_ACTION), 100);
    Global::use<PopWindowManager>().hide(WndNameDefine::CAMP_SUPPLEMENT_WND, {});
    runUntil([] { return false; }, 300);
}

} // namespace
} // namespace kt
