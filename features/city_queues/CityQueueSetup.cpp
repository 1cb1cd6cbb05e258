/*
 * Registers the queue and resource windows and fills the hooks through which other features reach
 * alchemy, the output limits and collecting on a tap. Each window's opened callback unpacks the
 * untyped argument list and the loaded objects into that window's setData. The installed lambdas
 * fetch their manager through Global::use at each call, so installing them touches no manager.
 */
#include "features/city_queues/CityQueueSetup.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/city/CityServices.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapServices.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city_queues/BuildingResManager.h"
#include "features/city_queues/CityQueueServices.h"
#include "features/city_queues/ConstructBatchUseTimeWnd.h"
#include "features/city_queues/ConstructSpeedUpWnd.h"
#include "features/city_queues/ResUnenougthWnds.h"
#include "features/items/ItemWindow.h"
#include "features/mainui/ConstructQueueView.h"
#include "tables/building_cost.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using Objs = std::vector<engine::GameObject*>;

// An index past the end gives null, so the openers below can ask for objects 1 and 2 without first
// checking how many were loaded.
engine::GameObject* objAt(const Objs& objs, size_t i) {
    return i < objs.size() ? objs[i] : nullptr;
}

// Lets an opener pass either width: a stored int64 is taken whole, anything else goes through the
// int32 reader with 0 as its default and is widened.
int64_t int64Arg(const Args& a, size_t i) {
    if (argIs<int64_t>(a, i)) {
        return argAt<int64_t>(a, i, 0);
    }
    return itemArgInt32(a, i, 0);
}

// The resource buildings' types.
constexpr int32_t FIRST_RESOURCE_BUILDING = 31;
// Inclusive: the loop in installCityQueueServices covers 31 to 36, which makes six types.
constexpr int32_t LAST_RESOURCE_BUILDING = 36;

} // namespace

// Tells the two accepted argument types apart by their stored type, the record first. Every
// failure is logged and gives null, which the speed-up window's setData then receives.
ConstructQueueVoPtr queueOfArg(const Args& list, size_t i) {
    if (argIs<ConstructQueueVoPtr>(list, i)) {
        return argAt<ConstructQueueVoPtr>(list, i, nullptr);
    }
    if (argIs<ConstructQueueView>(list, i)) {
        // Only the id is taken from the view; the live record comes from the manager. A queue that
        // has left the manager's list since the view was made is not found and gives null.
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

void registerCityQueueWindows() {
    using M = ConstructQueueManager;
    LayoutWindowCalls<ConstructSpeedUpWnd> speedup;
    speedup.opened = [](ConstructSpeedUpWnd& w, const Objs& objs, const Args& list) {
        // Objects are handed over from index 1 on; the one at index 0 is not passed to the window.
        w.setData(queueOfArg(list, 0), objAt(objs, 1), objAt(objs, 2));
    };
    // The callback must be set before this line, because the calls are moved into the
    // registration.
    registerWindow<ConstructSpeedUpWnd>(ConstructSpeedUpWnd::WND, WindowLayer::Wnd, &M::m_speedupwnd,
                                        std::move(speedup));

    LayoutWindowCalls<ResUnenougthWnd> shortfall;
    shortfall.opened = [](ResUnenougthWnd& w, const Objs& objs, const Args& list) {
        // The third argument is optional: a list of two gives OPEN_SHORTFALL, a list of three or
        // more supplies the open type itself.
        const int32_t openType = list.size() > 2 ? itemArgInt32(list, 2, 0) : ResUnenougthWnd::OPEN_SHORTFALL;
        // The second argument goes through int64Arg, so an amount beyond the int32 range is not
        // cut when the opener stored it as int64.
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
        // An argument of another type falls back to null data, so setData has to cope with null.
        w.setData(argAt<ConstructBatchUseTimeDataPtr>(list, 0, nullptr), objAt(objs, 1));
    };
    registerWindow<ConstructBatchUseTimeWnd>(ConstructBatchUseTimeWnd::WND, WindowLayer::Wnd, &M::m_batchusetimewnd,
                                             std::move(batch));
}

void installCityQueueServices() {
    auto& alchemy = CityQueueHooks::get();
    alchemy.getAlchemyLeftTime = [](int32_t effect) {
        return int64_t{Global::use<AlchemyManager>().getAlchemyLeftTime(effect)};
    };
    alchemy.alchemySpeedupC2s = [](int32_t row, int32_t count, int32_t effect, int32_t seconds) {
        Global::use<AlchemyManager>().alchemySpeedupC2s(row, count, effect, seconds);
    };
    alchemy.openAlchemyBatchUse = [](int32_t row, const ItemVoPtr& item) {
        auto data = std::make_shared<AlchemyBatchUseData>();
        data->p_itemdata = item;
        data->p_alchemySpeedUpData = Proto::building_alchemy_speedup_proto::Instance().Find(int64_t{row});
        // Checked before opening, so the window is never given data without its table row.
        if (!data->p_alchemySpeedUpData) {
            LoggerHelper::ErrorF("building_alchemy_speedup_proto: no row {}; the batch window stays shut", row);
            return;
        }
        Global::use<PopWindowManager>().open(WndNameDefine::ALCHEMY_SPEED_UP_BATCH_USE_WND, {data});
    };
    CityHooks::get().checkResReachBuildingMaxLimit = [](int32_t location, int32_t type) {
        return Global::use<BuildingResManager>().checkResReachBuildingMaxLimit(location, type);
    };
    // A tap on a resource building whose output waits and whose storage has room collects; other
    // entrances stay with the features that installed them.
    for (int32_t type = FIRST_RESOURCE_BUILDING; type <= LAST_RESOURCE_BUILDING; ++type) {
        // The type is captured by value, so each entry keeps its own number after the loop
        // variable has moved on and gone.
        BuildingEntries::add(type, [type](const CityMapBuilding& b) {
            BuildingResManager& res = Global::use<BuildingResManager>();
            // Both limits are checked for the tapped location. With the building's limit reached
            // and the storage's not, it collects and returns true; with both reached, nothing is
            // collected and the result is false.
            if (res.checkResReachBuildingMaxLimit(b.location, type) && !res.checkResReachMaxLimit(b.location, type)) {
                res.gainRes(b.location, b.uiWorldPos);
                return true;
            }
            return false;
        });
    }
}

} // namespace kt
