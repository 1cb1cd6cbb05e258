/*
 * Gives windows shared helpers for tweens, widget layout, number texts, resource labels and
 * pictures. The tween helpers ask for a tween by index, fill it and pass it to startTween, so
 * several of one kind can share an object and follow each other by their delays. The placing
 * helpers measure what a widget draws and move it in its parent's space. The update functions read
 * the player's attributes, write the label and flash it. The texture helpers hand their result to
 * a callback and leave the widget itself unchanged.
 */
#include "ui/utils/UIUtils.h"

#include "core/Guarded.h"
#include "core/assets/PathManager.h"
#include "core/assets/ResourceManager.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Asset.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/anim/QVTweenColor.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace kt {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Pivot;
using engine::ui::TweenAlpha;
using engine::ui::TweenPosition;
using engine::ui::TweenRotation;
using engine::ui::TweenScale;
using engine::ui::UISprite;
using engine::ui::UITweener;

namespace {

int64_t attrValue(int32_t key) {
    return Services<MainCharServices>::call("player attributes", &MainCharServices::getAttrValueInt64, key);
}

// Scaled time, reset, played forward; only the first tween of its kind takes its start value at once.
void startTween(UITweener* t, int32_t index) {
    t->ignoreTimeScale = false;
    t->resetToBeginning();
    // In addPopInOutTweens, sampling tween 1 here would put its 1.2 over the 0.8 that tween 0 has
    // just set.
    if (index == 0) {
        t->sample(0.0f, false);
    }
    t->playForward();
}

// A float width rounded up to whole units, never negative and never past the widget limit.
int ceilWidth(float w) {
    float c = std::ceil(w);
    // Infinity gives 0 as well, not the limit, because it is caught before the min.
    if (!std::isfinite(c) || c <= 0.0f) {
        return 0;
    }
    return static_cast<int>(std::min(c, 1.0e6f));
}

int32_t saturate32(double v) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

const std::string SETTING = AppConfig::SECTION_SETTING;

std::string configValue(const char* key) {
    return ConfigFileParser::Instance().getValue(SETTING, key);
}

std::string logoName() {
    std::string n = configValue("CONFIG_OF_LOGO_RES_NAME");
    // A configured name wins; otherwise the name follows the current language.
    if (n.empty()) {
        n = "logo_" + GameLanguageManager::getLanShort(GameLanguageManager::Instance().Lan(), false);
    }
    return n;
}

bool bundleHolds(const std::string& path) {
    return ResourceManager::Instance()->checkBundleExistByResName(path);
}

engine::ui::TexturePtr currentImage(engine::ui::UITexture* texture) {
    return texture ? texture->mainTexture() : nullptr;
}

void answer(const UIUtils::TextureCompleted& completed, engine::ui::TexturePtr texture) {
    // The texture may be null, after a failed load or when the widget shows none, so callbacks
    // must allow for it.
    if (completed) {
        guardedCall("texture completed", [&] { completed(std::move(texture)); });
    }
}

} // namespace

std::string UIUtils::lanStr(const std::string& key, const std::vector<std::string>& params) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, params).value_or(std::string());
}

// Tweens

TweenScale* UIUtils::addScaleTween(GameObject* go, int32_t index, float time, float delay, float fromsacle,
                                   float toscale, Method method) {
    auto* t = obtTweenOrCreate<TweenScale>(go, index);
    if (!t) {
        return nullptr;
    }
    t->from = Vector3(fromsacle, fromsacle, fromsacle);
    t->to = Vector3(toscale, toscale, toscale);
    t->duration = time;
    t->delay = delay;
    t->method = method;
    startTween(t, index);
    return t;
}

TweenPosition* UIUtils::addpositionTween(GameObject* go, int32_t index, float delaytime, Method method,
                                         float durationtime, float YOffset, float Xoffset) {
    if (!go) {
        return nullptr;
    }
    // Starts from where the object stands now, so a call during a running move begins at the
    // position reached so far.
    Vector3 from = go->transform()->localPosition();
    return addpositionTween(go, from, from + Vector3(Xoffset, YOffset, 0), index, delaytime, method, durationtime);
}

