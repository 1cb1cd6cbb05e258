#include "features/city/windows/BuildingLevelUpWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/CityServices.h"
#include "features/city/CitySetup.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/windows/BuildingNodes.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ConstructQueueUI.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/anim/ClockTween.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using E = EventCenterDefine::EventCenterType;
using CondType = BuildingLevelUpConditionCellData::Type;
using CT = ConstructQueueDefine::ConstructType;

namespace {

constexpr int CONDITION_CELL_W = 430;
constexpr int CONDITION_CELL_H = 64;
constexpr int EFFECT_CELL_W = 340;
constexpr int EFFECT_CELL_H = 44;

void rock(GameObject* go) {
    if (go) {
        go->GetOrAddComponent<RockTween>();
    }
}

void setColor(const engine::Ref<UILabel>& label, engine::Color c) {
    if (label) {
        label->setColor(c);
    }
}

std::string buildingTypeName(int32_t type) {
    const auto* row = Proto::findRow<Proto::build_proto>(int64_t{type});
    if (!row) {
        return {};
    }
    return UIUtils::lanStr(std::string(row->namekey));
}

} // namespace

// ---------------------------------------------------------------- condition cell

void BuildingLevelUpConditionCell::SetData(const GridData& data) {
    auto d = data.as<BuildingLevelUpConditionCellData>();
    if (!d) {
        LoggerHelper::Error("building level-up condition: the data is not a condition");
        return;
    }
    // A resource row of the previous data stops listening first.
    unlisten();
    m_conditiondata = std::move(d);
    is_havedata = true;
    if (!is_init) {
        init();
    }
    updateUI();
    if (m_conditiondata->p_condtiontype == CondType::RES_COST) {
        m_listenedKey = ResourceTypeDefine::getTabType(m_conditiondata->p_condtion_id);
        if (m_listenedKey != 0) {
            Global::use<MainCharManager>().registerPropertyFunc(
                m_listenedKey, World::AttrListener::of(this, &BuildingLevelUpConditionCell::onResChange));
        }
    }
}

void BuildingLevelUpConditionCell::init() {
    is_init = true;
    GameObject* go = gameObject();
    m_unconditionSp = UIUtils::componentAt<UISprite>(go, "unconditionSp");
    m_queueform = widget::childAt(go, "queueform");
    m_queuedesLb = UIUtils::componentAt<UILabel>(go, "queueform/queuedesLb");
    m_queuelefttimeLb = UIUtils::componentAt<UILabel>(go, "queueform/queuelefttimeLb");
    m_speedUpBtn = widget::childAt(go, "queueform/speedUpBtn");
    m_speedUpSp = UIUtils::componentAt<UISprite>(go, "queueform/speedUpBtn/iconSp");
    m_speedUpLb = UIUtils::componentAt<UILabel>(go, "queueform/speedUpBtn/btnLb");
    if (m_speedUpBtn) {
        m_constructActionBtn = go->AddComponent<ConstructActionBtn>();
        m_constructActionBtn->InitAction(m_speedUpBtn.get(), m_speedUpSp.get(), m_speedUpLb.get());
    }
    m_buildingconditionform = widget::childAt(go, "buildingconditionform");
    m_buildingtagSp = UIUtils::componentAt<UISprite>(go, "buildingconditionform/buildingtagSp");
    m_buildingconditionLb = UIUtils::componentAt<UILabel>(go, "buildingconditionform/buildingconditionLb");
    m_buildinggoBtn = widget::childAt(go, "buildingconditionform/buildinggoBtn");
    m_buildinggoBtnLb = UIUtils::componentAt<UILabel>(go, "buildingconditionform/buildinggoBtn/btnLb");
    m_resform = widget::childAt(go, "resform");
    m_restagSp = UIUtils::componentAt<UISprite>(go, "resform/restagSp");
    m_resLb = UIUtils::componentAt<UILabel>(go, "resform/resLb");
    m_resAddBtn = widget::childAt(go, "resform/resAddBtn");
    widget::setText(m_buildinggoBtnLb.get(), UIUtils::lanStr("RACING_LANGUAGE_GOCHANGLE_STR"));
    widget::setText(m_queuedesLb.get(), UIUtils::lanStr("BUILDING_LANGUAGE_QUEUE_FULL_STR"));
    using C = BuildingLevelUpConditionCell;
    widget::onRowClick(m_buildinggoBtn.get(), this, [](C& c) { c.onClickBuildingGo(); });
    widget::onRowClick(m_resAddBtn.get(), this, [](C& c) { c.onClickAddRes(); });
    rock(m_buildinggoBtn.get());
    rock(m_resAddBtn.get());
}

