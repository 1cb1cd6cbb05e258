#pragma once
// "LimitShopWnd": a limit merchant of the campaign field. The goods its scene sells, each once, at a
// current price beside the full one; a tap opens the buy-goods dialog. Closing returns the field
// camera from the merchant.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui
class BaseItem;
class LeftTip;
class QVGridList;

// The goods a merchant's scene sells, in table order.
std::vector<int32_t> limitMerchantGoods(int32_t sceneId);

class LimitShopCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LimitShopCell"; }
    void setCellsObject(engine::GameObject* cellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_goods_Id); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_goods_Id}); }
    void updateSellout();
    void onSelectCell();
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_bgBtn, m_itempos, m_selloutform;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_origionpriceLb, m_nowpriceLb;
    engine::Ref<engine::ui::UISprite> m_origionpriceSp, m_nowpriceSp;
    int32_t m_goods_Id = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellsready = false;

private:
    void init();
    void updateUI();
    void updatePriceColor();
    void listen(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    int32_t m_listenKey = 0;
    bool m_listening = false;
};

class LimitShopWnd : public BaseWnd {
public:
    static constexpr std::string_view NAME = "LimitShopWnd";

    std::string_view typeName() const override { return "LimitShopWnd"; }

    void setData(int32_t sceneid, engine::GameObject* itemcellgo);
    void onBuySuccess(int32_t goodsId);
    void onClickClose();

    engine::Ref<engine::GameObject> m_buytitleform, m_closeBtn, m_itemcellGo, m_limitcellGo;
    engine::Ref<engine::ui::UILabel> m_toptipLb;
    engine::Ref<LeftTip> m_leftTitle;
    engine::Ref<QVGridList> m_itemgrid;
    int32_t m_ownsceneId = 0;
    bool m_isinit = false;
    bool m_ishavedata = false;

private:
    void init();
    engine::Connections m_subs;
};

} // namespace kt
