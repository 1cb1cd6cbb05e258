/*
 * Runs the logger against real files in a log folder under the persistent data path, with a clock
 * the tests control. Entries pass the level mask and the debug filter, get a stamp, a level and,
 * if wanted, the caller's name, and go to a writer for the day's file. Init picks that file and
 * clears out old ones. The console is both a source of entries and the place where trouble with
 * the file is reported.
 */
#include "core/log/LogFile.h"
#include "core/log/LogWriter.h"
#include "core/log/LoggerHelper.h"
#include "core/testing/CoreFixture.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Time.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

using namespace kt;
namespace fs = std::filesystem;

namespace {

class LoggerTest : public kt::testing::CoreTest {
protected:
    fs::path logDir() const { return fs::path(engine::Application::persistentDataPath()) / "log"; }
    // The folder must exist already; otherwise the stream fails to open and no file is made,
    // without an error. The temporary stream closes the file at the end of the statement.
    void touch(const std::string& name) { std::ofstream(logDir() / name) << "x"; }
};

TEST_F(LoggerTest, EntriesHaveTheStampLevelCallerAndDebugIndex) {
    LoggerHelper::Debug("first");
    // Passing false leaves out the caller but still takes the next debug index, so this entry gets
    // 1. The other levels carry no index.
    LoggerHelper::Debug("second", false);
    LoggerHelper::Info("info");
    LoggerHelper::Warning("warn", false);
    LoggerHelper::Error("bad thing");
    LoggerHelper::InfoF("{} apples", 3);
    std::string text = logText();
    EXPECT_EQ(LoggerHelper::currentLogFilePath(), (logDir() / "log_20240131.txt").string());
    const char* expected =
        "2024-01-31 09:05:07,042 [DEBUG]: LoggerTest_EntriesHaveTheStampLevelCallerAndDebugIndex_Test.TestBody(): "
        "first Index = 0\n"
        "2024-01-31 09:05:07,042 [DEBUG]: second Index = 1\n"
        "2024-01-31 09:05:07,042 [INFO]: LoggerTest_EntriesHaveTheStampLevelCallerAndDebugIndex_Test.TestBody(): "
        "info\n"
        "2024-01-31 09:05:07,042 [WARNING]: warn\n"
        "2024-01-31 09:05:07,042 [ERROR]: bad thing\n"
        "2024-01-31 09:05:07,042 [INFO]: LoggerTest_EntriesHaveTheStampLevelCallerAndDebugIndex_Test.TestBody(): "
        "3 apples\n";
    EXPECT_EQ(text, expected);
}

TEST_F(LoggerTest, MasksFilterAndExceptions) {
    LoggerHelper::setDebugFilterStr("net");
    LoggerHelper::Debug("filtered");
    // An entry dropped by the filter uses up no index.
    EXPECT_EQ(LoggerHelper::debugIndex(), 0u);
    LoggerHelper::setDebugFilterStr("");

    // Mask switches levels off and returns those still on. Masking DEBUG twice gives 62 both
    // times, and a combination that includes a level already off changes nothing, so INFO stays on
    // until the loop. Once INFO, WARNING, ERROR and EXCEPT are off as well, 62 has fallen to 32.
    EXPECT_EQ(LoggerHelper::Mask(LogLevel::DEBUG), 62u);
    EXPECT_EQ(LoggerHelper::Mask(LogLevel::DEBUG), 62u);
    EXPECT_EQ(LoggerHelper::Mask(LogLevel::DEBUG | LogLevel::INFO), 62u); // DEBUG already off
    for (LogLevel l : {LogLevel::INFO, LogLevel::WARNING, LogLevel::ERROR}) {
        LoggerHelper::Mask(l);
    }
    LoggerHelper::Except(std::runtime_error("still on"));
    EXPECT_EQ(LoggerHelper::Mask(LogLevel::EXCEPT), 32u);
    LoggerHelper::Debug("d");
    LoggerHelper::Info("i");
    LoggerHelper::ErrorF("{}", "e");
    LoggerHelper::Except(std::runtime_error("gone"));
    std::string text = logText();
    EXPECT_EQ(text, "2024-01-31 09:05:07,042 [EXCEPT]: still on\n");

    // Needed before the next part: EXCEPT is still masked, and the entry below would be dropped.
    LoggerHelper::resetForTests();
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "while loading");
    }
    EXPECT_NE(logText().find("[EXCEPT]: while loading\nouter"), std::string::npos);
}

