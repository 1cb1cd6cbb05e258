/*
 * Holds the text of an input field and mirrors it on a label. Text arrives whole through setValue,
 * which filters it with limited, or one code point at a time through type; both refresh the label
 * and then run the change list if the value differs. Focus arrives through OnSelect and decides
 * whether an empty field shows its placeholder. Two file-wide variables record the field whose
 * list is running and the field that has the focus.
 */
#include "engine/ui/UIInput.h"
#include "engine/Text.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIText.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {
UIInput* g_current = nullptr;
Ref<UIInput> g_selection;
// Both name lists follow the order of their enums in the header; saved properties hold these
// names.
constexpr std::array<std::string_view, 3> INPUT_NAMES = {"Standard", "AutoCorrect", "Password"};
constexpr std::array<std::string_view, 3> RETURN_NAMES = {"Default", "Submit", "NewLine"};
} // namespace

UIInput* UIInput::current() {
    return g_current;
}
UIInput* UIInput::selection() {
    return g_selection.get();
}

void UIInput::resetState() {
    g_current = nullptr;
    g_selection.reset();
}

UIInput::~UIInput() {
    // g_current is a raw pointer, so a field destroyed while its own list runs has to take itself
    // out.
    if (g_current == this) {
        g_current = nullptr;
    }
}

void UIInput::Awake() {
    // A label set or loaded earlier is kept; otherwise one on this object wins over one on a
    // child.
    if (!m_label) {
        UILabel* l = gameObject()->findComponent<UILabel>();
        if (!l) {
            l = gameObject()->GetComponentInChildren<UILabel>(true);
        }
        m_label = Ref<UILabel>(l);
    }
    updateLabel();
}

void UIInput::setLabel(UILabel* label) {
    m_label = Ref<UILabel>(label);
    updateLabel();
}

bool UIInput::isSingleLine() const {
    UILabel* l = m_label.get();
    // A line count of 0 means no limit, so such a label makes the field multi-line.
    return !l || l->maxLineCount() == 1;
}

std::string UIInput::limited(std::string v) const {
    // Line breaks go before the cut and so use up none of the limit: on one line with limit 3,
    // "a\nbcd" becomes "abcd", then "abc".
    if (isSingleLine()) {
        std::erase_if(v, [](char c) { return c == '\n' || c == '\r'; });
    }
    if (m_limit > 0) {
        v = engine::text::truncateUtf16(v, static_cast<size_t>(m_limit));
    }
    return v;
}

void UIInput::setValue(std::string v) {
    v = limited(std::move(v));
    // Compared after limiting: with limit 3 and value "abc", setting "abcd" runs no list.
    if (v == m_value) {
        return;
    }
    m_value = std::move(v);
    updateLabel();
    changed();
}

void UIInput::setDefaultText(std::string t) {
    m_defaultText = std::move(t);
    updateLabel();
}

void UIInput::setCharacterLimit(int limit) {
    m_limit = std::max(0, limit);
    // Lowering the limit to 3 cuts "hello" to "hel" and runs the change list; raising it later
    // restores nothing.
    std::string v = limited(m_value);
    if (v != m_value) {
        m_value = std::move(v);
        updateLabel();
        changed();
    }
}

void UIInput::setInputType(InputType t) {
    m_inputType = t;
    updateLabel();
}

void UIInput::updateLabel() {
    UILabel* l = m_label.get();
    if (!l) {
        return;
    }
    if (m_value.empty() && !m_selected) {
        l->setText(m_defaultText);
    } else if (m_inputType == InputType::Password) {
        l->setText(std::string(engine::text::codePointCount(m_value), '*'));
    } else {
        // Typed or shown text is the player's own: on a label that reads markup, a "[" in it stays
        // a "[" and opens no colour or style.
        l->setText(l->supportEncoding() ? text::escapeMarkup(m_value) : m_value);
    }
}

