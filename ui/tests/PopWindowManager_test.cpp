/*
 * Drives PopWindowManager through whole window lifetimes and checks the order, depth, visibility
 * and clean-up that result. An open is queued, its layouts load over the following frames, and the
 * registered handler then builds the window; hide undoes this, at once or after a close effect.
 * The fixture stands in for assets, services and windows and records what reaches them, so tests
 * read openArgs, closes, reopens and the call log instead of a screen. Setting assets->hold keeps
 * loads pending until completeAll, which lets a test act in the middle of a load.
 */
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::ui::UIPanel;
using ::testing::ElementsAre;

// Windows on none of the framework's lists.
constexpr const char* A = "ExplainTip";
constexpr const char* B = "FieldUI";
constexpr const char* C = "VersionUpdateWnd";
constexpr const char* D = "LoginBg";

// The window must have a panel for findComponent to find, as the result is used without a null
// check.
int panelDepth(BaseWnd* w) {
    return w->gameObject()->findComponent<UIPanel>()->depth();
}

class PopWindowManagerTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        // The manager's own windows are the test fixture's window, whatever name they open under.
        assets->shipped = false;
        for (const char* n : {A, B, C, D}) {
            // A name on one of these lists would bring in a backdrop, the first-level stack or a
            // delayed close, and the plain order, depth and close counts expected of these four
            // windows would no longer hold.
            ASSERT_FALSE(WndNameDefine::WNDS_BLACK_SCRREN.contains(n) || WndNameDefine::WNDS_BLUR_SCRREN.contains(n) ||
                         WndNameDefine::WNDS_FIRST_LEVEL.contains(n) || WndNameDefine::WNDS_CLOSE_EFFECTS.contains(n))
                << n;
            registerWnd(n);
        }
    }
};

// Orders run from 1 at the bottom and raising a window closes the gap it leaves. With A at 1 and B
// queued at 2, opening A again makes it 2 and B 1; opening B again swaps them back. The second
// open of B adds no queue entry, and its arguments are dropped.
TEST_F(PopWindowManagerTest, SecondOpenWhileQueuedRaisesTheOrderAndKeepsTheFirstArguments) {
    registerWnd("SelectEquipWnd");
    openShown(A);
    pw->open(B, {std::string("first")});
    pw->open(A, {}); // A raised above the queued B
    EXPECT_EQ(pw->orderOf(A), 2);
    pw->open(B, {std::string("second")});
    EXPECT_EQ(pw->queuedCount(), 1u);
    EXPECT_EQ(pw->orderOf(B), 2);
    EXPECT_EQ(pw->orderOf(A), 1);
    ASSERT_NE(openShown(B), nullptr);
    ASSERT_EQ(openArgs[B].size(), 1u);
    EXPECT_EQ(argAt<std::string>(openArgs[B][0], 0), "first");
    // One overlay job per queued open, hidden when its layouts arrive.
    EXPECT_THAT(callsLike("loading."), ElementsAre("loading.show 5:ExplainTip", "loading.hide 5:ExplainTip",
                                                   "loading.show 5:FieldUI", "loading.hide 5:FieldUI"));
}

TEST_F(PopWindowManagerTest, HideWhileLoadingDiscardsTheLoadAndHideThenOpenShowsIt) {
    assets->hold = true;
    pw->open(A, {});
    frame(); // the load starts
    ASSERT_TRUE(pw->isLoadingWnd());
    pw->hide(A, {});
    // A hide during the load only marks the open as cancelled. The window counts as open until the
    // layouts arrive, and then they are released without the open or the close handler running,
    // which is why closes stays 0.
    EXPECT_TRUE(pw->isOpen(A));
    assets->completeAll();
    EXPECT_FALSE(pw->isOpen(A));
    EXPECT_FALSE(pw->isLoadingWnd());
    EXPECT_TRUE(openArgs[A].empty());
    EXPECT_EQ(closes[A], 0);
    EXPECT_EQ(assets->releasedObjects.size(), 1u);
    EXPECT_EQ(callsLike("loading.hide").size(), 1u);
    EXPECT_EQ(pw->orderOf(A), 0);

    // Closed and opened again before the layouts arrive: the window opens normally.
    pw->open(B, {});
    frame();
    pw->hide(B, {});
    // The new open withdraws the cancellation, so the load already under way is used and not
    // thrown away.
    pw->open(B, {});
    assets->completeAll();
    EXPECT_NE(pw->getWndByname(B), nullptr);
}

