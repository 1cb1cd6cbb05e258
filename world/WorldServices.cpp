#include "world/WorldServices.h"

#include "ui/windows/UIServices.h"

namespace kt::World {

int32_t androidVersionCode() {
    const auto& fn = WorldHooks::get().androidVersionCode;
    return fn ? fn() : 0;
}

KetravoBehaviour* gameStartBehaviour() {
    return persistentBehaviour();
}

} // namespace kt::World
