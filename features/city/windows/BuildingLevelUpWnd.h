#pragma once
// The one window in which the player builds a new building at a chosen location (a new record of
// level 0, status EMPTY) or levels up an existing one: what the next level needs (a free
// construction queue, pre-buildings, resources), what it adds, how long it takes without and
// with the city's time reduction, and the gold price of finishing at once. The conditions are
// shown, not enforced: the build button always sends its request and the server decides.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/city/windows/CityWndSupport.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt {

class BuildingInfoNode;
class BuildingLeftNode;
class ConstructActionBtn;
class QVGridList;

struct BuildingLevelUpConditionCellData {
    using Type = BuildingDefine::BuildingLevelUpConditionType;

    Type p_condtiontype = Type::BUILD_QUEUE;
    // 0 for the queue; the required building type; the resource type.
    int32_t p_condtion_id = 0;
    // The required level, or the resource amount.
    int64_t p_need = 0;
};

class BuildingLevelUpConditionCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuildingLevelUpConditionCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return m_conditiondata; }
    void updateUI();
    void onClickBuildingGo();
    void onClickAddRes();
    void Update() override;
    void _OnDestroy() override;

    // The condition holds (the not-met mark hidden).
    bool isMet() const;
    const std::shared_ptr<BuildingLevelUpConditionCellData>& conditionData() const { return m_conditiondata; }

    engine::Ref<engine::ui::UISprite> m_unconditionSp;
    engine::Ref<engine::GameObject> m_queueform;
    engine::Ref<engine::ui::UILabel> m_queuedesLb, m_queuelefttimeLb;
    engine::Ref<engine::GameObject> m_speedUpBtn;
    engine::Ref<engine::ui::UISprite> m_speedUpSp;
    engine::Ref<engine::ui::UILabel> m_speedUpLb;
    engine::Ref<ConstructActionBtn> m_constructActionBtn;
    engine::Ref<engine::GameObject> m_buildingconditionform;
    engine::Ref<engine::ui::UISprite> m_buildingtagSp;
    engine::Ref<engine::ui::UILabel> m_buildingconditionLb;
    engine::Ref<engine::GameObject> m_buildinggoBtn;
    engine::Ref<engine::ui::UILabel> m_buildinggoBtnLb;
    engine::Ref<engine::GameObject> m_resform;
    engine::Ref<engine::ui::UISprite> m_restagSp;
    engine::Ref<engine::ui::UILabel> m_resLb;
    engine::Ref<engine::GameObject> m_resAddBtn;
    std::function<void()> p_conditionchangeCall;

private:
    void init();
    void updateQueue();
    void onResChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void unlisten();

    SecondTick m_tick;
    bool is_init = false;
    bool is_havedata = false;
    std::shared_ptr<BuildingLevelUpConditionCellData> m_conditiondata;
    // The player attribute listened to; 0 for none.
    int32_t m_listenedKey = 0;
};

struct BuildingLevelUpEffectCellData {
    std::string p_effectkey;
    int32_t p_effectvalue = 0;
};

class BuildingLevelUpEffectCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuildingLevelUpEffectCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return m_effectdata; }
    GridDataId GetDataId() override;

    engine::Ref<engine::ui::UISprite> m_tagSp;
    engine::Ref<engine::ui::UILabel> m_effectLb;

private:
    bool is_init = false;
    bool is_havedata = false;
    std::shared_ptr<BuildingLevelUpEffectCellData> m_effectdata;
};

class BuildingLevelUpWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND_NAME = WndNameDefine::BUILDING_LEVELUP_WND_NAME;

    std::string_view typeName() const override { return "BuildingLevelUpWnd"; }

    // The record and the left and info node templates; the first call also builds the window.
    void setData(BaseBuildingVoPtr data, engine::GameObject* leftNodeTemplate, engine::GameObject* infoNodeTemplate);
    void onClickBuild();
    void onClickImmite();
    void onResConditionChange() { initActionForm(); }
    void _OnDestroy() override;

    const BaseBuildingVoPtr& data() const { return m_buildingdata; }
    QVGridList* conditionGrid() const { return m_conditiongrid.get(); }
    QVGridList* effectGrid() const { return m_leveleffectgrid.get(); }

    engine::Ref<engine::GameObject> m_topform, m_wndtitleform;
    engine::Ref<BaseWndTitle> m_basewndtitle;
    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::GameObject> m_leftbuildform;
    engine::Ref<BuildingLeftNode> m_leftNode;
    engine::Ref<engine::GameObject> m_leftbuildNode;
    engine::Ref<engine::GameObject> m_infoform, m_leftform;
    engine::Ref<engine::ui::UILabel> m_conditiontitleLb;
    engine::Ref<engine::GameObject> m_conditionwd;
    engine::Ref<QVGridList> m_conditiongrid;
    engine::Ref<engine::GameObject> m_conditioncellGo;
    engine::Ref<engine::GameObject> m_rightform, m_buildingcellpos;
    engine::Ref<BuildingInfoNode> m_buildingcell;
    engine::Ref<engine::GameObject> m_leveleffectform;
    engine::Ref<engine::ui::UILabel> m_leveleffecttitleLb;
    engine::Ref<engine::GameObject> m_leveleffectwd;
    engine::Ref<QVGridList> m_leveleffectgrid;
    engine::Ref<engine::GameObject> m_effectcellGo;
    engine::Ref<engine::GameObject> m_actionform, m_usetimeform;
    engine::Ref<engine::ui::UILabel> m_origiontimestrLb, m_origiontimeLb, m_realtimestrLb, m_realtimeLb;
    engine::Ref<engine::GameObject> m_immiteBtn;
    engine::Ref<engine::ui::UILabel> m_costLb, m_immiteBtnLb;
    engine::Ref<engine::GameObject> m_buildBtn;
    engine::Ref<engine::ui::UISprite> m_buildIconSp;
    engine::Ref<engine::ui::UILabel> m_buildBtnLb;
    engine::Ref<engine::GameObject> m_guideArowGo;

private:
    void init(engine::GameObject* infoNodeTemplate);
    void initWnd();
    void initConditions();
    void initRight();
    void initBuildingEffect();
    void initTimeInfo();
    void initActionForm();
    void onAchieveTaskGuide();
    void closeAt(int32_t location);

    BaseBuildingVoPtr m_buildingdata;
    // Start building, building finish, start level-up, level-up finish, queue deleted.
    engine::Connections m_events;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
