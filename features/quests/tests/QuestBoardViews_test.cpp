// The quest board and the main screen's quest tip on the layouts the package ships, through the
// client harness, measured on the screen: on each tab the board's rows draw inside the list's view
// (a VIP quest's badge too) and that view inside the list's background; the info panel's captions,
// its first goal item and every part of its content lie inside its view's sides, and what its view
// shows at rest is drawn whole; and the tip shows the name it turns to inside its view while the
// name it turns from has left it; and a VIP tab longer than its view follows a player's finger to
// its last quest, mirrored too.
#include "core/config/AppConfig.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardWnd.h"
#include "features/quests/QuestInfoPanel.h"
#include "features/quests/QuestTip.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/QuestAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace quest_board_views_test {
namespace {

constexpr int64_t ROLE = 7;

qz_net::q quest(int64_t id, int32_t proto, int64_t owner = 0) {
    qz_net::q r;
    r.questid = id;
    r.protoid = proto;
    r.state = 2;
    r.leftsec = 600;
    r.ownerid = owner;
    return r;
}

class QuestBoardViewsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        quests = std::make_unique<peer::QuestAnswers>(*peer, &world);
        quests->with([](peer::PeerQuestWorld& w) {
            w.roleId = ROLE;
            w.board = {quest(11, 1), quest(12, 1), quest(13, 2)};
            w.own = {quest(21, 1, ROLE), quest(22, 1, ROLE)};
        });
        // The package's quest, and a VIP one beside it (the package holds none), whose badge shows.
        const std::string row = R"("name": "Clear the Road", "quality": 3, "recommentlevel": 1,
            "issuerole": "Village Elder", "area": 2, "level": 1, "goal_1": 320031, "goalnum_1": 2,
            "margintype": 3, "marginnum": 100, "rewardtype_1": 3, "rewardnum_1": 500,
            "rewardtype_2": 1, "rewardnum_2": 100)";
        tables.feed(R"({"quest_proto": {"1": {"type": 1, )" + row + R"(}, "2": {"type": 2, "viplevel": 3, )" + row +
                    "}}}");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        quests.reset();
        tables.clear();
    }
    static engine::GameObject* at(engine::GameObject* root, const char* path) {
        return root ? root->findChild(path) : nullptr;
    }

    std::unique_ptr<peer::QuestAnswers> quests;
};

TEST_F(QuestBoardViewsTest, RowsCaptionsAndTheTipsNameLieInsideTheirViews) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    TaskManager& mgr = *Global::get<TaskManager>();
    mgr.OpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_selectData && settled(); })) << trace();
    TaskWnd& wnd = *mgr.m_wnd;
    TaskInfoPanel& info = *wnd.m_infoPanel;
    engine::GameObject* panel = info.gameObject();
    const auto* infoView = testing::listView(*info.m_grid);
    ASSERT_TRUE(infoView) << "the info panel's content scrolls in a view of its own";
    engine::GameObject* content = at(panel, "taskinfosw/content/contentnode");

    struct Tab {
        int32_t tab;
        size_t rows;
        // Captions that the panel's view shows whole: at rest, or on the own tab where the panel
        // moves to its far end.
        std::vector<const char*> captions;
    };
    const Tab tabs[] = {
        {0, 2, {"taskreward/rewardstrLb", "guardnode/guardstrLb", "taskgole/golestrLb", "taskgole/golecheckLb"}},
        {1, 1, {"taskreward/rewardstrLb", "guardnode/guardstrLb", "taskgole/golestrLb"}},
        {2, 2, {"taskfromnode/areastrLb", "taskfromnode/rolestrLb", "taskfromnode/areaLb", "taskfromnode/roleLb"}},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE("tab " + std::to_string(t.tab));
        wnd.onSelectTab(t.tab, false);
        runUntil([] { return false; }, 300); // the list and the panel come to rest
        ASSERT_TRUE(wnd.p_selectData);
        ASSERT_EQ(wnd.m_grild->GetAllCells().size(), t.rows);
        EXPECT_EQ(testing::asLines(testing::rowsPastView(wnd.m_grild.get())), "");
        if (t.tab == 1) {
            auto* vip = dynamic_cast<TaskCell*>(wnd.m_grild->GetCellByIndex(0));
            ASSERT_TRUE(vip);
            engine::GameObject* badge = at(vip->gameObject(), "cell/vipbgsp");
            ASSERT_TRUE(badge && badge->activeInHierarchy());
        }
        const auto* listView = testing::listView(*wnd.m_grild);
        ASSERT_TRUE(listView);
        EXPECT_TRUE(
            testing::onScreen(wnd.m_listBgSp->worldCorners()).holds(testing::onScreen(listView->worldCorners())))
            << "the list's view " << testing::onScreen(listView->worldCorners()).text() << " runs past its background "
            << testing::onScreen(wnd.m_listBgSp->worldCorners()).text();

        EXPECT_EQ(testing::partsPastTheSides(content, *infoView), std::vector<std::string>{});
        for (const char* path : t.captions) {
            engine::GameObject* caption = at(content, path);
            ASSERT_TRUE(caption && caption->activeInHierarchy()) << path;
            EXPECT_EQ(testing::asLines(testing::clippedParts(caption)), "") << path;
        }
        if (t.tab != 2) {
            ASSERT_FALSE(info.m_goalCells.empty());
            EXPECT_EQ(testing::asLines(testing::clippedParts(info.m_goalCells[0]->gameObject())), "")
                << "the first goal item";
        }
    }

    // The tip on the main screen turns from the first own quest to the next: the name it shows lies
    // inside the tip's view, the one it slid away from outside.
    Global::use<PopWindowManager>().hide(WndNameDefine::TASK_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();
    MainUIWnd* screen = Global::use<UICenterManager>().getMainWnd();
    ASSERT_TRUE(screen);
    engine::GameObject* tipNode = hud::node(screen->nodeOf(HudNode::TopLeft), "TaskMainUITip");
    TaskMainUITip* tip = tipNode ? tipNode->findComponent<TaskMainUITip>() : nullptr;
    ASSERT_TRUE(tip);
    tip->ReupdateShow();
    const int64_t first = tip->m_currentTaskId;
    ASSERT_NE(first, 0);
    for (int i = 0; i < 60 && tip->m_currentTaskId == first; ++i) {
        frame(100.0);
    }
    ASSERT_NE(tip->m_currentTaskId, first);
    for (int i = 0; i < 10; ++i) {
        frame(100.0); // past the slide's 0.4 seconds
    }
    engine::ui::UILabel* shown = tip->m_currentIndex == 0 ? tip->m_tasknameoneLb.get() : tip->m_tasknametwoLb.get();
    engine::ui::UILabel* gone = tip->m_currentIndex == 0 ? tip->m_tasknametwoLb.get() : tip->m_tasknameoneLb.get();
    ASSERT_TRUE(shown && gone);
    const auto* view = at(tipNode, "taskview")->findComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view && view->hasClipping());
    EXPECT_EQ(testing::asLines(testing::clippedParts(shown->gameObject())), "");
    const testing::Box clip = testing::onScreen(view->worldCorners());
    const testing::Box out = testing::onScreen(gone->worldCorners());
    EXPECT_TRUE(out.y1 <= clip.y0 || out.y0 >= clip.y1)
        << "the name turned from spans " << out.text() << " inside the view " << clip.text();
}

