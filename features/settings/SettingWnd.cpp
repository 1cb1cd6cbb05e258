/*
 * Connects five switch buttons to the stored settings and keeps both in step. onLoadFin finds the
 * buttons and ends with templateCame, setData keeps the settings and ends with dataCame, and
 * initWnd needs the results of both. From then on each button reports its new tag to an onClick
 * method, which stores it and, for performance, also changes the quality level.
 */
#include "features/settings/SettingWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/settings/QVSlipButton.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingWndSupport.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"

namespace kt {
namespace {

constexpr int32_t LOWEST_PERFORMANCE_LEVEL = 1;

} // namespace

void SettingWnd::onLoadFin() {
    engine::GameObject* go = gameObject();
    // A missing node gives null, which initWnd tolerates for each button. The component is added
    // if the node lacks it, so the layout need not carry it.
    auto slip = [go](std::string_view path) -> QVSlipButton* {
        engine::GameObject* n = go->findChild(path);
        return n ? n->GetOrAddComponent<QVSlipButton>() : nullptr;
    };
    m_effectsoundbtn = slip("sound/effectsoundbtn");
    m_performancebtn = slip("sound/performancebtn");
    m_bgsoundbtn = slip("sound/bgsoundbtn");
    m_phyfillbtn = slip("send/phyfillbtn");
    m_phygetbtn = slip("send/phygetbtn");
    static constexpr widget::KeyText TEXTS[] = {
        {"titleLb", "SETTING_LANGUAGE_TITLE_STR"},
        {"sound/soundtitleLb", "SETTING_LANGUAGE_GAME_SETTING_TITLE_STR"},
        {"sound/effectsoundstrLb", "SETTING_LANGUAGE_GAME_SETTING_EFFECT_SOUND_STR"},
        {"sound/performanceLb", "SETTING_LANGUAGE_GAME_SETTING_PREFORM_STR"},
        {"sound/bgsoundstrLb", "SETTING_LANGUAGE_GAME_SETTING_BG_SOUND_STR"},
        {"send/sendtitleLb", "SETTING_LANGUAGE_GAME_SETTING_SEND_TITLE_STR"},
        {"send/phyfillstrLb", "SETTING_LANGUAGE_GAME_SETTING_PHYFILL_STR"},
        {"send/phygetstrLb", "SETTING_LANGUAGE_GAME_SETTING_PHYGET_STR"},
    };
    widget::keyTexts(go, TEXTS);
    // Comes last, when the button references and texts are in place.
    templateCame();
}

void SettingWnd::setData(SettingData* data) {
    if (!data) {
        LoggerHelper::Error("SettingWnd: opened without the settings; nothing is shown");
        return;
    }
    // Set before dataCame(), since initWnd reads m_data without testing it.
    m_data = data;
    dataCame();
}

void SettingWnd::initWnd() {
    // The handlers are attached once; a later call only refreshes what the buttons show.
    if (!m_attached) {
        m_attached = true;
        engine::Ref<SettingWnd> self(this);
        // Makes a button callback out of a member function. The inner function holds a Ref and
        // does nothing if the window is gone when the button reports.
        auto action = [self](void (SettingWnd::*fn)(SettingOpenTag)) {
            return [self, fn](SettingOpenTag tag) {
                if (SettingWnd* w = self.get()) {
                    (w->*fn)(tag);
                }
            };
        };
        auto attach = [&](QVSlipButton* b, void (SettingWnd::*fn)(SettingOpenTag)) {
            if (b) {
                b->p_changeAction = action(fn);
            }
        };
        attach(m_effectsoundbtn.get(), &SettingWnd::onClickEffectSound);
        attach(m_bgsoundbtn.get(), &SettingWnd::onClickBgSound);
        attach(m_phyfillbtn.get(), &SettingWnd::onClickPhyFill);
        attach(m_phygetbtn.get(), &SettingWnd::onClickPhyGet);
        attach(m_performancebtn.get(), &SettingWnd::onClickPerformance);
        widget::onRelease(gameObject()->findChild("closebtn"), this, [](SettingWnd& w) { w.onCloseWnd(); });
    }
    // QVSlipButton::setData changes the sprite without calling p_changeAction, so showing the
    // stored values neither writes them back nor restarts the music.
    auto show = [](QVSlipButton* b, SettingOpenTag tag) {
        if (b) {
            b->setData(tag);
        }
    };
    show(m_effectsoundbtn.get(), m_data->getEffectSoundTag());
    show(m_bgsoundbtn.get(), m_data->getBgSoundTag());
    show(m_phyfillbtn.get(), m_data->getPhyFillTag());
    show(m_phygetbtn.get(), m_data->getPhyGetTag());
    show(m_performancebtn.get(), m_data->getPerformanceTag());
}

void SettingWnd::onClickEffectSound(SettingOpenTag tag) {
    // m_data needs no test in these handlers: they are attached in initWnd, which has read it
    // already.
    m_data->setEffectSoundTag(tag);
}

void SettingWnd::onClickBgSound(SettingOpenTag tag) {
    // Takes effect at once, because this setter also starts or stops the scene music.
    m_data->setBgSoundTag(tag);
}

void SettingWnd::onClickPhyFill(SettingOpenTag tag) {
    m_data->setPhyFillTag(tag);
}

void SettingWnd::onClickPhyGet(SettingOpenTag tag) {
    m_data->setPhyGetTag(tag);
}

void SettingWnd::onClickPerformance(SettingOpenTag tag) {
    m_data->setPerformanceTag(tag);
    // The switch works in reverse to the quality: OPEN asks for the lowest level, and turning it
    // off brings the full level back.
    if (tag == SettingOpenTag::OPEN) {
        SettingHooks::call("quality level", &SettingServices::setPerformanceLevel, LOWEST_PERFORMANCE_LEVEL);
    } else {
        SettingHooks::call("quality level", &SettingServices::resetPerformance);
    }
}

void SettingWnd::onCloseWnd() {
    closeWindow(WndNameDefine::SETTING_WND_NAME);
}

} // namespace kt
