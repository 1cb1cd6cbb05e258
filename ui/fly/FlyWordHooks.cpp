#include "ui/fly/FlyWordHooks.h"

#include "core/log/LoggerHelper.h"
#include "net/NetHooks.h"

#include <fmt/format.h>

namespace kt {
namespace {

FlyWordHooks& slots() {
    static FlyWordHooks hooks;
    return hooks;
}

} // namespace

FlyWordHooks& FlyWordHooks::get() {
    return slots();
}

void FlyWordHooks::reset() {
    slots() = FlyWordHooks{};
}

bool FlyWordHooks::inBattleScene() {
    auto& f = slots().isInbattleScene;
    return f ? f() : false;
}

bool FlyWordHooks::inSceneLoading() {
    if (auto& f = slots().isInSceneLoading) {
        return f();
    }
    if (Services<NetHooks>::has(&NetHooks::isInSceneLoading)) {
        return Services<NetHooks>::call("scene loading", &NetHooks::isInSceneLoading);
    }
    return false;
}

engine::Transform* FlyWordHooks::targetOf(int32_t id) {
    auto& f = slots().getTargetTransformByItemid;
    return f ? f(id) : nullptr;
}

void FlyWordHooks::pulseTarget(int32_t id) {
    if (auto& f = slots().flyResCallBack) {
        f(id);
    }
}

std::string FlyWordHooks::attrChangeStr(int32_t key, int64_t change) {
    if (auto& f = slots().getAttrChangeStr) {
        return f(key, change);
    }
    return fmt::format("{} {:+}", key, change);
}

std::string FlyWordHooks::attrEffectStr(int32_t type, int64_t value) {
    if (auto& f = slots().getAttrEffectStr) {
        return f(type, value);
    }
    return fmt::format("{} {:+}", type, value);
}

std::string FlyWordHooks::iconPath(int32_t id) {
    if (auto& f = slots().getIconPath) {
        return f(id);
    }
    LoggerHelper::WarningF("floating texts: no icon rule for item {}", id);
    return {};
}

bool FlyWordHooks::isResProto(int32_t id) {
    if (auto& f = slots().getIsResProto) {
        return f(id);
    }
    // Resource type ids are the ones below 31.
    return id < 31;
}

bool FlyWordHooks::isTimeAttr(int32_t key) {
    if (auto& f = slots().isTimeAttrKey) {
        return f(key);
    }
    return key == 3926 || key == 3928 || key == 3930 || key == 1000004;
}

std::optional<engine::Vector2> FlyWordHooks::worldViewport(engine::Vector3 world) {
    auto& f = slots().worldToViewport;
    return f ? f(world) : std::nullopt;
}

} // namespace kt
