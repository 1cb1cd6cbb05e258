/*
 * Reaches the items subsystem through a service hook and turns a standard exception from it into a
 * log entry and a null tip, which showResTip then skips.
 */
#include "ui/text/ResourceTip.h"

#include "core/log/LoggerHelper.h"

#include <exception>

namespace kt {

BaseResTipsBase* addResTips(engine::GameObject& icon) {
    try {
        return ResCellHooks::call("resource tips", &ResCellServices::addResTips, icon);
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "resource tip");
    }
    return nullptr;
}

void showResTip(engine::GameObject* icon, int32_t protoId, int32_t offset) {
    if (!icon) {
        return;
    }
    if (BaseResTipsBase* tip = addResTips(*icon)) {
        tip->setProtoId(protoId, offset, true);
    }
}

} // namespace kt
