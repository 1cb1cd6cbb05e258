#pragma once
// The celebration of a skill just learnt, in two forms:
// - SkillShowWnd2: a full-screen effect plays, and after two seconds the skill's icon appears
//   fastened to the effect, with a line naming the skill and a confirm button;
// - SkillShowWnd: the lord's model in its victory pose, then a title badge animation, a typed
//   line naming the skill, and the lord's attribute changes floating up.
#include "core/KetravoBehaviour.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kt {

class UIEffect;

namespace World {
class BaseModel;
}

class SkillShowWnd2 : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr float SHOW_DELAY = 2.0f;
    static constexpr const char* ICON_ANCHOR = "jinengtubiaoguadian";

    void _Awake() override;
    void Update() override;
    void setData(int32_t skillId);
    void onCloseWnd();

    int32_t m_skillId = 0;
    float m_time = 0.0f;
    int32_t m_step = -1;
    engine::Ref<engine::ui::UILabel> m_desLb;
    engine::Ref<engine::GameObject> m_sureBtn;
    engine::Ref<engine::ui::UILabel> m_sureLb;
    engine::Ref<engine::ui::UISprite> m_skillSp;
    engine::Ref<UIEffect> m_effect;

private:
    void drawWhenReady() override;
};

// Types a label's text out a character at a time; a colour mark ("[rrggbb]", "[-]") appears whole.
class TypewriterEffect final : public KetravoBehaviour {
public:
    float charsPerSecond = 20.0f;

    // Takes the label's current text as the text to type and starts again from nothing.
    void ResetToBeginning();
    void Update() override;
    bool isFinished() const { return m_shown >= m_full.size(); }

    std::string_view typeName() const override { return "TypewriterEffect"; }

    // Where the text shown after `units` typed characters ends (marks count for none).
    static size_t prefixEnd(const std::string& text, size_t units);

private:
    std::string m_full;
    size_t m_shown = 0;
    float m_time = 0.0f;
};

class SkillShowWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr float STEP_DELAY = 0.5f;
    static constexpr int32_t TEXTURE_WIDTH = 512;

    void _Awake() override;
    void onLoadFin() override;
    void Update() override;
    void toDestory() override;
    void _OnDestroy() override;
    void setData(int32_t skillId);
    void onCloseWnd();

    // The texture size for the model: 512 wide, as tall as the widget's shape asks.
    static std::pair<int32_t, int32_t> textureSize(int32_t widgetW, int32_t widgetH);

    int32_t m_skillId = 0;
    float m_time = 0.0f;
    int32_t m_step = 0;
    std::shared_ptr<World::BaseModel> m_model;
    engine::Ref<engine::GameObject> m_modelCamera;
    int32_t m_desWidth = 0;
    engine::Ref<engine::GameObject> m_titleSp;
    engine::Ref<engine::ui::UITweener> m_titleAnim;
    engine::Ref<engine::GameObject> m_sureBtn;
    engine::Ref<engine::ui::UILabel> m_desLb;
    engine::Ref<TypewriterEffect> m_typewriter;
    engine::Ref<engine::ui::UITexture> m_roleTexture;

private:
    void drawWhenReady() override;
    void onCameraLoaded(engine::Object* tmpl);
    void buildModel();
    void showModel();
    void cleanUp();

    std::string m_cameraPath;
    bool m_cameraPending = false;
    bool m_cameraHeld = false;
    bool m_badgeStarted = false;
    bool m_cleaned = false;
};

} // namespace kt
