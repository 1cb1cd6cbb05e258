// The gem stones on the item feature's test set-up: what a socket answers for an item whose
// sockets are listed, the shortfall window on the layout it ships (the count the bag makes, never
// more than wanted, the materials in prototype order, or only the ways to more stones), and the
// replies that fly their tips and close the windows the step is over for.
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/items/tests/ItemTestSupport.h"
#include "features/treasures/GemStoneManager.h"
#include "features/treasures/GemStoneUnEnougthWnd.h"
#include "protocol/gem_stone.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace gem_stone_test {
namespace {

using K = ItemAttrKey;

// Stones 11 -> 12 -> 13, three of one level making one of the next.
constexpr const char* GEM_STONE_TABLES = R"({
  "item_proto": {"11": {"name": "Chip", "type": 4, "detailtype": 1, "quality": 1},
                 "12": {"name": "Shard", "type": 4, "detailtype": 1, "quality": 2},
                 "13": {"name": "Gem", "type": 4, "detailtype": 1, "quality": 3}},
  "gem_stone_common_proto": {"1": {"value": 4}, "2": {"value": 2}, "5": {"value": 900}},
  "gem_stone_compose_proto": {"11": {"preid": 0, "nextid": 12}, "12": {"preid": 11, "nextid": 13},
                              "13": {"preid": 12, "nextid": 0}}
})";

class GemStoneTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        engine::Console::setCapture(true);
        tables.feed(GEM_STONE_TABLES);
        Global::install<GemStoneManager>();
        registerGemStoneWindows();
        assets->fixtures["Prefabs/UI/GemStone/GemStoneUnEnougthWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/GemStone/GemStoneUnEnougthWnd.prefab");
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("GemStoneUnEnougthWnd.prefab: no child"), std::string::npos) << e.text;
        }
        ItemTest::TearDown();
    }
    GemStoneUnEnougthWnd* open(int32_t proto, int32_t need) {
        Global::use<PopWindowManager>().open("GemStoneUnEnougthWnd", {proto, need});
        for (int i = 0; i < 10 && !Global::use<GemStoneManager>().m_gemstoneunenougthwnd; ++i) {
            frame();
        }
        return Global::use<GemStoneManager>().m_gemstoneunenougthwnd.get();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    static std::string green(int32_t n) { return "[80E426]" + std::to_string(n) + "[-]"; }
};

