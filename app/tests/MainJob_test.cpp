// The main job as a user runs it: the real executable in a fresh data folder, with broken content,
// folders it cannot use and a damaged settings store. Each run is judged by its exit status, what
// it says on stderr and what its log says, and nothing the user had may be lost.
// These are the slowest tests of the suite, and cannot be made faster without ceasing to test what
// the user runs: each run is the real program, which paces its frames by the wall clock, and each
// road to the city takes its few seconds of launcher states, patching and login.
#include "engine/testing/EngineFixture.h"
#include "net/NetSettings.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/WorldAnswers.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

constexpr const char* IN_CITY = "world: in the main city";
// Either screen at which the road waits for the player: a run stopped there has nothing left to do.
const std::vector<std::string> A_WAITING_SCREEN = {IN_CITY, ": login screen"};

struct JobRun {
    int status = -1;
    std::string out;
    std::string err;
    std::string log; // every log file of the data folder, in name order
};

class MainJobTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = tempDir() / "user";
        content = tempDir() / "content";
        fs::copy(kt::testing::contentDir(), content, fs::copy_options::recursive);
        // The packaged configuration names the demo peer's fixed port; each test has a peer of its
        // own on a free one, so runs can go side by side.
        // The operator's services and the login road's, as the demo peer has them.
        channels.install(peer);
        login.install(peer);
        city.with([](kt::peer::PeerCityWorld& w) { w.buildings = kt::peer::CityAnswers::starterBuildings(); });
        ASSERT_TRUE(peer.start());
        const fs::path config = content / "config.ini";
        std::string text = readFile(config);
        const std::string fixed = "http://127.0.0.1:18480";
        for (size_t at = text.find(fixed); at != std::string::npos; at = text.find(fixed, at)) {
            text.replace(at, fixed.size(), peer.baseUrl());
            at += peer.baseUrl().size();
        }
        writeFile(config, text);
    }

    void TearDown() override {
        peer.stop();
        EngineTest::TearDown();
    }

    // Runs the client; with `until`, it is sent SIGTERM as a user would once that text is in its
    // log (the --seconds given are then only the limit).
    JobRun ketravo(std::vector<std::string> args, const std::string& until = {}) {
        return ketravo(std::move(args), until.empty() ? std::vector<std::string>{} : std::vector<std::string>{until});
    }
    // The same, sent SIGTERM once any of those texts is in its log.
    JobRun ketravo(std::vector<std::string> args, const std::vector<std::string>& untilAny) {
        args.insert(args.begin(), {KT_KETRAVO_EXE, "--data-dir", data.string()});
        const fs::path out = tempDir() / "stdout.txt";
        const fs::path err = tempDir() / "stderr.txt";
        // Spawned, not forked: the peer's threads run in this process, and a forked child that
        // allocates before its exec can wait for ever on a lock one of them held at the fork.
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int spawned = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
            return {};
        }
        // Every run is given --seconds, 20 at most; one still going two minutes after its start is
        // hung, and is ended so that the test says so with what the run wrote instead of timing
        // out silently.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        int wstatus = 0;
        bool stopped = untilAny.empty();
        for (;;) {
            const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
            if (done == pid) {
                break;
            }
            if (done < 0 && errno != EINTR) {
                ADD_FAILURE() << "waitpid: " << std::strerror(errno);
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &wstatus, 0);
                ADD_FAILURE() << "the run did not end; killed. Its log:\n" << logOf() << "\nstderr:\n" << readFile(err);
                break;
            }
            if (!stopped) {
                const std::string log = logOf();
                if (std::any_of(untilAny.begin(), untilAny.end(), [&](const std::string& t) { return has(log, t); })) {
                    ::kill(pid, SIGTERM);
                    stopped = true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        JobRun r;
        r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        r.out = readFile(out);
        r.err = readFile(err);
        r.log = logOf();
        return r;
    }

    // Every log file of the data folder, in name order.
    std::string logOf() const {
        std::error_code ec;
        std::vector<fs::path> logs;
        for (const auto& e : fs::directory_iterator(data / "files" / "log", ec)) {
            // Only files: a device standing in for the day's file reads without end.
            if (e.is_regular_file(ec)) {
                logs.push_back(e.path());
            }
        }
        std::sort(logs.begin(), logs.end());
        std::string text;
        for (const auto& p : logs) {
            text += readFile(p);
        }
        return text;
    }

    fs::path store() const { return data / "shared_prefs" / "prefs.sqlite"; }

    kt::peer::GameServerPeer peer{kt::NetSettings::commandKey()};
    kt::peer::ChannelServices channels{kt::NetSettings::signSalt()};
    kt::peer::PeerWorld world;
    kt::peer::LoginServices login{world, kt::NetSettings::loginSignSalt()};
    kt::peer::WorldAnswers worldEntry{peer, &world};
    kt::peer::TechAnswers techs{peer, &world};
    kt::peer::CityAnswers city{peer, &world};
    kt::peer::CityUnlockAnswers cityUnlock{peer, &world};
    fs::path data;
    fs::path content;
};

