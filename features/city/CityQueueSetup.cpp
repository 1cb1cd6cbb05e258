/*
 * Connects windows and hook tables to the queue and resource managers through small callbacks that
 * run after set-up has returned. The window callbacks unpack loosely typed opener arguments by
 * position and pass on the loaded layout objects by index. The hook callbacks look their manager
 * up through Global::use when called and keep no reference to it. installCityQueueServices has to
 * follow the city map's services, because it adds its tap entries to BuildingEntries.
 */
#include "features/city/CityQueueSetup.h"

#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/queues/ConstructBatchUseTimeWnd.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/city/resources/ResUnenougthWnds.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemWindow.h"
#include "features/mainui/ConstructQueueView.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/GuideTargetFinders.h"
#include "features/settings/SimpleWndManager.h"
#include "tables/building_cost.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using Objs = std::vector<engine::GameObject*>;

// A layout with too few objects gives null instead of an out-of-range read: with two loaded, index
// 1 is the second and index 2 is nullptr.
engine::GameObject* objAt(const Objs& objs, size_t i) {
    return i < objs.size() ? objs[i] : nullptr;
}

// The 64-bit form is tried first, so an amount of 3,000,000,000, too large for int32_t, comes
// through whole.
int64_t int64Arg(const Args& a, size_t i) {
    if (argIs<int64_t>(a, i)) {
        return argAt<int64_t>(a, i, 0);
    }
    return itemArgInt32(a, i, 0);
}

// The queue an opener handed over: the record itself, or the main screen's copy of it (looked up
// by its id); none for anything else.
ConstructQueueVoPtr queueOfArg(const Args& list, size_t i) {
    if (argIs<ConstructQueueVoPtr>(list, i)) {
        // A record handed over directly is returned as it is, without checking that the manager
        // still lists it.
        return argAt<ConstructQueueVoPtr>(list, i, nullptr);
    }
    if (argIs<ConstructQueueView>(list, i)) {
        // The copy is matched to a running queue by id. With no match the speed-up window still
        // gets its setData call, with a null queue.
        const int32_t id = argAt<ConstructQueueView>(list, i, {}).p_id;
        for (const ConstructQueueVoPtr& q : Global::use<ConstructQueueManager>().getAllQueue()) {
            if (q && q->p_id == id) {
                return q;
            }
        }
        LoggerHelper::ErrorF("no running queue {}", id);
        return nullptr;
    }
    LoggerHelper::Error("a queue window opened without a queue");
    return nullptr;
}

} // namespace

void registerCityQueueWindows() {
    using M = ConstructQueueManager;
    LayoutWindowCalls<ConstructSpeedUpWnd> speedup;
    speedup.opened = [](ConstructSpeedUpWnd& w, const Objs& objs, const Args& list) {
        w.setData(queueOfArg(list, 0), objAt(objs, 1), objAt(objs, 2));
    };
    // The calls are moved into the registration, so `opened` has to be set before this line; the
    // same holds for the registrations below.
    registerWindow<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, WindowLayer::Wnd, &M::m_speedupwnd,
                                        std::move(speedup));

    LayoutWindowCalls<ResUnenougthWnd> shortfall;
    shortfall.opened = [](ResUnenougthWnd& w, const Objs& objs, const Args& list) {
        // The open type is optional: arguments (5, 200) open the window as OPEN_SHORTFALL, while
        // (5, 200, 1) open it with type 1.
        const int32_t openType = list.size() > 2 ? itemArgInt32(list, 2, 0) : ResUnenougthWnd::OPEN_SHORTFALL;
        w.setData(itemArgInt32(list, 0, 0), int64Arg(list, 1), objAt(objs, 1), objAt(objs, 2), openType);
    };
    registerWindow<ResUnenougthWnd>(ResUnenougthWnd::WND, WindowLayer::Wnd, &M::m_resunenougthwnd,
                                    std::move(shortfall));

    LayoutWindowCalls<ResUseAddWnd> topUp;
    topUp.opened = [](ResUseAddWnd& w, const Objs& objs, const Args& list) {
        w.setData(itemArgInt32(list, 0, 0), objAt(objs, 1), objAt(objs, 2));
    };
    registerWindow<ResUseAddWnd>(ResUseAddWnd::WND, WindowLayer::Wnd, &M::m_resuseaddwnd, std::move(topUp));

    LayoutWindowCalls<ConstructBatchUseTimeWnd> batch;
    batch.opened = [](ConstructBatchUseTimeWnd& w, const Objs& objs, const Args& list) {
        w.setData(argAt<ConstructBatchUseTimeDataPtr>(list, 0, nullptr), objAt(objs, 1));
    };
    registerWindow<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, WindowLayer::Wnd, &M::m_batchusetimewnd,
                                             std::move(batch));
}

