/*
 * Builds a default set of hooks so that floating texts can run before the other subsystems install
 * theirs. Questions get neutral answers such as false, null or no value, and requests to open a
 * window log a warning.
 */
#include "ui/fly/FlyWordHooks.h"

#include "core/log/LoggerHelper.h"
#include "net/NetHooks.h"

#include <fmt/format.h>

namespace kt {
namespace {

// The lambda keeps the bare pointer, so the name passed in must outlive the hook; string literals
// do.
std::function<void(bool)> noPurchaseWindow(const char* what) {
    return [what](bool) { LoggerHelper::WarningF("floating texts: no {} window is installed", what); };
}

} // namespace

FlyWordHooks FlyWordHooks::standIns() {
    FlyWordHooks s;
    s.isInbattleScene = [] { return false; };
    s.isInSceneLoading = [] {
        // Uses the network layer's answer if it has one installed, and otherwise reports that
        // nothing is loading.
        if (Services<NetHooks>::has(&NetHooks::isInSceneLoading)) {
            return Services<NetHooks>::call("scene loading", &NetHooks::isInSceneLoading);
        }
        return false;
    };
    s.getTargetTransformByItemid = [](int32_t) -> engine::Transform* { return nullptr; };
    s.flyResCallBack = [](int32_t) {};
    s.openBuyMoneyWnd = noPurchaseWindow("money purchase");
    s.openBuyGoldWnd = noPurchaseWindow("gold purchase");
    s.openBuyPhysicalWnd = noPurchaseWindow("stamina purchase");
    s.openBuyStoneWnd = noPurchaseWindow("stone purchase");
    s.openGetScoreTipWnd = noPurchaseWindow("score");
    s.openBuyChallengeWnd = [](int32_t) {
        LoggerHelper::Warning("floating texts: no challenge purchase window is installed");
    };
    // The + in the format forces a sign: key 5 with 12 gives "5 +12", with -3 "5 -3".
    s.getAttrChangeStr = [](int32_t key, int64_t change) { return fmt::format("{} {:+}", key, change); };
    s.getAttrEffectStr = [](int32_t type, int64_t value) { return fmt::format("{} {:+}", type, value); };
    s.getIconPath = [](int32_t id) {
        LoggerHelper::WarningF("floating texts: no icon rule for item {}", id);
        return std::string();
    };
    // Resource type ids are the ones below 31.
    s.getIsResProto = [](int32_t id) { return id < 31; };
    s.isTimeAttrKey = [](int32_t key) { return key == 3926 || key == 3928 || key == 3930 || key == 1000004; };
    // With no viewport point, showBattleFly logs a warning and drops the number.
    s.worldToViewport = [](engine::Vector3) -> std::optional<engine::Vector2> { return std::nullopt; };
    return s;
}

} // namespace kt
