/*
 * Finds the interface layers by path, switches the window layers between two modes and fits the
 * root's manual height to the screen. UIManager::start has to run first: it fills the layer
 * references that setUI later switches, then passes the root to UIScreen. UIScreen keeps that root
 * and the change scale for keepDesignedSize and GetScale. Opening a window, mirroring the camera
 * and releasing an asset go out through the UIRootServices hooks.
 */
#include "ui/root/UIManager.h"

#include "core/Services.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "ui/root/UIRootServices.h"

#include <cmath>

namespace kt {
namespace {

engine::GameObject* findLayer(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go) {
        LoggerHelper::ErrorF("interface root: no layer at {}", path);
    }
    return go;
}

void setActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) {
        go->SetActive(active);
    }
}

} // namespace

void UIManager::start() {
    mainUILayer = findLayer("UIRoot/MainUILayer");
    battleFlyLayer = findLayer("UIRoot/BattleUILayer");
    wndBgLayer = findLayer("UIRoot/WndBgLayer");
    wndLayer = findLayer("UIRoot/WndLayer");
    popWndLayer = findLayer("UIRoot/PopWinLayer");
    tipsLayer = findLayer("UIRoot/TipsLayer");
    msgLayer = findLayer("UIRoot/MsgLayer");
    uiEffectLayer = findLayer("UIRoot/UIEffectLayer");

    engine::GameObject* cameraGo = findLayer("UIRoot/Camera");
    uiCamera = cameraGo ? cameraGo->GetComponent<engine::ui::UICamera>() : nullptr;
    if (cameraGo && AppConfig::Language == ELanguage::AR) {
        // The hook gets the first try. The toolkit camera mirrors itself only when the hook is not
        // installed or returns false, so the picture is not mirrored twice.
        const auto& mirror = Services<UIRootServices>::get().mirrorCamera;
        if ((!mirror || !mirror(*cameraGo)) && uiCamera) {
            // Without the camera effects' mirror component the toolkit camera mirrors itself.
            uiCamera->setMirrored(true);
        }
    }

    engine::GameObject* rootGo = engine::GameObject::Find("UIRoot");
    engine::ui::UIRoot* root = rootGo ? rootGo->GetComponent<engine::ui::UIRoot>() : nullptr;
    if (!root) {
        LoggerHelper::Error("interface root: \"UIRoot\" has no root component; the screen is not fitted");
        return;
    }
    UIScreen::Instance().adaptiveUI(root);
}

void UIManager::setUI(int32_t type) {
    if (type == 1) {
        setActive(wndBgLayer, true);
        setActive(wndLayer, true);
        setActive(popWndLayer, true);
        Services<UIRootServices>::call("the mode's window", &UIRootServices::openWindow, WndNameDefine::MAIN_UI);
    } else if (type == 2) {
        setActive(wndBgLayer, false);
        setActive(wndLayer, false);
        setActive(popWndLayer, false);
        Services<UIRootServices>::call("the mode's window", &UIRootServices::openWindow, WndNameDefine::BATTLE_WND);
    }
}

UIScreen& UIScreen::Instance() {
    static UIScreen screen;
    return screen;
}

void UIScreen::adaptiveUI(engine::ui::UIRoot* uiRoot) {
    root = uiRoot;
    adjustUIScale(uiRoot);
}

// Example: 1024 x 768 has a ratio of 1.333, below 1.775, so the change scale is (1024 / 1.775) /
// 768, about 0.751, and the manual height about 640 / 0.751 = 852. At 2272 x 1280 the ratio is
// 1.775 and the height stays 640.
void UIScreen::adjustUIScale(engine::ui::UIRoot* uiRoot) {
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    defaultWHRate = 1.775f;
    screenWHRate = w / h;
    isUseH = defaultWHRate <= screenWHRate;
    int manualHeight = 640;
    if (isUseH) {
        changescale = 1.0f;
    } else {
        changescale = (w / defaultWHRate) / h;
        // Truncated toward zero; a screen too tall to fit in a whole height is held at the largest.
        float mh = SCREEN_MANUAL_HEIGHT / changescale;
        // 2147483520 is the largest float below 2^31. Casting a larger one, an infinity or a NaN
        // to int is undefined; the comparison is false for those, so they take the constant.
        manualHeight = mh < 2147483520.0f ? static_cast<int>(mh) : 2147483520;
    }
    if (!uiRoot) {
        // The rates and the change scale are already set here, while the screen size keeps its
        // earlier values.
        LoggerHelper::Error("screen fit: no interface root");
        return;
    }
    uiRoot->setManualHeight(manualHeight);
    // Interface units per pixel, taken from the active height, which need not equal the manual
    // height just set.
    const float f = static_cast<float>(uiRoot->activeHeight()) / h;
    m_screenHeight = static_cast<int32_t>(std::ceil(f * h));
    m_screenWidth = static_cast<int32_t>(std::ceil(f * w));
}

void UIScreen::keepDesignedSize(engine::GameObject* go) const {
    if (!go) {
        return;
    }
    // A screen of no size leaves no change scale to undo.
    const float s = std::isfinite(changescale) && changescale > 0.0f ? 1.0f / changescale : 1.0f;
    go->transform()->setLocalScale({s, s, s});
}

float UIScreen::GetScale() const {
    const float h = static_cast<float>(engine::ui::Screen::height());
    // Without a root the design height stands in: 640 units on 1280 pixels give 0.5.
    if (!root) {
        return SCREEN_MANUAL_HEIGHT / h;
    }
    return static_cast<float>(root->manualHeight()) / h;
}

float UIScreen::GetCameraFov(float fov) {
    // Reads the toolkit's first root, not the stored one, as the method is static. A manual height
    // of 852 turns 60 into 79.875.
    engine::ui::UIRoot* first = engine::ui::UIRoot::first();
    float height = first ? static_cast<float>(first->manualHeight()) : SCREEN_MANUAL_HEIGHT;
    return height / 640.0f * fov;
}

void DestroyManager::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    LoggerHelper::Debug("destroy:" + prefabPath, true);
    Services<UIRootServices>::call("the asset release", &UIRootServices::releaseAsset, prefabPath);
}

} // namespace kt
