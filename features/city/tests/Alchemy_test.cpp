// The alchemy building: drug countdowns on the device clock, the drug lines of the building's
// level, the answers of a collect and of a speed-up, the drug window's lines and the batch
// speed-up window's count rules.
#include "features/city/tests/CityTestSupport.h"

#include "defs/ItemAttrKey.h"
#include "engine/ui/UISprite.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "protocol/building.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drug 5 from level 1, drug 6 from level 3; level 4 names drug 6 without its item.
constexpr const char* ALCHEMY_TABLES = R"({
  "build_proto": {"4": {"namekey": "BUILDING_NAME_4", "max_level": 10}},
  "building_effect_proto": {"40001": {"effect": [[5, 9001]]}, "40002": {"effect": [[5, 9001]]},
                            "40003": {"effect": [[5, 9001], [6, 9002]]}, "40004": {"effect": [[5, 9001], [6]]}},
  "building_alchemy_speedup_proto": {"31": {"effect": 6, "prop": 9101, "seconds": 600}}
})";

qz_net::alchemy_output drug(int32_t effect, int32_t left) {
    qz_net::alchemy_output o;
    o.effect = effect;
    o.left_sec = left;
    return o;
}

class AlchemyTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        assets->useContentLayouts("Alchemy", {"AlchemyDrugWnd", "AlchemyMultiUseWnd"});
        Global::install<AlchemyManager>();
        tables.feed(ALCHEMY_TABLES);
    }
    void init(std::vector<qz_net::alchemy_output> list) {
        qz_net::building_alchemy_collect_init_s2c m;
        m.output_list = std::move(list);
        receive(m);
    }
    static BaseBuildingVoPtr alchemyBuilding(int32_t level) {
        auto b = std::make_shared<BaseBuildingVo>();
        b->p_buildtype = 4;
        b->p_buildlevel = level;
        b->p_locationId = 12;
        return b;
    }
    AlchemyManager& alchemy() { return *Global::get<AlchemyManager>(); }
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(AlchemyTest, CountdownsRunOnTheDeviceClockAndOnlyARecordedDrugCanBeCollected) {
    // Before the first init no drug can be collected.
    EXPECT_FALSE(alchemy().canGainDrug(5));
    EXPECT_FALSE(alchemy().checkCanGainAnyDurgs());
    init({drug(6, 90)});
    EXPECT_EQ(alchemy().getAlchemyLeftTime(6), 90);
    advanceClock(30);
    EXPECT_EQ(alchemy().getAlchemyLeftTime(6), 60);
    EXPECT_FALSE(alchemy().canGainDrug(6));
    advanceClock(60);
    EXPECT_EQ(alchemy().getAlchemyLeftTime(6), 0);
    EXPECT_TRUE(alchemy().canGainDrug(6));
    advanceClock(600);
    EXPECT_EQ(alchemy().getAlchemyLeftTime(6), 0);
    // A drug without a record reads 0 seconds and still cannot be collected.
    EXPECT_EQ(alchemy().getAlchemyLeftTime(5), 0);
    EXPECT_FALSE(alchemy().canGainDrug(5));
    EXPECT_TRUE(alchemy().checkCanGainAnyDurgs());
}

TEST_F(AlchemyTest, DrugLinesFollowTheBuildingsLevelAndTheRecordsHeld) {
    // Only drug 6's record held: the first line finds none, and the second is not looked up.
    init({drug(6, 90)});
    auto lines = alchemy().data().getAlchemyDataList(alchemyBuilding(2));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->p_effectid, 5);
    EXPECT_FALSE(lines[0]->p_isLock);
    EXPECT_EQ(lines[0]->p_itemid, 9001);
    EXPECT_FALSE(lines[0]->p_alchemyOuput);
    EXPECT_TRUE(lines[1]->p_isLock);
    EXPECT_EQ(lines[1]->p_unlockLevel, 3);
    EXPECT_EQ(lines[1]->p_itemid, 9002); // shown from the unlock level while locked
    EXPECT_FALSE(lines[1]->p_alchemyOuput);

    init({drug(5, 10), drug(6, 20)});
    lines = alchemy().data().getAlchemyDataList(alchemyBuilding(3));
    ASSERT_TRUE(lines[1]->p_alchemyOuput);
    EXPECT_EQ(lines[1]->p_alchemyOuput->left_sec, 20);
    // An entry without its item gives no item rather than a read past its end.
    lines = alchemy().data().getAlchemyDataList(alchemyBuilding(4));
    EXPECT_EQ(lines[1]->p_itemid, 0);
}