TweenPosition* UIUtils::addpositionTween(GameObject* go, Vector3 startPos, Vector3 endPos, int32_t index,
                                         float delaytime, Method method, float durationtime) {
    auto* t = obtTweenOrCreate<TweenPosition>(go, index);
    if (!t) {
        return nullptr;
    }
    t->worldSpace = false;
    t->from = startPos;
    t->to = endPos;
    t->duration = durationtime;
    t->delay = delaytime;
    t->method = method;
    startTween(t, index);
    return t;
}

TweenAlpha* UIUtils::addAlphaTween(GameObject* go, int32_t index, float delaytime, float durationtime, float from,
                                   float to) {
    auto* t = obtTweenOrCreate<TweenAlpha>(go, index);
    if (!t) {
        return nullptr;
    }
    // The method is not set here, so a reused tween keeps the one it had.
    t->from = from;
    t->to = to;
    t->duration = durationtime;
    t->delay = delaytime;
    startTween(t, index);
    return t;
}

// Delays count from the call, so a changed duration means moving the later delays too. Scale goes
// 0.8 to 1.2 until 0.1 s, back to 1.0 at 0.2 s, rests until 1.2 s, grows to 1.15 at 1.3 s and
// shrinks to 0.8 at 1.35 s. The returned tween is the last to end, which makes it the one to wait
// for.
TweenScale* UIUtils::addPopInOutTweens(GameObject* go) {
    addScaleTween(go, 0, 0.1f, 0.0f, 0.8f, 1.2f, Method::Linear);
    addScaleTween(go, 1, 0.1f, 0.1f, 1.2f, 1.0f, Method::Linear);
    addAlphaTween(go, 0, 0.0f, 0.2f, 0.5f, 1.0f);
    addScaleTween(go, 2, 0.1f, 1.2f, 1.0f, 1.15f, Method::Linear);
    addAlphaTween(go, 1, 1.2f, 0.1f, 1.0f, 0.5f);
    return addScaleTween(go, 3, 0.05f, 1.3f, 1.15f, 0.8f, Method::Linear);
}

// With delaytime 0.3 and scaleDelay 1, the scale runs from 0.3 to 0.5 s and the fade from 1.3 to
// 1.8 s, when endcall runs. Without an object endcall is not called.
void UIUtils::addResultTween(GameObject* resultsp, float delaytime, float scaleDelay, std::function<void()> endcall,
                             float fromScale) {
    if (!resultsp) {
        return;
    }
    addScaleTween(resultsp, 0, 0.2f, delaytime, fromScale, 1.0f, Method::EaseIn);
    TweenAlpha* alpha = addAlphaTween(resultsp, 0, delaytime + scaleDelay, 0.5f, 1.0f, 0.0f);
    if (alpha && endcall) {
        alpha->setOnFinished(std::move(endcall));
    }
}

// Each side turns for half the time: with 0.4 s the front goes to 90 degrees in 0.2 s, where it is
// seen edge-on and can be swapped unnoticed, and the back comes from -90 to 0 in the other 0.2 s.
void UIUtils::addTurnTween(GameObject* frontform, GameObject* backform, float durationtime, float /*delaytime*/,
                           std::function<void()> endcall) {
    if (!frontform || !backform) {
        LoggerHelper::Error("UIUtils.addTurnTween: a side of the card is missing");
        return;
    }
    frontform->SetActive(true);
    backform->SetActive(false);
    const float half = durationtime / 2.0f;
    auto* front = obtTweenOrCreate<TweenRotation>(frontform, 0);
    front->from = Vector3();
    front->to = Vector3(0, 90, 0);
    front->duration = half;
    front->delay = 0;
    // Either side may be destroyed during the first half, so both are looked up again when it
    // ends. Without the back the turn stops there and endcall does not run.
    engine::Ref<GameObject> f(frontform);
    engine::Ref<GameObject> b(backform);
    front->setOnFinished([f, b, half, endcall = std::move(endcall)] {
        if (GameObject* fo = f.get()) {
            fo->SetActive(false);
        }
        GameObject* bo = b.get();
        if (!bo) {
            return;
        }
        bo->SetActive(true);
        auto* back = obtTweenOrCreate<TweenRotation>(bo, 0);
        back->from = Vector3(0, -90, 0);
        back->to = Vector3();
        back->duration = half;
        back->delay = 0;
        if (endcall) {
            back->setOnFinished(endcall);
        }
        startTween(back, 0);
    });
    startTween(front, 0);
}

