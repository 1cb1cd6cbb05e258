/*
 * Fetches the announcements as JSON, keeps the last readable list with a digest of its contents,
 * and opens the window that shows them. tryReqNotice() starts a request sequence unless one is
 * running; each attempt either stores the answer and emits the event, or schedules another try
 * until the bound is reached. isReqNotice stays set for the whole sequence, the pauses between
 * tries included. The digest is compared with the one saved in PlayerPrefs to tell whether there
 * is something new to read.
 */
#include "features/login/notices/NoticeManager.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/login/LoginWeb.h"
#include "features/login/notices/NoticeWnd.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <charconv>

namespace kt {
namespace {

// Finds the behaviour that times the retries, preferring the game start's over the web loader. The
// caller still checks for null and gives up retrying without one.
KetravoBehaviour* runner() {
    if (KetravoBehaviour* gs = Services<UIFactories>::callOr("game start", &UIFactories::gameStart, nullptr)) {
        return gs;
    }
    return WWWLoader::Instance();
}

} // namespace

// The window is registered only where a window manager exists; fetching works without it. The
// saved digest is loaded here so that announcements read in an earlier run do not count as new.
NoticeManager::NoticeManager() {
    if (Global::get<PopWindowManager>()) {
        WindowCalls<NoticeWnd> calls;
        calls.opened = [](NoticeWnd& w, const Args&) { w.setMyWndname(std::string(WndNameDefine::NOTICE)); };
        registerWindow<NoticeWnd>(WndNameDefine::NOTICE, WindowLayer::Wnd, &NoticeManager::m_wnd, calls);
    }
    m_lastMd5 = engine::PlayerPrefs::GetString(noticeKey);
}

std::string NoticeManager::getNoticeUrl() {
    return ConfigFileParser::Instance().getValue("SETTING", "CONFIG_OF_ANNOUNCEMENT_REQUEST_URL");
}

// All or nothing: one entry without a caption, a content or a whole-number order rejects the
// entire answer, while an empty array is a valid, empty list. The digest covers only the contents,
// joined in the answer's order, so a changed caption alone does not make the announcements new.
std::optional<std::pair<std::vector<NoticeVo>, std::string>> NoticeManager::readAnswer(const std::string& text) {
    auto doc = engine::parseJson(text);
    if (!doc || !doc->isArray()) {
        return std::nullopt;
    }
    std::vector<NoticeVo> list;
    std::string digestText;
    for (const auto& e : doc->items()) {
        auto caption = login::jsonText(e.get("caption"));
        auto content = login::jsonText(e.get("content"));
        auto order = login::jsonText(e.get("order_num"));
        int32_t index = 0;
        if (!caption || !content || !order) {
            return std::nullopt;
        }
        auto [end, ec] = std::from_chars(order->data(), order->data() + order->size(), index);
        // The number must use up the whole text: "12" gives 12, while "12a" stops at the letter
        // and is refused, as are an empty text and a value beyond int32_t.
        if (ec != std::errc() || end != order->data() + order->size()) {
            return std::nullopt;
        }
        list.push_back({*caption, *content, index});
        digestText += *content;
    }
    return std::make_pair(std::move(list), UtilsGame::MD5Encrypt(digestText));
}

void NoticeManager::getNoticeFromServer(std::function<void()> onSuccess, std::function<void()> onFaild) {
    // The server id and the language are appended as the configured address expects, encoded.
    std::string url = getNoticeUrl() + engine::text::percentEncode(noticeServerId()) +
                      "&lan=" + std::to_string(static_cast<int32_t>(GameLanguageManager::Instance().Lan()));
    ++m_attempts;
    login::webGet(url, 10.0f,
                  engine::whileAlive(this,
                                     [this, onSuccess, onFaild](const std::string& text) {
                                         auto read = readAnswer(text);
                                         // An unreadable answer takes the same path as a failed
                                         // transfer, so it is retried too, and the earlier list
                                         // and digest stay as they were.
                                         if (!read) {
                                             LoggerHelper::Error("get notice error :unreadable answer");
                                             onFaild();
                                             return;
                                         }
                                         m_data = std::move(read->first);
                                         m_curMd5 = read->second;
                                         onSuccess();
                                     }),
                  engine::whileAlive(this, [onFaild](const std::string& error) {
                      LoggerHelper::ErrorF("get notice error :{}", error);
                      onFaild();
                  }));
}

void NoticeManager::attempt() {
    getNoticeFromServer(
        [this] {
            // Cleared before the event goes out, because hasNewNotice() answers false while it is
            // set and a handler may ask.
            isReqNotice = false;
            LoggerHelper::InfoF("announcements: {}", m_data ? m_data->size() : 0);
            Events.emit();
        },
        [this] { onAttemptFailed(); });
}

void NoticeManager::onAttemptFailed() {
    // A window that waits for the announcements does not lift the bound: a dead service would be
    // asked for as long as it stays open. Opening the window again after the sequence gave up
    // starts a new one.
    if (mRetryTime <= MAX_RETRIES - 1) {
        ++mRetryTime;
        if (KetravoBehaviour* r = runner()) {
            r->DelayCall(RETRY_DELAY_SECONDS, engine::whileAlive(this, [this] { attempt(); }));
            return;
        }
    }
    isReqNotice = false;
}

void NoticeManager::startReqNotice() {
    isReqNotice = true;
    attempt();
}

void NoticeManager::tryReqNotice() {
    if (!isReqNotice) {
        startReqNotice();
    }
}

void NoticeManager::openNoticeWnd() {
    // The count starts afresh only when no sequence is running and no list has arrived; resetting
    // it in mid-sequence would extend the retries with each opening.
    if (!isReqNotice && !m_data) {
        mRetryTime = 0;
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(WndNameDefine::NOTICE, {});
    }
}

void NoticeManager::autoOpenNoticeWnd() {
    if (isAutoOpened) {
        return;
    }
    // Set before opening and not cleared in this file, so later automatic calls do nothing;
    // openNoticeWnd() still works on request.
    isAutoOpened = true;
    openNoticeWnd();
}

bool NoticeManager::hasNewNotice() const {
    return !isReqNotice && m_lastMd5 != m_curMd5;
}

// Saving the digest as well as keeping it makes the read state outlast the run; it holds until an
// answer with other contents arrives.
void NoticeManager::setNoticeRead() {
    m_lastMd5 = m_curMd5;
    engine::PlayerPrefs::SetString(noticeKey, m_lastMd5);
}

// Handlers hear only of fetches that succeeded; a sequence that gives up emits nothing.
engine::Connection NoticeManager::registEvent(engine::Anchored* owner, std::function<void()> handler) {
    return Events.connect(*owner, std::move(handler));
}

} // namespace kt
