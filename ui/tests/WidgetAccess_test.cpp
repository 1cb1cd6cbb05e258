#include "ui/utils/WidgetAccess.h"

#include "core/KetravoBehaviour.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/GridSetup.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/utils/WidgetEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

class WidgetAccessTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root = child(layer, "root");
        GameObject* title = child(child(root, "top"), "title");
        label = title->AddComponent<UILabel>();
        sprite = child(root, "icon")->AddComponent<UISprite>();
    }
    GameObject* root = nullptr;
    UILabel* label = nullptr;
    UISprite* sprite = nullptr;
};

TEST_F(WidgetAccessTest, LookUpsFindTheNodeAndItsComponentAndGiveNoneForAnyMissingPart) {
    EXPECT_EQ(widget::childAt(root, "top/title"), label->gameObject());
    EXPECT_EQ(widget::labelAt(root, "top/title"), label);
    EXPECT_EQ(widget::spriteAt(root, "icon"), sprite);
    EXPECT_EQ(UIUtils::componentAt<UISprite>(root, "icon"), sprite);
    struct Case {
        GameObject* root;
        const char* path;
    };
    // A missing root, a missing node, and a node without the component asked for.
    const Case misses[] = {{nullptr, "top/title"}, {root, "top/nothing"}, {root, "top"}};
    for (const Case& c : misses) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(widget::labelAt(c.root, c.path), nullptr);
        EXPECT_EQ(widget::spriteAt(c.root, c.path), nullptr);
    }
    EXPECT_EQ(widget::childAt(nullptr, "top"), nullptr);
    EXPECT_EQ(widget::labelAt(root, "icon"), nullptr);
}

TEST_F(WidgetAccessTest, WritesReachTheWidgetAndAreNoOpsWithoutOne) {
    widget::setText(label, "Lord");
    widget::setSprite(sprite, "icon_gold");
    EXPECT_EQ(label->text(), "Lord");
    EXPECT_EQ(sprite->spriteName(), "icon_gold");

    widget::show(label, false); // a component: its object
    EXPECT_FALSE(label->gameObject()->activeSelf());
    widget::show(engine::Ref<UISprite>(sprite), false);
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
    widget::show(root->findChild("top"), false);
    EXPECT_FALSE(root->findChild("top")->activeSelf());

    // Nothing to write to: no crash, nothing changes.
    widget::setText(static_cast<UILabel*>(nullptr), "x");
    widget::setText(engine::Ref<UILabel>(), "x");
    widget::setSprite(static_cast<UISprite*>(nullptr), "x");
    widget::show(static_cast<GameObject*>(nullptr), true);
    widget::show(static_cast<UILabel*>(nullptr), true);
    widget::show(engine::Ref<GameObject>(), true);
    // A handle whose object is gone counts as none.
    engine::Ref<UILabel> gone(label);
    engine::Object::DestroyImmediate(label->gameObject());
    widget::setText(gone, "late");
    widget::show(gone, true);
    EXPECT_EQ(widget::labelAt(root, "top/title"), nullptr);
}

TEST_F(WidgetAccessTest, WritesByPathOrOnANodeReachOnlyThatNodesWidget) {
    widget::setText(root, "top/title", "Lord");
    widget::setSprite(sprite->gameObject(), "icon_gold");
    EXPECT_EQ(label->text(), "Lord");
    EXPECT_EQ(sprite->spriteName(), "icon_gold");

    // A missing root or node, or a node without the widget (a parent's child does not count).
    struct Case {
        GameObject* root;
        const char* path;
    };
    const Case textMisses[] = {{nullptr, "top/title"}, {root, "top/nothing"}, {root, "top"}, {root, "icon"}};
    for (const Case& c : textMisses) {
        widget::setText(c.root, c.path, "x");
    }
    widget::setSprite(static_cast<GameObject*>(nullptr), "x");
    widget::setSprite(root, "x");
    widget::setSprite(label->gameObject(), "x");
    EXPECT_EQ(label->text(), "Lord");
    EXPECT_EQ(sprite->spriteName(), "icon_gold");
}

TEST_F(WidgetAccessTest, AWindowsTextTableFillsItsLabelsAndNamesANodeWithoutOne) {
    ShippedTexts texts;
    static constexpr widget::KeyText TEXTS[] = {
        {"top/title", "Common_Receive_Str"},
        {"icon", "ICON_STR"},        // a sprite, no label
        {"top/nothing", "GONE_STR"}, // no such node
    };
    widget::keyTexts(root, TEXTS);
    EXPECT_EQ(label->text(), "Receive");
    EXPECT_NE(logText().find("root: icon has no label for the text ICON_STR"), std::string::npos) << logText();
    EXPECT_EQ(logText().find("GONE_STR"), std::string::npos); // the look-up itself tells of a missing node
    widget::keyTexts(nullptr, TEXTS);
}

TEST_F(WidgetAccessTest, ATapActsOnTheClickAndAReleaseOnlyWhenThePressEnds) {
    GameObject* btn = child(root, "btn");
    int taps = 0;
    int releases = 0;
    widget::onClick(btn, root, [&](GameObject&) { ++taps; });
    widget::onRelease(btn, root, [&](GameObject&) { ++releases; });
    auto* events = engine::ui::UIEventListener::get(btn);
    events->onPress(btn, true);
    EXPECT_EQ(releases, 0);
    events->onPress(btn, false);
    events->onClick(btn);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(taps, 1);

    // A later handler replaces the earlier one rather than adding to it.
    widget::onClick(btn, root, [&](GameObject&) { taps += 10; });
    events->onClick(btn);
    EXPECT_EQ(taps, 11);

    // No button: nothing is bound and nothing breaks.
    widget::onClick(nullptr, root, [&](GameObject&) { ++taps; });
    widget::onRelease(nullptr, root, [&](GameObject&) { ++releases; });
    EXPECT_EQ(taps, 11);
    EXPECT_EQ(releases, 1);
}

