#pragma once
// "ConstructSpeedUpWnd": shortens one running construct queue. It shows the queue's bar and a
// list of offers: finish at once for gold, finish with the free speed-up time, use owned time
// items (the smallest first, up to the first that alone covers the time left), and buy a time
// item from the city shop and use it (in shop order, up to the first that covers it).
#include "defs/ConstructQueueDefine.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/city/OfferRowParts.h"
#include "features/city/queues/ConstructQueueVo.h"
#include "features/items/ItemVo.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace kt {

class BaseItem;
class ConstructQueueBar;
class QVGridList;

using ConstructSpeedUpMothod = ConstructQueueDefine::ConstructSpeedUpMothod;

struct ConstructSpeedUpCellData {
    ConstructSpeedUpMothod p_mothod = ConstructSpeedUpMothod::IMMIDIATELY;
    ConstructQueueVoPtr p_queuedata;
    ItemVoPtr p_itemdata;  // USEITEM
    int32_t p_goodsId = 0; // BUYANDUSEITEM: the slg_mall_proto row
};
using ConstructSpeedUpCellDataPtr = std::shared_ptr<ConstructSpeedUpCellData>;

// Time items: cost items whose detail type names the queues they fit: any queue, the building
// queues or the research queues.
struct TimeItems {
    static constexpr int32_t ANY = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::GENERAL_TIME_CARD);
    static constexpr int32_t BUILD = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::BUILDING_TIME_CARD);
    static constexpr int32_t SCENE = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::TECH_TIME_CARD);

    // Seconds one item takes off a queue (element 1 of the first use parameter); none (logged)
    // when the row or that element is missing, so such an item is never offered.
    static std::optional<int32_t> seconds(int32_t protoId);
    // Proto ids of the time items that fit the queue type, in table order.
    static std::vector<int32_t> fitting(int32_t constructType);
};

// Fewer seconds first; with equal seconds an item for one queue type before an item for any.
int32_t CompareAddTimeItem(int32_t one, int32_t two);

// The offers of the window for a queue, in the order shown.
std::vector<ConstructSpeedUpCellDataPtr> buildSpeedUpOffers(const ConstructQueueVoPtr& queue);

class ConstructSpeedUpCell : public QVBaseCell {
public:
    void setItemCellGo(engine::GameObject* itemCellGo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void Update() override;
    engine::GameObject* getGuideWidget() const { return m_row.useBtn.get(); }

    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    ConstructSpeedUpCellDataPtr m_data;
    SecondTick m_tick;

    // The parts every offer row has, and the gold and free-time parts of this list's rows.
    OfferRowParts m_row;
    engine::Ref<engine::GameObject> m_specialGo, m_immitilyGo, m_freetimeGo, m_immitilyBtn, m_freeBtn;
    engine::Ref<engine::ui::UISprite> m_luckSp;
    engine::Ref<engine::ui::UILabel> m_costLb, m_immitilyBtnLb, m_freeLb;

private:
    void init(engine::GameObject* itemCellGo);
    void updateUI();
    void refreshTimed();
    void onImmitily();
    void onFree();
    void onUse();
    void onBatchUse();
    void onBuy();
};

class ConstructSpeedUpWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND = WndNameDefine::CONSTRUCT_SPEEDUP_WND_NAME;

    void setData(const ConstructQueueVoPtr& queue, engine::GameObject* queueBarGo, engine::GameObject* itemCellGo);
    engine::GameObject* getGuideWidget(int32_t itemprotoId) const;
    void Update() override;
    void _OnDestroy() override;

    engine::Ref<ConstructQueueBar> m_constructqueue;
    engine::Ref<QVGridList> m_grid;
    ConstructQueueVoPtr m_queuedata;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn;

private:
    void init(engine::GameObject* queueBarGo);
    void initWnd();
    void initCells(bool isinit);
    void onQueueDelete(const Args& args);
    void onSpeedUpSuccess(const Args& args);
    void onClose();

    // What the shown offers are (kind, item slot, shop row), to rebuild them when the time left
    // changes which offers there are; checked once a second.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> m_offerKey;
    SecondTick m_tick;
    // The two queue listeners; cut when the window goes.
    engine::Connections m_events;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
