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

} // namespace kt