// The layouts a content folder ships: every .prefab file outside hidden folders.
size_t prefabCount(const fs::path& root) {
    size_t n = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string().starts_with(".")) {
            if (it->is_directory()) {
                it.disable_recursion_pending();
            }
            continue;
        }
        n += it->is_regular_file() && it->path().extension() == ".prefab";
    }
    return n;
}

// Lines of `text` that start with "ketravo: " (the main job's own reports on stderr).
std::vector<std::string> reports(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("ketravo: ")) {
            out.push_back(line);
        }
    }
    return out;
}

TEST_F(MainJobTest, BrokenContentEndsTheRunWithOneLineNamingWhatIsWrong) {
    // No content folder at all.
    const std::string missing = (tempDir() / "nowhere").string();
    JobRun r = ketravo({"--content-dir", missing, "--seconds", "5"});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(reports(r.err).size(), 1u) << r.err;
    EXPECT_EQ(reports(r.err)[0],
              "ketravo: the content folder " + missing + " does not exist; give one with --content-dir DIR");
    // A run that cannot start leaves no fresh data folder and no log behind.
    EXPECT_FALSE(fs::exists(data)) << r.log;

    // A table file the load cannot have (gone, or a folder in its place): the table phase fails,
    // naming the file, and the run ends at once.
    const fs::path level = content / "GameData" / "level_proto.bytes";
    struct Fault {
        const char* what;
        void (*make)(const fs::path& file);
        std::string said;
    };
    const Fault faults[] = {
        {"removed", [](const fs::path& f) { fs::remove(f); },
         "cannot open " + level.string() + ": No such file or directory"},
        {"a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f / "inside");
         },
         "not a regular file: " + level.string()},
    };
    for (const Fault& f : faults) {
        f.make(level);
        r = ketravo({"--content-dir", content.string(), "--seconds", "20"});
        EXPECT_EQ(r.status, 1) << f.what;
        ASSERT_EQ(reports(r.err).size(), 1u) << f.what << "\n" << r.err;
        EXPECT_EQ(reports(r.err)[0], "ketravo: the configuration tables could not be loaded from " + content.string() +
                                         ": GameData/level_proto.bytes")
            << f.what;
        EXPECT_TRUE(has(r.log, "[ERROR]: the configuration tables could not be loaded from")) << r.log;
        EXPECT_TRUE(has(r.log, "table loading: " + f.said)) << f.what << "\n" << r.log;
        EXPECT_FALSE(has(r.log, "a delivery failed")) << r.log;
        EXPECT_TRUE(has(r.out, "ketravo stopped after")) << f.what << ": the run did not end at the failed phase";
        fs::remove_all(data);
    }
}

