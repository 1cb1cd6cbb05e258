// The completion rule of asynchronous loads, through the asset manager: the real run's next
// frame, and the rules tests choose (inside the call, after some frames, never, failed).
#include "core/assets/BaseResource.h"
#include "core/testing/AssetsFixture.h"
#include "engine/LoadCompletion.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::LoadCompletion;
using testing::AssetsTest;
using testing::bundleBytes;

class LoadCompletionTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        writeSaved("ui.bundle", bundleBytes({{"Prefabs/UI/A.prefab", "{}"}}));
        index(R"(<root><resource><r p="Prefabs/UI/A.prefab" b="ui.bundle"/></resource>
                 <bundle><b f="ui.bundle"/></bundle></root>)");
    }
    // Asks for the asset; the frame it arrives in (0 while it has not) and what came.
    void ask() {
        mgr->getResources(
            {"Prefabs/UI/A.prefab"},
            [this](const std::vector<AssetObject>& objs) {
                arrivedAt = engine::Engine::instance().frameCount();
                got = objs.empty() ? AssetObject() : objs.front();
                ++calls;
            },
            nullptr, false);
    }
    uint64_t arrivedAt = 0;
    AssetObject got;
    int calls = 0;
};

TEST_F(LoadCompletionTest, EachRuleHandsTheResultOverWhenItSays) {
    const uint64_t start = engine::Engine::instance().frameCount();
    ask(); // the real-run rule: the next frame
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(arrivedAt, start + 1);
    EXPECT_TRUE(got);

    LoadCompletion::set(LoadCompletion::Kind::AtOnce);
    ask();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(arrivedAt, start + 1);

    LoadCompletion::set(LoadCompletion::Kind::AfterFrames, 3);
    ask();
    frames(2);
    EXPECT_EQ(calls, 2);
    frame();
    EXPECT_EQ(calls, 3);

    LoadCompletion::set(LoadCompletion::Kind::Never);
    ask();
    frames(20);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loader().pendingCount(), 1u);

    LoadCompletion::set(LoadCompletion::Kind::Failed);
    frame(); // the held request now fails too
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(got);
    ask();
    frame();
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(got);
    // Failed loads give their counts back: only the three that arrived are recorded.
    const auto* info = AssetManager::findObjInfo(mgr->getObjectByName("Prefabs/UI/A.prefab"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->count, 3);
}

} // namespace
} // namespace kt
