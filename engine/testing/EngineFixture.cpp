#include "engine/testing/EngineFixture.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace kt::testing {

std::filesystem::path makeTempDir(std::string_view tag) {
    static std::atomic<int> counter{0};
    std::filesystem::path base;
    if (const char* env = std::getenv("KT_TEST_TMP"); env && *env) {
        base = env;
    } else {
        base = std::filesystem::temp_directory_path() / "ketravo-tests";
    }
    std::string name = std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::string(tag);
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
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_temp = makeTempDir(info ? info->name() : "test");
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