bool BuildingLevelUpConditionCell::isMet() const {
    return !m_unconditionSp || !m_unconditionSp->gameObject()->activeSelf();
}

void BuildingLevelUpConditionCell::updateUI() {
    if (!m_conditiondata) {
        return;
    }
    const auto& d = *m_conditiondata;
    widget::show(m_queueform.get(), d.p_condtiontype == CondType::BUILD_QUEUE);
    widget::show(m_buildingconditionform.get(), d.p_condtiontype == CondType::PRE_BUILDING);
    widget::show(m_resform.get(), d.p_condtiontype == CondType::RES_COST);
    GameObject* mark = citywnd::objectOf(m_unconditionSp);
    switch (d.p_condtiontype) {
    case CondType::BUILD_QUEUE:
        widget::show(mark, true);
        updateQueue();
        break;
    case CondType::PRE_BUILDING: {
        widget::setText(m_buildingconditionLb.get(),
                        UIUtils::lanStr("COMMON_MAOHAO_STR", {buildingTypeName(d.p_condtion_id)}) + " " +
                            UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(d.p_need)}));
        const bool met = Global::use<BuildingManager>().getMaxLevelByType(d.p_condtion_id) >= d.p_need;
        setColor(m_buildingconditionLb, met ? ColorDefine::NORMALDESCOLORVEC : ColorDefine::UnFinishConditionColor);
        widget::show(mark, !met);
        widget::show(m_buildinggoBtn.get(), !met);
        break;
    }
    case CondType::RES_COST: {
        if (m_restagSp) {
            m_restagSp->setSpriteName(ResourceTypeDefine::getRespath(d.p_condtion_id));
        }
        UIUtils::setResWithCompareLb(m_resLb.get(), d.p_condtion_id, d.p_need);
        const bool short_ = BuildingUtil::heldAmount(d.p_condtion_id) < d.p_need;
        widget::show(mark, short_);
        widget::show(m_resAddBtn.get(), short_);
        break;
    }
    }
}

void BuildingLevelUpConditionCell::updateQueue() {
    ConstructQueueManager& queues = Global::use<ConstructQueueManager>();
    widget::setText(m_queuelefttimeLb.get(),
                    ServerDataTimeManager::getHaveDayInfoTime(queues.getQueueMinLeftTime(CT::BUILD)));
    if (ConstructQueueVoPtr first = queues.getQueueMinLeftTimeQueue(CT::BUILD); first && m_constructActionBtn) {
        m_constructActionBtn->setData(constructQueueViewOf(*first));
    }
}

void BuildingLevelUpConditionCell::Update() {
    if (!is_init || !m_conditiondata || m_conditiondata->p_condtiontype != CondType::BUILD_QUEUE) {
        return;
    }
    if (m_tick.due()) {
        updateQueue();
    }
}

void BuildingLevelUpConditionCell::onResChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateUI();
    if (p_conditionchangeCall) {
        p_conditionchangeCall();
    }
}

void BuildingLevelUpConditionCell::onClickBuildingGo() {
    if (!m_conditiondata) {
        return;
    }
    Global::use<BuildingManager>().MoveToMaxLevelBuild(m_conditiondata->p_condtion_id);
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
}

void BuildingLevelUpConditionCell::onClickAddRes() {
    if (!m_conditiondata) {
        return;
    }
    if (m_conditiondata->p_condtion_id == ResourceTypeDefine::GOLD) {
        CityHooks::call("charging", &CityServices::onOpenChargeWnd, -1, -1, -1);
        return;
    }
    // The whole need, not the shortfall: the top-up window works out what is missing.
    Global::use<PopWindowManager>().open(WndNameDefine::RES_UNENOUGTH_WND_NAME,
                                         {m_conditiondata->p_condtion_id, m_conditiondata->p_need});
}

void BuildingLevelUpConditionCell::unlisten() {
    if (m_listenedKey != 0) {
        Global::use<MainCharManager>().unregisterPropertyFunc(
            m_listenedKey, World::AttrListener::of(this, &BuildingLevelUpConditionCell::onResChange));
        m_listenedKey = 0;
    }
}

void BuildingLevelUpConditionCell::_OnDestroy() {
    unlisten();
    QVBaseCell::_OnDestroy();
}

// ---------------------------------------------------------------- effect cell

