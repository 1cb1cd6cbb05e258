#include "features/city/windows/CityWndSupport.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "features/city/CityEvents.h"
#include "ui/windows/UIServices.h"

namespace kt::citywnd {

void playBackSound() {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, std::string("back.mp3"), false);
}

} // namespace kt::citywnd
