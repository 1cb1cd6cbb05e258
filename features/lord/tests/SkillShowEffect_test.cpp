// The skill-learnt celebration in the running client on the shipped content: its full-screen effect
// is the one the package ships (no blank stands in for it), and after two seconds the skill's icon
// hangs on the effect's own anchor.
#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/SkillShowWnd.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/effects/UIEffect.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace skill_show_effect_test {

class SkillShowEffectTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
};

TEST_F(SkillShowEffectTest, TheLearntSkillsIconHangsOnTheShippedEffectsAnchor) {
    ASSERT_TRUE(bootToWorld()) << trace();
    CollegeManager& college = Global::use<CollegeManager>();
    Global::use<PopWindowManager>().open(WndNameDefine::SKILL_SHOW_WND, {int32_t{1}});
    ASSERT_TRUE(runUntil([&] { return college.m_skillShowWnd && college.m_skillShowWnd->m_step == 1; })) << trace();
    SkillShowWnd2* wnd = college.m_skillShowWnd.get();
    engine::GameObject* black = wnd->gameObject()->findChild("blacksp");
    ASSERT_TRUE(black);
    auto* effect = black->findComponent<UIEffect>();
    ASSERT_TRUE(effect);
    engine::GameObject* fx = black->findChildExact(effect->FxName);
    ASSERT_TRUE(fx) << effect->FxName << " is not on the backdrop";
    EXPECT_FALSE(fx->isBlank()) << effect->FxName << " is not shipped: a blank plays";
    ASSERT_TRUE(wnd->m_skillSp);
    engine::GameObject* anchor = wnd->m_skillSp->gameObject()->parent();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->name(), SkillShowWnd2::ICON_ANCHOR);
    bool underEffect = false;
    for (engine::GameObject* p = anchor; p; p = p->parent()) {
        underEffect = underEffect || p == fx;
    }
    EXPECT_TRUE(underEffect) << "the icon hangs outside the effect";
    EXPECT_TRUE(wnd->m_skillSp->gameObject()->activeSelf());
}

} // namespace skill_show_effect_test
} // namespace kt
