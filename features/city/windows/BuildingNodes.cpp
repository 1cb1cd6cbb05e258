/*
 * Binds a building record to copies of node layouts and redraws them as city events arrive.
 * attachBuildingNodes copies a layout, bindBuildingNode puts the matching component on the copy,
 * and SetData stores the record and hands over init, which finds the widgets and subscribes to
 * events. The level-up bar asks ConstructQueueManager for the queue at its location on each
 * refresh, and the answer decides between its idle and busy looks. The picture nodes share one
 * redraw path and leave the level part to their subclass. Button handlers pass the record on and
 * leave the redraw to later events or the tick.
 */
#include "features/city/windows/BuildingNodes.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/CityServices.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/windows/CityBuildingBrief.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/anim/TwoLabelChangeTween.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;
using engine::ui::UISprite;
using E = EventCenterDefine::EventCenterType;

namespace {

// The redraws call this before they touch a widget, so a record whose type has no table row leaves
// the node as it was.
bool hasTypeRow(int32_t type) {
    return Proto::findRow<Proto::build_proto>(type, "the building node is not drawn") != nullptr;
}

// The start, create and finish events carry the building's location as their first argument.
int32_t locationOf(const Args& a) {
    return argAt<int32_t>(a, 0, 0);
}

} // namespace

bool buildingLevelUpGuideTargets(int32_t type) {
    // The guide flag is tested first: a condition of 0 can't match type 0 while no guide runs.
    return CityHooks::callOr("achievement guide", &CityServices::inBuildingLevelUpGuide, false) &&
           CityHooks::callOr("achievement guide", &CityServices::curGuideCondition, 0) == type;
}

// The casts keep the fraction: level 5 of 20 gives 0.25, where integer division would give 0.
float buildingLevelShare(int32_t level, int32_t maxLevel) {
    // A type without a maximum reads as an empty bar rather than a division by zero.
    return maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
}

void resetAchieveTaskGuide() {
    CityHooks::call("achievement guide", &CityServices::ResetAchieveTaskGuide);
}

void showBuildingDetail(const BaseBuildingVo& record) {
    // The brief is built from a shared copy, since the caller hands in a plain reference and may
    // not own the record through a pointer.
    Global::use<SimpleWndManager>().onShowBuildingDetail(buildingBriefOf(std::make_shared<BaseBuildingVo>(record)));
}

// ---------------------------------------------------------------- level-up bar

void BuildingLevelUpNode::SetData(BaseBuildingVoPtr data, int32_t type) {
    // A null record is logged and dropped, so a node that was already bound keeps its earlier
    // record.
    if (!data) {
        LoggerHelper::Error("building level-up bar: no building record");
        return;
    }
    // The record is stored before dataCame, because the draw reads m_data.
    m_data = std::move(data);
    m_type = type;
    dataCame([this] { init(); });
}

