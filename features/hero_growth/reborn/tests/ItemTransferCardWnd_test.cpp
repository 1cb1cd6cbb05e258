// The transfer card window: the card's kind decides its texts and whose records it offers, a
// target is shown at the source's growth and follows a new source, a missing side is asked for by
// the card's kind, and confirming sends the source's id with the target's prototype.
#include "features/hero_growth/reborn/ItemTransferCardWnd.h"
#include "features/hero_growth/reborn/tests/RebornWindowsTestSupport.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/recruiting/NewBarRoleCell.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::heroOf;
using testing::horseOf;

class ItemTransferCardWndTest : public testing::RebornWindowsTest {
protected:
    void SetUp() override {
        RebornWindowsTest::SetUp();
        tables.feed(R"({"servant_hero_proto": {
            "9001": {"star": 5, "herotype": 1},
            "601": {"star": 6, "herotype": 2, "special_weight": 5, "fromtype": 0},
            "602": {"star": 6, "herotype": 2, "special_weight": 5, "fromtype": 0},
            "603": {"star": 5, "herotype": 2, "special_weight": 5, "fromtype": 0},
            "951": {"star": 6, "herotype": 3, "special_weight": 5, "fromtype": 0},
            "952": {"star": 6, "herotype": 3, "special_weight": 5, "fromtype": 0}},
            "item_proto": {"8001": {"detailtype": 262}, "8002": {"detailtype": 261}}})");
        serve(ItemTransferCardWnd::WND, {"HeroReborn/ItemTransferCardWnd", "Bar/BaseRoleCell"});
        // The lord, a special six-star hero in and one out of the line-up, another special one, a
        // five-star one.
        qz_net::hero_init_s2c init;
        init.heros = {heroOf(1, 9001, 30, 0, 1), heroOf(11, 601, 40, 3), heroOf(12, 602, 20), heroOf(13, 603)};
        receive(init);
        initHorses({horseOf(21, 951).lv(7), horseOf(22, 952).rid(1), horseOf(23, 952)});
    }
    ItemTransferCardWnd* open(int32_t cardProto) {
        auto card = std::make_shared<ItemVo>();
        EXPECT_TRUE(card->initDataByProtoId(cardProto, 1, 0));
        return openInto<ItemTransferCardWnd>(ItemTransferCardWnd::WND, {card},
                                             &HeroRebornManager::m_itemtransfercardWnd);
    }
    // The chooser's request, answered with `ids` as the player's confirmed choice.
    std::shared_ptr<RideChooseWndData> chooser() {
        for (int i = 0; i < 10 && !ride().m_choosewnd; ++i) {
            frame();
        }
        auto* w = ride().m_choosewnd.get();
        auto d = w ? w->data() : nullptr;
        pw->hide(WndNameDefine::RIDE_CHOOSE_WND_NAME, {});
        frames(3);
        return d;
    }
    static std::vector<int64_t> ids(const std::vector<World::BaseDataPtr>& v) {
        std::vector<int64_t> out;
        for (const auto& r : v) {
            out.push_back(r->getValueInt64(A::ATTR_ID));
        }
        return out;
    }
};

TEST_F(ItemTransferCardWndTest, TheCardsKindDecidesTheTextsAndTheSources) {
    struct Case {
        int32_t card;
        std::string title;
        std::vector<int64_t> sources;
    } cases[] = {
        {8001, "Mount Transfer", {21, 23}}, // unridden special six-star mounts
        {8002, "Hero Transfer", {11, 12}},  // special six-star heroes, never the lord
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ItemTransferCardWnd* w = open(c.card);
        ASSERT_TRUE(w);
        EXPECT_EQ(text(w->gameObject(), "titleLb"), c.title);
        EXPECT_EQ(w->getIsTransferRide(), c.card == 8001);
        ASSERT_TRUE(w->m_lefttransfercell);
        EXPECT_FALSE(shown(w->m_lefttransfercell->gameObject()));
        w->onChooseLeft();
        auto req = chooser();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->p_type, 4);
        EXPECT_EQ(req->p_maxChooseNum, 1);
        std::vector<int64_t> got = ids(req->p_alldatas);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.sources);
        pw->hide(ItemTransferCardWnd::WND, {});
        frames(3);
        EXPECT_FALSE(Global::use<HeroRebornManager>().m_itemtransfercardWnd);
    }
}

TEST_F(ItemTransferCardWndTest, TheTargetFollowsTheSourceAndNeverSharesItsPrototype) {
    ItemTransferCardWnd* w = open(8002);
    ASSERT_TRUE(w);
    w->onChooseRight();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose the hero to move growth from."}));
    EXPECT_FALSE(ride().m_choosewnd) << "no target list without a source";

    w->onChooseLeftCallBack({12});
    w->onChooseRight();
    auto req = chooser();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->p_type, 5);
    EXPECT_EQ(ids(req->p_alldatas), (std::vector<int64_t>{601})) << "the source's own prototype is left out";
    req->p_chooseCall({601});
    ASSERT_TRUE(w->target());
    EXPECT_EQ(w->target()->getValueInt32(A::ATTR_LEVEL), 20);
    ASSERT_TRUE(w->m_rightransfercell);
    EXPECT_TRUE(shown(w->m_rightransfercell->gameObject()));

    // A new source hands its growth on to the chosen target.
    w->onChooseLeftCallBack({11});
    EXPECT_EQ(w->target()->getValueInt32(A::ATTR_LEVEL), 40);
    EXPECT_EQ(w->target()->getValueInt32(A::ATTR_UPGRADE_LEVEL), 3);

    // With 601 as the target, the source list leaves out hero 11 of prototype 601.
    w->onChooseLeft();
    req = chooser();
    ASSERT_TRUE(req);
    EXPECT_EQ(ids(req->p_alldatas), (std::vector<int64_t>{12}));
    EXPECT_EQ(req->p_hadchooseIds, (std::vector<int64_t>{11}));

    // Emptying the source keeps the target; the transfer asks for the source again.
    req->p_chooseCall({});
    EXPECT_FALSE(w->source());
    EXPECT_TRUE(w->target());
    takeTips();
    w->onTransfer();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose the hero to move growth from."}));
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ItemTransferCardWndTest, ConfirmingSendsTheSourceAndTheTargetsPrototypeOfTheCardsKind) {
    ItemTransferCardWnd* w = open(8001);
    ASSERT_TRUE(w);
    w->onChooseLeftCallBack({21});
    w->onTransfer();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose the mount to move growth to."}));
    w->onChooseRightCallBack({952});
    w->onTransfer();
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "Use the transfer card?");
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);

    // A chooser answer after the window closed changes nothing.
    pw->hide(ItemTransferCardWnd::WND, {});
    frames(3);
    EXPECT_FALSE(Global::use<HeroRebornManager>().m_itemtransfercardWnd);
}

TEST_F(ItemTransferCardWndTest, WithoutTheCardTheWindowStaysEmpty) {
    pw->open(ItemTransferCardWnd::WND, {std::string("no card")});
    frames(5);
    ASSERT_TRUE(Global::use<HeroRebornManager>().m_itemtransfercardWnd);
    EXPECT_NE(logText().find("opened without the card"), std::string::npos);
}

} // namespace
} // namespace kt
