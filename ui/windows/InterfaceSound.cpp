#include "ui/windows/InterfaceSound.h"

#include "ui/windows/UIServices.h"

#include <string>

namespace kt::widget {

void playSound(std::string_view name, engine::AudioSource* source, bool loop) {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, std::string(name), loop, source);
}

} // namespace kt::widget
