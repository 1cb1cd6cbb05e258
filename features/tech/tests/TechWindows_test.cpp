// The technology windows on their own layouts and a small table: the tree laid out from the
// table with its marks, the level-up window's conditions and buttons, the info window's comparison
// and bottom, the detail rows, and the technology building's type cells and research bar.
#include "engine/ui/UIPanel.h"
#include "features/tech/tests/TechTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/tech/Feature.h"
#include "features/tech/TechBuildingWnd.h"
#include "features/tech/TechHeroListWnd.h"
#include "features/tech/TechInfoWnd.h"
#include "features/tech/TechLevelUpWnd.h"
#include "features/tech/TechSetup.h"
#include "features/tech/TechWindows.h"
#include "protocol/construct_queue.h"
#include "protocol/player_state.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace tech_windows_test {
namespace {

using EventCenterType = EventCenterDefine::EventCenterType;
using Cond = TechDefine::TechLevelUpConditionType;

// 101 → 102 in the tree; 103 has one level; 104 is no hero technology; 105 has no place.
constexpr const char* TECH_WINDOWS_TABLES = R"({
  "tech_type_proto": {"1": {"name": "TECH_TYPE_1", "icon": "hero", "isopen": 0},
                      "2": {"name": "TECH_TYPE_CITY", "icon": "city", "isopen": 1}},
  "tech_proto": {
    "101": {"namekey": "T101", "type": 1, "pos": [1, 1], "nextids": [102], "linetype": 1},
    "102": {"namekey": "T102", "type": 1, "pos": [2, 5], "preids": [101, 103], "prelevels": [1], "linetype": 2},
    "103": {"namekey": "T103", "type": 1, "pos": [3, 2]},
    "104": {"namekey": "T104", "type": 2, "pos": [9, 9]},
    "105": {"namekey": "T105", "type": 1, "pos": [4]}
  },
  "tech_level_proto": {
    "1010001": {"needtime": 600, "needlevel": 1, "needres": [[3, 100], [4, 0]], "effects": [[15, 1, 50]]},
    "1010002": {"needtime": 1200, "needlevel": 2, "effects": [[15, 1, 100]]},
    "1020001": {"needtime": 60, "needlevel": 5, "needres": [[3, 10]], "effects": [[15, 2, 7]]},
    "1030001": {"needtime": 60, "needlevel": 1}
  }
})";

class TechWindowsTest : public testing::TechTest {
protected:
    void SetUp() override {
        TechTest::SetUp();
        assets->useContentLayouts("Tech", {"TechHeroListWnd", "TechWithStateCell", "TechWithEffectCell", "TechCell",
                                           "TechLevelUpWnd", "TechInfoWnd", "TechDetailWnd", "TechBuildingWnd"});
        Global::install<SlgEffectManager>();
        Global::install<ConstructQueueManager>();
        // The rules read the city's real queues, as in the game.
        installTechServices();
        tables.feed(TECH_WINDOWS_TABLES);
    }
    void addResearch(int32_t queueId, int32_t techId, int32_t left = 600) {
        qz_net::construct_queue_add_data_s2c m;
        m.data.id = queueId;
        m.data.type = 3;
        m.data.duration = 600;
        m.data.target_left_sec = left;
        m.data.extra_data = {techId};
        receive(m);
    }
    template <class W> W* open(std::string_view name, const Args& args = {}) {
        return dynamic_cast<W*>(openWnd(name, args));
    }
    static bool shown(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool shown(const engine::Ref<engine::GameObject>& go) { return shown(go.get()); }
    static std::string text(const engine::Ref<engine::ui::UILabel>& lb) { return lb ? lb->text() : "<none>"; }
    void dispatch(EventCenterType t, const Args& a) { EventCenterManager::Instance()->disPatch(t, a); }
};

TEST_F(TechWindowsTest, TheTreeIsLaidOutFromItsTable) {
    initTechs({testing::techRec(103, 1)});
    auto* wnd = open<TechHeroListWnd>(WndNameDefine::TECHHEROLIST_WND_NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd->m_titleLb), "Heroes");

