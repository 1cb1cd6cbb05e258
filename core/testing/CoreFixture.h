#pragma once
// A fresh engine, registry and log for each core test; the log writes into the test's folder.
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/testing/EngineFixture.h"

#include <string>

namespace kt::testing {

class CoreTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Everything logged so far (waits for the writer).
    static std::string logText();
};

} // namespace kt::testing
