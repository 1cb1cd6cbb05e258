// The speed-up gift event against the loopback peer through the client harness: the event's state
// comes with the world, the main screen's button asks for the ranking and its answer opens the
// window, and a reached step is claimed: its items reach the bag and the step shows claimed.
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/speedup_gift/SpeedUpGiftManager.h"
#include "features/speedup_gift/SpeedUpGiftWnds.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/SpeedupGiftAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

// The packaged first step: 3600 s for one of item 300100.
constexpr int32_t STEP = 1;
constexpr int32_t ITEM = 300100;

class SpeedUpGiftEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        items = std::make_unique<peer::ItemAnswers>(*peer);
        gifts = std::make_unique<peer::SpeedupGiftAnswers>(*peer, &world, items.get());
        gifts->with([](peer::PeerSpeedupGiftWorld& w) {
            w.totalSeconds = 4000;
            qz_net::rw r;
            r.protoid = ITEM;
            r.count = 1;
            w.steps[STEP] = {3600, {r}};
            qz_net::msg_rank_info first;
            first.index = 1;
            first.rank_id = 9;
            first.role.rolename = "Ann";
            first.rank_value = 9000;
            w.rank = {first};
            w.selfIndex = 3;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        gifts.reset();
        items.reset();
        PopWindowManager::dropInstance();
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        gifts->with([&](peer::PeerSpeedupGiftWorld& w) { ok = fn(w); });
        return ok;
    }
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::SpeedupGiftAnswers> gifts;
};

TEST_F(SpeedUpGiftEndToEndTest, TheButtonOpensTheWindowAndAReachedStepIsClaimed) {
    ASSERT_TRUE(bootToWorld()) << trace();
    SpeedUpGiftManager& mgr = Global::use<SpeedUpGiftManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.checkSpeedUpGiftOpen(); })) << trace();
    EXPECT_TRUE(mgr.getTipsVisiable());

    ASSERT_TRUE(MainUIHooks::get().send_speedup_gift_rank_c2s);
    MainUIHooks::get().send_speedup_gift_rank_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    SpeedUpGiftWnd* w = mgr.m_wnd.get();
    EXPECT_EQ(mgr.data().getMyRank(), 3);
    ASSERT_EQ(mgr.data().getSpeedUpRankData().size(), 1u);
    EXPECT_EQ(mgr.data().getSpeedUpRankData()[0]->p_name, "Ann");

    ASSERT_TRUE(runUntil([&] { return w->stepGrid()->GetCellById(GridDataId(int64_t{STEP})) != nullptr; })) << trace();
    auto* cell = dynamic_cast<SpeedUpContentCell*>(w->stepGrid()->GetCellById(GridDataId(int64_t{STEP})));
    ASSERT_TRUE(cell);
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    engine::GameObject* btn = cell->gameObject()->findChild("getBtn");
    ASSERT_TRUE(btn->activeSelf());
    ASSERT_TRUE(tap(btn));

    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 1; })) << trace();
    ASSERT_TRUE(runUntil([&] { return mgr.data().hasRewarded(STEP); })) << trace();
    EXPECT_FALSE(mgr.getTipsVisiable());
    auto* after = dynamic_cast<SpeedUpContentCell*>(w->stepGrid()->GetCellById(GridDataId(int64_t{STEP})));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->gameObject()->findChild("hadget")->activeSelf());

    // Claimed once only: the peer refuses a second claim and nothing more arrives.
    mgr.rewardGift(STEP);
    ASSERT_TRUE(runUntil([&] { return peerSays([](auto& pw) { return pw.claims.size() == 2u; }); })) << trace();
    runUntil([] { return false; }, 200);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), before + 1);
    EXPECT_TRUE(peerSays([](auto& pw) { return pw.rankQueries == 1; }));
}

// Every step's title, rewards, notice, claim button and claimed mark show whole inside the row
// the list gives it, which lies inside the list's view: a step not reached yet says what it takes
// beside its rewards, and a step of five rewards shows them all, each where a finger reaches it.
TEST_F(SpeedUpGiftEndToEndTest, TheStepsShowWholeInsideTheirRows) {
    // The packaged steps, and one of five rewards.
    tables.feed(R"({"speedup_gift_proto": {
        "1": {"time": 3600, "reward": [[300100, 1]]},
        "2": {"time": 36000, "reward": [[300100, 5], [4, 50]]},
        "3": {"time": 90061, "reward": [[300100, 9], [4, 500], [3, 5000], [5, 70], [6, 20]]}}})");
    ASSERT_TRUE(bootToWorld()) << trace();
    SpeedUpGiftManager& mgr = Global::use<SpeedUpGiftManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.checkSpeedUpGiftOpen(); })) << trace();
    MainUIHooks::get().send_speedup_gift_rank_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->stepGrid()->GetCellById(GridDataId(int64_t{3})); }))
        << trace();
    QVGridList& steps = *mgr.m_wnd->stepGrid();
    EXPECT_EQ(testing::rowsPastTheirPlaces(steps), std::vector<std::string>{});

    auto* reached = dynamic_cast<SpeedUpContentCell*>(steps.GetCellById(GridDataId(int64_t{1})));
    auto* far = dynamic_cast<SpeedUpContentCell*>(steps.GetCellById(GridDataId(int64_t{2})));
    auto* five = dynamic_cast<SpeedUpContentCell*>(steps.GetCellById(GridDataId(int64_t{3})));
    ASSERT_TRUE(reached && far && five);
    EXPECT_TRUE(reached->gameObject()->findChild("getBtn")->activeSelf());
    EXPECT_TRUE(far->gameObject()->findChild("desLb")->activeSelf());
    size_t shown = 0;
    for (const auto& item : five->rewards().cells()) {
        shown += item && item->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5u);
    // The rows in the view at rest: a finger on a reward or the claim button reaches it.
    std::vector<engine::GameObject*> targets{reached->gameObject()->findChild("getBtn")};
    for (SpeedUpContentCell* row : {reached, far}) {
        for (const auto& item : row->rewards().cells()) {
            if (item && item->gameObject()->activeSelf()) {
                targets.push_back(item->m_iconGo.get());
            }
        }
    }
    for (engine::GameObject* go : targets) {
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(go);
        EXPECT_TRUE(aim.lands) << engine::ui::PlayerTap::pathOf(go) << " lies under "
                               << engine::ui::PlayerTap::pathOf(aim.hit);
    }
}

} // namespace
} // namespace kt
