/*
 * Turns taps and sideways drags on one object into an OPEN or CLOSE tag, shows it on the sprite
 * and passes it to p_changeAction. A drag adds up its movement in m_dragdis, and the sign of the
 * sum at the end decides the tag. m_haddrag carries the news of a finished drag to the click
 * handler.
 */
#include "features/settings/QVSlipButton.h"

#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

void QVSlipButton::init() {
    // setData calls this each time; the flag keeps the handlers from being attached twice.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    m_slipSp = gameObject()->GetComponent<engine::ui::UISprite>();
    widget::onClick(gameObject(), this, [](QVSlipButton& s) { s.onClickSlip(); });
    engine::Ref<QVSlipButton> self(this);
    auto* l = engine::ui::UIEventListener::get(gameObject());
    widget::onPress(gameObject(), this, [](QVSlipButton& s, bool pressed) { s.onPress(pressed); });
    l->onDragStart = [self](engine::GameObject*) {
        if (self) {
            self->onDragStart();
        }
    };
    l->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
        if (self) {
            // Vertical movement is dropped; the horizontal part alone counts.
            self->onDrag(delta.x);
        }
    };
    l->onDragEnd = [self](engine::GameObject*) {
        if (self) {
            self->onDragEnd();
        }
    };
}

void QVSlipButton::setData(SettingOpenTag tag) {
    // Comes first because it finds the sprite that setState changes.
    init();
    m_tag = tag;
    setState(tag);
}

void QVSlipButton::setState(SettingOpenTag tag) {
    if (m_slipSp) {
        m_slipSp->setSpriteName(tag == SettingOpenTag::OPEN ? m_openPath : m_closePath);
    }
}

void QVSlipButton::onPress(bool pressed) {
    // If no click followed the last drag, m_haddrag is still set; clearing it at the next press
    // lets a real tap count.
    if (pressed) {
        m_haddrag = false;
    }
}

void QVSlipButton::onDragStart() {
    m_dragdis = 0.0f;
}

void QVSlipButton::onDrag(float dx) {
    m_dragdis += dx;
}

void QVSlipButton::onDragEnd() {
    // Only the net movement matters: steps of +30 and -50 sum to -20 and turn OPEN into CLOSE. A
    // sum of 0, or a drag towards the state already held, keeps the tag.
    if (m_dragdis > 0.0f && m_tag == SettingOpenTag::CLOSE) {
        m_tag = SettingOpenTag::OPEN;
    } else if (m_dragdis < 0.0f && m_tag == SettingOpenTag::OPEN) {
        m_tag = SettingOpenTag::CLOSE;
    }
    setState(m_tag);
    // Runs even when the drag left the tag unchanged, so the receiver must accept the same value
    // again.
    if (p_changeAction) {
        p_changeAction(m_tag);
    }
    m_haddrag = true;
}

void QVSlipButton::onClickSlip() {
    LoggerHelper::Debug(std::string("--onClickSlip:") + (m_haddrag ? "True" : "False"));
    // Uses up the mark left by onDragEnd, so a click after a drag does not flip the state a second
    // time.
    if (m_haddrag) {
        m_haddrag = false;
        return;
    }
    m_tag = m_tag == SettingOpenTag::CLOSE ? SettingOpenTag::OPEN : SettingOpenTag::CLOSE;
    setState(m_tag);
    if (p_changeAction) {
        p_changeAction(m_tag);
    }
}

} // namespace kt
