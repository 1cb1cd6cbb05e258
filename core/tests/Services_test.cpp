#include "core/Services.h"

#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace kt {
namespace {

struct DemoServices {
    std::function<int(int)> twice;
    std::function<void(const std::string&)> note;
};

class ServicesTest : public testing::CoreTest {
protected:
    void TearDown() override {
        Services<DemoServices>::reset();
        testing::CoreTest::TearDown();
    }
};

TEST_F(ServicesTest, AnInstalledHookAnswersAndAMissingOneFallsBackAndIsReportedOnce) {
    EXPECT_EQ(Services<DemoServices>::callOr("twice", &DemoServices::twice, -1, 4), -1);
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 0);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("x"));
    std::string noted;
    Services<DemoServices>::get().twice = [](int v) { return v * 2; };
    Services<DemoServices>::get().note = [&](const std::string& s) { noted = s; };
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 8);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("hello"));
    EXPECT_EQ(noted, "hello");
    EXPECT_TRUE(Services<DemoServices>::has(&DemoServices::twice));
    const std::string log = logText();
    EXPECT_EQ(log.find("twice: not available"), log.rfind("twice: not available"));
    EXPECT_NE(log.find("note: not available"), std::string::npos);
    Services<DemoServices>::reset();
    EXPECT_FALSE(Services<DemoServices>::has(&DemoServices::twice));
}

} // namespace
} // namespace kt