TEST_F(PopWindowManagerTest, OpeningAShowingWindowReopensAndRaisesIt) {
    TestWnd* a = openShown(A);
    openShown(B);
    pw->open(A, {std::string("again")});
    ASSERT_EQ(a->reopens.size(), 1u);
    EXPECT_EQ(argAt<std::string>(a->reopens[0], 0), "again");
    // The open handler does not run again for a window that is showing; the new arguments go to
    // its reopen call instead.
    EXPECT_EQ(openArgs[A].size(), 1u);
    EXPECT_EQ(pw->orderOf(A), 2);
    EXPECT_EQ(panelDepth(a), 41);
}

TEST_F(PopWindowManagerTest, OrdersGiveDepthsTwentyApartAndCloseUpAfterAClose) {
    TestWnd* a = openShown(A);
    TestWnd* b = openShown(B);
    TestWnd* c = openShown(C);
    // The depth here is 20 * order + 1, so orders 1, 2 and 3 give 21, 41 and 61.
    EXPECT_EQ(panelDepth(a), 21);
    EXPECT_EQ(panelDepth(b), 41);
    EXPECT_EQ(panelDepth(c), 61);
    pw->hide(B, {});
    EXPECT_EQ(closes[B], 1);
    TestWnd* d = openShown(D);
    EXPECT_EQ(pw->orderOf(A), 1);
    EXPECT_EQ(pw->orderOf(C), 2);
    EXPECT_EQ(pw->orderOf(D), 3);
    // C has moved from order 3 to 2 after B closed, so its panel drops from 61 to 41 and D takes
    // the freed 61.
    EXPECT_EQ(panelDepth(c), 41);
    EXPECT_EQ(panelDepth(d), 61);
    // Every close releases the layouts by path and asks for unused assets to go.
    EXPECT_EQ(assets->unloads, 1);
    EXPECT_EQ(assets->releasedNames, Global::use<PathManager>().getWndPrefabPath(B));
}

TEST_F(PopWindowManagerTest, FirstLevelWindowsStackWithOnlyTheTopVisible) {
    registerWnd("RoleWnd");
    registerWnd("ChargeWnd");
    TestWnd* role = openShown("RoleWnd");
    TestWnd* charge = openShown("ChargeWnd");
    EXPECT_FALSE(role->gameObject()->activeSelf());
    EXPECT_TRUE(charge->gameObject()->activeSelf());
    // The covered window is told that it was shown and then hidden; it is switched off but not
    // closed.
    EXPECT_THAT(role->visibility, ElementsAre(true, false));

    // Re-opening the covered one swaps the two.
    pw->open("RoleWnd", {});
    EXPECT_THAT(pw->firstLevelStack(), ElementsAre("ChargeWnd", "RoleWnd"));
    EXPECT_TRUE(role->gameObject()->activeSelf());
    EXPECT_FALSE(charge->gameObject()->activeSelf());

    // Closing the top brings the one below back with an empty reopen.
    role->reopens.clear();
    pw->hide("RoleWnd", {});
    EXPECT_TRUE(charge->gameObject()->activeSelf());
    ASSERT_EQ(charge->reopens.size(), 1u);
    EXPECT_TRUE(charge->reopens[0].empty());
    EXPECT_THAT(pw->firstLevelStack(), ElementsAre("ChargeWnd"));
}

