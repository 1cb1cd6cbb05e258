#include "features/gold_egg/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/RewardGetDefine.h"
#include "features/campaign/RewardWndSources.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/GoldEggWnds.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "features/gold_egg/ServerGiftWnds.h"
#include "features/login/notices/NoticeServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/world_map/WorldMapServices.h"

namespace kt::features::gold_egg {

void registerFeature(FeatureSetup& setup) {
    setup.manager<ServerGiftManager>();
    setup.manager<GoldEggManager>();
    setup.windows([] {
        registerServerGiftWindows();
        registerGoldEggWindows();
    });
    // The main screen's gold-egg button asks for the event's panel; a finished scene change, and
    // the announcements closing, let a waiting server gift be announced.
    setup.provides([] {
        MainUIHooks::get().goldEggOpenWnd = [] { Global::use<GoldEggManager>().onOpenGoldEggWnd(); };
        WorldMapHooks::get().serverGiftOnChangeSceneFin = [] { Global::use<ServerGiftManager>().OnChangeSceneFin(); };
        NoticeHooks::get().showNewGiftTip = [] { Global::use<ServerGiftManager>().ShowNewGiftTip(); };
        // The shared reward windows tell their source when they close: a taken gift's window lets
        // the next gift be announced, a smash's titled window shows the egg whole again.
        using T = RewardGetDefine::RewardGetType;
        using TT = RewardGetDefine::RewardWithTitleGetType;
        RewardWndSources::add(static_cast<int32_t>(T::FROM_SERVER_GIFT),
                              [] { Global::use<ServerGiftManager>().onCloseGiftRewardWnd(); });
        RewardWndSources::add(static_cast<int32_t>(TT::FROME_TITLE_GOLDEGG),
                              [] { Global::use<GoldEggManager>().onCloseRewardWnd(); });
    });
}

} // namespace kt::features::gold_egg