    // Hero technologies only, in table order, at 98 per column and 228 per row; a row without two
    // places is left out.
    struct Node {
        int32_t id;
        float x, y;
    };
    ASSERT_EQ(wnd->m_cells.size(), 3u);
    const Node want[] = {{101, 0, 0}, {102, 392, -228}, {103, 98, -456}};
    for (size_t i = 0; i < 3; ++i) {
        const auto p = wnd->m_cells[i]->gameObject()->transform()->localPosition();
        EXPECT_EQ(wnd->m_cells[i]->m_techid, want[i].id);
        EXPECT_EQ(p.x, want[i].x) << want[i].id;
        EXPECT_EQ(p.y, want[i].y) << want[i].id;
    }
    // The deepest row is 3: max(420, 228 × 3) + 20.
    EXPECT_EQ(wnd->m_grid->container()->height(), 704);

    // 101: no record, nothing missing: open, level 0 of 2, no finish mark. 102 waits for 101.
    // 103 at its only level: finished, and no next level to research.
    TechWithStateCell& c101 = *wnd->m_cells[0];
    TechWithStateCell& c102 = *wnd->m_cells[1];
    TechWithStateCell& c103 = *wnd->m_cells[2];
    EXPECT_FALSE(shown(c101.m_lockform));
    EXPECT_TRUE(shown(c101.m_conditionform));
    EXPECT_EQ(text(c101.m_techwitheffectcell->m_progressLb), "(0/2)");
    EXPECT_FALSE(shown(c101.m_techwitheffectcell->m_finishSp->gameObject()));
    EXPECT_TRUE(shown(c102.m_lockform));
    EXPECT_TRUE(shown(c102.m_unconditionform));
    EXPECT_TRUE(shown(c103.m_techwitheffectcell->m_finishSp->gameObject()));
    EXPECT_TRUE(shown(c103.m_cannotgradeform));

    // A tap opens the information window with a record of level 0.
    click(c101.m_techwitheffectcell->m_techSp->gameObject());
    for (int i = 0; i < 5 && !tech().m_techinfownd; ++i) {
        frame();
    }
    ASSERT_TRUE(tech().m_techinfownd);
    EXPECT_EQ(tech().m_techinfownd->m_techdata->p_id, 101);
    EXPECT_EQ(tech().m_techinfownd->m_techdata->p_level, 0);
}

TEST_F(TechWindowsTest, TheLevelUpGuidePointsAtItsTechnology) {
    int32_t guided = 102;
    TechHooks::get().getIsTechLevelUpGuide = [] { return true; };
    TechHooks::get().getCurGuideCondition = [&guided] { return guided; };
    auto* wnd = open<TechHeroListWnd>(WndNameDefine::TECHHEROLIST_WND_NAME);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(shown(wnd->m_guideArowGo));
    const auto arrow = wnd->m_guideArowGo->transform()->localPosition();
    EXPECT_EQ(arrow.x, 392 - 60);
    EXPECT_EQ(arrow.y, -228);
    pw->hide(WndNameDefine::TECHHEROLIST_WND_NAME, {});

    // A guide to a technology that is not in the tree leaves the arrow where the layout puts it.
    guided = 104;
    wnd = open<TechHeroListWnd>(WndNameDefine::TECHHEROLIST_WND_NAME);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(shown(wnd->m_guideArowGo));
    EXPECT_EQ(wnd->m_guideArowGo->transform()->localPosition().x, 0);
}

