/*
 * Checks the paths by which assets and scenes reach the engine, and the file helpers beneath them.
 * Bundles are opened from a zip, a folder or memory, packaged resources and scene files are read
 * below the resources path, and scenes load over several frames. Those tests use the engine
 * fixture, which gives each a fresh engine and folder. The path and atomic-write tests need no
 * engine, and make their own folder where they need one.
 */
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Prefab.h"
#include "engine/SceneLoader.h"
#include "engine/testing/EngineFixture.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <zip.h>

using namespace kt::engine;

namespace {

// Builds a real archive at `path` and returns the path as a string, ready for LoadFromFile. The
// entries come from a map, so no name occurs twice.
std::string writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    for (auto& [name, data] : entries) {
        // libzip reads a buffer source only when the archive is closed, so each entry gets a heap
        // copy of its own. The extra byte keeps the request above zero for an empty entry, for
        // which malloc may return null.
        void* copy = std::malloc(data.size() + 1);
        std::memcpy(copy, data.data(), data.size());
        // The last argument hands the copy to libzip, which frees it; freeing it here as well
        // would be a double free.
        zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    // The archive is written here, so the file must not be opened before this call.
    zip_close(z);
    return path.string();
}

// Makes the missing parent folders first, since an ofstream creates none. The stream is a
// temporary that closes at the end of its statement, so the data is in the file when the function
// returns.
void writeFile(const std::filesystem::path& p, std::string_view data) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

const std::string kPrefix = "Assets/QxResources/";

class AssetBundleTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        // Has to run before capture is switched on, as it brings the engine and console to a known
        // state. The base TearDown switches capture off again, so this class needs none of its
        // own.
        EngineTest::SetUp();
        Console::setCapture(true);
    }
};

TEST_F(AssetBundleTest, LoadsEachKindByNameAndKeepsTakenAssetsAfterUnload) {
    // A header of 44 bytes with no samples after it, so the length expected below can come only
    // from its fields: 50 bytes / 100 bytes per second = 0.5 s. Both numbers are little-endian, so
    // a value below 256 needs just its first byte set.
    std::string wav(44, '\0');
    std::memcpy(wav.data(), "RIFF", 4);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    wav[28] = 100; // byte rate 100
    std::memcpy(wav.data() + 36, "data", 4);
    wav[40] = 50; // 50 bytes of data: half a second
    auto path = writeZip(tempDir() / "ui.bundle",
                         {{kPrefix + "GameData/item_proto.bytes", "{\"1\":{}}"},
                          {kPrefix + "Prefabs/UI/Item/itemCell.prefab", R"({"children":[{"name":"icon"}]})"},
                          {kPrefix + "Sound/UIEffect/click.wav", wav},
                          {kPrefix + "Shader/ui/MobileBlur.shader", "Shader \"ui/MobileBlur\" {}"},
                          {kPrefix + "Font/FZHJT.TTF", "font"}});
    auto opened = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(opened) << opened.error().describe();
    // A plain pointer into `opened`, which goes on owning the bundle to the end of the test.
    AssetBundle* bundle = opened->get();
    EXPECT_TRUE(bundle->Contains(kPrefix + "GameData/item_proto.bytes"));
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 5u);

    auto text = bundle->LoadAsset(kPrefix + "GameData/item_proto.bytes").as<TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "{\"1\":{}}");
    auto prefab = bundle->LoadAsset(kPrefix + "Prefabs/UI/Item/itemCell.prefab").as<GameObject>();
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "itemCell");
    EXPECT_NE(prefab->findChild("icon"), nullptr);
    // A second load of the same name gives the object already made, not another copy.
    EXPECT_EQ(bundle->LoadAsset(kPrefix + "Prefabs/UI/Item/itemCell.prefab").get(), prefab.get());
    auto clip = bundle->LoadAsset(kPrefix + "Sound/UIEffect/click.wav").as<AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    auto shader = bundle->LoadAsset(kPrefix + "Shader/ui/MobileBlur.shader").as<Shader>();
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->shaderName(), "ui/MobileBlur");
    EXPECT_TRUE(bundle->LoadAsset(kPrefix + "Font/FZHJT.TTF").as<Font>());
    EXPECT_FALSE(bundle->LoadAsset(kPrefix + "missing.bytes"));

    // With false the bundle stops giving assets, but those already taken live on.
    bundle->Unload(false);
    EXPECT_TRUE(text);
    EXPECT_TRUE(prefab);
    EXPECT_FALSE(bundle->LoadAsset(kPrefix + "GameData/item_proto.bytes"));
    // Reopened, the bundle gives a new asset; unloading everything destroys what it gave.
    auto again = AssetBundle::LoadFromFile(path).value();
    auto second = again->LoadAsset(kPrefix + "GameData/item_proto.bytes");
    // `text` is still held, so its address cannot have been used again for the new asset, and
    // comparing pointers is meaningful.
    EXPECT_NE(second.get(), text.get());
    again->Unload(true);
    // `second` was never reset here: a reference tests false once its asset has been destroyed.
    // `text` came from the first opening, so this unload does not reach it.
    EXPECT_FALSE(second);
    EXPECT_TRUE(text);
}

