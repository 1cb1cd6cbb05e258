// Rows that shipped rows name, read through the city's and the items' own rules on the package's
// tables: every effect of a shipped building level has the texts the level-up and detail windows
// show for it, the alchemy room brews each of its drugs from a level it has and names a potion the
// package holds, every boost names an item of the boost kind and every experience row an item of
// the experience kind.
#include "features/city/tests/CityTestSupport.h"

#include "defs/AlchemyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/ItemDefine.h"
#include "features/city/BuildingUtil.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/items/ItemUtil.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/item.h"
#include "tools/peer/testing/ShippedTables.h"

#include <gtest/gtest.h>

#include <charconv>

namespace kt {
namespace {

class ShippedBuildingRowsTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        tables.feed(testing::shippedTables({"build_proto", "building_effect_proto", "building_effect_show_proto",
                                            "item_proto", "item_attradd_proto", "item_exp_proto"}));
    }
    static int32_t idOf(std::string_view text) {
        int32_t v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    }
    static const Proto::item_protoItem* item(int32_t id) {
        return Proto::findRow<Proto::item_proto>(int64_t{id}, Proto::mayLack);
    }
};

TEST_F(ShippedBuildingRowsTest, EveryEffectOfAShippedBuildingLevelHasItsTexts) {
    std::string missing;
    Proto::building_effect_proto::Instance().ListItem([&](const Proto::building_effect_protoItem& row) {
        const int32_t id = idOf(row.id);
        BuildingUtil::getBuildingEffect(id / 10000, id % 10000).forEach([&](const std::string& key, int32_t) {
            if (!Proto::findRow<Proto::building_effect_show_proto>(key, Proto::mayLack)) {
                missing += "\n  " + key + " of building_effect_proto " + std::string(row.id);
            }
        });
    });
    EXPECT_TRUE(missing.empty()) << "effects without their building_effect_show_proto row:" << missing;
    EXPECT_EQ(logText().find("[ERROR]"), std::string::npos) << logText();
}

TEST_F(ShippedBuildingRowsTest, TheAlchemyRoomBrewsEachDrugAsAPotionThePackageHolds) {
    const int32_t room = static_cast<int32_t>(BuildingDefine::BuildingType::LIANJINSHI);
    for (int32_t drug : AlchemyDefine::DRUG_EFFECT_IDS) {
        SCOPED_TRACE("drug " + std::to_string(drug));
        const int32_t level = BuildingUtil::getBuildingEffectOpenLevel(room, drug);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, BuildingUtil::getBuildingMaxLevel(room));
        const auto entry = BuildingUtil::getBuildingEffectList(room, drug, level);
        ASSERT_TRUE(entry && entry->size() >= 2);
        const Proto::item_protoItem* potion = item((*entry)[1]);
        ASSERT_TRUE(potion) << "no item " << (*entry)[1];
        EXPECT_FALSE(std::string_view(potion->icon).empty());
    }
}

TEST_F(ShippedBuildingRowsTest, BoostsAndExperienceRowsNameItemsOfTheirKind) {
    Proto::item_attradd_proto::Instance().ListItem([&](const Proto::item_attradd_protoItem& row) {
        EXPECT_TRUE(ItemUtil::getIsAttrAddItem(row.protoid))
            << "boost " << std::string(row.id) << " names item " << row.protoid;
        EXPECT_EQ(AttrAddManager::getAttrIdByItemId(row.protoid), idOf(row.id));
    });
    const int32_t exp = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::EXPITEM);
    Proto::item_exp_proto::Instance().ListItem([&](const Proto::item_exp_protoItem& row) {
        const Proto::item_protoItem* named = item(row.protoId);
        ASSERT_TRUE(named) << "experience row " << std::string(row.id) << " names no item " << row.protoId;
        EXPECT_EQ(named->type, 0) << row.protoId;
        EXPECT_EQ(named->detailtype, exp) << row.protoId;
    });
}

} // namespace
} // namespace kt