// A window that writes down what its bound buttons and cells asked of it, into a record the test
// keeps past the window's end.
class RecordingOwner : public KetravoBehaviour {
public:
    void hit() { seen->push_back(0); }
    std::vector<int>* seen = nullptr;
};

// A cell with callbacks of its own, as the item and hero cells have.
struct FakeCell {
    std::function<void(int)> onClick;
    std::function<void(int, bool)> onPress;
};

TEST_F(WidgetAccessTest, ABoundButtonActsOnItsOwnerOnlyWhileTheOwnerLivesAndACloseButtonOnlyOnRelease) {
    GameObject* btn = child(root, "btn");
    GameObject* close = child(root, "close");
    GameObject* hold = child(root, "hold");
    std::vector<int> seen;
    auto* owner = child(root, "owner")->AddComponent<RecordingOwner>();
    owner->seen = &seen;
    widget::onClick(btn, owner, &RecordingOwner::hit);
    widget::onRelease(close, owner, [](RecordingOwner& o) { o.seen->push_back(9); });
    widget::onPress(hold, owner, [](RecordingOwner& o, bool pressed) { o.seen->push_back(pressed ? 1 : 2); });
    auto* clicks = engine::ui::UIEventListener::get(btn);
    auto* closes = engine::ui::UIEventListener::get(close);
    auto* holds = engine::ui::UIEventListener::get(hold);

    clicks->onClick(btn);
    closes->onPress(close, true); // a press alone does not close
    closes->onPress(close, false);
    holds->onPress(hold, true);
    holds->onPress(hold, false);
    EXPECT_EQ(seen, (std::vector<int>{0, 9, 1, 2}));

    // A missing node binds nothing.
    widget::onClick(nullptr, owner, &RecordingOwner::hit);
    widget::onRelease(nullptr, owner, &RecordingOwner::hit);

    // Once the owner is gone, late input is dropped rather than reaching a destroyed window.
    engine::Object::DestroyImmediate(owner->gameObject());
    clicks->onClick(btn);
    closes->onPress(close, false);
    holds->onPress(hold, true);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(WidgetAccessTest, ACellsOwnCallbacksBindToTheOwnerAndPassWhatTheCellGivesOnlyWhenAskedFor) {
    std::vector<int> seen;
    auto* owner = child(root, "owner")->AddComponent<RecordingOwner>();
    owner->seen = &seen;
    FakeCell plain;
    FakeCell keen;
    widget::onClick(&plain, owner, &RecordingOwner::hit);
    widget::onClick(&keen, owner, [](RecordingOwner& o, int value) { o.seen->push_back(value); });
    widget::onPress(&keen, owner,
                    [](RecordingOwner& o, int value, bool pressed) { o.seen->push_back(pressed ? -value : value); });
    plain.onClick(7);
    keen.onClick(3);
    keen.onPress(5, true);
    keen.onPress(5, false);
    EXPECT_EQ(seen, (std::vector<int>{0, 3, -5, 5}));

    widget::onClick(static_cast<FakeCell*>(nullptr), owner, &RecordingOwner::hit); // no cell: a no-op

    engine::Object::DestroyImmediate(owner->gameObject());
    plain.onClick(7);
    keen.onClick(3);
    keen.onPress(5, true);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(WidgetAccessTest, AGridSetUpChangesOnlyTheSettingsItNames) {
    auto* grid = child(layer, "content")->AddComponent<QVGridList>();
    const QVGridList& defaults = *child(layer, "untouched")->AddComponent<QVGridList>();
    grid->m_startX = 33; // an earlier setting that the set-up leaves alone
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 108,
                      .cellH = 107,
                      .colNum = 4,
                      .totaladd = false,
                      .cellPrefabObj = root,
                      .dampen = GridSetup::Dampen{15, 70, 50}});
    EXPECT_EQ(grid->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_EQ(grid->cellW, 108);
    EXPECT_EQ(grid->cellH, 107);
    EXPECT_EQ(grid->colNum, 4);
    EXPECT_FALSE(grid->totaladd);
    EXPECT_EQ(grid->cellPrefabObj.get(), root);
    EXPECT_EQ(grid->dampenSpeed, 15.0f);
    EXPECT_EQ(grid->maxMomentum, 70.0f);
    EXPECT_EQ(grid->momentumAmount, 50.0f);

    EXPECT_EQ(grid->m_startX, 33);
    EXPECT_EQ(grid->rowNum, defaults.rowNum);
    EXPECT_EQ(grid->m_startY, defaults.m_startY);
    // The view's size is the layout's clip region, which the set-up has no say in.
    EXPECT_EQ(grid->m_width, defaults.m_width);
    EXPECT_EQ(grid->m_height, defaults.m_height);
    EXPECT_EQ(grid->canDrag, defaults.canDrag);
    EXPECT_EQ(grid->cellPrefab, defaults.cellPrefab);
    EXPECT_EQ(grid->minMomentum, defaults.minMomentum);
}

} // namespace
} // namespace kt::testing