// A layout that is there but does not parse: said with its place as it loads, a blank stands in
// (the run goes on), and the end names the file with status 1, as for a table that does not parse.
TEST_F(MainJobTest, APrefabThatDoesNotParseEndsTheRunNamingTheFile) {
    const std::string prefab = "Prefabs/UI/MessageBox/ExplainTip.prefab";
    writeFile(content / prefab, "{\n  \"name\": \"ExplainTip\",\n  \"children\": [\n");
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, A_WAITING_SCREEN);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(reports(r.err), (std::vector<std::string>{"ketravo: the prefabs could not be loaded from " +
                                                        content.string() + ": " + prefab}))
        << r.err;
    EXPECT_TRUE(has(r.log, "prefab " + prefab +
                               ": does not parse: line 4, column 1: syntax error while parsing value - unexpected "
                               "end of input; expected '[', '{', or a literal"))
        << r.log;
    EXPECT_TRUE(has(r.log, "prefab " + prefab + " did not load, loading a blank")) << r.log;
    EXPECT_FALSE(has(r.log, "missing from the content, loading a blank: " + prefab)) << r.log;
    EXPECT_TRUE(has(r.log, "[ERROR]: the prefabs could not be loaded from")) << r.log;

    // The content check says the same of it.
    const JobRun check = ketravo({"--check-content", "--content-dir", content.string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(reports(check.err),
              (std::vector<std::string>{"ketravo: bad content: " + prefab +
                                        ": line 4, column 1: syntax error while parsing value - "
                                        "unexpected end of input; expected '[', '{', or a literal"}))
        << check.err;
}

// An empty configuration names no server: the update has nowhere to fetch from, and the run's
// closing line says so rather than where on the way it was.
TEST_F(MainJobTest, AnEmptyConfigurationStopsAtTheUpdateSayingItNamesNoServer) {
    writeFile(content / "config.ini", "");
    const std::string why = "the configuration names no content server (CONFIG_OF_DEFAULT_CDN_URL)";
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, "road stopped at the update");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(reports(r.err), (std::vector<std::string>{"ketravo: stopped at the update: " + why})) << r.err;
    EXPECT_TRUE(has(r.log, "[ERROR]: version check: the resource bundle 1596183335_bundle.zip must be fetched, but " +
                               std::string("the configuration names no content server")))
        << r.log;
}

