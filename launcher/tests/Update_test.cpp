// The update path end to end against the loopback content server: the launcher's version check
// with the first-run preparation, the bundle download and the patch run, each scenario with the
// states it passes, the files it leaves in the save and bundle folders and what the server saw.
#include "LauncherTestSupport.h"

#include "core/assets/ResourceManager.h"

#include "core/assets/AssetManager.h"
#include "core/road/RoadReport.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "launcher/GameLauncher.h"
#include "launcher/GameStart.h"
#include "launcher/update/BundleDownloader.h"
#include "launcher/update/VersionManager.h"
#include "launcher/update/VersionUpdateWnd.h"
#include "tools/peer/ContentPacker.h"
#include "tools/peer/ContentServer.h"
#include "tools/peer/UpdateContent.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace kt {
namespace {

namespace fs = std::filesystem;

// Bytes that do not compress, so an archive is about as large as its file.
std::string noise(size_t n, uint32_t seed) {
    std::string out(n, '\0');
    for (char& c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}
using S = VersionUpState;
using peer::UpdateContent;
using peer::UpdateFile;

class UpdateTest : public testing::LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        engine::WebRequests::setTransport(nullptr); // the real transport, against the server below
        cdn = (tempDir() / "cdn").string();
        server = std::make_unique<peer::ContentServer>(cdn);
        ASSERT_TRUE(server->start());
        content.packaged = {{"base.bundle", "packaged base", false}};
        content.files = {{"base.bundle", "packaged base", false},
                         {"ui/main.bundle", noise(300000, 1), true},
                         {"maps/city.bundle", "city map v2", false}};
        // The bundle carries an older city map, which the patch run then replaces.
        content.bundle = {content.files[1], {"maps/city.bundle", "city map v1", false}};
    }
    void TearDown() override {
        VersionManager::targetDescriptor = m_descriptor;
        server.reset();
        FileUtils::setStatFs(nullptr);
        LauncherTest::TearDown();
    }