TEST_F(PopWindowManagerTest, BackdropsSitUnderTheTopmostBlackAndBlurWindows) {
    registerWnd("GuildHelpWnd");   // black
    registerWnd("SelectEquipWnd"); // blur
    registerWnd("RoleLevelWnd");   // black, darkest
    openShown(A);
    openShown("GuildHelpWnd");
    EXPECT_FALSE(pw->blurBackdrop()->activeSelf());
    openShown("SelectEquipWnd");
    engine::GameObject* black = pw->blackBackdrop();
    engine::GameObject* blur = pw->blurBackdrop();
    EXPECT_TRUE(black->activeSelf());
    EXPECT_TRUE(blur->activeSelf());
    // GuildHelpWnd has order 2 and depth 41, so the black backdrop sits one below it at 40.
    // SelectEquipWnd has order 3 and depth 61, and the blur sits two below it at 59.
    EXPECT_EQ(black->findComponent<UIPanel>()->depth(), 40);
    EXPECT_EQ(blur->findComponent<UIPanel>()->depth(), 59);
    auto* blackWnd = black->findComponent<TestBlackWnd>();
    EXPECT_FLOAT_EQ(blackWnd->values.back(), 210.0f / 255.0f);
    // The blur screenshot was taken when the window was queued, from the interface camera (no world).
    EXPECT_THAT(callsLike("capture"), ElementsAre("capture none(off) 4,3,2"));
    EXPECT_EQ(blur->findComponent<TestBlurWnd>()->textures.size(), 1u);

    // The darkest value of any showing window wins, topmost or not.
    openShown("RoleLevelWnd");
    pw->open("GuildHelpWnd", {});
    // GuildHelpWnd is now the topmost black window with its 210, yet the backdrop keeps the 230 of
    // RoleLevelWnd, which is still showing beneath it.
    EXPECT_FLOAT_EQ(blackWnd->values.back(), 230.0f / 255.0f);
    EXPECT_FLOAT_EQ(pw->getMaxBlackValue(), 230.0f / 255.0f);

    pw->hide("SelectEquipWnd", {});
    // SelectEquipWnd was the one blur window showing, so its backdrop goes off with it.
    EXPECT_FALSE(blur->activeSelf());
}

TEST_F(PopWindowManagerTest, BlurScreenshotsComeFromTheWorldCameraWhenItIsOn) {
    registerWnd("SelectEquipWnd");
    registerWnd("ExchangeWnd");
    engine::GameObject* cam = engine::GameObject::Create("WorldCamera");
    services->worldCamera = cam->AddComponent<KetravoBehaviour>();
    pw->open("SelectEquipWnd", {});
    // The second open finds the camera off. The shot must still come from it, and it must be off
    // again afterwards. No frame runs in this test, so both shots are taken by the open call
    // itself.
    services->worldCamera->setEnabled(false);
    pw->open("ExchangeWnd", {});
    // Always from the world camera, switched on for the shot only.
    EXPECT_THAT(callsLike("capture"), ElementsAre("capture world 2,0,1", "capture world 2,0,1"));
    EXPECT_FALSE(services->worldCamera->enabled());
}

TEST_F(PopWindowManagerTest, CloseEffectKeepsTheWindowShowingForItsTenthOfASecond) {
    registerWnd("ItemSellWnd");
    TestWnd* w = openShown("ItemSellWnd");
    auto* box = w->gameObject()->findChild("btn")->findComponent<engine::ui::BoxCollider>();
    ASSERT_TRUE(box->enabled());
    pw->hide("ItemSellWnd", {});
    // The collider goes off as soon as the close begins, so the button cannot be pressed while the
    // effect plays.
    EXPECT_FALSE(box->enabled());
    frames(5);
    EXPECT_TRUE(pw->isOpen("ItemSellWnd"));
    pw->hide("ItemSellWnd", {}); // restarts with a single finish action
    // That makes 14 frames since the first hide but only 9 since the second, so the window is
    // still showing if the effect really restarted. Two more frames finish it, and a close count
    // of 1 shows that the first finish action did not run as well.
    frames(9);
    EXPECT_TRUE(pw->isOpen("ItemSellWnd"));
    EXPECT_EQ(closes["ItemSellWnd"], 0);
    frames(2);
    EXPECT_FALSE(pw->isOpen("ItemSellWnd"));
    EXPECT_EQ(closes["ItemSellWnd"], 1);
}

