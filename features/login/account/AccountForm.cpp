/*
 * Finds the inputs of an account form by node path and gives each line its caption, hint and
 * masking. The form struct writes what it finds through references into its owner's fields, so
 * those fields must outlive it.
 */
#include "features/login/account/AccountForm.h"

#include "engine/GameObject.h"
#include "engine/ui/UIInput.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt::login {

using engine::ui::UIInput;

UIInput* accountInput(engine::GameObject* panel, const AccountField& field) {
    // The caption is set before the input is looked up, so a line without an "Editor" node still
    // gets it.
    const widget::KeyText caption[] = {{field.node, field.caption}};
    widget::keyTexts(panel, caption);
    engine::GameObject* go = panel ? panel->findChild(std::string(field.node) + "/Editor") : nullptr;
    if (!go) {
        return nullptr;
    }
    UIInput* in = go->GetOrAddComponent<UIInput>();
    in->setDefaultText(UIUtils::lanStr(field.hint));
    // Masking is only switched on here; an unmasked field keeps its input's present type.
    if (field.masked) {
        in->setInputType(UIInput::InputType::Password);
    }
    return in;
}

std::string valueOf(const engine::Ref<UIInput>& input) {
    return input ? input->value() : std::string();
}

void AccountForm::find(engine::GameObject* panel) const {
    account = accountInput(panel, ACCOUNT_FIELD);
    password = accountInput(panel, PASSWORD_FIELD);
    passwordConfirm = accountInput(panel, PASSWORD_CONFIRM_FIELD);
    mobile = accountInput(panel, MOBILE_FIELD);
}

void AccountForm::clear() const {
    for (const auto* in : {&account, &password, &passwordConfirm, &mobile}) {
        if (*in) {
            (*in)->setValue({});
        }
    }
}

} // namespace kt::login
