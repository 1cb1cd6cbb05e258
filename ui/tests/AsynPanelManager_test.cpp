/*
 * Checks the queue of panel loads: one load at a time, callbacks in call order, and cancelling by
 * owner. A test queues requests with AddPanel and runs a frame to start the first load; the
 * recorder callbacks append to `delivered`, which the test then reads. Setting assets->hold keeps
 * a started load pending until completeAll, so that a test can close or reopen a window in
 * between.
 */
#include "core/assets/PathManager.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AsynPanelManagerTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        panels = AsynPanelManager::Instance();
        // The tests drive the same instance that Global hands out. A test that restarts the
        // manager has to fetch the new one into `panels`, or it would go on driving the old one.
        Global::install<AsynPanelManager>(panels);
    }
    // A callback that records "owner:panel:tag" and the first loaded object.
    AsynPanelManager::OpenPanel recorder(std::string label) {
        return [this, label](const std::vector<engine::GameObject*>& objs, const Args& list) {
            // The tag is added only when the first argument is a string: {"tab1"} under the label
            // "a1" records "a1:tab1", an empty list just "a2".
            delivered.push_back(label + (argIs<std::string>(list, 0) ? ":" + std::any_cast<std::string>(list[0]) : ""));
            firstObjects.push_back(objs.empty() ? nullptr : objs[0]);
        };
    }
    std::vector<std::string> pathsOf(const std::string& panel) {
        // The lookup's result is dereferenced unchecked, so `panel` must be a known panel.
        return *Global::use<PathManager>().getWndPanelPrefabPath(panel);
    }

    std::shared_ptr<AsynPanelManager> panels;
    std::vector<std::string> delivered;
    std::vector<engine::GameObject*> firstObjects;
};

TEST_F(AsynPanelManagerTest, RequestsLoadOneAtATimeAndASecondRequestWhileLoadingIsIgnored) {
    panels->AddPanel("Attribute", "RoleWnd", recorder("a1"), {std::string("tab1")});
    panels->AddPanel("Attribute", "RoleWnd", recorder("a2"), {});
    panels->AddPanel("Advance", "RideWnd", recorder("b"), {});
    frame(); // the first load starts
    EXPECT_TRUE(panels->isLoadingPanel());
    // Ignored because the same owner's request for this panel is the one loading. "a2" was
    // accepted since it came before the load began.
    panels->AddPanel("Attribute", "RoleWnd", recorder("ignored"), {});
    // The count includes the request that is loading: a1, a2 and b.
    EXPECT_EQ(panels->queuedCount(), 3u);
    frames(8);
    // Both queued requests for the same panel call back, in call order, one load after the other.
    EXPECT_THAT(delivered, ElementsAre("a1:tab1", "a2", "b"));
    EXPECT_NE(firstObjects[0], nullptr);
    // The repeated panel is loaded again for its second request, and the ignored request adds no
    // load.
    EXPECT_EQ(assets->requests.size(), 3u);
    // The owner's list holds one entry per request, so the same panel stands in it twice.
    EXPECT_THAT(*panels->bookedPanels("RoleWnd"), ElementsAre("Attribute", "Attribute"));
}

TEST_F(AsynPanelManagerTest, DestroyingTheOwnerWhileItsPanelLoadsCancelsAndReleasesOnce) {
    // Held from the start, so that the first frame leaves "role" loading and the other two queued.
    assets->hold = true;
    panels->AddPanel("Attribute", "RoleWnd", recorder("role"), {});
    panels->AddPanel("MainMagic", "RoleWnd", recorder("queued"), {});
    panels->AddPanel("Advance", "RideWnd", recorder("ride"), {});
    frame();
    ASSERT_TRUE(panels->isLoadingPanel());
    panels->DestroyPanelByWnd("RoleWnd");
    // The queued one left at once; the loading one waits for its completion.
    EXPECT_EQ(panels->queuedCount(), 2u);
    // Its paths are released by name (nothing is loaded under them yet) and the owner forgotten.
    EXPECT_EQ(assets->releasedNames, pathsOf("Attribute"));
    EXPECT_EQ(panels->bookedPanels("RoleWnd"), nullptr);
    // The load cannot be recalled, so its objects still arrive. They are released one for each
    // path and the callback is not run.
    assets->completeAll();
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_EQ(assets->releasedObjects.size(), pathsOf("Attribute").size());
    // With the hold off the next load can finish. Only "ride" is left, as "queued" went with its
    // owner.
    assets->hold = false;
    frames(3);
    EXPECT_THAT(delivered, ElementsAre("ride"));

    // A loaded panel is released per path once; a second call does nothing.
    assets->releasedNames.clear();
    panels->DestroyPanelByWnd("RideWnd");
    panels->DestroyPanelByWnd("RideWnd");
    EXPECT_EQ(assets->releasedNames, pathsOf("Advance"));
}

TEST_F(AsynPanelManagerTest, AWindowReopenedWhileItsCancelledPanelLoadsGetsThePanel) {
    assets->hold = true;
    panels->AddPanel("Attribute", "RoleWnd", recorder("closed"), {});
    frame();
    ASSERT_TRUE(panels->isLoadingPanel());
    panels->DestroyPanelByWnd("RoleWnd");
    // This request is for the very panel and owner still loading, yet it must not be ignored as a
    // duplicate, because that load was cancelled. The number of loads is not checked here.
    panels->AddPanel("Attribute", "RoleWnd", recorder("reopened"), {});
    assets->completeAll();
    assets->hold = false;
    frames(3);
    EXPECT_THAT(delivered, ElementsAre("reopened"));
    EXPECT_THAT(*panels->bookedPanels("RoleWnd"), ElementsAre("Attribute"));
}

