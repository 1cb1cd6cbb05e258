#include "launcher/update/VersionUpdateWnd.h"

#include "core/Args.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/CompositeFormat.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "launcher/GameLauncher.h"
#include "launcher/StringRes.h"
#include "platform/AndroidBridge.h"

#include <charconv>
#include <fmt/format.h>

namespace kt {
namespace {
std::string msg(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
}
GameLauncher* launcher() {
    return GameLauncher::Instance();
}
} // namespace

void VersionUpdateWnd::_Start() {
    VersionManager::Instance().runVersionUp();
    if (GameLauncher* l = launcher()) {
        oldPercentValue = l->getLoadPercent();
    }
    if (engine::GameObject* load = engine::GameObject::Find("DefalutLoad")) {
        if (engine::GameObject* a = load->findChildExact("Audio")) {
            audio = engine::Ref<engine::GameObject>(a);
            if (engine::GameObject* src = a->findChildExact("SceneSoundSource")) {
                audioSource = engine::Ref<engine::AudioSource>(src->GetComponent<engine::AudioSource>());
            }
        }
    }
}

void VersionUpdateWnd::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    StopSoundAndDestory();
}

void VersionUpdateWnd::Update() {
    try {
        stateStep();
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "update window");
    }
}

void VersionUpdateWnd::setProcessBarValue(float fraction) {
    if (GameLauncher* l = launcher()) {
        l->setLoadPercent(oldPercentValue + (1.0f - oldPercentValue) * fraction);
    }
}

void VersionUpdateWnd::setLabelText(const std::string& key, const std::vector<std::string>& args) {
    GameLauncher* l = launcher();
    if (!l) {
        return;
    }
    std::string text = msg(key.c_str());
    if (!args.empty()) {
        Args a;
        for (const auto& s : args) {
            a.emplace_back(s);
        }
        text = CompositeFormat::format(text, a);
    }
    l->setLoadText(text);
}

void VersionUpdateWnd::StartPlaySound() {
    if (auto* a = audio.get()) {
        a->SetActive(true);
    }
    if (auto* s = audioSource.get(); s && !s->isPlaying()) {
        s->Play();
    }
}

void VersionUpdateWnd::StopSoundAndDestory() {
    if (auto* s = audioSource.get(); s && s->isPlaying()) {
        s->Stop();
    }
    audioSource.reset();
    audio.reset();
}

void VersionUpdateWnd::RestartApp() {
    AndroidBridge::tryCall("RestartApp");
    engine::Application::Quit();
}

void VersionUpdateWnd::step() {
    oldPercentValue += 0.01f;
    if (GameLauncher* l = launcher()) {
        l->addLoadPercent(0.01f);
    }
}

void VersionUpdateWnd::progressUpdate() {
    VersionManager& vm = VersionManager::Instance();
    lastUpdateTime = engine::Time::realtimeSinceStartup();
    const double got = static_cast<double>(vm.getSize());
    const double total = static_cast<double>(vm.totalSize());
    setProcessBarValue(total > 0 ? static_cast<float>(std::min(1.0, got / total)) : 0.0f);
    if (vm.isUnziping()) {
        setLabelText("VERSION_MSG_UNZIP_BUNDLE_TIPS");
    } else {
        setLabelText("VERSION_MSG_VERSION_LOADING",
                     {fmt::format("{:.2f}", got / 1048576.0), fmt::format("{:.2f}", total / 1048576.0)});
    }
    LoggerHelper::InfoF("update: {:.2f} of {:.2f} MB", got / 1048576.0, total / 1048576.0);
}

