/*
 * Feeds small configuration texts and files to ConfigFileParser and reads the values back by
 * section and key. Parsing works line by line, stops at the first line that fits no rule and keeps
 * what it had read by then; parsing again with the same parser merges into what it holds. The
 * later tests follow the Arabic path, where a read from the MESSAGE section passes through a
 * shaping function held in ConfigServices when the global language is Arabic. That function and
 * the language are shared by the whole process, so the fixture puts both back after each test.
 */
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "engine/testing/SourcePaths.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace kt;

namespace {

class ConfigTest : public kt::testing::CoreTest {
protected:
    ConfigFileParser parser{"[", "]", ";", "#"};
    void TearDown() override {
        // Some tests install a shaping function or switch the language; left in place, either
        // would change what later tests read from MESSAGE.
        Services<ConfigServices>::reset();
        AppConfig::Language = ELanguage::EN;
        CoreTest::TearDown();
    }
};

TEST_F(ConfigTest, RecordsSectionsAndMerging) {
    parser.parseWithFileContent("# deployment settings\n[SETTING]\nIS_DEBUG = 0;\nURL = http://a/b?c=d;e;\n\n"
                                "[HOST]\na1 = hostA,hostB;\nz = last;\n");
    EXPECT_EQ(parser.getValue("SETTING", "IS_DEBUG"), "0");
    // The first = splits key from value and the final ; ends it, so the = and ; inside the address
    // stay.
    EXPECT_EQ(parser.getValue("SETTING", "URL"), "http://a/b?c=d;e");
    EXPECT_EQ(parser.getValue("SETTING", "missing"), "");
    EXPECT_EQ(parser.getValue("NOPE", "IS_DEBUG"), "");
    // Values come in the order their keys were first recorded, without the keys.
    EXPECT_EQ(parser.getAll("HOST"), (std::vector<std::string>{"hostA,hostB", "last"}));
    EXPECT_EQ(parser.getAll("NOPE"), std::nullopt);
    // A later text merges: replaced values keep their place, nothing held is removed.
    parser.parseWithFileContent("[HOST]\na1 = hostC;\nb = new;\n[SETTING]\n#IS_DEBUG = 1;\n");
    // a1 is replaced in first place, z is not mentioned and stays, and the new key b goes to the
    // end.
    EXPECT_EQ(parser.getAll("HOST"), (std::vector<std::string>{"hostC", "last", "new"}));
    // The second text has this key only behind a #, which makes the line a comment, so the earlier
    // value stands.
    EXPECT_EQ(parser.getValue("SETTING", "IS_DEBUG"), "0");
}

TEST_F(ConfigTest, AMalformedLineEndsTheParseKeepingWhatCameBefore) {
    struct Case {
        const char* text;
        size_t stopLine;
    };
    for (const Case& c : {Case{"[S]\na = 1;\nnot a record\nb = 2;\n", 3}, Case{"a = 1;\n[S]\nb = 2;\n", 1},
                          Case{"[S]\n a = 1; \n", 2}, Case{"[S]\nc = 3;\n", 0}}) {
        ConfigFileParser p("[", "]", ";", "#");
        EXPECT_EQ(p.parseWithFileContent(c.text), c.stopLine) << c.text;
        // In the first two texts b comes after the stopping line and must not be recorded; the
        // other two have no b at all.
        EXPECT_EQ(p.getValue("S", "b"), "") << c.text;
    }
    // A file's lines are trimmed before the tests.
    std::string path = (tempDir() / "c.ini").string();
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the parser opens it.
    std::ofstream(path) << "  [S]  \r\n  a = 1;  \r\n";
    ConfigFileParser p("[", "]", ";", "#");
    EXPECT_TRUE(p.parseWithFilePath(path));
    EXPECT_EQ(p.getValue("S", "a"), "1");
    EXPECT_FALSE(p.parseWithFilePath((tempDir() / "none.ini").string()));
}

TEST_F(ConfigTest, TheGrammarCaseByCase) {
    struct Case {
        const char* what;
        const char* text;
        const char* section;
        const char* key;
        const char* value;
    };
    // A missing key also reads as an empty string. The rows about an ended parse therefore ask for
    // a key placed after the stopping line, and an empty result shows that it was not reached.
    const Case cases[] = {
        {"a record", "[SETTING]\nIS_DEBUG = 1;\n", "SETTING", "IS_DEBUG", "1"},
        {"a record without its semicolon ends the parse", "[SETTING]\nIS_DEBUG = 1\nX = 2;\n", "SETTING", "X", ""},
        {"a comment after blanks is an ordinary line", "[SETTING]\n  # note\nX = 2;\n", "SETTING", "X", ""},
        {"... unless it reads as a record", "[SETTING]\n  # a = b;\nX = 2;\n", "SETTING", "# a", "b"},
        {"a line of blanks ends the parse", "[SETTING]\n   \nX = 2;\n", "SETTING", "X", ""},
        {"an empty line does not", "[SETTING]\n\nX = 2;\n", "SETTING", "X", "2"},
        {"a second = starts the value", "[SETTING]\nX == 2;\n", "SETTING", "X", "= 2"},
        {"nothing between = and ;", "[SETTING]\nX =;\nY = 1;\n", "SETTING", "X", ""},
        {"blanks inside the brackets stay in the name", "[ SETTING ]\nX = 2;\n", "SETTING", "X", ""},
        {"... so that name finds it", "[ SETTING ]\nX = 2;\n", " SETTING ", "X", "2"},
        {"a key given twice keeps the later value", "[SETTING]\nX = 1;\nX = 3;\n", "SETTING", "X", "3"},
        {"a record above the first header reads nothing", "X = 1;\n[SETTING]\nY = 2;\n", "SETTING", "Y", ""},
        {"a # later in a line is no comment", "# c\n[SETTING]\nX = a#b;\n", "SETTING", "X", "a#b"},
        {"the value runs to the final ;", "[SETTING]\nU = http://a/b?c=d;e;\n", "SETTING", "U", "http://a/b?c=d;e"},
        {"keys are case-sensitive", "[SETTING]\nX = 1;\n", "SETTING", "x", ""},
        {"a header repeated continues its section", "[S]\nA = 1;\n[T]\n[S]\nB = 2;\n", "S", "A", "1"},
    };
    for (const Case& c : cases) {
        // A new parser for each row: since parsing merges, an X from one row would otherwise still
        // be there in the next.
        ConfigFileParser p("[", "]", ";", "#");
        p.parseWithFileContent(c.text);
        EXPECT_EQ(p.getValue(c.section, c.key), c.value) << c.what;
    }
    // A key given twice keeps its first place.
    ConfigFileParser p("[", "]", ";", "#");
    // A = 3 overwrites the first value without moving it behind B, hence 3 before 2.
    p.parseWithFileContent("[S]\nA = 1;\nB = 2;\nA = 3;\n");
    EXPECT_EQ(p.getAll("S"), (std::vector<std::string>{"3", "2"}));
}

TEST_F(ConfigTest, ACrLfFileReadsAsThePartSaysAndTheLogNamesIt) {
    // Only line feeds end lines: "[SETTING]\r" is no header, so the parse stops at once.
    EXPECT_EQ(parser.parseWithFileContent("[SETTING]\r\nIS_DEBUG = 1;\r\n", "package/config.ini"), 1u);
    EXPECT_EQ(parser.getValue("SETTING", "IS_DEBUG"), "");
    // The header itself was refused, so not even an empty section is left behind.
    EXPECT_FALSE(parser.hasSection("SETTING"));
    std::string log = logText();
    EXPECT_NE(log.find("configuration package/config.ini: lines end in CR LF"), std::string::npos) << log;
    // The file path reader trims every line, carriage returns too.
    std::string path = (tempDir() / "crlf.ini").string();
    std::ofstream(path) << "[SETTING]\r\nIS_DEBUG = 1;\r\n";
    ASSERT_TRUE(parser.parseWithFilePath(path));
    EXPECT_EQ(parser.getValue("SETTING", "IS_DEBUG"), "1");
}

TEST_F(ConfigTest, MessagesAreShapedOnlyInArabic) {
    parser.addValue("MESSAGE", "OK", "ok");
    parser.addValue("SETTING", "OK", "ok");
    // The angle brackets make it visible whether a value went through the shaping.
    Services<ConfigServices>::get().shapeArabic = [](const std::string& s) { return "<" + s + ">"; };
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "ok");
    AppConfig::Language = ELanguage::AR;
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "<ok>");
    // The same text in another section stays unshaped, even in Arabic.
    EXPECT_EQ(parser.getValue("SETTING", "OK"), "ok");
    // The replacement works on the stored text. Reading it in English afterwards shows 00k without
    // brackets, so the shaped form was never stored.
    parser.replaceStr("MESSAGE", "o", "00");
    AppConfig::Language = ELanguage::EN;
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "00k");
    parser.deleteSection("MESSAGE");
    EXPECT_FALSE(parser.hasSection("MESSAGE"));
}

