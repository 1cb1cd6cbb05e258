#include "engine/testing/EngineFixture.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <gtest/gtest-death-test.h>
#include <unistd.h>

namespace kt::testing {

namespace {

// Folders made within a test are named by the test and their order in it, not by a count over the
// whole run: a death test's child is a new run of the program that runs only that test, from its
// start, and must make (and fill) the folders the test reads after the child has ended.
std::atomic<int> g_inTest{0};
std::atomic<int> g_outsideTests{0};

class TempDirCount : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_inTest = 0; }
};

// Made before the first test starts; the listeners own it.
[[maybe_unused]] const bool g_counted = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TempDirCount);
    return true;
}();

} // namespace

std::filesystem::path makeTempDir(std::string_view tag) {
    std::filesystem::path base;
    if (const char* env = std::getenv("KT_TEST_TMP"); env && *env) {
        base = env;
    } else {
        base = std::filesystem::temp_directory_path() / "ketravo-tests";
    }
    // A death test's child names the folders of its test by the process that runs the test; those
    // made outside a test (a suite's set-up) are its own, as the order of such set-ups in the two
    // processes differs.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const pid_t owner = info && ::testing::internal::InDeathTestChild() ? getppid() : getpid();
    std::string name = std::to_string(owner) + "-";
    if (info) {
        std::string test = std::string(info->test_suite_name()) + "." + info->name();
        if (test.size() > 120) {
            test = std::to_string(std::hash<std::string>{}(test));
        }
        name += test + "-" + std::to_string(g_inTest++);
    } else {
        name += "outside-" + std::to_string(g_outsideTests++);
    }
    name += "-" + std::string(tag.substr(0, 80));
    for (char& c : name) {
        if (c == '/' || c == ' ') {
            c = '_';
        }
    }
    std::filesystem::path dir = base / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void EngineTest::SetUp() {
    engine::Engine::instance().reset();
    engine::Application::reset();
    engine::PlayerPrefs::close();
    engine::Console::clearCaptured();
    m_temp = makeTempDir("test");
    engine::Application::setPersistentDataPath((m_temp / "data" / "files").string());
    engine::Application::setStreamingAssetsPath((m_temp / "streaming").string());
    engine::Application::setResourcesPath((m_temp / "resources").string());
    engine::Time::setWallClock(kDefaultWallClockMs, 0);
}

void EngineTest::TearDown() {
    engine::Engine::instance().reset();
    // A scripted transport a test put in place answers nothing the next test asks.
    engine::WebRequests::setTransport(nullptr);
    engine::PlayerPrefs::close();
    engine::Console::setCapture(false);
    std::error_code ec;
    std::filesystem::remove_all(m_temp, ec);
}

} // namespace kt::testing
