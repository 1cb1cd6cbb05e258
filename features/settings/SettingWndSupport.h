#pragma once
// What the settings windows share: labels given a language text.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "ui/utils/WidgetEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

namespace setting_ui {

// The label's text from a language key (nothing without a label).
void setKeyText(engine::ui::UILabel* label, const std::string& key, const std::vector<std::string>& params = {});

} // namespace setting_ui
} // namespace kt
