#pragma once
// "ResShopWnd": the resource shop of the market hall, the sundry shop's twin. Each goods entry is sold
// in tiers (every purchase moves it to its next quantity and price until the tiers run out), and the
// window shows the purchases left today over all entries.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/shops/RefreshedShopWnd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kt {

struct ResShopVo;

// The tier a resource-shop entry is at after `bought` purchases of `tiers`: the next one, or the last
// once they run out; -1 without tiers.
int32_t resShopTier(int32_t bought, size_t tiers);

class ResShopCell : public RefreshedShopCell {
public:
    ResShopCell();
    std::string_view typeName() const override { return "ResShopCell"; }
    void updateCanBuy() override;

protected:
    std::optional<int32_t> takeEntry(const GridData& data) override;
    std::optional<int32_t> priceResource() const override;
    void updateUI() override;
    void updatePriceColor() override;

private:
    int32_t m_bought = 0;
};

class ResShopWnd : public RefreshedShopWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_RESSHOP_WND;

    ResShopWnd();
    std::string_view typeName() const override { return "ResShopWnd"; }
    void refreshItemWnd(int32_t goodId) { refreshCell(goodId); }
    void onBoughtTimesChange();

    engine::Ref<engine::ui::UILabel> m_totalleftLb;

protected:
    void bindMore(engine::GameObject* root) override;
    void drawMore() override;
};

} // namespace kt
