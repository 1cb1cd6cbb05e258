/*
 * Checks the open arguments of the mount windows and ties each window name to its class and to the
 * mount manager's pointer for it. Opening runs through readOpenArgs, which turns the loose
 * argument list into one RideOpenData record or refuses it; the mount choice window takes a
 * request record of its own instead.
 */
#include "features/mounts/RideWindows.h"

#include "defs/SceneDefine.h"
#include "features/mounts/RideAwakeWnd.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideCollectWnd.h"
#include "features/mounts/RideInfoWnd.h"
#include "features/mounts/RideLordPreviewWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePreWnd.h"
#include "features/mounts/RideWnd.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

namespace kt {

bool RideWindow::readOpenArgs(std::string_view wndName, const Args& list, RideOpenData& out) {
    using C = OpenArgCheck;
    // Works on a local record that starts at place 1, tab 1 and no mount. Which fields are read
    // depends on the window name, and a name without a branch here succeeds with those defaults.
    RideOpenData d;
    bool ok = true;
    if (wndName == WndNameDefine::RIDE_WND_NAME) {
        ok = C::optionalInt(wndName, list, 0, d.place) && C::optionalInt(wndName, list, 1, d.tab) &&
             C::optionalBool(wndName, list, 2, d.flag);
    } else if (wndName == WndNameDefine::RIDE_AWAKE_WND_NAME) {
        ok = C::required(wndName, list, 0, d.ride, "a mount") && C::requiredInt(wndName, list, 1, d.awakeType);
    } else if (wndName == WndNameDefine::RIDE_INFO_WND_NAME) {
        ok = C::required(wndName, list, 0, d.ride, "a mount") && C::optionalBool(wndName, list, 1, d.flag);
    } else if (wndName == WndNameDefine::RIDE_PRE_WND_NAME || wndName == WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME) {
        ok = C::required(wndName, list, 0, d.ride, "a mount");
    }
    // A pointer of the right type can still be null, so the windows that need a mount get this
    // second test. RIDE_WND_NAME is left out because it takes a place, not a mount.
    if (ok &&
        (wndName == WndNameDefine::RIDE_AWAKE_WND_NAME || wndName == WndNameDefine::RIDE_INFO_WND_NAME ||
         wndName == WndNameDefine::RIDE_PRE_WND_NAME || wndName == WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME) &&
        !d.ride) {
        ok = C::refuse(wndName, 0, "a mount");
    }
    if (ok) {
        // The caller's record is written only on success, so a failed check never leaves it half
        // filled.
        out = std::move(d);
    }
    return ok;
}

namespace {

using RideMgr = RideManager;

} // namespace

void rideGoToTavern() {
    goToTavern({int32_t{1}});
}

void registerRideWindows() {
    registerCheckedWindowAs<RideWnd>(WndNameDefine::RIDE_WND_NAME, &RideMgr::m_wnd);
    registerCheckedWindowAs<RideAwakeWnd>(WndNameDefine::RIDE_AWAKE_WND_NAME, &RideMgr::m_awakewnd);
    registerCheckedWindowAs<RideInfoWnd>(WndNameDefine::RIDE_INFO_WND_NAME, &RideMgr::m_infownd);
    registerCheckedWindowAs<RideAdvancePreWnd>(WndNameDefine::RIDE_PRE_WND_NAME, &RideMgr::m_prewnd);
    LayoutWindowCalls<RideChooseWnd> choose;
    // This window needs the second loaded layout as well as the record, hence its own opening
    // function; with a single object loaded it gets null for that layout.
    choose.opened = [](RideChooseWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Anything but the request record is handed on as none, which the window refuses.
        std::shared_ptr<RideChooseWndData> data;
        // The type is tested first because any_cast to a value throws on a mismatch.
        if (argIs<std::shared_ptr<RideChooseWndData>>(list, 0)) {
            data = std::any_cast<std::shared_ptr<RideChooseWndData>>(list[0]);
        }
        wnd.SetData(data, objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<RideChooseWnd>(WndNameDefine::RIDE_CHOOSE_WND_NAME, WindowLayer::Wnd, &RideMgr::m_choosewnd,
                                  std::move(choose));
    registerCheckedWindowAs<RideCollectWnd>(WndNameDefine::RIDE_COLLECT_WND_NAME, &RideMgr::m_collectwnd,
                                            [](const Args&) {
                                                // The recruiting manager may not exist, in which
                                                // case nothing is called.
                                                if (Global::get<NewBarManager>()) {
                                                    Global::use<NewBarManager>().onBackShowTitle();
                                                }
                                            });
    registerCheckedWindowAs<RideWithRolePreWnd>(WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME,
                                                &RideMgr::m_ridewithroleprewnd);
}

} // namespace kt