// A check of the content writes nothing: no data folder, no log, no settings store; what it finds
// is on stderr.
TEST_F(MainJobTest, TheContentCheckReportsEachBadFileWithItsPlace) {
    JobRun r = ketravo({"--check-content", "--content-dir", content.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(data)) << "the check made the data folder";
    EXPECT_TRUE(reports(r.err).empty()) << r.err;
    // Every layout the content ships is checked, however many there are.
    const size_t shippedPrefabs = prefabCount(content);
    EXPECT_TRUE(has(r.out, fmt::format("242 tables, 87 overlays, {} prefabs and 3 battle maps checked, 0 fault(s)",
                                       shippedPrefabs)))
        << r.out;

    // A table cut short, a column of the wrong type, an overlay and a prefab that do not parse.
    const fs::path level = content / "GameData" / "level_proto.bytes";
    const std::string levelText = readFile(level);
    writeFile(level, levelText.substr(0, levelText.find("\"lord_exp\": 900")));
    const fs::path item = content / "GameData" / "item_proto.bytes";
    std::string itemText = readFile(item);
    const size_t at = itemText.find("\"level\": 1,");
    ASSERT_NE(at, std::string::npos);
    itemText.replace(at, 11, "\"level\": \"one\",");
    writeFile(item, itemText);
    // A grade's rewards written as a lone text read as no rewards, and are no fault of the table
    // (the shipped list stays beside it under a member that no column reads).
    const fs::path grades = content / "GameData" / "acccost_proto.bytes";
    std::string gradesText = readFile(grades);
    const size_t rewards = gradesText.find("\"rewards\": [");
    ASSERT_NE(rewards, std::string::npos);
    gradesText.replace(rewards, 12, "\"rewards\": \"none\", \"was\": [");
    writeFile(grades, gradesText);
    writeFile(content / "GameData" / "noteword_language_zh.bytes", "{\"1\": \"not a row\"}");
    writeFile(content / "Prefabs" / "UI" / "Broken.prefab", "{\n  \"name\": \"Broken\",\n  \"children\": [\n");
    const fs::path layouts = content / "Battle" / "layouts.json";
    std::string layoutsText = readFile(layouts);
    const size_t point = layoutsText.find("\"0\": {\"position\"");
    ASSERT_NE(point, std::string::npos);
    layoutsText.replace(point, 3, "\"9\"");
    writeFile(layouts, layoutsText);

    r = ketravo({"--check-content", "--content-dir", content.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(reports(r.err),
              (std::vector<std::string>{
                  "ketravo: bad content: GameData/item_proto.bytes: row '31' column 'level': 'one' is "
                  "not an integer",
                  "ketravo: bad content: GameData/noteword_language_zh.bytes: row '1' is neither an "
                  "object nor null",
                  "ketravo: bad content: GameData/level_proto.bytes: line 14, column 3 (in row '3'): "
                  "syntax error while parsing object key - unexpected end of input; expected string "
                  "literal",
                  "ketravo: bad content: Prefabs/UI/Broken.prefab: line 4, column 1: syntax error "
                  "while parsing value - unexpected end of input; expected '[', '{', or a literal",
                  "ketravo: bad content: Battle/layouts.json: battle layouts: map 13001 team 1: point 9 "
                  "is not one of 0 to 7",
              }))
        << r.err;
    EXPECT_TRUE(has(r.out, fmt::format("242 tables, 85 overlays, {} prefabs and 0 battle maps checked, 5 fault(s)",
                                       shippedPrefabs + 1)))
        << r.out;
    EXPECT_FALSE(fs::exists(data)) << "the check made the data folder";
}

TEST_F(MainJobTest, FoldersItCannotUseAreReportedAndTheRunGoesOn) {
    // A file where the log folder should be: no log file, said with the path and the reason.
    writeFile(data / "files" / "log", "the user's own file");
    // Without a log there is nothing to watch for the city: the run gets time enough to reach it on
    // a machine busy with the rest of the suite, which makes this the slowest test of the program
    // (about fifteen seconds in all); the log's absence is the case under test, so it cannot be
    // shortened by watching the log.
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "12"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.out, "running; no log file")) << r.out;
    EXPECT_FALSE(has(r.out, "log in"));
    EXPECT_TRUE(has(r.out, "ketravo stopped after")); // the run went on
    EXPECT_TRUE(has(r.err, "cannot create the log folder " + (data / "files" / "log").string() +
                               "/: a file of that name is in the way"))
        << r.err;
    // The road's own line, then the problem that makes the status 1.
    ASSERT_EQ(reports(r.err).size(), 2u) << r.err;
    EXPECT_TRUE(has(reports(r.err)[0], "ketravo: in the main city after ")) << r.err;
    EXPECT_TRUE(has(reports(r.err)[1], "ketravo: finished with problems: no log file ("));
    EXPECT_EQ(readFile(data / "files" / "log"), "the user's own file");
    fs::remove(data / "files" / "log");

    // A file where the settings folder should be: the values stay in memory for the run. The run
    // is stopped at the first screen that waits for the player, the city or the login screen.
    fs::remove_all(data / "shared_prefs");
    writeFile(data / "shared_prefs", "also the user's");
    r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, A_WAITING_SCREEN);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.out, "log in " + (data / "files" / "log").string()));
    EXPECT_TRUE(has(r.err, "key-value store: cannot create the settings folder " + (data / "shared_prefs").string() +
                               ": Not a directory; settings stay in memory for this run"))
        << r.err;
    ASSERT_EQ(reports(r.err).size(), 2u) << r.err;
    EXPECT_TRUE(has(reports(r.err)[1], "ketravo: finished with problems: settings are not stored ("));
    EXPECT_TRUE(has(r.log, "[ERROR]: settings are not stored in this run: cannot create the settings folder"));
    EXPECT_TRUE(has(r.log, "stopping after"));
    EXPECT_EQ(readFile(data / "shared_prefs"), "also the user's");
}

// A log on a full disk (the day's file is the full device): one line says so at once, however
// many entries follow, and the run's end says how many were lost.
TEST_F(MainJobTest, ALogOnAFullDiskIsSaidOnceAndItsLossCountedAtTheEnd) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y%m%d", &local);
    const fs::path file = data / "files" / "log" / (std::string("log_") + day + ".txt");
    fs::create_directories(file.parent_path());
    fs::create_symlink("/dev/full", file);
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "3"});
    EXPECT_EQ(r.status, 1);
    size_t told = 0;
    for (size_t at = r.err.find("log writer: cannot write to"); at != std::string::npos;
         at = r.err.find("log writer: cannot write to", at + 1)) {
        ++told;
    }
    EXPECT_EQ(told, 1u) << r.err;
    EXPECT_TRUE(has(r.err, "log writer: cannot write to " + file.string() + " (No space left on device)")) << r.err;
    const std::vector<std::string> lines = reports(r.err);
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_TRUE(lines[1].starts_with("ketravo: finished with problems: the log is incomplete: ")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(" entries could not be written (No space left on device)")) << lines[1];
    EXPECT_FALSE(has(lines[1], "incomplete: 0 entries")) << lines[1];
}

