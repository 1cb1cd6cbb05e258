/*
 * Feeds small XML texts to the resource manager and to the file-list parser, then asks them
 * questions and compares the answers. The bundle manifest links a resource path to a bundle and
 * that bundle to the ones it depends on; the file lists give a version and sizes for a path. The
 * fixture holds the manager under test, reached through rm(), and its index outlives a single
 * call, so a test that loads several manifests resets the instance in between. The parser tests
 * need no fixture and make a new parser for each input.
 */
#include "core/assets/FileXmlParser.h"
#include "core/testing/AssetsFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::AssetsTest;

// Keeps the order of the list, so one comparison with the expected names checks both content and
// order. The pointers are followed unchecked: the list must hold no null.
std::vector<std::string> namesOf(const std::vector<BundleInfo*>& list) {
    std::vector<std::string> out;
    for (auto* b : list) {
        out.push_back(b->bundleName);
    }
    return out;
}

class ResourceIndexTest : public AssetsTest {
protected:
    // The vector starts empty on each call, so the names returned come from this query alone; an
    // unknown path gives an empty list.
    std::vector<std::string> listOf(const std::string& res) {
        std::vector<BundleInfo*> out;
        rm().getBundleByResName(res, out);
        return namesOf(out);
    }
};

TEST_F(ResourceIndexTest, BundleListsAreDepthFirstPreOrderWithCyclesAndSharedBundlesCut) {
    index(R"(<root>
      <resource>
        <r p="UI/Main.png" b="ui"/>
        <r p="UI/Other.prefab" b="ui"/>
        <r p="fx/a.prefab" b="A"/>
        <r p="cyc/x.prefab" b="C1"/>
        <r p="solo.bytes" b="solo"/>
      </resource>
      <bundle>
        <b f="ui"><d p="common"/></b>
        <b f="common"/>
        <b f="A"><d p="B"/><d p="C"/></b>
        <b f="B"><d p="D"/></b>
        <b f="C"><d p="D"/></b>
        <b f="D"/>
        <b f="C1"><d p="C2"/></b>
        <b f="C2"><d p="C1"/></b>
        <b f="solo"/>
      </bundle>
    </root>)");
    // A needs B and C, and both need D. B's own dependency comes before A's next one, so D stands
    // ahead of C; when C reaches D again it is already listed and is left out.
    EXPECT_EQ(listOf("fx/a.prefab"), (std::vector<std::string>{"A", "B", "D", "C"}));
    // C2 leads back to C1, which is already in the list, so the walk ends there.
    EXPECT_EQ(listOf("cyc/x.prefab"), (std::vector<std::string>{"C1", "C2"}));
    EXPECT_TRUE(rm().checkBundleExistByResName("ui/main.png"));
    // The manifest spells this path UI/Main.png; lookups ignore case.
    EXPECT_EQ(listOf("ui/MAIN.png"), (std::vector<std::string>{"ui", "common"}));
    // RelationNum counts the resources whose bundle list contains the bundle, not the dependency
    // links to it. Two resources reach common through ui, which gives 2; one resource reaches D
    // along two branches, which gives 1.
    EXPECT_EQ(rm().getBundle("ui")->RelationNum, 2);
    EXPECT_EQ(rm().getBundle("common")->RelationNum, 2);
    EXPECT_EQ(rm().getBundle("D")->RelationNum, 1);
    EXPECT_EQ(rm().getBundle("C1")->RelationNum, 1);
    EXPECT_EQ(rm().getBundle("solo")->RelationNum, 1);
    // Direct dependencies only, in manifest order: D is reached through B and C and does not
    // appear.
    EXPECT_EQ(rm().getBundle("A")->depences, (std::vector<std::string>{"B", "C"}));

    // Emptied first, so that the message looked for below can only come from the two queries that
    // follow.
    engine::Console::clearCaptured();
    EXPECT_FALSE(rm().checkBundleExistByResName("nothing.png"));
    EXPECT_TRUE(listOf("nothing.png").empty());
    EXPECT_TRUE(engine::Console::contains("no res :nothing.png"));
}

