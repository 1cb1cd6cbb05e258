// The interface sounds of the assembled client reach the sound-hearing harness whichever part asks
// for them: the line-up window's close (its own back sound) and a click-sound button, both touched
// as a player touches them, through the interface camera's hit test.
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/widgets/QVButton.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt::testing {
namespace {

class LineupSoundsEndToEndTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        addSetUp([this] { hearUISounds(services); });
    }
    std::vector<std::string> sounds() const { return services->callsStartingWith("sound "); }
    EmBattleWnd* openLineup() {
        Global::use<PopWindowManager>().open(EmBattleManager::WND_NAME, {});
        EmBattleWnd* wnd = nullptr;
        runUntil([&] {
            wnd = dynamic_cast<EmBattleWnd*>(Global::use<PopWindowManager>().getWndByname(EmBattleManager::WND_NAME));
            return wnd && wnd->m_closeBtn;
        });
        return wnd;
    }
};

TEST_F(LineupSoundsEndToEndTest, TheLineupsCloseAndAClickSoundButtonAreHeard) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EmBattleWnd* wnd = openLineup();
    ASSERT_TRUE(wnd) << trace();
    engine::GameObject* close = wnd->m_closeBtn.get();
    // The close button also clicks, as a button whose layout gives it the click sound does.
    close->AddComponent<QVButtonSound>();
    const size_t before = sounds().size();

    ASSERT_TRUE(tap(close)) << trace();
    const std::vector<std::string> all = sounds();
    const std::vector<std::string> heard(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"sound back.mp3", "sound click.mp3"}));
    runUntil([] { return !Global::use<PopWindowManager>().isOpen(EmBattleManager::WND_NAME); });
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(EmBattleManager::WND_NAME));
}

} // namespace
} // namespace kt::testing
