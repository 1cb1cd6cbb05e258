#pragma once
// The guild's password changed (the current one and a new one, both masked while typed), and a
// guild's notice shown: read only for another guild's or without the right, editable otherwise.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>

namespace kt {

namespace engine::ui {
class UIInput;
}

class GuildChangePasswordWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildChangePasswordWnd"; }
    void show();
    void onClickSure();
    engine::ui::UIInput* originInput() const { return m_origin.get(); }
    engine::ui::UIInput* newInput() const { return m_new.get(); }

private:
    engine::Ref<engine::ui::UIInput> m_origin;
    engine::Ref<engine::ui::UIInput> m_new;
    bool m_isinit = false;
};

class GuildExchangenoticeWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildExchangenoticeWnd"; }
    void setData(const std::string& notice, int32_t kind);
    void onClickSure();
    bool readOnly() const;
    engine::ui::UIInput* input() const { return m_input.get(); }

private:
    void init();
    engine::Ref<engine::ui::UIInput> m_input;
    std::string m_notice;
    int32_t m_kind = 0;
    bool m_isinit = false;
};

} // namespace kt
