#pragma once
// The three activity lists: the wonderful and the charge lists (one row per open activity of their
// show type, in display order, each with a red dot and a go button that opens the activity's own
// window), and the daily list, whose rows open a fixed set of windows.
#include "defs/ActivityDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kt {

class QVGridList;
namespace engine {
class GameObject;
}

// What a row shows of its activity_proto row (copied, so a row outlives no table).
struct ActivityRowVo {
    int32_t id = 0;
    std::string name;
    std::string icon;
};

class ActivityTotalCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ActivityTotalCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data ? GridData(int64_t{m_data->id}) : GridData{}; }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->id}) : GridDataId{}; }
    void OnCellClick() override { onChoose(); }
    void updateUI();
    void updateTip();
    void onChoose();
    int32_t activityId() const { return m_data ? m_data->id : 0; }
    engine::GameObject* goButton() const;

private:
    void init();
    std::shared_ptr<const ActivityRowVo> m_data;
    bool m_isinit = false;
};

// The wonderful and the charge lists differ in show type, title and name only.
class ActivityTotalListWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void setData(int32_t tag, engine::GameObject* cellTemplate);
    void updateTipVisible(int32_t type, bool isall);
    // The tutorial's pointer at an activity's go button; none when it is not listed.
    engine::GameObject* getWidgetByIndex(int32_t activityId);
    QVGridList* grid() const { return m_taggrid.get(); }

protected:
    virtual int32_t showType() const = 0;
    virtual std::string_view titleKey() const = 0;
    virtual std::string_view wndName() const = 0;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    engine::Ref<QVGridList> m_taggrid;
    engine::Ref<engine::GameObject> TagCellGo;
    int32_t m_currentActivity = -1;
};

class ActivityWonderfulWnd : public ActivityTotalListWnd {
public:
    std::string_view typeName() const override { return "ActivityWonderfulWnd"; }

protected:
    int32_t showType() const override {
        return static_cast<int32_t>(ActivityDefine::ActivityShowType::WONDERFULL_ACTIVITY);
    }
    std::string_view titleKey() const override { return "WANDERFUL_ACTIVITY_WND_TITLE_STR"; }
    std::string_view wndName() const override { return WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME; }
};

class ActivityChargeTotalWnd : public ActivityTotalListWnd {
public:
    std::string_view typeName() const override { return "ActivityChargeTotalWnd"; }

protected:
    int32_t showType() const override {
        return static_cast<int32_t>(ActivityDefine::ActivityShowType::CHARGE_ACTIVIYT);
    }
    std::string_view titleKey() const override { return "CHARGE_ACTIVITY_WND_TITLE_STR"; }
    std::string_view wndName() const override { return WndNameDefine::ACTIVITY_CHARGE_WND_NAME; }
};

class DailyActivityTypeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "DailyActivityTypeCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data ? GridData(int64_t{m_data->id}) : GridData{}; }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->id}) : GridDataId{}; }
    void updateTip(bool visible);
    void onClickDetail();

private:
    void init();
    std::shared_ptr<const ActivityRowVo> m_data;
    bool m_isinit = false;
};

class DailyActivityWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "DailyActivityWnd"; }
    void setData();
    void updateTipVisible(int32_t type);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