void BuildingLevelUpNode::init() {
    GameObject* go = gameObject();
    // The strings are child paths inside the node's layout and have to change together with it.
    // The nested ones, such as levelUpBar/leftTimeLb, belong to the bar's own object.
    m_curlevelUpBar = UIUtils::componentAt<UIProgressBar>(go, "levelUpBar");
    m_progresstopSp = UIUtils::componentAt<UISprite>(go, "levelUpBar/topSp");
    m_levelAndNameLb = UIUtils::componentAt<UILabel>(go, "levelUpBar/levelAndNameLb");
    m_leftTimeLb = UIUtils::componentAt<UILabel>(go, "levelUpBar/leftTimeLb");
    m_cancelBtn = widget::childAt(go, "cancelBtn");
    m_speedUpBtn = widget::childAt(go, "speedUpBtn");
    m_freeTimeBtn = widget::childAt(go, "freeTimeBtn");
    m_levelupBtn = widget::childAt(go, "levelupBtn");
    m_helpBtn = widget::childAt(go, "helpBtn");
    m_helpBtnLb = UIUtils::componentAt<UILabel>(go, "helpBtn/btnLb");
    m_guideArowGo = widget::childAt(go, "guideArow");
    m_cancelBtnLb = UIUtils::componentAt<UILabel>(go, "cancelBtn/btnLb");
    m_speedUpBtnLb = UIUtils::componentAt<UILabel>(go, "speedUpBtn/btnLb");
    m_freeTimeBtnLb = UIUtils::componentAt<UILabel>(go, "freeTimeBtn/btnLb");
    m_levelupBtnLb = UIUtils::componentAt<UILabel>(go, "levelupBtn/btnLb");
    m_maxLevelLb = UIUtils::componentAt<UILabel>(go, "maxLevelLb");

    using N = BuildingLevelUpNode;
    widget::onClick(m_levelupBtn.get(), this, [](N& n) { n.onLevelUp(); });
    widget::onClick(m_speedUpBtn.get(), this, [](N& n) { n.onSpeedUp(); });
    widget::onClick(m_freeTimeBtn.get(), this, [](N& n) { n.onFreeTime(); });
    widget::onClick(m_helpBtn.get(), this, [](N& n) { n.onHelp(); });
    widget::onClick(m_cancelBtn.get(), this, [](N& n) { n.onCancelLevelUp(); });

    widget::setText(m_cancelBtnLb.get(), UIUtils::lanStr("Common_notice_text_0002"));
    widget::setText(m_speedUpBtnLb.get(), UIUtils::lanStr("BUILDING_SPEED_UP_NAME"));
    widget::setText(m_levelupBtnLb.get(), UIUtils::lanStr("COMMON_LEVEL_UP_STR"));
    widget::setText(m_freeTimeBtnLb.get(), UIUtils::lanStr("COMMON_FREE_STR"));
    widget::setText(m_maxLevelLb.get(), UIUtils::lanStr("BUILDING_MAXLEVEL_TIP_STR"));
    widget::setText(m_helpBtnLb.get(), UIUtils::lanStr("GUILD_HELP_HELP_BTN_STR"));

    // These events are raised for whichever building changed, so each handler passes the location
    // through refreshAt, which drops the ones meant for other nodes.
    m_events +=
        cityListen<N>(E::START_LEVEL_UP_BUILDING, this, [](N& n, const Args& a) { n.refreshAt(locationOf(a)); });
    m_events += cityListen<N>(E::CREATE_BUILDING_FINISH, this, [](N& n, const Args& a) { n.refreshAt(locationOf(a)); });
    m_events +=
        cityListen<N>(E::LEVEL_UP_BUILDING_FINISH, this, [](N& n, const Args& a) { n.refreshAt(locationOf(a)); });
    // The queue-quit event is laid out differently: the construct type comes first and the
    // location second. Other queue types are ignored, as their second argument need not be a
    // building location.
    m_events += cityListen<N>(E::CONSTRUCT_QUEUE_QUIT, this, [](N& n, const Args& a) {
        if (argAt<int32_t>(a, 0, 0) == static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD)) {
            n.refreshAt(argAt<int32_t>(a, 1, 0));
        }
    });
    // The arguments are not read here, so a successful help request redraws the bar whatever
    // building it was for. The redraw asks the queue again which action button applies.
    m_events += cityListen<N>(E::GUILD_HELP_APPLY_SUCCESS, this, [](N& n, const Args&) {
        if (n.dataHasCome()) {
            n.UpdateUI();
        }
    });

    if (m_levelAndNameLb) {
        // The tween sits on the label's own object, and one that is already there is reused
        // instead of added twice.
        m_labeltween = m_levelAndNameLb->gameObject()->GetOrAddComponent<TwoLabelChangeTween>();
    }
}

// A node bound to location 3 ignores an event for location 7. The null check covers events that
// arrive before a record is set.
void BuildingLevelUpNode::refreshAt(int32_t location) {
    if (m_data && m_data->p_locationId == location) {
        UpdateUI();
    }
}

