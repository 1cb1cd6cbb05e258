/*
 * Drives the interface controls the way a finger would and checks their values, their looks and
 * their event lists. Each test builds its controls under the fixture's layer, sends touches at
 * points given in interface units around the centre, and runs frames so that the touches take
 * effect before anything is checked. Handlers record what they see into local variables, which
 * shows how often and in what order events fire. Steps within a test build on each other, so
 * moving one changes the counts expected later.
 */
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class ControlsTest : public kt::testing::UITest {
protected:
    // Builds an object that a touch can hit: a sprite, its collider, then the control. The sprite
    // gets its size before the collider is made for it, and the control comes last, when both are
    // already on the object.
    template <class T> T* touchable(GameObject* parent, const char* name, Vector3 pos, int w = 100, int h = 100) {
        GameObject* go = child(parent, name, pos);
        auto* s = go->AddComponent<UISprite>();
        s->setSpriteName("btn");
        s->setDimensions(w, h);
        BoxCollider::addWidgetCollider(go);
        return go->AddComponent<T>();
    }
};

TEST_F(ControlsTest, ButtonStatesClickListAndEnabledSwitch) {
    auto* b = touchable<UIButton>(layer, "button", {0, 0, 0});
    auto* sprite = b->gameObject()->findComponent<UISprite>();
    b->pressedSprite = "btn_down";
    int clicks = 0;
    UIButton* sender = nullptr;
    // The id is kept so that this one handler can be removed later while the second stays.
    const uint64_t first = b->onClick.add([&] { ++clicks; });
    // Reads current() inside the handler, since it tells the sender while the list runs.
    b->onClick.add([&] { sender = UIButton::current(); });

    TouchInput::touchDown(1, px(0, 0));
    frame();
    EXPECT_EQ(b->state(), UIButtonColor::State::Pressed);
    EXPECT_EQ(sprite->color(), b->pressed);
    EXPECT_EQ(sprite->spriteName(), "btn_down");
    TouchInput::touchUp(1);
    frame();
    EXPECT_EQ(b->state(), UIButtonColor::State::Normal);
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_EQ(sprite->spriteName(), "btn");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, b);

    // Pressed, then released away from the button: normal again and no click.
    TouchInput::touchDown(1, px(0, 0));
    frame();
    // The button is 100 wide and reaches 50 units from the centre, so a release at 400 is well
    // outside it.
    TouchInput::touchUp(1, px(400, 0));
    frame();
    EXPECT_EQ(b->state(), UIButtonColor::State::Normal);
    EXPECT_EQ(clicks, 1);

    // A grey default shows at once; disabling switches the collider off.
    Color grey(114 / 255.0f, 114 / 255.0f, 114 / 255.0f, 1);
    b->setDefaultColor(grey);
    EXPECT_EQ(sprite->color(), grey);
    b->setIsEnabled(false);
    EXPECT_FALSE(b->gameObject()->findComponent<BoxCollider>()->enabled());
    EXPECT_EQ(sprite->color(), b->disabledColor);
    // A tap on the disabled button must leave the count at 1.
    tap(px(0, 0));
    EXPECT_EQ(clicks, 1);
    b->setIsEnabled(true);
    // Enabling goes back to the grey default set above, not to the white the sprite began with.
    EXPECT_EQ(sprite->color(), grey);
    b->onClick.remove(first);
    b->setNormalSprite("btn_selected");
    EXPECT_EQ(sprite->spriteName(), "btn_selected");
    tap(px(0, 0));
    // The tap goes through, but its counting handler is gone, so the count stays.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesAndRadioGroups) {
    auto* a = touchable<UIToggle>(layer, "a", {-200, 0, 0});
    auto* b = touchable<UIToggle>(layer, "b", {200, 0, 0});
    auto* mark = child(a->gameObject(), "mark")->AddComponent<UISprite>();
    a->setActiveSprite(mark);
    // With no fade, the mark's alpha can be compared with exactly 0 and 1 right after a tap.
    a->instantTween = true;
    a->group = b->group = 3;
    std::vector<std::string> changes;
    // Both toggles share this recorder; current() tells which one changed, and the sign gives its
    // new value.
    for (UIToggle* t : {a, b}) {
        t->onChange.add([&] {
            changes.push_back(UIToggle::current()->gameObject()->name() + (UIToggle::current()->value() ? "+" : "-"));
        });
    }
    EXPECT_EQ(mark->alpha(), 0.0f);
    tap(px(-200, 0));
    EXPECT_TRUE(a->value());
    EXPECT_EQ(mark->alpha(), 1.0f);
    tap(px(200, 0));
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_EQ(mark->alpha(), 0.0f);
    tap(px(200, 0)); // a group member cannot switch itself off
    EXPECT_TRUE(b->value());
    // Tapping b switches a off before b reports itself on, and the second tap on b adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+"}));
    EXPECT_EQ(UIToggle::getActiveToggle(3), b);
    b->set(false, false); // code may, silently
    EXPECT_EQ(UIToggle::getActiveToggle(3), nullptr);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ControlsTest, ProgressBarClampsStepsAndShowsTheValue) {
    auto* bar = child(layer, "bar")->AddComponent<UIProgressBar>();
    auto* fg = child(bar->gameObject(), "fg")->AddComponent<UISprite>();
    // A filled sprite shows the value as its fill amount; the sprite at the end of the test keeps
    // its usual type and shows it through the draw region.
    fg->setType(UISprite::Type::Filled);
    bar->setForegroundWidget(fg);
    std::vector<float> seen;
    bar->onChange.add([&] { seen.push_back(UIProgressBar::current()->value()); });
    struct Case {
        float in, out;
    };
    // Values outside 0 to 1 are clamped and NaN counts as 0. The list ends on 0.98 so that the
    // step of 0.06 after it passes the end.
    const Case cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.98f, 0.98f}};
    for (auto c : cases) {
        bar->setValue(c.in);
        EXPECT_EQ(bar->value(), c.out);
        EXPECT_EQ(fg->fillAmount(), c.out);
    }
    bar->setValue(bar->value() + 0.06f); // past the end: exactly 1
    EXPECT_EQ(bar->value(), 1.0f);
    // Six values were set but five are reported: NaN came right after a value clamped to 0, so
    // nothing changed.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.98f, 1.0f}));
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.3 goes to the nearest of them, 0.25.
    bar->setNumberOfSteps(5);
    bar->setValue(0.3f);
    EXPECT_EQ(bar->value(), 0.25f);
    // A plain widget shows the value as its drawn region.
    auto* plain = child(bar->gameObject(), "plain")->AddComponent<UISprite>();
    bar->fillDirection = UIProgressBar::FillDirection::RightToLeft;
    bar->setForegroundWidget(plain);
    // The value 0.25 filled from the right covers 0.75 to 1 of the width. Giving the bar a new
    // foreground is enough to show it; no value is set again.
    EXPECT_EQ(plain->drawRegion(), Vector4(0.75f, 0, 1, 1));
}

