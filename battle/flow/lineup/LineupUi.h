#pragma once
// Small helpers the line-up's windows and cells share: named parts of a layout, shown or hidden,
// a skill's icon from its table row, and the press-to-show skill tip.
#include "engine/GameObject.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
class EmBattleManager;
}

namespace kt::engine::ui {
class UILabel;
class UISprite;
class UIWidget;
} // namespace kt::engine::ui

namespace kt::lineup_ui {

using widget::labelAt;
using widget::setText;
using widget::spriteAt;
// The line-up manager in force; none before the launcher made it.
EmBattleManager* manager();
using ::kt::lan;
// The icon of the skill's skill_proto row; left as it is when the table has no row.
void setSkillIcon(engine::ui::UISprite* sprite, int32_t skillId);
void setSkillTip(engine::Component* control, int32_t skillId, int32_t posY);
// Every box collider below `go` (itself included) switched off.
void disableColliders(engine::GameObject* go);

} // namespace kt::lineup_ui