void UIInput::changed() {
    // The previous field is put back after the emit, so when one field's list changes another
    // field, current() names the outer field again once the inner list ends.
    UIInput* before = g_current;
    g_current = this;
    onChange.emitAs("input change");
    g_current = before;
}

void UIInput::submit() {
    UIInput* before = g_current;
    g_current = this;
    onSubmit.emitAs("input submit");
    g_current = before;
}

void UIInput::type(std::string_view typed) {
    // A submit or change handler may destroy this field; the loop tests this reference before each
    // character and stops then.
    Ref<UIInput> self(this);
    for (size_t i = 0; i < typed.size() && self;) {
        char32_t c = engine::text::nextCodePoint(typed, i);
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            if (isSingleLine() || m_onReturn == OnReturnKey::Submit) {
                submit();
                continue;
            }
        }
        // Starts from m_value each time, so a value set by a change handler is what the next
        // character is added to.
        std::string next = m_value;
        if (c == 0x08) {
            if (next.empty()) {
                continue;
            }
            next.erase(engine::text::lastCodePointStart(next));
        } else {
            engine::text::appendUtf8(next, c);
            // Only this character is dropped, later ones are still tried: with limit 4 and "abc",
            // a two-unit emoji would make 5 and is skipped, but a following "d" fits.
            if (m_limit > 0 && engine::text::utf16Length(next) > static_cast<size_t>(m_limit)) {
                continue;
            }
        }
        if (next != m_value) {
            m_value = std::move(next);
            updateLabel();
            changed();
        }
    }
}

void UIInput::setSelected(bool on) {
    if (on) {
        UICamera::setSelectedObject(gameObject());
        // Selecting the object may already have reached OnSelect through the camera; the direct
        // call covers the case where it has not.
        if (!m_selected) {
            OnSelect(true);
        }
    } else if (m_selected) {
        if (UICamera::selectedObject() == gameObject()) {
            UICamera::setSelectedObject(nullptr);
        }
        if (m_selected) {
            OnSelect(false);
        }
    }
}

void UIInput::OnSelect(bool selected) {
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    if (selected) {
        // On losing focus the static is cleared only if it still names this field, so a field that
        // took the focus first keeps it.
        g_selection = Ref<UIInput>(this);
    } else if (g_selection.get() == this) {
        g_selection.reset();
    }
    updateLabel();
}

void UIInput::loadProperties(const JsonValue& p) {
    // Fields are written directly, so loading runs no change list.
    props::loadEnabled(*this, p);
    m_value = props::getString(p, "value", m_value);
    m_defaultText = props::getString(p, "defaultText", m_defaultText);
    m_limit = std::max(0, props::getInt(p, "characterLimit", m_limit));
    m_inputType = props::getEnum(p, "inputType", m_inputType, INPUT_NAMES);
    m_onReturn = props::getEnum(p, "onReturnKey", m_onReturn, RETURN_NAMES);
    m_hideInput = props::getBool(p, "hideInput", m_hideInput);
    props::loadLink(p, "label",
                    [this](GameObject* go) { m_label = Ref<UILabel>(go ? go->findComponent<UILabel>() : nullptr); });
}

void UIInput::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    if (!m_value.empty()) {
        p.set("value", m_value);
    }
    p.set("defaultText", m_defaultText);
    if (m_limit > 0) {
        p.set("characterLimit", m_limit);
    }
    if (m_inputType != InputType::Standard) {
        p.set("inputType", std::string(props::enumName(m_inputType, INPUT_NAMES)));
    }
    if (m_onReturn != OnReturnKey::Default) {
        p.set("onReturnKey", std::string(props::enumName(m_onReturn, RETURN_NAMES)));
    }
    if (m_hideInput) {
        p.set("hideInput", true);
    }
    if (UILabel* l = m_label.get()) {
        props::saveLink(p, "label", l->gameObject());
    }
}

} // namespace kt::engine::ui
