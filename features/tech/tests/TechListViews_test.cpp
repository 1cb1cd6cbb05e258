// The technology windows' lists on the layouts and tables the package ships, through the client
// harness: every row a list shows draws inside the list's view on the screen (the tree's two
// technologies whole, the building's two type columns, the level-up window's conditions and
// effects, the info window's comparison, the detail window's level rows), and a prerequisite's go
// button, which has no action, hands a finger's drag to the conditions' list.
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "features/city/BuildingData.h"
#include "features/tech/TechBuildingWnd.h"
#include "features/tech/TechHeroListWnd.h"
#include "features/tech/TechInfoWnd.h"
#include "features/tech/TechLevelUpWnd.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechVo.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kt {
namespace tech_list_views_test {
namespace {

class TechListViewsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        research = std::make_unique<peer::TechAnswers>(*peer, &world);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        research.reset();
    }

    std::unique_ptr<peer::TechAnswers> research;
};

// The shipped tree's first technology leads to the second, which waits for its first level.
constexpr int32_t FIRST = 101;
constexpr int32_t SECOND = 102;

TEST_F(TechListViewsTest, EveryListDrawsItsRowsInsideItsView) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TechManager& t = *Global::get<TechManager>();
    auto building = std::make_shared<BaseBuildingVo>();
    building->p_buildtype = 2;
    building->p_buildlevel = 1;

    struct Case {
        std::string_view wnd;
        Args args;
        std::function<bool()> open;
        std::function<std::string()> faults;
    };
    const Case cases[] = {
        {WndNameDefine::TECHBUILDINGWND_WND_NAME,
         {building},
         [&] { return bool(t.m_techbuildingwnd); },
         [&] { return testing::asLines(testing::rowsPastView(t.m_techbuildingwnd->m_grid.get())); }},
        // The tree's nodes are placed by the window on the list's content, not as its rows.
        {WndNameDefine::TECHHEROLIST_WND_NAME,
         {},
         [&] { return bool(t.m_herolistwnd); },
         [&] {
             const TechHeroListWnd& w = *t.m_herolistwnd;
             const engine::ui::UIPanel* view = w.m_grid ? testing::listView(*w.m_grid) : nullptr;
             if (!view || w.m_cells.size() != 2) {
                 return std::string("\n  no view or not both shipped technologies");
             }
             std::string out;
             for (const auto& cell : w.m_cells) {
                 out += testing::asLines(testing::partsPastView(cell->gameObject(), *view));
             }
             return out;
         }},
        {WndNameDefine::TECH_LEVELUP_WND_NAME,
         {std::make_shared<TechVo>(SECOND)},
         [&] { return bool(t.m_levelupwnd); },
         [&] {
             return testing::asLines(testing::rowsPastView(t.m_levelupwnd->m_conditiongrid.get())) +
                    testing::asLines(testing::rowsPastView(t.m_levelupwnd->m_leveleffectgrid.get()));
         }},
        {WndNameDefine::TECH_INFO_WND_NAME,
         {std::make_shared<TechVo>(FIRST)},
         [&] { return bool(t.m_techinfownd); },
         [&] { return testing::asLines(testing::rowsPastView(t.m_techinfownd->m_grid.get())); }},
        {WndNameDefine::TECH_DETAIL_WND,
         {std::make_shared<TechVo>(FIRST)},
         [&] { return bool(t.m_techdetailwnd); },
         [&] { return testing::asLines(testing::rowsPastView(t.m_techdetailwnd->m_grid.get())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wnd));
        pw->open(c.wnd, c.args);
        ASSERT_TRUE(runUntil([&] { return c.open() && settled(); })) << trace();
        runUntil([] { return false; }, 200); // the window's opening tween comes to rest
        EXPECT_EQ(c.faults(), "");
        if (c.wnd == WndNameDefine::TECH_LEVELUP_WND_NAME) {
            // The prerequisite's go button takes no tap: a finger there goes down on the list, which
            // scrolls under its drag.
            TechLevelUpConditionCell* pre = nullptr;
            for (QVBaseCell* cell : t.m_levelupwnd->m_conditiongrid->GetAllCells()) {
                auto* row = dynamic_cast<TechLevelUpConditionCell*>(cell);
                if (row && row->m_conditiondata &&
                    row->m_conditiondata->p_condtiontype == TechDefine::TechLevelUpConditionType::PRE_TECH) {
                    pre = row;
                }
            }
            ASSERT_TRUE(pre && pre->m_techgoBtn && pre->m_techgoBtn->activeInHierarchy());
            EXPECT_FALSE(pre->m_techgoBtn->findComponent<engine::ui::BoxCollider>());
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(pre->m_techgoBtn.get());
            const auto* drag = aim.hit ? aim.hit->findComponent<QVDragScrollView>() : nullptr;
            EXPECT_TRUE(drag && drag->scrollView.get() == t.m_levelupwnd->m_conditiongrid.get())
                << engine::ui::PlayerTap::pathOf(aim.hit);
        }
        pw->hide(c.wnd, {});
        ASSERT_TRUE(runUntil([&] { return !c.open(); })) << trace();
    }
}

