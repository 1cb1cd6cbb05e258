#pragma once
// "TechBuildingWnd": the window of the technology building. Beside the building's shared nodes it
// shows the research that finishes first (or a tip when none runs) and one cell per technology
// type; the hero type opens the technology tree, the others answer that they are not open.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/city/windows/BuildingFrameWnd.h"
#include "features/tech/TechCells.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>

namespace kt {

class QVGridList;

class TechTypeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TechTypeCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_techtype); }
    GridDataId GetDataId() override { return int64_t{m_techtype}; }
    void updateIsUpGradeing();
    engine::ui::UISprite* getGuideWidget() const;
    void onClickChoose();

    engine::Ref<engine::GameObject> m_chooseBtn, m_constructtagSp;
    engine::Ref<engine::ui::UISprite> m_typetagSp, m_lockSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_techtype = 0;
    std::function<void()> p_clickCell;

private:
    void init();
    void updateUI();
};

class TechBuildingWnd : public BuildingFrameWnd {
public:
    std::string_view typeName() const override { return "TechBuildingWnd"; }

    void setData(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                 engine::GameObject* infoLayout, engine::GameObject* queueBarLayout);
    engine::ui::UISprite* getGuideWidget(int32_t type) const;
    void OnClickTecTypeCell();
    void onConstructQueueAdd(const Args& a);
    void onConstructQueueDeleteSuccess(const Args& a);
    void onCloseWnd(bool pressed);
    void toDestory() override;

    engine::Ref<engine::ui::UILabel> m_tipsLb;
    engine::Ref<engine::GameObject> m_emptyform, m_queueform, m_contentwd, m_techtypecellgo;
    engine::Ref<engine::GameObject> m_guideArowGo;
    engine::Ref<TechQueueBar> m_techqueuebar;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_events;

private:
    void init(engine::GameObject* queueBarLayout);
    void initGrid();
    void registEvent();
    void drawWhenReady() override;
    void initTop();
    void onQueueEvent(const Args& a);
};

} // namespace kt
