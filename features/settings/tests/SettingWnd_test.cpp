// The settings window: five switches shown from the device store, each change written at once,
// and the slide switch's tap-or-drag rule.
#include "features/settings/tests/SettingTestSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/settings/QVSlipButton.h"
#include "features/settings/SettingWnd.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Tag = SettingOpenTag;

class SettingWndTest : public testing::SettingTest {
protected:
    // Returns the window the settings manager holds, which is null if it did not open.
    SettingWnd* open() {
        openWnd(WndNameDefine::SETTING_WND_NAME);
        return mgr().m_settingwnd.get();
    }
    // A missing button or sprite yields "(none)", so the comparison fails with a readable text
    // instead of a crash.
    static std::string sprite(QVSlipButton* b) {
        auto* sp = b ? b->gameObject()->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->spriteName() : "(none)";
    }
};

TEST_F(SettingWndTest, AFreshInstallShowsSoundAndNoticesOnAndPerformanceOff) {
    SettingWnd* w = open();
    ASSERT_TRUE(w);
    const std::string on(SettingDefine::OPENPATH);
    const std::string off(SettingDefine::CLOTHPATH);
    EXPECT_EQ(sprite(w->m_effectsoundbtn.get()), on);
    EXPECT_EQ(sprite(w->m_bgsoundbtn.get()), on);
    EXPECT_EQ(sprite(w->m_phyfillbtn.get()), on);
    EXPECT_EQ(sprite(w->m_phygetbtn.get()), on);
    // With nothing stored, the first four switches read as on because they need a 2 to be off,
    // while performance needs a 1 to be on.
    EXPECT_EQ(sprite(w->m_performancebtn.get()), off);
    EXPECT_EQ(textAt(w->gameObject(), "send/phygetstrLb"), "Free meal ready");
}

TEST_F(SettingWndTest, ATapFlipsTheSwitchAndStoresItAtOnce) {
    engine::PlayerPrefs::SetInt(SettingDefine::PHYFILL_KEY, 7); // neither 1 nor 2: shown as on
    SettingWnd* w = open();
    ASSERT_TRUE(w);
    QVSlipButton* fill = w->m_phyfillbtn.get();
    ASSERT_TRUE(fill);
    // The stored 7 is shown as on, so the first tap writes 2 and the second writes 1; the odd
    // value does not come back.
    EXPECT_EQ(fill->tag(), Tag::OPEN);
    click(fill->gameObject());
    EXPECT_EQ(fill->tag(), Tag::CLOSE);
    EXPECT_EQ(sprite(fill), std::string(SettingDefine::CLOTHPATH));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::PHYFILL_KEY), 2);
    click(fill->gameObject());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::PHYFILL_KEY), 1);
}

TEST_F(SettingWndTest, ADragSetsTheSideItEndsOnAndTheTapAfterItIsIgnored) {
    SettingWnd* w = open();
    ASSERT_TRUE(w);
    QVSlipButton* effect = w->m_effectsoundbtn.get();
    ASSERT_TRUE(effect);
    std::vector<Tag> reported;
    // The window's own action is copied before it is replaced, then called from the replacement.
    // Without that forwarding the store would not be written and the PlayerPrefs check below would
    // fail.
    auto action = effect->p_changeAction;
    effect->p_changeAction = [&](Tag t) {
        reported.push_back(t);
        action(t);
    };
    struct Case {
        float dx;
        Tag after;
    };
    // On, dragged right: stays on, still reported. Then left: off. Then left again: stays off.
    // Then right: on.
    const Case cases[] = {{30, Tag::OPEN}, {-30, Tag::CLOSE}, {-5, Tag::CLOSE}, {12, Tag::OPEN}};
    for (const Case& c : cases) {
        reported.clear();
        effect->onPress(true);
        effect->onDragStart();
        // Each drag arrives in two halves, so -5 comes as -2.5 twice. Even this short one settles
        // on off: the direction decides, not the length.
        effect->onDrag(c.dx / 2);
        effect->onDrag(c.dx / 2);
        effect->onDragEnd();
        effect->onClickSlip(); // the tap that ends the drag
        EXPECT_EQ(effect->tag(), c.after) << c.dx;
        // Exactly one report per drag: the trailing tap neither flips the switch nor reports a
        // second time.
        EXPECT_EQ(reported, std::vector<Tag>{c.after}) << c.dx;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::EFFECT_SOUND_KEY), static_cast<int32_t>(c.after));
    }
    // A fresh press clears the drag: the next tap flips again.
    effect->onPress(true);
    // The last drag, 12 to the right, left the switch on, so this tap turns it off.
    effect->onClickSlip();
    EXPECT_EQ(effect->tag(), Tag::CLOSE);
}

TEST_F(SettingWndTest, PerformanceModeDropsTheQualityLevelAndRestoresIt) {
    SettingWnd* w = open();
    ASSERT_TRUE(w);
    // Drops whatever opening the window recorded, leaving only the effects of the two taps.
    seen.clear();
    click(w->m_performancebtn->gameObject());
    // The first tap turns the mode on and asks for level 1; the second turns it off, resets the
    // quality and stores 2.
    click(w->m_performancebtn->gameObject());
    EXPECT_EQ(seen, (std::vector<std::string>{"quality 1", "quality reset"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::PERFORMANCE_KEY), 2);
}

TEST_F(SettingWndTest, TheCloseButtonActsOnReleaseWithItsSound) {
    SettingWnd* w = open();
    ASSERT_TRUE(w);
    release(w->gameObject()->findChild("closebtn"));
    EXPECT_TRUE(closes(WndNameDefine::SETTING_WND_NAME));
    // Once closed, the window must also be gone from the manager's reference, not just from the
    // screen.
    EXPECT_FALSE(mgr().m_settingwnd);
    EXPECT_FALSE(callsLike("sound back.mp3").empty());
}

} // namespace
} // namespace kt