    void prepare(const std::string& switches) {
        configure("CONFIG_OF_DEFAULT_CDN_URL = " + server->baseUrl() + ";\nCONFIG_OF_FULL_RESOURCE = 0;\n" + switches);
        ASSERT_TRUE(content.writePackage(engine::Application::streamingAssetsPath()));
        ASSERT_TRUE(content.writeServer(cdn));
    }
    // Frames with the real network in between, until `done` or 15 s of real time.
    bool pump(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            frame(50);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static VersionManager& vm() { return VersionManager::Instance(); }
    // Asked only once the check runs: the manager reads its switches when it is made.
    bool ended() const {
        if (!VersionManager::hasInstance()) {
            return false;
        }
        S s = VersionManager::Instance().state();
        return state() == LauncherState::EGameRunning || s == S::FAILED_ON_SAVE || s == S::FAILED_ON_UNZIP ||
               s == S::DOWN_BUNDLE_RETRY || s == S::RESTART_VERSIONUP_COMPLETE;
    }
    // The states of the check, without repeats.
    static std::vector<S> trail() {
        std::vector<S> out;
        for (S s : VersionManager::Instance().stateTrail()) {
            if (out.empty() || out.back() != s) {
                out.push_back(s);
            }
        }
        return out;
    }
    static std::string save(const std::string& rel) { return FileUtils::getSaveFilePath() + rel; }
    static std::string bundleDir(const std::string& rel) { return FileUtils::getBundleFilePath() + rel; }
    static std::string read(const std::string& path) {
        auto b = engine::readWholeFile(path);
        return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
    }
    std::string target(const std::string& rel) const { return "/" + content.smallVersion + "/" + rel; }
    std::vector<std::string> served() const { return server->requests(); }
    // Every file of the target is in the save folder with its bytes.
    void expectInstalled() const {
        for (const UpdateFile& f : content.files) {
            if (f.path != "base.bundle") {
                EXPECT_TRUE(read(save(f.path)) == f.bytes) << f.path;
            }
        }
        EXPECT_EQ(read(save("files.xml")), UpdateContent::manifest(content.files, content.smallVersion));
        EXPECT_FALSE(fs::exists(save("update.tmp")));
    }
    // Skipping the bundle: the priority files are in with their bytes, the others wait for use.
    void expectPriorityInstalled() const {
        for (const UpdateFile& f : content.files) {
            if (f.path == "base.bundle") {
                continue;
            }
            if (f.priority) {
                EXPECT_TRUE(read(save(f.path)) == f.bytes) << f.path;
            } else {
                EXPECT_FALSE(fs::exists(save(f.path))) << f.path;
            }
        }
        EXPECT_EQ(read(save("files.xml")), UpdateContent::manifest(content.files, content.smallVersion));
        EXPECT_FALSE(fs::exists(save("update.tmp")));
    }

    // The process ends and the application starts again on the same folders.
    void restart() {
        engine().reset();
        resetAll();
        engine::WebRequests::setTransport(nullptr);
        server->clearRequests();
        boot();
    }
    // A first run that fetches every file of the target (the installed manifest is the packaged
    // one) and leaves the game running.
    void installEverything() {
        prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\nCONFIG_OF_FULL_RESOURCE = 1;\n");
        boot();
        ASSERT_TRUE(pump([&] { return ended(); }));
        ASSERT_EQ(state(), LauncherState::EGameRunning);
        ASSERT_EQ(served(), (std::vector<std::string>{target("ui/main.bundle"), target("maps/city.bundle")}));
        expectInstalled();
    }

    std::string cdn;
    std::string m_descriptor = VersionManager::targetDescriptor;
    std::unique_ptr<peer::ContentServer> server;
    UpdateContent content;
};

TEST_F(UpdateTest, FirstRunWithTheBundleUnpacksItThenPatchesWhatChanged) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 0;\n");
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_EQ(trail(), (std::vector<S>{S::DOWN_VER_FILE_FINSIH, S::DOWN_FILES_XML, S::DOWN_FILES_XML_FINISH,
                                       S::DOWN_BUNDLE_UPDATING, S::DOWN_BUNDLE_FINISH, S::UNZIP_BUNDLE_FINISH,
                                       S::UPDATING, S::FINISN}));
    EXPECT_EQ(served(),
              (std::vector<std::string>{target(content.smallVersion + "_bundle.zip"), target("maps/city.bundle")}));
    expectInstalled();
    EXPECT_EQ(read(bundleDir("bundle_version.txt")), content.smallVersion);
    EXPECT_EQ(read(bundleDir("internal_bundle_version.txt")), content.packagedVersion);
    EXPECT_FALSE(fs::exists(bundleDir(content.smallVersion + "_bundle.zip")));
    EXPECT_FALSE(fs::exists(bundleDir(content.smallVersion + "_bundle.zip.dltemp")));
    // The hand-over: the game start read the installed manifest.
    ASSERT_TRUE(pump([] { return GameStart::Instance() && GameStart::Instance()->startCount() == 1; }));
    EXPECT_EQ(GameStart::smallversion, content.smallVersion);
    EXPECT_EQ(ResourceManager::Instance()->getFileVersion("maps/city.bundle"), UpdateContent::md5Hex("city map v2"));
}

TEST_F(UpdateTest, SkippingTheBundleFetchesOnlyMissingPriorityFilesAndAnUpToDateStartFetchesNothing) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(trail(), (std::vector<S>{S::DOWN_VER_FILE_FINSIH, S::DOWN_FILES_XML, S::DOWN_FILES_XML_FINISH,
                                       S::UNZIP_BUNDLE_FINISH, S::UPDATING, S::FINISN}));
    // The city map is fetched on demand later; the priority interface bundle now.
    EXPECT_EQ(served(), (std::vector<std::string>{target("ui/main.bundle")}));
    EXPECT_TRUE(read(save("ui/main.bundle")) == content.files[1].bytes);
    EXPECT_FALSE(fs::exists(save("maps/city.bundle")));
    EXPECT_EQ(read(save("files.xml")), UpdateContent::manifest(content.files, content.smallVersion));

    // The next start finds everything current.
    engine().reset();
    resetAll();
    engine::WebRequests::setTransport(nullptr);
    server->clearRequests();
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(trail(),
              (std::vector<S>{S::DOWN_VER_FILE_FINSIH, S::DOWN_FILES_XML, S::DOWN_FILES_XML_FINISH, S::FINISN}));
    EXPECT_TRUE(served().empty());
}

