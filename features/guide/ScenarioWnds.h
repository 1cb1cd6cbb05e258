#pragma once
// The three small windows of scripted battles: the closing card (a black screen with one line
// that leaves the battle after a few seconds or on a tap), the boss card (the frozen scene in grey
// under an animated warning with the boss's name and an arrival line) and a talk box that stays
// two seconds, then flies off and closes itself. All timing follows the scaled frame time, so
// they slow down and stop with the game's time scale.
#include "engine/Ref.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

class FirstScenarioWnd : public BaseWnd {
public:
    static constexpr float SHOW_TEXT_AFTER = 2.0f;
    static constexpr float LEAVE_AFTER = 5.0f;

    // Not the base window's creation: the card has no optional background.
    void _Awake() override;
    void Update() override;
    void onClickBlack();

    int32_t step() const { return m_step; }
    engine::ui::UILabel* content() const { return m_content.get(); }

private:
    void leave();

    engine::Ref<engine::ui::UILabel> m_content;
    float m_time = 0;
    int32_t m_step = 0;
};

class ScenarioBossWnd : public BaseWnd {
public:
    static constexpr const char* EFFECT_NAME = "ui_scenario_boss_come";

    void _Awake() override;
    void _OnDestroy() override;
    void Update() override;

    int32_t effectKey() const { return m_effectkey; }
    engine::ui::UILabel* nameLabel() const { return m_bossnameLb.get(); }
    engine::ui::UILabel* comeLabel() const { return m_bosscontentLb.get(); }
    engine::ui::UIWidget* dangerFrame() const { return m_dangerwd.get(); }
    const engine::ui::TexturePtr& grayTexture() const { return m_texture; }

private:
    void onEffectPlaced();
    void follow();

    engine::Ref<engine::ui::UIWidget> m_uitexture, m_dangerwd, m_edgeSp, m_effectbgSp;
    engine::Ref<engine::ui::UILabel> m_bossnameLb, m_bosscontentLb;
    engine::Ref<engine::ui::UIWidget> m_bossnameform, m_bosscomeform, m_dangerform;
    engine::ui::TexturePtr m_texture;
    int32_t m_effectkey = 0;
    bool m_init = false;
};

class ScenarioTalkWnd : public BaseWnd {
public:
    static constexpr float STAY_TIME = 2.0f;
    static constexpr float MOVING_TIME = 1.0f;
    static constexpr float FLY_DISTANCE = 1600.0f;

    void _Awake() override;
    void Update() override;

    int32_t step() const { return m_step; }
    engine::GameObject* box() const { return m_contentbg.get(); }

private:
    engine::Ref<engine::GameObject> m_contentbg;
    engine::Ref<engine::ui::UILabel> m_content;
    int32_t m_step = 1;
    float m_staycurrenttime = 0;
    float m_movingcurrenttime = 0;
    engine::Vector3 m_startpos;
    float m_rolation = 0;
};

} // namespace kt
