#include "app/AppMain.h"
#include "engine/Json.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

using namespace kt::app;

namespace {

TEST(AppOptions, CommandLine) {
    Options o = parseOptions({"--data-dir", "/tmp/x", "--seconds", "2.5", "--content-dir", "/tmp/c"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.contentDir, "/tmp/c");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_FALSE(o.checkContent);
    EXPECT_FALSE(o.goHome);
    EXPECT_TRUE(parseOptions({"--check-content"}).checkContent);
    EXPECT_TRUE(parseOptions({"--go-home"}).goHome);
    EXPECT_TRUE(parseOptions({"--help"}).help);
    EXPECT_TRUE(parseOptions({"--version"}).version);
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Bad& bad : std::vector<Bad>{
             {{"--seconds"}, "--seconds needs a value"},
             {{"--seconds", "abc"}, "--seconds takes a number of seconds above 0, not abc"},
             {{"--seconds", "-1"}, "--seconds takes a number of seconds above 0, not -1"},
             {{"--seconds", "0"}, "--seconds takes a number of seconds above 0, not 0"},
             {{"--frobnicate"}, "unknown option --frobnicate"},
             {{"--data-dir"}, "--data-dir needs a value"},
             // An empty folder would otherwise mean the user's own data folder.
             {{"--data-dir", ""}, "--data-dir needs a folder"},
             {{"--content-dir"}, "--content-dir needs a value"},
             {{"--content-dir", ""}, "--content-dir needs a folder"},
             // The next option is no value: without the check it would name a folder "--check-content".
             {{"--seconds", "2", "--data-dir", "--check-content"}, "--data-dir needs a value"},
             {{"--content-dir", "--seconds", "1"}, "--content-dir needs a value"},
             {{"--seconds", "--data-dir", "/tmp/x"}, "--seconds needs a value"},
         }) {
        EXPECT_EQ(parseOptions(bad.args).error, bad.says) << bad.args[0];
    }
    // Without a packaged copy beside the test program, a development build finds the source tree's.
    EXPECT_EQ(findContentDir(), std::string(KT_SOURCE_DIR) + "/content");
    EXPECT_NE(usage().find("--content-dir DIR"), std::string::npos);
    EXPECT_NE(usage().find("--go-home"), std::string::npos);
    EXPECT_NE(usage().find("A value may not start with \"--\""), std::string::npos);
    EXPECT_NE(usage().find(findContentDir()), std::string::npos);
}

// A run of the client stops the way the program does (the game's quit, the engine and the registry
// torn down), which leaves singletons that a later game start in the same process cannot take up
// again; so each run happens in a child process, as the program runs once per process, and the
// later tests of this program start from a clean process state.
class AppRun : public kt::testing::EngineTest {
protected:
    // The packaged configuration asks the loopback peer for the review flag; a scripted answer
    // stands in for it.
    void SetUp() override {
        // The child is a new run of the program, never a fork: a fork keeps none of the log
        // writer's thread, and a child that flushes the log would wait for it for ever. The common
        // test main sets this too; these tests depend on it, so they say so themselves.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineTest::SetUp();
        auto fake = std::make_shared<kt::engine::FakeWebTransport>();
        fake->respondText("http://127.0.0.1:18480/review/flag", "0");
        kt::engine::WebRequests::setTransport(fake);
    }
    std::string logOf(const std::string& dir) {
        std::string text;
        for (auto& e : std::filesystem::directory_iterator(dir + "/files/log")) {
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            text += ss.str();
        }
        return text;
    }
};

TEST_F(AppRun, StartsThroughTheLauncherAndLogsEachState) {
    std::string dir = (tempDir() / "app").string();
    Options o;
    o.dataDir = dir;
    o.contentDir = kt::testing::contentDir();
    // Real seconds: enough for the launcher's states on a loaded machine too.
    o.seconds = 6.0;
    // No game server answers here, so the road never reaches a screen that waits for the player.
    EXPECT_EXIT(std::exit(run(o)), ::testing::ExitedWithCode(EXIT_FAULT), "");
    std::string log = logOf(dir);
    EXPECT_NE(log.find("starting; data folder " + dir), std::string::npos) << log;
    size_t at = 0;
    for (const char* state :
         {"WaitInit", "EIdle", "ECfgFileParser", "EWaitCfgParser", "EWaitReviewCheck", "ESdkInit", "EWaitSdk",
          "ECheckVersion", "EVersionUpdate", "ELoadAssembly", "EGameStart", "EGameRunning"}) {
        at = log.find(std::string("state ") + state, at);
        EXPECT_NE(at, std::string::npos) << state << "\n" << log;
    }
    EXPECT_NE(log.find("channel: Test"), std::string::npos);
    EXPECT_NE(log.find("managers set up"), std::string::npos);
    EXPECT_NE(log.find("configuration tables loaded: 242"), std::string::npos);
    EXPECT_NE(log.find("stopping after"), std::string::npos);
}

// A table file that is there but does not parse passes the table phase and is found at its first
// use, where its table answers no rows: the run goes on, and its end names the file as it names one
// that could not be loaded.
TEST_F(AppRun, ATableFileThatDoesNotParseEndsTheRunNamingTheFile) {
    namespace fs = std::filesystem;
    const fs::path content = tempDir() / "content";
    fs::copy(kt::testing::contentDir(), content, fs::copy_options::recursive);
    // The language table the login screen reads its first texts from, cut short.
    std::ofstream(content / "GameData" / "localization.bytes", std::ios::binary | std::ios::trunc)
        << R"({"Common_Receive_Str": {"word": )";
    std::string dir = (tempDir() / "app").string();
    Options o;
    o.dataDir = dir;
    o.contentDir = content.string();
    o.seconds = 6.0;
    EXPECT_EXIT(std::exit(run(o)), ::testing::ExitedWithCode(EXIT_FAULT),
                "ketravo: the configuration tables could not be loaded from .*: GameData/localization\\.bytes");
    const std::string log = logOf(dir);
    EXPECT_NE(log.find("configuration tables loaded: 242"), std::string::npos) << log;
    EXPECT_NE(log.find("Table localization: GameData/localization.bytes cannot be read"), std::string::npos) << log;
}

TEST_F(AppRun, StopsCleanlyOnSigterm) {
    std::string dir = (tempDir() / "app").string();
    Options o;
    o.dataDir = dir;
    o.contentDir = kt::testing::contentDir();
    auto stopped = [&o] {
        std::thread killer([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::raise(SIGTERM);
        });
        int code = run(o);
        killer.join();
        std::exit(code);
    };
    // Stopped on the way: nothing waits for the player yet.
    EXPECT_EXIT(stopped(), ::testing::ExitedWithCode(EXIT_FAULT), "");
    EXPECT_NE(logOf(dir).find("stopping after"), std::string::npos);
}

// The content check asks the content for every row the client reads by a key fixed in its code
// and for every template a window or panel opens: a package without one is found by the check,
// with the table and the key or the template and who opens it, not by the player who opens the
// window that reads it.
TEST_F(AppRun, TheContentCheckAsksForEveryFixedRowAndEveryTemplateAWindowOpens) {
    namespace fs = std::filesystem;
    const fs::path content = tempDir() / "content";
    // A death test's child runs the test again up to its check: it finds the copy made, and makes
    // it afresh.
    fs::copy(kt::testing::contentDir(), content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The check as the program runs it, with its exit status; its reports and its closing line
    // are caught in files.
    struct Checked {
        std::vector<std::string> faults; // each "bad content: " report, in name order
        std::string summary;
    };
    auto check = [&](const std::string& name, int status) {
        const fs::path err = tempDir() / (name + ".err");
        const fs::path out = tempDir() / (name + ".out");
        Options o;
        o.dataDir = (tempDir() / "app").string();
        o.contentDir = content.string();
        o.checkContent = true;
        auto child = [&] {
            if (!std::freopen(err.c_str(), "w", stderr) || !std::freopen(out.c_str(), "w", stdout)) {
                std::_Exit(99);
            }
            std::exit(run(o));
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(status), "") << name;
        Checked c;
        std::ifstream in(err);
        const std::string said = "ketravo: bad content: ";
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(said)) {
                c.faults.push_back(line.substr(said.size()));
            }
        }
        std::sort(c.faults.begin(), c.faults.end());
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        c.summary = text.str();
        return c;
    };

