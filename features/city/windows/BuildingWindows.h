#pragma once
// The small windows of the city: the build choice of an empty location (the types that may be
// built there now; a choice opens the level-up window in build mode), the window of a locked area
// (its name, and the fight that unlocks it), the detail table of a building type's values per
// level with the current level highlighted, and a list cell for a building record.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/settings/SimpleWndManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

class BuildingCreateChooseCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuildingCreateChooseCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_buildtype); }
    GridDataId GetDataId() override { return int64_t{m_buildtype}; }
    void onClickCreate();

    int32_t buildType() const { return m_buildtype; }

    engine::Ref<engine::ui::UISprite> m_buildingSp;
    engine::Ref<engine::ui::UILabel> m_ownLb, m_nameLb;
    engine::Ref<engine::GameObject> m_createBtn;
    engine::Ref<engine::ui::UILabel> m_desLb, m_conditionLb;
    std::function<void(int32_t type)> p_onChooseFunc;

private:
    void updateUI();

    bool is_init = false;
    bool is_havedata = false;
    int32_t m_buildtype = 0;
};

class BuildingCreateChooseWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND_NAME = WndNameDefine::BUILDING_CREATECHOOSE_WND_NAME;

    std::string_view typeName() const override { return "BuildingCreateChooseWnd"; }

    void setData(int32_t location);
    void onChooseBuilding(int32_t type);
    // The background of the cell that shows the type; none when no cell shows it.
    engine::ui::UIWidget* getGuideWidget(int32_t type) const;

    int32_t locationId() const { return m_locationId; }
    QVGridList* grid() const { return m_grid.get(); }

    engine::Ref<engine::GameObject> m_nodeform;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_contentwd;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_createcellGo;
    engine::Ref<engine::ui::UILabel> m_emptyLb;

private:
    void init();
    void initWnd();

    int32_t m_locationId = 0;

    void drawWhenReady() override { initWnd(); }
};

class BuildingAreaWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND_NAME = WndNameDefine::BUILDING_AREA_WND_NAME;

    std::string_view typeName() const override { return "BuildingAreaWnd"; }

    void setData(int32_t area);
    void onClickArea();
    void onClose();

    int32_t areaId() const { return m_areaId; }

    engine::Ref<engine::GameObject> m_closeBtn, m_chooseWd;
    engine::Ref<engine::ui::UILabel> m_nameLb;

private:
    void bind();
    void drawWhenReady() override;

    int32_t m_areaId = 0;
};

// A row of the detail table, or its header row.
class BuildingDetailContentCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuildingDetailContentCell"; }

    void SetData(const GridData& data) override;
    void SetTitle(bool isTitle, const std::vector<std::string>& texts);
    int GetContentHeight() override;
    GridData GetData() override { return m_data; }

    bool isHighlighted() const;
    const std::vector<engine::Ref<engine::ui::UILabel>>& labels() const { return m_lbArr; }
    const std::vector<engine::Ref<engine::ui::UISprite>>& backgrounds() const { return m_spArr; }

    engine::Ref<engine::ui::UILabel> m_des1Lb, m_des2Lb, m_levelLb;
    engine::Ref<engine::ui::UISprite> m_selectSp;
    engine::Ref<engine::ui::UILabel> m_des3Lb;
    engine::Ref<engine::ui::UISprite> m_titleSp1, m_titleSp2, m_titleSp3, m_titleSp4;
    int32_t m_maxrow = 6;

private:
    void init();
    void UpdateCell(const std::vector<std::string>& texts);

    bool m_isTitle = false;
    bool m_isInit = false;
    bool m_resized = false;
    std::shared_ptr<BuildingDetailCellVo> m_data;
    std::vector<engine::Ref<engine::ui::UILabel>> m_lbArr;
    std::vector<engine::Ref<engine::ui::UISprite>> m_spArr;
    int32_t m_cellHAdd = 0;
};

class BuildingDetailWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "BuildingDetailWnd"; }

    // The first data draws the window; data given again is kept but not shown.
    void setData(std::shared_ptr<BuildingDetailVo> data);

    QVGridList* grid() const { return m_grid.get(); }
    BuildingDetailContentCell* header() const { return m_titleContent.get(); }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_TipsLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_contentTitleGo, m_contentCellGo, m_titleNodeGo;
    engine::Ref<engine::ui::UILabel> m_hintLb;
    engine::Ref<BuildingDetailContentCell> m_titleContent;
    engine::Ref<QVGridList> m_grid;

private:
    void bind();
    void drawWhenReady() override;

    std::shared_ptr<BuildingDetailVo> m_data;
};

class BuildingCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuildingCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return m_buildingdata; }
    GridDataId GetDataId() override;
    void onClickExplain();

    engine::Ref<engine::ui::UISprite> m_buildingSp;
    engine::Ref<engine::GameObject> m_levelform;
    engine::Ref<engine::ui::UIProgressBar> m_levelbar;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::GameObject> m_explainBtn;

private:
    bool is_init = false;
    bool is_havedata = false;
    BaseBuildingVoPtr m_buildingdata;
};

// The header row and row template of a type's detail table, under "titleNodeGo/" and
// "cellNodeGo/"; none for a type without a table.
struct BuildingDetailLayout {
    std::string title;
    std::string cell;
};
std::optional<BuildingDetailLayout> buildingDetailLayoutOf(int32_t type);

} // namespace kt
