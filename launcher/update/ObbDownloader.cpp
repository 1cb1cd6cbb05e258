/*
 * Builds the path of the main expansion file from the package name and version code, and runs its
 * download as a state machine that moves on when DownLoadLoop is called. EStart asks the activity
 * to begin, ERuning polls it for a status, and EComplete or EFaild clears the download, raises a
 * dialog and rests in EIdle. The OK button of the failure dialog leads back to EStart. State is
 * static, so the polling, the dialogs and the progress bar share one download.
 */
#include "launcher/update/ObbDownloader.h"

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "launcher/GameLauncher.h"
#include "launcher/StringRes.h"
#include "launcher/update/BundleDownloader.h"
#include "platform/AndroidBridge.h"

#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <vector>

namespace kt {
namespace {
void quitAndRestart() {
    engine::Application::Quit();
    AndroidBridge::tryCall("RestartApp");
}
} // namespace

void ObbDownloader::resetForTests() {
    curState = ObbDownLoadState::EInit;
    lastCheckTimeStamp = 0;
    lastProcess = 0;
    obb_package.clear();
    obb_version = 0;
}

void ObbDownloader::populateOBBData() {
    // A version of 0 means the package data has not been read yet; afterwards the cached name and
    // version are used.
    if (obb_version == 0) {
        obb_package = engine::SystemInfo::packageName();
        obb_version = AndroidBridge::activity().packageVersionCode();
    }
}

std::optional<std::string> ObbDownloader::GetExpansionFilePath() {
    populateOBBData();
    if (engine::SystemInfo::externalStorageState() != "mounted") {
        return std::nullopt;
    }
    return fmt::format("{}/{}/{}", engine::SystemInfo::externalStorageDirectory(), "Android/obb", obb_package);
}

std::optional<std::string> ObbDownloader::GetMainOBBPath(const std::optional<std::string>& folder) {
    populateOBBData();
    if (!folder) {
        return std::nullopt;
    }
    std::string path = fmt::format("{}/main.{}.{}.obb", *folder, obb_version, obb_package);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable folder counts as no file.
    return std::filesystem::is_regular_file(path, ec) ? std::optional<std::string>(path) : std::nullopt;
}

bool ObbDownloader::CheckObbExist() {
    return GetMainOBBPath(GetExpansionFilePath()).has_value();
}

void ObbDownloader::setProcess(const std::string& text) {
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->setLoadText(text);
    }
}

void ObbDownloader::setProcess(const std::string& text, double currentKib, double totalKib) {
    GameLauncher* l = GameLauncher::Instance();
    if (!l) {
        return;
    }
    l->setLoadText(text + ":" + fmt::format("{:.2f}M/{:.2f}M", currentKib / 1024.0, totalKib / 1024.0));
    // A total of 0 would divide by zero, so the bar then stays put. Otherwise the download fills
    // what was left of the bar at its start: with lastProcess 0.2 and 512 of 1024 KiB, the text
    // ends in 0.50M/1.00M and the bar shows 0.2 + 0.5 * 0.8 = 0.6.
    if (totalKib > 0) {
        l->setLoadPercent(static_cast<float>(lastProcess + (currentKib / totalKib) * (1.0 - lastProcess)));
    }
}

void ObbDownloader::showExitGame() {
    GameLauncher* l = GameLauncher::Instance();
    // An alert already on screen is left alone, so repeated calls do not replace or stack it.
    if (!l || l->isAlertShow()) {
        return;
    }
    l->showAlert(
        StringRes::getStr(StringRes::ExitTips_Key), StringRes::getStr(StringRes::ExitBtnStr_Key),
        StringRes::getStr(StringRes::CancelBtnStr_Key), [] { engine::Application::Quit(); }, nullptr);
}

void ObbDownloader::DownLoadLoop() {
    GameLauncher* l = GameLauncher::Instance();
    switch (curState) {
    case ObbDownLoadState::EInit:
        curState = ObbDownLoadState::EStart;
        break;
    case ObbDownLoadState::EStart:
        AndroidBridge::tryCall("StartDownLoadObb");
        curState = ObbDownLoadState::ERuning;
        lastCheckTimeStamp = 0;
        setProcess(StringRes::getStr(StringRes::StartDownload_Key));
        // The bar's present value becomes the floor for this download, so a second start after a
        // failure does not pull the bar back.
        lastProcess = l ? l->getLoadPercent() : 0.0f;
        break;
    case ObbDownLoadState::ERuning: {
        const double now = engine::Time::realtimeSinceStartup();
        // The status is asked for at most about once a second, however often the loop is called.
        if (now - lastCheckTimeStamp <= 1.0) {
            break;
        }
        lastCheckTimeStamp = now;
        auto answer = AndroidBridge::tryCall("GetObbDownLoadStatus");
        // No answer is parsed as an empty text. A code not handled below changes nothing, and the
        // next poll asks again.
        const DownloadStatus st = DownloadStatus::parse(answer ? nativeString(*answer) : std::string());
        const bool sizes = st.hasSizes();
        const std::string& code = st.code;
        const std::optional<int64_t>& done = st.received;
        const std::optional<int64_t>& total = st.total;
        if (code == "0") {
            curState = ObbDownLoadState::EFaild;
            setProcess(StringRes::getStr(StringRes::Download_Faild_Key));
        } else if (code == "1") {
            sizes ? setProcess(StringRes::getStr(StringRes::Download_Pause_Key), double(*done), double(*total))
                  : setProcess(StringRes::getStr(StringRes::Download_Pause_Key));
        } else if (code == "2") {
            setProcess(StringRes::getStr(StringRes::Download_Waiting_Key));
        } else if (code == "3") {
            if (sizes) {
                setProcess(StringRes::getStr(StringRes::Downloading_Key), double(*done), double(*total));
            }
        } else if (code == "4") {
            curState = ObbDownLoadState::EComplete;
            setProcess(StringRes::getStr(StringRes::Download_Success_Key));
            if (l) {
                l->setLoadPercent(1.0f);
            }
        }
        break;
    }
    case ObbDownLoadState::EComplete:
        // Leaving the state before the dialog opens makes this step run once; EIdle falls to the
        // default case.
        curState = ObbDownLoadState::EIdle;
        AndroidBridge::tryCall("ClearDownLoad");
        if (l) {
            l->showAlertOneBtn(StringRes::getStr(StringRes::SuccessTips_Key),
                               StringRes::getStr(StringRes::RestartBtnStr_Key),
                               StringRes::getStr(StringRes::ExitBtnStr_Key), quitAndRestart, quitAndRestart);
        }
        break;
    case ObbDownLoadState::EFaild:
        curState = ObbDownLoadState::EIdle;
        AndroidBridge::tryCall("ClearDownLoad");
        if (l) {
            l->showAlert(
                StringRes::getStr(StringRes::FaildTips_Key), StringRes::getStr(StringRes::OkBtnStr_Key),
                StringRes::getStr(StringRes::ExitBtnStr_Key), [] { curState = ObbDownLoadState::EStart; },
                [] { engine::Application::Quit(); });
        }
        break;
    default:
        break;
    }
}

} // namespace kt
