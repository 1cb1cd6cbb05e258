/*
 * Holds the number reading, text formatting and effects that the experience windows share. Values
 * pass through attrOr0 or valueOr0 first, so a broken attribute shows as 0 and no conversion error
 * reaches a window. The flying labels are clones of a hidden template that destroy themselves when
 * their tween ends. ExpSnapshot is the one piece with state: record must have run with a nonzero
 * requirement before playTo can move the bar.
 */
#include "features/hero_window/exp/HeroExpShow.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVBar.h"
#include "world/data/AttrValue.h"

namespace kt::HeroExpShow {

// The conversion error is caught and logged with its key, so one bad attribute costs one number
// and not the whole refresh.
int64_t attrOr0(const World::BaseData& d, int32_t key) {
    try {
        return d.getValueInt64(key);
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("hero experience: attribute {} is not a number: {}", key, e.what());
        return 0;
    }
}

int64_t valueOr0(const World::AttrValue& v) {
    try {
        return v.isNull() ? 0 : v.toInt64();
    } catch (const World::ConvertError&) {
        return 0;
    }
}

float fraction(int64_t current, int64_t needed) {
    if (needed == 0) {
        return 0.0f;
    }
    // Divided as doubles, because large int64 values would lose digits as floats. The result is
    // not clamped: 150 of 100 gives 1.5.
    return static_cast<float>(static_cast<double>(current) / static_cast<double>(needed));
}

std::string expText(const World::BaseData& d) {
    return std::to_string(attrOr0(d, AttrKeyDefine::ATTR_SELF_EXP)) + "/" +
           std::to_string(attrOr0(d, AttrKeyDefine::ATTR_SELF_UPEXP));
}

float expFraction(const World::BaseData& d) {
    return fraction(attrOr0(d, AttrKeyDefine::ATTR_SELF_EXP), attrOr0(d, AttrKeyDefine::ATTR_SELF_UPEXP));
}

// With 3 this gives "+3" or "3+"; 0 and -2 come out as "0" and "-2" wherever the plus would go.
std::string signedText(int64_t delta, bool plusAfter) {
    const std::string n = std::to_string(delta);
    if (delta < 1) {
        return n;
    }
    return plusAfter ? n + "+" : "+" + n;
}

void flyLevelChange(engine::GameObject* tmpl, engine::ui::UILabel* label, int64_t delta, bool plusAfter) {
    if (!tmpl || !label) {
        return;
    }
    engine::GameObject* fly = engine::Instantiate(tmpl, label->gameObject()->parent());
    fly->SetActive(true);
    if (auto* lb = fly->GetComponent<engine::ui::UILabel>()) {
        lb->setText(signedText(delta, plusAfter));
        // Pinned at its left edge, so a longer text grows away from the level label and not over
        // it.
        lb->setRawPivot(engine::ui::Pivot::Left);
    }
    auto* t = fly->transform();
    t->setLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vector3 at = label->gameObject()->transform()->localPosition();
    // A label at x 100 with a printed width of 30 puts the copy at 135. The width has to belong to
    // the current text, so the label is updated before this call.
    t->setLocalPosition({at.x + static_cast<float>(label->printedWidth()) + 5.0f, at.y, at.z});
    if (auto* fade = UIUtils::addAlphaTween(fly, 0, 0.0f, 0.5f, 1.0f, 0.0f)) {
        engine::Ref<engine::GameObject> copy(fly);
        fade->setOnFinished([copy] {
            if (copy) {
                engine::GameObject::Destroy(copy.get());
            }
        });
    }
}

QVBar* addBarAnimator(engine::ui::UIProgressBar* bar) {
    if (!bar) {
        return nullptr;
    }
    auto* anim = bar->gameObject()->AddComponent<QVBar>();
    anim->reset();
    anim->setOnceAdd(0.12f);
    anim->setLastAdd(0.03f);
    anim->setTargetBar(bar);
    return anim;
}

void ExpSnapshot::record(const World::BaseData& d) {
    m_precurrentexp = attrOr0(d, AttrKeyDefine::ATTR_SELF_EXP);
    m_premaxexp = attrOr0(d, AttrKeyDefine::ATTR_SELF_UPEXP);
    m_prelevel = static_cast<int32_t>(attrOr0(d, AttrKeyDefine::ATTR_LEVEL));
}

void ExpSnapshot::playTo(QVBar* bar, const World::BaseData& d) {
    if (m_premaxexp == 0 || !bar) {
        return;
    }
    const auto level = static_cast<int32_t>(attrOr0(d, AttrKeyDefine::ATTR_LEVEL));
    // From level 5 at 80/100 to level 7 at 30/200 this plays 2 levels, starting at 0.8 and ending
    // at 0.15.
    bar->play(level - m_prelevel, fraction(m_precurrentexp, m_premaxexp), expFraction(d), nullptr, nullptr, nullptr);
    // Must come last, since the start fraction and the level difference above are taken from the
    // old values.
    record(d);
}

void floatGain(engine::GameObject* tmpl, engine::ui::UILabel* expLb, int64_t addexp) {
    if (!tmpl || !expLb) {
        return;
    }
    engine::GameObject* fly = engine::Instantiate(tmpl, expLb->gameObject()->parent());
    fly->SetActive(true);
    if (auto* lb = fly->GetComponent<engine::ui::UILabel>()) {
        lb->setText(signedText(addexp, false));
    }
    fly->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    fly->transform()->setLocalPosition(expLb->gameObject()->transform()->localPosition());
    auto* up = UIUtils::addpositionTween(fly, 0, 0.0f, engine::ui::UITweener::Method::EaseOut, 1.2f, 70.0f, 0.0f);
    // Lasts as long as the rise, so the copy has finished fading when the rise's end destroys it.
    UIUtils::addAlphaTween(fly, 0, 0.0f, 1.2f, 1.0f, 0.3f);
    if (up) {
        engine::Ref<engine::GameObject> copy(fly);
        up->setOnFinished([copy] {
            if (copy) {
                engine::GameObject::Destroy(copy.get());
            }
        });
    }
}

} // namespace kt::HeroExpShow
