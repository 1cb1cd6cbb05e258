/*
 * Steps a sprite through a sorted list of atlas picture names by gathering time. RebuildSpriteList
 * fills the list at start and when setNamePrefix changes the prefix; Update moves mIndex and show
 * sets the picture. Writing Prefix directly or changing the atlas leaves the old list in use until
 * the next rebuild.
 */
#include "ui/text/QVSpriteAnimation.h"

#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace kt {

using engine::ui::UISprite;

void QVSpriteAnimation::setNamePrefix(const std::string& prefix) {
    if (Prefix != prefix) {
        Prefix = prefix;
        RebuildSpriteList();
    }
}

void QVSpriteAnimation::_Start() {
    KetravoBehaviour::_Start();
    RebuildSpriteList();
}

void QVSpriteAnimation::RebuildSpriteList() {
    // A sprite already linked, for instance by loadProperties, is kept; otherwise the object's own
    // is used.
    if (!mSprite) {
        mSprite = GetComponent<UISprite>();
    }
    // Cleared before the checks, so without a sprite or atlas the list stays empty and Update does
    // nothing.
    mSpriteNames.clear();
    UISprite* sprite = mSprite.get();
    if (!sprite) {
        return;
    }
    std::shared_ptr<engine::ui::UIAtlas> atlas = sprite->atlas();
    if (!atlas) {
        return;
    }
    for (const auto& s : atlas->spriteList()) {
        if (Prefix.empty() || s.name.starts_with(Prefix)) {
            mSpriteNames.push_back(s.name);
        }
    }
    // The order is by character, not by number: "run10" comes before "run2", so numbered frames
    // need leading zeros.
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void QVSpriteAnimation::Update() {
    if (!mActive || mSpriteNames.size() < 2 || FPS <= 0) {
        return;
    }
    mDelta += static_cast<float>(engine::Time::deltaTime());
    float rate = 1.0f / static_cast<float>(FPS);
    // At 10 FPS the rate is 0.1 s: a gathered 0.25 s moves one frame and leaves 0.15 s, enough for
    // another step on the next update.
    if (rate < mDelta) {
        mDelta = rate > 0.0f ? mDelta - rate : 0.0f;
        if (++mIndex >= frames()) {
            // The index also returns to 0 when a play without looping ends, but show is then
            // skipped, so the last picture stays.
            mIndex = 0;
            mActive = mLoop;
        }
        if (mActive) {
            show(mIndex);
        } else if (onFinished) {
            onFinished();
        }
    }
}

void QVSpriteAnimation::ResetToBeginning() {
    mActive = true;
    mIndex = 0;
    if (mSprite && !mSpriteNames.empty()) {
        show(0);
    }
}

void QVSpriteAnimation::show(int32_t index) {
    UISprite* sprite = mSprite.get();
    if (!sprite || index < 0 || index >= frames()) {
        return;
    }
    sprite->setSpriteName(mSpriteNames[static_cast<size_t>(index)]);
    if (mSnap) {
        sprite->makePixelPerfect();
    }
}

void QVSpriteAnimation::loadProperties(const engine::JsonValue& p) {
    namespace props = engine::ui::props;
    props::loadEnabled(*this, p);
    FPS = props::getInt(p, "fps", FPS);
    Prefix = props::getString(p, "prefix", Prefix);
    mLoop = props::getBool(p, "loop", mLoop);
    mSnap = props::getBool(p, "snap", mSnap);
    props::loadLink(p, "sprite",
                    [this](engine::GameObject* go) { mSprite = go ? go->findComponent<UISprite>() : nullptr; });
}

void QVSpriteAnimation::saveProperties(engine::JsonValue& p) const {
    namespace props = engine::ui::props;
    props::saveEnabled(*this, p);
    p.set("fps", FPS);
    p.set("prefix", Prefix);
    p.set("loop", mLoop);
    p.set("snap", mSnap);
    if (mSprite) {
        props::saveLink(p, "sprite", mSprite->gameObject());
    }
}

} // namespace kt