// The shipped Arabic messages read before the language services install their shaping: each reads
// as written, never as nothing.
TEST_F(ConfigTest, ArabicMessagesReadAsWrittenWhileNoShapingIsInstalled) {
    // Puts the services back to their initial state, in which no shaping function is set.
    Services<ConfigServices>::reset();
    ASSERT_TRUE(parser.parseWithFilePath(kt::testing::contentDir() + "/config_extend_ar.ini"));
    const std::vector<std::string> keys = parser.getKeys("MESSAGE");
    ASSERT_FALSE(keys.empty());
    std::vector<std::string> written; // as the file has them, read in English
    for (const std::string& key : keys) {
        written.push_back(parser.getValue("MESSAGE", key));
        ASSERT_FALSE(written.back().empty()) << key;
    }
    // Only the language changes between the two reads, so any difference would come from the
    // shaping path.
    AppConfig::Language = ELanguage::AR;
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(parser.getValue("MESSAGE", keys[i]), written[i]) << keys[i];
    }
    // Once installed, the shaping takes over.
    Services<ConfigServices>::get().shapeArabic = [](const std::string& s) { return "<" + s + ">"; };
    EXPECT_EQ(parser.getValue("MESSAGE", keys.front()), "<" + written.front() + ">");
}

} // namespace
