// Another player's text on its way into a label: shown as written whatever markup it holds,
// inside the client's own coloured texts, and as a role link that opens that role and no other.
#include "ui/text/PlayerText.h"

#include "core/testing/CoreFixture.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/text/HtmlUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kt {
namespace {

using testing::showsLiterally;

class PlayerTextTest : public testing::CoreTest {
protected:
    engine::ui::UILabel* label(const std::string& text) {
        auto* lb = engine::GameObject::Create("lb")->AddComponent<engine::ui::UILabel>();
        made.emplace_back(lb->gameObject());
        lb->setText(text);
        return lb;
    }
    void TearDown() override {
        for (auto& go : made) {
            engine::Object::DestroyImmediate(go.get());
        }
        testing::CoreTest::TearDown();
    }
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(PlayerTextTest, AnyTextIsShownAsWrittenAloneOrInsideTheClientsOwnColours) {
    struct Case {
        std::string_view text;
        bool markupRaw; // what a label would make of it unescaped: not the text as written
    } cases[] = {
        {testing::MARKUP_NAME, true},
        {"[00000000]Gone", true}, // an alpha code: a name that would vanish
        {"[-][-][/b]", true},     // ends with nothing open
        {"[[][[]]", true},        // the escape itself, twice
        {"[ff0000", false},       // an unfinished code
        {"Plain", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const std::string_view t = c.text;
        EXPECT_EQ(static_cast<bool>(showsLiterally(label(std::string(t)), t)), !c.markupRaw) << t;
        EXPECT_TRUE(showsLiterally(label(PlayerText::literal(t)), t)) << t;
        // The client's colour around it still holds, and the name takes that colour.
        auto* wrapped = label(HtmlUtils::getWidgetColorText(PlayerText::literal(t) + "!", "00ff00"));
        EXPECT_TRUE(showsLiterally(wrapped, std::string(t) + "!")) << t;
        engine::ui::text::Printed printed;
        engine::ui::text::print(wrapped->textSettings(), wrapped->text(), wrapped->color(), printed);
        ASSERT_FALSE(printed.glyphs.empty());
        EXPECT_EQ(printed.glyphs.back().color.g, 1.0f) << t;
        EXPECT_EQ(printed.glyphs.back().color.r, 0.0f) << t;
    }
}

TEST_F(PlayerTextTest, ARoleLinkOpensThatRoleAndShowsItsNameAsWrittenInTheTitlesColour) {
    // A name that would close the link early and open one of its own.
    const std::string name = std::string(testing::MARKUP_NAME) + R"(</a><a_href={"TYPE":9}>x)";
    const std::string link = PlayerText::roleLink(42, name, 7);

    struct Item {
        ChatInfoType type;
        std::string text;
        std::optional<engine::JsonValue> data;
    };
    struct Line final : IRichLine {
        std::vector<Item> items;
        void addLineItem(ChatInfoType type, const std::string& text, const std::string&, const engine::JsonValue* data,
                         bool) override {
            items.push_back({type, text, data ? std::optional(*data) : std::nullopt});
        }
    } line;
    HtmlUtils::getRichlineContent("Hail " + link + "!", line, "ffffff");
    ASSERT_EQ(line.items.size(), 3u) << link;
    const Item& item = line.items[1];
    ASSERT_EQ(item.type, ChatInfoType::LINK_TEXT);
    ASSERT_TRUE(item.data);
    EXPECT_EQ(item.data->get(std::string(PlayerText::LINK_TYPE))->asInt(), PlayerText::INSPECT_ROLE);
    EXPECT_EQ(item.data->get(std::string(PlayerText::ROLEID))->asInt(), 42);
    EXPECT_EQ(item.data->get(std::string(PlayerText::ROLENAME))->asString(), name);
    EXPECT_EQ(item.text.rfind("[" + RoleUtil::getRoleNameColorByTitle(7) + "][u]", 0), 0u) << item.text;
    // The angles that could close the link show in their full-width forms; the rest as written.
    EXPECT_TRUE(showsLiterally(label(item.text), std::string(testing::MARKUP_NAME) + "＜/a＞＜a_href={\"TYPE\":9}＞x"));
}

} // namespace
} // namespace kt
