#pragma once
// "MallShopWnd": the sundry shop of the market hall. The set of goods the server chose, each bought
// once per set through the buy-goods dialog; the time left until the set is renewed; and a refresh
// that is free a number of times, then priced by the paid refreshes made.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "features/shops/RefreshedShopWnd.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui

class BaseItem;
class BaseResTips;
class LeftTip;
class QVGridList;
struct MallShopVo;

// The refresh on offer after `done` refreshes with `free` free ones: free ones left ("left/free"), or
// the resource and amount of the next paid one (its times_price_proto row, else row "0").
struct MallRefreshOffer {
    bool free = true;
    std::string freeText;
    int32_t resType = 0;
    int32_t price = 0;
};
MallRefreshOffer mallRefreshOffer(int32_t done, int32_t free);

class MallShopCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "MallShopCell"; }
    void setCellsObject(engine::GameObject* cellgo, engine::GameObject* parent);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_grid; }
    GridDataId GetDataId() override;
    void OnCellClick() override { onSelectCell(); }
    void updateCanBuy();
    void onSelectCell();
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_itempos, m_selloutform, m_bgBtn;
    engine::Ref<engine::ui::UILabel> m_selloutLb, m_nameLb, m_priceLb;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    engine::Ref<BaseResTips> m_restip;
    engine::Ref<BaseItem> m_itemcell;
    std::optional<int32_t> m_goodId;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellsready = false;

private:
    void init();
    void updateUI();
    void updatePriceColor();
    void listen(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    GridData m_grid;
    int32_t m_listenKey = 0;
    bool m_listening = false;
};

class MallShopWnd : public RefreshedShopWnd {
public:
    static constexpr std::string_view NAME = "MallShopWnd";

    MallShopWnd();
    std::string_view typeName() const override { return "MallShopWnd"; }
    void refreshoneItemWnd(int32_t goodId) { refreshCell(goodId); }

protected:
    int32_t refreshesDone() const override;
    int32_t freeRefreshes() const override;
    int32_t secondsLeft() const override;
    void sendRefresh() override;
    GridDataList goods() const override;
    void addCell(engine::GameObject* go) override;
    void updateCell(QVBaseCell* cell) override;
};

} // namespace kt