// Without a priority file the first run fetches nothing, and still leaves the record of what it
// installed, so that no later start takes the files that wait for their first use as lost.
TEST_F(UpdateTest, FilesThatWaitForTheirFirstUseAreNotTakenAsLost) {
    content.files[1].priority = false;
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_TRUE(served().empty());
    EXPECT_TRUE(fs::exists(save("installed_files.txt")));
    for (int start = 0; start < 2; ++start) {
        restart();
        ASSERT_TRUE(pump([&] { return ended(); }));
        EXPECT_EQ(state(), LauncherState::EGameRunning);
        EXPECT_TRUE(served().empty()) << "start " << start;
    }
}

TEST_F(UpdateTest, APatchRunStoppedAfterOneFileFetchesOnlyTheRestNextTime) {
    content.files.push_back({"maps/field.bundle", "field map", false});
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 0;\nCONFIG_OF_FULL_RESOURCE = 1;\n");
    // The second file never comes in this run.
    peer::ContentServer::Faults stall;
    stall.delayMs = 60000;
    server->setFaultsFor(target("maps/city.bundle"), stall);
    boot();
    ASSERT_TRUE(pump([&] { return vm().finishedCount() == 1 && served().size() == 2; }));
    EXPECT_EQ(vm().state(), S::UPDATING);
    EXPECT_EQ(read(save("update.tmp")), "ui/main.bundle|" + UpdateContent::md5Hex(content.files[1].bytes) + "\n");
    EXPECT_EQ(read(save("files.xml")), UpdateContent::manifest(content.packaged, content.packagedVersion));

    // The process ends here; the next start resumes from the journal.
    server->clearFaults();
    engine().reset();
    resetAll();
    engine::WebRequests::setTransport(nullptr);
    server->clearRequests();
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_EQ(served(), (std::vector<std::string>{target("maps/city.bundle"), target("maps/field.bundle")}));
    expectInstalled();
}

// Each start checks the installed files against the manifest: what is missing or differs comes
// again, whatever the file's priority, and a file that only looks changed is hashed, not fetched.
TEST_F(UpdateTest, AnInstalledFileThatIsLostOrChangedIsFetchedAgainAtTheNextStart) {
    installEverything();
    const std::string map = save("maps/city.bundle");
    const std::string ui = save("ui/main.bundle");
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"a file that is not a priority one deleted", [&] { fs::remove(map); }, {"maps/city.bundle"}},
        {"deleted with the installed manifest",
         [&] {
             fs::remove(map);
             fs::remove(save("files.xml"));
         },
         {"maps/city.bundle"}},
        {"cut short", [&] { ASSERT_TRUE(engine::writeFileAtomic(ui, std::string_view("short"))); }, {"ui/main.bundle"}},
        {"the same size, other bytes",
         [&] { ASSERT_TRUE(engine::writeFileAtomic(ui, std::string_view(noise(300000, 9)))); },
         {"ui/main.bundle"}},
        {"written again with its own bytes",
         [&] { ASSERT_TRUE(engine::writeFileAtomic(ui, std::string_view(content.files[1].bytes))); },
         {}},
        {"the record of installed files lost", [&] { fs::remove(save("installed_files.txt")); }, {}},
        {"deleted with the record of installed files",
         [&] {
             fs::remove(map);
             fs::remove(save("installed_files.txt"));
         },
         {"maps/city.bundle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        restart();
        ASSERT_TRUE(pump([&] { return ended(); }));
        EXPECT_EQ(state(), LauncherState::EGameRunning);
        std::vector<std::string> want;
        for (const std::string& rel : c.fetched) {
            want.push_back(target(rel));
        }
        EXPECT_EQ(served(), want);
        expectInstalled();
    }
}

