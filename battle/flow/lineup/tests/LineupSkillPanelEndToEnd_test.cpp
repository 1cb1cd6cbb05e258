// The line-up's skill panel on the shipped layout and texts, against the loopback peer, touched as
// a player touches it through the interface camera's hit test: its button says what it opens, a
// learned skill shows whether it is equipped the moment it is put in or taken out, whichever way it
// is taken out, and its list, which the layout shows smaller than the design, follows the finger.
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kt::testing {
namespace {

// The content's one learned-skill group holds skill 2; the lord has one open slot.
constexpr int32_t LEARNED = 2;
constexpr int32_t SLOT = 1;
// More slots than the slot bar's view holds.
constexpr int32_t SLOTS = 12;

class LineupSkillPanelEndToEndTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::magic_skill learned;
            learned.skillid = LEARNED;
            w.lordSkills = {learned};
        });
        lineup = std::make_unique<peer::LineupAnswers>(*peer, &world);
        lineup->with([](peer::PeerLineupWorld& w) { w.lordSlots = {{SLOT, 0}}; });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        lineup.reset();
        heroes.reset();
    }
    // The line-up open on its skill panel, opened by its button.
    EmBattleWnd* skillPanel() {
        Global::use<PopWindowManager>().open(EmBattleManager::WND_NAME, {});
        EmBattleWnd* wnd = nullptr;
        runUntil([&] {
            wnd = dynamic_cast<EmBattleWnd*>(Global::use<PopWindowManager>().getWndByname(EmBattleManager::WND_NAME));
            return wnd && wnd->m_changeBtn;
        });
        if (!wnd || !tap(wnd->gameObject()->findChild("top/lefttag/changeskillBtn"))) {
            return nullptr;
        }
        runUntil([&] { return wnd->getIsShowAllSkill() && wnd->getLearnSkillCellBySkillId(LEARNED); });
        return wnd;
    }
    // Waits for the copies to land and the server to answer.
    bool landed(EmBattleWnd* wnd) {
        return runUntil([&] { return !wnd->getIsFlying() && Global::use<EmBattleManager>().pendingCount() == 0; });
    }
    static bool marked(EmBattleLearnSkillCell* cell) {
        return cell->m_isequipSp->gameObject()->activeInHierarchy() &&
               cell->m_maskSp->gameObject()->activeInHierarchy();
    }
    static engine::GameObject* face(EmBattleLearnSkillCell* cell) { return cell->gameObject()->findChild("skillbg"); }

    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::LineupAnswers> lineup;
};

TEST_F(LineupSkillPanelEndToEndTest, ALearnedSkillIsUnmarkedAtOnceWhenTakenOutFromItselfOrFromItsSlot) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EmBattleWnd* wnd = skillPanel();
    ASSERT_TRUE(wnd && wnd->getIsShowAllSkill()) << trace();
    EXPECT_EQ(wnd->m_changeBtnLb->text(), "Edit Skills") << "the button says what it opens";
    EmBattleManager& mgr = Global::use<EmBattleManager>();

    struct Case {
        const char* what;
        bool fromSlot;
    } cases[] = {{"a tap on the equipped learned skill", false}, {"a tap on its slot", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmBattleLearnSkillCell* cell = wnd->getLearnSkillCellBySkillId(LEARNED);
        ASSERT_TRUE(cell);
        ASSERT_FALSE(marked(cell));
        ASSERT_TRUE(tap(face(cell))) << trace();
        EXPECT_TRUE(marked(cell)) << "marked as it flies into the slot";
        ASSERT_TRUE(landed(wnd)) << trace();
        ASSERT_EQ(mgr.getSkillIdBySlot(SLOT, 0), LEARNED);
        EXPECT_TRUE(marked(cell));

        engine::GameObject* from = c.fromSlot ? wnd->slotCell(SLOT)->gameObject()->findChild("skillbg") : face(cell);
        ASSERT_TRUE(tap(from)) << trace();
        EXPECT_FALSE(marked(cell)) << "unmarked as it flies back";
        ASSERT_TRUE(landed(wnd)) << trace();
        EXPECT_EQ(mgr.getSkillIdBySlot(SLOT, 0), 0);
        EXPECT_FALSE(marked(cell)) << "still unmarked once it landed";
    }
}

