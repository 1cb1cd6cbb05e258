/*
 * Shows a ranking row's place as a medal sprite or a number, and drives the animated effect that
 * goes with a medal. The functions keep no state: each looks up what it needs under the given
 * cell. show() reports whether the place has a medal, and the caller then starts or stops the
 * effect.
 */
#include "features/rankings/RankMedal.h"

#include "defs/RankDefine.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <string>

namespace kt::rank_medal {

namespace {
constexpr const char* EFFECT = "role/effectSp";
}

bool hasMedal(int32_t place) {
    // The first test matters for 0, which would pass the size test and then index the table at -1.
    // With three sprites, place 3 uses index 2 and place 4 gets a number.
    return place > 0 && static_cast<size_t>(place) <= RankDefine::RANKTOPRANKPATH.size();
}

bool show(int32_t place, engine::ui::UISprite* medal, engine::ui::UILabel* number) {
    if (!hasMedal(place)) {
        widget::show(number, true);
        widget::setText(number, std::to_string(place));
        widget::show(medal, false);
        return false;
    }
    widget::show(medal, true);
    widget::setSprite(medal, std::string(RankDefine::RANKTOPRANKPATH[static_cast<size_t>(place - 1)]));
    UIUtils::changeSpriteToFixNormal(medal, 1.0f);
    widget::show(number, false);
    return true;
}

QVSpriteAnimation* effect(engine::GameObject* cell) {
    engine::GameObject* fx = widget::childAt(cell, EFFECT);
    return fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr;
}

bool effectShown(engine::GameObject* cell) {
    engine::GameObject* fx = widget::childAt(cell, EFFECT);
    return fx && fx->activeSelf();
}

void startEffect(engine::GameObject* cell, int32_t effectType, const std::function<void()>& onStart) {
    engine::GameObject* fx = widget::childAt(cell, EFFECT);
    if (!fx) {
        return;
    }
    fx->SetActive(true);
    if (auto* anim = effect(cell)) {
        UIUtils::setUIEffectShow(anim, effectType, false);
        anim->ResetToBeginning();
        anim->Play();
    }
    // Runs even when the effect object has no animation component, but not when the object itself
    // is absent.
    if (onStart) {
        onStart();
    }
}

void stopEffect(engine::GameObject* cell) {
    widget::show(widget::childAt(cell, EFFECT), false);
    if (auto* anim = effect(cell)) {
        anim->Pause();
    }
}

// Takes no callback, unlike startEffect, so a window can call it from onStart without starting an
// endless loop.
void restartEffect(engine::GameObject* cell, int32_t place) {
    if (!hasMedal(place)) {
        return;
    }
    if (auto* anim = effect(cell)) {
        anim->ResetToBeginning();
        anim->Play();
    }
}

} // namespace kt::rank_medal
