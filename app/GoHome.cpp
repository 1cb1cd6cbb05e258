#include "app/GoHome.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "defs/FieldDefine.h"
#include "defs/UIDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UICamera.h"
#include "features/campaign/FiledManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"

namespace kt::app {
namespace {

// A finger of its own, so that no other input is mistaken for it.
constexpr int FINGER = 7;

// The home button of a main field (the campaign's fields; the first battle leads to one) on the
// main screen in its field mode: the left group's back button, which there leads to the city.
engine::GameObject* homeButton() {
    const auto fields = Global::get<FiledManager>();
    const auto centre = Global::get<UICenterManager>();
    MainUIWnd* screen = centre ? centre->getMainWnd() : nullptr;
    if (!fields || !fields->IsInField() || fields->isLoading() ||
        fields->p_mainFieldType() != FieldDefine::FieldType::MAIN_FIELD || !screen ||
        screen->m_type != UIDefine::UITYPE_WNDUI_FILED) {
        return nullptr;
    }
    engine::GameObject* button = screen->button(HudNode::Left, "backBtn");
    return button && button->activeInHierarchy() ? button : nullptr;
}

// Whether a tap at the pixel lands on the button (or on something inside it).
bool landsOn(engine::GameObject* hit, engine::GameObject* button) {
    for (engine::GameObject* go = hit; go; go = go->parent()) {
        if (go == button) {
            return true;
        }
    }
    return false;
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
        const engine::Vector2 at = engine::ui::UICamera::screenPointOf(button);
        engine::GameObject* hit = engine::ui::UICamera::raycast(at);
        if (!landsOn(hit, button)) {
            const std::string cover = hit ? hit->name() : std::string("nothing");
            if (cover != m_toldCover) {
                m_toldCover = cover;
                LoggerHelper::InfoF("go home: the field's home button is under {}; waiting", cover);
            }
            return;
        }
        LoggerHelper::InfoF("go home: tapping the field's home button {}", button->name());
        engine::ui::TouchInput::touchDown(FINGER, at);
        m_step = Step::Down;
        return;
    }
    case Step::Down:
        engine::ui::TouchInput::touchUp(FINGER);
        m_step = Step::Done;
        return;
    case Step::Done:
        return;
    }
}

} // namespace kt::app
