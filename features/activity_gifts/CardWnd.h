#pragma once
// The charge cards: the month card, the super card and the stamina card, each bought once through
// the charge window and then paying a reward every day. The charging service's updates redraw it.
#include "defs/WndNameDefine.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>
#include <vector>

namespace kt {

class ActivityCardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ActivityCardCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_chargeId); }
    GridDataId GetDataId() override { return int64_t{m_chargeId}; }
    void onGetReward();

private:
    void init();
    void initUI();
    void initBuyTip(int32_t type);
    void setEffect(bool on);

    engine::Ref<QVSpriteAnimation> m_glow;
    int32_t m_chargeId = 0;
    bool is_init = false;
    bool is_havedata = false;
};

class ActivityCardWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_CARD_WND_NAME;
    std::string_view typeName() const override { return "ActivityCardWnd"; }

    void setData();
    void onCardUpdate();
    const std::vector<int32_t>& chargeIds() const { return m_chargeIds; }
    ActivityCardCell* cell(size_t i) const { return i < m_cardcells.size() ? m_cardcells[i].get() : nullptr; }

private:
    void drawWhenReady() override { onCardUpdate(); }
    void init();
    void updateLeftTime();

    std::vector<int32_t> m_chargeIds;
    std::vector<engine::Ref<ActivityCardCell>> m_cardcells;
};

void installCardWnd();
ActivityCardWnd* openCardWnd();

} // namespace kt
