/*
 * Sets a label's text by looking up a language key with its parameters, and leaves a null label
 * alone.
 */
#include "features/settings/SettingWndSupport.h"

#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt::setting_ui {

void setKeyText(engine::ui::UILabel* label, const std::string& key, const std::vector<std::string>& params) {
    if (label) {
        label->setText(UIUtils::lanStr(key, params));
    }
}

} // namespace kt::setting_ui