// Sprites, buttons and layout

void UIUtils::changeSpriteToFixNormal(UISprite* sprite, float scale) {
    if (!sprite) {
        return;
    }
    sprite->setType(UISprite::Type::Simple);
    // Freed first so that the pixel-perfect step can set both sides, then tied to the width so
    // that setWidth brings the height along. A natural width of 324 at scale 1 becomes 324 * 640 /
    // 648 = 320.
    sprite->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
    sprite->makePixelPerfect();
    sprite->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::BasedOnWidth);
    // The width after the pixel-perfect step: the natural width, or the size kept for an unknown picture.
    auto natural = static_cast<float>(sprite->width());
    sprite->setWidth(ceilWidth(natural * scale * 640.0f / 648.0f));
}

void UIUtils::changeSpriteToNowFix(UISprite* sprite, const std::string& spritename) {
    if (!sprite) {
        return;
    }
    // Both widths are read before the name changes, as nativeSize then describes the new picture.
    // Shown at 50, with native widths of 100 before and 80 after, the sprite gets 50 * 80 / 100 =
    // 40.
    const auto shown = static_cast<float>(sprite->width());
    const float w1 = sprite->nativeSize().x;
    sprite->setType(UISprite::Type::Simple);
    sprite->setSpriteName(spritename);
    sprite->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
    sprite->makePixelPerfect();
    sprite->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::BasedOnWidth);
    const float w2 = sprite->nativeSize().x;
    // An unknown old or new picture gives no proportion: the shown width stays.
    sprite->setWidth(w1 > 0.0f && w2 > 0.0f ? ceilWidth(shown * w2 / w1) : ceilWidth(shown));
}

// Overwrites any tint the sprite had; setSpNormal brings back white, not that tint.
void UIUtils::setSpGray(UISprite* sprite) {
    if (sprite) {
        sprite->setColor(Color(0, 0, 0, 1));
    }
}

void UIUtils::setSpNormal(UISprite* sprite) {
    if (sprite) {
        sprite->setColor(Color::white());
    }
}

// Changes colours alone; whether the button still takes taps is left to the caller.
void UIUtils::setBtnGrayOnly(engine::ui::UIButton* btn) {
    if (!btn) {
        return;
    }
    const Color black(0, 0, 0, 1);
    btn->setDefaultColor(black);
    btn->setHoverColor(black);
    btn->setPressedColor(black);
}

void UIUtils::setBtnNormalOnly(engine::ui::UIButton* btn) {
    if (!btn) {
        return;
    }
    btn->setDefaultColor(Color::white());
    btn->setHoverColor(Color::white());
    btn->setPressedColor(ColorDefine::NORBTN_PRESSED_COLOR);
}

// Half the room of the unused cells: width 100, 5 cells at most and 3 shown give 100. More shown
// than the maximum gives a negative start, cut towards zero: 75, 4 and 5 give -37. Doubles keep
// the product from overflowing.
int32_t UIUtils::getStartIndexPosx(int32_t cellwidth, int32_t maxnum, int32_t shownum) {
    double v = static_cast<double>(cellwidth) * (static_cast<double>(maxnum) - static_cast<double>(shownum)) * 0.5;
    return saturate32(std::trunc(v));
}

// Centres a width within the total: start 10, width 50 and total 200 give 10 + 75 = 85. The sum is
// taken in 64 bits and limited to 32 at the end.
int32_t UIUtils::getStartXByWidht(int32_t startX, int32_t width, int32_t totalwidht) {
    int64_t v = static_cast<int64_t>(startX) + (static_cast<int64_t>(totalwidht) - width) / 2;
    return saturate32(static_cast<double>(v));
}

