#include "features/city/windows/CityWndSupport.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "features/city/CityEvents.h"
#include "ui/windows/UIServices.h"

namespace kt::citywnd {

void setText(engine::ui::UILabel* label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

void show(engine::GameObject* go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

void playBackSound() {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, std::string("back.mp3"), false);
}

int32_t registerListener(EventCenterDefine::EventCenterType type, std::function<void(const Args&)> fn) {
    return cityEventCenter().register_(type, std::move(fn));
}

void unregisterListener(int32_t handle) {
    if (handle != 0) {
        cityEventCenter().unregister(handle);
    }
}

} // namespace kt::citywnd
