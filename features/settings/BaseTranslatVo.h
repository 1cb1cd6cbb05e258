#pragma once
// A text the player may ask to have translated: the text as written, the text shown (replaced by
// its translation while the translation is shown), the language the server reports for it, where
// it is shown, and whether a request for it is running. Chat, mail and league board records
// derive from it.
#include <cstdint>
#include <string>

namespace kt {

// Where a translatable text is shown.
enum class TranslatTipsType : int32_t {
    NULL_ = 0, // NULL, which the language reserves
    CHAT_CELL = 1,
    MAIL_CONTENT = 2,
    LEAGUE_BROAD = 3,
};

enum class TranslatStatu : int32_t {
    NULL_ = 0, // NULL, which the language reserves
    TRANSLATING = 1,
};

class BaseTranslatVo {
public:
    virtual ~BaseTranslatVo() = default;

    // Starts the record on a text: the shown flag and the untranslated text keep their values.
    void initTranslat(const std::string& recordKey, const std::string& text, TranslatTipsType tipsType, int32_t lang) {
        key = recordKey;
        language = lang;
        content = text;
        p_transType = tipsType;
        p_transStatu = TranslatStatu::NULL_;
    }

    int32_t language = 0;
    std::string key;
    bool p_isShowTranslated = false;
    std::string oriContent;
    std::string content;
    TranslatStatu p_transStatu = TranslatStatu::NULL_;
    TranslatTipsType p_transType = TranslatTipsType::NULL_;
};

} // namespace kt