void UIUtils::adjustFightLbBg(engine::ui::UILabel* fightlb, UISprite* bgsp) {
    if (!fightlb || !bgsp) {
        return;
    }
    bgsp->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
    bgsp->makePixelPerfect();
    // Lays out the current text, so that the width read next belongs to it.
    fightlb->processText();
    const int lw = fightlb->printedWidth();
    engine::Transform* bt = bgsp->transform();
    const int half = lw / 2; // whole units, as the layout rule says
    // Puts the background's position at the middle of a text that begins at the label's position.
    // A printed width of 81 moves it 40 to the right and makes it 162 wide; texts up to 70 wide
    // share the minimum of 140.
    float x = fightlb->transform()->localPosition().x + static_cast<float>(half);
    bt->setLocalPosition({x, bt->localPosition().y, 0});
    bgsp->setWidth(std::max(140, 2 * lw));
}

void UIUtils::SetNameLevelPos(engine::ui::UILabel* nameLb, engine::ui::UILabel* lvLb, int32_t gapW) {
    if (!nameLb || !lvLb) {
        return;
    }
    // placeAfter keeps the depth the label had, so z is set to 0 separately below.
    placeAfter(nameLb, lvLb, static_cast<float>(gapW));
    engine::Transform* lt = lvLb->transform();
    const engine::Vector3 at = lt->localPosition();
    lt->setLocalPosition({at.x, at.y, 0});
}

namespace {
// Where a widget draws along its line, as [left, right] in its own space: a label the text it
// prints, laid in its box by its alignment (by its pivot where it has none), as it lays its lines
// out; any other widget its rectangle. A label lays its text out before it is measured.
std::pair<float, float> drawnSpan(engine::ui::UIWidget* widget) {
    using engine::ui::UILabel;
    auto* label = dynamic_cast<UILabel*>(widget);
    if (label) {
        label->processText();
    }
    float x0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : widget->localCorners()) {
        x0 = std::min(x0, corner.x);
        x1 = std::max(x1, corner.x);
    }
    // An empty label counts with its whole box, so what is placed after it stands clear of the
    // box.
    if (!label || label->text().empty()) {
        return {x0, x1};
    }
    // Text wider than the box counts as the box. In a box from -100 to 100, a text of 60 with a
    // column of 0.5 has its left at -100 + 140 * 0.5 = -30 and its right at 30.
    const float width = std::min(label->printedSize().x, x1 - x0);
    const float column = label->printedColumn();
    const float left = x0 + (x1 - x0 - width) * column;
    return {left, left + width};
}
} // namespace

// Takes both ends through the world and keeps the larger, because a mirrored widget has its drawn
// left end on the right. A null space means world coordinates.
float UIUtils::drawnRightIn(engine::ui::UIWidget* widget, const engine::Transform* space) {
    const auto [left, right] = drawnSpan(widget);
    const engine::Transform* t = widget->transform();
    float out = -std::numeric_limits<float>::infinity();
    for (const float x : {left, right}) {
        const engine::Vector3 world = t->TransformPoint({x, 0.0f, 0.0f});
        out = std::max(out, space ? space->InverseTransformPoint(world).x : world.x);
    }
    return out;
}

// x is in the parent's space, while the drawn edge is in the widget's own and must be scaled
// first: an edge at -30 with scale 0.5 and x 100 puts the position at 115. Rotation is not taken
// into account.
void UIUtils::placeLeftEdgeAt(engine::ui::UIWidget* widget, float x) {
    const float left = drawnSpan(widget).first;
    engine::Transform* t = widget->transform();
    const engine::Vector3 at = t->localPosition();
    t->setLocalPosition({x - left * t->localScale().x, at.y, at.z});
}

void UIUtils::placeAfter(engine::ui::UIWidget* before, engine::ui::UIWidget* after, float gap) {
    if (!before || !after) {
        return;
    }
    // Measuring in the parent space of the moved widget lets the two sit under different parents;
    // the gap is in that space's units.
    const engine::GameObject* parent = after->gameObject()->parent();
    placeLeftEdgeAt(after, drawnRightIn(before, parent ? parent->transform() : nullptr) + gap);
}

void UIUtils::adjustLevelAndBg(UISprite* BgSp, int32_t level) {
    if (BgSp) {
        // Level 99 still gets 28, level 100 gets 36.
        BgSp->setWidth(level < 100 ? 28 : 36);
    }
}

