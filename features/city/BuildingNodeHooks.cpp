/*
 * Gives a building window its title bar, cloned from the shared template, and passes the window's
 * layout nodes on to the node service.
 */
#include "features/city/BuildingNodeHooks.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

// Returns null, with an error logged and nothing cloned, when the template or the parent is
// missing, so callers must check the result.
BaseWndTitle* attachWndTitle(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree) {
    PopWindowManager& pw = popWindowManager();
    if (!pw.p_wndtitleGo || !parent) {
        LoggerHelper::Error("building window: no shared title template or no place for it");
        return nullptr;
    }
    engine::GameObject* title = engine::Instantiate(pw.p_wndtitleGo.get(), parent);
    // Switched on explicitly, so the title shows even if the template is kept inactive.
    title->SetActive(true);
    auto* bar = title->GetOrAddComponent<BaseWndTitle>();
    bar->setResType(resOne, resTwo, resThree);
    return bar;
}

void attachBuildingNodes(engine::GameObject* wndRoot, engine::GameObject* infoParent, const BaseBuildingVoPtr& record,
                         engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                         engine::GameObject* infoLayout, int32_t levelUpDisplayType) {
    BuildingNodeHooks::call("building nodes", &BuildingNodeServices::attachBuildingNodes, wndRoot, infoParent, record,
                            levelUpLayout, leftLayout, infoLayout, levelUpDisplayType);
}

} // namespace kt
