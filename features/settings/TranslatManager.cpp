/*
 * Carries a translation from a widget's request to its redraw. The record overload marks the
 * record and hands its text to the text overload, which answers from the cache, joins a job with
 * the same key or sends a request. The reply reaches onAnswer or onFailure with the job's serial,
 * and finishJob then removes the job and calls the waiting callers. The record's callback updates
 * the record and redraws the widget if it still shows that record. Jobs are found by key when a
 * text is asked for and by serial when it is answered.
 */
#include "features/settings/TranslatManager.h"
#include "features/settings/TipsManager.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/WndNameDefine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "features/login/LoginWeb.h"
#include "features/login/login/LoginData.h"
#include "features/settings/TranslatTips.h"
#include "net/ServerGateMgr.h"
#include "platform/PlatformManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {
namespace {

int32_t currentLanguage() {
    return static_cast<int32_t>(GameLanguageManager::Instance().Lan());
}

std::string currentAccount() {
    if (const AccountData* a = LoginData::Instance().getCurAccountData()) {
        return a->account;
    }
    return {};
}

} // namespace

TranslatDisplay* liveTranslatDisplay(KetravoBehaviour* widget) {
    if (!widget || !widget->isActiveAndEnabled()) {
        return nullptr;
    }
    return dynamic_cast<TranslatDisplay*>(widget);
}

TranslatManager::TranslatManager() {
    registerMemberHandlers(WndNameDefine::TRANSLATE_TIPS, this, &TranslatManager::OpenTip, &TranslatManager::CloseTip);
}

TranslatManager::~TranslatManager() = default;

std::string TranslatManager::serverPrefix() {
    return ConfigFileParser::Instance().getValue("SETTING", URL_SETTING);
}

bool TranslatManager::isOpen() {
    // The address is checked first, so no channel can turn translation on without one. With an
    // address, a missing platform object counts as open.
    if (serverPrefix().empty()) {
        return false;
    }
    const auto platform = PlatformManager::Instance().curPlatformPtr();
    if (!platform) {
        return true;
    }
    switch (platform->channelType) {
    case PlatformChannelType::Android_Dastor:
    case PlatformChannelType::IOS_Dastor:
    case PlatformChannelType::Android_Dastor_YYB:
        return false;
    default:
        return true;
    }
}

std::string TranslatManager::cacheKey(const std::string& text) {
    // The target language goes in front of the text: language 2 with the text hello hashes 2hello.
    // It is read at each call, so after a switch the same text is looked up under another key.
    return UtilsGame::MD5Encrypt(std::to_string(currentLanguage()) + text);
}

std::string TranslatManager::requestUrl(const std::string& prefix, const std::string& text, int32_t sourceLanguage) {
    const std::string account = currentAccount();
    // Read once, so that the query and the sign carry the same time.
    const std::string time = std::to_string(TimeUtils::GetTime());
    // The account is a typed name: it is percent-encoded like every other query value, while the
    // sign covers the name itself.
    return prefix + fmt::format("index?account={}&target_language={}&source_message={}&source_language={}&time={}"
                                "&sign={}",
                                UtilsGame::UrlEscapeQueryValue(account), currentLanguage(), UtilsGame::UrlEncode(text),
                                sourceLanguage, time, HttpUtils::make_sign({account, time}));
}

std::pair<bool, std::string> TranslatManager::getInitTranslat(const std::string& text) const {
    if (const CachedContent* c = m_key2content.find(cacheKey(text))) {
        return {true, c->content};
    }
    return {false, {}};
}