void VersionUpdateWnd::stateStep() {
    VersionManager& vm = VersionManager::Instance();
    if (vm.state() != m_state) {
        m_state = vm.state();
        m_stateChanged = true;
    }
    const bool entering = m_stateChanged;
    m_stateChanged = false;
    const double now = engine::Time::realtimeSinceStartup();
    using S = VersionUpState;
    switch (m_state) {
    case S::WAIT:
        setProcessBarValue(0);
        break;
    case S::DOWN_VER_FILE:
        if (entering) {
            step();
            setLabelText("VERSIONUP_MSG_DOWN_VERSION_FILE");
        }
        break;
    case S::DOWN_VER_FILE_FINSIH:
        if (entering) {
            step();
            setLabelText("VERSIONUP_MSG_DOWN_VER_FILE_FINISH");
        }
        break;
    case S::DOWN_VER_FILE_RETRY:
        if (TimeUtils::GetTime64() > m_retryStartTime + m_retrySecond) {
            vm.runDownLoadVersion();
        }
        break;
    case S::DOWN_VER_FILE_ERR: {
        const std::string v = ConfigFileParser::Instance().getValue(
            AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_RETRY_DOWNLOAD_VERSION_FILE_SECOND);
        int seconds = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
        if (ec != std::errc() || p != v.data() + v.size() || seconds < 1) {
            seconds = 5; // a missing or broken setting still retries
        }
        m_retrySecond = seconds;
        m_retryStartTime = TimeUtils::GetTime64();
        setLabelText("VERSIONUP_MSG_DOWN_VER_FILE_ERROR", {std::to_string(seconds)});
        vm.setState(S::DOWN_VER_FILE_RETRY);
        break;
    }
    case S::UPDATING:
        if (entering) {
            StartPlaySound();
        }
        vm.onUpdating();
        // Under the retry question nothing moves: the text and the log stay as they were.
        if (now - lastUpdateTime > 2.0 && !(launcher() && launcher()->isAlertShow())) {
            progressUpdate();
        }
        break;
    case S::DOWN_FILES_XML:
        if (entering) {
            step();
            setLabelText("VERSION_MSG_VERSION_XML_START");
        }
        break;
    case S::DOWN_FILES_XML_FINISH:
        if (entering) {
            step();
            vm.compareLocalVersion();
        }
        break;
    case S::DOWN_FILES_XML_RETRY:
        if (entering) {
            setLabelText("VERSION_MSG_VERSION_LOADING_RETRY");
        }
        break;
    case S::ENTER_GAME_STONE_UPDATE_GAME:
        if (entering) {
            setLabelText("VERSION_MSG_ENTER_GAME_STORE_UPDATE_GAME");
            showDownloadNewPacketDialog();
        }
        break;
    case S::NO_WIFI:
        if (entering) {
            showNotWifiDownloadDialog();
        }
        break;
    case S::GAME_SERVER_UPDATING:
        if (entering) {
            lastWaitUpdateTime = now;
            setLabelText("VERSION_MSG_GAME_SERVER_UPDATING");
        } else if (now - lastWaitUpdateTime > 60.0) {
            vm.runVersionUp();
        }
        break;
    case S::FINISN:
        if (entering) {
            StopSoundAndDestory();
            setProcessBarValue(oldPercentValue);
            setLabelText("VERSIONUP_MSG_VERSIONUP_FINISH");
            auto done = std::move(onUpdateComplete);
            onUpdateComplete = nullptr;
            engine::Object::Destroy(this);
            if (done) {
                done();
            }
        }
        break;
    case S::FAILED_ON_SAVE:
        if (entering) {
            setLabelText("VERSION_MSG_VERSION_FILE_NO_SAVE");
        }
        break;
    case S::FAILED_ON_UNZIP:
        if (entering) {
            setLabelText("VERSION_MSG_VERSION_FILE_NO_UNZIP");
        }
        break;
    case S::RESTART_DEL_OLD_FILE:
        if (entering) {
            showRestartAppDialog(msg("CONFIG_OF_EXIT_GAME_DELETE_OLD_VERSION_DIALOG_MESSAGE"));
        }
        break;
    case S::RESTART_VERSIONUP_COMPLETE:
        if (entering) {
            showRestartAppDialog(msg("CONFIG_OF_EXIT_GAME_RESTART_GAME_DIALOG_MESSAGE"));
        }
        break;
    case S::DOWN_BUNDLE_UPDATING:
        if (entering) {
            StartPlaySound();
        }
        vm.downloadBundleUpdate();
        break;
    case S::DOWN_BUNDLE_FINISH:
        if (entering) {
            setLabelText("VERSION_MSG_UNZIP_BUNDLE_TIPS");
            vm.procBundleFile();
            StartPlaySound();
        } else {
            vm.unZipBundleFile();
        }
        break;
    case S::UNZIP_BUNDLE_FINISH:
        if (entering) {
            if (GameLauncher* l = launcher()) {
                l->setLoadPercent(oldPercentValue);
            }
        }
        break;
    case S::RELEASE_RES:
        if (entering) {
            StartPlaySound();
            setLabelText("VERSION_MSG_UNZIP_BUNDLE_TIPS");
        }
        break;
    default:
        break;
    }
}

void VersionUpdateWnd::showDownloadNewPacketDialog() {
    GameLauncher* l = launcher();
    if (!l) {
        return;
    }
    engine::Ref<VersionUpdateWnd> self(this);
    l->showAlert(
        msg("VERSION_MSG_UPDATE_GAME_DIALOG_MESSAGE"), msg("VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_CANCEL"),
        msg("VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_OK"), [] { engine::Application::Quit(); },
        [self] {
            if (auto* w = self.get()) {
                bool waited = false;
                w->StartCoroutine([waited, self]() mutable {
                    if (!waited) {
                        waited = true;
                        return engine::Yield::waitSeconds(0.1);
                    }
                    // The store is the only way on: when its page does not open, the question
                    // comes again and the player may try again or quit.
                    VersionManager::Instance().downloadNewPacket([self] {
                        if (auto* again = self.get()) {
                            again->setLabelText("VERSION_MSG_ENTER_GAME_STORE_UPDATE_GAME");
                            again->showDownloadNewPacketDialog();
                        }
                    });
                    return engine::Yield::done();
                });
            }
        });
}

void VersionUpdateWnd::showNotWifiDownloadDialog() {
    GameLauncher* l = launcher();
    if (!l) {
        return;
    }
    l->showAlert(
        StringRes::getStr(1), msg("VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_OK"),
        msg("VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_CANCEL"),
        [] { VersionManager::Instance().doSmallVersionUpdate(); }, [] { engine::Application::Quit(); });
}

void VersionUpdateWnd::showRestartAppDialog(const std::string& message) {
    if (GameLauncher* l = launcher()) {
        l->showAlertOneBtn(
            message, msg("VERSION_MSG_RESTART_GAME"), msg("VERSION_MSG_QUIT_BUTTON"), [] { RestartApp(); },
            [] { RestartApp(); });
    }
}

} // namespace kt