// A damaged version file, copy of the packaged manifest or installed-file record is logged and
// taken as missing: the start goes on the safe way and writes it again.
TEST_F(UpdateTest, DamagedVersionFilesAreLoggedAndWrittenAgain) {
    installEverything();
    const std::string packaged = UpdateContent::manifest(content.packaged, content.packagedVersion);
    struct Case {
        std::string file;
        std::string garbage;
        bool withoutInstalledManifest; // what makes the first-run preparation read the copies
        std::string logged;
        std::function<bool(const std::string& text)> mended;
    };
    const Case cases[] = {
        {save("internal_files.xml"), "<fs v=\"1596000000\"><d u=", true, "internal_files.xml does not parse",
         [&](const std::string& t) { return t == packaged; }},
        {bundleDir("internal_bundle_version.txt"), "\x01\x7f\xfe", true,
         "internal_bundle_version.txt does not hold the version of internal_files.xml",
         [&](const std::string& t) { return t == content.packagedVersion; }},
        {bundleDir("bundle_version.txt"), "\xff\xfe\x00\x01", false, "bundle_version.txt holds no version",
         [&](const std::string& t) { return t == content.smallVersion; }},
        {save("installed_files.txt"), "ui/main.bundle\tmany\t\x01\n../x\t1\t2\tt\n", false,
         "installed_files.txt has 2 unreadable line(s)",
         [](const std::string& t) {
             return t.find("many") == std::string::npos && t.find("../x") == std::string::npos;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(engine::writeFileAtomic(c.file, std::string_view(c.garbage)));
        if (c.withoutInstalledManifest) {
            fs::remove(save("files.xml"));
        }
        restart();
        ASSERT_TRUE(pump([&] { return ended(); }));
        EXPECT_EQ(state(), LauncherState::EGameRunning);
        EXPECT_NE(logText().find("[ERROR]: version check: " + c.logged), std::string::npos) << logText();
        EXPECT_TRUE(c.mended(read(c.file))) << read(c.file);
        expectInstalled();
    }
}

TEST_F(UpdateTest, AnInterruptedBundleDownloadResumesWithARange) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 0;\n");
    peer::ContentServer::Faults cut;
    cut.cutAfterBytes = 100000;
    cut.times = 1;
    server->setFaultsFor(target(content.smallVersion + "_bundle.zip"), cut);
    boot();
    ASSERT_TRUE(pump([&] { return launcher() && launcher()->isAlertShow(); }));
    EXPECT_EQ(BundleDownloader::state(), BundleDownLoadState::EIdle);
    EXPECT_EQ(fs::file_size(bundleDir(content.smallVersion + "_bundle.zip.dltemp")), 100000u);
    EXPECT_EQ(RoadReport::state().stop.value_or(""), "at the update: the resource bundle could not be downloaded");
    launcher()->onClickOk(); // retry
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    auto log = server->requestLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].range, "");
    EXPECT_EQ(log[1].path, target(content.smallVersion + "_bundle.zip"));
    EXPECT_EQ(log[1].range, "bytes=100000-");
    expectInstalled();
}

TEST_F(UpdateTest, ARangeTheServerIgnoresStartsTheFileOver) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 0;\n");
    // A partial file from an earlier run, and a server that answers 200 with the whole file.
    const std::string part = bundleDir(content.smallVersion + "_bundle.zip.dltemp");
    ASSERT_TRUE(engine::writeFileAtomic(part, std::string_view("stale bytes of another archive")));
    peer::ContentServer::Faults ignore;
    ignore.ignoreRange = true;
    server->setFaults(ignore);
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_EQ(server->requestLog()[0].range, "bytes=30-");
    expectInstalled();
}

TEST_F(UpdateTest, ACorruptPatchArchiveIsRefusedRetriedAndLeavesTheInstalledContentAlone) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    const std::string before = UpdateContent::manifest(content.packaged, content.packagedVersion);
    // The interface bundle's archive comes back with other bytes of the same size.
    auto zipped = UpdateContent::zip({{"ui/main.bundle", noise(300000, 2)}});
    ASSERT_TRUE(zipped);
    peer::ContentServer::Faults corrupt;
    corrupt.body = std::make_shared<const std::string>(*zipped);
    server->setFaultsFor(target("ui/main.bundle"), corrupt);
    boot();
    ASSERT_TRUE(pump([&] { return (GameLauncher::Instance() && GameLauncher::Instance()->isAlertShow()) || ended(); }));
    EXPECT_EQ(vm().state(), S::UPDATING); // held for the player's answer
    EXPECT_EQ(served().size(), size_t(VersionManager::MAX_ATTEMPTS));
    EXPECT_FALSE(fs::exists(save("ui/main.bundle")));
    EXPECT_FALSE(fs::exists(save("ui/main.bundle.zip")));
    EXPECT_FALSE(fs::exists(save("ui/main.bundle.ktmp")));
    // The installed manifest is still the one before the run, so the next start tries again.
    EXPECT_NE(read(save("files.xml")), UpdateContent::manifest(content.files, content.smallVersion));
    (void)before;
}

