/*
 * Plugs the evaluation manager, its windows and the thumb button into the client. Other features
 * reach the button through a chat hook, so they need no include from here.
 */
#include "features/evaluate/Feature.h"

#include "core/FeatureSetup.h"
#include "engine/GameObject.h"
#include "features/chat/ChatServices.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/evaluate/EvaluateWnds.h"

namespace kt::features::evaluate {

void registerFeature(FeatureSetup& setup) {
    setup.manager<EvaluateManager>();
    setup.windows([] { registerEvaluateWindows(); });
    // The thumb button of the windows that show another player: the widget gets its button.
    setup.provides([] {
        ChatHooks::get().setEvaluateData = [](engine::GameObject* widget, int64_t roleId, int32_t type, int32_t count,
                                              bool showCount, bool takesTaps) {
            if (!widget) {
                return;
            }
            // A widget that already has the component keeps it and takes the new data, so repeated
            // calls never stack buttons.
            auto* tip = widget->GetOrAddComponent<BaseEvaluateTip>();
            tip->setCanClick(takesTaps);
            tip->setEvaluateData(roleId, type, count, showCount);
        };
    });
}

} // namespace kt::features::evaluate
