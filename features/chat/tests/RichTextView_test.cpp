// Rich lines: face codes cut out of a piece, text wrapped at the character where the line's width
// runs out, links clickable on every part, and player text that cannot become markup or a link.
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/chat/tests/ChatViewTestSupport.h"

#include "core/lang/GameLanguageManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVDragScrollView.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using ::testing::ElementsAre;

std::string describe(const std::vector<LineItem>& items) {
    std::string out;
    for (const LineItem& i : items) {
        out += (i.type == ChatInfoType::FACE ? "F:" : "T:") + i.text + " ";
    }
    return out;
}

TEST(ChatFaceSplit, FaceCodesAreBracedDigitsOnly) {
    struct Case {
        std::string text, pieces;
    } cases[] = {
        {"voice_tag", "T:voice_tag "},
        {"ab{3}cd{12}", "T:ab F:{3} T:cd F:{12} "},
        {"{7}", "F:{7} "},
        {"{}x{a1}{1a}{ 2}", "T:{}x{a1}{1a}{ 2} "},
        {"x{{5}}", "T:x{ F:{5} T:} "},
        {"{4}{4}", "F:{4} F:{4} "},
    };
    for (const Case& c : cases) {
        const auto icon = LineItem::create(ChatInfoType::ICON, c.text, "abcdef", engine::JsonValue(3), true);
        const auto pieces = splitFaces(icon);
        EXPECT_EQ(describe(pieces), c.pieces) << c.text;
        for (const LineItem& p : pieces) {
            EXPECT_EQ(p.color, "abcdef");
            EXPECT_EQ(p.data.asInt(), 3);
            EXPECT_FALSE(p.linespecial);
        }
    }
}

TEST(ChatLinks, NumbersAreReadFromNumbersOrTheirDecimalText) {
    auto data = engine::parseJson(R"({"A": 5, "B": "12", "C": "1x", "D": 2.5, "E": ""})");
    ASSERT_TRUE(data);
    EXPECT_EQ(linkNumber(*data, "A"), 5);
    EXPECT_EQ(linkNumber(*data, "B"), 12);
    EXPECT_EQ(linkNumber(*data, "C"), std::nullopt);
    EXPECT_EQ(linkNumber(*data, "D"), std::nullopt);
    EXPECT_EQ(linkNumber(*data, "E"), std::nullopt);
    EXPECT_EQ(linkNumber(*data, "F"), std::nullopt);
}

// Latin characters of a 20-unit dynamic font advance 10 units, a wide "【" 20: a line of 100 holds
// ten Latin characters.
class RichTextViewTest : public ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        // The line lies on the interface, where a finger reaches its links.
        widgetGo = GameObject::Create("content", wndLayer());
        widget = widgetGo->AddComponent<engine::ui::UIWidget>();
        textTmpl = labelTemplate("text");
        faceTmpl = labelTemplate("face");
        view = std::make_unique<RichTextView>(widgetGo, textTmpl, faceTmpl);
        view->cellWidth(100);
        view->cellHeight(30);
        ChatHooks::get().queryLeagueInfo = [this](int64_t id) { record("league " + std::to_string(id)); };
    }
    GameObject* labelTemplate(const std::string& name) {
        auto* go = GameObject::Create(name);
        auto* l = go->AddComponent<UILabel>();
        l->setFontSize(20);
        l->setOverflowMethod(UILabel::Overflow::ResizeFreely);
        l->setRawPivot(engine::ui::Pivot::TopLeft);
        go->SetActive(false);
        return go;
    }
    void show(std::vector<LineItem> items) {
        RichLine line;
        for (auto& i : items) {
            line.addLineItem(std::move(i));
        }
        view->setRichLine(line);
    }
    std::vector<engine::Vector3> positions() const {
        std::vector<engine::Vector3> out;
        for (const auto& l : view->placedLabels()) {
            out.push_back(l->gameObject()->transform()->localPosition());
        }
        return out;
    }
    static LineItem text(std::string t, bool special = false) {
        return LineItem::create(ChatInfoType::TEXT, std::move(t), "EFC47F", {}, special);
    }

    GameObject* widgetGo = nullptr;
    engine::ui::UIWidget* widget = nullptr;
    GameObject* textTmpl = nullptr;
    GameObject* faceTmpl = nullptr;
    std::unique_ptr<RichTextView> view;
};

