#include "core/testing/CoreFixture.h"

#include "core/road/RoadReport.h"

#include <fstream>
#include <sstream>

namespace kt::testing {

void CoreTest::SetUp() {
    EngineTest::SetUp();
    Global::clearAll();
    LoggerHelper::resetForTests();
    RoadReport::reset();
}

void CoreTest::TearDown() {
    LoggerHelper::Flush();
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