// Chooses between two looks: without a queue onNormalState draws the idle one, with a queue the
// bar, the cancel button and the progress are drawn here.
void BuildingLevelUpNode::UpdateUI() {
    if (!m_data || !hasTypeRow(m_data->p_buildtype)) {
        return;
    }
    ConstructQueueVoPtr queue = Global::use<ConstructQueueManager>().getBuildingQueueByLocation(m_data->p_locationId);
    // Recorded before the branch, so that Update can compare the queue's presence with what was
    // last drawn.
    m_showsQueue = queue != nullptr;
    if (!queue) {
        onNormalState();
        return;
    }
    widget::show(citywnd::objectOf(m_curlevelUpBar), true);
    // With a tween the label is given both queue strings; without one it shows the construct name
    // alone.
    if (m_labeltween) {
        m_labeltween->setShowTwoStr(m_levelAndNameLb.get(),
                                    {queue->getConstructName(), queue->getConstructGoingName()});
    } else {
        widget::setText(m_levelAndNameLb.get(), queue->getConstructName());
    }
    updateProgress();
    widget::show(m_cancelBtn.get(), true);
    widget::show(m_levelupBtn.get(), false);
}

// Expects m_data to be set: it is read unchecked, and UpdateUI has tested it before calling.
void BuildingLevelUpNode::onNormalState() {
    widget::show(citywnd::objectOf(m_curlevelUpBar), false);
    widget::show(m_cancelBtn.get(), false);
    widget::show(m_speedUpBtn.get(), false);
    widget::show(m_freeTimeBtn.get(), false);
    widget::show(m_helpBtn.get(), false);
    const bool atMax = m_data->getIsArriveMaxLevel();
    // The maximum-level label and the level-up button exclude each other, so a building at its
    // maximum offers no level-up.
    widget::show(citywnd::objectOf(m_maxLevelLb), atMax);
    widget::show(m_levelupBtn.get(), !atMax);
    // The tween stops before the plain text is set, so that its two queue strings don't go on
    // replacing that text.
    if (m_labeltween) {
        m_labeltween->stopPlay();
    }
    // The text names the level after the stored one: a record at level 4 gives 5.
    widget::setText(m_levelAndNameLb.get(),
                    UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(m_data->p_buildlevel + 1)}) + " " +
                        BuildingUtil::getBuildingName(m_data->p_buildtype));
    onAchieveTaskGuide();
}

// Redraws just the parts that change while a queue runs. The queue is looked up afresh, and if it
// has ended meanwhile the widgets keep their last state until a full redraw.
void BuildingLevelUpNode::updateProgress() {
    ConstructQueueVoPtr queue =
        m_data ? Global::use<ConstructQueueManager>().getBuildingQueueByLocation(m_data->p_locationId) : nullptr;
    if (!queue) {
        return;
    }
    if (m_curlevelUpBar) {
        m_curlevelUpBar->setValue(queue->getPercentTime());
    }
    widget::setText(m_leftTimeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(queue->getLeftTime()));
    // One of the three action buttons is shown at a time, in the order free, help, speed up. If
    // both free and help are possible, canHelp turns false and the free button stands alone.
    const bool canFree = queue->getIsCanFree();
    const bool canHelp = !canFree && queue->getIsCanApplyHelp();
    widget::show(m_freeTimeBtn.get(), canFree);
    widget::show(m_helpBtn.get(), canHelp);
    widget::show(m_speedUpBtn.get(), !canFree && !canHelp);
    if (m_progresstopSp) {
        m_progresstopSp->setSpriteName(queue->getConstructProgressSpriteName(false));
    }
}

void BuildingLevelUpNode::onAchieveTaskGuide() {
    widget::show(m_guideArowGo.get(), m_data && buildingLevelUpGuideTargets(m_data->p_buildtype));
}