TEST_F(GemStoneTest, ASocketIsDrilledWhenListedHoldsAStoneWhenItsProtoIsSetAndTheNextFollowsTheDrilled) {
    qz_net::i rec = testing::itemRec(7, 13);
    rec.stones = {qz_net::gem_stone(1, 13), qz_net::gem_stone(2, 0)};
    auto item = std::make_shared<ItemVo>();
    ASSERT_TRUE(item->initDataByServer(rec));
    struct Case {
        int32_t index;
        bool open, have, record, next;
    } cases[] = {
        {1, true, true, true, false},   {2, true, false, true, false}, // drilled and empty: its record is still there
        {3, false, false, false, true}, {4, false, false, false, false}, {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        const GemStoneVo vo{c.index, item};
        EXPECT_EQ(gemsocket::getIsGemStoneOpen(vo), c.open) << c.index;
        EXPECT_EQ(gemsocket::getIsHaveGemStone(vo), c.have) << c.index;
        EXPECT_EQ(gemsocket::getGemStone(vo) != nullptr, c.record) << c.index;
        EXPECT_EQ(gemsocket::getIsNextOpen(vo), c.next) << c.index;
    }
    // No socket list at all: socket 1 is the next to drill, and nothing else holds.
    const GemStoneVo bare{1, std::make_shared<ItemVo>()};
    EXPECT_FALSE(gemsocket::getIsGemStoneOpen(bare));
    EXPECT_TRUE(gemsocket::getIsNextOpen(bare));
    EXPECT_FALSE(gemsocket::getGemStone(GemStoneVo{1, nullptr}));
}

TEST_F(GemStoneTest, TheShortfallWindowOffersWhatTheBagMakesCappedAtTheNeedWithMaterialsInProtoOrder) {
    // 7 chips and a shard make one gem: two shards from six chips, with the shard held.
    addToBag({testing::itemRec(1, 11, 7), testing::itemRec(2, 12, 1)});
    GemStoneUnEnougthWnd* w = open(13, 1);
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "compose"));
    EXPECT_FALSE(shown(root, "unable"));
    EXPECT_EQ(w->m_cancomposecount, 1);
    const std::string gem = ItemUtil::getItemNameWithHtml(13);
    EXPECT_EQ(text(root, "compose/countLb"), "[78AACA]You can combine " + green(1) + " " + gem + "[-]");
    EXPECT_EQ(text(root, "compose/materialLb"), "[78AACA]Uses " + green(6) + " " + ItemUtil::getItemNameWithHtml(11) +
                                                    "\nUses " + green(1) + " " + ItemUtil::getItemNameWithHtml(12) +
                                                    "\nCombine lower-level gems to make this one.[-]");
    EXPECT_EQ(text(root, "compose/sureBtn/btnLb"), "OK");
    w->onClickSure();
    EXPECT_EQ(testing::CoreTest::sends("gem_stone_auto_compose_c2s"), 1);
    // The window waits for the reply, which closes it after telling the item windows.
    EXPECT_TRUE(Global::use<GemStoneManager>().m_gemstoneunenougthwnd);
    qz_net::gem_stone_auto_compose_success_s2c done;
    done.target_protoid = 13;
    done.target_count = 1;
    receive(done);
    EXPECT_EQ(tips(), std::vector<std::string>{"Combined 1 " + gem});
    EXPECT_FALSE(Global::use<GemStoneManager>().m_gemstoneunenougthwnd);
}

TEST_F(GemStoneTest, MoreMakeableThanWantedShowsTheNeedAndNoneMakeableOffersOnlyTheWaysToMoreStones) {
    addToBag({testing::itemRec(1, 12, 9)}); // three gems' worth
    GemStoneUnEnougthWnd* w = open(13, 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_cancomposecount, 2);
    EXPECT_EQ(text(w->gameObject(), "compose/countLb"),
              "[78AACA]You can combine " + green(2) + " " + ItemUtil::getItemNameWithHtml(13) + "[-]");
    ASSERT_TRUE(tap(w->gameObject()->findChildExact("compose/cancelBtn")));
    frame();
    EXPECT_FALSE(Global::use<GemStoneManager>().m_gemstoneunenougthwnd);

    w = open(12, 1);
    ASSERT_TRUE(w);
    // Shards are made from chips, and the bag has none.
    EXPECT_EQ(w->m_cancomposecount, 0);
    EXPECT_FALSE(shown(w->gameObject(), "compose"));
    EXPECT_TRUE(shown(w->gameObject(), "unable"));
    EXPECT_EQ(text(w->gameObject(), "unable/fieldBtn/btnLb"), "Find in Battle");
    w->onClickSure();
    EXPECT_EQ(testing::CoreTest::sends("gem_stone_auto_compose_c2s"), 0);
}

TEST_F(GemStoneTest, EachSuccessFliesItsTipEvenWithNoItemWindowOpen) {
    qz_net::gem_stone_inlay_success_s2c inlay;
    inlay.equip_slot = 3;
    inlay.hole_index = 1;
    receive(inlay); // no choice or info window open: the relay and the closes find nothing
    qz_net::gem_stone_remove_success_s2c removed;
    receive(removed);
    receive(qz_net::gem_stone_compose_in_bag_success_s2c{});
    receive(qz_net::gem_stone_compose_in_equip_success_s2c{});
    receive(qz_net::gem_stone_buy_drill_success_s2c(2));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Gem socketed", "Gem removed", "Gem combined", "Gem combined",
                                                "Drill bought"}));
}

} // namespace
} // namespace gem_stone_test
} // namespace kt