void UIUtils::ChangeLbToRight(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    // Swaps the horizontal side and keeps the vertical one; the remaining pivots stay as they are.
    switch (label->pivot()) {
    case Pivot::TopLeft:
        label->setPivot(Pivot::TopRight);
        break;
    case Pivot::Left:
        label->setPivot(Pivot::Right);
        break;
    case Pivot::BottomLeft:
        label->setPivot(Pivot::BottomRight);
        break;
    default:
        break;
    }
}

void UIUtils::ChangeLbToLeft(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    switch (label->pivot()) {
    case Pivot::TopRight:
        label->setPivot(Pivot::TopLeft);
        break;
    case Pivot::Right:
        label->setPivot(Pivot::Left);
        break;
    case Pivot::BottomRight:
        label->setPivot(Pivot::BottomLeft);
        break;
    default:
        break;
    }
}

void UIUtils::setUIEffectShow(QVSpriteAnimation* animation, int32_t type, bool /*needrestwidth*/) {
    if (!animation) {
        return;
    }
    using T = EffectDefine::EffectUIEffectType;
    // Types not listed keep the frame rate the animation has.
    switch (static_cast<T>(type)) {
    case T::ICON:
        animation->setFramesPerSecond(8);
        break;
    case T::BTN:
    case T::BOX:
    case T::SEND_FOOD:
        animation->setFramesPerSecond(15);
        break;
    default:
        break;
    }
}

// Numbers, times and texts

std::string UIUtils::getBigNumFormat(int64_t num) {
    // Digits are cut, not rounded, so 1999 gives 1.9K. The limits belong to the smaller form:
    // 1000000 gives 1000K and 1000 is written in full, while 1001 gives 1K. Negative numbers are
    // written in full.
    if (num > 1000000) {
        int64_t q = num / 1000000;
        int64_t r = num % 1000000;
        // A tenth of zero is left out: 2050000 gives 2M, not 2.0M.
        if (r < 100000) {
            return std::to_string(q) + "M";
        }
        return std::to_string(q) + "." + std::to_string(r / 100000) + "M";
    }
    if (num < 1001) {
        return std::to_string(num);
    }
    int64_t q = num / 1000;
    int64_t r = num % 1000;
    if (r < 100) {
        return std::to_string(q) + "K";
    }
    return std::to_string(q) + "." + std::to_string(r / 100) + "K";
}

std::string UIUtils::getBigNumFormatByType(int32_t restype, int64_t num) {
    switch (restype) {
    case ResourceTypeDefine::MONEY:
    case ResourceTypeDefine::WOOD:
    case ResourceTypeDefine::ROCK:
    case ResourceTypeDefine::IRON:
    case ResourceTypeDefine::GRAIN:
    case ResourceTypeDefine::CRYSTAL:
        return getBigNumFormat(num);
    default:
        return std::to_string(num);
    }
}

std::string UIUtils::getBigDivisionNum(int64_t num) {
    // Digits are grouped; a minus sign stands in front of the groups.
    uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    // The magnitude is unsigned because negating the smallest int64 would overflow. Commas go in
    // from the right after each third digit except the leading one, so 123456 gives 123,456 and
    // -1234567 gives -1,234,567.
    std::string digits = std::to_string(magnitude);
    std::string out;
    int n = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        if (++n % 3 == 0 && i > 0) {
            out.insert(out.begin(), ',');
        }
    }
    if (num < 0) {
        out.insert(out.begin(), '-');
    }
    return out;
}

// Units of zero are left out and spare seconds dropped: 90061 gives 1d1h1m and 86460 gives 1d1m.
// Less than a minute, or a negative time, gives an empty string.
std::string UIUtils::getItemTimeShow(int32_t seconds) {
    std::string s;
    int64_t left = seconds;
    if (left >= 86400) {
        s += std::to_string(left / 86400) + "d";
        left %= 86400;
    }
    if (left >= 3600) {
        s += std::to_string(left / 3600) + "h";
        left %= 3600;
    }
    if (left >= 60) {
        s += std::to_string(left / 60) + "m";
    }
    return s;
}