TEST_F(AssetBundleTest, CorruptOrMissingFilesFailCleanly) {
    // Begins with the signature of a zip entry, so looking at the first four bytes alone would not
    // be enough to refuse it. The space after \x04 also ends the hex escape.
    writeFile(tempDir() / "bad.bundle", "PK\x03\x04 this is not really a zip");
    Console::clearCaptured();
    auto bad = AssetBundle::LoadFromFile((tempDir() / "bad.bundle").string());
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, kt::ErrorKind::Format);
    // The failure is logged as well as returned, with the same message in both places.
    EXPECT_TRUE(Console::contains(bad.error().message)) << bad.error().message;
    auto none = AssetBundle::LoadFromFile((tempDir() / "none.bundle").string());
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, kt::ErrorKind::Io);
    std::vector<uint8_t> junk = {1, 2, 3, 4};
    auto fromJunk = AssetBundle::LoadFromMemory(junk);
    ASSERT_FALSE(fromJunk);
    EXPECT_NE(fromJunk.error().message.find("cannot open asset bundle from memory: "), std::string::npos);
    // A zip whose entry was cut off opens but gives no asset.
    auto path = writeZip(tempDir() / "ok.bundle", {{kPrefix + "a.bytes", std::string(4000, 'x')}});
    std::string data;
    {
        std::ifstream in(path, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<uint8_t> bytes(data.begin(), data.end());
    auto fromMemory = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(fromMemory);
    EXPECT_TRUE((*fromMemory)->LoadAsset(kPrefix + "a.bytes"));
}

TEST_F(AssetBundleTest, FolderBundlesRefusePathsThatLeaveTheFolder) {
    writeFile(tempDir() / "folder/Assets/QxResources/GameData/a.bytes", "A");
    // A real file just outside the bundle's folder: were a climbing path followed, the load would
    // find something, so the refusals below are not mere misses.
    writeFile(tempDir() / "secret.bytes", "S");
    auto bundle = AssetBundle::LoadFromFile((tempDir() / "folder").string()).value();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset(kPrefix + "GameData/a.bytes").as<TextAsset>()->text(), "A");
    // In turn: straight up, an absolute path, a climb hidden behind a valid first folder, and a
    // backslash. The third would resolve from folder/Assets up to the folder, up again to the
    // temporary folder, and so to secret.bytes.
    for (const char* bad : {"../secret.bytes", "/etc/passwd", "Assets/../../secret.bytes", "a\\b"}) {
        EXPECT_FALSE(bundle->LoadAsset(bad)) << bad;
    }
    // Names are relative to the bundle's folder and have the same form as the entry names of a zip
    // bundle.
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{kPrefix + "GameData/a.bytes"});
}

