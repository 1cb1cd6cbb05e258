#pragma once
// The guild store: every goods of the store's table side by side, each with what its next
// purchase gives and costs, the purchases made this period and a sold-out state; prices are
// coloured by what the player holds, and follow the player's contribution as it changes.
#include "engine/Ref.h"
#include "features/mainui/HudUtil.h"
#include "protocol/guild_donation.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt {

class QVGridList;

class GuildShopCell : public QVBaseCell, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildShopCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_shopId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_shopId}); }
    void _OnDestroy() override;
    void updateState();
    int32_t shopId() const { return m_shopId; }

private:
    // The cell binds its parts on its first goods and shows each goods whose row it finds.
    void init();
    void drawWhenReady() override;
    // Goods of a row the store holds: only they are shown and bought.
    bool sells() const;
    void onContributeChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void placeAfter(const char* caption, const char* sprite, const char* label);
    hud::AttrWatch<MainCharManager> m_contributeWatch;
    int32_t m_shopId = 0;
};

class GuildShopWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildShopWnd"; }

    // Builds the window once and draws every goods.
    void show();
    void refreshWnd();
    void refreshOneCell(int32_t shopId);
    void onBuySuccess(const qz_net::guild_store_buy_success_s2c& msg);
    QVGridList* grid() const { return m_grid.get(); }
    GuildShopCell* cellOf(int32_t shopId) const;

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

} // namespace kt
