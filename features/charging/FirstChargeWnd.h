#pragma once
// "FirstChargeWnd": the first-charge offer, its rewards and one button that sends the player to the
// charge window or, once charged, takes the reward. The button follows the first-charge state
// while the window is open; the state "taken" closes it.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class QVSpriteAnimation;

class FirstChargeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::FIRST_CHARGE_WND_NAME;
    std::string_view typeName() const override { return "FirstChargeWnd"; }

    void setItemCellGo(engine::GameObject* itemCell);
    void updateOnFirstStateChange();
    void onClickCharge();
    static FirstChargeWnd* current();

    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<QVSpriteAnimation> m_btnEffect;

private:
    void drawWhenReady() override {
        buildItems();
        updateOnFirstStateChange();
    }
    void bind();
    void buildItems();
};

void registerFirstChargeWnd();

} // namespace kt