    const Checked shipped = check("shipped", 0);
    EXPECT_TRUE(shipped.faults.empty()) << shipped.faults.front();
    EXPECT_NE(shipped.summary.find(" 0 fault(s)"), std::string::npos) << shipped.summary;

    // One table of the copy, its rows edited.
    auto edit = [&](const std::string& table, const std::function<void(kt::engine::JsonValue::Object&)>& change) {
        const fs::path file = content / "GameData" / (table + ".bytes");
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        auto rows = kt::engine::parseJson(text.str());
        ASSERT_TRUE(rows.ok()) << table;
        change(rows->mutableMembers());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << kt::engine::toJsonText(*rows);
    };
    auto without = [](std::initializer_list<const char*> keys) {
        return [keys](kt::engine::JsonValue::Object& rows) {
            for (const char* key : keys) {
                const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& m) { return m.first == key; });
                ASSERT_NE(at, rows.end()) << key;
                rows.erase(at);
            }
        };
    };
    auto cutTo = [](const char* key, size_t count) {
        return [key, count](kt::engine::JsonValue::Object& rows) {
            const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& m) { return m.first == key; });
            ASSERT_NE(at, rows.end()) << key;
            auto& values = at->second.mutableMembers().front().second.mutableItems();
            ASSERT_GT(values.size(), count) << key;
            values.resize(count);
        };
    };
    // Each kind of reader: the detail window's column titles and a resource window's hint (effect
    // rows), the city's settings (rows gone, among them those of the upgrade costs' iron, the output
    // limit and the refund, and a row short of the values read), the city scene, a lord and a
    // lord's model at the role's creation, and the constants a feature reads (rows gone, among them
    // the mine seizing's and the war map's city heads', and a row short). A discount's rate, which
    // its activity may run without, goes too and is no fault.
    edit("building_effect_show_proto", without({"2_0", "4_0", "13_0", "8_0", "9_7"}));
    edit("build_com_proto", without({"9", "3", "5", "7"}));
    edit("build_com_proto", cutTo("11", 1));
    edit("map_proto", without({"10002"}));
    edit("lord_hero_proto", without({"2"}));
    edit("model_config", without({"3"}));
    edit("league_war_common_proto", without({"20", "25"}));
    edit("league_war_common_proto", cutTo("4", 1));
    edit("mine_common_proto", without({"1"}));
    edit("activity_discount_proto", without({"18"}));
    // A window's own template, a template two windows share, and a panel's.
    for (const char* gone : {"Prefabs/UI/Mail/MailWnd.prefab", "Prefabs/UI/Buildings/Construct/Rescell.prefab",
                             "Prefabs/UI/Role/Attribute.prefab"}) {
        ASSERT_TRUE(fs::remove(content / gone)) << gone;
    }

    const Checked cut = check("cut", EXIT_FAULT);
    const std::string fixed = "read by a fixed key for ";
    std::vector<std::string> expected = {
        "GameData/build_com_proto.bytes: no row '9', " + fixed + "the guild help's daily limit",
        "GameData/build_com_proto.bytes: no row '3', " + fixed + "the upgrade costs' iron",
        "GameData/build_com_proto.bytes: no row '5', " + fixed + "the resource buildings' output limit",
        "GameData/build_com_proto.bytes: no row '7', " + fixed + "the cancelled upgrade's refund",
        "GameData/build_com_proto.bytes: row '11' holds 1 of the 2 values " + fixed + "the city map's pinch limits",
        "GameData/building_effect_show_proto.bytes: no row '13_0', " + fixed + "the alchemy lab's detail window",
        "GameData/building_effect_show_proto.bytes: no row '2_0', " + fixed + "the technology tower's detail window",
        "GameData/building_effect_show_proto.bytes: no row '4_0', " + fixed + "the alchemy lab's detail window",
        "GameData/building_effect_show_proto.bytes: no row '8_0', " + fixed + "the hero altar's detail window",
        "GameData/building_effect_show_proto.bytes: no row '9_7', " + fixed +
            "the rune giant's detail and output windows",
        "GameData/league_war_common_proto.bytes: no row '20', " + fixed + "the league war's team check",
        "GameData/league_war_common_proto.bytes: no row '25', " + fixed + "the league war map's city heads",
        "GameData/mine_common_proto.bytes: no row '1', " + fixed + "the mine seizing's daily times",
        "GameData/league_war_common_proto.bytes: row '4' holds 1 of the 2 values " + fixed +
            "the league war city's rewards",
        "GameData/map_proto.bytes: no row '10002', " + fixed + "the city camera's placement",
        "GameData/lord_hero_proto.bytes: no row '2', " + fixed + "the role creation's female lord",
        "GameData/model_config.bytes: no row '3', " + fixed + "the role creation's male model",
        "Prefabs/UI/Mail/MailWnd.prefab: missing; opened by MailWnd",
        "Prefabs/UI/Buildings/Construct/Rescell.prefab: missing; opened by ResUnenougthWnd, ResUseAddWnd",
        "Prefabs/UI/Role/Attribute.prefab: missing; opened by Attribute",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cut.faults, expected);
    EXPECT_NE(cut.summary.find(" 20 fault(s)"), std::string::npos) << cut.summary;
}

} // namespace
