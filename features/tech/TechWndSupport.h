#pragma once
// What the technology windows share: the release of their event-bus listeners, the guide flags of
// the internal quests, and the arguments of the queue events.
#include "core/Args.h"
#include "core/EventCenterManager.h"
#include "defs/ConstructQueueDefine.h"
#include "defs/TechDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/city/CityEvents.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/tech/TechServices.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/CloseButton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kt::tech_wnd {

using EventType = EventCenterDefine::EventCenterType;

constexpr int32_t HERO_TYPE = static_cast<int32_t>(TechDefine::TechType::HERO);
constexpr int32_t SCENE_QUEUE = static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE);

// A vertical list of one cell per item on `content`, copied from `cellTmpl`, sized by `setup`;
// `onCell` adds the cell component to each new cell object.
inline QVGridList* makeGrid(engine::GameObject* content, engine::GameObject* cellTmpl, GridSetup setup,
                            std::function<void(engine::GameObject*)> onCell) {
    if (!content || !cellTmpl) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setup.direction = QVGridList::ScrollDirection::VERTICAL;
    setup.rowNum = 1;
    setup.totaladd = true;
    setup.cellPrefabObj = cellTmpl;
    setUpGrid(*grid, setup);
    grid->OnCreateCell.add(std::move(onCell));
    grid->init();
    return grid;
}

inline bool techLevelUpGuideOn() {
    return TechHooks::callOr("internal quest guide", &TechServices::getIsTechLevelUpGuide, false);
}

inline void resetAchieveTaskGuide() {
    TechHooks::call("internal quest guide", &TechServices::resetAchieveTaskGuide);
}

// A window going: its event-bus listeners cut and the achievement guide's flags cleared.
inline void releaseWnd(engine::Connections& events) {
    events.clear();
    resetAchieveTaskGuide();
}

// The close of the building and tree windows: on release only, the sound, the close and the
// tutorial's next step.
inline void closeAndNextGuide(bool pressed, std::string_view wndName) {
    if (pressed) {
        return;
    }
    closeWindow(wndName);
    Global::use<GuideManager>().execuitNextGuide();
}

// The first argument of an event as a 32-bit id; none when it is missing or of another kind.
inline std::optional<int32_t> firstId(const Args& a) {
    if (!argIs<int32_t>(a, 0)) {
        return std::nullopt;
    }
    return argAt<int32_t>(a, 0, 0);
}

// A deleted queue [id, type, extra data]: whether it was the research queue of the technology.
inline bool isResearchQueueOf(const Args& a, int32_t techId) {
    if (!argIs<int32_t>(a, 1) || argAt<int32_t>(a, 1, 0) != 3 || !argIs<std::vector<int32_t>>(a, 2)) {
        return false;
    }
    const auto extra = argAt<std::vector<int32_t>>(a, 2, {});
    return !extra.empty() && extra.front() == techId;
}

} // namespace kt::tech_wnd
