// The building detail window on the package's building tables and layouts, reached as a player
// reaches it: the detail button of the level-up window's building picture. Each building type the
// package has shows its tips, a title over every column (the texts of the package's effect display
// rows) and one row per level from its building levels, with the building's level marked; a type
// without a table shows its name and nothing else.
#include "features/city/tests/CityTestSupport.h"

#include "engine/ui/UILabel.h"
#include "features/city/CitySetup.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingNodes.h"
#include "features/city/windows/BuildingWindows.h"
#include "features/mainui/MainUIServices.h"
#include "features/settings/SimpleWndManager.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using Texts = std::vector<std::string>;

class ShippedBuildingDetailTest : public testing::CityTest {
protected:
    static constexpr int32_t PLACE = 12;

    void SetUp() override {
        CityTest::SetUp();
        tables.feed(
            testing::shippedTables({"build_proto", "building_effect_proto", "building_effect_show_proto",
                                    "building_cost_base_proto", "building_cost_ratio_proto", "building_count_proto",
                                    "build_pos_proto", "build_area_proto", "res_type_proto"}));
        installCityServices();
        Global::install<SimpleWndManager>();
    }
    void TearDown() override {
        SimpleWndHooks::reset();
        MainUIHooks::reset();
        CityTest::TearDown();
    }

    BaseWnd* waitWnd(std::string_view name) {
        for (int i = 0; i < 10 && !pw->getWndByname(name); ++i) {
            frame();
        }
        return pw->getWndByname(name);
    }
    // The building of `type` at its level, its level-up window, and the detail window its picture's
    // detail button opens.
    BuildingDetailWnd* detailOf(int32_t type, int32_t level) {
        setBuildings({buildingRec(PLACE, type, level)});
        pw->open("BuildingLevelUpWnd", {buildings().getBuildDataAtPos(PLACE)});
        auto* levelUp = dynamic_cast<BuildingLevelUpWnd*>(waitWnd("BuildingLevelUpWnd"));
        if (!levelUp || !levelUp->m_leftNode || !levelUp->m_leftNode->m_detailBtn) {
            ADD_FAILURE() << "no level-up window with a detail button for building type " << type;
            return nullptr;
        }
        frame();
        if (!tap(levelUp->m_leftNode->m_detailBtn.get())) {
            return nullptr;
        }
        return dynamic_cast<BuildingDetailWnd*>(waitWnd("BuildingDetailWnd"));
    }
    void closeAll() {
        pw->hide("BuildingDetailWnd", {});
        pw->hide("BuildingLevelUpWnd", {});
        frame();
        frame();
    }
    static std::string text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // The first `n` texts of a row of the table.
    static Texts textsOf(const BuildingDetailContentCell& row, size_t n) {
        Texts out;
        for (size_t i = 0; i < n && i < row.labels().size(); ++i) {
            out.push_back(text(row.labels()[i]));
        }
        return out;
    }
    static BuildingDetailContentCell* rowOfLevel(QVGridList* grid, const std::string& level) {
        for (QVBaseCell* c : grid ? grid->GetAllCells() : std::vector<QVBaseCell*>{}) {
            auto* row = dynamic_cast<BuildingDetailContentCell*>(c);
            auto data = row ? row->GetData().as<BuildingDetailCellVo>() : nullptr;
            if (data && !data->p_contentStrList.empty() && data->p_contentStrList[0] == level) {
                return row;
            }
        }
        return nullptr;
    }
};

