#pragma once
// The time-limited pack window: one page per pack in display order, arrows and page tags, a slide
// hint until the player first pages, and on each page the pack's title, role picture and layout by
// its pack type, countdown, sale percentage, VIP experience, rewards centred by their count and the
// buy button with the store price or the bought mark. After a purchase the bought pack slides out
// while the new one slides in.
#include "engine/Ref.h"
#include "features/charging/OfferPageLook.h"
#include "features/offers/LimitPacketManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;
class QVGridTag;

class LimitPacketCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LimitPacketCell"; }
    void _OnDestroy() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_chargeid : 0}); }
    void setCellGo(engine::GameObject* itemTemplate);
    bool getIsReady() const { return is_init && is_havedata && is_cellready; }
    void OnBoughtSuccessPlayAction(int32_t lastchargeId);
    void onCharge();

    const LimitPacketInfoPtr& data() const { return m_data; }
    const std::vector<engine::Ref<BaseItem>>& items() const { return m_itemcells; }
    bool ticking() const { return m_timecount; }
    engine::Ref<engine::GameObject> m_copy;

protected:
    void Update() override;

private:
    void init();
    void updateUI();
    void initItem();
    void clearItem();
    BaseItem* createItemcell();
    void updateLimitChargeState();
    void initPosAndColor();
    void updateTime();
    void onCountDown();

    LimitPacketInfoPtr m_data;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    std::vector<engine::Ref<BaseItem>> m_recycleitemcells;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    bool m_is_destroy = false;
    bool m_timecount = false;
    int32_t m_lastTime = 0;
    std::string roletexturepath;
    offer_page::RolePicture m_rolePicture;
};

class LimitPacketWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LimitPacketWnd"; }
    void setData(engine::GameObject* itemTemplate);
    void onRefreshWnd();
    void onBoughtSuccess(const qz_net::time_limit_pack_buy_s2c& msg);
    void onClickLeft();
    void onClickRight();
    void onPageChanged();

    QVGridList* grid() const { return m_grid.get(); }
    LimitPacketCell* cellOf(int32_t chargeId) const;

private:
    void drawWhenReady() override {
        initWnd();
        updateRow();
    }
    void init();
    void initGrid();
    void initWnd();
    void updateRow();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVGridTag> m_tag;
    engine::Ref<engine::GameObject> m_itemcellGo;
};

} // namespace kt
