#pragma once
// Foe letters: notices that another player robbed the player's mine, attacked the cargo escort or
// robbed a treasure fragment. The letters the server pushes are held until shown; the main
// screen's message button shows while any is held. The letter window shows them one at a time,
// newest first; showing a letter marks it read on the server and drops it here.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "protocol/foe_letter.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class RichTextView;

struct FoeLetterVo {
    explicit FoeLetterVo(const qz_net::fl& letter);
    // Date "yyyy/MM/dd" and time "HH:mm:ss", each in white, joined by a space.
    std::string getShowTime() const;

    int32_t p_id = 0;
    int32_t p_type = 0;
    qz_net::display_role p_foe;
    int32_t p_timestamp = 0;
    int64_t p_record_id = 0;
    std::vector<qz_net::rw> p_lost_res;
    int32_t p_lost_res_percent = 0;
};

// The letter's line: the attacker as a role link, then what was lost.
std::string foeLetterLine(const FoeLetterVo& vo);

class FoeLetterWnd;

class FoeLetterManager : public BaseManager<FoeLetterManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::FOELETTER_WND_NAME;

    FoeLetterManager();

    bool getTipsVisible() const { return !m_foedatas.empty(); }
    void send_foe_letter_read_c2s(int32_t id);
    // The newest letter (the held list sorted newest first, stable), or none.
    const FoeLetterVo* getCurrentData();
    int32_t getFoeDataCount() const { return static_cast<int32_t>(m_foedatas.size()); }
    void deleteData(int32_t id);
    void updateButton();

    void recv_foe_letter_init_s2c(const qz_net::foe_letter_init_s2c& msg);
    void recv_foe_letter_update_s2c(const qz_net::foe_letter_update_s2c& msg);
    void recv_foe_letter_add_s2c(const qz_net::foe_letter_add_s2c& msg);
    void recv_foe_letter_delete_s2c(const qz_net::foe_letter_delete_s2c& msg);

    std::vector<FoeLetterVo> m_foedatas;
    engine::Ref<FoeLetterWnd> m_wnd;

private:
    engine::Connections m_subs;
    engine::Connections m_tips;
};

void registerFoeLetterWindows();

class FoeLetterWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::FOELETTER_WND_NAME;

    std::string_view typeName() const override { return "FoeLetterWnd"; }
    using NewBaseWnd::setData;
    // `evaluateGo` is the thumb template loaded with the window.
    void setData(engine::GameObject* evaluateGo);
    // Shows the newest held letter, marking it read.
    void showLetter();
    void onCheck();
    void onGo();
    void onNext();

    bool hasLetter() const { return m_hasLetter; }
    const FoeLetterVo& shown() const { return m_foevo; }
    RichTextView* richText() const { return m_richText.get(); }
    engine::GameObject* thumb() const { return m_thumb.get(); }

    void _OnDestroy() override;

private:
    void build();
    std::unique_ptr<RichTextView> m_richText;
    engine::Ref<engine::GameObject> m_evaluateGo;
    // The copy of the thumb template that evaluates the attacker.
    engine::Ref<engine::GameObject> m_thumb;
    bool m_hasLetter = false;
    FoeLetterVo m_foevo{qz_net::fl{}};
};

} // namespace kt
