#pragma once
// "GoogleTipWnd": the small pop-up of the store's game-services account beside the main screen's
// game-services button: sign in or out, the achievements page and the leaderboards page. The
// tooltip service creates it on the tips layer and places it with InitWnd; the account work is the
// achievements feature's (through the settings hooks, the channel layer's own until then).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

namespace kt {

namespace engine::ui {
class UILabel;
}

class GoogleTip : public BaseWnd {
public:
    // The panel opens beside the tapped button: this far right and up of its position.
    static constexpr float OFFSET_X = 130.0f;
    static constexpr float OFFSET_Y = 20.0f;

    std::string_view typeName() const override { return "GoogleTip"; }

    // Builds the widgets on the first call, sets the labels and places the panel at the world
    // position (given in the interface's world space).
    void InitWnd(engine::Vector3 worldPos);
    void updateLogBtnState();
    void updateWnd() { updateLogBtnState(); }
    void onClickLogIn();
    void onClickAchieve();
    void onClickRank();

    engine::Ref<engine::GameObject> m_posform;
    engine::Ref<engine::ui::UILabel> m_loginLb;

private:
    void build();

    bool m_init = false;
};

} // namespace kt