void installCityQueueServices() {
    CityHooks::get().checkResReachBuildingMaxLimit = [](int32_t location, int32_t type) {
        return Global::use<BuildingResManager>().checkResReachBuildingMaxLimit(location, type);
    };
    // A tap on a resource building whose output waits and whose storage has room collects; other
    // entrances stay with the features that installed them.
    for (int32_t type : BuildingDefine::RES_BUILD_TYPE_ARR) {
        // The type is captured by value, as the tap comes long after the loop variable has gone.
        BuildingEntries::add(type, [type](const CityMapBuilding& b) {
            BuildingResManager& res = Global::use<BuildingResManager>();
            // Two different limits: the first asks whether the building itself is full, the second
            // whether the storage is. A full building with full storage gives false, so nothing is
            // collected and the tap is not reported as handled.
            if (res.checkResReachBuildingMaxLimit(b.location, type) && !res.checkResReachMaxLimit(b.location, type)) {
                res.gainRes(b.location, b.uiWorldPos);
                return true;
            }
            return false;
        });
    }
}

// The resource buildings' output and storage, for the tutorial, the resource bars and the lord's
// information window.
void installResourceHooks() {
    GuideHooks::get().resCanGain = [](int32_t resType) {
        return Global::use<BuildingResManager>().checkResCanGain(resType);
    };
    auto& main = MainUIHooks::get();
    main.getIsHaveReachBuildingMaxLimitAndNotOver = [] {
        return Global::use<BuildingResManager>().getIsHaveReachBuildingMaxLimitAndNotOver();
    };
    // The resource bar's one-key collect.
    main.send_building_res_collect_one_key_c2s = [] {
        Global::use<BuildingResManager>().send_building_res_collect_one_key_c2s();
    };
    auto& simple = SimpleWndHooks::get();
    // The return type is spelled out because the two returns differ. An empty optional means there
    // is no output record, which the caller can tell apart from a building that yields 0 an hour.
    simple.getResHourOutput = [](int32_t resType) -> std::optional<int64_t> {
        // Output is kept by building type, so the resource type is translated first.
        const auto* output = Global::use<BuildingResManager>().getResOutputDataByBuildingtype(
            BuildingUtil::getBuildingTypeByResType(resType));
        if (!output) {
            return std::nullopt;
        }
        return output->hour_total_output;
    };
    simple.getResTotalCapacityByResType = [](int32_t resType) {
        return Global::use<BuildingResManager>().getResTotalCapacityByResType(resType);
    };
}

// The tutorial's target in the speed-up window: the use button of an item prototype's cell.
void installQueueGuideTargets() {
    // Static, so that the connection outlasts this call; a later call assigns the new connection
    // over the old one.
    static engine::Connection target;
    target = GuideTargets::add(
        GuideTargets::AreaType::CONSTRUCT_SEPPD_UP_CHOOSE,
        guide_targets::inWindow<ConstructSpeedUpWnd>(
            ConstructSpeedUpWnd::WND, [](ConstructSpeedUpWnd& w, int32_t proto) { return w.getGuideWidget(proto); }));
}

} // namespace kt
