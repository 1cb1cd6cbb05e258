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
    // Filled by the core wiring.
    Hook<bool()> isInbattleScene;
    // Filled by login.
    Hook<bool()> isInSceneLoading;

    // Filled by mainui.
    // Where the icon of an item or resource flies on the main interface; none while the main
    // interface is not loaded. The target pulses when an icon arrives.
    Hook<engine::Transform*(int32_t id)> getTargetTransformByItemid;
    Hook<void(int32_t id)> flyResCallBack;

    // Filled by shops.
    // Purchase paths of the server errors (the flag: opened by the player's own action).
    Hook<void(bool ownAction)> openBuyMoneyWnd;
    Hook<void(bool ownAction)> openBuyGoldWnd;
    Hook<void(bool ownAction)> openBuyPhysicalWnd;
    Hook<void(bool ownAction)> openBuyStoneWnd;
    Hook<void(bool ownAction)> openGetScoreTipWnd;
    // Filled by campaign.
    Hook<void(int32_t leftType)> openBuyChallengeWnd;

    // Filled by items.
    // Item rules.
    Hook<std::string(int32_t key, int64_t change)> getAttrChangeStr;
    Hook<std::string(int32_t type, int64_t value)> getAttrEffectStr;
    Hook<std::string(int32_t id)> getIconPath;
    Hook<bool(int32_t id)> getIsResProto;
    Hook<bool(int32_t key)> isTimeAttrKey;

    // Filled by the core wiring.
    // A world point as a viewport point of the current world camera; none without a camera.
    Hook<std::optional<engine::Vector2>(engine::Vector3 world)> worldToViewport;
};

} // namespace kt
