/*
 * Hands the set-up one callback that ties each panel's window name to the function that installs
 * it, then hooks up the replies for the charge, task, dice and boss panels. Nothing is installed
 * when registerFeature is called, only when FeatureSetup runs the callback.
 */
#include "features/activity_panels/Feature.h"

#include "core/FeatureSetup.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity_panels/AccChargeBoxWnd.h"
#include "features/activity_panels/AccChargeChooseWnd.h"
#include "features/activity_panels/AccChargeWnd.h"
#include "features/activity_panels/ActivityTaskWnd.h"
#include "features/activity_panels/BossAndDrawWnds.h"
#include "features/activity_panels/DiceBoardWnd.h"

namespace kt::features::activity_panels {

void registerFeature(FeatureSetup& setup) {
    // The panels take their names from the hub before it registers them, and hear its replies
    // while they are open.
    setup.provides([] {
        // Each name must stand beside its own installer: the installers are all passed the same
        // way, so a swapped pair would still compile and the wrong window would answer to the
        // name.
        installActivityPanel(ActivityAccChargeWnd::NAME, &installAccChargeWnd);
        installActivityPanel(ActivityAccChargeHorseWnd::NAME, &installAccChargeHorseWnd);
        installActivityPanel(AccChargeBoxPreviewWnd::NAME, &installAccChargeBoxWnd);
        installActivityPanel(AccChargeChooseWnd::NAME, &installAccChargeChooseWnd);
        installActivityPanel(ActivityTaskWnd::NAME, &installActivityTaskWnd);
        installActivityPanel(ActivityYaoShaiZiWnd::NAME, &installYaoShaiZiWnd);
        installActivityPanel(YaoShaiziTipWnd::NAME, &installYaoShaiziTipWnd);
        installActivityPanel(ActivityBeatBossWnd::NAME, &installBeatBossWnd);
        installActivityPanel(ActivityDrawTenHeroWnd::NAME, &installDrawTenHeroWnd);
        installAccChargeCalls();
        installAccTaskCalls();
        installDiceCalls();
        installBossAndDrawCalls();
    });
}

} // namespace kt::features::activity_panels