TEST_F(PopWindowManagerTest, OpenEffectScalesUpAndTheCloseEffectStillRunsItsCourse) {
    // This handler instantiates the layout it is handed, so the scale effect runs on a real copy
    // under the window layer. The close handler only counts, which lets the test tell when the
    // effect has ended.
    pw->registFunc(
        "Notice",
        [this](const std::vector<engine::GameObject*>& objs, const Args&) -> BaseWnd* {
            auto* w = engine::Instantiate(objs.at(0), wndLayer())->AddComponent<TestWnd>();
            windows["Notice"] = w;
            return w;
        },
        [this](const Args&) { ++closes["Notice"]; });
    TestWnd* w = openShown("Notice");
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 0.2f);
    frames(11);
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1.0f);
    pw->hide("Notice", {});
    frames(5);
    EXPECT_EQ(closes["Notice"], 0);
    EXPECT_LT(w->transform()->localScale().x, 1.0f);
    frames(6);
    EXPECT_EQ(closes["Notice"], 1);
    // The closing scale ends at 0.4, not at the 0.2 the opening started from.
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 0.4f);
}

TEST_F(PopWindowManagerTest, ScaleEffectsRunOnRealTimeWhileTheGameIsPaused) {
    registerWnd("ItemSellWnd");
    registerWnd("Notice");
    // With the time scale at 0, an effect driven by game time would never advance: the notice
    // would stay small and the closing window would never finish.
    engine::Time::setTimeScale(0.0);
    TestWnd* notice = openShown("Notice");
    frames(11);
    EXPECT_FLOAT_EQ(notice->transform()->localScale().x, 1.0f);
    openShown("ItemSellWnd");
    pw->hide("ItemSellWnd", {});
    frames(11);
    EXPECT_FALSE(pw->isOpen("ItemSellWnd"));
    EXPECT_EQ(closes["ItemSellWnd"], 1);
    // The time scale is global to the engine, so it is put back for the tests that follow.
    engine::Time::setTimeScale(1.0);
}

TEST_F(PopWindowManagerTest, AWindowDestroyedOutsideTheManagerCountsAsClosedAndOpensAnew) {
    registerWnd("RoleWnd");
    registerWnd("ChargeWnd");
    TestWnd* role = openShown("RoleWnd");
    TestWnd* charge = openShown("ChargeWnd");
    TestWnd* a = openShown(A);
    // Instance ids are never handed out twice, unlike addresses.
    const int32_t destroyedId = a->GetInstanceID();
    ASSERT_FALSE(role->gameObject()->activeSelf());
    engine::Object::Destroy(charge->gameObject());
    engine::Object::Destroy(a->gameObject());
    // The frames give the destruction time to take effect and the manager time to notice that its
    // windows are gone.
    frames(2);
    EXPECT_FALSE(pw->isOpen(A));
    EXPECT_EQ(pw->getWndByname(A), nullptr);
    EXPECT_THAT(pw->showingNames(), ElementsAre("RoleWnd"));
    // As after a close: handlers ran, layouts went back, the first-level window below shows again.
    EXPECT_EQ(closes[A], 1);
    EXPECT_EQ(closes["ChargeWnd"], 1);
    EXPECT_TRUE(role->gameObject()->activeSelf());
    EXPECT_EQ(pw->orderOf("RoleWnd"), 1);
    EXPECT_EQ(panelDepth(role), 21);
    EXPECT_THAT(pw->firstLevelStack(), ElementsAre("RoleWnd"));

    TestWnd* again = openShown(A);
    ASSERT_NE(again, nullptr);
    // The manager's record is the new window, not the destroyed one.
    EXPECT_EQ(pw->getWndByname(A), again);
    EXPECT_NE(again->GetInstanceID(), destroyedId);
    // Two recorded opens show that the handler built a second window; reopening the old record
    // would have left the count at 1.
    EXPECT_EQ(openArgs[A].size(), 2u);
    // RoleWnd has order 1 after the clean-up, so the new window gets order 2 and depth 41.
    EXPECT_EQ(panelDepth(again), 41);
}

