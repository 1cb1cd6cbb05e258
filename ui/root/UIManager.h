#pragma once
// The interface root's layers and camera, found once at start-up and handed to all interface
// code; the fit of the 1136 x 640 design size to the device screen; and the component that lets
// an asset go when its object is destroyed.
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <string>

namespace kt {

class UIManager : public BaseManager<UIManager> {
public:
    // Finds the layers and the camera under "UIRoot", mirrors the camera for a right-to-left
    // language and fits the screen. Missing layers are logged and left empty.
    void start();
    // 1: the window layers on and the main interface opened; 2: the window layers off and the
    // battle interface opened; anything else does nothing.
    void setUI(int32_t type);

    engine::Ref<engine::GameObject> mainUILayer;
    engine::Ref<engine::GameObject> battleFlyLayer;
    engine::Ref<engine::GameObject> wndBgLayer;
    engine::Ref<engine::GameObject> wndLayer;
    engine::Ref<engine::GameObject> popWndLayer;
    engine::Ref<engine::GameObject> tipsLayer;
    engine::Ref<engine::GameObject> msgLayer;
    engine::Ref<engine::GameObject> uiEffectLayer;
    engine::Ref<engine::ui::UICamera> uiCamera;
};

class UIScreen {
public:
    static constexpr float SCREEN_MANUAL_WIDTH = 1136.0f;
    static constexpr float SCREEN_MANUAL_HEIGHT = 640.0f;
    static constexpr float PICTURE_TRUE_HEIGHT = 648.0f;

    static UIScreen& Instance();

    // Sets the root's manual height so that 1136 units of width always fit, and works out the
    // screen's size in interface units.
    void adjustUIScale(engine::ui::UIRoot* uiRoot);
    void adaptiveUI(engine::ui::UIRoot* uiRoot);
    float GetChangeScale() const { return changescale; }
    // Scales `go` by 1 / the change scale on all three axes, so that a layout made for the design
    // size keeps that size on a screen narrower than the design's ratio.
    void keepDesignedSize(engine::GameObject* go) const;
    // The root's manual height per screen pixel.
    float GetScale() const;
    // A field of view scaled by the first root's manual height against 640.
    static float GetCameraFov(float fov);
    int32_t getScreenW() const { return m_screenWidth; }
    int32_t getScreenH() const { return m_screenHeight; }
    // The interface's size in its own units, as the screen fit would leave it (tests).
    void setScreenSize(int32_t width, int32_t height) {
        m_screenWidth = width;
        m_screenHeight = height;
    }

    bool isUseH = true;
    float defaultWHRate = 1.775f;
    float screenWHRate = 1.775f;
    float changescale = 1.0f;
    engine::Ref<engine::ui::UIRoot> root;

private:
    int32_t m_screenWidth = 1136;
    int32_t m_screenHeight = 640;
};

class DestroyManager : public KetravoBehaviour {
public:
    std::string prefabPath;
    void _OnDestroy() override;
};

} // namespace kt