TEST_F(ShippedBuildingDetailTest, EveryShippedBuildingShowsATitleOverEachColumnAndARowPerLevel) {
    struct Case {
        int32_t type;
        const char* tips; // none: the type has no table
        Texts titles;
        Texts firstLevel; // the row of level 1, as the package's building levels fill it
    };
    const Texts level = {"Common_Level_Str"};
    auto with = [&](Texts more) {
        Texts all = level;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {1,
         "BUILDING_DETAIL_TIPS_NAME",
         with({"BUILDING_SPEED_UP_CAN_HELP_COUNT", "BUILDING_LEVELUP_EFFEXT_TITLE_STR"}),
         {"1", "-", "BUILDING_EFFECT_DES_1"}},
        {2, "BUILDING_TECH_DETAIL_TIPS_NAME", with({"EFFECT_RESEARCH_SPEED"}), {"1", "-"}},
        {3, "BUILDING_HEROEXCHANGE_DETAIL_TIPS_NAME", with({"EFFECT_HERO_TRANSFER_CD"}), {"1", "-"}},
        {4,
         "BUILDING_ALCHEMY_DETAIL_TIPS_NAME",
         with({"EFFECT_EXP_POTION_BREW_TIME", "EFFECT_GREATER_EXP_POTION_BREW_TIME",
               "BUILDING_LEVELUP_EFFEXT_TITLE_STR"}),
         {"1", "-", "-", "BUILDING_EFFECT_DES_4"}},
        {6,
         "BUILDING_WARE_HOUSE_DETAIL_TIPS_NAME",
         with({"EFFECT_GRAIN_LIMIT", "EFFECT_WOOD_LIMIT", "EFFECT_ROCK_LIMIT", "EFFECT_IRON_LIMIT",
               "EFFECT_CRYSTAL_LIMIT"}),
         {"1", "-"}},
        {31,
         "BUILDING_RES_DETAIL_TIPS_31",
         with({"EFFECT_GRAIN_PER_HOUR", "EFFECT_GRAIN_LIMIT"}),
         {"1", "100", "1000"}},
        {32, "BUILDING_RES_DETAIL_TIPS_32", with({"EFFECT_WOOD_PER_HOUR", "EFFECT_WOOD_LIMIT"}), {"1", "-", "-"}},
        {33, "BUILDING_RES_DETAIL_TIPS_33", with({"EFFECT_ROCK_PER_HOUR", "EFFECT_ROCK_LIMIT"}), {"1", "-", "-"}},
        {34, "BUILDING_RES_DETAIL_TIPS_34", with({"EFFECT_IRON_PER_HOUR", "EFFECT_IRON_LIMIT"}), {"1", "-", "-"}},
        {35, "BUILDING_RES_DETAIL_TIPS_35", with({"EFFECT_RUNE_PER_HOUR"}), {"1", "-"}},
        {36, "BUILDING_RES_DETAIL_TIPS_36", with({"EFFECT_CRYSTAL_PER_HOUR", "EFFECT_CRYSTAL_LIMIT"}), {"1", "-", "-"}},
        {5, nullptr, {}, {}},
        {102, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("building type " + std::to_string(c.type));
        BuildingDetailWnd* w = detailOf(c.type, 1);
        ASSERT_TRUE(w);
        EXPECT_EQ(text(w->m_titleLb), "BUILDING_NAME_" + std::to_string(c.type));
        if (!c.tips) {
            EXPECT_EQ(text(w->m_TipsLb), "");
            EXPECT_FALSE(w->header());
            EXPECT_FALSE(w->grid());
            closeAll();
            continue;
        }
        EXPECT_EQ(text(w->m_TipsLb), c.tips);
        ASSERT_TRUE(w->header());
        ASSERT_GE(w->header()->labels().size(), c.titles.size()) << "the layout has fewer columns than titles";
        EXPECT_EQ(textsOf(*w->header(), c.titles.size()), c.titles);
        ASSERT_TRUE(w->grid() && w->grid()->getDatas());
        EXPECT_EQ(w->grid()->getDatas()->size(), static_cast<size_t>(BuildingUtil::getBuildingMaxLevel(c.type)));
        frame();
        BuildingDetailContentCell* first = rowOfLevel(w->grid(), "1");
        ASSERT_TRUE(first);
        EXPECT_EQ(textsOf(*first, c.firstLevel.size()), c.firstLevel);
        EXPECT_TRUE(first->isHighlighted()) << "the building stands at level 1";
        closeAll();
    }
    // The level-up window on this fixture logs its own wants (the title bar's resource bar, rows of
    // tables it reads past the detail); the detail table itself found every row it asked for.
    for (const char* part : {"building_effect_show_proto", "building detail"}) {
        EXPECT_EQ(logText().find(part), std::string::npos) << logText();
    }
}

} // namespace
} // namespace kt
