// A duel from the inspection window against the loopback peer: another role is inspected, the
// window's challenge button sends the duel for that role and the peer answers it; a refused duel
// shows the server's error.
#include "tools/peer/testing/InspectionHarness.h"

#include "engine/ui/UIEventListener.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

constexpr int64_t OTHER = 880077;

class DuelChallengeEndToEndTest : public testing::InspectionHarness {
protected:
    void SetUp() override {
        InspectionHarness::SetUp();
        answerInspectionWith(testing::sameServerRole(OTHER, "Rival"));
    }
    // The inspection window on the other role, its challenge button pressed.
    bool challenge() {
        Global::use<CheckOtherManager>().send_inspect_role(OTHER, 0);
        if (!runUntil([] { return openCheckRoleWnd() != nullptr; })) {
            return false;
        }
        engine::GameObject* btn = openCheckRoleWnd()->gameObject()->findChild("bottomNormal/challengeBtn");
        if (!btn) {
            return false;
        }
        return tap(btn);
    }
    std::vector<int64_t> duels() {
        std::vector<int64_t> out;
        chat->with([&](peer::PeerChatWorld& w) { out = w.duels; });
        return out;
    }
};

TEST_F(DuelChallengeEndToEndTest, TheChallengeButtonDuelsTheInspectedRoleAndARefusalIsShown) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(challenge()) << trace();
    ASSERT_TRUE(runUntil([&] { return duels().size() == 1; })) << trace();
    EXPECT_EQ(duels(), std::vector<int64_t>{OTHER});

    chat->with([](peer::PeerChatWorld& w) { w.duelRefuseCode = 10301; });
    ASSERT_TRUE(challenge()) << trace();
    ASSERT_TRUE(runUntil([&] { return tipSeen("You cannot challenge this player now."); })) << trace();
    EXPECT_EQ(duels(), (std::vector<int64_t>{OTHER, OTHER}));
}

} // namespace
} // namespace kt
