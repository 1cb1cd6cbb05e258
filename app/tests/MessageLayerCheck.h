#pragma once
// What the layout check needs of the message layer's floating copies (the broadcast line, the
// system notes, the attribute texts, the flying icons), which no window holds and which their tweens
// move, scale and fade on their own: the moments each tween of a copy starts and ends, the copy
// posed at such a moment as its tweens have it then, and where a ticker's tween takes its text.
#include "app/tests/LayoutCheck.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kt::testing {

// The tweens that play once on the copy and below it, in the order they write (the order they were
// added, object by object), enabled or waiting.
inline std::vector<engine::ui::UITweener*> onceTweensOf(engine::GameObject* root) {
    std::vector<engine::ui::UITweener*> tweens;
    root->GetComponentsInChildren(tweens, false);
    tweens.erase(
        std::remove_if(tweens.begin(), tweens.end(),
                       [](const engine::ui::UITweener* t) { return t->style != engine::ui::UITweener::Style::Once; }),
        tweens.end());
    return tweens;
}

// The moments, in seconds from the copy's start, at which one of its tweens starts or ends.
inline std::vector<float> tweenMoments(const std::vector<engine::ui::UITweener*>& tweens) {
    std::set<float> moments{0.0f};
    for (const engine::ui::UITweener* t : tweens) {
        moments.insert(t->delay);
        moments.insert(t->delay + t->duration);
    }
    return {moments.begin(), moments.end()};
}

// Poses the copy as its tweens have it `at` seconds after they began: each tween that has begun
// writes its value for the time it has run, in the order the tweens write.
inline void poseAt(const std::vector<engine::ui::UITweener*>& tweens, float at) {
    for (engine::ui::UITweener* t : tweens) {
        if (at < t->delay) {
            continue;
        }
        const float run = t->duration > 0.0f ? (at - t->delay) / t->duration : 1.0f;
        const float factor = std::clamp(run, 0.0f, 1.0f);
        t->sample(factor, factor >= 1.0f);
    }
}

// How far a text may stand from the edge of its clip where its tween takes it in or out: the blank
// a ticker keeps before its text, in the interface's units.
inline constexpr float TICKER_GAP = 10.0f;
// What a ticker's tween does with its text, in its clip: from its start, the text lies at the
// clip's entering edge (else it shows late), and at its end past the leaving edge (else it goes
// while it still shows). `from` and `to` are the text's places at the tween's ends.
inline void lookAtCarriedText(LayoutFaults& faults, const std::string& window, engine::GameObject* root,
                              engine::ui::UILabel& label, const engine::ui::TweenPosition& tween,
                              const LayoutState& state) {
    engine::GameObject* go = label.gameObject();
    const engine::ui::UIPanel* clip = nullptr;
    const engine::GameObject* holder = nullptr;
    for (const engine::GameObject* up = go->parent(); up && !clip; up = up->parent()) {
        const auto* panel = up->findComponent<engine::ui::UIPanel>();
        if (panel && panel->enabled() && panel->hasClipping()) {
            clip = panel;
            holder = up;
        }
    }
    if (!clip || tween.worldSpace || tween.duration <= 0.0f) {
        return;
    }
    const engine::ui::Vector4 region = clip->finalClipRegion();
    const float left = region.x - region.z / 2;
    const float right = region.x + region.z / 2;
    engine::Transform* t = go->transform();
    const engine::Vector3 was = t->localPosition();
    const auto spanAt = [&](const engine::Vector3& at) {
        t->setLocalPosition(at);
        return layout::localBox(*holder->transform(), layout::printedCorners(label));
    };
    const layout::LocalBox start = spanAt(tween.from);
    const layout::LocalBox end = spanAt(tween.to);
    t->setLocalPosition(was);
    const bool leftwards = tween.to.x < tween.from.x;
    const float speed = std::fabs(tween.to.x - tween.from.x) / tween.duration;
    const float late = leftwards ? start.x0 - right : left - start.x1;
    const float stillIn = leftwards ? end.x1 - left : right - end.x0;
    const std::string path = pathBelow(go, root);
    const std::string sample = "'" + layout::sampleOf(label.text()) + "', ";
    if (late > TICKER_GAP) {
        faults.add(LayoutFault::RowOutside, window, path, "its text enters its clip only after its tween has begun",
                   state,
                   sample + layout::px(late) + " units off the clip's edge, " +
                       std::to_string(static_cast<int>(std::lround(late / speed * 10))) + " tenths of a second late",
                   late);
    }
    if (stillIn > TICKER_GAP) {
        faults.add(LayoutFault::RowOutside, window, path, "its text goes while it still shows in its clip", state,
                   sample + layout::px(stillIn) + " units of it in the clip as its tween ends", stillIn);
    }
}

} // namespace kt::testing
