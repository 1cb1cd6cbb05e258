// The tavern window over the tavern building: the build once its three conditions hold, the
// first choice of its arguments, the camera flights to the characters and back, picks ignored
// while the camera is away, the narrow-screen shift of the card table's camera, the activity
// marker and the close.
#include "features/recruiting/tavern/tests/TavernTestSupport.h"

#include "core/EventCenterManager.h"
#include "engine/Layers.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "ui/root/UIManager.h"
#include "world/action/ActionController.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Fixture for the tavern window itself, on the stage and window manager that TavernTest sets up.
// The tests open BarWnd, wait for isBuilt() and then run frames of 10 ms, so a frame count times
// ten gives the milliseconds played.
class NewBarWndTest : public testing::TavernTest {
protected:
    void TearDown() override {
        // The screen size is shared state that outlives a test, so the sizes set by the
        // narrow-screen test would carry over into later ones. The size goes first and the UI
        // scale is then adjusted to it.
        engine::ui::Screen::setSize(1136, 640);
        UIScreen::Instance().adjustUIScale(engine::ui::UIRoot::first());
        TavernTest::TearDown();
    }
    // Name of the state playing on the animator's layer 0. A null object or one without an
    // Animator gives an empty string, so the comparison with a pose name fails instead of
    // crashing.
    static std::string pose(engine::GameObject* go) {
        auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
        return a ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
    }
};

TEST_F(NewBarWndTest, FirstChoiceOfTheArguments) {
    struct Case {
        Args args;
        const char* opens; // "" for nothing
        bool titles;
        // Expected m_open.index of the recruit window, compared only in the BarCardWnd cases; -1
        // when the arguments name no card.
        int32_t cardIndex;
    } cases[] = {
        {{}, "", true, -1},
        {{int32_t{1}}, "BarCardWnd", false, -1},
        {{int32_t{1}, true, int32_t{2}}, "BarCardWnd", false, 2},
        {{int32_t{2}}, "BarRecycleWnd", false, -1},
        {{int32_t{3}}, "BarShowWnd", true, -1},
        {{int32_t{7}}, "", true, -1},
    };
    for (const Case& c : cases) {
        // An empty argument list has no element 0 to read, so its trace shows -1.
        SCOPED_TRACE(c.args.empty() ? -1 : argAt<int32_t>(c.args, 0));
        seen.clear();
        NewBarWnd* t = openAs<NewBarWnd>("BarWnd", c.args);
        ASSERT_TRUE(t);
        ASSERT_TRUE(runUntil([&] { return t->isBuilt(); }));
        // 1.5 seconds cover the flight and the opening, and in the cases that expect nothing they
        // give a wrongly opened window time to appear.
        frames(150, 10.0);
        const std::string want = c.opens;
        if (want == "BarCardWnd") {
            ASSERT_TRUE(recruit());
            EXPECT_EQ(recruit()->m_open.index, c.cardIndex);
            EXPECT_FALSE(shown(t->m_huishou.get())) << "the recycler steps aside for the cards";
            EXPECT_EQ(stage.worldCamera->transform()->position(), engine::Vector3(10, 5, 0));
        } else if (!want.empty()) {
            EXPECT_TRUE(pw->isOpen(want));
        } else {
            EXPECT_FALSE(recruit());
        }
        EXPECT_EQ(shown(t->m_titleWaiter.get()), c.titles);
        EXPECT_EQ(shown(t->m_rightTop.get()), c.titles);
        pw->hideAll();
        frames(3, 10.0);
        // The cases share one stage. A camera left at (10, 5, 0) would let the next waiter case
        // pass its position check without any flight.
        stage.worldCamera->transform()->setPosition(engine::Vector3(0, 0, 0));
    }
}