TEST_F(ResourceIndexTest, ManifestsThatBreakTheRulesAreRefused) {
    struct Case {
        const char* name;
        const char* xml;
        ErrorKind kind;
    };
    const ErrorKind F = ErrorKind::Format;
    const ErrorKind R = ErrorKind::Refused;
    // Format stands for text that does not parse or records that contradict each other, Refused
    // for names that are not acceptable as paths. The absolute bundle name is also missing from
    // the bundle section, yet Refused is expected: the check of the name has to win over the check
    // that it is listed.
    const Case cases[] = {
        {"no bundle section", "<root><resource/></root>", F},
        {"a comment among resources", "<root><resource><!-- x --></resource><bundle/></root>", F},
        {"text among bundles", "<root><resource/><bundle>junk</bundle></root>", F},
        {"a comment inside a bundle", "<root><resource/><bundle><b f='a'><!--c--></b></bundle></root>", F},
        {"a repeated path in another case",
         "<root><resource><r p='A.png' b='a'/><r p='a.PNG' b='a'/></resource><bundle><b f='a'/></bundle></root>", F},
        {"a repeated bundle", "<root><resource/><bundle><b f='a'/><b f='a'/></bundle></root>", F},
        {"a bundle named but not listed", "<root><resource><r p='x' b='missing'/></resource><bundle/></root>", F},
        {"a dependency not listed", "<root><resource/><bundle><b f='a'><d p='zz'/></b></bundle></root>", F},
        {"a bundle name leaving the folder", "<root><resource/><bundle><b f='../../evil'/></bundle></root>", R},
        {"an absolute bundle name", "<root><resource><r p='x' b='/tmp/x'/></resource><bundle/></root>", R},
        {"a resource path with a backslash",
         "<root><resource><r p='..\\x' b='a'/></resource><bundle><b f='a'/></bundle></root>", R},
        {"not XML", "<root><resource>", F},
    };
    for (const Case& c : cases) {
        // Several cases use the bundle name a. Names from an earlier manifest could otherwise make
        // a case fail as a repeat instead of for its own reason.
        ResourceManager::resetInstance();
        Status r = rm().initMetaOfResource(std::string(c.xml));
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().kind, c.kind) << c.name << ": " << r.error().describe();
        // rfind with position 0 can match only at the start, so this tests a prefix: the message
        // has to begin with the manifest's name.
        EXPECT_EQ(r.error().message.rfind("bundle.xml: ", 0), 0u) << c.name << ": " << r.error().message;
    }
    // Read twice, the same manifest fails on its repeated names.
    ResourceManager::resetInstance();
    const std::string ok = "<root><resource><r p='a.bytes' b='a'/></resource><bundle><b f='a'/></bundle></root>";
    EXPECT_TRUE(rm().initMetaOfResource(ok));
    EXPECT_FALSE(rm().initMetaOfResource(ok));
}

TEST_F(ResourceIndexTest, ManifestDefaultsTypesAndLoadUrls) {
    // With no list loaded, the sizes fall back to 1024 and 15728640 (15 * 1024 * 1024) and the
    // version to an empty string.
    EXPECT_EQ(rm().getFileDownloadSize("x.bundle"), 1024u);
    EXPECT_EQ(rm().getFileReleaseSize("x.bundle"), 15728640u);
    EXPECT_EQ(rm().getFileVersion("x.bundle"), "");
    // z supplies the download size and s the release size.
    newest(R"(<fs v="7"><d u="x.bundle" v="abc" s="1000" z="10"/></fs>)");
    EXPECT_EQ(rm().getFileDownloadSize("x.bundle"), 10u);
    EXPECT_EQ(rm().getFileReleaseSize("x.bundle"), 1000u);
    EXPECT_EQ(rm().getFileVersion("x.bundle"), "abc");
    std::vector<uint8_t> inner;
    std::string xml = R"(<fs v="1"><n_ n="ui"><d u="b" v="v1" s="3"/></n_></fs>)";
    inner.assign(xml.begin(), xml.end());
    ASSERT_TRUE(rm().initInnerFiles(inner));
    // The folder's n attribute becomes part of the key, so b is found as ui/b and the bare name
    // gives an empty version.
    EXPECT_EQ(rm().getInnerFileVersion("ui/b"), "v1");
    EXPECT_EQ(rm().getInnerFileVersion("b"), "");

    EXPECT_EQ(ResourceManager::GetResType("png"), ResType::Image);
    // Extensions are matched by exact case here: PNG is not known as png and gets the same Prefab
    // type as an empty extension. isDisposable below does ignore case.
    EXPECT_EQ(ResourceManager::GetResType("PNG"), ResType::Prefab);
    EXPECT_EQ(ResourceManager::GetResType(""), ResType::Prefab);
    EXPECT_EQ(ResourceManager::GetResType("wav"), ResType::Mp3);
    EXPECT_EQ(ResourceManager::GetResType("scene"), ResType::Scene);
    EXPECT_EQ(ResourceManager::GetSystemType(ResType::Mp3), engine::AssetKind::AudioClip);
    EXPECT_EQ(ResourceManager::GetSystemType(ResType::Scene), engine::AssetKind::Prefab);
    EXPECT_FALSE(ResourceManager::isDisposable("fx/glow.SHADER"));
    EXPECT_TRUE(ResourceManager::isDisposable("fx/glow.mat"));
    EXPECT_FALSE(ResourceManager::isBundleResource("Scenes/Main.scene"));
    EXPECT_TRUE(ResourceManager::isBundleResource("Scenes/Main.prefab"));

    EXPECT_EQ(rm().getResourceLoadUrl("bundle.xml"), streaming() + "bundle.xml");
    // The same name is asked for before and after this write: once the save folder has the file,
    // its copy wins over the streaming one.
    ASSERT_TRUE(engine::writeFileAtomic(save() + "bundle.xml", std::string_view("<root/>")));
    EXPECT_EQ(rm().getResourceLoadUrl("bundle.xml"), "file:///" + save() + "bundle.xml");
    // The fourth slash is the first character of the absolute save path, joined to the three of
    // the prefix.
    EXPECT_EQ(rm().getResourceLoadUrl("bundle.xml").substr(0, 9), "file:////");
}

