/*
 * Checks the chat markup helpers: building coloured, underlined and linked text, stripping links
 * again, and splitting a text into items for a rich line. A recording line stands in for the
 * display and keeps each item it is given, so order, type, colour and link parameter can be
 * compared. The malformed inputs fix the exact fallback for a missing ">" and for a parameter that
 * is not JSON.
 */
#include "ui/text/HtmlUtils.h"

#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

struct Item {
    ChatInfoType type;
    std::string text;
    std::string color;
    std::string data; // the link parameter written back as JSON, empty for none
};

class RecordingLine final : public IRichLine {
public:
    std::vector<Item> items;
    void addLineItem(ChatInfoType type, const std::string& text, const std::string& color,
                     const engine::JsonValue* linkData, bool isSpecialLine) override {
        EXPECT_FALSE(isSpecialLine);
        // The parameter is turned into text during the call, so the recorder never holds on to the
        // pointer.
        items.push_back({type, text, color, linkData ? engine::toJsonText(*linkData) : std::string()});
    }
};

using HtmlUtilsTest = testing::CoreTest;

TEST_F(HtmlUtilsTest, MarkupIsBuiltWithNothingBetweenItsParts) {
    EXPECT_EQ(HtmlUtils::getWidgetColorText("word", "ff0000"), "[ff0000]word[-]");
    EXPECT_EQ(HtmlUtils::getWidgetUnderLineText("word"), "[u]word[/u]");
    // The link is outermost, then the colour, then the underline. The parameter follows href=
    // without quotes, so only a ">" marks its end.
    EXPECT_EQ(HtmlUtils::getWidgetEventColorText("Ann", "{\"id\":7}", "00ff00"),
              "<a href={\"id\":7}>[00ff00][u]Ann[/u][-]</a>");
    EXPECT_EQ(HtmlUtils::getWidgetEventColorTextWithoutline("Ann", "{}", "00ff00"), "<a href={}>[00ff00]Ann[-]</a>");
}

TEST_F(HtmlUtilsTest, RemovingLinksKeepsTheirShownTextAndTheTextAround) {
    std::string link = HtmlUtils::getWidgetEventColorText("Ann", "{\"id\":7}", "00ff00");
    EXPECT_EQ(HtmlUtils::getWidgetEventTextWithoutEvent(link), "[00ff00][u]Ann[/u][-]");

    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"no links at all", "no links at all"},
        {R"(Hi <a href={"id":1}>Ann</a>, and <A HREF={"id":2}>Bob</A>!)", "Hi Ann, and Bob!"},
        // A piece with no ">" before its "</a>" keeps only that part.
        {"x<a href=broken</a>tail", "xbroken"},
        // A parameter holding ">" is cut at its first ">".
        {R"(<a href={"t":"a>b"}>Ann</a>)", R"(b"})"},
        {"", ""},
    };
    // In the row with "a>b" the piece before "</a>" is split at each ">" and its second part is
    // kept: the parameter ends after the a, b"} becomes the shown text and Ann is lost. The
    // upper-case link shows that tags match in either case.
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlUtils::getWidgetEventTextWithoutEvent(c.in), c.out) << c.in;
    }
}

TEST_F(HtmlUtilsTest, RichLinesAreGoldUntilTheFirstLinkAndInTheCallersColourAfterEach) {
    RecordingLine plain;
    HtmlUtils::getRichlineContent("nothing to link", plain, "ffffff");
    ASSERT_EQ(plain.items.size(), 1u);
    EXPECT_EQ(plain.items[0].type, ChatInfoType::TEXT);
    EXPECT_EQ(plain.items[0].text, "nothing to link");
    EXPECT_EQ(plain.items[0].color, "EFC47F");

    RecordingLine line;
    HtmlUtils::getRichlineContent("Hail <a href={\"role\":42}>[ff0000]Ann[-]</a> the brave", line, "78AACA");
    ASSERT_EQ(line.items.size(), 3u);
    EXPECT_EQ(line.items[0].text, "Hail ");
    EXPECT_EQ(line.items[0].color, "EFC47F");
    EXPECT_EQ(line.items[1].type, ChatInfoType::LINK_TEXT);
    EXPECT_EQ(line.items[1].text, "[ff0000]Ann[-]");
    // The link item gets ffffff, not the caller's 78AACA, which starts with the text after it; the
    // link's own red stays as markup in its text.
    EXPECT_EQ(line.items[1].color, "ffffff");
    EXPECT_EQ(line.items[1].data, "{\"role\":42}");
    EXPECT_EQ(line.items[2].type, ChatInfoType::TEXT);
    EXPECT_EQ(line.items[2].text, " the brave");
    EXPECT_EQ(line.items[2].color, "78AACA");

    // Without a ">" the piece is one gold text item and what follows "</a>" is dropped.
    RecordingLine broken;
    HtmlUtils::getRichlineContent("<a href=oops</a>after", broken, "ffffff");
    // The input opens with the link, yet an item for the stretch before it still comes first, so
    // the link's piece is at index 1.
    ASSERT_EQ(broken.items.size(), 2u);
    EXPECT_EQ(broken.items[1].type, ChatInfoType::TEXT);
    EXPECT_EQ(broken.items[1].text, "oops");
    EXPECT_EQ(broken.items[1].color, "EFC47F");
}

TEST_F(HtmlUtilsTest, ALinkParameterThatIsNotJsonBecomesPlainText) {
    RecordingLine line;
    HtmlUtils::getRichlineContent("<a href={not json>Ann</a>!", line, "ffffff");
    ASSERT_EQ(line.items.size(), 3u);
    // Only the link is lost: its shown text stays, the item carries no parameter, and the text
    // after it is still added.
    EXPECT_EQ(line.items[1].type, ChatInfoType::TEXT);
    EXPECT_EQ(line.items[1].text, "Ann");
    EXPECT_TRUE(line.items[1].data.empty());
    EXPECT_EQ(line.items[2].text, "!");
    EXPECT_NE(logText().find("not JSON"), std::string::npos);
}

TEST_F(HtmlUtilsTest, BlockingDownloadsAreRefused) {
    // An empty result alone could also mean a failed download, so the log has to say it was
    // refused. The query string must not reach the log, since it can carry a token.
    EXPECT_EQ(HtmlUtils::getHtmlContent("http://example.invalid/page?token=secret"), "");
    std::string log = logText();
    EXPECT_NE(log.find("refused"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

} // namespace
} // namespace kt
