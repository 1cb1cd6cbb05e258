#include "ui/utils/WidgetAccess.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/UIUtils.h"

#include <utility>

namespace kt::widget {

engine::ui::UILabel* labelAt(engine::GameObject* root, std::string_view path) {
    return UIUtils::componentAt<engine::ui::UILabel>(root, path);
}

engine::ui::UISprite* spriteAt(engine::GameObject* root, std::string_view path) {
    return UIUtils::componentAt<engine::ui::UISprite>(root, path);
}

void setText(engine::ui::UILabel* label, std::string text) {
    if (label) {
        label->setText(std::move(text));
    }
}

void setText(const engine::Ref<engine::ui::UILabel>& label, std::string text) {
    setText(label.get(), std::move(text));
}

void setText(engine::GameObject* root, std::string_view path, std::string text) {
    setText(labelAt(root, path), std::move(text));
}

void setPlayerText(engine::ui::UILabel* label, std::string_view written) {
    if (label) {
        label->setPlayerText(written);
    }
}

void setPlayerText(const engine::Ref<engine::ui::UILabel>& label, std::string_view written) {
    setPlayerText(label.get(), written);
}

void setPlayerText(engine::GameObject* root, std::string_view path, std::string_view written) {
    setPlayerText(labelAt(root, path), written);
}

void keyText(engine::ui::UILabel* label, const std::string& key, const std::vector<std::string>& params) {
    if (label) {
        label->setText(UIUtils::lanStr(key, params));
    }
}

void keyTexts(engine::GameObject* root, std::span<const KeyText> texts) {
    if (!root) {
        return;
    }
    for (const KeyText& t : texts) {
        engine::GameObject* node = root->findChild(t.path);
        if (!node) {
            continue;
        }
        if (auto* label = node->GetComponent<engine::ui::UILabel>()) {
            label->setText(UIUtils::lanStr(std::string(t.key)));
        } else {
            LoggerHelper::ErrorF("{}: {} has no label for the text {}", root->name(), t.path, t.key);
        }
    }
}

void setSprite(engine::ui::UISprite* sprite, std::string name) {
    if (sprite) {
        sprite->setSpriteName(std::move(name));
    }
}

void setSprite(const engine::Ref<engine::ui::UISprite>& sprite, std::string name) {
    setSprite(sprite.get(), std::move(name));
}

void setSprite(engine::GameObject* go, std::string name) {
    setSprite(go ? go->GetComponent<engine::ui::UISprite>() : nullptr, std::move(name));
}

void show(engine::GameObject* go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

void setPanelDepth(engine::GameObject* root, std::string_view path, int32_t depth) {
    auto* panel = !root          ? nullptr
                  : path.empty() ? root->GetComponent<engine::ui::UIPanel>()
                                 : UIUtils::componentAt<engine::ui::UIPanel>(root, path);
    if (panel) {
        panel->setDepth(depth);
    }
}

void raiseOverHolder(engine::ui::UIPanel* panel) {
    if (!panel) {
        return;
    }
    for (const engine::GameObject* up = panel->gameObject()->parent(); up; up = up->parent()) {
        if (const auto* holder = up->GetComponent<engine::ui::UIPanel>()) {
            if (holder->depth() >= panel->depth()) {
                panel->setDepth(holder->depth() + 1);
            }
            return;
        }
    }
}

void placeAfter(engine::ui::UILabel* caption, engine::GameObject* value, float gap) {
    if (!caption || !value) {
        return;
    }
    // From where the caption's text ends as drawn, whichever side it hangs from.
    const engine::GameObject* parent = value->parent();
    engine::Vector3 at = value->transform()->localPosition();
    at.x = UIUtils::drawnRightIn(caption, parent ? parent->transform() : nullptr) + gap;
    value->transform()->setLocalPosition(at);
}

void bob(engine::GameObject* go, engine::Vector3 at, float rise) {
    if (!go) {
        return;
    }
    go->transform()->setLocalPosition(at);
    auto* t = UIUtils::obtTweenOrCreate<engine::ui::TweenPosition>(go, 0);
    t->from = at;
    t->to = engine::Vector3(at.x, at.y + rise, at.z);
    t->duration = 1.0f;
    t->delay = 0.0f;
    t->method = engine::ui::UITweener::Method::Linear;
    t->style = engine::ui::UITweener::Style::PingPong;
    t->resetToBeginning();
    t->playForward();
}

} // namespace kt::widget
