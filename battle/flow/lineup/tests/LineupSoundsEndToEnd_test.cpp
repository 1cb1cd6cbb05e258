// The interface sounds of the assembled client reach the sound-hearing harness whichever part asks
// for them, each touched as a player touches it, through the interface camera's hit test: the
// line-up window's close (its own back sound) and a click-sound button; and, on the shipped
// layout with nothing added to it, the line-up's own sounds: a tap on a slot of its slot bar clicks
// and a slot the server opens sounds the purchase.
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "engine/ui/UISprite.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/widgets/QVButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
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
    std::vector<std::string> heardSince(size_t before) const {
        const std::vector<std::string> all = sounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
    }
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
    EXPECT_EQ(heardSince(before), (std::vector<std::string>{"sound back.mp3", "sound click.mp3"}));
    runUntil([] { return !Global::use<PopWindowManager>().isOpen(EmBattleManager::WND_NAME); });
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(EmBattleManager::WND_NAME));
}

// The shipped line-up window of a lord with one open, empty slot of the shipped four.
class LineupOwnSoundsEndToEndTest : public LineupSoundsEndToEndTest {
protected:
    void SetUp() override {
        LineupSoundsEndToEndTest::SetUp();
        useShippedContent();
        lineup = std::make_unique<peer::LineupAnswers>(*peer, &world);
        lineup->with([](peer::PeerLineupWorld& w) { w.lordSlots = {{OPEN_SLOT, 0}}; });
    }
    void TearDown() override {
        LineupSoundsEndToEndTest::TearDown();
        lineup.reset();
    }
    static constexpr int32_t OPEN_SLOT = 1, CLOSED_SLOT = 2;
    // The line-up window opened afresh, with its slot bar showing the slot.
    EmBattleSkillCell* slotShown(int32_t slot) {
        Global::use<PopWindowManager>().hideAll();
        runUntil([] { return !Global::use<PopWindowManager>().isOpen(EmBattleManager::WND_NAME); });
        EmBattleWnd* wnd = openLineup();
        EmBattleSkillCell* cell = nullptr;
        runUntil(
            [&] { return wnd && (cell = wnd->slotCell(slot)) != nullptr && cell->gameObject()->findChild("skillbg"); });
        return cell;
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<peer::LineupAnswers> lineup;
};

// A tap on a slot of the slot bar clicks, once, whatever the slot leads to: an open, empty slot
// opens the skill panel and a closed one tells the player how slots open. A slot the server opens
// while the window shows sounds the purchase, once, and its lock goes.
TEST_F(LineupOwnSoundsEndToEndTest, ItsSlotsClickWhenTappedAndASlotTheServerOpensSoundsThePurchase) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EmBattleManager& mgr = Global::use<EmBattleManager>();
    ASSERT_TRUE(mgr.getSkillSlotIsOpen(OPEN_SLOT));
    ASSERT_FALSE(mgr.getSkillSlotIsOpen(CLOSED_SLOT));

    struct Case {
        int32_t slot;
        const char* what;
    } cases[] = {{OPEN_SLOT, "an open slot"}, {CLOSED_SLOT, "a closed slot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmBattleSkillCell* cell = slotShown(c.slot);
        ASSERT_TRUE(cell) << trace();
        const size_t before = sounds().size();
        ASSERT_TRUE(tap(cell->gameObject()->findChild("skillbg"))) << trace();
        frames(5);
        EXPECT_EQ(heardSince(before), std::vector<std::string>{"sound click.mp3"});
        EmBattleWnd* wnd = cell->p_parent.get();
        ASSERT_TRUE(wnd);
        if (c.slot == OPEN_SLOT) {
            EXPECT_TRUE(wnd->getIsShowAllSkill()) << "the skill panel opens";
        } else {
            EXPECT_FALSE(wnd->getIsShowAllSkill());
            EXPECT_TRUE(runUntil([] { return Global::use<DialogManager>().commonDialog() != nullptr; }))
                << "the way slots open is told";
        }
    }

    EmBattleSkillCell* closed = slotShown(CLOSED_SLOT);
    ASSERT_TRUE(closed) << trace();
    ASSERT_TRUE(shown(closed->gameObject(), "skillbg/locksp"));
    // No control of the window buys a slot (a closed one points to the guild): the server opens it
    // in answer to the line-up's own request for it.
    const size_t before = sounds().size();
    mgr.send_skill_slot_expand_c2s(CLOSED_SLOT);
    ASSERT_TRUE(runUntil([&] { return mgr.getSkillSlotIsOpen(CLOSED_SLOT); })) << trace();
    frames(5);
    EXPECT_EQ(heardSince(before), std::vector<std::string>{"sound buy_success.mp3"});
    EXPECT_FALSE(shown(closed->gameObject(), "skillbg/locksp")) << "its lock goes";
}

} // namespace
} // namespace kt::testing
