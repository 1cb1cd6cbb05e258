#include "features/lucky_wheel/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/RewardGetDefine.h"
#include "features/campaign/RewardWndSources.h"
#include "features/lucky_wheel/TurnTableManager.h"
#include "features/lucky_wheel/TurnTableWnds.h"
#include "features/mainui/MainUIServices.h"

namespace kt::features::lucky_wheel {

void registerFeature(FeatureSetup& setup) {
    setup.manager<TurnTableManager>();
    setup.windows([] { registerTurnTableWindows(); });
    setup.provides([] {
        // The main screen's wheel button reads the wheel's state.
        auto& mainui = MainUIHooks::get();
        mainui.turnTableIsAllFinish = [] { return Global::use<TurnTableManager>().getIsAllFinish(); };
        mainui.turnTableLeftTimes = [] { return Global::use<TurnTableManager>().getLeftTimes(); };
        mainui.turnTableNextOpenLevel = [] { return Global::use<TurnTableManager>().getNextOpenLevel(); };
        // A spin's reward window turns the wheel over to its next level when it closes.
        RewardWndSources::add(static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_TURNTABLE),
                              [] { Global::use<TurnTableManager>().onCloseRewardWnd(); });
    });
}

} // namespace kt::features::lucky_wheel
