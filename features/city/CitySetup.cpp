/*
 * Fills the hook tables of the player, the main screen and the small windows with callbacks into
 * the city's managers, and registers the building windows. Queues reach the main screen as
 * ConstructQueueView copies, whose id leads later questions back to the live record. Buildings
 * make a similar round trip: buildingBriefOf turns a record into a brief for the small windows,
 * and showBuildingWidget gets the record back from that brief before binding a node.
 */
#include "features/city/CitySetup.h"

#include "core/log/LoggerHelper.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingNodes.h"
#include "features/city/windows/BuildingWindows.h"
#include "features/city/windows/CityBuildingBrief.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/PlayerServices.h"
#include "features/settings/SimpleWndManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using CT = ConstructQueueDefine::ConstructType;

// The live record behind a main-screen copy.
ConstructQueueVoPtr liveQueueRecord(const ConstructQueueView& v) {
    // Names are asked of the live record, since the copy carries only the fields set in
    // constructQueueViewOf; null means the queue is no longer listed.
    for (const auto& q : Global::use<ConstructQueueManager>().getAllQueue()) {
        if (q->p_id == v.p_id) {
            return q;
        }
    }
    return nullptr;
}

} // namespace

ConstructQueueView constructQueueViewOf(const ConstructQueueVo& q) {
    ConstructQueueView v;
    v.p_id = q.p_id;
    v.p_type = q.p_type;
    v.p_duration = q.p_duration;
    // The seconds left and the server second belong together and are read back to back. With 90
    // seconds left at server second 1000, a reader at second 1030 can work out 60 without a new
    // copy. Refreshing only one of the two would shift the countdown.
    v.p_lefttime = q.getLeftTime();
    v.p_receivetime = hud::serverNow();
    v.p_extra_data = q.p_extra_data;
    return v;
}