int32_t UIUtils::GetCostByTime(int32_t totalCost, int32_t totalTime, int32_t leftTime) {
    return TimeUtils::GetCostByTime(totalCost, totalTime, leftTime);
}

std::string UIUtils::getResShow(int32_t restype) {
    int64_t owned = attrValue(ResourceTypeDefine::getTabType(restype));
    // Gold is written in full, and any other kind is shortened, even those getBigNumFormatByType
    // would write in full.
    if (restype == ResourceTypeDefine::GOLD) {
        return std::to_string(owned);
    }
    return getBigNumFormat(owned);
}

std::string UIUtils::getAttrStr(int32_t key) {
    // Two lookups: the attribute's name first, then the text that takes this name as its
    // parameter.
    return lanStr("COMMON_MAOHAO_STR", {lanStr(AttrKeyDefine::TEXTS.key(key))});
}

std::string UIUtils::getAttrEffectStr(int32_t key) {
    return lanStr("COMMON_MAOHAO_STR", {lanStr(AttrEffectDefine::TEXTS.key(key))});
}

std::vector<int32_t> UIUtils::getSlGRes() {
    return {ResourceTypeDefine::GRAIN, ResourceTypeDefine::WOOD, ResourceTypeDefine::ROCK, ResourceTypeDefine::IRON,
            ResourceTypeDefine::CRYSTAL};
}

// Player resource labels

void UIUtils::flashGreen(engine::ui::UILabel* label) {
    // The update functions call this without comparing values, so a label flashes even when its
    // number stayed the same.
    setUILableFlashGreen(label, Color(0, 1, 0, 1), 0.2f, 0.6f);
}

void UIUtils::updatePhysical(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    label->setText(
        std::to_string(attrValue(AttrKeyDefine::ATTR_SELF_PHYSICAL)) + "/" +
        std::to_string(Services<MainCharServices>::call("player attributes", &MainCharServices::getMaxPhyValue)));
    flashGreen(label);
}

void UIUtils::updateStone(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    label->setText(std::to_string(attrValue(AttrKeyDefine::ATTR_SELF_FUSHI)));
    flashGreen(label);
}

void UIUtils::updateMoney(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    label->setText(getBigNumFormat(attrValue(AttrKeyDefine::ATTR_SELF_COPPER)));
    flashGreen(label);
}

void UIUtils::updateGold(engine::ui::UILabel* label) {
    if (!label) {
        return;
    }
    label->setText(std::to_string(attrValue(AttrKeyDefine::ATTR_SELF_GOLD)));
    flashGreen(label);
}

void UIUtils::updateType(engine::ui::UILabel* label, int32_t restype) {
    if (!label) {
        return;
    }
    // Money alone is shortened here; the other kinds show all their digits, unlike in getResShow.
    if (restype == ResourceTypeDefine::MONEY) {
        label->setText(getBigNumFormat(attrValue(AttrKeyDefine::ATTR_SELF_COPPER)));
    } else {
        label->setText(std::to_string(attrValue(ResourceTypeDefine::getTabType(restype))));
    }
    flashGreen(label);
}

void UIUtils::setUILableFlashGreen(engine::ui::UILabel* label, Color color, float interval, float duration) {
    if (!label) {
        return;
    }
    GameObject* go = label->gameObject();
    // One flash component per label is reused, so repeated updates restart it rather than add
    // more.
    auto* flash = go->findComponent<QVTweenColor>();
    if (!flash) {
        flash = go->AddComponent<QVTweenColor>();
    }
    flash->from = color;
    flash->duration = duration;
    flash->interval = interval;
    flash->start();
}

void UIUtils::setResWithCompareLb(engine::ui::UILabel* resLb, int32_t restype, int64_t needresnum) {
    if (!resLb) {
        return;
    }
    int64_t owned = attrValue(ResourceTypeDefine::getTabType(restype));
    // White leaves the colouring to the markup in the text. With 1500 owned and 2000 needed it
    // reads 1,500 / 2,000, the first number in the unfinished colour; owning exactly the amount
    // needed counts as enough.
    resLb->setColor(ColorDefine::WHITE);
    std::string ownedText = HtmlUtils::getWidgetColorText(
        getBigDivisionNum(owned), owned < needresnum ? ColorDefine::CONDITIONUNFINISH : ColorDefine::NORMALDESCOLOR);
    resLb->setText(
        HtmlUtils::getWidgetColorText(ownedText + " / " + getBigDivisionNum(needresnum), ColorDefine::NORMALDESCOLOR));
}

