/*
 * Tries the save first and looks at the open report only after a refusal, so the ERROR is limited
 * to persistent stores.
 */
#include "core/util/KeepSettings.h"

#include "core/log/LoggerHelper.h"
#include "engine/PlayerPrefs.h"

namespace kt {

bool keepSettingsNow(std::string_view what) {
    if (engine::PlayerPrefs::Save()) {
        return true;
    }
    if (engine::PlayerPrefs::openReport().persistent) {
        LoggerHelper::ErrorF("settings: {} could not be written now: {}", what, engine::PlayerPrefs::lastSaveError());
    }
    return false;
}

} // namespace kt
