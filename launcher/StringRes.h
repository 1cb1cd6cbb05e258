#pragma once
// The few fixed texts the downloaders show before any configuration or table text can be read.
#include <cstdint>
#include <string>

namespace kt {

class StringRes {
public:
    StringRes() = delete;

    enum Key : int32_t {
        NetTips_Key = 1,
        OkBtnStr_Key = 2,
        ExitBtnStr_Key = 3,
        SuccessTips_Key = 4,
        FaildTips_Key = 5,
        ExitTips_Key = 6,
        Waiting_Download_Key = 7,
        StartDownload_Key = 8,
        Download_Faild_Key = 9,
        Download_Pause_Key = 10,
        Download_Waiting_Key = 11,
        Downloading_Key = 12,
        Download_Success_Key = 13,
        CancelBtnStr_Key = 14,
        RestartBtnStr_Key = 15,
        DownloadMgrErr_Key = 16,
    };

    // The English text of the key; the empty text for a key outside the table. (The table also
    // holds each text in Chinese, which nothing shows.)
    static std::string getStr(int32_t key);
};

} // namespace kt
