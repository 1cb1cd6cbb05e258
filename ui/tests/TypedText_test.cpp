// What a player typed, as it is sent: markup symbols go, everything else (Arabic included, which
// shaping would change) stays as typed; a missing input reads as nothing typed.
#include "ui/text/TypedText.h"

#include "core/lang/ArabicSupport.h"
#include "core/testing/CoreFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/UIInput.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class TypedTextTest : public testing::CoreTest {};

TEST_F(TypedTextTest, MarkupGoesAndTheRestStaysAsTyped) {
    const std::string arabic = "a\u0628";
    ASSERT_NE(ArabicSupport::shape(arabic), arabic) << "a text shaping would change";
    struct Case {
        std::string typed;
        std::string sent;
    };
    const Case cases[] = {
        {"abc123", "abc123"},    {"[b]fresh[/b]", "fresh"}, {"[ff0000][-]", ""},
        {"[b]Be[/b]ta", "Beta"}, {arabic, arabic},          {"", ""},
    };
    auto* input = engine::GameObject::Create("input")->AddComponent<engine::ui::UIInput>();
    for (const Case& c : cases) {
        EXPECT_EQ(TypedText::of(c.typed), c.sent) << c.typed;
        input->setValue(c.typed);
        EXPECT_EQ(TypedText::of(input), c.sent) << c.typed;
    }
    EXPECT_EQ(TypedText::of(static_cast<const engine::ui::UIInput*>(nullptr)), "");
    engine::Object::DestroyImmediate(input->gameObject());
}

} // namespace
} // namespace kt