// The learned skills' holder is scaled down in the layout: a learned skill under the finger stays
// under it while the finger drags the list.
TEST_F(LineupSkillPanelEndToEndTest, TheScaledLearnedListFollowsTheFinger) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EmBattleWnd* wnd = skillPanel();
    ASSERT_TRUE(wnd && wnd->getIsShowAllSkill()) << trace();
    engine::GameObject* list = wnd->m_learnskillGrid->gameObject();
    ASSERT_LT(list->transform()->lossyScale().y, wnd->gameObject()->transform()->lossyScale().y)
        << "the layout shows the list at its design size";
    engine::GameObject* skill = face(wnd->getLearnSkillCellBySkillId(LEARNED));
    const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(camera);
    auto shownAt = [&] { return camera->worldToScreenPoint(skill->transform()->position()); };

    // Less than the list's overdrag allowance; seen while the finger still rests, before the list
    // springs back.
    const engine::Vector2 by{0.0f, 90.0f};
    ASSERT_TRUE(atRest(skill)) << "the panel does not come to rest";
    const engine::Vector2 before = shownAt();
    engine::Vector2 during;
    ASSERT_TRUE(drag(skill, by, nullptr, 6, 0, [&] { during = shownAt(); })) << trace();
    EXPECT_NEAR(during.x - before.x, by.x, 1.0f);
    EXPECT_NEAR(during.y - before.y, by.y, 1.0f);
    // The release of the drag took out nothing.
    ASSERT_TRUE(landed(wnd)) << trace();
    EXPECT_EQ(Global::use<EmBattleManager>().getSkillIdBySlot(SLOT, 0), 0);
}

// A lord with more slots than the slot bar's view holds: the bar opens at its end, on slot 1, with
// the highest slots before its start, and a finger dragging the bar brings the first of them into
// reach, where a tap on it (open and empty) opens the skill panel.
TEST_F(LineupSkillPanelEndToEndTest, TheSlotBarFollowsTheFingerToItsFirstSlot) {
    std::string rows;
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        rows += (rows.empty() ? "" : ", ") + ("\"" + std::to_string(slot) + "\": {\"costtype\": 4, \"costnum\": " +
                                              std::to_string(100 * slot) + "}");
    }
    tables.feed("{\"skill_slot_proto\": {" + rows + "}}");
    lineup->with([](peer::PeerLineupWorld& w) { w.lordSlots = {{SLOT, 0}, {SLOTS, 0}}; });
    ASSERT_TRUE(bootToWorld()) << trace();
    Global::use<PopWindowManager>().open(EmBattleManager::WND_NAME, {});
    EmBattleWnd* wnd = nullptr;
    ASSERT_TRUE(runUntil([&] {
        wnd = dynamic_cast<EmBattleWnd*>(Global::use<PopWindowManager>().getWndByname(EmBattleManager::WND_NAME));
        return wnd && wnd->slotCell(SLOT) && wnd->slotCell(SLOTS);
    })) << trace();
    auto faceOf = [&](int32_t slot) {
        EmBattleSkillCell* cell = wnd->slotCell(slot);
        return cell ? cell->gameObject()->findChild("skillbg") : nullptr;
    };
    auto reachable = [&](int32_t slot) {
        engine::GameObject* face = faceOf(slot);
        return face && engine::ui::PlayerTap::aim(face).lands;
    };
    ASSERT_TRUE(atRest(faceOf(SLOT))) << "the window does not come to rest on slot 1";
    ASSERT_FALSE(reachable(SLOTS)) << "the highest slot lies in the view already";
    for (int i = 0; i < 10 && !reachable(SLOTS); ++i) {
        engine::GameObject* from = nullptr;
        for (int32_t slot = 1; slot <= SLOTS && !from; ++slot) {
            from = reachable(slot) ? faceOf(slot) : nullptr;
        }
        ASSERT_TRUE(from) << "no slot under a finger";
        ASSERT_TRUE(drag(from, {400.0f, 0.0f})) << trace();
        runUntil([] { return false; }, 400);
    }
    ASSERT_TRUE(reachable(SLOTS)) << "the drags never brought the highest slot into reach";
    ASSERT_TRUE(tap(faceOf(SLOTS))) << trace();
    EXPECT_TRUE(runUntil([&] { return wnd->getIsShowAllSkill(); })) << "the open empty slot opens the skill panel";
}

} // namespace
} // namespace kt::testing
