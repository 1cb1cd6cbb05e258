/*
 * Plays the back sound through the shared widget helper, so that callers need not name the sound
 * themselves.
 */
#include "features/city/windows/CityWndSupport.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "engine/ui/UILabel.h"
#include "features/city/CityEvents.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

namespace kt::citywnd {

void playBackSound() {
    widget::playSound(SoundDefine::BACKSOUND);
}

} // namespace kt::citywnd