void TranslatManager::translat(const std::string& text, int32_t sourceLanguage, Callback call) {
    const std::string key = cacheKey(text);
    if (const CachedContent* c = m_key2content.find(key)) {
        // A cached answer calls back before this method returns, so the caller's own state must be
        // ready beforehand.
        if (call) {
            call(true, c->content);
        }
        return;
    }
    // A text already asked for waits for that answer; every caller gets it.
    auto pending = std::find_if(m_curJob.begin(), m_curJob.end(), [&](const Job& j) { return j.key == key; });
    // Joining comes before the limit check, so a text already in flight is accepted even when
    // MAX_JOBS requests are running.
    if (pending != m_curJob.end()) {
        pending->calls.push_back(std::move(call));
        return;
    }
    const std::string prefix = serverPrefix();
    // With six texts in flight, a seventh is not queued: its caller is told of the failure right
    // here.
    if (m_curJob.size() >= MAX_JOBS || prefix.empty() || !WWWLoader::Instance()) {
        if (prefix.empty()) {
            LoggerHelper::Warning("translation: no service is configured");
        }
        if (call) {
            call(false, {});
        }
        return;
    }
    const uint64_t serial = ++m_nextSerial;
    // The job is listed before the request goes out, so a reply finds it however soon it comes.
    // The serial names it because positions in the vector shift when an earlier job is erased.
    m_curJob.push_back({key, {std::move(call)}, serial});
    const std::string url = requestUrl(prefix, text, sourceLanguage);
    LoggerHelper::DebugF("translation request {}", engine::redactUrl(url));
    login::webGet(url, REQUEST_TIMEOUT_SECONDS,
                  engine::whileAlive(this, [this, serial](const std::string& body) { onAnswer(serial, body); }),
                  engine::whileAlive(this, [this, serial](const std::string& error) { onFailure(serial, error); }));
}

void TranslatManager::onAnswer(uint64_t serial, const std::string& body) {
    auto job = std::find_if(m_curJob.begin(), m_curJob.end(), [&](const Job& j) { return j.serial == serial; });
    if (job == m_curJob.end()) {
        return;
    }
    if (std::optional<std::string> content = readAnswer(body)) {
        // Stored while the job still exists, since finishJob erases the job that owns the key. A
        // caller that asks for the text again from its callback then finds it cached.
        storeCache(job->key, *content);
        finishJob(serial, true, *content);
        return;
    }
    LoggerHelper::ErrorF("Translat Error:{}", body);
    finishJob(serial, false, {});
}

std::optional<std::string> TranslatManager::readAnswer(const std::string& body) {
    auto doc = engine::parseJson(body);
    const engine::JsonValue* result = doc && doc->isObject() ? doc->get("result") : nullptr;
    const engine::JsonValue* content = doc && doc->isObject() ? doc->get("content") : nullptr;
    // A result of ok with the content hi gives hi. A numeric content or another result gives none,
    // while an empty content text still counts as a translation.
    if (result && result->isString() && result->asString() == "ok" && content && content->isString()) {
        return content->asString();
    }
    return std::nullopt;
}

void TranslatManager::onFailure(uint64_t serial, const std::string& error) {
    LoggerHelper::WarningF("translation failed: {}", error.empty() ? std::string("time-out") : error);
    // Nothing is cached on failure, so a later call for the text can send a new request.
    finishJob(serial, false, {});
}

void TranslatManager::finishJob(uint64_t serial, bool success, const std::string& translation) {
    auto job = std::find_if(m_curJob.begin(), m_curJob.end(), [&](const Job& j) { return j.serial == serial; });
    if (job == m_curJob.end()) {
        return;
    }
    // The callers are moved out and the job erased before the first call. A callback may ask for
    // another translation, which can grow m_curJob and invalidate the iterator, and the freed
    // place is then already available.
    std::vector<Callback> calls = std::move(job->calls);
    m_curJob.erase(job);
    for (auto& call : calls) {
        if (!call) {
            continue;
        }
        try {
            call(success, translation);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "translation callback");
        }
    }
}

