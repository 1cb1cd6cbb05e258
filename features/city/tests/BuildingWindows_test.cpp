// The build choice, area and detail windows and the building cell: a choice opens the level-up
// window in build mode for exactly that place and type, owned counts, an empty choice; the detail
// table's highlight, its resized rows and a row with more texts than columns; the area window's
// fight and its close leaving the area view; the building cell's level.
#include "features/city/tests/CityWindowsTestSupport.h"
#include "features/city/tests/FakeBuildingMap.h"

#include "features/city/CitySetup.h"
#include "features/city/Feature.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingWindows.h"
#include "features/player/tests/GuideTargetCases.h"
#include "protocol/city_area.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;

class BuildingWindowsTest : public testing::CityWindowsTest {
protected:
    // Every row gets the same current level and resize flag, as the rows decide for themselves
    // whether they are highlighted. The header always has three titles, so a test that passes
    // longer rows has more texts than titles.
    std::shared_ptr<BuildingDetailVo> detail(int32_t type, int32_t current, std::vector<std::vector<std::string>> rows,
                                             bool resize = false) {
        auto vo = std::make_shared<BuildingDetailVo>();
        vo->p_type = type;
        vo->p_name = "NAME";
        vo->p_tips = "TIPS";
        vo->p_titleStrArr = std::vector<std::string>{"Lv", "A", "B"};
        std::vector<BuildingDetailCellVo> list;
        for (auto& r : rows) {
            BuildingDetailCellVo c;
            c.p_curLevel = current;
            c.p_needResize = resize;
            c.p_contentStrList = std::move(r);
            list.push_back(std::move(c));
        }
        vo->p_contentVoList = std::move(list);
        return vo;
    }
    // Returns null when the window did not open or is of another class, so callers assert on the
    // result before using it.
    BuildingDetailWnd* openDetail(std::shared_ptr<BuildingDetailVo> vo) {
        auto* wnd = dynamic_cast<BuildingDetailWnd*>(openWnd("BuildingDetailWnd", {std::move(vo)}));
        return wnd;
    }
    // The base fixture has to be set up first, as the city services are added on top of it. The
    // area test installs its own further manager.
    void SetUp() override {
        CityWindowsTest::SetUp();
        installCityServices();
        Global::install<SimpleWndManager>();
    }
};

TEST_F(BuildingWindowsTest, ChoosingATypeOpensTheLevelUpWindowInBuildModeForThatPlace) {
    // The farms at 11 and 14 make the owned count 2. Place 13 is left free, and it is the place
    // the window is opened for.
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(11, FARM, 2), buildingRec(14, FARM, 1)});
    auto* w = dynamic_cast<BuildingCreateChooseWnd*>(openWnd("BuildingCreateChooseWnd", {int32_t{13}}));
    ASSERT_TRUE(w);
    auto cells = cellsOf<BuildingCreateChooseCell>(w->grid());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->buildType(), FARM);
    EXPECT_EQ(text(cells[0]->m_ownLb), "Owned: 2");
    EXPECT_TRUE(shown(cells[0]->m_ownLb));
    EXPECT_FALSE(shown(cells[1]->m_ownLb)) << "a type not owned hides the count";
    EXPECT_EQ(text(cells[1]->m_nameLb), "Lumber Mill");
    EXPECT_EQ(text(cells[1]->m_desLb), "Cuts wood over time.");
    EXPECT_FALSE(shown(w->m_emptyLb));
    // The guide looks a cell up by its building type, not by its position in the list. Type 1 is
    // not on offer here, so it has no widget.
    EXPECT_EQ(w->getGuideWidget(32), cells[1]->m_createBtn->GetComponent<engine::ui::UISprite>());
    EXPECT_EQ(w->getGuideWidget(1), nullptr);
    // The tutorial asks the open window for a type's cell.
    features::city::installGuideTargets();
    // Guide targets arrive as text. A type that is not listed and a text that is not a number both
    // have to give null instead of a wrong button.
    testing::expectGuideTargets(GuideTargets::AreaType::BUILDING_CREATE_CHOOSE,
                                {{std::to_string(FARM), cells[0]->m_createBtn.get()},
                                 {"32", cells[1]->m_createBtn.get()},
                                 {"1", nullptr},
                                 {"farm", nullptr}});

    testing::PlayerTest::click(cells[1]->m_createBtn.get());
    // The level-up window is waited for, since it need not be there as soon as the click returns.
    auto* up = dynamic_cast<BuildingLevelUpWnd*>(waitWnd("BuildingLevelUpWnd"));
    ASSERT_TRUE(up);
    ASSERT_TRUE(up->data());
    // The place comes from the argument of the choice window and the type from the clicked cell.
    // Level 0 marks the record as an empty building, which switches the button to "Build".
    EXPECT_EQ(up->data()->p_locationId, 13);
    EXPECT_EQ(up->data()->p_buildtype, 32);
    EXPECT_EQ(up->data()->p_buildlevel, 0);
    EXPECT_TRUE(up->data()->getIsEmptyBuilding());
    EXPECT_EQ(text(up->m_buildBtnLb), "Build");
    EXPECT_TRUE(pw->isOpen("BuildingCreateChooseWnd")) << "the choice stays behind until the record arrives";
    EXPECT_FALSE(buildings().data().getIsHaveBuildAtPos(13)) << "the new record is not stored";
}

