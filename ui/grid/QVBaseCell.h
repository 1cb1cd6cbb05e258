#pragma once
// The base of every list cell: the hooks through which a grid list gives a cell its data,
// places it and finds it again. NewQVBaseCell adds a fixed set-up order.
#include "core/KetravoBehaviour.h"
#include "ui/grid/GridData.h"
#include "ui/windows/DrawsWhenReady.h"

#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class QVBaseCell : public KetravoBehaviour {
public:
    // The data index the cell shows; written by the grid before every SetData.
    int index = 0;
    bool hadremovedata = false;

    void _Awake() override { KetravoBehaviour::_Awake(); }

    // The cell of the select index of a grid's SetData.
    virtual void OnCellClick() {}
    // Placed as first placed (its scale already 1).
    virtual void OnCellPosFinish() {}
    virtual void RemoveData() { hadremovedata = true; }
    virtual void SetData(const GridData& /*data*/) {}
    virtual void UpdateData(const GridData& /*data*/) {}
    // A cell with data returns it.
    virtual GridData GetData() { return {}; }
    // The id under which windows find the cell; by default the data itself when it is a plain
    // number or text.
    virtual GridDataId GetDataId();
    virtual int GetContentWidth() { return 0; }
    virtual int GetContentHeight() { return 0; }
    // Grids of title cells pass every in-view update on.
    virtual void OverrideUpdateCellInView(bool /*force*/) {}
};

class NewQVBaseCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override { SetCellData(data); }

    virtual void init();
    virtual void SetCellData(const GridData& data);
    // Subclasses show the data here.
    virtual void initCell() {}
    // Subclasses bind their controls here, once.
    virtual void registEvent() {}
    // Label i gets the language text of key i; labels beyond the keys (or keys beyond the labels)
    // are left alone.
    virtual void initFixLb(const std::vector<engine::ui::UILabel*>& lbList, const std::vector<std::string>& strList);

protected:
    bool is_init = false;
    bool is_havedata = false;
    // For subclasses; the base never writes it.
    GridData m_data;
};

} // namespace kt