TEST_F(UpdateTest, TheBytesOfAFileCountWhileItDownloads) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    peer::ContentServer::Faults slow;
    slow.chunkDelayMs = 15; // about a second for the 300 kB archive
    server->setFaultsFor(target("ui/main.bundle"), slow);
    const uint64_t zipSize = fs::file_size(cdn + target("ui/main.bundle"));
    boot();
    std::vector<uint64_t> seen;
    ASSERT_TRUE(pump([&] {
        if (VersionManager::hasInstance() && vm().state() == S::UPDATING) {
            seen.push_back(vm().getSize()); // only what the window reads, never the share
        }
        return ended();
    }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](uint64_t n) { return n > 0 && n < zipSize; }))
        << "the count stood still while the file came in";
    expectPriorityInstalled();
}

TEST_F(UpdateTest, ARefusedArchiveBacksOffLikeAFailedDownloadAndEndsInTheRetryDialog) {
    // A second file, fetched first and installed, whose bytes must stay counted.
    content.files.insert(content.files.begin() + 1, UpdateFile{"ui/icons.bundle", noise(200000, 5), true});
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    const uint64_t iconsSize = fs::file_size(cdn + target("ui/icons.bundle"));
    // Bytes of the right size that are no archive at all.
    peer::ContentServer::Faults corrupt;
    corrupt.body = std::make_shared<const std::string>(fs::file_size(cdn + target("ui/main.bundle")), 'x');
    server->setFaultsFor(target("ui/main.bundle"), corrupt);
    boot();
    std::vector<double> fetchedAt;
    auto fetchesOfMain = [&] {
        auto all = served();
        return static_cast<size_t>(std::count(all.begin(), all.end(), target("ui/main.bundle")));
    };
    auto alertShown = [] { return GameLauncher::Instance() && GameLauncher::Instance()->isAlertShow(); };
    ASSERT_TRUE(pump([&] {
        if (fetchesOfMain() > fetchedAt.size()) {
            fetchedAt.push_back(engine::Time::realtimeSinceStartup());
        }
        return alertShown() || ended();
    }));
    EXPECT_NE(vm().state(), S::FAILED_ON_UNZIP);
    ASSERT_EQ(fetchedAt.size(), size_t(VersionManager::MAX_ATTEMPTS));
    for (size_t i = 1; i < fetchedAt.size(); ++i) {
        const double pause = VersionManager::FIRST_BACKOFF_SECONDS * std::pow(2.0, double(i - 1));
        EXPECT_GE(fetchedAt[i] - fetchedAt[i - 1], pause - 0.05) << "before fetch " << i + 1;
    }
    const std::string configured = ConfigFileParser::Instance().getValue("MESSAGE", "VERSION_MSG_FAILD_TIPS");
    EXPECT_EQ(loadScreen("Alert/Label")->findComponent<engine::ui::UILabel>()->text(),
              configured.empty() ? "VERSION_MSG_FAILD_TIPS" : configured);
    // The installed file is counted once; the refused one not at all.
    EXPECT_TRUE(fs::exists(save("ui/icons.bundle")));
    EXPECT_EQ(vm().getSize(), iconsSize);

    // The player asks again once the server is mended: the run goes on and ends in the game.
    server->clearFaults();
    loadScreen("Alert/okBtn")->findComponent<engine::ui::UIButton>()->OnClick();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_EQ(fetchesOfMain(), size_t(VersionManager::MAX_ATTEMPTS) + 1);
    expectPriorityInstalled();
}

