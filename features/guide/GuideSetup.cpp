/*
 * Connects the tutorial with its neighbours by filling their hook tables and some of its own. The
 * forwarding hooks look the manager up when they are called, so they can be installed before it
 * exists and reach a new one after it is replaced. The line-up questions have their own install
 * function and answer 0 while there is no line-up manager.
 */
#include "features/guide/GuideSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "defs/UIDefine.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/guide/MainUITouch.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/camera/CaptureBG.h"

namespace kt {
namespace {

GuideManager* liveGuide() {
    return Global::get<GuideManager>().get();
}

// A call on the tutorial of the moment; nothing while there is none.
template <class F> auto onGuide(F f) {
    // The arguments reach f as lvalues and its result is dropped, so this suits only hooks that
    // return nothing; getIsGuiding is written out for that reason.
    return [f](auto&&... args) {
        if (GuideManager* g = liveGuide()) {
            f(*g, args...);
        }
    };
}

} // namespace

void installGuideServices() {
    auto& ui = Services<UIServices>::get();
    ui.getIsGuiding = [] {
        GuideManager* g = liveGuide();
        return g && g->getIsGuiding();
    };
    ui.stopGuide = onGuide([](GuideManager& g) { g.stopGuide(); });
    ui.HideCurGuideShow = onGuide([](GuideManager& g) { g.HideCurGuideShow(); });
    ui.ShowCurGuideShow = onGuide([](GuideManager& g) { g.ShowCurGuideShow(); });
    ui.execuitNextGuide = onGuide([](GuideManager& g) { g.execuitNextGuide(); });
    ui.adjustPos = onGuide([](GuideManager& g) { g.adjustPos(); });

    World::WorldHooks::get().onBeforeChangeScene = onGuide([](GuideManager& g) { g.onBeforeChangeScene(); });
    // Copies the hook set above, so it has to come after that assignment.
    BattleFlowHooks::get().getIsGuiding = ui.getIsGuiding;
    // The boss card's grey picture of the world camera, which the card then owns.
    GuideHooks::get().captureGrayScene = [] {
        return Module::CaptureBG::Instance()->CaptureGrayTexture(Global::use<CameraManager>().GetWorldCamera());
    };
    // The main screen: a step waits while its main window exists but is not shown; the city's
    // touch area is the tutorial's camera rail.
    GuideHooks::get().isMainWndHidden = [] {
        const MainUIWnd* main = Global::use<UICenterManager>().getMainWnd();
        // Without a main window the answer is no, so steps are not held back before it is made.
        return main && !main->p_isDisplay;
    };
    MainUITouches::add(UIDefine::UITYPE_MAINUI_MAIN_CITY, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        // GetOrAdd keeps a single touch component if the same area is handed over again.
        return touchArea.GetOrAddComponent<MainUITouch>();
    });
    auto& hud = MainUIHooks::get();
    hud.setMainWorldCameraByBuildingName = [](engine::Behaviour* touch, const std::string& buildingName) {
        // The hook passes a general behaviour; one that is not the tutorial's camera rail is
        // ignored.
        if (auto* city = dynamic_cast<MainUITouch*>(touch)) {
            city->setMainWorldCameraByBuildingName(buildingName);
        }
    };
    // The parameter travels as a string and becomes args[0], from which Guidetrigger::key builds
    // the table key.
    PlayerHooks::get().TriggerEvent = onGuide(
        [](GuideManager& g, GuideTriggerType type, const std::string& param) { g.TriggerEvent(type, Args{param}); });
}

void installGuideLineupServices() {
    auto& guide = GuideHooks::get();
    guide.getFieldFollowerNum = [] {
        // A count of 0 stands for both an empty line-up and no line-up manager.
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getFieldFollowerNum() : 0;
    };
    guide.getHeroIdByfieldId = [](int32_t fieldId) {
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getHeroIdByfieldId(fieldId)
                                              : int64_t{0};
    };
}

} // namespace kt
