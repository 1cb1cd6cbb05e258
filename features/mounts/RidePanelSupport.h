#pragma once
// Small steps the mount windows share: showing a node and setting a label's text, both doing
// nothing for a node the layout lacks.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <string>

namespace kt::ride_ui {

using widget::setText;
using widget::show;

} // namespace kt::ride_ui
