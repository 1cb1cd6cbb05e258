#include "features/sign_in/Feature.h"

#include "core/FeatureSetup.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/sign_in/ActivitySignWnd.h"
#include "features/sign_in/SignManager.h"
#include "features/sign_in/SignWnds.h"

namespace kt::features::sign_in {

void registerFeature(FeatureSetup& setup) {
    setup.manager<SignManager>();
    setup.windows([] { registerSignWindows(); });
    // The hub asks for the sign-in's red dot, opens its sign-in window by name and passes the
    // sign-in's changes on to it; the server clock's day change moves today on every sign-in view.
    setup.provides([] {
        ActivityHooks::get().signTipVisible = [] { return Global::use<SignManager>().getTipVisible(); };
        Services<ServerTimeServices>::get().onDayChange = [] { Global::use<SignManager>().onDayChange(); };
        installActivityPanel(ActivitySignWnd::NAME, &installActivitySignWnd);
        installActivitySignCalls();
    });
}

} // namespace kt::features::sign_in
