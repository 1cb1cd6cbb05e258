#pragma once
// A cell that carries a title and a small grid of its own (a collapsible section of an outer
// vertical list of title cells). It lays its sub-cells out in sub-rows and makes only as many as
// the outer view can show, refreshing the sub-rows that enter the view as the outer list scrolls.
#include "ui/grid/QVBaseCell.h"

#include <array>
#include <functional>
#include <vector>

namespace kt {

class QVGridList;

class QVTitleBaseCell : public QVBaseCell {
public:
    int titlecellW = 1;
    int titlecellH = 1;
    int titlecolNum = 1;
    int titlerowNum = 1;
    int titlechangePageDis = 0;
    int p_titlestartX = 10;
    int p_titlestartY = -10;
    engine::Ref<QVGridList> p_gridlist;
    // Kept for subclasses: the sub-cells' parent.
    engine::Ref<engine::Transform> p_posform;
    // Makes one sub-cell.
    std::function<QVBaseCell*()> OnCreateTitleCell;

    void SetSmallDatas(GridDataList data);
    void OverrideUpdateCellInView(bool isForce) override;
    // False while collapsed: scrolling then refreshes nothing.
    virtual bool GetIsNeedRefresh() { return true; }

    const std::vector<engine::Ref<QVBaseCell>>& titleCells() const { return m_titlecells; }
    std::array<int, 2> titleViewRow() const { return titleviewRow; }

private:
    bool calcScrollViewSmallViewCell();
    int viewLines() const;
    void createSmallCells();
    void giveSmallDatas();
    void placeSmallCells();
    QVBaseCell* subCellFor(int i) const;
    engine::Vector3 subPos(int row, int place) const;

    int titlemaxRow = 0;
    std::array<int, 2> titleviewRow{-1, -1};
    int titlelastIndex = 0;
    std::vector<engine::Ref<QVBaseCell>> m_titlecells;
    GridDataList titledatas;
    int m_totalnums = 0;
    bool m_isinit = false;
};

} // namespace kt