// Under the retry question nothing is downloading: the window leaves the loading text and the log
// as they were instead of rewriting the progress every 2 s.
TEST_F(UpdateTest, TheRetryQuestionHoldsTheProgressText) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    peer::ContentServer::Faults gone;
    gone.status = 404;
    server->setFaultsFor(target("ui/main.bundle"), gone);
    boot();
    ASSERT_TRUE(pump([&] { return launcher() && launcher()->isAlertShow(); }));
    auto progressLines = [] {
        size_t n = 0;
        std::istringstream in(logText());
        for (std::string line; std::getline(in, line);) {
            n += line.find("]: update: ") != std::string::npos && line.ends_with(" MB");
        }
        return n;
    };
    auto* label = loadScreen("par/parBg/LoadingTextLable")->findComponent<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    label->setText("held");
    const size_t before = progressLines();
    frames(200, 50); // 10 s under the question
    EXPECT_TRUE(launcher()->isAlertShow());
    EXPECT_EQ(label->text(), "held");
    EXPECT_EQ(progressLines(), before);
}

TEST_F(UpdateTest, TooLittleSpaceStopsBeforeAnyDownload) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 0;\n");
    FileUtils::setStatFs([](const std::string&) { return std::pair<int32_t, int32_t>{4096, 2}; }); // 8 KiB free
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(vm().state(), S::FAILED_ON_SAVE);
    EXPECT_TRUE(served().empty());
    EXPECT_FALSE(fs::exists(bundleDir("bundle_version.txt")));
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// After the hand-over the resource index knows the content server: a bundle the package lacks is
// fetched from it on first use, checked against the installed manifest.
TEST_F(UpdateTest, AfterTheHandOverABundleIsFetchedOnDemand) {
    const fs::path src = tempDir() / "src";
    ASSERT_TRUE(engine::writeFileAtomic((src / "Prefabs/UI/Test/Card.prefab").string(),
                                        std::string_view(R"({"name": "Card", "children": []})")));
    const fs::path packed = tempDir() / "packed";
    ASSERT_TRUE(peer::ContentPacker::pack(src.string(), packed.string(), content.smallVersion));
    server->setFolder((packed / "cdn").string());
    configure("CONFIG_OF_DEFAULT_CDN_URL = " + server->baseUrl() + ";\nCONFIG_OF_FULL_RESOURCE = 0;\n" +
              "CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    // The package lists the bundle but does not carry it.
    const std::string pkg = engine::Application::streamingAssetsPath();
    fs::copy_file(packed / "streaming/bundle.xml", pkg + "/bundle.xml", fs::copy_options::overwrite_existing);
    fs::copy_file(packed / "streaming/files.xml", pkg + "/files_full.xml", fs::copy_options::overwrite_existing);
    packageFile("files.xml", "<fs v=\"1596000000\"/>");
    boot();
    ASSERT_TRUE(pump([] { return GameStart::Instance() && GameStart::Instance()->startCount() == 1; }));
    EXPECT_TRUE(served().empty());

    AssetObject got;
    bool done = false;
    AssetManager::Instance()->getResource(
        "Prefabs/UI/Test/Card.prefab",
        [&](const AssetObject& o) {
            got = o;
            done = true;
        },
        nullptr, false);
    ASSERT_TRUE(pump([&] { return done; }));
    auto* card = dynamic_cast<engine::GameObject*>(got.get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "Card");
    EXPECT_EQ(served(), (std::vector<std::string>{target("prefabs_ui_test.bundle")}));
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// A restart runs the check again under the launcher's in-game update state, then starts anew.
TEST_F(UpdateTest, ARestartRunsTheInGameUpdateBeforeTheNewStart) {
    prepare("CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\n");
    boot();
    ASSERT_TRUE(pump([] { return GameStart::Instance() && GameStart::Instance()->startCount() == 1; }));
    // A newer target appeared meanwhile: the restart fetches it.
    content.files[2].bytes = "city map v3";
    content.smallVersion = "1596183399";
    VersionManager::targetDescriptor = "big_version=2.0.0.1;small_version=1596183399;download_url=X;";
    ASSERT_TRUE(content.writePackage(engine::Application::streamingAssetsPath()));
    ASSERT_TRUE(content.writeServer(cdn));
    server->clearRequests();
    bool sawInternal = false;
    GameStart::Instance()->restartGame(false);
    ASSERT_TRUE(pump([&] {
        sawInternal = sawInternal || (launcher() && launcher()->isVersionUpInternal());
        return GameStart::Instance()->startCount() == 2;
    }));
    EXPECT_TRUE(sawInternal);
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_EQ(GameStart::smallversion, "1596183399");
    EXPECT_EQ(served(), (std::vector<std::string>{target("maps/city.bundle")}));
    EXPECT_EQ(read(save("maps/city.bundle")), "city map v3");
}

} // namespace
} // namespace kt

