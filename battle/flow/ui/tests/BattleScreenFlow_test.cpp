// The battle screen driven by a live battle of the battle manager: built when the fight starts,
// one button per manual skill of the player's lord, the time left, and a click that the core takes
// and answers with the cast and the cooldown on the screen.
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/tests/BattleScreenTestSupport.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UISystem.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace kt::testing {
namespace {

using CoreStatu = BattleCoreEnums::BattleStatu;

class BattleScreenFlowTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        engine::ui::registerComponents();
        engine::ui::Screen::setSize(1136, 640);
        resetUIServices();
        BattleScreenHooks::reset();
        shippedTexts.emplace();
        Global::install<BattleManager>(mgr);
        auto layout =
            engine::PrefabIO::parse("Prefabs/UI/Battle/BattleUI.prefab",
                                    readWholeFile(kt::testing::contentPath("Prefabs/UI/Battle/BattleUI.prefab")));
        ASSERT_TRUE(layout);
        m_layout = *layout;
        hud = engine::Instantiate(m_layout.get())->AddComponent<BattleUIWnd>();
        hud->setHelperWnd(nullptr, nullptr, nullptr);
        auto& fs = BattleFlowHooks::get();
        fs.initBattleUI = [this](bool boss, int32_t wave, int32_t waves) { hud->logicInit(boss, wave, waves); };
        fs.setBattleLeftTime = [this](int32_t s) {
            leftTimes.push_back(s);
            hud->setBattleLeftTime(s);
        };
        fs.playSkillCd = [this](int32_t id, int32_t cd) { hud->playSkillCd(id, cd); };
        fs.firstplaySkillCd = [this](int32_t cd) { hud->onGameStart(cd); };
        fs.onCastSkill = [this](int32_t id) { hud->onCastSkill(id); };
        fs.disableSkill = [this](bool forever) { hud->disableSkill(forever); };
        fs.clearWaitCast = [this](int32_t id) { hud->clearWaitCast(id); };
    }
    void TearDown() override {
        BattleScreenHooks::reset();
        shippedTexts.reset();
        resetUIServices();
        BattleFlowTest::TearDown();
    }

    std::optional<ShippedTexts> shippedTexts;
    engine::AssetRef<engine::GameObject> m_layout;
    BattleUIWnd* hud = nullptr;
};

TEST_F(BattleScreenFlowTest, ALiveBattleBuildsTheScreenAndAClickedSkillComesBackAsACast) {
    BattleInput in = battleInput("battle_plain.json");
    in.type = BattleType::FEILD_1V1;
    mgr->createBattle(initMessage(in));
    ASSERT_FALSE(hud->getIsReady());
    ASSERT_TRUE(runUntil([&] { return mgr->p_BattleCore && mgr->p_BattleCore->Statu() == CoreStatu::BATTLE; }));
    ASSERT_TRUE(hud->getIsReady());
    const std::vector<int32_t> skills = mgr->p_BattleCore->getPlayerControllerSkillids();
    ASSERT_FALSE(skills.empty());
    EXPECT_EQ(hud->keyBoardCount(), skills.size());
    KeyBoard* kb = hud->getKeyBoardBySkillId(skills.front());
    ASSERT_TRUE(kb);
    auto* timeLb = hud->node("TopLeft/timebgsp/timeLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(timeLb->text(), "03:00");
    // The player taps until the core takes the skill (it refuses while no target is in reach).
    ASSERT_TRUE(runUntil(
        [&] {
            if (!kb->waitNode()->activeSelf() && !kb->isCasting()) {
                kb->onClickSkill();
            }
            return kb->waitNode()->activeSelf() || kb->isCasting();
        },
        5000));
    // The lord takes the skill up: the waiting mark goes, the cast shows; the cast's cooldown
    // then ends it.
    ASSERT_TRUE(runUntil([&] { return kb->isCasting(); }, 2000));
    EXPECT_FALSE(kb->waitNode()->activeSelf());
    EXPECT_FALSE(kb->button()->isEnabled());
    ASSERT_TRUE(runUntil([&] { return !kb->isCasting(); }, 2000));
    EXPECT_EQ(mgr->p_BattleCore->context().data().p_actions.size(), 1u);
    ASSERT_TRUE(runUntil([&] { return mgr->p_BattleCore->BattleTime() >= 2000; }));
    EXPECT_NE(timeLb->text(), "03:00");
}

} // namespace
} // namespace kt::testing
