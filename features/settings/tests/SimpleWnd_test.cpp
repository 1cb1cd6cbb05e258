// The small city windows: the building detail records by type, the main tower window's buttons,
// and the lord information window with its resource cells.
#include "features/settings/SimpleWndManager.h"
#include "features/settings/tests/TipsTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "protocol/records.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class SimpleWndTest : public testing::TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        auto& h = SimpleWndHooks::get();
        h.getBuildingName = [](int32_t type) { return "building " + std::to_string(type); };
        h.getBuildingMaxLevel = [](int32_t) { return 3; };
        h.getSlgEffectStr = [](int32_t e, int32_t p) { return "e" + std::to_string(e) + "," + std::to_string(p); };
        h.getBuildingDetailInfo = [this](int32_t, int32_t, int32_t maxLevel, const std::vector<int32_t>& cols) {
            columns = cols;
            return std::vector<BuildingDetailCellVo>(static_cast<size_t>(maxLevel));
        };
        h.makeBuildingDetailWnd = [this](engine::GameObject& go, std::shared_ptr<BuildingDetailVo> d) -> BaseWnd* {
            detail = std::move(d);
            return go.AddComponent<testing::TestWnd>();
        };
        h.getResTotalCapacityByResType = [](int32_t res) { return res == 7 ? int64_t{0} : int64_t{5000}; };
        h.getResHourOutput = [](int32_t res) { return res == 17 ? std::optional<int64_t>(120) : std::nullopt; };
        Global::install<SimpleWndManager>();
    }
    void TearDown() override {
        SimpleWndHooks::reset();
        TipsTest::TearDown();
    }
    static std::shared_ptr<BuildingBriefVo> building(int32_t type) {
        auto b = std::make_shared<BuildingBriefVo>();
        b->p_type = type;
        b->p_locationID = 40 + type;
        b->p_level = 2;
        return b;
    }

    std::vector<int32_t> columns;
    std::shared_ptr<BuildingDetailVo> detail;
};

TEST_F(SimpleWndTest, DetailRecordsFollowTheBuildingType) {
    using Titles = std::vector<std::string>;
    struct Case {
        int32_t type;
        const char* tips; // none: no tips, titles or rows
        Titles titles;
        std::vector<int32_t> columns;
    };
    const Case cases[] = {
        {31, "BUILDING_RES_DETAIL_TIPS_31", {"Common_Level_Str", "e9,17", "e11,17"}, {9, 11}},
        {36, "BUILDING_RES_DETAIL_TIPS_36", {"Common_Level_Str", "e9,18", "e11,18"}, {9, 11}},
        {35, "BUILDING_RES_DETAIL_TIPS_35", {"Common_Level_Str", "e9,7"}, {9}},
        {6,
         "BUILDING_WARE_HOUSE_DETAIL_TIPS_NAME",
         {"Common_Level_Str", "e11,17", "e11,14", "e11,15", "e11,16", "e11,18"},
         {11}},
        {1,
         "BUILDING_DETAIL_TIPS_NAME",
         {"Common_Level_Str", "BUILDING_SPEED_UP_CAN_HELP_COUNT", "BUILDING_LEVELUP_EFFEXT_TITLE_STR"},
         {14, 9999}},
        {4,
         "BUILDING_ALCHEMY_DETAIL_TIPS_NAME",
         {"Common_Level_Str", "e4,0", "e13,0", "BUILDING_LEVELUP_EFFEXT_TITLE_STR"},
         {4, 13, 9999}},
        {3, "BUILDING_HEROEXCHANGE_DETAIL_TIPS_NAME", {"Common_Level_Str", "e8,0"}, {8}},
        {2, "BUILDING_TECH_DETAIL_TIPS_NAME", {"Common_Level_Str", "e2,0"}, {2}},
        {9, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        columns.clear();
        const auto vo = SimpleWndManager::buildDetail(*building(c.type));
        EXPECT_EQ(vo->p_name, "building " + std::to_string(c.type));
        EXPECT_EQ(vo->p_locationID, 40 + c.type);
        if (!c.tips) {
            EXPECT_FALSE(vo->p_tips);
            EXPECT_FALSE(vo->p_titleStrArr);
            EXPECT_FALSE(vo->p_contentVoList);
            continue;
        }
        EXPECT_EQ(vo->p_tips.value_or(""), c.tips);
        EXPECT_EQ(vo->p_titleStrArr.value_or(Titles{}), c.titles);
        EXPECT_EQ(columns, c.columns);
        ASSERT_TRUE(vo->p_contentVoList);
        EXPECT_EQ(vo->p_contentVoList->size(), 3u); // one row per level up to the highest
    }
}

TEST_F(SimpleWndTest, TheDetailWindowGetsTheRecord) {
    Global::get<SimpleWndManager>()->onShowBuildingDetail(building(31));
    for (int i = 0; i < 5 && !detail; ++i) {
        frame();
    }
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->p_type, 31);
    EXPECT_TRUE(pw->isOpen(WndNameDefine::BUILDING_DETAIL_WND));
}