void BuildingLevelUpEffectCell::SetData(const GridData& data) {
    auto d = data.as<BuildingLevelUpEffectCellData>();
    if (!d) {
        LoggerHelper::Error("building level-up effect: the data is not an effect");
        return;
    }
    m_effectdata = std::move(d);
    is_havedata = true;
    if (!is_init) {
        is_init = true;
        m_tagSp = UIUtils::componentAt<UISprite>(gameObject(), "tagSp");
        m_effectLb = UIUtils::componentAt<UILabel>(gameObject(), "effectLb");
    }
    if (m_tagSp) {
        m_tagSp->setSpriteName(BuildingUtil::getSlgEffectIcon(m_effectdata->p_effectkey));
    }
    widget::setText(m_effectLb.get(),
                    BuildingUtil::getSlgEffectLevelUpDesStr(m_effectdata->p_effectkey, m_effectdata->p_effectvalue));
}

GridDataId BuildingLevelUpEffectCell::GetDataId() {
    if (!m_effectdata) {
        return {};
    }
    return m_effectdata->p_effectkey;
}

// ---------------------------------------------------------------- window

void BuildingLevelUpWnd::setData(BaseBuildingVoPtr data, GameObject* leftNodeTemplate, GameObject* infoNodeTemplate) {
    if (!data) {
        LoggerHelper::Error("BuildingLevelUpWnd: no building record");
        return;
    }
    m_buildingdata = std::move(data);
    m_leftbuildNode = leftNodeTemplate;
    dataCame([&] { init(infoNodeTemplate); });
}

