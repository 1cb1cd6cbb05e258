#pragma once
// The icon shop: the free head icons of the lord's gender above, the paid ones below, each with
// its current mark, and the paid ones with their price or their bought state.
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/AttrValue.h"

#include <cstdint>
#include <vector>

namespace kt {

class QVGridList;

// One icon of the shop or of the icon tab: its picture and current mark, and in the shop its
// price or bought state. A tap runs the icon choice rule.
class BuyIconCell : public QVBaseCell {
public:
    void _Awake() override;
    void setIconId(int32_t iconId);
    int32_t getIconId() const { return m_iconId; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_iconId); }
    void updateUI();
    void updateIsCurrent();
    void updateIsBougut();
    bool getIsReady() const { return is_init && is_havedata; }

    // The icon tab's cells show no price.
    bool m_showPrice = true;
    int32_t m_iconId = 0;
    bool is_init = false;
    bool is_havedata = false;

private:
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<engine::GameObject> m_current;
    engine::Ref<engine::GameObject> m_buyNode;
    engine::Ref<engine::ui::UISprite> m_costSp;
    engine::Ref<engine::ui::UILabel> m_costLb;
};

class BuyIconWnd : public BaseWnd {
public:
    static constexpr int32_t cellwidth = 135;
    static constexpr int32_t freecellheight = 120;
    static constexpr int32_t costcellheight = 170;

    void _Awake() override;
    void _OnDestroy() override;
    void onBuySuccess(int32_t iconId);
    void iconChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void onChangeSuccess(int32_t) {}

    // Section heights for n free and m paid icons (0 for no paid icons).
    static int32_t freeHeight(size_t n);
    static int32_t paidHeight(size_t m);

    std::vector<engine::Ref<BuyIconCell>> m_iconcells;
    engine::Ref<QVGridList> m_grid;
    int32_t m_currenticonId = 0;
};

} // namespace kt
