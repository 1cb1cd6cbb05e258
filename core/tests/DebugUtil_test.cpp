#include "core/dev/DebugGUIWnd.h"
#include "core/dev/DebugUtil.h"
#include "core/testing/CoreFixture.h"
#include "core/web/WWWLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/GUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using kt::DebugUtil;
using kt::engine::PlayerPrefs;

namespace {

class DebugUtilTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        fake = std::make_shared<kt::engine::FakeWebTransport>();
        kt::engine::WebRequests::setTransport(fake);
        kt::engine::GameObject::Create("Loader")->AddComponent<kt::WWWLoader>();
        DebugUtil::getidurl = "https://dev.test/check";
        DebugUtil::successWord = "granted";
    }
    void TearDown() override {
        DebugUtil::getidurl.clear();
        DebugUtil::successWord.clear();
        CoreTest::TearDown();
    }
    // What `result` received after the frames, or none when it was not called.
    // The answer lives on the heap: a check that is still out when this returns answers later,
    // into a call that is over.
    std::optional<bool> ask(int frameCount) {
        auto got = std::make_shared<std::optional<bool>>();
        DebugUtil::openDebugWnd([got](bool ok) { *got = ok; });
        frames(frameCount, 100);
        return *got;
    }
    std::shared_ptr<kt::engine::FakeWebTransport> fake;
};

TEST_F(DebugUtilTest, TheFlagIsTheKeysPresence) {
    EXPECT_FALSE(DebugUtil::isDebug());
    DebugUtil::openDebugVersion();
    DebugUtil::openDebugVersion();
    EXPECT_TRUE(DebugUtil::isDebug());
    PlayerPrefs::close(); // saved at once
    EXPECT_EQ(PlayerPrefs::GetInt("DebugFlagKey"), 1);
    DebugUtil::closeDebugVersion();
    DebugUtil::closeDebugVersion();
    PlayerPrefs::close();
    EXPECT_FALSE(DebugUtil::isDebug());
    PlayerPrefs::SetString("DebugFlagKey", "anything");
    EXPECT_TRUE(DebugUtil::isDebug());
}

TEST_F(DebugUtilTest, ThePermissionCheckAnswers) {
    DebugUtil::openDebugVersion();
    bool inside = false;
    DebugUtil::openDebugWnd([&](bool ok) { inside = ok; });
    EXPECT_TRUE(inside); // before it returns, with no request
    EXPECT_TRUE(fake->requests().empty());
    DebugUtil::closeDebugVersion();

    fake->respondText("https://dev.test/check", "granted");
    EXPECT_EQ(ask(5), std::optional<bool>(true));
    fake->respondText("https://dev.test/check", "granted\n");
    EXPECT_EQ(ask(5), std::nullopt);
    fake->respondText("https://dev.test/check", "Granted");
    EXPECT_EQ(ask(5), std::nullopt);
    fake->fail("https://dev.test/check", "connection refused");
    EXPECT_EQ(ask(5), std::optional<bool>(false));
    fake->hang("https://dev.test/check");
    EXPECT_EQ(ask(95), std::nullopt);
    EXPECT_EQ(ask(110), std::optional<bool>(false)); // at most 10 s

    DebugUtil::successWord.clear(); // no word set: nothing grants the switch
    fake->respondText("https://dev.test/check", "");
    EXPECT_EQ(ask(5), std::nullopt);
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
}

TEST_F(DebugUtilTest, TheOverlayShowsTheLastMeasuredRate) {
    kt::engine::GUI::reset();
    kt::DebugGUIWnd::registerType();
    EXPECT_TRUE(kt::engine::ComponentRegistry::has("DebugGUIWnd"));
    auto* wnd = kt::engine::GameObject::Create("Fps")->AddComponent<kt::DebugGUIWnd>();
    frames(6, 100); // 0.5 s since the first frame: not yet more than the interval
    ASSERT_EQ(kt::engine::GUI::drawList().size(), 1u);
    EXPECT_EQ(kt::engine::GUI::drawList()[0].text, "FPS:0.00");
    EXPECT_EQ(kt::engine::GUI::drawList()[0].color, kt::engine::Color::red());
    EXPECT_EQ(kt::engine::GUI::drawList()[0].rect.y, 200.0f);
    frame(100); // the first frame counts too: 7 frames in 0.6 s
    EXPECT_EQ(kt::engine::GUI::drawList()[0].text, "FPS:11.67");
    EXPECT_EQ(wnd->i_Frames, 0);
    frames(2, 200);
    EXPECT_EQ(kt::engine::GUI::drawList()[0].text, "FPS:11.67");
    frame(200); // 3 frames in 0.6 s
    EXPECT_EQ(kt::engine::GUI::drawList()[0].text, "FPS:5.00");
}

} // namespace
