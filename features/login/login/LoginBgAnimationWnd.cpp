/*
 * Puts the login background and logo in place and keeps input blocked until the background is
 * ready. _Awake raises the blocking job, _Start asks for both pictures, and the background's
 * answer lifts the block and opens the login flow. m_handedOver records that this has happened, so
 * that _OnDestroy lifts the block itself only if the window goes away earlier. Pictures that
 * arrive after the window is gone are released by their callbacks.
 */
#include "features/login/login/LoginBgAnimationWnd.h"

#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginManager.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

namespace kt {
namespace {

bool backgroundConfigured() {
    return UIUtils::getLoginBgTexturePath().has_value();
}

void releaseResource(const std::string& name) {
    Services<UIAssets>::call("interface assets", &UIAssets::release, name);
}

} // namespace

void LoginBgAnimationWnd::_Awake() {
    BaseWnd::_Awake();
    m_bgtexture = UIUtils::componentAt<engine::ui::UITexture>(gameObject(), "bgsp");
    m_logotexture = UIUtils::componentAt<engine::ui::UITexture>(gameObject(), "logotexture");
    widget::show(m_bgtexture, false);
    // Blocks input without a busy sign. It is taken back in onBackgroundReady, or in _OnDestroy if
    // that never ran.
    Global::use<LoadingManager>().ShowLoading(LoadingType::WIAIACTION);
}

void LoginBgAnimationWnd::_Start() {
    // The pictures are asked for before the first frame rather than while the window is still
    // being made: an unconfigured one answers at once, and its answer opens the next window.
    engine::Ref<LoginBgAnimationWnd> self(this);
    UIUtils::setLoginBgTexturePath(m_bgtexture.get(), [self](engine::ui::TexturePtr picture) {
        // _OnDestroy has already done its release by the time a late picture arrives, so that
        // picture is given back here. is_destroy covers a window that is destroyed while the
        // reference still answers.
        if (!self || self->is_destroy) {
            if (auto path = UIUtils::getLoginBgTexturePath()) {
                releaseResource(*path);
            }
            return;
        }
        self->onBackgroundReady(std::move(picture));
    });
    widget::show(m_logotexture, false);
    UIUtils::setLogoTexture(m_logotexture.get(), [self](engine::ui::TexturePtr picture) {
        if (!self || self->is_destroy) {
            releaseResource(UIUtils::getLogoTexturePath());
            return;
        }
        self->onLogoReady(std::move(picture));
    });
    if (!backgroundConfigured()) {
        addCoverEffect();
    }
}

void LoginBgAnimationWnd::onBackgroundReady(engine::ui::TexturePtr picture) {
    // A second answer must not get through, as it would open the login window again.
    if (is_destroy || m_handedOver) {
        return;
    }
    m_handedOver = true;
    if (m_bgtexture) {
        m_bgtexture->setMainTexture(std::move(picture));
    }
    widget::show(m_bgtexture, true);
    Global::use<LoadingManager>().HideLoading(LoadingType::WIAIACTION);
    Global::use<LoginManager>().openLoginMainWnd();
}

void LoginBgAnimationWnd::onLogoReady(engine::ui::TexturePtr picture) {
    if (is_destroy || !m_logotexture) {
        return;
    }
    m_logotexture->setMainTexture(std::move(picture));
    widget::show(m_logotexture, true);
    if (backgroundConfigured()) {
        // The configured background has no room kept for the logo: it gets a fixed place.
        engine::ui::UITexture& logo = *m_logotexture;
        // The aspect ratio is set free first so that width and height can both be set, and the
        // anchors are cleared so that they don't pull the logo away from its fixed height. Its x
        // is kept.
        logo.setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
        logo.setDimensions(LOGO_W, LOGO_H);
        logo.clearAnchors();
        engine::Transform* t = logo.gameObject()->transform();
        const engine::Vector3 p = t->localPosition();
        t->setLocalPosition({p.x, LOGO_Y, 0.0f});
    }
}

void LoginBgAnimationWnd::addCoverEffect() {
    engine::Ref<LoginBgAnimationWnd> self(this);
    m_autoButtonFx = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(WndNameDefine::LOGINBG), "", COVER_FX, gameObject(), 0, 0.0f, 0.0f, -20.0f, true,
        [self] {
            LoginBgAnimationWnd* w = self.get();
            // Key 0 stands for no effect, which is also what _OnDestroy leaves behind.
            if (!w || w->m_autoButtonFx == 0) {
                return;
            }
            auto fx = Global::use<UIParticleEffectManager>().getFXByKey(w->m_autoButtonFx);
            engine::GameObject* go = fx ? fx->p_go.get() : nullptr;
            if (!go) {
                return;
            }
            const float height = w->m_bgtexture ? static_cast<float>(w->m_bgtexture->height()) : m_defaultheight;
            // The effect is made for a height of 642 and grows with the background: 642 gives 1,
            // 963 gives 1.5. Without a background texture the scale is 1.
            const float scale = height / m_defaultheight;
            // The particle hook may be unset; the transform is scaled in either case.
            if (auto& setScale = Services<UIEffectHooks>::get().setParticleScale) {
                setScale(go, scale, false);
            }
            go->transform()->setLocalScale({scale, scale, scale});
        },
        m_bgtexture.get(), 1, 1.0f, false, false);
}

void LoginBgAnimationWnd::_OnDestroy() {
    if (m_autoButtonFx != 0) {
        // At shutdown a manager may be gone before this window, so it is looked up with `get`
        // before it is used.
        if (Global::get<UIParticleEffectManager>()) {
            Global::use<UIParticleEffectManager>().removeFXByKey(m_autoButtonFx);
        }
        m_autoButtonFx = 0;
    }
    // After the hand-over the block has already been lifted, and a WIAIACTION job open now would
    // belong to someone else.
    if (!m_handedOver && Global::get<LoadingManager>()) {
        Global::get<LoadingManager>()->HideLoading(LoadingType::WIAIACTION);
    }
    BaseWnd::_OnDestroy();
    is_destroy = true;
    releaseResource(UIUtils::getLogoTexturePath());
    if (auto path = UIUtils::getLoginBgTexturePath()) {
        releaseResource(*path);
    }
}

} // namespace kt