void UIUtils::setTaskStar(int32_t count, UISprite* starSp, engine::ui::UILabel* starLb) {
    if (starLb) {
        starLb->setText(lanStr("TASK_LANGUAGE_STR_COUNT_STR", {std::to_string(count)}));
    }
    const char* sprite = "xingxing";
    // Counts other than 3 and 4 keep this orange pair, those below 3 included.
    Color color = ColorDefine::ORANGE;
    if (count == 3) {
        sprite = "rwb_lanxingxing";
        color = ColorDefine::BLUE;
    } else if (count == 4) {
        sprite = "xingxingzi";
        color = ColorDefine::PURPUSE;
    }
    if (starSp) {
        starSp->setSpriteName(sprite);
    }
    if (starLb) {
        starLb->setColor(color);
    }
}

// Textures

void UIUtils::loadTexture(const std::string& path, TextureCompleted completed) {
    // The callback may run after this function has returned, so the path and the handler are held
    // by value. The texture is named by the file without its extension, which is what
    // setLogoTexture compares with logoName.
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, path,
                             [path, completed = std::move(completed)](const AssetObject& obj) {
                                 engine::ui::TexturePtr tex;
                                 if (auto* t = dynamic_cast<engine::Texture2D*>(obj.get())) {
                                     tex = std::make_shared<engine::ui::Texture>(
                                         std::filesystem::path(path).stem().string(), t->width(), t->height());
                                 } else {
                                     LoggerHelper::Error("UIUtils: the texture " + path + " did not load");
                                 }
                                 answer(completed, std::move(tex));
                             });
}

std::string UIUtils::getLogoTexturePath() {
    std::string folder = configValue("CONFIG_OF_LOGO_PATH");
    if (folder.empty()) {
        folder = "logo_duoyuyan";
    }
    return "ArtResource/UI/texture/" + folder + "/" + logoName() + ".png";
}

void UIUtils::setLogoTexture(engine::ui::UITexture* logo, TextureCompleted completed) {
    engine::ui::TexturePtr current = currentImage(logo);
    // A configured folder forces a load even if the names match, since the same name can stand for
    // another picture there. If the bundle lacks the file, the callback gets the current picture.
    bool wanted = !configValue("CONFIG_OF_LOGO_PATH").empty() || !current || current->name() != logoName();
    if (wanted) {
        std::string path = getLogoTexturePath();
        if (bundleHolds(path)) {
            loadTexture(path, std::move(completed));
            return;
        }
    }
    answer(completed, current);
}

std::optional<std::string> UIUtils::getLoginBgTexturePath() {
    std::string name = configValue("CONFIG_OF_LOGIN_BG_NAME");
    if (name.empty()) {
        return std::nullopt;
    }
    return "ArtResource/UI/texture/" + name + ".png";
}

void UIUtils::setLoginBgTexturePath(engine::ui::UITexture* texture, TextureCompleted completed) {
    std::optional<std::string> path = getLoginBgTexturePath();
    // Without a configured name, or a file in the bundle, the callback gets the picture now shown
    // before this function returns.
    if (path && bundleHolds(*path)) {
        loadTexture(*path, std::move(completed));
        return;
    }
    answer(completed, currentImage(texture));
}

void UIUtils::setLoginBgByTexturePath(engine::ui::UITexture* texture, const std::string& bgpath,
                                      TextureCompleted completed) {
    std::string path = PathManager::getTexturePath(bgpath);
    engine::ui::TexturePtr current = currentImage(texture);
    // Nothing is loaded when the bundle lacks the file or the shown texture already bears this
    // name.
    if (!bundleHolds(path) || (current && current->name() == bgpath)) {
        answer(completed, current);
        return;
    }
    loadTexture(path, std::move(completed));
}

} // namespace kt