// The info window closes on a tap outside what it shows: at every point of the screen beside its
// drawn parts (the list's ground among them) a finger reaches the window's outside, and a tap
// there closes it, on each side of the window.
TEST_F(TechListViewsTest, TheInfoWindowClosesOnATapAnywhereBesideWhatItShows) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TechManager& t = *Global::get<TechManager>();
    const std::string name(WndNameDefine::TECH_INFO_WND_NAME);
    const auto open = [&] {
        pw->open(name, {std::make_shared<TechVo>(FIRST)});
        const bool shown = runUntil([&] { return t.m_techinfownd && t.m_techinfownd->canClose && settled(); });
        runUntil([] { return false; }, 200); // the window's opening tween comes to rest
        return shown;
    };
    ASSERT_TRUE(open()) << trace();
    engine::GameObject* root = t.m_techinfownd->gameObject();
    const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(cam);
    std::vector<testing::Box> drawn;
    testing::eachDrawn(root, *root, [&](const engine::ui::UIWidget&, const testing::Box& b) { drawn.push_back(b); });
    ASSERT_FALSE(drawn.empty());
    testing::Box shown = drawn.front();
    for (const testing::Box& b : drawn) {
        shown = shown.joined(b);
    }
    const auto beside = [&](float x, float y) {
        return std::none_of(drawn.begin(), drawn.end(), [&](const testing::Box& b) {
            return testing::Box{b.x0 - 4, b.y0 - 4, b.x1 + 4, b.y1 + 4}.holds({x, y, x, y}, 0);
        });
    };
    std::vector<std::string> missed;
    for (float x = -560; x <= 560; x += 40) {
        for (float y = -312; y <= 312; y += 24) {
            if (!beside(x, y)) {
                continue;
            }
            const engine::ui::PlayerTap::Aim aim =
                engine::ui::PlayerTap::aim(t.m_techinfownd->bgCollider.get(), testing::pixelOf(root, *cam, x, y));
            if (!aim.lands) {
                missed.push_back("(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") reaches " +
                                 engine::ui::PlayerTap::pathOf(aim.hit));
            }
        }
    }
    const size_t all = missed.size();
    if (all > 8) {
        missed.resize(8);
        missed.push_back("... and " + std::to_string(all - 8) + " points more");
    }
    EXPECT_EQ(testing::asLines(missed), "") << "what the window draws spans " << shown.text();
    // A tap on each side of what the window shows closes it.
    const engine::Vector2 sides[] = {{(shown.x0 - 568) / 2, 0},
                                     {(shown.x1 + 568) / 2, 0},
                                     {0, (shown.y1 + 320) / 2},
                                     {(shown.x0 + shown.x1) / 2, (shown.y0 - 320) / 2}};
    for (const engine::Vector2& side : sides) {
        SCOPED_TRACE(std::to_string(int(side.x)) + ", " + std::to_string(int(side.y)));
        if (!t.m_techinfownd) {
            ASSERT_TRUE(open()) << trace();
        }
        ASSERT_TRUE(tapThrough(t.m_techinfownd->bgCollider.get(), testing::pixelOf(t.m_techinfownd->gameObject(), *cam,
                                                                                  side.x, side.y)));
        EXPECT_TRUE(runUntil([&] { return !pw->isOpen(name) && !t.m_techinfownd; })) << trace();
    }
}

// An effect line of the level-up window reads as the player sees it on the shipped texts: the
// effect's name, one space and the amount (the name also stands alone as a column title, so the
// join makes the space).
TEST_F(TechListViewsTest, TheLevelUpWindowsEffectLinesPutOneSpaceBetweenNameAndAmount) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TechManager& t = *Global::get<TechManager>();
    pw->open(WndNameDefine::TECH_LEVELUP_WND_NAME, {std::make_shared<TechVo>(SECOND)});
    ASSERT_TRUE(runUntil([&] { return bool(t.m_levelupwnd) && settled(); })) << trace();
    std::vector<std::string> lines;
    for (QVBaseCell* cell : t.m_levelupwnd->m_leveleffectgrid->GetAllCells()) {
        auto* row = dynamic_cast<TechLevelUpEffectCell*>(cell);
        if (row && row->m_effectLb && row->gameObject()->activeInHierarchy()) {
            lines.push_back(row->m_effectLb->text());
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Hero attack +10"}));
}

} // namespace
} // namespace tech_list_views_test
} // namespace kt
