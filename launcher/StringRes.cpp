/*
 * Holds fixed text pairs compiled into the program and hands out one of them by a key that counts
 * from 1.
 */
#include "launcher/StringRes.h"

#include <array>

namespace kt {

namespace {
struct St {
    const char* ch;
    const char* en;
};
// The row order must follow StringRes::Key, since the position is the only link between them; a
// new text needs the next key, a row at the end and a larger array size.
const std::array<St, 16> kTexts = {{
    {"建议您在WIFI的网络环境下载游戏数据包", "We recommend using WIFI network to download game data packet"},
    {"确定", "Ok"},
    {"退出", "Quit"},
    {"下载完成，请退出后重新进入游戏！", "Download complete, please restart the game!"},
    {"下载失败，是否要重试下载？", "Download failed, do you want to retry?"},
    {"文件下载中，是否要退出游戏？", "Are you sure to quit the game?"},
    {"等待下载", "Wait"},
    {"开始下载", "Start download"},
    {"下载失败", "Download faild"},
    {"暂停", "Pause"},
    {"等待中", "Waiting"},
    {"正在下载", "Downloading"},
    {"下载完成", "Download complete"},
    {"取消", "Cancel"},
    {"重启游戏", "Restart"},
    {"下载服务不可用，请开启后重试", "DownloadManager is disabled. Please enable it."},
}};
} // namespace

std::string StringRes::getStr(int32_t key) {
    if (key < 1 || key > static_cast<int32_t>(kTexts.size())) {
        return {};
    }
    // Keys count from 1 and rows from 0: key 2 reads row 1, "Ok". The check above keeps 0 and 17
    // from reaching the array.
    return kTexts[static_cast<size_t>(key - 1)].en;
}

} // namespace kt
