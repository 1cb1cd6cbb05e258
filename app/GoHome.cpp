/*
 * Taps a main field's home button once, after the road has come to wait there. Each call of
 * afterFrame moves m_step by at most one step, and a frame that finds no button or cannot begin
 * the tap leaves it at Waiting, so the next frame tries afresh.
 */
#include "app/GoHome.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "defs/FieldDefine.h"
#include "defs/UIDefine.h"
#include "engine/GameObject.h"
#include "features/campaign/FiledManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"

namespace kt::app {
namespace {

// The home button of a main field (the campaign's fields; the first battle leads to one) on the
// main screen in its field mode: the left group's back button, which there leads to the city.
engine::GameObject* homeButton() {
    const auto fields = Global::get<FiledManager>();
    const auto centre = Global::get<UICenterManager>();
    MainUIWnd* screen = centre ? centre->getMainWnd() : nullptr;
    // The null tests stand before the calls through fields and the read of screen->m_type, which
    // rely on them.
    if (!fields || !fields->IsInField() || fields->isLoading() ||
        fields->p_mainFieldType() != FieldDefine::FieldType::MAIN_FIELD || !screen ||
        screen->m_type != UIDefine::UITYPE_WNDUI_FILED) {
        return nullptr;
    }
    engine::GameObject* button = screen->button(HudNode::Left, "backBtn");
    return button && button->activeInHierarchy() ? button : nullptr;
}

} // namespace

void GoHome::afterFrame() {
    switch (m_step) {
    case Step::Waiting: {
        const RoadReport::State road = RoadReport::state();
        if (!road.waits || road.stop) {
            return;
        }
        engine::GameObject* button = homeButton();
        if (!button) {
            return;
        }
        if (!m_tap.begin(button)) {
            const engine::GameObject* hit = engine::ui::PlayerTap::aim(button).hit;
            const std::string cover = hit ? hit->name() : std::string("nothing");
            // Logs only when the cover differs from the last one told: A, A, B, A gives three
            // lines. m_toldCover starts empty, so a first "nothing" is told too.
            if (cover != m_toldCover) {
                m_toldCover = cover;
                LoggerHelper::InfoF("go home: the field's home button is under {}; waiting ({})", cover,
                                    m_tap.missed());
            }
            return;
        }
        LoggerHelper::InfoF("go home: tapping the field's home button {}", button->name());
        m_step = Step::Down;
        return;
    }
    // Lifts the finger without asking homeButton again, so the press ends even if the button has
    // gone since.
    case Step::Down:
        m_tap.end();
        m_step = Step::Done;
        return;
    case Step::Done:
        return;
    }
}

} // namespace kt::app