namespace kt {
namespace {

class VersionWindowTest : public testing::LauncherTest {
protected:
    void start(const std::string& bigVersion) {
        configure("CONFIG_OF_RETRY_DOWNLOAD_VERSION_FILE_SECOND = 5;\n");
        packageFile("config_extend_en.ini", "[MESSAGE]\nVERSIONUP_MSG_DOWN_VER_FILE_ERROR = Retry in {0} s;\n"
                                            "VERSION_MSG_GAME_SERVER_UPDATING = Server updating;\n");
        if (bigVersion.empty()) {
            std::filesystem::remove(engine::Application::streamingAssetsPath() + "/version.txt");
        } else {
            packageFile("version.txt", bigVersion);
        }
        boot();
        ASSERT_TRUE(runUntil([] {
            return VersionManager::hasInstance() && VersionManager::Instance().state() != VersionUpState::WAIT;
        }));
    }
    static VersionUpState vmState() { return VersionManager::Instance().state(); }
    std::string loadText() const {
        engine::GameObject* go = loadScreen("par/parBg/LoadingTextLable");
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
};

TEST_F(VersionWindowTest, ANewerApplicationIsSentToTheStoreAndNoManifestIsTouched) {
    start("2.0.0.0");
    ASSERT_TRUE(runUntil([] { return vmState() == VersionUpState::ENTER_GAME_STONE_UPDATE_GAME; }));
    frame();
    EXPECT_TRUE(launcher()->isAlertShow());
    EXPECT_FALSE(std::filesystem::exists(FileUtils::getSaveFilePath() + "files.xml"));
    EXPECT_EQ(state(), LauncherState::EVersionUpdate);
}

// The forced update's store dialog, its "Update" answered by a player's tap, with the package's
// market-link service down: the store page of the new package opens without the service's word,
// and a page that cannot open brings the dialog back, over the text that the new version is in the
// store, instead of leaving the player with nothing.
class StoreDialogTest : public VersionWindowTest {
protected:
    void TearDown() override {
        VersionManager::targetDescriptor = m_descriptor;
        VersionWindowTest::TearDown();
    }
    void reachStoreDialog(const std::string& packageUrl) {
        VersionManager::targetDescriptor =
            "big_version=2.0.0.1;small_version=1596183335;download_url=" + packageUrl + ";";
        configure("CONFIG_OF_MARKET_URL = https://m.test/link?g=1;\n");
        packageFile("config_extend_en.ini", "[MESSAGE]\nVERSION_MSG_ENTER_GAME_STORE_UPDATE_GAME = In the store;\n"
                                            "VERSION_MSG_UPDATE_GAME_DIALOG_MESSAGE = Update now?;\n");
        packageFile("version.txt", "2.0.0.0");
        web->fail("https://m.test/*", "connection refused");
        boot();
        ASSERT_TRUE(runUntil([] {
            return VersionManager::hasInstance() &&
                   VersionManager::Instance().state() == VersionUpState::ENTER_GAME_STONE_UPDATE_GAME;
        }));
        frame();
        ASSERT_TRUE(launcher()->isAlertShow());
    }
    // The player's tap on the dialog's "Update", through the interface camera's hit test.
    void tapUpdate() {
        engine::GameObject* update = loadScreen("Alert/cancelBtn");
        ASSERT_TRUE(update);
        engine::ui::PlayerTap finger(1);
        ASSERT_TRUE(finger.begin(update)) << finger.missed();
        frame();
        finger.end();
        frame();
    }
    std::string alertShown() {
        engine::GameObject* go = loadScreen("Alert/Label");
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label && launcher()->isAlertShow() ? label->text() : "<no alert>";
    }

private:
    std::string m_descriptor = VersionManager::targetDescriptor;
};

TEST_F(StoreDialogTest, WithTheMarketServiceDownTheStorePageOpensWithoutIt) {
    reachStoreDialog("market://details?id=com.ketravo.game");
    tapUpdate();
    EXPECT_FALSE(launcher()->isAlertShow());
    frames(300, 100); // the service's tries and their pauses
    const std::vector<std::string> asked = requested();
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const std::string& u) { return u.starts_with("https://m.test/"); }),
              UtilsGame::marketRetry.attempts);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "market://details?id=com.ketravo.game");
    EXPECT_FALSE(launcher()->isAlertShow());
}

