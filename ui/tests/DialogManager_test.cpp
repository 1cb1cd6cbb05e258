/*
 * Checks how DialogManager queues common dialogs, allows one top dialog at a time and passes
 * arguments to the windows it shares. The fixture replaces the message box factory with one that
 * builds a bare window and notes the dialog's text in `shown`. A test asks the manager for
 * dialogs, runs frames so that the window manager can open or close them, then compares `shown`
 * with the number still waiting. Closing goes through the window manager, and that is what brings
 * on the next dialog in the queue.
 */
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;

// Keeps the dialog data it was built with, so a test can read the texts and call the button
// callbacks.
class TestMessageBox : public BaseWnd {
public:
    std::shared_ptr<DialogVo> vo;
};

class DialogManagerTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            auto* box = go.AddComponent<TestMessageBox>();
            box->vo = vo;
            // Noted when the window is built, not when the dialog is asked for, so `shown` gives
            // the order of opening.
            shown.push_back(vo ? vo->info : "(none)");
            return box;
        };
        dialogs = DialogManager::Instance();
        Global::install<DialogManager>(dialogs);
    }
    static DialogArgs withInfo(const std::string& info) {
        DialogArgs a;
        a.info = info;
        return a;
    }
    // The cast holds because the fixture's factory builds every message box as a TestMessageBox.
    // Gives nullptr while no common dialog is open.
    TestMessageBox* common() { return static_cast<TestMessageBox*>(pw->getWndByname(WndNameDefine::COMMON_DIALOG)); }

    std::shared_ptr<DialogManager> dialogs;
    std::vector<std::string> shown;
};

TEST_F(DialogManagerTest, CommonDialogsShowOneAfterAnotherOldestFirst) {
    dialogs->ShowCommonDialog(withInfo("one"));
    dialogs->ShowCommonDialog(withInfo("two"));
    dialogs->ShowCommonDialog(withInfo("three"));
    // The first dialog goes to the window manager at once and does not count as waiting, so three
    // requests leave two.
    EXPECT_EQ(dialogs->waitingCount(), 2u);
    frames(3);
    ASSERT_THAT(shown, ElementsAre("one"));
    EXPECT_EQ(common()->vo->dialogType, DialogVo::DIALOG_TYPE_COMMON);
    EXPECT_EQ(common()->gameObject()->parent(), Global::use<UIManager>().popWndLayer.get());
    for (const char* next : {"two", "three"}) {
        const size_t before = shown.size();
        pw->hide(WndNameDefine::COMMON_DIALOG, {});
        frames(5); // still shrinking: the next one waits
        EXPECT_EQ(shown.size(), before);
        // Fifteen frames after the hide the old window is gone and the next one built; five were
        // too few.
        frames(10);
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back(), next);
    }
    EXPECT_EQ(dialogs->waitingCount(), 0u);
}

TEST_F(DialogManagerTest, ShowDialogTakesButtonTextsFromTheList) {
    bool ok = false;
    // The list holds one text, which goes to the left button. The right text stays empty, yet the
    // dialog keeps its two-button type.
    dialogs->showDialog("info", [&](MessageResult) { ok = true; }, nullptr, {std::string("Yes")});
    frames(3);
    ASSERT_NE(common(), nullptr);
    const DialogVo& vo = *common()->vo;
    EXPECT_EQ(vo.btnLeftstr, "Yes");
    EXPECT_EQ(vo.btnRightstr, "");
    EXPECT_EQ(vo.showBtnType, DialogShowBtnType::TWO);
    EXPECT_TRUE(vo.isAutoClose);
    vo.btnLeftFunc(MessageResult{});
    EXPECT_TRUE(ok);
}

TEST_F(DialogManagerTest, ASecondTopDialogIsRefusedWhileOneIsInFlight) {
    EXPECT_TRUE(dialogs->ShowTopDialog(withInfo("top")));
    // No frame has run yet, so the first dialog has no window; the request alone is enough to
    // block a second.
    EXPECT_FALSE(dialogs->ShowTopDialog(withInfo("refused")));
    frames(3);
    EXPECT_THAT(shown, ElementsAre("top"));
    BaseWnd* top = dialogs->topDialog();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->parent(), Global::use<UIManager>().msgLayer.get());
    // One hide for two requests: the refused dialog must not touch the guide, or the single show
    // after closing would not balance it.
    EXPECT_THAT(callsLike("guide.hide"), ElementsAre("guide.hide"));
    pw->hide(WndNameDefine::TOP_DIALOG, {});
    frames(12);
    EXPECT_EQ(dialogs->topDialog(), nullptr);
    EXPECT_THAT(callsLike("guide.show"), ElementsAre("guide.show"));
    EXPECT_TRUE(dialogs->ShowTopDialog(withInfo("again")));
}

