#pragma once
// "MallShopWnd": the sundry shop of the market hall. The set of goods the server chose, each bought
// once per set through the buy-goods dialog; the time left until the set is renewed; and a refresh
// that is free a number of times, then priced by the paid refreshes made.
#include "defs/WndNameDefine.h"
#include "features/shops/RefreshedShopWnd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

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

class MallShopCell : public RefreshedShopCell {
public:
    MallShopCell();
    std::string_view typeName() const override { return "MallShopCell"; }

protected:
    std::optional<int32_t> takeEntry(const GridData& data) override;
    std::optional<int32_t> priceResource() const override;
    void updateUI() override;
    void updatePriceColor() override;
};

class MallShopWnd : public RefreshedShopWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_MALLSHOP_WND;

    MallShopWnd();
    std::string_view typeName() const override { return "MallShopWnd"; }
    void refreshoneItemWnd(int32_t goodId) { refreshCell(goodId); }
};

} // namespace kt