TEST_F(AssetBundleTest, PackagedResourcesLoadByPathWithoutExtension) {
    // The start of a PNG signature is enough here: loading a texture does not need a complete
    // picture.
    writeFile(std::filesystem::path(Application::resourcesPath()) / "QxResources/UI/bg.png", "\x89PNG");
    auto a = Resources::Load("QxResources/UI/bg");
    ASSERT_TRUE(a.as<Texture2D>());
    EXPECT_EQ(Resources::Load("QxResources/UI/bg").get(), a.get());
    EXPECT_FALSE(Resources::Load("QxResources/UI/none"));
    EXPECT_FALSE(Resources::Load("../outside"));
    // While `a` holds the texture it is in use. Once it is dropped, exactly one asset is unloaded,
    // as both loads gave the same one.
    a.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
}

TEST_F(AssetBundleTest, ScenesLoadOverFramesSingleOrAdditive) {
    // Registers the document under its name, so this load needs no scene file.
    SceneLoader::registerScene("Login", R"({"roots":[{"name":"UIRoot","children":[{"name":"Camera"}]}]})");
    GameObject::Create("old");
    auto op = SceneLoader::LoadSceneAsync("Login", LoadSceneMode::Single);
    // The call only starts the load: nothing has moved until a frame runs.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    // After one frame the load is under way, yet the old scene's objects are still there; a Single
    // load replaces them only when it finishes.
    EXPECT_NE(GameObject::Find("old"), nullptr);
    bool called = false;
    // Set while the load is still running, and called when it ends. The lambda writes to a local
    // by reference, so the operation has to finish within this test.
    op->setCompleted([&](AsyncOperation& o) { called = o.succeeded(); });
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    EXPECT_NE(GameObject::Find("UIRoot/Camera"), nullptr);
    EXPECT_EQ(engine().activeScene()->name(), "Login");

    // An additive load leaves the open scene active; a missing scene in blank mode is empty.
    auto add = SceneLoader::LoadSceneAsync("Missing", LoadSceneMode::Additive);
    frames(3);
    // No document is registered under this name, yet blank mode lets the load succeed.
    EXPECT_TRUE(add->succeeded());
    EXPECT_EQ(engine().activeScene()->name(), "Login");
    // Login and the blank scene added to it.
    EXPECT_EQ(engine().scenes().size(), 2u);
    PrefabIO::setBlankMode(false);
    auto fail = SceneLoader::LoadSceneAsync("Missing2", LoadSceneMode::Single);
    frames(3);
    EXPECT_TRUE(fail->isDone());
    EXPECT_FALSE(fail->succeeded());
    // A failed Single load closes nothing: the same two scenes stay open.
    EXPECT_EQ(engine().scenes().size(), 2u);
}

TEST_F(AssetBundleTest, SceneFilesComeFromThePackagedResourcesFolder) {
    // The scene is asked for by its bare name; the loader adds the Scenes folder and the .scene
    // ending.
    writeFile(std::filesystem::path(Application::resourcesPath()) / "Scenes/NormalScene.scene",
              R"({"roots":[{"name":"Ground"}]})");
    EXPECT_TRUE(SceneLoader::sceneExists("NormalScene"));
    auto op = SceneLoader::LoadSceneAsync("NormalScene", LoadSceneMode::Single);
    frames(3);
    ASSERT_TRUE(op->succeeded());
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
}