TEST_F(DialogManagerTest, HideAllClosesTheShownDialogAndTheWaitingOnesStillShowInOrder) {
    dialogs->ShowCommonDialog(withInfo("one"));
    dialogs->ShowCommonDialog(withInfo("two"));
    dialogs->ShowCommonDialog(withInfo("three"));
    frames(3);
    pw->hideAll(); // "two" is handed over by the close and cancelled by the same hide-all
    frames(8);
    // The cancelled dialog is not lost: "two" has opened after all, and of the three only "three"
    // is left waiting, so the order holds.
    EXPECT_THAT(shown, ElementsAre("one", "two"));
    EXPECT_EQ(dialogs->waitingCount(), 1u);
    pw->hide(WndNameDefine::COMMON_DIALOG, {});
    frames(15);
    EXPECT_THAT(shown, ElementsAre("one", "two", "three"));
    EXPECT_EQ(dialogs->waitingCount(), 0u);
}

TEST_F(DialogManagerTest, ADialogThatCannotOpenIsDroppedAndTheNextOneFollowsByItself) {
    // The first dialog's window cannot be built; the window manager drops that open.
    auto factory = Services<UIFactories>::get().messageBox;
    Services<UIFactories>::get().messageBox = [&](engine::GameObject& go, std::shared_ptr<DialogVo> vo) -> BaseWnd* {
        // Returns before the fixture's factory is reached, so the broken dialog is never noted in
        // `shown`.
        if (vo && vo->info == "broken") {
            return nullptr;
        }
        return factory(go, vo);
    };
    dialogs->ShowCommonDialog(withInfo("broken"));
    dialogs->ShowCommonDialog(withInfo("next"));
    frames(6);
    EXPECT_THAT(shown, ElementsAre("next"));
    EXPECT_EQ(dialogs->waitingCount(), 0u);

    // Refused by the window manager itself: dropped with a warning, and the list goes on.
    pw->hide(WndNameDefine::COMMON_DIALOG, {});
    // The open dialog has to be gone first. Otherwise the next request would just wait in the
    // queue and never reach the window manager that is to refuse it.
    frames(15);
    pw->isgosready = false;
    dialogs->ShowCommonDialog(withInfo("refused"));
    EXPECT_EQ(dialogs->waitingCount(), 0u);
    EXPECT_NE(logText().find("refused a common dialog"), std::string::npos);
}

TEST_F(DialogManagerTest, DialogsCloseAndFollowEachOtherWhileTheGameIsPaused) {
    dialogs->ShowCommonDialog(withInfo("one"));
    dialogs->ShowCommonDialog(withInfo("two"));
    frames(3);
    // Stopped only once the first dialog is open, so the closing animation and the next opening
    // both have to run on unscaled time. On scaled time the shrink would never end and "two" would
    // never come.
    engine::Time::setTimeScale(0.0);
    pw->hide(WndNameDefine::COMMON_DIALOG, {});
    frames(15);
    EXPECT_THAT(shown, ElementsAre("one", "two"));
    ASSERT_NE(common(), nullptr);
    EXPECT_EQ(common()->vo->info, "two");
    engine::Time::setTimeScale(1.0);
}

TEST_F(DialogManagerTest, SkipChoiceOfTheCostConfirmationToggles) {
    EXPECT_FALSE(dialogs->getResAndTimeTag());
    // Flips the field itself twice, which brings it back to false; the getter must follow the
    // field as well as the setter.
    dialogs->m_resandtimetagchoose = !dialogs->m_resandtimetagchoose;
    dialogs->m_resandtimetagchoose = !dialogs->m_resandtimetagchoose;
    EXPECT_FALSE(dialogs->getResAndTimeTag());
    dialogs->setResAndTimeTagChoose(true);
    EXPECT_TRUE(dialogs->getResAndTimeTag());
}

