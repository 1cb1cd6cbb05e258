/*
 * Touches buttons with a simulated finger and checks the scaling, handlers, sounds and long
 * presses that follow. Most tests build a touchable control in code, press or tap it, run frames
 * and read the result; the last one takes its controls from a prefab and copies them. Sounds go to
 * a recording manager put into the static slot IBaseSoundManager::p_soundmgr, which the core
 * services must be installed to reach.
 */
#include "ui/widgets/QVButton.h"
#include "ui/widgets/QVTabbar.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/Tweens.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/windows/UIServices.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::TouchInput;

// Stands in for the sound manager and keeps the names in the order they were played. It also
// checks on each call that a button's sound is neither looped nor tied to an audio source.
class RecordingSound final : public IBaseSoundManager {
public:
    std::vector<std::string> played;
    void playUIEffectSound(const std::string& sound, bool isLoop, engine::AudioSource* source) override {
        EXPECT_FALSE(isLoop);
        EXPECT_EQ(source, nullptr);
        played.push_back(sound);
    }
};

class QVButtonTest : public testing::WidgetTest {
protected:
    static void expectScale(const GameObject* go, float s) {
        Vector3 v = go->transform()->localScale();
        EXPECT_NEAR(v.x, s, 1e-5);
        EXPECT_NEAR(v.y, s, 1e-5);
        EXPECT_NEAR(v.z, s, 1e-5);
    }
};

TEST_F(QVButtonTest, ScaleButtonsTweenTowardsTheirPressedScaleAndBack) {
    struct Case {
        bool big;
        // Both follow from the control's own scale of 2: 1.6 is 0.8 times it and 2.3 is 1.15 times
        // it. A resting scale other than 1 shows that the tween starts from, and returns to, what
        // the control had.
        float pressed;
    } cases[] = {{false, 1.6f}, {true, 2.3f}};
    for (const auto& c : cases) {
        auto* btn = touchable<engine::ui::UIButton>(c.big ? "big" : "small", {0, 0, 0});
        GameObject* go = btn->gameObject();
        go->transform()->setLocalScale({2, 2, 2});
        if (c.big) {
            go->AddComponent<QVButtonBigScale>();
        } else {
            go->AddComponent<QVButtonSmallScale>();
        }
        frame();
        press(go);
        frame();
        expectScale(go, c.pressed);
        release(px(go));
        frame();
        expectScale(go, 2.0f);
        // Both cases place their button at the same point, so the first has to be gone before the
        // second is touched.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(QVButtonTest, ADisabledScaleButtonSettlesAtItsOwnScale) {
    auto* btn = touchable<engine::ui::UIButton>("b", {0, 0, 0});
    GameObject* go = btn->gameObject();
    auto* scale = go->AddComponent<QVButtonSmallScale>();
    // Long enough that three frames leave the tween under way; with the default duration a single
    // frame reaches the pressed scale, as the test above shows.
    scale->duration = 1.0f;
    frame();
    press(go);
    frames(3);
    EXPECT_LT(go->transform()->localScale().x, 1.0f);
    scale->setEnabled(false);
    // No frame runs between disabling and this check, so the resting scale has to be set within
    // setEnabled() itself and not by a tween back.
    expectScale(go, 1.0f);
    EXPECT_FALSE(go->findComponent<engine::ui::TweenScale>()->enabled());
    // Disabled, it ignores the finger.
    release(px(go));
    press(go);
    frames(3);
    expectScale(go, 1.0f);
}

TEST_F(QVButtonTest, QVButtonHandsDragAndPressOnAfterItsColourStates) {
    auto* btn = touchable<QVButton>("b", {0, 0, 0});
    std::vector<std::string> seen;
    btn->PressHandler = [&](bool p) {
        // Notes the colour state as the handler sees it, which proves the order: the state has
        // already changed to Pressed, or away from it, when the handler is called.
        seen.push_back(std::string(p ? "press " : "release ") +
                       (btn->state() == engine::ui::UIButtonColor::State::Pressed ? "pressed" : "not pressed"));
    };
    btn->DragHandler = [&](engine::Vector2 d) { seen.emplace_back(d.x > 0 ? "drag right" : "drag"); };
    press(btn->gameObject());
    TouchInput::touchMove(1, px(btn->gameObject()) + engine::Vector2(30, 0));
    frame();
    release(px(btn->gameObject()) + engine::Vector2(30, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"press pressed", "drag right", "release not pressed"}));
}

