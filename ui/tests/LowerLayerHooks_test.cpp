/*
 * Checks that installLowerLayerHooks connects table loading, the transport and the interface root
 * to the window framework. The fixture swaps the message box factory for a double that keeps the
 * DialogVo it is given, so a test can read the texts and press a button by calling its function.
 * Requests go in through the Services registries, and the outcome is read from the window manager
 * a few frames later.
 */
#include "core/Services.h"
#include "core/tables/TableLoadServices.h"
#include "defs/WndNameDefine.h"
#include "net/NetHooks.h"
#include "ui/root/UIRootServices.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/LowerLayerHooks.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

class MessageBoxDouble : public BaseWnd {
public:
    std::shared_ptr<DialogVo> vo;
};

class LowerLayerHooksTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        Services<UIFactories>::get().messageBox = [](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            auto* box = go.AddComponent<MessageBoxDouble>();
            box->vo = std::move(vo);
            return box;
        };
        installLowerLayerHooks();
    }
    // The hooks sit in shared registries, so they are cleared here, before the base fixture goes
    // down, and do not carry over into the next test.
    void TearDown() override {
        Services<TableLoadServices>::reset();
        Services<NetHooks>::reset();
        WndTest::TearDown();
    }
    // The unchecked cast relies on the factory set in SetUp building a MessageBoxDouble for this
    // window. With no dialog open the result is null, which the tests compare against.
    MessageBoxDouble* top() { return static_cast<MessageBoxDouble*>(pw->getWndByname(WndNameDefine::TOP_DIALOG)); }
};

TEST_F(LowerLayerHooksTest, TableLoadingAndTheTransportShowTopDialogsThroughTheDialogService) {
    RestartDialogRequest restart{"Please restart", "OK", nullptr};
    bool pressed = false;
    restart.onButton = [&] { pressed = true; };
    // Before the session's dialog service exists nothing is shown.
    EXPECT_FALSE(Services<TableLoadServices>::call("dialog", &TableLoadServices::showTopDialog, restart));

    Global::install<DialogManager>();
    EXPECT_TRUE(Services<TableLoadServices>::call("dialog", &TableLoadServices::showTopDialog, restart));
    TopDialogRequest net;
    net.text = "Reconnect?";
    EXPECT_FALSE(Services<NetHooks>::call("dialog", &NetHooks::showTopDialog, net)); // one is in flight already
    frames(3);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->vo->showBtnType, DialogShowBtnType::ONE);
    EXPECT_EQ(top()->vo->btnMidstr, "OK");
    // A request with a single button arrives on the middle button, so calling its function must
    // run onButton.
    top()->vo->btnMidFunc(MessageResult{});
    EXPECT_TRUE(pressed);

    Services<NetHooks>::call("close", &NetHooks::hideWindow, std::string(WndNameDefine::TOP_DIALOG));
    frames(12);
    EXPECT_EQ(top(), nullptr);
    bool right = false;
    net.rightText = "Retry";
    net.onRight = [&] { right = true; };
    EXPECT_TRUE(Services<NetHooks>::call("dialog", &NetHooks::showTopDialog, net));
    frames(3);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->vo->info, "Reconnect?");
    EXPECT_EQ(top()->vo->btnRightstr, "Retry");
    top()->vo->btnRightFunc(MessageResult{});
    EXPECT_TRUE(right);
}

TEST_F(LowerLayerHooksTest, TheInterfaceRootReachesTheWindowFrameworkOnlyThroughTheInstalledHooks) {
    // SetUp has already installed the hooks, so they are removed first to show that setUI and
    // start alone neither open the main window nor mirror a camera.
    Services<UIRootServices>::reset();
    registerWnd(std::string(WndNameDefine::MAIN_UI), WindowLayer::MainUI);
    std::vector<std::string> mirrored;
    Services<UIFactories>::get().mirrorCamera = [&](engine::GameObject& go) { mirrored.push_back(go.name()); };
    AppConfig::Language = ELanguage::AR;
    Global::use<UIManager>().setUI(1);
    Global::use<UIManager>().start();
    EXPECT_FALSE(pw->isOpen(WndNameDefine::MAIN_UI));
    EXPECT_TRUE(mirrored.empty());

    installLowerLayerHooks();
    Global::use<UIManager>().setUI(1);
    Global::use<UIManager>().start();
    EXPECT_TRUE(pw->isOpen(WndNameDefine::MAIN_UI));
    EXPECT_EQ(mirrored, std::vector<std::string>{"Camera"});
}

} // namespace
} // namespace kt::testing