// A server list that cannot be loaded: the run's closing line says the road stopped there, and why.
TEST_F(MainJobTest, AServerListThatCannotBeLoadedStopsTheLoginWithItsReason) {
    const fs::path config = content / "config.ini";
    std::string text = readFile(config);
    const std::string key = "CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR = " + peer.baseUrl() + "/serverlist;";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string gone = peer.baseUrl() + "/serverlist/gone";
    text.replace(at, key.size(), "CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR = " + gone + ";");
    writeFile(config, text);
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, "road stopped at the login");
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = reports(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_TRUE(lines[0].starts_with(
        "ketravo: stopped at the login: the server list could not be loaded (server list " + gone + ": "))
        << lines[0];
}

// Two runs of the shipped client, each to the screen where it waits for the player: a few seconds
// each under the sanitizers, which is what this test is about, so it is among the slower ones.
TEST_F(MainJobTest, ADamagedSettingsStoreIsMovedAsideAndSettingsPersistAgain) {
    const std::string damaged = "not a database, but the user's bytes all the same";
    writeFile(store(), damaged);
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, IN_CITY);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(reports(r.err).size(), 1u) << r.err;
    EXPECT_TRUE(has(reports(r.err)[0], "ketravo: in the main city after ")) << r.err;
    EXPECT_TRUE(has(r.err, "key-value store: " + store().string() +
                               " is damaged (file is not a database); moved "
                               "aside to " +
                               store().string() + ".damaged-"))
        << r.err;
    EXPECT_TRUE(has(r.log, "[WARNING]: app.run(): the settings store " + store().string() +
                               " was damaged: moved "
                               "aside to "))
        << r.log;

    // Nothing is deleted: the damaged bytes sit under a dated name.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(store().parent_path())) {
        if (e.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
            aside.push_back(e.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), damaged);
    EXPECT_EQ(aside[0].filename().string().size(), std::string("prefs.sqlite.damaged-yyyyMMdd-HHmmss").size());

    // The fresh store holds what the run saved, and the next run opens it without a word.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int keys = -1;
    sqlite3_exec(
        db, "SELECT COUNT(*) FROM prefs WHERE key = 'app_first_launch'",
        [](void* n, int, char** v, char**) {
            *static_cast<int*>(n) = std::atoi(v[0]);
            return 0;
        },
        &keys, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(keys, 1);
    r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, "login: login screen");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(has(r.err, "damaged")) << r.err;
}

// A new user whose server opens the scripted first battle, on the main job's road (--go-home): the
// run plays the battle on its own (the closing card leaves after its seconds), arrives in the first
// campaign field, where the battle leads, and taps the field's home button through the touch
// input, which takes it to the main city; its closing line says so, and that the battle was
// played. The battle plays in real time, which makes this one of the slower runs of the program.
TEST_F(MainJobTest, ANewUsersRunPlaysTheFirstBattleThenGoesHomeFromTheFirstFieldToTheCity) {
    {
        std::lock_guard lock(world.mu);
        world.plotOpen = 1;
    }
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "60", "--go-home"}, IN_CITY);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> said = reports(r.err);
    ASSERT_EQ(said.size(), 1u) << r.err;
    EXPECT_TRUE(said[0].starts_with("ketravo: in the main city after ")) << said[0];
    EXPECT_TRUE(said[0].ends_with(" s (first battle played)")) << said[0];
    size_t at = 0;
    for (const char* step :
         {"login: joined; asking for the world initialisation", "login: first entry: opening scenario",
          "world: entered the game with role", "road: first battle played", "main screen: shown in mode 3",
          "campaign: in field 2", "go home: tapping the field's home button backBtn", "world: showScene 10002",
          "world: the main screen switches to mode 5", "world: in the main city"}) {
        at = r.log.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.log;
    }
    // One tap: the city is shown once.
    EXPECT_EQ(r.log.find("world: showScene 10002", r.log.find("world: showScene 10002") + 1), std::string::npos);
    EXPECT_FALSE(has(r.log, "[ERROR]")) << r.log;
    EXPECT_FALSE(has(r.log, "[EXCEPT]")) << r.log;
    EXPECT_FALSE(has(r.log, "unanswered: ")) << r.log;
    EXPECT_FALSE(has(r.err, "[engine error]")) << r.err;
}

