#pragma once
// The confirmations of the guild's irreversible steps: leaving it, disbanding it (with the guild
// password) and handing the leadership to a member (with the guild password). Each stays open
// after its request, so a refused password can be typed again.
#include "engine/Ref.h"
#include "features/guild/GuildData.h"
#include "ui/windows/BaseWnd.h"

namespace kt {

namespace engine::ui {
class UIInput;
}

class GuildQuitTipWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildQuitTipWnd"; }
    void show();
    void onClickSure();

private:
    bool m_isinit = false;
};

// The disband and transfer confirmations: a masked password input and an OK button.
class GuildPasswordTipWnd : public BaseWnd {
public:
    void onClickSure();
    engine::ui::UIInput* input() const { return m_input.get(); }

protected:
    void initPassword(std::string_view wndName, const char* title, const char* sure);
    virtual void sendWith(const std::string& password) = 0;
    engine::Ref<engine::ui::UIInput> m_input;
    bool m_isinit = false;
};

class GuildDisbandTipWnd : public GuildPasswordTipWnd {
public:
    std::string_view typeName() const override { return "GuildDisbandTipWnd"; }
    void show();

protected:
    void sendWith(const std::string& password) override;
};

class GuildTransWnd : public GuildPasswordTipWnd {
public:
    std::string_view typeName() const override { return "GuildTransWnd"; }
    // A missing member is refused (logged).
    void setData(GuildMemberInfoVoPtr data);

protected:
    void sendWith(const std::string& password) override;

private:
    GuildMemberInfoVoPtr m_data;
};

} // namespace kt