// Requests are matched by owner and panel: what one window does to its own requests never
// cancels, keeps or blocks another's, and a window closed, reopened and closed again during a load
// leaves nothing loading for it.
TEST_F(AsynPanelManagerTest, OneOwnersRequestsNeverCancelOrBlockAnothersOfTheSamePanel) {
    // One sequence of calls with the callbacks and the number of loads it must lead to.
    struct Case {
        const char* what;
        // Run with loads held: the first frame starts the head's load.
        std::function<void()> steps;
        std::vector<std::string> delivered;
        // Counts loads started, a cancelled one included; a request removed while it is still
        // queued adds none.
        size_t loads;
    };
    const Case cases[] = {
        {"the owner of a queued request goes while another's loads",
         [this] {
             panels->AddPanel("Attribute", "RoleWnd", recorder("role"), {});
             panels->AddPanel("Attribute", "RideWnd", recorder("ride"), {});
             frame();
             panels->DestroyPanelByWnd("RideWnd");
         },
         {"role"},
         1},
        {"of two queued requests, the second owner's goes",
         [this] {
             panels->AddPanel("Advance", "RideWnd", recorder("ride"), {});
             panels->AddPanel("Attribute", "RoleWnd", recorder("role"), {});
             panels->AddPanel("Attribute", "HeroWnd", recorder("hero"), {});
             frame();
             panels->DestroyPanelByWnd("HeroWnd");
         },
         {"ride", "role"},
         2},
        {"another owner asks while the panel loads",
         [this] {
             panels->AddPanel("Attribute", "RoleWnd", recorder("role"), {});
             frame();
             // Same panel but another owner, so the running load does not swallow this request; it
             // gets a load of its own.
             panels->AddPanel("Attribute", "RideWnd", recorder("ride"), {});
         },
         {"role", "ride"},
         2},
        {"closed, reopened and closed again during the load",
         [this] {
             panels->AddPanel("Attribute", "RoleWnd", recorder("first"), {});
             frame();
             panels->DestroyPanelByWnd("RoleWnd");
             panels->AddPanel("Attribute", "RoleWnd", recorder("reopened"), {});
             // The second close must take back the reopened request too. Only the first load was
             // ever started, hence one load and no callback.
             panels->DestroyPanelByWnd("RoleWnd");
         },
         {},
         1},
        {"one owner's two requests of a panel both go",
         [this] {
             panels->AddPanel("Attribute", "RoleWnd", recorder("a1"), {});
             panels->AddPanel("Attribute", "RoleWnd", recorder("a2"), {});
             frame();
             // One request is loading and one is queued: the first loses its callback, the second
             // leaves before its load starts.
             panels->DestroyPanelByWnd("RoleWnd");
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts on a new manager. The steps capture the fixture and not the manager, so
        // they use the one assigned here.
        panels->doClean();
        panels = Global::hold<AsynPanelManager>();
        delivered.clear();
        assets->requests.clear();
        assets->hold = true;
        c.steps();
        // Finishes the load held during the steps. Requests still queued start in the frames
        // below, with the hold off, and finish by themselves.
        assets->completeAll();
        assets->hold = false;
        frames(8);
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(assets->requests.size(), c.loads);
        EXPECT_EQ(panels->queuedCount(), 0u);
        EXPECT_FALSE(panels->isLoadingPanel());
    }
}

TEST_F(AsynPanelManagerTest, AnUnknownPanelFailsItsRequestWithoutHoldingUpTheQueue) {
    panels->AddPanel("NoSuchPanel", "RoleWnd", recorder("unknown"), {});
    panels->AddPanel("Attribute", "RoleWnd", recorder("known"), {});
    // The unknown panel gets no callback, just the log line checked below, and the request behind
    // it is still served.
    frames(3);
    EXPECT_THAT(delivered, ElementsAre("known"));
    EXPECT_FALSE(panels->isLoadingPanel());
    EXPECT_NE(logText().find("NoSuchPanel of RoleWnd is not a known panel"), std::string::npos);
}

TEST_F(AsynPanelManagerTest, ALoadThatCompletesAfterARestartDoesNothing) {
    assets->hold = true;
    panels->AddPanel("Attribute", "RoleWnd", recorder("old"), {});
    frame();
    // This reference keeps the old manager alive, so its state can be read after the late
    // completion.
    auto old = panels;
    old->doClean();
    panels = Global::hold<AsynPanelManager>();
    ASSERT_NE(old, panels);
    panels->AddPanel("Advance", "RideWnd", recorder("new"), {});
    frame();
    // Completes both held loads, the old manager's and the new one's.
    assets->completeAll();
    EXPECT_THAT(delivered, ElementsAre("new"));
    // Still marked as loading: the late completion left the old manager's state untouched.
    EXPECT_TRUE(old->isLoadingPanel());
    EXPECT_FALSE(panels->isLoadingPanel());
}

} // namespace
} // namespace kt::testing