TEST_F(TechWindowsTest, TreeCellsFollowResearchStartEndAndCancel) {
    initTechs({testing::techRec(103, 1)});
    auto* wnd = open<TechHeroListWnd>(WndNameDefine::TECHHEROLIST_WND_NAME);
    ASSERT_TRUE(wnd);
    TechWithStateCell& c101 = *wnd->m_cells[0];
    TechWithStateCell& c102 = *wnd->m_cells[1];
    EXPECT_FALSE(shown(c101.m_constructSp));

    addResearch(7, 101);
    dispatch(EventCenterType::TECH_START_GRADE, {int32_t{101}});
    EXPECT_TRUE(shown(c101.m_constructSp));

    // A building queue's cancel touches no cell.
    dispatch(EventCenterType::CONSTRUCT_QUEUE_QUIT, {int32_t{1}, int32_t{101}});
    EXPECT_TRUE(shown(c101.m_constructSp));

    // The level is reached: the cell shows it and 102's lock is taken again.
    qz_net::construct_queue_delete_data_s2c del;
    del.id = 7;
    receive(del);
    qz_net::tech_add_s2c add;
    add.data = testing::techRec(101, 1);
    receive(add);
    EXPECT_TRUE(shown(c102.m_lockform));
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{101}});
    EXPECT_FALSE(shown(c101.m_constructSp));
    EXPECT_EQ(text(c101.m_techwitheffectcell->m_progressLb), "(1/2)");
    EXPECT_FALSE(shown(c102.m_lockform));

    // Events for ids of no hero technology change nothing and do not fail.
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{104}});
    dispatch(EventCenterType::TECH_START_GRADE, {});
}

TEST_F(TechWindowsTest, LevelUpConditionsFollowTheRecordTheQueuesAndTheCost) {
    auto types = [](TechLevelUpWnd& w) {
        std::vector<std::pair<Cond, int64_t>> out;
        if (!w.conditions()) {
            return out;
        }
        for (const auto& d : *w.conditions()) {
            auto c = d.as<TechLevelUpConditionCellCellData>();
            out.emplace_back(c->p_condtiontype, c->p_need);
        }
        return out;
    };
    // A technology never started: its prerequisites paired by position (the id without a level is
    // left out), and no line for a cost of 0.
    auto fresh = std::make_shared<TechVo>(102);
    auto* wnd = open<TechLevelUpWnd>(WndNameDefine::TECH_LEVELUP_WND_NAME, {fresh});
    ASSERT_TRUE(wnd);
    EXPECT_EQ(types(*wnd), (std::vector<std::pair<Cond, int64_t>>{
                               {Cond::TECH_BUILDING, 5}, {Cond::PRE_TECH, 1}, {Cond::RES_COST, 10}}));
    pw->hide(WndNameDefine::TECH_LEVELUP_WND_NAME, {});

    // Started before: no prerequisite lines; with every research queue busy the first line is the
    // queue's, and the research caption reads as not possible.
    initTechs({testing::techRec(102, 0)});
    addResearch(8, 103, 90);
    wnd = open<TechLevelUpWnd>(WndNameDefine::TECH_LEVELUP_WND_NAME, {tech().getTechDataByTechId(102)});
    ASSERT_TRUE(wnd);
    EXPECT_EQ(types(*wnd), (std::vector<std::pair<Cond, int64_t>>{
                               {Cond::TECH_QUEUE, 0}, {Cond::TECH_BUILDING, 5}, {Cond::RES_COST, 10}}));
    EXPECT_EQ(wnd->m_techBtnLb->color(), ColorDefine::UnFinishConditionColor);

    // The queue frees up: the list is rebuilt without the queue's line.
    qz_net::construct_queue_delete_data_s2c del;
    del.id = 8;
    receive(del);
    EXPECT_EQ(types(*wnd).front().first, Cond::TECH_BUILDING);

    // Money comes in while the window is open: the resource line and the buttons follow.
    auto* res = dynamic_cast<TechLevelUpConditionCell*>(wnd->m_conditiongrid->GetCellByIndex(1));
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->isMet());
    EXPECT_EQ(wnd->m_techBtnLb->color(), ColorDefine::UnFinishConditionColor);
    qz_net::object_update_s2c up;
    up.attrs = {qz_net::kvobject(ResourceTypeDefine::getTabType(3), int64_t{500})};
    receive(up);
    EXPECT_TRUE(res->isMet());
    EXPECT_EQ(wnd->m_techBtnLb->color(), ColorDefine::BTN_LB_COLOR);

    // Any research start closes the window; so does the shown technology reaching its last level.
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{103}});
    EXPECT_TRUE(pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME));
    dispatch(EventCenterType::TECH_START_GRADE, {int32_t{103}});
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME));
}

