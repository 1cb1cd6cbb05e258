#pragma once
// A text the player may ask to have translated: the text as written, the text shown (replaced by
// its translation), the language the server reports for it and the state of a running request.
#include <cstdint>
#include <string>

namespace kt {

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

    // Starts the record on a text; the key is the caller's and is not kept.
    void initTranslat(const std::string& key, const std::string& text, TranslatTipsType tipsType, int32_t lang) {
        (void)key;
        content = text;
        p_transType = tipsType;
        language = lang;
        p_transStatu = TranslatStatu::NULL_;
    }

    int32_t language = 0;
    bool p_isShowTranslated = false;
    std::string oriContent;
    std::string content;
    TranslatStatu p_transStatu = TranslatStatu::NULL_;
    TranslatTipsType p_transType = TranslatTipsType::NULL_;
};

} // namespace kt
