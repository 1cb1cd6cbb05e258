// A window through the client's own asset manager: its layouts load (as blanks, with no content
// here) on a later frame, and closing it hands every record back.
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "ui/tests/UiTestSupport.h"

namespace kt::testing {
namespace {

class WindowAssetsTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        FileUtils::reset();
        ResourceManager::resetInstance();
        AssetManager::clearRecords();
        Services<UIAssets>::reset();
        installCoreUIServices(); // the client's asset manager serves
        engine::GameObject* host = engine::GameObject::Create("AssetHost");
        Global::install<AssetManager>(host->AddComponent<AssetManager>());
    }
    void TearDown() override {
        AssetManager::clearRecords();
        ResourceManager::resetInstance();
        FileUtils::reset();
        WndTest::TearDown();
    }
};

TEST_F(WindowAssetsTest, LayoutsComeFromTheAssetManagerAndCloseHandsTheirRecordsBack) {
    registerWnd("ExplainTip");
    pw->open("ExplainTip", {});
    EXPECT_EQ(AssetManager::recordCount(), 0u);
    TestWnd* w = nullptr;
    for (int i = 0; i < 20 && !(w = wnd("ExplainTip")); ++i) {
        frame();
    }
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject()->parent(), wndLayer());
    EXPECT_EQ(AssetManager::recordCount(), 1u);
    pw->hide("ExplainTip", {});
    EXPECT_EQ(AssetManager::recordCount(), 0u);
    EXPECT_FALSE(pw->isOpen("ExplainTip"));
}

} // namespace
} // namespace kt::testing
