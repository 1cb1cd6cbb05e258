#pragma once
// The player's league war action and energy against their caps, and the supply list of one of the
// two: the bag's supply items of that kind (fewest points per item first) under a one-key refill
// row, with the way to the camp shops.
#include "core/Args.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class ItemVo;
class BaseItem;
class QVGridList;
using ItemVoPtr = std::shared_ptr<ItemVo>;

namespace engine::ui {
class UISprite;
}

struct CampUtil {
    // The action (23) or energy (24) attribute's value and its cap.
    static int32_t value(int32_t restype);
    static int32_t cap(int32_t restype);
    // The bar's fill: value / cap, at most 1; 0 without a cap.
    static float fill(int32_t value, int32_t cap);
    // How many of a bag item of action (detail type 271) or energy (272) fit under the cap now;
    // 0 for any other item, a full bar, or an item that gives nothing.
    static int32_t getMaxActionOrEnergyCanUsedNums(const ItemVo& item);
};

// The supply item ids of a kind (23 or 24): cost items whose first use parameter names the kind,
// ascending by the amount one gives (ties by id).
std::vector<int32_t> campSupplyItemIds(int32_t restype);

struct CampSuppleunEnougthCellData {
    bool p_firstall = false;
    int32_t p_restype = 0;
    ItemVoPtr p_itemdata;
};

class CampSupplementWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampSupplementWnd"; }
    void setData();
    void fillAction();
    void fillReserve();

protected:
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override {
        fillAction();
        fillReserve();
    }
    void fillPart(engine::GameObject* part, const char* bar, int32_t restype);
    engine::Ref<engine::GameObject> m_reservenode;
    engine::Ref<engine::GameObject> m_actionnode;
    bool m_listening = false;
    hud::AttrWatch<MainCharManager> m_actionWatch;
    hud::AttrWatch<MainCharManager> m_energyWatch;
};

// A row of the supply list: the one-key refill, or one bag item used one at a time or in a batch.
class CampSuppleunEnougthCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "CampSuppleunEnougthCell"; }
    void setItemCell(engine::GameObject* itemCellGo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    void onUpdataResCount();
    void onClickOneKey();
    void onClickUse();
    void onClickBatch();
    const std::shared_ptr<CampSuppleunEnougthCellData>& data() const { return m_data; }

private:
    void init();
    void show();
    bool m_isinit = false;
    bool m_iscellready = false;
    engine::Ref<BaseItem> m_itemcell;
    std::shared_ptr<CampSuppleunEnougthCellData> m_data;
};

class CampSuppleunEnougthWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampSuppleunEnougthWnd"; }
    void setData(int32_t restype, engine::GameObject* itemcellGo);
    void initCells(bool isfirst);
    void refreshTop();
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyNode() const { return m_emptyform.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override;
    void onItemUpdate(const Args& args);
    int32_t m_itemtype = 0;
    // The supply items of the window's kind, walked from the item table once per window: the bag's
    // events only decide which of them are held.
    std::vector<int32_t> m_candidates;
    int32_t m_attrKey = 0;
    hud::AttrWatch<MainCharManager> m_watch;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyform;
    engine::Connections m_events;
};

} // namespace kt
