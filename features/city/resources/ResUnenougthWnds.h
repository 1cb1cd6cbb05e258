#pragma once
// The shared windows through which any feature makes up a missing city resource:
// "ResUnenougthWnd" (where something cannot be paid: the held items that add the resource, then
// the shop goods that give the items not held; in its alchemy mode the held speed-up items of a
// drug and the drug's remaining time) and "ResUseAddWnd" (a tab for each of the five city
// resources and the same offers for the chosen one). Both list their offers with one row cell.
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/city/OfferRowParts.h"
#include "features/items/ItemVo.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Proto {
struct building_alchemy_speedup_protoItem;
}

namespace kt {

class BaseItem;
class QVGridList;

struct ResUnenougthCellData {
    bool p_ishaveitem = false;
    ItemVoPtr p_itemdata;
    // A held item's prototype id, or a shop good's slg_mall_proto row.
    int32_t p_goodsId = 0;
    const Proto::building_alchemy_speedup_protoItem* p_alchemySpeedUpData = nullptr;
};
using ResUnenougthCellDataPtr = std::shared_ptr<ResUnenougthCellData>;

// The offers for a resource: held adding items (smallest amount first), then the shop goods of
// the items not held, in shop order.
std::vector<ResUnenougthCellDataPtr> buildResOffers(int32_t resType);
// The offers of the alchemy mode: the held speed-up items of the drug, fewest seconds first.
std::vector<ResUnenougthCellDataPtr> buildAlchemyOffers(int32_t effectId);

class ResUnenougthCell : public QVBaseCell {
public:
    void setItemCell(engine::GameObject* itemCellGo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    // The held count again, after the bag changed the item.
    void refreshCount();

    ResUnenougthCellDataPtr m_data;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    OfferRowParts m_row;

private:
    void show();
    void onUse();
    void onBatchUse();
    void onBuy();
};

class ResTagCell : public KetravoBehaviour {
public:
    void SetResData(int32_t restype);
    int32_t getResType() const { return m_restype; }
    void setIsSelected(bool selected);
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_chooseBtn;
    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::ui::UILabel> m_resLb;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_restype = 0;
    std::function<void(int32_t)> p_actionChoose;

private:
    void refresh();
    void onAttr(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    int32_t m_listenedKey = 0;
    hud::AttrWatch<MainCharManager> m_watch;
};

// What both windows share: the offer list and the bag listeners.
class ResOfferWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void _OnDestroy() override;

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemcellgo, m_closeBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb;

protected:
    void buildList(engine::GameObject* node, engine::GameObject* cellTmpl, const char* wndName);
    virtual std::vector<ResUnenougthCellDataPtr> offers() const = 0;
    // After a deletion; the alchemy mode resets the position.
    virtual bool resetOnDelete() const { return false; }
    void fill(bool resetPosition);
    void onItemUpdate(const Args& args);

private:
    engine::Connections m_events;
};

class ResUnenougthWnd : public ResOfferWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::RES_UNENOUGTH_WND_NAME;
    static constexpr int32_t OPEN_SHORTFALL = static_cast<int32_t>(BuildingDefine::ResUnenoughWndOpenType::RES);
    static constexpr int32_t OPEN_ALCHEMY = static_cast<int32_t>(BuildingDefine::ResUnenoughWndOpenType::ALCHEMY);

    void setData(int32_t restype, int64_t needcount, engine::GameObject* cellGo, engine::GameObject* itemCellGo,
                 int32_t openType);
    void Update() override;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_resform, m_alchemyNodeGo;
    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::ui::UILabel> m_resLb, m_gainLeftTimeLb;
    int32_t m_restype = 0;
    int64_t m_needcount = 0;
    int32_t m_openType = OPEN_SHORTFALL;
    SecondTick m_tick;

protected:
    std::vector<ResUnenougthCellDataPtr> offers() const override;
    bool resetOnDelete() const override { return m_openType == OPEN_ALCHEMY; }

private:
    void init(engine::GameObject* cellGo);
    void drawWhenReady() override;
    void refreshRes();
    void refreshAlchemyTime();
    void onAttr(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    int32_t m_listenedKey = 0;
    hud::AttrWatch<MainCharManager> m_watch;
};

class ResUseAddWnd : public ResOfferWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::RES_USEADD_WND_NAME;

    void setData(int32_t restype, engine::GameObject* cellGo, engine::GameObject* itemCellGo);
    void onChoose(int32_t restype);

    engine::Ref<engine::GameObject> m_tagform;
    std::vector<engine::Ref<ResTagCell>> m_restagcells;
    int32_t m_currentrestype = 0;

protected:
    std::vector<ResUnenougthCellDataPtr> offers() const override;

private:
    void init(engine::GameObject* cellGo);
    void drawWhenReady() override;
    void select();
};

} // namespace kt
