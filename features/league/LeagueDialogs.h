#pragma once
// The small dialogs that confirm the league operations needing a typed value or a second thought:
// rename, password change, disband, quit and the hand-over of the leadership. Each sends through
// the league manager and stays open until the success reply hides it.
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}

class LeagueDialogWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    // Finds the controls, writes the fixed texts and wires the buttons, once: the dialog's
    // templates have come.
    void build();
    virtual void onClickSure() = 0;

protected:
    struct Texts {
        const char* title;
        const char* sure;
        const char* tip;
    };
    virtual std::string_view name() const = 0;
    virtual Texts texts() const = 0;
    virtual void buildExtra() {}
    engine::ui::UIInput* input(std::string_view path) const;
    // A dialog draws nothing from its data: its texts are fixed.
    void drawWhenReady() override {}
};

class LeagueChangeNameWnd : public LeagueDialogWnd {
public:
    std::string_view typeName() const override { return "LeagueChangeNameWnd"; }
    void onClickSure() override;

protected:
    std::string_view name() const override;
    Texts texts() const override { return {"LEAGUE_CHANGE_NAME_TITLE_STR", "Common_notice_text_0001", nullptr}; }
    void buildExtra() override;
};

class LeagueChangePasswordWnd : public LeagueDialogWnd {
public:
    std::string_view typeName() const override { return "LeagueChangePasswordWnd"; }
    void onClickSure() override;

protected:
    std::string_view name() const override;
    Texts texts() const override {
        return {"LEAGUE_CHANGEPASSWORD_TITLE_STR", "GUILD_LANGUAGE_CHANGEPASSWORD_BTN_SURE_STR",
                "LEAGUE_CHANGEPASSWORD_TIP_STR"};
    }
    void buildExtra() override;
};

class LeagueDisbandTipWnd : public LeagueDialogWnd {
public:
    std::string_view typeName() const override { return "LeagueDisbandTipWnd"; }
    void onClickSure() override;

protected:
    std::string_view name() const override;
    Texts texts() const override {
        return {"GUILD_LANGUAGE_DISBAND_TITLE_STR", "GUILD_LANGUAGE_DISBAND_BTN_SURE_STR", "LEAGUE_DISBAND_TIP_STR"};
    }
    void buildExtra() override;
};

class LeagueQuitTipWnd : public LeagueDialogWnd {
public:
    std::string_view typeName() const override { return "LeagueQuitTipWnd"; }
    void onClickSure() override;

protected:
    std::string_view name() const override;
    Texts texts() const override {
        return {"LEAGUE_LANGUAGE_STR", "GUILD_LANGUAGE_QUIT_BTN_SURE_STR", "LEAGUE_QUIT_TIP_STR"};
    }
};

class LeagueTransferTipWnd : public LeagueDialogWnd {
public:
    std::string_view typeName() const override { return "LeagueTransferTipWnd"; }
    void setData(int64_t roleId);
    void onClickSure() override;
    int64_t roleId() const { return m_roleId; }

protected:
    std::string_view name() const override;
    Texts texts() const override {
        return {"LEAGUE_TRANSFER_STR", "Common_notice_text_0001", "LEAGUE_TRANSFER_TIP_STR"};
    }
    void buildExtra() override;

private:
    int64_t m_roleId = 0;
};

} // namespace kt