TEST_F(LoggerTest, CleanUpDeletesOnlyLogFilesSevenOrMoreDaysOld) {
    fs::create_directories(logDir());
    // The clock says 2024-01-31, so log_20240124 is exactly seven days old and goes, while
    // log_20240125 is six days old and stays. Names without eight digits after "log_" are left
    // alone.
    for (const char* n : {"log_20240124.txt", "log_20231231.txt", "log_20240125.txt", "log_20240130.txt", "a.txt",
                          "readme.txt", "log_2024012.txt", "log_abcdefgh.txt"}) {
        touch(n);
    }
    LoggerHelper::Init();
    std::set<std::string> left;
    for (auto& e : fs::directory_iterator(logDir())) {
        left.insert(e.path().filename().string());
    }
    // log_20240131.txt was not touched above: Init made it for the current day. Collecting the
    // names in a set makes the check independent of directory order.
    EXPECT_EQ(left, (std::set<std::string>{"log_20240125.txt", "log_20240130.txt", "log_20240131.txt", "a.txt",
                                           "readme.txt", "log_2024012.txt", "log_abcdefgh.txt"}));
}

TEST_F(LoggerTest, ARunKeepsItsFirstDaysFileAndInitAppends) {
    engine::Time::setWallClock(1706745598000, 0); // 2024-01-31 23:59:58 UTC
    LoggerHelper::Init();
    LoggerHelper::Info("before", false);
    LoggerHelper::Init(); // the same day's file again, appended to
    LoggerHelper::Info("again", false);
    // Three frames of 1000 ms move the clock from 23:59:58 to 00:00:01. The stamp takes the new
    // date, but the file stays the one Init chose.
    engine::Engine::instance().runFrames(3, 1000); // past midnight
    LoggerHelper::Info("after", false);
    EXPECT_EQ(fs::path(LoggerHelper::currentLogFilePath()).filename(), "log_20240131.txt");
    EXPECT_EQ(logText(), "2024-01-31 23:59:58,000 [INFO]: before\n"
                         "2024-01-31 23:59:58,000 [INFO]: again\n"
                         "2024-02-01 00:00:01,000 [INFO]: after\n");
}

TEST_F(LoggerTest, EntriesFromManyThreadsReachTheFileInCallOrderPerThread) {
    constexpr int kThreads = 4, kEach = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                LoggerHelper::InfoF("t{} n{}", t, i);
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    std::string text = logText();
    std::vector<int> next(kThreads, 0);
    // The thread number is a single digit here, so the pattern holds for at most ten threads.
    std::regex re(R"(t(\d) n(\d+))");
    int lines = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
        int t = std::stoi((*it)[1]);
        // Threads may interleave freely, but within one thread the numbers must run 0, 1, 2 and
        // on, without a gap or a repeat.
        EXPECT_EQ(std::stoi((*it)[2]), next[t]);
        next[t]++;
        ++lines;
    }
    // Catches entries lost at the end of a thread's run, which the running count above cannot
    // notice: 4 * 300 = 1200.
    EXPECT_EQ(lines, kThreads * kEach);
}