void BuildingLevelUpNode::Update() {
    // Idle buildings leave here before the tick is asked. Once the record is out of the queue, the
    // return to the idle look comes from the finish and quit events.
    if (!dataHasCome() || !m_data || !m_data->getIsInConstructQueue()) {
        return;
    }
    if (m_tick.due()) {
        // The server announces the start before it adds the queue: a queue that came (or went)
        // since the last refresh redraws the whole bar, not only its progress.
        const bool hasQueue =
            Global::use<ConstructQueueManager>().getBuildingQueueByLocation(m_data->p_locationId) != nullptr;
        if (hasQueue != m_showsQueue) {
            UpdateUI();
        } else {
            updateProgress();
        }
    }
}

void BuildingLevelUpNode::onLevelUp() {
    // The arrow goes away as soon as the player follows it, even if no record is there to open the
    // window with.
    widget::show(m_guideArowGo.get(), false);
    if (m_data) {
        Global::use<PopWindowManager>().open(WndNameDefine::BUILDING_LEVELUP_WND_NAME, {m_data});
    }
}

// Like the free, help and cancel handlers below, this hands the record to the queue manager and
// changes no widget itself. The bar follows when an event or the next tick shows the new state.
void BuildingLevelUpNode::onSpeedUp() {
    if (m_data) {
        Global::use<ConstructQueueManager>().onSpeedUpBuilding(*m_data);
    }
}

void BuildingLevelUpNode::onFreeTime() {
    if (m_data) {
        Global::use<ConstructQueueManager>().onFreeTimeBuilding(*m_data);
    }
}

void BuildingLevelUpNode::onHelp() {
    if (m_data) {
        Global::use<ConstructQueueManager>().onHelpBuilding(*m_data);
    }
}

void BuildingLevelUpNode::onCancelLevelUp() {
    if (m_data) {
        Global::use<ConstructQueueManager>().onQuitBuilding(*m_data);
    }
}

void BuildingLevelUpNode::_OnDestroy() {
    // The subscriptions go first, so no event reaches the node while it is being torn down. The
    // guide is then reset whether or not it pointed at this building.
    m_events.clear();
    resetAchieveTaskGuide();
    KetravoBehaviour::_OnDestroy();
}

// ---------------------------------------------------------------- info and left nodes

void BuildingPictureNode::SetData(BaseBuildingVoPtr data) {
    // The log names the concrete node, because typeName is overridden by each subclass.
    if (!data) {
        LoggerHelper::ErrorF("{}: no building record", typeName());
        return;
    }
    // Must come before dataCame: drawWhenReady dereferences m_data without a check.
    m_data = std::move(data);
    dataCame([this] { init(); });
}

void BuildingPictureNode::init() {
    GameObject* go = gameObject();
    m_buildingSp = UIUtils::componentAt<UISprite>(go, "buildingSp");
    m_detailBtn = widget::childAt(go, "detailBtn");
    // A virtual call, which reaches the subclass because init runs from SetData and not from a
    // constructor.
    initParts(go);
    using N = BuildingPictureNode;
    widget::onClick(m_detailBtn.get(), this, [](N& n) { n.onClickDetail(); });
    m_events += cityListen<N>(E::LEVEL_UP_BUILDING_FINISH, this, [](N& n, const Args& a) {
        const int32_t location = locationOf(a);
        if (!n.m_data || n.m_data->p_locationId != location) {
            return;
        }
        // Draws the manager's current record for the location, not the one bound in SetData. If
        // the manager has none, the old picture and level stay.
        if (BaseBuildingVoPtr now = Global::use<BuildingManager>().getBuildDataAtPos(location)) {
            n.UpdateUI(*now);
        }
    });
}

// Draws the shared picture, then lets the subclass draw the level its own way. The record is a
// parameter, so the finish event can pass a newer one than m_data.
void BuildingPictureNode::UpdateUI(const BaseBuildingVo& data) {
    if (!hasTypeRow(data.p_buildtype)) {
        return;
    }
    if (m_buildingSp) {
        BuildingUtil::setBuildingSp(*m_buildingSp, data, true);
    }
    drawLevel(data);
}

void BuildingPictureNode::onClickDetail() {
    if (m_data) {
        showBuildingDetail(*m_data);
    }
}