void BuildingLevelUpWnd::init(GameObject* infoNodeTemplate) {
    GameObject* root = gameObject();
    m_topform = widget::childAt(root, "topform");
    if (m_topform) {
        const WndTitleParts parts = attachWndTitle(m_topform.get(), ResourceTypeDefine::GOLD, 0, 0);
        m_wndtitleform = parts.bar->gameObject();
        m_basewndtitle = parts.bar;
        m_wndtitleLb = parts.title;
        m_closeBtn = parts.close;
    }
    if (!m_closeBtn && root) {
        // A layout without the shared title bar carries its own close button.
        m_closeBtn = root->findChildExact("closeBtn");
    }
    m_leftbuildform = widget::childAt(root, "leftbuildform");
    if (m_leftbuildNode && m_leftbuildform) {
        GameObject* go = engine::Instantiate(m_leftbuildNode.get(), m_leftbuildform.get());
        go->SetActive(true);
        m_leftNode = go->AddComponent<BuildingLeftNode>();
    }
    m_infoform = widget::childAt(root, "infoform");
    m_leftform = widget::childAt(root, "infoform/leftform");
    m_conditiontitleLb = UIUtils::componentAt<UILabel>(root, "infoform/leftform/conditiontitleLb");
    m_conditionwd = widget::childAt(root, "infoform/leftform/conditionpanel/conditionwd");
    m_conditioncellGo = widget::childAt(root, "infoform/leftform/conditioncell");
    m_rightform = widget::childAt(root, "infoform/rightform");
    m_buildingcellpos = widget::childAt(root, "infoform/rightform/buildingcellpos");
    if (infoNodeTemplate && m_buildingcellpos) {
        GameObject* go = engine::Instantiate(infoNodeTemplate, m_buildingcellpos.get());
        go->SetActive(true);
        m_buildingcell = go->AddComponent<BuildingInfoNode>();
    }
    m_leveleffectform = widget::childAt(root, "infoform/rightform/leveleffectform");
    m_leveleffecttitleLb = UIUtils::componentAt<UILabel>(root, "infoform/rightform/leveleffectform/leveleffecttitleLb");
    m_leveleffectwd = widget::childAt(root, "infoform/rightform/leveleffectform/leveleffectpanel/leveleffectwd");
    m_effectcellGo = widget::childAt(root, "infoform/rightform/leveleffectform/effectcell");
    m_actionform = widget::childAt(root, "actionform");
    m_usetimeform = widget::childAt(root, "actionform/usetimeform");
    m_origiontimestrLb = UIUtils::componentAt<UILabel>(root, "actionform/usetimeform/origiontimestrLb");
    m_origiontimeLb = UIUtils::componentAt<UILabel>(root, "actionform/usetimeform/origiontimeLb");
    m_realtimestrLb = UIUtils::componentAt<UILabel>(root, "actionform/usetimeform/realtimestrLb");
    m_realtimeLb = UIUtils::componentAt<UILabel>(root, "actionform/usetimeform/realtimeLb");
    m_immiteBtn = widget::childAt(root, "actionform/immiteBtn");
    m_costLb = UIUtils::componentAt<UILabel>(root, "actionform/immiteBtn/costLb");
    m_immiteBtnLb = UIUtils::componentAt<UILabel>(root, "actionform/immiteBtn/btnLb");
    m_buildBtn = widget::childAt(root, "actionform/buildBtn");
    m_buildIconSp = UIUtils::componentAt<UISprite>(root, "actionform/buildBtn/iconSp");
    m_buildBtnLb = UIUtils::componentAt<UILabel>(root, "actionform/buildBtn/btnLb");
    m_guideArowGo = widget::childAt(root, "actionform/guideArow");

    // The templates stay hidden; the grids copy them.
    widget::show(m_conditioncellGo.get(), false);
    widget::show(m_effectcellGo.get(), false);
    const engine::Ref<BuildingLevelUpWnd> self(this);
    // A list's origin is the top-left of its clip region: each row starts there whole.
    m_conditiongrid =
        makeVerticalGrid(m_conditionwd.get(),
                         {1, 1, CONDITION_CELL_W, CONDITION_CELL_H, CONDITION_CELL_W / 2, -CONDITION_CELL_H / 2, false},
                         m_conditioncellGo.get(), [self](GameObject* cell) {
                             auto* c = cell->AddComponent<BuildingLevelUpConditionCell>();
                             c->p_conditionchangeCall = [self] {
                                 if (self) {
                                     self->onResConditionChange();
                                 }
                             };
                         });
    m_leveleffectgrid = makeVerticalGrid(
        m_leveleffectwd.get(), {1, 1, EFFECT_CELL_W, EFFECT_CELL_H, EFFECT_CELL_W / 2, -EFFECT_CELL_H / 2, false},
        m_effectcellGo.get(), [](GameObject* cell) { cell->AddComponent<BuildingLevelUpEffectCell>(); });

    widget::setText(m_conditiontitleLb.get(), UIUtils::lanStr("BUILDING_LEVELUP_CONDITION_STR"));
    widget::setText(m_leveleffecttitleLb.get(), UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR"));
    widget::setText(m_origiontimestrLb.get(), UIUtils::lanStr("COMMON_ORIGION_TIME_STR"));
    widget::setText(m_realtimestrLb.get(), UIUtils::lanStr("COMMON_REAL_TIME_STR"));

    using W = BuildingLevelUpWnd;
    widget::onClick(m_buildBtn.get(), this, [](W& w) { w.onClickBuild(); });
    widget::onClick(m_immiteBtn.get(), this, [](W& w) { w.onClickImmite(); });
    closeOnRelease(m_closeBtn.get(), WND_NAME, CloseSound::Back);

    auto loc = [](const Args& a) { return argAt<int32_t>(a, 0, 0); };
    m_events += cityListen<W>(E::START_CREATE_BUILDING, this, [loc](W& w, const Args& a) { w.closeAt(loc(a)); });
    m_events += cityListen<W>(E::CREATE_BUILDING_FINISH, this, [loc](W& w, const Args& a) { w.closeAt(loc(a)); });
    m_events += cityListen<W>(E::START_LEVEL_UP_BUILDING, this, [loc](W& w, const Args& a) { w.closeAt(loc(a)); });
    m_events += cityListen<W>(E::LEVEL_UP_BUILDING_FINISH, this, [loc](W& w, const Args& a) { w.closeAt(loc(a)); });
    m_events += cityListen<W>(E::CONSTRUCT_QUEUE_DELETE, this, [](W& w, const Args&) {
        if (w.dataHasCome()) {
            w.initConditions();
            w.initActionForm();
        }
    });
}

void BuildingLevelUpWnd::initWnd() {
    widget::setText(m_wndtitleLb.get(), BuildingUtil::getBuildingName(m_buildingdata->p_buildtype));
    if (m_leftNode) {
        m_leftNode->SetData(m_buildingdata);
    }
    initConditions();
    initRight();
}

void BuildingLevelUpWnd::initConditions() {
    const BaseBuildingVo& rec = *m_buildingdata;
    GridDataList rows;
    auto add = [&rows](CondType type, int32_t id, int64_t need) {
        auto d = std::make_shared<BuildingLevelUpConditionCellData>();
        d->p_condtiontype = type;
        d->p_condtion_id = id;
        d->p_need = need;
        rows.emplace_back(std::move(d));
    };
    if (!Global::use<ConstructQueueManager>().getBuildQueueIsHaveFree()) {
        add(CondType::BUILD_QUEUE, 0, 0);
    }
    for (const auto& [type, level] : BuildingUtil::getBuildingPreBuildings(rec)) {
        add(CondType::PRE_BUILDING, type, level);
    }
    BuildingUtil::getBuildingLevelUpCostRes(rec).forEach([&](int32_t res, int64_t amount) {
        if (amount != 0) {
            add(CondType::RES_COST, res, amount);
        }
    });
    if (m_conditiongrid) {
        m_conditiongrid->SetData(std::move(rows));
    }
}

void BuildingLevelUpWnd::initRight() {
    if (m_buildingcell) {
        m_buildingcell->SetData(m_buildingdata);
    }
    initBuildingEffect();
    initTimeInfo();
    initActionForm();
}

void BuildingLevelUpWnd::initBuildingEffect() {
    GridDataList rows;
    BuildingUtil::getBuildingNextLevelAddEffect(*m_buildingdata).forEach([&rows](const std::string& key, int32_t v) {
        auto d = std::make_shared<BuildingLevelUpEffectCellData>();
        d->p_effectkey = key;
        d->p_effectvalue = v;
        rows.emplace_back(std::move(d));
    });
    if (m_leveleffectgrid) {
        m_leveleffectgrid->SetData(std::move(rows));
    }
}

void BuildingLevelUpWnd::initTimeInfo() {
    const int32_t type = m_buildingdata->p_buildtype;
    const int32_t next = m_buildingdata->p_buildlevel + 1;
    widget::setText(m_origiontimeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(
                                               BuildingUtil::getBuildingLevelUpCostOrigionTime(type, next)));
    widget::setText(m_realtimeLb.get(),
                    ServerDataTimeManager::getHaveDayInfoTime(BuildingUtil::getBuildingLevelUpCostTime(type, next)));
}

void BuildingLevelUpWnd::onAchieveTaskGuide() {
    widget::show(m_guideArowGo.get(), m_buildingdata && buildingLevelUpGuideTargets(m_buildingdata->p_buildtype));
}

void BuildingLevelUpWnd::initActionForm() {
    if (!m_buildingdata) {
        return;
    }
    const BaseBuildingVo& rec = *m_buildingdata;
    onAchieveTaskGuide();
    const bool build = rec.getIsEmptyBuilding();
    UIUtils::changeSpriteToNowFix(m_buildIconSp.get(), build ? "jianzao_biao" : "jz_shengji");
    widget::setText(m_buildBtnLb.get(),
                    UIUtils::lanStr(build ? "BUILDING_CREATE_BTN_STR" : "BUILDING_LEVEL_UP_BTN_STR"));
    widget::setText(m_immiteBtnLb.get(),
                    UIUtils::lanStr(build ? "BUILDING_CREATE_IMMITILY_BTN_STR" : "BUILDING_LEVEL_UP_IMMITILY_BTN_STR"));
    const int64_t price = BuildingUtil::getBuildingLevelUpImmatiateCostGold(rec);
    widget::setText(m_costLb.get(), std::to_string(price));
    const auto color = [](bool normal) {
        return normal ? ColorDefine::BTN_LB_COLOR : ColorDefine::UnFinishConditionColor;
    };
    setColor(m_immiteBtnLb, color(BuildingUtil::getBuildingIsCanImmitilyLevelUp(rec)));
    setColor(m_costLb, color(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD) >= price));
    setColor(m_buildBtnLb, color(BuildingUtil::getBuildingIsCanLevelUp(rec)));
}

void BuildingLevelUpWnd::onClickBuild() {
    resetAchieveTaskGuide();
    onAchieveTaskGuide();
    if (!m_buildingdata) {
        return;
    }
    const BaseBuildingVo& rec = *m_buildingdata;
    // Sent whatever the conditions show: the server has the last word and its refusal is shown.
    if (rec.getIsEmptyBuilding()) {
        Global::use<BuildingManager>().send_building_construct_c2s(rec.p_buildtype, rec.p_locationId, 0);
    } else {
        Global::use<BuildingManager>().send_building_upgrade_c2s(rec.p_locationId, 0);
    }
}

void BuildingLevelUpWnd::onClickImmite() {
    if (m_buildingdata) {
        Global::use<BuildingManager>().onImmiteFinishBuilding(*m_buildingdata);
    }
}

void BuildingLevelUpWnd::closeAt(int32_t location) {
    if (dataHasCome() && m_buildingdata && m_buildingdata->p_locationId == location) {
        Global::use<PopWindowManager>().hide(WND_NAME, {});
    }
}

void BuildingLevelUpWnd::_OnDestroy() {
    resetAchieveTaskGuide();
    m_events.clear();
    BaseWnd::_OnDestroy();
}

} // namespace kt
