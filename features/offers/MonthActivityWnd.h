#pragma once
// The monthly hero offer's two windows: the offer window with the featured hero or mount turning
// in its model view, its stars, the rewards, the time left, the store price with the VIP experience
// it adds and the buy button or the bought mark; and the recommendation shown once on the first
// entry into the city, with the hero's name, stars, portrait and the game logo, leading to the
// offer window. Both read the offer from its manager at each redraw, which may have replaced it
// since the window opened.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

class BaseItem;
class BaseResTips;

namespace engine::ui {
class UISprite;
}

// Star i (from 0) of n shown stars, at spacing `width` in a row of six, sits at this x.
float monthStarX(int32_t i, int32_t shown, int32_t width);

class MonthActivityWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t START_WIDTH = 28;
    std::string_view typeName() const override { return "MonthActivityWnd"; }
    void setData(engine::GameObject* itemcellgo);
    void initWnd();
    void updateBuyState();
    void updateCountTime();
    void onRoleClick();
    void onBuyClick();

    bool countdownEnded() const { return m_iscountdown; }
    bool waitingStore() const { return m_waitingStore; }

protected:
    void Update() override;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initModeInfo();
    void initBuyInfo();
    void setBuyEnabled(bool on);

    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<BaseItem> m_itemcell;
    // The stone reward's tip on its icon.
    engine::Ref<BaseResTips> m_costTip;
    std::vector<engine::Ref<engine::ui::UISprite>> m_stars;
    bool m_iscountdown = false;
    // The buy button waits for the store's answer.
    bool m_waitingStore = false;
};

class MonthActivityNewRecomentWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t START_WIDTH = 42;
    std::string_view typeName() const override { return "MonthActivityNewRecomentWnd"; }
    void _OnDestroy() override;
    void setData();
    void initWnd();
    void updateCountTime();
    void onGoClick();

    bool countdownEnded() const { return m_iscountdown; }

protected:
    void Update() override;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initModeInfo();

    std::vector<engine::Ref<engine::ui::UISprite>> m_stars;
    bool m_is_destroy = false;
    bool m_iscountdown = false;
};

} // namespace kt
