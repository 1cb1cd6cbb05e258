// The login background on its shipped layout: without a configured picture the layout's own
// stays, the cover effect plays scaled to the background's height and the logo keeps its place;
// with a configured picture that is not in the bundles the layout's own stands in, no effect
// plays, the logo takes its fixed place, and the login goes on either way.
#include "features/login/testing/ClientHarness.h"

#include "defs/WndNameDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UITexture.h"
#include "features/login/login/LoginBgAnimationWnd.h"
#include "ui/effects/UIParticleEffectManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

constexpr const char* LOGIN_BG_LAYOUT = "Prefabs/UI/Login/LoginBg.prefab";

class LoginBgTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        assets->fixtures[LOGIN_BG_LAYOUT] = kt::testing::contentPath("Prefabs/UI/Login/LoginBg.prefab");
        useChannel(std::make_shared<PlatformBase>()); // the account window follows: the login screens stay
    }
    LoginBgAnimationWnd* background() {
        boot();
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginbgWnd.get();
    }
    // The shipped layout with its background made `height` high.
    void backgroundHeight(int height) {
        auto t = engine::PrefabIO::parse(LOGIN_BG_LAYOUT, testing::readFixture(assets->fixtures[LOGIN_BG_LAYOUT]))
                     .valueOr(nullptr);
        ASSERT_TRUE(t);
        t->findChild("bgsp")->template GetComponent<engine::ui::UITexture>()->setHeight(height);
        assets->templates[LOGIN_BG_LAYOUT] = t;
    }
    engine::GameObject* coverEffect(LoginBgAnimationWnd* w) {
        auto fx = Global::use<UIParticleEffectManager>().getFXByKey(w->m_autoButtonFx);
        return fx ? fx->p_go.get() : nullptr;
    }
};

TEST_F(LoginBgTest, WithoutAConfiguredPictureTheCoverEffectPlaysScaledToTheBackground) {
    backgroundHeight(1284);
    LoginBgAnimationWnd* w = background();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->m_bgtexture && w->m_logotexture);
    ASSERT_TRUE(Global::use<LoginManager>().m_loginRegistWnd); // handed over
    EXPECT_TRUE(w->m_bgtexture->gameObject()->activeSelf());
    ASSERT_TRUE(w->m_bgtexture->mainTexture());
    EXPECT_EQ(w->m_bgtexture->mainTexture()->name(), "login_bg"); // the layout's own
    EXPECT_TRUE(w->m_logotexture->gameObject()->activeSelf());
    EXPECT_EQ(w->m_logotexture->width(), 380); // the layout's size and place
    EXPECT_EQ(w->m_logotexture->gameObject()->transform()->localPosition().y, 180.0f);

    ASSERT_NE(w->m_autoButtonFx, 0);
    auto fx = Global::use<UIParticleEffectManager>().getFXByKey(w->m_autoButtonFx);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->p_fxName, LoginBgAnimationWnd::COVER_FX);
    ASSERT_TRUE(runUntil([&] { return coverEffect(w) && coverEffect(w)->transform()->localScale().x == 2.0f; }));

    // Closing removes the effect.
    const int32_t key = w->m_autoButtonFx;
    Global::use<PopWindowManager>().hide(WndNameDefine::LOGINBG, {});
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginbgWnd.get() == nullptr; }));
    frames(3); // the window goes at the end of a frame
    EXPECT_FALSE(Global::use<UIParticleEffectManager>().getFXByKey(key));
}

TEST_F(LoginBgTest, AConfiguredPictureOutsideTheBundlesFallsBackAndTheLogoTakesItsPlace) {
    ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_LOGIN_BG_NAME", "spring_bg");
    LoginBgAnimationWnd* w = background();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(Global::use<LoginManager>().m_loginRegistWnd); // the login goes on
    EXPECT_EQ(w->m_bgtexture->mainTexture()->name(), "login_bg");
    EXPECT_EQ(w->m_autoButtonFx, 0);
    EXPECT_EQ(w->m_logotexture->width(), LoginBgAnimationWnd::LOGO_W);
    EXPECT_EQ(w->m_logotexture->height(), LoginBgAnimationWnd::LOGO_H);
    const auto p = w->m_logotexture->gameObject()->transform()->localPosition();
    EXPECT_EQ(p.x, -300.0f);
    EXPECT_EQ(p.y, LoginBgAnimationWnd::LOGO_Y);
    EXPECT_FALSE(w->m_logotexture->isAnchored());
}

} // namespace
} // namespace kt