TEST_F(RichTextViewTest, TextWrapsAtTheCharacterAndTheWidgetGrowsPerLine) {
    int updates = 0;
    auto sub = view->onUpdate.connect([&] { ++updates; });
    show({text("abcdef"), text("ghijklmnopqrstuvwxyz")});
    // The second piece starts where the first ended; what is left goes on at the next line's start.
    EXPECT_THAT(shownTexts(*view), ElementsAre("abcdef", "ghij", "klmnopqrst", "uvwxyz"));
    EXPECT_THAT(positions(), ElementsAre(engine::Vector3(0, 0, 0), engine::Vector3(60, 0, 0),
                                         engine::Vector3(0, -30, 0), engine::Vector3(0, -60, 0)));
    EXPECT_EQ(widget->height(), 90);
    EXPECT_EQ(view->p_trueWidth, 100);
    EXPECT_EQ(updates, 1);

    show({});
    EXPECT_EQ(widget->height(), 30);
    EXPECT_EQ(view->p_trueWidth, 0);
    EXPECT_TRUE(view->placedLabels().empty());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(widgetGo->transform()->childCount(), 4u); // the labels wait in their pools
}

TEST_F(RichTextViewTest, ShortTextGivesItsOwnWidthAndLabelsAreReused) {
    show({text("abc")});
    EXPECT_EQ(view->p_trueWidth, 30);
    show({text("de"), text("f")});
    EXPECT_THAT(shownTexts(*view), ElementsAre("de", "f"));
    EXPECT_EQ(view->p_trueWidth, 30);
    EXPECT_EQ(widgetGo->transform()->childCount(), 2u); // one more label only when the pool ran dry
}

TEST_F(RichTextViewTest, OmitShowsOnlyWhatFitsOnOneLine) {
    // A coloured part in the text: in Arabic the line shows without its markup, and no wider.
    struct Case {
        ELanguage lan;
        std::string text, shown;
    } cases[] = {
        {ELanguage::EN, "abcdefghijklmnop", "abcdefghij"},
        {ELanguage::AR, "abcdefghijklmnop", "abcdefghij"},
        {ELanguage::AR, "[ff0000]abc[-]defghijklmnop", "abcdefghij"},
    };
    const ELanguage before = GameLanguageManager::Instance().Lan();
    view->p_omit = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameLanguageManager::Instance().setLan(c.lan);
        show({text(c.text)});
        EXPECT_THAT(shownTexts(*view), ElementsAre(c.shown));
        EXPECT_EQ(widget->height(), 30);
    }
    GameLanguageManager::Instance().setLan(before);
}

TEST_F(RichTextViewTest, SpecialLinesBreakAtTheirLineBreaksOnly) {
    show({text("ab\ncd", true), text("ef")});
    EXPECT_THAT(shownTexts(*view), ElementsAre("ab", "cd", "ef"));
    EXPECT_THAT(positions(),
                ElementsAre(engine::Vector3(0, 0, 0), engine::Vector3(0, -30, 0), engine::Vector3(20, -30, 0)));
    EXPECT_EQ(widget->height(), 60);
}

TEST_F(RichTextViewTest, ABracketOpeningATextIsDrawnTenToTheLeft) {
    show({text("ab"), text("【W】")});
    EXPECT_THAT(positions(), ElementsAre(engine::Vector3(0, 0, 0), engine::Vector3(10, 0, 0)));
}

TEST_F(RichTextViewTest, RightToLeftMirrorsPivotAndPosition) {
    view->p_isreverse = true;
    show({text("abc"), text("de")});
    EXPECT_THAT(positions(), ElementsAre(engine::Vector3(100, 0, 0), engine::Vector3(70, 0, 0)));
    EXPECT_EQ(view->placedLabels()[0]->pivot(), engine::ui::Pivot::TopRight);
}

TEST_F(RichTextViewTest, FacesComeFromTheFaceTemplateAndWrapWhole) {
    show({text("abcdefghi"), LineItem::create(ChatInfoType::ICON, "x{12}", "ffffff"),
          LineItem::create(ChatInfoType::FACE, "{3}", "ffffff")}); // a FACE given directly is skipped
    EXPECT_THAT(shownTexts(*view), ElementsAre("abcdefghi", "x", "{12}"));
    // "{12}" is 40 wide: it does not fit after "x" at 100 and starts the next line.
    EXPECT_THAT(positions(),
                ElementsAre(engine::Vector3(0, 0, 0), engine::Vector3(90, 0, 0), engine::Vector3(0, -30, 0)));
    EXPECT_EQ(view->placedLabels()[2]->text(), "{12}");
}

