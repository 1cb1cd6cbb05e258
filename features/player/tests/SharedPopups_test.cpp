// The shared popups opened by name: the message box, the quantity chooser and the cost
// confirmation.
#include "features/player/tests/PlayerTestSupport.h"

#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/player/MessageBox.h"
#include "features/player/MultiUseWnd.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

// A missing node gives "(none)", so a wrong path can't pass for an empty label. A node that is
// found must carry a UILabel, because its component is used without a check.
std::string textAt(GameObject* root, std::string_view path) {
    GameObject* n = root->findChild(path);
    return n ? n->GetComponent<engine::ui::UILabel>()->text() : "(none)";
}

// False covers both a hidden node and a path that matches nothing, so an expectation of false
// doesn't prove that the node exists. Only the node's own flag is read, not those of its parents.
bool activeAt(GameObject* root, std::string_view path) {
    GameObject* n = root->findChild(path);
    return n && n->activeSelf();
}

class SharedPopupsTest : public testing::PlayerTest {
protected:
    // Waits up to 10 frames for the dialog manager to have a window, and returns null if none came
    // or it isn't a MessageBox. The wait ends at once if a dialog is still up, so a test must let
    // the previous one close first, which dialogOpen() does by running its frames.
    MessageBox* showDialog(const DialogArgs& a) {
        Global::use<DialogManager>().ShowCommonDialog(a);
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    // After the close effect (0.1 s) has run.
    bool dialogOpen() {
        // The frames run before the answer in both directions: a true result means the box
        // outlasted the time a close would have taken, not merely that the effect was still
        // playing.
        frames(20);
        return pw->isOpen(WndNameDefine::COMMON_DIALOG);
    }
};

// Each case opens a box, checks the layout and closes it again before the next. The title and the
// close button are never set in the arguments, so "Notice" and the hidden button are the defaults
// being checked.
TEST_F(SharedPopupsTest, TheMessageBoxLaysOutOneOrTwoButtonsWithDefaultLabels) {
    // `two` picks which of the expected labels are compared: midShown when it is false, leftShown
    // and rightShown when it is true. The others stay empty and are not looked at.
    struct Case {
        DialogShowBtnType type;
        std::string mid, left, right;
        bool two;
        std::string midShown, leftShown, rightShown;
    };
    // Empty strings ask for the default labels. The last case passes 5, a value other than ONE or
    // TWO, and expects the two-button layout with "OK" and "Cancel", so only ONE selects the
    // single button.
    const Case cases[] = {
        {DialogShowBtnType::ONE, "", "", "", false, "OK", "", ""},
        {DialogShowBtnType::ONE, "Fine", "", "", false, "Fine", "", ""},
        {DialogShowBtnType::TWO, "", "", "", true, "", "OK", "Cancel"},
        {DialogShowBtnType::TWO, "", "Buy", "Later", true, "", "Buy", "Later"},
        {static_cast<DialogShowBtnType>(5), "", "", "", true, "", "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        DialogArgs a;
        a.info = "Spend <4>100?";
        a.showBtnType = c.type;
        a.btnMidstr = c.mid;
        a.btnLeftstr = c.left;
        a.btnRightstr = c.right;
        a.IsBanding = true;
        MessageBox* box = showDialog(a);
        ASSERT_TRUE(box);
        GameObject* go = box->gameObject();
        EXPECT_EQ(activeAt(go, "bgsp/Bottom/BtnMid"), !c.two);
        EXPECT_EQ(activeAt(go, "bgsp/Bottom/BtnOk"), c.two);
        EXPECT_EQ(activeAt(go, "bgsp/Bottom/BtnCancel"), c.two);
        if (c.two) {
            EXPECT_EQ(textAt(go, "bgsp/Bottom/BtnOk/SureLabel"), c.leftShown);
            EXPECT_EQ(textAt(go, "bgsp/Bottom/BtnCancel/CancelLabel"), c.rightShown);
        } else {
            EXPECT_EQ(textAt(go, "bgsp/Bottom/BtnMid/Label"), c.midShown);
        }
        EXPECT_FALSE(activeAt(go, "bgsp/closeBtn"));
        EXPECT_EQ(textAt(go, "bgsp/titleLb"), "Notice");
        EXPECT_EQ(box->m_desLb->effectStyle(), engine::ui::UILabel::Effect::Outline8);
        // Called directly instead of tapped, because the middle button is hidden in the two-button
        // cases and a tap could not reach it.
        box->onMid(); // closes whichever layout
        EXPECT_FALSE(dialogOpen());
    }
}

TEST_F(SharedPopupsTest, AnActionThatEndsTheScenesTakesTheBoxWithIt) {
    // The way back to the login swaps the scenes while the box's button is still running: the box
    // is gone when its action returns.
    int ran = 0;
    // Captured by reference and filled in after each box opens, so the one action shared by both
    // buttons destroys whichever box is current when it runs.
    GameObject* shown = nullptr;
    DialogArgs a;
    a.btnLeftFunc = [&](MessageResult) {
        ++ran;
        engine::Object::DestroyImmediate(shown);
    };
    // Both buttons get the same action and so the same counter; one click per layout brings `ran`
    // to 2.
    a.btnMidFunc = a.btnLeftFunc;
    for (DialogShowBtnType type : {DialogShowBtnType::TWO, DialogShowBtnType::ONE}) {
        a.showBtnType = type;
        MessageBox* box = showDialog(a);
        ASSERT_TRUE(box);
        shown = box->gameObject();
        // The button is fetched before the tap starts. Once the tap returns, `box` points to a
        // destroyed object, so what follows asks the window framework by name and doesn't touch
        // the pointer.
        click(type == DialogShowBtnType::ONE ? box->m_midBtn.get() : box->m_leftBtn.get());
        EXPECT_FALSE(dialogOpen());
    }
    EXPECT_EQ(ran, 2);
}

// `ran` collects the calls over the whole test, so each comparison also proves that no earlier
// step added an unexpected entry.
TEST_F(SharedPopupsTest, ButtonsRunTheirActionThenCloseAndTheCloseButtonRunsNone) {
    std::vector<std::string> ran;
    DialogArgs a;
    // The suffix makes a stray object visible: the plain "left" expected below also means that the
    // result handed to the action carried no obj.
    a.btnLeftFunc = [&](MessageResult r) { ran.push_back(r.obj.has_value() ? "left+obj" : "left"); };
    a.closeFunc = [&](MessageResult) { ran.push_back("close"); };
    a.IsShowcloseBtn = true;
    a.isAutoClose = false;

    MessageBox* box = showDialog(a);
    ASSERT_TRUE(box);
    EXPECT_TRUE(activeAt(box->gameObject(), "bgsp/closeBtn"));
    box->onClickOutOfSelf(); // not auto-closing: nothing, not even closeFunc
    EXPECT_TRUE(dialogOpen());
    click(box->m_leftBtn.get());
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
    EXPECT_FALSE(dialogOpen());

    // The click closed the previous box, so a new one is opened from the same arguments and the
    // pointer is fetched again.
    box = showDialog(a);
    ASSERT_TRUE(box);
    click(box->m_rightBtn.get()); // no action: still closes
    EXPECT_FALSE(dialogOpen());

    box = showDialog(a);
    ASSERT_TRUE(box);
    // The close button acts on the release of a press and has its handler on onPress, so release()
    // is needed here where the other buttons take click().
    release(box->m_closeBtn.get());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
    // Three boxes have closed by now, two by their buttons and one by the close button, yet the
    // back sound was recorded once.
    EXPECT_EQ(callsLike("sound back.mp3").size(), 1u);

    // The same click outside that did nothing above now runs closeFunc and closes the box;
    // isAutoClose is the only argument that changed.
    a.isAutoClose = true;
    box = showDialog(a);
    ASSERT_TRUE(box);
    box->onClickOutOfSelf();
    EXPECT_EQ(ran, (std::vector<std::string>{"left", "close"}));
    EXPECT_FALSE(dialogOpen());

    // A dialog of neither type runs its action but stays open.
    box = showDialog(a);
    ASSERT_TRUE(box);
    auto odd = std::make_shared<DialogVo>();
    odd->dialogType = 3;
    odd->showBtnType = DialogShowBtnType::ONE;
    odd->btnMidFunc = [&](MessageResult) { ran.push_back("odd"); };
    // Replaces the data of the box already on screen. The layout has to switch to the single
    // button with it, since the next step taps the middle one.
    box->setData(odd);
    click(box->m_midBtn.get());
    EXPECT_EQ(ran.back(), "odd");
    EXPECT_TRUE(dialogOpen());
}

// Opens the quantity chooser with callbacks that write into the fixture: the count chosen, the
// amount that would remain, and the number of times the close action ran.
class ChooserTest : public testing::PlayerTest {
protected:
    // The order of the arguments is the window's contract: the settings, then the actions for the
    // choice, the remaining amount and the close. The result is null if the window isn't up after
    // three frames.
    MultiUseWnd* open(MultiUseVo vo) {
        pw->open(WndNameDefine::MULTI_USE_WND,
                 {vo, std::function<void(int32_t)>([this](int32_t n) { chosen.push_back(n); }),
                  std::function<void(int32_t)>([this](int32_t n) { remaining.push_back(n); }),
                  std::function<void()>([this] { ++closed; })});
        frames(3);
        return dynamic_cast<MultiUseWnd*>(pw->getWndByname(WndNameDefine::MULTI_USE_WND));
    }
    // Takes the tips out of the manager's list as well as returning them, so each case sees only
    // its own. A second call in the same case would find nothing.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    std::vector<int32_t> chosen;
    std::vector<int32_t> remaining;
    int closed = 0;
};

// Runs each case's steps on a fresh window and compares the count, the tips and the reported
// remainder. The count starts at 1, so one plus-ten asks for 11 before the limits cut it down.
TEST_F(ChooserTest, StepsStayWithinTheLimitTheOwnedAmountAndTheCeiling) {
    struct Case {
        const char* name;
        int32_t type, current, limit, have;
        std::vector<void (MultiUseWnd::*)()> steps;
        int32_t count;
        std::vector<std::string> tips;
    };
    using W = MultiUseWnd;
    // In the first case, 495 points leave room for 5 below 500, so 11 becomes 5 with the ceiling's
    // tip. With 3 owned the result is 3, but the tip still appears because 11 passed the ceiling.
    // With 4 owned and a limit of 20, 11 passes neither limit, so it drops to 4 silently. Type 1
    // ignores the ceiling: 1, 11, then 21 cut to 20 with the use limit's tip.
    const Case cases[] = {
        {"ceiling is tighter", 0, 495, 20, 30, {&W::onAddTen}, 5, {"An attribute holds at most 500 normal points."}},
        {"ceiling, little owned", 0, 495, 20, 3, {&W::onAddTen}, 3, {"An attribute holds at most 500 normal points."}},
        {"use limit is tighter", 0, 0, 3, 10, {&W::onAddOne, &W::onAddOne, &W::onAddOne}, 3, {"limit!"}},
        {"owned fewer than the limit", 0, 0, 20, 4, {&W::onAddTen}, 4, {}},
        {"other type: no ceiling", 1, 495, 20, 30, {&W::onAddTen, &W::onAddTen}, 20, {"limit!"}},
        {"minus ten stops at one", 1, 0, 50, 50, {&W::onAddTen, &W::onReduceTen, &W::onReduceTen}, 1, {}},
        {"minus one at one", 1, 0, 50, 50, {&W::onReduceOne}, 1, {}},
        {"maximum", 0, 100, 50, 70, {&W::onAddMax}, 50, {}},
    };
    for (const Case& c : cases) {
        MultiUseVo vo;
        vo.p_type = c.type;
        vo.p_currentNum = c.current;
        vo.p_useLimitNum = c.limit;
        vo.p_haveNum = c.have;
        vo.p_useLimtStr = "limit!";
        MultiUseWnd* w = open(vo);
        ASSERT_TRUE(w) << c.name;
        for (auto step : c.steps) {
            (w->*step)();
        }
        EXPECT_EQ(w->count(), c.count) << c.name;
        EXPECT_EQ(tips(), c.tips) << c.name;
        EXPECT_EQ(remaining.back(), c.have - c.count) << c.name;
        // One report comes from opening and one from each step, even a step that changes nothing:
        // "minus one at one" leaves the count at 1 and still expects two reports.
        EXPECT_EQ(remaining.size(), c.steps.size() + 1) << c.name << ": the first display reports too";
        EXPECT_EQ(w->m_numLb->text(), std::to_string(c.count)) << c.name;
        pw->hide(WndNameDefine::MULTI_USE_WND, {});
        frames(3);
        // The vector belongs to the fixture and outlives the window, so it is emptied to keep the
        // next case's number of reports exact.
        remaining.clear();
    }
}

// Follows one set of options through refusal, acceptance and staying open. `chosen` and `closed`
// add up across the three windows.
TEST_F(ChooserTest, ACountBelowOneNeverReachesTheCaller) {
    MultiUseVo vo;
    vo.p_useLimitNum = 5;
    vo.p_haveNum = 0;
    MultiUseWnd* w = open(vo);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->count(), 1); // starts at 1 whatever is owned
    // With nothing owned the maximum is 0, below the starting count of 1. The use button must then
    // neither call back nor close the window.
    w->onAddMax();
    EXPECT_EQ(w->count(), 0);
    click(w->gameObject()->findChild("bottom/usebtn"));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(pw->isOpen(WndNameDefine::MULTI_USE_WND));

    // A real count is handed over and the window closes (the close action is not called).
    pw->hide(WndNameDefine::MULTI_USE_WND, {});
    frames(3);
    vo.p_haveNum = 9;
    w = open(vo);
    ASSERT_TRUE(w);
    w->onAddOne();
    click(w->gameObject()->findChild("bottom/usebtn"));
    // One step up from the starting 1 gives 2, and the single entry also shows that the refused
    // click above left nothing behind.
    EXPECT_EQ(chosen, std::vector<int32_t>{2});
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::MULTI_USE_WND));
    EXPECT_EQ(closed, 0);

    // Kept open when asked; the close button closes and tells the caller.
    vo.p_willCloseWnd = false;
    w = open(vo);
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("bottom/usebtn"));
    frames(3);
    EXPECT_TRUE(pw->isOpen(WndNameDefine::MULTI_USE_WND));
    release(w->gameObject()->findChild("closebtn"));
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::MULTI_USE_WND));
    // The count was still 0 after the window closed itself, so this 1 comes from the close button
    // alone.
    EXPECT_EQ(closed, 1);
}

