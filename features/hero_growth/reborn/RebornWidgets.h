#pragma once
// What the reborn windows share on screen: label and node helpers that write only on a change
// (the cooldown refresh runs every frame outside a cooldown), the chooser request, and the
// cooldown block of the action button with its forced price.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/WidgetAccess.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class NewBarRoleCell;
class QVGridList;

namespace engine {
class GameObject;
} // namespace engine
namespace reborn {

using widget::setText;
using widget::show;
// The reborn windows' names for showing a label's or a component's node.
inline void showLabel(engine::ui::UILabel* label, bool on) {
    widget::show(label, on);
}
template <class C> void showComponent(const engine::Ref<C>& c, bool on) {
    widget::show(c, on);
}

// Opens the hero and mount chooser for one record of `type`; `chosen` hears the confirmed ids.
// A vertical list on `content` whose owner places and sizes its rows; none without the object.
QVGridList* addScrollList(engine::GameObject* content);

// A copy of `tmpl` under `pos` at scale 1 and the local origin with a hero cell that only shows a
// record (no name, no taps: the window's own choose area takes them); none without either.
NewBarRoleCell* addRecordCell(engine::GameObject* tmpl, engine::GameObject* pos);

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
