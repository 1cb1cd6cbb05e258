/*
 * Puts a badge's picture on the sprite of its own game object, refits it to the width found there,
 * and runs the badge's particle effect at a matching scale. setBadgeId drives the rest: it finds
 * the sprite through init, changes the picture, then trades the old effect for the new one. The
 * key of the running effect is the link between setBadgeId and removeEffect, and 0 means that none
 * runs.
 */
#include "features/guild/GuildFalgCell.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/utils/UIUtils.h"

#include <string>

namespace kt {

using engine::ui::UISprite;
using engine::ui::UIWidget;

float GuildFalgCell::effectScale(int32_t fitted, int32_t natural) {
    if (natural <= 0) {
        return 1.0f;
    }
    // The cast comes before the division: 60 over 120 gives 0.5, where whole numbers would give 0.
    return static_cast<float>(fitted) / static_cast<float>(natural);
}

void GuildFalgCell::init() {
    if (is_init) {
        return;
    }
    m_flagSp = gameObject()->GetComponent<UISprite>();
    is_init = true;
}

void GuildFalgCell::setBadgeId(int32_t badgeId, bool needcull) {
    if (badgeId == m_badgeId) {
        return;
    }
    // Stored before the lookup, so an id without a row is not looked up again by a repeated call.
    // A fresh cell holds 0, so id 0 returns above.
    m_badgeId = badgeId;
    init();
    UISprite* sp = m_flagSp.get();
    const auto* row = Proto::findRow<Proto::guild_badge_proto>(int64_t{badgeId}, "the badge is not shown");
    if (!row) {
        removeEffect();
        return;
    }
    if (!sp) {
        LoggerHelper::ErrorF("GuildFalgCell: no sprite on {}; badge {} is not shown", gameObject()->name(), badgeId);
        return;
    }
    // Read before makePixelPerfect, which replaces the width with the picture's own; setWidth puts
    // this value back below.
    const int32_t fittedWidth = sp->width();
    sp->setType(UISprite::Type::Simple);
    sp->setKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    sp->makePixelPerfect();
    const int32_t natural = sp->width();
    const std::string icon(row->icon);
    sp->setSpriteName(icon);
    sp->setKeepAspectRatio(UIWidget::AspectRatioSource::BasedOnWidth);
    sp->setWidth(fittedWidth);
    UIUtils::changeSpriteToNowFix(sp, icon);
    const int32_t shown = sp->width();
    removeEffect();
    if (row->effect.empty()) {
        return;
    }
    if (natural <= 0) {
        LoggerHelper::WarningF("GuildFalgCell: badge {} had no natural width; its effect runs at scale 1", badgeId);
    }
    m_effectFxKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(EFFECT_WND), std::to_string(badgeId), "gonghuiqizhi/" + std::string(row->effect), gameObject(), 0,
        0.0f, 0.0f, 0.0f, true, nullptr, nullptr, 1, effectScale(shown, natural), true, needcull);
}

void GuildFalgCell::removeEffect() {
    if (m_effectFxKey == 0) {
        return;
    }
    if (Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeFXByKey(m_effectFxKey);
    }
    m_effectFxKey = 0;
}

} // namespace kt