TEST_F(DialogManagerTest, SharedWindowsGetTheirArgumentsAndWrongTypesComeAsNone) {
    // The defaults are values the test never expects, so a factory that was not called is told
    // apart from one that got wrong arguments.
    struct Got {
        engine::GameObject* item = nullptr;
        int32_t type = -1;
        size_t params = 0;
    } reward;
    Services<UIFactories>::get().boxRewardWnd = [&](engine::GameObject& go, engine::GameObject* item, int32_t type,
                                                    const Args& params) {
        reward = {item, type, params.size()};
        return go.AddComponent<BaseWnd>();
    };
    int chosen = 0;
    // Starts true, so a false at the end proves that the factory ran and was given an empty close
    // callback.
    bool hadClose = true;
    Services<UIFactories>::get().multiUseWnd = [&](engine::GameObject& go, const std::any&,
                                                   std::function<void(int32_t)> onChosen, std::function<void(int32_t)>,
                                                   std::function<void()> close) {
        if (onChosen) {
            onChosen(7);
        }
        hadClose = static_cast<bool>(close);
        return go.AddComponent<BaseWnd>();
    };
    // The open passes a type and a list of two values but no item; the item the factory receives
    // is supplied on the way.
    pw->open(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, {int32_t(3), Args{1, 2}});
    std::function<void(int32_t)> onChosen = [&](int32_t n) { chosen = n; };
    // The last argument is a string where a callback belongs. It must arrive as an empty function
    // and not stop the window, while the valid callback before it still works and carries the 7
    // back.
    pw->open(WndNameDefine::MULTI_USE_WND, {std::string("vo"), onChosen, nullptr, std::string("not a callback")});
    frames(6);
    ASSERT_NE(reward.item, nullptr);
    EXPECT_EQ(reward.type, 3);
    EXPECT_EQ(reward.params, 2u);
    EXPECT_EQ(chosen, 7);
    EXPECT_FALSE(hadClose);
    EXPECT_EQ(pw->getWndByname(WndNameDefine::MULTI_USE_WND)->gameObject()->parent(),
              Global::use<UIManager>().popWndLayer.get());
    EXPECT_EQ(pw->getWndByname(WndNameDefine::COMMON_BOX_REWARD_WND_NAME)->gameObject()->parent(), wndLayer());
}

TEST_F(DialogManagerTest, OnceTheManagerIsGoneItsWindowsOpenNothingAndLeaveNoCopy) {
    // Each window is paired with the layer it would be parented to, so a copy left behind shows up
    // as an extra child there.
    const std::pair<std::string_view, engine::GameObject*> windows[] = {
        {WndNameDefine::COMMON_DIALOG, Global::use<UIManager>().popWndLayer.get()},
        {WndNameDefine::COMMON_RESANDTIME_COST, Global::use<UIManager>().popWndLayer.get()},
        {WndNameDefine::MULTI_USE_WND, Global::use<UIManager>().popWndLayer.get()},
        {WndNameDefine::TOP_DIALOG, Global::use<UIManager>().msgLayer.get()},
        {WndNameDefine::COMMON_BOX_REWARD_WND_NAME, wndLayer()},
    };
    std::vector<size_t> before;
    for (const auto& [name, layer] : windows) {
        before.push_back(layer->childCount());
    }
    // The manager goes as in a restart's clean-up; the window manager keeps its handlers.
    const std::weak_ptr<DialogManager> gone = dialogs;
    // Every shared pointer to the manager has to go: the fixture's, the global slot's and the one
    // in the manager list. The test watches through a weak pointer so as not to keep it alive.
    // List entries are emptied, not erased, which keeps the loop over them valid.
    dialogs->doClean();
    dialogs.reset();
    Global::slot<DialogManager>().reset();
    if (Global::m_managerList) {
        for (auto& m : *Global::m_managerList) {
            if (m == gone.lock()) {
                m.reset();
            }
        }
    }
    // With an owner left, the handlers would still find a live manager and the checks below would
    // prove nothing.
    ASSERT_TRUE(gone.expired());
    for (const auto& [name, layer] : windows) {
        pw->open(name, {});
    }
    frames(6);
    for (size_t i = 0; i < std::size(windows); ++i) {
        EXPECT_EQ(pw->getWndByname(windows[i].first), nullptr) << windows[i].first;
        EXPECT_EQ(windows[i].second->childCount(), before[i]) << windows[i].first;
    }
}

} // namespace
} // namespace kt::testing