TEST_F(PopWindowManagerTest, HideAllDuringALoadDiscardsItAndRestoresTheScene) {
    registerWnd("SelectEquipWnd");
    registerWnd("RoleWnd");
    openShown("SelectEquipWnd");
    TestWnd* role = openShown("RoleWnd");
    // The two open windows together have switched off the world camera, the main-interface layer
    // and the main HUD, so the checks after hideAll have something to see restored.
    EXPECT_FALSE(services->worldCameraShown);
    EXPECT_FALSE(services->mainUILayer);
    EXPECT_FALSE(services->mainUIVisible);
    assets->hold = true;
    pw->open(A, {});
    frame();
    pw->hideAll();
    EXPECT_EQ(closes["SelectEquipWnd"], 1);
    EXPECT_EQ(closes["RoleWnd"], 1);
    EXPECT_TRUE(role->IsDestory());
    EXPECT_FALSE(pw->blurBackdrop()->activeSelf());
    EXPECT_FALSE(pw->blackBackdrop()->activeSelf());
    EXPECT_TRUE(services->worldCameraShown);
    EXPECT_TRUE(services->mainUILayer);
    EXPECT_TRUE(services->mainUIVisible);
    // hideAll closes the showing windows at once, but the one still loading is only cancelled, so
    // it counts as open until its load completes.
    EXPECT_TRUE(pw->isOpen(A));
    assets->completeAll();
    EXPECT_FALSE(pw->isOpen(A));
    EXPECT_TRUE(openArgs[A].empty());
    EXPECT_FALSE(pw->isHaveOpenWnd());
}

TEST_F(PopWindowManagerTest, HideAllButSceneWindowsKeepsTheTutorialAndSceneWindows) {
    registerWnd("GuideWnd");
    registerWnd("PataUIWnd");
    openShown("GuideWnd");
    openShown("PataUIWnd");
    openShown(A);
    pw->hideAllWithOutUIWnd();
    // Of the three windows only A is closed, and the other two keep their opening order.
    EXPECT_THAT(pw->showingNames(), ElementsAre("GuideWnd", "PataUIWnd"));
    // Opening the tutorial window leaves the flying icons alone; every other open stops them.
    EXPECT_EQ(services->stopFly, 2);
}

// The main HUD and the world camera are tracked separately. Closing TaskWnd brings the HUD back
// while RideWnd still keeps the camera and the main-interface layer off.
TEST_F(PopWindowManagerTest, MainHudAndWorldCameraFollowTheCoveringWindows) {
    registerWnd("TaskWnd"); // hides the main HUD
    registerWnd("RideWnd"); // world camera and main-interface layer off
    openShown("TaskWnd");
    EXPECT_FALSE(services->mainUIVisible);
    EXPECT_TRUE(services->worldCameraShown);
    openShown("RideWnd");
    EXPECT_FALSE(services->worldCameraShown);
    EXPECT_FALSE(services->mainUILayer);
    pw->hide("TaskWnd", {});
    EXPECT_TRUE(services->mainUIVisible);
    pw->hide("RideWnd", {});
    EXPECT_TRUE(services->worldCameraShown);
    EXPECT_TRUE(services->mainUILayer);
}