TEST_F(AlchemyTest, AnUpdateAnswersACollectWithGoodsAndASpeedUpWithTheMinutesCut) {
    init({drug(5, 0)});
    alchemy().alchemySpeedupC2s(31, 3, 6, 1800);
    EXPECT_EQ(alchemy().m_reduceTime, 1800);
    qz_net::building_alchemy_collect_update_s2c up;
    up.output_list = {drug(5, 0), drug(6, 300)};
    receive(up);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "Brewing sped up by 30 min.");
    EXPECT_EQ(alchemy().getAlchemyLeftTime(6), 300);

    Global::use<FlyWordManager>().m_tipsList.clear();
    alchemy().gain(5, {10, 20, 0});
    qz_net::rw item;
    item.protoid = 9001;
    item.count = 1;
    up.items = {item};
    up.output_list = {drug(5, 3600)};
    receive(up);
    EXPECT_TRUE(Global::use<FlyWordManager>().m_tipsList.empty());
    EXPECT_FALSE(alchemy().canGainDrug(5));
    EXPECT_EQ(alchemy().m_flyEffectStartPos.x, 10);
}

TEST_F(AlchemyTest, DrugWindowLinesShowLockCountdownAndCollect) {
    init({drug(5, 5), drug(6, 100)});
    auto* wnd = dynamic_cast<AlchemyDrugWnd*>(openWnd("AlchemyExpDrugWnd", {alchemyBuilding(3)}));
    ASSERT_TRUE(wnd);
    auto* d5 = dynamic_cast<AlchemyDrugCell*>(wnd->m_grid->GetCellByIndex(0));
    auto* d6 = dynamic_cast<AlchemyDrugCell*>(wnd->m_grid->GetCellByIndex(1));
    ASSERT_TRUE(d5 && d6);
    // Running: the countdown, and a speed-up for drug 6 only.
    EXPECT_FALSE(shown(d5->m_gainBtn));
    EXPECT_TRUE(shown(d5->m_speedUpNodeGo));
    EXPECT_FALSE(shown(d5->m_speedUpBtn));
    EXPECT_TRUE(shown(d6->m_speedUpBtn));
    EXPECT_FALSE(shown(d6->m_unlockNodeGo));

    // Drug 5 comes ready while the window is open: the next frame shows its collect button.
    advanceClock(5);
    frame();
    EXPECT_TRUE(shown(d5->m_gainBtn));
    EXPECT_FALSE(shown(d5->m_speedUpNodeGo));
    pw->hide("AlchemyExpDrugWnd", {});

    // Below drug 6's level and without its record: greyed, the unlock level, nothing to press.
    init({drug(5, 5)});
    wnd = dynamic_cast<AlchemyDrugWnd*>(openWnd("AlchemyExpDrugWnd", {alchemyBuilding(2)}));
    ASSERT_TRUE(wnd);
    d6 = dynamic_cast<AlchemyDrugCell*>(wnd->m_grid->GetCellByIndex(1));
    ASSERT_TRUE(d6);
    EXPECT_FALSE(shown(d6->m_gainBtn));
    EXPECT_FALSE(shown(d6->m_speedUpNodeGo));
    EXPECT_TRUE(shown(d6->m_unlockNodeGo));
    EXPECT_EQ(d6->m_unlockTipsLb->text(), "Alchemy Room Lv.3");
    EXPECT_EQ(d6->m_itemSp->color(), engine::Color(0, 0, 0, 1));
}

TEST_F(AlchemyTest, BatchUseCountsStayWithinTheTimeLeftAndTheItemsHeld) {
    struct Case {
        int32_t left, seconds, max;
    };
    for (const Case& c : {Case{3600, 600, 7}, Case{3500, 600, 6}, Case{0, 600, 1}, Case{3600, 0, 1}}) {
        EXPECT_EQ(AlchemyBatchUseWnd::maxCount(c.left, c.seconds), c.max) << c.left << " s / " << c.seconds;
    }

    init({drug(6, 3600)});
    tables.feed(R"({"item_proto": {"9101": {"name": "SPEEDUP_ITEM"}}})");
    auto item = std::make_shared<ItemVo>();
    ASSERT_TRUE(item->initDataByProtoId(9101, 5, 0));
    ASSERT_EQ(item->int32Or(ItemAttrKey::ITEM_ATTR_COUNT), 5);
    auto data = std::make_shared<AlchemyBatchUseData>();
    data->p_itemdata = item;
    data->p_alchemySpeedUpData = Proto::building_alchemy_speedup_proto::Instance().Find(int64_t{31});
    auto* wnd = dynamic_cast<AlchemyBatchUseWnd*>(openWnd("AlchemyMultiUseWnd", {data}));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->m_willUseCount, 1);
    // Five held, seven would fit: adding ten stops at five; taking ten away stops at one.
    wnd->onAdd(10);
    EXPECT_EQ(wnd->m_willUseCount, 5);
    wnd->onReduceTen();
    EXPECT_EQ(wnd->m_willUseCount, 1);
    wnd->onReduceOne();
    EXPECT_EQ(wnd->m_willUseCount, 1);
    wnd->onAdd(1);
    wnd->onAdd(1);
    EXPECT_EQ(wnd->m_willUseCount, 3);
    wnd->onUse();
    EXPECT_EQ(alchemy().m_reduceTime, 1800);
    EXPECT_FALSE(pw->isOpen("AlchemyMultiUseWnd"));
}

} // namespace
} // namespace kt
