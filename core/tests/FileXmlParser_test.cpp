// The resource manifest's document order, and the merge of two manifests with either side winning.
#include "core/assets/FileXmlParser.h"

#include <gtest/gtest.h>

namespace kt::Version {
namespace {

TEST(FileXmlParser, KeysInDocumentOrderWrappingCountersAndWhatAFailureKeeps) {
    FileXmlParser p;
    ASSERT_TRUE(p.parseFile(
        std::string_view(R"(<fs><d u="z" s="4294967295"/><f n="ui"><d u="b" s="2"/></f><d u="z" s="1"/></fs>)")));
    // The entry inside the f element gets that element's name as a prefix, which turns b into
    // ui/b.
    EXPECT_EQ(p.keysInOrder(), (std::vector<std::string>{"z", "ui/b"})); // a replaced key keeps its place
    // The sum is 4294967295 + 2 + 1 = 4294967298, and taking off 4294967296 leaves 2. The replaced
    // entry z still counts with both of its sizes.
    EXPECT_EQ(p.fileSpaceUsageByte(), 2u);                               // modulo 2^32
    FileXmlParser bad;
    EXPECT_FALSE(bad.parseFile(std::string_view(R"(<fs><d u="a" s="1"/><d u="b"/><d u="c" s="1"/></fs>)")));
    // Entry b has no s attribute and ends the parse: a was already recorded, c is never reached.
    EXPECT_EQ(bad.keysInOrder(), (std::vector<std::string>{"a"}));
}

TEST(FileXmlParser, AParserReadingAnotherManifestCountsOnlyThatOne) {
    const std::string_view first = R"(<fs v="7"><d u="a" s="3" z="2"/><d u="b" s="5" z="4"/></fs>)";
    struct Case {
        std::string_view second;
        uint32_t count, total, space;
        const char* version;
    } cases[] = {
        {first, 2, 6, 8, "7"},
        {R"(<fs v="8"><d u="c" s="1" z="1"/></fs>)", 1, 1, 1, "8"},
        {R"(<other/>)", 0, 0, 0, ""},
        {R"(<fs v="9"><d u="c" s="1"/><d u="d" s="x"/></fs>)", 1, 0, 1, "9"}, // refused, what came before the bad entry
    };
    // The first manifest gives 2 files, z values 2 + 4 = 6 and s values 3 + 5 = 8. If the counters
    // carried over, the second row would show 3 files, 7 and 9 instead of 1, 1 and 1.
    for (const Case& c : cases) {
        FileXmlParser p;
        ASSERT_TRUE(p.parseFile(first));
        (void)p.parseFile(c.second);
        EXPECT_EQ(p.fileCount(), c.count) << c.second;
        EXPECT_EQ(p.fileTotalByte(), c.total) << c.second;
        EXPECT_EQ(p.fileSpaceUsageByte(), c.space) << c.second;
        EXPECT_EQ(p.smallVersion(), c.version) << c.second;
    }
}

TEST(FileXmlParser, MergeKeepsFirstPlacesAndLetsTheSecondReadWin) {
    const std::string main = R"(<fs v="1" md5="m"><d u="a" v="A" s="1"/><d u="b" v="B" s="1"/></fs>)";
    const std::string patch = R"(<fs v="2" md5="p"><d u="b" v="C" s="1"/><d u="c" v="D" s="1" z="3" p="1"/></fs>)";
    struct Case {
        bool usePatch;
        std::vector<std::string> order;
        const char* tagOfB;
    };
    // With true the main text is read first and the patch over it, which gives a, b, c and tag C.
    // With false the patch is read first, so b and c lead, a is added last and b ends with the
    // main tag B.
    for (const Case& c : {Case{true, {"a", "b", "c"}, "C"}, Case{false, {"b", "c", "a"}, "B"}}) {
        SCOPED_TRACE(c.usePatch);
        Expected<std::string> merged = FileXmlParser::mergeXml(main, patch, c.usePatch);
        ASSERT_TRUE(merged);
        FileXmlParser p;
        ASSERT_TRUE(p.parseFile(std::string_view(*merged)));
        EXPECT_EQ(p.keysInOrder(), c.order);
        EXPECT_EQ(p.getValue("b")->version, c.tagOfB);
        // Version and md5 come from the patch in both directions; the flag decides only the
        // entries.
        EXPECT_EQ(p.smallVersion(), "2");
        EXPECT_NE(merged->find("md5=\"p\""), std::string::npos);
        EXPECT_TRUE(p.getValue("c")->priority);
        // The size is taken from z, which is 3 here, and not from s, which is 1.
        EXPECT_EQ(p.getValue("c")->size, 3u);
    }
    // The main text is not well-formed XML, so the merge yields an error instead of the patch
    // alone.
    EXPECT_FALSE(FileXmlParser::mergeXml("<fs>", patch, true));
}

} // namespace
} // namespace kt::Version
