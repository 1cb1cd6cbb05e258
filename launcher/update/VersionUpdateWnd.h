#pragma once
// Runs one version check on the launcher's loading screen: starts the check, follows its state
// every frame, drives the steps that take many frames (the patch run, the bundle download and
// unpacking), writes texts and progress into the loading screen, opens the store, network and
// restart dialogs, and at the end calls its completion once and removes itself.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "launcher/update/VersionManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {
class AudioSource;
}

namespace kt {

class VersionUpdateWnd : public KetravoBehaviour {
public:
    std::function<void()> onUpdateComplete;

    void _Start() override;
    void Update() override;
    void _OnDestroy() override;
    std::string_view typeName() const override { return "VersionUpdateWnd"; }

    void setProcessBarValue(float fraction);
    void setLabelText(const std::string& key, const std::vector<std::string>& args = {});
    void StartPlaySound();
    void StopSoundAndDestory();
    VersionUpState state() const { return m_state; }
    float oldPercent() const { return oldPercentValue; }
    static void RestartApp();

private:
    void stateStep();
    void step();
    void progressUpdate();
    void showDownloadNewPacketDialog();
    void showNotWifiDownloadDialog();
    void showRestartAppDialog(const std::string& message);

    VersionUpState m_state = VersionUpState::WAIT;
    float oldPercentValue = 0.04f;
    bool m_stateChanged = false;
    int m_retrySecond = 0;
    int64_t m_retryStartTime = 0;
    double lastWaitUpdateTime = 0;
    double lastUpdateTime = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> audio;
};

} // namespace kt