TEST_F(MainJobTest, TemporaryFilesACrashLeftAreRemovedAtTheNextStart) {
    writeFile(data / "files" / "Data" / "ui" / "a.bundle.dtmp", "half a bundle");
    writeFile(data / "files" / "Data" / "files.xml.tmp123456", "half a manifest");
    writeFile(data / "files" / "Data" / "files.xml", "<fs/>");
    // A fifth of a second: the clean-up is done before the version check could rewrite the
    // manifest, and the road has reached no screen that waits for the player yet.
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "0.2"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(has(r.err, "ketravo: stopped ")) << r.err;
    EXPECT_FALSE(fs::exists(data / "files" / "Data" / "ui" / "a.bundle.dtmp"));
    EXPECT_FALSE(fs::exists(data / "files" / "Data" / "files.xml.tmp123456"));
    EXPECT_EQ(readFile(data / "files" / "Data" / "files.xml"), "<fs/>");
    EXPECT_TRUE(has(r.log, "removed 2 temporary file(s) left by an earlier run")) << r.log;
}

// Two runs of the shipped client, each to the screen where it waits for the player: a few seconds
// each under the sanitizers, which is what this test is about, so it is among the slower ones.
TEST_F(MainJobTest, ARunLogsInWithTheTestChannelPicksTheDefaultServerAndEntersWithItsRole) {
    // The copy lacks the engine scene the city loads into, so that the engine has a line to say.
    ASSERT_TRUE(fs::remove(content / "Scenes" / "NormalScene.scene"));
    JobRun r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, IN_CITY);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(reports(r.err).size(), 1u) << r.err;
    size_t at = 0;
    for (const char* step :
         {"game start: the login begins", "login: channel login", "login: automatic login to server 1",
          "login: server reachable at 127.0.0.1", "login: authenticating user", "login: authenticated",
          "login: role list: 1 roles", "login: joining with role", "login: joined; asking for the world initialisation",
          "login: first entry: main city", "world: entered the game with role", "world: showScene 10002",
          "world: showScene success", "main screen: shown in mode 5", "world: 2 buildings placed in the city",
          "world: in the main city"}) {
        at = r.log.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.log;
    }
    {
        std::lock_guard lock(world.mu);
        ASSERT_EQ(world.authUids.size(), 1u);
        EXPECT_EQ(world.joinedRoles.size(), 1u);
        EXPECT_EQ(world.worldInits, 1);
    }
    EXPECT_EQ(worldEntry.mapCompletes(), 1);
    // A clean run: no error and so no stack trace, and the game entry reported once.
    EXPECT_FALSE(has(r.log, "[ERROR]")) << r.log;
    EXPECT_FALSE(has(r.log, "[EXCEPT]")) << r.log;
    const size_t entry = r.log.find("entered the game with role");
    EXPECT_EQ(r.log.find("entered the game with role", entry + 1), std::string::npos) << r.log;
    // Neither the session nor a sign reaches the log.
    EXPECT_FALSE(has(r.log, peer.session()));
    // What the engine says on the console reaches the log too, once a line: here the scene the
    // content lacks, loaded blank (an info line: blank mode stands in for it).
    std::map<std::string, int> console;
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);) {
        if (line.starts_with("[engine warning] ")) {
            ++console["[WARNING]: engine: " + line.substr(17) + "\n"];
        } else if (line.starts_with("[engine log] ") && has(line, "missing from the content")) {
            ++console["[INFO]: engine: " + line.substr(13) + "\n"];
        }
    }
    const auto blank =
        console.find("[INFO]: engine: scene missing from the content, loading a blank: Scenes/NormalScene.scene\n");
    ASSERT_NE(blank, console.end()) << r.err;
    EXPECT_EQ(blank->second, 1) << r.err;
    for (const auto& [logged, times] : console) {
        int inLog = 0;
        for (size_t at = r.log.find(logged); at != std::string::npos; at = r.log.find(logged, at + 1)) {
            ++inLog;
        }
        EXPECT_EQ(inLog, times) << logged;
    }

    // The device has entered the game: the next run stops at the login screen.
    r = ketravo({"--content-dir", content.string(), "--seconds", "20"}, "login: login screen");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.err, "ketravo: at the login screen after ")) << r.err;
    EXPECT_TRUE(has(r.log.substr(r.log.rfind("game start: the login begins")), "login: login screen")) << r.log;
    std::lock_guard lock(world.mu);
    EXPECT_EQ(world.authUids.size(), 1u);
}

} // namespace