// A VIP tab longer than its view follows a player's finger from its rows to its last quest, in the
// left-to-right layout and in the mirrored one of Arabic.
class QuestBoardDragTest : public QuestBoardViewsTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        QuestBoardViewsTest::TearDown();
        GameLanguageManager::resetForTests();
        AppConfig::Language = ELanguage::EN;
    }
};

TEST_P(QuestBoardDragTest, ALongVipTabDragsToItsLastQuest) {
    if (GetParam()) {
        // The language a player chose before, as the client's start takes it from the device.
        GameLanguageManager::Instance().setLan(ELanguage::AR);
        AppConfig::Language = ELanguage::AR;
    }
    constexpr int VIP_QUESTS = 10;
    quests->with([](peer::PeerQuestWorld& w) {
        w.board.clear();
        for (int i = 0; i < VIP_QUESTS; ++i) {
            w.board.push_back(quest(100 + i, 2));
        }
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->mirrored(), GetParam());
    TaskManager& mgr = *Global::get<TaskManager>();
    mgr.OpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->m_grild && settled(); })) << trace();
    TaskWnd& wnd = *mgr.m_wnd;
    wnd.onSelectTab(1, false);
    ASSERT_TRUE(runUntil([&] { return settled(); })) << trace();
    QVGridList& grid = *wnd.m_grild;
    ASSERT_TRUE(grid.getDatas());
    ASSERT_EQ(grid.getDatas()->size(), static_cast<size_t>(VIP_QUESTS));
    wnd.m_grild->DirectToIndex(0);
    runUntil([] { return false; }, 300);
    const float end = static_cast<float>(grid.container()->height()) - grid.m_height - static_cast<float>(grid.m_riskdis);
    ASSERT_GT(end, 0.0F) << "the tab's quests fit in its view";
    for (int attempt = 0; attempt < 6 && grid.getContainerPos().y < end - 1.0F; ++attempt) {
        // A finger on a row in the view, moved up.
        engine::GameObject* row = nullptr;
        for (QVBaseCell* cell : grid.GetAllCells()) {
            engine::GameObject* bg = cell->gameObject()->findChild("cell/bgsp");
            if (bg && engine::ui::PlayerTap::aim(bg).lands) {
                row = bg;
                break;
            }
        }
        ASSERT_TRUE(row) << "no row of the list takes a finger";
        const float before = grid.getContainerPos().y;
        ASSERT_TRUE(drag(row, {0, 250}));
        runUntil([&] { return !grid.isTweening() && !grid.isCoasting() && settled(); }, 3000);
        ASSERT_GT(grid.getContainerPos().y, before + 0.5F) << "the drag did not move the list";
    }
    EXPECT_GE(grid.getContainerPos().y, end - 1.5F);
    EXPECT_TRUE(grid.GetCellByIndex(VIP_QUESTS - 1)) << "the last quest's row is not laid";
}

INSTANTIATE_TEST_SUITE_P(Layouts, QuestBoardDragTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("RightToLeft") : std::string("LeftToRight");
                         });

} // namespace
} // namespace quest_board_views_test
} // namespace kt
