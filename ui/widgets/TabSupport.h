#pragma once
// What the tab bars share: the list of switched-off tabs, the set-up of an icon tab bar from its
// layout, and the routing of a tab button's taps and presses to its bar.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "ui/utils/WidgetEvents.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVIconTab;

bool isTabOff(const std::vector<int32_t>& off, int32_t index);
// Adds a tab in range that is not off yet; false when nothing changed.
bool switchTabOff(std::vector<int32_t>& off, int32_t index, size_t tabCount);
// Takes a tab in range off the list.
void switchTabOn(std::vector<int32_t>& off, int32_t index, size_t tabCount);

// Adds to an icon tab bar the buttons "<prefix>0" up to "<prefix><count - 1>" under `root`, in
// that order, each with its caption "btnLb" and icon "iconSp", all in one look (the sprites of a
// selected and a plain tab, and the caption colours). A missing part leaves that part out.
void addIconTabsAt(QVIconTab& bar, engine::GameObject* root, std::string_view prefix, int32_t count,
                   const std::string& selectSprite, const std::string& normalSprite, int32_t colours);

// Marks a button as a tab of a bar: what looks at a window's controls can tell the tabs, which
// switch its pages, from the buttons that act. Prefabs know it by name, so that a copy of a bar
// that has taken its buttons keeps the marks.
class TabButton : public engine::Component {
public:
    std::string_view typeName() const override { return "TabButton"; }
};

// Takes over the click and press handlers of the button's listener: they reach the bar while it
// lives and do nothing afterwards.
template <class Bar> void routeTabTouches(engine::ui::UIButton* btn, Bar* bar) {
    engine::GameObject* go = btn->gameObject();
    go->GetOrAddComponent<TabButton>();
    widget::onClick(go, bar, [go](Bar& b) { b.OnTabClick(go); });
    widget::onPress(go, bar, [go](Bar& b, bool pressed) { b.OnTabPressed(go, pressed); });
}

} // namespace kt
