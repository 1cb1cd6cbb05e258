// The small city windows: the main tower window's buttons and the lord information window with its
// resource cells. The building detail records are built from the city's buildings and tried there,
// on the package's tables (features/city/tests/ShippedBuildingDetail_test.cpp).
#include "features/settings/SimpleWndManager.h"
#include "features/settings/tests/TipsTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Prefab.h"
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
        h.getResTotalCapacityByResType = [](int32_t res) { return res == 7 ? int64_t{0} : int64_t{5000}; };
        h.getResHourOutput = [](int32_t res) { return res == 17 ? std::optional<int64_t>(120) : std::nullopt; };
        Global::install<SimpleWndManager>();
        // The title bar the tower's close button stands on, as content/ ships it.
        const char* title = "Prefabs/UI/Base/BaseWndTitleNode.prefab";
        auto parsed = engine::PrefabIO::parse(title, testing::readContent(title));
        ASSERT_TRUE(parsed) << title;
        shippedTitle = *parsed;
        pw->createBaseWndGos(shippedTitle.get(), nullptr, nullptr);
    }
    void TearDown() override {
        SimpleWndHooks::reset();
        TipsTest::TearDown();
    }
    engine::AssetRef<engine::GameObject> shippedTitle;
    static std::shared_ptr<BuildingBriefVo> building(int32_t type) {
        auto b = std::make_shared<BuildingBriefVo>();
        b->p_type = type;
        b->p_locationID = 40 + type;
        b->p_level = 2;
        return b;
    }
};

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
    EXPECT_EQ(tower->m_titleLb->text(), "Main Tower");

    click(tower->m_libraryBtn.get());
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(pw->isOpen("LibraryWnd"));
    EXPECT_TRUE(pw->isOpen("MainTowerWnd")); // until the library hides it
    pw->hide("LibraryWnd", {});
    frame(); // the library's objects go at the end of the frame; until then they take the taps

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
    EXPECT_EQ(lord->m_guildLb->text(), "None");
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
