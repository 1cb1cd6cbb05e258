// Rows that shipped rows name, read through the city's and the items' own rules on the package's
// tables: every effect of a shipped building level has the texts the level-up and detail windows
// show for it, every column the detail window titles for a building type of the package has its
// effect's texts, the alchemy room brews each of its drugs from a level it has and names a potion
// the package holds, every boost names an item of the boost kind and every experience row an item
// of the experience kind.
#include "features/city/tests/CityTestSupport.h"

#include "defs/AlchemyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/ItemDefine.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CitySetup.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/MainUIServices.h"
#include "features/settings/SimpleWndManager.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/city_building.h"
#include "tables/item.h"
#include "tools/peer/testing/ShippedTables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>

namespace kt {
namespace {

class ShippedBuildingRowsTest : public testing::CityTest {
protected:
    static constexpr int32_t PLACE = 12;

    void SetUp() override {
        CityTest::SetUp();
        tables.feed(testing::shippedTables({"build_proto", "building_effect_proto", "building_effect_show_proto",
                                            "item_proto", "item_attradd_proto", "item_exp_proto"}));
    }
    void TearDown() override {
        SimpleWndHooks::reset();
        MainUIHooks::reset();
        CityTest::TearDown();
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

// The detail window's columns are titled by the effects its record names for the building's type;
// the keys are the ones the record asks for as it is built for the window, for every type that the
// building list or the building levels hold.
TEST_F(ShippedBuildingRowsTest, EveryColumnTheDetailWindowTitlesForAShippedBuildingHasItsTexts) {
    installCityServices();
    std::vector<std::string> asked;
    using EffectRow = Proto::FixedRow<Proto::building_effect_show_proto>;
    Hook<std::string(const EffectRow&)>& title = SimpleWndHooks::get().getSlgEffectStr;
    ASSERT_TRUE(title);
    title = [wired = title, &asked](const EffectRow& effect) {
        asked.push_back(std::string(effect.key));
        return wired(effect);
    };
    std::set<int32_t> types;
    Proto::build_proto::Instance().ListItem([&](const Proto::build_protoItem& row) { types.insert(idOf(row.id)); });
    Proto::building_effect_proto::Instance().ListItem(
        [&](const Proto::building_effect_protoItem& row) { types.insert(idOf(row.id) / 10000); });
    ASSERT_FALSE(types.empty());

    std::string missing;
    size_t titled = 0;
    for (int32_t type : types) {
        asked.clear();
        // A building of the type standing in the city, as the detail window is opened for one.
        setBuildings({testing::buildingRec(PLACE, type, 1)});
        BuildingBriefVo building;
        building.p_locationID = PLACE;
        building.p_type = type;
        building.p_level = 1;
        const auto detail = SimpleWndManager::buildDetail(building);
        for (const std::string& key : asked) {
            const auto* row = Proto::findRow<Proto::building_effect_show_proto>(key, Proto::mayLack);
            if (!row) {
                missing += "\n  " + key + " of building type " + std::to_string(type);
            } else if (std::string_view(row->levelupdes).empty()) {
                missing += "\n  " + key + " of building type " + std::to_string(type) + " has no title text";
            }
        }
        for (const std::string& t : detail->p_titleStrArr.value_or(std::vector<std::string>{})) {
            EXPECT_FALSE(t.empty()) << "an untitled column for building type " << type;
            ++titled;
        }
    }
    EXPECT_TRUE(missing.empty()) << "detail columns without their building_effect_show_proto row:" << missing;
    // The shipped buildings include types with a detail table: the walk reached the titles.
    EXPECT_GT(titled, 0u);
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