TEST_F(TechWindowsTest, AStandAloneRecordGivesWayToTheStoredOneAtTheFirstLevel) {
    auto fresh = std::make_shared<TechVo>(101);
    auto* wnd = open<TechLevelUpWnd>(WndNameDefine::TECH_LEVELUP_WND_NAME, {fresh});
    ASSERT_TRUE(wnd);
    qz_net::tech_add_s2c add;
    add.data = testing::techRec(101, 1);
    receive(add);
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{101}});
    ASSERT_TRUE(pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME));
    EXPECT_EQ(wnd->m_techdata, tech().getTechDataByTechId(101));
    add.data = testing::techRec(101, 2);
    receive(add);
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{101}});
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME));
}

TEST_F(TechWindowsTest, InfoWindowComparesLevelsAndClosesOnItsEvents) {
    auto* wnd = open<TechInfoWnd>(WndNameDefine::TECH_INFO_WND_NAME, {std::make_shared<TechVo>(101)});
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->rows()->size(), 2u);
    auto level = (*wnd->rows())[0].as<TechInfoEffectCellData>();
    auto attack = (*wnd->rows())[1].as<TechInfoEffectCellData>();
    EXPECT_TRUE(level->p_isleveleffect);
    EXPECT_EQ(std::make_pair(level->p_effectcurrent, level->p_effectnext), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(attack->p_effectcurrent, attack->p_effectnext), std::make_pair(0, 50));
    EXPECT_TRUE(shown(wnd->m_gradeform));
    EXPECT_FALSE(shown(wnd->m_ungradingform));

    // The research starts: the bottom shows its queue.
    addResearch(9, 101);
    dispatch(EventCenterType::TECH_START_GRADE, {int32_t{101}});
    EXPECT_FALSE(shown(wnd->m_gradeform));
    EXPECT_TRUE(shown(wnd->m_ungradingform));

    // Another technology's end leaves it open; any research cancel closes it.
    dispatch(EventCenterType::TECH_FINISH_GRADE, {int32_t{103}});
    EXPECT_TRUE(pw->isOpen(WndNameDefine::TECH_INFO_WND_NAME));
    dispatch(EventCenterType::CONSTRUCT_QUEUE_QUIT, {int32_t{3}, int32_t{103}});
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TECH_INFO_WND_NAME));

    // At its maximum level: no comparison, the finish note instead of the button.
    initTechs({testing::techRec(103, 1)});
    wnd = open<TechInfoWnd>(WndNameDefine::TECH_INFO_WND_NAME, {tech().getTechDataByTechId(103)});
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->rows()->empty());
    EXPECT_TRUE(shown(wnd->m_allfinishform));
    EXPECT_FALSE(shown(wnd->m_gradeform));
    EXPECT_EQ(text(wnd->m_finishLb), "Maximum level reached");
}

TEST_F(TechWindowsTest, DetailRowsHighlightTheCurrentLevel) {
    initTechs({testing::techRec(101, 1)});
    auto* wnd = open<TechDetailWnd>(WndNameDefine::TECH_DETAIL_WND, {tech().getTechDataByTechId(101)});
    ASSERT_TRUE(wnd);
    const auto title = TechUtils::getTechDetailTitleInfo(*tech().getTechDataByTechId(101));
    EXPECT_EQ(wnd->m_contentCellGo->name(), title.p_contentStrList.size() == 2 ? "HeroTwoCell" : "HeroThreeCell");
    ASSERT_EQ(wnd->rows()->size(), 2u);
    EXPECT_TRUE((*wnd->rows())[0].as<TechDetailCellVo>()->p_iscurrent);
    EXPECT_FALSE((*wnd->rows())[1].as<TechDetailCellVo>()->p_iscurrent);
    auto* row = dynamic_cast<TechDetailShowCell*>(wnd->m_grid->GetCellByIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetContentHeight(), 42);
    EXPECT_TRUE(shown(row->m_selectSp->gameObject()));
}