class CostWindowTest : public testing::PlayerTest {
protected:
    // The base set-up must run first, since it installs the player services before these prices
    // replace two of their hooks. The base tear-down resets the hooks, so the prices don't reach
    // other tests.
    void SetUp() override {
        PlayerTest::SetUp();
        // Gold per second of time; resources at 2 gold a unit.
        PlayerHooks::get().getTimeCostGold = [](int64_t s) { return s; };
        PlayerHooks::get().getResCostGold = [](const OrderedMap<int32_t, int64_t>& amounts) {
            int64_t g = 0;
            amounts.forEach([&](const int32_t&, const int64_t& n) { g += 2 * n; });
            return g;
        };
    }
    CommonResAndTimeCostWnd* open(std::shared_ptr<CommonResAndTimeCostData> data) {
        pw->open(WndNameDefine::COMMON_RESANDTIME_COST, {data});
        frames(3);
        return dynamic_cast<CommonResAndTimeCostWnd*>(pw->getWndByname(WndNameDefine::COMMON_RESANDTIME_COST));
    }
    // Holdings are stored under attribute keys, so the resource type is translated first. Amounts
    // must be set before the window opens to count in its prices.
    void own(int32_t resType, int64_t amount) {
        Global::use<MainCharManager>().getMainCharData()->init(ResourceTypeDefine::getTabType(resType), amount);
    }
};

