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
        const char* name;
        const char* tips; // none: the type has no table
        Texts titles;
        Texts firstLevel; // the row of level 1, as the package's building levels fill it
    };
    const Texts level = {"Level"};
    auto with = [&](Texts more) {
        Texts all = level;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {1,
         "Main Tower",
         "The Main Tower is the heart of your city. Its level caps every other building and sets how many times guild "
         "members can help you.",
         with({"Guild Helps", "Upgrade effect"}),
         {"1", "-", "Adds a builder."}},
        {2,
         "Tech Tower",
         "In the Tech Tower you research technologies. Upgrade it to unlock higher research levels.",
         with({"Research speed"}),
         {"1", "-"}},
        {3,
         "Hero Altar",
         "At the Hero Altar you can exchange heroes. Upgrade it to unlock more.",
         with({"Hero transfer cooldown"}),
         {"1", "-"}},
        {4,
         "Alchemy Room",
         "The Alchemy Room brews potions over time. Upgrade it to brew them faster.",
         with({"Experience Potion brewing time", "Greater Experience Potion brewing time", "Upgrade effect"}),
         {"1", "-", "-", "Brews experience potions."}},
        {6,
         "Warehouse",
         "The Warehouse stores your resources. Upgrade it to store more.",
         with({"Grain storage", "Wood storage", "Rock storage", "Iron storage", "Crystal storage"}),
         {"1", "-"}},
        {31,
         "Farm",
         "The Farm grows grain over time. Upgrade it to grow more and store more.",
         with({"Grain per hour", "Grain storage"}),
         {"1", "100", "1000"}},
        {32,
         "Lumber Mill",
         "The Lumber Mill cuts wood over time. Upgrade it to cut more and store more.",
         with({"Wood per hour", "Wood storage"}),
         {"1", "-", "-"}},
        {33,
         "Quarry",
         "The Quarry digs rock over time. Upgrade it to dig more and store more.",
         with({"Rock per hour", "Rock storage"}),
         {"1", "-", "-"}},
        {34,
         "Iron Mine",
         "The Iron Mine mines iron over time. Upgrade it to mine more and store more.",
         with({"Iron per hour", "Iron storage"}),
         {"1", "-", "-"}},
        {35,
         "Rune Giant",
         "The Rune Giant digs up runes over time. Upgrade it to dig faster.",
         with({"Runes per hour"}),
         {"1", "-"}},
        {36,
         "Crystal Tower",
         "The Crystal Tower gathers crystals over time. Upgrade it to gather more and store more.",
         with({"Crystal per hour", "Crystal storage"}),
         {"1", "-", "-"}},
        {5, "Shop", nullptr, {}, {}},
        {102, "Guild Hall", nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("building type " + std::to_string(c.type));
        BuildingDetailWnd* w = detailOf(c.type, 1);
        ASSERT_TRUE(w);
        EXPECT_EQ(text(w->m_titleLb), c.name);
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
