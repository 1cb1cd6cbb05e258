#pragma once
// The growth fund: bought once through the device's store, then one reward per listed lord level,
// taken once the lord has reached it. The hub's replies redraw the buy state and the taken levels
// while the window is open.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>

namespace kt {

class BaseItem;
class BaseResTips;
class QVGridList;
class QVSpriteAnimation;

class ActivityGropUpCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "ActivityGropUpCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_levelpackId); }
    GridDataId GetDataId() override { return int64_t{m_levelpackId}; }
    void setCellsObject(engine::GameObject* itemTemplate);
    void onStateChange();

private:
    void init();
    void drawWhenReady() override;

    int32_t m_levelpackId = 0;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<QVSpriteAnimation> m_glow;
    engine::Ref<BaseResTips> m_rewardTip;
    bool is_init = false;
};

class ActivityGropUpWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_GROUP_UP_NAME;
    std::string_view typeName() const override { return "ActivityGropUpWnd"; }

    void setData(engine::GameObject* itemcellgo);
    void onStateBuyChange();
    void onGrowthUpStateChange(int32_t level);

    QVGridList* grid() const { return m_grid.get(); }
    int32_t startPos() const { return m_startPos; }

private:
    void drawWhenReady() override;
    void init();
    void drawBuyState();
    void buy();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_growthGo;
    engine::Ref<engine::GameObject> m_itemGo;
    int32_t m_startPos = 0;
};

void installGrowthFundWnd();
ActivityGropUpWnd* openGrowthFundWnd();

// Starts a purchase of an activity through the charge store's one dispatch, with the connect
// overlay up; the activity's own texts tell the result. The overlay stays after a success until the
// server's state message hides it.
void activityPurchase(int32_t chargeId);

} // namespace kt
