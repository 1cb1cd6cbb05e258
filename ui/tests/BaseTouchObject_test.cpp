/*
 * Checks how a touchable object highlights its model: a press sets the effect, a release removes
 * it and runs the action, and a finger that slid away removes it without the action. RecModel
 * notes the effect calls in order and TapObject counts the actions.
 */
#include "ui/tests/UiTestSupport.h"
#include "ui/touch/BaseTouchObject.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;

class RecModel : public ITouchModel {
public:
    bool loading = false;
    std::vector<std::string> calls;
    bool IsLoadingModel() const override { return loading; }
    void SetMaterialEffect(int32_t index, float durationSec, std::function<void()>, const std::string& key,
                           const std::optional<RenderArgs>& args) override {
        // The text shows an infinite duration as " forever" and the presence of render arguments
        // as " args".
        calls.push_back("set " + std::to_string(index) + " " + key + (std::isinf(durationSec) ? " forever" : "") +
                        (args ? " args" : ""));
    }
    void UnSetMaterialEffect(const std::string& key) override { calls.push_back("unset " + key); }
};

class TapObject : public BaseTouchObject {
public:
    int responses = 0;
    void onResponseEvent() override { ++responses; }
};

class BaseTouchObjectTest : public CoreTest {};

TEST_F(BaseTouchObjectTest, APressHighlightsTheModelUntilReleaseWhichRunsTheAction) {
    auto model = std::make_shared<RecModel>();
    auto* obj = engine::GameObject::Create("hero")->AddComponent<TapObject>();
    // Pressed before it has a model: the object is selected, but there is nothing to highlight.
    obj->onClick();
    EXPECT_TRUE(obj->selected);
    obj->initMatAfterSetTrans(model);
    obj->onClick();
    obj->onTouchUp();
    EXPECT_FALSE(obj->selected);
    EXPECT_EQ(obj->responses, 1);
    // The finger left while moving: deselected, no action.
    obj->onClick();
    obj->onTouchMoveUp();
    EXPECT_EQ(obj->responses, 1);
    // A model still being built gets no highlight.
    model->loading = true;
    obj->onClick();
    // Two pairs from three presses with a model: the press during loading adds no "set", and the
    // press before the model came left no trace.
    EXPECT_THAT(model->calls, ElementsAre("set 1 click forever", "unset click", "set 1 click forever", "unset click"));
}

} // namespace
} // namespace kt::testing
