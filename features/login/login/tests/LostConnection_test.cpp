// A connection lost on the way in, end to end against the loopback peer: at each step of the login
// (after the channel login, before the world initialisation is in) the server goes away. The
// client shows the reconnect dialog with the error over the login, posts nothing while it waits,
// and offers both ways on: back to the login (the game restart), or, with the server back, going
// on, which logs in.
#include "tools/peer/testing/ClientHarness.h"

#include "core/road/RoadReport.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "protocol/role_entry.h"
#include "ui/utils/UIUtils.h"

#include <cctype>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

struct LossCase {
    const char* step;
    uint32_t requestId;
    bool answered; // the request itself is answered; the posts after it are lost
};

const LossCase kLosses[] = {
    {"authenticating", qz_net::user_auth_c2s::MSG_ID, false},
    {"role list", qz_net::user_auth_c2s::MSG_ID, true},
    {"joining", qz_net::role_join_game_c2s::MSG_ID, false},
    {"world initialisation", qz_net::init_module_c2s::MSG_ID, false},
};

class LostConnectionTest : public ClientHarness, public ::testing::WithParamInterface<LossCase> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        RoadReport::reset();
        useShippedContent();
    }

    // The reconnect dialog on the packaged message box, as the player sees it.
    engine::GameObject* topDialog() {
        BaseWnd* w = pw->getWndByname(WndNameDefine::TOP_DIALOG);
        return w && w->gameObject()->activeInHierarchy() ? w->gameObject() : nullptr;
    }
    static std::string textAt(engine::GameObject* dialog, const char* path) {
        auto* label = UIUtils::componentAt<engine::ui::UILabel>(dialog, path);
        return label ? label->text() : std::string("(no label at ") + path + ")";
    }
    void tap(engine::GameObject* dialog, const char* path) {
        engine::GameObject* button = dialog->findChild(path);
        ASSERT_TRUE(button && button->activeInHierarchy()) << path;
        ASSERT_TRUE(ClientHarness::tap(button)) << path;
    }

    // Boots with the server going away at the case's step, to the reconnect dialog; checks what
    // the player is shown.
    engine::GameObject* bootToTheLoss() {
        peer->losePostsAt(GetParam().requestId, GetParam().answered);
        recordRestarts();
        boot();
        if (!runUntil([this] { return topDialog() != nullptr; }, 10000)) {
            ADD_FAILURE() << "no reconnect dialog\n" << trace();
            return nullptr;
        }
        EXPECT_TRUE(peer->postsLost());
        EXPECT_NE(Global::gameState, GameState::GAMING);
        engine::GameObject* dlg = topDialog();
        EXPECT_EQ(textAt(dlg, "bgsp/tips/desLb"), "Connection lost. Reconnect?");
        EXPECT_EQ(textAt(dlg, "bgsp/Bottom/BtnOk/SureLabel"), "Back to Sign-in");
        EXPECT_EQ(textAt(dlg, "bgsp/Bottom/BtnCancel/CancelLabel"), "Reconnect");
        engine::GameObject* mid = dlg->findChild("bgsp/Bottom/BtnMid");
        EXPECT_FALSE(mid && mid->activeSelf());
        // The waiting overlay is down so that the dialog can be answered.
        for (const auto& job : Global::use<LoadingManager>().getLoading()) {
            EXPECT_NE(job.p_type, LoadingType::MSG);
        }
        // The run's report names the dialog as where the road waits.
        const auto road = RoadReport::state();
        const std::string stop = road.stop.value_or("");
        EXPECT_NE(stop.find("the reconnect dialog waits for the player"), std::string::npos) << stop;
        EXPECT_NE(stop.find("(post to http://127.0.0.1:"), std::string::npos) << stop;
        // Nothing is posted while the dialog waits for the player.
        const size_t posted = peer->requests().size();
        runUntil([] { return false; }, 300);
        EXPECT_EQ(peer->requests().size(), posted);
        return dlg;
    }
};

TEST_P(LostConnectionTest, BackToTheLoginRestartsTheGame) {
    engine::GameObject* dlg = bootToTheLoss();
    ASSERT_TRUE(dlg);
    tap(dlg, "bgsp/Bottom/BtnOk");
    EXPECT_EQ(restarts(), std::vector<bool>{false}); // not kicked out: the exit request goes
    EXPECT_FALSE(Global::get<NetWorkManager>()->isShowError());
}

TEST_P(LostConnectionTest, GoingOnWithTheServerBackLogsIn) {
    engine::GameObject* dlg = bootToTheLoss();
    ASSERT_TRUE(dlg);
    peer->restorePosts();
    tap(dlg, "bgsp/Bottom/BtnCancel");
    ASSERT_TRUE(runUntil([this] { return loggedIn(); }, 10000)) << trace();
    EXPECT_TRUE(restarts().empty());
    EXPECT_TRUE(hasStep("first entry: main city")) << trace();
    EXPECT_FALSE(RoadReport::state().stop); // the road went on past the dialog
    std::lock_guard lock(world.mu);
    ASSERT_FALSE(world.joinedRoles.empty());
    EXPECT_EQ(LoginData::Instance().roleId, world.joinedRoles.back());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LostConnectionTest, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                             std::string name;
                             for (const char* c = info.param.step; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace kt
