/*
 * Keeps the switched-off list as plain tab indexes in a vector owned by the bar, and fills icon
 * bars from numbered nodes. The bars ask isTabOff before they change the selection.
 */
#include "ui/widgets/TabSupport.h"

#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/QVIconTab.h"

#include <algorithm>

namespace kt {

namespace {

bool inRange(int32_t index, size_t tabCount) {
    return index >= 0 && static_cast<size_t>(index) < tabCount;
}

} // namespace

bool isTabOff(const std::vector<int32_t>& off, int32_t index) {
    return std::find(off.begin(), off.end(), index) != off.end();
}

bool switchTabOff(std::vector<int32_t>& off, int32_t index, size_t tabCount) {
    // Refusing duplicates keeps each index in the list once, so switchTabOn needs to erase only
    // one entry. With 3 tabs and 1 already off, 2 is added, while 1 and 3 return false.
    if (!inRange(index, tabCount) || isTabOff(off, index)) {
        return false;
    }
    off.push_back(index);
    return true;
}

void switchTabOn(std::vector<int32_t>& off, int32_t index, size_t tabCount) {
    if (!inRange(index, tabCount)) {
        return;
    }
    if (auto it = std::find(off.begin(), off.end(), index); it != off.end()) {
        off.erase(it);
    }
}

void addIconTabsAt(QVIconTab& bar, engine::GameObject* root, std::string_view prefix, int32_t count,
                   const std::string& selectSprite, const std::string& normalSprite, int32_t colours) {
    for (int32_t i = 0; i < count; ++i) {
        // Numbering starts at 0, so node number and tab index agree in a bar that starts empty.
        const std::string path = std::string(prefix) + std::to_string(i);
        bar.addBtn(QVIconButton(UIUtils::componentAt<engine::ui::UIButton>(root, path),
                                widget::labelAt(root, path + "/btnLb"), widget::spriteAt(root, path + "/iconSp"),
                                selectSprite, normalSprite, colours));
    }
}

} // namespace kt