TEST_F(SimpleWndTest, TheTowerButtonsLeadOnAndClosingHandsToTheTutorial) {
    std::vector<std::string> widgets;
    SimpleWndHooks::get().showBuildingWidget = [&](BuildingWidgetKind k, engine::GameObject&,
                                                   std::shared_ptr<BuildingBriefVo> b) {
        widgets.push_back(std::to_string(static_cast<int32_t>(k)) + (b ? " with" : " none"));
    };
    registerWnd("CollegeWnd");
    registerWnd("LibraryWnd");
    auto* tower = dynamic_cast<MainTowerWnd*>(openWnd("MainTowerWnd", {building(1)}));
    ASSERT_TRUE(tower);
    EXPECT_EQ(widgets, (std::vector<std::string>{"1 with", "2 with", "3 with"}));
    EXPECT_EQ(tower->m_titleLb->text(), "BUILDING_NAME_MAGIC_TOWER");

    click(tower->m_libraryBtn.get());
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(pw->isOpen("LibraryWnd"));
    EXPECT_TRUE(pw->isOpen("MainTowerWnd")); // until the library hides it
    pw->hide("LibraryWnd", {});

    click(tower->m_magicHouseBtn.get());
    EXPECT_FALSE(pw->isOpen("MainTowerWnd")); // hidden before the college opens
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(pw->isOpen("CollegeWnd"));
    pw->hide("CollegeWnd", {});

    tower = dynamic_cast<MainTowerWnd*>(openWnd("MainTowerWnd", {std::string("not a building")}));
    ASSERT_TRUE(tower);
    EXPECT_FALSE(tower->m_data);
    EXPECT_EQ(widgets.back(), "3 none");
    calls->clear();
    release(tower->m_closeBtn.get());
    EXPECT_FALSE(pw->isOpen("MainTowerWnd"));
    EXPECT_EQ(callsLike("guide.next").size(), 1u);
    EXPECT_EQ(callsLike("sound back.mp3").size(), 1u);
}

// The guild's name was written by its founder: the lord window shows it as written.
TEST_F(SimpleWndTest, TheLordWindowShowsTheGuildsNameAsWritten) {
    const std::string guild = std::string(testing::MARKUP_NAME) + "G";
    SimpleWndHooks::get().GetIsHaveGuild = [] { return true; };
    SimpleWndHooks::get().GetMyGuildName = [&] { return guild; };
    auto* lord = dynamic_cast<LordInfoWnd*>(openWnd("LordInfoWnd"));
    ASSERT_TRUE(lord);
    EXPECT_TRUE(testing::showsLiterally(lord->m_guildLb.get(), guild));
}

TEST_F(SimpleWndTest, TheLordWindowFollowsIconAndNameUntilItGoes) {
    tables.feed(R"({"title_contrast_proto": {"4": {"name": "Duke"}}})");
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_NAME, std::string("Ann"));
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_TITLE, int32_t{4});
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ICON, int32_t{1});
    SimpleWndHooks::get().GetIsHaveGuild = [] { return false; };
    SimpleWndHooks::get().getVipLevel = [] { return 3; };
    auto* lord = dynamic_cast<LordInfoWnd*>(openWnd("LordInfoWnd"));
    ASSERT_TRUE(lord);
    EXPECT_EQ(lord->m_nameLb->text(), "Ann");
    EXPECT_EQ(lord->m_titleLb->text(), "Duke");
    EXPECT_EQ(lord->m_titleSp->spriteName(), "1zjm_huizhang4");
    EXPECT_EQ(lord->m_guildLb->text(), "FRIEND_LANGUAGE_GUILD_EMPTY");
    EXPECT_EQ(lord->m_vipLevelLb->text(), "VIP3");

    // Six resource cells; grain has an output, iron stone (7) no storage limit.
    ASSERT_TRUE(lord->m_grid);
    // The list's view shows two rows and a half: give the grid room for all six, still on the screen.
    lord->m_grid->m_height = 390;
    lord->SetData();
    frame();
    std::map<int32_t, LordInfoCell*> cells;
    for (QVBaseCell* c : lord->m_grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<LordInfoCell*>(c)) {
            cells[cell->m_resType] = cell;
        }
    }
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_NE(cells[17]->m_perHourEarnHintLb->text().find("120"), std::string::npos);
    EXPECT_TRUE(cells[17]->m_totalHintLb->gameObject()->activeSelf());
    EXPECT_FALSE(cells[7]->m_totalHintLb->gameObject()->activeSelf());

    qz_net::kvobject rename(AttrKeyDefine::ATTR_NAME, qz_net::KvValue(std::string("Bea")));
    Global::use<MainCharManager>().UpdateBaseData({rename});
    EXPECT_EQ(lord->m_nameLb->text(), "Bea");

    const engine::Ref<engine::ui::UILabel> name = lord->m_nameLb;
    pw->hide("LordInfoWnd", {});
    frame();
    EXPECT_FALSE(name);
    qz_net::kvobject again(AttrKeyDefine::ATTR_NAME, qz_net::KvValue(std::string("Cy")));
    EXPECT_NO_THROW(Global::use<MainCharManager>().UpdateBaseData({again})); // nobody listens any more
}

} // namespace
} // namespace kt
