// The announcement window on its shipped layout, against the peer's announcement service: one
// line per announcement in the service's order, stacked by their heights; the hint for an empty
// set; and, once the player closed the window the first entry into the city showed, a window
// opened while the service fails, which waits through one bounded sequence of
// attempts and, opened again, asks again and lays the lines out once an answer comes.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/ChatGrid.h"
#include "ui/utils/WidgetAccess.h"

#include "features/login/notices/NoticeWnd.h"
#include "ui/windows/PopWindowManager.h"
#include <set>

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class NoticeWndTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        assets->fixtures["Prefabs/UI/Notice/NoticeWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Notice/NoticeWnd.prefab");
        keepAnnouncementsOpen(); // what the entry opens is under test
    }
    NoticePanel* open() {
        Global::use<NoticeManager>().openNoticeWnd();
        runUntil([] { return Global::use<NoticeManager>().m_wnd.get() != nullptr; });
        NoticeWnd* w = Global::use<NoticeManager>().m_wnd.get();
        return w ? w->m_panel.get() : nullptr;
    }
    static bool shown(const engine::Ref<engine::ui::UILabel>& l) { return l && l->gameObject()->activeInHierarchy(); }
};

TEST_F(NoticeWndTest, AnnouncementsAreListedInTheServicesOrderAndStacked) {
    world.announcements = {{"Second", "Maintenance tonight.", 2}, {"First", "Welcome back.", 1}};
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().getNotices().has_value(); }));
    NoticePanel* p = open();
    ASSERT_TRUE(p) << trace();
    NoticeWnd* w = Global::use<NoticeManager>().m_wnd.get();
    ASSERT_TRUE(w->m_btnOk && p->m_grid && p->m_scrollView && p->m_scrollBar && p->m_cell && p->m_Tips && p->m_Loading);
    EXPECT_EQ(widget::labelAt(w->gameObject(), "btnOk/Label")->text(), "OK");
    EXPECT_EQ(widget::labelAt(p->gameObject(), "titlelb")->text(), "Announcements");
    EXPECT_FALSE(shown(p->m_Tips));
    EXPECT_FALSE(p->m_cell->activeSelf());

    ASSERT_EQ(p->m_cells.size(), 2u);
    NoticeCell* a = p->m_cells[0].get();
    NoticeCell* b = p->m_cells[1].get();
    ASSERT_TRUE(a && b && a->m_title && a->m_context);
    EXPECT_EQ(a->m_title->text(), "Second"); // the array's order, not the order numbers
    EXPECT_EQ(a->m_context->text(), "Maintenance tonight.");
    EXPECT_EQ(b->m_title->text(), "First");
    EXPECT_EQ(a->m_wnd.get(), p);
    EXPECT_EQ(a->gameObject()->parent(), p->m_grid->gameObject());
    // A shown text adds its height and 30 to the title's.
    const int title = static_cast<int>(a->m_titleBtn->GetComponent<engine::ui::UIWidget>()->height());
    EXPECT_EQ(a->GetContentHeight(), title + static_cast<int>(a->m_context->height()) + 30);
    a->isShow = false;
    EXPECT_EQ(a->GetContentHeight(), title + 10);
    a->isShow = true;
    // The grid stacks the second line under the first.
    frames(3);
    EXPECT_FLOAT_EQ(b->gameObject()->transform()->localPosition().y,
                    a->gameObject()->transform()->localPosition().y - static_cast<float>(a->GetContentHeight()));

    Global::use<PopWindowManager>().hide(WndNameDefine::NOTICE, {});
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().m_wnd.get() == nullptr; }));
}

TEST_F(NoticeWndTest, AnEmptySetShowsTheHintWithoutLines) {
    world.announcements.clear();
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().getNotices().has_value(); }));
    NoticePanel* p = open();
    ASSERT_TRUE(p) << trace();
    EXPECT_TRUE(p->m_cells.empty());
    ASSERT_TRUE(shown(p->m_Tips));
    EXPECT_EQ(p->m_Tips->text(), "No notices right now.");
}