TEST_F(QVButtonTest, SoundButtonsPlayTheirSoundOrTheClickOnAClickOnly) {
    installCoreUIServices(); // the interface's sound step reaches the sound manager's slot
    RecordingSound sound;
    IBaseSoundManager::p_soundmgr = &sound;
    auto* plain = touchable<QVButtonSound>("plain", {-200, 0, 0});
    auto* chosen = touchable<QVButtonSound>("chosen", {200, 0, 0});
    chosen->p_soundfile = "coin.mp3";
    // Of the four touches that follow only the first two are clicks on an enabled button. The
    // third is pressed on the button but lifted away from it, and the fourth meets a disabled one.
    tap(plain->gameObject());
    tap(chosen->gameObject());
    press(plain->gameObject());
    release(px(500, 300));
    chosen->setEnabled(false);
    tap(chosen->gameObject());
    EXPECT_EQ(sound.played, (std::vector<std::string>{"click.mp3", "coin.mp3"}));

    IBaseSoundManager::p_soundmgr = nullptr;
    tap(plain->gameObject()); // no player: nothing, and no failure
    EXPECT_EQ(sound.played.size(), 2u);
}

TEST_F(QVButtonTest, LongPressRepeatsWhileHeldAndATapIsAShortPress) {
    auto* lp = touchable<QVLongPressButton>("lp", {0, 0, 0});
    std::vector<std::string> calls;
    lp->p_pressAction = [&](GameObject* go, bool v) {
        EXPECT_EQ(go, lp->gameObject());
        calls.emplace_back(v ? "press true" : "press false");
    };
    lp->p_finishAction = [&](GameObject*, bool v) { calls.emplace_back(v ? "finish true" : "finish false"); };

    tap(lp->gameObject());
    // A tap passes false to both actions; a hold passes true. That flag is how a handler tells a
    // short press from a long one.
    EXPECT_EQ(calls, (std::vector<std::string>{"press false", "finish false"}));

    calls.clear();
    // Frames of 1/16 s, the first the one the finger goes down in.
    TouchInput::touchDown(1, px(lp->gameObject()));
    std::vector<int> actionFrames;
    for (int k = 1; k <= 24; ++k) {
        size_t before = calls.size();
        // 1/16 s is exact in binary, so the summed times carry no rounding error. Twelve frames
        // make 0.75 s and fall short of 0.8 s; for the repeat, three frames make 0.1875 s and fall
        // short of 0.2 s, so a fourth is needed.
        frame(62.5);
        if (calls.size() > before) {
            actionFrames.push_back(k);
        }
    }
    // The first action once 0.8 s has passed (13/16 s); the repeat time counts from that same
    // frame, so a further 0.2 s has passed at frame 16, and then every four frames.
    EXPECT_EQ(actionFrames, (std::vector<int>{13, 16, 20, 24}));
    release(px(lp->gameObject()));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "finish true");
    // Once the long press has acted, lifting the finger must not report a short press as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "press false"), 0);
    EXPECT_FALSE(lp->m_ispress);
    EXPECT_FALSE(lp->m_ispressAction);
}

TEST_F(QVButtonTest, LayoutsCarryTheButtonBehavioursAndCopiesKeepThem) {
    std::ifstream in(std::string(KT_FIXTURES_DIR) + "/WidgetButtons.prefab");
    std::stringstream ss;
    ss << in.rdbuf();
    auto tmpl = engine::PrefabIO::parse("WidgetButtons.prefab", ss.str());
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    GameObject* copy = engine::Instantiate(tmpl->get(), layer);
    GameObject* first = copy->findChild("first");
    GameObject* second = copy->findChild("second");
    ASSERT_TRUE(first && second);
    // A button without a sound of its own plays click.mp3, so this name can only have come from
    // the layout.
    EXPECT_EQ(first->findComponent<QVButtonSound>()->p_soundfile, "tab.mp3");
    EXPECT_EQ(first->findComponent<QVButtonSmallScale>()->pressed, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(second->findComponent<QVLongPressButton>()->m_maxpresstime, 0.5f);
    auto* bar = copy->findComponent<QVTabbar>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->tabs.size(), 2u);
    EXPECT_EQ(bar->Crtindex(), 0);

    installCoreUIServices();
    RecordingSound sound;
    IBaseSoundManager::p_soundmgr = &sound;
    tap(second);
    EXPECT_EQ(bar->Crtindex(), 1);
    EXPECT_EQ(sound.played, std::vector<std::string>{"click.mp3"});

    // A copy of the copy keeps them too.
    GameObject* again = engine::Instantiate(copy, layer);
    EXPECT_EQ(again->findChild("first")->findComponent<QVButtonSound>()->p_soundfile, "tab.mp3");
    EXPECT_NE(again->findChild("first")->findComponent<QVButton>(), nullptr);
}

} // namespace
} // namespace kt
