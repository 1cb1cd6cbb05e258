/*
 * Keeps a shared list of the enabled toggles and uses it to hold a group to one choice. Clicks and
 * setValue lead to set, which stores the value, switches off the other members that are on, moves
 * the check mark and then runs the change list. Until Awake has run, set merely records the
 * starting value.
 */
#include "engine/ui/UIToggle.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {
// Non-null while a change list runs; it tells the handlers which toggle changed.
UIToggle* g_currentToggle = nullptr;
std::vector<UIToggle*>& toggles() {
    static std::vector<UIToggle*> t;
    return t;
}
} // namespace

UIToggle* UIToggle::current() {
    return g_currentToggle;
}
const std::vector<UIToggle*>& UIToggle::list() {
    return toggles();
}

// Returns the first match in the order the toggles were enabled, or null when none of the group is
// on.
UIToggle* UIToggle::getActiveToggle(int group) {
    for (UIToggle* t : toggles()) {
        if (t->group == group && t->m_value) {
            return t;
        }
    }
    return nullptr;
}

void UIToggle::onAttached() {
    UIWidgetContainer::onAttached();
    UISystem::ensure();
}

void UIToggle::OnEnable() {
    // Only live toggles form groups: templates and inactive copies stay out.
    if (std::find(toggles().begin(), toggles().end(), this) == toggles().end()) {
        toggles().push_back(this);
    }
}

void UIToggle::OnDisable() {
    std::erase(toggles(), this);
}

UIToggle::~UIToggle() {
    std::erase(toggles(), this);
    if (g_currentToggle == this) {
        g_currentToggle = nullptr;
    }
}

// Takes the starting value directly, so no change list runs and no other group member is switched
// off.
void UIToggle::Awake() {
    if (!m_awoken) {
        m_awoken = true;
        m_value = startsActive;
        showMark(true);
    }
}

void UIToggle::setActiveSprite(UIWidget* w) {
    m_activeSprite = Ref<UIWidget>(w);
    showMark(true);
}

void UIToggle::showMark(bool instant) {
    UIWidget* w = m_activeSprite.get();
    if (!w) {
        return;
    }
    float a = m_value ? 1.0f : 0.0f;
    if (instant || instantTween) {
        // A running alpha tween is stopped first, or it could go on to overwrite the alpha set
        // below.
        if (auto* tw = w->gameObject()->findComponent<TweenAlpha>()) {
            tw->setEnabled(false);
        }
        w->setAlpha(a);
    } else {
        TweenAlpha::begin(w->gameObject(), 0.15f, a);
    }
}

void UIToggle::setValue(bool v) {
    // Clicking the chosen radio button asks for false and stops here. Group members are switched
    // off through set, which skips this check.
    if (!v && m_value && group != 0 && !optionCanBeNone) {
        return;
    }
    set(v, true);
}

void UIToggle::set(bool state, bool notify) {
    if (!m_awoken) {
        // Before the first activation the value is the starting one.
        startsActive = state;
        m_value = state;
        return;
    }
    if (state == m_value) {
        return;
    }
    m_value = state;
    if (state && group != 0) {
        // The members are collected before any is changed, because a handler may enable, disable
        // or destroy toggles and so alter the shared list. The Refs let destroyed ones be skipped.
        // Their change lists run before this toggle's own, when m_value here is already true.
        std::vector<Ref<UIToggle>> others;
        for (UIToggle* t : toggles()) {
            if (t != this && t->group == group && t->m_value) {
                others.emplace_back(t);
            }
        }
        for (auto& o : others) {
            if (o) {
                o->set(false, notify);
            }
        }
    }
    showMark(false);
    if (notify) {
        // The previous sender is put back afterwards, since a handler may set another toggle and
        // nest these calls.
        UIToggle* before = g_currentToggle;
        g_currentToggle = this;
        onChange.emitAs("toggle change");
        g_currentToggle = before;
    }
}

void UIToggle::OnClick() {
    if (!enabled()) {
        return;
    }
    // A disabled collider blocks the click, but having no collider does not.
    auto* c = gameObject()->findComponent<BoxCollider>();
    if (c && !c->enabled()) {
        return;
    }
    setValue(!m_value);
}

void UIToggle::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    group = props::getInt(p, "group", group);
    startsActive = props::getBool(p, "startsActive", startsActive);
    m_value = startsActive;
    instantTween = props::getBool(p, "instantTween", instantTween);
    optionCanBeNone = props::getBool(p, "optionCanBeNone", optionCanBeNone);
    props::loadLink(p, "activeSprite", [this](GameObject* go) {
        m_activeSprite = Ref<UIWidget>(go ? go->findComponent<UIWidget>() : nullptr);
    });
}

void UIToggle::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    if (group != 0) {
        p.set("group", group);
    }
    // Once awake, the current value is saved as the starting one, so a toggle switched on at run
    // time loads as on.
    p.set("startsActive", m_awoken ? m_value : startsActive);
    if (instantTween) {
        p.set("instantTween", true);
    }
    if (optionCanBeNone) {
        p.set("optionCanBeNone", true);
    }
    if (UIWidget* w = m_activeSprite.get()) {
        props::saveLink(p, "activeSprite", w->gameObject());
    }
}

} // namespace kt::engine::ui
