#pragma once
// What the experience block and the experience windows show alike: the bar's fraction, the
// "current/needed" text, and a level change flown beside the level label.
#include "engine/ui/UIForward.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
class QVBar;

namespace HeroExpShow {

// Attributes that are missing or not numbers read as 0 (the latter logged).
int64_t attrOr0(const World::BaseData& d, int32_t key);
// current ÷ needed; 0 when nothing is needed, so a bar never gets NaN or infinity.
// A changed value as a number: 0 when empty or not a number.
int64_t valueOr0(const World::AttrValue& v);
float fraction(int64_t current, int64_t needed);
std::string expText(const World::BaseData& d);
float expFraction(const World::BaseData& d);
// "+n" for a gain (or "n+" when the plus goes after the number), the number as it comes otherwise.
std::string signedText(int64_t delta, bool plusAfter);
// A copy of the template, left-pivoted, under the label's parent just right of the label, fading
// out over half a second and destroyed when the fade ends.
void flyLevelChange(engine::GameObject* tmpl, engine::ui::UILabel* label, int64_t delta, bool plusAfter);

// The bar animator of the experience windows on their bar: full fills step 0.12 a tick, the last 0.03.
QVBar* addBarAnimator(engine::ui::UIProgressBar* bar);

// The hero's experience and level when the bar last stood still: the next gain runs the bar from here.
struct ExpSnapshot {
    int64_t m_precurrentexp = 0;
    int64_t m_premaxexp = 0;
    int32_t m_prelevel = 0;

    void record(const World::BaseData& d);
    // Runs the bar through the levels gained since the snapshot to the fraction now, then takes a new
    // snapshot; with nothing needed in the snapshot there is no fraction to run from, so nothing.
    void playTo(QVBar* bar, const World::BaseData& d);
};

// The gained experience floating up from the experience text and fading to 0.3 over 1.2 s.
void floatGain(engine::GameObject* tmpl, engine::ui::UILabel* expLb, int64_t addexp);

} // namespace HeroExpShow

} // namespace kt
