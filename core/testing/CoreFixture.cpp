#include "core/testing/CoreFixture.h"

#include "core/BaseManager.h"
#include "core/road/RoadReport.h"

#include <fstream>
#include <sstream>

namespace kt::testing {

namespace {

// Drops every manager there is, in the list and made outside it, as the end of a run does:
// emptying the registry's fields leaves each manager's single instance, which the next test's
// first use would take up again with this test's state. A manager that ends may ask for another,
// which makes a fresh one outside any list once the list has let go: each round drops what the
// round before made.
void dropEveryManager() {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::shared_ptr<IBaseManager>> managers;
        if (Global::m_managerList) {
            managers = std::move(*Global::m_managerList);
            Global::m_managerList.reset();
        }
        for (const auto& made : Global::m_madeOutsideSetUp) {
            if (auto m = made.lock()) {
                managers.push_back(std::move(m));
            }
        }
        Global::m_madeOutsideSetUp.clear();
        bool any = false;
        for (const auto& m : managers) {
            if (m && !m->dropped()) {
                m->doClean();
                any = true;
            }
        }
        managers.clear(); // the last holder of most of them: they end here
        if (!any && Global::m_madeOutsideSetUp.empty()) {
            return;
        }
    }
}

} // namespace

void CoreTest::SetUp() {
    dropEveryManager(); // before the engine's reset, as a restart drops them before the scene goes
    EngineTest::SetUp();
    Global::clearAll();
    LoggerHelper::resetForTests();
    RoadReport::reset();
}

void CoreTest::TearDown() {
    LoggerHelper::Flush();
    dropEveryManager();
    Global::clearAll();
    EngineTest::TearDown();
}

std::string CoreTest::logText() {
    LoggerHelper::Flush();
    std::ifstream in(LoggerHelper::currentLogFilePath());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int CoreTest::sends(const std::string& name) {
    const std::string log = logText();
    const std::string needle = name + " is not sent";
    int n = 0;
    for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace kt::testing
