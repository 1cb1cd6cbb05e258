#pragma once
// The loading overlay's window on the message layer: a full-screen touch catcher, a small busy
// sprite and, for scene changes, a full-screen background with a tip text and a progress bar.
// The loading manager decides what it shows; the window only presents it.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "defs/LoadingDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <string>

namespace kt {

using LoadingType = Module::LoadingDefine::LoadingType;

class LoadingWnd : public KetravoBehaviour {
public:
    // The battle background's texture asset.
    static constexpr const char* PVP_BG_TEXTURE = "jz_denglu_di_lz";

    void _Awake() override;
    void _OnDestroy() override;
    void Update() override;
    std::string_view typeName() const override { return "LoadingWnd"; }

    void setShow(bool show);
    bool isShow() const { return m_isShow; }
    // Presents a job of that type.
    void setType(LoadingType type, const Args& args);
    // The progress bar and label, and the tip text by the asset loader's status.
    void setPercent(int32_t percent);
    // Shows or hides the progress part; showing resets its label to "0 %".
    void showPar(bool show);

    void showBg(bool battle);
    void hideBg();
    void setMsgSpShow(bool show);
    // Hides the bottom part, the progress, both backgrounds, the tip text and the busy sprite.
    void showWndLoading();

    // State, for tests and tools.
    bool isUsingBg() const { return m_isUsingBg; }
    bool isMsgSpShow() const { return m_isMsgSpShow; }
    const std::string& tipText() const { return m_textshow; }
    bool isDestroyed() const { return is_destroy; }

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::GameObject> m_collider;
    engine::Ref<engine::ui::UILabel> m_tipLb;
    engine::Ref<engine::ui::UITexture> m_bgTex;
    engine::Ref<engine::ui::UITexture> m_pvpBgTex;
    engine::Ref<engine::ui::UISprite> m_msgSp;
    engine::Ref<engine::GameObject> m_bottom;
    engine::Ref<engine::GameObject> m_par;
    engine::Ref<engine::ui::UIProgressBar> m_parBar;
    engine::Ref<engine::ui::UILabel> m_parLb;

private:
    void setTipText(const std::string& text);

    bool m_isUsingBg = false;
    bool m_isMsgSpShow = false;
    bool is_destroy = false;
    bool m_isShow = true;
    // The battle texture was asked for since the background last came down: hiding gives it back.
    bool m_pvpBgAsked = false;
    int32_t m_textStatu = 0;
    std::string m_textshow;
};

} // namespace kt
