#pragma once
// The VIP page of the charge window: the player's VIP header with the button that takes the waiting
// experience, and one level at a time (chosen with two arrows) with its privileges and the VIP
// gifts sold at it. The charge window attaches it to its VIP page and registers it with the VIP
// manager, which tells it of purchases and VIP changes while it lives.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;
class QVSpriteAnimation;

struct NewVIPCellData {
    int32_t p_vipLevel = 0;
    int32_t p_giftId = 0;
};

// How a gift cell shows its buy state.
enum class VipGiftState { Locked, Bought, Buyable };
VipGiftState vipGiftState(int32_t playerLevel, int32_t cellLevel, bool bought);

// One gift: its items, its price and its buy state.
class NewVIPCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t m_maxnum = 4;
    std::string_view typeName() const override { return "NewVIPCell"; }
    void setCellGo(engine::GameObject* itemgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_data.p_giftId}); }
    GridDataId GetDataId() override { return int64_t{m_data.p_giftId}; }
    int32_t getVipGiftId() const { return m_data.p_giftId; }
    void onBuyGift() { updateBuyState(); }
    void onVipLevelChange() { updateBuyState(); }
    VipGiftState state() const { return m_state; }
    int32_t itemsShown() const { return m_itemsShown; }

private:
    void drawWhenReady() override;
    void updateBuyState();

    NewVIPCellData m_data;
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    VipGiftState m_state = VipGiftState::Locked;
    int32_t m_itemsShown = 0;
    bool is_init = false;
};

// The page of one level: its privileges on the left, its gifts on the right.
class NewVIPBigCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "NewVIPBigCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_vipLevel}); }
    GridDataId GetDataId() override { return int64_t{m_vipLevel}; }
    void setCellGo(engine::GameObject* itemgo);
    void onBuyGift(int32_t giftId);
    void onVIPLevelChange();
    int32_t level() const { return m_vipLevel; }
    std::vector<NewVIPCell*> cells() const;

private:
    void init();
    void drawWhenReady() override;

    int32_t m_vipLevel = 0;
    engine::Ref<engine::GameObject> m_itemgo;
    engine::Ref<QVGridList> m_grid;
    // The privileges' drag area: a grid without data, so long lists scroll.
    engine::Ref<QVGridList> m_effectgrid;
    engine::Connections m_subs;
    bool is_init = false;
};

class NewVIPWnd : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "NewVIPWnd"; }
    // -1: the lowest level with a gift not bought; below 0 counts as 0.
    void setData(engine::GameObject* itemgo, int32_t vipLevel);
    void onBuyGift(int32_t giftId);
    void onVipInfoChange(bool vipchange);
    void initWnd();
    void onLeft();
    void onRight();
    int32_t shownLevel() const { return p_vipLevel; }
    NewVIPBigCell* page() const { return m_page.get(); }
    QVSpriteAnimation* takeEffect() const { return m_getBtnEffect.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init(engine::GameObject* itemgo);
    void initVipInfo();

    engine::Ref<NewVIPBigCell> m_page;
    engine::Ref<QVSpriteAnimation> m_getBtnEffect;
    int32_t p_vipLevel = 0;
};

} // namespace kt
