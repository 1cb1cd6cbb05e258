#pragma once
// Test support shared by every module: a fresh engine, fresh application folders and a fixed
// wall clock for each test.
#include "engine/Engine.h"
#include "engine/Ref.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace kt::testing {

// A new empty folder under the build tree's test area (or the system's temporary folder).
std::filesystem::path makeTempDir(std::string_view tag);

class EngineTest : public ::testing::Test {
protected:
    // 2024-01-31 09:05:07.042 UTC, local offset 0, unless a test sets another.
    static constexpr int64_t kDefaultWallClockMs = 1706691907042;

    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& tempDir() const { return m_temp; }
    engine::Engine& engine() { return engine::Engine::instance(); }
    void frames(int count, double ms = 10.0) { engine().runFrames(count, ms); }
    void frame(double ms = 10.0) { engine().runFrame(ms); }
    // Runs frames until `slot` is filled (a window opens some frames after it is asked for), then
    // one frame more so that what came has had its first update; null when nothing came.
    template <class T> T* waitFor(engine::Ref<T>& slot) {
        for (int i = 0; i < 30 && !slot; ++i) {
            frame();
        }
        frame();
        return slot.get();
    }

private:
    std::filesystem::path m_temp;
};

} // namespace kt::testing
