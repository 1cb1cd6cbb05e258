// The camp's donation window: the donations in the table's order and, from the main city against
// the loopback peer, a donation that pays its gold and brings its medals; the bar of the player's
// resources, whose add buttons lead to getting more; each donation's price in the short number
// form of its resource and its medals as item icons.
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/camp/CampDonateWnd.h"
#include "features/camp/CampManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

// Runs the donation window against a small hand-made table and a loopback peer, so every expected
// number can be worked out from the set-up. The client takes its donations from the fed table,
// while the peer answers from its own world, which starts with camp 1 and 100 gold. A test boots
// to the city, opens the window, waits with runUntil for each result, then compares what the
// client shows with what the peer recorded.
class CampDonateEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        assets->fixtures["Prefabs/UI/Camp/CampDonateWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Camp/CampDonateWnd.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
        // The order column runs against the ids: donation 2 has order 1, donation 3 has order 2
        // and donation 1 has order 3, so a sorted list reads 2, 3, 1. That differs from both the
        // id order and its reverse.
        tables.feed(R"({
          "force_donate_proto": {"1": {"needres": [[4, 30]], "medal": 5, "forcemedal": 2, "order": 3},
                                 "2": {"needres": [[4, 60]], "medal": 12, "forcemedal": 5, "order": 1},
                                 "3": {"needres": [[14, 900]], "medal": 3, "forcemedal": 1, "order": 2}}
        })");
        camps = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        camps->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            w.gold = 100;
            // The peer keeps its own copy of cost and medals for donations 1 and 2, so these
            // numbers have to stay equal to needres and medal in the table above.
            w.donations = {{1, {30, 5}}, {2, {60, 12}}};
        });
    }
    void TearDown() override {
        // The base tears down first, so the answers built on the peer and the world last through
        // that whole step.
        ClientHarness::TearDown();
        camps.reset();
    }
    std::unique_ptr<peer::LeagueAnswers> camps;
};

// The steps share one open window and build on each other: the bar can read 70 only after the
// donation has been paid.
TEST_F(CampDonateEndToEndTest, ADonationPaysItsGoldAndBringsItsMedals) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<PopWindowManager>().open(WndNameDefine::CAMP_DONATE_WND, {});
    CampManager& mgr = Global::use<CampManager>();
    // The manager's window pointer and the window's grid are both awaited, because the checks
    // below dereference both.
    ASSERT_TRUE(runUntil([&] { return mgr.m_donatewnd && mgr.m_donatewnd->grid(); })) << trace();
    QVGridList* grid = mgr.m_donatewnd->grid();
    ASSERT_TRUE(grid->getDatas());
    std::vector<int64_t> ids;
    for (const auto& d : *grid->getDatas()) {
        // A row that holds no number becomes 0, which fails the comparison below.
        ids.push_back(d.asNumber().value_or(0));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 1})) << "the table's order, not its ids";

    // The row is found by the donation it holds, not by its position, as donation 1 is last in
    // this order.
    QVBaseCell* row = nullptr;
    for (QVBaseCell* c : grid->GetAllCells()) {
        if (c->GetData().asNumber() == 1) {
            row = c;
        }
    }
    ASSERT_TRUE(row);
    tap(row->gameObject()->findChild("donateBtn"));
    // The thank-you tip marks the donation as answered; the client's figures are read only after
    // it. From 100 gold, donation 1 takes 30 and leaves 70, and it brings 5 medals.
    ASSERT_TRUE(runUntil([&] { return tipSeen("Thank you for your donation."); })) << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 70);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_MEDAL), 5);
    std::vector<int32_t> donated;
    int32_t gold = 0;
    camps->with([&](peer::PeerLeagueWorld& w) {
        donated = w.donated;
        gold = w.gold;
    });
    // Comparing the whole list also proves that one tap made one donation, since a repeat would
    // add a second entry.
    EXPECT_EQ(donated, std::vector<int32_t>{1});
    EXPECT_EQ(gold, 70);

    // The resource bar: gold in full, each counter keeps its first resource, its icon tells the
    // resource when pressed and its add button leads to getting more.
    engine::GameObject* bar = mgr.m_donatewnd->gameObject()->findChild("restop");
    auto* woodCell = bar->findChild("resnode_2")->GetComponent<CampDonateResCell>();
    auto* goldCell = bar->findChild("resnode_6")->GetComponent<CampDonateResCell>();
    ASSERT_TRUE(woodCell && goldCell);
    // The window has stayed open since before the donation, so this label must have followed the
    // change from 100 to 70.
    EXPECT_EQ(goldCell->gameObject()->findChild("resLb")->GetComponent<engine::ui::UILabel>()->text(), "70");
    // The window has already given this counter resource 14, so the call with 4 must change
    // neither its type nor the tip on its icon.
    woodCell->SetData(4);
    EXPECT_EQ(woodCell->resType(), 14) << "a second resource is ignored";
    auto* tip = woodCell->gameObject()->findChild("ressp")->GetComponent<BaseResTips>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->m_protoId, 14);
    EXPECT_EQ(tip->m_posydis, 80);
    tap(woodCell->gameObject()->findChild("addBtn"));
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("ResUseAddWnd"); })) << trace();
    Global::use<PopWindowManager>().hide("ResUseAddWnd", {});

    Global::use<PopWindowManager>().hide(WndNameDefine::CAMP_DONATE_WND, {});
    // Closing has finished once the manager no longer points to the window.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_donatewnd; })) << trace();
    // The condition never holds, so this uses up its full limit of 300 and keeps the client
    // running after the close; the result is ignored.
    runUntil([] { return false; }, 300);
}

