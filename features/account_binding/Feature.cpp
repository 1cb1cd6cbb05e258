#include "features/account_binding/Feature.h"

#include "core/FeatureSetup.h"
#include "features/account_binding/AccountBindManager.h"
#include "features/mainui/MainUIServices.h"
#include "net/GameStartServices.h"
#include "platform/BindAccountInfo.h"
#include "platform/PlatformManager.h"

namespace kt::features::account_binding {

void registerFeature(FeatureSetup& setup) {
    // Made at every start after the window manager, whose windows its constructor registers.
    setup.manager<AccountBindManager>();
    // The main screen's registration-gift button on channels without an account system, and the
    // back key's prompt for an unbound Google Play account.
    setup.provides([] {
        auto& main = MainUIHooks::get();
        main.accountBindIsShowGift = [] {
            return Global::get<AccountBindManager>() && Global::use<AccountBindManager>().isShowGift();
        };
        main.accountBindOpenGiftWnd = [] {
            if (Global::get<AccountBindManager>()) {
                Global::use<AccountBindManager>().openGiftWnd();
            }
        };
        Services<GameStartServices>::get().unboundGooglePlayAccount = [] {
            const PlatformBase& channel = PlatformManager::Instance().curPlatform();
            if (channel.channelType != PlatformChannelType::Android_GooglePlay || channel.NeedAccountSystem ||
                !Global::get<AccountBindManager>()) {
                return false;
            }
            const BindAccountInfo& rec = *channel.bindAccountInfo;
            return !rec.isBindFacebook && !rec.isBindGoogle;
        };
    });
}

} // namespace kt::features::account_binding
