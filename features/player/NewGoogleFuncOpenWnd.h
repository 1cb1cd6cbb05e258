#pragma once
// "GoogleOpenWnd": when the store-page feature opens, the player is invited to the game's page in
// the device's store; "go" opens it and tells the server, "not now" only closes.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"

namespace kt {

class NewGoogleFuncOpenWnd : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "NewGoogleFuncOpenWnd"; }

    void onGo();
    void onNotNow();

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UILabel> m_contentLb;
    engine::Ref<engine::GameObject> m_goBtn;
    engine::Ref<engine::ui::UILabel> m_goBtnLb;
    engine::Ref<engine::GameObject> m_ungoBtn;
    engine::Ref<engine::ui::UILabel> m_ungoBtnLb;
    bool m_isInit = false;
};

} // namespace kt
