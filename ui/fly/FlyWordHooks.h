#pragma once
// What the floating texts ask of the subsystems around them: the battle flow and the loading
// overlay (whether a battle scene is up or a scene loading), the main interface (where flying
// icons go), the purchase windows that some server errors open, the item rules (attribute
// texts and icons) and the world camera (where battle numbers appear). Each owner installs its
// part at set-up as Services<FlyWordHooks>.
#include "core/Services.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

struct FlyWordHooks {
    std::function<bool()> isInbattleScene;
    std::function<bool()> isInSceneLoading;

    // Where the icon of an item or resource flies on the main interface; none while the main
    // interface is not loaded. The target pulses when an icon arrives.
    std::function<engine::Transform*(int32_t id)> getTargetTransformByItemid;
    std::function<void(int32_t id)> flyResCallBack;

    // Purchase paths of the server errors (the flag: opened by the player's own action).
    std::function<void(bool ownAction)> openBuyMoneyWnd;
    std::function<void(bool ownAction)> openBuyGoldWnd;
    std::function<void(bool ownAction)> openBuyPhysicalWnd;
    std::function<void(bool ownAction)> openBuyStoneWnd;
    std::function<void(bool ownAction)> openGetScoreTipWnd;
    std::function<void(int32_t leftType)> openBuyChallengeWnd;

    // Item rules.
    std::function<std::string(int32_t key, int64_t change)> getAttrChangeStr;
    std::function<std::string(int32_t type, int64_t value)> getAttrEffectStr;
    std::function<std::string(int32_t id)> getIconPath;
    std::function<bool(int32_t id)> getIsResProto;
    std::function<bool(int32_t key)> isTimeAttrKey;

    // A world point as a viewport point of the current world camera; none without a camera.
    std::function<std::optional<engine::Vector2>(engine::Vector3 world)> worldToViewport;
};

} // namespace kt