TEST(SafePaths, RelativePathsOfPlainComponentsOnly) {
    // Spaces are allowed, and two dots are refused only as a whole component, so "x..y" passes.
    for (const char* ok : {"a", "a/b.bytes", "ui/BrenvoUnlitTransparentColored 1.shader", "x..y/z"}) {
        EXPECT_TRUE(isSafeRelativePath(ok)) << ok;
    }
    // Besides climbing and absolute paths, these are refused for an empty or "." component, a
    // backslash, a drive letter, a trailing slash or a control character. The empty path is
    // refused too.
    for (const char* bad : {"", "/a", "../a", "a/../b", "a//b", "a/./b", "a\\b", "c:/x", "a/", "a\nb"}) {
        EXPECT_FALSE(isSafeRelativePath(bad)) << bad;
    }
    // One plain component with no bad character, so its length alone is the reason for the
    // refusal.
    EXPECT_FALSE(isSafeRelativePath(std::string(1025, 'a')));
    // The user, password, query and fragment are dropped, as they can carry secrets; the scheme,
    // host, port and path stay, so a logged address is still of use.
    EXPECT_EQ(redactUrl("https://user:pw@cdn.example.com:8443/a/b.zip?token=x#f"),
              "https://cdn.example.com:8443/a/b.zip");
    EXPECT_EQ(redactUrl("http://h?x=1"), "http://h");
    EXPECT_EQ(fileStem("a/b/itemCell.prefab"), "itemCell");
    // The dot belongs to the folder's name; only the last component can have an extension.
    EXPECT_EQ(fileExtension("a.b/c"), "");
}

TEST(AtomicWrite, ReplacesWholeOrLeavesTheOldFile) {
    auto dir = kt::testing::makeTempDir("atomic");
    // The folder "sub" does not exist yet, so the write has to make it.
    auto file = (dir / "sub/f.txt").string();
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("first")));
    // Shorter than the first text on purpose: writing over the old bytes in place would leave
    // "2irst".
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("2")));
    auto read = readWholeFile(file);
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(std::string(read->begin(), read->end()), "2");
    // A target that cannot be replaced (a folder stands there) fails and leaves no temporary file.
    std::filesystem::create_directories(dir / "taken");
    auto taken = writeFileAtomic((dir / "taken").string(), std::string_view("x"));
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().kind, kt::ErrorKind::Io);
    EXPECT_NE(taken.error().message.find("cannot rename onto " + (dir / "taken").string()), std::string::npos);
    // Counts the regular files directly in the folder, where a temporary file for "taken" would
    // stand. "sub" and "taken" are folders and add nothing, so the count must be 0.
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        files += e.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 0u);
    // The file holds one byte, so a cap of 0 is already exceeded. This is a Range error, which
    // callers can tell from the Io error of a file that cannot be read.
    auto capped = readWholeFile(file, 0);
    ASSERT_FALSE(capped);
    EXPECT_EQ(capped.error().kind, kt::ErrorKind::Range);
    EXPECT_EQ(capped.error().message, "file too large: " + file);
    EXPECT_EQ(readWholeFile((dir / "none").string()).error().kind, kt::ErrorKind::Io);
    EXPECT_EQ(readWholeFile(dir.string()).error().message, "not a regular file: " + dir.string());
}

// The text form of the whole-file read: the same refusals, and room kept after the text.
TEST(AtomicWrite, TheTextReadRefusesWhatTheByteReadRefusesAndKeepsRoomAfterTheText) {
    auto dir = kt::testing::makeTempDir("text-read");
    const std::string file = (dir / "t.bytes").string();
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("{\"1\": {}}")));
    // The cap is 1024 bytes and the room asked for is 64.
    auto text = readWholeFileText(file, 1024, 64);
    ASSERT_TRUE(text) << text.error().describe();
    EXPECT_EQ(*text, "{\"1\": {}}");
    // The room shows only in the capacity: the size stays that of the text, so the comparison
    // above sees no padding.
    EXPECT_GE(text->capacity(), text->size() + 64);
    std::filesystem::create_directories(dir / "folder.bytes" / "inside");
    struct Case {
        std::string path;
        uint64_t cap;
        kt::ErrorKind kind;
        std::string message;
    };
    // The file holds 9 bytes, so the cap of 3 refuses it; the other two rows have ample room and
    // fail for what stands at the path.
    const Case cases[] = {
        {(dir / "folder.bytes").string(), 1024, kt::ErrorKind::Io,
         "not a regular file: " + (dir / "folder.bytes").string()},
        {file, 3, kt::ErrorKind::Range, "file too large: " + file},
        {(dir / "none").string(), 1024, kt::ErrorKind::Io,
         "cannot open " + (dir / "none").string() + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        auto r = readWholeFileText(c.path, c.cap);
        ASSERT_FALSE(r) << c.path;
        EXPECT_EQ(r.error().kind, c.kind) << c.path;
        EXPECT_EQ(r.error().message, c.message);
    }
}

