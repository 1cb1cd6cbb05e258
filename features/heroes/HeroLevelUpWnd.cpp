/*
 * Fills a popup from one level-up message and lets it close itself. setData keeps the message,
 * looks up the widgets on first use, then writes the level, clones a template line for each
 * changed attribute and starts the tweens, the last of which hides the window.
 */
#include "features/heroes/HeroLevelUpWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemUtil.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/AttrValue.h"

namespace kt {

void HeroLevelUpWnd::setData(const std::shared_ptr<const qz_net::hero_levelup_s2c>& data) {
    if (!data) {
        LoggerHelper::Error("HeroUpLevelWnd: opened without its level-up message; nothing shown");
        return;
    }
    m_data = data;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    initWnd();
}

void HeroLevelUpWnd::init() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<engine::ui::UISprite>(go, "bgsp");
    m_levelLb = UIUtils::componentAt<engine::ui::UILabel>(go, "LevelLb");
    m_attrGo = go->findChild("FlyAttrsTips");
    // The template is hidden so that it does not appear as a line of its own; each clone is
    // switched on after copying.
    if (m_attrGo) {
        m_attrGo->SetActive(false);
    }
    if (m_bgSp) {
        closeOnRelease(m_bgSp->gameObject(), WndNameDefine::HERO_UPLEVEL_WND_NAME, CloseSound::None);
    }
    is_init = true;
}

void HeroLevelUpWnd::initWnd() {
    if (m_levelLb) {
        m_levelLb->setText(UIUtils::lanStr("HERO_LANGUAGE_LEVEL_UP_STR", {std::to_string(m_data->level)}));
    }
    const auto& changes = m_data->change_attrs;
    for (size_t i = 0; i < changes.size() && m_attrGo; ++i) {
        engine::GameObject* line = engine::Instantiate(m_attrGo.get(), gameObject());
        line->SetActive(true);
        line->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        // A value that cannot be converted stays 0 and is logged, so one bad attribute does not
        // cost the remaining lines.
        int64_t value = 0;
        try {
            value = World::AttrValue::fromKv(changes[i].value).toInt64();
        } catch (const World::ConvertError& e) {
            LoggerHelper::ErrorF("HeroUpLevelWnd: attribute {} is not a number: {}", changes[i].key, e.what());
        }
        if (auto* lb = line->GetComponentInChildren<engine::ui::UILabel>()) {
            lb->setText(ItemUtil::getAttrChangeStr(static_cast<int32_t>(changes[i].key), value));
        }
        // Lines are 37 units apart going down from 70: the first sits at 70, the second at 33, the
        // third at −4.
        line->transform()->setLocalPosition({0.0f, 70.0f - 37.0f * static_cast<float>(i), 0.0f});
        m_lines.emplace_back(line);
    }
    playAction();
}

void HeroLevelUpWnd::playAction() {
    engine::ui::TweenScale* last = UIUtils::addPopInOutTweens(gameObject());
    if (last) {
        // whileAlive ties the callback to this window, which a background tap may close before the
        // tweens end.
        last->setOnFinished(engine::whileAlive(
            this, [] { Global::use<PopWindowManager>().hide(WndNameDefine::HERO_UPLEVEL_WND_NAME, {}); }));
        last->playForward();
    }
}

} // namespace kt
