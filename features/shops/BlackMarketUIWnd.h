#pragma once
// "BlackMarketWnd": the market hall. The city's market building in the 3D scene with its four
// keepers (college, sundry, stone, resource), a tappable title over each keeper's head, the resource
// bar, the close button and the college discount sign. A tapped keeper asks for its shop's goods;
// when they arrive the world camera flies to the keeper, who greets and speaks, and the shop's window
// opens; when that window closes the camera flies back.
#include "core/Services.h"
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}
class ActionController;

// The city's market building as the hall needs it: shown (the callback once it is ready) and its
// scene object with the keepers and camera targets. The shops' set-up installs the world map's.
// Filled by shops.
struct MarketHallServices {
    Hook<void(std::function<void()> ready)> showMarketBuilding;
    Hook<engine::GameObject*()> marketBuilding;
};
using MarketHallHooks = Services<MarketHallServices>;

class BlackMarketUIWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_UIWND_NAME;
    static constexpr float PULL_TIME = 1.0f;
    static constexpr float PULLBACK_TIME = 0.5f;
    static constexpr int32_t KEEPERS = 4;

    std::string_view typeName() const override { return "BlackMarketUIWnd"; }

    void onLoadFin() override;
    void setPreOpenDetail(int32_t index);
    void onOpenShoper(int32_t type);
    void onCloseDetailWnd();
    void updateTipsVisible();
    void requestOpenDetail(int32_t index);
    void onClickClose();

    // The keeper that serves a shop kind (college 1 → 0, sundry 3 → 1, stone 2 → 2, else 3).
    static int32_t keeperOf(int32_t type);

    engine::Ref<engine::GameObject> m_toprightform, m_closeform, m_closetBtn, m_discountform;
    engine::Ref<engine::ui::UILabel> m_discountLb;
    bool m_isDetail = false;
    engine::Vector3 p_cameraStartPos, p_cameraStartRot;
    std::vector<engine::Ref<engine::GameObject>> m_shopTitle, m_cameraWant, m_shoper;
    std::vector<engine::Ref<ActionController>> m_shoperController;
    int32_t m_chooseIndex = 0;
    int32_t m_preOpenDetail = -1;

private:
    void onBuildingReady();
    void initShoper();
    // The shop asked for opens once the hall is built and the shop is known.
    void drawWhenReady() override;
    void waiterPlayFun(int32_t j);
    void showHall(bool on);
    void play(int32_t j, std::vector<std::string> chain);
    bool m_built = false;
    std::optional<engine::Vector3> m_discountBase;
};

} // namespace kt