TEST_F(CostWindowTest, TimeAndShortfallArePricedAndTheShortfallIsListed) {
    const int32_t gold = ResourceTypeDefine::GOLD;
    // Three resource types the player holds, by their attribute keys.
    std::vector<int32_t> types;
    // Takes the first three types that have an attribute key instead of fixed numbers. Gold is
    // left out because its shortfall is priced differently.
    for (int32_t t = 1; t < 40 && types.size() < 3; ++t) {
        if (t != gold && ResourceTypeDefine::getTabType(t) != 0) {
            types.push_back(t);
        }
    }
    ASSERT_EQ(types.size(), 3u);
    // With no gold held, the whole of a gold cost counts as lacking; of the other resources only
    // the part above 100 does.
    own(gold, 0);
    for (int32_t t : types) {
        own(t, 100);
    }
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int64_t>> costs;
        int64_t total;
        size_t listed;
        bool resSentence;
    };
    // The 60 seconds cost 60 gold in every case. Lacking 30 gold adds 30, giving 90, and isn't
    // listed by itself. Lacking 10 of a resource as well adds 2 × 10, giving 110, and now both are
    // listed. Shortfalls of 1, 2 and 3 add 2 × 6, giving 72.
    const Case cases[] = {
        {"time only", {}, 60, 0, false},
        {"enough of a resource", {{types[0], 100}}, 60, 0, false},
        {"gold lacking only", {{gold, 30}}, 90, 0, false},
        {"gold and a resource lacking", {{gold, 30}, {types[0], 110}}, 110, 2, true},
        {"three lacking", {{types[0], 101}, {types[1], 102}, {types[2], 103}}, 72, 3, true},
    };
    for (const Case& c : cases) {
        auto data = std::make_shared<CommonResAndTimeCostData>();
        data->p_costtime = 60;
        for (auto [t, n] : c.costs) {
            data->p_costres.put(t, n);
        }
        CommonResAndTimeCostWnd* w = open(data);
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->totalGold(), c.total) << c.name;
        EXPECT_EQ(w->listed().size(), c.listed) << c.name;
        EXPECT_EQ(w->m_resnode->activeSelf(), c.listed > 0) << c.name;
        const std::string sentence = engine::ui::text::stripMarkup(w->m_tipLb->text());
        // From here to the end of the loop body this string hides the resource type of the same
        // name declared at the top of the test.
        const std::string gold = std::to_string(c.total);
        EXPECT_EQ(sentence, c.resSentence ? "Spend " + gold + " gold to finish now and make up the missing resources?"
                                          : "Spend " + gold + " gold to finish now?")
            << c.name;
        if (c.listed == 3) {
            std::vector<std::pair<float, float>> at;
            for (auto& n : w->listed()) {
                auto p = n->gameObject()->transform()->localPosition();
                at.emplace_back(p.x, p.y);
            }
            // Two entries share a row, 320 apart, and the third starts a new row 43 lower.
            EXPECT_EQ(at, (std::vector<std::pair<float, float>>{{0, 0}, {320, 0}, {0, -43}}));
            // The entry shows what is missing, 103 − 100 = 3, not the full cost.
            EXPECT_EQ(w->listed()[2]->m_resLb->text(), "3");
        }
        pw->hide(WndNameDefine::COMMON_RESANDTIME_COST, {});
        frames(3);
    }
}

