/*
 * Declares a window and the two kinds of grid cell it works with, each fed by a small record held
 * through a shared pointer. A condition record names a kind of requirement with an id and an
 * amount; one cell class covers the kinds and keeps the verdict that isMet reports. An effect
 * record pairs a key with a value. The window holds one technology in m_techdata, and a draw fills
 * the conditions, then the right side, then the guide.
 */
#pragma once
// "TechLevelUpWnd": starts the research of a technology's next level, or finishes it at once for
// gold. The left side lists what the level needs (a free research queue, the technology building's
// level, the prerequisites, the resources), each with the way to its remedy; the right side shows
// the technology, what the level adds, the base and the effective research time and the two
// actions.
#include "defs/TechDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/player/MainCharManager.h"
#include "features/tech/TechCells.h"
#include "features/tech/TechVo.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt {

class QVGridList;

// A default-built record already reads as a TECH_QUEUE condition with id 0 and need 0, so code
// that builds another kind must set the type itself.
struct TechLevelUpConditionCellCellData {
    TechDefine::TechLevelUpConditionType p_condtiontype = TechDefine::TechLevelUpConditionType::TECH_QUEUE;
    int32_t p_condtion_id = 0;
    // 64-bit, unlike the id, so an amount above 2,147,483,647 still fits.
    int64_t p_need = 0;
};
using TechLevelUpConditionPtr = std::shared_ptr<TechLevelUpConditionCellCellData>;

struct TechLevelUpEffectCellData {
    std::string p_effectkey;
    int32_t p_effectvalue = 0;
};
using TechLevelUpEffectPtr = std::shared_ptr<TechLevelUpEffectCellData>;

class TechLevelUpConditionCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TechLevelUpConditionCell"; }
    void SetData(const GridData& data) override;
    // Wraps the shared pointer itself, which is null until a record has been stored.
    GridData GetData() override { return GridData(m_conditiondata); }
    GridDataId GetDataId() override;
    void Update() override;
    void _OnDestroy() override;

    // Whether the condition is met, as drawn.
    bool isMet() const { return m_met; }
    // The player's amount of the cell's resource changed.
    void onResAttrChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);

    // Widgets come in groups with a form object each: the queue here, then building, technology
    // and resource.
    engine::Ref<engine::GameObject> m_unconditionSp, m_queueform, m_speedUpBtn;
    engine::Ref<engine::ui::UILabel> m_queuedesLb, m_queuelefttimeLb, m_speedUpLb;
    engine::Ref<engine::ui::UISprite> m_speedUpSp;
    engine::Ref<ConstructActionBtn> m_constructActionBtn;
    int32_t m_lasttime = 0;
    engine::Ref<engine::GameObject> m_buildingconditionform, m_buildinggoBtn;
    engine::Ref<engine::ui::UISprite> m_buildingtagSp;
    engine::Ref<engine::ui::UILabel> m_buildingconditionLb, m_buildinggoBtnLb;
    engine::Ref<engine::GameObject> m_techconditionform, m_techgoBtn;
    engine::Ref<engine::ui::UILabel> m_techconditionLb, m_techgoBtnLb;
    engine::Ref<engine::GameObject> m_resform, m_resAddBtn;
    engine::Ref<engine::ui::UISprite> m_restagSp;
    engine::Ref<engine::ui::UILabel> m_resLb;
    bool is_init = false;
    bool is_havedata = false;
    TechLevelUpConditionPtr m_conditiondata;
    // Empty until someone assigns it, and calling an empty std::function throws, so test it before
    // the call.
    std::function<void()> p_conditionchangeCall;

private:
    void init();
    void draw();
    void drawQueue();
    // Receives the widgets and the finished verdict as arguments, so whether the level suffices is
    // decided before the call and one routine can serve forms with the same label and button
    // layout.
    void drawLevelLine(engine::GameObject* form, engine::ui::UILabel* label, engine::GameObject* goBtn,
                       const std::string& name, bool met);
    void drawRes();
    void refreshCountdown();
    void removeResListener();
    void onClickSpeedUp();
    void onClickBuildingGo();
    void onClickAdd();

    int32_t m_listenedAttr = 0;
    // Starts false, so a cell that has not been drawn yet reports its condition as unmet.
    bool m_met = false;
};

class TechLevelUpEffectCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TechLevelUpEffectCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_effectdata); }
    // The key alone identifies the cell: two records with the same key and values 5 and 10 get
    // equal ids. Without a record the id is a default one.
    GridDataId GetDataId() override { return m_effectdata ? GridDataId(m_effectdata->p_effectkey) : GridDataId{}; }

    engine::Ref<engine::ui::UISprite> m_tagSp;
    engine::Ref<engine::ui::UILabel> m_effectLb;
    bool is_init = false;
    bool is_havedata = false;
    TechLevelUpEffectPtr m_effectdata;
};

class TechLevelUpWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TechLevelUpWnd"; }

    void setData(const TechVoPtr& record, engine::GameObject* techCellLayout);
    void toDestory() override;

    void onClickImmite();
    void onClickResearch();
    void onClickInfo();
    void onClose(bool pressed);
    // TechManager sends its start and finish events with a single argument, the technology's id.
    void onTechStart(const Args& a);
    void onTechEnd(const Args& a);
    void onQueueDelete(const Args& a);

    // What the window shows (tests and the tutorial).
    const GridDataList* conditions() const;

    engine::Ref<engine::GameObject> m_infoform, m_closeBtn, m_leftform, m_conditionwd, m_conditioncellGo;
    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<QVGridList> m_conditiongrid, m_leveleffectgrid;
    engine::Ref<engine::GameObject> m_rightform, m_cellposform, m_infoBtn;
    engine::Ref<TechCell> m_techcell;
    engine::Ref<engine::GameObject> m_leveleffectform, m_leveleffectwd, m_effectcellGo, m_guideArowSp;
    engine::Ref<engine::ui::UILabel> m_leveleffecttitleLb;
    engine::Ref<engine::GameObject> m_usetimeform;
    engine::Ref<engine::ui::UILabel> m_origiontimestrLb, m_origiontimeLb, m_realtimestrLb, m_realtimeLb;
    engine::Ref<engine::GameObject> m_actionform, m_immiteBtn, m_techBtn;
    engine::Ref<engine::ui::UILabel> m_costLb, m_immiteBtnLb, m_techBtnLb;
    engine::Ref<engine::ui::UISprite> m_techIconSp;
    // If the record came from TechData, updates and adds for its id change this same object in
    // place, while a fresh init or reinit list builds new objects and leaves this one with its old
    // values.
    TechVoPtr m_techdata;
    engine::Connections m_events;

private:
    void init(engine::GameObject* techCellLayout);
    void initFixLb();
    void registEvent();
    void initCondition();
    void initRight();
    void initActionBtns();
    void initGuide();
    void sendImmediately();

    // Private here, yet still reachable as a virtual call through WndDrawsWhenReady, so that base
    // triggers the drawing and users of the window cannot.
    void drawWhenReady() override {
        initCondition();
        initRight();
        initGuide();
    }
};

} // namespace kt