void BuildingPictureNode::_OnDestroy() {
    m_events.clear();
    KetravoBehaviour::_OnDestroy();
}

void BuildingInfoNode::initParts(GameObject* go) {
    m_levelBar = UIUtils::componentAt<UIProgressBar>(go, "levelBar");
    m_levelbarLb = UIUtils::componentAt<UILabel>(go, "levelBar/levelbarLb");
}

// Bar and label come from the same two numbers: level 5 of 20 gives a value of 0.25 and the text
// "5/20".
void BuildingInfoNode::drawLevel(const BaseBuildingVo& data) {
    const int32_t maxLevel = BuildingUtil::getBuildingMaxLevel(data.p_buildtype);
    if (m_levelBar) {
        m_levelBar->setValue(buildingLevelShare(data.p_buildlevel, maxLevel));
    }
    widget::setText(m_levelbarLb.get(), std::to_string(data.p_buildlevel) + "/" + std::to_string(maxLevel));
}

void BuildingLeftNode::initParts(GameObject* go) {
    m_detailBtnLb = UIUtils::componentAt<UILabel>(go, "detailBtn/btnLb");
    m_levelLb = UIUtils::componentAt<UILabel>(go, "levelLb");
    // This text doesn't depend on the record, so it is set once here and not in drawLevel.
    widget::setText(m_detailBtnLb.get(), UIUtils::lanStr("Common_Explain_STR"));
}

void BuildingLeftNode::drawLevel(const BaseBuildingVo& data) {
    widget::setText(m_levelLb.get(), "Lv." + std::to_string(data.p_buildlevel));
}

void bindBuildingNode(BuildingNodeKind kind, engine::GameObject& go, const BaseBuildingVoPtr& record,
                      int32_t levelUpType) {
    // GetOrAddComponent lets the same object be bound again: its node takes the new record and no
    // second component is added. levelUpType matters to the level-up bar alone.
    switch (kind) {
    case BuildingNodeKind::LEVEL_UP:
        go.GetOrAddComponent<BuildingLevelUpNode>()->SetData(record, levelUpType);
        break;
    case BuildingNodeKind::LEFT:
        go.GetOrAddComponent<BuildingLeftNode>()->SetData(record);
        break;
    case BuildingNodeKind::INFO:
        go.GetOrAddComponent<BuildingInfoNode>()->SetData(record);
        break;
    }
}

void attachBuildingNodes(engine::GameObject* wndRoot, engine::GameObject* infoParent, const BaseBuildingVoPtr& record,
                         engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                         engine::GameObject* infoLayout, int32_t levelUpType) {
    // Copies one layout under its parent and binds it. A missing piece is logged and skipped, and
    // the other nodes are still placed.
    auto place = [&](engine::GameObject* layout, engine::GameObject* parent, BuildingNodeKind kind) {
        if (!layout || !parent) {
            LoggerHelper::ErrorF("building window: node {} has no layout or no place; left out",
                                 static_cast<int>(kind));
            return;
        }
        engine::GameObject* go = engine::Instantiate(layout, parent);
        // The copy is switched on explicitly, since a template may be kept inactive and its copy
        // would then stay hidden.
        go->SetActive(true);
        bindBuildingNode(kind, *go, record, levelUpType);
    };
    // A window's layout may mark where the level-up bar and the left node stand; without a mark
    // they stand at the window's middle.
    auto anchor = [wndRoot](const char* name) {
        engine::GameObject* at = wndRoot ? wndRoot->findChildExact(name) : nullptr;
        // With no window root this yields null, which place reports as a missing parent.
        return at ? at : wndRoot;
    };
    place(levelUpLayout, anchor("levelUpNodePos"), BuildingNodeKind::LEVEL_UP);
    place(leftLayout, anchor("leftNodePos"), BuildingNodeKind::LEFT);
    place(infoLayout, infoParent, BuildingNodeKind::INFO);
}

} // namespace kt
