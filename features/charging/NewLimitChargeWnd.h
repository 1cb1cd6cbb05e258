#pragma once
// "NewLimitChargeWnd": the newcomer offers, one page each in a vertically paged list: the first
// charge while its reward waits, then the newcomer packs not bought yet in their order. Each page
// shows a role picture, a coloured title, the gifts, a VIP experience line and a buy button.
#include "defs/ChargeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/charging/OfferPageLook.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

struct NewLimitChargeCellData {
    static constexpr int32_t FIRSTCHARGE = static_cast<int32_t>(ChargeDefine::ChargeLimitType::FIRSTCHARGE);
    static constexpr int32_t LIMITTYPE = static_cast<int32_t>(ChargeDefine::ChargeLimitType::LIMITTYPE);
    int32_t p_type = LIMITTYPE;
    int32_t p_chargeId = 0;
};

// The pages: the first charge while its reward is not taken, then the unbought packs by order.
std::vector<NewLimitChargeCellData> newLimitChargePages();

class NewLimitChargeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "NewLimitChargeCell"; }
    void setCellGo(engine::GameObject* itemgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_grid; }
    GridDataId GetDataId() override;
    void updateOnFirstStateChange();
    void updateOnAddNewBoughtLimit(int32_t chargeId);
    void onCharge();
    void _OnDestroy() override;

    std::optional<NewLimitChargeCellData> m_data;
    engine::Ref<engine::GameObject> m_itemgo, m_chargeBtn, m_hadgetform, m_talkform;
    std::vector<engine::Ref<BaseItem>> m_itemcells, m_recycleitemcells;
    std::string roletexturepath;
    bool is_init = false;
    bool is_cellready = false;
    bool m_is_destroy = false;

private:
    void init();
    void updateUI();
    void updateButton();
    void updateItems();
    void initPosAndColor();
    GridData m_grid;
    offer_page::RolePicture m_rolePicture;
};

class NewLimitChargeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::NEW_LIMIT_CHARGE_WND_NAME;
    // Past this drag the player has seen that the pages scroll.
    static constexpr float HINT_DRAG = 200.0f;

    std::string_view typeName() const override { return "NewLimitChargeWnd"; }
    static NewLimitChargeWnd* current();

    void setItemCellGo(engine::GameObject* itemcellgo);
    void onRefreshWnd();
    void onAddBoughtId(int32_t chargeId);
    void updateOnFirstStateChange();

    engine::Ref<engine::GameObject> m_itemcellGo, m_slipform;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void fill(bool withHint);
    engine::Connections m_subs;

    void drawWhenReady() override { fill(true); }
};

void registerNewLimitChargeWnd();

} // namespace kt
