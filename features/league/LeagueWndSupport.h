#pragma once
// Small helpers the league's management windows share: a click bound to a window part that does
// nothing once its owner is gone, a label given a language text, a league attribute read as a
// number or a text whatever width it came in, and a position's name.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "features/league/LeagueData.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <cstdint>
#include <string>

namespace kt::leaguewnd {

using widget::onClick;
using widget::onRelease;

inline void keyText(engine::ui::UILabel* label, const char* key) {
    widget::setText(label, UIUtils::lanStr(key));
}

inline int64_t attrNumber(const LeagueAttr& a) {
    if (const auto* v = std::get_if<int32_t>(&a)) {
        return *v;
    }
    if (const auto* v = std::get_if<int64_t>(&a)) {
        return *v;
    }
    return 0;
}

inline std::string attrText(const LeagueAttr& a) {
    if (const auto* v = std::get_if<std::string>(&a)) {
        return *v;
    }
    return {};
}

// The language text of a position's name; empty (logged) without a row.
std::string positionName(int32_t position);

} // namespace kt::leaguewnd
