#pragma once
// The celebration of a skill just learnt: a full-screen effect plays, and after two seconds the
// skill's icon appears fastened to the effect, with a line naming the skill and a confirm button.
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui

class UIEffect;

class SkillShowWnd2 : public BaseWnd {
public:
    static constexpr float SHOW_DELAY = 2.0f;
    static constexpr const char* ICON_ANCHOR = "jinengtubiaoguadian";

    void _Awake() override;
    void Update() override;
    void setData(int32_t skillId);
    void initWnd();
    void onCloseWnd();

    int32_t m_skillId = 0;
    bool m_hasData = false;
    bool m_ready = false;
    float m_time = 0.0f;
    int32_t m_step = -1;
    engine::Ref<engine::ui::UILabel> m_desLb;
    engine::Ref<engine::GameObject> m_sureBtn;
    engine::Ref<engine::ui::UILabel> m_sureLb;
    engine::Ref<engine::ui::UISprite> m_skillSp;
    engine::Ref<UIEffect> m_effect;
};

} // namespace kt