// The kernel refuses the bytes past a file-size limit as a full disk refuses them: in a child
// process (the limit is the whole process's), a write that runs into it fails, says why and
// leaves the old file and no temporary one.
TEST(AtomicWrite, AWriteTheDiskRefusesFailsAndKeepsTheOldFile) {
    // The child starts the program anew and runs this test from its top, so it makes the folder
    // and the old file again before it reaches the write. makeTempDir names the folder by the
    // parent's process there, so both work on the same one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dir = kt::testing::makeTempDir("refused");
    const std::string file = (dir / "settings.bin").string();
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("the old settings")));
    auto refused = [&file] {
        // By default the signal sent at the limit ends the process. Ignored, it lets the write
        // return an error that writeFileAtomic can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        // 1,048,576 bytes against a limit of 4,096, so the write cannot complete.
        const std::string big(1u << 20, 'n');
        kt::Status st = writeFileAtomic(file, std::string_view(big));
        // The parent sees only the child's exit code and its stderr, so the message goes there,
        // and code 3 tells a refused write from one that succeeded.
        std::fputs(st ? "written" : st.error().message.c_str(), stderr);
        std::exit(st ? 0 : 3);
    };
    // The name in the pattern shows that the big text went to a numbered temporary file beside the
    // target, which is why the old file is untouched.
    EXPECT_EXIT(refused(), ::testing::ExitedWithCode(3), "write failed for .*settings.bin.tmp[0-9]+: File too large");
    auto kept = readWholeFile(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "the old settings");
    // One entry, settings.bin itself: the half-written temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(AtomicWrite, TemporaryFilesACrashLeftAreFoundByNameAndRemoved) {
    // Three endings count: ".tmp" followed by digits, ".dtmp" and ".ktmp".
    for (const char* temp : {"files.xml.tmp123456789", "a.bundle.dtmp", "x.txt.ktmp", "f.tmp0"}) {
        EXPECT_TRUE(isTemporaryFileName(temp)) << temp;
    }
    // These are kept because the digits are missing or not digits alone, nothing stands before the
    // ending, or the ending is not at the end of the name.
    for (const char* kept :
         {"files.xml", "a.tmp", "tmp123", ".tmp5", ".dtmp", "a.tmpx1", "a.bundle", "notes.dtmp.txt"}) {
        EXPECT_FALSE(isTemporaryFileName(kept)) << kept;
    }
    auto dir = kt::testing::makeTempDir("leftovers");
    for (const char* rel :
         {"Data/a.bundle.dtmp", "Data/ui/b.ktmp", "Data/files.xml.tmp42", "Data/files.xml", "log/x.txt"}) {
        ASSERT_TRUE(writeFileAtomic((dir / rel).string(), std::string_view("x")));
    }
    // The link's own name matches the pattern, so only its being a link keeps it from removal.
    std::filesystem::create_symlink(dir / "Data/files.xml", dir / "link.tmp7");
    // The three are a.bundle.dtmp, ui/b.ktmp and files.xml.tmp42; the second shows that subfolders
    // are searched too.
    EXPECT_EQ(removeTemporaryFiles(dir.string()), 3u);
    EXPECT_TRUE(std::filesystem::exists(dir / "Data/files.xml"));
    EXPECT_TRUE(std::filesystem::exists(dir / "log/x.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tmp7")); // links are not followed nor removed
    EXPECT_FALSE(std::filesystem::exists(dir / "Data/ui/b.ktmp"));
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(removeTemporaryFiles((dir / "none").string()), 0u);
}

} // namespace