void TranslatManager::storeCache(const std::string& key, const std::string& content) {
    if (m_key2content.size() >= MAX_CACHED_INDEX && !m_key2content.find(key)) {
        const std::string* oldest = nullptr;
        int32_t oldestTime = 0;
        m_key2content.forEach([&](const std::string& k, const CachedContent& c) {
            // Age counts from storing, as a lookup does not change the time. Among equal times the
            // first visited goes: with 5, 3, 3 it is the first 3.
            if (!oldest || c.time < oldestTime) {
                oldest = &k;
                oldestTime = c.time;
            }
        });
        if (oldest) {
            // The pointer leads into the entry being erased, so the key is copied first.
            const std::string drop = *oldest;
            m_key2content.erase(drop);
        }
    }
    m_key2content.put(key, {key, content, static_cast<int32_t>(engine::Time::realtimeSinceStartup())});
}

void TranslatManager::translat(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget) {
    if (!record || !widget || !widget->isActiveAndEnabled() || record->p_transStatu == TranslatStatu::TRANSLATING) {
        return;
    }
    // Set before the request, because a cache hit or a refusal runs the callback inside the call
    // below. Set afterwards, the status would stay at TRANSLATING and block later tries.
    record->p_transStatu = TranslatStatu::TRANSLATING;
    refreshWidget(record, widget, false);
    engine::Ref<KetravoBehaviour> shownIn(widget);
    translat(record->content, record->language, [record, shownIn](bool success, const std::string& translation) {
        record->p_transStatu = TranslatStatu::NULL_;
        if (success) {
            // Saved before content is overwritten, because redoTranslat restores the text from
            // here.
            record->oriContent = record->content;
            record->content = translation;
            record->p_isShowTranslated = true;
        }
        refreshWidget(record, shownIn.get(), success);
    });
}

void TranslatManager::redoTranslat(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget) {
    if (!record || !widget || !widget->isActiveAndEnabled()) {
        return;
    }
    record->p_isShowTranslated = false;
    // The cached translation is kept, so asking for it again needs no request while the entry
    // lasts.
    record->content = record->oriContent;
    refreshWidget(record, widget, true);
}

void TranslatManager::refreshWidget(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget,
                                    bool content) {
    TranslatDisplay* display = liveTranslatDisplay(widget);
    if (!display) {
        return;
    }
    // Any kind but the two cells is the mail pane.
    TranslatTipsType expected = record->p_transType;
    if (expected != TranslatTipsType::CHAT_CELL && expected != TranslatTipsType::LEAGUE_BROAD) {
        expected = TranslatTipsType::MAIL_CONTENT;
    }
    // The widget may show another record by the time the answer comes. Records are compared by
    // pointer, so another message with the same text does not match.
    if (display->translatWidgetType() != expected || display->translatRecord() != record) {
        return;
    }
    if (content) {
        display->updateContent();
    } else {
        display->updateTranslatStatu();
    }
}

TranslatTips* TranslatManager::OpenTip(const std::vector<engine::GameObject*>& objs, const Args& args) {
    // The old tip goes first, so none stays open if the new layout cannot be made.
    if (m_Tips) {
        m_Tips->toDestory();
        m_Tips.reset();
    }
    engine::GameObject* go = instantiateWindowLayout(objs, WindowLayer::Tips, WndNameDefine::TRANSLATE_TIPS);
    if (!go) {
        return nullptr;
    }
    go->SetActive(true);
    auto* tips = go->AddComponent<TranslatTips>();
    m_Tips = tips;
    // The kind comes as the enumeration or as its number.
    const TranslatTipsType type = argIs<TranslatTipsType>(args, 0)
                                      ? argAt<TranslatTipsType>(args, 0)
                                      : static_cast<TranslatTipsType>(argAt<int32_t>(args, 0, 0));
    tips->setData(type, argAt<KetravoBehaviour*>(args, 1, nullptr), argAt<engine::Vector3>(args, 2, engine::Vector3{}));
    return tips;
}

void TranslatManager::CloseTip(const Args& /*args*/) {
    if (m_Tips) {
        m_Tips->toDestory();
    }
    m_Tips.reset();
}

} // namespace kt