TEST(FileXmlParserTest, FoldersCountersDuplicatesAndFailures) {
    Version::FileXmlParser p;
    ASSERT_TRUE(p.parseFile(std::string_view(
        R"(<fs v="5"><d u="a" v="x" s="10" z="4" p="1"/><dir n="ui"><d u="b" v="y" s="3"/></dir><d u="c" s="1" p="true"/><d u="c" s="2" p="01"/></fs>)")));
    EXPECT_EQ(p.smallVersion(), "5");
    // Both records of c are counted although only one is kept. The total bytes add up z (4, and 0
    // where it is absent), the space adds up s: 10 + 3 + 1 + 2 = 16.
    EXPECT_EQ(p.fileCount(), 4u);
    EXPECT_EQ(p.fileTotalByte(), 4u);
    EXPECT_EQ(p.fileSpaceUsageByte(), 16u);
    ASSERT_NE(p.getValue("ui/b"), nullptr);
    EXPECT_EQ(p.getValue("ui/b")->size, 0u);
    EXPECT_FALSE(p.getValue("ui/b")->priority);
    EXPECT_TRUE(p.getValue("a")->priority);
    // The later c replaces the earlier one, and its p of 01 is not taken as 1.
    EXPECT_EQ(p.getValue("c")->spaceSize, 2u);
    EXPECT_FALSE(p.getValue("c")->priority);
    EXPECT_EQ(p.getValue("b"), nullptr);

    Version::FileXmlParser comment;
    // Unlike in the bundle manifest, a comment is no error here, but the entry behind it is not
    // read. A foreign root likewise gives success with an empty dictionary.
    ASSERT_TRUE(comment.parseFile(std::string_view(R"(<fs v="1"><!-- c --><d u="a" s="1"/></fs>)")));
    EXPECT_TRUE(comment.fileInfoDict().empty());
    Version::FileXmlParser noRoot;
    EXPECT_TRUE(noRoot.parseFile(std::string_view("<other/>")));
    EXPECT_TRUE(noRoot.fileInfoDict().empty());
    // s is required and must fit 32 unsigned bits: 4294967296 is one more than the largest such
    // value. z may be absent, but if present it has to be a number.
    for (const char* bad : {R"(<fs><d u="a" s="-1"/></fs>)", R"(<fs><d u="a" s="4294967296"/></fs>)",
                            R"(<fs><d u="a" s="1" z="x"/></fs>)", R"(<fs><d u="a"/></fs>)", "<fs"}) {
        Version::FileXmlParser q;
        Status r = q.parseFile(std::string_view(bad));
        ASSERT_FALSE(r) << bad;
        EXPECT_EQ(r.error().kind, ErrorKind::Format) << bad;
        EXPECT_EQ(r.error().message.rfind("files.xml: ", 0), 0u) << r.error().message;
    }
    // The text is well formed, so depth alone makes it fail, with Range rather than Format. 70
    // levels are over the limit; the exact limit is not fixed by this test.
    std::string deep = "<fs>";
    for (int i = 0; i < 70; ++i) {
        deep += "<dir n=\"d\">";
    }
    deep += "<d u=\"a\" s=\"1\"/>";
    for (int i = 0; i < 70; ++i) {
        deep += "</dir>";
    }
    deep += "</fs>";
    Version::FileXmlParser nested;
    Status tooDeep = nested.parseFile(std::string_view(deep));
    ASSERT_FALSE(tooDeep);
    EXPECT_EQ(tooDeep.error().kind, ErrorKind::Range);
    EXPECT_EQ(tooDeep.error().message, "files.xml: folders nested too deep");
}

} // namespace
} // namespace kt
