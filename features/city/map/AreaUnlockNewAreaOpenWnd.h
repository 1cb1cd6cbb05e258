#pragma once
// The announcement of a newly opened city area: its name and one cell per building type it
// allows, four to a row, the backgrounds growing downwards by a row's height for every further row
// and the window staying in the screen's middle; an area of more rows than the screen holds shows
// three of them in a view that scrolls the others into sight.
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt::engine::ui {
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
} // namespace kt::engine::ui

namespace kt {

class QVGridList;

class AreaUnlockNewAreaOpenCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "AreaUnlockNewAreaOpenCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_buildtype); }
    GridDataId GetDataId() override;

    int32_t buildType() const { return m_buildtype; }

private:
    engine::Ref<engine::ui::UISprite> m_buildingSp;
    engine::Ref<engine::ui::UILabel> m_buildingnameLb;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_buildtype = 0;
};

class AreaUnlockNewAreaOpenWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t CELL_WIDTH = 133;
    static constexpr int32_t CELL_HEIGHT = 140;
    static constexpr int32_t CELLS_PER_ROW = 4;
    // The rows the window grows for; more scroll in the view three rows high.
    static constexpr int32_t ROWS_SHOWN = 3;

    std::string_view typeName() const override { return "AreaUnlockNewAreaOpenWnd"; }

    void setData(int32_t area);
    void completedOpen() override;

    int32_t areaId() const { return m_areaId; }
    const std::vector<engine::Ref<AreaUnlockNewAreaOpenCell>>& cells() const { return m_cells; }
    engine::ui::UITexture* background() const { return m_bgtexture.get(); }
    engine::ui::UISprite* contentBackground() const { return m_contentbgSp.get(); }

private:
    void init();
    void initWnd();

    engine::Ref<engine::GameObject> m_nodeform;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UITexture> m_bgtexture;
    engine::Ref<engine::ui::UISprite> m_contentbgSp;
    engine::Ref<engine::ui::UILabel> m_opentipLb;
    engine::Ref<engine::ui::UILabel> m_tipsLb;
    engine::Ref<engine::GameObject> m_buildingpos;
    engine::Ref<engine::GameObject> m_buildingcellGo;
    // The view the cells of more rows than `ROWS_SHOWN` scroll in, its place of the cells and the
    // list that scrolls it.
    engine::Ref<engine::GameObject> m_buildingview;
    engine::Ref<engine::GameObject> m_viewcells;
    engine::Ref<QVGridList> m_scroll;
    int32_t m_areaId = 0;
    // The backgrounds' heights and the tip's and the window's heights before any growth, so a
    // second area does not grow them twice.
    int32_t m_bgBaseHeight = 0;
    int32_t m_contentBaseHeight = 0;
    float m_tipsBaseY = 0;
    float m_nodeBaseY = 0;
    std::vector<engine::Ref<AreaUnlockNewAreaOpenCell>> m_cells;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
