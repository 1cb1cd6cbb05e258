/*
 * Reads an activity's title from its table row and switches the glow of a take button on or off. A
 * missing row gives an empty title and a null glow is ignored, so callers need not check for
 * either.
 */
#include "features/activity_gifts/GiftWidgets.h"

#include "defs/EffectDefine.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt::gifts {

std::string activityTitle(int32_t type) {
    const auto* row = Proto::findRow<Proto::activity_proto>(int64_t{type}, "the window shows no title");
    if (!row) {
        return {};
    }
    return row->name.str();
}

void setButtonGlow(QVSpriteAnimation* glow, bool on) {
    if (!glow) {
        return;
    }
    widget::show(glow->gameObject(), on);
    if (on) {
        UIUtils::setUIEffectShow(glow, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), true);
        glow->Play();
    } else {
        glow->Pause();
    }
}

} // namespace kt::gifts