// The tick is kept in the dialog manager and not in the window, so it is followed across closing
// and opening again.
TEST_F(CostWindowTest, ConfirmRunsTheActionAndTheTickStaysForTheRun) {
    int confirmed = 0;
    auto data = std::make_shared<CommonResAndTimeCostData>();
    data->p_middlefunc = [&](MessageResult) { ++confirmed; };
    CommonResAndTimeCostWnd* w = open(data);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_tipnode->activeSelf());
    EXPECT_FALSE(w->m_choosesp->activeSelf());
    // The tick lasts as long as the client runs, and its caption says so.
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(w->m_tipnode.get(), "choosetipLb")->text(),
              "Don't ask till restart");
    click(w->gameObject()->findChild("Node/tipnode/selectbtn"));
    EXPECT_TRUE(Global::use<DialogManager>().getResAndTimeTag());
    EXPECT_TRUE(w->m_choosesp->activeSelf());
    release(w->gameObject()->findChild("Node/closeBtn")); // closed without confirming: the tick stays
    frames(3);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(Global::use<DialogManager>().getResAndTimeTag());

    w = open(data);
    ASSERT_TRUE(w);
    // With the tick set, the reopened window no longer offers the choice, though it still opens
    // and still needs confirming.
    EXPECT_FALSE(w->m_tipnode->activeSelf());
    click(w->gameObject()->findChild("Node/BtnOk"));
    EXPECT_EQ(confirmed, 1);
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::COMMON_RESANDTIME_COST));

    // Without an action the confirm button does nothing.
    w = open(std::make_shared<CommonResAndTimeCostData>());
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("Node/BtnOk"));
    frames(3);
    EXPECT_TRUE(pw->isOpen(WndNameDefine::COMMON_RESANDTIME_COST));
}

} // namespace
} // namespace kt