TEST_F(BuildingWindowsTest, APlaceWhoseTypesAreAllAtTheirLimitShowsTheEmptyText) {
    // Three farms and one building of type 32 use up both limits. With two farms and none of type
    // 32, as in the test before, both were still offered.
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(11, FARM, 2), buildingRec(14, FARM, 1),
                  buildingRec(15, FARM, 1), buildingRec(16, 32, 1)});
    auto* w = dynamic_cast<BuildingCreateChooseWnd*>(openWnd("BuildingCreateChooseWnd", {int32_t{13}}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(cellsOf<BuildingCreateChooseCell>(w->grid()).empty());
    EXPECT_TRUE(shown(w->m_emptyLb));
    EXPECT_EQ(text(w->m_emptyLb), "Nothing more to build here.");
}

TEST_F(BuildingWindowsTest, TheDetailTableHighlightsOnlyTheCurrentLevel) {
    // 3 matches exactly one row, while 0, a building not built yet, matches none. The row for
    // level 10 shows that levels need not follow each other without gaps.
    for (int32_t current : {3, 0}) {
        BuildingDetailWnd* w =
            openDetail(detail(1, current, {{"1", "a", "x"}, {"2", "b", "y"}, {"3", "c", "z"}, {"10", "d", "w"}}));
        ASSERT_TRUE(w);
        EXPECT_EQ(text(w->m_titleLb), "NAME");
        EXPECT_EQ(text(w->m_TipsLb), "TIPS");
        ASSERT_TRUE(w->header());
        EXPECT_EQ(text(w->header()->labels()[1]), "A");
        std::vector<bool> lit;
        for (auto* c : cellsOf<BuildingDetailContentCell>(w->grid())) {
            lit.push_back(c->isHighlighted());
        }
        EXPECT_EQ(lit, (current == 3 ? std::vector<bool>{false, false, true, false} : std::vector<bool>(4, false)))
            << current;
        // The window is hidden and given two frames to go away, so that the next pass opens it
        // afresh with its new data.
        pw->hide("BuildingDetailWnd", {});
        frame(16.0);
        frame(16.0);
    }
}

TEST_F(BuildingWindowsTest, AResizedRowGrowsByItsTextsExtraHeightAndOtherRowsStayAtTheBase) {
    // A single word without spaces, long enough to need several lines in its column.
    const std::string longText(400, 'w');
    BuildingDetailWnd* w = openDetail(detail(1, 0, {{"1", "2", longText}}, true));
    ASSERT_TRUE(w);
    auto rows = cellsOf<BuildingDetailContentCell>(w->grid());
    ASSERT_EQ(rows.size(), 1u);
    BuildingDetailContentCell& r = *rows[0];
    // 20 is the label's height at its base size and 42 the height of a row that has not grown.
    // What the text needs beyond 20 is added to the row.
    const int grown = r.labels()[2]->height() - 20;
    // Without growth the checks below would also hold for a row that ignores the resize flag.
    ASSERT_GT(grown, 0);
    EXPECT_EQ(r.GetContentHeight(), 42 + grown);
    EXPECT_EQ(r.backgrounds()[0]->height(), 42 + grown);
    // The texts are centred in the grown row: half its height, measured downwards from the top,
    // hence the minus sign.
    EXPECT_FLOAT_EQ(r.labels()[0]->gameObject()->transform()->localPosition().y, -(42.0f + grown) / 2.0f);
    pw->hide("BuildingDetailWnd", {});
    frame(16.0);
    frame(16.0);

    // On the shipped layout a grown row stays within its place in the table: every text lies in its
    // column's background, and the next row starts where the grown one ends.
    w = openDetail(detail(1, 0, {{"1", "2", longText}, {"2", "3", "x"}}, true));
    ASSERT_TRUE(w);
    // One frame lets the table place its rows before their corners are read.
    frame(16.0);
    rows = cellsOf<BuildingDetailContentCell>(w->grid());
    ASSERT_EQ(rows.size(), 2u);
    // In the interface's units: the world scales them down.
    const auto& first = *rows[0]->backgrounds()[0];
    // World height divided by interface height gives the size of one interface unit. Corner 0 is
    // at the bottom and corner 1 at the top, so dividing by this value turns positions back into
    // interface units.
    const float unit = (first.worldCorners()[1].y - first.worldCorners()[0].y) / static_cast<float>(first.height());
    auto top = [unit](const engine::ui::UIWidget& wd) { return wd.worldCorners()[1].y / unit; };
    auto bottom = [unit](const engine::ui::UIWidget& wd) { return wd.worldCorners()[0].y / unit; };
    for (BuildingDetailContentCell* row : rows) {
        for (size_t i = 0; i < row->backgrounds().size(); ++i) {
            const engine::ui::UIWidget& column = *row->backgrounds()[i];
            const engine::ui::UIWidget& label = *row->labels()[i];
            // The tolerance of half a unit absorbs float rounding in the conversion.
            EXPECT_LE(top(label), top(column) + 0.5f) << i;
            EXPECT_GE(bottom(label), bottom(column) - 0.5f) << i;
        }
    }
    // Makes sure the first row did grow; otherwise the next check would only compare two rows of
    // base height.
    EXPECT_GT(rows[0]->backgrounds()[0]->height(), 42);
    EXPECT_NEAR(top(*rows[1]->backgrounds()[0]), bottom(*rows[0]->backgrounds()[0]), 0.5f);
    pw->hide("BuildingDetailWnd", {});
    frame(16.0);
    frame(16.0);

    // More texts than the layout has columns: the extra ones are dropped, the row still draws.
    w = openDetail(detail(2, 1, {{"1", "a", "b", "c", "d"}}));
    // This table is opened for type 2 with five texts in its row. It is not resized, so the row
    // keeps the height 42, and its level "1" equals the current level.
    ASSERT_TRUE(w);
    rows = cellsOf<BuildingDetailContentCell>(w->grid());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetContentHeight(), 42);
    EXPECT_EQ(text(rows[0]->labels()[1]), "a");
    EXPECT_TRUE(rows[0]->isHighlighted());
    // The dropped texts are reported in the log, so a mismatch between content and layout can be
    // found.
    EXPECT_NE(logText().find("5 texts for"), std::string::npos);
}

