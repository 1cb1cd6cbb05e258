#pragma once
// The new-function notice: the features that unlock as the player progresses, by unlock level,
// each with its icon and text. It only shows.
#include "defs/WndNameDefine.h"
#include "tables/frame_fashion.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class QVGridList;

class NewFuncOpenNoticeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "NewFuncOpenNoticeCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_row; }
    GridDataId GetDataId() override;

private:
    GridData m_row;
    bool is_init = false;
    bool is_havedata = false;
};

class NewFuncOpenNoticeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::NEW_FUNCOPEN_WND;
    std::string_view typeName() const override { return "NewFuncOpenNoticeWnd"; }

    void setData();
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();

    engine::Ref<QVGridList> m_grid;
};

void installNewFuncNoticeWnd();

} // namespace kt
