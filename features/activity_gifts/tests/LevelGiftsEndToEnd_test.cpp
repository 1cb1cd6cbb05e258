// The level gifts against the loopback peer: a claimable gift lights its row in the activity list,
// whose go button opens the gifts; a gift above the lord's level tells the player so and sends
// nothing; a gift at the level is claimed, its gold and items arrive, and its cell shows it claimed.
// Pushes the client cannot use (a state out of range, a level no pack unlocks, a level it does not
// hold) are logged and change nothing.
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/LevelGiftWnd.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/activity_gift.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LevelGiftAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int32_t ITEM = 300044;
constexpr int32_t LEVEL_GIFT_CLAIM = qz_net::level_pack_receive_c2s::MSG_ID;

int32_t goldHeld() {
    return Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD);
}

bool shown(engine::GameObject* cell, std::string_view path) {
    engine::GameObject* go = cell ? cell->findChild(path) : nullptr;
    return go && go->activeSelf();
}

class LevelGiftsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        for (const char* p : {"ActivityLevelGiftWnd", "ActivityWanderFulWnd", "ActivityCell"}) {
            const std::string rel = std::string("Prefabs/UI/Activity/") + p + ".prefab";
            assets->fixtures[rel] = kt::testing::contentPath(rel);
        }
        // Pack 3 leaves its second slot empty; its third still shows.
        tables.feed(R"({"level_pack_proto": {
            "1": {"level": 5, "reward_type_1": 4, "reward_count_1": 50},
            "2": {"level": 10, "reward_type_1": 4, "reward_count_1": 100,
                  "reward_type_2": 300044, "reward_count_2": 1},
            "3": {"level": 20, "reward_type_1": 4, "reward_count_1": 200,
                  "reward_type_3": 300100, "reward_count_3": 2}},
            "activity_proto": {"1": {"name": "Level Gifts", "icon": "i1", "show_type": 1, "order": 1}}})");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        activities = std::make_unique<peer::ActivityAnswers>(*peer, &world);
        activities->with([](peer::PeerActivityWorld& w) { w.openIds = {1}; });
        gifts = std::make_unique<peer::LevelGiftAnswers>(*peer, &world, items.get());
        gifts->with([](peer::PeerLevelGiftWorld& w) {
            w.gifts = {{5, true, {qz_net::rw(4, 50)}},
                       {10, false, {qz_net::rw(4, 100), qz_net::rw(ITEM, 1)}},
                       {20, false, {qz_net::rw(4, 200), qz_net::rw(300100, 2)}}};
        });
        {
            std::lock_guard lock(world.mu);
            world.rolesOf("1001").front().gold = 100;
            world.rolesOf("1001").front().level = 12;
        }
        watchOpens("BoxSuccessWnd");
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        gifts.reset();
        activities.reset();
        items.reset();
        PopWindowManager::dropInstance();
    }
    std::vector<int32_t> claims() {
        std::vector<int32_t> out;
        gifts->with([&](peer::PeerLevelGiftWorld& w) { out = w.claims; });
        return out;
    }
    bool claimPosted() {
        const auto ids = postedIds();
        return std::find(ids.begin(), ids.end(), LEVEL_GIFT_CLAIM) != ids.end();
    }
    static bool logged(std::string_view text) { return logText().find(text) != std::string::npos; }
    void arrive(const qz_net::base_message& m) {
        ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
        ASSERT_TRUE(peer->push(m));
    }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::ActivityAnswers> activities;
    std::unique_ptr<peer::LevelGiftAnswers> gifts;
};

