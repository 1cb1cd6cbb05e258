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

} // namespace kt::testing
