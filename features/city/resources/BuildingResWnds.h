#pragma once
// The resource building window ("BuildingResWnd": hourly output, output against its limit,
// storage capacity, hourly earning and a collect button that glows at the limit) and the
// warehouse window ("BuildingWarehouseWnd": the storage capacity of each city resource). Both
// show the frame of a single building's window with a list of rows.
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/city/windows/BuildingFrameWnd.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>

namespace kt {

class QVGridList;

class BuildingResInfoCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }

    engine::Ref<engine::ui::UILabel> m_hintLb, m_barLb, m_amountLb;
    engine::Ref<engine::ui::UIProgressBar> m_bar;
    engine::Ref<engine::GameObject> m_amountNode;
    engine::Ref<engine::ui::UISprite> m_resSp;
    bool is_init = false;
    bool is_havedata = false;
    BuildingResInfoCellVoPtr m_data;
};

class BuildingWarehouseCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_restype}); }

    engine::Ref<engine::ui::UILabel> m_totaltitleLb, m_amountLb;
    engine::Ref<engine::ui::UISprite> m_resSp;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_restype = 0;
};

// What both windows add to the building frame: the row list, the building's description, and the
// redraw when the building's level-up or construction finishes.
class BuildingResFrameWnd : public BuildingFrameWnd {
public:
    virtual void UpdateInfo() = 0;
    void _OnDestroy() override;

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::ui::UILabel> m_desLb, m_leveleffecttitleLb;

protected:
    // The frame (title bar counting gold, the nodes with the resource level-up bar) and the rows;
    // after keepBuildingLayouts.
    void buildFrame(const char* wndName, std::function<void(engine::GameObject*)> addCell);
    virtual void onFrameBuilt() {}
    void drawWhenReady() override { UpdateInfo(); }

private:
    engine::Connections m_events; // building level-up and construction finished
};

class BuildingResWnd : public BuildingResFrameWnd {
public:
    void SetData(BuildingResData* data, const BaseBuildingVoPtr& vo, engine::GameObject* levelUpNode,
                 engine::GameObject* leftNode, engine::GameObject* infoNode);
    void UpdateInfo() override;
    void _OnDestroy() override;

    BuildingResData* m_resData = nullptr;
    engine::Ref<engine::GameObject> m_gainBtn;
    engine::Ref<engine::ui::UILabel> m_gainbtnLb;
    int32_t m_gaineffect = 0;

protected:
    void onFrameBuilt() override;
};

class BuildingWarehouseWnd : public BuildingResFrameWnd {
public:
    void SetData(const BaseBuildingVoPtr& vo, engine::GameObject* levelUpNode, engine::GameObject* leftNode,
                 engine::GameObject* infoNode);
    void UpdateInfo() override;
};

} // namespace kt
