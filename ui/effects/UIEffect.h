#pragma once
// Components placed on interface objects in layouts: UIEffect shows one named effect on its
// object through the effect manager; UIModel shows a 3D model template inside the interface.
// Both are sorted just above a widget.
#include "core/KetravoBehaviour.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace kt {

class IUIEffectManager;

class UIEffect : public KetravoBehaviour {
public:
    // Set by the effect manager when it is made, cleared when it goes.
    static IUIEffectManager* uiEffectMgr;

    std::string WndName;
    std::string TagName;
    std::string FxName;
    bool AwakePlay = true;
    int32_t RQAdd = 1;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float zOffset = 0.0f;
    float Scale = 1.0f;
    int32_t effectKey = 0;
    engine::Ref<engine::ui::UIWidget> topWidget;

    // Adds the effect when it is not there yet, then shows it.
    void play();
    void playEnd();

    void _Start() override;
    void _OnEnable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "UIEffect"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    // True when this call added the effect.
    bool addEffect();
};

class UIModel : public KetravoBehaviour {
public:
    std::string PrefabPath;
    bool AwakePlay = true;
    int32_t RQAdd = 1;
    float Scale = 1.0f;
    engine::Vector3 Euler;
    engine::Ref<engine::ui::UIWidget> topWidget;

    // Shows the given object instead of the template.
    void setCustomModel(engine::GameObject* model, bool start);
    void play();

    engine::GameObject* model() const { return m_go.get(); }
    bool isInit() const { return m_isInit; }
    bool isRun() const { return m_isRun; }

    void _Awake() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "UIModel"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    void setUp();

    bool m_isDestroy = false;
    bool m_isInit = false;
    bool m_isRun = false;
    engine::Ref<engine::GameObject> m_go;
};

// Makes the effect components known to prefabs; calling it again does nothing.
void registerUIEffectComponents();

} // namespace kt
