#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace kt;

namespace {

class ConfigTest : public kt::testing::CoreTest {
protected:
    ConfigFileParser parser{"[", "]", ";", "#"};
    void TearDown() override {
        Services<ConfigServices>::reset();
        AppConfig::Language = ELanguage::EN;
        CoreTest::TearDown();
    }
};

TEST_F(ConfigTest, RecordsSectionsAndMerging) {
    parser.parseWithFileContent("# deployment settings\n[SETTING]\nIS_DEBUG = 0;\nURL = http://a/b?c=d;e;\n\n"
                                "[HOST]\na1 = hostA,hostB;\nz = last;\n");
    EXPECT_EQ(parser.getValue("SETTING", "IS_DEBUG"), "0");
    EXPECT_EQ(parser.getValue("SETTING", "URL"), "http://a/b?c=d;e");
    EXPECT_EQ(parser.getValue("SETTING", "missing"), "");
    EXPECT_EQ(parser.getValue("NOPE", "IS_DEBUG"), "");
    EXPECT_EQ(parser.getAll("HOST"), (std::vector<std::string>{"hostA,hostB", "last"}));
    EXPECT_EQ(parser.getAll("NOPE"), std::nullopt);
    // A later text merges: replaced values keep their place, nothing held is removed.
    parser.parseWithFileContent("[HOST]\na1 = hostC;\nb = new;\n[SETTING]\n#IS_DEBUG = 1;\n");
    EXPECT_EQ(parser.getAll("HOST"), (std::vector<std::string>{"hostC", "last", "new"}));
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
        EXPECT_EQ(p.getValue("S", "b"), "") << c.text;
    }
    // A file's lines are trimmed before the tests.
    std::string path = (tempDir() / "c.ini").string();
    std::ofstream(path) << "  [S]  \r\n  a = 1;  \r\n";
    ConfigFileParser p("[", "]", ";", "#");
    EXPECT_TRUE(p.parseWithFilePath(path));
    EXPECT_EQ(p.getValue("S", "a"), "1");
    EXPECT_FALSE(p.parseWithFilePath((tempDir() / "none.ini").string()));
}

TEST_F(ConfigTest, MessagesAreShapedOnlyInArabic) {
    parser.addValue("MESSAGE", "OK", "ok");
    parser.addValue("SETTING", "OK", "ok");
    Services<ConfigServices>::get().shapeArabic = [](const std::string& s) { return "<" + s + ">"; };
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "ok");
    AppConfig::Language = ELanguage::AR;
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "<ok>");
    EXPECT_EQ(parser.getValue("SETTING", "OK"), "ok");
    parser.replaceStr("MESSAGE", "o", "00");
    AppConfig::Language = ELanguage::EN;
    EXPECT_EQ(parser.getValue("MESSAGE", "OK"), "00k");
    parser.deleteSection("MESSAGE");
    EXPECT_FALSE(parser.hasSection("MESSAGE"));
}

} // namespace
