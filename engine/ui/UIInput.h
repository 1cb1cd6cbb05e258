#pragma once
// A typed-text field: its value shown on its label as written (markup in it is shown, never
// applied; masked for passwords), a placeholder shown
// while the value is empty and the field has no focus, a character limit in UTF-16 units, one
// line or several, and submit and change lists. Tapping the field focuses it (the interface
// camera selects it); tapping elsewhere takes the focus off.
//
// `type` stands for the device keyboard: each character is typed in turn; a character beyond the
// limit is dropped; a line break submits a one-line field (or one whose return key submits) and
// is typed into a multi-line one; U+0008 deletes the last character. Each change runs the change
// list once.
#include "engine/Behaviour.h"
#include "engine/Signal.h"
#include "engine/ui/UICamera.h"

#include <string>
#include <string_view>

namespace kt::engine::ui {

class UILabel;

class UIInput : public Behaviour, public UIEventReceiver {
public:
    enum class InputType { Standard, AutoCorrect, Password };
    enum class KeyboardType {
        Default,
        ASCIICapable,
        NumbersAndPunctuation,
        URL,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress
    };
    enum class OnReturnKey { Default, Submit, NewLine };

    UILabel* label() const { return m_label.get(); }
    void setLabel(UILabel* label);

    const std::string& value() const { return m_value; }
    // Applies the limit and, on one line, drops line breaks; runs the change list on a change.
    void setValue(std::string v);
    const std::string& defaultText() const { return m_defaultText; }
    void setDefaultText(std::string t);
    // 0: no limit.
    int characterLimit() const { return m_limit; }
    void setCharacterLimit(int limit);
    InputType inputType() const { return m_inputType; }
    void setInputType(InputType t);
    KeyboardType keyboardType() const { return m_keyboard; }
    void setKeyboardType(KeyboardType k) { m_keyboard = k; }
    OnReturnKey onReturnKey() const { return m_onReturn; }
    void setOnReturnKey(OnReturnKey k) { m_onReturn = k; }
    // Whether the device keyboard's own input box is hidden.
    bool hideInput() const { return m_hideInput; }
    void setHideInput(bool h) { m_hideInput = h; }
    // One line when the label takes one line (or there is no label).
    bool isSingleLine() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool on);
    void removeFocus() { setSelected(false); }

    Signal<> onSubmit;
    Signal<> onChange;
    // The field whose list is running.
    static UIInput* current();
    // The field that has the focus.
    static UIInput* selection();

    void type(std::string_view text);
    void submit();

    void OnSelect(bool selected) override;
    void Awake() override;

    static void resetState();

    std::string_view typeName() const override { return "UIInput"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~UIInput() override;

private:
    std::string limited(std::string v) const;
    void changed();
    void updateLabel();

    Ref<UILabel> m_label;
    std::string m_value;
    std::string m_defaultText;
    int m_limit = 0;
    InputType m_inputType = InputType::Standard;
    KeyboardType m_keyboard = KeyboardType::Default;
    OnReturnKey m_onReturn = OnReturnKey::Default;
    bool m_hideInput = false;
    bool m_selected = false;
};

} // namespace kt::engine::ui
