#pragma once
// The base of the mount windows the mount manager opens: the layouts handed over after the
// window's own and the open arguments once checked; and what the manager passes on to its open
// mount window. `setData` refuses a missing or mistyped argument with a log line and leaves the
// window empty.
#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/mounts/RideVo.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
class kvobject;
struct horse_skill_up_s2c;
struct horse_upgrade_s2c;
struct horse_levelup_s2c;
} // namespace qz_net

namespace kt {

// The open arguments of the mount windows, as checked.
struct RideOpenData {
    int32_t place = 1;     // RideWnd: the mount selected first, from 1
    int32_t tab = 1;       // RideWnd: the tab shown first
    bool flag = false;     // RideWnd: display only; RideInfoWnd: isonly
    RideVoPtr ride;        // RideAwakeWnd, RideInfoWnd, RidePreWnd, RideWithRolePreviewWnd
    int32_t awakeType = 0; // RideAwakeWnd: 1 awakening, 2 super-awakening
};

class RideWindow : public CheckedWindow<RideWindow, RideOpenData> {
public:
    static bool readOpenArgs(std::string_view wndName, const Args& list, RideOpenData& out);
};

// What the mount manager passes on to the open mount window ("RideWnd"), which answers every
// member; the other mount windows are told nothing.
class RideWndCalls {
public:
    virtual ~RideWndCalls() = default;
    virtual void OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg) = 0;
    virtual void onRideDelete(const std::vector<int64_t>& ids) = 0;
    virtual void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) = 0;
    virtual void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg) = 0;
    virtual void updateRideInfo(int64_t horseid, const std::vector<qz_net::kvobject>& changeAttrs) = 0;
    virtual void updateRideCellState(int64_t horseid) = 0;
    virtual void updateOnRideAttrChange(int64_t rideId, int32_t attrkey, const World::AttrValue& newvalue,
                                        const World::AttrValue& oldvalue) = 0;
    virtual void onChooseTabbar(int32_t tag) = 0;
};

// Leaves for the tavern window: from the main city at once, closing every window; elsewhere back
// to the main city first, opening the tavern once the city is shown.
void rideGoToTavern();

// Registers the seven windows with the window manager (the mount manager's constructor calls it).
void registerRideWindows();

} // namespace kt