TEST_F(NewBarWndTest, PicksWhileTheCameraIsAwayAreIgnoredAndClosingFliesBack) {
    NewBarWnd* t = openAs<NewBarWnd>("BarWnd", {});
    ASSERT_TRUE(t && runUntil([&] { return t->isBuilt(); }));
    EXPECT_FALSE(shown(t->m_activitySp.get())) << "no activity, no score-table tip: no marker";
    click(t->m_titleWaiter.get());
    EXPECT_EQ(t->statu(), NewBarWnd::Statu::WAITER);
    EXPECT_FALSE(shown(t->m_titleWaiter.get()));
    // The handlers are called directly because the waiter's pick has already hidden the titles.
    // The state must stay WAITER, and the recycler is checked further down, after enough frames
    // for an accepted pick to have opened it.
    t->onClickTitle(t->m_titleHuishou.get());
    t->onClickDiscount();
    EXPECT_EQ(t->statu(), NewBarWnd::Statu::WAITER);
    ASSERT_TRUE(runUntil([&] { return recruit() && recruit()->isReady(); }));
    EXPECT_FALSE(pw->isOpen("BarRecycleWnd"));
    // Closing the recruit window: the card table back on its layer, going back, the camera home.
    release(recruit()->m_closeBtnGo.get());
    // After 20 ms the card table and the recycler are already restored; the state, the titles and
    // the camera are checked after another 600 ms, once the flight home is over.
    frames(2, 10.0);
    EXPECT_EQ(t->p_card->layer(), engine::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(pose(t->p_card.get()), "idle_03");
    EXPECT_TRUE(shown(t->m_huishou.get()));
    frames(60, 10.0);
    EXPECT_EQ(t->statu(), NewBarWnd::Statu::NULL_);
    EXPECT_TRUE(shown(t->m_titleWaiter.get()));
    EXPECT_EQ(stage.worldCamera->transform()->position(), engine::Vector3(0, 0, 0));
    // The recycler: its detail window's close plays "back" on it.
    click(t->m_titleHuishou.get());
    frames(110, 10.0);
    EXPECT_TRUE(pw->isOpen("BarRecycleWnd"));
    t->onCloseDetailWnd();
    // One frame lets the animator enter the state before its name is read.
    frame();
    EXPECT_EQ(pose(t->m_huishou.get()), "back");
}

TEST_F(NewBarWndTest, MarkerTipAndRedDotsFollowTheirActivities) {
    scoreTableTip = true;
    bool inScoreTable = false;
    // Captures the flag by reference, so the test can switch the activity on later without
    // installing the hook again.
    NewBarHooks::get().getScoreTableInActivity = [&] { return inScoreTable; };
    NewBarHooks::get().onOpenScoreTableSeqWnd = [this](int32_t source) {
        record("score table " + std::to_string(source));
    };
    initDraws(0, 600);
    NewBarWnd* t = openAs<NewBarWnd>("BarWnd", {});
    ASSERT_TRUE(t && runUntil([&] { return t->isBuilt(); }));
    ASSERT_TRUE(shown(t->m_activitySp.get())) << "the score-table tip shows the marker";
    const engine::Vector3 rest = t->m_activitySp->transform()->localPosition();
    auto* bob = t->m_activitySp->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->to, engine::Vector3(rest.x, rest.y + 10, rest.z));
    // 300 ms carry the marker off its rest place. A refresh that took the current position as its
    // start would shift the bob a little further each time.
    frames(30, 10.0);
    t->updateActivityStateChange();
    EXPECT_EQ(bob->from, rest) << "a refresh during the bob starts from the rest place again";
    EXPECT_TRUE(shown(t->m_freeTipSp.get())) << "the normal draw is free";
    ASSERT_TRUE(t->m_scoretablenode);
    EXPECT_FALSE(shown(t->m_scoretablenode->m_nodeform.get()));
    inScoreTable = true;
    EventCenterManager::Instance()->disPatch(EventCenterDefine::EventCenterType::SCORE_TABLE_INACTIVITY_CHANGE);
    EXPECT_TRUE(shown(t->m_scoretablenode->m_nodeform.get()));
    click(t->m_scoretablenode->m_infoBtn.get());
    EXPECT_EQ(seen.back(), "score table 2");
}

TEST_F(NewBarWndTest, NarrowScreenMovesTheCardTablesCamera) {
    struct Case {
        int w, h;
        float x;
    } cases[] = {{1024, 768, -50.0f}, {1920, 1080, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::ui::Screen::setSize(c.w, c.h);
        UIScreen::Instance().adjustUIScale(engine::ui::UIRoot::first());
        // The first case leaves this camera at -50, so it returns to zero before the next window
        // is built; otherwise the wide case would not see its expected 0.
        stage.tableCamera->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
        NewBarWnd* t = openAs<NewBarWnd>("BarWnd", {});
        ASSERT_TRUE(t && runUntil([&] { return t->isBuilt(); }));
        EXPECT_EQ(stage.tableCamera->transform()->localPosition().x, c.x);
        release(t->m_closeBtnGo.get());
        frames(3, 10.0);
        EXPECT_FALSE(pw->isOpen("BarWnd"));
    }
}

} // namespace
} // namespace kt