TEST_F(LevelGiftsEndToEndTest, TheRowLightsAndLeadsToTheGiftsWhereOneAtTheLevelIsClaimed) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getLevelGiftDataTag(10) == 2; })) << trace();
    EXPECT_EQ(mgr.getLevelGiftDataTag(5), 1);
    EXPECT_EQ(mgr.getLevelGiftDataTag(20), 3);

    // The list's row of the level gifts shows its dot, and its go button opens the gifts.
    pw->open("ActivityWanderFulWnd", {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wonderfulwnd); })) << trace();
    ActivityWonderfulWnd* list = mgr.m_wonderfulwnd.get();
    ASSERT_TRUE(runUntil([&] { return list->grid()->GetCellById(GridDataId(int64_t{1})) != nullptr; })) << trace();
    auto* row = dynamic_cast<ActivityTotalCell*>(list->grid()->GetCellById(GridDataId(int64_t{1})));
    ASSERT_TRUE(row);
    EXPECT_TRUE(shown(row->gameObject(), "chooseBtn/tipSp"));
    tap(row->goButton());
    ASSERT_TRUE(runUntil([] { return openLevelGiftWnd() != nullptr; })) << trace();
    ActivityLevelGiftWnd* wnd = openLevelGiftWnd();
    EXPECT_EQ(wnd->gameObject()->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), "Level Gifts");
    ASSERT_TRUE(runUntil([&] { return wnd->cellOfPack(3) != nullptr; })) << trace();

    // Each pack's cell: its texts, its rewards in slot order and the state of its level.
    struct Case {
        int32_t pack;
        const char* title;
        size_t rewards;
        bool claimed;
        bool glow;
    };
    const Case cases[] = {
        {1, "Level 5 Gift", 1, true, false},
        {2, "Level 10 Gift", 2, false, true},
        {3, "Level 20 Gift", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        ActivityGiftCell* cell = wnd->cellOfPack(c.pack);
        ASSERT_TRUE(cell);
        engine::GameObject* go = cell->gameObject();
        EXPECT_EQ(go->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), c.title);
        EXPECT_EQ(cell->rewardCells().size(), c.rewards);
        EXPECT_EQ(shown(go, "hadGet"), c.claimed);
        EXPECT_EQ(shown(go, "getBtn"), !c.claimed);
        EXPECT_EQ(shown(go, "getBtn/glowSp"), c.glow);
    }
    EXPECT_EQ(wnd->cellOfPack(3)->gameObject()->findChild("conditionLb")->GetComponent<engine::ui::UILabel>()->text(),
              "Reach lord level 20 to claim");
    ASSERT_EQ(wnd->cellOfPack(3)->rewardCells().size(), 2u);
    ASSERT_TRUE(wnd->cellOfPack(3)->rewardCells()[1]->item());
    EXPECT_EQ(wnd->cellOfPack(3)->rewardCells()[1]->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO), 300100)
        << "the third slot after the empty one";

    // Above the lord's level: the tip, and no claim leaves the client.
    peer->clearRecords();
    tap(wnd->cellOfPack(3)->gameObject()->findChild("getBtn"));
    runUntil([] { return false; }, 200);
    EXPECT_TRUE(tipSeen("Your lord has not reached this gift's level yet"));
    EXPECT_FALSE(claimPosted());
    EXPECT_TRUE(claims().empty());

    // At the level: the claim goes out, the gold and the item arrive, the cell shows it claimed and
    // the dot goes out.
    const int32_t itemsBefore = Global::use<ItemManager>().getItemNumByProto(ITEM);
    ActivityGiftCell* ten = wnd->cellOfPack(2);
    tap(ten->gameObject()->findChild("getBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getLevelGiftDataTag(10) == 1; })) << trace();
    EXPECT_TRUE(claimPosted());
    EXPECT_EQ(claims(), std::vector<int32_t>{10});
    EXPECT_TRUE(shown(ten->gameObject(), "hadGet")) << "the open window redraws the gift";
    EXPECT_FALSE(shown(ten->gameObject(), "getBtn"));
    ASSERT_TRUE(runUntil([] { return goldHeld() == 200; })) << trace();
    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == itemsBefore + 1; }))
        << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_EQ(argAt<int32_t>(opensOf("BoxSuccessWnd")[0], 0), 5);
    EXPECT_FALSE(mgr.getTipsVisibleByType(1));
    EXPECT_FALSE(shown(row->gameObject(), "chooseBtn/tipSp"));
}

