#pragma once
// "CollegeShopWnd": the college shop of the market hall. A strip of the goods the server sent, the
// details of the selected one (name, attributes or description, the hero attack type of equipment,
// limits, price), a buy button or the waiting countdown, a box preview, the sale sign while the
// college discount runs, and on the left the feed of other players' purchases: a small view of the
// latest lines and a full scrolling view whose buyer names open the buyer's profile.
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/shops/BlackMarketData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class BaseResTips;
class LeftTip;
class QVGridList;
class RichTextView;

// One purchase line: the buyer (a link to the profile unless `p_needaction` is off), the verb, and
// the item in its quality colour.
class CollegeShopDealCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "CollegeShopDealCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    int GetContentHeight() override;
    void _OnDestroy() override;

    int32_t p_interval = 0;
    bool p_needaction = true;
    std::optional<CollegeShopDealVo> m_data;
    GridData m_grid;
    std::unique_ptr<RichTextView> m_richText;
    engine::Ref<engine::GameObject> m_content;
    engine::Signal<CollegeShopDealCell*> onUpdate;

private:
    bool m_isinit = false;
    engine::Connections m_subs;
};

// The purchase feed of the college shop's left side.
class CollegeShopLeft : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "CollegeShopLeft"; }
    void _Awake() override;
    void addNewDeal(const CollegeShopDealVo& vo);
    // The small view (true) or the full view.
    void changeType(bool issmall);

    engine::Ref<QVGridList> m_grid, m_smallgrid;
    engine::Ref<engine::GameObject> m_allform, m_smallform, m_closeBtn, m_smallBtn, m_contentcellGo;

private:
    void init();
    engine::Connections m_subs;
};

// Lines a feed list holds after `vo` is added to `lines` of them: its oldest goes first when it
// holds more than `limit`, so a list settles at limit + 1.
int32_t feedLengthAfterAdd(int32_t lines, int32_t limit);

// The price a college good shows: its table price, or while the discount runs max(1, floor(price x
// d/100)) in single precision; a free good shows 0 either way.
int64_t collegeCostPrice(int32_t price);

class CollegeShopWnd;

class CollegeShopCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "CollegeShopCell"; }
    void setCellsObject(engine::GameObject* itemcellgo, CollegeShopWnd* parent);
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;
    void OnCellClick() override;
    void setSelected(bool selected);
    void updateSellLb();

    std::optional<CollegeShopGoodVo> m_goodsdata;
    engine::Ref<CollegeShopWnd> p_parent;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::GameObject> m_selloutGo;
    bool is_init = false;

private:
    void init();
    void drawWhenReady() override;
};

class CollegeShopWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_COLLEGESHOP_WND;

    std::string_view typeName() const override { return "CollegeShopWnd"; }

    void setData(engine::GameObject* itemcellgo);
    void refreshWnd();
    void addNewDeal(const CollegeShopDealVo& vo);
    void onBuySuccess();
    void onDisCountActUpdate();
    void setGoodsSelect(CollegeShopCell* cell);
    void onClickBuy();
    void onClickPreview();
    void setDepth(int32_t depth) override;
    void Update() override;
    void _OnDestroy() override;

    // The selected good as the data holds it now; none without a selection.
    const CollegeShopGoodVo* selectedGood() const;

    std::optional<int32_t> p_selectGood; // proto id
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<QVGridList> m_itemgrid;
    // The description's scrolling area: a grid without data as tall as the text.
    engine::Ref<QVGridList> m_introGridList;
    engine::Ref<BaseItem> m_itemCell;
    engine::Ref<CollegeShopLeft> m_leftinfo;
    engine::Ref<LeftTip> m_leftTitle;
    engine::Ref<BaseResTips> m_restip;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_typeLb, m_introLb, m_leftCountLb, m_leftCaptionLb, m_onceLb, m_priceLb,
        m_timeLb, m_selloutLb, m_saleLb, m_refreshLb, m_buyLb, m_previewLb;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    engine::Ref<engine::GameObject> m_attrform, m_attrTemplate, m_introform, m_leftform, m_buyBtn, m_previewBtn,
        m_closeBtn;
    std::vector<engine::Ref<engine::GameObject>> m_attrLbs;
    bool m_iscounttime = false;

private:
    void bind();
    void initWnd();
    void updateInfo();
    void updateLeftTime();
    void updateBuyBtn();
    void updatePriceColor();
    void updateIsInDiscountAct();
    void listenPrice(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    int32_t m_listenKey = 0;
    bool m_listening = false;
    int32_t m_lastShownSecond = -1;
    std::optional<engine::Vector3> m_saleBase;
    engine::Connections m_subs;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