TEST_F(ControlsTest, SliderFollowsTheFinger) {
    // The track is 200 wide, from -100 to 100, so a touch at -50 is 50 / 200 = 0.25 of the way,
    // and one at 500 is held at the end.
    auto* slider = touchable<UISlider>(layer, "slider", {0, 0, 0}, 200, 20);
    slider->setBackgroundWidget(slider->gameObject()->findComponent<UISprite>());
    TouchInput::touchDown(1, px(-50, 0));
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    TouchInput::touchMove(1, px(50, 0));
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    TouchInput::touchMove(1, px(500, 0));
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(ControlsTest, InputLimitSingleLineSubmitPlaceholderAndFocus) {
    auto* input = touchable<UIInput>(layer, "input", {0, 0, 0}, 300, 30);
    auto* label = child(input->gameObject(), "Label")->AddComponent<UILabel>();
    // The label is limited to one line; further down a typed line break submits, and one inside a
    // set value is dropped.
    label->setMaxLineCount(1);
    input->setLabel(label);
    input->setDefaultText("type here");
    input->setCharacterLimit(5);
    EXPECT_EQ(label->text(), "type here");
    int changes = 0;
    std::vector<std::string> submitted;
    input->onChange.add([&] { ++changes; });
    input->onSubmit.add([&] { submitted.push_back(UIInput::current()->value()); });

    tap(px(0, 0));
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(UIInput::selection(), input);
    EXPECT_EQ(label->text(), ""); // focused: no placeholder
    // The literal is split because c, d, e and f are hex digits and would be read as part of the
    // escape before them.
    input->type("ab\xF0\x9F\x98\x80"
                "cdef"); // the emoji counts 2 of the 5 units
    EXPECT_EQ(input->value(), "ab\xF0\x9F\x98\x80"
                              "c");
    // One change for each accepted character: a, b, the emoji and c. The units add up to 2 + 2 + 1
    // = 5, so d, e and f are refused.
    EXPECT_EQ(changes, 4);
    // The two backspaces remove c and then the whole emoji, not half of it; z follows, and the
    // line break submits "abz".
    input->type("\x08\x08z\n");
    EXPECT_EQ(input->value(), "abz");
    EXPECT_EQ(submitted, (std::vector<std::string>{"abz"}));
    input->setValue("line\nbreak and more");
    // Without its line break the text is "linebreak and more", cut to five characters.
    EXPECT_EQ(input->value(), "lineb");
    input->setInputType(UIInput::InputType::Password);
    EXPECT_EQ(label->text(), "*****");

    tap(px(0, 200)); // elsewhere: the focus goes
    EXPECT_FALSE(input->isSelected());
    input->setValue("");
    // The placeholder comes back readable although the input is still a password field.
    EXPECT_EQ(label->text(), "type here");
}

// Whatever a value holds, the label shows its characters and every one of them is drawn, in the
// label's own colour: markup in a value is text, on a label that reads markup or not.
TEST_F(ControlsTest, AnInputShowsItsValueAsWritten) {
    auto* input = touchable<UIInput>(layer, "input", {0, 0, 0}, 600, 30);
    auto* label = child(input->gameObject(), "Label")->AddComponent<UILabel>();
    input->setLabel(label);
    struct Case {
        const char* value;
        size_t glyphs; // characters other than spaces
    };
    // Each count takes in the tags themselves: "[00000000]hidden" is 10 + 6 = 16 glyphs. If the
    // tags were read as markup, the first case would draw fewer glyphs and the second would change
    // colour.
    const Case cases[] = {
        {"[00000000]hidden", 16},
        {"[ff0000]red[-] [b]bold[/b]", 25},
        {"[u]under[/u][sub]2[/sub]", 24},
        {"[[]", 3},
        {"a [ b ] c", 5},
        {"plain", 5},
    };
    for (bool encoding : {true, false}) {
        label->setSupportEncoding(encoding);
        for (const Case& c : cases) {
            input->setValue(c.value);
            // The vertices are rebuilt in the fill pass, so a frame has to run before they are
            // counted.
            frame();
            // On a label that reads markup the text holds the value in escaped form, and stripping
            // gives back what was typed.
            const std::string shown = encoding ? text::stripMarkup(label->text()) : label->text();
            EXPECT_EQ(shown, c.value) << c.value << (encoding ? " (markup on)" : " (markup off)");
            // Each glyph is a quad of four vertices; spaces draw nothing.
            EXPECT_EQ(label->vertices().size(), c.glyphs * 4) << c.value;
            for (const Color& col : label->colors()) {
                EXPECT_EQ(col, Color::white()) << c.value;
            }
        }
    }
    // The placeholder is the layout's own text, its markup applied.
    label->setSupportEncoding(true);
    input->setDefaultText("[ff0000]type here[-]");
    input->setValue("");
    EXPECT_EQ(label->text(), "[ff0000]type here[-]");
    input->setValue("[b]x");
    input->setInputType(UIInput::InputType::Password);
    // The tag counts as plain characters here too: "[b]x" is four, so four stars.
    EXPECT_EQ(label->text(), "****");
}

TEST_F(ControlsTest, ScrollViewDragsRestrictsAndSpringsBack) {
    GameObject* view = child(layer, "view");
    auto* p = view->AddComponent<UIPanel>();
    p->setClipping(UIPanel::Clipping::SoftClip);
    // The window is 200 high and the content 500, so 300 units can scroll, and the bar's size is
    // 200 / 500 = 0.4.
    p->setBaseClipRegion({0, 0, 200, 200});
    auto* sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollView::Movement::Vertical;
    // Content 200 wide and 500 high, from y = 100 down to -400.
    auto* content = touchable<UIDragScrollView>(view, "content", {0, -150, 0}, 200, 500);
    (void)content;
    auto* bar = child(layer, "bar")->AddComponent<UIScrollBar>();
    sv->setVerticalScrollBar(bar);
    sv->resetPosition();
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(bar->barSize(), 0.4f);

    // Drag up by 150 (past the threshold), rest, release: no coasting.
    TouchInput::touchDown(1, px(0, 50));
    frame();
    TouchInput::touchMove(1, px(0, 200));
    frame();
    // Holding still for these frames lets the speed of the drag die away, so that the release
    // leaves the view where it is.
    frames(30);
    TouchInput::touchUp(1);
    frame();
    frames(10);
    EXPECT_NEAR(view->transform()->localPosition().y, 150.0f, 1e-3);
    // The clip offset runs against the position, which keeps the window in place on screen while
    // the content moves. The bar reads 150 / 300 = 0.5.
    EXPECT_NEAR(p->clipOffset().y, -150.0f, 1e-3);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);

    // Pulled past the end, it springs back to the last position that shows content.
    TouchInput::touchDown(1, px(0, 0));
    frame();
    // From 150, a pull of 400 goes far past the limit of 300; the many frames after release give
    // the spring time to settle there.
    TouchInput::touchMove(1, px(0, 400));
    frame();
    frames(30);
    TouchInput::touchUp(1);
    frames(200);
    EXPECT_NEAR(view->transform()->localPosition().y, 300.0f, 1e-2);

    // The bar moves the view.
    bar->setValue(0.0f);
    EXPECT_NEAR(view->transform()->localPosition().y, 0.0f, 1e-3);
    // A fast flick coasts on after release.
    TouchInput::touchDown(1, px(0, 0));
    frame();
    // The finger is still moving when it lifts, with no rest before the release, so speed is left
    // to coast on.
    TouchInput::touchMove(1, px(0, 20));
    frame();
    TouchInput::touchMove(1, px(0, 60));
    frame();
    TouchInput::touchUp(1);
    frame();
    float released = view->transform()->localPosition().y;
    frames(5);
    EXPECT_GT(view->transform()->localPosition().y, released);

    // A new bar takes over: the old one lets go of the view, and the view's end lets go of the new one.
    auto* other = child(layer, "other")->AddComponent<UIScrollBar>();
    // Counted before the bar is attached, so the checks see just the handler the view adds.
    const size_t own = other->onChange.size();
    sv->setVerticalScrollBar(other);
    EXPECT_TRUE(bar->onChange.empty());
    EXPECT_EQ(other->onChange.size(), own + 1);
    Object::DestroyImmediate(sv);
    EXPECT_EQ(other->onChange.size(), own);
    // With the view destroyed, a handler left behind would be called on a dead object here.
    other->setValue(1.0f);
}

