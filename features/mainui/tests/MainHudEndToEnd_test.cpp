// After the login road the main screen opens in its city look and follows the attribute pushes
// of the game server: the client harness against the loopback peer, with the main screen wired
// as the launcher wires it.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/UIDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/player_state.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

class MainHudEndToEndTest : public testing::ClientHarness {
protected:
    // The base comes first because it provides the assets that the layouts are loaded into.
    void SetUp() override {
        ClientHarness::SetUp();
        testing::loadMainScreenLayouts(*assets);
        // Login ends by calling this hook, which here opens the main screen in its city mode.
        addSetUp([] {
            Services<LoginHooks>::get().showMainCity = [](bool) {
                Global::use<UICenterManager>().changeMainUI(UIDefine::UITYPE_MAINUI_MAIN_CITY);
            };
        });
        announcePushConnection();
    }
    // The main screen's hooks are global, so they are cleared before the harness goes down and do
    // not reach the next test.
    void TearDown() override {
        MainUIHooks::reset();
        ClientHarness::TearDown();
    }
    std::string purchase(const char* slot) {
        MainUIWnd* w = Global::use<UICenterManager>().getMainWnd();
        auto* lb =
            w ? hud::at<engine::ui::UILabel>(w->nodeOf(HudNode::Purchase), std::string(slot) + "/numLb") : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(MainHudEndToEndTest, TheCityScreenOpensAfterTheLoginAndFollowsAttributePushes) {
    {
        // The block releases the lock before the boot, during which the peer serves this world.
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().gold = 4321;
    }
    ASSERT_TRUE(bootToWorld()) << trace();
    // The screen and its city part appear some frames after the login; the checks below use both
    // pointers without testing them.
    ASSERT_TRUE(runUntil([] {
        MainUIWnd* w = Global::use<UICenterManager>().getMainWnd();
        return w && w->getCityUI();
    })) << trace();
    MainUIWnd* w = Global::use<UICenterManager>().getMainWnd();
    EXPECT_EQ(w->m_type, UIDefine::UITYPE_MAINUI_MAIN_CITY);
    EXPECT_EQ(w->getCityUI()->plateCount(), 19u);
    EXPECT_EQ(purchase("glodnode"), "4321");

    // A push needs the client's TCP connection, which may come later than the screen.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    // Both attributes travel in one message, so once the gold reads 5000 the copper is checked
    // without another wait.
    qz_net::object_update_s2c up;
    up.attrs = {qz_net::kvobject(A::ATTR_SELF_GOLD, int32_t(5000)),
                qz_net::kvobject(A::ATTR_SELF_COPPER, int64_t(1500))};
    ASSERT_TRUE(peer->push(up));
    EXPECT_TRUE(runUntil([this] { return purchase("glodnode") == "5000"; })) << purchase("glodnode");
    // Copper is shortened, 1500 to 1.5K, while the gold cell writes 5000 in full.
    EXPECT_EQ(purchase("moneynode"), "1.5K");
}

} // namespace
} // namespace kt