TEST_F(StoreDialogTest, AStorePageThatCannotOpenAsksThePlayerAgain) {
    reachStoreDialog("javascript:alert(1)");
    tapUpdate();
    frames(300, 100);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "");
    EXPECT_EQ(alertShown(), "Update now?") << "the dialog comes back";
    EXPECT_EQ(loadText(), "In the store");
    EXPECT_NE(logText().find("the store page of the new package did not open"), std::string::npos);
    // The player may try again.
    tapUpdate();
    frames(300, 100);
    EXPECT_EQ(alertShown(), "Update now?");
}

TEST_F(VersionWindowTest, AnOlderApplicationWaitsAndStartsTheCheckOverEveryMinute) {
    start("2.0.0.2");
    ASSERT_TRUE(runUntil([] { return vmState() == VersionUpState::GAME_SERVER_UPDATING; }));
    auto checks = [] {
        size_t n = 0;
        const std::string log = logText();
        for (size_t at = log.find("version check: DOWN_VER_FILE_FINSIH"); at != std::string::npos;
             at = log.find("version check: DOWN_VER_FILE_FINSIH", at + 1)) {
            ++n;
        }
        return n;
    };
    frames(580, 100); // 58 s of waiting
    EXPECT_EQ(checks(), 1u);
    frames(40, 100); // past 60 s: the check runs again and comes back to the same wait
    EXPECT_EQ(checks(), 2u);
    EXPECT_EQ(vmState(), VersionUpState::GAME_SERVER_UPDATING);
}

TEST_F(VersionWindowTest, AMissingPackageVersionRetriesAfterTheConfiguredDelay) {
    start("");
    ASSERT_TRUE(runUntil([] { return vmState() == VersionUpState::DOWN_VER_FILE_RETRY; }));
    EXPECT_EQ(loadText(), "Retry in 5 s");
    packageFile("version.txt", "2.0.0.1");
    frames(20, 100); // the wall clock has not moved: no retry yet
    EXPECT_EQ(vmState(), VersionUpState::DOWN_VER_FILE_RETRY);
    engine::Time::setWallClock(engine::Time::utcNowMs() + 6000, 0);
    ASSERT_TRUE(runUntil(
        [] { return VersionManager::Instance().stateTrail().size() > 0 && vmState() == VersionUpState::FINISN; }, 100));
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// The review endpoint's first host (where nothing listens) refuses the connection: the next host of the list answers
// and the start goes on to the update.
TEST_F(UpdateTest, AReviewHostThatIsDownGivesWayToTheNextOne) {
    const std::string port = std::to_string(server->port());
    configure("CONFIG_OF_DEFAULT_CDN_URL = " + server->baseUrl() + ";\nCONFIG_OF_FULL_RESOURCE = 0;\n" +
                  "CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = 1;\nCONFIG_OF_REVIEW_FLAG_URL = http://127.0.0.2:" + port +
                  "/review/flag;\n",
              "review = 127.0.0.2,127.0.0.1;\n");
    ASSERT_TRUE(content.writePackage(engine::Application::streamingAssetsPath()));
    ASSERT_TRUE(content.writeServer(cdn));
    ASSERT_TRUE(engine::writeFileAtomic(cdn + "/review/flag", std::string_view("0")));
    boot();
    ASSERT_TRUE(pump([&] { return ended(); }));
    EXPECT_EQ(state(), LauncherState::EGameRunning);
    EXPECT_FALSE(GameLauncher::isIOSReview);
    ASSERT_FALSE(served().empty());
    EXPECT_EQ(served().front(), "/review/flag");
    EXPECT_NE(logText().find("launcher: review check http://127.0.0.2:" + port + "/review/flag failed"),
              std::string::npos);
}

} // namespace
} // namespace kt
