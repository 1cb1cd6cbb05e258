#pragma once
// Announcements per game server and language, fetched at every login, kept for the run, retried
// (spaced and bounded, whether a window waits or not; opening the window after a sequence gave up
// starts another), with a digest of their texts that tells a new set from the one the player has
// read. "Notice" is their window.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt {

struct NoticeVo {
    std::string title;
    std::string context;
    int32_t index = 0;
};

class NoticeWnd;

// The game server whose announcements are fetched: the login road's current one, "0" before one is
// chosen. The login manager holds it; its folder, built on this one, defines the answer.
std::string noticeServerId();

class NoticeManager : public BaseManager<NoticeManager>, public engine::Anchored {
public:
    static constexpr const char* noticeKey = "Notice_Md5_Key";
    static constexpr int32_t MAX_RETRIES = 10;
    // Pause between two attempts, so a service that fails at once is not asked in a tight loop.
    static constexpr float RETRY_DELAY_SECONDS = 2.0f;

    NoticeManager();

    void startReqNotice();
    void tryReqNotice();
    void getNoticeFromServer(std::function<void()> onSuccess, std::function<void()> onFaild);
    static std::string getNoticeUrl();
    const std::optional<std::vector<NoticeVo>>& getNotices() const { return m_data; }
    void openNoticeWnd();
    void autoOpenNoticeWnd();
    bool hasNewNotice() const;
    void setNoticeRead();
    // Listeners told when a fetch succeeds; cutting the connection removes one.
    engine::Connection registEvent(engine::Anchored* owner, std::function<void()> handler);
    void updateMainUI() {}

    // Reads an answer: the announcements and their digest; none for an answer that is not a
    // list of such objects.
    static std::optional<std::pair<std::vector<NoticeVo>, std::string>> readAnswer(const std::string& text);

    int32_t retryTime() const { return mRetryTime; }
    bool isRequesting() const { return isReqNotice; }
    int32_t attempts() const { return m_attempts; }

    engine::Ref<NoticeWnd> m_wnd;

private:
    void attempt();
    void onAttemptFailed();

    std::optional<std::vector<NoticeVo>> m_data;
    int32_t mRetryTime = 0;
    engine::Signal<> Events;
    bool isReqNotice = false;
    bool isAutoOpened = false;
    std::string m_lastMd5;
    std::string m_curMd5;
    int32_t m_attempts = 0;
};

} // namespace kt