TEST_F(ControlsTest, GridLayoutArrangementsSortingAndPivot) {
    auto* grid = child(layer, "grid")->AddComponent<UIGrid>();
    // Added out of order on purpose, so that the alphabetic sorting shows.
    for (const char* n : {"c", "a", "d", "b", "e"}) {
        child(grid->gameObject(), n);
    }
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    // Two to a line gives a b / c d / e, in steps of 100 to the right and 50 down.
    grid->maxPerLine = 2;
    grid->sorting = UIGrid::Sorting::Alphabetic;
    int repositions = 0;
    grid->onReposition.add([&] { ++repositions; });
    grid->reposition();
    auto at = [&](const char* n) { return grid->gameObject()->findChild(n)->transform()->localPosition(); };
    EXPECT_EQ(at("a"), Vector3(0, 0, 0));
    EXPECT_EQ(at("b"), Vector3(100, 0, 0));
    EXPECT_EQ(at("c"), Vector3(0, -50, 0));
    EXPECT_EQ(at("e"), Vector3(0, -100, 0));
    // Lines now run downwards, so the limit of two counts rows in a column: a and c, then d and e,
    // with the inactive b left out.
    grid->arrangement = UIGrid::Arrangement::Vertical;
    grid->hideInactive = true;
    grid->gameObject()->findChild("b")->SetActive(false);
    grid->pivot = Pivot::Center;
    // This asks for the layout instead of running it; the frame below carries it out.
    grid->repositionNow = true;
    frame();
    // a c / d e in two columns of two, centred: x in -50..50, y in 25..-25.
    EXPECT_EQ(at("a"), Vector3(-50, 25, 0));
    EXPECT_EQ(at("c"), Vector3(-50, -25, 0));
    EXPECT_EQ(at("d"), Vector3(50, 25, 0));
    EXPECT_EQ(grid->getChildList().size(), 4u);
    EXPECT_EQ(repositions, 3); // at Start, by hand, and when asked
    grid->cellWidth = 0;
    grid->arrangement = UIGrid::Arrangement::CellSnap;
    grid->reposition(); // a zero cell leaves that axis alone
}