// The package's own donations: the price reads as prices do everywhere (money in the short form,
// gold in full) with its resource's tip on the icon, and the medals come as item icons without names.
class CampDonateShippedEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        camps = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        // Only the camp is set here, because the test reads prices and rewards without donating.
        camps->with([](peer::PeerLeagueWorld& w) { w.force.force = 1; });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        camps.reset();
    }
    std::unique_ptr<peer::LeagueAnswers> camps;
};

TEST_F(CampDonateShippedEndToEndTest, APriceReadsInTheShortFormOfItsResourceAndTheMedalsAreItemIcons) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<PopWindowManager>().open(WndNameDefine::CAMP_DONATE_WND, {});
    CampManager& mgr = Global::use<CampManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.m_donatewnd && mgr.m_donatewnd->grid(); })) << trace();
    struct Row {
        int64_t id;
        int32_t costType;
        const char* price;
        int32_t medals;
        int32_t forceMedals;
    };
    // Donation 1 costs 10000 money, donation 2 100 gold.
    for (const Row& r :
         {Row{1, ResourceTypeDefine::MONEY, "10K", 10, 5}, Row{2, ResourceTypeDefine::GOLD, "100", 50, 20}}) {
        // Both rows pass through the same checks, so the id tells which one failed.
        SCOPED_TRACE(r.id);
        CampDonateCell* cell = nullptr;
        for (QVBaseCell* c : mgr.m_donatewnd->grid()->GetAllCells()) {
            if (c->GetData().asNumber() == r.id) {
                // A cell of another type gives null here and stops the test at the assertion after
                // the loop.
                cell = dynamic_cast<CampDonateCell*>(c);
            }
        }
        ASSERT_TRUE(cell);
        BaseResCell* price = cell->price();
        ASSERT_TRUE(price && price->resLb());
        EXPECT_EQ(price->resLb()->text(), r.price);
        auto* tip = price->gameObject()->findChild("ressp")->GetComponent<BaseResTips>();
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->m_protoId, r.costType);
        EXPECT_EQ(tip->m_posydis, 80);
        // The order matters: entry 0 is compared with reward icon 0, the medals, and entry 1 with
        // icon 1, the camp medals.
        const std::pair<int32_t, int32_t> rewards[] = {{ResourceTypeDefine::MEDAL, r.medals},
                                                       {ResourceTypeDefine::FORCEMEDAL, r.forceMedals}};
        for (int i = 0; i < 2; ++i) {
            BaseItem* icon = cell->rewardIcon(i);
            ASSERT_TRUE(icon && icon->item());
            EXPECT_EQ(icon->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO), rewards[i].first);
            EXPECT_EQ(icon->m_countLb->text(), std::to_string(rewards[i].second));
            EXPECT_FALSE(icon->m_nameLb->gameObject()->activeSelf());
        }
    }
}

} // namespace
} // namespace kt
