#pragma once
// A fresh engine, registry and log for each core test; the log writes into the test's folder.
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kt::testing {

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Global::clearAll();
        LoggerHelper::resetForTests();
    }
    void TearDown() override {
        LoggerHelper::Flush();
        Global::clearAll();
        EngineTest::TearDown();
    }
    // Everything logged so far (waits for the writer).
    static std::string logText() {
        LoggerHelper::Flush();
        std::ifstream in(LoggerHelper::currentLogFilePath());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

} // namespace kt::testing