TEST_F(BuildingWindowsTest, ATypeWithoutATableShowsItsNameAlone) {
    // The titles and rows stay unset, and type 77 has no table layout. The window must then open
    // without a header or grid, and code that reads them has to allow for null.
    auto vo = std::make_shared<BuildingDetailVo>();
    vo->p_type = 77;
    vo->p_name = "ODD";
    BuildingDetailWnd* w = openDetail(vo);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->m_titleLb), "ODD");
    EXPECT_FALSE(w->header());
    EXPECT_FALSE(w->grid());
}

TEST_F(BuildingWindowsTest, TheAreaWindowChallengesItsGuardAndItsCloseLeavesTheAreaView) {
    testing::PeerSession session;
    session.wire(scheduler->gameObject());
    ASSERT_TRUE(session.startPeer());
    Global::install<AreaUnlockManager>();
    // The fake map writes down the calls it receives, so the test can check at the end that the
    // area view was left.
    auto* map = engine::GameObject::Create("BuildPanel")->AddComponent<testing::FakeBuildingMap>();
    buildings().p_buildingmapcontrol = map;
    auto* w = dynamic_cast<BuildingAreaWnd*>(openWnd("BuildingAreaWnd", {int32_t{3}}));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->m_nameLb), "3");
    testing::PlayerTest::click(w->m_chooseWd.get());
    // Area 3 has no guard to fight, so the click ends in a log entry.
    EXPECT_NE(logText().find("area 3: no guarding outpost"), std::string::npos);

    // The open window is given another area, which the fight and the close must both use from now
    // on.
    w->setData(2);
    testing::PlayerTest::click(w->m_chooseWd.get());
    std::vector<uint32_t> sent;
    // The peer answers in real time, while the frames advance by 0 so that no game time passes
    // during the wait.
    ASSERT_TRUE(testing::PeerSession::runRealTime([this](double) { frame(0.0); },
                                                  [&] {
                                                      // The whole request list is read again on each try,
                                                      // so the ids of the last try must be dropped or they
                                                      // would be counted twice.
                                                      sent.clear();
                                                      for (const auto& rq : session.peer->requests()) {
                                                          sent.insert(sent.end(), rq.ids.begin(), rq.ids.end());
                                                      }
                                                      return !sent.empty();
                                                  }));
    EXPECT_EQ(sent, std::vector<uint32_t>{qz_net::area_unlock_challenge_c2s::MSG_ID});

    // The close button is driven by a release, unlike the choose area, which is clicked.
    testing::PlayerTest::release(w->m_closeBtn.get());
    frame(16.0);
    frame(16.0);
    EXPECT_FALSE(pw->isOpen("BuildingAreaWnd"));
    EXPECT_NE(std::find(calls->begin(), calls->end(), "sound back.mp3"), calls->end());
    // The map is told to leave area 2, the one set last, and not area 3, with which the window was
    // opened.
    EXPECT_EQ(map->calls, std::vector<std::string>{"quit 2"});
    session.tearDown();
}

TEST_F(BuildingWindowsTest, TheBuildingCellShowsTheLevelAgainstTheMaximum) {
    setBuildings({buildingRec(12, FARM, 4)});
    // No list uses the cell yet: it draws on its shipped layout.
    const std::string path = "Prefabs/UI/Buildings/BuildingCell.prefab";
    auto tmpl = engine::PrefabIO::parse(path, testing::readContent(path)).value();
    // The cell's component is added to a copy of the parsed prefab by hand, since no window
    // creates it here.
    auto* cell = engine::Instantiate(tmpl.get())->AddComponent<BuildingCell>();
    cell->SetData(GridData(record(12)));
    // Level 4 of a maximum of 10 fills the bar to 0.4.
    EXPECT_FLOAT_EQ(cell->m_levelbar->value(), 0.4f);
    EXPECT_EQ(text(cell->m_levelLb), "(4/10)");
    // The cell's id is the building's place, 12, and it is held as a 64-bit number.
    EXPECT_EQ(std::get<int64_t>(cell->GetDataId()), 12);
}

} // namespace
} // namespace kt
