#pragma once
// Small helpers the league's windows share: a label given a language text, a tip of a language
// key, a window opened or hidden by name, a league attribute read as a number or a text whatever
// width it came in, a position's name, and the one-column list the league's windows show.
#include "core/Args.h"
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "features/league/LeagueData.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt::leaguewnd {

using widget::keyText;

// A window opened or hidden by name; nothing before the window manager is up (a manager's
// handler can run in a test or a start-up without one).
inline void openWindow(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}
inline void hideWindow(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(name, {});
    }
}

// A system tip of `key`'s text; unlike kt::systemTip, none at all when the key is empty or the
// language texts have nothing for it, so a missing text never flies up as an empty tip.
inline void translatedTip(const std::string& key) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(key);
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

// The one-column list of a league window or panel `go`, ready to show rows: its rows made from the
// child `cellPath` under "contentview/content", laid out by `shape` (which names only its sizes and
// whether rows are appended, by default not, and of their own heights), each new row handed to
// `makeCell`. None, and `missing` logged, when the layout lacks either node.
QVGridList* addLeagueList(engine::GameObject* go, const char* cellPath, GridSetup shape, const char* missing,
                          std::function<void(engine::GameObject*)> makeCell);

} // namespace kt::leaguewnd