TEST_F(LoggerTest, AWriterWithoutAFileSaysWhyAndClaimsNoPath) {
    engine::Console::setCapture(true);
    struct Case {
        const char* name;
        std::function<void()> block;
        std::string problem;
    };
    const std::string folder = logDir().string() + "/";
    const std::string file = (logDir() / "log_20240131.txt").string();
    const Case cases[] = {
        {"a file where the folder should be",
         [&] {
             // remove_all also takes away whatever stands at this path already. The plain file
             // written next then keeps the folder from being created.
             fs::remove_all(logDir());
             std::ofstream(logDir()) << "x";
         },
         "cannot create the log folder " + folder + ": a file of that name is in the way"},
        {"a folder where the day's file should be",
         [&] {
             fs::remove_all(logDir());
             fs::create_directories(logDir() / "log_20240131.txt");
         },
         "cannot open " + file + ": Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        LoggerHelper::Init();
        EXPECT_EQ(LoggerHelper::logFileProblem(), c.problem);
        EXPECT_EQ(LoggerHelper::currentLogFilePath(), "");
        EXPECT_TRUE(engine::Console::contains(c.problem + "; the run goes on without a log file"));
        LoggerHelper::Error("dropped, and the run goes on");
        LoggerHelper::Flush();
    }
    // With the obstacle gone, a new Init must clear the stored problem and give a path again, so
    // an earlier failure is not final.
    fs::remove_all(logDir());
    LoggerHelper::Init();
    EXPECT_EQ(LoggerHelper::logFileProblem(), "");
    EXPECT_EQ(LoggerHelper::currentLogFilePath(), file);
}

// A disk that refuses every write (the day's file is the full device): one console line says so,
// however many entries follow, and the writer counts each lost one for the run's end.
TEST_F(LoggerTest, AFullDiskLosesEntriesWithOneConsoleLineAndCountsThem) {
    fs::remove_all(logDir());
    fs::create_directories(logDir());
    // /dev/full opens normally but fails writes with ENOSPC, so Init reports no problem and the
    // trouble shows only once entries are written.
    fs::create_symlink("/dev/full", logDir() / "log_20240131.txt");
    LoggerHelper::Init();
    ASSERT_EQ(LoggerHelper::logFileProblem(), "");
    engine::Console::setCapture(true);
    for (int i = 0; i < 40; ++i) {
        LoggerHelper::Info("entry " + std::to_string(i));
    }
    LoggerHelper::Flush();
    size_t lines = 0;
    for (const auto& e : engine::Console::captured()) {
        lines += e.text.find("log writer: cannot write to") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(engine::Console::contains("log writer: cannot write to " + (logDir() / "log_20240131.txt").string() +
                                          " (No space left on device)"));
    EXPECT_EQ(logfile::lostEntries(), 40u);
    EXPECT_EQ(logfile::lostReason(), "No space left on device");
}

// A run that must leave nothing behind: its writer makes no folder and loses nothing.
TEST_F(LoggerTest, AWriterThatWritesNowhereMakesNoFolder) {
    fs::remove_all(logDir());
    // The folder is removed first, so one seen at the end could only come from the logging calls.
    // Writing nowhere is a choice and not a failure: no problem text, no path, nothing counted as
    // lost.
    logfile::writeNowhere();
    LoggerHelper::Error("goes nowhere");
    LoggerHelper::Flush();
    EXPECT_FALSE(fs::exists(logDir()));
    EXPECT_EQ(LoggerHelper::logFileProblem(), "");
    EXPECT_EQ(LoggerHelper::currentLogFilePath(), "");
    EXPECT_EQ(logfile::lostEntries(), 0u);
}

// The program's wiring: the console passes its lines on to the log, and the log's own entries,
// which some platforms also show on the console, come back to it no second time.
TEST_F(LoggerTest, ConsoleLinesReachTheLogOnceOnEveryPlatform) {
    engine::Console::setForward(&LoggerHelper::fromConsole);
    engine::Console::setQuiet(true);
    // Each message is sent once per platform, so two copies in the log are right. An entry that
    // came back through the console would raise its count above 2.
    for (const auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsEditor}) {
        engine::Application::setPlatform(platform);
        engine::Console::warning("atlas ui: sprite gem missing");
        engine::Console::error("prefab a: no child 'b'");
        engine::Console::info("socket closed");
        LoggerHelper::Warning("the log's own line", false);
    }
    // A captured line is not forwarded to the log, and neither is one sent after the forward is
    // cleared.
    engine::Console::setCapture(true);
    engine::Console::warning("a captured line");
    engine::Console::setCapture(false);
    engine::Console::setForward(nullptr);
    engine::Console::warning("a line after the forward is gone");
    engine::Console::setQuiet(false);

    const std::string text = logText();
    auto count = [&](const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("[WARNING]: engine: atlas ui: sprite gem missing\n"), 2u) << text;
    EXPECT_EQ(count("[ERROR]: engine: prefab a: no child 'b'\n"), 2u) << text;
    EXPECT_EQ(count("[INFO]: engine: socket closed\n"), 2u) << text;
    // Searched without a level or prefix, so a copy coming back with "engine: " in front would be
    // counted too.
    EXPECT_EQ(count("the log's own line"), 2u) << text;
    EXPECT_EQ(count("captured"), 0u) << text;
    EXPECT_EQ(count("after the forward"), 0u) << text;
}

TEST_F(LoggerTest, CallerTextOfSignatures) {
    EXPECT_EQ(LoggerHelper::callerText("void kt::NetWorkManager::trySendTcpConnect()"),
              "NetWorkManager.trySendTcpConnect(): ");
    // The "::" and the spaces inside the angle brackets must not count as separators; the return
    // type, namespace, parameters and trailing const are cut away.
    EXPECT_EQ(LoggerHelper::callerText("std::vector<int> kt::A<std::map<int, int> >::get(int) const"),
              "A<std::map<int, int> >.get(): ");
    EXPECT_EQ(LoggerHelper::callerText("int main()"), "Global.main(): ");
    // An unnamed namespace as each compiler spells it, inside a lambda too.
    EXPECT_EQ(LoggerHelper::callerText("virtual void (anonymous namespace)::Wnd::init()"), "Wnd.init(): ");
    EXPECT_EQ(LoggerHelper::callerText("virtual void kt::{anonymous}::Wnd::init()"), "Wnd.init(): ");
    // The lambda's unnamed class and operator() are dropped, so the entry names the method that
    // contains the lambda.
    EXPECT_EQ(
        LoggerHelper::callerText("auto kt::(anonymous namespace)::Wnd::open()::(anonymous class)::operator()() const"),
        "Wnd.open(): ");
}

} // namespace