TEST_F(PopWindowManagerTest, RefusedOpensAndRegistrationsAreLoggedAndChangeNothing) {
    // Locked feature: the unlock tip flies, nothing is queued.
    services->locked.insert(A);
    pw->open(A, {});
    EXPECT_FALSE(pw->isOpen(A));
    EXPECT_THAT(callsLike("unlock"), ElementsAre("unlock tip ExplainTip"));

    pw->open("NoSuchWnd", {});
    EXPECT_FALSE(pw->isOpen("NoSuchWnd"));
    // B already has its handlers from SetUp, and this call is turned away for its null open
    // handler.
    EXPECT_FALSE(pw->registFunc(B, nullptr, [](const Args&) {}));
    EXPECT_FALSE(pw->registFunc(
        B, [](auto&, auto&) -> BaseWnd* { return nullptr; }, [](const Args&) {}));
    // The refused handler returns null, so getting a window here proves that the handler from
    // SetUp was used.
    EXPECT_TRUE(openShown(B) != nullptr); // the first registration stays
    pw->hide("NeverOpened", {});
    std::string log = logText();
    EXPECT_NE(log.find("window handlers unregister  wndName=NoSuchWnd"), std::string::npos);
    EXPECT_NE(log.find("openHandler or closeHandler cannot be null"), std::string::npos);

    // Before the title templates are in, nothing opens.
    pw->isgosready = false;
    pw->open(C, {});
    EXPECT_FALSE(pw->isOpen(C));
    EXPECT_NE(logText().find("Goes Is not Ready "), std::string::npos);
}

TEST_F(PopWindowManagerTest, AFailingOpenHandlerDropsTheOpenAndTheQueueMovesOn) {
    // The throw happens after the layouts have loaded, so the manager has to catch it, release
    // those objects and clear the order. Otherwise the entry would block A, which waits behind it
    // in the queue.
    pw->registFunc(
        "LoadingTransferWnd", [](auto&, auto&) -> BaseWnd* { throw std::runtime_error("broken layout"); },
        [](const Args&) {});
    pw->open("LoadingTransferWnd", {});
    pw->open(A, {});
    frames(6);
    EXPECT_FALSE(pw->isOpen("LoadingTransferWnd"));
    EXPECT_EQ(pw->orderOf("LoadingTransferWnd"), 0);
    EXPECT_NE(pw->getWndByname(A), nullptr);
    EXPECT_EQ(assets->releasedObjects.size(), 1u);
}

TEST_F(PopWindowManagerTest, ALoadThatCompletesAfterARestartOrACleanUpDoesNothing) {
    assets->hold = true;
    pw->open(A, {});
    frame();
    ASSERT_EQ(assets->pending.size(), 1u);

    // Clean-up: the pending load is forgotten and a new open loads at once.
    pw->OnClean();
    registerWnd(B);
    pw->open(B, {});
    frame();
    // The load of A is still pending in the asset double, and B starting beside it shows that the
    // manager no longer waits for A. Completing both must then open B alone.
    ASSERT_EQ(assets->pending.size(), 2u);
    assets->completeAll();
    EXPECT_TRUE(openArgs[A].empty());
    EXPECT_NE(pw->getWndByname(B), nullptr);

    // Restart: the old manager's load completes into a new session and is ignored.
    registerWnd(C);
    pw->open(C, {});
    frame();
    // The old manager stays reachable through this copy, so it can still be queried after pw has
    // moved on to the new one.
    auto old = pw;
    // The clean-up has to come before Instance is asked again, because the test needs a different
    // manager from that call.
    old->doClean();
    pw = PopWindowManager::Instance();
    Global::install<PopWindowManager>(pw);
    ASSERT_NE(old, pw);
    // A new manager needs its title templates before it can open windows, so it is made ready
    // here. That no window is open at the end is then due to the stale load being ignored, not to
    // a manager that refuses opens.
    pw->createBaseWndGos(titleTemplate.get(), nullptr, nullptr);
    assets->completeAll();
    EXPECT_TRUE(openArgs[C].empty());
    EXPECT_EQ(old->getWndByname(C), nullptr);
    EXPECT_FALSE(pw->isHaveOpenWnd());
}

} // namespace
} // namespace kt::testing
