#include "features/lord/SkillShowWnd.h"

#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/lord/LordUtil.h"
#include "tables/skill_college.h"
#include "ui/effects/UIEffect.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace eui = engine::ui;

void SkillShowWnd2::_Awake() {
    engine::GameObject* go = gameObject();
    m_desLb = lord::at<eui::UILabel>(go, "desLb");
    m_sureBtn = go->findChild("surebtn");
    m_sureLb = lord::at<eui::UILabel>(go, "surebtn/sureLb");
    m_skillSp = lord::at<eui::UISprite>(go, "SkillSprite");
    if (engine::GameObject* black = go->findChild("blacksp")) {
        m_effect = black->GetComponent<UIEffect>();
    }
    lord::setLan(m_sureLb.get(), "Common_notice_text_0001");
    BaseWnd::_Awake();
    m_ready = true;
    if (m_hasData) {
        initWnd();
    }
}

void SkillShowWnd2::setData(int32_t skillId) {
    m_skillId = skillId;
    m_hasData = true;
    if (m_ready) {
        initWnd();
    }
}

void SkillShowWnd2::initWnd() {
    auto self = engine::Ref<SkillShowWnd2>(this);
    lord::onClick(m_sureBtn.get(), [self] {
        if (self) {
            self->onCloseWnd();
        }
    });
    const auto* row = Proto::skill_proto::Instance().Find(m_skillId);
    lord::setText(m_desLb.get(), lord::lan("COLLEGE_LANGUAGE_LEARN_SKILL_SUCCESS_TIPS", {row ? row->name.str() : ""}));
    lord::setSprite(m_skillSp.get(), row ? row->icon.str() : std::string());
    m_time = 0.0f;
    m_step = 0;
    // The presentation is closed by its button only.
    canClose = false;
    lord::show(m_skillSp, false);
    lord::show(m_desLb, false);
    lord::show(m_sureBtn.get(), false);
    lord::playSound("equip_on.mp3");
}

void SkillShowWnd2::Update() {
    if (m_step != 0) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_time <= SHOW_DELAY) {
        return;
    }
    engine::GameObject* black = gameObject()->findChild("blacksp");
    engine::GameObject* fx = nullptr;
    if (black && m_effect && !m_effect->FxName.empty()) {
        fx = black->findChild(m_effect->FxName);
    }
    if (!fx) {
        return; // the effect is not there yet: try again next frame
    }
    engine::GameObject* anchor = BaseWnd::findChild(fx, ICON_ANCHOR);
    if (m_skillSp && anchor) {
        auto* t = m_skillSp->gameObject();
        t->setParent(anchor);
        t->transform()->setLocalPosition(engine::Vector3::zero());
        t->transform()->setLocalScale(engine::Vector3::one());
    }
    lord::show(m_skillSp, true);
    lord::show(m_desLb, true);
    lord::show(m_sureBtn.get(), true);
    lord::guideShowCurrent();
    m_step = 1;
}

void SkillShowWnd2::onCloseWnd() {
    popWindowManager().hide("SkillShowWnd", {});
    lord::guideNext();
}

} // namespace kt