TEST_F(RichTextViewTest, ALinkGoesOnOnTheNextLineAndEveryPartActs) {
    auto data = engine::parseJson(R"({"TYPE": 9, "LEAGUEID": "42"})");
    ASSERT_TRUE(data);
    show({text("abcdef"), LineItem::create(ChatInfoType::LINK_TEXT, "League", "ffffff", *data)});
    ASSERT_THAT(shownTexts(*view), ElementsAre("abcdef", "Leag", "ue"));
    for (size_t i = 1; i < 3; ++i) {
        GameObject* go = view->placedLabels()[i]->gameObject();
        auto* box = go->GetComponent<engine::ui::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->size().x, static_cast<float>(view->placedLabels()[i]->width() + 10));
        EXPECT_TRUE(go->GetComponent<QVDragScrollView>());
        click(go);
    }
    EXPECT_THAT(seen, ElementsAre("league 42", "league 42"));
    EXPECT_FALSE(view->placedLabels()[0]->gameObject()->GetComponent<engine::ui::BoxCollider>());

    inBattle = true;
    click(view->placedLabels()[1]->gameObject());
    EXPECT_THAT(tips(), ElementsAre("You cannot do that now."));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RichTextViewTest, WithoutATextTemplateTheViewOnlyClears) {
    RichTextView bare(widgetGo, nullptr);
    int updates = 0;
    auto sub = bare.onUpdate.connect([&] { ++updates; });
    widget->setHeight(200);
    RichLine line;
    line.addLineItem(text("abc"));
    bare.setRichLine(line);
    EXPECT_EQ(widget->height(), 30);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(bare.placedLabels().empty());
}

TEST_F(RichTextViewTest, DestroyingDropsEveryLabelAndLaysNothingOutAfter) {
    show({text("abcdefghijklmn")});
    view->destory();
    frame();
    EXPECT_EQ(widgetGo->transform()->childCount(), 0u);
    show({text("abc")});
    EXPECT_TRUE(view->placedLabels().empty());
}

// A player's name inside a link the system makes, and in a system text cut into links: the name
// can close no link, open no link and start no colour; the link keeps its own data.
TEST_F(RichTextViewTest, APlayerNameCannotForgeALinkOrAColour) {
    const std::string evil = R"(x[ff0000]red</a><a href={"TYPE":4,"OUTPOSTID":1,"TEAMID":9}>join</a>)";
    engine::JsonValue data = engine::JsonValue::object();
    data.set(std::string(ChatUtils::JSON_DATE_TYPE), 1);
    data.set(std::string(ChatUtils::ROLEID), 5);
    data.set(std::string(ChatUtils::ROLENAME), evil);
    const std::string content =
        "Hail " + PlayerText::link(data, evil, "ffffff") + " and " + PlayerText::inLink(evil) + "!";
    RichLine line;
    HtmlUtils::getRichlineContent(content, line, "EFC47F");
    ASSERT_EQ(line.lineItem().size(), 3u);
    EXPECT_EQ(line.lineItem()[0].type, ChatInfoType::TEXT);
    const LineItem& link = line.lineItem()[1];
    ASSERT_EQ(link.type, ChatInfoType::LINK_TEXT);
    EXPECT_EQ(linkNumber(link.data, "TYPE"), 1);
    EXPECT_EQ(linkNumber(link.data, "ROLEID"), 5);
    EXPECT_EQ(link.data.get("ROLENAME")->asString(), evil); // the data reads back as written
    EXPECT_EQ(line.lineItem()[2].type, ChatInfoType::TEXT);

    view->cellWidth(5000);
    view->setRichLine(line);
    const std::string visible = R"(x[ff0000]red＜/a＞＜a href={"TYPE":4,"OUTPOSTID":1,"TEAMID":9}＞join＜/a＞)";
    EXPECT_THAT(shownTexts(*view), ElementsAre("Hail ", visible, " and " + visible + "!"));
    // No colour of the name's own reaches the glyphs: the name's "[" stays a literal.
    for (const auto& l : view->placedLabels()) {
        EXPECT_EQ(l->text().find("[ff0000]"), std::string::npos) << l->text();
    }
}

} // namespace
} // namespace kt::testing
