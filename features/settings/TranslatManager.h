#pragma once
// The translation of player-written texts (chat, mail, league board): a signed GET to the
// configured translation service, a small cache of answers keyed by target language and text, a
// bound on requests in flight, and the refresh of the widget that shows the record once the
// answer is in. It also owns the window name "TranslateTip", the two-button tip beside a selected
// message.
//
// There is no built-in service: with no address in the configuration, translation is off.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "features/settings/BaseTranslatVo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

class KetravoBehaviour;
class TranslatTips;

// What a widget that shows a translatable record (a chat cell, a league board cell, the mail
// pane) offers the translation service and its tip. The widget is a behaviour that also derives
// from this.
class TranslatDisplay {
public:
    virtual ~TranslatDisplay() = default;
    // Which kind of widget this is.
    virtual TranslatTipsType translatWidgetType() const = 0;
    // The record the widget shows now (none when it shows none).
    virtual std::shared_ptr<BaseTranslatVo> translatRecord() const = 0;
    // Redraws the translation mark from the record's status and shown flag.
    virtual void updateTranslatStatu() = 0;
    // Renders the record's shown text again.
    virtual void updateContent() = 0;
    // Deselects the widget; `fromTip` tells it the tip itself is closing.
    virtual void cancelSelect(bool fromTip) = 0;
};

class TranslatManager : public BaseManager<TranslatManager>, public engine::Anchored {
public:
    using Callback = std::function<void(bool success, const std::string& translation)>;

    // One request in flight, with every caller waiting for its text.
    struct Job {
        std::string key;
        std::vector<Callback> calls;
        uint64_t serial = 0;
    };
    struct CachedContent {
        std::string key;
        std::string content;
        int32_t time = 0; // whole seconds of real time since start, when stored
    };

    static constexpr size_t MAX_CACHED_INDEX = 20;
    static constexpr size_t MAX_JOBS = 6;
    static constexpr float REQUEST_TIMEOUT_SECONDS = 10.0f;
    static constexpr const char* URL_SETTING = "CONFIG_OF_TRANSLATE_SERVER_URL";

    TranslatManager();
    ~TranslatManager() override;

    // Whether translation is offered: a service is configured and the channel is not one of the
    // three of the publisher's edition (7, 8, 9).
    static bool isOpen();
    // The configured address prefix (empty: translation off).
    static std::string serverPrefix();

    // Translates the record's shown text for display in `widget`.
    void translat(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget);
    // Shows the untranslated text again.
    void redoTranslat(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget);
    // The request layer: answers from the cache, joins a request in flight for the same text, or
    // sends one; fails at once when too many are in flight or no service is configured.
    void translat(const std::string& text, int32_t sourceLanguage, Callback call);
    // The cached translation of a text for the current language, if any.
    std::pair<bool, std::string> getInitTranslat(const std::string& text) const;

    // The cache key of a text for the current interface language.
    static std::string cacheKey(const std::string& text);
    // The request address (public for the tests; the caller logs it without its query).
    static std::string requestUrl(const std::string& prefix, const std::string& text, int32_t sourceLanguage);
    // The translation a service answer carries: an object whose "result" is "ok" and whose
    // "content" is a text. None for any other answer.
    static std::optional<std::string> readAnswer(const std::string& body);

    void clear() {}

    // The tip's open and close handlers of "TranslateTip": the widget's kind, the widget and the
    // world position of the buttons.
    TranslatTips* OpenTip(const std::vector<engine::GameObject*>& objs, const Args& args);
    void CloseTip(const Args& args);
    TranslatTips* tip() const { return m_Tips.get(); }

    // State, for tests and tools.
    size_t jobCount() const { return m_curJob.size(); }
    size_t cachedCount() const { return m_key2content.size(); }
    bool isCached(const std::string& key) const { return m_key2content.find(key) != nullptr; }

private:
    void onAnswer(uint64_t serial, const std::string& body);
    void onFailure(uint64_t serial, const std::string& error);
    // Removes the job of a serial and answers every caller; nothing when it is gone.
    void finishJob(uint64_t serial, bool success, const std::string& translation);
    void storeCache(const std::string& key, const std::string& content);
    // Refreshes the widget when it still shows the record.
    static void refreshWidget(const std::shared_ptr<BaseTranslatVo>& record, KetravoBehaviour* widget, bool content);

    OrderedMap<std::string, CachedContent> m_key2content;
    std::vector<Job> m_curJob;
    engine::Ref<TranslatTips> m_Tips;
    uint64_t m_nextSerial = 0;
};

// The widget's display face when it is an active, enabled behaviour of that face.
TranslatDisplay* liveTranslatDisplay(KetravoBehaviour* widget);

} // namespace kt
