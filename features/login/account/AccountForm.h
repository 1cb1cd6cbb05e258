#pragma once
// The account form of the account window's registration and binding panels and of the
// registration gift window: name, password, password again and mobile number, each a line of its
// own whose input is its "Editor" node. The login panel has the first two lines.
#include "engine/Ref.h"

#include <string>

namespace kt {

namespace engine {
class GameObject;
}
namespace engine::ui {
class UIInput;
}

namespace login {

// One line of the form: its node (whose label shows the caption), the hint its empty input shows,
// and whether the input is masked.
struct AccountField {
    const char* node;
    const char* caption;
    const char* hint;
    bool masked;
};
inline constexpr AccountField ACCOUNT_FIELD{"account", "SERVER_LANGUAGE_ACCOUNT_DEFAULT_STR", "Login_inputDesc", false};
inline constexpr AccountField PASSWORD_FIELD{"password", "SERVER_LANGUAGE_PASSWARD_DEFAULT_STR", "Login_passwordDesc",
                                             true};
inline constexpr AccountField PASSWORD_CONFIRM_FIELD{"password_confirm", "SERVER_LANGUAGE_Confirm_PASSWARD_DEFAULT_STR",
                                                     "Login_password_confirm", true};
inline constexpr AccountField MOBILE_FIELD{"mobile", "SERVER_LANGUAGE_MOBILE_DEFAULT_STR", "Login_mobile", false};

// The input of `field` below `panel`, with the line's caption, the input's hint and its masking;
// none when the layout has no such line.
engine::ui::UIInput* accountInput(engine::GameObject* panel, const AccountField& field);

// What an input holds; empty when there is none.
std::string valueOf(const engine::Ref<engine::ui::UIInput>& input);

// The four inputs of a form, kept in the window's own fields.
struct AccountForm {
    engine::Ref<engine::ui::UIInput>& account;
    engine::Ref<engine::ui::UIInput>& password;
    engine::Ref<engine::ui::UIInput>& passwordConfirm;
    engine::Ref<engine::ui::UIInput>& mobile;

    // Finds the four lines below `panel`.
    void find(engine::GameObject* panel) const;
    // Empties the four inputs.
    void clear() const;
};

} // namespace login
} // namespace kt
