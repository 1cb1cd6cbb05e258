#pragma once
// A fresh engine, registry and log for each core test; the log writes into the test's folder.
#include "core/Global.h"
#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"
#include "engine/testing/EngineFixture.h"

#include <string>

namespace kt::testing {

// Every hook struct as it stands when made, put back whole by `restore`. The client's wiring runs
// once a program, so a fixture that resets or stands in for hooks the wiring installed must hand
// them back, or the tests after it find them empty.
class SavedServices {
public:
    SavedServices() : m_saved(ServiceCatalog::snapshot()) {}
    void restore() const {
        for (const auto& s : m_saved) {
            s.put();
        }
    }

private:
    ServiceCatalog::Snapshot m_saved;
};

class CoreTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Everything logged so far (waits for the writer).
    static std::string logText();
    // How often a request of that name went out: with no server, each is logged as not sent.
    static int sends(const std::string& name);
};

} // namespace kt::testing