// The gifts show whole inside the rows the list gives them, which lie inside its view: the title,
// the condition, every reward and the claim button or the claimed mark, each reward where a finger
// reaches it.
TEST_F(LevelGiftsEndToEndTest, TheGiftsShowWholeInsideTheirRows) {
    // The packaged packs, and one of four rewards.
    tables.feed(R"({"level_pack_proto": {
        "1": {"level": 5, "reward_type_1": 4, "reward_count_1": 50},
        "2": {"level": 10, "reward_type_1": 4, "reward_count_1": 100, "reward_type_2": 300044, "reward_count_2": 1},
        "3": {"level": 100, "reward_type_1": 4, "reward_count_1": 9999, "reward_type_2": 300044, "reward_count_2": 10,
              "reward_type_3": 300100, "reward_count_3": 20, "reward_type_4": 3, "reward_count_4": 50000}},
        "activity_proto": {"1": {"name": "Level Gifts", "icon": "i1", "show_type": 1, "order": 1}}})");
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    pw->open("ActivityLevelGiftWnd", {});
    ASSERT_TRUE(runUntil([] { return openLevelGiftWnd() && openLevelGiftWnd()->cellOfPack(3); })) << trace();
    ActivityLevelGiftWnd* wnd = openLevelGiftWnd();
    EXPECT_EQ(testing::rowsPastTheirPlaces(*wnd->grid()), std::vector<std::string>{});
    size_t reached = 0;
    for (int32_t pack : {1, 2, 3}) {
        for (BaseItem* item : wnd->cellOfPack(pack)->rewardCells()) {
            if (!item || !item->gameObject()->activeInHierarchy()) {
                continue;
            }
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(item->m_iconGo.get());
            EXPECT_TRUE(aim.lands) << engine::ui::PlayerTap::pathOf(item->m_iconGo.get()) << " lies under "
                                   << engine::ui::PlayerTap::pathOf(aim.hit);
            ++reached;
        }
    }
    EXPECT_EQ(reached, 7u);
}

TEST_F(LevelGiftsEndToEndTest, PushesTheClientCannotUseAreLoggedAndChangeNothing) {
    {
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().level = 1; // every gift locked: no dot
    }
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getLevelGiftDataTag(20) == 3 && mgr.data().hasLevelGift(20); })) << trace();
    ASSERT_FALSE(mgr.getTipsVisibleByType(1));

    struct Case {
        const char* what;
        std::shared_ptr<qz_net::base_message> push;
        const char* log;
    };
    auto pack = [](int32_t level, uint8_t tag) {
        qz_net::level_pack p;
        p.level = level;
        p.tag = tag;
        return p;
    };
    auto add = [&](int32_t level, uint8_t tag) {
        auto m = std::make_shared<qz_net::level_pack_add_s2c>();
        m->data = pack(level, tag);
        return m;
    };
    auto update = [&](int32_t level, uint8_t tag) {
        auto m = std::make_shared<qz_net::level_pack_update_s2c>();
        m->data = pack(level, tag);
        return m;
    };
    const Case cases[] = {
        {"a gift of a level no pack unlocks", add(99, 2), "names level 99, which no level_pack_proto row unlocks"},
        {"a gift in a state out of range", add(20, 9), "carries level gift state 9 for level 20"},
        {"a new state for a level not held", update(15, 2), "names level 15, which no stored level gift has"},
        {"a new state out of range", update(20, 0), "carries level gift state 0 for level 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrive(*c.push);
        EXPECT_TRUE(runUntil([&] { return logged(c.log); })) << c.log;
        EXPECT_FALSE(mgr.getTipsVisibleByType(1));
        EXPECT_EQ(mgr.getLevelGiftDataTag(20), 3);
        EXPECT_FALSE(mgr.data().hasLevelGift(99));
        EXPECT_FALSE(mgr.data().hasLevelGift(15));
    }

    // A whole list keeps its usable gifts and drops the others.
    auto init = std::make_shared<qz_net::level_pack_init_s2c>();
    init->list = {pack(99, 2), pack(10, 2), pack(20, 4)};
    arrive(*init);
    ASSERT_TRUE(runUntil([&] { return mgr.getLevelGiftDataTag(10) == 2; })) << trace();
    EXPECT_FALSE(mgr.data().hasLevelGift(99));
    EXPECT_FALSE(mgr.data().hasLevelGift(20));
    EXPECT_FALSE(mgr.data().hasLevelGift(5));
    EXPECT_TRUE(mgr.getTipsVisibleByType(1));
}

} // namespace
} // namespace kt
