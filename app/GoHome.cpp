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

// The field's way to the city on the main screen: a second field has a city button of its own
// (its back button leads to the main field); a main field's back button is the home button.
engine::GameObject* homeButton() {
    const auto fields = Global::get<FiledManager>();
    const auto centre = Global::get<UICenterManager>();
    MainUIWnd* screen = centre ? centre->getMainWnd() : nullptr;
    if (!fields || !fields->IsInField() || fields->isLoading() || !screen ||
        screen->m_type != UIDefine::UITYPE_WNDUI_FILED) {
        return nullptr;
    }
    using FT = FieldDefine::FieldType;
    const char* name = nullptr;
    if (fields->p_mainFieldType() == FT::SENCOND_FIELD) {
        name = "backTownBtn";
    } else if (fields->p_mainFieldType() == FT::MAIN_FIELD) {
        name = "backBtn";
    }
    engine::GameObject* button = name ? screen->button(HudNode::Left, name) : nullptr;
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