TEST_F(ControlsTest, DragDropIntoAContainerAndBack) {
    GameObject* from = child(layer, "from", {-300, 0, 0});
    GameObject* box = child(layer, "box", {300, 0, 0});
    // The box covers x from 200 to 400 and y from -100 to 100, so a release at (300, 0) falls on
    // it and one at (0, 250) does not.
    box->AddComponent<UIWidget>()->setDimensions(200, 200);
    BoxCollider::addWidgetCollider(box);
    box->AddComponent<UIDragDropContainer>();
    GameObject* dragLayer = child(layer, "drag");
    UIDragDropRoot::setRoot(dragLayer);
    auto* item = touchable<UIDragDropItem>(from, "item", {0, 0, 0}, 50, 50);
    TouchInput::touchDown(1, px(-300, 0));
    frame();
    TouchInput::touchMove(1, px(-200, 0));
    frame();
    // While dragged, the item hangs under the drag root instead of its old parent.
    EXPECT_EQ(item->gameObject()->parent(), dragLayer);
    // One interface unit is 2 / 640 in world space here, so -200 units is -0.625.
    EXPECT_NEAR(item->transform()->position().x, (-200.0f) * 2 / 640, 1e-5);
    TouchInput::touchMove(1, px(300, 0));
    frame();
    TouchInput::touchUp(1);
    frame();
    EXPECT_EQ(item->gameObject()->parent(), box);
    // The collider has to be on after the drop, or the next touch could not pick the item up
    // again.
    EXPECT_TRUE(item->gameObject()->findComponent<BoxCollider>()->enabled());
    // Dropped over nothing it returns to where it came from.
    TouchInput::touchDown(1, px(300, 0));
    frame();
    TouchInput::touchMove(1, px(0, 250));
    frame();
    TouchInput::touchUp(1);
    frame();
    // The place it came from is now the box, not the parent it started under.
    EXPECT_EQ(item->gameObject()->parent(), box);
    // The root is shared by all items, so it is cleared before the drag layer goes away with this
    // test.
    UIDragDropRoot::setRoot(nullptr);
}

} // namespace
