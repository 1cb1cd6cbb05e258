#pragma once
// Small steps the mount windows share: showing a node and setting a label's text, both doing
// nothing for a node the layout lacks, and the six-star row made from its first star.
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <array>
#include <string>

namespace kt::ride_ui {

using widget::setText;
using widget::show;

// The first star and five copies of it beside it, each at scale 1; all none without the first.
inline std::array<engine::Ref<engine::ui::UISprite>, 6> starRow(engine::ui::UISprite* first) {
    std::array<engine::Ref<engine::ui::UISprite>, 6> stars;
    if (!first) {
        return stars;
    }
    stars[0] = first;
    engine::GameObject* starnode = first->gameObject()->parent();
    for (size_t i = 1; i < stars.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(first->gameObject(), starnode);
        copy->transform()->setLocalScale({1, 1, 1});
        stars[i] = copy->GetComponent<engine::ui::UISprite>();
    }
    return stars;
}

// The first `shown` stars shown, centred in the six places `width` apart; the rest hidden.
inline void placeStars(const std::array<engine::Ref<engine::ui::UISprite>, 6>& stars, int32_t shown, int32_t width) {
    const int32_t x0 = UIUtils::getStartIndexPosx(width, static_cast<int32_t>(stars.size()), shown);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (const auto& sp = stars[i]) {
            const auto n = static_cast<int32_t>(i);
            sp->gameObject()->SetActive(n < shown);
            sp->transform()->setLocalPosition({static_cast<float>(x0 + width * n), 0, 0});
        }
    }
}

inline void setSprites(const std::array<engine::Ref<engine::ui::UISprite>, 6>& stars, const std::string& name) {
    for (const auto& sp : stars) {
        if (sp) {
            sp->setSpriteName(name);
        }
    }
}

} // namespace kt::ride_ui