TEST_F(TechWindowsTest, BuildingWindowShowsTheFirstResearchAndOpensOnlyTheHeroTree) {
    auto record = std::make_shared<BaseBuildingVo>();
    record->p_buildtype = 2;
    auto* wnd = open<TechBuildingWnd>(WndNameDefine::TECHBUILDINGWND_WND_NAME, {record});
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(shown(wnd->m_emptyform));
    EXPECT_FALSE(shown(wnd->m_techqueuebar->gameObject()));
    auto* hero = dynamic_cast<TechTypeCell*>(wnd->m_grid->GetCellById(int64_t{1}));
    auto* city = dynamic_cast<TechTypeCell*>(wnd->m_grid->GetCellById(int64_t{2}));
    ASSERT_TRUE(hero && city);
    // The lock follows the open flag; what opens follows the type alone.
    EXPECT_TRUE(shown(hero->m_lockSp->gameObject()));
    EXPECT_FALSE(shown(city->m_lockSp->gameObject()));
    EXPECT_FALSE(wnd->getGuideWidget(7));

    addResearch(10, 103, 500);
    addResearch(11, 101, 400);
    EXPECT_FALSE(shown(wnd->m_emptyform));
    EXPECT_EQ(wnd->m_techqueuebar->m_data->p_id, 11);
    EXPECT_TRUE(shown(hero->m_constructtagSp));

    // The types' list does not drag: both cells show whole inside its view, where a finger taps them.
    auto* view = wnd->gameObject()->findChildExact("contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view && view->hasClipping());
    const engine::ui::Corners clip = view->worldCorners();
    for (TechTypeCell* cell : {hero, city}) {
        const engine::ui::Corners c = cell->GetComponent<engine::ui::UIWidget>()->worldCorners();
        EXPECT_TRUE(c[0].x >= clip[0].x - 0.5f && c[2].x <= clip[2].x + 0.5f && c[0].y >= clip[0].y - 0.5f &&
                    c[2].y <= clip[2].y + 0.5f)
            << cell->m_techtype;
    }
    click(city->m_chooseBtn.get());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "This research branch is not open yet.");
    click(hero->m_chooseBtn.get());
    auto* tree = dynamic_cast<TechHeroListWnd*>(openWnd(WndNameDefine::TECHHEROLIST_WND_NAME));
    ASSERT_TRUE(tree);

    // The tutorial asks the open windows: the building's window for a type's cell, the tree for a
    // technology's cell.
    features::tech::installGuideTargets();
    using Area = GuideTargets::AreaType;
    testing::expectGuideTargets(Area::TECH_BIG_TYPE_CHOOSE, {{"1", hero->getGuideWidget()->gameObject()},
                                                             {"2", city->getGuideWidget()->gameObject()},
                                                             {"7", nullptr},
                                                             {"hero", nullptr}});
    ASSERT_TRUE(tree->getGuideWidget(101));
    testing::expectGuideTargets(Area::TECH_ID_CHOOSE,
                                {{"101", tree->getGuideWidget(101)->gameObject()}, {"999", nullptr}, {"", nullptr}});
    pw->hide(WndNameDefine::TECHBUILDINGWND_WND_NAME, {});
    frames(3);
    testing::expectGuideTargets(Area::TECH_BIG_TYPE_CHOOSE, {{"1", nullptr}});
}

} // namespace
} // namespace tech_windows_test
} // namespace kt