TEST_F(NoticeWndTest, APlayersDragInTheMiddleOfTheAnnouncementsBringsTheLastIntoView) {
    // A long announcement, taller than the view, then a short one: for a while the view shows
    // only the long text, with no title to take a finger.
    std::string lines;
    for (int i = 1; i <= 40; ++i) {
        lines += "Line " + std::to_string(i) + " of the season's rules.\n";
    }
    world.announcements = {{"Season rules", lines, 1}, {"See you", "Good luck out there.", 2}};
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().getNotices().has_value(); }));
    NoticePanel* p = open();
    ASSERT_TRUE(p) << trace();
    ASSERT_TRUE(runUntil([&] { return p->m_cells.size() == 2u; })) << trace();
    frames(10);
    auto* view = p->m_scrollView->panel();
    ASSERT_TRUE(view);
    // The end: the last announcement's title and the last line of its text.
    auto endShows = [&] {
        const NoticeCell& last = *p->m_cells.back();
        return view->isVisible(last.m_context->worldCorners()[0]) &&
               view->isVisible(last.m_titleBtn->transform()->position());
    };
    ASSERT_FALSE(endShows());
    // The finger goes down in the middle of the list's view, whatever shows there.
    const auto corners = view->worldCorners();
    const engine::Vector2 middle =
        engine::ui::UICamera::mainCamera()->worldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    for (int i = 0; i < 30 && !endShows(); ++i) {
        dragFrom(middle, {0, 200});
        frames(60);
    }
    EXPECT_TRUE(endShows()) << "the last announcement's end did not come into view";
}

TEST_F(NoticeWndTest, AWindowOpenedWhileTheServiceFailsWaitsThroughOneBoundedSequenceAndAsksAgainWhenReopened) {
    world.announcementStatus = 500;
    ASSERT_TRUE(bootToWorld()) << trace();
    // The first entry into the city shows the announcements; the player closes them at once.
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().m_wnd.get() != nullptr; })) << trace();
    Global::use<PopWindowManager>().hide(WndNameDefine::NOTICE, {});
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().m_wnd.get() == nullptr; }));
    // The unwatched sequence gives up after its retries.
    ASSERT_TRUE(runUntil([] { return !Global::use<NoticeManager>().isRequesting(); }, 3000, 200.0));
    const int spent = world.announcementRequests;
    NoticePanel* p = open();
    ASSERT_TRUE(p) << trace();
    ASSERT_TRUE(shown(p->m_Tips));
    EXPECT_EQ(p->m_Tips->text(), "Loading notices");
    EXPECT_TRUE(p->isLoading);
    std::set<std::string> dots;
    for (int i = 0; i < 100; ++i) {
        frames(1, 20.0);
        dots.insert(p->m_Loading->text());
    }
    EXPECT_GE(dots.size(), 2u); // the dots move

    // Watched, the sequence is bounded too: a dead service is not asked for as long as the window
    // stays open, and the window keeps waiting.
    ASSERT_TRUE(runUntil([] { return !Global::use<NoticeManager>().isRequesting(); }, 3000, 200.0));
    EXPECT_EQ(world.announcementRequests, spent + 1 + NoticeManager::MAX_RETRIES);
    frames(100, 200.0);
    EXPECT_EQ(world.announcementRequests, spent + 1 + NoticeManager::MAX_RETRIES);
    EXPECT_TRUE(p->isLoading);

    // Opened again, the window asks again, and lays the lines out once an answer comes.
    Global::use<PopWindowManager>().hide(WndNameDefine::NOTICE, {});
    ASSERT_TRUE(runUntil([] { return Global::use<NoticeManager>().m_wnd.get() == nullptr; }));
    {
        std::lock_guard lock(world.mu);
        world.announcementStatus = 0;
    }
    p = open();
    ASSERT_TRUE(p) << trace();
    ASSERT_TRUE(runUntil([&] { return p->isSetData; }, 3000, 200.0)) << trace();
    EXPECT_FALSE(shown(p->m_Tips));
    EXPECT_FALSE(p->isLoading);
    ASSERT_EQ(p->m_cells.size(), 1u);
    EXPECT_EQ(p->m_cells[0]->m_title->text(), "Welcome");
    // A later success leaves the lines as they are.
    Global::use<NoticeManager>().startReqNotice();
    ASSERT_TRUE(runUntil([] { return !Global::use<NoticeManager>().isRequesting(); }));
    EXPECT_EQ(p->m_cells.size(), 1u);
}

} // namespace
} // namespace kt