void registerBuildingManagerWindows() {
    using M = BuildingManager;
    LayoutWindowCalls<BuildingLevelUpWnd> levelUp;
    levelUp.opened = [](BuildingLevelUpWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The window's own layout first, then the left node and the info node templates.
        auto templ = [&objs](size_t i) { return i < objs.size() ? objs[i] : nullptr; };
        // The type is checked first because argAt gets no fallback here; an argument of another
        // type opens the window with a null record.
        auto record = argIs<BaseBuildingVoPtr>(list, 0) ? argAt<BaseBuildingVoPtr>(list, 0) : nullptr;
        wnd.setData(std::move(record), templ(1), templ(2));
    };
    registerWindow<BuildingLevelUpWnd>(BuildingLevelUpWnd::WND_NAME, WindowLayer::Wnd, &M::m_levelupwnd,
                                       std::move(levelUp));
    // This window and the area window need no extra layout objects, so their callbacks take the
    // arguments alone; a missing number becomes 0.
    WindowCalls<BuildingCreateChooseWnd> choose;
    choose.opened = [](BuildingCreateChooseWnd& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<BuildingCreateChooseWnd>(BuildingCreateChooseWnd::WND_NAME, WindowLayer::Wnd, &M::m_createchoosewnd,
                                            std::move(choose));
    WindowCalls<BuildingAreaWnd> area;
    area.opened = [](BuildingAreaWnd& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<BuildingAreaWnd>(BuildingAreaWnd::WND_NAME, WindowLayer::Wnd, &M::m_areawnd, std::move(area));
}

void installCityServices() {
    auto& player = PlayerHooks::get();
    player.getMaxLevelByType = [](int32_t type) { return Global::use<BuildingManager>().getMaxLevelByType(type); };
    player.OnNewFuncOpenIds = [](const std::vector<int32_t>& ids) {
        Global::use<BuildingManager>().OnNewFuncOpenIds(ids);
    };
    player.MoveToMaxLevelBuild = [](int32_t type) { Global::use<BuildingManager>().MoveToMaxLevelBuild(type); };
    player.updateBuildingTipVisibleByBuildingType = [](int32_t type, int32_t location) {
        Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(type, location);
    };
    player.getTimeCostGold = [](int64_t seconds) { return BuildingUtil::getTimeCostGold(seconds); };
    player.getResCostGold = [](const OrderedMap<int32_t, int64_t>& amounts) {
        return BuildingUtil::getResCostGold(amounts);
    };

    auto& mainui = MainUIHooks::get();
    mainui.getEffectValue = [](int32_t id, int32_t arg) {
        return Global::use<SlgEffectManager>().getEffectValue(id, arg);
    };
    // The copies are built anew on each call, so the seconds left are current at that moment and
    // changing a copy does not touch the queue.
    mainui.getAllQueue = [] {
        std::vector<ConstructQueueView> out;
        for (const auto& q : Global::use<ConstructQueueManager>().getAllQueue()) {
            out.push_back(constructQueueViewOf(*q));
        }
        return out;
    };
    // The hook takes a plain number, which has to be a ConstructType value already: the cast
    // converts the type and checks nothing.
    mainui.getIsHaveFreeQueueByType = [](int32_t type) {
        return Global::use<ConstructQueueManager>().getIsHaveFreeQueueByType(static_cast<CT>(type));
    };
    mainui.getConstructName = [](const ConstructQueueView& v) {
        ConstructQueueVoPtr q = liveQueueRecord(v);
        // A queue that ended after the copy was made gives an empty name.
        return q ? q->getConstructName() : std::string();
    };
    mainui.getConstructGoingName = [](const ConstructQueueView& v) {
        ConstructQueueVoPtr q = liveQueueRecord(v);
        return q ? q->getConstructGoingName() : std::string();
    };
    mainui.send_construct_queue_free_clear_c2s = [](int32_t id) {
        Global::use<ConstructQueueManager>().send_construct_queue_free_clear_c2s(id);
    };

    auto& simple = SimpleWndHooks::get();
    simple.getBuildingName = [](int32_t type) { return BuildingUtil::getBuildingName(type); };
    simple.getBuildingMaxLevel = [](int32_t type) { return BuildingUtil::getBuildingMaxLevel(type); };
    simple.getBuildingDetailInfo = [](int32_t location, int32_t type, int32_t maxLevel,
                                      const std::vector<int32_t>& columns) {
        return BuildingUtil::getBuildingDetailInfo(location, type, maxLevel, columns);
    };
    simple.getSlgEffectStr = [](const Proto::FixedRow<Proto::building_effect_show_proto>& effect) {
        return BuildingUtil::getSlgEffectStr(effect);
    };
    simple.buildingBriefOf = [](const std::any& record) -> std::shared_ptr<BuildingBriefVo> {
        // The pointer form of any_cast gives null on a mismatch, where the reference form would
        // throw. The match is exact: only a stored BaseBuildingVoPtr counts, not a raw pointer to
        // the same record.
        const auto* vo = std::any_cast<BaseBuildingVoPtr>(&record);
        return vo ? buildingBriefOf(*vo) : nullptr;
    };
    simple.makeBuildingDetailWnd = [](engine::GameObject& go, std::shared_ptr<BuildingDetailVo> data) -> BaseWnd* {
        // Checked before AddComponent, so a call without data leaves the object as it was.
        if (!data) {
            LoggerHelper::Error("BuildingDetailWnd: no detail record");
            return nullptr;
        }
        auto* wnd = go.AddComponent<BuildingDetailWnd>();
        wnd->setData(std::move(data));
        return wnd;
    };
    // The cast in showBuildingWidget carries the kind over by number, so both enums have to agree.
    // If a new entry moved LEFT from 1 to 2 in one of them, the build would stop here instead of
    // the wrong node being bound. A kind added to both needs its own comparison.
    static_assert(static_cast<int>(BuildingWidgetKind::LEVEL_UP) == static_cast<int>(BuildingNodeKind::LEVEL_UP) &&
                  static_cast<int>(BuildingWidgetKind::LEFT) == static_cast<int>(BuildingNodeKind::LEFT) &&
                  static_cast<int>(BuildingWidgetKind::INFO) == static_cast<int>(BuildingNodeKind::INFO));
    simple.showBuildingWidget = [](BuildingWidgetKind kind, engine::GameObject& go,
                                   std::shared_ptr<BuildingBriefVo> data) {
        // The brief has to lead back to its building record; when it does not, the object is left
        // unbound and only the log tells.
        BaseBuildingVoPtr record = buildingRecordOf(data);
        if (!record) {
            LoggerHelper::Error("building widget: no building record");
            return;
        }
        // The node state is COMMCON whichever kind is asked for.
        bindBuildingNode(static_cast<BuildingNodeKind>(kind), go, record,
                         static_cast<int32_t>(BuildingDefine::BuildingLevelUpNodeEnum::COMMCON));
    };
}

} // namespace kt
