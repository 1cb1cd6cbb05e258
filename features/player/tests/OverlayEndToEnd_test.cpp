// A loading job whose hide never comes (the reply of a locked request is lost) against the
// loopback game-server peer: the real transport, overlay, dialog service and message box. The
// network layer's failure dialog is the way out: "continue" sends the request again, "return to
// login" restarts the session, which takes the overlay and its jobs down with it.
#include "features/player/tests/PlayerTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "features/login/LoginSetup.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/loading/LoadingWnd.h"
#include "features/player/MessageBox.h"
#include "features/player/PlayerSetup.h"

#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "net/HttpClientManager.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "protocol/role_entry.h"
#include "tools/peer/GameServerPeer.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/LowerLayerHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kt {
namespace {

using T = LoadingType;

class OverlayEndToEndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The session's stack: the web loader and the posted channel beside the scheduler, the
        // network manager, the overlay, the dialog service with the real message box.
        session.wire(scheduler->gameObject());
        Global::install<LoadingManager>();
        Global::install<NetWorkManager>();
        installLowerLayerHooks();
        installLoginServices();
        installPlayerServices();
        // The game restarts on the next frame, after the dialog's button is done.
        Services<NetHooks>::get().restartGame = [this](bool) { ++restarts; };
        // The overlay as content/ ships it: its touch blocker lies under the failure dialog.
        const char* overlayPath = "Prefabs/UI/Loading/LoadingWnd.prefab";
        auto parsed = engine::PrefabIO::parse(overlayPath, testing::readContent(overlayPath));
        ASSERT_TRUE(parsed) << overlayPath;
        overlayTemplate = *parsed;
        Global::get<LoadingManager>()->createLoadingLayer(overlayTemplate.get());
        overlay = Global::get<LoadingManager>()->getWnd();
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(session.startPeer());
        peer = session.peer.get();
    }
    void TearDown() override {
        session.tearDown();
        PlayerTest::TearDown();
    }

    // What the game's restart does to the session: every manager cleaned, then a fresh start.
    void restartSession() {
        Global::get<NetWorkManager>()->clear();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        Global::m_managerList.emplace();
        Global::install<LoadingManager>();
    }

    bool runRealTime(const std::function<bool()>& pred, int realMs = 8000) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred, realMs);
    }
    MessageBox* failureDialog() {
        return Global::get<DialogManager>() ? dynamic_cast<MessageBox*>(Global::get<DialogManager>()->topDialog())
                                            : nullptr;
    }
    // Joins a role with the overlay up for the join, its reply lost on the way.
    void joinWithTheReplyLost() {
        peer->setHttpFaults({.dropConnection = true});
        Global::get<LoadingManager>()->ShowLoading(T::JOIN_GAME);
        Global::get<NetWorkManager>()->SendMsg(qz_net::role_join_game_c2s(42, std::string()), true, true);
        ASSERT_TRUE(runRealTime([&] { return failureDialog() != nullptr; }));
    }
    bool hasJob(T type) {
        for (const auto& j : Global::get<LoadingManager>()->getLoading()) {
            if (j.p_type == type) {
                return true;
            }
        }
        return false;
    }

    testing::PeerSession session;
    peer::GameServerPeer* peer = nullptr;
    engine::AssetRef<engine::GameObject> overlayTemplate;
    engine::Ref<LoadingWnd> overlay;
    int restarts = 0;
};

TEST_F(OverlayEndToEndTest, ReturningToLoginFromTheFailureDialogClearsAJobWhoseHideNeverCame) {
    joinWithTheReplyLost();
    ASSERT_FALSE(peer->requests().empty());
    // The dialog took the request's own job down; the join's job still blocks every touch.
    EXPECT_FALSE(hasJob(T::MSG));
    EXPECT_TRUE(hasJob(T::JOIN_GAME));
    EXPECT_TRUE(overlay->isShow());
    EXPECT_TRUE(overlay->m_collider->activeSelf());

    click(failureDialog()->m_leftBtn.get()); // "return to login"
    EXPECT_EQ(restarts, 1);
    frame();
    restartSession();
    frames(3);
    EXPECT_FALSE(overlay); // the old session's overlay is gone with its manager
    EXPECT_TRUE(Global::get<LoadingManager>()->getLoading().empty());
    EXPECT_FALSE(Global::get<LoadingManager>()->isInSceneLoading());
}

TEST_F(OverlayEndToEndTest, ContinuingFromTheFailureDialogSendsTheRequestAgain) {
    joinWithTheReplyLost();
    const size_t sent = peer->requests().size();
    peer->setHttpFaults({});
    click(failureDialog()->m_rightBtn.get()); // "continue"
    EXPECT_TRUE(hasJob(T::MSG));
    frames(30, 100.0); // the channel's pause before it sends again
    ASSERT_TRUE(runRealTime([&] { return !hasJob(T::MSG); }));
    EXPECT_GT(peer->requests().size(), sent);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(Global::get<DialogManager>()->topDialog());
    // Only the join's own answer ends its job; until then the overlay stays.
    EXPECT_TRUE(hasJob(T::JOIN_GAME));
    EXPECT_TRUE(overlay->isShow());
    Global::get<LoadingManager>()->HideLoading(T::JOIN_GAME);
    EXPECT_FALSE(overlay->isShow());
}

} // namespace
} // namespace kt
