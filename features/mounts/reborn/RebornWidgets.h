#pragma once
// What the reborn windows share on screen: label and node helpers that write only on a change
// (the cooldown refresh runs every frame outside a cooldown), the chooser request, and the
// cooldown block of the action button with its forced price.
#include "engine/Ref.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
} // namespace engine
namespace engine::ui {
class UILabel;
} // namespace engine::ui

namespace reborn {

void setText(engine::ui::UILabel* label, const std::string& text);
void setText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text);
void show(engine::GameObject* go, bool on);
void show(const engine::Ref<engine::GameObject>& go, bool on);
void showLabel(engine::ui::UILabel* label, bool on);
// Shows or hides the object of a component, when there is one.
template <class C> void showComponent(const engine::Ref<C>& c, bool on) {
    if (c) {
        show(c->gameObject(), on);
    }
}

// Opens the hero and mount chooser for one record of `type`; `chosen` hears the confirmed ids.
void openChooser(std::vector<World::BaseDataPtr> candidates, int64_t chosenId, int32_t type,
                 std::function<void(std::vector<int64_t>)> chosen);

// The action button in a cooldown: the label gives way to the forced action and its price, and
// the time left shows beside it. The texts are written at most once per device second while the
// cooldown runs.
class CooldownBlock {
public:
    // The widgets under `root`, the cooldown text key and the forced action's caption key.
    void find(engine::GameObject* root, std::string textKey, const std::string& forcedKey);
    void setPrice(int32_t totalCost, int32_t totalHours);
    // The state and the texts for `left` seconds.
    void update(int32_t left);
    // The per-frame step.
    void tick(int32_t left);

    engine::Ref<engine::ui::UILabel> m_btnLb, m_clearCDLb, m_clearCDCostLb, m_cdTimeLb;
    engine::Ref<engine::GameObject> m_clearCD;

private:
    void setTexts(int32_t left);

    std::string m_textKey;
    int32_t m_totalCost = 0;
    int32_t m_totalHours = 0;
    int32_t m_lastTime = 0;
};

} // namespace reborn
} // namespace kt
